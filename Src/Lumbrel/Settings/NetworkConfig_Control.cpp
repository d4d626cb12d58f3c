#include "NetworkConfig_Control.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

#include "CCustomBoostLog.h"
#include "EMacAddress.h"
#include "StaticHelper_QT.h"

NetworkConfig_Control::NetworkConfig_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    Initialize();
}

NetworkConfig_Control::~NetworkConfig_Control() = default;

bool NetworkConfig_Control::Initialize()
{
    const bool built = Initialize_Control();
    Initialize_Layout();
    return built;
}

bool NetworkConfig_Control::Initialize_WindowTitle()
{
    setWindowTitle(QString::fromStdWString(m_displayData.title));
    return true;
}

QComboBox* NetworkConfig_Control::Selector_Create(const Info_OptionList& items)
{
    QComboBox* box = StaticHelper_QT::comboBox_create(items, this);
    connect(box, &QComboBox::currentTextChanged, this, &NetworkConfig_Control::On_UIData_Changed);
    return box;
}

bool NetworkConfig_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_NetworkConfig::DisplayData_get(m_displayData))
    {
        KLOG(Error) << "failure";
        return false;
    }
    Initialize_WindowTitle();
    for (const Info_NetworkConfig::SChannelDisplay& channel : m_displayData.channels)
    {
        SMacChannel_Widgets widgets;
        widgets.channelIndex = channel.channelIndex;
        widgets.m_config_Label = StaticHelper_QT::label_create(channel.configLabel, this);
        widgets.m_config_ComboBox = Selector_Create(channel.configList);
        widgets.m_current_Label = StaticHelper_QT::label_create(channel.currentLabel, this);
        widgets.m_current_ComboBox = Selector_Create(channel.currentList);
        widgets.m_groupBox = StaticHelper_QT::groupBox_create(channel.channelName, this);
        auto* grid = new QGridLayout(widgets.m_groupBox);
        grid->addWidget(widgets.m_config_Label, 0, 0);
        grid->addWidget(widgets.m_config_ComboBox, 0, 1);
        grid->addWidget(widgets.m_current_Label, 1, 0);
        grid->addWidget(widgets.m_current_ComboBox, 1, 1);
        m_macChannels.push_back(widgets);
    }
    if (!Update_ConfigFile_2_UI())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool NetworkConfig_Control::Initialize_Layout()
{
    auto* row = new QHBoxLayout(this);
    for (const SMacChannel_Widgets& channel : m_macChannels)
        row->addWidget(channel.m_groupBox);
    return true;
}

const NetworkConfig_Control::SMacChannel_Widgets* NetworkConfig_Control::Channel_Find(int channelIndex) const
{
    for (const SMacChannel_Widgets& channel : m_macChannels)
    {
        if (channel.channelIndex == channelIndex)
            return &channel;
    }
    return nullptr;
}

EMacAddress NetworkConfig_Control::mac_config_get(int channelIndex) const
{
    const SMacChannel_Widgets* channel = Channel_Find(channelIndex);
    return static_cast<EMacAddress>(channel ? StaticHelper_QT::comboBox_2_int32(channel->m_config_ComboBox, 0) : 0);
}

bool NetworkConfig_Control::mac_config_set(int channelIndex, EMacAddress address)
{
    KLOG_SCOPE();
    const SMacChannel_Widgets* channel = Channel_Find(channelIndex);
    if (channel == nullptr)
    {
        KLOG(Error) << "failure";
        return false;
    }
    StaticHelper_QT::int32_2_comboBox(static_cast<int>(address), channel->m_config_ComboBox);
    return true;
}

EMacAddress NetworkConfig_Control::mac_current_get(int channelIndex) const
{
    const SMacChannel_Widgets* channel = Channel_Find(channelIndex);
    return static_cast<EMacAddress>(channel ? StaticHelper_QT::comboBox_2_int32(channel->m_current_ComboBox, 0) : 0);
}

bool NetworkConfig_Control::mac_current_set(int channelIndex, EMacAddress address)
{
    KLOG_SCOPE();
    const SMacChannel_Widgets* channel = Channel_Find(channelIndex);
    if (channel == nullptr)
    {
        KLOG(Error) << "failure";
        return false;
    }
    StaticHelper_QT::int32_2_comboBox(static_cast<int>(address), channel->m_current_ComboBox);
    return true;
}

bool NetworkConfig_Control::CommonData_get(int channelIndex, Info_NetworkConfig::SCommonData& data) const
{
    data.channels.clear();
    if (Channel_Find(channelIndex) == nullptr)
        return false;
    data.channels.push_back({channelIndex, static_cast<int32_t>(mac_config_get(channelIndex)),
                             static_cast<int32_t>(mac_current_get(channelIndex))});
    return true;
}

bool NetworkConfig_Control::CommonData_set(const Info_NetworkConfig::SCommonData& data)
{
    KLOG_SCOPE();
    for (const Info_NetworkConfig::SChannelData& channel : data.channels)
    {
        if (!mac_config_set(channel.channelIndex, static_cast<EMacAddress>(channel.macAddressConfig)) ||
            !mac_current_set(channel.channelIndex, static_cast<EMacAddress>(channel.macAddressCurrent)))
        {
            KLOG(Error) << "failure";
            return false;
        }
    }
    return true;
}

bool NetworkConfig_Control::Update_ConfigFile_2_UI()
{
    KLOG_SCOPE();
    Info_NetworkConfig::SCommonData data;
    if (!Info_NetworkConfig::CommonData_get(data) || !CommonData_set(data))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool NetworkConfig_Control::Update_UI_2_ConfigFile(int channelIndex)
{
    KLOG_SCOPE();
    // Only the channel the operator changed: a board whose selector could not be read shows None, and
    // writing every channel would put that into its board and could take it off the network.
    Info_NetworkConfig::SCommonData data;
    if (!CommonData_get(channelIndex, data))
    {
        KLOG(Error) << "failure: no channel " << channelIndex;
        return false;
    }
    if (!Info_NetworkConfig::CommonData_set(data))
    {
        KLOG(Error) << "failure: channel " << channelIndex << " not stored";
        return false;
    }
    return true;
}

bool NetworkConfig_Control::On_UIData_Changed()
{
    KLOG_SCOPE();
    const QObject* box = sender();
    for (const SMacChannel_Widgets& channel : m_macChannels)
    {
        if (box != channel.m_config_ComboBox && box != channel.m_current_ComboBox)
            continue;
        if (!Update_UI_2_ConfigFile(channel.channelIndex))
        {
            KLOG(Error) << "failure: the change was not stored; the selectors keep it";
            return false;
        }
        return true;
    }
    KLOG(Error) << "failure: no selector of the page changed";
    return false;
}
