/*
 * Builds and runs a settings page whose edits go straight into a shared configuration record and
 * its file. Each setting box is paired with an EditShownValue, and leaving the box leads from
 * Notify through Notify_KillFocus to a handler that reads the value, commits it with
 * ImageParam_Store and then accepts it as shown. The per-line rows work differently: a head choice
 * is committed at once for the whole list, while a typed correction waits for Apply or Print.
 * Controls must be created before the layout, since the grids are filled from the pointers and
 * rows that the control step leaves behind.
 */
#include "Cali_OnePass_VHeadPos_Control.h"

#include <algorithm>
#include <cmath>

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CConfigContentConvert.h"
#include "CSerialize_ActualHeadLayout.h"
#include "CSerialize_CaliConfig_LineLocation.h"
#include "CSerialize_CaliInfo_Vertical.h"
#include "CSerialize_CartUnit.h"
#include "CaliHeadAlign_Common.h"
#include "CaliPageFrame.h"
#include "CheckBoxUI_Custom.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EGeneralUnit.h"
#include "EditUI_Custom.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "GridLayoutUI.h"
#include "Info_Cali_HeadOverlap.h"
#include "MessageBoxUI.h"
#include "Osmiral.h"
#include "PrintQueueManager_Base.h"
#include "Serialize_HeadLayout.h"

using CaliPageFrame::Failure;
using SImageParam = SOnePass_VHeadPos::SImageParam;
using SLineParam = SOnePass_VHeadPos::SLineParam;

Cali_OnePass_VHeadPos_Control::Cali_OnePass_VHeadPos_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

// Undoes the registration the creator made with Notifier_Add, so that no notification is sent to a
// page that is gone.
Cali_OnePass_VHeadPos_Control::~Cali_OnePass_VHeadPos_Control()
{
    Notifier_Remove();
}

// Creates the widgets and fills them from the stored record, but places none of them; that is left
// to Initialize_Layout. The order matters at the end: the head rows can fail, and the check box
// and buttons are created only after them.
bool Cali_OnePass_VHeadPos_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Initialize_Control_scanMode())
        return Failure("scan mode row");
    const CSerialize_LocalString& strings = CC_LocalString();
    const SImageParam& image = GC_Helper::CaliConfig_OnePassLine().onePass_vHeadPos().imageParam();
    const auto label = [this](const std::wstring& text) { return CaliHeadAlign_Common::Label_create(m_pm, text); };
    // Takes the box and its tracker by reference so that both members are set together. The
    // tracker has to be bound to the new box before the show call that follows each use, because
    // showing writes through it.
    const auto edit = [this](EditUI_Custom*& box, EditShownValue& shown, EditShownValue::SForm form) {
        box = EditUI_Custom::create_instance(m_pm);
        shown = EditShownValue(box, form);
    };
    m_lineCount_Label = label(strings.StringConnect({241, 86}));
    edit(m_lineCount_Control, m_shown_lineCount, EditShownValue::Form_Plain());
    m_shown_lineCount.show_int32(image.lineCount);
    m_lineWidth_cur_Label = label(strings.StringConnect({241, 499}));
    edit(m_lineWidth_cur_Control, m_shown_lineWidth, EditShownValue::Form_Length(2));
    m_shown_lineWidth.show_float(image.lineWidth_mm);
    m_lineIntersectWidth_cur_Label = label(strings.StringConnect({241, 225}));
    edit(m_lineIntersectWidth_cur_Control, m_shown_lineIntersectWidth, EditShownValue::Form_Length(2));
    m_shown_lineIntersectWidth.show_float(image.lineIntersectWidth_mm);
    m_lineInterval_ver_cur_Label = label(strings.StringConnect({241, 489, 226}));
    edit(m_lineInterval_ver_cur_Control, m_shown_lineInterval, EditShownValue::Form_Length(2));
    m_shown_lineInterval.show_float(image.lineInterval_ver_mm);
    m_imageInterval_hor_cur_Label = label(strings.StringConnect({201, 196, 226}));
    edit(m_imageInterval_hor_cur_Control, m_shown_imageInterval, EditShownValue::Form_Length(2));
    m_shown_imageInterval.show_float(image.imageInterval_hor_mm);
    // The unit is appended to a local copy of the text, so the label has to be created after this
    // step to carry it.
    std::wstring fontLabel = strings.StringConnect({168, 403});
    GeneralUnitHelper::AddCertainUnitAbbreviation(EGeneralUnit::Pixel, fontLabel);
    m_fontSize_pixel_Label = label(fontLabel);
    m_fontSize_pixel_Control = DUI_Helper::editBox_create(m_pm, true);
    m_shown_fontSize = EditShownValue(m_fontSize_pixel_Control, EditShownValue::Form_Plain());
    // The record keeps the font size as a float while the box works in whole pixels, so the value
    // is made whole before it is shown. The kill-focus handler casts back to float when storing.
    m_shown_fontSize.show_int32(CaliPage_FontSize_Whole(image.fontSize_pixel));
    m_imageCount_Label = label(strings.StringConnect({201, 86}));
    m_imageCount_Control = DUI_Helper::editBox_create(m_pm, true);
    m_shown_imageCount = EditShownValue(m_imageCount_Control, EditShownValue::Form_Plain());
    m_shown_imageCount.show_int32(image.imageCount);

    // A failing line stops the build here: the rows so far, no check box, no buttons.
    if (!Initialize_Control_itemParam_list())
        return Failure("head line rows");
    // The result is not examined: with or without a check box, the build goes on to the buttons.
    Initialize_Control_colorPosition();
    return Initialize_Control_button();
}

