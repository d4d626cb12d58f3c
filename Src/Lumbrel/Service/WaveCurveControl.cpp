#include "WaveCurveControl.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

#include "Serialize_Waveform_Epson.h"

namespace
{
// One pixel column per waveform unit scaled to the width; 64-bit so a long waveform cannot overflow.
int WaveCurveControl_X(int x, int width, int32_t total)
{
    return static_cast<int>(static_cast<int64_t>(x) * width / total);
}

QPen WaveCurveControl_Pen(Qt::GlobalColor color, Qt::PenStyle style, int width = 1)
{
    return QPen(QBrush(color, Qt::SolidPattern), width, style, Qt::RoundCap, Qt::RoundJoin);
}

// A mid grey on which the black border, the white pulses and the blue curve all stand out.
void WaveCurveControl_Background(QWidget& widget)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, QColor(0xA7, 0xAF, 0xB7));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

void WaveCurveControl_Border(QPainter& painter, const QWidget& widget)
{
    painter.setPen(WaveCurveControl_Pen(Qt::black, Qt::DashDotDotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(QPoint(0, 0), QPoint(widget.width() - 1, widget.height() - 1)));
}
// The control signals as pulses from the lowest level to the highest, the selected one wide.
template <typename Level, typename Draw>
void WaveCurveControl_Ch7(QPainter& painter, const std::vector<SCh7Param>& list, int32_t selected, Level low,
                          Level high, const Draw& draw)
{
    for (size_t i = 0; i < list.size(); ++i)
    {
        painter.setPen(WaveCurveControl_Pen(Qt::white, Qt::SolidLine, static_cast<int32_t>(i) == selected ? 5 : 1));
        const int start = list[i].first;
        const int end = static_cast<int>(std::clamp<int64_t>(int64_t(start) + list[i].count, INT32_MIN, INT32_MAX));
        draw(start, low, start, high);
        draw(start, high, end, high);
        draw(end, low, end, high);
    }
}
} // namespace

WaveCurveControl_Base::WaveCurveControl_Base(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    WaveCurveControl_Background(*this);
}

void WaveCurveControl_Base::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        CustomPaint(painter);
    }
    QWidget::paintEvent(event);
}

void WaveCurveControl_Base::Draw_Border_Rect(QPainter& painter)
{
    WaveCurveControl_Border(painter, *this);
}

void WaveCurveControl_Base::update_wave(int32_t piece_selectedIndex, int32_t samplingPeriodIndex_selectedIndex)
{
    m_selectedPiece = piece_selectedIndex;
    m_selectedCh7 = samplingPeriodIndex_selectedIndex;
    update();
}

WaveCurveControl::WaveCurveControl() : WaveCurveControl(nullptr) {}

WaveCurveControl::WaveCurveControl(QWidget* parent, Qt::WindowFlags flags) : WaveCurveControl_Base(parent, flags) {}

WaveCurveControl::~WaveCurveControl() = default;

bool WaveCurveControl::Initialize(const Serialize_Waveform_Epson& waveform)
{
    m_waveform = &waveform;
    m_levelLow = 100.0f;
    m_levelHigh = 0.0f;
    m_totalTime = 0;
    setMinimumSize(200, 50);
    return true;
}

void WaveCurveControl::CustomPaint(QPainter& painter)
{
    m_levelLow = 0.0f;
    Voltage_Max_Percent_Init();
    TotoalTime_us_Init();
    Draw_Border_Rect(painter);
    if (m_waveform == nullptr)
        return;
    Draw_Ch7_Array(painter);
    Draw_Segment_Array(painter);
}

void WaveCurveControl::Voltage_Max_Percent_Init()
{
    m_levelHigh = 1.0f;
    if (m_waveform == nullptr)
        return;
    for (const SWaveform_Segment& segment : m_waveform->VecWaveform_Segment())
        for (const SWaveform_Line& line : segment.lines)
            m_levelHigh = std::max({m_levelHigh, line.startLevel, line.endLevel});
}

void WaveCurveControl::TotoalTime_us_Init()
{
    // Summed in 64 bits and held to the member's range: a file's counts may be anything.
    int64_t total = 0;
    if (m_waveform != nullptr)
    {
        for (const SWaveform_Segment& segment : m_waveform->VecWaveform_Segment())
            for (const SWaveform_Line& line : segment.lines)
                total += line.pointCount;
        for (const SCh7Param& param : m_waveform->VecCh7Param())
            total = std::max(total, int64_t(param.first) + param.count);
    }
    m_totalTime = static_cast<int32_t>(std::clamp<int64_t>(total, 0, INT32_MAX));
}

