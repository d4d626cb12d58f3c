#include "PageOutcome.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"

bool PageOutcome_Post(bool succeeded)
{
    KLOG_SCOPE();
    if (!CM_Helper::post_message_Text(CC_LocalString().StringResource(succeeded ? 432 : 155)))
    {
        KLOG(Error) << "failure: the outcome text was not posted";
        return false;
    }
    return true;
}