bool Cali_OnePass_VHeadPos_Control::Initialize_Control_scanMode()
{
    m_scanMode_x_Label = CaliHeadAlign_Common::Label_create(m_pm, CC_LocalString().StringResource(389));
    // Each item pairs the number that is stored with the text that is shown. Modes 1 and 2 are the
    // choices offered, and the ItemSelect handler casts the picked number straight back to
    // EScanMode_X, so the numbers must stay equal to the enum values.
    m_scanMode_x_Control = ComboUI_Custom::create_instance_int(
        m_pm, {{1, Enum_2_String::from_EScanMode_X(EScanMode_X(1))}, {2, Enum_2_String::from_EScanMode_X(EScanMode_X(2))}});
    // A stored mode without an item leaves the box without selection.
    ComboUI_Custom::select_int(static_cast<int>(GC_Helper::CaliConfig_OnePassLine().onePass_vHeadPos().imageParam().scanMode_x),
                               m_scanMode_x_Control);
    return true;
}

bool Cali_OnePass_VHeadPos_Control::Initialize_Control_itemParam_list()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& strings = CC_LocalString();
    const int lines = GC_Helper::HeadLayout().LineCount_Get();
    for (int line = 0; line < lines; ++line)
    {
        SItemParam row;
        // The row keeps its own copy of the line's parameters. Titles and corrections later work
        // from this copy, which is why headIndex_changed has to keep it in step with the combo
        // boxes.
        if (!GC_Helper::CaliConfig_OnePassLine().onePass_vHeadPos().lineParam_by_index(line, row.lineParam))
            return Failure("heads of line " + std::to_string(line));
        std::vector<std::pair<int, std::wstring>> heads;
        if (!HeadIndex_vs_ColorName_list_get(line, heads))
            return Failure("head names of line " + std::to_string(line));
        row.headA_Label = CaliHeadAlign_Common::Label_create(m_pm, strings.StringResource(420));
        // Both combos of a row get the same list, with the head index as the item value. Selecting
        // and reading back therefore work in head indexes, not in list positions.
        row.headA_Control = ComboUI_Custom::create_instance_int(m_pm, heads);
        DUI_Helper::int32_2_comboBox(row.lineParam.headIndex_A, row.headA_Control);
        row.headB_Label = CaliHeadAlign_Common::Label_create(m_pm, strings.StringResource(51));
        row.headB_Control = ComboUI_Custom::create_instance_int(m_pm, heads);
        DUI_Helper::int32_2_comboBox(row.lineParam.headIndex_B, row.headB_Control);
        // The title is worked out before its label is created, so a failure here has just the four
        // head widgets to free. None of them has been added to a layout yet, so no container would
        // delete them.
        std::wstring title;
        if (!HeadName_Combine_get(row.lineParam, title))
        {
            // The row's widgets are not kept: free them with the page's other orphans.
            for (DuiLib::CControlUI* control : {static_cast<DuiLib::CControlUI*>(row.headA_Label), static_cast<DuiLib::CControlUI*>(row.headA_Control),
                                                static_cast<DuiLib::CControlUI*>(row.headB_Label), static_cast<DuiLib::CControlUI*>(row.headB_Control)})
                delete control;
            return Failure("title of line " + std::to_string(line));
        }
        row.title_Label = CaliHeadAlign_Common::Label_create(m_pm, title);
        row.value_Label = CaliHeadAlign_Common::Label_create(m_pm, strings.StringConnect({51, 485}));
        row.value_Control = EditUI_Custom::create_instance(m_pm);
        // A correction is a relative move, so it starts at zero and is not loaded from the record.
        EditUI_Custom::float_2_EditUI(0.0f, row.value_Control, 2);
        m_itemParam_list.push_back(row);
    }
    return true;
}

