#include "Info_Base.h"

#include "CCustomBoostLog.h"

std::wstring Number_2_WString(int32_t value, int width)
{
    // Through 64 bits, so that the lowest value has its digits too.
    const int64_t wide = value;
    std::wstring text = wide < 0 ? L"-" + std::to_wstring(-wide) : std::to_wstring(wide);
    if (width > 0 && text.size() < static_cast<size_t>(width))
        text.insert(0, static_cast<size_t>(width) - text.size(), L'0');
    return text;
}

bool Info_Base::Failure(const std::string& detail)
{
    if (detail.empty())
        KLOG(Error) << "failure";
    else
        KLOG(Error) << "failure: " << detail;
    return false;
}
