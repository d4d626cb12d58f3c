/*
 * Shows the current segment's dots as rows of linked controls and writes edits back. The settings
 * keep a factor and a period count for each dot; volts, DA value and microseconds are derived from
 * these. SubControl_Reload throws the rows away and builds them from the settings. Spin boxes
 * report through their actions and text edits through loss of focus; either way the partner
 * control is brought up to date and dot_store does the writing.
 */
#include "Wave_DotData_Control.h"

#include <cmath>
#include <string>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "GridLayoutUI.h"
#include "Serialize_Waveform_Ricoh.h"
#include "SpinBoxUI_Custom.h"
#include "WavePage_Kit.h"

namespace
{
// Must match the number of headers and the number of controls added per row, or the cells shift
// out of their columns.
constexpr int WaveDot_Columns = 5;

using WaveDot_Ricoh = Serialize_Waveform_Ricoh;

// Makes a spin box for whole numbers from 0 to maximum. The value is set before the caller
// connects an action, so filling a row does not count as an edit.
SpinBoxUI_Custom* waveDot_Spin(DuiLib::CPaintManagerUI* pm, double maximum, double value)
{
    SpinBoxUI_Custom::SInParam param = SpinBoxUI_Custom::inParam_create();
    param.minimum = 0;
    param.maximum = maximum;
    param.step = 1;
    param.decimals = 0;
    SpinBoxUI_Custom* spin = SpinBoxUI_Custom::create_instance(pm, param);
    spin->value(value);
    return spin;
}

// A whole number of sample periods: a time that comes out a hair under a whole count through float
// rounding (0.7 us of 50 ns periods) counts as that whole count.
int waveDot_Count_of(double periods)
{
    // 0.7 as a float is slightly less than 0.7, so 0.7 us of 50 ns gives about 13.9999998 periods;
    // floor alone would make that 13, the added 0.0001 makes it 14. A real fraction is still cut
    // off: 14.8 gives 14.
    return static_cast<int>(std::floor(periods + 1e-4));
}
} // namespace

Wave_DotData_Control::Wave_DotData_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    m_grid = wavePage::grid_attach(this);
    Notifier_Add();
}

Wave_DotData_Control::~Wave_DotData_Control()
{
    Notifier_Remove();
}

// A null waveform is accepted and gives an empty page.
bool Wave_DotData_Control::inParam(const SInParam& param)
{
    KLOG_SCOPE();
    m_waveform = param.waveform;
    if (!SubControl_Reload())
    {
        KLOG(Error) << "failure: the dot rows";
        return false;
    }
    return true;
}

// Returns true even when the rows could not be built; that failure is only logged.
bool Wave_DotData_Control::wave_changed()
{
    KLOG_SCOPE();
    if (!SubControl_Reload())
        KLOG(Error) << "failure: the dot rows";
    return true;
}

bool Wave_DotData_Control::SubControl_Reload()
{
    KLOG_SCOPE();
    // The rows hold bare pointers to the controls in the grid, so both are emptied together.
    m_grid->ClearData(true);
    m_rows.clear();
    const bool created = SubControl_Create();
    // Success without rows is normal: no waveform, no selected segment, or a segment of fewer than
    // two dots.
    if (created && !m_rows.empty())
    {
        m_grid->ColumnCount(WaveDot_Columns);
        m_grid->Spacing(4, 4);
        for (DuiLib::CLabelUI* header : m_headers)
            m_grid->AddData(header, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill);
        for (const SDotParam& row : m_rows)
        {
            // This order must follow that of m_headers: number, count, time, DA, voltage. The
            // fields of SDotParam are declared in another order.
            for (DuiLib::CControlUI* control : {static_cast<DuiLib::CControlUI*>(row.index_Control),
                                                static_cast<DuiLib::CControlUI*>(row.sample_period_count_Control),
                                                static_cast<DuiLib::CControlUI*>(row.time_Control),
                                                static_cast<DuiLib::CControlUI*>(row.DA_Control),
                                                static_cast<DuiLib::CControlUI*>(row.voltage_Control)})
                m_grid->AddData(control, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill);
        }
    }
    else
    {
        // Headers of a page without rows are not placed.
        for (DuiLib::CLabelUI* header : m_headers)
            delete header;
    }
    // By now the labels are either placed in the grid or deleted, so no pointer to them is kept
    // here.
    m_headers.clear();
    // Done after a failed build too, so the page takes the size of the emptied grid.
    DUI_Helper::set_fixed_size(this, m_grid->PreferredContainerSize());
    NeedParentUpdate();
    if (!created)
    {
        KLOG(Error) << "failure: build the rows";
        return false;
    }
    return true;
}

