/*
 * Makes and sizes DuiLib controls, composes image description strings, decodes colour codes and
 * packed settings words, and moves values between pages and check boxes or combo boxes. Creators
 * return a fresh control that has no parent yet, so the caller must add it to a container.
 * Functions that change an existing control start with a shared null check that logs and makes
 * them return false, while the readers at the end give their fallback without logging. The only
 * shared state is the look style: look_use stores it and QuillmoorLook::Colors reads it on each
 * call, so it must be set before the controls that should wear it are made.
 */
#include "DUI_Helper.h"

#include <algorithm>
#include <atomic>
#include <sstream>
#include <utility>

#include "CCustomBoostLog.h"
#include "EditUI_Custom.h"
#include "QuillmoorLookInternal.h"
#include "QuillmoorThreadInternal.h"
#include "UIControls.h"
#include "UIManager.h"
#include "UIRender.h"

using DuiLib::CControlUI;

namespace
{
// The UI style of the custom controls' colours; set on the UI thread, read by the controls it makes.
std::atomic<int> dui_Helper_lookStyle{1};

// True means the control is missing, so callers use it as their condition to give up. The text in
// what completes the logged "no ...".
bool dui_Helper_null(const void* control, const char* what)
{
    if (control)
        return false;
    KLOG_SCOPE();
    KLOG(Error) << "failure: no " << what;
    return true;
}

// Writes the four edges in the order left, top, right, bottom, not a position with a width and
// height: RECT{4, 2, 4, 2} becomes "4,2,4,2".
std::wstring dui_Helper_rect(const RECT& rect)
{
    std::wostringstream out;
    out << rect.left << L',' << rect.top << L',' << rect.right << L',' << rect.bottom;
    return out.str();
}

// The inner cast drops the high half of a 64-bit tag before the sign is read, so -1 stored as
// 0xFFFFFFFF or as 0xFFFFFFFFFFFFFFFF comes back as -1 either way.
int dui_Helper_tagValue(UINT_PTR tag)
{
    // Tags carry an int in their low 32 bits (negative values sign-extended or not).
    return static_cast<int>(static_cast<uint32_t>(tag));
}

// The common search behind the three combo setters. It hands each index to match in ascending
// order, so with duplicate items the first one is selected.
template <class Match>
bool dui_Helper_select(DuiLib::CComboUI* combo, Match match)
{
    // This runs before match is ever called, which is why the setters' lambdas may use combo
    // without a check of their own.
    if (dui_Helper_null(combo, "combo box") || !Quillmoor_OnUiThread(combo, "DUI_Helper: select a combo item"))
        return false;
    for (int index = 0; index < combo->GetCount(); ++index)
    {
        // The result is that of SelectItem, so a match alone does not guarantee true. The last
        // argument keeps the selection from raising a notification.
        if (match(index))
            return combo->SelectItem(index, false, false);
    }
    return false;
}
} // namespace

DuiLib::CLabelUI* DUI_Helper::label_create(DuiLib::CPaintManagerUI*, const std::wstring& text, bool multiLine)
{
    auto* label = new DuiLib::CLabelUI();
    label->SetText(text.c_str());
    label->SetMultiLine(multiLine);
    // DT_VCENTER works only together with DT_SINGLELINE, so wrapped text is aligned to the top
    // instead.
    label->SetTextStyle(multiLine ? (DT_LEFT | DT_TOP | DT_WORDBREAK) : (DT_SINGLELINE | DT_LEFT | DT_VCENTER));
    return label;
}

void DUI_Helper::look_use(int uiStyle)
{
    // Any value but 2 is stored as 1, so the style has just two states.
    dui_Helper_lookStyle.store(uiStyle == 2 ? 2 : 1);
}

// Chooses the palette anew on each call. A caller that sets several colours should take the
// reference once, so that all of them come from the same palette even if the style changes in
// between.
const QuillmoorLook::SColors& QuillmoorLook::Colors()
{
    return dui_Helper_lookStyle.load() == 2 ? Colors_Dark : Colors_Light;
}

