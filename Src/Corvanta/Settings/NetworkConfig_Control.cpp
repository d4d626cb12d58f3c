/*
 * Builds one group per MAC channel from the display data of Info_NetworkConfig, each with two
 * combo boxes, and keeps them in step with the stored values. Initialize creates the controls,
 * fills them and registers for notifications last. After that a selection enters through Notify,
 * On_UIData_Changed finds the channel that owns the combo box, Update_UI_2_ConfigFile stores that
 * one channel and Update_ConfigFile_2_UI reads the values back. These steps share m_channels,
 * which Initialize fills and which is later searched by channel index or by control pointer.
 */
#include "NetworkConfig_Control.h"

#include "CCustomBoostLog.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EMacAddress.h"
#include "GridLayoutUI.h"
#include "GroupBoxUI_Custom.h"

NetworkConfig_Control::NetworkConfig_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

NetworkConfig_Control::~NetworkConfig_Control()
{
    // Counterpart of the Notifier_Add at the end of Initialize; it also runs for a page whose
    // Initialize stopped before that call.
    Notifier_Remove();
}

bool NetworkConfig_Control::Initialize()
{
    KLOG_SCOPE();
    if (!Info_NetworkConfig::DisplayData_get(m_display))
    {
        KLOG(Error) << "failure: texts";
        return false;
    }
    m_title = DUI_Helper::configTitle_create(m_pm, m_display.title);
    for (const Info_NetworkConfig::SChannelDisplay& display : m_display.channels)
    {
        SChannel channel;
        channel.channelIndex = display.channelIndex;
        channel.configLabel = DUI_Helper::label_create(m_pm, display.configLabel, false);
        channel.configCombo = ComboUI_Custom::create_instance_int(m_pm, display.configList);
        channel.currentLabel = DUI_Helper::label_create(m_pm, display.currentLabel, false);
        channel.currentCombo = ComboUI_Custom::create_instance_int(m_pm, display.currentList);
        channel.group = GroupBoxUI_Custom::create_instance(m_pm, display.channelName);
        m_channels.push_back(channel);
    }
    // Needs m_channels filled, because the values are placed by looking up each channel index
    // there. A failure is logged inside and does not stop the page from being built.
    Update_ConfigFile_2_UI();
    if (!Initialize_Layout())
    {
        KLOG(Error) << "failure: layout";
        return false;
    }
    // Registration comes last, so a notification finds the controls created and laid out.
    return Notifier_Add();
}

