#include "Wave_Curve_Control.h"

#include <cmath>
#include <cstring>

#include "CConfigContentConvert.h"
#include "DUI_Helper.h"
#include "UIRender.h"

namespace
{
// Pens and brushes draw opaque, whatever the alpha byte of a stored colour says.
DWORD WaveCurve_Opaque(uint32_t color)
{
    return color | 0xFF000000u;
}

// A coordinate in pixels: truncated toward zero where it lies near the plot (within the plot's size
// beyond either edge); farther out, or infinite, held to the control's edge, so that no pen
// coordinate overflows. A coordinate that is no number goes to fallback.
int WaveCurve_Pixel(double value, int plotLow, int plotHigh, int controlLow, int controlHigh, int fallback)
{
    if (std::isnan(value))
        return fallback;
    const double size = static_cast<double>(plotHigh) - plotLow;
    if (value < plotLow - size)
        return controlLow;
    if (value > plotHigh + size)
        return controlHigh;
    return static_cast<int>(std::trunc(value));
}

// The least multiple k of one step's pixels that reaches minimum (k at least 1), as pixels and as
// k; the step is at least one pixel here, so k stays below minimum + 1.
std::pair<double, double> WaveCurve_StepMultiple(double stepPixels, int minimum)
{
    double k = 1.0;
    if (stepPixels < minimum)
    {
        k = std::ceil(minimum / stepPixels);
        while (k > 1.0 && (k - 1.0) * stepPixels >= minimum)
            k -= 1.0;
        while (k * stepPixels < minimum)
            k += 1.0;
    }
    return {k * stepPixels, k};
}

// Spans that follow on without a gap (one's end the next one's start) joined into one.
std::vector<std::pair<int, int>> WaveCurve_Merged(const std::vector<std::pair<int, int>>& spans)
{
    std::vector<std::pair<int, int>> merged;
    for (const auto& span : spans)
    {
        if (!merged.empty() && merged.back().second == span.first)
            merged.back().second = span.second;
        else
            merged.push_back(span);
    }
    return merged;
}

double WaveCurve_Count(const Serialize_Waveform_Ricoh::SParam_Segment& segment)
{
    double count = 0.0;
    for (const auto& dot : segment.dot_list)
        count += dot.sample_period_count;
    return count;
}
} // namespace

Wave_Curve_Control::Wave_Curve_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    OnSize += DuiLib::MakeDelegate(this, &Wave_Curve_Control::OnCustomSize);
    OnEvent += DuiLib::MakeDelegate(this, &Wave_Curve_Control::OnCustomEvent);
    Notifier_Add();
}

Wave_Curve_Control::~Wave_Curve_Control()
{
    Notifier_Remove();
}

UINT Wave_Curve_Control::GetControlFlags() const
{
    return CControlUI::GetControlFlags();
}

void Wave_Curve_Control::Notify(DuiLib::TNotifyUI&) {}

bool Wave_Curve_Control::OnCustomSize(void*)
{
    UpdateParam_All();
    return true;
}

bool Wave_Curve_Control::OnCustomEvent(void* param)
{
    if (param == nullptr)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: an event without its data";
        return false;
    }
    return true;
}

void Wave_Curve_Control::DoEvent(DuiLib::TEventUI& event)
{
    // Only the left button's press selects; nothing else reaches the base control.
    if (event.Type == DuiLib::UIEVENT_BUTTONDOWN)
        update_selected_segment_by_current_pos(event.ptMouse);
}

void Wave_Curve_Control::SetPos(RECT rc, bool bNeedInvalidate)
{
    const RECT before = GetPos();
    const bool asked = IsUpdateNeeded();
    CControlUI::SetPos(rc, bNeedInvalidate);
    // A new rectangle came with the size event; the same one after NeedUpdate is recomputed here,
    // without asking for another layout.
    if (asked && std::memcmp(&before, &GetPos(), sizeof(RECT)) == 0)
    {
        UpdateParam_Geometry();
        Invalidate();
    }
}

bool Wave_Curve_Control::UpdateParam_All()
{
    KLOG_SCOPE();
    if (!UpdateParam_Geometry())
    {
        KLOG(Error) << "failure: the curve's geometry";
        return false;
    }
    NeedUpdate();
    return true;
}