// Fills m_headers and m_rows but places nothing; SubControl_Reload does that. A missing waveform
// or segment counts as success with no rows, while a missing current channel is a failure.
bool Wave_DotData_Control::SubControl_Create()
{
    KLOG_SCOPE();
    if (m_waveform == nullptr)
        return true;
    const WaveDot_Ricoh::SParam_Channel* channel = nullptr;
    if (!m_waveform->cur_channel_get(channel))
    {
        KLOG(Error) << "failure: no current channel";
        return false;
    }
    const WaveDot_Ricoh::SParam_Segment* segment = nullptr;
    if (!m_waveform->cur_segment_get(segment))
        return true;
    const int periodNs = m_waveform->commonData().sample_period_ns;
    const CSerialize_LocalString& texts = CC_LocalString();
    m_headers = {wavePage::label_fitted(m_pm, L""),
                 wavePage::label_fitted(m_pm, texts.StringResource(86) + L"(" + std::to_wstring(periodNs) + L"ns)"),
                 wavePage::label_fitted(m_pm, texts.StringResource(444) + L"(us)"), wavePage::label_fitted(m_pm, L"DA"),
                 wavePage::label_fitted(m_pm, texts.StringResource(490) + L"(v)")};
    // The last dot has no row: it follows the one before it.
    for (size_t i = 0; i + 1 < segment->dot_list.size(); ++i)
    {
        // The loop tests i + 1 < size because size - 1 would wrap round for an empty list. Four
        // dots give rows for indices 0 to 2, labelled 1 to 3.
        const WaveDot_Ricoh::SParam_Dot& dot = segment->dot_list[i];
        // The stored factor is relative to the channel's standard voltage, so the channel is
        // needed as well as the segment.
        const float voltage = WaveDot_Ricoh::factor_2_voltage(dot.factor, channel->standardVoltage);
        SDotParam row;
        row.dot_index = static_cast<int>(i);
        row.index_Control = wavePage::label_fitted(m_pm, std::to_wstring(i + 1));
        row.sample_period_count_Control = waveDot_Spin(m_pm, Count_Max, dot.sample_period_count);
        row.sample_period_count_Control->connect_RunAction(
            [this](int action, SpinBoxUI_Custom* spin, void* data) { return sample_period_count_Control_RunAction(action, spin, data); });
        row.time_Control = EditUI_Custom::create_instance(m_pm);
        // The wrapper remembers what the edit shows, which lets Notify_KillFocus tell a typed
        // value from an untouched one.
        row.timeValue = EditShownValue(row.time_Control, EditShownValue::Form_Plain(2));
        // Worked in double because whole-number division would lose the fraction: 14 periods of 50
        // ns are 700 ns, shown as 0.7 us, where int would give 0.
        row.timeValue.show_float(static_cast<float>(double(dot.sample_period_count) * periodNs / 1000.0));
        row.voltage_Control = EditUI_Custom::create_instance(m_pm);
        row.voltageValue = EditShownValue(row.voltage_Control, EditShownValue::Form_Plain(2));
        row.voltageValue.show_float(voltage);
        row.DA_Control = waveDot_Spin(m_pm, DA_Max, WaveDot_Ricoh::voltage_2_DA(voltage));
        row.DA_Control->connect_RunAction(
            [this](int action, SpinBoxUI_Custom* spin, void* data) { return DA_Control_RunAction(action, spin, data); });
        m_rows.push_back(std::move(row));
    }
    return true;
}

