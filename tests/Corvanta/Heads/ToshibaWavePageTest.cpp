// The Toshiba waveform and ink page on the settings tier: the channel grid, what construction shows
// and does not store, the ink-type choice, the stores made at once, the rule for an edit left
// unchanged, the write's copy of the stored channel entries into the ink table, the bus reactions on
// the UI thread, trees and shots.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ButtonUI_Custom.h"
#include "CInkCfgMagr.h"
#include "CM_Helper.h"
#include "CSerialize_HeadSetting_Toshiba.h"
#include "CheckBoxUI_Custom.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EFallowmere.h"
#include "EditUI_Custom.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "HeadSetting_U_Toshiba_InkCurveFormula.h"
#include "HeadSetting_U_Toshiba_WaveControl.h"
#include "PS_Helper.h"
#include "SettingsTestSupport.h"
#include "StringUtils.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiThread.h"
#include "UiTree.h"

using settingstest::CErrorLogMark;
namespace fs = std::filesystem;

namespace
{
using ToshibaPage = HeadSetting_U_Toshiba_WaveControl;

// Ink 0: channels 0, 2 white, wave values 30 + c; ink 1: channel 1 white, wave values 60 + c.
std::string ToshibaInk_Section(int index, double slope, int waveBase, const std::vector<int>& white)
{
    // Builds one ini section as text. The index shifts the two base temperatures, so ink 1 has 31
    // for colour and 41 for white, and a test can tell which row and which curve an edit shows.
    std::ostringstream text;
    // The char cast matters: 'A' + index is an int and would be streamed as the number 65 instead
    // of the letter A.
    text << "[Ink" << index << "]\nstrFileName = Ink " << char('A' + index) << "\nnBaseTemp = " << 30 + index
         << "\nnBaseTempW = " << 40 + index << "\ndbXConstant = " << slope << "\ndbXOffsetConstant = 1.25\ndbVTCompant = -0.0125"
         << "\ndbXConstantW = 0.5\ndbXOffsetConstantW = 2.5\ndbVTCompantW = 0.03\n";
    // All 32 entries are written, more than the write replaces, so that entry 16 can prove what
    // lies beyond its range is kept.
    for (int c = 0; c < 32; ++c)
        text << "WaveSel[" << c << "] = " << waveBase + c << "\n";
    // Only the listed channels get a line. A channel without one is expected to read as not white.
    for (int c : white)
        text << "bWhite[" << c << "] = 1\n";
    return text.str();
}

// Every test starts from an ink table and settings whose wave values differ for the same channel:
// 20 + c in the store, 30 + c in ink 0, 60 + c in ink 1. A shown or saved number therefore tells
// where it came from; keep these ranges apart when changing them.
class ToshibaWavePage : public ::testing::Test
{
protected:
    // Runs after m_machine is constructed, so the board set there is already in place when the
    // table's path is formed from the head board's name. A fatal failure here keeps the test body
    // from running.
    void SetUp() override
    {
        InkTable_Write();
        // Stored: no white flags, wave values 20 + c, ink 0, dot type 0, 5 V at 4.567 V.
        CSerialize_HeadSetting_Toshiba& settings = GC_Helper::HeadSetting_Toshiba();
        // In a record, value 0 is the white flag and value 1 the wave value. The other four are
        // filled with non-zero numbers, so that a store that overwrites the whole record instead
        // of its own field shows up.
        for (int c = 0; c < CSerialize_HeadSetting_Toshiba::ChannelCount; ++c)
            ASSERT_TRUE(settings.WaveVolTemp_Single_Update(c, {{0.0f, float(20 + c), 1.0f, 2.0f, 3.0f, 4.0f}}));
        settings.InkVoltageCueve_Set(0);
        // The third decimal is deliberate: the edit shows 4.57, so a page that stored its rounded
        // text back would change the value.
        ASSERT_TRUE(settings.ToshibaBaseVoltfor5v_Set(4.567f, true));
    }
    static fs::path InkTable_Path()
    {
        // The path comes from the same class and board name that InkRow_Read uses, so the tests
        // write and read one and the same file.
        CInkCfgMagr table;
        table.SetHeadBoardName(StringUtils::wstring_2_string(Fendrake::HeadBoardName().HBName_Current(), CCharSetName::GB2312));
        return fs::path(table.TargetFile_get(L"DataCfg.ini"));
    }
    static void InkTable_Write()
    {
        const fs::path path = InkTable_Path();
        // An ofstream creates a file but no folders; without this line the open would fail
        // silently and no table would be written.
        fs::create_directories(path.parent_path());
        // The stream is a temporary: it truncates the old file and is flushed and closed at the
        // end of the statement, so a reader on the next line finds the whole table. Counts must
        // match the number of sections that follow.
        std::ofstream(path) << "[nInkType]\nCounts = 2\n" << ToshibaInk_Section(0, 0.0625, 30, {0, 2})
                            << ToshibaInk_Section(1, 0.75, 60, {1});
    }
    // Reads through a new table object, so the result is what stands in the file and not a copy
    // held by the page. A failed read marks the test as failed but does not end it, since a gtest
    // ASSERT cannot be used in a function that returns a value.
    static _InkCfg_ InkRow_Read(int index)
    {
        CInkCfgMagr table;
        table.SetHeadBoardName(StringUtils::wstring_2_string(Fendrake::HeadBoardName().HBName_Current(), CCharSetName::GB2312));
        EXPECT_TRUE(table.ReadCfg());
        return table.GetInkInfo(index);
    }
    // No test deletes the page; the pointer is used only while the host is in scope. The default
    // of eight channels matches the four heads of m_machine, two channels a head.
    static ToshibaPage* Open(UiTestKit::HostWindow& host, int channels = 8)
    {
        auto* page = new ToshibaPage(host.pmp(), channels);
        host.add(page);
        host.show();
        return page;
    }
    // The settings as their file holds them.
    static const CSerialize_HeadSetting_Toshiba& Saved()
    {
        // This reloads the process-wide settings and returns a reference to them, not a copy.
        // Values held in memory must be checked before this call, because afterwards both ways of
        // reading give the file's state.
        UiTestKit::UiMachine::reloadSettings();
        return GC_Helper::HeadSetting_Toshiba();
    }
    static std::vector<std::wstring> WaveTexts(const ToshibaPage* page)
    {
        std::vector<std::wstring> texts;
        for (const ToshibaPage::SChannelRow& row : page->m_channelRows)
            texts.push_back(row.wave.edit()->GetText().str());
        return texts;
    }
    // The expected texts for a run of channels: Numbers(30, 8) gives "30" to "37", to be compared
    // with WaveTexts in one step.
    static std::vector<std::wstring> Numbers(int first, int count)
    {
        std::vector<std::wstring> texts;
        for (int c = 0; c < count; ++c)
            texts.push_back(std::to_wstring(first + c));
        return texts;
    }
    // Runs the UI thread's queue up to now: a post made after the ones before it.
    static void Posts_Run(ToshibaPage* page)
    {
        // The flag lives on this stack frame and the post refers to it, so the method waits for
        // the post before it returns. Once the flag is set, handlers queued earlier have run too,
        // which also lets a test prove that a message changed nothing.
        bool done = false;
        ASSERT_TRUE(UiThread::post(page, [&done] { done = true; }));
        ASSERT_TRUE(UiTestKit::waitUntil([&done] { return done; }));
    }
    // The join makes sure the message has been posted before the caller goes on, so a following
    // Posts_Run queues its marker behind it.
    static void Progress_Post(int32_t value)
    {
        // From another thread, as the waveform-write thread posts it.
        std::thread([value] { CM_Helper::post_message(EBrannochId::Waveform_Write_Progress, &value, sizeof value); }).join();
    }

