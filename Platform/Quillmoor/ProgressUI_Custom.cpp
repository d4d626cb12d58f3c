#include "ProgressUI_Custom.h"

#include <algorithm>
#include <cmath>

#include "CCustomBoostLog.h"
#include "EditUI_Custom.h"
#include "QuillmoorLookInternal.h"
#include "QuillmoorThreadInternal.h"

namespace
{
// The bar moves in steps of a thousandth of the range.
constexpr int ProgressUI_Custom_Steps = 1000;
} // namespace

ProgressUI_Custom::ProgressUI_Custom() : ProgressUI_Custom(SInParam{}) {}

ProgressUI_Custom::ProgressUI_Custom(const SInParam& param) : m_param(param)
{
    SetMinValue(0);
    SetMaxValue(ProgressUI_Custom_Steps);
    CProgressUI::SetValue(0);
    SetBkColor(QuillmoorLook::Colors().track_bk);
    SetForeColor(param.color);
    SetFixedHeight(QuillmoorLook::Progress_Height);
    SetTextStyle(DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    SetTextColor(QuillmoorLook::Colors().text);
    if (param.style != Style_Bar && param.style != Style_BarWithValue)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: progress style " << param.style << " is neither 1 nor 2; the bar alone is shown";
        m_param.style = Style_Bar;
    }
}

LPCTSTR ProgressUI_Custom::GetClass() const
{
    return L"ProgressUI_Custom";
}

ProgressUI_Custom* ProgressUI_Custom::create_instance(DuiLib::CPaintManagerUI*, const SInParam& param)
{
    return new ProgressUI_Custom(param);
}

bool ProgressUI_Custom::SetValue(float value, int decimals)
{
    if (!Quillmoor_OnUiThread(this, "ProgressUI_Custom::SetValue"))
        return false;
    bool valid = true;
    if (!std::isfinite(value))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: the progress value is not a number";
        value = 0;
        valid = false;
    }
    m_value = std::clamp(value, 0.0f, 100.0f);
    CProgressUI::SetValue(static_cast<int>(std::lround(m_value * ProgressUI_Custom_Steps / 100.0f)));
    if (m_param.style == Style_BarWithValue)
        SetText((EditUI_Custom::float_2_text(m_value, std::clamp(decimals, 0, 6)) + L"%").c_str());
    return valid;
}
