/*
 * Builds and runs the panel that shows and changes how a print job prints: its print way, colour
 * group, nozzle fraction, mirrors, nozzle efficiency and custom colours. Initialize makes the
 * controls, fills them from the element, lays them out and then registers for notifications, which
 * Notify hands to one handler per control. The print way decides which colour groups are offered,
 * and the key of the current group is what the remaining settings are read and written under.
 * Handlers write a user's change to the job's information first and then save the job list.
 */
#include "PrintWayConfig_Control.h"

#include <algorithm>

#include "Belcaster.h"
#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CSerialize_ColorGroup.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_GeneralConfig.h"
#include "CSerialize_PrintWay.h"
#include "CheckBoxUI_Custom.h"
#include "ComboUI_Custom.h"
#include "CustomColorConfig_Control.h"
#include "DUI_Helper.h"
#include "EColorCode.h"
#include "EnumHelper.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "GroupBoxUI_Custom.h"
#include "JobInformation.h"
#include "PrintElement_Job.h"
#include "SRipFileColorMode.h"
#include "Serialize_UIConfig.h"
#include "StringUtils.h"
#include "UIControls.h"
#include "JobPages_Kit.h"

namespace
{
// Narrows a wide key or name so that it can be streamed into the log lines below.
std::string printWayConfig_text(const std::wstring& text)
{
    return StringUtils::wstring_2_string(text);
}
} // namespace

// Builds nothing beyond storing the manager; the controls come with Initialize.
PrintWayConfig_Control::PrintWayConfig_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

PrintWayConfig_Control::~PrintWayConfig_Control()
{
    // Counterpart of the Notifier_Add at the end of Initialize. It also runs for a panel whose
    // Initialize failed or was never called, so it can be reached without a matching add.
    Notifier_Remove();
}

// Clears pointers and lists only; no control is deleted or taken out of the panel here. The null
// fraction pointers matter later: when no fractions are configured they are not assigned again,
// and null is how the layout and the reloads know that there is no fraction row.
void PrintWayConfig_Control::Controls_Forget()
{
    m_printWay_Label = nullptr;
    m_printWay_Control = nullptr;
    m_colorGroup_Label = nullptr;
    m_colorGroup_Control = nullptr;
    m_colorGroups.clear();
    m_fractions.clear();
    m_fractionItems.clear();
    m_usedNozzle_fractionIndex_Label = nullptr;
    m_usedNozzle_fractionIndex_Control = nullptr;
    m_xMirror_CheckBox = nullptr;
    m_yMirror_CheckBox = nullptr;
    m_nozzle_Efficiency_CheckBox = nullptr;
    m_customColor_GroupBox = nullptr;
    m_customColor_Grid = nullptr;
    m_colorButtons.clear();
    m_mainGrid = nullptr;
    m_statusControls.clear();
}

// Returns false only when the controls or the layout fail. A null element does not fail the call:
// the panel is laid out without job values, and since idle is then false, the controls in
// m_statusControls are disabled.
bool PrintWayConfig_Control::Initialize(const std::shared_ptr<PrintElement_Base>& element)
{
    KLOG_SCOPE();
    m_element.reset();
    Controls_Forget();
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure: the print-way controls";
        return false;
    }
    // The values go in before the layout because the layout measures the preferred size, and that
    // depends on what the job brings: whether the colour group row shows, whether the efficiency
    // box shows and how many colour buttons there are.
    PrintElement_set(element);
    if (!Initialize_Layout())
    {
        KLOG(Error) << "failure: the print-way layout";
        return false;
    }
    // Only an idle job may change how it prints; the fraction stays open, as the product has it.
    const bool idle = element && element->Status_Get() == EPrintElementStatus::Idle;
    for (DuiLib::CControlUI* control : m_statusControls)
        control->SetEnabled(idle);
    // The colour buttons are held apart from m_statusControls because SubControl_Reload replaces
    // them for each colour group; pointers to them in that list would go stale.
    for (DuiLib::CButtonUI* button : m_colorButtons)
        button->SetEnabled(idle);
    // Reached only when both build steps succeeded, and after the controls already hold the job's
    // values.
    Notifier_Add();
    return true;
}