    UiTestKit::UiMachine m_machine{"usb3-default", UiTestKit::UiMachine::ETier::Settings,
                                   [] { UiTestKit::UiMachine::Boards_Set({.headBoard = 209, .heads = 4}); }};
};
} // namespace

// Eight channels a block; the last block holds the rest, so that no channel is left out.
TEST_F(ToshibaWavePage, EveryChannelHasItsCellsInBlocksOfEight)
{
    // The second number is the count of grid rows, three for each started block of eight: 12
    // channels need two blocks and so 6 rows, while 2 channels still take a full block of 3.
    for (const auto& [channels, rows] : {std::pair{8, 3}, std::pair{12, 6}, std::pair{2, 3}})
    {
        SCOPED_TRACE(channels);
        UiTestKit::HostWindow host(1900, 1000);
        ToshibaPage* page = Open(host, channels);
        ASSERT_EQ(page->m_channelRows.size(), static_cast<size_t>(channels));
        ASSERT_NE(page->m_channel_grid, nullptr);
        // The grid keeps eight columns even for two channels.
        EXPECT_EQ(page->m_channel_grid->ColumnCount(), 8);
        for (int c = 0; c < channels; ++c)
        {
            const ToshibaPage::SChannelRow& row = page->m_channelRows[static_cast<size_t>(c)];
            EXPECT_EQ(row.label->GetText().str(), L" CH" + std::to_wstring(c + 1) + L" ");
            GridCell label;
            GridCell white;
            GridCell wave;
            ASSERT_TRUE(page->m_channel_grid->Cell_get(row.label, label));
            ASSERT_TRUE(page->m_channel_grid->Cell_get(row.white, white));
            ASSERT_TRUE(page->m_channel_grid->Cell_get(row.wave.edit(), wave));
            // This fixes only the place within a block; the check of the last row below fixes the
            // number of blocks. With 12 channels the last wave edit is in row 5.
            EXPECT_EQ(label.row % 3, 0) << c;
            EXPECT_EQ(white.row, label.row + 1) << c;
            EXPECT_EQ(wave.row, label.row + 2) << c;
            EXPECT_EQ(label.column, c % 8) << c;
            EXPECT_EQ(wave.column, c % 8) << c;
        }
        EXPECT_EQ(page->m_channelRows.back().wave.edit()->GetParent(), page->m_channel_grid);
        GridCell last;
        ASSERT_TRUE(page->m_channel_grid->Cell_get(page->m_channelRows.back().wave.edit(), last));
        EXPECT_EQ(last.row, rows - 1);
        // Dot type and head selection belong to a head, not a channel, so 12 channels give 6 of
        // each.
        EXPECT_EQ(page->m_dotType_combos.size(), static_cast<size_t>(channels / 2));
        EXPECT_EQ(page->m_head_checks.size(), static_cast<size_t>(channels / 2));
        UiTestKit::expectGeometryValid(page);
    }
}

