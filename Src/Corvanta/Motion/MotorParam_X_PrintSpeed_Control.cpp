/*
 * Edits the firing speed of each print mode, the X acceleration distance and, on one head board
 * type, a wave time for each mode. The constructor builds the rows, fills them from the
 * configuration by ConfigFile_2_UI and then joins the notifier. A lost focus on a changed edit
 * makes Update_UI_2_ConfigFile read every edit, store all values and send a changed acceleration
 * distance to the board; on success ConfigFile_2_UI shows the stored values again. The
 * EditShownValue members decide what counts as changed, and m_waveTimes, set once during the
 * build, decides whether the wave times take part.
 */
#include "MotorParam_X_PrintSpeed_Control.h"

#include <cmath>

#include "CC_LocalString.h"
#include "CConfigContentConvert.h"
#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_HeadSetting_Toshiba.h"
#include "CSerialize_PrintSpeed.h"
#include "CSerialize_PrinterProperty.h"
#include "CSerialize_Resolution.h"
#include "DCC_Helper.h"
#include "DUI_Helper.h"
#include "EHeadBoardType.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "GridLayoutUI.h"
#include "GroupBoxUI_Custom.h"
#include "MotionPage_Kit.h"
#include "NumberFit.h"

namespace
{
// Compared with the configured head board type in Initialize_Control; a match adds the wave-time
// column.
constexpr int PrintSpeed_HeadBoardWithWaveTimes = 209;
// Upper limit applied when a wave time is stored: a typed 80 becomes 63.
constexpr int32_t PrintSpeed_WaveTimeMax = 63;

// The carriage speed a firing speed (Hz) gives at the highest X firing resolution, in the current
// unit per second.
std::wstring printSpeed_carriageText(int32_t hz)
{
    const int dpi = GC_Helper::Resolution().XFireResolution_Max_Get().CurValue;
    // Prevents a division by zero below; the caller then shows an empty carriage speed.
    if (dpi <= 0)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: no X firing resolution";
        return {};
    }
    // Firings per second divided by dots per inch give inches per second, and 25.4 turns them into
    // millimetres. For example, 14400 Hz at 720 dpi is 20 inches, or 508 mm, per second.
    const float mm = static_cast<float>(hz) * 25.4f / static_cast<float>(dpi);
    return CConfigContentConvert::Double_2_WString(GeneralUnitHelper::Millimeter_2_CurrentUnitValue(mm), 2, 1) + L"(" +
           GeneralUnitHelper::CurrentUnit_2_Abbreviation_per_Second() + L")";
}

// Modes count from 0 here, with 0 for low, 1 for middle and anything else for high, whereas the
// print-speed store counts the same modes from 1.
int32_t printSpeed_waveTime(int mode)
{
    const SToshibaJobParam& job = GC_Helper::HeadSetting_Toshiba().JobParam();
    return mode == 0 ? job.WaveTime_SpeedLow : mode == 1 ? job.WaveTime_SpeedMiddle : job.WaveTime_SpeedHigh;
}
} // namespace

MotorParam_X_PrintSpeed_Control::MotorParam_X_PrintSpeed_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize();
}

MotorParam_X_PrintSpeed_Control::~MotorParam_X_PrintSpeed_Control()
{
    // No lost focus may reach On_UIData_Changed once the edits below are being discarded.
    Notifier_Remove();
    for (SMode& mode : m_modes)
        MotionPage_Kit::discard_unparented(mode.name, mode.speed, mode.carriageSpeed, mode.waveTime);
    MotionPage_Kit::discard_unparented(m_accDistance_Label, m_accDistance_Control, m_groupBox);
}

bool MotorParam_X_PrintSpeed_Control::Initialize()
{
    KLOG_SCOPE();
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Needs the controls and their contents, because the sizes fixed in the layout come from them;
    // Initialize_Control therefore loads the values before it returns.
    Initialize_Layout();
    Notifier_Add();
    return true;
}

