// The operator's setting and fault flows through the main window on the emulated printer, one test per
// flow and profile, a shot at each step:
// - a setting changed and used: the pass count of a job chosen in its row of the task list, the
//   program closed and started again on the same start folder, the job listed again with that pass
//   count, and its print laying the bands that pass count asks for;
// - the printer lost mid-print: the link fails at the job's second band, the operator is told, the job
//   ends and the queue is idle; with the link back a new print of the job goes through whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "BottomStatus_Control.h"
#include "CEmuPrinter.h"
#include "CM_Helper.h"
#include "CTiberonClock.h"
#include "DLM_Helper.h"
#include "CSerialize_GeneralConfig.h"
#include "CSerialize_PassNum.h"
#include "ComboUI_Custom.h"
#include "EFallowmere.h"
#include "GC_Helper.h"
#include "Info_BottomStatus.h"
#include "JobInformation.h"
#include "MainFrameWnd.h"
#include "MainWnd_Center.h"
#include "MainWnd_Toolbar.h"
#include "PS_Helper.h"
#include "PrintElement_Job.h"
#include "PrintTaskItemUI.h"
#include "PrintTaskListUI.h"
#include "SPrintHistoryRecord.h"
#include "ToolbarButtonUI.h"
#include "TourFlowSupport.h"
#include "UiMachine.h"
#include "UiTestKit.h"

namespace tourtest
{
namespace
{
// Two head passes of the harness machine's head (128 rows a pass) at one pass.
constexpr int TourSetting_Width = 96;
constexpr int TourSetting_Height = 256;
constexpr int TourSetting_HeadRows = 128;

class TourFlowSetting : public TourFlow
{
protected:
    // The pass counts the machine offers for the fixture's resolutions: one and two.
    void PassNums_Offer()
    {
        EXPECT_TRUE(GC_Helper::PassNum().PassNum_list_Set({{m_harness.xResolution, m_harness.yResolution, {1, 2}}}, true));
    }

    static int PassNum_Of(const std::shared_ptr<PrintElement_Base>& job)
    {
        const auto* element = dynamic_cast<const PrintElement_Job*>(job.get());
        return element && element->JobInformation_Get() ? element->JobInformation_Get()->PassNum() : 0;
    }

    // The bands the printer received for the print since its start: the band commands the packet
    // board took, the passes the USB head board was armed for.
    size_t Bands_Received() const
    {
        if (m_profile == "packet-link")
        {
            const std::vector<SEmuBandCommand> commands = CEmuPrinter::Instance().BandCommands_Get();
            return static_cast<size_t>(std::count_if(commands.begin(), commands.end(), [](const SEmuBandCommand& c) { return c.Accepted; }));
        }
        return CEmuPrinter::Instance().HeadPasses_Get().size();
    }

    // Prints the job from the toolbar and waits for its end; the bands the printer received.
    size_t Print_Bands(const std::shared_ptr<PrintElement_Base>& job, const std::string& step)
    {
        const size_t history = History().size();
        // The operator clicks print once the toolbar offers it (it follows the printer's status).
        DuiLib::CControlUI* print = m_frame->Toolbar_Get()->PrintButton_Get();
        EXPECT_TRUE(UiTestKit::waitUntil([&] { return Queue_Idle() && print->IsEnabled(); }, TourFlow_Wait_ms));
        const CJobWatch watch(job);
        if (!Print_Start(job) || !UiTestKit::waitUntil([&] { return watch.seen(EPrintElementStatus::Printing); }, TourFlow_Wait_ms))
        {
            ADD_FAILURE() << "the job did not print; print button " << (print->IsEnabled() ? "enabled" : "disabled") << ", status "
                          << static_cast<int>(PS_Helper::Fallowmere_Get());
            return 0;
        }
        Flow_Shot(step);
        const bool ended = UiTestKit::waitUntil([&] { return History().size() > history && Queue_Idle(); }, TourFlow_Wait_ms);
        EXPECT_TRUE(ended) << "the print never ended";
        return Bands_Received();
    }

