/*
 * Lets the operator edit one colour group: its mirror flags and, for each colour, an enable box
 * and the numbers of unused nozzles at the back and front. Initialize makes the controls, lays
 * them out and subscribes last; after that Notify drives the page. Choosing a group rebuilds the
 * rows, choosing a fraction only fills in numbers, and Apply checks the rows and stores them. Each
 * step fetches the group again by the combo's key instead of keeping a pointer. The row controls
 * pass from the page to the grid, and a flag records who has to free them.
 */
#include "PrintColorGroup_Control.h"

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CSerialize_CaliInfo_Vertical.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorGroup.h"
#include "CheckBoxUI_Custom.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "Info_PrintColorGroup.h"
#include "MessageBoxUI.h"
#include "RowLayoutUI.h"
#include "StringUtils.h"
#include "UIControls.h"

namespace
{
// The group the combo names; false ("failure") when the settings lack it.
bool printColorGroup_current(DuiLib::CComboUI* combo, CColorGroupInfo*& group)
{
    KLOG_SCOPE();
    // The key is the user data of the selected entry, not its visible text. The group found is the
    // settings' own object, so what is set through it is what a later Serialize writes.
    const std::wstring key = DUI_Helper::comboBox_2_str_userData(combo);
    if (!GC_Helper::ColorGroup().ItemInfo_by_Key(key, group))
    {
        KLOG(Error) << "failure: no colour group " << StringUtils::wstring_2_string(key);
        return false;
    }
    return true;
}

// The unused front and back nozzles of a colour for A unused nozzles of T (H = T / 2) by the colour's
// abandon placement; false for a placement that leaves the boxes as they are.
bool printColorGroup_placement(int placement, int unused, int half, int& front, int& back)
{
    // In each placement handled here front and back add up to the unused count. Apply relies on
    // this, because it wants the same sum in every row.
    switch (placement)
    {
    case 1:
        front = unused;
        back = 0;
        return true;
    case 2:
        front = 0;
        back = unused;
        return true;
    case 3:
        // Fills the front up to half and puts the rest at the back. With half 200, 100 unused
        // nozzles give front 100 and back 0, while 300 give front 200 and back 100.
        front = unused <= half ? unused : half;
        back = unused <= half ? 0 : unused - half;
        return true;
    case 4:
        // The mirror image of placement 3: with half 200, 300 unused nozzles give back 200 and
        // front 100.
        front = unused <= half ? 0 : unused - half;
        back = unused <= half ? unused : half;
        return true;
    default:
        return false;
    }
}
} // namespace

// State of the page that is defined only here. The unique_ptr holding it needs the complete type
// where the page is destroyed, so the destructor has to stay below this definition.
struct PrintColorGroup_Control::SDisplay
{
    Info_PrintColorGroup::SDisplayData data;
    // Rows whose controls were never handed to the grid (a colour failed): the page frees them.
    bool rowsOwned = false;
};

PrintColorGroup_Control::PrintColorGroup_Control(DuiLib::CPaintManagerUI* pm)
    : ICustomNotifier(pm), m_pm(pm), m_display(std::make_unique<SDisplay>())
{
}

// Unsubscribes before anything is freed, so that no notification meets rows that are gone. Rows
// the grid has taken are not deleted here.
PrintColorGroup_Control::~PrintColorGroup_Control()
{
    Notifier_Remove();
    Rows_Free();
}

void PrintColorGroup_Control::Rows_Free()
{
    // Without the flag the controls belong to the grid and only the pointers are dropped; deleting
    // them here would free them twice.
    if (m_display->rowsOwned)
    {
        for (const SColorRow& row : m_rows)
        {
            // Deleting a null pointer does nothing, so a control that could not be made needs no
            // test.
            for (DuiLib::CControlUI* control : std::initializer_list<DuiLib::CControlUI*>{row.enable, row.backLabel, row.back,
                                                                                          row.frontLabel, row.front})
                delete control;
        }
    }
    m_rows.clear();
    m_display->rowsOwned = false;
}

