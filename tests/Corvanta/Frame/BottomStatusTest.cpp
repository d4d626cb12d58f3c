// The bottom status bar on a settings machine, the status set by the test and the board's answers
// scripted: the offline blink and watch, the emergency report, spit and status texts by link, the
// bus text, the axes present, the X text by main board, the history action, and what arrives on the
// queue's thread reaching the labels on the UI thread.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <thread>

#include "BottomStatus_Control.h"
#include "Info_BottomStatus.h"
#include "CC_LocalString.h"
#include "CM_Helper.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_PrinterProperty.h"
#include "DUI_Helper.h"
#include "EFallowmere.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "Notify_PrintQueueManager.h"
#include "Osmiral.h"
#include "PrintElement_Base.h"
#include "PrintQueueManager_Base.h"
#include "PS_Helper.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

namespace
{
// The board as the bar's tick asks it, and the clock the offline watch reads.
struct SBoardScript
{
    bool spitOpen = false;
    bool emergency = false;
    bool deviceExists = false;
    unsigned char ready = 0;
    int heartSkips = 0;
    uint64_t now_ms = 0;
    std::optional<bool> link; // the board's link; none: it cannot be told
};

class BottomStatus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BottomStatus_Control::SDevice device;
        device.microSpitOpen = [this] { return m_board.spitOpen; };
        device.emergencyTriggered = [this] { return m_board.emergency; };
        device.usbDeviceExists = [this] { return m_board.deviceExists; };
        device.machReadyStatus = [this] { return m_board.ready; };
        device.heartSkip = [this] {
            ++m_board.heartSkips;
            return true;
        };
        device.tickCount_ms = [this] { return m_board.now_ms; };
        device.boardLink = [this] { return m_board.link; };
        BottomStatus_Control::Device_Set(device);
    }
    void TearDown() override { BottomStatus_Control::Device_Set(BottomStatus_Control::Device_Default()); }

    void machine(const std::string& profile) { m_machine = std::make_unique<UiTestKit::UiMachine>(profile); }

    BottomStatus_Control* open()
    {
        if (!m_machine)
            machine("usb3-default");
        m_host = std::make_unique<UiTestKit::HostWindow>();
        m_bar = new BottomStatus_Control(m_host->pmp());
        m_host->add(m_bar);
        m_host->show();
        return m_bar;
    }

    // One tick of the bar's timer, one second later on the watch's clock.
    void tick()
    {
        m_board.now_ms += 1000;
        UiTestKit::advance(1000);
    }

    std::wstring image(DuiLib::CControlUI* control) const { return control->GetBkImage(); }

    SBoardScript m_board;
    std::unique_ptr<UiTestKit::UiMachine> m_machine;
    std::unique_ptr<UiTestKit::HostWindow> m_host;
    BottomStatus_Control* m_bar = nullptr;
};
} // namespace

TEST_F(BottomStatus, OfflineIconBlinksAndTheWatchPostsFiftyOneAfter30SOr3SWithTheBoard)
{
    const struct
    {
        bool board;
        std::vector<int> postTicks;
    } cases[] = {{false, {31, 62}}, {true, {4, 8, 12}}};
    for (const auto& c : cases)
    {
        m_board = SBoardScript{};
        m_board.deviceExists = c.board;
        BottomStatus_Control* bar = open();
        m_machine->status(EFallowmere::Offline);
        UiTestKit::BusRecorder bus;
        std::vector<int> posted;
        const int ticks = c.postTicks.back();
        for (int t = 1; t <= ticks; ++t)
        {
            const size_t before = bus.count(EBrannochId::UsbDevice_Arrival);
            tick();
            // The tick count is t - 1 while tick t runs: even shows the warning image.
            EXPECT_EQ(image(bar->StatusIcon_Get()), (t - 1) % 2 == 0 ? L"BottomStatus/Fallowmere_Warning.png" : L"BottomStatus/Fallowmere_Off.png") << t;
            if (bus.count(EBrannochId::UsbDevice_Arrival) > before)
                posted.push_back(t);
        }
        EXPECT_EQ(posted, c.postTicks) << "board " << c.board;
        m_host.reset();
    }
}