TEST_F(ToshibaWavePage, ConstructionShowsTheInkRowAndStoresNothing)
{
    // A copy taken before the page exists. Ink row 0 marks channels 0 and 2 white and holds other
    // wave values than the store, so a page that stored while filling its controls would make the
    // lists differ.
    const std::vector<SWaveVolTemp_Single> before = GC_Helper::HeadSetting_Toshiba().WaveVolTemp_Single_list();
    UiTestKit::HostWindow host(1900, 1000);
    ToshibaPage* page = Open(host);
    EXPECT_EQ(page->m_ink_combo->GetCount(), 2);
    EXPECT_EQ(page->m_ink_combo->GetCurSel(), 0);
    EXPECT_EQ(page->m_ink_combo->GetItemText(1).str(), L"Ink B");
    // Base temperatures are shown with one decimal and the curve constants with four, so 1.25 from
    // the table reads "1.2500".
    EXPECT_EQ(page->m_curve_colour->m_baseTemperature.edit()->GetText().str(), L"30.0");
    EXPECT_EQ(page->m_curve_colour->m_slope.edit()->GetText().str(), L"0.0625");
    EXPECT_EQ(page->m_curve_colour->m_offset.edit()->GetText().str(), L"1.2500");
    EXPECT_EQ(page->m_curve_colour->m_coefficient.edit()->GetText().str(), L"-0.0125");
    EXPECT_EQ(page->m_curve_white->m_baseTemperature.edit()->GetText().str(), L"40.0");
    EXPECT_EQ(page->m_curve_white->m_coefficient.edit()->GetText().str(), L"0.0300");
    for (size_t c = 0; c < page->m_channelRows.size(); ++c)
        EXPECT_EQ(page->m_channelRows[c].white->GetCheck(), c == 0 || c == 2) << c;
    EXPECT_EQ(WaveTexts(page), Numbers(30, 8));
    EXPECT_EQ(page->m_5v.edit()->GetText().str(), L"4.57");
    // The ink row's flags and values are only shown.
    EXPECT_EQ(GC_Helper::HeadSetting_Toshiba().WaveVolTemp_Single_list(), before);
    EXPECT_EQ(Saved().WaveVolTemp_Single_list(), before);
}