bool Wave_Curve_Control::UpdateParam_Geometry()
{
    KLOG_SCOPE();
    if (m_waveform == nullptr)
    {
        KLOG(Error) << "failure: no waveform settings";
        return false;
    }
    const struct
    {
        bool (Wave_Curve_Control::*step)();
        const char* what;
    } steps[] = {
        {&Wave_Curve_Control::UpdateParam_MN_rect, "M/N rows"},
        {&Wave_Curve_Control::UpdateParam_curveRect, "plot rectangle"},
        {&Wave_Curve_Control::UpdateParam_MN_barRect, "M/N bars"},
        {&Wave_Curve_Control::UpdateParam_scale_voltage, "voltage scale"},
        {&Wave_Curve_Control::UpdateParam_time_us_range, "time range"},
        {&Wave_Curve_Control::UpdateParam_scale_time, "time scale"},
        {&Wave_Curve_Control::UpdateParam_SegmentXPos_Start_vs_End, "segment spans"},
    };
    for (const auto& step : steps)
    {
        if (!(this->*step.step)())
        {
            KLOG(Error) << "failure: " << step.what;
            return false;
        }
    }
    return true;
}

bool Wave_Curve_Control::UpdateParam_MN_rect()
{
    KLOG_SCOPE();
    if (m_waveform == nullptr)
    {
        KLOG(Error) << "failure: no waveform settings";
        return false;
    }
    const SIZE size = DUI_Helper::text_size(MN_SizeText, m_pm, -1, DT_SINGLELINE);
    const int spacing = m_waveform->curveParam().mn_row_spacing;
    const RECT pos = GetPos();
    m_MN_list.clear();
    int bottom = pos.bottom;
    for (int mn = 3; mn >= 0; --mn)
    {
        SMN_Row row;
        row.mn = mn;
        row.text = L"MN" + std::to_wstring(mn);
        row.labelRect = DuiLib::CDuiRect(pos.left, bottom - size.cy, pos.left + size.cx, bottom);
        m_MN_list.push_back(row);
        bottom = row.labelRect.top - spacing;
    }
    return true;
}

bool Wave_Curve_Control::UpdateParam_curveRect()
{
    KLOG_SCOPE();
    if (m_MN_list.empty())
    {
        KLOG(Error) << "failure: no M/N rows to size the plot by";
        return false;
    }
    const int w = m_MN_list.front().labelRect.GetWidth();
    const int h = m_MN_list.front().labelRect.GetHeight();
    const RECT pos = GetPos();
    m_curveRect = DuiLib::CDuiRect(pos.left + w, pos.top + 2 * h, pos.right - w, pos.bottom - 6 * h);
    return true;
}

bool Wave_Curve_Control::UpdateParam_MN_barRect()
{
    for (SMN_Row& row : m_MN_list)
    {
        const int fifth = row.labelRect.GetHeight() / 5;
        row.barRect = DuiLib::CDuiRect(m_curveRect.left, row.labelRect.top + fifth, m_curveRect.right,
                                       row.labelRect.bottom - fifth);
    }
    return true;
}

bool Wave_Curve_Control::UpdateParam_scale_voltage()
{
    m_scale_voltage.clear();
    if (m_curveRect.IsEmpty())
        return true;
    const auto& curve = m_waveform->curveParam();
    const double range = static_cast<double>(curve.voltage_max) - curve.voltage_min;
    // An empty range, or a step below one pixel: no voltage grid, and no fault.
    if (range == 0.0)
        return true;
    const double stepPixels = m_curveRect.GetHeight() / range * curve.voltage_step;
    if (!std::isfinite(stepPixels) || stepPixels < 1.0)
        return true;
    const auto [pixels, k] = WaveCurve_StepMultiple(stepPixels, curve.tick_min_px);
    const double valueStep = k * curve.voltage_step;
    double y = m_curveRect.bottom;
    for (int i = 0; y > m_curveRect.top; ++i)
    {
        m_scale_voltage.push_back({static_cast<float>(curve.voltage_min + i * valueStep), static_cast<int32_t>(y)});
        y = std::trunc(y - pixels);
    }
    return true;
}