bool PrintColorGroup_Control::Initialize()
{
    KLOG_SCOPE();
    // All pointers start as null because Initialize_Control may stop half-way, and the layout
    // afterwards reads every one of them.
    m_title = m_colorGroup_Label = m_usedNozzle_fractionIndex_Label = nullptr;
    m_colorGroup_Control = m_usedNozzle_fractionIndex_Control = nullptr;
    m_firstRow = m_secondRow = nullptr;
    m_xMirror_CheckBox = m_yMirror_CheckBox = nullptr;
    m_button_Apply = m_button_yPrintDir_Reverse = nullptr;
    m_rowGrid = m_mainGrid = nullptr;
    const bool made = Initialize_Control();
    DUI_Helper::ScrollBar_Enable_Vertical(this, 16);
    DUI_Helper::ScrollBar_Enable_Horizontal(this, 16);
    // Laid out even when the first group failed, so that the page owns every control it made (a
    // layout takes no cell for a control that was not made).
    Initialize_Layout();
    Add(m_mainGrid);
    if (!made)
    {
        KLOG(Error) << "failure: the colour-group controls";
        return false;
    }
    // Subscribed only after full success, since the handlers use the combo, the mirrors and the
    // rows without testing them.
    Notifier_Add();
    return true;
}

// Makes the controls without placing them. The colour rows come last, because loading them reads
// the combo's key, sets the mirror boxes and fills the row grid.
bool PrintColorGroup_Control::Initialize_Control()
{
    KLOG_SCOPE();
    // Kept for the life of the page, not just for building it: the fraction handler later indexes
    // the same list of fractions.
    Info_PrintColorGroup::DisplayData_get(m_display->data);
    const Info_PrintColorGroup::SDisplayData& texts = m_display->data;
    m_title = DUI_Helper::configTitle_create(m_pm, texts.title);
    m_colorGroup_Label = DUI_Helper::label_create(m_pm, texts.colorGroupLabel, true);
    m_colorGroup_Control = ComboUI_Custom::create_instance(m_pm, texts.colorGroupList);
    if (!m_title || !m_colorGroup_Label || !m_colorGroup_Control)
    {
        KLOG(Error) << "failure: the title or the colour-group combo";
        return false;
    }
    // Wrapping labels take their widths from their texts, or they would have none.
    DUI_Helper::Update_FixedSize_by_Text(m_pm, m_colorGroup_Label);
    // A group has to be selected before SubControl_Reload below asks the combo for its key.
    if (m_colorGroup_Control->GetCount() > 0)
        m_colorGroup_Control->SelectItem(0, false, false);
    // Without fractions neither the label nor the combo is made. Their pointers stay null, which
    // Notify tests for.
    if (!texts.usedNozzleFractions.empty())
    {
        m_usedNozzle_fractionIndex_Label = DUI_Helper::label_create(m_pm, texts.usedNozzleLabel, true);
        m_usedNozzle_fractionIndex_Control = ComboUI_Custom::create_instance_int(m_pm, texts.usedNozzleList);
        DUI_Helper::Update_FixedSize_by_Text(m_pm, m_usedNozzle_fractionIndex_Label);
    }
    m_xMirror_CheckBox = CheckBoxUI_Custom::create_instance(m_pm, texts.xMirrorLabel);
    m_yMirror_CheckBox = CheckBoxUI_Custom::create_instance(m_pm, texts.yMirrorLabel);
    m_rowGrid = new GridLayoutUI(1);
    m_rowGrid->SetChildPadding(8);
    m_rowGrid->SetInset(RECT{0, 0, 0, 0});
    DUI_Helper::ScrollBar_Enable_Vertical(m_rowGrid, 16);
    m_button_Apply = ButtonUI_Custom::create_instance(m_pm, texts.lastText);
    // Made only when Is_Emulate_CertainPC holds; otherwise the pointer stays null, and both the
    // layout and Notify test it.
    if (GC_Helper::Is_Emulate_CertainPC())
        m_button_yPrintDir_Reverse = ButtonUI_Custom::create_instance(m_pm, L"yPrintDir_Reverse");
    if (!m_xMirror_CheckBox || !m_yMirror_CheckBox || !m_button_Apply)
    {
        KLOG(Error) << "failure: the mirrors or the Apply button";
        return false;
    }
    // The main grid does not exist yet, so this first load sizes only the row grid;
    // Initialize_Layout does the outer sizing.
    if (!SubControl_Reload())
    {
        KLOG(Error) << "failure: the first colour group";
        return false;
    }
    return true;
}

