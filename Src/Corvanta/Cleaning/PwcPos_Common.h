#pragma once
// What the tray and Z position editors share: the title, move-style, target label and target edit
// widgets in a two-column grid, the target edit enabled by the style, and the operator's changes
// that the editors report as run action 1.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "EditShownValue.h"

namespace DuiLib
{
class CLabelUI;
class CPaintManagerUI;
struct TNotifyUI;
} // namespace DuiLib
class ComboUI_Custom;
class EditUI_Custom;
class GridLayoutUI;

class PwcPos_Common
{
public:
    // The move style that enables the target edit (EAxisPosition TargetPosition).
    static constexpr int Style_Target = 7;

    // The widgets in member order (null when not made) and the value the target edit stands for.
    struct SWidgets
    {
        DuiLib::CLabelUI* titleLabel = nullptr;
        ComboUI_Custom* styleCombo = nullptr;
        DuiLib::CLabelUI* targetLabel = nullptr;
        EditUI_Custom* targetEdit = nullptr;
        EditShownValue target;
        // The target is a whole number (pulses), else a length.
        bool wholeNumber = false;
    };
    // The texts: title, the move styles (value, text) in order, the target label.
    struct STexts
    {
        const std::wstring& title;
        const std::vector<std::pair<int32_t, std::wstring>>& styles;
        const std::wstring& target;
    };

    // Makes the widgets into a grid of two equal columns (spacing 4 by 4; margins 0 when asked), the
    // target in whole pulses or as a length in the operator's unit; null (logged) when a widget
    // cannot be made.
    static GridLayoutUI* Widgets_Create(DuiLib::CPaintManagerUI* pm, SWidgets& widgets, const STexts& texts, bool wholeNumber,
                                        bool marginsZero);
    // Whether the message is an operator's change: a move style picked, or the target edit left with
    // a text other than the one shown (that text then becomes the reference, as the host stores it).
    static bool Change_Taken(SWidgets& widgets, const DuiLib::TNotifyUI& msg);
    // The target edit enabled exactly when the selected style is TargetPosition.
    static void Target_Enable(SWidgets& widgets);
    // Every widget enabled or disabled, the target edit included whatever the style.
    static void Enable_set(SWidgets& widgets, bool enable);
    // The selected style; 0 (None) when nothing is selected.
    static int Style_Get(const SWidgets& widgets);
    // Selects the style (the selection kept when no item carries it).
    static void Style_Show(SWidgets& widgets, int style);
};