bool Wave_Curve_Control::UpdateParam_time_us_range()
{
    KLOG_SCOPE();
    const Waveform::SParam_Channel* channel = nullptr;
    if (m_waveform == nullptr || !m_waveform->cur_channel_get(channel))
    {
        KLOG(Error) << "failure: no current channel";
        return false;
    }
    double total = 0.0;
    for (const auto& segment : channel->segment_list)
        total += WaveCurve_Count(segment);
    auto& curve = m_waveform->curveParam();
    curve.time_min_us = 0.0f;
    curve.time_max_us = static_cast<float>(total * m_waveform->commonData().sample_period_ns / 1000.0 * TimeRange_Margin);
    return true;
}

bool Wave_Curve_Control::UpdateParam_scale_time()
{
    KLOG_SCOPE();
    m_scale_time.clear();
    if (m_curveRect.IsEmpty())
        return true;
    const auto& curve = m_waveform->curveParam();
    const double range = static_cast<double>(curve.time_max_us) - curve.time_min_us;
    const double stepPixels = range == 0.0 ? 0.0 : m_curveRect.GetWidth() / range * curve.time_step_us;
    if (!std::isfinite(stepPixels) || stepPixels < 1.0)
    {
        KLOG(Error) << "failure: a time step of " << stepPixels << " pixels over " << range << " us";
        return false;
    }
    const auto [pixels, k] = WaveCurve_StepMultiple(stepPixels, curve.tick_min_px);
    const double valueStep = k * curve.time_step_us;
    double x = m_curveRect.left;
    for (int i = 0; x < m_curveRect.right; ++i)
    {
        m_scale_time.push_back({static_cast<float>(curve.time_min_us + i * valueStep), static_cast<int32_t>(x)});
        x = std::trunc(x + pixels);
    }
    return true;
}

bool Wave_Curve_Control::UpdateParam_SegmentXPos_Start_vs_End()
{
    KLOG_SCOPE();
    m_segmentXPos.clear();
    const Waveform::SParam_Channel* channel = nullptr;
    if (m_waveform == nullptr || !m_waveform->cur_channel_get(channel))
    {
        KLOG(Error) << "failure: no current channel";
        return false;
    }
    double count = 0.0;
    for (const auto& segment : channel->segment_list)
    {
        const int start = count_2_x(count);
        count += WaveCurve_Count(segment);
        m_segmentXPos.emplace_back(start, count_2_x(count));
    }
    return true;
}

int Wave_Curve_Control::count_2_x(double count) const
{
    const auto& curve = m_waveform->curveParam();
    const double range = static_cast<double>(curve.time_max_us) - curve.time_min_us;
    // An empty time range puts every time on the plot's left edge.
    if (range == 0.0)
        return m_curveRect.left;
    const double t = count * m_waveform->commonData().sample_period_ns / 1000.0;
    const double x = (t - curve.time_min_us) / range * m_curveRect.GetWidth() + m_curveRect.left;
    const RECT pos = GetPos();
    return WaveCurve_Pixel(x, m_curveRect.left, m_curveRect.right, pos.left, pos.right, m_curveRect.left);
}

int Wave_Curve_Control::voltage_2_y(double voltage) const
{
    const auto& curve = m_waveform->curveParam();
    const double range = static_cast<double>(curve.voltage_max) - curve.voltage_min;
    // An empty voltage range puts every voltage on the plot's bottom.
    if (range == 0.0)
        return m_curveRect.bottom;
    const double y = m_curveRect.bottom - (voltage - curve.voltage_min) / range * m_curveRect.GetHeight();
    const RECT pos = GetPos();
    return WaveCurve_Pixel(y, m_curveRect.top, m_curveRect.bottom, pos.top, pos.bottom, m_curveRect.bottom);
}

bool Wave_Curve_Control::current_wave_get(Waveform::SParam_Channel& channel) const
{
    const Waveform::SParam_Channel* current = nullptr;
    if (m_waveform == nullptr || !m_waveform->cur_channel_get(current))
        return false;
    channel = *current;
    return true;
}

bool Wave_Curve_Control::current_wave_set(const Waveform::SParam_Channel& channel)
{
    KLOG_SCOPE();
    Waveform::SParam_Channel* current = nullptr;
    if (m_waveform == nullptr || !m_waveform->cur_channel_get(current))
        return false;
    *current = channel;
    if (!m_waveform->Serialize())
    {
        KLOG(Error) << "failure: save the waveform file";
        return false;
    }
    return true;
}