// When the option is hidden this counts as success and m_checkBox_colorPosition stays null, which
// code using checkBox() must allow for.
bool Cali_OnePass_VHeadPos_Control::Initialize_Control_colorPosition()
{
    // Shown and ticked as the colour position pattern asks; nothing reads it.
    if (!GC_Helper::CaliConfig_LineLocation().ColorPositionImage().applyOption_visible)
        return true;
    m_checkBox_colorPosition = CheckBoxUI_Custom::create_instance(m_pm, CC_LocalString().StringConnect({20, 485, 448, 498, 186}));
    return DUI_Helper::bool_2_checkBox(true, m_checkBox_colorPosition);
}

bool Cali_OnePass_VHeadPos_Control::Initialize_Control_button()
{
    const CSerialize_LocalString& strings = CC_LocalString();
    m_button_Apply = ButtonUI_Custom::create_instance(m_pm, strings.StringResource(20));
    m_button_Print = ButtonUI_Custom::create_instance(m_pm, strings.StringResource(339));
    return true;
}

// Fills the choices for one line's two combos. The list is cleared first, so a reused vector holds
// no heads of another line; after a failure it may hold the heads read so far, and the result has
// to be checked before use.
bool Cali_OnePass_VHeadPos_Control::HeadIndex_vs_ColorName_list_get(int lineIndex, std::vector<std::pair<int, std::wstring>>& out)
{
    KLOG_SCOPE();
    out.clear();
    const int heads = GC_Helper::HeadLayout().HeadCount_Get(lineIndex);
    for (int head = 0; head < heads; ++head)
    {
        std::wstring name;
        if (!GC_Helper::HeadLayoutInfo_ColorName_Get(lineIndex, head, name))
            return Failure("colour of head " + std::to_string(head) + " of line " + std::to_string(lineIndex));
        out.emplace_back(head, name);
    }
    return true;
}

// Builds a row's title by following each head through three lookups: line and head give a unit id,
// and that id gives both the name and the carriage position. The output is assigned only when both
// heads are resolved, so a failure leaves the caller's text untouched.
bool Cali_OnePass_VHeadPos_Control::HeadName_Combine_get(const SLineParam& lineParam, std::wstring& out)
{
    KLOG_SCOPE();
    std::wstring names[2];
    float y[2] = {0.0f, 0.0f};
    // Index 0 stands for head A and index 1 for head B throughout, which fixes the order of the
    // names in the title.
    const int heads[2] = {lineParam.headIndex_A, lineParam.headIndex_B};
    for (int i = 0; i < 2; ++i)
    {
        SHeadLayoutInfo info;
        if (!GC_Helper::HeadLayout().ItemInfo_Get(lineParam.lineIndex, heads[i], 0, info))
            return Failure("unit 0 of head " + std::to_string(heads[i]) + " of line " + std::to_string(lineParam.lineIndex));
        if (!GC_Helper::ActualHeadLayout().unitId_2_headName(info.unitId, names[i], true))
            return Failure("head name of unit " + std::to_string(info.unitId));
        SCartUnit unit;
        if (!GC_Helper::CartUnit().ItemInfo_by_UnitId(info.unitId, unit))
            return Failure("no carriage unit " + std::to_string(info.unitId));
        // The vertical offset is part of the position, so the title changes when a correction
        // alters that offset. With a carriage position of 100 and an offset of 0.5, the head
        // counts as 100.5.
        y[i] = static_cast<float>(static_cast<double>(unit.yPos_mm) + GC_Helper::CaliInfo_Vertical().YOffset_Positive_mm_Get(info.unitId));
    }
    // This is a sum, not a distance: 100.5 for head A and 200.25 for head B put 300.75 in the
    // brackets.
    const float sum = static_cast<float>(static_cast<double>(y[0]) + static_cast<double>(y[1]));
    out = names[0] + L"-" + names[1] + L"(" + CConfigContentConvert::Double_2_WString(sum, 2, 1) + L")";
    return true;
}

