#pragma once
// What the four positioned-move editors (X, Y, Z and tray) share: their six controls (move style,
// distance, target), the texts in millimetres or pulses, the grid in one of their three layouts, and
// showing and reading a move through edits that give back the exact stored value while the operator
// left them as shown.
#include <cstdint>

#include "EditShownValue.h"

namespace DuiLib
{
class CLabelUI;
class CPaintManagerUI;
} // namespace DuiLib
class ComboUI_Custom;
class EditUI_Custom;
class GridLayoutUI;
enum class EAxisPosition : int32_t;

class PwcMove_Common
{
public:
    // The move styles the combo offers: Distance, then TargetPosition.
    static constexpr int Style_Distance = 8;
    static constexpr int Style_Target = 7;

    enum class EUnit
    {
        Millimetre, // shown in the operator's length unit with two decimals
        Pulse,      // whole numbers as they are
    };
    enum class ELayout
    {
        X,    // child padding 8 and an inset of 8; every control filling and taking extra space
        YZ,   // spacing 8 by 8 and margins 8; as X otherwise
        Tray, // as YZ, the combo in a plain cell, the edits centred vertically
    };

    // The controls in member order, null until made, and the values the edits stand for.
    struct SRows
    {
        DuiLib::CLabelUI* styleLabel = nullptr;
        ComboUI_Custom* styleCombo = nullptr;
        DuiLib::CLabelUI* distanceLabel = nullptr;
        EditUI_Custom* distanceEdit = nullptr;
        DuiLib::CLabelUI* targetLabel = nullptr;
        EditUI_Custom* targetEdit = nullptr;
        EditShownValue distance;
        EditShownValue target;
    };

    // Makes the six controls with their texts and returns the grid holding them; null (logged) when
    // a control cannot be made.
    static GridLayoutUI* Rows_Create(DuiLib::CPaintManagerUI* pm, SRows& rows, EUnit unit, ELayout layout);

    // Shows the style (selection kept when no item carries it) and both values (millimetres or
    // pulses), then updates which rows are enabled.
    static void Move_Show(SRows& rows, EAxisPosition style, float distance_mm, float target_mm);
    static void Move_Show_pulse(SRows& rows, EAxisPosition style, int32_t distance, int32_t target);
    // The selected style (0 when none); both values are read whatever the style (0 for a text that is
    // no number).
    static EAxisPosition Style_Get(const SRows& rows);
};