bool Wave_Curve_Control::update_selected_segment_by_current_pos(POINT point)
{
    KLOG_SCOPE();
    if (point.x < m_curveRect.left || point.x > m_curveRect.right || point.y < m_curveRect.top ||
        point.y > m_curveRect.bottom)
        return true;
    int selected = -1;
    for (size_t i = 0; i < m_segmentXPos.size(); ++i)
    {
        if (m_segmentXPos[i].first < point.x && point.x < m_segmentXPos[i].second)
        {
            selected = static_cast<int>(i);
            break;
        }
    }
    if (selected < 0)
        return true;
    Waveform::SParam_Channel channel;
    if (!current_wave_get(channel))
    {
        KLOG(Error) << "failure: no current channel";
        return false;
    }
    channel.selected_segment = selected;
    if (!current_wave_set(channel))
    {
        KLOG(Error) << "failure: store the selected segment " << selected;
        return false;
    }
    invoke_RunAction(Action_SegmentSelected, this, nullptr);
    NeedUpdate();
    return true;
}

void Wave_Curve_Control::draw_text(HDC hDC, const std::wstring& text, RECT rect, UINT style)
{
    DuiLib::CRenderEngine::DrawText(hDC, m_pm, rect, text.c_str(), m_waveform->curveParam().color_text, -1,
                                    style | DT_SINGLELINE);
}

bool Wave_Curve_Control::DoPaint(HDC hDC, const RECT& rcPaint, DuiLib::CControlUI* pStopControl)
{
    KLOG_SCOPE();
    CControlUI::DoPaint(hDC, rcPaint, pStopControl);
    if (m_waveform == nullptr)
    {
        KLOG(Error) << "failure: no waveform settings";
        return false;
    }
    DuiLib::CRenderEngine::DrawColor(hDC, GetPos(), m_waveform->curveParam().color_background);
    if (m_curveRect.IsEmpty())
        return true;
    const struct
    {
        bool (Wave_Curve_Control::*layer)(HDC);
        const char* what;
    } layers[] = {
        {&Wave_Curve_Control::draw_frame, "frame"},
        {&Wave_Curve_Control::draw_scale_voltage, "voltage axis"},
        {&Wave_Curve_Control::draw_scale_time, "time axis"},
        {&Wave_Curve_Control::draw_wave, "wave"},
        {&Wave_Curve_Control::draw_selected_segment_dotFlag, "dots of the selected segment"},
        {&Wave_Curve_Control::draw_MN, "M/N rows"},
        {&Wave_Curve_Control::draw_segment_label, "segment names"},
    };
    for (const auto& layer : layers)
    {
        if (!(this->*layer.layer)(hDC))
        {
            KLOG(Error) << "failure: draw the " << layer.what;
            return false;
        }
    }
    return true;
}

bool Wave_Curve_Control::draw_frame(HDC hDC)
{
    const auto& curve = m_waveform->curveParam();
    DuiLib::CRenderEngine::DrawRect(hDC, m_curveRect, curve.frame_width, WaveCurve_Opaque(curve.color_grid));
    return true;
}

bool Wave_Curve_Control::draw_scale_voltage(HDC hDC)
{
    const auto& curve = m_waveform->curveParam();
    for (const SScale_Mark& mark : m_scale_voltage)
    {
        const std::wstring text = CConfigContentConvert::Double_2_WString(mark.value, curve.voltage_decimals, 1);
        const SIZE size = DUI_Helper::text_size(text, m_pm, -1, DT_SINGLELINE);
        const int right = m_curveRect.left - Label_Gap;
        const int top = mark.position - size.cy / 2;
        draw_text(hDC, text, RECT{right - size.cx, top, right, top + size.cy}, DT_LEFT | DT_TOP);
    }
    DuiLib::UiGraphics graphics(hDC);
    for (const SScale_Mark& mark : m_scale_voltage)
    {
        if (mark.position > m_curveRect.top && mark.position < m_curveRect.bottom)
            graphics.DrawLine(WaveCurve_Opaque(curve.color_grid), 1, PS_DOT, m_curveRect.left, mark.position,
                              m_curveRect.right, mark.position);
    }
    const SIZE unit = DUI_Helper::text_size(L"V", m_pm, -1, DT_SINGLELINE);
    const int left = m_curveRect.left - unit.cx / 2;
    draw_text(hDC, L"V", RECT{left, m_curveRect.top - unit.cy, left + unit.cx, m_curveRect.top}, DT_LEFT | DT_TOP);
    return true;
}