TEST_F(ToshibaWavePage, AnotherInkTypeStoresItsIndexAndTheWhiteFlagsThatDifferButShowsTheWaveValues)
{
    // Channel 2 is stored as white beforehand, so that the change to ink 1, where only channel 1
    // is white, has to clear one flag as well as set one.
    ASSERT_TRUE(GC_Helper::HeadSetting_Toshiba().WaveVolTemp_Single_Update(2, {{1.0f, 22.0f, 1.0f, 2.0f, 3.0f, 4.0f}}));
    UiTestKit::HostWindow host(1900, 1000);
    ToshibaPage* page = Open(host);
    // A curve edit changes only the sub-page's copy.
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->m_curve_colour->m_slope.edit(), L"0.5"));
    EXPECT_FLOAT_EQ(page->m_curve_colour->InkCurve_Get().slope, 0.5f);
    ASSERT_TRUE(UiTestKit::pickItem(page->m_ink_combo, 1));
    const CSerialize_HeadSetting_Toshiba& saved = Saved();
    EXPECT_EQ(saved.InkVoltageCueve_Get(), 1);
    // The typed 0.5 is gone: choosing an ink fills the curve again from its table row, here 0.75.
    EXPECT_EQ(page->m_curve_colour->m_slope.edit()->GetText().str(), L"0.7500");
    EXPECT_EQ(page->m_curve_colour->m_baseTemperature.edit()->GetText().str(), L"31.0");
    EXPECT_EQ(page->m_curve_white->m_baseTemperature.edit()->GetText().str(), L"41.0");
    EXPECT_EQ(WaveTexts(page), Numbers(60, 8));
    for (int c = 0; c < 8; ++c)
    {
        EXPECT_EQ(page->m_channelRows[static_cast<size_t>(c)].white->GetCheck(), c == 1) << c;
        // Channel 1 became white and channel 2 stopped being white; the others did not change.
        EXPECT_EQ(saved.WaveVolTemp_Single_value(c).White_Get(), c == 1) << c;
        // The edits show 60 + c by now, yet the store still holds 20 + c: the choice stores flags,
        // not wave values.
        EXPECT_EQ(saved.WaveVolTemp_Single_value(c).WaveValue_Get(), 20 + c) << c;
        EXPECT_EQ(saved.WaveVolTemp_Single_value(c).Values[2], 1.0f) << c;
    }
}

TEST_F(ToshibaWavePage, EachChoiceIsSavedAtOnce)
{
    UiTestKit::HostWindow host(1900, 1000);
    ToshibaPage* page = Open(host);
    // One case is an action on a control and a check of what the file then holds. The cases share
    // one page and earlier changes stay, so each uses a control of its own.
    struct SCase
    {
        const char* name;
        std::function<bool()> act;
        std::function<bool(const CSerialize_HeadSetting_Toshiba&)> saved;
    };
    // The expected numbers carry rules. Ticking channel 5 must keep its stored 25 although its
    // edit shows 35, and a typed 17.9 is stored as 17, cut off and not rounded.
    const SCase cases[] = {
        {"white box", [&] { return UiTestKit::toggle(page->m_channelRows[5].white); },
         [](const auto& s) { return s.WaveVolTemp_Single_value(5).White_Get() && s.WaveVolTemp_Single_value(5).WaveValue_Get() == 25; }},
        {"head selection", [&] { return UiTestKit::toggle(page->m_head_checks[3]); }, [](const auto& s) { return s.headselected_get(3); }},
        {"dot type", [&] { return UiTestKit::pickItem(page->m_dotType_combos[2], 4); }, [](const auto& s) { return s.InkPointIndex_Get(2) == 4; }},
        {"dry run", [&] { return UiTestKit::toggle(page->m_dryRun); }, [](const auto& s) { return s.ToshibaDryRun_Get(); }},
        {"5 V", [&] { return UiTestKit::typeAndLeave(page->m_5v.edit(), L"2.37"); },
         [](const auto& s) { return s.ToshibaBaseVoltfor5v_Get() == 2.37f; }},
        {"wave value", [&] { return UiTestKit::typeAndLeave(page->m_channelRows[6].wave.edit(), L"17.9"); },
         [](const auto& s) { return s.WaveVolTemp_Single_value(6).WaveValue_Get() == 17 && !s.WaveVolTemp_Single_value(6).White_Get(); }},
    };
    for (const SCase& c : cases)
    {
        ASSERT_TRUE(c.act()) << c.name;
        // Read back from the file.
        CSerialize_HeadSetting_Toshiba saved;
        // A separate object is loaded here instead of calling Saved(), so the settings the page
        // works with are not replaced between the cases.
        ASSERT_TRUE(saved.Load()) << c.name;
        EXPECT_TRUE(c.saved(saved)) << c.name;
    }
}