DuiLib::CLabelUI* DUI_Helper::label_create(const std::wstring& text)
{
    return label_create(nullptr, text, false);
}

DuiLib::CLabelUI* DUI_Helper::configTitle_create(DuiLib::CPaintManagerUI* pm, const std::wstring& text)
{
    DuiLib::CLabelUI* title = label_create(pm, text, false);
    title->SetFont(QuillmoorLook::Title_Font);
    title->SetTextPadding(RECT{0, 2, 0, 4});
    // Measuring comes last because the font and the padding both enter the size; here the padding
    // adds 2 + 4 = 6 to the text's height.
    Update_FixedSize_by_Text(pm, title);
    return title;
}

EditUI_Custom* DUI_Helper::editBox_create(DuiLib::CPaintManagerUI* pm, bool fixedSize)
{
    EditUI_Custom* edit = EditUI_Custom::create_instance(pm);
    // The edit arrives with the common width and height already fixed; zeros take both off again
    // and leave the size to the layout.
    if (!fixedSize)
        set_fixed_size(edit, SIZE{0, 0});
    return edit;
}

DuiLib::CButtonUI* DUI_Helper::button_create(const std::wstring& text, const std::wstring& normalImage, const std::wstring& hotImage,
                                             const std::wstring& pushedImage)
{
    auto* button = new DuiLib::CButtonUI();
    button->SetText(text.c_str());
    button->SetNormalImage(normalImage.c_str());
    button->SetHotImage(hotImage.c_str());
    button->SetPushedImage(pushedImage.c_str());
    return button;
}

DuiLib::COptionUI* DUI_Helper::OptionUI_Create(const std::wstring& group, const std::wstring& text, const std::wstring& normalImage,
                                               const std::wstring& hotImage, const std::wstring& selectedImage)
{
    auto* option = new DuiLib::COptionUI();
    // An empty name is passed as null, meaning no group, so such options do not exclude one
    // another as options sharing a group name do.
    option->SetGroup(group.empty() ? nullptr : group.c_str());
    option->SetText(text.c_str());
    option->SetNormalImage(normalImage.c_str());
    option->SetHotImage(hotImage.c_str());
    option->SetSelectedImage(selectedImage.c_str());
    return option;
}

DuiLib::CListUI* DUI_Helper::ListUI_Create()
{
    auto* list = new DuiLib::CListUI();
    list->SetItemTextPadding(RECT{4, 0, 4, 0});
    // The colour is taken once, at creation; a later look_use does not reach a list that already
    // exists.
    list->SetItemLineColor(QuillmoorLook::Colors().settings_border);
    return list;
}

DuiLib::CListHeaderItemUI* DUI_Helper::ListHeaderItemUI_Create(const std::wstring& text)
{
    auto* item = new DuiLib::CListHeaderItemUI();
    item->SetText(text.c_str());
    return item;
}

DuiLib::CSliderUI* DUI_Helper::slider_create(int minimum, int maximum, int step)
{
    auto* slider = new DuiLib::CSliderUI();
    // Reversed ends are logged and swapped rather than refused, so the caller gets a usable slider
    // in any case: 100 to 0 becomes 0 to 100, starting at 0. The swap has to come before the range
    // and the start value are set.
    if (maximum < minimum)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: slider range " << minimum << " to " << maximum << "; the ends are swapped";
        std::swap(minimum, maximum);
    }
    slider->SetMinValue(minimum);
    slider->SetMaxValue(maximum);
    // A step of zero or less would leave the slider unable to move forward, so 1 is the least.
    slider->SetChangeStep(std::max(1, step));
    slider->SetValue(minimum);
    return slider;
}

