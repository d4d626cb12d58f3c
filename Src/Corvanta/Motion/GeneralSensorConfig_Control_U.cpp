/*
 * Handles eight sensor rows through one index: ERow selects both the controls in m_rows and,
 * through a table of member pointers, the matching entry of the stored record. Initialize creates
 * the rows, fills them from the store, lays them out and then registers for notifications. A later
 * selection goes from Notify to On_UIData_Changed, which writes all rows to the store and loads
 * them back into the combos. CommonData_get and CommonData_set are the two directions between
 * controls and record, and the table has to keep the order of ERow for both to hit the right
 * entry.
 */
#include "GeneralSensorConfig_Control_U.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "GridLayoutUI.h"
#include "MotionPage_Kit.h"

namespace
{
using SGeneralSensorData = Info_GeneralSensorConfig::SCommonData;

// The record's entry of each row, in row order.
constexpr SCertainSensorParam SGeneralSensorData::*generalSensorU_Entries[GeneralSensorConfig_Control_U::Row_Count] = {
    &SGeneralSensorData::existMedia, &SGeneralSensorData::existInk,   &SGeneralSensorData::oneKeyPrint,
    &SGeneralSensorData::measureHigh, &SGeneralSensorData::pause,     &SGeneralSensorData::onLine,
    &SGeneralSensorData::safetyGate,  &SGeneralSensorData::latchedPrinting,
};

// A trigger combo without a selection stands for a high trigger on this page.
constexpr int generalSensorU_TriggerFallback = 1;
} // namespace

GeneralSensorConfig_Control_U::GeneralSensorConfig_Control_U(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

GeneralSensorConfig_Control_U::~GeneralSensorConfig_Control_U()
{
    // Taken off the notifier before any control is destroyed.
    Notifier_Remove();
    // Without the page grid nothing was laid out: the controls made so far have no parent.
    if (m_grid)
        return;
    MotionPage_Kit::discard_unparented(m_title);
    for (SGeneralSensorRow& row : m_rows)
        GeneralSensorPage_Kit::row_discard(row);
}

bool GeneralSensorConfig_Control_U::Initialize()
{
    KLOG_SCOPE();
    // Pointers are forgotten here, not destroyed, so this expects a page without controls. Rows
    // that a failed set-up does not reach keep this reset state.
    m_title = nullptr;
    for (SGeneralSensorRow& row : m_rows)
        row = SGeneralSensorRow();
    m_sensor_Grid = nullptr;
    m_grid = nullptr;
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure: the page's controls";
        return false;
    }
    // The result is not tested because the layout has a single path, which returns true.
    Initialize_Layout();
    // Comes after the stored values were shown, so that filling the combos is not taken for a
    // choice and written back.
    Notifier_Add();
    return true;
}

// Joins the texts of the given ids, in their order, into the row's label. For {422, 339, 400}
// three resource texts become one label; the list may have any length. The controls go into
// m_rows[row], so the order of the calls does not decide the place on the page.
bool GeneralSensorConfig_Control_U::row_create(ERow row, const std::vector<int32_t>& ids, const Info_OptionList& triggers,
                                               const std::vector<std::wstring>& sensors)
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    std::vector<std::wstring> parts;
    for (const int32_t id : ids)
        parts.push_back(texts.StringResource(id));
    // On failure m_rows[row] may hold some of its controls; they stay there for the destructor to
    // discard.
    if (!GeneralSensorPage_Kit::row_create(m_pm, texts.StringConnect(parts), triggers, sensors, m_rows[row]))
    {
        KLOG(Error) << "failure: the controls of sensor row " << static_cast<int>(row);
        return false;
    }
    return true;
}