bool MotorParam_X_PrintSpeed_Control::Initialize_Control()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    // Settled once for the life of the page: creating, laying out and storing the wave times all
    // follow this flag and must agree.
    m_waveTimes = static_cast<int>(GC_Helper::PrinterProperty().EHeadBoardType_Get()) == PrintSpeed_HeadBoardWithWaveTimes;
    m_groupBox = GroupBoxUI_Custom::create_instance(
        m_pm, texts.StringConnect({texts.StringConnect({339, 411}), std::wstring(L"/"), texts.StringConnect({6, 114})}));
    if (!m_groupBox)
    {
        KLOG(Error) << "failure: group box";
        return false;
    }
    // The order has to match the mode index used everywhere else, as the caption at index i labels
    // the speed stored under i + 1.
    const int names[ModeCount] = {248, 266, 191};
    for (int i = 0; i < ModeCount; ++i)
    {
        SMode& mode = m_modes[static_cast<size_t>(i)];
        if (!MotionPage_Kit::row_create(m_pm, texts.StringResource(names[i]) + L"(KHZ)", mode.name, mode.speed))
        {
            KLOG(Error) << "failure: speed row " << i;
            return false;
        }
        // Created empty, since ConfigFile_2_UI computes its text from the firing speed.
        mode.carriageSpeed = DUI_Helper::label_create(m_pm, L"", true);
        if (m_waveTimes)
            mode.waveTime = EditUI_Custom::create_instance(m_pm);
        if (!mode.carriageSpeed || (m_waveTimes && !mode.waveTime))
        {
            KLOG(Error) << "failure: speed row " << i;
            return false;
        }
        mode.speedValue = EditShownValue(mode.speed, EditShownValue::Form_Plain(2));
        // Without wave times this tracker is bound to a null edit, so it is used only where the
        // edit or m_waveTimes has been tested.
        mode.waveTimeValue = EditShownValue(mode.waveTime, EditShownValue::Form_Plain(0));
    }
    if (!MotionPage_Kit::row_create(m_pm, MotionPage_Kit::text_length({6, 114}), m_accDistance_Label, m_accDistance_Control))
    {
        KLOG(Error) << "failure: acceleration row";
        return false;
    }
    m_accDistance_Value = EditShownValue(m_accDistance_Control, EditShownValue::Form_Length(2));
    return ConfigFile_2_UI();
}

