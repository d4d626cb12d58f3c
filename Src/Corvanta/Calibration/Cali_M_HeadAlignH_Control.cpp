/*
 * Shows the base head rows, an editable loop count and a read-only job width for the horizontal
 * head alignment, with a print button. The loop count travels from the configuration to the edit
 * and back through Info_Cali_M_HeadAlignH, while a base head choice is stored directly from its
 * selection. Printing stores the loop count first, because the queue is given only the pattern
 * type.
 */
#include "Cali_M_HeadAlignH_Control.h"

#include "ButtonUI_Custom.h"
#include "CSerialize_CaliConfig_Mechanical.h"
#include "CaliPageFrame.h"
#include "EditUI_Custom.h"
#include "GridLayoutUI.h"
#include "Osmiral.h"
#include "PrintQueueManager_Base.h"

using CaliPageFrame::Failure;
namespace mech = CaliMechanical_Common;

Cali_M_HeadAlignH_Control::Cali_M_HeadAlignH_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm)
{
    KLOG_SCOPE();
    // A page whose build stopped is shown as far as it got.
    if (!Initialize_Control())
        Failure("controls");
    Initialize_Layout();
    Notifier_Add();
}

Cali_M_HeadAlignH_Control::~Cali_M_HeadAlignH_Control()
{
    Notifier_Remove();
}

// The texts come first, since the rows and labels are made from them; without them no control is
// made. The values come last, because they are written into the edits created here.
bool Cali_M_HeadAlignH_Control::Initialize_Control()
{
    KLOG_SCOPE();
    DuiLib::CPaintManagerUI* pm = paintManager_get();
    if (!Info_Cali_M_HeadAlignH::DisplayData_get(m_displayData))
        return Failure("page texts");
    m_rows = mech::BaseHeadRows_create(pm, m_displayData.lineList);
    mech::EditRow_create(pm, m_displayData.loopCountLabel, m_loopCount_Label, m_loopCount_Control);
    m_shown_loopCount = EditShownValue(m_loopCount_Control, EditShownValue::Form_Plain());
    mech::EditRow_create(pm, m_displayData.jobWidthLabel, m_jobWidth_Label, m_jobWidth_Control);
    m_jobWidth_Control->SetEnabled(false);
    m_button_Print = ButtonUI_Custom::create_instance(pm, m_displayData.buttonText);
    return Update_ConfigFile_2_UI();
}

bool Cali_M_HeadAlignH_Control::Initialize_Layout()
{
    std::vector<mech::SGridRow> rows = mech::BaseHeadRows_cells(m_rows);
    rows.push_back({m_loopCount_Label, mech::Field_cell(m_loopCount_Control)});
    rows.push_back({m_jobWidth_Label, mech::Field_cell(m_jobWidth_Control)});
    m_grid = mech::Page_Layout(this, false, rows, m_button_Print, false);
    return true;
}

// The null tests cover edits that were not made. Showing the loop count through its tracker also
// renews the text that changed() compares with.
bool Cali_M_HeadAlignH_Control::Update_ConfigFile_2_UI()
{
    Info_Cali_M_HeadAlignH::SCommonData data;
    Info_Cali_M_HeadAlignH::CommonData_get(data);
    if (m_loopCount_Control)
        m_shown_loopCount.show_int32(data.loopCount);
    if (m_jobWidth_Control)
        EditUI_Custom::float_2_EditUI(data.jobWidth, m_jobWidth_Control, 2);
    return true;
}

bool Cali_M_HeadAlignH_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    Info_Cali_M_HeadAlignH::SCommonData data;
    // Only the loop count is taken from the page; the job width is for display and is not read
    // back.
    data.loopCount = mech::Int_get(m_shown_loopCount);
    if (!Info_Cali_M_HeadAlignH::CommonData_set(data))
        return Failure("store the loop count");
    return true;
}

// Reads the values back after storing, so the page shows what the configuration now holds, the job
// width included.
bool Cali_M_HeadAlignH_Control::On_UIData_Changed()
{
    KLOG_SCOPE();
    if (!Update_UI_2_ConfigFile())
        return Failure("store");
    if (!Update_ConfigFile_2_UI())
        return Failure("refresh");
    return true;
}

// Takes the same two steps as On_UIData_Changed, but printing calls it without asking changed()
// first, so the loop count is stored even when nobody touched it.
bool Cali_M_HeadAlignH_Control::Apply()
{
    KLOG_SCOPE();
    if (!Update_UI_2_ConfigFile())
        return Failure("store");
    if (!Update_ConfigFile_2_UI())
        return Failure("refresh");
    return true;
}

bool Cali_M_HeadAlignH_Control::m_button_Print_clicked()
{
    KLOG_SCOPE();
    // A failed store or refresh ends here, before the pattern is queued.
    if (!Apply())
        return Failure("apply before print");
    // A refusal of the queue is not reported here.
    Osmiral::PrintQueueManager_get().PrintPattern(EPrintType::Pattern_HeadAlignmentH);
    return true;
}

void Cali_M_HeadAlignH_Control::Notify(DuiLib::TNotifyUI& msg)
{
    mech::Notify_Dispatch(
        this, msg, [this](DuiLib::CControlUI* sender) { Notify_KillFocus(sender); },
        [this](DuiLib::CControlUI* sender) { Notify_ItemSelect(sender); }, m_button_Print,
        [this] { m_button_Print_clicked(); });
}

bool Cali_M_HeadAlignH_Control::Notify_KillFocus(DuiLib::CControlUI* sender)
{
    KLOG_SCOPE();
    // Leaving the edit with the text the page showed stores nothing.
    if (!sender || sender != m_loopCount_Control || !m_shown_loopCount.changed())
        return true;
    if (!On_UIData_Changed())
        return Failure("loop count");
    return true;
}

bool Cali_M_HeadAlignH_Control::Notify_ItemSelect(DuiLib::CControlUI* sender)
{
    KLOG_SCOPE();
    // The member pointer tells the shared helper which setting to write. Unlike the loop count,
    // this choice is stored without refreshing the page.
    if (!mech::BaseHead_Store(m_rows, sender, &CSerialize_CaliConfig_Mechanical::HACH_BaseHeadIndex_Set))
        return Failure("base head");
    return true;
}