// Stacks the title, the group row, the mirror row, the colour rows and the button bar in one
// column. Sizes are fixed from the inside out: each row gets its preferred size before the main
// grid is asked for its own, which then covers them.
bool PrintColorGroup_Control::Initialize_Layout()
{
    KLOG_SCOPE();
    m_mainGrid = new GridLayoutUI(1);
    m_mainGrid->Spacing(4, 4);
    m_mainGrid->Margins(8, 8, 8, 8);
    DUI_Helper::SetBkImage_Common_Setting_Control(m_mainGrid);
    m_mainGrid->AddData(m_title, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);

    m_firstRow = new RowLayoutUI(RowLayoutUI::Orientation_Horizontal);
    m_firstRow->Spacing(4, 4);
    for (DuiLib::CControlUI* control : std::initializer_list<DuiLib::CControlUI*>{
             m_colorGroup_Label, m_colorGroup_Control, m_usedNozzle_fractionIndex_Label, m_usedNozzle_fractionIndex_Control})
        m_firstRow->AddData(control);
    DUI_Helper::set_fixed_size(m_firstRow, m_firstRow->PreferredContainerSize());
    m_mainGrid->AddData(m_firstRow, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);

    m_secondRow = new RowLayoutUI(RowLayoutUI::Orientation_Horizontal);
    m_secondRow->Spacing(4, 4);
    m_secondRow->AddData(m_xMirror_CheckBox);
    m_secondRow->AddData(m_yMirror_CheckBox);
    DUI_Helper::set_fixed_size(m_secondRow, m_secondRow->PreferredContainerSize());
    m_mainGrid->AddData(m_secondRow, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);

    m_mainGrid->AddData(m_rowGrid, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);

    // A second column exists only for the reverse button, so Apply stays in the last column,
    // aligned right, in both cases.
    auto* bottom = new GridLayoutUI(m_button_yPrintDir_Reverse ? 2 : 1);
    bottom->Spacing(4, 4);
    if (m_button_yPrintDir_Reverse)
        bottom->AddData(m_button_yPrintDir_Reverse, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center, false, false);
    bottom->AddData(m_button_Apply, GridLayoutHAlignment_Right, GridLayoutVAlignment_Center, true, false);
    DUI_Helper::set_fixed_size(bottom, bottom->PreferredContainerSize());
    m_mainGrid->AddData(bottom, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);

    DUI_Helper::set_fixed_size(m_mainGrid, m_mainGrid->PreferredContainerSize());
    return true;
}