// Negative sides are raised to 0 and so count as "none": SIZE{-5, 20} fixes the height at 20 and
// leaves the width to the layout.
bool DUI_Helper::set_fixed_size(CControlUI* control, SIZE size)
{
    if (dui_Helper_null(control, "control to size"))
        return false;
    control->SetFixedWidth(std::max<LONG>(0, size.cx));
    control->SetFixedHeight(std::max<LONG>(0, size.cy));
    return true;
}

bool DUI_Helper::adjust_fixed_size(CControlUI* control, SIZE contentSize)
{
    if (dui_Helper_null(control, "control to fit"))
        return false;
    // The inset is added before set_fixed_size clamps the result. Content of 200 x 100 in an inset
    // of 10, 5, 10, 5 gives 220 x 110. Content of 0 x 0 gives 20 x 10 there, so for a container
    // with an inset 0 no longer means "none".
    if (auto* container = dynamic_cast<DuiLib::CContainerUI*>(control))
    {
        const RECT inset = container->GetInset();
        contentSize.cx += inset.left + inset.right;
        contentSize.cy += inset.top + inset.bottom;
    }
    return set_fixed_size(control, contentSize);
}

SIZE DUI_Helper::text_size(const std::wstring& text, DuiLib::CPaintManagerUI* pm, int font, UINT style)
{
    // Word wrapping is taken out of the flags, so the width is that of the longest line as written
    // and not of a wrapped block.
    return DuiLib::CRenderEngine::GetTextSize(pm, text.c_str(), font, style & ~static_cast<UINT>(DT_WORDBREAK), 0);
}

bool DUI_Helper::Update_FixedSize_by_Text(DuiLib::CPaintManagerUI* pm, DuiLib::CLabelUI* label)
{
    if (dui_Helper_null(label, "label to fit to its text"))
        return false;
    // A label that has not been added to a window has no manager of its own yet; pm then supplies
    // the fonts for measuring.
    DuiLib::CPaintManagerUI* manager = label->GetManager() ? label->GetManager() : pm;
    const SIZE text = text_size(label->GetText().str(), manager, label->GetFont(), label->GetTextStyle());
    const RECT padding = label->GetTextPadding();
    // A text of 80 x 16 with padding 4, 2, 4, 2 gives 88 x 20. The size is not updated by itself,
    // so call this again after changing the text, font or padding.
    label->SetFixedWidth(text.cx + padding.left + padding.right);
    label->SetFixedHeight(text.cy + padding.top + padding.bottom);
    return true;
}

// Appends only the attributes asked for, always in the same order. For "a.png" with a corner of 4
// on each side and hole set, the result is file='a.png' corner='4,4,4,4' hole='true'. A null dest
// or corner leaves its attribute out.
std::wstring DUI_Helper::image_path_combine_str(const std::wstring& file, bool hole, bool tiled, const RECT* dest, const RECT* corner)
{
    if (file.empty())
        return std::wstring();
    std::wstring description = L"file='" + file + L"'";
    if (dest)
        description += L" dest='" + dui_Helper_rect(*dest) + L"'";
    if (corner)
        description += L" corner='" + dui_Helper_rect(*corner) + L"'";
    if (hole)
        description += L" hole='true'";
    if (tiled)
        description += L" xtiled='true' ytiled='true'";
    return description;
}

bool DUI_Helper::SetBkImage(CControlUI* control, const std::wstring& file, bool hole, bool tiled)
{
    if (dui_Helper_null(control, "control for the background image"))
        return false;
    // An empty file gives an empty description, the same value that
    // ClearBkImage_Common_Setting_Control sets to remove an image; hole and tiled then have no
    // effect.
    control->SetBkImage(image_path_combine_str(file, hole, tiled, nullptr, nullptr).c_str());
    return true;
}

