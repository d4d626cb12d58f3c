#include "InkColor_Percent_Control.h"

#include <algorithm>
#include <cmath>

#include "CCustomBoostLog.h"
#include "DUI_Helper.h"
#include "StaticHelper.h"
#include "UIRender.h"

namespace
{
constexpr uint8_t InkPercent_Tint = 204;
constexpr uint8_t InkPercent_Dark = 50;
constexpr uint8_t InkPercent_Bright = 200;
constexpr DWORD InkPercent_Border = 0xFF000000;
} // namespace

InkColor_Percent_Control::InkColor_Percent_Control(DuiLib::CPaintManagerUI* pm, EColorCode colorCode)
    : ICustomNotifier(pm), m_colorCode(colorCode)
{
}

InkColor_Percent_Control::~InkColor_Percent_Control()
{
    Notifier_Remove();
}

bool InkColor_Percent_Control::Initialize()
{
    KLOG_SCOPE();
    m_percent = 0.0f;
    bool result = true;
    if (!Initialize_BKColor())
    {
        KLOG(Error) << "failure: the bar's background";
        result = false;
    }
    if (!Notifier_Add())
    {
        KLOG(Error) << "failure: the bar's notifier";
        result = false;
    }
    return result;
}

DWORD InkColor_Percent_Control::ForeColor_Get() const
{
    return DUI_Helper::ColorCode_2_ColorValue(static_cast<int>(m_colorCode));
}

bool InkColor_Percent_Control::Initialize_BKColor()
{
    KLOG_SCOPE();
    const DWORD value = ForeColor_Get();
    if (value == 0)
    {
        KLOG(Error) << "failure: colour " << static_cast<int>(m_colorCode) << " has no display value";
        return false;
    }
    uint8_t rgb[3] = {};
    uint8_t alpha = 0;
    StaticHelper::int32_2_rgb(value, rgb[0], rgb[1], rgb[2], alpha);
    const auto any = [&rgb](auto test) { return std::any_of(std::begin(rgb), std::end(rgb), test); };
    const auto dark = [](uint8_t c) { return c <= InkPercent_Dark; };
    const auto bright = [](uint8_t c) { return c >= InkPercent_Bright; };
    if (any(dark))
        std::replace_if(std::begin(rgb), std::end(rgb), dark, InkPercent_Tint);
    else if (any(bright))
        std::replace_if(std::begin(rgb), std::end(rgb), bright, InkPercent_Tint);
    else
        std::fill(std::begin(rgb), std::end(rgb), InkPercent_Tint);
    SetBkColor(StaticHelper::rgb_2_int32(rgb[0], rgb[1], rgb[2], alpha));
    SetBorderSize(1);
    SetBorderColor(InkPercent_Border);
    return true;
}

void InkColor_Percent_Control::Notify(DuiLib::TNotifyUI&) {}

void InkColor_Percent_Control::PaintStatusImage(HDC hDC)
{
    const RECT& pos = GetPos();
    const int width = DUI_Helper::rect_width(pos);
    if (width <= 0 || !(m_percent > 0.0f))
        return;
    const long filled = std::clamp(std::lround(double(width) * double(m_percent) / 100.0), 0L, long(width));
    if (filled == 0)
        return;
    RECT bar = pos;
    bar.right = pos.left + static_cast<LONG>(filled);
    DuiLib::CRenderEngine::DrawColor(hDC, bar, ForeColor_Get());
}
