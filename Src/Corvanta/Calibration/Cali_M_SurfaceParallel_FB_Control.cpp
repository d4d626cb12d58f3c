/*
 * Lets the operator set speed, resolution and loop count for the surface parallelism pattern and
 * queues it. Construction first overwrites the stored speed and resolution with the machine's,
 * then creates the controls and fills them from the store. After that each change makes a full
 * round: the three inputs go to the store together, and the stored values come back with the
 * recomputed job width. Notify starts that round for a picked combo entry or a changed loop count,
 * and a Print click runs it before queueing.
 */
#include "Cali_M_SurfaceParallel_FB_Control.h"

#include "ButtonUI_Custom.h"
#include "CSerialize_CaliConfig_Mechanical.h"
#include "CSerialize_PrintSpeed.h"
#include "CSerialize_Resolution.h"
#include "CaliHeadAlign_Common.h"
#include "CaliMechanical_Common.h"
#include "CaliPageFrame.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "Osmiral.h"
#include "PrintQueueManager_Base.h"

using CaliPageFrame::Failure;
namespace mech = CaliMechanical_Common;

Cali_M_SurfaceParallel_FB_Control::Cali_M_SurfaceParallel_FB_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm)
{
    KLOG_SCOPE();
    // A page whose build stopped is shown as far as it got.
    if (!Initialize_Control())
        Failure("controls");
    // Runs after a failed build too; controls not created by then are still null and are handed
    // over as null.
    Initialize_Layout();
    // Registered last, when the controls and the layout have had their chance to be built.
    Notifier_Add();
}

Cali_M_SurfaceParallel_FB_Control::~Cali_M_SurfaceParallel_FB_Control()
{
    Notifier_Remove();
}

// Speed and resolution are compared and written separately, so a page already in line with the
// machine writes nothing. With a stored mode of 1 and a machine mode of 2, a copy of the image
// gets 2 and goes back with its other fields unchanged.
bool Cali_M_SurfaceParallel_FB_Control::Image_Synchronize()
{
    KLOG_SCOPE();
    CSerialize_CaliConfig_Mechanical& config = GC_Helper::CaliConfig_Mechanical();
    const int speed = GC_Helper::PrintSpeed().speed_mode_cur();
    if (config.SurfaceParallel_Image().speedMode != speed)
    {
        SSurfaceParallel_Image image = config.SurfaceParallel_Image();
        image.speedMode = speed;
        if (!config.SurfaceParallel_Image_Set(image))
            return Failure("store the machine's speed mode " + std::to_string(speed));
    }
    const int resolution = GC_Helper::Resolution().XFireResolution_Max_Get().CurValue;
    if (config.SurfaceParallel_Image().xFireResolution != resolution)
    {
        // Copied afresh here, so that it holds the speed mode stored just above; a copy taken
        // before that step would put the old mode back.
        SSurfaceParallel_Image image = config.SurfaceParallel_Image();
        image.xFireResolution = resolution;
        if (!config.SurfaceParallel_Image_Set(image))
            return Failure("store the machine's resolution " + std::to_string(resolution));
    }
    return true;
}

bool Cali_M_SurfaceParallel_FB_Control::Initialize_Control()
{
    KLOG_SCOPE();
    // Comes before the controls are created and filled, so the combos open on the machine's
    // values. A failure here leaves the page without any control.
    if (!Image_Synchronize())
        return Failure("pattern settings in line with the machine");
    if (!Info_Cali_M_SurfaceParallel::DisplayData_get(m_displayData))
        return Failure("page texts");
    DuiLib::CPaintManagerUI* pm = paintManager_get();
    m_speed_Label = CaliHeadAlign_Common::Label_create(pm, m_displayData.speedModeLabel);
    m_speed_Control = ComboUI_Custom::create_instance_int(pm, m_displayData.speedModeList);
    m_resolution_Label = CaliHeadAlign_Common::Label_create(pm, m_displayData.xFireResolutionLabel);
    m_resolution_Control = ComboUI_Custom::create_instance_int(pm, m_displayData.xFireResolutionList);
    mech::EditRow_create(pm, m_displayData.loopCountLabel, m_loopCount_Label, m_loopCount_Control);
    // Tied to the edit before Update_ConfigFile_2_UI below, which shows the stored loop count
    // through it.
    m_shown_loopCount = EditShownValue(m_loopCount_Control, EditShownValue::Form_Plain());
    mech::EditRow_create(pm, m_displayData.jobWidthLabel, m_jobWidth_Label, m_jobWidth_Control);
    m_jobWidth_Control->SetReadOnly(true);
    m_button_Print = ButtonUI_Custom::create_instance(pm, m_displayData.buttonText);
    return Update_ConfigFile_2_UI();
}

