// The Toshiba temperature and voltage page on the settings tier: its table of channels, the worker
// it starts (which, without a board, reads zeros, saves them and reports its end on the bus), the
// bus reactions on the UI thread, the bounded waits for a worker held in its step, the field-wise
// stores beside a worker writing the same records, the colours, trees and shots.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CM_Helper.h"
#include "CSerialize_HeadSetting_Toshiba.h"
#include "CTiberonClock.h"
#include "CustomThreadBase.h"
#include "EFallowmere.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "HeadSetting_U_McuInfoControl_Toshiba.h"
#include "McuInfo_Decode.h"
#include "PS_Helper.h"
#include "PageWorkers.h"
#include "SettingsTestSupport.h"
#include "TempVoltageUpdate_Toshiba.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using settingstest::CErrorLogMark;

namespace
{
class ToshibaMcuInfoPage : public ::testing::Test
{
protected:
    void TearDown() override
    {
        m_release = true;
        EXPECT_TRUE(UiTestKit::waitUntil([] { return PageWorkers::Running() == 0; }, 60000));
        TempVoltageUpdate_Toshiba::Step_Test_Set({});
    }

    // Workers are held at their first step until their stop is asked (or, ignoring the stop, until
    // the test ends); each records its thread and when it saw its stop.
    void Hold(bool ignoreStop)
    {
        TempVoltageUpdate_Toshiba::Step_Test_Set([this, ignoreStop](int state) {
            if (state != 1)
                return;
            Event("start");
            m_held = true;
            while (!m_release && (ignoreStop || !CustomThreadBase::CurrentLoop_StopAsked()))
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Event("stop");
        });
    }
    void Event(const char* what)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.push_back(what);
    }
    std::vector<std::string> Events()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events;
    }
    static void Status_Post(EFallowmere status)
    {
        PS_Helper::Fallowmere_Test_Set(status);
        const auto value = static_cast<int32_t>(status);
        CM_Helper::post_message(EBrannochId::Fallowmere_Changed, &value, sizeof value);
    }
    static HeadSetting_U_McuInfoControl_Toshiba* Open(UiTestKit::HostWindow& host, int channels)
    {
        auto* page = new HeadSetting_U_McuInfoControl_Toshiba(host.pmp(), channels);
        host.add(page);
        host.show();
        return page;
    }
    static bool Idle(const HeadSetting_U_McuInfoControl_Toshiba& page)
    {
        return page.Read_Get()->IsEnabled() && page.Write_Get()->IsEnabled();
    }
    static void Channel_Set(int channel, float voltage, float temperature, float target, float offset)
    {
        ASSERT_TRUE(GC_Helper::HeadSetting_Toshiba().WaveVolTemp_Single_Update(channel, {{0, 0, voltage, temperature, target, offset}}));
    }

    UiTestKit::UiMachine m_machine{"usb3-default", UiTestKit::UiMachine::ETier::Settings,
                                   [] { UiTestKit::UiMachine::Boards_Set({.headBoard = 209}); }};
    std::atomic<bool> m_release{false};
    std::atomic<bool> m_held{false};
    std::mutex m_mutex;
    std::vector<std::string> m_events;
};
} // namespace

// Two channels a head in blocks of eight, the last block holding the rest: 2, 4 and 6 heads.
TEST_F(ToshibaMcuInfoPage, EveryChannelHasItsCells)
{
    // Cells: per block five rows of a caption, the channels and a filler closing a short row.
    for (const auto& [channels, cells] : {std::pair{4, 5 * 6}, std::pair{8, 5 * 9}, std::pair{12, 5 * 9 + 5 * 6}})
    {
        SCOPED_TRACE(channels);
        UiTestKit::HostWindow host(1900, 1000);
        auto* page = Open(host, channels);
        ASSERT_EQ(page->Items_Get().size(), static_cast<size_t>(channels));
        auto* table = dynamic_cast<GridLayoutUI*>(page->Items_Get()[0].name->GetParent());
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->ColumnCount(), 9);
        for (int j = 0; j < channels; ++j)
        {
            const SMcuInfoToshibaItem& item = page->Items_Get()[static_cast<size_t>(j)];
            EXPECT_EQ(item.name->GetText().str(), L"CH" + std::to_wstring(j + 1) + L"   ");
            GridCell name;
            GridCell offset;
            ASSERT_TRUE(table->Cell_get(item.name, name)) << j;
            ASSERT_TRUE(table->Cell_get(item.offset.edit(), offset)) << j;
            EXPECT_EQ(name.row, 5 * (j / 8));
            EXPECT_EQ(name.column, 1 + j % 8);
            EXPECT_EQ(offset.row, name.row + 4);
            EXPECT_FALSE(item.temperature->IsEnabled());
            EXPECT_FALSE(item.voltage->IsEnabled());
        }
        EXPECT_EQ(table->DataCount(), cells);
        UiTestKit::expectGeometryValid(page);
    }
}