// An edit the operator only passed through stores nothing: the wave edits show the ink row (30 + c),
// the store keeps its own values (20 + c); the 5 V edit shows 4.567 V rounded.
TEST_F(ToshibaWavePage, AnEditLeftUnchangedStoresNothing)
{
    UiTestKit::HostWindow host(1900, 1000);
    ToshibaPage* page = Open(host);
    // 33 is what the edit already shows for channel 3, while the store holds 23. The edit has to
    // be compared with what it showed; a comparison with the store would see a change and save 33.
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->m_channelRows[3].wave.edit(), L"33"));
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->m_5v.edit(), L"4.57"));
    const CSerialize_HeadSetting_Toshiba& saved = Saved();
    EXPECT_EQ(saved.WaveVolTemp_Single_value(3).WaveValue_Get(), 23);
    EXPECT_EQ(saved.ToshibaBaseVoltfor5v_Get(), 4.567f);
}

TEST_F(ToshibaWavePage, ARefusedFiveVoltValueIsNotStoredAndTheEditKeepsIt)
{
    UiTestKit::HostWindow host(1900, 1000);
    ToshibaPage* page = Open(host);
    const CErrorLogMark mark;
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->m_5v.edit(), L"13"));
    EXPECT_TRUE(mark.Has("failure"));
    EXPECT_EQ(page->m_5v.edit()->GetText().str(), L"13");
    // Memory is checked before the file, because Saved() reloads the settings and would hide a
    // wrong value in memory.
    EXPECT_EQ(GC_Helper::HeadSetting_Toshiba().ToshibaBaseVoltfor5v_Get(), 4.567f);
    EXPECT_EQ(Saved().ToshibaBaseVoltfor5v_Get(), 4.567f);
}

// The write takes the stored entries of channels 0-15, whatever the edits show; 53 only in Ready.
TEST_F(ToshibaWavePage, TheWriteCopiesTheStoredChannelEntriesAndAsksForTheWaveformWriteInReadyOnly)
{
    // Channel 9 lies outside the eight channels shown but is still copied. Its 300 does not fit
    // the eight bits the table entry is expected to keep, so 44 arrives there (300 - 256).
    ASSERT_TRUE(GC_Helper::HeadSetting_Toshiba().WaveVolTemp_Single_Update(9, {{1.0f, 300.0f, 0, 0, 0, 0}}));
    UiTestKit::HostWindow host(1900, 1000);
    ToshibaPage* page = Open(host);
    // The text is set without leaving the edit, so the store keeps 20 for channel 0, and 20 is
    // what the table must receive.
    page->m_channelRows[0].wave.edit()->SetText(L"99");
    for (const EFallowmere status : {EFallowmere::Offline, EFallowmere::Ready})
    {
        SCOPED_TRACE(static_cast<int>(status));
        // The status as the write reads it, without its message (which would disable the button).
        PS_Helper::Fallowmere_Test_Set(status);
        // The table is put back in each round; otherwise the Ready round could pass on the values
        // the Offline round had written. The copy is expected in both rounds, only the bus message
        // depends on the status.
        InkTable_Write();
        UiTestKit::BusRecorder bus;
        ASSERT_TRUE(UiTestKit::click(page->m_write));
        EXPECT_EQ(bus.count(EBrannochId::Waveform_Write_Start), status == EFallowmere::Ready ? 1u : 0u);
        const _InkCfg_ row = InkRow_Read(0);
        for (int c = 0; c < 16; ++c)
        {
            EXPECT_EQ(row.WaveSel[c], c == 9 ? 300 & 0xFF : 20 + c) << c;
            // Ink row 0 started with channels 0 and 2 white, so the copy must also clear flags and
            // not just set them.
            EXPECT_EQ(row.bWhite[c], c == 9) << c;
        }
        // Beyond the sixteen channels the row keeps its own values; the other row is untouched.
        EXPECT_EQ(row.WaveSel[16], 46);
        EXPECT_EQ(InkRow_Read(1).WaveSel[0], 60);
        EXPECT_EQ(std::string(row.strFileName), "Ink A");
    }
}

