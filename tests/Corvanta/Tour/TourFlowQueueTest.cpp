// The operator's queue flows through the main window on the emulated printer, one test per flow and
// profile, a shot at each step:
// - pause and resume, then cancel: a job paused from the task menu at its second band (the carriage
//   comes to rest, the row and the status bar show the pause, no more data reaches the board), resumed
//   from the menu, then cancelled from the toolbar; it ends cancelled, the queue idle, the printer
//   Ready, and the history records the cancel;
// - two jobs: a second job queued from the task menu while the first prints; the menu's delete of
//   either, queued or printing, changes nothing; both print in order, their rows' status texts
//   following each.
// The board holds a band until the test lets it go (a gate on what the emulator answers), so that an
// operator's step lands at the band it is meant for however fast or slow the machine runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "BottomStatus_Control.h"
#include "CEmuPrinter.h"
#include "CM_Helper.h"
#include "EFallowmere.h"
#include "EmuMotion.h"
#include "EmuPacketWire.h"
#include "Enum_2_String.h"
#include "Info_BottomStatus.h"
#include "JobSmallPreview_Control.h"
#include "MainFrameWnd.h"
#include "MainWnd_Toolbar.h"
#include "Osmiral.h"
#include "PS_Helper.h"
#include "PrintElementManager.h"
#include "PrintElement_Base.h"
#include "PrintJobHistory_Wnd.h"
#include "PrintTaskItemUI.h"
#include "PrintTaskListUI.h"
#include "SPrintHistoryRecord.h"
#include "ToolbarButtonUI.h"
#include "TourFlowSupport.h"
#include "UiShot.h"
#include "UiTestKit.h"

namespace tourtest
{
namespace
{
// The fixtures' width: few columns, the flows are about the queue, not the data.
constexpr int TourQueue_Width = 48;
// The head board's pass-done flag (bit 0) on the USB face.
constexpr uint16_t TourQueue_PassDone = 0x410E;
// The status bar's refresh period.
constexpr int64_t TourQueue_StatusPeriod_ms = 1000;

bool TourQueue_Usb(const std::string& profile)
{
    return profile != "packet-link";
}

// Bands the board has taken since its records were cleared: passes the head board was armed for on
// the USB face, band commands accepted on the packet face.
size_t TourQueue_Bands(bool usb)
{
    CEmuPrinter& emu = CEmuPrinter::Instance();
    if (usb)
        return emu.HeadPasses_Get().size();
    const std::vector<SEmuBandCommand> commands = emu.BandCommands_Get(0);
    return static_cast<size_t>(std::count_if(commands.begin(), commands.end(), [](const SEmuBandCommand& c) { return c.Accepted; }));
}

// Print data the board has taken: the data sink's bytes on the USB face, the print packets' bytes on
// the packet face.
uint64_t TourQueue_DataBytes(bool usb)
{
    CEmuPrinter& emu = CEmuPrinter::Instance();
    if (usb)
        return emu.BulkSink_Bytes();
    uint64_t bytes = 0;
    for (const SEmuPrintBand& band : emu.PrintBands_Get(0))
        bytes += band.BytesReceived;
    return bytes;
}

// Holds the road at a band: from the nth band the board takes (1-based) on, the board does not let
// the band end until the gate opens again. USB: the head board's pass-done flag reads clear (the
// sender polls it, as it polls a slow pass); packet face: the band command's reply waits. Open again
// when it goes.
class CBandGate
{
public:
    explicit CBandGate(bool usb) : m_usb(usb), m_shared(std::make_shared<SShared>())
    {
        CEmuPrinter& emu = CEmuPrinter::Instance();
        if (m_usb)
        {
            // The board shows a pass done to one read and then clears it: a done flag the gate hid is
            // kept and shown to the first read after the gate opened.
            emu.Register_HookRead_Set(TourQueue_PassDone, [shared = m_shared](uint16_t, uint8_t stored) -> uint8_t {
                const std::lock_guard<std::mutex> lock(shared->mutex);
                const size_t from = shared->from.load();
                if (from == 0 || CEmuPrinter::Instance().HeadPasses_Get().size() < from)
                {
                    const bool kept = shared->doneKept;
                    shared->doneKept = false;
                    return kept ? static_cast<uint8_t>(stored | 0x01u) : stored;
                }
                shared->doneKept = shared->doneKept || (stored & 0x01u) != 0;
                return static_cast<uint8_t>(stored & ~0x01u);
            });
        }
        else
        {
            emu.PacketCommand_Hook_Set([shared = m_shared](int, uint32_t code, const std::vector<uint8_t>& payload) {
                if (code != EmuPacketWire::Cmd_PrintBand || payload.size() < EmuPacketWire::Band_PayloadSize)
                    return std::vector<SEmuSidePacket>{};
                // The band's number in arrival order: a command with the index of the one before is
                // its resend, the same band; any other index is the next band (the next job numbers
                // its bands from 0 again).
                int32_t index = 0;
                std::memcpy(&index, payload.data() + EmuPacketWire::Band_Index, sizeof(index));
                std::unique_lock<std::mutex> lock(shared->mutex);
                if (shared->bands == 0 || index != shared->lastIndex)
                    ++shared->bands;
                shared->lastIndex = index;
                const size_t band = shared->bands;
                // Bounded, so that a flow that fails on the way never leaves the sender hanging.
                shared->wake.wait_for(lock, std::chrono::milliseconds(TourFlow_Wait_ms), [&] {
                    const size_t from = shared->from.load();
                    return from == 0 || band < from;
                });
                return std::vector<SEmuSidePacket>{};
            });
        }
    }
    ~CBandGate()
    {
        Open();
        if (m_usb)
            CEmuPrinter::Instance().Register_HookRead_Set(TourQueue_PassDone, {});
        else
            CEmuPrinter::Instance().PacketCommand_Hook_Set({});
    }
    CBandGate(const CBandGate&) = delete;
    CBandGate& operator=(const CBandGate&) = delete;

