/*
 * Shows one row for each seam between neighbouring heads of the base colour, next to the settings
 * of the pattern to print. Pattern settings are stored when a changed field loses focus or a base
 * colour is picked; seam values wait in their fields until Apply or Print. The seam setters work
 * in memory and one Serialize ends the pass, while OverlapLists_Snapshot puts the lists back if a
 * step fails. Bulk operations on abandoned nozzles are chosen in a combo box but run later, from a
 * posted window message.
 */
#include "Cali_HeadOverlap_Print_Control.h"

#include <string>

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_CaliConfig_LineLocation.h"
#include "CSerialize_CaliInfo_Vertical.h"
#include "CSerialize_ColorGroup.h"
#include "CaliHeadAlign_Common.h"
#include "CaliPageFrame.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EAbandonOperation.h"
#include "EPrintType.h"
#include "EditUI_Custom.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "GroupBoxUI_Custom.h"
#include "Info_Cali_HeadOverlap.h"
#include "MessageBoxUI.h"
#include "Osmiral.h"
#include "PrintQueueManager_Base.h"

using CaliPageFrame::Failure;

namespace
{
// The vertical calibration results as they were before a pass of Apply or a bulk operation: a
// refusal half way puts them back, so no later write of the results stores half a change.
class OverlapLists_Snapshot
{
public:
    // Has to be constructed before the first setter of a pass, because it takes the three lists as
    // they stand at that moment. The members are vectors held by value, so later changes to the
    // calibration do not reach them.
    OverlapLists_Snapshot()
        : m_offsets(GC_Helper::CaliInfo_Vertical().UnitOffset_list()), m_overlaps(GC_Helper::CaliInfo_Vertical().HeadOverlap_list()),
          m_percents(GC_Helper::CaliInfo_Vertical().HeadOverlapInkPercent_list())
    {
    }
    // The page's own "failure" line stays; this only restores memory.
    bool Restore(const std::string& context) const
    {
        // The three lists go back together, even if the failing step touched only one of them.
        CSerialize_CaliInfo_Vertical& vertical = GC_Helper::CaliInfo_Vertical();
        vertical.UnitOffset_list_Set(m_offsets, false);
        vertical.HeadOverlap_list_Set(m_overlaps, false);
        vertical.HeadOverlapInkPercent_list_Set(m_percents, false);
        // Handing on the result of Failure lets a caller restore, report and leave in a single
        // return statement.
        return Failure(context);
    }

private:
    std::vector<SCaliVertical_UnitOffset> m_offsets;
    std::vector<SCaliVertical_HeadOverlap> m_overlaps;
    std::vector<SHeadOverlapInkPercent> m_percents;
};

std::wstring HeadOverlap_HeadName(int head)
{
    // Heads count from 0 in the code and from 1 on the screen: head 0 reads "L1", head 2 reads
    // "L3".
    return L"L" + std::to_wstring(head + 1);
}
} // namespace

Cali_HeadOverlap_Print_Control::Cali_HeadOverlap_Print_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm)
{
    KLOG_SCOPE();
    // A page whose build stopped is shown as far as it got.
    if (!Initialize_Control())
        Failure("controls");
    Initialize_Layout();
    // Also registers the page as a message filter of the window, removed again with the page.
    Notifier_Add();
}

Cali_HeadOverlap_Print_Control::~Cali_HeadOverlap_Print_Control()
{
    Notifier_Remove();
}

int Cali_HeadOverlap_Print_Control::CurrentColor() const
{
    // Read from the stored settings, not from the combo box. A newly picked colour therefore
    // counts only after Update_UI_2_ConfigFile has stored it, and code that needs the new colour
    // has to store first.
    return GC_Helper::CaliConfig_LineLocation().HeadOverlapImage().baseColor;
}

