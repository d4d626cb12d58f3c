#pragma once
// The strip along the bottom of the main window: printer status icon and text (with the USB link
// generation on USB3 machines), spit icon, the free text of bus message 68, the X, Y and Z positions,
// the ink-bag indicator (with automatic ink supply on) and the print-history button. A one-second tick refreshes it, watches for an emergency stop and a
// printer that stays offline, and sends the board its heartbeat request while the machine is ready.
// The tick also brings the status text up to a printer status that changed without a message (the
// status changes after a print's last report, such as the carriage's move back to Ready), and tells
// the printer-status library how the board's link stands, so that a lost board reads Offline (bus
// message 1 announces the board lost and back).
// What arrives on other threads (the queue's current element and its data changes, bus message 68)
// reaches the labels only through the UI thread; a post for a bar already destroyed runs nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "ICustomNotifier.h"
#include "ISignal_RunAction_T.h"
#include "UIContainer.h"

namespace DuiLib
{
class CButtonUI;
class CLabelUI;
} // namespace DuiLib
class BottomStatus_Control_Inkbag;
class GridLayoutUI;
class PrintElement_Base;
enum class EBrannochId : int32_t;
enum class EFallowmere : int32_t;

class BottomStatus_Control : public DuiLib::CContainerUI,
                             public DuiLib::INotifyUI,
                             public ICustomNotifier,
                             public ISignal_RunAction_T<int, BottomStatus_Control*, void*>
{
public:
    static constexpr int Action_History = 1;
    static constexpr UINT TimerId = 1;
    static constexpr UINT TimerPeriod_ms = 1000;

    // The board queries of the tick. Tests of the page without a board give their own; the program
    // keeps the device layer's.
    struct SDevice
    {
        std::function<bool()> microSpitOpen;
        std::function<bool()> emergencyTriggered;
        std::function<bool()> usbDeviceExists;
        std::function<unsigned char()> machReadyStatus;
        std::function<bool()> heartSkip;
        std::function<uint64_t()> tickCount_ms;
        // The board's link: answering or silent, nothing when it cannot be told (a USB machine that
        // has not come up yet). Empty: the tick leaves the link alone.
        std::function<std::optional<bool>()> boardLink;
    };
    static SDevice Device_Default();
    static void Device_Set(const SDevice& device);

    explicit BottomStatus_Control(DuiLib::CPaintManagerUI* pm);
    ~BottomStatus_Control() override;

    // The side of the bar's square icons and buttons: 1.7 times the height of text 339, rounded.
    static SIZE IconSize_Measure(DuiLib::CPaintManagerUI* pm);

    // The status text from the current status and element; false ("failure") leaves it.
    bool Update_Printer_Status();
    // Called on the UI thread after each new status text (the owner's other bars follow the status
    // the bar shows); empty: nothing.
    void StatusShown_Set(std::function<void()> shown) { m_statusShown = std::move(shown); }
    void Notify(DuiLib::TNotifyUI& msg) override;
    // The grid spans the whole bar, so that the message cell takes the free width.
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;

    // Written by the owner: the USB generation (bus message 65) and the emergency report, re-armed
    // after the operator answered the emergency prompt.
    uint8_t m_usbGeneration = 0;
    bool m_emergencyArmed = true;

    // The parts, for the owner's layout and for tests.
    DuiLib::CLabelUI* StatusIcon_Get() const { return m_statusIcon; }
    DuiLib::CLabelUI* StatusText_Get() const { return m_statusText; }
    DuiLib::CLabelUI* SpitIcon_Get() const { return m_spitIcon; }
    DuiLib::CLabelUI* XPos_Get() const { return m_xPos; }
    DuiLib::CLabelUI* YPos_Get() const { return m_yPos; }
    DuiLib::CLabelUI* ZPos_Get() const { return m_zPos; }
    DuiLib::CLabelUI* Message_Get() const { return m_message; }
    DuiLib::CButtonUI* LogButton_Get() const { return m_logButton; }
    DuiLib::CButtonUI* HistoryButton_Get() const { return m_historyButton; }
    BottomStatus_Control_Inkbag* Inkbag_Get() const { return m_inkbag; }
    SIZE IconSize_Get() const { return m_iconSize; }
    int TickCount_Get() const { return m_tickCount; }

    // One tick as the timer runs it.
    void Tick();

private:
    // Shared with the slots that run on other threads; outlives the bar while a slot holds it.
    struct SShared;

    static bool BrannochProc(void* context, EBrannochId id, const unsigned char* data, unsigned int length);
    void CurPrintElement_Changed(const std::shared_ptr<PrintElement_Base>& element);
    static void Post_Update(const std::shared_ptr<SShared>& shared);

    bool Initialize_Control();
    bool Initialize_Layout();
    void Update_Position(DuiLib::CLabelUI* label, bool (*procedure)(std::wstring&));
    // The text part of Update_Printer_Status, under the element lock.
    bool Status_Text_Make();

    std::shared_ptr<SShared> m_shared;
    int m_tickCount = 0;
    // The printer status the status text was made from (0: none yet).
    EFallowmere m_textStatus{};
    SIZE m_iconSize{0, 0};
    uint64_t m_offlineSince = 0;
    std::function<void()> m_statusShown;
    DuiLib::CLabelUI* m_statusIcon = nullptr;
    DuiLib::CLabelUI* m_statusText = nullptr;
    DuiLib::CLabelUI* m_spitIcon = nullptr;
    DuiLib::CLabelUI* m_xPos = nullptr;
    DuiLib::CLabelUI* m_yPos = nullptr;
    DuiLib::CLabelUI* m_zPos = nullptr;
    DuiLib::CLabelUI* m_message = nullptr;
    BottomStatus_Control_Inkbag* m_inkbag = nullptr;
    DuiLib::CButtonUI* m_logButton = nullptr;
    DuiLib::CButtonUI* m_historyButton = nullptr;
    DuiLib::CPaintManagerUI* m_pm;
    GridLayoutUI* m_grid = nullptr;
};
