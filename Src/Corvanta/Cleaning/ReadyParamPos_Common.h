#pragma once
// What the ready state's two position pages (spit-on and spit-off) share: a titled group box with a
// Z position editor and a tray position editor, each made only where its axis is fitted (decided
// when the page is built), their action 1 passed on to the page, and their notifiers listed Z first.
#include <functional>
#include <string>
#include <vector>

#include "ISignal_RunAction_T.h"

namespace DuiLib
{
class CPaintManagerUI;
} // namespace DuiLib
class GridLayoutUI;
class GroupBoxUI_Custom;
class ICustomNotifier;
class PWCParam_Tray_Pos_Control;
class PWCParam_Z_Pos_Control;

class ReadyParamPos_Common
{
public:
    struct SWidgets
    {
        GroupBoxUI_Custom* groupBox = nullptr;
        PWCParam_Z_Pos_Control* zPos = nullptr;
        PWCParam_Tray_Pos_Control* trayPos = nullptr;
    };

    // The group box and the editors of the fitted axes, each connected to `forward`; false (logged)
    // when the group box cannot be made.
    static bool Widgets_Create(DuiLib::CPaintManagerUI* pm, SWidgets& widgets, const std::wstring& title,
                               const std::function<bool(ISignal_RunAction::EActionType)>& forward);
    // A one-column grid with the Z editor's cell before the tray editor's.
    static GridLayoutUI* Grid_Create(const SWidgets& widgets);
    static void Notifier_list(const SWidgets& widgets, std::vector<ICustomNotifier*>& list);
};
