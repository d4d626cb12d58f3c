// The firmware update page without a board: the file version from the file's name, the board type
// from the file, the steps that refuse before the board is asked, the progress from the bus (handed
// to the UI thread), the start button while an update runs, the channels, browsing and the barcode.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CM_Helper.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_GeneralConfig.h"
#include "CSerialize_NetworkCommon.h"
#include "CadwallowTestFiles.h"
#include "ComboUI_Custom.h"
#include "EBrannochId.h"
#include "EditUI_Custom.h"
#include "FWUpdate_Control.h"
#include "GC_Helper.h"
#include "GCSerialize_Base.h"
#include "MainKetterbyOperate.h"
#include "MessageBoxUI.h"
#include "PacketDefine.h"
#include "ProgressUI_Custom.h"
#include "SettingsDialogTest.h"
#include "SettingsTestSupport.h"
#include "UF_Helper.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

namespace
{
namespace fs = std::filesystem;
using settingstest::CErrorLogMark;

constexpr unsigned FWPage_Wait_ms = 20000;

// Three MAC channels; head boards 0 and 1 on the first, 2 and 3 on the second, none on the third.
void FWPage_Channels_Seed()
{
    ASSERT_TRUE(GC_Helper::NetworkCommon().MacChannel_list_Set(std::vector<SMacChannel>(3), true));
    ASSERT_TRUE(GC_Helper::DPOption().HeadBoardLocation_list_Set({{0, 0}, {0, 1}, {1, 2}, {1, 3}}, true));
}

// A file whose content does not matter (the page reads only its name).
std::wstring FWPage_Touch(const std::string& relative)
{
    const fs::path path = fs::current_path() / relative;
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "x";
    return path.wstring();
}

void FWPage_Progress_Post(float value)
{
    ASSERT_TRUE(CM_Helper::post_message(EBrannochId::Progress_Value, &value, sizeof(value)));
}

class FWUpdatePage : public ::testing::Test
{
protected:
    void SetUp() override { FWPage_Channels_Seed(); }
    void TearDown() override
    {
        UF_Helper::Hold_Test_Set(false);
        EXPECT_TRUE(UF_Helper::Cadwallow_WaitExit(FWPage_Wait_ms));
        wendlecot_test::Serialize_Refuse(L"");
    }

    FWUpdate_Control* open()
    {
        auto* page = new FWUpdate_Control(m_host.pmp());
        EXPECT_TRUE(page->Initialized());
        m_host.add(page);
        m_host.show();
        return page;
    }
    static void path(FWUpdate_Control* page, const std::wstring& text)
    {
        EditUI_Custom::str_2_EditUI(text, page->PathEdit_Get());
    }
    std::vector<std::u16string> notices() const { return settingsdialogtest::Notices_Of(m_bus); }
    // A held update of a main-board file, running when this returns.
    static void heldUpdate_Start()
    {
        UF_Helper::Hold_Test_Set(true);
        UpdateFWProcedure::SInParam param;
        param.boardType = BoardType_Main;
        param.filePath = cadwallowtest::UpdateFile_Write("Held_V01_A.dat", BoardType_Main);
        ASSERT_TRUE(UF_Helper::Cadwallow_Start(param));
        ASSERT_TRUE(UF_Helper::Hold_Test_WaitReached(FWPage_Wait_ms));
    }
    static std::vector<std::wstring> items(ComboUI_Custom* combo)
    {
        std::vector<std::wstring> texts;
        for (int i = 0; i < combo->GetCount(); ++i)
            texts.push_back(combo->GetItemText(i).str());
        return texts;
    }

    UiTestKit::UiMachine m_machine{"usb3-default"};
    UiTestKit::BusRecorder m_bus;
    UiTestKit::HostWindow m_host;
};
} // namespace

