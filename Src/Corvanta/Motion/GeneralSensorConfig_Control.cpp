/*
 * Fills a settings page in two stages: Initialize_Control makes the rows and shows the stored
 * choices, then Initialize_Layout places them in groups inside one page grid. The page grid
 * doubles as the ownership mark, since the destructor destroys the rows itself while m_grid is
 * null. After set-up, a selection in one of the four media or ink combos runs through Notify and
 * On_UIData_Changed to Update_UI_2_ConfigFile, which reads the stored record, overlays the two
 * rows and stores it again.
 */
#include "GeneralSensorConfig_Control.h"

#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_SensorConfig.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "GroupBoxUI_Custom.h"
#include "MotionPage_Kit.h"
#include "MotorSensor_Control.h"
#include "PrintStartSignal_Control.h"

namespace
{
// Child pages that never reached a group (the page's layout did not run) are destroyed with it.
template <class TPage>
void generalSensor_DiscardPages(std::vector<TPage*>& pages)
{
    // The loop variable is a reference, so the helper is given the vector's own element and not a
    // copy of the pointer.
    for (TPage*& page : pages)
        MotionPage_Kit::discard_unparented(page);
    pages.clear();
}
} // namespace

GeneralSensorConfig_Control::GeneralSensorConfig_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

GeneralSensorConfig_Control::~GeneralSensorConfig_Control()
{
    // Unregistering comes first, so that the page is no longer registered while its controls are
    // being destroyed.
    Notifier_Remove();
    // Without the page grid nothing was laid out: the controls and rows made so far have no parent.
    if (m_grid)
        return;
    MotionPage_Kit::discard_unparented(m_title);
    GeneralSensorPage_Kit::row_discard(m_media);
    GeneralSensorPage_Kit::row_discard(m_ink);
    generalSensor_DiscardPages(m_motorSensors);
    generalSensor_DiscardPages(m_printStartSignals);
}

bool GeneralSensorConfig_Control::Initialize()
{
    KLOG_SCOPE();
    // These lines forget pointers and destroy nothing, so Initialize expects a page that has no
    // controls yet. The null values also matter after a failure: the destructor reads them to
    // learn how far the set-up came.
    m_title = nullptr;
    m_motorSensors.clear();
    m_motorSensor_GroupBox = nullptr;
    m_media = SGeneralSensorRow();
    m_ink = SGeneralSensorRow();
    m_sensor_Grid = nullptr;
    m_printStartSignal_GroupBox = nullptr;
    m_printStartSignals.clear();
    m_grid = nullptr;
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure: the page's controls";
        return false;
    }
    if (!Initialize_Layout())
    {
        KLOG(Error) << "failure: the page's layout";
        return false;
    }
    // Registration waits until the stored values are in the combos, so the selections made during
    // set-up come before the page listens and are not taken for choices of the operator.
    Notifier_Add();
    return true;
}

bool GeneralSensorConfig_Control::Initialize_Control()
{
    KLOG_SCOPE();
    // The titles and the trigger and sensor lists used by the rows below come from this record, so
    // it has to be filled first.
    Info_GeneralSensorConfig::DisplayData_get(m_displayData);
    m_title = DUI_Helper::configTitle_create(m_pm, m_displayData.title);
    // One row is made per configured entry, in list order. An empty list is no failure; its group
    // is then left out of the layout.
    for (const SMotorSensorParam& entry : GC_Helper::SensorConfig().MotorSensorParam_list())
    {
        auto* row = new MotorSensor_Control(m_pm);
        row->Initialize();
        // A sensor whose input is not configured is shown without one; the row still stores a choice.
        row->Param_Set(entry);
        m_motorSensors.push_back(row);
    }
    // The test stops at the first failure: when the media row fails, the ink row is not attempted
    // and m_ink keeps its reset state. What was made stays in the members for the destructor.
    if (!GeneralSensorPage_Kit::row_create(m_pm, m_displayData.existMedia, m_displayData.existMediaTriggerList,
                                           m_displayData.existMediaSensorList, m_media) ||
        !GeneralSensorPage_Kit::row_create(m_pm, m_displayData.existInk, m_displayData.existInkTriggerList,
                                           m_displayData.existInkSensorList, m_ink))
    {
        KLOG(Error) << "failure: the sensor rows' controls";
        return false;
    }
    for (const SStepMotorInfo& motor : GC_Helper::AxisParam().StepMotorInfo_list())
    {
        auto* row = new PrintStartSignal_Control(m_pm);
        row->Initialize(motor);
        m_printStartSignals.push_back(row);
    }
    // Showing the stored values needs both rows' combos, so it follows their creation. A stored
    // key without a configured sensor is logged by the setter and does not fail the page.
    Info_GeneralSensorConfig::SCommonData stored;
    Info_GeneralSensorConfig::CommonData_get(stored);
    ComboUI_Custom::value_2_comboBox(static_cast<int>(stored.existMedia.TriggerType), m_media.triggerType);
    mediaSensor_Key_set(stored.existMedia.Key);
    ComboUI_Custom::value_2_comboBox(static_cast<int>(stored.existInk.TriggerType), m_ink.triggerType);
    inkSensor_Key_set(stored.existInk.Key);
    return true;
}