// Recomputes the titles from the rows' current head choice and the current positions. Callers run
// it after either has changed: headIndex_changed once the new heads are stored, and
// Clear_EditValues once the corrections are applied.
bool Cali_OnePass_VHeadPos_Control::Refresh_title_actualHeadName()
{
    KLOG_SCOPE();
    for (SItemParam& row : m_itemParam_list)
    {
        std::wstring title;
        if (!HeadName_Combine_get(row.lineParam, title))
            return Failure("title of line " + std::to_string(row.lineParam.lineIndex));
        row.title_Label->SetText(title.c_str());
        // A new title can be longer or shorter than the old one, so the label's fixed width has to
        // follow the text before the grids are measured.
        DUI_Helper::Update_FixedSize_by_Text(m_pm, row.title_Label);
    }
    // The inner grid comes first because the main grid contains it and takes its size into
    // account. Both pointers are null until Initialize_Layout has run, so titles can also be
    // refreshed before that.
    for (GridLayoutUI* grid : {m_layout_itemParam, m_layout_main})
        if (grid)
        {
            grid->Layout();
            DUI_Helper::set_fixed_size(grid, grid->PreferredContainerSize());
        }
    return true;
}

// Expects Initialize_Control to have run. The finished main grid is added last, with its contents
// and size already settled.
bool Cali_OnePass_VHeadPos_Control::Initialize_Layout()
{
    KLOG_SCOPE();
    DUI_Helper::ScrollBar_Enable_Horizontal(this, 16);
    DUI_Helper::ScrollBar_Enable_Vertical(this, 16);
    if (!Initialize_Layout_main())
        return Failure("main grid");
    Add(m_layout_main);
    return true;
}

bool Cali_OnePass_VHeadPos_Control::Initialize_Layout_main()
{
    KLOG_SCOPE();
    // A single column stacks the parts in the order they are added: settings, head rows, check
    // box, buttons.
    m_layout_main = new GridLayoutUI(1);
    m_layout_main->Spacing(4, 4);
    m_layout_main->SetInset(RECT{8, 8, 8, 8});
    DUI_Helper::SetBkImage_Common_Setting_Control(m_layout_main);
    if (!Initialize_Layout_setting())
        return Failure("settings grid");
    m_layout_main->AddData(m_layout_setting, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);

    // Seven columns match the seven cells added per head line below. Adding or dropping a cell
    // means changing this number too, or the rows run into each other.
    m_layout_itemParam = new GridLayoutUI(7);
    m_layout_itemParam->Spacing(4, 4);
    for (const SItemParam& row : m_itemParam_list)
    {
        m_layout_itemParam->AddData(row.title_Label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, false, false);
        m_layout_itemParam->AddData(row.headA_Label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, false, false);
        m_layout_itemParam->AddData(row.headA_Control, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);
        m_layout_itemParam->AddData(row.headB_Label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, false, false);
        m_layout_itemParam->AddData(row.headB_Control, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);
        m_layout_itemParam->AddData(row.value_Label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, false, false);
        m_layout_itemParam->AddData(row.value_Control, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);
    }
    DUI_Helper::set_fixed_size(m_layout_itemParam, m_layout_itemParam->PreferredContainerSize());
    m_layout_main->AddData(m_layout_itemParam, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);
    m_layout_main->AddData(m_checkBox_colorPosition, GridLayoutHAlignment_Left, GridLayoutVAlignment_Fill, false, false);

    // A build that stopped before the buttons leaves no empty button row.
    if (m_button_Apply || m_button_Print)
    {
        m_layout_button = new GridLayoutUI(2);
        m_layout_button->SetChildPadding(8);
        m_layout_button->AddData(m_button_Apply, GridLayoutHAlignment_Right, GridLayoutVAlignment_Fill, true, false);
        m_layout_button->AddData(m_button_Print, GridLayoutHAlignment_Right, GridLayoutVAlignment_Fill, true, false);
        // The grid starts with two columns and is then cut to the number of cells it reports, so a
        // lone button does not share the row with an empty column. The lower bound of 1 keeps the
        // column count from becoming zero.
        m_layout_button->ColumnCount(std::max(1, m_layout_button->DataCount()));
        DUI_Helper::set_fixed_size(m_layout_button, m_layout_button->PreferredContainerSize());
        m_layout_main->AddData(m_layout_button, GridLayoutHAlignment_Right, GridLayoutVAlignment_Fill, false, false);
    }
    DUI_Helper::set_fixed_size(m_layout_main, m_layout_main->PreferredContainerSize());
    return true;
}