TEST_F(FWUpdatePage, BuiltWithTheFirstChannelsHeadBoardsAndNothingElseChosen)
{
    FWUpdate_Control* page = open();
    EXPECT_EQ(items(page->ChannelCombo_Get()), (std::vector<std::wstring>{L"1", L"2", L"3"}));
    EXPECT_EQ(page->ChannelCombo_Get()->GetCurSel(), 0);
    EXPECT_EQ(items(page->HeadBoardCombo_Get()), (std::vector<std::wstring>{L"1", L"2"}));
    EXPECT_EQ(page->HeadBoardCombo_Get()->GetCurSel(), 0);
    EXPECT_FALSE(page->HeadBoardCombo_Get()->IsEnabled());
    EXPECT_TRUE(page->StartButton_Get()->IsEnabled());
    EXPECT_TRUE(page->SecondButton_Get()->IsEnabled());
    EXPECT_TRUE(page->BarcodeEdit_Get()->IsReadOnly());
    EXPECT_EQ(page->PathEdit_Get()->GetText().str(), L"");
    EXPECT_EQ(page->Progress_Get()->value(), 0.0f);
}

// The version is the first "_V<digits>_" of the file's name, any case, decimal; folders do not count.
TEST_F(FWUpdatePage, TheFileVersionComesFromTheFileNameAlone)
{
    FWUpdate_Control* page = open();
    const struct
    {
        std::string file;
        bool found;
        int version;
    } cases[] = {
        {"fw/Main_V23_A.dat", true, 23},  {"fw/main_v7_a.dat", true, 7},   {"fw/Main_V0023_A.dat", true, 23},
        {"fw_V2_/Main_V23_.dat", true, 23}, {"fw_v5_/Main.dat", false, 0}, {"fw/Main_V23.dat", false, 0},
        {"fw/Main_V_A.dat", false, 0},
    };
    for (const auto& c : cases)
    {
        path(page, FWPage_Touch(c.file));
        int version = -1;
        EXPECT_EQ(page->FWVersion_from_FileName(version), c.found) << c.file;
        EXPECT_EQ(version, c.found ? c.version : -1) << c.file;
    }
    // A backslash separates too: the folder part of such a name is passed over.
    path(page, FWPage_Touch("fw_V9_\\Main_V4_A.dat"));
    int version = -1;
    ASSERT_TRUE(page->FWVersion_from_FileName(version));
    EXPECT_EQ(version, 4);

    const std::wstring missing = (fs::current_path() / "fw" / "Gone_V1_A.dat").wstring();
    path(page, missing);
    const CErrorLogMark errors;
    version = -1;
    EXPECT_FALSE(page->FWVersion_from_FileName(version));
    EXPECT_EQ(version, -1);
    EXPECT_TRUE(errors.Has("file not exist : " + fs::path(missing).string()));
}

// Refresh: the head-board combo only for a head-board file; what cannot be read is told on the bus.
// Start refuses before the board is asked for what has no board version, silently but logged.
TEST_F(FWUpdatePage, RefreshReadsTheBoardTypeAndStartRefusesWhatHasNoBoardVersion)
{
    FWUpdate_Control* page = open();
    path(page, cadwallowtest::UpdateFile_Write("Head_V02_A.dat", BoardType_Head));
    ASSERT_TRUE(page->m_headBoardIndex_Refresh_clicked());
    EXPECT_TRUE(page->HeadBoardCombo_Get()->IsEnabled());
    path(page, cadwallowtest::UpdateFile_Write("Main_V01_A.dat", BoardType_Main));
    ASSERT_TRUE(page->m_headBoardIndex_Refresh_clicked());
    EXPECT_FALSE(page->HeadBoardCombo_Get()->IsEnabled());
    EXPECT_TRUE(notices().empty());

    const std::wstring missing = (fs::current_path() / "Nothing_V01_A.dat").wstring();
    const struct
    {
        std::wstring file;
        bool refreshed;
        std::wstring notice;
    } cases[] = {
        {cadwallowtest::UpdateFile_Write("Motion_V01_A.dat", BoardType_Motion), true, L""},
        {FWPage_Touch("Foreign_V01_A.dat"), false, L"Get board type failure."},
        {missing, false, CC_LocalString().StringConnect({289, 160}) + L" : " + missing},
    };
    for (const auto& c : cases)
    {
        const UiTestKit::BusRecorder bus;
        page->HeadBoardCombo_Get()->SetEnabled(true);
        path(page, c.file);
        EXPECT_EQ(page->m_headBoardIndex_Refresh_clicked(), c.refreshed);
        EXPECT_EQ(page->HeadBoardCombo_Get()->IsEnabled(), !c.refreshed) << "a refused file changes nothing";
        std::vector<std::u16string> expected;
        if (!c.notice.empty())
            expected.push_back(StringUtils::wstring_2_u16string(c.notice));
        EXPECT_EQ(settingsdialogtest::Notices_Of(bus), expected);

        const UiTestKit::BusRecorder startBus;
        const CErrorLogMark errors;
        EXPECT_FALSE(page->m_button_startUpdate_clicked());
        EXPECT_TRUE(errors.Has("failure"));
        EXPECT_TRUE(settingsdialogtest::Notices_Of(startBus).empty()) << "the version check refuses first";
        EXPECT_TRUE(page->StartButton_Get()->IsEnabled());
    }
    EXPECT_TRUE(UF_Helper::Started_Test_Get().empty());
    EXPECT_TRUE(UiTestKit::modalsSeen().empty());
}

