#pragma once
// The RIP file list's context menu: reload, regenerate all previews, regenerate the selected one,
// delete, print, add, open the folder. A chosen item of type t raises action t + 5.
#include "MenuWnd_Custom.h"

class JobViewListUI_Menu : public MenuWnd_Custom
{
public:
    static constexpr int Action_Reload = 6;
    static constexpr int Action_PreviewAll = 7;
    static constexpr int Action_PreviewSelected = 8;
    static constexpr int Action_Delete = 9;
    static constexpr int Action_Print = 10;
    static constexpr int Action_Add = 11;
    static constexpr int Action_OpenFolder = 12;

    JobViewListUI_Menu();
    ~JobViewListUI_Menu() override;

    bool MenuItemParam_prepare() override;
    bool MenuItem_Custom_RunAction_Respond(const MenuItem_Custom& item) override;
};
