/*
 * Builds one control tree that shows the DuiLib and custom controls side by side, in the colours
 * of a chosen style. Gallery_Make creates a builder around a five-column grid and passes it to one
 * function per section; each section starts a row with a caption and adds controls cell by cell.
 * Along the way the builder can note which controls react to the pointer and which take the focus,
 * so that a caller can drive them. Rows follow one another only by cell count, so each must fill
 * all five columns.
 */
#include "UiGallery.h"

#include <string>

#include "ButtonUI_Custom.h"
#include "CheckBoxUI_Custom.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "GridLayoutUI.h"
#include "GroupBoxUI_Custom.h"
#include "ProgressUI_Custom.h"
#include "RowLayoutUI.h"
#include "SliderBar_Custom.h"
#include "SpinBoxUI_Custom.h"
#include "UIStylePalette.h"

using namespace DuiLib;

namespace
{
// One caption and four controls; a control that spans several columns counts for each of them.
constexpr int GalleryColumns = 5;
constexpr SIZE GalleryCell{170, 30};

// Holds what the sections share while the tree is built. It has no destructor that frees the grid,
// so the tree outlives the builder and passes to whoever takes grid().
class CGalleryBuilder
{
public:
    CGalleryBuilder(CPaintManagerUI& pm, uigallery::SGalleryParts* parts, const SUIPalette& palette)
        : m_pm(pm), m_parts(parts), m_palette(palette), m_grid(new GridLayoutUI(GalleryColumns))
    {
        // The horizontal 8 is repeated in the widths of the spanning slider bar and the list;
        // change them together.
        m_grid->Spacing(8, 8);
        m_grid->Margins(10, 10, 10, 10);
        m_grid->SetBkColor(palette.surface);
        // What the program's window file gives its windows, which the test host does not load.
        pm.SetDefaultFontColor(palette.text);
        pm.SetDefaultDisabledColor(palette.mutedText);
    }

    const SUIPalette& palette() const { return m_palette; }

    GridLayoutUI* grid() { return m_grid; }

    // The first cell of a row: what the row shows.
    void row(const wchar_t* kind)
    {
        // Nothing here asks the grid for a new line, so the cells before must already fill whole
        // rows, or the caption lands in the middle of one.
        CLabelUI* label = DUI_Helper::label_create(kind);
        label->SetFont(2);
        label->SetFixedWidth(150);
        m_grid->AddData(label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center);
    }

    // A cell of the current row, at the common cell size unless the control set its own.
    template <class T>
    T* cell(T* control, int span = 1)
    {
        // A width of 0 means none was set. Spanning controls are left alone, as one cell's width
        // would be too narrow for them.
        if (control->GetFixedWidth() == 0 && span == 1)
            control->SetFixedWidth(GalleryCell.cx);
        if (control->GetFixedHeight() == 0)
            control->SetFixedHeight(GalleryCell.cy);
        // The control is added before it is returned, so a caller can chain settings, and a size
        // set afterwards replaces the common one.
        m_grid->AddData(control, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center, false, false, span, 1);
        return control;
    }

    // A row ends with empty cells up to the grid's width.
    void pad(int cells)
    {
        // Plain controls without content take up the columns, so that the next caption starts in
        // the first one.
        for (int i = 0; i < cells; ++i)
            m_grid->AddData(new CControlUI(), GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill);
    }

    // With hotLook false the control is listed as one to point at, but not as one with a look of
    // its own for it.
    void pointed(CControlUI* control, bool hotLook = true)
    {
        // The parts are optional: without them the same tree is built and nothing is recorded.
        if (!m_parts)
            return;
        m_parts->pointed.push_back(control);
        if (hotLook)
            m_parts->hotLooks.push_back(control);
    }
    // Like pointed(), does nothing without parts; it records the control itself, not a copy.
    void focusable(CControlUI* control)
    {
        if (m_parts)
            m_parts->focusable.push_back(control);
    }