TEST_F(ToshibaWavePage, BusMessagesReachThePageOnTheUiThread)
{
    UiTestKit::HostWindow host(1900, 1000);
    ToshibaPage* page = Open(host);
    EXPECT_TRUE(page->m_write->IsEnabled());
    // The button starts enabled and the expected state flips at each step, so a message that is
    // ignored cannot pass unnoticed.
    for (const auto& [status, enabled] : {std::pair{EFallowmere::Offline, false}, std::pair{EFallowmere::Ready, true},
                                          std::pair{EFallowmere::Printing, false}})
    {
        // The status that can be queried is set along with the message, so that both agree
        // whichever of them a handler reads.
        PS_Helper::Fallowmere_Test_Set(status);
        const auto value = static_cast<int32_t>(status);
        std::thread([value] { CM_Helper::post_message(EBrannochId::Fallowmere_Changed, &value, sizeof value); }).join();
        Posts_Run(page);
        EXPECT_EQ(page->m_write->IsEnabled(), enabled) << static_cast<int>(status);
    }
    // 100 leaves the edits as they are; above 100 they show the stored wave values.
    Progress_Post(100);
    Posts_Run(page);
    EXPECT_EQ(WaveTexts(page), Numbers(30, 8));
    // 220 has to come after 100: once the edits show the stored 20 + c, a wrong refresh at 100
    // could no longer be seen.
    Progress_Post(220);
    Posts_Run(page);
    EXPECT_EQ(WaveTexts(page), Numbers(20, 8));
}

TEST_F(ToshibaWavePage, AnInkTypeOutsideTheTableShowsZeros)
{
    // The table has rows 0 and 1 only. The index is set before the page is opened, because
    // construction is what reads it.
    GC_Helper::HeadSetting_Toshiba().InkVoltageCueve_Set(5);
    UiTestKit::HostWindow host(1900, 1000);
    ToshibaPage* page = Open(host);
    EXPECT_EQ(page->m_ink_combo->GetCurSel(), -1);
    EXPECT_EQ(WaveTexts(page), std::vector<std::wstring>(8, L"0"));
    EXPECT_EQ(page->m_curve_colour->m_slope.edit()->GetText().str(), L"0.0000");
}

// Each dot-type combo shows its longest word beside its arrow, and with ten heads the page keeps
// every control inside the window it was designed for.
TEST_F(ToshibaWavePage, DotTypesAreReadableAndThePageFitsItsWindow)
{
    constexpr int ArrowWidth = 24; // the combo's drop button at its right
    // Two channels a head: 8 is the four-head page of the other tests, 20 the page with ten heads.
    for (const int channels : {8, 20})
    {
        SCOPED_TRACE(channels);
        UiTestKit::HostWindow host(1900, 1000);
        ToshibaPage* page = Open(host, channels);
        ASSERT_EQ(page->m_dotType_combos.size(), static_cast<size_t>(channels / 2));
        for (ComboUI_Custom* combo : page->m_dotType_combos)
        {
            const RECT padding = combo->GetTextPadding();
            // The width left for text after both paddings and the drop button; each item, measured
            // in the combo's own font, must fit into it.
            const int room = combo->GetPos().right - combo->GetPos().left - padding.left - padding.right - ArrowWidth;
            for (const ComboUI_Custom::SItem& item : combo->inputParam().items)
                EXPECT_GE(room, DUI_Helper::text_size(item.text, host.pmp(), combo->GetFont(), DT_SINGLELINE).cx) << item.text.size();
        }
        const RECT client = host.window().GetClientRect();
        for (DuiLib::CControlUI* control : UiTestKit::findAllControls(page, [](DuiLib::CControlUI* c) { return c->IsVisible(); }))
        {
            const RECT pos = control->GetPos();
            // A control may touch the client area's edge but not cross it. Hidden controls are
            // left out by the filter above.
            EXPECT_TRUE(pos.left >= client.left && pos.top >= client.top && pos.right <= client.right && pos.bottom <= client.bottom)
                << control->GetClass() << " " << control->GetText().str().size() << " at " << pos.left << "," << pos.top << "-"
                << pos.right << "," << pos.bottom;
        }
        UiTestKit::expectGeometryValid(page);
        if (channels == 20)
            UiTestKit::shot(page, "HeadSetting_U_Toshiba_WaveControl_20");
    }
}

TEST_F(ToshibaWavePage, TreeGeometryAndShot)
{
    // The golden tree is built from a page of its own on the paint manager handed in; the geometry
    // check and the shot use a second page that is laid out in a shown window.
    EXPECT_UI_TREE_GOLDEN("HeadSetting_U_Toshiba_WaveControl_8", [](DuiLib::CPaintManagerUI& pm) { return new ToshibaPage(&pm, 8); });
    UiTestKit::HostWindow host(1900, 1000);
    ToshibaPage* page = Open(host);
    UiTestKit::expectGeometryValid(page);
    UiTestKit::shot(page, "HeadSetting_U_Toshiba_WaveControl_8");
}
