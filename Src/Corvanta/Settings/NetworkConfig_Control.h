#pragma once
// The network configuration page (factory settings, network machines): per MAC channel the address
// this program uses for it and the selector stored in the board that answers on it. A change stores
// and writes only the channel whose chooser changed, then shows every channel as read back.
#include <vector>

#include "ICustomNotifier.h"
#include "Info_NetworkConfig.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class ComboUI_Custom;
class GroupBoxUI_Custom;
enum class EMacAddress : int32_t;

class NetworkConfig_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit NetworkConfig_Control(DuiLib::CPaintManagerUI* pm);
    ~NetworkConfig_Control() override;

    bool Initialize();
    void Notify(DuiLib::TNotifyUI& msg) override;

    bool Update_ConfigFile_2_UI();
    // The entry of the channel whose chooser changed to the settings and its board; the read-back
    // follows a successful store.
    bool Update_UI_2_ConfigFile(int32_t channelIndex);
    // Shows the values without a selection event.
    bool CommonData_set(const Info_NetworkConfig::SCommonData& data);
    bool mac_config_set(int channel, EMacAddress address);
    bool mac_current_set(int channel, EMacAddress address);
    void On_UIData_Changed(DuiLib::CControlUI* sender);

private:
    struct SChannel
    {
        int32_t channelIndex = 0;
        DuiLib::CLabelUI* configLabel = nullptr;
        ComboUI_Custom* configCombo = nullptr;
        DuiLib::CLabelUI* currentLabel = nullptr;
        ComboUI_Custom* currentCombo = nullptr;
        GroupBoxUI_Custom* group = nullptr;
    };

    bool Initialize_Layout();
    bool Initialize_Layout_channel(const SChannel& channel);
    SChannel* Channel_find(int channel);

    DuiLib::CPaintManagerUI* m_pm;
    DuiLib::CLabelUI* m_title = nullptr;
    Info_NetworkConfig::SDisplayData m_display;
    std::vector<SChannel> m_channels;
};
