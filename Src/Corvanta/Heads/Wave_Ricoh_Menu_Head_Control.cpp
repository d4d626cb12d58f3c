#include "Wave_Ricoh_Menu_Head_Control.h"

#include "CCustomBoostLog.h"
#include "Serialize_Waveform_Ricoh.h"
#include "Wave_Ricoh_Menu_Channel_Control.h"

Wave_Ricoh_Menu_Head_Control::Wave_Ricoh_Menu_Head_Control() : MenuWnd_Custom(true) {}

Wave_Ricoh_Menu_Head_Control::~Wave_Ricoh_Menu_Head_Control() = default;

bool Wave_Ricoh_Menu_Head_Control::MenuItemParam_prepare()
{
    KLOG_SCOPE();
    const Serialize_Waveform_Ricoh::SParam_Wave* wave = nullptr;
    if (!m_waveform || !static_cast<const Serialize_Waveform_Ricoh*>(m_waveform)->cur_wave_get(wave))
        return true;
    const int current = m_waveform->commonData().head_index;
    for (size_t i = 0; i < wave->head_list.size(); ++i)
    {
        const Serialize_Waveform_Ricoh::SParam_Head& head = wave->head_list[i];
        // The current head takes a copy only onto a channel other than the current one.
        const size_t needed = static_cast<int>(i) == current ? 2 : 1;
        if (head.channel_list.size() < needed)
            continue;
        MenuItem_Custom::SInParam item = MenuItem_Custom::inParam_create();
        item.id = static_cast<int>(i);
        item.text = head.name;
        if (!menuItemParam_add(item))
        {
            KLOG(Error) << "failure: head item " << i;
            return false;
        }
    }
    return true;
}

bool Wave_Ricoh_Menu_Head_Control::MenuItem_Custom_RunAction_Respond(const MenuItem_Custom& item)
{
    KLOG_SCOPE();
    if (!MenuWnd_Custom::MenuItem_Custom_RunAction_Respond(item))
    {
        KLOG(Error) << "failure: the head item was refused";
        return false;
    }
    return true;
}

MenuWnd_Custom* Wave_Ricoh_Menu_Head_Control::subMenu_apply(const MenuItem_Custom::SInParam& param)
{
    const Serialize_Waveform_Ricoh::SParam_Wave* wave = nullptr;
    if (!m_waveform || !static_cast<const Serialize_Waveform_Ricoh*>(m_waveform)->cur_wave_get(wave))
        return nullptr;
    if (param.id < 0 || static_cast<size_t>(param.id) >= wave->head_list.size() ||
        wave->head_list[static_cast<size_t>(param.id)].channel_list.empty())
        return nullptr;
    auto* menu = new Wave_Ricoh_Menu_Channel_Control(menuInternalParam());
    menu->m_waveform = m_waveform;
    menu->m_head_index = param.id;
    return menu;
}