// Shows the selected group's mirrors and rebuilds its colour rows. The numbers come from the
// stored group, so anything typed but not applied is lost.
bool PrintColorGroup_Control::SubControl_Reload()
{
    KLOG_SCOPE();
    CColorGroupInfo* group = nullptr;
    // Looked up before anything is touched, so an unknown key leaves the present rows in place.
    if (!printColorGroup_current(m_colorGroup_Control, group))
        return false;
    DUI_Helper::bool_2_checkBox(group->attribute().IsMirrorX, m_xMirror_CheckBox);
    DUI_Helper::bool_2_checkBox(group->attribute().IsMirrorY, m_yMirror_CheckBox);

    // The grid lets go of its controls first. Rows_Free then deletes only rows left over from a
    // load that failed and otherwise just forgets the pointers.
    m_rowGrid->ClearData(true);
    Rows_Free();
    // Until the grid takes them, the rows are the page's to free.
    m_display->rowsOwned = true;
    // On failure the rows made so far stay in m_rows with the flag set, and the next reload or the
    // destructor frees them.
    if (!SubControl_Create())
    {
        KLOG(Error) << "failure: the colour rows of " << StringUtils::wstring_2_string(group->Key);
        return false;
    }
    // One column for each control of a row, in the order of the list below: enable box, back
    // label, back count, front label, front count. The grid was created with one column, so this
    // has to be set before the cells are added.
    m_rowGrid->ColumnCount(5);
    for (const SColorRow& row : m_rows)
    {
        for (DuiLib::CControlUI* control : std::initializer_list<DuiLib::CControlUI*>{row.enable, row.backLabel, row.back, row.frontLabel, row.front})
            m_rowGrid->AddData(control, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, true);
    }
    // From here the grid has every control. Leaving the flag set would make the next Rows_Free
    // delete them as well.
    m_display->rowsOwned = false;
    m_rowGrid->Layout();
    DUI_Helper::set_fixed_size(m_rowGrid, m_rowGrid->PreferredContainerSize());
    // Null during the first load. Later the outer size must follow, because another group may have
    // more or fewer colours.
    if (m_mainGrid)
    {
        m_mainGrid->Layout();
        DUI_Helper::set_fixed_size(m_mainGrid, m_mainGrid->PreferredContainerSize());
    }
    return true;
}

// Makes one row per colour, described by the colour's first unit. It only appends to m_rows; the
// caller empties the list before and gives the controls to the grid afterwards.
bool PrintColorGroup_Control::SubControl_Create()
{
    KLOG_SCOPE();
    CColorGroupInfo* group = nullptr;
    if (!printColorGroup_current(m_colorGroup_Control, group))
        return false;
    const CSerialize_LocalString& texts = CC_LocalString();
    const std::wstring backText = texts.StringConnect({0, 293}) + L"(" + texts.StringResource(29) + L")";
    const std::wstring frontText = texts.StringConnect({0, 293}) + L"(" + texts.StringResource(173) + L")";
    for (int i = 0; i < group->ColorCount(); ++i)
    {
        SColorGroupUnitInfo unit;
        std::string gbkName;
        // Both lookups come before any control of this row is made, so a failure at colour 2
        // leaves the complete rows 0 and 1 and nothing loose.
        if (!group->ItemInfo_by_Index(i, 0, 0, unit) || !GC_Helper::CartUnit().UnitId_2_ColorName(unit.unitId, gbkName))
        {
            KLOG(Error) << "failure: the unit or colour name of colour " << i;
            return false;
        }
        SColorRow row;
        row.colorIndex = i;
        // The colour name is held as GBK bytes and has to be converted for the wide-character
        // label.
        row.enable = CheckBoxUI_Custom::create_instance(m_pm, StringUtils::string_2_wstring(gbkName, CCharSetName::GBK));
        DUI_Helper::bool_2_checkBox(unit.unitEnable, row.enable);
        row.backLabel = DUI_Helper::label_create(m_pm, backText, true);
        DUI_Helper::Update_FixedSize_by_Text(m_pm, row.backLabel);
        row.back = EditUI_Custom::create_instance(m_pm);
        EditUI_Custom::int32_2_EditUI(group->AbandonNozzleCountOfColor_Back(i), row.back);
        row.frontLabel = DUI_Helper::label_create(m_pm, frontText, true);
        DUI_Helper::Update_FixedSize_by_Text(m_pm, row.frontLabel);
        row.front = EditUI_Custom::create_instance(m_pm);
        EditUI_Custom::int32_2_EditUI(group->AbandonNozzleCountOfColor_Front(i), row.front);
        m_rows.push_back(row);
    }
    return true;
}