bool Cali_HeadOverlap_Print_Control::Initialize_Control()
{
    KLOG_SCOPE();
    DuiLib::CPaintManagerUI* pm = paintManager_get();
    // Comes first because the labels, the colour list and the button texts below are taken from
    // m_displayData.
    if (!Info_Cali_HeadOverlap_Print::DisplayData_get(m_displayData))
        return Failure("page texts");
    const CSerialize_LocalString& strings = CC_LocalString();
    m_title_Label = DUI_Helper::configTitle_create(pm, m_displayData.title);
    m_baseColor_Label = CaliHeadAlign_Common::Label_create(pm, m_displayData.baseColorLabel);
    m_baseColor_Control = ComboUI_Custom::create_instance_int(pm, m_displayData.baseColorList);
    m_overlap_GroupBox = GroupBoxUI_Custom::create_instance(pm, m_displayData.overlapLabel);
    m_fontSize_Label = CaliHeadAlign_Common::Label_create(pm, m_displayData.fontSizeLabel);
    m_fontSize_Control = DUI_Helper::editBox_create(pm, true);
    // Each stored edit is tied to an EditShownValue as soon as it exists. Notify_KillFocus asks it
    // whether the text was changed, and the store takes the values through it. The seam fields
    // have none, as they are not stored on focus loss.
    m_shown_fontSize = EditShownValue(m_fontSize_Control, EditShownValue::Form_Plain());
    m_lineWidth_Label = CaliHeadAlign_Common::Label_create(pm, m_displayData.lineWidthLabel);
    m_lineWidth_Control = DUI_Helper::editBox_create(pm, true);
    m_shown_lineWidth = EditShownValue(m_lineWidth_Control, EditShownValue::Form_Length(2));
    m_intersection_Label = CaliHeadAlign_Common::Label_create(pm, m_displayData.intersectionLabel);
    m_intersection_Control = DUI_Helper::editBox_create(pm, true);
    m_shown_intersection = EditShownValue(m_intersection_Control, EditShownValue::Form_Length(2));
    m_thirdLength_Label = CaliHeadAlign_Common::Label_create(pm, m_displayData.thirdLengthLabel);
    m_thirdLength_Control = DUI_Helper::editBox_create(pm, true);
    m_shown_thirdLength = EditShownValue(m_thirdLength_Control, EditShownValue::Form_Length(2));
    m_abandonOperation_Label = CaliHeadAlign_Common::Label_create(pm, strings.StringResource(0));
    std::vector<std::pair<int, std::wstring>> operations;
    // The items carry the values 1 to 5. AbandonOperation_Post ignores 1, so that entry can be
    // selected without starting anything; 2 to 5 start an operation.
    for (int value = 1; value <= 5; ++value)
        operations.emplace_back(value, Enum_2_String::from_EAbandonOperation(EAbandonOperation(value)));
    m_abandonOperation_Control = ComboUI_Custom::create_instance_int(pm, operations);
    m_button_Apply = ButtonUI_Custom::create_instance(pm, m_displayData.buttonText1);
    m_button_Print = ButtonUI_Custom::create_instance(pm, m_displayData.buttonText2);
    // The rows can be built before the combo box is filled, since they take their colour from the
    // settings. The group box must exist by now, because the rows are placed in it.
    if (!SubControl_Reload())
        return Failure("seam rows");
    return Update_ConfigFile_2_UI();
}

