#pragma once
// The hot-parameter bar's pop-up menu: one tick item that shows whether the bar's correction controls
// (step and bidirectional correction) are shown; choosing it asks the bar to switch them (action 6).
// The menu changes nothing itself.
#include "MenuWnd_Custom.h"

class Menu_HotParamBar : public MenuWnd_Custom
{
public:
    static constexpr int Item_Corrections = 1;
    static constexpr int Action_Corrections = 6;

    Menu_HotParamBar();
    ~Menu_HotParamBar() override;

    bool MenuItem_Custom_RunAction_Respond(const MenuItem_Custom& item) override;
    bool MenuItemParam_prepare() override;
};
