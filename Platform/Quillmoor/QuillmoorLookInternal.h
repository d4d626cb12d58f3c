#pragma once
// The common look of the custom controls: colours, paddings and the smallest sizes. Used by the
// library's sources only.
#include "UIStylePalette.h"
#include "WinTypes.h"

namespace QuillmoorLook
{
// The colours that follow the UI style: the light look and the dark one of the skin's style 2.
struct SColors
{
    DWORD text;             // check boxes, group titles, field and progress text
    DWORD textDisabled;
    DWORD field_bk;         // edits (spin boxes' too), combos, the check box's square
    DWORD field_border;
    DWORD field_focusBorder;
    DWORD checkBox_tick;
    DWORD groupBox_border;
    DWORD track_bk;         // progress bars and sliders
    DWORD track_fore;
    DWORD settings_bk;      // the settings pages' framed panels and the lists' lines
    DWORD settings_border;
};

constexpr SColors Colors_Light{
    .text = 0xFF1E2230,
    .textDisabled = 0xFF8A8F9C,
    .field_bk = 0xFFFFFFFF,
    .field_border = 0xFF8C96A8,
    .field_focusBorder = 0xFF3C7FD0,
    .checkBox_tick = 0xFF3C7FD0,
    .groupBox_border = 0xFF67728F,
    .track_bk = 0xFFD6DAE3,
    .track_fore = 0xFF3C7FD0,
    .settings_bk = 0xFFF3F5F9,
    .settings_border = 0xFFC9CFDB,
};

// Fields one step above the ground as the skin draws them, frames lighter than the skin's borders
// so that an edit stands out from the panel it lies on.
constexpr SColors Colors_Dark{
    .text = UIPalette_Dark.text,
    .textDisabled = UIPalette_Dark.mutedText,
    .field_bk = UIColor_Mix(UIPalette_Dark.raised, UIPalette_Dark.border, 0.35),
    .field_border = UIColor_Mix(UIPalette_Dark.border, UIPalette_Dark.mutedText, 0.4),
    .field_focusBorder = UIPalette_Dark.accent,
    .checkBox_tick = UIPalette_Dark.accent,
    .groupBox_border = UIColor_Mix(UIPalette_Dark.border, UIPalette_Dark.mutedText, 0.3),
    .track_bk = UIPalette_Dark.border,
    .track_fore = UIPalette_Dark.accent,
    .settings_bk = UIPalette_Dark.raised,
    .settings_border = UIPalette_Dark.border,
};

// The colours of the style DUI_Helper::look_use chose last (the light ones before).
const SColors& Colors();

// Text on the buttons' fills.
constexpr DWORD TextColor_Light = 0xFFFFFFFF;
constexpr RECT Edit_TextPadding{4, 2, 4, 2};
constexpr int Edit_Width = 120;
constexpr int Control_Height = 26;
constexpr RECT Button_TextPadding{12, 4, 12, 4};
constexpr int Button_MinWidth = 60;
// Plain, second (add, edit) and third (delete) button styles: normal and hot background, both dark
// enough for the white text to read at 4.5:1, in both UI styles.
constexpr DWORD Button_BkColor[3] = {0xFF3168AB, 0xFF227543, 0xFFB43D36};
constexpr DWORD Button_HotBkColor[3] = {0xFF3775BF, 0xFF27854C, 0xFFC8443C};
constexpr DWORD Button_BorderColor = 0xFF2A3550;
constexpr int CheckBox_Box = 14;
constexpr int CheckBox_Gap = 6;
constexpr int GroupBox_Padding = 8;
constexpr int Progress_Height = 16;
constexpr int SpinBox_EditWidth = 70;
constexpr int SpinBox_ButtonWidth = 24;
constexpr int Slider_Width = 160;
constexpr int Slider_ValueWidth = 48;
constexpr int Combo_MinWidth = 80;
// Room for the drop-down arrow beside the text.
constexpr int Combo_ArrowWidth = 24;
constexpr int Settings_BorderRound = 8;
constexpr int Title_Font = 2;
} // namespace QuillmoorLook
