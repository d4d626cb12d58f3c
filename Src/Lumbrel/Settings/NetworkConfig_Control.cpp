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

bool NetworkConfig_Control::CommonData_get(Info_NetworkConfig::SCommonData& data) const
{
    data.channels.clear();
    for (const SMacChannel_Widgets& channel : m_macChannels)
        data.channels.push_back({channel.channelIndex, static_cast<int32_t>(mac_config_get(channel.channelIndex)),
                                 static_cast<int32_t>(mac_current_get(channel.channelIndex))});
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

bool NetworkConfig_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    Info_NetworkConfig::SCommonData data;
    CommonData_get(data);
    if (!Info_NetworkConfig::CommonData_set(data))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool NetworkConfig_Control::On_UIData_Changed()
{
    KLOG_SCOPE();
    if (!Update_UI_2_ConfigFile())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}