// The bus delivers on the poster's thread; the bar is set on the UI thread. Any poster counts, also
// before a start, and an update's own progress reaches 100.
TEST_F(FWUpdatePage, ProgressFromOtherThreadsReachesTheBarOnTheUiThread)
{
    FWUpdate_Control* page = open();
    for (const float value : {12.5f, 50.0f, 100.0f})
    {
        std::thread([value] { FWPage_Progress_Post(value); }).join();
        EXPECT_TRUE(UiTestKit::waitUntil([&] { return page->Progress_Get()->value() == value; })) << value;
    }
    // A short payload or another message moves nothing.
    std::thread([] {
        const uint16_t half = 7;
        CM_Helper::post_message(EBrannochId::Progress_Value, &half, sizeof(half));
        const float value = 3;
        CM_Helper::post_message(EBrannochId::Waveform_Write_Progress, &value, sizeof(value));
    }).join();
    UiTestKit::pump();
    EXPECT_EQ(page->Progress_Get()->value(), 100.0f);

    page->Progress_Get()->SetValue(0, 2);
    UpdateFWProcedure::SInParam param;
    param.boardType = BoardType_Main;
    param.filePath = cadwallowtest::UpdateFile_Write("Main_V01_A.dat", BoardType_Main);
    ASSERT_TRUE(UF_Helper::Cadwallow_Start(param));
    ASSERT_TRUE(UF_Helper::Cadwallow_WaitExit(FWPage_Wait_ms));
    EXPECT_TRUE(UiTestKit::waitUntil([&] { return page->Progress_Get()->value() == 100.0f; }));
}

// A value queued for a page that is gone before the UI thread takes it runs nothing; nor does an
// update that goes on posting after the page went.
TEST_F(FWUpdatePage, ProgressForAPageAlreadyDestroyedRunsNothing)
{
    FWUpdate_Control* page = open();
    std::thread([] { FWPage_Progress_Post(40); }).join();
    m_host.root()->Remove(page);
    UiTestKit::pump();

    FWUpdate_Control* second = open();
    heldUpdate_Start();
    m_host.root()->Remove(second);
    UF_Helper::Hold_Test_Set(false);
    ASSERT_TRUE(UF_Helper::Cadwallow_WaitExit(FWPage_Wait_ms));
    UiTestKit::pump();
    EXPECT_GE(m_bus.count(EBrannochId::Progress_Value), 2u);
}

// One update at a time: leaving the path box follows whether one runs, a page made meanwhile starts
// with the button disabled, and a click that comes anyway starts nothing and asks nothing.
TEST_F(FWUpdatePage, TheStartButtonFollowsARunningUpdate)
{
    FWUpdate_Control* page = open();
    heldUpdate_Start();
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->PathEdit_Get(), FWPage_Touch("fw/Main_V23_A.dat")));
    EXPECT_FALSE(page->StartButton_Get()->IsEnabled());

    auto* later = new FWUpdate_Control(m_host.pmp());
    m_host.add(later);
    EXPECT_FALSE(later->StartButton_Get()->IsEnabled());

    const CErrorLogMark errors;
    EXPECT_FALSE(later->m_button_startUpdate_clicked());
    EXPECT_TRUE(errors.Has("failure"));
    EXPECT_EQ(UF_Helper::Started_Test_Get().size(), 1u);
    EXPECT_TRUE(UiTestKit::modalsSeen().empty());
    m_host.root()->Remove(later);
    UiTestKit::pump();

    UF_Helper::Hold_Test_Set(false);
    ASSERT_TRUE(UF_Helper::Cadwallow_WaitExit(FWPage_Wait_ms));
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->PathEdit_Get(), FWPage_Touch("fw/Main_V24_A.dat")));
    EXPECT_TRUE(page->StartButton_Get()->IsEnabled());

    // The second button only asks the library.
    const std::string before = UiTestKit::treeDump(page);
    ASSERT_TRUE(UiTestKit::click(page->SecondButton_Get()));
    EXPECT_EQ(UiTestKit::treeDump(page), before);
}