    void Hold_From(size_t band)
    {
        {
            const std::lock_guard<std::mutex> lock(m_shared->mutex);
            m_shared->from.store(band);
        }
        m_shared->wake.notify_all();
    }
    void Open() { Hold_From(0); }

private:
    struct SShared
    {
        std::atomic<size_t> from{0};
        std::mutex mutex;
        std::condition_variable wake;
        size_t bands = 0;       // packet face: bands in arrival order, resends counted once
        int32_t lastIndex = 0;  // packet face: the index of the last band command
        bool doneKept = false;         // USB face: a pass done the gate hid
    };
    bool m_usb;
    std::shared_ptr<SShared> m_shared;
};

class TourFlowQueue : public TourFlow
{
protected:

    bool usb() const { return TourQueue_Usb(m_profile); }
    // Rows of a fixture that the harness machine's head prints in that many bands.
    int Rows_Of(size_t bands) const
    {
        return static_cast<int>(bands) * pipeline::SDecodeShape::Of(m_harness, TourQueue_Width, 1).Window();
    }
    size_t bands() const { return TourQueue_Bands(usb()); }

    // The operator tries the menu's delete on the job's row: the item shows, disabled (the pop-up is
    // photographed as the step's shot), and the menu is dismissed. True when the delete was refused.
    bool Menu_DeleteRefused(const std::shared_ptr<PrintElement_Base>& job, const std::string& step)
    {
        const std::wstring remove = L"Remove Job";
        bool listed = false;
        bool refused = false;
        const std::string shot = Flow_StepName(step);
        const bool answered = Row_MenuAnswer(job, [&](UiTestKit::ModalContext& menu) {
            const std::vector<std::wstring>& items = menu.record().items;
            // The menu as the operator reads it while a job prints.
            EXPECT_EQ(items, (std::vector<std::wstring>{L"Print", L"Cancel", remove, L"Remove All", L"Pause"}));
            listed = std::find(items.begin(), items.end(), remove) != items.end();
            EXPECT_FALSE(UiTestKit::shotPopup(shot).empty());
            refused = !menu.chooseMenuItem(remove);
            if (refused)
                menu.close(0);
        });
        EXPECT_TRUE(listed) << "the task menu has no delete item";
        return answered && listed && refused;
    }

