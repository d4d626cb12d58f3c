#pragma once
// Creators, sizing, image descriptions, colours, scroll bars and converters the pages share.
#include <cstdint>
#include <functional>
#include <string>

#include "WinTypes.h"

namespace DuiLib
{
class CButtonUI;
class CCheckBoxUI;
class CComboUI;
class CContainerUI;
class CControlUI;
class CLabelUI;
class CListHeaderItemUI;
class CListUI;
class COptionUI;
class CPaintManagerUI;
class CSliderUI;
} // namespace DuiLib
class EditUI_Custom;

class DUI_Helper
{
public:
    // Creators; the container a control is added to owns it.
    // A label; multiLine wraps its text at the label's width.
    static DuiLib::CLabelUI* label_create(DuiLib::CPaintManagerUI* pm, const std::wstring& text, bool multiLine);
    // A one-line label.
    static DuiLib::CLabelUI* label_create(const std::wstring& text);
    // The title line of a settings page, sized to its text.
    static DuiLib::CLabelUI* configTitle_create(DuiLib::CPaintManagerUI* pm, const std::wstring& text);
    // An edit of the common look; fixedSize gives it the common fixed size.
    static EditUI_Custom* editBox_create(DuiLib::CPaintManagerUI* pm, bool fixedSize);
    static DuiLib::CButtonUI* button_create(const std::wstring& text, const std::wstring& normalImage, const std::wstring& hotImage,
                                            const std::wstring& pushedImage);
    static DuiLib::COptionUI* OptionUI_Create(const std::wstring& group, const std::wstring& text, const std::wstring& normalImage,
                                              const std::wstring& hotImage, const std::wstring& selectedImage);
    static DuiLib::CListUI* ListUI_Create();
    static DuiLib::CListHeaderItemUI* ListHeaderItemUI_Create(const std::wstring& text);
    // A slider over minimum..maximum moving by step.
    static DuiLib::CSliderUI* slider_create(int minimum, int maximum, int step);

    // Sizes. A width or height of 0 means none (the layout decides).
    static bool set_fixed_size(DuiLib::CControlUI* control, SIZE size);
    // Fits a container around content of the given size (its inset added); other controls as set_fixed_size.
    static bool adjust_fixed_size(DuiLib::CControlUI* control, SIZE contentSize);
    // Fixes a label (button, option, check box) to its text and text padding.
    static bool Update_FixedSize_by_Text(DuiLib::CPaintManagerUI* pm, DuiLib::CLabelUI* label);
    // The size a text takes in a font of the paint manager (-1: default) with DT_ style flags; lines
    // break only at line ends.
    static SIZE text_size(const std::wstring& text, DuiLib::CPaintManagerUI* pm, int font, UINT style);
    static int rect_width(const RECT& rect) { return rect.right - rect.left; }
    static int rect_height(const RECT& rect) { return rect.bottom - rect.top; }

    // Images. An image description of a skin-relative file: hole leaves the middle of a nine-slice
    // out, tiled repeats the middle; dest places the image at a rectangle of the control, corner keeps
    // those margins unscaled. Empty for an empty file name.
    static std::wstring image_path_combine_str(const std::wstring& file, bool hole, bool tiled, const RECT* dest, const RECT* corner);
    static bool SetBkImage(DuiLib::CControlUI* control, const std::wstring& file, bool hole, bool tiled);
    // The background of the settings pages.
    static bool SetBkImage_Common_Setting_Control(DuiLib::CControlUI* control);
    // Takes the settings background off a page again, with any background image: on this layer it is
    // a ground colour and a rounded frame, which an empty background image alone leaves in place.
    static bool ClearBkImage_Common_Setting_Control(DuiLib::CControlUI* control);
    // The pixel size of a skin image; false when it is missing or does not decode.
    static bool ImageSize_get(const std::wstring& file, SIZE& size);

    // The display colour (0xAARRGGBB) of an ink channel's colour code; grey for an unknown code.
    static DWORD ColorCode_2_ColorValue(int colorCode);
    // Settings words: a rectangle as four bytes (left in the highest, then top, right, bottom), a size
    // as two 16-bit halves (width in the high one).
    static RECT rect_from_hex(uint32_t value);
    static SIZE size_from_hex(uint32_t value);

    // Scroll bars of the given width when the content is larger than the container.
    static bool ScrollBar_Enable_Vertical(DuiLib::CContainerUI* container, int width);
    static bool ScrollBar_Enable_Horizontal(DuiLib::CContainerUI* container, int width);

    // Converters. Setting selects without notification; false when the control is null or nothing
    // matches (the selection then stays). Reading gives the fallback (or false, or an empty text)
    // when the control is null or nothing is selected.
    static bool bool_2_checkBox(bool value, DuiLib::CCheckBoxUI* checkBox);
    static bool checkBox_2_bool(DuiLib::CCheckBoxUI* checkBox);
    // By the items' tags (an item's int value).
    static bool int32_2_comboBox(int value, DuiLib::CComboUI* combo);
    static int comboBox_2_int32(DuiLib::CComboUI* combo, int fallback);
    static bool str_2_comboBox_itemText(const std::wstring& text, DuiLib::CComboUI* combo);
    static std::wstring comboBox_2_str_itemText(DuiLib::CComboUI* combo);
    static bool str_2_comboBox_userData(const std::wstring& userData, DuiLib::CComboUI* combo);
    static std::wstring comboBox_2_str_userData(DuiLib::CComboUI* combo);

    // Fonts: gives every font of the paint manager the family the main program chose (the hook), or
    // its own family without a hook; a family that is not installed ("宋体" among them) becomes
    // WenQuanYi Micro Hei, or DejaVu Sans when that is missing too.
    static bool update_resource_font(DuiLib::CPaintManagerUI* pm);
    // Set by the main program from its settings; empty function: each font keeps its own family.
    static void fontFamily_hook_set(std::function<std::wstring()> hook);
    // The custom controls made from now on wear the colours of UI style uiStyle, as its skin folder
    // does: the dark look for style 2, the light one for any other (the look until this is called).
    static void look_use(int uiStyle);
    // The installed family a font name resolves to.
    static std::wstring fontFamily_resolve(const std::wstring& family);
};