    void Flow_SettingUsed(const std::string& profile)
    {
        // The operator left the task column wider last time (its rows' pass box is cut at the first
        // width, and the column's edge band cannot be reached through its rows).
        std::filesystem::create_directories(UiTestKit::UiMachine::settingsFolder());
        SUIRestoreData restore = GC_Helper::GeneralConfig().UIRestoreData();
        restore.taskManagerUI_width = 420;
        ASSERT_TRUE(GC_Helper::GeneralConfig().UIRestoreData(restore, true));
        ASSERT_NE(Flow_Open("flow7", profile), nullptr);
        PassNums_Offer();
        Flow_Shot("open");
        const std::wstring path = Fixture_Write("flow7.prn", TourSetting_Width, TourSetting_Height);
        ASSERT_FALSE(path.empty());
        std::shared_ptr<PrintElement_Base> job = Job_AddByDialog(path);
        ASSERT_TRUE(job);
        ASSERT_EQ(PassNum_Of(job), 1);
        Flow_Shot("added");

        // At one pass: the fixture whole, a band per head pass.
        const size_t onePass = Print_Bands(job, "printing_one_pass");
        EXPECT_EQ(Received_Compare(m_fixture), "");
        Flow_Shot("printed_one_pass");

        // Two passes chosen in the job's row; the list is saved at once.
        ComboUI_Custom* passes = Row_Of(job)->PassNum_Get();
        ASSERT_NE(passes, nullptr);
        ASSERT_TRUE(UiTestKit::pickItem(passes, L"2"));
        ASSERT_TRUE(UiTestKit::waitUntil([&] { return PassNum_Of(job) == 2; }));
        Flow_Shot("two_passes");

        // The program closed and started again: the job is listed again with its two passes.
        job.reset();
        ASSERT_NE(Flow_Restart([this] { PassNums_Offer(); }), nullptr);
        job = Job_OfFile(path);
        // The program opens on its file page: the operator goes to the print page.
        ASSERT_TRUE(Item_Choose(MainWnd_Center::EItemType_Print));
        ASSERT_TRUE(job) << "the job is no longer listed";
        EXPECT_EQ(PassNum_Of(job), 2);
        EXPECT_EQ(std::wstring(Row_Of(job)->PassNum_Get()->GetText().GetData()), L"2");
        Flow_Shot("restarted");

        // Its print uses the two passes: each line twice over, half a head's advance a band.
        const size_t twoPasses = Print_Bands(job, "printing_two_passes");
        EXPECT_EQ(Received_Compare(m_fixture), "");
        // A band advances the head's rows over the pass count; the first band's head starts on the
        // fixture's first line, so a pass count p lays height x p / rows + p - 1 bands.
        EXPECT_EQ(onePass, static_cast<size_t>(TourSetting_Height / TourSetting_HeadRows));
        EXPECT_EQ(twoPasses, static_cast<size_t>(TourSetting_Height * 2 / TourSetting_HeadRows + 1));
        Flow_Shot("printed_two_passes");
        std::cout << "[ flow7 ] " << profile << ": " << onePass << " bands at one pass, " << twoPasses << " at two\n";
    }

    // The link fails now and comes back after span_ms of clock time: the packet board goes silent, the
    // USB board's transfers time out (the device layer's link flag raised again at the end, as a
    // relink does).
    void Link_Lose(int64_t span_ms)
    {
        const int64_t now = CTiberonClock::Now_ms();
        m_linkBack_ms = now + span_ms;
        if (m_profile == "packet-link")
        {
            SEmuPacketFault fault;
            fault.Kind = EEmuPacketFaultKind::BoardSilent;
            fault.FromMs = now;
            fault.UntilMs = m_linkBack_ms;
            CEmuPrinter::Instance().Fault_Inject(fault);
        }
        else
        {
            CEmuPrinter::Instance().Link_Down_Span(now, m_linkBack_ms, [] { DLM_Helper::SetUsbLinkStatus(true); });
        }
    }
    // Ends the outage now: the loss is judged on its events, not on a span a starved sender could outlast.
    void Link_Back()
    {
        const int64_t now = CTiberonClock::Now_ms();
        m_linkBack_ms = now;
        if (m_profile == "packet-link")
            CEmuPrinter::Instance().PacketFaults_Clear();
        else
            CEmuPrinter::Instance().Link_Down_Span(now, now, [] { DLM_Helper::SetUsbLinkStatus(true); });
    }

