#pragma once
// The print task list's context menu for the current job: print, cancel, delete, remove all, and
// pause or resume (fixed when the menu is built). Each item is enabled when it applies to the job and
// the printer status, and is checked again when chosen; the menu reports the chosen item to the list
// as an EPrintTaskAction code and changes nothing itself.
#include <memory>
#include <vector>

#include "MenuWnd_Custom.h"

class PrintElement_Base;

class Menu_PrintTask : public MenuWnd_Custom
{
public:
    // The item types of the menu's parameter records.
    enum EItemType : int
    {
        EItemType_Print = 1,
        EItemType_Delete = 2,
        EItemType_Cancel = 3,
        EItemType_Pause = 4,
        EItemType_Resume = 5,
        EItemType_RemoveAll = 6,
    };

    // The current job (empty when no row is selected) and a copy of the whole job list.
    Menu_PrintTask(std::shared_ptr<PrintElement_Base> job, std::vector<std::shared_ptr<PrintElement_Base>> snapshot);
    ~Menu_PrintTask() override;

    bool MenuItem_Custom_RunAction_Respond(const MenuItem_Custom& item) override;
    bool MenuItemParam_prepare() override;

    // Whether the item of that type applies now; false for any other type.
    bool MenuItem_IsEnabled(int type) const;
    // The action the item of that type sends; 0 for any other type.
    static int MenuItem_Action(int type);

private:
    std::shared_ptr<PrintElement_Base> m_job;
    std::vector<std::shared_ptr<PrintElement_Base>> m_snapshot;
};
