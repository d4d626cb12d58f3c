#pragma once
// The first level of the waveform copy menu: the heads of the current waveform that can take a copy
// of the current channel, each opening the menu of its channels.
#include "MenuWnd_Custom.h"

class Serialize_Waveform_Ricoh;

class Wave_Ricoh_Menu_Head_Control : public MenuWnd_Custom
{
public:
    // A menu the page opens: it frees itself when it closes.
    Wave_Ricoh_Menu_Head_Control();
    ~Wave_Ricoh_Menu_Head_Control() override;

    bool MenuItemParam_prepare() override;
    bool MenuItem_Custom_RunAction_Respond(const MenuItem_Custom& item) override;
    MenuWnd_Custom* subMenu_apply(const MenuItem_Custom::SInParam& param) override;

    // The editor page's settings (not owned), set before CreateMenu.
    Serialize_Waveform_Ricoh* m_waveform = nullptr;
};