// Whatever is set here has to be undone in ClearBkImage_Common_Setting_Control, so a property
// added to one needs its counterpart in the other.
bool DUI_Helper::SetBkImage_Common_Setting_Control(CControlUI* control)
{
    if (dui_Helper_null(control, "control for the settings background"))
        return false;
    const QuillmoorLook::SColors& colors = QuillmoorLook::Colors();
    control->SetBkColor(colors.settings_bk);
    control->SetBorderColor(colors.settings_border);
    control->SetBorderSize(1);
    control->SetBorderRound(SIZE{QuillmoorLook::Settings_BorderRound, QuillmoorLook::Settings_BorderRound});
    return true;
}

bool DUI_Helper::ClearBkImage_Common_Setting_Control(CControlUI* control)
{
    if (dui_Helper_null(control, "control to clear the settings background of"))
        return false;
    control->SetBkImage(L"");
    control->SetBkColor(0);
    // The border colour stays as it was; the zero size is what takes the frame away.
    control->SetBorderSize(0);
    control->SetBorderRound(SIZE{0, 0});
    return true;
}

// Loads the image just to read its dimensions and frees it again. On false, size keeps the
// caller's value.
bool DUI_Helper::ImageSize_get(const std::wstring& file, SIZE& size)
{
    if (file.empty())
        return false;
    DuiLib::TImageInfo* image = DuiLib::CRenderEngine::LoadImage(file.c_str());
    if (!image)
        return false;
    size = SIZE{image->nX, image->nY};
    DuiLib::CRenderEngine::FreeImage(image);
    return true;
}

DWORD DUI_Helper::ColorCode_2_ColorValue(int colorCode)
{
    // By the colour codes' families (the data-processing library's numbering): K 1-3, C 4-6, M 7-9,
    // Y 10-12, light K, C, M, Y 13-24, extra-light 25-28, spot process colours 29-32, R G B 33-35,
    // orange 36-37, green 38, spot 39-48, white 49-60, varnish 61-70, special 71-80.
    struct SRange
    {
        int first;
        int last;
        DWORD color;
    };
    // Both ends of a range are included, and the rows cover 1 to 80 without a gap or an overlap,
    // so their order does not affect the result. Code 17, for example, falls in 16 to 18 and gives
    // 0xFF80D0F0.
    static constexpr SRange ranges[] = {
        {1, 3, 0xFF202020},   {4, 6, 0xFF00A0E0},   {7, 9, 0xFFE0007A},   {10, 12, 0xFFFFE000}, {13, 15, 0xFF606060},
        {16, 18, 0xFF80D0F0}, {19, 21, 0xFFF080C0}, {22, 24, 0xFFFFF080}, {25, 25, 0xFF909090}, {26, 26, 0xFFB8E4F6},
        {27, 27, 0xFFF6B8DA}, {28, 28, 0xFFFFF8B8}, {29, 29, 0xFF404040}, {30, 30, 0xFF0080C0}, {31, 31, 0xFFC00060},
        {32, 32, 0xFFE0C000}, {33, 33, 0xFFE02020}, {34, 34, 0xFF20A040}, {35, 35, 0xFF2040D0}, {36, 37, 0xFFFF8C00},
        {38, 38, 0xFF40B040}, {39, 48, 0xFF9050C0}, {49, 60, 0xFFF8F8F8}, {61, 70, 0xFFE8E0C8}, {71, 80, 0xFFC0A060},
    };
    for (const SRange& range : ranges)
    {
        if (colorCode >= range.first && colorCode <= range.last)
            return range.color;
    }
    // Reached by zero, negative codes and codes from 81 up.
    return 0xFFA0A0A0;
}

// 0x04020402 gives RECT{4, 2, 4, 2}. Each edge is masked to one byte, so it lies between 0 and 255
// and is never negative.
RECT DUI_Helper::rect_from_hex(uint32_t value)
{
    return RECT{static_cast<LONG>((value >> 24) & 0xFF), static_cast<LONG>((value >> 16) & 0xFF), static_cast<LONG>((value >> 8) & 0xFF),
                static_cast<LONG>(value & 0xFF)};
}

