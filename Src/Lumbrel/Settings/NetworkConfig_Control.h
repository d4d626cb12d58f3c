#pragma once
// Per MAC channel of the network link to the boards: the address selector configured in the settings
// and the one the board holds now. A change of a selector stores that channel's configured selector
// and writes its current selector to that channel's board; the other channels are left as they are.
#include <QWidget>

#include <vector>

#include "Info_NetworkConfig.h"

class QComboBox;
class QGroupBox;
class QLabel;
enum class EMacAddress : int32_t;

class NetworkConfig_Control : public QWidget
{
    Q_OBJECT

public:
    struct SMacChannel_Widgets
    {
        int channelIndex = 0;
        QLabel* m_config_Label = nullptr;
        QComboBox* m_config_ComboBox = nullptr;
        QLabel* m_current_Label = nullptr;
        QComboBox* m_current_ComboBox = nullptr;
        QGroupBox* m_groupBox = nullptr;
    };

    explicit NetworkConfig_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~NetworkConfig_Control() override;

    EMacAddress mac_config_get(int channelIndex) const;
    bool mac_config_set(int channelIndex, EMacAddress address);
    EMacAddress mac_current_get(int channelIndex) const;
    bool mac_current_set(int channelIndex, EMacAddress address);
    const std::vector<SMacChannel_Widgets>& macChannels() const { return m_macChannels; }

signals:
    bool signal_UIData_Changed();

public slots:
    // Stores the channel of the sending selector box.
    bool On_UIData_Changed();

private:
    bool Initialize();
    bool Initialize_Control();
    bool Initialize_Layout();
    bool Initialize_WindowTitle();
    // The changed channel's triple; false when no channel has that index.
    bool CommonData_get(int channelIndex, Info_NetworkConfig::SCommonData& data) const;
    bool CommonData_set(const Info_NetworkConfig::SCommonData& data);
    bool Update_ConfigFile_2_UI();
    bool Update_UI_2_ConfigFile(int channelIndex);
    const SMacChannel_Widgets* Channel_Find(int channelIndex) const;
    QComboBox* Selector_Create(const Info_OptionList& items);

    std::vector<SMacChannel_Widgets> m_macChannels;
    Info_NetworkConfig::SDisplayData m_displayData;
};