bool Wave_Curve_Control::draw_scale_time(HDC hDC)
{
    const auto& curve = m_waveform->curveParam();
    for (const SScale_Mark& mark : m_scale_time)
    {
        const std::wstring text = CConfigContentConvert::Double_2_WString(mark.value, curve.time_decimals, 1);
        const SIZE size = DUI_Helper::text_size(text, m_pm, -1, DT_SINGLELINE);
        const int left = mark.position - size.cx / 2;
        const int top = m_curveRect.bottom + Label_Gap;
        draw_text(hDC, text, RECT{left, top, left + size.cx, top + size.cy}, DT_LEFT | DT_TOP);
    }
    DuiLib::UiGraphics graphics(hDC);
    for (const SScale_Mark& mark : m_scale_time)
    {
        if (mark.position > m_curveRect.left && mark.position < m_curveRect.right)
            graphics.DrawLine(WaveCurve_Opaque(curve.color_grid), 1, PS_DOT, mark.position, m_curveRect.top,
                              mark.position, m_curveRect.bottom);
    }
    const SIZE unit = DUI_Helper::text_size(L"T(us)", m_pm, -1, DT_SINGLELINE);
    const int left = m_curveRect.right + Label_Gap;
    const int top = m_curveRect.bottom - unit.cy / 2;
    draw_text(hDC, L"T(us)", RECT{left, top, left + unit.cx, top + unit.cy}, DT_LEFT | DT_TOP);
    return true;
}

bool Wave_Curve_Control::draw_wave(HDC hDC)
{
    KLOG_SCOPE();
    Waveform::SParam_Channel channel;
    if (!current_wave_get(channel))
    {
        KLOG(Error) << "failure: no current channel";
        return false;
    }
    const auto& curve = m_waveform->curveParam();
    DuiLib::UiGraphics graphics(hDC);
    double count = 0.0;
    bool first = true;
    POINT previous{};
    for (const auto& segment : channel.segment_list)
    {
        for (const auto& dot : segment.dot_list)
        {
            const POINT point{count_2_x(count),
                              voltage_2_y(Waveform::factor_2_voltage(dot.factor, channel.standardVoltage))};
            if (!first)
                graphics.DrawLine(WaveCurve_Opaque(curve.color_wave), curve.wave_width, PS_SOLID, previous.x,
                                  previous.y, point.x, point.y);
            first = false;
            previous = point;
            count += dot.sample_period_count;
        }
    }
    return true;
}

bool Wave_Curve_Control::draw_selected_segment_dotFlag(HDC hDC)
{
    KLOG_SCOPE();
    Waveform::SParam_Channel channel;
    if (!current_wave_get(channel))
    {
        KLOG(Error) << "failure: no current channel";
        return false;
    }
    const int selected = channel.selected_segment;
    if (selected < 0 || static_cast<size_t>(selected) >= channel.segment_list.size())
        return true;
    double count = 0.0;
    for (int i = 0; i < selected; ++i)
        count += WaveCurve_Count(channel.segment_list[static_cast<size_t>(i)]);
    const auto& dots = channel.segment_list[static_cast<size_t>(selected)].dot_list;
    // The last dot follows the one before it: it carries no number.
    for (size_t i = 0; i + 1 < dots.size(); ++i)
    {
        const POINT point{count_2_x(count),
                          voltage_2_y(Waveform::factor_2_voltage(dots[i].factor, channel.standardVoltage))};
        draw_dotFlag(hDC, static_cast<int>(i) + 1, point);
        count += dots[i].sample_period_count;
    }
    return true;
}