TEST_F(BottomStatus, LeavingOfflineBeforeThePeriodPostsNothingAndRestartsTheCount)
{
    open();
    UiTestKit::BusRecorder bus;
    m_machine->status(EFallowmere::Offline);
    for (int t = 0; t < 29; ++t)
        tick();
    m_machine->status(EFallowmere::Ready);
    tick();
    EXPECT_EQ(image(m_bar->StatusIcon_Get()), L"BottomStatus/Fallowmere_On.png");
    m_machine->status(EFallowmere::Offline);
    for (int t = 0; t < 30; ++t)
        tick();
    EXPECT_EQ(bus.count(EBrannochId::UsbDevice_Arrival), 0u);
    tick();
    EXPECT_EQ(bus.count(EBrannochId::UsbDevice_Arrival), 1u);
}

TEST_F(BottomStatus, EmergencyReportedOnceUntilReArmedNeverWhilePrintingOfflineInitialisingOrSwitchedOff)
{
    open();
    m_board.emergency = true;
    UiTestKit::BusRecorder bus;
    for (const EFallowmere quiet : {EFallowmere::Printing, EFallowmere::Offline, EFallowmere::Initializing})
    {
        m_machine->status(quiet);
        tick();
    }
    EXPECT_EQ(bus.count(EBrannochId::Emergency_Stop), 0u);
    m_machine->status(EFallowmere::Ready);
    tick();
    tick();
    ASSERT_EQ(bus.count(EBrannochId::Emergency_Stop), 1u);
    for (const SBrannochMessage& m : bus.messages())
    {
        if (m.id == EBrannochId::Emergency_Stop)
        {
            EXPECT_EQ(m.payload, (std::vector<uint8_t>{10, 0, 0, 0}));
        }
    }
    EXPECT_FALSE(m_bar->m_emergencyArmed);
    m_bar->m_emergencyArmed = true;
    tick();
    EXPECT_EQ(bus.count(EBrannochId::Emergency_Stop), 2u);

    // The setting off: never.
    SCB_CommonData common = Fendrake::CommonBasic().CommonData();
    common.IsemergencyTriggered = false;
    ASSERT_TRUE(Fendrake::CommonBasic().CommonData(common, false));
    m_bar->m_emergencyArmed = true;
    tick();
    EXPECT_EQ(bus.count(EBrannochId::Emergency_Stop), 2u);
}

TEST_F(BottomStatus, SpitIconAndStatusPrefixFollowTheLink)
{
    // The network machine: the spit setting, whatever the board says; no prefix.
    machine("packet-link");
    for (const bool setting : {true, false})
    {
        CPWCParam_Ready ready = GC_Helper::BasicConfig().pwcParam_Ready();
        ready.m_enable_spit = setting;
        ASSERT_TRUE(GC_Helper::BasicConfig().pwcParam_Ready_Set(ready, false));
        m_board.spitOpen = !setting;
        open();
        tick();
        EXPECT_EQ(image(m_bar->SpitIcon_Get()), setting ? L"BottomStatus/Spit_On.png" : L"BottomStatus/Spit_Off.png");
        ASSERT_TRUE(m_bar->Update_Printer_Status());
        EXPECT_EQ(m_bar->StatusText_Get()->GetText().str().find(L"(USB"), std::wstring::npos);
        m_host.reset();
    }
    // USB3: the board's spit state, off while offline; the prefix by the generation written.
    machine("usb3-default");
    m_board.spitOpen = true;
    open();
    m_machine->status(EFallowmere::Offline);
    tick();
    EXPECT_EQ(image(m_bar->SpitIcon_Get()), L"BottomStatus/Spit_Off.png");
    m_machine->status(EFallowmere::Ready);
    tick();
    EXPECT_EQ(image(m_bar->SpitIcon_Get()), L"BottomStatus/Spit_On.png");
    const struct
    {
        uint8_t generation;
        const wchar_t* prefix;
    } prefixes[] = {{0, L"(USB):"}, {3, L"(USB3.0):"}, {2, L"(USB2.0):"}, {1, L"(USB1.0):"}, {9, L"(USB):"}};
    for (const auto& p : prefixes)
    {
        m_bar->m_usbGeneration = p.generation;
        ASSERT_TRUE(m_bar->Update_Printer_Status());
        EXPECT_EQ(m_bar->StatusText_Get()->GetText().str().rfind(p.prefix, 0), 0u) << p.generation;
    }
}