void Wave_DotData_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType == DUI_MSGTYPE_KILLFOCUS)
        Notify_KillFocus(msg.pSender);
}

// Looks at the two text edits only; spin boxes have their own lookups. The pointer leads into
// m_rows and holds only until the next reload.
Wave_DotData_Control::SDotParam* Wave_DotData_Control::row_of(DuiLib::CControlUI* control)
{
    for (SDotParam& row : m_rows)
    {
        if (control && (row.time_Control == control || row.voltage_Control == control))
            return &row;
    }
    return nullptr;
}

// On false, voltage is left untouched.
bool Wave_DotData_Control::standardVoltage_get(float& voltage) const
{
    const WaveDot_Ricoh::SParam_Channel* channel = nullptr;
    if (!m_waveform || !m_waveform->cur_channel_get(channel))
        return false;
    voltage = channel->standardVoltage;
    return true;
}

// Stores a typed voltage or time once its edit loses focus. Senders that are not one of the rows'
// text edits are ignored with true.
bool Wave_DotData_Control::Notify_KillFocus(DuiLib::CControlUI* sender)
{
    KLOG_SCOPE();
    SDotParam* row = row_of(sender);
    if (!row)
        return true;
    if (sender == row->voltage_Control)
    {
        // An edit left as it was shown stands for the stored level.
        if (!row->voltageValue.changed())
            return true;
        const float voltage = row->voltageValue.float_get(0.0f);
        float standard = 0.0f;
        if (!standardVoltage_get(standard))
        {
            KLOG(Error) << "failure: no current channel";
            return false;
        }
        // The DA box takes whole numbers, so the factor is computed from the typed voltage itself
        // and not from the box.
        row->DA_Control->value(WaveDot_Ricoh::voltage_2_DA(voltage));
        if (!dot_store(row->dot_index, EField::Factor, WaveDot_Ricoh::voltage_2_factor(voltage, standard), 0))
            return false;
        // Accepted only after the store succeeded.
        row->voltageValue.accept_float(voltage);
        return true;
    }
    if (!row->timeValue.changed())
        return true;
    // A missing waveform gives 0 and so ends in the same failure as a bad period, ahead of the
    // division below.
    const int periodNs = m_waveform ? m_waveform->commonData().sample_period_ns : 0;
    // A period of 0 or below turns every time into no count at all.
    if (periodNs <= 0)
    {
        KLOG(Error) << "failure: sample period " << periodNs << " ns, a time gives no count";
        return false;
    }
    const float time = row->timeValue.float_get(0.0f);
    // The count passes through the spin box and is read back, so the stored count is the one the
    // box holds. 0.7 us at 50 ns gives 14.
    row->sample_period_count_Control->value(waveDot_Count_of(double(time) * 1000.0 / periodNs));
    const int count = static_cast<int>(row->sample_period_count_Control->value());
    if (!dot_store(row->dot_index, EField::Count, 0.0f, count))
        return false;
    row->timeValue.accept_float(time);
    return true;
}

bool Wave_DotData_Control::DA_Control_RunAction(int action, SpinBoxUI_Custom* spinBox, void*)
{
    KLOG_SCOPE();
    if (action != SpinBoxUI_Custom::Action_ValueChanged)
        return true;
    // This is a copy of the row. The live row is fetched below through its voltage edit, because
    // show_float has to update the wrapper kept in m_rows.
    SDotParam dot;
    if (!dotParam_by_DA_Control(spinBox, dot))
        return true;
    // The box's minimum of 0 keeps the cast to unsigned from wrapping.
    const float voltage = WaveDot_Ricoh::DA_2_voltage(static_cast<uint32_t>(spinBox->value()));
    SDotParam* row = row_of(dot.voltage_Control);
    if (row)
        row->voltageValue.show_float(voltage);
    float standard = 0.0f;
    if (!standardVoltage_get(standard))
    {
        KLOG(Error) << "failure: no current channel";
        return false;
    }
    return dot_store(dot.dot_index, EField::Factor, WaveDot_Ricoh::voltage_2_factor(voltage, standard), 0);
}