TEST_F(FWUpdatePage, AChannelPickReloadsItsHeadBoardsOrKeepsThemWhenUnreadable)
{
    FWUpdate_Control* page = open();
    ASSERT_TRUE(UiTestKit::pickItem(page->ChannelCombo_Get(), L"2"));
    EXPECT_EQ(items(page->HeadBoardCombo_Get()), (std::vector<std::wstring>{L"3", L"4"}));
    EXPECT_EQ(page->HeadBoardCombo_Get()->GetCurSel(), 0);
    EXPECT_EQ(ComboUI_Custom::selected_int(page->HeadBoardCombo_Get()), 2);
    EXPECT_FALSE(page->HeadBoardCombo_Get()->IsEnabled()) << "the enabled state is refresh's";

    page->HeadBoardCombo_Get()->SetEnabled(true);
    ASSERT_TRUE(UiTestKit::pickItem(page->ChannelCombo_Get(), L"3"));
    EXPECT_TRUE(items(page->HeadBoardCombo_Get()).empty());
    EXPECT_TRUE(page->HeadBoardCombo_Get()->IsEnabled());

    ASSERT_TRUE(UiTestKit::pickItem(page->ChannelCombo_Get(), L"1"));
    // The third channel goes from the settings after the page listed it.
    ASSERT_TRUE(GC_Helper::NetworkCommon().MacChannel_list_Set(std::vector<SMacChannel>(2), false));
    const CErrorLogMark errors;
    ASSERT_TRUE(UiTestKit::pickItem(page->ChannelCombo_Get(), L"3"));
    EXPECT_TRUE(errors.Has("failure"));
    EXPECT_EQ(items(page->HeadBoardCombo_Get()), (std::vector<std::wstring>{L"1", L"2"}));
}

TEST_F(FWUpdatePage, WithoutAReadableChannelThePageStaysEmpty)
{
    ASSERT_TRUE(GC_Helper::NetworkCommon().MacChannel_list_Set({}, false));
    const CErrorLogMark errors;
    auto* page = new FWUpdate_Control(m_host.pmp());
    EXPECT_FALSE(page->Initialized());
    EXPECT_TRUE(errors.Has("failure"));
    EXPECT_EQ(page->GetCount(), 0);
    EXPECT_EQ(page->Progress_Get(), nullptr);
    m_host.add(page);
    m_host.show();
    // No callback was added: the removal at the end has nothing to fail on.
    const CErrorLogMark removal;
    m_host.root()->Remove(page);
    UiTestKit::pump();
    EXPECT_FALSE(removal.Has("failure"));
}

TEST_F(FWUpdatePage, BrowseStoresTheChosenPathOrChangesNothing)
{
    FWUpdate_Control* page = open();
    page->Progress_Get()->SetValue(60, 2);
    // Cancelled (the kit's dialog gives back no empty path).
    {
        const CErrorLogMark errors;
        UiTestKit::expectModal(UiTestKit::EModalKind::FileDialog, UiTestKit::cancelAnswer());
        ASSERT_TRUE(UiTestKit::click(page->BrowseButton_Get()));
        ASSERT_EQ(UiTestKit::modalsPending(), 0u);
        EXPECT_EQ(page->PathEdit_Get()->GetText().str(), L"");
        EXPECT_EQ(page->Progress_Get()->value(), 60.0f);
        EXPECT_EQ(errors.Text(), "");
        EXPECT_EQ(GC_Helper::GeneralConfig().PreviousFilePath(), L"");
    }
    const std::wstring chosen = FWPage_Touch("fw/Main_V23_A.dat");
    UiTestKit::expectModal(UiTestKit::EModalKind::FileDialog, UiTestKit::acceptFilesAnswer({chosen}));
    ASSERT_TRUE(UiTestKit::click(page->BrowseButton_Get()));
    ASSERT_EQ(UiTestKit::modalsPending(), 0u);
    EXPECT_EQ(page->PathEdit_Get()->GetText().str(), chosen);
    EXPECT_EQ(page->Progress_Get()->value(), 0.0f);
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_EQ(GC_Helper::GeneralConfig().PreviousFilePath(), chosen);

    page->Progress_Get()->SetValue(60, 2);
    wendlecot_test::Serialize_Refuse(L"GeneralConfig.xml");
    const CErrorLogMark errors;
    UiTestKit::expectModal(UiTestKit::EModalKind::FileDialog, UiTestKit::acceptFilesAnswer({FWPage_Touch("fw/Other_V2_A.dat")}));
    ASSERT_TRUE(UiTestKit::click(page->BrowseButton_Get()));
    ASSERT_EQ(UiTestKit::modalsPending(), 0u);
    EXPECT_EQ(page->PathEdit_Get()->GetText().str(), chosen);
    EXPECT_EQ(page->Progress_Get()->value(), 60.0f);
    EXPECT_TRUE(errors.Has("failure"));
}