    void Flow_PrinterLost(const std::string& profile)
    {
        ASSERT_NE(Flow_Open("flow8", profile), nullptr);
        Flow_Shot("open");
        const std::wstring path = Fixture_Write("flow8.prn", TourSetting_Width, TourSetting_Height);
        ASSERT_FALSE(path.empty());
        const std::shared_ptr<PrintElement_Base> job = Job_AddByDialog(path);
        ASSERT_TRUE(job);
        Flow_Shot("added");
        const size_t history = History().size();

        // The print held after its first band; the link fails there, then the print goes on.
        const CJobWatch watch(job);
        std::unique_ptr<UiTestKit::BusRecorder> bus;
        {
            CBusGate gate(EBrannochId::Band_Complete, 1);
            ASSERT_TRUE(Print_Start(job));
            // The recorder is one for the process: this one starts once the print's own has ended.
            bus = std::make_unique<UiTestKit::BusRecorder>();
            ASSERT_TRUE(UiTestKit::waitUntil([&] { return gate.Held(); }, TourFlow_Wait_ms)) << "no first band";
            Flow_Shot("printing");
            // Down until the loss has been seen whole (the operator told, the job ended, the bar offline).
            Link_Lose(24 * 3600 * 1000);
            gate.Release();
        }

        // The operator is told the printer is lost and the print failed; the job ends, recorded as not
        // done, with the bands before the loss only, and the queue takes no other.
        std::wstring lost;
        for (const int id : {324, 116})
            lost += (lost.empty() ? L"" : L" ") + UiTestKit::localString(id);
        const std::wstring failed = UiTestKit::localString(339) + L" " + UiTestKit::localString(4);
        const std::wstring text = lost + L"(" + failed + L")";
        const std::u16string told(text.begin(), text.end());
        const auto toldCount = [&] {
            size_t n = 0;
            for (const SBrannochMessage& message : bus->messages())
                n += message.id == EBrannochId::Text_Message && message.Text_Get() == told ? 1 : 0;
            return n;
        };
        EXPECT_TRUE(UiTestKit::waitUntil([&] { return toldCount() > 0; }, TourFlow_Wait_ms)) << "the operator was not told";
        ASSERT_TRUE(UiTestKit::waitUntil([&] { return History().size() > history && job->Status_Get() == EPrintElementStatus::Idle; },
                                         TourFlow_Wait_ms))
            << "the job never ended";
        EXPECT_TRUE(watch.seen(EPrintElementStatus::Printing));
        EXPECT_TRUE(History().back().jobCancel()) << "the job is recorded as done";
        EXPECT_EQ(toldCount(), 1u);
        const size_t bandsLost = Bands_Received();
        EXPECT_LT(bandsLost, static_cast<size_t>(TourSetting_Height / TourSetting_HeadRows));
        // The status bar's looks at the board show the printer offline while the link is down.
        EXPECT_TRUE(Ticks_Until([] { return PS_Helper::Fallowmere_Get() == EFallowmere::Offline; })) << "the lost printer reads ready";
        EXPECT_TRUE(StatusBar_Reads(EFallowmere::Offline)) << StatusBar_Text();
        EXPECT_FALSE(m_frame->Toolbar_Get()->PrintButton_Get()->IsEnabled()) << "print offered while the printer is lost";
        Flow_Shot("lost");

        // The link back: a new print of the job goes through whole.
        Link_Back();
        if (m_profile != "packet-link")
        {
            ASSERT_TRUE(UiTestKit::waitUntil([] { return DLM_Helper::GetUsbLinkStatus(); }, TourFlow_Wait_ms));
        }
        // The board answers again: the status bar's next looks show the printer ready.
        EXPECT_TRUE(Ticks_Until([] { return PS_Helper::Fallowmere_Get() != EFallowmere::Offline; })) << "the printer reads offline with the link back";
        EXPECT_TRUE(Queue_WaitIdle()) << "the queue is not idle with the link back";
        // The relinked machine may still move the carriage home (Moving_X) at the first look that finds it
        // back: the bar's later looks show it ready, and the print button follows the bar.
        EXPECT_TRUE(Ticks_Until([this] { return StatusBar_Reads(EFallowmere::Ready); })) << StatusBar_Text();
        Flow_Shot("link_back");
        const size_t bands = Print_Bands(job, "printing_again");
        EXPECT_EQ(bands, static_cast<size_t>(TourSetting_Height / TourSetting_HeadRows));
        EXPECT_EQ(Received_Compare(m_fixture), "");
        EXPECT_FALSE(History().back().jobCancel());
        Flow_Shot("printed_again");
        std::cout << "[ flow8 ] " << profile << ": " << bandsLost << " band before the link was lost, " << bands << " after it came back\n";
    }

    // The window's time line moves on by the status bar's period until the condition holds (each of
    // its ticks looks at the board's link). True once it held.
    static bool Ticks_Until(const std::function<bool()>& done)
    {
        return UiTestKit::waitUntil(
            [&] {
                UiTestKit::advance(BottomStatus_Control::TimerPeriod_ms);
                return done();
            },
            TourFlow_Wait_ms);
    }
    std::wstring StatusBar_Text() const { return m_frame->BottomStatus_Get()->StatusText_Get()->GetText().GetData(); }
    // The status bar's text is the status's own (after the USB link's prefix).
    bool StatusBar_Reads(EFallowmere status) const
    {
        std::wstring text;
        const std::wstring shown = StatusBar_Text();
        const size_t prefix = shown.find(L"):");
        return Info_BottomStatus::Fallowmere_String(status, nullptr, text) &&
               (prefix == std::wstring::npos ? shown : shown.substr(prefix + 2)) == text;
    }

    int64_t m_linkBack_ms = 0;
};
} // namespace

TEST_F(TourFlowSetting, SettingUsedShot_usb3_default)
{
    Flow_SettingUsed("usb3-default");
}

TEST_F(TourFlowSetting, SettingUsedShot_packet_link)
{
    Flow_SettingUsed("packet-link");
}

TEST_F(TourFlowSetting, PrinterLostShot_usb3_default)
{
    Flow_PrinterLost("usb3-default");
}

TEST_F(TourFlowSetting, PrinterLostShot_packet_link)
{
    Flow_PrinterLost("packet-link");
}
} // namespace tourtest