bool Cali_M_SurfaceParallel_FB_Control::Initialize_Layout()
{
    m_grid = mech::Page_Layout(
        this, false,
        {{m_speed_Label, GridData(m_speed_Control, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill)},
         {m_resolution_Label, GridData(m_resolution_Control, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill)},
         {m_loopCount_Label, mech::Field_cell(m_loopCount_Control)},
         {m_jobWidth_Label, mech::Field_cell(m_jobWidth_Control)}},
        m_button_Print, false);
    return true;
}

bool Cali_M_SurfaceParallel_FB_Control::Update_ConfigFile_2_UI()
{
    Info_Cali_M_SurfaceParallel::SCommonData data;
    Info_Cali_M_SurfaceParallel::CommonData_get(data);
    // No matching entry: the selection stays.
    if (m_speed_Control && m_speed_Control->GetCount() > 0)
        ComboUI_Custom::select_int(data.speedMode, m_speed_Control);
    if (m_resolution_Control)
        DUI_Helper::int32_2_comboBox(data.xFireResolution, m_resolution_Control);
    // Showing the value also sets what later counts as unchanged, so a refresh does not make the
    // next focus loss store again.
    if (m_loopCount_Control)
        m_shown_loopCount.show_int32(data.loopCount);
    if (m_jobWidth_Control)
        EditUI_Custom::float_2_EditUI(data.jobWidth, m_jobWidth_Control, 2);
    return true;
}

bool Cali_M_SurfaceParallel_FB_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    Info_Cali_M_SurfaceParallel::SCommonData data;
    // All three inputs are read whichever one changed, so picking a speed also stores a loop count
    // that is still being edited. The job width is left out, as it is only ever shown.
    data.speedMode = DUI_Helper::comboBox_2_int32(m_speed_Control, 0);
    data.xFireResolution = DUI_Helper::comboBox_2_int32(m_resolution_Control, 0);
    data.loopCount = mech::Int_get(m_shown_loopCount);
    if (!Info_Cali_M_SurfaceParallel::CommonData_set(data))
        return Failure("store the pattern settings");
    return true;
}

bool Cali_M_SurfaceParallel_FB_Control::On_UIData_Changed()
{
    KLOG_SCOPE();
    if (!Update_UI_2_ConfigFile())
        return Failure("store");
    // Must follow the store: run first, it would replace the new pick or typed count with the old
    // values. Run here, it brings in the job width that belongs to the new settings.
    if (!Update_ConfigFile_2_UI())
        return Failure("refresh");
    return true;
}

bool Cali_M_SurfaceParallel_FB_Control::Apply()
{
    KLOG_SCOPE();
    // The same two steps in the same order as On_UIData_Changed, here for the Print click; keep
    // the two in step when changing either.
    if (!Update_UI_2_ConfigFile())
        return Failure("store");
    if (!Update_ConfigFile_2_UI())
        return Failure("refresh");
    return true;
}

bool Cali_M_SurfaceParallel_FB_Control::Print()
{
    KLOG_SCOPE();
    // Only the pattern type is passed, so the settings have to be stored beforehand;
    // m_button_Print_clicked sees to that through Apply.
    if (!Osmiral::PrintQueueManager_get().PrintPattern(EPrintType::Pattern_SurfaceParallel))
        return Failure("queue pattern 5");
    return true;
}

bool Cali_M_SurfaceParallel_FB_Control::m_button_Print_clicked()
{
    KLOG_SCOPE();
    // A failed store or refresh ends the click here, and nothing is queued.
    if (!Apply())
        return Failure("apply before print");
    if (!Print())
        return Failure("print");
    return true;
}

void Cali_M_SurfaceParallel_FB_Control::Notify(DuiLib::TNotifyUI& msg)
{
    // The dispatcher gets one handler each for a lost focus, a picked entry and the Print button.
    // Their results are dropped, since Notify has nothing to return.
    mech::Notify_Dispatch(
        this, msg, [this](DuiLib::CControlUI* sender) { Notify_KillFocus(sender); },
        [this](DuiLib::CControlUI* sender) {
            // The null test keeps a null sender from matching combos that were never created.
            if (sender && (sender == m_speed_Control || sender == m_resolution_Control))
                On_UIData_Changed();
        },
        m_button_Print, [this] { m_button_Print_clicked(); });
}

bool Cali_M_SurfaceParallel_FB_Control::Notify_KillFocus(DuiLib::CControlUI* sender)
{
    KLOG_SCOPE();
    // Leaving the edit with the text the page showed stores nothing.
    if (!sender || sender != m_loopCount_Control || !m_shown_loopCount.changed())
        return true;
    // An edit shown as 3 and left as 3 has already returned above. Changed to 4, it is stored, and
    // the refresh then makes 4 the shown value, so leaving it again stores nothing.
    if (!On_UIData_Changed())
        return Failure("loop count");
    return true;
}
