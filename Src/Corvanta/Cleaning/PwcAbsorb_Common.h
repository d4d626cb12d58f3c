#pragma once
// What the two absorb-ink step editors (of the head, of the tray) share: their seven controls (the
// duration, an embedded purge editor, the ink-tray height where the tray axis is fitted, the Z height
// with its switch where the Z axis is fitted), their grid, and showing and reading the absorb values
// through edits that give back the exact stored value while the operator left them as shown.
#include <string>

#include "EditShownValue.h"

namespace DuiLib
{
class CControlUI;
class CLabelUI;
class CPaintManagerUI;
struct TNotifyUI;
} // namespace DuiLib
class CheckBoxUI_Custom;
class EditUI_Custom;
class GridLayoutUI;
class PwcPurgeInk_Control;
struct SPWCParam_Absorb;

class PwcAbsorb_Common
{
public:
    // The controls in member order (null until made, and when their axis is not fitted) and the
    // values the edits stand for.
    struct SWidgets
    {
        DuiLib::CLabelUI* durationLabel = nullptr;
        EditUI_Custom* durationEdit = nullptr;
        PwcPurgeInk_Control* purgeInk = nullptr;
        DuiLib::CLabelUI* inkTrayHeightLabel = nullptr;
        EditUI_Custom* inkTrayHeightEdit = nullptr;
        CheckBoxUI_Custom* zHeightCheck = nullptr;
        EditUI_Custom* zHeightEdit = nullptr;
        EditShownValue duration;
        EditShownValue inkTrayHeight;
        EditShownValue zHeight;
    };
    // The unit suffixes of the duration and ink-tray height labels.
    struct SSuffixes
    {
        std::wstring milliseconds;
        std::wstring pulses;
    };
    enum class ESpacing
    {
        SpacingMargins, // Spacing(8, 8) and Margins(8, 8, 8, 8)
        PaddingInset,   // SetChildPadding(8) and an inset of 8
    };

    // Makes the duration, the purge editor and the ink-tray height (the tray axis fitted); the Z
    // controls are the pages' own routine. False (logged) when a control cannot be made.
    static bool Controls_Create(DuiLib::CPaintManagerUI* pm, SWidgets& widgets, const SSuffixes& suffixes);
    // The two-column grid of the controls made (the purge editor over both columns).
    static GridLayoutUI* Layout_Create(const SWidgets& widgets, ESpacing spacing);
    // The Z switch toggled: the Z edit enabled exactly when it is checked.
    static void Notify(SWidgets& widgets, const DuiLib::TNotifyUI& msg);
    // The purge sub-record first; then duration, ink-tray height, Z switch and Z height, each 0 or
    // false where its control was not made. False ("failure") when the purge editor fails, the
    // record unchanged.
    static bool Absorb_Get(SWidgets& widgets, SPWCParam_Absorb& absorb);
    // Shows the values; the Z switch with its change event, the Z edit enabled by the switch.
    static void Absorb_Set(SWidgets& widgets, const SPWCParam_Absorb& absorb);
};