void MotorParam_X_PrintSpeed_Control::Initialize_Layout()
{
    SetInset(RECT{0, 0, 0, 0});
    // The fourth column exists only for the wave times.
    m_innerGrid = new GridLayoutUI(m_waveTimes ? 4 : 3);
    m_innerGrid->Spacing(4, 4);
    for (SMode& mode : m_modes)
    {
        m_innerGrid->AddData(mode.name, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
        m_innerGrid->AddData(mode.speed, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
        m_innerGrid->AddData(mode.carriageSpeed, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
        m_innerGrid->AddData(mode.waveTime, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    }
    m_innerGrid->AddData(m_accDistance_Label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    m_innerGrid->AddData(m_accDistance_Control, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    m_groupBox->Add(m_innerGrid);
    DUI_Helper::adjust_fixed_size(m_groupBox, m_innerGrid->PreferredContainerSize());
    m_outerGrid = new GridLayoutUI(1);
    m_outerGrid->Spacing(4, 4);
    m_outerGrid->Margins(0, 0, 0, 0);
    m_outerGrid->AddData(m_groupBox, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false, m_outerGrid->ColumnCount(), 1);
    DUI_Helper::set_fixed_size(this, m_outerGrid->PreferredContainerSize());
    Add(m_outerGrid);
}

// Fills every field from the stored configuration, which also makes the shown values the new
// reference for changed(). It runs at the build and after each successful store.
bool MotorParam_X_PrintSpeed_Control::ConfigFile_2_UI()
{
    const CSerialize_PrintSpeed& speeds = GC_Helper::PrintSpeed();
    for (int i = 0; i < ModeCount; ++i)
    {
        SMode& mode = m_modes[static_cast<size_t>(i)];
        const int32_t hz = speeds.speed_value_get(i + 1);
        // Stored in Hz and shown in kHz: 14400 appears as 14.4. Update_UI_2_ConfigFile multiplies
        // by 1000 on the way back.
        mode.speedValue.show_float(static_cast<float>(hz) / 1000.0f);
        if (mode.carriageSpeed)
        {
            mode.carriageSpeed->SetText(printSpeed_carriageText(hz).c_str());
            // The new text may be wider than the old one, so the label is measured again.
            DUI_Helper::Update_FixedSize_by_Text(m_pm, mode.carriageSpeed);
        }
        if (mode.waveTime)
            mode.waveTimeValue.show_int32(printSpeed_waveTime(i));
    }
    m_accDistance_Value.show_float(GC_Helper::AxisParam().AxisCommon_x().xAccDis_mm);
    return true;
}

void MotorParam_X_PrintSpeed_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType == DUI_MSGTYPE_KILLFOCUS)
        On_UIData_Changed(msg.pSender);
}

bool MotorParam_X_PrintSpeed_Control::On_UIData_Changed(DuiLib::CControlUI* sender)
{
    KLOG_SCOPE();
    // Also keeps a null sender from matching the wave-time pointers, which are null on boards
    // without them.
    if (!sender)
        return true;
    EditShownValue* value = nullptr;
    if (sender == m_accDistance_Control)
        value = &m_accDistance_Value;
    // Finds the tracker that belongs to the sender; a control that is not one of the page's edits
    // leaves it null and ends the call below.
    for (SMode& mode : m_modes)
    {
        if (sender == mode.speed)
            value = &mode.speedValue;
        else if (sender == mode.waveTime)
            value = &mode.waveTimeValue;
    }
    // Left unchanged: what it shows stands for the stored value; nothing is written or sent.
    if (!value || !value->changed())
        return true;
    // One changed edit stores the whole page. The reload then brings the carriage speeds up to
    // date and shows values as stored, such as a wave time cut to 63; after a failure there is no
    // reload.
    if (Update_UI_2_ConfigFile())
        ConfigFile_2_UI();
    else
        KLOG(Error) << "failure";
    return true;
}

bool MotorParam_X_PrintSpeed_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    CSerialize_PrintSpeed& speeds = GC_Helper::PrintSpeed();
    // Every value is read before any is written: one its field cannot hold stores none.
    int32_t hz[ModeCount] = {};
    int32_t times[ModeCount] = {};
    for (int i = 0; i < ModeCount; ++i)
    {
        const SMode& mode = m_modes[static_cast<size_t>(i)];
        const std::optional<float> khz = mode.speedValue.float_read(0.0f);
        if (!khz)
            return false;
        // The product is formed in double and checked before it is narrowed: 3000000 kHz would be
        // 3000000000 Hz, above the 2147483647 an int32_t holds.
        if (!NumberFit::double_2_int32(static_cast<double>(*khz) * 1000.0, hz[i]))
        {
            mode.speedValue.refuse("beyond a 32-bit speed in Hz");
            return false;
        }
        if (m_waveTimes)
        {
            const std::optional<int32_t> time = mode.waveTimeValue.int32_read(0);
            if (!time)
                return false;
            times[i] = std::min(*time, PrintSpeed_WaveTimeMax);
        }
    }
    // Read here only as a check, so that a bad distance stops the store before any speed is
    // written; AccDistance_2_ConfigFile reads it again for use.
    if (m_accDistance_Control && !m_accDistance_Value.float_read(0.0f))
        return false;
    for (int i = 0; i < ModeCount; ++i)
    {
        // The last argument leaves the saving to the single Serialize call below, so the file is
        // not written once per mode.
        if (!speeds.speed_value_set(i + 1, hz[i], false))
        {
            KLOG(Error) << "failure: print speed of mode " << i + 1;
            return false;
        }
    }
    // A failed write ends the store here, before the wave times and the acceleration distance are
    // touched.
    if (!speeds.Serialize())
    {
        KLOG(Error) << "failure: the print-speed file was not written";
        return false;
    }
    if (m_waveTimes)
    {
        CSerialize_HeadSetting_Toshiba& heads = GC_Helper::HeadSetting_Toshiba();
        // The indexes follow printSpeed_waveTime: 0 is low, 1 is middle and 2 is high.
        heads.WaveTime_speedlow_set(times[0], false);
        heads.WaveTime_speedmiddle_set(times[1], false);
        heads.WaveTime_speedhigh_set(times[2], false);
        heads.Serialize();
    }
    bool sendToBoard = false;
    float mm = 0.0f;
    if (!AccDistance_2_ConfigFile(sendToBoard, mm))
    {
        KLOG(Error) << "failure: the X acceleration distance was not stored";
        return false;
    }
    // Only a changed acceleration goes to the board; an unchanged one is what the board was given.
    if (sendToBoard && !DCC_Helper::AccDistance_X_mm_Set(mm))
    {
        // The new distance is already stored at this point. As the caller does not reload after a
        // failure, the edit still counts as changed and the next lost focus sends it again.
        KLOG(Error) << "failure: the board refused the X acceleration distance";
        return false;
    }
    return true;
}

// Stores the acceleration distance and reports through its two arguments whether the board needs
// it and which value to send.
bool MotorParam_X_PrintSpeed_Control::AccDistance_2_ConfigFile(bool& sendToBoard, float& mm)
{
    CSerialize_AxisParam& axes = GC_Helper::AxisParam();
    // A copy of the whole record, so the other X axis settings go back as they were.
    SAxisCommon_X record = axes.AxisCommon_x();
    // Asked before the page is reloaded, because showing the stored value again would clear the
    // change.
    sendToBoard = m_accDistance_Control && m_accDistance_Value.changed();
    mm = m_accDistance_Control ? m_accDistance_Value.float_get(0.0f) : record.xAccDis_mm;
    // The negated comparison catches NaN as well as negative numbers: -5 and NaN are both stored
    // as 0.
    if (!(mm > 0.0f))
        mm = 0.0f;
    record.xAccDis_mm = mm;
    return axes.AxisCommon_x_Set(record, true);
}