// Turns the chosen share of used nozzles into front and back counts for every row. Only the edit
// boxes change; the group keeps its stored counts until Apply.
bool PrintColorGroup_Control::m_usedNozzle_fractionIndex_Control_currentTextChanged()
{
    KLOG_SCOPE();
    CColorGroupInfo* group = nullptr;
    if (!printColorGroup_current(m_colorGroup_Control, group))
        return false;
    const std::vector<CFraction>& fractions = m_display->data.usedNozzleFractions;
    const int index = DUI_Helper::comboBox_2_int32(m_usedNozzle_fractionIndex_Control, 0);
    // The combo's value serves as an index into the fraction list, so it is checked against that
    // list before use.
    if (index < 0 || index >= static_cast<int>(fractions.size()))
    {
        KLOG(Error) << "failure: fraction " << index << " of " << fractions.size();
        return false;
    }
    const CFraction& fraction = fractions[static_cast<size_t>(index)];
    // The unused and used nozzles of colour 0 together give the total, which then serves for all
    // colours. The sum is taken in 64 bits, which also leaves room for the multiplication below.
    const int64_t total = int64_t(group->AbandonNozzleCountOfColor(0)) + group->UsedNozzleLenOfColor(0);
    // Demanding 0 < numerator <= denominator rules out a division by zero and a share above the
    // whole.
    if (fraction.Denominator() <= 0 || fraction.Numerator() <= 0 || fraction.Numerator() > fraction.Denominator())
    {
        KLOG(Error) << "failure: fraction " << StringUtils::wstring_2_string(fraction.name());
        return false;
    }
    // Multiplied before dividing, or 3/4 would already be cut to 0. The result is rounded down:
    // 400 nozzles at 3/4 give 300 used and 100 unused, and 401 at 1/2 give 200 used and 201
    // unused.
    const int64_t used = total * fraction.Numerator() / fraction.Denominator();
    if (used < 0 || used > total)
    {
        KLOG(Error) << "failure: " << used << " used nozzles of " << total;
        return false;
    }
    const int unused = static_cast<int>(total - used);
    // Also rounded down. With a total of 401 and 201 unused, half is 200, so placement 3 gives
    // front 200 and back 1.
    const int half = static_cast<int>(total / 2);
    for (const SColorRow& row : m_rows)
    {
        SColorGroupUnitInfo unit;
        if (!group->ItemInfo_by_Index(row.colorIndex, 0, 0, unit))
        {
            KLOG(Error) << "failure: no first unit of colour " << row.colorIndex;
            return false;
        }
        int front = 0;
        int back = 0;
        // A placement outside 1 to 4 leaves this row's numbers as they are, and the other rows are
        // still filled.
        if (!printColorGroup_placement(unit.abandonPlacement, unused, half, front, back))
            continue;
        EditUI_Custom::int32_2_EditUI(front, row.front);
        EditUI_Custom::int32_2_EditUI(back, row.back);
    }
    return true;
}