TEST_F(ToshibaMcuInfoPage, FieldsShowTheSettingsAndTargetsAreColoured)
{
    Channel_Set(0, 12.5f, 31.25f, 60.0f, -0.5f);
    Channel_Set(1, 0.0f, 0.0f, 0.0f, 0.0f);
    Channel_Set(2, 0.0f, 0.0f, 24.5f, 0.0f);
    UiTestKit::HostWindow host;
    auto* page = Open(host, 8);
    const SMcuInfoToshibaItem& first = page->Items_Get()[0];
    EXPECT_EQ(first.voltage->GetText().str(), L"12.50");
    EXPECT_EQ(first.temperature->GetText().str(), L"31.25");
    EXPECT_EQ(first.target.edit()->GetText().str(), L"60.00");
    EXPECT_EQ(first.offset.edit()->GetText().str(), L"-0.50");
    EXPECT_EQ(page->Items_Get()[0].target.edit()->GetTextColor(), McuInfo_Decode::Colour_Red);
    EXPECT_EQ(page->Items_Get()[1].target.edit()->GetTextColor(), McuInfo_Decode::Colour_White);
    EXPECT_EQ(page->Items_Get()[2].target.edit()->GetTextColor(), McuInfo_Decode::Colour_Green);
}

// A read: the worker (on its thread) reads zeros without a board, saves them and posts 67; the page
// shows the settings again on the UI thread and is idle.
TEST_F(ToshibaMcuInfoPage, TheWorkersEndRefreshesThePageOnTheUiThread)
{
    Channel_Set(3, 7.25f, 40.0f, 20.0f, 1.0f);
    // Held at its first step until the busy page is seen, so that its end cannot come first.
    Hold(false);
    UiTestKit::HostWindow host;
    auto* page = Open(host, 8);
    UiTestKit::BusRecorder bus;
    ASSERT_TRUE(UiTestKit::click(page->Read_Get()));
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return m_held.load(); }));
    EXPECT_FALSE(page->Read_Get()->IsEnabled());
    m_release = true;
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return Idle(*page); }, 60000));
    EXPECT_EQ(bus.count(EBrannochId::HeadTempVoltage_Update_End), 1u);
    const SMcuInfoToshibaItem& item = page->Items_Get()[3];
    EXPECT_EQ(item.voltage->GetText().str(), L"0.00");
    EXPECT_EQ(item.temperature->GetText().str(), L"0.00");
    EXPECT_EQ(item.target.edit()->GetText().str(), L"20.00");
}

// Offline, the worker refuses to start and the buttons wait for a status other than offline and
// initialising; a write while the machine is not ready tells 349 and starts nothing.
TEST_F(ToshibaMcuInfoPage, OfflineAndNotReady)
{
    UiTestKit::HostWindow host;
    auto* page = Open(host, 8);
    {
        UiTestKit::BusRecorder bus;
        ASSERT_TRUE(UiTestKit::click(page->Write_Get()));
        ASSERT_EQ(bus.count(EBrannochId::Text_Message), 1u);
        const std::wstring text = CC_LocalString().StringResource(349);
        EXPECT_EQ(bus.messages().back().Text_Get(), std::u16string(text.begin(), text.end()));
        EXPECT_EQ(page->Worker_Get(), nullptr);
        EXPECT_TRUE(Idle(*page));
    }
    m_machine.status(EFallowmere::Offline);
    ASSERT_TRUE(UiTestKit::click(page->Read_Get()));
    ASSERT_NE(page->Worker_Get(), nullptr);
    EXPECT_FALSE(page->Worker_Get()->joinable());
    EXPECT_FALSE(page->Read_Get()->IsEnabled());
    Status_Post(EFallowmere::Initializing);
    UiTestKit::pump();
    EXPECT_FALSE(page->Read_Get()->IsEnabled());
    Status_Post(EFallowmere::Ready);
    EXPECT_TRUE(UiTestKit::waitUntil([&] { return Idle(*page); }));
}