// Makes the controls and keeps them in members; apart from the colour grid, which goes into its
// group box, Initialize_Layout is what places them.
bool PrintWayConfig_Control::Initialize_Control()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    const DWORD textColor = Fendrake::UIConfig().SUIData_get().common.color_text;

    m_printWay_Label = DUI_Helper::label_create(m_pm, texts.StringConnect({339, 274}), true);
    m_printWay_Control = ComboUI_Custom::create_instance(m_pm);
    m_colorGroup_Label = DUI_Helper::label_create(m_pm, texts.StringResource(234), true);
    m_colorGroup_Control = ComboUI_Custom::create_instance(m_pm);
    m_xMirror_CheckBox = CheckBoxUI_Custom::create_instance(m_pm, texts.StringConnect({std::wstring(L"X"), texts.StringResource(272)}));
    m_yMirror_CheckBox = CheckBoxUI_Custom::create_instance(m_pm, texts.StringConnect({std::wstring(L"Y"), texts.StringResource(272)}));
    m_nozzle_Efficiency_CheckBox = CheckBoxUI_Custom::create_instance(m_pm, texts.StringConnect({191, 339, 274}));
    m_customColor_GroupBox = GroupBoxUI_Custom::create_instance(m_pm, texts.StringConnect({415, 274}));
    // Must come before the lines below, which use these pointers without a further check.
    if (!m_printWay_Label || !m_printWay_Control || !m_colorGroup_Label || !m_colorGroup_Control || !m_xMirror_CheckBox ||
        !m_yMirror_CheckBox || !m_nozzle_Efficiency_CheckBox || !m_customColor_GroupBox)
    {
        KLOG(Error) << "failure: a control was not made";
        return false;
    }
    m_printWay_Label->SetTextColor(textColor);
    m_colorGroup_Label->SetTextColor(textColor);
    // A wrapping label takes its width from its text, or it would have none.
    DUI_Helper::Update_FixedSize_by_Text(m_pm, m_printWay_Label);
    DUI_Helper::Update_FixedSize_by_Text(m_pm, m_colorGroup_Label);
    m_customColor_GroupBox->SetTextColor(textColor);
    // Whatever is in this list follows the job's idle state in Initialize. The fraction label and
    // combo are made afterwards and are not part of it, which is what keeps them usable while a
    // job is busy.
    m_statusControls = {m_printWay_Label,  m_printWay_Control, m_colorGroup_Label,           m_colorGroup_Control,
                        m_xMirror_CheckBox, m_yMirror_CheckBox, m_nozzle_Efficiency_CheckBox, m_customColor_GroupBox};
    if (!usedNozzle_fractionIndex_Control_Create())
    {
        KLOG(Error) << "failure: the fraction controls";
        return false;
    }
    // This grid stays while its contents change: SubControl_Reload empties and refills it, and
    // sets the real column count.
    m_customColor_Grid = new GridLayoutUI(1);
    m_customColor_GroupBox->Add(m_customColor_Grid);
    return true;
}

