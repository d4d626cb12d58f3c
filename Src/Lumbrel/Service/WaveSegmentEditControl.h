#pragma once
// One segment of a custom Epson waveform edited in place: the duration (sampling periods or µs) and
// the level (percent or volts) of its lines Fall, Hold, Rising and Wait, and the level Wait ends at.
// Each pair of fields is kept consistent; every change writes the whole segment into the caller's
// waveform at once (each line ending where the next one starts, Rising starting at the hold level)
// and announces it, so the table and the curve follow while the dialog is open. OK only closes it.
#include <QDialog>

#include <cstdint>

class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;
class Serialize_Waveform_Epson;

class WaveSegmentEditControl : public QDialog
{
    Q_OBJECT

public:
    explicit WaveSegmentEditControl(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~WaveSegmentEditControl() override;

    // Builds and fills the dialog for segment index of the waveform (which must outlive it); filling
    // writes and emits nothing. An index outside the waveform's list leaves the fields empty and the
    // waveform untouched.
    void Initialize(Serialize_Waveform_Epson* waveform, int32_t index);

signals:
    void data_changed();
    void update_data_ui_2_file();

public slots:
    void m_samplingPeriodCount_Fall_Control_valueChanged(int value);
    void m_samplingPeriodCount_Hold_Control_valueChanged(int value);
    void m_samplingPeriodCount_Rising_Control_valueChanged(int value);
    void m_samplingPeriodCount_Wait_Control_valueChanged(int value);
    void m_time_Fall_Control_valueChanged(double value);
    void m_time_Hold_Control_valueChanged(double value);
    void m_time_Rising_Control_valueChanged(double value);
    void m_time_Wait_Control_valueChanged(double value);
    void percent_Fall_valueChanged(double value);
    void percent_Hold_valueChanged(double value);
    void percent_Rising_valueChanged(double value);
    void m_percent_Wait_valueChanged(double value);
    void m_percent_Wait_End_valueChanged(double value);
    void m_voltage_Fall_Control_valueChanged(double value);
    void m_voltage_Hold_Control_valueChanged(double value);
    void m_voltage_Rising_Control_valueChanged(double value);
    void m_voltage_Wait_Control_valueChanged(double value);
    void m_voltage_Wait_End_Control_valueChanged(double value);
    void on_update_data_ui_2_file();

private:
    // Fall, Hold, Rising, Wait; the percent and voltage rows have Wait_End as a fifth.
    static constexpr int LineCount = 4;
    static constexpr int LevelCount = 5;
    static constexpr int Level_Hold = 1;
    static constexpr int Level_Rising = 2;

    bool Initialize_Control();
    bool Initialize_Layout();
    bool Update_DataParam_2_UI();
    void Count_Changed(int line, int value);
    void Time_Changed(int line, double value);
    void Percent_Changed(int level, double value);
    void Voltage_Changed(int level, double value);

    Serialize_Waveform_Epson* m_waveform = nullptr;
    int32_t m_index = -1;
    float m_standardVoltage = 0.0f;
    int32_t m_samplingPeriod_ns = 0;
    QLabel* m_header[5] = {};
    QLabel* m_name[LineCount] = {};
    QSpinBox* m_count[LineCount] = {};
    QDoubleSpinBox* m_time[LineCount] = {};
    QDoubleSpinBox* m_percent[LevelCount] = {};
    QDoubleSpinBox* m_voltage[LevelCount] = {};
    QPushButton* m_button_OK = nullptr;
};
