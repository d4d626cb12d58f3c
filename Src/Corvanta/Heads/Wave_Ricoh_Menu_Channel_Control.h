#pragma once
// The second level of the waveform copy menu: the channels of one head; choosing one overwrites it
// with the current channel, saves the waveform file and tells the operator.
#include <cstdint>

#include "MenuWnd_Custom.h"

class Serialize_Waveform_Ricoh;

class Wave_Ricoh_Menu_Channel_Control : public MenuWnd_Custom
{
public:
    // A sub-menu: its head menu owns it.
    explicit Wave_Ricoh_Menu_Channel_Control(SMenuInternalParam* menuInternalParam);
    ~Wave_Ricoh_Menu_Channel_Control() override;

    bool MenuItemParam_prepare() override;
    bool MenuItem_Custom_RunAction_Respond(const MenuItem_Custom& item) override;

    // Set by the head menu when it makes the sub-menu.
    Serialize_Waveform_Ricoh* m_waveform = nullptr;
    int32_t m_head_index = -1;
};