// No configured fractions counts as success: the label and combo stay null, the layout leaves
// their row out and usedNozzleCount_Fraction_set accepts any value without doing anything.
bool PrintWayConfig_Control::usedNozzle_fractionIndex_Control_Create()
{
    KLOG_SCOPE();
    m_fractions = GC_Helper::DPOption().Fraction_UsedNozzle_list();
    m_fractionItems.clear();
    if (m_fractions.empty())
        return true;
    // The full nozzle count comes first, under its own name.
    m_fractions.insert(m_fractions.begin(), CFraction(1, 1));
    // An item's integer is its index in m_fractions, so the two lists must keep the same order.
    // With 1/2 and 1/4 configured, m_fractions becomes 1/1, 1/2, 1/4 and the items carry 0, 1, 2;
    // choosing item 2 reads back as 1/4.
    for (size_t i = 0; i < m_fractions.size(); ++i)
        m_fractionItems.emplace_back(static_cast<int>(i), i == 0 ? CC_LocalString().StringResource(16) : m_fractions[i].name());
    m_usedNozzle_fractionIndex_Label = DUI_Helper::label_create(m_pm, CC_LocalString().StringConnect({482, 293, 86}), true);
    m_usedNozzle_fractionIndex_Control = ComboUI_Custom::create_instance_int(m_pm, m_fractionItems);
    if (!m_usedNozzle_fractionIndex_Label || !m_usedNozzle_fractionIndex_Control)
    {
        KLOG(Error) << "failure: the fraction label or combo was not made";
        return false;
    }
    DUI_Helper::Update_FixedSize_by_Text(m_pm, m_usedNozzle_fractionIndex_Label);
    return true;
}