bool GeneralSensorConfig_Control_U::Initialize_Control()
{
    KLOG_SCOPE();
    Info_GeneralSensorConfig::DisplayData_get(m_displayData);
    m_title = DUI_Helper::configTitle_create(m_pm, m_displayData.title);
    // The chain stops at the first row that fails, and later rows are not attempted. The ink row
    // is made last but still appears second, because the grid follows the index in m_rows and not
    // the order of creation.
    const bool built =
        GeneralSensorPage_Kit::row_create(m_pm, m_displayData.existMedia, m_displayData.existMediaTriggerList,
                                          m_displayData.existMediaSensorList, m_rows[Row_Media]) &&
        Initialize_Control_OneKeyPrintSensor() && Initialize_Control_MeasurHighSensor() && Initialize_Control_PauseSensor() &&
        Initialize_Control_OnLineSensor() && Initialize_Control_SafetyGateSensor() && Initialize_Control_LatchedPrintingSensor() &&
        GeneralSensorPage_Kit::row_create(m_pm, m_displayData.existInk, m_displayData.existInkTriggerList, m_displayData.existInkSensorList,
                                          m_rows[Row_Ink]);
    if (!built)
    {
        KLOG(Error) << "failure: the sensor rows' controls";
        return false;
    }
    // Runs once all eight rows have their combos, since CommonData_set goes through every one of
    // them.
    Update_ConfigFile_2_UI();
    return true;
}

bool GeneralSensorConfig_Control_U::Initialize_Control_OneKeyPrintSensor()
{
    return row_create(Row_OneKeyPrint, {422, 339, 400}, m_displayData.oneKeyPrintTriggerList, m_displayData.oneKeyPrintSensorList);
}

bool GeneralSensorConfig_Control_U::Initialize_Control_MeasurHighSensor()
{
    return row_create(Row_MeasurHigh, {258, 189, 400}, m_displayData.measureHighTriggerList, m_displayData.measureHighSensorList);
}

bool GeneralSensorConfig_Control_U::Initialize_Control_PauseSensor()
{
    return row_create(Row_Pause, {316, 339, 400}, m_displayData.pauseTriggerList, m_displayData.pauseSensorList);
}

bool GeneralSensorConfig_Control_U::Initialize_Control_OnLineSensor()
{
    return row_create(Row_OnLine, {111, 298, 400}, m_displayData.onLineTriggerList, m_displayData.onLineSensorList);
}

bool GeneralSensorConfig_Control_U::Initialize_Control_SafetyGateSensor()
{
    // Two texts are enough for this label, where the other rows built this way join three.
    return row_create(Row_SafetyGate, {435, 400}, m_displayData.safetyGateTriggerList, m_displayData.safetyGateSensorList);
}

bool GeneralSensorConfig_Control_U::Initialize_Control_LatchedPrintingSensor()
{
    return row_create(Row_LatchedPrinting, {250, 339, 400}, m_displayData.latchedPrintingTriggerList,
                      m_displayData.latchedPrintingSensorList);
}