bool PrintColorGroup_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    CColorGroupInfo* group = nullptr;
    if (!printColorGroup_current(m_colorGroup_Control, group))
        return false;
    // Every row is checked before anything changes: a rejected Apply, shown to the operator as a
    // failure, must leave nothing behind that a later save of the colour groups would write unasked.
    const int nozzles = GC_Helper::CartUnit().Head_Nozzle_Length();
    // The sum all rows are compared with comes from the first row, so there has to be one.
    if (m_rows.empty())
    {
        KLOG(Error) << "failure: no colour rows";
        return false;
    }
    // A number beyond a 32-bit integer in any field stores none (logged with its text).
    for (const SColorRow& row : m_rows)
    {
        // This pass only tests that each field can be read; the numbers are read again below.
        int value = 0;
        if (!EditUI_Custom::EditUI_2_int32(row.front, 0, value) || !EditUI_Custom::EditUI_2_int32(row.back, 0, value))
            return false;
    }
    // Sums of two 32-bit counts, in 64 bits.
    const int64_t total = int64_t{EditUI_Custom::EditUI_2_int32(m_rows.front().front)} + EditUI_Custom::EditUI_2_int32(m_rows.front().back);
    for (const SColorRow& row : m_rows)
    {
        // Every row must leave the same number of nozzles unused, and fewer than the head has. If
        // the first row is 100 + 50, a row of 150 + 0 passes and one of 100 + 40 is refused. With
        // a head of 400, 200 + 200 is refused because no nozzle would remain.
        const int64_t front = EditUI_Custom::EditUI_2_int32(row.front);
        const int64_t back = EditUI_Custom::EditUI_2_int32(row.back);
        // A negative count would make the used nozzle length pass the nozzles the heads have.
        if (front < 0 || back < 0 || front + back != total || front + back >= nozzles)
        {
            KLOG(Error) << "failure: colour " << row.colorIndex << ": front " << front << " + back " << back << ", first row "
                        << total << ", head " << nozzles;
            return false;
        }
    }
    // The mirrors are changed in a copy of the whole attribute set, so the other attributes go
    // back as they were.
    CColorGroupInfo::SAttribute attribute = group->attribute();
    attribute.IsMirrorX = DUI_Helper::checkBox_2_bool(m_xMirror_CheckBox);
    attribute.IsMirrorY = DUI_Helper::checkBox_2_bool(m_yMirror_CheckBox);
    if (!group->attribute(attribute))
    {
        KLOG(Error) << "failure: the mirrors were not stored";
        return false;
    }
    // The values go to the loaded group first; the Serialize calls below save them.
    for (const SColorRow& row : m_rows)
    {
        if (!group->AbandonNozzleCountOfColor_Back_Set(row.colorIndex, EditUI_Custom::EditUI_2_int32(row.back)) ||
            !group->AbandonNozzleCountOfColor_Front_Set(row.colorIndex, EditUI_Custom::EditUI_2_int32(row.front)) ||
            !group->Enable_Set(row.colorIndex, DUI_Helper::checkBox_2_bool(row.enable)))
        {
            KLOG(Error) << "failure: colour " << row.colorIndex << " was not stored";
            return false;
        }
    }
    // Apply counts as successful only when both saves succeed, and the second is not tried after
    // the first has failed.
    if (!GC_Helper::ColorGroup().Serialize())
    {
        KLOG(Error) << "failure: the colour-group settings were not saved";
        return false;
    }
    if (!GC_Helper::CaliInfo_Vertical().Serialize())
    {
        KLOG(Error) << "failure: the vertical calibration settings were not saved";
        return false;
    }
    return true;
}

// Takes effect and is saved at once, without Apply. Mirrors and numbers changed on the page but
// not applied are not part of it.
bool PrintColorGroup_Control::m_button_yPrintDir_Reverse_Click()
{
    KLOG_SCOPE();
    CColorGroupInfo* group = nullptr;
    if (!printColorGroup_current(m_colorGroup_Control, group))
        return false;
    // Whatever is not Positive becomes Positive, so a second click undoes the first when the
    // direction was Positive or Negative.
    const EDirectionGeneral reversed =
        group->attribute().YPrintDir == EDirectionGeneral::Positive ? EDirectionGeneral::Negative : EDirectionGeneral::Positive;
    if (!group->adjust_yPrintDir(reversed) || !GC_Helper::ColorGroup().Serialize())
    {
        KLOG(Error) << "failure: the Y print direction was not stored";
        return false;
    }
    return true;
}

void PrintColorGroup_Control::Notify(DuiLib::TNotifyUI& msg)
{
    // A null sender would equal the pointer of any control that was not made, so it is turned away
    // before the comparisons.
    if (!msg.pSender)
        return;
    if (msg.sType == DUI_MSGTYPE_ITEMSELECT)
    {
        if (msg.pSender == m_colorGroup_Control)
            SubControl_Reload();
        else if (m_usedNozzle_fractionIndex_Control && msg.pSender == m_usedNozzle_fractionIndex_Control)
            m_usedNozzle_fractionIndex_Control_currentTextChanged();
    }
    else if (msg.sType == DUI_MSGTYPE_CLICK)
    {
        if (msg.pSender == m_button_Apply)
        {
            // The operator is told only success or failure; the log holds the reason.
            if (Update_UI_2_ConfigFile())
                MessageBoxUI::MsgBox_Success(m_pm->GetPaintWindow());
            else
                MessageBoxUI::MsgBox_Failure(m_pm->GetPaintWindow());
        }
        else if (m_button_yPrintDir_Reverse && msg.pSender == m_button_yPrintDir_Reverse)
            m_button_yPrintDir_Reverse_Click();
    }
}