// Lays out eight label and box pairs in four columns, so two settings stand side by side: 16 cells
// make four rows. The order of the table below is the order on the page.
bool Cali_OnePass_VHeadPos_Control::Initialize_Layout_setting()
{
    m_layout_setting = new GridLayoutUI(4);
    m_layout_setting->Spacing(4, 4);
    const std::pair<DuiLib::CControlUI*, DuiLib::CControlUI*> rows[] = {
        {m_scanMode_x_Label, m_scanMode_x_Control},
        {m_lineCount_Label, m_lineCount_Control},
        {m_lineWidth_cur_Label, m_lineWidth_cur_Control},
        {m_lineIntersectWidth_cur_Label, m_lineIntersectWidth_cur_Control},
        {m_lineInterval_ver_cur_Label, m_lineInterval_ver_cur_Control},
        {m_imageInterval_hor_cur_Label, m_imageInterval_hor_cur_Control},
        {m_fontSize_pixel_Label, m_fontSize_pixel_Control},
        {m_imageCount_Label, m_imageCount_Control},
    };
    for (const auto& [label, control] : rows)
    {
        m_layout_setting->AddData(label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, false, true);
        m_layout_setting->AddData(control, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, true);
    }
    DUI_Helper::set_fixed_size(m_layout_setting, m_layout_setting->PreferredContainerSize());
    return true;
}

// The common commit path of the setting handlers. The caller's change is made on a copy, and the
// shared record is altered only through its setter. Setting comes before writing, so if the write
// fails the new value may already be in memory while the file has not taken it; the text in what
// names the setting in the failure message.
bool Cali_OnePass_VHeadPos_Control::ImageParam_Store(const std::function<void(SImageParam&)>& change, const char* what)
{
    KLOG_SCOPE();
    CSerialize_CaliConfig_OnePassLine& config = GC_Helper::CaliConfig_OnePassLine();
    SOnePass_VHeadPos record = config.onePass_vHeadPos();
    change(record.imageParam());
    if (!config.onePass_vHeadPos(record, false))
        return Failure(std::string("set the ") + what);
    if (!config.Serialize())
        return Failure(std::string("write the ") + what);
    return true;
}

bool Cali_OnePass_VHeadPos_Control::m_scanMode_x_Control_ItemSelect()
{
    // The second argument is the fallback number handed to the reader; it is not one of the two
    // modes offered in the list.
    const int mode = DUI_Helper::comboBox_2_int32(m_scanMode_x_Control, 0);
    return ImageParam_Store([mode](SImageParam& image) { image.scanMode_x = static_cast<EScanMode_X>(mode); }, "scan mode");
}

// Reads, stores, then accepts, a pattern the other setting handlers share. The value is accepted
// as shown only after both the record and the file took it, so a failed commit returns before the
// tracker is told of the new number.
bool Cali_OnePass_VHeadPos_Control::m_lineCount_Control_KillFocus()
{
    // A number beyond a 32-bit integer is refused and the stored count shown again.
    const std::optional<int32_t> typed = m_shown_lineCount.int32_read(0);
    if (!typed)
        return false;
    const int count = *typed;
    if (!ImageParam_Store([count](SImageParam& image) { image.lineCount = count; }, "line count"))
        return false;
    m_shown_lineCount.accept_int32(count);
    return true;
}

