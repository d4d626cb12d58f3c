#pragma once
// The common look of the custom controls: colours, paddings and the smallest sizes. Used by the
// library's sources only.
#include "WinTypes.h"

namespace QuillmoorLook
{
constexpr DWORD TextColor = 0xFF1E2230;
constexpr DWORD TextColor_Light = 0xFFFFFFFF;
constexpr DWORD TextColor_Disabled = 0xFF8A8F9C;
constexpr DWORD Edit_BkColor = 0xFFFFFFFF;
constexpr DWORD Edit_BorderColor = 0xFF8C96A8;
constexpr DWORD Edit_FocusBorderColor = 0xFF3C7FD0;
constexpr RECT Edit_TextPadding{4, 2, 4, 2};
constexpr int Edit_Width = 120;
constexpr int Control_Height = 26;
constexpr RECT Button_TextPadding{12, 4, 12, 4};
constexpr int Button_MinWidth = 60;
// Plain, second (add, edit) and third (delete) button styles: normal and hot background.
constexpr DWORD Button_BkColor[3] = {0xFF3C7FD0, 0xFF2E9E5B, 0xFFC8443C};
constexpr DWORD Button_HotBkColor[3] = {0xFF5A96DE, 0xFF43B872, 0xFFDC5D55};
constexpr DWORD Button_BorderColor = 0xFF2A3550;
constexpr int CheckBox_Box = 14;
constexpr int CheckBox_Gap = 6;
constexpr DWORD CheckBox_BoxColor = 0xFF8C96A8;
constexpr DWORD CheckBox_TickColor = 0xFF3C7FD0;
constexpr DWORD GroupBox_BorderColor = 0xFF67728F;
constexpr int GroupBox_Padding = 8;
constexpr DWORD Progress_BkColor = 0xFFD6DAE3;
constexpr DWORD Progress_ForeColor = 0xFF3C7FD0;
constexpr int Progress_Height = 16;
constexpr int SpinBox_EditWidth = 70;
constexpr int SpinBox_ButtonWidth = 24;
constexpr int Slider_Width = 160;
constexpr int Slider_ValueWidth = 48;
constexpr int Combo_MinWidth = 80;
// Room for the drop-down arrow beside the text.
constexpr int Combo_ArrowWidth = 24;
constexpr DWORD Settings_BkColor = 0xFFF3F5F9;
constexpr DWORD Settings_BorderColor = 0xFFC9CFDB;
constexpr int Settings_BorderRound = 8;
constexpr int Title_Font = 2;
} // namespace QuillmoorLook