TEST_F(FWUpdatePage, TheBarcodeIsShownOrItsFailureBoxAppears)
{
    FWUpdate_Control* page = open();
    MainKetterbyOperate::Barcode_Test_Set(L"MB-2026-0042");
    ASSERT_TRUE(UiTestKit::click(page->BarcodeButton_Get()));
    EXPECT_EQ(page->BarcodeEdit_Get()->GetText().str(), L"MB-2026-0042");

    MainKetterbyOperate::Barcode_Test_FailNext();
    std::wstring title, text;
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [&](UiTestKit::ModalContext& modal) {
        auto* box = dynamic_cast<MessageBoxUI*>(modal.window());
        ASSERT_NE(box, nullptr);
        title = box->Param_Get().title;
        text = box->Param_Get().text;
        modal.close(1);
    });
    ASSERT_TRUE(UiTestKit::click(page->BarcodeButton_Get()));
    ASSERT_TRUE(UiTestKit::waitUntil([] { return UiTestKit::modalsPending() == 0; }));
    EXPECT_EQ(title, L"Tips");
    EXPECT_EQ(text, CC_LocalString().StringResource(155));
    EXPECT_EQ(page->BarcodeEdit_Get()->GetText().str(), L"MB-2026-0042");
}

TEST_F(FWUpdatePage, TreeGeometryAndShots)
{
    EXPECT_UI_TREE_GOLDEN("FWUpdate_Control", [](DuiLib::CPaintManagerUI& pm) { return new FWUpdate_Control(&pm); });
    cadwallowtest::UpdateFile_Write("Head_V02_A.dat", BoardType_Head);
    // Relative to the test's own folder, so that the golden holds no temporary name.
    const std::wstring head = L"Head_V02_A.dat";
    const auto refreshed = [head](DuiLib::CControlUI* control) {
        auto* page = dynamic_cast<FWUpdate_Control*>(control);
        ASSERT_NE(page, nullptr);
        path(page, head);
        ASSERT_TRUE(page->m_headBoardIndex_Refresh_clicked());
    };
    EXPECT_UI_TREE_GOLDEN("FWUpdate_Control_headBoardFile",
                          [](DuiLib::CPaintManagerUI& pm) { return new FWUpdate_Control(&pm); }, refreshed);
    FWUpdate_Control* page = open();
    UiTestKit::expectGeometryValid(page);
    UiTestKit::shot(page, "FWUpdate_Control");
    refreshed(page);
    UiTestKit::expectGeometryValid(page);
    UiTestKit::shot(page, "FWUpdate_Control", "headBoardFile");

    // During an update: a page made while it runs, its bar at 50.
    heldUpdate_Start();
    const auto halfway = [](DuiLib::CControlUI*) {
        FWPage_Progress_Post(50);
        UiTestKit::pump();
    };
    EXPECT_UI_TREE_GOLDEN("FWUpdate_Control_updating",
                          [](DuiLib::CPaintManagerUI& pm) { return new FWUpdate_Control(&pm); }, halfway);
    m_host.root()->Remove(page);
    FWUpdate_Control* running = open();
    halfway(running);
    EXPECT_EQ(running->Progress_Get()->value(), 50.0f);
    UiTestKit::expectGeometryValid(running);
    UiTestKit::shot(running, "FWUpdate_Control", "updating");
}