bool GeneralSensorConfig_Control_U::Initialize_Layout()
{
    KLOG_SCOPE();
    auto* grid = new GridLayoutUI(1);
    grid->SetChildPadding(4);
    grid->Margins(8, 8, 8, 8);
    DUI_Helper::SetBkImage_Common_Setting_Control(grid);
    // Initialize_Layout_sensor adds to m_grid, so it is set first. From this point the destructor
    // leaves title and rows to the grid.
    m_grid = grid;
    grid->AddData(m_title, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    Initialize_Layout_sensor();
    // Has to follow the sensor grid's insertion, or the page would be sized for the title alone.
    const SIZE size = grid->PreferredContainerSize();
    DUI_Helper::set_fixed_size(grid, size);
    // The page fits around its grid, so that its creator can place it as a block.
    DUI_Helper::adjust_fixed_size(this, size);
    Add(grid);
    return true;
}

bool GeneralSensorConfig_Control_U::Initialize_Layout_sensor()
{
    // Passes copies of the row records, which hold pointers to the same controls. Eight rows of
    // three cells make 24 cells, so the six columns give four lines: media and ink, one-key print
    // and height, pause and on-line, safety gate and latched printing.
    m_sensor_Grid = GeneralSensorPage_Kit::grid_create(m_pm, {std::begin(m_rows), std::end(m_rows)});
    m_grid->AddData(m_sensor_Grid, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    return true;
}

SSensorParam_Key GeneralSensorConfig_Control_U::mediaSensor_Key_get()
{
    KLOG_SCOPE();
    // The same ERow value has to be used for the table and for m_rows below; mixing two would fall
    // back on another sensor's input. The other getters follow this pattern.
    SSensorParam_Key key = GeneralSensorPage_Kit::key_stored(generalSensorU_Entries[Row_Media]);
    if (!GeneralSensorPage_Kit::key_read(m_rows[Row_Media].sensor, key))
        KLOG(Error) << "failure: no configured sensor is selected for media present; its stored input is kept";
    return key;
}

void GeneralSensorConfig_Control_U::mediaSensor_Key_set(const SSensorParam_Key& key)
{
    KLOG_SCOPE();
    // A key without a configured sensor is logged and otherwise ignored, so the combo can differ
    // from the record until the operator chooses.
    if (!GeneralSensorPage_Kit::key_show(key, m_rows[Row_Media].sensor))
        KLOG(Error) << "failure: no configured sensor has the stored input of media present";
}

SSensorParam_Key GeneralSensorConfig_Control_U::inkSensor_Key_get()
{
    KLOG_SCOPE();
    SSensorParam_Key key = GeneralSensorPage_Kit::key_stored(generalSensorU_Entries[Row_Ink]);
    if (!GeneralSensorPage_Kit::key_read(m_rows[Row_Ink].sensor, key))
        KLOG(Error) << "failure: no configured sensor is selected for ink present; its stored input is kept";
    return key;
}

void GeneralSensorConfig_Control_U::inkSensor_Key_set(const SSensorParam_Key& key)
{
    KLOG_SCOPE();
    if (!GeneralSensorPage_Kit::key_show(key, m_rows[Row_Ink].sensor))
        KLOG(Error) << "failure: no configured sensor has the stored input of ink present";
}

SSensorParam_Key GeneralSensorConfig_Control_U::OneKeyPrintSensor_Key_get()
{
    KLOG_SCOPE();
    SSensorParam_Key key = GeneralSensorPage_Kit::key_stored(generalSensorU_Entries[Row_OneKeyPrint]);
    if (!GeneralSensorPage_Kit::key_read(m_rows[Row_OneKeyPrint].sensor, key))
        KLOG(Error) << "failure: no configured sensor is selected for one-key print; its stored input is kept";
    return key;
}

void GeneralSensorConfig_Control_U::OneKeyPrintSensor_Key_set(const SSensorParam_Key& key)
{
    KLOG_SCOPE();
    if (!GeneralSensorPage_Kit::key_show(key, m_rows[Row_OneKeyPrint].sensor))
        KLOG(Error) << "failure: no configured sensor has the stored input of one-key print";
}

SSensorParam_Key GeneralSensorConfig_Control_U::MeasurHighSensor_Key_get()
{
    KLOG_SCOPE();
    // Loaded before the combo is read, because key_read leaves an unselected row's key as it was.
    SSensorParam_Key key = GeneralSensorPage_Kit::key_stored(generalSensorU_Entries[Row_MeasurHigh]);
    if (!GeneralSensorPage_Kit::key_read(m_rows[Row_MeasurHigh].sensor, key))
        KLOG(Error) << "failure: no configured sensor is selected for height measuring; its stored input is kept";
    return key;
}

void GeneralSensorConfig_Control_U::MeasurHighSensor_Key_set(const SSensorParam_Key& key)
{
    KLOG_SCOPE();
    if (!GeneralSensorPage_Kit::key_show(key, m_rows[Row_MeasurHigh].sensor))
        KLOG(Error) << "failure: no configured sensor has the stored input of height measuring";
}

SSensorParam_Key GeneralSensorConfig_Control_U::PauseSensor_Key_get()
{
    KLOG_SCOPE();
    SSensorParam_Key key = GeneralSensorPage_Kit::key_stored(generalSensorU_Entries[Row_Pause]);
    if (!GeneralSensorPage_Kit::key_read(m_rows[Row_Pause].sensor, key))
        KLOG(Error) << "failure: no configured sensor is selected for pause; its stored input is kept";
    return key;
}

void GeneralSensorConfig_Control_U::PauseSensor_Key_set(const SSensorParam_Key& key)
{
    KLOG_SCOPE();
    if (!GeneralSensorPage_Kit::key_show(key, m_rows[Row_Pause].sensor))
        KLOG(Error) << "failure: no configured sensor has the stored input of pause";
}

// The record is input as well as output: the last three rows keep the key already in it when their
// combo names no sensor. The caller therefore has to fill it from the store first, as
// Update_UI_2_ConfigFile does.
bool GeneralSensorConfig_Control_U::CommonData_get(Info_GeneralSensorConfig::SCommonData& data)
{
    KLOG_SCOPE();
    // The index binds before the member-pointer access, and the outer parentheses are needed to
    // reach TriggerType on the selected entry.
    for (int row = 0; row < Row_Count; ++row)
        (data.*generalSensorU_Entries[row]).TriggerType =
            static_cast<ESensorTriggerType>(ComboUI_Custom::comboBox_2_value(m_rows[row].triggerType, generalSensorU_TriggerFallback));
    // These five getters fall back on the store and not on the record passed in. Both are the same
    // when the caller has just loaded the record.
    data.existMedia.Key = mediaSensor_Key_get();
    data.existInk.Key = inkSensor_Key_get();
    data.oneKeyPrint.Key = OneKeyPrintSensor_Key_get();
    data.measureHigh.Key = MeasurHighSensor_Key_get();
    data.pause.Key = PauseSensor_Key_get();
    // The last three rows have no get operation of their own.
    for (const ERow row : {Row_OnLine, Row_SafetyGate, Row_LatchedPrinting})
        if (!GeneralSensorPage_Kit::key_read(m_rows[row].sensor, (data.*generalSensorU_Entries[row]).Key))
            KLOG(Error) << "failure: no configured sensor is selected for sensor row " << static_cast<int>(row) << "; the record's input is kept";
    // Rows without a usable selection are logged but do not make the call fail, so one unset
    // sensor does not block storing the others.
    return true;
}

// Shows trigger type and sensor separately, so a row whose sensor is unknown still gets its stored
// trigger type. The result is true in that case as well.
bool GeneralSensorConfig_Control_U::CommonData_set(const Info_GeneralSensorConfig::SCommonData& data)
{
    KLOG_SCOPE();
    for (int row = 0; row < Row_Count; ++row)
        ComboUI_Custom::value_2_comboBox(static_cast<int>((data.*generalSensorU_Entries[row]).TriggerType), m_rows[row].triggerType);
    mediaSensor_Key_set(data.existMedia.Key);
    inkSensor_Key_set(data.existInk.Key);
    OneKeyPrintSensor_Key_set(data.oneKeyPrint.Key);
    MeasurHighSensor_Key_set(data.measureHigh.Key);
    PauseSensor_Key_set(data.pause.Key);
    // The last three rows have no set operation of their own: an input without a name stays unshown, unlogged.
    for (const ERow row : {Row_OnLine, Row_SafetyGate, Row_LatchedPrinting})
        GeneralSensorPage_Kit::key_show((data.*generalSensorU_Entries[row]).Key, m_rows[row].sensor);
    return true;
}

bool GeneralSensorConfig_Control_U::Update_ConfigFile_2_UI()
{
    KLOG_SCOPE();
    Info_GeneralSensorConfig::SCommonData data;
    // Reads the store afresh instead of keeping a copy in the page, so the controls follow what is
    // stored now.
    Info_GeneralSensorConfig::CommonData_get(data);
    if (!CommonData_set(data))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool GeneralSensorConfig_Control_U::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    // Starts from the stored record, so that a row whose combo names no sensor keeps its stored input.
    Info_GeneralSensorConfig::SCommonData data;
    Info_GeneralSensorConfig::CommonData_get(data);
    if (!CommonData_get(data))
    {
        KLOG(Error) << "failure: the controls' values";
        return false;
    }
    // Writes all eight entries together, whichever row was changed.
    if (!Info_GeneralSensorConfig::CommonData_set(data))
    {
        KLOG(Error) << "failure: the sensor settings were not stored";
        return false;
    }
    return true;
}

bool GeneralSensorConfig_Control_U::On_UIData_Changed()
{
    KLOG_SCOPE();
    if (!Update_UI_2_ConfigFile())
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Loading back makes values visible that were filled in while storing. A trigger combo without
    // a selection, for example, is written as 1 and can then be shown as 1.
    Update_ConfigFile_2_UI();
    return true;
}

void GeneralSensorConfig_Control_U::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType != DUI_MSGTYPE_ITEMSELECT)
        return;
    // The search ends at the first matching row, so one selection causes one store. Senders
    // outside the eight rows are ignored.
    for (const SGeneralSensorRow& row : m_rows)
        if (GeneralSensorPage_Kit::row_hasCombo(row, msg.pSender))
        {
            On_UIData_Changed();
            return;
        }
}
