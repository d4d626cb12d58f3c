#pragma once
// The waveform curve views: a custom Epson waveform (WaveCurveControl) or a plain list of DA values
// (WaveCurveControl_2) painted as a curve over time, the channel-7 control signals as pulses above
// it, one curve piece and one control signal drawn wide as the selection. Both only hold pointers to
// the caller's data, which must outlive them, and read it afresh at every paint.
#include <QWidget>

#include <cstdint>
#include <vector>

class QPainter;
class Serialize_Waveform_Epson;
struct SCh7Param;

// What both views share: the grey ground with its border, the paint, the selection and the extent
// in time as the last paint found it.
class WaveCurveControl_Base : public QWidget
{
    Q_OBJECT

public:
    int32_t TotalTime_Get() const { return m_totalTime; }
    int32_t SelectedCh7_Get() const { return m_selectedCh7; }

public slots:
    // Takes the selected curve piece (segment or DA value) and control signal, and repaints.
    void update_wave(int32_t piece_selectedIndex, int32_t samplingPeriodIndex_selectedIndex);

protected:
    WaveCurveControl_Base(QWidget* parent, Qt::WindowFlags flags);

    void paintEvent(QPaintEvent* event) override;
    virtual void CustomPaint(QPainter& painter) = 0;
    void Draw_Border_Rect(QPainter& painter);

    // No selection until the first update_wave.
    int32_t m_selectedPiece = -1;
    int32_t m_selectedCh7 = -1;
    int32_t m_totalTime = 0;
};

class WaveCurveControl : public WaveCurveControl_Base
{
    Q_OBJECT

public:
    WaveCurveControl();
    explicit WaveCurveControl(QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~WaveCurveControl() override;

    // Binds the view; call before it is first painted.
    bool Initialize(const Serialize_Waveform_Epson& waveform);
    // Scale as the last paint found it.
    float LevelLow_Get() const { return m_levelLow; }
    float LevelHigh_Get() const { return m_levelHigh; }
    int32_t SelectedSegment_Get() const { return m_selectedPiece; }

private:
    void CustomPaint(QPainter& painter) override;
    bool DrawLine(QPainter& painter, int x1, float y1, int x2, float y2);
    void Draw_Ch7_Array(QPainter& painter);
    void Draw_Segment_Array(QPainter& painter);
    void TotoalTime_us_Init();
    void Voltage_Max_Percent_Init();

    const Serialize_Waveform_Epson* m_waveform = nullptr;
    float m_levelLow = 100.0f;
    float m_levelHigh = 0.0f;
};

class WaveCurveControl_2 : public WaveCurveControl_Base
{
    Q_OBJECT

public:
    WaveCurveControl_2();
    explicit WaveCurveControl_2(QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~WaveCurveControl_2() override;

    void Initialize(const std::vector<SCh7Param>& ch7, const std::vector<int32_t>& values);
    int32_t ValueLow_Get() const { return m_valueLow; }
    int32_t ValueHigh_Get() const { return m_valueHigh; }

private:
    void CustomPaint(QPainter& painter) override;
    void DrawLine(QPainter& painter, int x1, int y1, int x2, int y2);
    void Draw_Ch7_Array(QPainter& painter);
    void Draw_Segment_Array(QPainter& painter);

    const std::vector<SCh7Param>* m_ch7 = nullptr;
    const std::vector<int32_t>* m_values = nullptr;
    int32_t m_valueLow = 1024;
    int32_t m_valueHigh = 0;
};