    std::wstring Text_Of(EPrintElementStatus status) const { return Enum_2_String::from_EPrintElementStatus(status); }
    // Waits until the rows of the jobs show these texts (they follow the queue on the window thread).
    bool Rows_Show(const std::vector<std::pair<std::shared_ptr<PrintElement_Base>, std::wstring>>& wanted)
    {
        const bool shown = UiTestKit::waitUntil(
            [&] {
                return std::all_of(wanted.begin(), wanted.end(), [&](const auto& entry) { return Row_StatusText(entry.first) == entry.second; });
            },
            TourFlow_Wait_ms);
        for (const auto& [job, text] : wanted)
            EXPECT_EQ(Row_StatusText(job), text);
        return shown;
    }
    // The window's time line moves on by two of the status bar's refreshes (each reads the board):
    // the machine has had its time to send what it was going to send. True when both ran.
    bool StatusBar_TwoTicks()
    {
        BottomStatus_Control* bar = m_frame->BottomStatus_Get();
        const int from = bar->TickCount_Get();
        UiTestKit::advance(2 * TourQueue_StatusPeriod_ms);
        return bar->TickCount_Get() >= from + 2;
    }
    // The sender has taken the pause and stands in it (the carriage parked and at rest): on the USB
    // face its step record says so on the bus, on the packet face the board's band queue is paused.
    bool Pause_Settled(const UiTestKit::BusRecorder& bus) const
    {
        if (CEmuMotion::Instance().IsBusy(EEmuAxis::X))
            return false;
        if (!usb())
            return CEmuPrinter::Instance().BandQueue_IsPaused();
        for (const SBrannochMessage& message : bus.messages())
        {
            if (message.id != EBrannochId::Step_Info)
                continue;
            const std::u16string text = message.Text_Get();
            const std::u16string after = u"print pause After";
            if (text.size() >= after.size() && text.compare(text.size() - after.size(), after.size(), after) == 0)
                return true;
        }
        return false;
    }
    // The last step text the sender posted (for a failure's message).
    static std::string Step_Last(const UiTestKit::BusRecorder& bus)
    {
        std::u16string last;
        for (const SBrannochMessage& message : bus.messages())
            if (message.id == EBrannochId::Step_Info)
                last = message.Text_Get();
        return std::string(last.begin(), last.end());
    }
    // The status bar's history button opens the print history; its window is photographed and closed.
    void History_Shot(const std::string& step)
    {
        UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [this, step](UiTestKit::ModalContext& modal) {
            EXPECT_NE(dynamic_cast<PrintJobHistory_Wnd*>(modal.window()), nullptr) << "the history button opens the history";
            Flow_ShotWindow(modal.window()->GetHWND(), step);
            modal.close(IDCANCEL);
        });
        ASSERT_TRUE(UiTestKit::click(m_frame->BottomStatus_Get()->HistoryButton_Get()));
        ASSERT_TRUE(UiTestKit::waitUntil([] { return UiTestKit::modalsSeen().size() > 0 && UiTestKit::modalsPending() == 0; }));
    }

    void Flow_PauseResumeCancel(const std::string& profile)
    {
        ASSERT_NE(Flow_Open("flow3", profile), nullptr);
        // Six bands: the pause at the second, the cancel at the third, three never printed.
        constexpr size_t total = 6;
        const std::wstring path = Fixture_Write("flow3.prn", TourQueue_Width, Rows_Of(total));
        ASSERT_FALSE(path.empty());
        const std::shared_ptr<PrintElement_Base> job = Job_AddByDialog(path);
        ASSERT_TRUE(job);
        Flow_Shot("added");
        const size_t historyBefore = History().size();

        CBandGate gate(usb());
        gate.Hold_From(2);
        const CJobWatch watch(job);
        ASSERT_TRUE(Print_Start(job));
        ASSERT_TRUE(UiTestKit::waitUntil([&] { return bands() >= 2; }, TourFlow_Wait_ms)) << "the second band never reached the board";
        EXPECT_EQ(bands(), 2u);
        Flow_Shot("second_band");

        // The pause from the task menu: the status at once, the band in progress ends, then the
        // sender stands. (The recorder starts here: the print's start records the bus on its own.)
        const UiTestKit::BusRecorder bus;
        ASSERT_TRUE(Row_MenuChoose(job, L"Pause"));
        ASSERT_TRUE(UiTestKit::waitUntil([] { return PS_Helper::Fallowmere_Get() == EFallowmere::Printing_Pause; }, TourFlow_Wait_ms));
        gate.Hold_From(3);
        ASSERT_TRUE(UiTestKit::waitUntil([&] { return Pause_Settled(bus); }, TourFlow_Wait_ms))
            << "the pause was never taken; the sender's last step: " << Step_Last(bus);
        const size_t bandsPaused = bands();
        const uint64_t bytesPaused = TourQueue_DataBytes(usb());
        const size_t movesPaused = CEmuMotion::Instance().Moves_Get().size();
        const int32_t xPaused = CEmuMotion::Instance().Position_Get(EEmuAxis::X);
        ASSERT_TRUE(StatusBar_TwoTicks());
        EXPECT_EQ(bandsPaused, 2u) << "the pause came after the band in progress";
        EXPECT_EQ(bands(), bandsPaused) << "a band reached the board while paused";
        EXPECT_EQ(TourQueue_DataBytes(usb()), bytesPaused) << "print data reached the board while paused";
        EXPECT_EQ(CEmuMotion::Instance().Moves_Get().size(), movesPaused) << "a motor moved while paused";
        EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::X), xPaused) << "the carriage moved while paused";
        EXPECT_EQ(job->Status_Get(), EPrintElementStatus::Printing);
        EXPECT_TRUE(Rows_Show({{job, Enum_2_String::from_EFallowmere(EFallowmere::Printing_Pause)}}));
        std::wstring paused;
        ASSERT_TRUE(Info_BottomStatus::Fallowmere_String(EFallowmere::Printing_Pause, nullptr, paused));
        const std::wstring shown = m_frame->BottomStatus_Get()->StatusText_Get()->GetText().GetData();
        EXPECT_NE(shown.find(paused), std::wstring::npos)
            << "the status bar shows " << std::string(shown.begin(), shown.end());
        Flow_Shot("paused");