// Cells are filled in the order of the AddData calls, so each label has to be directly followed by
// its control to share a row of the two-column grid.
bool PrintWayConfig_Control::Initialize_Layout()
{
    KLOG_SCOPE();
    m_mainGrid = new GridLayoutUI(2);
    m_mainGrid->Spacing(4, 4);
    m_mainGrid->Margins(0, 0, 0, 0);
    m_mainGrid->AddData(m_printWay_Label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, true);
    m_mainGrid->AddData(m_printWay_Control, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    m_mainGrid->AddData(m_colorGroup_Label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, true);
    m_mainGrid->AddData(m_colorGroup_Control, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    // The pair is added together or not at all; a single one of them would shift the cells that
    // follow into the wrong column.
    if (m_usedNozzle_fractionIndex_Label && m_usedNozzle_fractionIndex_Control)
    {
        m_mainGrid->AddData(m_usedNozzle_fractionIndex_Label, GridLayoutHAlignment_Left, GridLayoutVAlignment_Fill, false, true);
        m_mainGrid->AddData(m_usedNozzle_fractionIndex_Control, GridLayoutHAlignment_Left, GridLayoutVAlignment_Fill, false, true);
    }
    auto* checkGrid = new GridLayoutUI(3);
    checkGrid->Spacing(4, 4);
    checkGrid->Margins(0, 0, 0, 0);
    for (CheckBoxUI_Custom* box : {m_xMirror_CheckBox, m_yMirror_CheckBox, m_nozzle_Efficiency_CheckBox})
        checkGrid->AddData(box, GridLayoutHAlignment_Left, GridLayoutVAlignment_Fill, false, true);
    // One column per box puts them all in a single row, here three. The count has to be set before
    // the preferred size is taken on the next line, since the size depends on it.
    checkGrid->ColumnCount(checkGrid->DataCount());
    DUI_Helper::set_fixed_size(checkGrid, checkGrid->PreferredContainerSize());
    m_mainGrid->AddData(checkGrid, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, true, 2, 1);
    m_mainGrid->AddData(m_customColor_GroupBox, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, true, 2, 1);
    // In DuiLib a container destroys its children by default, so from here on the panel owns the
    // grid. The panel then takes exactly the size the grid asks for.
    Add(m_mainGrid);
    DUI_Helper::set_fixed_size(this, m_mainGrid->PreferredContainerSize());
    return true;
}

// A null element leaves the former element and the shown values as they were. True means that an
// element was taken, not that every reload succeeded, as their results are not looked at. The
// order is fixed: the print way comes first, then its colour groups, and the remaining reloads all
// ask ColorGroupKey_Current, which needs those groups.
bool PrintWayConfig_Control::PrintElement_set(const std::shared_ptr<PrintElement_Base>& element)
{
    KLOG_SCOPE();
    if (!element)
    {
        KLOG(Error) << "failure: no element";
        return false;
    }
    m_element = element;
    // Each reload stands alone: one failing group lookup leaves only its own controls stale.
    Reload_PrintWay();
    Reload_ColorGroup_by_PrintWay();
    update_usedNozzle_fractionIndex_By_ColorGroup();
    Update_Mirror_By_ColorGroup();
    Update_nozzle_Efficiency_By_ColorGroup();
    SubControl_Reload();
    return true;
}

// The panel holds a general element, while its settings belong to a job; the reloads and handlers
// get the job through here and do not touch job data when it returns false.
bool PrintWayConfig_Control::JobElement_get(PrintElement_Job*& job)
{
    return JobPages_Kit::JobElement_get(m_element, true, job);
}

// With exactly one group the combo is hidden and no item is selected in it by the reload, so the
// key comes from the list. For groups A and B the key is that of the selected item. With no groups
// the combo is asked as well, and the handlers that write to the job test for an empty key.
std::wstring PrintWayConfig_Control::ColorGroupKey_Current() const
{
    if (m_colorGroups.size() == 1)
        return m_colorGroups.front().first;
    return DUI_Helper::comboBox_2_str_userData(m_colorGroup_Control);
}

// Each item shows the display name and carries the key as its user data; the key is what is later
// written back to the job.
bool PrintWayConfig_Control::Reload_PrintWay()
{
    KLOG_SCOPE();
    PrintElement_Job* job = nullptr;
    if (!JobElement_get(job))
        return false;
    std::vector<CPrintWayItemInfo*> ways;
    if (!job->JobInformation_Get()->SupportPrintWay_Get(ways))
    {
        KLOG(Error) << "failure: the job's print ways";
        return false;
    }
    std::vector<std::pair<std::wstring, std::wstring>> items;
    for (const CPrintWayItemInfo* way : ways)
        items.emplace_back(way->Key(), way->DisplayName());
    // The items have to be in the combo before the job's key can be selected among them.
    ComboUI_Custom::comboBox_reload(m_printWay_Control, items);
    // A job whose print way is no longer offered shows none.
    DUI_Helper::str_2_comboBox_userData(job->JobInformation_Get()->PrintWayKey_Get(), m_printWay_Control);
    return true;
}

// Groups are gathered in a local list and taken over only when every key was found, so
// m_colorGroups holds either all groups of the print way or none, never a part of them.
bool PrintWayConfig_Control::Reload_ColorGroup_by_PrintWay()
{
    KLOG_SCOPE();
    PrintElement_Job* job = nullptr;
    if (!JobElement_get(job))
        return false;
    m_colorGroups.clear();
    std::vector<std::wstring> keys;
    if (!job->JobInformation_Get()->ColorGroupKeyList_Get(keys))
    {
        KLOG(Error) << "failure: the print way's colour groups";
        return false;
    }
    std::vector<std::pair<std::wstring, std::wstring>> groups;
    for (const std::wstring& key : keys)
    {
        CColorGroupInfo* group = nullptr;
        if (!GC_Helper::ColorGroup().ItemInfo_by_Key(key, group))
        {
            KLOG(Error) << "failure: no colour group " << printWayConfig_text(key);
            return false;
        }
        groups.emplace_back(key, group->DisplayName_Get());
    }
    m_colorGroups = groups;
    ComboUI_Custom::comboBox_reload(m_colorGroup_Control, m_colorGroups);
    // A choice is offered only when there is one: with one key or none, label and combo are
    // hidden; with three, both show and the first group is selected. After a change of print way
    // the selection therefore starts again at the first group.
    const bool several = m_colorGroups.size() > 1;
    m_colorGroup_Label->SetVisible(several);
    m_colorGroup_Control->SetVisible(several);
    if (several)
        DUI_Helper::str_2_comboBox_userData(m_colorGroups.front().first, m_colorGroup_Control);
    return true;
}

// Shows the job's fraction for the current group. The order inside the condition matters: the job
// is resolved before its information is used, and the fraction is read before it is put into the
// combo. A fraction that is not among the offered ones counts as a failure.
bool PrintWayConfig_Control::update_usedNozzle_fractionIndex_By_ColorGroup()
{
    KLOG_SCOPE();
    const std::wstring key = ColorGroupKey_Current();
    PrintElement_Job* job = nullptr;
    CFraction fraction;
    CColorGroupInfo* group = nullptr;
    if (!JobElement_get(job) || !job->JobInformation_Get()->UsedNozzleCount_Fraction_get(key, fraction) ||
        !usedNozzleCount_Fraction_set(fraction) || !GC_Helper::ColorGroup().ItemInfo_by_Key(key, group))
    {
        KLOG(Error) << "failure: the fraction of colour group " << printWayConfig_text(key);
        return false;
    }
    // Null when no fractions are configured, although the steps above succeed in that case too.
    if (m_usedNozzle_fractionIndex_Control)
        m_usedNozzle_fractionIndex_Control->SetEnabled(true);
    return true;
}

// X is shown before Y is read, so when Y fails the X box already has the new group's value while
// the Y box keeps its old one.
bool PrintWayConfig_Control::Update_Mirror_By_ColorGroup()
{
    KLOG_SCOPE();
    const std::wstring key = ColorGroupKey_Current();
    PrintElement_Job* job = nullptr;
    bool x = false;
    bool y = false;
    if (!JobElement_get(job) || !job->JobInformation_Get()->IsMirror_X_Get(key, x))
    {
        KLOG(Error) << "failure: the X mirror of colour group " << printWayConfig_text(key);
        return false;
    }
    DUI_Helper::bool_2_checkBox(x, m_xMirror_CheckBox);
    if (!job->JobInformation_Get()->IsMirror_Y_Get(key, y))
    {
        KLOG(Error) << "failure: the Y mirror of colour group " << printWayConfig_text(key);
        return false;
    }
    DUI_Helper::bool_2_checkBox(y, m_yMirror_CheckBox);
    return true;
}

// Visibility is settled first, and a hidden box is not loaded, so the job is asked only when the
// setting applies to the group. If the decision itself fails, the box stays as it was.
bool PrintWayConfig_Control::Update_nozzle_Efficiency_By_ColorGroup()
{
    KLOG_SCOPE();
    bool show = false;
    if (!cal_ui_show_nozzle_Efficiency(show))
    {
        KLOG(Error) << "failure: whether the nozzle efficiency shows";
        return false;
    }
    m_nozzle_Efficiency_CheckBox->SetVisible(show);
    if (!show)
        return true;
    const std::wstring key = ColorGroupKey_Current();
    PrintElement_Job* job = nullptr;
    bool efficiency = false;
    if (!JobElement_get(job) || !job->JobInformation_Get()->nozzle_Efficiency_get(key, efficiency))
    {
        KLOG(Error) << "failure: the nozzle efficiency of colour group " << printWayConfig_text(key);
        return false;
    }
    DUI_Helper::bool_2_checkBox(efficiency, m_nozzle_Efficiency_CheckBox);
    return true;
}

// The box shows when at least one colour of the current group has an entry in the configured list.
// With entries for colours A and B, a group of B and C shows it and a group of C alone does not.
// An empty list hides it before the group is looked up, so a missing group is no error then.
bool PrintWayConfig_Control::cal_ui_show_nozzle_Efficiency(bool& show)
{
    KLOG_SCOPE();
    show = false;
    const auto& list = GC_Helper::DPOption().nozzle_Efficiency().ColorCode_vs_Fraction_list();
    if (list.empty())
        return true;
    const std::wstring key = ColorGroupKey_Current();
    CColorGroupInfo* group = nullptr;
    if (!GC_Helper::ColorGroup().ItemInfo_by_Key(key, group))
    {
        KLOG(Error) << "failure: no colour group " << printWayConfig_text(key);
        return false;
    }
    std::vector<EColorCode> codes;
    // A group keeps its colours as text, which has to be parsed into codes before it can be
    // compared with the entries.
    if (!SRipFileColorMode::colorCodeString_2_colorCodeList(group->ColorInfo, codes))
    {
        KLOG(Error) << "failure: the colours of colour group " << printWayConfig_text(key);
        return false;
    }
    show = std::any_of(list.begin(), list.end(), [&codes](const Nozzle_Efficiency::SEntry& entry) {
        return std::find(codes.begin(), codes.end(), entry.first) != codes.end();
    });
    return true;
}

bool PrintWayConfig_Control::SubControl_Reload()
{
    KLOG_SCOPE();
    m_customColor_Grid->ClearData(true);
    // Emptied together with the grid because Notify recognises a click by comparing its sender
    // with these pointers; they must match the buttons on show.
    m_colorButtons.clear();
    if (!SubControl_Create())
    {
        KLOG(Error) << "failure: the colour buttons";
        return false;
    }
    // Six buttons, for example, make one row of four and one of two.
    m_customColor_Grid->ColumnCount(4);
    m_customColor_Grid->SetChildPadding(8);
    m_customColor_Grid->SetInset(RECT{8, 8, 8, 8});
    for (DuiLib::CButtonUI* button : m_colorButtons)
        m_customColor_Grid->AddData(button, GridLayoutHAlignment_Center, GridLayoutVAlignment_Center, true, true);
    // The number of buttons differs from group to group, so the box is sized again after every
    // refill.
    DUI_Helper::adjust_fixed_size(m_customColor_GroupBox, m_customColor_Grid->PreferredContainerSize());
    return true;
}

// Only makes the buttons and collects them in m_colorButtons; the caller puts them into the grid.
// A group without custom colours succeeds with no buttons.
bool PrintWayConfig_Control::SubControl_Create()
{
    KLOG_SCOPE();
    const std::wstring key = ColorGroupKey_Current();
    std::vector<EColorCode> colours;
    if (!GC_Helper::ColorGroup_CustomColor_Get(key, colours))
    {
        KLOG(Error) << "failure: the custom colours of colour group " << printWayConfig_text(key);
        return false;
    }
    for (const EColorCode colour : colours)
    {
        ButtonUI_Custom* button = ButtonUI_Custom::create_instance(m_pm, EnumHelper::Enum2WString_Eng(colour));
        if (!button)
        {
            KLOG(Error) << "failure: a colour button was not made";
            return false;
        }
        // The tag carries the colour code to CustomColor_Open, which casts it back to int. Going
        // through int32_t keeps negative codes intact: -1 is widened with its sign, and the cast
        // back yields -1 again.
        button->SetTag(static_cast<UINT_PTR>(static_cast<int32_t>(colour)));
        m_colorButtons.push_back(button);
    }
    return true;
}

// Turns the combo's item number into a fraction. With three fractions 0 to 2 are valid; 3 is
// logged and refused, and the output is left untouched. With an empty list every index is refused.
bool PrintWayConfig_Control::usedNozzleCount_Fraction_get(CFraction& fraction)
{
    KLOG_SCOPE();
    const int index = DUI_Helper::comboBox_2_int32(m_usedNozzle_fractionIndex_Control, 0);
    if (index < 0 || index >= static_cast<int>(m_fractions.size()))
    {
        KLOG(Error) << "failure: fraction " << index << " of " << m_fractions.size();
        return false;
    }
    fraction = m_fractions[static_cast<size_t>(index)];
    return true;
}

// Selects the item whose number is the fraction's position in m_fractions: in 1/1, 1/2, 1/4 the
// value 1/2 is found at position 1 and selects item 1. A fraction that is not in the list leaves
// the combo unchanged.
bool PrintWayConfig_Control::usedNozzleCount_Fraction_set(const CFraction& fraction)
{
    KLOG_SCOPE();
    if (m_fractions.empty())
        return true;
    const auto found = std::find(m_fractions.begin(), m_fractions.end(), fraction);
    if (found == m_fractions.end())
    {
        KLOG(Error) << "failure: the fraction " << printWayConfig_text(fraction.name()) << " is not offered";
        return false;
    }
    if (!DUI_Helper::int32_2_comboBox(static_cast<int>(found - m_fractions.begin()), m_usedNozzle_fractionIndex_Control))
    {
        KLOG(Error) << "failure: the fraction combo refuses " << printWayConfig_text(fraction.name());
        return false;
    }
    return true;
}

// Shows the settings of the group that is now current. Nothing is written to the job here, so
// choosing another colour group changes only the view.
bool PrintWayConfig_Control::Reload_By_ColorGroup()
{
    KLOG_SCOPE();
    update_usedNozzle_fractionIndex_By_ColorGroup();
    Update_Mirror_By_ColorGroup();
    Update_nozzle_Efficiency_By_ColorGroup();
    SubControl_Reload();
    // The efficiency box may have appeared or gone and the number of buttons may have changed, so
    // the grid is laid out anew before it is measured and the panel takes over that size.
    if (m_mainGrid)
    {
        m_mainGrid->Layout();
        DUI_Helper::set_fixed_size(this, m_mainGrid->PreferredContainerSize());
    }
    // Sent last, when the panel already has its new size, so that the receiver can arrange itself
    // around it.
    invoke_RunAction(Action_Relayout, this, nullptr);
    return true;
}

// A change that is already in the job stays there when saving fails; the handlers roll nothing
// back.
bool PrintWayConfig_Control::JobList_Save()
{
    KLOG_SCOPE();
    if (!Belcaster::Serialize_JobInformation().Serialize())
    {
        KLOG(Error) << "failure: the job list was not saved";
        return false;
    }
    return true;
}

// The new key must be in the job before the colour groups are reloaded, because the group list is
// asked from the job's information. Reload_By_ColorGroup has to follow that reload, as it shows
// the values of the group that was just selected.
bool PrintWayConfig_Control::m_printWay_Control_currentTextChanged()
{
    KLOG_SCOPE();
    PrintElement_Job* job = nullptr;
    if (!JobElement_get(job))
        return false;
    const std::wstring key = DUI_Helper::comboBox_2_str_userData(m_printWay_Control);
    job->JobInformation_Get()->PrintWayKey_Set(key);
    m_element->invoke_DataChanged();
    JobList_Save();
    Reload_ColorGroup_by_PrintWay();
    Reload_By_ColorGroup();
    return true;
}

bool PrintWayConfig_Control::m_usedNozzle_fractionIndex_Control_currentTextChanged()
{
    KLOG_SCOPE();
    CFraction fraction;
    if (!usedNozzleCount_Fraction_get(fraction))
        return false;
    PrintElement_Job* job = nullptr;
    if (!JobElement_get(job))
        return false;
    // Without a current group (a print way of no groups) there is nothing to write to.
    const std::wstring key = ColorGroupKey_Current();
    if (key.empty() || !job->JobInformation_Get()->UsedNozzleCount_Fraction_set(key, fraction))
    {
        KLOG(Error) << "failure: the fraction of colour group " << printWayConfig_text(key);
        return false;
    }
    // The fraction is also kept per colour group in the general configuration, but only once the
    // job has accepted it; a refusal above leaves both the configuration and the saved list alone.
    GC_Helper::GeneralConfig().ColorGroup_vs_UsedNozzleCount_set(key, fraction, true);
    return JobList_Save();
}

// The mirror is stored under the current group's key, so each colour group of a job has its own.
// Without a group nothing is written or saved.
bool PrintWayConfig_Control::m_xMirror_CheckBox_stateChanged()
{
    KLOG_SCOPE();
    PrintElement_Job* job = nullptr;
    if (!JobElement_get(job))
        return false;
    const std::wstring key = ColorGroupKey_Current();
    if (key.empty())
    {
        KLOG(Error) << "failure: no colour group for the X mirror";
        return false;
    }
    job->JobInformation_Get()->IsMirror_X_Set(key, DUI_Helper::checkBox_2_bool(m_xMirror_CheckBox));
    JobList_Save();
    return true;
}

// Works as the X handler does and leaves the X mirror alone.
bool PrintWayConfig_Control::m_yMirror_CheckBox_stateChanged()
{
    KLOG_SCOPE();
    PrintElement_Job* job = nullptr;
    if (!JobElement_get(job))
        return false;
    const std::wstring key = ColorGroupKey_Current();
    if (key.empty())
    {
        KLOG(Error) << "failure: no colour group for the Y mirror";
        return false;
    }
    job->JobInformation_Get()->IsMirror_Y_Set(key, DUI_Helper::checkBox_2_bool(m_yMirror_CheckBox));
    JobList_Save();
    return true;
}

bool PrintWayConfig_Control::m_nozzle_Efficiency_CheckBox_stateChanged()
{
    KLOG_SCOPE();
    PrintElement_Job* job = nullptr;
    if (!JobElement_get(job))
        return false;
    const std::wstring key = ColorGroupKey_Current();
    // The empty key is tested first, so the setter is never called without a group; if the setter
    // refuses, the job list is not saved.
    if (key.empty() ||
        !job->JobInformation_Get()->nozzle_Efficiency_set(key, DUI_Helper::checkBox_2_bool(m_nozzle_Efficiency_CheckBox)))
    {
        KLOG(Error) << "failure: the nozzle efficiency of colour group " << printWayConfig_text(key);
        return false;
    }
    return JobList_Save();
}

// The dialog works on this job, the current group and the one colour found in the button's tag.
bool PrintWayConfig_Control::CustomColor_Open(DuiLib::CControlUI* button)
{
    KLOG_SCOPE();
    auto* dialog = new CustomColorConfig_Control(m_element, ColorGroupKey_Current(), static_cast<int>(button->GetTag()));
    if (!dialog->Create(m_pm->GetPaintWindow(), L"CustomColorConfig_Control", 0x10CF0000, 0))
    {
        KLOG(Error) << "failure: the custom colour dialog's window";
        // Deleted by hand only on this path: without a window, the dialog's own clean-up is never
        // triggered.
        delete dialog;
        return false;
    }
    // Has to come before ShowModal, which returns only after the dialog was closed. The dialog
    // pointer must not be used after that call.
    dialog->CenterWindow();
    // The dialog frees itself once its window is gone.
    dialog->ShowModal();
    return true;
}

void PrintWayConfig_Control::Notify(DuiLib::TNotifyUI& msg)
{
    // More than a formality: the fraction combo's pointer is null when no fractions are
    // configured, and a selection message without a sender would otherwise compare equal to it and
    // start its handler.
    if (!msg.pSender)
        return;
    if (msg.sType == DUI_MSGTYPE_ITEMSELECT)
    {
        if (msg.pSender == m_printWay_Control)
            m_printWay_Control_currentTextChanged();
        else if (msg.pSender == m_colorGroup_Control)
            Reload_By_ColorGroup();
        else if (msg.pSender == m_usedNozzle_fractionIndex_Control)
            m_usedNozzle_fractionIndex_Control_currentTextChanged();
    }
    else if (msg.sType == DUI_MSGTYPE_SELECTCHANGED)
    {
        if (msg.pSender == m_xMirror_CheckBox)
            m_xMirror_CheckBox_stateChanged();
        else if (msg.pSender == m_yMirror_CheckBox)
            m_yMirror_CheckBox_stateChanged();
        else if (msg.pSender == m_nozzle_Efficiency_CheckBox)
            m_nozzle_Efficiency_CheckBox_stateChanged();
    }
    else if (msg.sType == DUI_MSGTYPE_CLICK)
    {
        // The buttons change with the colour group, so a click is matched against the current list
        // instead of fixed members; one handler serves them all, and the tag tells the colours
        // apart.
        if (std::find(m_colorButtons.begin(), m_colorButtons.end(), msg.pSender) != m_colorButtons.end())
            CustomColor_Open(msg.pSender);
    }
}
