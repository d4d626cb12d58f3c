#pragma once
// The status bar's ink-bag indicator: one small button per ink channel, its colour's name on the
// colour itself. While the board reports a channel's bag as not good the button flashes red, one
// phase a refresh, and every red phase posts bus message 72; a click on any button clears the board's
// ink-bag alarm. The channels come from the configured ink-bag colour names, or else from the
// carriage's colours. The board's input word has bits for nine channels: later channels keep their
// good face.
#include <cstdint>
#include <functional>
#include <vector>

#include "ICustomNotifier.h"
#include "UIContainer.h"

namespace DuiLib
{
class CButtonUI;
} // namespace DuiLib
class GridLayoutUI;
enum class EColorCode : int32_t;

class BottomStatus_Control_Inkbag : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // The board as the indicator asks it. Tests of the page without a board give their own; the
    // program keeps the device layer's.
    struct SDevice
    {
        std::function<bool()> usbLinkStatus;
        std::function<unsigned char()> machReadyStatus;
        std::function<bool(unsigned short&)> inkbagStatus;
        std::function<bool()> inkbagAlarmClear;
    };
    static SDevice Device_Default();
    static void Device_Set(const SDevice& device);

    // One button.
    struct SChannel
    {
        bool alarm = false; // the red face is shown
        EColorCode code;
        DuiLib::CButtonUI* button = nullptr;
    };

    // Builds the indicator at once; the status bar adds it to its grid.
    explicit BottomStatus_Control_Inkbag(DuiLib::CPaintManagerUI* pm);
    ~BottomStatus_Control_Inkbag() override;

    // A click on a channel button clears the board's alarm; everything else is ignored.
    void Notify(DuiLib::TNotifyUI& msg) override;
    // The grid spans the indicator, whatever height the bar gives it; its top inset gives way where
    // the height leaves no room for it.
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;
    // One refresh of the faces from the board's ink-bag word, while the link is up and the machine
    // ready; nothing changes when the word cannot be read.
    void Refresh();

    // The background colour of a colour code (white for codes the table lacks), and the text colour on
    // a ground: white or black, whichever stands out more (an inverse gave orange on cyan, and white
    // on the white of Llk).
    static uint32_t Color_of(EColorCode code);
    static uint32_t Text_on(uint32_t ground);

    const std::vector<SChannel>& Channels_Get() const { return m_channels; }
    SIZE IconSize_Get() const { return m_iconSize; }

private:
    bool Initialize();
    bool Channels_Build();
    bool Initialize_Layout();

    SIZE m_iconSize{0, 0};
    std::vector<SChannel> m_channels;
    GridLayoutUI* m_grid = nullptr;
    DuiLib::CPaintManagerUI* m_pm;
};