// Both callers pass the value still held in the record, as nothing has been stored when a width is
// refused. The box is put back before the message opens, so the refused number is no longer on the
// page behind it.
void Cali_OnePass_VHeadPos_Control::Width_Refuse(EditShownValue& shown, float stored)
{
    shown.show_float(stored);
    MessageBoxUI::MsgBox_Failure(m_pm ? m_pm->GetPaintWindow() : nullptr);
}

// Together with the intersect width handler this keeps the intersection no wider than the line.
// With an intersection of 0.8, a line width of 0.5 is refused, while 0.8 passes because equal
// widths are allowed.
bool Cali_OnePass_VHeadPos_Control::m_lineWidth_cur_Control_KillFocus()
{
    const float width = m_shown_lineWidth.float_get(0.0f);
    // Narrower than the intersection the other box holds now: refused, nothing stored.
    if (width < m_shown_lineIntersectWidth.float_get(0.0f))
    {
        Width_Refuse(m_shown_lineWidth, GC_Helper::CaliConfig_OnePassLine().onePass_vHeadPos().imageParam().lineWidth_mm);
        // A refusal counts as handled: the user has been told, so it is not reported as a failure
        // to the caller.
        return true;
    }
    if (!ImageParam_Store([width](SImageParam& image) { image.lineWidth_mm = width; }, "line width"))
        return false;
    m_shown_lineWidth.accept_float(width);
    return true;
}

// The mirror of the line width check, made against what the line width box holds at this moment.
// To raise both widths, the line width has to be entered first; to lower both, the intersection
// goes first. From 1.0 and 0.5 to 3.0 and 2.0, entering 2.0 first would be refused because it
// exceeds 1.0.
bool Cali_OnePass_VHeadPos_Control::m_lineIntersectWidth_cur_Control_KillFocus()
{
    const float width = m_shown_lineIntersectWidth.float_get(0.0f);
    if (width > m_shown_lineWidth.float_get(0.0f))
    {
        Width_Refuse(m_shown_lineIntersectWidth, GC_Helper::CaliConfig_OnePassLine().onePass_vHeadPos().imageParam().lineIntersectWidth_mm);
        return true;
    }
    if (!ImageParam_Store([width](SImageParam& image) { image.lineIntersectWidth_mm = width; }, "line intersect width"))
        return false;
    m_shown_lineIntersectWidth.accept_float(width);
    return true;
}

// The two intervals have no partner value to be checked against, so whatever the box yields goes
// to the record.
bool Cali_OnePass_VHeadPos_Control::m_lineInterval_ver_cur_Control_KillFocus()
{
    const float interval = m_shown_lineInterval.float_get(0.0f);
    if (!ImageParam_Store([interval](SImageParam& image) { image.lineInterval_ver_mm = interval; }, "vertical line interval"))
        return false;
    m_shown_lineInterval.accept_float(interval);
    return true;
}

bool Cali_OnePass_VHeadPos_Control::m_imageInterval_hor_cur_Control_KillFocus()
{
    const float interval = m_shown_imageInterval.float_get(0.0f);
    if (!ImageParam_Store([interval](SImageParam& image) { image.imageInterval_hor_mm = interval; }, "horizontal image interval"))
        return false;
    m_shown_imageInterval.accept_float(interval);
    return true;
}

bool Cali_OnePass_VHeadPos_Control::m_fontSize_pixel_Control_KillFocus()
{
    // Typed and shown as a whole number of pixels.
    const std::optional<int32_t> typed = m_shown_fontSize.int32_read(0);
    // No value means the number did not fit, and the handler ends before the record is touched.
    if (!typed)
        return false;
    const int size = *typed;
    if (!ImageParam_Store([size](SImageParam& image) { image.fontSize_pixel = static_cast<float>(size); }, "font size"))
        return false;
    m_shown_fontSize.accept_int32(size);
    return true;
}