bool NetworkConfig_Control::Initialize_Layout()
{
    KLOG_SCOPE();
    DUI_Helper::SetBkImage_Common_Setting_Control(this);
    auto* grid = new GridLayoutUI(1);
    grid->SetChildPadding(8);
    grid->SetInset(RECT{8, 8, 8, 8});
    grid->AddData(m_title, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    for (const SChannel& channel : m_channels)
    {
        // The group gets its content and its size in this call, before the outer grid is measured
        // for the size of the whole page.
        Initialize_Layout_channel(channel);
        grid->AddData(channel.group, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);
    }
    Add(grid);
    DUI_Helper::set_fixed_size(this, grid->PreferredContainerSize());
    return true;
}

bool NetworkConfig_Control::Initialize_Layout_channel(const SChannel& channel)
{
    KLOG_SCOPE();
    auto* grid = new GridLayoutUI(4);
    grid->SetChildPadding(8);
    DUI_Helper::Update_FixedSize_by_Text(m_pm, channel.configLabel);
    DUI_Helper::Update_FixedSize_by_Text(m_pm, channel.currentLabel);
    grid->AddData(channel.configLabel, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    grid->AddData(channel.configCombo, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    grid->AddData(channel.currentLabel, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    grid->AddData(channel.currentCombo, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    DUI_Helper::adjust_fixed_size(channel.group, grid->PreferredContainerSize());
    channel.group->Add(grid);
    return true;
}

// Returns a pointer into m_channels, valid only while the vector does not grow, or null when no
// entry has this index. Callers must test for null.
NetworkConfig_Control::SChannel* NetworkConfig_Control::Channel_find(int channel)
{
    for (SChannel& entry : m_channels)
        if (entry.channelIndex == channel)
            return &entry;
    return nullptr;
}

bool NetworkConfig_Control::mac_config_set(int channel, EMacAddress address)
{
    SChannel* entry = Channel_find(channel);
    if (!entry)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: no channel " << channel;
        return false;
    }
    // An address no item carries leaves the selection as it was.
    ComboUI_Custom::select_int(static_cast<int>(address), entry->configCombo);
    return true;
}

bool NetworkConfig_Control::mac_current_set(int channel, EMacAddress address)
{
    SChannel* entry = Channel_find(channel);
    if (!entry)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: no channel " << channel;
        return false;
    }
    ComboUI_Custom::select_int(static_cast<int>(address), entry->currentCombo);
    return true;
}

// Works through the channels in order and stops at the first one the page does not have. With
// channels 0 and 1 on the page and data for 0, 5 and 1, channel 0 is updated, 5 fails and 1 keeps
// its old selection.
bool NetworkConfig_Control::CommonData_set(const Info_NetworkConfig::SCommonData& data)
{
    KLOG_SCOPE();
    for (const Info_NetworkConfig::SChannelData& channel : data.channels)
    {
        if (!mac_config_set(channel.channelIndex, static_cast<EMacAddress>(channel.macAddressConfig)) ||
            !mac_current_set(channel.channelIndex, static_cast<EMacAddress>(channel.macAddressCurrent)))
        {
            KLOG(Error) << "failure: channel " << channel.channelIndex;
            return false;
        }
    }
    return true;
}

bool NetworkConfig_Control::Update_ConfigFile_2_UI()
{
    KLOG_SCOPE();
    Info_NetworkConfig::SCommonData data;
    if (!Info_NetworkConfig::CommonData_get(data))
    {
        KLOG(Error) << "failure: values";
        return false;
    }
    return CommonData_set(data);
}

bool NetworkConfig_Control::Update_UI_2_ConfigFile(int32_t channelIndex)
{
    KLOG_SCOPE();
    const SChannel* channel = Channel_find(channelIndex);
    if (!channel)
    {
        KLOG(Error) << "failure: no channel " << channelIndex;
        return false;
    }
    // Only the channel the operator changed: a board whose selector could not be read shows "None",
    // and writing every channel would put that into its board and could cut it off the network.
    Info_NetworkConfig::SCommonData data;
    // Both choosers of the channel go into the entry, although only one of them changed; the other
    // contributes the value it shows at this moment.
    data.channels.push_back({channelIndex, ComboUI_Custom::comboBox_2_value(channel->configCombo),
                             ComboUI_Custom::comboBox_2_value(channel->currentCombo)});
    if (!Info_NetworkConfig::CommonData_set(data))
    {
        KLOG(Error) << "failure: channel " << channelIndex << " not stored";
        return false;
    }
    return true;
}

// Finds the channel by comparing the sender with the two combo boxes of each entry; a sender that
// matches none is ignored without a log entry.
void NetworkConfig_Control::On_UIData_Changed(DuiLib::CControlUI* sender)
{
    KLOG_SCOPE();
    for (const SChannel& channel : m_channels)
    {
        if (sender != channel.configCombo && sender != channel.currentCombo)
            continue;
        // The read-back covers the whole page, so the choosers end up showing what was stored and
        // not merely what was picked. It is left out after a failed store, since it would
        // overwrite the operator's choice.
        if (Update_UI_2_ConfigFile(channel.channelIndex))
            Update_ConfigFile_2_UI();
        else
            KLOG(Error) << "failure: the change was not stored; the choosers keep it";
        return;
    }
}

void NetworkConfig_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType == DUI_MSGTYPE_ITEMSELECT && msg.pSender != nullptr)
        On_UIData_Changed(msg.pSender);
}