TEST_F(BottomStatus, BusTextWithAnOddLengthDropsTheLastByteAndReachesTheLabelOnTheUiThread)
{
    open();
    const unsigned char payload[] = {'O', 0, 'K', 0, 'x'};
    std::thread poster([&] { CM_Helper::post_message(EBrannochId::BottomStatus_Text, payload, sizeof(payload)); });
    poster.join();
    EXPECT_TRUE(UiTestKit::waitUntil([&] { return m_bar->Message_Get()->GetText().str() == L"OK"; }));
}

TEST_F(BottomStatus, AxesPresentAndTheXTextByMainBoard)
{
    machine("usb3-default");
    SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
    SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
    y.motor_exist = false;
    z.zEnable = false;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(y, false));
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(z, false));
    open();
    EXPECT_EQ(m_bar->YPos_Get(), nullptr);
    EXPECT_EQ(m_bar->ZPos_Get(), nullptr);
    m_host.reset();

    y.motor_exist = true;
    z.zEnable = true;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(y, false));
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(z, false));
    const struct
    {
        int board;
        const wchar_t* start;
        size_t parts;
    } boards[] = {{3, L"X1(mm):", 2}, {4, L"X1(mm):", 3}, {5, L"X1(mm):", 4}, {0, L"X(mm):", 1}};
    for (const auto& b : boards)
    {
        SPrinterProperty_Board board = GC_Helper::PrinterProperty().Board();
        board.MainBoardType = static_cast<EMainBoardType>(b.board);
        ASSERT_TRUE(GC_Helper::PrinterProperty().Board_Set(board, false));
        open();
        ASSERT_NE(m_bar->YPos_Get(), nullptr);
        ASSERT_NE(m_bar->ZPos_Get(), nullptr);
        tick();
        const std::wstring x = m_bar->XPos_Get()->GetText().str();
        EXPECT_EQ(x.rfind(b.start, 0), 0u) << b.board;
        EXPECT_EQ(static_cast<size_t>(std::count(x.begin(), x.end(), L':')), b.parts) << b.board;
        EXPECT_EQ(m_bar->YPos_Get()->GetText().str().rfind(L"Y(mm):", 0), 0u);
        EXPECT_EQ(m_bar->ZPos_Get()->GetText().str().rfind(L"Z(mm):", 0), 0u);
        UiTestKit::expectGeometryValid(m_host->root());
        m_host.reset();
    }
}

TEST_F(BottomStatus, HistoryButtonFiresActionOneAndTheHeartbeatGoesOutWhileReady)
{
    open();
    int history = 0;
    m_bar->connect_RunAction([&](int action, BottomStatus_Control* sender, void* param) {
        EXPECT_EQ(sender, m_bar);
        EXPECT_EQ(param, nullptr);
        history += action == BottomStatus_Control::Action_History;
        return true;
    });
    ASSERT_TRUE(UiTestKit::click(m_bar->HistoryButton_Get()));
    EXPECT_EQ(history, 1);
    EXPECT_FALSE(m_bar->LogButton_Get()->IsVisible());
    tick();
    EXPECT_EQ(m_board.heartSkips, 0);
    m_board.ready = 1;
    tick();
    tick();
    EXPECT_EQ(m_board.heartSkips, 2);
}