// Mirrors DA_Control_RunAction for the duration: 20 periods of 50 ns show as 1 us. Without a
// waveform the time shows 0 and dot_store then reports the failure.
bool Wave_DotData_Control::sample_period_count_Control_RunAction(int action, SpinBoxUI_Custom* spinBox, void*)
{
    KLOG_SCOPE();
    if (action != SpinBoxUI_Custom::Action_ValueChanged)
        return true;
    SDotParam dot;
    if (!dotParam_by_sample_period_count_Control(spinBox, dot))
        return true;
    const int count = static_cast<int>(spinBox->value());
    const int periodNs = m_waveform ? m_waveform->commonData().sample_period_ns : 0;
    if (SDotParam* row = row_of(dot.time_Control))
        row->timeValue.show_float(static_cast<float>(double(count) * periodNs / 1000.0));
    return dot_store(dot.dot_index, EField::Count, 0.0f, count);
}

bool Wave_DotData_Control::dotParam_by_DA_Control(SpinBoxUI_Custom* spinBox, SDotParam& dot)
{
    // On a miss dot stays as it was, and the callers treat the miss as nothing to do.
    for (const SDotParam& row : m_rows)
    {
        if (spinBox && row.DA_Control == spinBox)
        {
            dot = row;
            return true;
        }
    }
    KLOG_SCOPE();
    KLOG(Error) << "failure: no row has this DA spin box";
    return false;
}

bool Wave_DotData_Control::dotParam_by_sample_period_count_Control(SpinBoxUI_Custom* spinBox, SDotParam& dot)
{
    for (const SDotParam& row : m_rows)
    {
        if (spinBox && row.sample_period_count_Control == spinBox)
        {
            dot = row;
            return true;
        }
    }
    KLOG_SCOPE();
    KLOG(Error) << "failure: no row has this count spin box";
    return false;
}

// Writes one field; the argument for the other field is ignored. Action 1 is raised only when
// every step succeeded. If arranging or saving fails, the new value stays in memory.
bool Wave_DotData_Control::dot_store(int dotIndex, EField field, float factor, int count)
{
    KLOG_SCOPE();
    WaveDot_Ricoh::SParam_Segment* segment = nullptr;
    WaveDot_Ricoh::SParam_Channel* channel = nullptr;
    if (!m_waveform || !m_waveform->cur_channel_get(channel) || !m_waveform->cur_segment_get(segment))
    {
        KLOG(Error) << "failure: no current channel or segment";
        return false;
    }
    // The index dates from when the rows were built, so it is checked against the segment as it is
    // now.
    if (dotIndex < 0 || static_cast<size_t>(dotIndex) >= segment->dot_list.size())
    {
        KLOG(Error) << "failure: dot " << dotIndex << " is not in the segment of " << segment->dot_list.size() << " dots";
        return false;
    }
    WaveDot_Ricoh::SParam_Dot& dot = segment->dot_list[static_cast<size_t>(dotIndex)];
    if (field == EField::Factor)
        dot.factor = factor;
    else
        dot.sample_period_count = count;
    // The last dot has no row of its own, so it is adjusted after each edit, and before the save
    // so that the file holds the adjusted dot.
    if (!WaveDot_Ricoh::arrange_last_dotParam(*segment))
    {
        KLOG(Error) << "failure: the segment's last dot";
        return false;
    }
    if (!m_waveform->Serialize())
    {
        KLOG(Error) << "failure: save the waveform file";
        return false;
    }
    invoke_RunAction(Action_Changed, this, nullptr);
    return true;
}