// 0x00C80064 gives 200 x 100; each side lies between 0 and 65535.
SIZE DUI_Helper::size_from_hex(uint32_t value)
{
    return SIZE{static_cast<LONG>((value >> 16) & 0xFFFF), static_cast<LONG>(value & 0xFFFF)};
}

bool DUI_Helper::ScrollBar_Enable_Vertical(DuiLib::CContainerUI* container, int width)
{
    if (dui_Helper_null(container, "container for a scroll bar"))
        return false;
    // The call sets both directions at once, so the other bar's present state is passed back in;
    // otherwise enabling one bar would switch the other off.
    container->EnableScrollBar(true, container->GetHorizontalScrollBar() != nullptr);
    if (DuiLib::CScrollBarUI* bar = container->GetVerticalScrollBar())
        bar->SetFixedWidth(std::max(1, width));
    return true;
}

bool DUI_Helper::ScrollBar_Enable_Horizontal(DuiLib::CContainerUI* container, int width)
{
    if (dui_Helper_null(container, "container for a scroll bar"))
        return false;
    container->EnableScrollBar(container->GetVerticalScrollBar() != nullptr, true);
    // The thickness of a horizontal bar is its height, hence SetFixedHeight for the width
    // parameter.
    if (DuiLib::CScrollBarUI* bar = container->GetHorizontalScrollBar())
        bar->SetFixedHeight(std::max(1, width));
    return true;
}

bool DUI_Helper::bool_2_checkBox(bool value, DuiLib::CCheckBoxUI* checkBox)
{
    // The null check stands first so that the thread check gets a real control; if either fails,
    // the box keeps its state.
    if (dui_Helper_null(checkBox, "check box") || !Quillmoor_OnUiThread(checkBox, "DUI_Helper::bool_2_checkBox"))
        return false;
    checkBox->SetCheck(value, false);
    return true;
}

// A missing box and an unchecked one give the same answer.
bool DUI_Helper::checkBox_2_bool(DuiLib::CCheckBoxUI* checkBox)
{
    return checkBox && checkBox->GetCheck();
}

bool DUI_Helper::int32_2_comboBox(int value, DuiLib::CComboUI* combo)
{
    return dui_Helper_select(combo, [&](int index) { return dui_Helper_tagValue(combo->GetItemTag(index)) == value; });
}

// With a fallback that no item carries as its tag, the caller can tell "nothing selected" from a
// real value.
int DUI_Helper::comboBox_2_int32(DuiLib::CComboUI* combo, int fallback)
{
    if (!combo || combo->GetCurSel() < 0)
        return fallback;
    return dui_Helper_tagValue(combo->GetItemTag(combo->GetCurSel()));
}

// Compares the whole text exactly, including case and spaces.
bool DUI_Helper::str_2_comboBox_itemText(const std::wstring& text, DuiLib::CComboUI* combo)
{
    return dui_Helper_select(combo, [&](int index) { return combo->GetItemText(index).str() == text; });
}

// An item whose text is empty reads the same as no selection.
std::wstring DUI_Helper::comboBox_2_str_itemText(DuiLib::CComboUI* combo)
{
    if (!combo || combo->GetCurSel() < 0)
        return std::wstring();
    return combo->GetItemText(combo->GetCurSel()).str();
}

// Matches the hidden user data instead of the shown text, so items with equal texts can still be
// told apart.
bool DUI_Helper::str_2_comboBox_userData(const std::wstring& userData, DuiLib::CComboUI* combo)
{
    return dui_Helper_select(combo, [&](int index) { return combo->GetItemUserData(index).str() == userData; });
}

std::wstring DUI_Helper::comboBox_2_str_userData(DuiLib::CComboUI* combo)
{
    if (!combo || combo->GetCurSel() < 0)
        return std::wstring();
    return combo->GetItemUserData(combo->GetCurSel()).str();
}
