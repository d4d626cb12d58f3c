/*
 * Edits one segment of a waveform in place, through four lines (count, time, start percent, start
 * voltage) and a fifth level for the end of the last line. Changing a field recalculates its
 * partner with that partner's signals blocked, then emits update_data_ui_2_file; its slot writes
 * every field back to the segment and emits data_changed. Edits are therefore stored as they are
 * made, and the OK button only closes the dialog. Initialize builds the widgets, so it has to be
 * called once before the dialog is run, and the waveform has to outlive the dialog.
 */
#include "WaveSegmentEditControl.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>
#include <cmath>

#include "LumbrelText.h"
#include "Serialize_Waveform_Epson.h"
#include "StaticHelper_QT.h"

namespace
{
// Shared setup for the time, percent and voltage fields. The number of decimals matters beyond
// display, because a spin box rounds the value it holds to it.
QDoubleSpinBox* WaveSegmentEditControl_Field(QWidget* parent, int decimals)
{
    auto* box = StaticHelper_QT::doubleSpinBox_create(parent);
    box->setRange(0.0, 99999.0);
    box->setDecimals(decimals);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

// The partner field follows without announcing itself.
void WaveSegmentEditControl_Set(QDoubleSpinBox* box, double value)
{
    // A result that is infinite or not a number is dropped, and the field keeps its previous
    // value.
    if (!std::isfinite(value))
        return;
    const QSignalBlocker blocker(box);
    box->setValue(value);
}
} // namespace

WaveSegmentEditControl::WaveSegmentEditControl(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) {}

WaveSegmentEditControl::~WaveSegmentEditControl() = default;

// Builds the dialog and binds it to the segment at index. A null waveform or an index outside the
// list gives a dialog whose fields stay at their start values and store nothing.
void WaveSegmentEditControl::Initialize(Serialize_Waveform_Epson* waveform, int32_t index)
{
    setModal(true);
    // Replaces the window flags that were passed to the constructor.
    setWindowFlags(Qt::Window);
    setWindowTitle(LumbrelText::Text(123));
    // While the fields are being built there is no target, so on_update_data_ui_2_file would
    // return without writing half-filled values.
    m_waveform = nullptr;
    Initialize_Control();
    Initialize_Layout();
    // The direct connection makes the emit return only after the segment has been written and
    // data_changed has gone out.
    connect(this, &WaveSegmentEditControl::update_data_ui_2_file, this,
            &WaveSegmentEditControl::on_update_data_ui_2_file, Qt::DirectConnection);
    m_waveform = waveform;
    m_index = index;
    if (m_waveform != nullptr)
    {
        // Both values are read once here. The conversions between fields use these copies for as
        // long as the dialog lives.
        m_standardVoltage = m_waveform->WaveformCommon().standardVoltage;
        m_samplingPeriod_ns = m_waveform->WaveformCommon().samplingPeriod_ns;
    }
    Update_DataParam_2_UI();
}

bool WaveSegmentEditControl::Initialize_Control()
{
    const QString headers[5] = {LumbrelText::Text(276), LumbrelText::Text(81), LumbrelText::Text(420) + "(us)",
                                LumbrelText::Text(309), LumbrelText::Text(464)};
    for (int i = 0; i < 5; ++i)
        m_header[i] = new QLabel(headers[i], this);
    const wchar_t* const names[LineCount] = {L"Fall", L"Hold", L"Rising", L"Wait"};
    for (int line = 0; line < LineCount; ++line)
    {
        m_name[line] = StaticHelper_QT::label_create(names[line], this);
        m_count[line] = StaticHelper_QT::spinBox_create(this);
        // Time_Changed caps its result at the same 1000, so the two limits must be changed
        // together.
        m_count[line]->setRange(0, 1000);
        m_count[line]->setAlignment(Qt::AlignCenter);
        m_time[line] = WaveSegmentEditControl_Field(this, 2);
        m_percent[line] = WaveSegmentEditControl_Field(this, 2);
        m_voltage[line] = WaveSegmentEditControl_Field(this, 3);
    }
    // The extra level has no count or time of its own: it is where the Wait line ends.
    m_percent[LineCount] = WaveSegmentEditControl_Field(this, 2);
    m_voltage[LineCount] = WaveSegmentEditControl_Field(this, 3);
    // Rising starts at the hold level: its level follows Hold's.
    m_percent[Level_Rising]->setEnabled(false);
    m_voltage[Level_Rising]->setEnabled(false);

    using Count = void (WaveSegmentEditControl::*)(int);
    using Value = void (WaveSegmentEditControl::*)(double);
    // The order in these tables must match the order of the field arrays, since the loops below
    // pair them by index. A swapped entry would make one line's field change another line.
    const Count counts[LineCount] = {&WaveSegmentEditControl::m_samplingPeriodCount_Fall_Control_valueChanged,
                                     &WaveSegmentEditControl::m_samplingPeriodCount_Hold_Control_valueChanged,
                                     &WaveSegmentEditControl::m_samplingPeriodCount_Rising_Control_valueChanged,
                                     &WaveSegmentEditControl::m_samplingPeriodCount_Wait_Control_valueChanged};
    const Value times[LineCount] = {&WaveSegmentEditControl::m_time_Fall_Control_valueChanged,
                                    &WaveSegmentEditControl::m_time_Hold_Control_valueChanged,
                                    &WaveSegmentEditControl::m_time_Rising_Control_valueChanged,
                                    &WaveSegmentEditControl::m_time_Wait_Control_valueChanged};
    const Value percents[LevelCount] = {
        &WaveSegmentEditControl::percent_Fall_valueChanged, &WaveSegmentEditControl::percent_Hold_valueChanged,
        &WaveSegmentEditControl::percent_Rising_valueChanged, &WaveSegmentEditControl::m_percent_Wait_valueChanged,
        &WaveSegmentEditControl::m_percent_Wait_End_valueChanged};
    const Value voltages[LevelCount] = {&WaveSegmentEditControl::m_voltage_Fall_Control_valueChanged,
                                        &WaveSegmentEditControl::m_voltage_Hold_Control_valueChanged,
                                        &WaveSegmentEditControl::m_voltage_Rising_Control_valueChanged,
                                        &WaveSegmentEditControl::m_voltage_Wait_Control_valueChanged,
                                        &WaveSegmentEditControl::m_voltage_Wait_End_Control_valueChanged};
    for (int line = 0; line < LineCount; ++line)
    {
        connect(m_count[line], qOverload<int>(&QSpinBox::valueChanged), this, counts[line]);
        connect(m_time[line], qOverload<double>(&QDoubleSpinBox::valueChanged), this, times[line]);
    }
    for (int level = 0; level < LevelCount; ++level)
    {
        connect(m_percent[level], qOverload<double>(&QDoubleSpinBox::valueChanged), this, percents[level]);
        connect(m_voltage[level], qOverload<double>(&QDoubleSpinBox::valueChanged), this, voltages[level]);
    }
    m_button_OK = new QPushButton(LumbrelText::Text(287), this);
    connect(m_button_OK, &QPushButton::clicked, this, &QDialog::accept);
    return true;
}

// Lines take grid rows 1 to 4 under the headers. Row 5 holds only the end level, directly below
// Wait's start level in the percent and voltage columns.
bool WaveSegmentEditControl::Initialize_Layout()
{
    auto* grid = new QGridLayout(this);
    for (int column = 0; column < 5; ++column)
        grid->addWidget(m_header[column], 0, column, column == 1 ? Qt::AlignCenter : Qt::Alignment());
    for (int line = 0; line < LineCount; ++line)
    {
        grid->addWidget(m_name[line], line + 1, 0);
        grid->addWidget(m_count[line], line + 1, 1);
        grid->addWidget(m_time[line], line + 1, 2);
        grid->addWidget(m_percent[line], line + 1, 3);
        grid->addWidget(m_voltage[line], line + 1, 4);
    }
    grid->addWidget(m_percent[LineCount], 5, 3);
    grid->addWidget(m_voltage[LineCount], 5, 4);
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(m_button_OK);
    grid->addLayout(buttons, 6, 0, 1, 5, Qt::AlignRight);
    return true;
}

// Shows the segment without storing anything. For the first three lines only the start level is
// shown, because the end of a line is the start of the next.
bool WaveSegmentEditControl::Update_DataParam_2_UI()
{
    if (m_waveform == nullptr || m_index < 0 ||
        static_cast<size_t>(m_index) >= m_waveform->VecWaveform_Segment().size())
        return false;
    const SWaveform_Segment& segment = m_waveform->VecWaveform_Segment()[static_cast<size_t>(m_index)];
    for (int line = 0; line < LineCount; ++line)
    {
        const SWaveform_Line& data = segment.lines[static_cast<size_t>(line)];
        StaticHelper_QT::int32_2_spinBox(data.pointCount, m_count[line]);
        // Points times period, from ns to us: 40 points at 250 ns show as 10.00. Below, a level of
        // 50 with a standard voltage of 30 shows as 15.000 V.
        WaveSegmentEditControl_Set(m_time[line], static_cast<float>(data.pointCount) *
                                                     static_cast<float>(m_samplingPeriod_ns) / 1000.0f);
        WaveSegmentEditControl_Set(m_percent[line], data.startLevel);
        WaveSegmentEditControl_Set(m_voltage[line], data.startLevel / 100.0f * m_standardVoltage);
    }
    // The one end level that has a field of its own, as no line follows Wait.
    const float end = segment.lines[Serialize_Waveform_Epson::Line_Wait].endLevel;
    WaveSegmentEditControl_Set(m_percent[LineCount], end);
    WaveSegmentEditControl_Set(m_voltage[LineCount], end / 100.0f * m_standardVoltage);
    return true;
}

// The count is what gets stored; the time is only derived from it, and is set silently so that
// Time_Changed does not run in turn.
void WaveSegmentEditControl::Count_Changed(int line, int value)
{
    WaveSegmentEditControl_Set(m_time[line],
                               static_cast<float>(value) * static_cast<float>(m_samplingPeriod_ns) / 1000.0f);
    emit update_data_ui_2_file();
}

void WaveSegmentEditControl::Time_Changed(int line, double value)
{
    // Without a sampling period a time is no count: the count stays.
    if (m_samplingPeriod_ns > 0)
    {
        // Rounded to whole points: at 250 ns a time of 10.1 us gives 40.4, so 40 is stored while
        // the time field keeps 10.10. The cap makes 250 us the longest line at that period.
        const double count = std::min(value * 1000.0 / m_samplingPeriod_ns, 1000.0);
        const QSignalBlocker blocker(m_count[line]);
        m_count[line]->setValue(static_cast<int>(std::lround(count)));
    }
    emit update_data_ui_2_file();
}

// Converts a level to volts: 50 percent of a standard voltage of 30 is 15. The percent is the
// value that gets stored.
void WaveSegmentEditControl::Percent_Changed(int level, double value)
{
    const double voltage = m_standardVoltage * (value / 100.0);
    WaveSegmentEditControl_Set(m_voltage[level], voltage);
    // Rising's fields are disabled for the user but still take values from code. They must follow
    // here, as the stored end of Hold and start of Rising are read from them.
    if (level == Level_Hold)
    {
        WaveSegmentEditControl_Set(m_voltage[Level_Rising], voltage);
        WaveSegmentEditControl_Set(m_percent[Level_Rising], value);
    }
    emit update_data_ui_2_file();
}

// The reverse of Percent_Changed. What is stored is the percent field after its rounding to two
// decimals: 20.123 V of 35 V is 57.4943 percent and is kept as 57.49.
void WaveSegmentEditControl::Voltage_Changed(int level, double value)
{
    // Without a standard voltage a voltage is no percent: the percent stays.
    if (m_standardVoltage > 0.0f)
    {
        const double percent = value / m_standardVoltage * 100.0;
        WaveSegmentEditControl_Set(m_percent[level], percent);
        if (level == Level_Hold)
        {
            WaveSegmentEditControl_Set(m_percent[Level_Rising], percent);
            WaveSegmentEditControl_Set(m_voltage[Level_Rising], value);
        }
    }
    emit update_data_ui_2_file();
}

// The slots from here on only add the index of their field: 0 Fall, 1 Hold, 2 Rising, 3 Wait.
// These numbers are also the positions of the lines in the segment.
void WaveSegmentEditControl::m_samplingPeriodCount_Fall_Control_valueChanged(int value)
{
    Count_Changed(0, value);
}
void WaveSegmentEditControl::m_samplingPeriodCount_Hold_Control_valueChanged(int value)
{
    Count_Changed(1, value);
}
void WaveSegmentEditControl::m_samplingPeriodCount_Rising_Control_valueChanged(int value)
{
    Count_Changed(2, value);
}
void WaveSegmentEditControl::m_samplingPeriodCount_Wait_Control_valueChanged(int value)
{
    Count_Changed(3, value);
}
void WaveSegmentEditControl::m_time_Fall_Control_valueChanged(double value)
{
    Time_Changed(0, value);
}
void WaveSegmentEditControl::m_time_Hold_Control_valueChanged(double value)
{
    Time_Changed(1, value);
}
void WaveSegmentEditControl::m_time_Rising_Control_valueChanged(double value)
{
    Time_Changed(2, value);
}
void WaveSegmentEditControl::m_time_Wait_Control_valueChanged(double value)
{
    Time_Changed(3, value);
}
void WaveSegmentEditControl::percent_Fall_valueChanged(double value)
{
    Percent_Changed(0, value);
}
void WaveSegmentEditControl::percent_Hold_valueChanged(double value)
{
    Percent_Changed(1, value);
}
// Rising's fields can't be typed in and are set with their signals blocked, so in normal use the
// change arrives through Hold's slots.
void WaveSegmentEditControl::percent_Rising_valueChanged(double value)
{
    Percent_Changed(2, value);
}
void WaveSegmentEditControl::m_percent_Wait_valueChanged(double value)
{
    Percent_Changed(3, value);
}
// Index 4 exists for levels only: the end of Wait.
void WaveSegmentEditControl::m_percent_Wait_End_valueChanged(double value)
{
    Percent_Changed(4, value);
}
void WaveSegmentEditControl::m_voltage_Fall_Control_valueChanged(double value)
{
    Voltage_Changed(0, value);
}
void WaveSegmentEditControl::m_voltage_Hold_Control_valueChanged(double value)
{
    Voltage_Changed(1, value);
}
void WaveSegmentEditControl::m_voltage_Rising_Control_valueChanged(double value)
{
    Voltage_Changed(2, value);
}
void WaveSegmentEditControl::m_voltage_Wait_Control_valueChanged(double value)
{
    Voltage_Changed(3, value);
}
void WaveSegmentEditControl::m_voltage_Wait_End_Control_valueChanged(double value)
{
    Voltage_Changed(4, value);
}

// Writes the whole segment from the fields, whichever field was changed. All levels thus take the
// two decimals of their fields, so a loaded 33.333 becomes 33.33 with the first edit.
void WaveSegmentEditControl::on_update_data_ui_2_file()
{
    // The segment is looked up again by index at each change, so no pointer into the list is kept
    // between edits.
    if (m_waveform == nullptr || m_index < 0 ||
        static_cast<size_t>(m_index) >= m_waveform->VecWaveform_Segment().size())
        return;
    float percent[LevelCount];
    for (int level = 0; level < LevelCount; ++level)
        percent[level] = static_cast<float>(m_percent[level]->value());
    SWaveform_Segment& segment = m_waveform->VecWaveform_Segment()[static_cast<size_t>(m_index)];
    // Neighbouring lines share a level, which keeps the curve free of jumps inside the segment.
    // Levels 60, 20, 20, 60, 60 give Fall 60 to 20, Hold 20 to 20, Rising 20 to 60 and Wait 60 to
    // 60.
    for (int line = 0; line < LineCount; ++line)
        segment.lines[static_cast<size_t>(line)] = {m_count[line]->value(), percent[line], percent[line + 1]};
    // Sent after the last line is written, so that receivers reading the waveform find the new
    // values.
    emit data_changed();
}