    CPaintManagerUI& pm() { return m_pm; }

private:
    CPaintManagerUI& m_pm;
    uigallery::SGalleryParts* m_parts;
    const SUIPalette& m_palette;
    GridLayoutUI* m_grid;
};

CButtonUI* GalleryButton(const wchar_t* text)
{
    // The shapes sliced with 8-pixel corners, as the pages slice them, so that their rounding keeps.
    CButtonUI* button = DUI_Helper::button_create(text, L"file='Common/Option/bk_normal.png' corner='8,8,8,8'", L"file='Common/Option/Bk_Hover.png' corner='8,8,8,8'",
                                                  L"file='Common/Option/bk_selected.png' corner='8,8,8,8'");
    button->SetDisabledImage(L"file='Common/Option/bk_normal_R.png' corner='8,8,8,8'");
    button->SetAttribute(L"align", L"center");
    return button;
}

// Options with the same group name exclude each other, so at most one per group should be passed
// as selected.
COptionUI* GalleryOption(const wchar_t* group, const wchar_t* text, bool selected)
{
    COptionUI* option = DUI_Helper::OptionUI_Create(group, text, L"file='Common\\Option\\Bk_Normal.png' corner='8,8,8,8'",
                                                    L"file='Common\\Option\\Bk_Hover.png' corner='8,8,8,8'",
                                                    L"file='Common\\Option\\Bk_Selected.png' corner='8,8,8,8'");
    option->SetAttribute(L"align", L"center");
    option->Selected(selected, false);
    return option;
}

// The check-style look of the settings pages: the box images, and the accent on the text while pointed.
CCheckBoxUI* GalleryCheckBox(const SUIPalette& palette, const wchar_t* text, bool checked)
{
    auto* check = new CCheckBoxUI();
    check->SetText(text);
    check->SetNormalImage(L"file='Common/Option/S1_Fore_Off.png' dest='0,1,28,29'");
    // The same picture as the normal state, so pointing at an unchecked box changes only its text
    // colour.
    check->SetHotImage(L"file='Common/Option/S1_Fore_Off.png' dest='0,1,28,29'");
    check->SetHotTextColor(palette.accent);
    check->SetSelectedImage(L"file='Common/Option/S1_Fore_On.png' dest='0,1,28,29'");
    // The box picture ends at x = 28, so the text starts 6 pixels to its right.
    check->SetTextPadding({34, 0, 0, 0});
    check->SetCheck(checked, false);
    return check;
}

// In the colours a page gives its combos from the style's look, face and list included.
CComboUI* GalleryCombo(const SUIPalette& palette, int selected)
{
    // The index counts from 0, so 1 chooses "High speed"; a negative one skips the selection and
    // shows the combo with nothing chosen.
    auto* combo = new CComboUI();
    combo->SetBkColor(palette.raised);
    combo->SetTextColor(palette.text);
    combo->SetBorderColor(palette.border);
    combo->AddItem(L"Normal speed", 1, L"normal");
    combo->AddItem(L"High speed", 2, L"high");
    combo->AddItem(L"Draft", 3, L"draft");
    if (selected >= 0)
        combo->SelectItem(selected, false, false);
    return combo;
}

void Gallery_Labels(CGalleryBuilder& b)
{
    b.row(L"Label");
    b.cell(DUI_Helper::label_create(L"A label"));
    b.cell(DUI_Helper::label_create(L"Disabled label"))->SetEnabled(false);
    CLabelUI* lines = b.cell(DUI_Helper::label_create(&b.pm(), L"Two lines\nof text", true));
    // Set after cell(), which would otherwise leave the common height of 30, too low for two
    // lines.
    lines->SetFixedHeight(40);
    CLabelUI* title = b.cell(DUI_Helper::configTitle_create(&b.pm(), L"Title"));
    title->SetBkColor(b.palette().raised);
}

void Gallery_Buttons(CGalleryBuilder& b)
{
    b.row(L"Button");
    // Only enabled buttons are reported as pointed; the disabled ones are there for their look
    // alone.
    b.pointed(b.cell(GalleryButton(L"Button")));
    b.cell(GalleryButton(L"Disabled"))->SetEnabled(false);
    CButtonUI* icon = b.cell(GalleryButton(L"With icon"));
    icon->SetForeImage(L"file='ToolBar/Print_Normal.png' dest='4,3,28,27'");
    // The icon covers x from 4 to 28, so the text is moved to start where it ends.
    icon->SetTextPadding({28, 0, 0, 0});
    CButtonUI* close = b.cell(new CButtonUI());
    close->SetNormalImage(L"CaptionBar/Close_Normal.png");
    close->SetHotImage(L"CaptionBar/Close_Hot.png");
    close->SetPushedImage(L"CaptionBar/Close_Pushed.png");
    // Replaces the 170 by 30 that cell() gave the button, bringing it to caption button size.
    close->SetFixedWidth(34);
    close->SetFixedHeight(26);
    b.pointed(close);

    // The three creation functions of the class stand next to each other, with a disabled button
    // of the first kind.
    b.row(L"ButtonUI_Custom");
    b.pointed(b.cell(ButtonUI_Custom::create_instance(&b.pm(), L"Common")));
    b.pointed(b.cell(ButtonUI_Custom::create_instance_S2(&b.pm(), L"Second")));
    b.pointed(b.cell(ButtonUI_Custom::create_instance_S3(&b.pm(), L"Third")));
    b.cell(ButtonUI_Custom::create_instance(&b.pm(), L"Disabled"))->SetEnabled(false);
}

void Gallery_Choices(CGalleryBuilder& b)
{
    b.row(L"Option");
    b.cell(GalleryOption(L"GalleryOptions", L"Selected", true));
    b.pointed(b.cell(GalleryOption(L"GalleryOptions", L"Not selected", false)));
    b.cell(GalleryOption(L"GalleryOptions", L"Disabled", false))->SetEnabled(false);
    // Uses a second group, because in the first one it would compete with the option already
    // selected there.
    b.cell(GalleryOption(L"GalleryOthers", L"Disabled, selected", true))->SetEnabled(false);

    b.row(L"Check box");
    b.pointed(b.cell(GalleryCheckBox(b.palette(), L"Not checked", false)));
    b.cell(GalleryCheckBox(b.palette(), L"Checked", true));
    b.cell(GalleryCheckBox(b.palette(), L"Disabled", true))->SetEnabled(false);
    // Passes false for the hot look, so the control appears in the pointed list but not in
    // hotLooks.
    b.pointed(b.cell(CheckBoxUI_Custom::create_instance(&b.pm(), L"CheckBoxUI_Custom")), false);
}

// An edit field in the style's field colours, framed, the frame in the accent while it has the focus.
CEditUI* GalleryEdit(CGalleryBuilder& b, const wchar_t* text)
{
    // Already places the edit in the grid, so callers must not pass the result to cell() again.
    auto* edit = b.cell(new CEditUI());
    edit->SetText(text);
    edit->SetBkColor(b.palette().raised);
    // DuiLib lays a native edit window over the field while it is being edited; without the same
    // colour the field would change its background on focus.
    edit->SetNativeEditBkColor(b.palette().raised);
    edit->SetTextColor(b.palette().text);
    edit->SetBorderSize(1);
    edit->SetBorderColor(b.palette().border);
    edit->SetFocusBorderColor(b.palette().accent);
    return edit;
}

void Gallery_Inputs(CGalleryBuilder& b)
{
    b.row(L"Edit");
    b.focusable(GalleryEdit(b, L"Typed text"));
    // Neither this edit nor the read-only one is recorded as focusable, only the two that can be
    // typed into.
    GalleryEdit(b, L"Disabled")->SetEnabled(false);
    GalleryEdit(b, L"Read-only")->SetReadOnly(true);
    CEditUI* password = GalleryEdit(b, L"secret");
    password->SetPasswordMode(true);
    b.focusable(password);

    b.row(L"EditUI_Custom");
    // Starts from the class's own defaults and changes just the text, a pattern the other custom
    // controls below follow too.
    EditUI_Custom::SInParam param = EditUI_Custom::inParam_create();
    param.text = L"12.50";
    b.focusable(b.cell(EditUI_Custom::create_instance(&b.pm(), param)));
    b.cell(DUI_Helper::editBox_create(&b.pm(), true))->SetText(L"Common size");
    EditUI_Custom* off = b.cell(EditUI_Custom::create_instance(&b.pm()));
    off->SetText(L"Disabled");
    off->SetEnabled(false);
    // One caption and three fields make four cells, so one empty cell completes the row.
    b.pad(1);

    b.row(L"Combo");
    b.pointed(b.cell(GalleryCombo(b.palette(), 1)));
    b.cell(GalleryCombo(b.palette(), 0))->SetEnabled(false);
    b.cell(GalleryCombo(b.palette(), -1));
    ComboUI_Custom* custom = b.cell(ComboUI_Custom::create_instance(&b.pm(), std::vector<std::pair<std::wstring, std::wstring>>{{L"a", L"ComboUI_Custom"}, {L"b", L"Other"}}));
    // The key is the first string of the first pair, not the text on show.
    DUI_Helper::str_2_comboBox_userData(L"a", custom);
}

void Gallery_Values(CGalleryBuilder& b)
{
    b.row(L"Progress, slider");
    auto* progress = b.cell(new CProgressUI());
    progress->SetValue(40);
    // Mixed once and shared by the bars and the slider, so their tracks look alike.
    const uint32_t rail = UIColor_Mix(b.palette().surface, b.palette().border, 0.6);
    progress->SetForeColor(b.palette().accent);
    progress->SetBkColor(rail);
    auto* off = b.cell(new CProgressUI());
    off->SetValue(70);
    off->SetBkColor(rail);
    off->SetEnabled(false);
    ProgressUI_Custom::SInParam withValue = ProgressUI_Custom::inParam_create();
    withValue.style = ProgressUI_Custom::Style_BarWithValue;
    b.cell(ProgressUI_Custom::create_instance(&b.pm(), withValue))->SetValue(75.5f, 1);
    CSliderUI* slider = b.cell(DUI_Helper::slider_create(0, 100, 5));
    slider->SetValue(50);
    slider->SetBkColor(rail);
    slider->SetForeColor(b.palette().accent);
    // At 22 pixels the thumb stays within the 30-pixel height of the cell.
    slider->SetThumbSize({10, 22});
    slider->SetThumbImage(L"PrintTaskList/VScrollBar/Thumb_Normal.png");
    slider->SetThumbHotImage(L"PrintTaskList/VScrollBar/Thumb_Hot.png");
    slider->SetThumbPushedImage(L"PrintTaskList/VScrollBar/Thumb_Pushed.png");
    b.pointed(slider);

    b.row(L"Spin box, slider bar");
    SpinBoxUI_Custom::SInParam spin = SpinBoxUI_Custom::inParam_create();
    spin.decimals = 1;
    spin.step = 0.5;
    b.cell(SpinBoxUI_Custom::create_instance(&b.pm(), spin))->value(12.5);
    SpinBoxUI_Custom* spinOff = b.cell(SpinBoxUI_Custom::create_instance(&b.pm(), spin));
    spinOff->value(3);
    // This control is switched off through its own function, where the other controls here use
    // SetEnabled.
    spinOff->custom_enable(false);
    // Shown and actual values have separate scales: -100 is the shown minimum while the values run
    // from -1 to 1, and the 0.25 set below is on the second scale.
    SliderBar_Custom::SInParam bar = SliderBar_Custom::inParam_create();
    bar.shownMinimum = -100;
    bar.valueMinimum = -1;
    bar.valueMaximum = 1;
    bar.showRange = true;
    SliderBar_Custom* sliderBar = b.cell(SliderBar_Custom::create_instance(&b.pm(), bar), 2);
    // Two cells and the gap between them, 2 * 170 + 8 = 348; cell() sets no width for a span of 2.
    sliderBar->SetFixedWidth(2 * GalleryCell.cx + 8);
    sliderBar->actual_value(0.25);
}

void Gallery_Containers(CGalleryBuilder& b)
{
    b.row(L"List");
    CListUI* list = DUI_Helper::ListUI_Create();
    auto* header = new CListHeaderUI();
    for (const wchar_t* column : {L"Job", L"Copies", L"State"})
    {
        CListHeaderItemUI* item = DUI_Helper::ListHeaderItemUI_Create(column);
        item->SetFixedWidth(120);
        header->Add(item);
    }
    // The header goes in before the rows, since the list takes its columns from it and a row's
    // texts are stored by column.
    list->Add(header);
    list->SetAlternateBk(true);
    list->SetItemTextColor(b.palette().text);
    list->SetItemBkColor(b.palette().raised);
    list->SetItemAltBkColor(UIColor_Mix(b.palette().raised, b.palette().surface, 0.6));
    list->SetSelectedItemTextColor(b.palette().text);
    list->SetSelectedItemBkColor(UIPalette_SelectedFill(b.palette()));
    list->SetHotItemBkColor(UIPalette_HotFill(b.palette()));
    list->SetItemLineColor(b.palette().border);
    const wchar_t* rows[][3] = {{L"poster.prn", L"1", L"Printing"}, {L"banner.prn", L"2", L"Waiting"}, {L"tile.prt", L"10", L"Done"}, {L"logo.prn", L"1", L"Cancelled"}};
    for (const auto& texts : rows)
    {
        auto* row = new CListTextElementUI();
        // Must come before SetText: a DuiLib text row asks its owning list for the number of
        // columns and ignores texts while it has no owner.
        list->Add(row);
        for (int c = 0; c < 3; ++c)
            row->SetText(c, texts[c]);
    }
    list->SelectItem(1, false, false);
    // Spans four cells and three gaps, 4 * 170 + 3 * 8 = 704, and is set before cell() so that the
    // height of 130 is kept as well.
    list->SetFixedWidth(4 * GalleryCell.cx + 3 * 8);
    list->SetFixedHeight(130);
    b.cell(list, 4);
    // Row 2 is "tile.prt"; row 1 is the selected one, so the hot and selected fills can be seen on
    // different rows.
    b.pointed(list->GetItemAt(2));

    b.row(L"Scroll, tabs, group");
    auto* scrolled = new CVerticalLayoutUI();
    // Eight lines of 20 pixels need 160 in a height of 80, so there is something to scroll.
    for (int i = 1; i <= 8; ++i)
    {
        CLabelUI* line = DUI_Helper::label_create(L"Line " + std::to_wstring(i));
        line->SetFixedHeight(20);
        scrolled->Add(line);
    }
    scrolled->SetFixedHeight(80);
    scrolled->SetBkColor(b.palette().raised);
    b.cell(scrolled);
    DUI_Helper::ScrollBar_Enable_Vertical(scrolled, 8);
    // The main window's default scroll bar: track and thumb cut from the skin's sheet.
    if (CScrollBarUI* bar = scrolled->GetVerticalScrollBar())
    {
        // The track is the 8 by 60 piece at the top left of the sheet; the three thumb states lie
        // below it side by side, each 8 wide and 40 high. The 4-pixel corners keep the rounded
        // ends when the pieces are stretched.
        bar->SetBkNormalImage(L"file='Common/ScrollBar/vscrollbar.png' source='0,0,8,60' corner='0,4,0,4'");
        bar->SetThumbNormalImage(L"file='Common/ScrollBar/vscrollbar.png' source='0,60,8,100' corner='0,4,0,4'");
        bar->SetThumbHotImage(L"file='Common/ScrollBar/vscrollbar.png' source='8,60,16,100' corner='0,4,0,4'");
        bar->SetThumbPushedImage(L"file='Common/ScrollBar/vscrollbar.png' source='16,60,24,100' corner='0,4,0,4'");
    }

    auto* tabs = new CTabLayoutUI();
    for (const wchar_t* page : {L"First tab page", L"Second tab page"})
    {
        CLabelUI* label = DUI_Helper::label_create(page);
        label->SetBkColor(b.palette().raised);
        tabs->Add(label);
    }
    // Shows the second page, so that the result differs from a tab layout left on its first page.
    tabs->SelectItem(1);
    tabs->SetFixedHeight(80);
    b.cell(tabs);

    GroupBoxUI_Custom* group = GroupBoxUI_Custom::create_instance(&b.pm(), L"GroupBoxUI_Custom");
    group->Add(DUI_Helper::label_create(L"Inside the frame"));
    group->SetFixedHeight(80);
    b.cell(group);

    // Three chips need 3 * 50 + 2 * 4 = 158 of the 170 pixels and a fourth would need 212, so six
    // chips take two lines, 48 pixels high with the gap.
    auto* wrapped = new RowLayoutUI();
    wrapped->Spacing(4, 4);
    for (const wchar_t* text : {L"one", L"two", L"three", L"four", L"five", L"six"})
    {
        CButtonUI* chip = GalleryButton(text);
        chip->SetFixedWidth(50);
        chip->SetFixedHeight(22);
        wrapped->AddData(chip);
    }
    wrapped->SetFixedHeight(80);
    b.cell(wrapped);
}
} // namespace

// The caller receives the whole tree and becomes responsible for it; parts may be null. As a side
// effect the default font colours of pm are changed to those of the style. The order of the
// section calls is the order of the rows from top to bottom.
CControlUI* uigallery::Gallery_Make(CPaintManagerUI& pm, SGalleryParts* parts, int style)
{
    CGalleryBuilder builder(pm, parts, UIPalette_of(style));
    Gallery_Labels(builder);
    Gallery_Buttons(builder);
    Gallery_Choices(builder);
    Gallery_Inputs(builder);
    Gallery_Values(builder);
    Gallery_Containers(builder);
    return builder.grid();
}