bool GeneralSensorConfig_Control::Initialize_Layout()
{
    KLOG_SCOPE();
    auto* grid = new GridLayoutUI(1);
    grid->SetChildPadding(4);
    grid->SetInset(RECT{8, 8, 8, 8});
    DUI_Helper::SetBkImage_Common_Setting_Control(grid);
    // Set before the three layout steps because they add their parts through m_grid. From here on
    // the destructor leaves the controls to the grid.
    m_grid = grid;
    grid->AddData(m_title, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    Initialize_Layout_motorSensor();
    Initialize_Layout_sensor();
    Initialize_Layout_printStartSignal();
    // Measured after all parts were added; a part added later would not be counted in the fixed
    // size of the grid or the page.
    const SIZE size = grid->PreferredContainerSize();
    DUI_Helper::set_fixed_size(grid, size);
    SetInset(RECT{8, 8, 8, 8});
    // The page fits around its grid, so that its creator can place it as a block.
    DUI_Helper::adjust_fixed_size(this, size);
    Add(grid);
    return true;
}

// The pages fill the two columns in the order given, so three pages take two lines. The returned
// box is not yet attached; the caller has to add it to the page grid.
GroupBoxUI_Custom* GeneralSensorConfig_Control::group_create(const std::wstring& title, const std::vector<DuiLib::CControlUI*>& pages)
{
    GroupBoxUI_Custom* box = GroupBoxUI_Custom::create_instance(m_pm, title);
    auto* inner = new GridLayoutUI(2);
    inner->SetChildPadding(8);
    // The grid takes the box's inset, which leaves room for the title and the frame.
    inner->SetInset(box->GetInset());
    // Cleared after its value was copied to the inner grid; otherwise the room for title and frame
    // would be taken twice.
    box->SetInset(RECT{0, 0, 0, 0});
    for (DuiLib::CControlUI* page : pages)
        inner->AddData(page, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    const SIZE size = inner->PreferredContainerSize();
    DUI_Helper::set_fixed_size(inner, size);
    box->Add(inner);
    // Box and inner grid get the same size, because the box has no inset of its own any more.
    DUI_Helper::set_fixed_size(box, size);
    return box;
}

bool GeneralSensorConfig_Control::Initialize_Layout_motorSensor()
{
    if (m_motorSensors.empty())
        return true;
    // The iterator pair builds a vector of base-class pointers, since a vector of derived pointers
    // does not convert to one. The rows themselves are not copied.
    m_motorSensor_GroupBox = group_create(m_displayData.subTitle, {m_motorSensors.begin(), m_motorSensors.end()});
    m_grid->AddData(m_motorSensor_GroupBox, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    return true;
}

bool GeneralSensorConfig_Control::Initialize_Layout_sensor()
{
    // Both rows share one line: each takes three cells (label, trigger type, sensor) and the kit's
    // grid has six columns.
    m_sensor_Grid = GeneralSensorPage_Kit::grid_create(m_pm, {m_media, m_ink});
    m_grid->AddData(m_sensor_Grid, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    return true;
}

bool GeneralSensorConfig_Control::Initialize_Layout_printStartSignal()
{
    // Without step motors the group box stays null and no empty frame is shown.
    if (m_printStartSignals.empty())
        return true;
    m_printStartSignal_GroupBox = group_create(m_displayData.oneKeyPrint, {m_printStartSignals.begin(), m_printStartSignals.end()});
    m_grid->AddData(m_printStartSignal_GroupBox, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    return true;
}

SSensorParam_Key GeneralSensorConfig_Control::mediaSensor_Key_get()
{
    KLOG_SCOPE();
    // The key starts out as the stored one, and a successful key_read replaces it. That order is
    // what makes the stored input the fallback.
    SSensorParam_Key key = GeneralSensorPage_Kit::key_stored(&Info_GeneralSensorConfig::SCommonData::existMedia);
    if (!GeneralSensorPage_Kit::key_read(m_media.sensor, key))
        KLOG(Error) << "failure: no configured sensor is selected for media present; its stored input is kept";
    return key;
}

void GeneralSensorConfig_Control::mediaSensor_Key_set(const SSensorParam_Key& key)
{
    KLOG_SCOPE();
    if (!GeneralSensorPage_Kit::key_show(key, m_media.sensor))
        KLOG(Error) << "failure: no configured sensor has the stored input of media present";
}

SSensorParam_Key GeneralSensorConfig_Control::inkSensor_Key_get()
{
    KLOG_SCOPE();
    SSensorParam_Key key = GeneralSensorPage_Kit::key_stored(&Info_GeneralSensorConfig::SCommonData::existInk);
    if (!GeneralSensorPage_Kit::key_read(m_ink.sensor, key))
        KLOG(Error) << "failure: no configured sensor is selected for ink present; its stored input is kept";
    return key;
}

void GeneralSensorConfig_Control::inkSensor_Key_set(const SSensorParam_Key& key)
{
    KLOG_SCOPE();
    if (!GeneralSensorPage_Kit::key_show(key, m_ink.sensor))
        KLOG(Error) << "failure: no configured sensor has the stored input of ink present";
}

bool GeneralSensorConfig_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    // Entries 3 to 8 are not on this page: they go back as stored.
    Info_GeneralSensorConfig::SCommonData data;
    // The whole record is read first because the whole record is written back below; starting from
    // an empty one would overwrite the entries this page does not show.
    Info_GeneralSensorConfig::CommonData_get(data);
    // The 0 is the value taken when the combo has no selection. The page with eight rows uses 1
    // for the same case.
    data.existMedia.TriggerType = static_cast<ESensorTriggerType>(ComboUI_Custom::comboBox_2_value(m_media.triggerType, 0));
    // The getter reads the store again for its fallback, so it has to run before CommonData_set
    // replaces the record.
    data.existMedia.Key = mediaSensor_Key_get();
    data.existInk.TriggerType = static_cast<ESensorTriggerType>(ComboUI_Custom::comboBox_2_value(m_ink.triggerType, 0));
    data.existInk.Key = inkSensor_Key_get();
    if (!Info_GeneralSensorConfig::CommonData_set(data))
    {
        KLOG(Error) << "failure: the sensor settings were not stored";
        return false;
    }
    return true;
}

bool GeneralSensorConfig_Control::On_UIData_Changed()
{
    KLOG_SCOPE();
    if (!Update_UI_2_ConfigFile())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

void GeneralSensorConfig_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType != DUI_MSGTYPE_ITEMSELECT)
        return;
    // The sender is checked because selections in other controls, such as the combos of child
    // rows, can arrive here too. A match in either row stores both: choosing a media trigger also
    // writes the ink row as it is shown.
    if (GeneralSensorPage_Kit::row_hasCombo(m_media, msg.pSender) || GeneralSensorPage_Kit::row_hasCombo(m_ink, msg.pSender))
        On_UIData_Changed();
}