// A status that changes with no message and no report of the current element (the carriage moving
// back after a print's last report, then ready) reaches the text on the next tick; a tick without a
// change leaves the text as it is.
TEST_F(BottomStatus, TheTickBringsTheTextToAStatusThatChangedWithoutAMessage)
{
    open();
    m_machine->status(EFallowmere::Moving_X);
    ASSERT_TRUE(m_bar->Update_Printer_Status());
    const std::wstring moving = m_bar->StatusText_Get()->GetText().str();
    m_machine->status(EFallowmere::Ready);
    EXPECT_EQ(m_bar->StatusText_Get()->GetText().str(), moving);
    tick();
    std::wstring ready;
    ASSERT_TRUE(Info_BottomStatus::Fallowmere_String(EFallowmere::Ready, nullptr, ready));
    EXPECT_NE(ready, moving.substr(moving.find(':') + 1));
    EXPECT_EQ(m_bar->StatusText_Get()->GetText().str(), moving.substr(0, moving.find(':') + 1) + ready);
    // The text stays its own while the status does not change (the owner's prefix, say).
    m_bar->StatusText_Get()->SetText(L"kept");
    tick();
    EXPECT_EQ(m_bar->StatusText_Get()->GetText().str(), L"kept");
}

// A paused and a cancelling print read in the operator's words, not the status's enum name.
TEST_F(BottomStatus, PausedAndCancellingReadInTheOperatorsWords)
{
    open();
    const std::pair<EFallowmere, std::wstring> cases[] = {{EFallowmere::Printing_Pause, L"Paused"},
                                                          {EFallowmere::Printing_Cancel, L"Cancelling"}};
    for (const auto& [status, words] : cases)
    {
        m_machine->status(status);
        ASSERT_TRUE(m_bar->Update_Printer_Status());
        const std::wstring text = m_bar->StatusText_Get()->GetText().str();
        EXPECT_EQ(text.substr(text.find(':') + 1), words) << std::string(text.begin(), text.end());
    }
}

// A board that answered and then fell silent reads Offline to the bar and to everyone (the printer
// status said Ready while the link was down): the text, the blinking icon and the offline watch's
// restart request follow, the loss and the return are announced (message 1); a print that ends
// meanwhile leaves the printer Ready once the link is back. A link that never answered, or cannot be
// told, changes nothing; nothing counts as a transition.
TEST_F(BottomStatus, ABoardThatStopsAnsweringReadsOfflineUntilItAnswersAgain)
{
    m_board.deviceExists = true;
    open();
    const auto text = [&](EFallowmere status) {
        std::wstring shown;
        EXPECT_TRUE(Info_BottomStatus::Fallowmere_String(status, nullptr, shown));
        return L"(USB):" + shown;
    };
    m_machine->status(EFallowmere::Printing);
    PS_Helper::Transitions_Clear();
    PS_Helper::DisconnectFlag_Clear();
    for (const std::optional<bool> link : {std::optional<bool>{}, std::optional<bool>{false}})
    {
        m_board.link = link;
        tick();
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Printing) << "a link that never answered loses nothing";
    }
    m_board.link = true;
    tick();
    m_board.link = false;
    UiTestKit::BusRecorder bus;
    tick();
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Offline);
    EXPECT_EQ(m_bar->StatusText_Get()->GetText().str(), text(EFallowmere::Offline));
    EXPECT_TRUE(PS_Helper::DisconnectFlag_Get());
    EXPECT_EQ(bus.count(EBrannochId::Fallowmere_Changed), 1u) << "the lost board announced";
    // The print gives up on the silent board and ends underneath.
    EXPECT_TRUE(PS_Helper::Fallowmere_PrintingAll_2_Ready());
    m_board.link.reset();
    std::set<std::wstring> icons;
    for (int t = 0; t < 4; ++t)
    {
        tick();
        icons.insert(image(m_bar->StatusIcon_Get()));
    }
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Offline) << "a link that cannot be told stays lost";
    EXPECT_EQ(icons, (std::set<std::wstring>{L"BottomStatus/Fallowmere_Off.png", L"BottomStatus/Fallowmere_Warning.png"})) << "the icon blinks";
    EXPECT_EQ(bus.count(EBrannochId::UsbDevice_Arrival), 1u) << "the watch asks for the start-up again";
    m_board.link = true;
    tick();
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    EXPECT_EQ(m_bar->StatusText_Get()->GetText().str(), text(EFallowmere::Ready));
    EXPECT_EQ(image(m_bar->StatusIcon_Get()), L"BottomStatus/Fallowmere_On.png");
    EXPECT_EQ(bus.count(EBrannochId::Fallowmere_Changed), 2u) << "the board back announced, nothing between";
    using T = std::pair<EFallowmere, EFallowmere>;
    EXPECT_EQ(PS_Helper::Transitions_Get(), (std::vector<T>{{EFallowmere::Printing, EFallowmere::Ready}}));
}

