#pragma once
// The toolbar's cleaning menu: one item per cleaning list of the active clean type (2 when it has a
// list, otherwise 1), the item's id the list's index and its text the list's name; choosing an item
// starts that list's cleaning run. The menu runs the lists of the type it built its items from, so a
// choice never starts a list of another type; a list gone meanwhile is refused.
#include <cstdint>

#include "MenuWnd_Custom.h"

enum class EPwcCleanType : int32_t;

class CleanMenu_Control : public MenuWnd_Custom
{
public:
    // selfDelete true for the toolbar's menu: it frees itself once it closed, chosen or dismissed.
    explicit CleanMenu_Control(bool selfDelete, SMenuInternalParam* menuInternalParam = nullptr);
    ~CleanMenu_Control() override;

    bool MenuItem_Custom_RunAction_Respond(const MenuItem_Custom& item) override;
    bool MenuItemParam_prepare() override;
    // The number of lists of the active clean type: the items the menu would show.
    static int ActiveList_Count();

private:
    // The type the items were built from (set by MenuItemParam_prepare).
    EPwcCleanType m_cleanType;
};
