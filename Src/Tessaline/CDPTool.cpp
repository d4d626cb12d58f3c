/*
 * Builds one message from localised string resources, posts it through CM_Helper and turns a
 * refusal into a logged failure.
 */
#include "CDPTool.h"

#include "CCustomBoostLog.h"
#include "CC_LocalString.h"
#include "CM_Helper.h"

bool CDPTool::Report_Mismatch_RowPosition()
{
    KLOG_SCOPE();
    const std::wstring text =
        CC_LocalString().StringResource(1) + L" : " + CC_LocalString().StringConnect({186, 488, 410});
    if (!CM_Helper::post_message_Text(text))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}