        // The resume from the task menu: the third band goes out (and is held there for the cancel).
        ASSERT_TRUE(Row_MenuChoose(job, L"Resume"));
        ASSERT_TRUE(UiTestKit::waitUntil([&] { return bands() >= 3; }, TourFlow_Wait_ms)) << "no band after the resume";
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Printing);
        EXPECT_TRUE(Rows_Show({{job, Text_Of(EPrintElementStatus::Printing)}}));
        Flow_Shot("resumed");

        // The cancel from the toolbar: once the printer took it, the held band may end.
        MainWnd_Toolbar* toolbar = m_frame->Toolbar_Get();
        ASSERT_TRUE(UiTestKit::click(toolbar->CancelButton_Get()));
        ASSERT_TRUE(UiTestKit::waitUntil([] { return PS_Helper::Fallowmere_Get() != EFallowmere::Printing; }, TourFlow_Wait_ms));
        gate.Open();
        ASSERT_TRUE(Job_WaitStatus(job, EPrintElementStatus::Idle));
        ASSERT_TRUE(Queue_WaitIdle());
        EXPECT_TRUE(Rows_Show({{job, Text_Of(EPrintElementStatus::Idle)}}));
        Flow_Shot("cancelled");

        EXPECT_LT(bands(), total) << "the cancelled job printed to its end";
        EXPECT_EQ(watch.statuses(), (std::vector<EPrintElementStatus>{EPrintElementStatus::Queued, EPrintElementStatus::Printing,
                                                                      EPrintElementStatus::Idle}));
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
        ASSERT_EQ(History().size(), historyBefore + 1);
        EXPECT_EQ(History().back().jobFullPath(), path);
        EXPECT_TRUE(History().back().jobCancel()) << "the history records the cancel";
        History_Shot("history");
    }

    void Flow_TwoJobs(const std::string& profile)
    {
        ASSERT_NE(Flow_Open("flow4", profile), nullptr);
        constexpr size_t firstBands = 3;
        const std::wstring firstPath = Fixture_Write("flow4_first.prn", TourQueue_Width, Rows_Of(firstBands), 11u);
        const std::wstring secondPath = Fixture_Write("flow4_second.prn", TourQueue_Width, Rows_Of(2), 12u);
        ASSERT_FALSE(firstPath.empty());
        ASSERT_FALSE(secondPath.empty());
        const std::shared_ptr<PrintElement_Base> first = Job_AddByDialog(firstPath);
        ASSERT_TRUE(first);
        const std::shared_ptr<PrintElement_Base> second = Job_AddByDialog(secondPath);
        ASSERT_TRUE(second);
        Flow_Shot("added");
        const size_t historyBefore = History().size();
        const size_t jobsBefore = Osmiral::PrintElementManager_get().PrintElement_list().size();

        // The first prints, held at its first band; the second is queued behind it from the menu
        // (the toolbar's print waits for a ready printer).
        CBandGate gate(usb());
        gate.Hold_From(1);
        const CJobWatch firstWatch(first);
        const CJobWatch secondWatch(second);
        ASSERT_TRUE(Print_Start(first));
        ASSERT_TRUE(UiTestKit::waitUntil([&] { return bands() >= 1; }, TourFlow_Wait_ms)) << "the first band never reached the board";
        ASSERT_TRUE(Row_MenuChoose(second, L"Print"));
        ASSERT_TRUE(Job_WaitStatus(second, EPrintElementStatus::Queued));
        EXPECT_TRUE(Rows_Show({{first, Text_Of(EPrintElementStatus::Printing)}, {second, Text_Of(EPrintElementStatus::Queued)}}));
        Flow_Shot("queued");

        // The menu's delete of the queued job, then of the printing one: refused, nothing changes.
        EXPECT_TRUE(Menu_DeleteRefused(second, "delete_queued"));
        EXPECT_TRUE(Menu_DeleteRefused(first, "delete_printing"));
        UiTestKit::pump();
        EXPECT_EQ(taskList()->rows_get().size(), jobsBefore);
        EXPECT_EQ(Osmiral::PrintElementManager_get().PrintElement_list().size(), jobsBefore);
        EXPECT_EQ(first->Status_Get(), EPrintElementStatus::Printing);
        EXPECT_EQ(second->Status_Get(), EPrintElementStatus::Queued);
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Printing);
        EXPECT_TRUE(Rows_Show({{first, Text_Of(EPrintElementStatus::Printing)}, {second, Text_Of(EPrintElementStatus::Queued)}}));
        Flow_Shot("delete_refused");

        // The first runs to its end; the second follows, held at its second band: the queue marks a
        // job printing once its start is through, which on the packet face may wait for the answer to
        // its first band command, so that band goes through.
        gate.Hold_From(firstBands + 2);
        ASSERT_TRUE(Job_WaitStatus(first, EPrintElementStatus::Idle));
        ASSERT_TRUE(UiTestKit::waitUntil([&] { return bands() >= firstBands + 2; }, TourFlow_Wait_ms)) << "the second job never reached the board";
        EXPECT_TRUE(Job_WaitStatus(second, EPrintElementStatus::Printing));
        EXPECT_TRUE(Rows_Show({{first, Text_Of(EPrintElementStatus::Idle)}, {second, Text_Of(EPrintElementStatus::Printing)}}));
        Flow_Shot("second_printing");

        gate.Open();
        ASSERT_TRUE(Job_WaitStatus(second, EPrintElementStatus::Idle));
        ASSERT_TRUE(Queue_WaitIdle());
        EXPECT_TRUE(Rows_Show({{first, Text_Of(EPrintElementStatus::Idle)}, {second, Text_Of(EPrintElementStatus::Idle)}}));
        Flow_Shot("printed");

        const std::vector<EPrintElementStatus> road{EPrintElementStatus::Queued, EPrintElementStatus::Printing, EPrintElementStatus::Idle};
        EXPECT_EQ(firstWatch.statuses(), road);
        EXPECT_EQ(secondWatch.statuses(), road);
        EXPECT_EQ(bands(), firstBands + 2) << "every band of both jobs";
        const std::vector<SPrintHistoryRecord> history = History();
        ASSERT_EQ(history.size(), historyBefore + 2);
        EXPECT_EQ(history[historyBefore].jobFullPath(), firstPath) << "the first ends first";
        EXPECT_EQ(history[historyBefore + 1].jobFullPath(), secondPath);
        EXPECT_FALSE(history[historyBefore].jobCancel());
        EXPECT_FALSE(history[historyBefore + 1].jobCancel());
    }
};
} // namespace

TEST_F(TourFlowQueue, PauseResumeCancelShot_usb3_default)
{
    Flow_PauseResumeCancel("usb3-default");
}

TEST_F(TourFlowQueue, PauseResumeCancelShot_packet_link)
{
    Flow_PauseResumeCancel("packet-link");
}

TEST_F(TourFlowQueue, TwoJobsShot_usb3_default)
{
    Flow_TwoJobs("usb3-default");
}

TEST_F(TourFlowQueue, TwoJobsShot_packet_link)
{
    Flow_TwoJobs("packet-link");
}
} // namespace tourtest