bool Cali_OnePass_VHeadPos_Control::m_imageCount_Control_KillFocus()
{
    const std::optional<int32_t> typed = m_shown_imageCount.int32_read(0);
    if (!typed)
        return false;
    const int count = *typed;
    if (!ImageParam_Store([count](SImageParam& image) { image.imageCount = count; }, "image count"))
        return false;
    m_shown_imageCount.accept_int32(count);
    return true;
}

// Runs for a change in either combo of any row, yet reads all the rows again and commits them
// together with one file write. The record is a copy, so a line that cannot be updated ends the
// method before any of the new heads reach the shared store.
bool Cali_OnePass_VHeadPos_Control::headIndex_changed()
{
    KLOG_SCOPE();
    CSerialize_CaliConfig_OnePassLine& config = GC_Helper::CaliConfig_OnePassLine();
    SOnePass_VHeadPos record = config.onePass_vHeadPos();
    for (SItemParam& row : m_itemParam_list)
    {
        // The row's own copy is updated along with the record, since the title and the next
        // correction take the head indexes from there. Without this, Apply would move the head
        // chosen earlier.
        row.lineParam.headIndex_A = DUI_Helper::comboBox_2_int32(row.headA_Control, 0);
        row.lineParam.headIndex_B = DUI_Helper::comboBox_2_int32(row.headB_Control, 0);
        if (!record.lineParam_update(row.lineParam.lineIndex, row.lineParam))
            return Failure("heads of line " + std::to_string(row.lineParam.lineIndex));
    }
    if (!config.onePass_vHeadPos(record, false))
        return Failure("set the heads");
    if (!config.Serialize())
        return Failure("write the heads");
    // Titles come last because they name the chosen heads and show the sum of their positions.
    if (!Refresh_title_actualHeadName())
        return Failure("titles");
    return true;
}

// Walks the rows in line order and stops at the first failure. The head moved is the one in the
// row's copy, as last set by headIndex_changed.
bool Cali_OnePass_VHeadPos_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    for (SItemParam& row : m_itemParam_list)
    {
        // Passed as typed: values read off a print are not converted.
        float v = 0.0f;
        // A number beyond a float moves nothing (logged with its text).
        if (!EditUI_Custom::EditUI_2_float(row.value_Control, 0.0f, v))
            return Failure("a value beyond a float");
        // Small values in either direction count as no correction, the limit included. With 0.30,
        // 0.01 and -0.20 in three rows, the first and third heads are moved and the second is
        // passed over.
        if (std::fabs(v) <= 0.01f)
            continue;
        if (!GC_Helper::HeadLayout_VPos_Update(row.lineParam.lineIndex, row.lineParam.headIndex_B, v, true))
            return Failure("move head " + std::to_string(row.lineParam.headIndex_B) + " of line " + std::to_string(row.lineParam.lineIndex));
        // Applied: a repeated Apply must not move this head again.
        EditUI_Custom::float_2_EditUI(0.0f, row.value_Control, 2);
    }
    return true;
}

// Also wipes entries too small to have been applied, then renews the titles so that they show the
// positions after the move. The creator calls it as well, to start the page in the same state.
bool Cali_OnePass_VHeadPos_Control::Clear_EditValues()
{
    KLOG_SCOPE();
    for (SItemParam& row : m_itemParam_list)
        EditUI_Custom::float_2_EditUI(0.0f, row.value_Control, 2);
    return Refresh_title_actualHeadName();
}

// Clearing must follow the update, since it would otherwise erase the corrections before they were
// read. If the update fails, clearing is skipped and the corrections not yet applied stay in their
// boxes.
bool Cali_OnePass_VHeadPos_Control::Apply()
{
    KLOG_SCOPE();
    if (!Update_UI_2_ConfigFile())
        return Failure("corrections");
    if (!Clear_EditValues())
        return Failure("clear the corrections");
    return true;
}

// Pending corrections are applied first, so the pattern is queued after the heads' positions have
// been brought up to date. If applying fails, nothing is queued.
bool Cali_OnePass_VHeadPos_Control::m_button_Print_clicked()
{
    KLOG_SCOPE();
    if (!Apply())
        return Failure("apply before print");
    // A refusal of the queue is not reported here.
    Osmiral::PrintQueueManager_get().PrintPattern(EPrintType::Pattern_OnePass_VHeadPos);
    return true;
}

