#include "Wave_Ricoh_Menu_Channel_Control.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "Serialize_Waveform_Ricoh.h"

Wave_Ricoh_Menu_Channel_Control::Wave_Ricoh_Menu_Channel_Control(SMenuInternalParam* menuInternalParam)
    : MenuWnd_Custom(false, menuInternalParam)
{
}

Wave_Ricoh_Menu_Channel_Control::~Wave_Ricoh_Menu_Channel_Control() = default;

bool Wave_Ricoh_Menu_Channel_Control::MenuItemParam_prepare()
{
    KLOG_SCOPE();
    const Serialize_Waveform_Ricoh::SParam_Wave* wave = nullptr;
    if (!m_waveform || !static_cast<const Serialize_Waveform_Ricoh*>(m_waveform)->cur_wave_get(wave))
        return true;
    if (m_head_index < 0 || static_cast<size_t>(m_head_index) >= wave->head_list.size())
        return true;
    const Serialize_Waveform_Ricoh::SCommonData& common = m_waveform->commonData();
    const auto& channels = wave->head_list[static_cast<size_t>(m_head_index)].channel_list;
    for (size_t i = 0; i < channels.size(); ++i)
    {
        if (m_head_index == common.head_index && static_cast<int>(i) == common.channel_index)
            continue;
        MenuItem_Custom::SInParam item = MenuItem_Custom::inParam_create();
        item.id = static_cast<int>(i);
        item.text = channels[i].name;
        if (!menuItemParam_add(item))
        {
            KLOG(Error) << "failure: channel item " << i;
            return false;
        }
    }
    return true;
}

bool Wave_Ricoh_Menu_Channel_Control::MenuItem_Custom_RunAction_Respond(const MenuItem_Custom& item)
{
    KLOG_SCOPE();
    if (!MenuWnd_Custom::MenuItem_Custom_RunAction_Respond(item))
    {
        KLOG(Error) << "failure: the channel item was refused";
        return false;
    }
    Serialize_Waveform_Ricoh::SParam_Wave* wave = nullptr;
    Serialize_Waveform_Ricoh::SParam_Channel* source = nullptr;
    if (!m_waveform || !m_waveform->cur_wave_get(wave) || !m_waveform->cur_channel_get(source))
        return true;
    const int channel = item.inParam().id;
    if (m_head_index < 0 || static_cast<size_t>(m_head_index) >= wave->head_list.size())
        return true;
    auto& channels = wave->head_list[static_cast<size_t>(m_head_index)].channel_list;
    if (channel < 0 || static_cast<size_t>(channel) >= channels.size())
        return true;
    // Every field, the name included: the target becomes a copy of the source.
    const Serialize_Waveform_Ricoh::SParam_Channel copy = *source;
    channels[static_cast<size_t>(channel)] = copy;
    if (!m_waveform->Serialize())
    {
        KLOG(Error) << "failure: save the waveform file after the copy";
        return false;
    }
    if (!CM_Helper::post_message_Text(CC_LocalString().StringResource(432)))
    {
        KLOG(Error) << "failure: the copy's message was not posted";
        return false;
    }
    return true;
}