bool Wave_Curve_Control::draw_dotFlag(HDC hDC, int number, POINT point)
{
    const auto& curve = m_waveform->curveParam();
    const int radius = std::max(0, curve.dot_radius);
    const std::wstring text = std::to_wstring(number);
    const SIZE size = DUI_Helper::text_size(text, m_pm, -1, DT_SINGLELINE);
    const int left = point.x - size.cx / 2;
    const int bottom = point.y - radius;
    DuiLib::UiGraphics graphics(hDC);
    graphics.DrawOutlinedText(m_pm, text.c_str(), RECT{left, bottom - size.cy, left + size.cx, bottom}, -1,
                              DT_LEFT | DT_TOP | DT_SINGLELINE, curve.color_text, ~curve.color_text,
                              DotNumber_Outline);
    graphics.FillEllipse(WaveCurve_Opaque(curve.color_dot), point.x - radius, point.y - radius, 2 * radius,
                         2 * radius);
    return true;
}

bool Wave_Curve_Control::draw_MN(HDC hDC)
{
    KLOG_SCOPE();
    Waveform::SParam_Channel channel;
    if (!current_wave_get(channel))
    {
        KLOG(Error) << "failure: no current channel";
        return false;
    }
    for (const SMN_Row& row : m_MN_list)
    {
        draw_text(hDC, row.text, row.labelRect, DT_CENTER | DT_VCENTER);
        // Spans from another channel's layout: the next layout mends them.
        if (m_segmentXPos.size() != channel.segment_list.size())
        {
            KLOG(Error) << "failure: " << m_segmentXPos.size() << " segment spans for "
                        << channel.segment_list.size() << " segments";
            return false;
        }
        std::vector<std::pair<int, int>> set;
        std::vector<std::pair<int, int>> unset;
        for (size_t i = 0; i < m_segmentXPos.size(); ++i)
            (channel.segment_list[i].mn_get(row.mn) ? set : unset).push_back(m_segmentXPos[i]);
        draw_MN_row(hDC, row, set, unset);
    }
    return true;
}

bool Wave_Curve_Control::draw_MN_row(HDC hDC, const SMN_Row& row, const std::vector<std::pair<int, int>>& set,
                                     const std::vector<std::pair<int, int>>& unset)
{
    const auto& curve = m_waveform->curveParam();
    const DWORD color = WaveCurve_Opaque(curve.color_mn);
    const DuiLib::CDuiRect& bar = row.barRect;
    DuiLib::UiGraphics graphics(hDC);
    // A set flag is the row's low level, with an edge at each end; an unset one its high level.
    for (const auto& [start, end] : WaveCurve_Merged(set))
    {
        graphics.DrawLine(color, curve.mn_width, PS_SOLID, start, bar.bottom, end, bar.bottom);
        graphics.DrawLine(color, curve.mn_width, PS_SOLID, start, bar.top, start, bar.bottom);
        graphics.DrawLine(color, curve.mn_width, PS_SOLID, end, bar.top, end, bar.bottom);
    }
    for (const auto& [start, end] : WaveCurve_Merged(unset))
        graphics.DrawLine(color, curve.mn_width, PS_SOLID, start, bar.top, end, bar.top);
    return true;
}

bool Wave_Curve_Control::draw_segment_label(HDC hDC)
{
    const auto& curve = m_waveform->curveParam();
    const size_t count = m_segmentXPos.size();
    if (count < 4)
        return true;
    const int height = DUI_Helper::text_size(SegmentLabel_SizeText, m_pm, -1, DT_SINGLELINE).cy;
    const int bottom = m_curveRect.top - SegmentLabel_Gap;
    DuiLib::UiGraphics graphics(hDC);
    // The first two segments and the last are the waveform's frame: not named, not bounded.
    for (size_t k = 2; k + 2 <= count; ++k)
    {
        const auto [start, end] = m_segmentXPos[k];
        RECT rect{start, bottom - height, end, bottom};
        DuiLib::CRenderEngine::DrawText(hDC, m_pm, rect, (L"S_" + std::to_wstring(k - 1)).c_str(), curve.color_wave,
                                        -1, DT_CENTER | DT_BOTTOM | DT_SINGLELINE);
        graphics.DrawLine(WaveCurve_Opaque(curve.color_grid), 1, PS_SOLID, start, m_curveRect.top, start,
                          m_curveRect.bottom);
        graphics.DrawLine(WaveCurve_Opaque(curve.color_grid), 1, PS_SOLID, end, m_curveRect.top, end,
                          m_curveRect.bottom);
    }
    return true;
}