bool WaveCurveControl::DrawLine(QPainter& painter, int x1, float y1, int x2, float y2)
{
    if (m_totalTime <= 0)
        return true;
    const int h = height() - 10;
    const auto y = [this, h](float level) {
        if (m_levelHigh - m_levelLow < 1.0f)
            return 0;
        const float scaled = std::trunc((level - m_levelLow) * static_cast<float>(h) / (m_levelHigh - m_levelLow));
        return height() - (static_cast<int>(std::clamp(scaled, -1e6f, 1e6f)) + 5);
    };
    painter.drawLine(WaveCurveControl_X(x1, width(), m_totalTime), y(y1), WaveCurveControl_X(x2, width(), m_totalTime),
                     y(y2));
    return true;
}

void WaveCurveControl::Draw_Ch7_Array(QPainter& painter)
{
    WaveCurveControl_Ch7(painter, m_waveform->VecCh7Param(), m_selectedCh7, m_levelLow, m_levelHigh,
                         [&](int x1, float y1, int x2, float y2) { DrawLine(painter, x1, y1, x2, y2); });
}

void WaveCurveControl::Draw_Segment_Array(QPainter& painter)
{
    const std::vector<SWaveform_Segment>& segments = m_waveform->VecWaveform_Segment();
    if (segments.empty())
        return;
    int64_t x = 0;
    for (size_t i = 0; i < segments.size(); ++i)
    {
        painter.setPen(
            WaveCurveControl_Pen(Qt::blue, Qt::SolidLine, static_cast<int32_t>(i) == m_selectedPiece ? 5 : 1));
        for (const SWaveform_Line& line : segments[i].lines)
        {
            const int64_t next = std::min<int64_t>(x + line.pointCount, INT32_MAX);
            DrawLine(painter, static_cast<int>(x), line.startLevel, static_cast<int>(next), line.endLevel);
            x = next;
        }
    }
}

WaveCurveControl_2::WaveCurveControl_2() : WaveCurveControl_2(nullptr) {}

WaveCurveControl_2::WaveCurveControl_2(QWidget* parent, Qt::WindowFlags flags) : WaveCurveControl_Base(parent, flags) {}

WaveCurveControl_2::~WaveCurveControl_2() = default;

void WaveCurveControl_2::Initialize(const std::vector<SCh7Param>& ch7, const std::vector<int32_t>& values)
{
    m_ch7 = &ch7;
    m_values = &values;
    m_totalTime = 0;
    m_valueLow = 1024;
    m_valueHigh = 0;
}

void WaveCurveControl_2::CustomPaint(QPainter& painter)
{
    m_valueLow = 0;
    m_valueHigh = 0;
    int64_t total = 0;
    if (m_values != nullptr)
    {
        for (const int32_t value : *m_values)
            m_valueHigh = std::max(m_valueHigh, value);
        total = static_cast<int64_t>(m_values->size());
    }
    if (m_ch7 != nullptr)
        for (const SCh7Param& param : *m_ch7)
            total = std::max(total, int64_t(param.first) + param.count);
    m_totalTime = static_cast<int32_t>(std::clamp<int64_t>(total, 0, INT32_MAX));
    Draw_Border_Rect(painter);
    if (m_values == nullptr || m_ch7 == nullptr)
        return;
    Draw_Ch7_Array(painter);
    Draw_Segment_Array(painter);
}

void WaveCurveControl_2::DrawLine(QPainter& painter, int x1, int y1, int x2, int y2)
{
    if (m_totalTime <= 0)
        return;
    const int64_t h = height() - 10;
    const auto y = [this, h](int value) {
        if (int64_t(m_valueHigh) - m_valueLow < 1)
            return 0;
        return height() - static_cast<int>((int64_t(value) - m_valueLow) * h / (int64_t(m_valueHigh) - m_valueLow) + 5);
    };
    painter.drawLine(WaveCurveControl_X(x1, width(), m_totalTime), y(y1), WaveCurveControl_X(x2, width(), m_totalTime),
                     y(y2));
}

void WaveCurveControl_2::Draw_Ch7_Array(QPainter& painter)
{
    WaveCurveControl_Ch7(painter, *m_ch7, m_selectedCh7, m_valueLow, m_valueHigh,
                         [&](int x1, int y1, int x2, int y2) { DrawLine(painter, x1, y1, x2, y2); });
}

void WaveCurveControl_2::Draw_Segment_Array(QPainter& painter)
{
    const std::vector<int32_t>& values = *m_values;
    if (values.empty())
        return;
    for (size_t i = 0; i < values.size(); ++i)
    {
        painter.setPen(
            WaveCurveControl_Pen(Qt::blue, Qt::SolidLine, static_cast<int32_t>(i) == m_selectedPiece ? 5 : 1));
        const int next = i + 1 < values.size() ? values[i + 1] : values[i];
        DrawLine(painter, static_cast<int>(i), values[i], static_cast<int>(i) + 1, next);
    }
}