// A click while a worker runs (the buttons enabled again by a status message) stops that worker and
// waits for its end before the next one starts.
TEST_F(ToshibaMcuInfoPage, AClickStopsAndJoinsTheRunningWorkerFirst)
{
    Hold(false);
    UiTestKit::HostWindow host;
    auto* page = Open(host, 8);
    ASSERT_TRUE(UiTestKit::click(page->Read_Get()));
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return m_held.load(); }));
    Status_Post(EFallowmere::Ready);
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return Idle(*page); }));
    ASSERT_TRUE(UiTestKit::click(page->Read_Get()));
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return Events().size() >= 3; }));
    EXPECT_EQ(Events(), (std::vector<std::string>{"start", "stop", "start"}));
    UiTestKit::shot(page, "HeadSetting_U_McuInfoControl_Toshiba", "Busy");
}

// A worker that does not end: the click returns after the bounded wait with "failure", starts no
// second worker and leaves the buttons enabled; the process deletes the worker after its end.
TEST_F(ToshibaMcuInfoPage, AWorkerThatDoesNotEndIsLeftToTheProcess)
{
    Hold(true);
    UiTestKit::HostWindow host;
    auto* page = Open(host, 8);
    ASSERT_TRUE(UiTestKit::click(page->Read_Get()));
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return m_held.load(); }));
    Status_Post(EFallowmere::Ready);
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return Idle(*page); }));
    CErrorLogMark log;
    const int64_t before = CTiberonClock::Now_ms();
    ASSERT_TRUE(UiTestKit::click(page->Read_Get()));
    EXPECT_GE(CTiberonClock::Now_ms() - before, static_cast<int64_t>(HeadSetting_U_McuInfoControl_Toshiba::WorkerWait_ms));
    EXPECT_TRUE(log.Has("failure: the worker did not end"));
    EXPECT_EQ(page->Worker_Get(), nullptr);
    EXPECT_TRUE(Idle(*page));
    EXPECT_EQ(PageWorkers::Running(), 1);
    EXPECT_EQ(Events(), std::vector<std::string>{"start"});
    m_release = true;
    EXPECT_TRUE(UiTestKit::waitUntil([] { return PageWorkers::Running() == 0; }, 60000));
}

// The page's end: a worker that stops is stopped and joined; one that does not is waited for as
// long as a click waits and left to the process. A late message 67 reaches no page.
TEST_F(ToshibaMcuInfoPage, ThePagesEndStopsItsWorkerWithinTheBound)
{
    for (bool ignoreStop : {false, true})
    {
        SCOPED_TRACE(ignoreStop);
        m_held = false;
        Hold(ignoreStop);
        UiTestKit::HostWindow host;
        auto* page = Open(host, 8);
        ASSERT_TRUE(UiTestKit::click(page->Read_Get()));
        ASSERT_TRUE(UiTestKit::waitUntil([&] { return m_held.load(); }));
        host.close();
        EXPECT_EQ(PageWorkers::Running(), ignoreStop ? 1 : 0);
        EXPECT_TRUE(CM_Helper::post_message(EBrannochId::HeadTempVoltage_Update_End, nullptr, 0));
        UiTestKit::pump();
        m_release = true;
        EXPECT_TRUE(UiTestKit::waitUntil([] { return PageWorkers::Running() == 0; }, 60000));
        m_release = false;
    }
}