// Serves both buttons and tells them apart by pointer. Failures end here: the result is true
// whichever button was clicked and however the action went.
bool Cali_OnePass_VHeadPos_Control::m_button_Apply_clicked(DuiLib::CControlUI* sender)
{
    KLOG_SCOPE();
    if (!sender)
        return true;
    if (sender == m_button_Print)
        m_button_Print_clicked();
    else if (sender == m_button_Apply && !Apply())
        Failure("apply");
    return true;
}

// Finds the tracker whose edit lost the focus and runs its handler. A correction box is not in the
// table, so leaving one stores nothing and its number waits for Apply or Print.
bool Cali_OnePass_VHeadPos_Control::Notify_KillFocus(DuiLib::CControlUI* sender)
{
    KLOG_SCOPE();
    if (!sender)
        return true;
    // Leaving an edit with the text the page showed stores nothing.
    const std::pair<EditShownValue*, bool (Cali_OnePass_VHeadPos_Control::*)()> handlers[] = {
        {&m_shown_lineCount, &Cali_OnePass_VHeadPos_Control::m_lineCount_Control_KillFocus},
        {&m_shown_lineWidth, &Cali_OnePass_VHeadPos_Control::m_lineWidth_cur_Control_KillFocus},
        {&m_shown_lineInterval, &Cali_OnePass_VHeadPos_Control::m_lineInterval_ver_cur_Control_KillFocus},
        {&m_shown_imageInterval, &Cali_OnePass_VHeadPos_Control::m_imageInterval_hor_cur_Control_KillFocus},
        {&m_shown_lineIntersectWidth, &Cali_OnePass_VHeadPos_Control::m_lineIntersectWidth_cur_Control_KillFocus},
        {&m_shown_fontSize, &Cali_OnePass_VHeadPos_Control::m_fontSize_pixel_Control_KillFocus},
        {&m_shown_imageCount, &Cali_OnePass_VHeadPos_Control::m_imageCount_Control_KillFocus},
    };
    for (const auto& [shown, handler] : handlers)
        if (sender == shown->edit())
            return !shown->changed() || (this->*handler)();
    return true;
}

// The scan mode has its own handler, while a combo of any head row leads to the same method, which
// does not need to know which row it was.
bool Cali_OnePass_VHeadPos_Control::Notify_ItemSelect(DuiLib::CControlUI* sender)
{
    if (!sender)
        return true;
    if (sender == m_scanMode_x_Control)
        return m_scanMode_x_Control_ItemSelect();
    for (const SItemParam& row : m_itemParam_list)
        if (sender == row.headA_Control || sender == row.headB_Control)
            return headIndex_changed();
    return true;
}

// Routes the three kinds of message this page reacts to. The handlers' results are dropped here,
// so any report of a failure has to be made further down.
void Cali_OnePass_VHeadPos_Control::Notify(DuiLib::TNotifyUI& msg)
{
    CaliPageFrame::Notify_Dispatch(this, msg,
                                   {.killFocus = [this](DuiLib::CControlUI* sender) { Notify_KillFocus(sender); },
                                    .itemSelect = [this](DuiLib::CControlUI* sender) { Notify_ItemSelect(sender); },
                                    .click = [this](DuiLib::CControlUI* sender) { m_button_Apply_clicked(sender); }});
}

void Cali_OnePass_VHeadPos_Control::DoEvent(DuiLib::TEventUI& event)
{
    if (event.Type != DuiLib::UIEVENT_DBLCLICK)
        return;
    KLOG_SCOPE();
    CSerialize_CaliConfig_OnePassLine& config = GC_Helper::CaliConfig_OnePassLine();
    SOnePass_VHeadPos record = config.onePass_vHeadPos();
    // The page only switches this flag on; nothing in its own code sets it back to false. Working
    // on a copy keeps the other settings in the record as they are.
    record.imageParam().doubleClick_flag = true;
    // Memory only: the switch reaches the file with the next commit.
    if (!config.onePass_vHeadPos(record, false))
        Failure("set the double-click switch");
}