bool Cali_HeadOverlap_Print_Control::Initialize_Layout()
{
    KLOG_SCOPE();
    auto* abandon = new GridLayoutUI(2);
    abandon->Spacing(4, 4);
    abandon->Margins(0, 0, 0, 0);
    abandon->AddData(m_abandonOperation_Label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, true);
    abandon->AddData(m_abandonOperation_Control, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    // The two inner grids get their fixed sizes before they are added, so that m_layout_button is
    // measured with its contents already sized.
    DUI_Helper::set_fixed_size(abandon, abandon->PreferredContainerSize());
    auto* buttons = new GridLayoutUI(2);
    buttons->Spacing(4, 4);
    buttons->Margins(0, 0, 0, 0);
    buttons->AddData(m_button_Apply, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    buttons->AddData(m_button_Print, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    DUI_Helper::set_fixed_size(buttons, buttons->PreferredContainerSize());
    m_layout_button = new GridLayoutUI(2);
    m_layout_button->Spacing(4, 4);
    m_layout_button->AddData(abandon, GridLayoutHAlignment_Left, GridLayoutVAlignment_Fill, true, false);
    m_layout_button->AddData(buttons, GridLayoutHAlignment_Right, GridLayoutVAlignment_Fill, true, false);
    DUI_Helper::set_fixed_size(m_layout_button, m_layout_button->PreferredContainerSize());

    // Four columns hold two label and field pairs side by side. The title, the seam box and the
    // button bar span all four; the base colour combo box spans the three that are left beside its
    // label.
    m_layout_main = new GridLayoutUI(4);
    m_layout_main->SetChildPadding(4);
    m_layout_main->SetInset(RECT{8, 8, 8, 8});
    DUI_Helper::SetBkImage_Common_Setting_Control(m_layout_main);
    m_layout_main->AddData(GridData(m_title_Label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false, 4, 1));
    m_layout_main->AddData(m_baseColor_Label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, true);
    m_layout_main->AddData(GridData(m_baseColor_Control, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true, 3, 1));
    m_layout_main->AddData(GridData(m_overlap_GroupBox, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true, 4, 1));
    const std::pair<DuiLib::CControlUI*, DuiLib::CControlUI*> look[] = {
        {m_fontSize_Label, m_fontSize_Control},
        {m_lineWidth_Label, m_lineWidth_Control},
        {m_intersection_Label, m_intersection_Control},
        {m_thirdLength_Label, m_thirdLength_Control},
    };
    // The four pairs fill eight cells, which makes two grid rows.
    for (const auto& [label, field] : look)
    {
        m_layout_main->AddData(label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, true);
        m_layout_main->AddData(field, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    }
    m_layout_main->AddData(GridData(m_layout_button, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false, 4, 1));
    const SIZE size = m_layout_main->PreferredContainerSize();
    DUI_Helper::set_fixed_size(m_layout_main, size);
    // The page takes the size of its only grid, here and again in SubControl_Layout, so the two
    // stay equal.
    DUI_Helper::set_fixed_size(this, size);
    Add(m_layout_main);
    return true;
}

// Throws the seam rows away and builds them again for the stored base colour. Values typed into
// the old rows but not applied are lost with them.
bool Cali_HeadOverlap_Print_Control::SubControl_Reload()
{
    KLOG_SCOPE();
    if (m_overlap_GroupBox)
        m_overlap_GroupBox->RemoveAll();
    // The grid pointer and the rows refer to controls that were just taken out of the box, so both
    // are dropped before anything can use them again.
    m_layout_overlap = nullptr;
    m_rows.clear();
    if (!SubControl_Create())
        return Failure("create the seam rows");
    if (!SubControl_Layout())
        return Failure("lay out the seam rows");
    return true;
}

bool Cali_HeadOverlap_Print_Control::SubControl_Create()
{
    KLOG_SCOPE();
    DuiLib::CPaintManagerUI* pm = paintManager_get();
    CColorGroupInfo group;
    if (!GC_Helper::Pattern_ColorGroupInfo(group))
        return Failure("pattern colour group");
    const CSerialize_LocalString& strings = CC_LocalString();
    const int heads = group.HeadCountOfColor(CurrentColor());
    // A colour with n heads has n - 1 seams. With 3 heads k takes the values 0 and 1, for the
    // seams L1 - L2 and L2 - L3; with one head or none the loop does not run and no row is made.
    for (int k = 0; k + 1 < heads; ++k)
    {
        SOverlapRow row;
        row.index = k;
        // Left empty here: the text contains the current overlap, which
        // Update_OverlapProperty_2_UI fills in once the rows exist.
        row.overlap_Label = DUI_Helper::label_create(pm, L"", false);
        row.overlap_Control = DUI_Helper::editBox_create(pm, true);
        // Seam k has two sides, the tail of head k and the head of head k + 1. Each side has its
        // own count of abandoned nozzles, so each gets its own field, labelled with the head it
        // belongs to.
        row.abandonTail_Label = CaliHeadAlign_Common::Label_create(pm, strings.StringConnect({HeadOverlap_HeadName(k), strings.StringResource(0)}));
        row.abandonTail_Control = EditUI_Custom::create_instance(pm);
        row.abandonHead_Label = CaliHeadAlign_Common::Label_create(pm, strings.StringConnect({HeadOverlap_HeadName(k + 1), strings.StringResource(0)}));
        row.abandonHead_Control = EditUI_Custom::create_instance(pm);
        row.inkPercent_Label = CaliHeadAlign_Common::Label_create(pm, strings.StringResource(210) + L"(%)");
        row.inkPercent_Control = DUI_Helper::editBox_create(pm, true);
        // The row is copied into the list, but it holds only the index and control pointers, so
        // the copy refers to the same controls.
        m_rows.push_back(row);
    }
    if (!Update_OverlapProperty_2_UI())
        return Failure("seam values");
    return true;
}

bool Cali_HeadOverlap_Print_Control::SubControl_Layout()
{
    KLOG_SCOPE();
    if (!m_overlap_GroupBox)
        return true;
    DuiLib::CPaintManagerUI* pm = paintManager_get();
    // Eight columns take the four label and field pairs of a seam, so each seam fills exactly one
    // grid row.
    m_layout_overlap = new GridLayoutUI(8);
    m_layout_overlap->Spacing(4, 4);
    m_layout_overlap->Margins(0, 0, 0, 0);
    for (const SOverlapRow& row : m_rows)
    {
        // This label was created without text and got it afterwards, so its size has to be taken
        // from the text now.
        DUI_Helper::Update_FixedSize_by_Text(pm, row.overlap_Label);
        const std::pair<DuiLib::CControlUI*, DuiLib::CControlUI*> cells[] = {
            {row.overlap_Label, row.overlap_Control},
            {row.abandonTail_Label, row.abandonTail_Control},
            {row.abandonHead_Label, row.abandonHead_Control},
            {row.inkPercent_Label, row.inkPercent_Control},
        };
        for (const auto& [label, field] : cells)
        {
            m_layout_overlap->AddData(label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, true);
            m_layout_overlap->AddData(field, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
        }
    }
    // A colour with one head has no seam: the box stays, empty.
    m_layout_overlap->SetVisible(!m_rows.empty());
    DUI_Helper::adjust_fixed_size(m_overlap_GroupBox, m_layout_overlap->PreferredContainerSize());
    m_overlap_GroupBox->Add(m_layout_overlap);
    // Still null on the first build, where the rows are made before Initialize_Layout runs. On a
    // later reload the number of seams may differ, so the outer grid and the page have to be
    // measured again.
    if (m_layout_main)
    {
        m_layout_main->UpdateData(m_overlap_GroupBox);
        // The grid's own fixed size follows too, or a taller seam box would be cut off.
        const SIZE size = m_layout_main->PreferredContainerSize();
        DUI_Helper::set_fixed_size(m_layout_main, size);
        m_layout_main->Layout();
        DUI_Helper::set_fixed_size(this, size);
    }
    return true;
}

// Fills the rows from the settings and stops at the first value that cannot be read, which leaves
// the rows before it refreshed and those after it as they were. It overwrites all fields of a row,
// including typed values that were not applied.
bool Cali_HeadOverlap_Print_Control::Update_OverlapProperty_2_UI()
{
    KLOG_SCOPE();
    CColorGroupInfo group;
    if (!GC_Helper::Pattern_ColorGroupInfo(group))
        return Failure("pattern colour group");
    const int colour = CurrentColor();
    for (const SOverlapRow& row : m_rows)
    {
        const int k = row.index;
        int overlap = 0, tail = 0, head = 0, percent = 0;
        if (!GC_Helper::OverlapNozzles_Head_Get(group, colour, k + 1, overlap))
            return Failure("overlap of seam " + std::to_string(k));
        // The label shows the overlap in force and the field beside it takes a change to it. An
        // overlap of 12 on seam 0 reads "L1 - L2 [ 12 ]", with 0 in the field.
        row.overlap_Label->SetText((HeadOverlap_HeadName(k) + L" - " + HeadOverlap_HeadName(k + 1) + L" [ " + std::to_wstring(overlap) + L" ]").c_str());
        // Back to 0 because the field is a difference: a change left standing after it was applied
        // would be added once more by the next Apply.
        EditUI_Custom::int32_2_EditUI(0, row.overlap_Control);
        if (!GC_Helper::OverlapNozzleAbandon_Pattern_Tail_Get(colour, k, tail))
            return Failure("tail abandon of seam " + std::to_string(k));
        EditUI_Custom::int32_2_EditUI(tail, row.abandonTail_Control);
        if (!GC_Helper::OverlapNozzleAbandon_Pattern_Head_Get(colour, k + 1, head))
            return Failure("head abandon of seam " + std::to_string(k));
        EditUI_Custom::int32_2_EditUI(head, row.abandonHead_Control);
        // Read from the tail side alone, as Update_UI_2_OverlapProperty writes the same percent to
        // both sides of the seam.
        if (!GC_Helper::OverlapInkPercent_Pattern_Tail_Get(colour, k, percent))
            return Failure("ink percent of seam " + std::to_string(k));
        EditUI_Custom::int32_2_EditUI(percent, row.inkPercent_Control);
    }
    return true;
}

// Writes the rows to the vertical calibration as one unit: check all fields, take the snapshot,
// set overlaps, ink percents and abandoned nozzles in memory, then save once. Any refusal after
// the snapshot brings the lists back to where they were.
bool Cali_HeadOverlap_Print_Control::Update_UI_2_OverlapProperty()
{
    KLOG_SCOPE();
    CColorGroupInfo group;
    if (!GC_Helper::Pattern_ColorGroupInfo(group))
        return Failure("pattern colour group");
    const int colour = CurrentColor();
    // A number beyond a 32-bit integer in any field changes nothing (logged with its text).
    for (const SOverlapRow& row : m_rows)
    {
        const std::initializer_list<DuiLib::CEditUI*> fields{row.overlap_Control, row.inkPercent_Control, row.abandonTail_Control,
                                                             row.abandonHead_Control};
        // All fields of all rows are checked before the first setter runs. The loops below read
        // them with the form of EditUI_2_int32 that reports no failure, so they depend on this
        // pass.
        for (DuiLib::CEditUI* edit : fields)
        {
            int value = 0;
            if (!EditUI_Custom::EditUI_2_int32(edit, 0, value))
                return Failure("a value beyond a 32-bit integer");
        }
    }
    // Taken after the checks, which change nothing, and before the first setter, so it holds the
    // state to return to.
    const OverlapLists_Snapshot before;
    for (const SOverlapRow& row : m_rows)
    {
        const int change = EditUI_Custom::EditUI_2_int32(row.overlap_Control);
        // An untouched field holds 0, and its seam is skipped. A typed -2 on row 0 is handed on as
        // -2.0 for head 1, the second head of that seam.
        if (change == 0)
            continue;
        if (!GC_Helper::OverlapNozzles_Head_Update(group, colour, row.index + 1, static_cast<double>(change), true, false))
            return before.Restore("overlap of seam " + std::to_string(row.index));
    }
    for (const SOverlapRow& row : m_rows)
    {
        const int percent = EditUI_Custom::EditUI_2_int32(row.inkPercent_Control);
        // One percent serves the whole seam, so the tail of one head and the head of the next are
        // set together; setting only one would let the sides drift apart while the page shows the
        // tail's value.
        if (!GC_Helper::OverlapInkPercent_Pattern_Tail_Set(colour, row.index, percent, false) ||
            !GC_Helper::OverlapInkPercent_Pattern_Head_Set(colour, row.index + 1, percent, false))
            return before.Restore("ink percent of seam " + std::to_string(row.index));
    }
    for (const SOverlapRow& row : m_rows)
    {
        // Unlike the ink percent, the two sides are set from separate fields and may differ.
        if (!GC_Helper::OverlapNozzleAbandon_Pattern_Tail_Set(colour, row.index, EditUI_Custom::EditUI_2_int32(row.abandonTail_Control), false) ||
            !GC_Helper::OverlapNozzleAbandon_Pattern_Head_Set(colour, row.index + 1, EditUI_Custom::EditUI_2_int32(row.abandonHead_Control), false))
            return before.Restore("abandoned nozzles of seam " + std::to_string(row.index));
    }
    // The setters above were all told not to save, so this is the single write of the pass. If it
    // fails, memory is put back as well and does not run ahead of what was saved.
    if (!GC_Helper::CaliInfo_Vertical().Serialize())
        return before.Restore("write the vertical calibration");
    // Only now: a refused pass leaves the typed changes in their fields.
    for (const SOverlapRow& row : m_rows)
        EditUI_Custom::int32_2_EditUI(0, row.overlap_Control);
    return true;
}

bool Cali_HeadOverlap_Print_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    CSerialize_CaliConfig_LineLocation& config = GC_Helper::CaliConfig_LineLocation();
    // A copy of the stored settings: members not set below keep their values, and nothing reaches
    // the settings until HeadOverlapImage_Set.
    SHeadOverlapImage image = config.HeadOverlapImage();
    image.baseColor = DUI_Helper::comboBox_2_int32(m_baseColor_Control, 0);
    // An edit still showing its text stands for the exact stored value (lengths in mm).
    const int32_t fontSize = m_shown_fontSize.int32_get(0);
    image.fontSize = static_cast<float>(fontSize);
    image.lineWidth = m_shown_lineWidth.float_get(0.0f);
    image.intersection = m_shown_intersection.float_get(0.0f);
    image.thirdLength = m_shown_thirdLength.float_get(0.0f);
    if (!config.HeadOverlapImage_Set(image, true))
        return Failure("store the head overlap pattern");
    // Accepted only after the store has succeeded; on a refusal the function has already returned
    // and the earlier shown values stay in force.
    m_shown_fontSize.accept_int32(fontSize);
    m_shown_lineWidth.accept_float(image.lineWidth);
    m_shown_intersection.accept_float(image.intersection);
    m_shown_thirdLength.accept_float(image.thirdLength);
    return true;
}

bool Cali_HeadOverlap_Print_Control::Update_ConfigFile_2_UI()
{
    KLOG_SCOPE();
    const SHeadOverlapImage& image = GC_Helper::CaliConfig_LineLocation().HeadOverlapImage();
    // By the items' values: a list without discarded colours keeps the stored index.
    DUI_Helper::int32_2_comboBox(image.baseColor, m_baseColor_Control);
    // The settings hold the font size as a float while the field works with whole numbers, hence
    // the conversion before it is shown.
    m_shown_fontSize.show_int32(CaliPage_FontSize_Whole(image.fontSize));
    m_shown_lineWidth.show_float(image.lineWidth);
    m_shown_intersection.show_float(image.intersection);
    m_shown_thirdLength.show_float(image.thirdLength);
    return true;
}

bool Cali_HeadOverlap_Print_Control::On_UIData_Changed()
{
    KLOG_SCOPE();
    if (!Update_UI_2_ConfigFile())
        return Failure("store");
    // Reading back after the store makes the fields show what the settings now hold, not the text
    // as it was typed.
    if (!Update_ConfigFile_2_UI())
        return Failure("reload");
    return true;
}

bool Cali_HeadOverlap_Print_Control::Apply()
{
    KLOG_SCOPE();
    // The seams go first, while the stored colour is still the one the rows were filled for; the
    // pattern store further down writes the colour of the combo box. The seams are saved by the
    // time the pattern is stored, so a failure there does not take them back.
    if (!Update_UI_2_OverlapProperty())
        return Failure("seams to the settings");
    if (!Update_OverlapProperty_2_UI())
        return Failure("seams from the settings");
    if (!Update_UI_2_ConfigFile())
        return Failure("pattern to the settings");
    if (!Update_ConfigFile_2_UI())
        return Failure("pattern from the settings");
    return true;
}

bool Cali_HeadOverlap_Print_Control::m_button_Print_clicked()
{
    KLOG_SCOPE();
    // Nothing is queued when the values could not be applied, so the pattern is not printed with
    // settings that differ from the fields.
    if (!Apply())
        return Failure("apply before print");
    // A refusal of the queue is not reported here.
    Osmiral::PrintQueueManager_get().PrintPattern(EPrintType::Pattern_HeadOverlap);
    return true;
}

bool Cali_HeadOverlap_Print_Control::m_button_Apply_clicked(DuiLib::CControlUI* sender)
{
    KLOG_SCOPE();
    // Clicks of the whole page arrive here. Print includes its own Apply, and a click from a
    // control other than the two buttons counts as success without doing anything.
    if (sender == m_button_Print)
        return m_button_Print_clicked();
    if (sender == m_button_Apply && !Apply())
        return Failure("apply");
    return true;
}

void Cali_HeadOverlap_Print_Control::Notify(DuiLib::TNotifyUI& msg)
{
    CaliPageFrame::Notify_Dispatch(this, msg,
                                   {.killFocus = [this](DuiLib::CControlUI* sender) { Notify_KillFocus(sender); },
                                    .itemSelect =
                                        [this](DuiLib::CControlUI* sender) {
                                            // Only posts a message; the operation itself runs from
                                            // MessageHandler.
                                            if (sender == m_abandonOperation_Control)
                                                AbandonOperation_Post();
                                            else if (sender == m_baseColor_Control)
                                            {
                                                // The order matters: SubControl_Reload asks
                                                // CurrentColor, which reads the settings. Rebuilding
                                                // before the store would bring up the seams of the
                                                // previous colour again.
                                                On_UIData_Changed();
                                                SubControl_Reload();
                                            }
                                        },
                                    .click = [this](DuiLib::CControlUI* sender) { m_button_Apply_clicked(sender); }});
}

bool Cali_HeadOverlap_Print_Control::Notify_KillFocus(DuiLib::CControlUI* sender)
{
    KLOG_SCOPE();
    // Stays null for a sender that is not one of the four pattern fields, and the check below then
    // ends the call without a store.
    const EditShownValue* shown = nullptr;
    if (sender == m_fontSize_Control)
        shown = &m_shown_fontSize;
    else if (sender == m_lineWidth_Control)
        shown = &m_shown_lineWidth;
    else if (sender == m_intersection_Control)
        shown = &m_shown_intersection;
    else if (sender == m_thirdLength_Control)
        shown = &m_shown_thirdLength;
    // The seam fields wait for Apply or Print; an edit left as shown stores nothing.
    if (!shown || !shown->changed())
        return true;
    if (!On_UIData_Changed())
        return Failure("pattern settings");
    return true;
}

bool Cali_HeadOverlap_Print_Control::AbandonOperation_Post()
{
    KLOG_SCOPE();
    const int operation = DUI_Helper::comboBox_2_int32(m_abandonOperation_Control, 1);
    // The values 2 to 5 are posted as 1 to 4, so item 4 arrives in MessageHandler as 3 and runs
    // abandonOperation_Set_1_of_2.
    if (operation < 2 || operation > 5)
        return true;
    DuiLib::CPaintManagerUI* pm = paintManager_get();
    // PostMessageW returns without waiting, so the combo box finishes its selection before the
    // confirmation box opens.
    if (!pm || !PostMessageW(pm->GetPaintWindow(), Message_AbandonOperation, static_cast<WPARAM>(operation - 1), 0))
        return Failure("post the operation " + std::to_string(operation));
    return true;
}

LRESULT Cali_HeadOverlap_Print_Control::MessageHandler(UINT uMsg, WPARAM wParam, LPARAM, bool& bHandled)
{
    // As a filter this also sees the window's other messages; they leave with bHandled untouched,
    // so they go on to their usual handling.
    if (uMsg != Message_AbandonOperation)
        return 0;
    KLOG_SCOPE();
    bool done = false;
    switch (wParam)
    {
    case 1:
        done = abandonOperation_Reset();
        break;
    case 2:
        done = abandonOperation_Reset_Current();
        break;
    case 3:
        done = abandonOperation_Set_1_of_2();
        break;
    case 4:
        done = abandonOperation_Set_1_of_2_Current();
        break;
    // A number outside 1 to 4 is marked as handled and dropped without a log entry.
    default:
        bHandled = true;
        return 0;
    }
    // Only a completed operation marks the message as handled. Declining the confirmation also
    // gives false, so it ends in the failure branch like a real error.
    if (done)
        bHandled = true;
    else
        Failure("abandon operation " + std::to_string(wParam));
    return 0;
}

bool Cali_HeadOverlap_Print_Control::AbandonOperation_Confirm(int operation)
{
    const std::wstring text =
        CC_LocalString().StringResource(0) + L" : " + Enum_2_String::from_EAbandonOperation(EAbandonOperation(operation)) + L"?";
    DuiLib::CPaintManagerUI* pm = paintManager_get();
    // Only the answer 1 counts as consent; any other result cancels. Without a paint manager the
    // box is opened with no owner window.
    return MessageBoxUI::MsgBox_Confirm(pm ? pm->GetPaintWindow() : nullptr, text, L"Tips") == 1;
}

bool Cali_HeadOverlap_Print_Control::abandonOperation_Reset()
{
    KLOG_SCOPE();
    if (!AbandonOperation_Confirm(static_cast<int>(EAbandonOperation::Reset)))
        return Failure("not confirmed");
    // Names no colour and saves by its own flag, so neither a snapshot nor a separate Serialize is
    // needed here, unlike in the other three operations.
    if (!GC_Helper::CaliInfo_Vertical().HeadOverlapNozzleAbandon_clear(true))
        return Failure("clear the abandoned nozzles");
    // The result is not checked: the clearing is already done, and a failed refresh does not turn
    // it into a failure.
    Update_OverlapProperty_2_UI();
    return true;
}

bool Cali_HeadOverlap_Print_Control::abandonOperation_Reset_Current()
{
    KLOG_SCOPE();
    if (!AbandonOperation_Confirm(static_cast<int>(EAbandonOperation::Reset_Current)))
        return Failure("not confirmed");
    const int colour = CurrentColor();
    const OverlapLists_Snapshot before;
    // The rows on the page are exactly the seams of the current colour, so walking them is enough;
    // both sides of each seam are set to 0.
    for (const SOverlapRow& row : m_rows)
        if (!GC_Helper::OverlapNozzleAbandon_Pattern_Tail_Set(colour, row.index, 0, false) ||
            !GC_Helper::OverlapNozzleAbandon_Pattern_Head_Set(colour, row.index + 1, 0, false))
            return before.Restore("clear seam " + std::to_string(row.index));
    if (!GC_Helper::CaliInfo_Vertical().Serialize())
        return before.Restore("write the vertical calibration");
    // By now the change is saved. A failure here reports stale rows and does not undo the
    // operation.
    if (!Update_OverlapProperty_2_UI())
        return Failure("refresh the rows");
    return true;
}

bool Cali_HeadOverlap_Print_Control::abandonOperation_Set_1_of_2()
{
    KLOG_SCOPE();
    if (!AbandonOperation_Confirm(static_cast<int>(EAbandonOperation::Set_1_of_2)))
        return Failure("not confirmed");
    CColorGroupInfo group;
    if (!GC_Helper::Pattern_ColorGroupInfo(group))
        return Failure("pattern colour group");
    std::vector<int> colours;
    // Collects the indexes 0 to ColorCount() - 1, so colours that are not on the page are
    // included.
    for (int c = 0; c < group.ColorCount(); ++c)
        colours.push_back(c);
    return AbandonOperation_Halve(colours);
}

bool Cali_HeadOverlap_Print_Control::abandonOperation_Set_1_of_2_Current()
{
    KLOG_SCOPE();
    if (!AbandonOperation_Confirm(static_cast<int>(EAbandonOperation::Set_1_of_2_Current)))
        return Failure("not confirmed");
    return AbandonOperation_Halve({CurrentColor()});
}

// Gives each side of a seam half of the overlap to abandon. It takes the seams from the colour
// group and not from m_rows, because the rows cover only the base colour.
bool Cali_HeadOverlap_Print_Control::AbandonOperation_Halve(const std::vector<int>& colours)
{
    KLOG_SCOPE();
    CColorGroupInfo group;
    if (!GC_Helper::Pattern_ColorGroupInfo(group))
        return Failure("pattern colour group");
    // One snapshot covers all the colours: if the third one fails, the changes to the first two
    // are undone too.
    const OverlapLists_Snapshot before;
    for (int c : colours)
        for (int k = 0; k + 1 < group.HeadCountOfColor(c); ++k)
        {
            int overlap = 0;
            if (!GC_Helper::OverlapNozzles_Tail_Get(group, c, k, overlap))
                return before.Restore("overlap of colour " + std::to_string(c) + ", seam " + std::to_string(k));
            // Truncated: an odd count leaves one shared nozzle printed by neither side's abandon.
            const int half = overlap / 2;
            // Both sides get the same count: an overlap of 12 sets 6 and 6, an overlap of 7 sets 3
            // and 3, and an overlap of 1 sets 0 on both.
            if (!GC_Helper::OverlapNozzleAbandon_Pattern_Tail_Set(c, k, half, false) ||
                !GC_Helper::OverlapNozzleAbandon_Pattern_Head_Set(c, k + 1, half, false))
                return before.Restore("abandon of colour " + std::to_string(c) + ", seam " + std::to_string(k));
        }
    // Saved once after the last colour, so a pass that stops half way writes nothing.
    if (!GC_Helper::CaliInfo_Vertical().Serialize())
        return before.Restore("write the vertical calibration");
    if (!Update_OverlapProperty_2_UI())
        return Failure("refresh the rows");
    return true;
}
