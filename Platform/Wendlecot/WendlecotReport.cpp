#include "WendlecotReport.h"

#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "StringUtils.h"

bool wendlecot_report::Mismatch_Report(const std::string& text)
{
    KLOG_SCOPE();
    KLOG(Error) << text;
    if (!CM_Helper::post_message_Text(StringUtils::string_2_wstring(text, CCharSetName::UTF_8)))
    {
        KLOG(Error) << "failure: tell the operator: " << text;
        return false;
    }
    return true;
}