TEST_F(BottomStatus, CurrentElementAndItsDataChangesFromTheQueueThreadRefreshTheTextOnTheUiThread)
{
    CSerialize_LocalString::IdText_Set(true);
    open();
    m_machine->status(EFallowmere::Printing);
    auto element = std::make_shared<PrintElement_Base>();
    std::thread queue([&] { Osmiral::PrintQueueManager_get().Notify_Get().invoke_CurPrintElementChanged(element); });
    queue.join();
    EXPECT_TRUE(UiTestKit::waitUntil([&] { return m_bar->StatusText_Get()->GetText().str().find(L"0.00%") != std::wstring::npos; }));
    std::thread progress([&] { element->print_progress(42.5f, true); });
    progress.join();
    EXPECT_TRUE(UiTestKit::waitUntil([&] { return m_bar->StatusText_Get()->GetText().str().find(L"42.50%") != std::wstring::npos; }));
    // Once the bar is gone, changes from the queue run nothing of it.
    m_host.reset();
    std::thread late([&] { element->print_progress(50.0f, true); });
    late.join();
    UiTestKit::pump();
    CSerialize_LocalString::IdText_Set(false);
}

TEST_F(BottomStatus, IconSideIs1Point7TimesTheTextHeightAndTreeAndShots)
{
    open();
    const SIZE text = DUI_Helper::text_size(CC_LocalString().StringResource(339), m_host->pmp(), -1, 0);
    const int side = static_cast<int>(std::lround(text.cy * 1.7f));
    EXPECT_EQ(m_bar->IconSize_Get().cx, side);
    EXPECT_EQ(m_bar->IconSize_Get().cy, side);
    EXPECT_EQ(m_bar->StatusIcon_Get()->GetFixedWidth(), side);
    EXPECT_EQ(static_cast<int>(std::lround(20 * 1.7f)), 34);
    m_machine->status(EFallowmere::Offline);
    tick();
    UiTestKit::shot(m_bar, "BottomStatus_Control", "offline");
    m_machine->status(EFallowmere::Ready);
    tick();
    m_bar->Update_Printer_Status();
    const unsigned char hello[] = {'H', 0, 'i', 0};
    CM_Helper::post_message(EBrannochId::BottomStatus_Text, hello, sizeof(hello));
    UiTestKit::pump();
    UiTestKit::expectGeometryValid(m_host->root());
    UiTestKit::shot(m_bar, "BottomStatus_Control", "ready");
    EXPECT_UI_TREE_GOLDEN("BottomStatus_Control", [](DuiLib::CPaintManagerUI& pm) { return new BottomStatus_Control(&pm); });
}