// Edits store only their own value of the record: a writer storing the readings of the same
// channels meanwhile (as the worker's read step does) loses nothing, nor does the edit.
TEST_F(ToshibaMcuInfoPage, EditsAndTheWorkersReadingsKeepEachOthersFields)
{
    UiTestKit::HostWindow host(1900, 1000);
    auto* page = Open(host, 8);
    std::atomic<bool> stop{false};
    std::thread writer([&stop] {
        CSerialize_HeadSetting_Toshiba& settings = GC_Helper::HeadSetting_Toshiba();
        for (int round = 0; !stop; ++round)
        {
            for (int channel = 0; channel < 8; ++channel)
            {
                settings.WaveVolTemp_Single_Field_Set(channel, 2, 10.0f + static_cast<float>(channel));
                settings.WaveVolTemp_Single_Field_Set(channel, 3, 30.0f + static_cast<float>(channel));
            }
            settings.Serialize();
        }
    });
    for (int channel = 0; channel < 8; ++channel)
    {
        EXPECT_TRUE(UiTestKit::typeAndLeave(page->Items_Get()[static_cast<size_t>(channel)].target.edit(),
                                            std::to_wstring(20 + channel)));
        EXPECT_TRUE(UiTestKit::typeAndLeave(page->Items_Get()[static_cast<size_t>(channel)].offset.edit(), L"x"));
    }
    stop = true;
    writer.join();
    for (int channel = 0; channel < 8; ++channel)
    {
        const SWaveVolTemp_Single record = GC_Helper::HeadSetting_Toshiba().WaveVolTemp_Single_value(channel);
        EXPECT_EQ(record.Values[2], 10.0f + static_cast<float>(channel)) << channel;
        EXPECT_EQ(record.Values[3], 30.0f + static_cast<float>(channel)) << channel;
        EXPECT_EQ(record.Values[4], 20.0f + static_cast<float>(channel)) << channel;
        EXPECT_EQ(record.Values[5], 0.0f) << channel;
    }
    CSerialize_HeadSetting_Toshiba saved;
    ASSERT_TRUE(saved.Deserialize());
    EXPECT_EQ(saved.WaveVolTemp_Single_value(7).Values[4], 27.0f);
}

// A target left as shown (rounded to two decimals) stores nothing; a changed one is coloured.
TEST_F(ToshibaMcuInfoPage, ATargetLeftAsShownStoresNothing)
{
    Channel_Set(0, 0.0f, 0.0f, 24.004f, 0.0f);
    UiTestKit::HostWindow host;
    auto* page = Open(host, 8);
    DuiLib::CEditUI* target = page->Items_Get()[0].target.edit();
    ASSERT_TRUE(UiTestKit::typeAndLeave(target, L"24.00"));
    EXPECT_FLOAT_EQ(GC_Helper::HeadSetting_Toshiba().WaveVolTemp_Single_value(0).Values[4], 24.004f);
    ASSERT_TRUE(UiTestKit::typeAndLeave(target, L"60"));
    EXPECT_EQ(GC_Helper::HeadSetting_Toshiba().WaveVolTemp_Single_value(0).Values[4], 60.0f);
    EXPECT_EQ(target->GetTextColor(), McuInfo_Decode::Colour_Red);
}

TEST_F(ToshibaMcuInfoPage, TreesAndShot)
{
    Channel_Set(0, 12.5f, 31.25f, 60.0f, -0.5f);
    Channel_Set(1, 11.0f, 30.0f, 24.5f, 0.25f);
    for (int channels : {8, 16})
    {
        EXPECT_UI_TREE_GOLDEN("HeadSetting_U_McuInfoControl_Toshiba_" + std::to_string(channels),
                              [channels](DuiLib::CPaintManagerUI& pm) { return new HeadSetting_U_McuInfoControl_Toshiba(&pm, channels); });
        UiTestKit::HostWindow host(1600, 900);
        auto* page = Open(host, channels);
        UiTestKit::expectGeometryValid(page);
        UiTestKit::shot(page, "HeadSetting_U_McuInfoControl_Toshiba", "Idle" + std::to_string(channels));
    }
}
