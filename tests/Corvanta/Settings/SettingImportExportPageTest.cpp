// The settings import and export page without a board: the export and import files behind the file
// dialogs, the one board transfer of the whole program (held before its routine, so no board is
// needed), a page destroyed and rebuilt while one runs, the progress bar fed from any thread, and the
// program's exit waiting for a running transfer before the stack goes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CM_Helper.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_GeneralConfig.h"
#include "CorvantaStartup.h"
#include "EBrannochId.h"
#include "FileDialog.h"
#include "GC_Helper.h"
#include "GCSerialize_Base.h"
#include "IUiServices.h"
#include "MessageBoxUI.h"
#include "ProgressUI_Custom.h"
#include "SettingImportExport_Control.h"
#include "SettingTransfer_Holder.h"
#include "SettingsDialogTest.h"
#include "SettingsTestSupport.h"
#include "StringUtils.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

namespace
{
namespace fs = std::filesystem;
using settingstest::CErrorLogMark;

constexpr unsigned SettingPage_Wait_ms = 20000;

// The kit's screen services, with each file dialog's request kept.
class DialogRequests : public IUiServices
{
public:
    DialogRequests() : m_kit(IUiServices::Installed()) { IUiServices::Install(this); }
    ~DialogRequests() override { IUiServices::Install(m_kit); }
    bool DesktopSize(int& width, int& height) override { return m_kit->DesktopSize(width, height); }
    bool FontNameList_get(std::vector<std::wstring>& names) override { return m_kit->FontNameList_get(names); }
    bool FileDialog_Show(const SFileDialogSetUp& request, std::wstring& path) override
    {
        m_requests.push_back(request);
        m_filters.push_back(request.filter ? request.filter->filter_text() : L"");
        if (m_emptyPath)
        {
            path.clear();
            return true;
        }
        return m_kit->FileDialog_Show(request, path);
    }

    std::vector<SFileDialogSetUp> m_requests;
    std::vector<std::wstring> m_filters;
    // Confirmed with no path, as a dialog of the system may answer.
    bool m_emptyPath = false;

private:
    IUiServices* m_kit;
};

float SettingPage_XInit()
{
    return GC_Helper::AxisParam().AxisCommon_x().xInitPos_mm;
}

void SettingPage_XInit_Set(float mm)
{
    SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
    x.xInitPos_mm = mm;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, true));
}

void SettingPage_Progress_Post(float value)
{
    ASSERT_TRUE(CM_Helper::post_message(EBrannochId::Progress_Value, &value, sizeof(value)));
}

class SettingImportExportPage : public ::testing::Test
{
protected:
    void TearDown() override
    {
        SettingTransfer_Holder::Hold_Test_Set(false);
        SettingTransfer_Holder::Join();
        SettingTransfer_Holder::Routine_Test_Set({});
        m_host.close();
        wendlecot_test::RecordSet_Refuse("");
    }

    SettingImportExport_Control* open()
    {
        auto* page = new SettingImportExport_Control(m_host.pmp());
        EXPECT_TRUE(page->Initialized());
        m_host.add(page);
        m_host.show();
        return page;
    }
    static fs::path Folder()
    {
        fs::create_directories(fs::current_path() / "chosen");
        return fs::current_path() / "chosen";
    }
    static void Answer(const fs::path& path)
    {
        UiTestKit::expectModal(UiTestKit::EModalKind::FileDialog, UiTestKit::acceptFilesAnswer({path.wstring()}));
    }
    // The success box, answered; its text kept.
    static void ExpectBox(std::wstring& text)
    {
        UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [&text](UiTestKit::ModalContext& modal) {
            auto* box = dynamic_cast<MessageBoxUI*>(modal.window());
            ASSERT_NE(box, nullptr);
            text = box->Param_Get().text;
            modal.close(1);
        });
    }
    // A transfer held before its routine; the routine counts its runs.
    void heldTransfer_Start(SettingImportExport_Control* page)
    {
        SettingTransfer_Holder::Hold_Test_Set(true);
        SettingTransfer_Holder::Routine_Test_Set([this] {
            ++m_runs;
            return true;
        });
        ASSERT_TRUE(page->m_button_Config_Current_2_EEprom_clicked());
        ASSERT_TRUE(SettingTransfer_Holder::Hold_Test_WaitReached(SettingPage_Wait_ms));
    }
    static void heldTransfer_End()
    {
        SettingTransfer_Holder::Hold_Test_Set(false);
        SettingTransfer_Holder::Join();
    }
    std::vector<std::u16string> notices() const { return settingsdialogtest::Notices_Of(m_bus); }

    UiTestKit::UiMachine m_machine{"usb3-default"};
    UiTestKit::BusRecorder m_bus;
    UiTestKit::HostWindow m_host;
    std::atomic<int> m_runs{0};
};
} // namespace

TEST_F(SettingImportExportPage, BuiltWithTheTextsOfTheDisplayRecordInTwoColumns)
{
    SettingImportExport_Control* page = open();
    Info_SettingImportExport::SDisplayData texts;
    ASSERT_TRUE(Info_SettingImportExport::DisplayData_get(texts));
    EXPECT_EQ(page->Button_Get(1)->GetText().str(), texts.exportFileText);
    EXPECT_EQ(page->Button_Get(2)->GetText().str(), texts.importFileText);
    EXPECT_EQ(page->Button_Get(3)->GetText().str(), texts.exportBoardText);
    EXPECT_EQ(page->Button_Get(4)->GetText().str(), texts.importBoardText);
    EXPECT_NE(UiTestKit::find<DuiLib::CLabelUI>(page, texts.title), nullptr);
    EXPECT_NE(UiTestKit::find<DuiLib::CLabelUI>(page, texts.tipText), nullptr);
    EXPECT_EQ(page->Progress_Get()->value(), 0.0f);
    // Buttons 1 and 2 side by side, 3 and 4 below them.
    const RECT one = page->Button_Get(1)->GetPos();
    const RECT two = page->Button_Get(2)->GetPos();
    const RECT three = page->Button_Get(3)->GetPos();
    EXPECT_EQ(one.top, two.top);
    EXPECT_LT(one.right, two.left);
    EXPECT_EQ(three.left, one.left);
    EXPECT_GT(three.top, one.bottom);
}

// The save dialog: both filters, the remembered folder, "Tolvar.dat"; ".dat" appended unless the
// name ends in it in any case; the path remembered; the success box after the export.
TEST_F(SettingImportExportPage, AnExportIsSavedUnderADatNameAndToldByTheSuccessBox)
{
    SettingImportExport_Control* page = open();
    ASSERT_TRUE(GC_Helper::GeneralConfig().PreviousFilePath(Folder().wstring(), true));
    const DialogRequests dialogs;
    const struct
    {
        const char* chosen;
        const char* written;
    } rows[] = {{"settings", "settings.dat"}, {"backup.DAT", "backup.DAT"}, {"a.dat.bak", "a.dat.bak.dat"}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.chosen);
        std::wstring box;
        Answer(Folder() / row.chosen);
        ExpectBox(box);
        ASSERT_TRUE(UiTestKit::click(page->Button_Get(1)));
        ASSERT_TRUE(UiTestKit::waitUntil([] { return UiTestKit::modalsPending() == 0; }));
        EXPECT_TRUE(fs::is_regular_file(Folder() / row.written));
        EXPECT_EQ(box, CC_LocalString().StringResource(432));
        EXPECT_EQ(GC_Helper::GeneralConfig().PreviousFilePath(), (Folder() / row.written).wstring());
    }
    EXPECT_FALSE(fs::exists(Folder() / "backup.DAT.dat"));
    ASSERT_EQ(dialogs.m_requests.size(), 3u);
    EXPECT_TRUE(dialogs.m_requests[0].save);
    EXPECT_EQ(dialogs.m_requests[0].fileName, L"Tolvar.dat");
    EXPECT_EQ(dialogs.m_requests[0].folder, Folder().wstring());
    EXPECT_EQ(dialogs.m_filters[0], L"Data Files (*.dat);;All Files (*)");
    EXPECT_TRUE(notices().empty()) << "an export to file tells the operator by its box alone";
}

// The open dialog, then the import: the settings of the file, the import-done text; a file that is no
// export: the store's account, the settings as they were.
TEST_F(SettingImportExportPage, AnImportTakesTheFileOrTellsTheStoresAccount)
{
    SettingImportExport_Control* page = open();
    SettingPage_XInit_Set(77.5f);
    std::wstring box;
    Answer(Folder() / "saved");
    ExpectBox(box);
    ASSERT_TRUE(SettingImportExport_Control::Setting_Current_2_File(nullptr));
    SettingPage_XInit_Set(1.0f);

    const DialogRequests dialogs;
    Answer(Folder() / "saved.dat");
    ASSERT_TRUE(UiTestKit::click(page->Button_Get(2)));
    EXPECT_EQ(SettingPage_XInit(), 77.5f);
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_EQ(SettingPage_XInit(), 77.5f) << "saved, not only in memory";
    EXPECT_EQ(notices(), std::vector<std::u16string>{StringUtils::wstring_2_u16string(
                             CC_LocalString().StringResource(432) + L" : " + CC_LocalString().StringConnect({325, 373, 19}))});
    ASSERT_EQ(dialogs.m_requests.size(), 1u);
    EXPECT_FALSE(dialogs.m_requests[0].save);
    EXPECT_EQ(dialogs.m_requests[0].fileName, L"Tolvar.dat");

    std::ofstream(Folder() / "text.dat") << "no settings here\n";
    SettingPage_XInit_Set(3.0f);
    const UiTestKit::BusRecorder bus;
    const CErrorLogMark errors;
    Answer(Folder() / "text.dat");
    EXPECT_FALSE(SettingImportExport_Control::Setting_File_2_Current(nullptr));
    EXPECT_TRUE(errors.Has("failure"));
    const std::vector<std::u16string> told = settingsdialogtest::Notices_Of(bus);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_FALSE(told[0].empty()) << "the store's account";
    EXPECT_EQ(SettingPage_XInit(), 3.0f);
}

// Cancelled: nothing, true. An empty path confirmed: false. The export refused: no box. The
// remembered path refused: nothing exported or imported.
TEST_F(SettingImportExportPage, CancelsEmptyPathsAndRefusalsChangeNothing)
{
    open();
    UiTestKit::expectModal(UiTestKit::EModalKind::FileDialog, UiTestKit::cancelAnswer());
    EXPECT_TRUE(SettingImportExport_Control::Setting_Current_2_File(nullptr));
    UiTestKit::expectModal(UiTestKit::EModalKind::FileDialog, UiTestKit::cancelAnswer());
    EXPECT_TRUE(SettingImportExport_Control::Setting_File_2_Current(nullptr));
    EXPECT_TRUE(fs::is_empty(Folder()));
    for (const bool save : {true, false})
    {
        DialogRequests empty;
        empty.m_emptyPath = true;
        const CErrorLogMark errors;
        EXPECT_FALSE(save ? SettingImportExport_Control::Setting_Current_2_File(nullptr)
                          : SettingImportExport_Control::Setting_File_2_Current(nullptr));
        EXPECT_TRUE(errors.Has("failure"));
    }

    // The export file cannot be written (a folder stands at its path): "failure", no box.
    {
        fs::create_directories(Folder() / "refused.dat");
        const CErrorLogMark errors;
        Answer(Folder() / "refused");
        EXPECT_FALSE(SettingImportExport_Control::Setting_Current_2_File(nullptr));
        EXPECT_TRUE(errors.Has("failure"));
    }

    // The remembered path cannot be stored: nothing written, nothing read.
    std::wstring box;
    Answer(Folder() / "kept");
    ExpectBox(box);
    ASSERT_TRUE(SettingImportExport_Control::Setting_Current_2_File(nullptr));
    SettingPage_XInit_Set(9.0f);
    wendlecot_test::RecordSet_Refuse("SUIRestoreData");
    {
        const CErrorLogMark errors;
        Answer(Folder() / "other");
        EXPECT_FALSE(SettingImportExport_Control::Setting_Current_2_File(nullptr));
        EXPECT_TRUE(errors.Has("failure"));
        EXPECT_FALSE(fs::exists(Folder() / "other.dat"));
    }
    {
        const CErrorLogMark errors;
        Answer(Folder() / "kept.dat");
        EXPECT_FALSE(SettingImportExport_Control::Setting_File_2_Current(nullptr));
        EXPECT_TRUE(errors.Has("failure"));
    }
    wendlecot_test::RecordSet_Refuse("");
    EXPECT_EQ(SettingPage_XInit(), 9.0f) << "the file was not read";
    ASSERT_TRUE(UiTestKit::waitUntil([] { return UiTestKit::modalsPending() == 0; }));
    EXPECT_EQ(UiTestKit::modalsSeen().size(), 7u) << "one box only, for the one export that was written";
    EXPECT_TRUE(notices().empty());
}

// One transfer in the whole program: while one is held, buttons 3 and 4 of this page and of a page
// built after it are refused; the routine runs once; after it the buttons work again.
TEST_F(SettingImportExportPage, OneBoardTransferAtATimeWhicheverPageAsks)
{
    SettingImportExport_Control* page = open();
    heldTransfer_Start(page);
    for (const int button : {3, 4})
    {
        const CErrorLogMark errors;
        EXPECT_FALSE(button == 3 ? page->m_button_Config_Current_2_EEprom_clicked()
                                 : page->m_button_Config_EEprom_2_Current_clicked());
        EXPECT_TRUE(errors.Has("failure"));
    }
    // Destroyed while held, a new page built: its board buttons refused too.
    m_host.root()->Remove(page);
    UiTestKit::pump();
    SettingImportExport_Control* rebuilt = open();
    {
        const CErrorLogMark errors;
        EXPECT_FALSE(rebuilt->m_button_Config_Current_2_EEprom_clicked());
        EXPECT_FALSE(rebuilt->m_button_Config_EEprom_2_Current_clicked());
        EXPECT_TRUE(errors.Has("failure"));
    }
    // The buttons 1 and 2 still work meanwhile.
    UiTestKit::expectModal(UiTestKit::EModalKind::FileDialog, UiTestKit::cancelAnswer());
    EXPECT_TRUE(UiTestKit::click(rebuilt->Button_Get(2)));
    heldTransfer_End();
    EXPECT_EQ(m_runs.load(), 1);
    EXPECT_FALSE(SettingTransfer_Holder::Running());
    ASSERT_TRUE(rebuilt->m_button_Config_EEprom_2_Current_clicked());
    SettingTransfer_Holder::Join();
    EXPECT_EQ(m_runs.load(), 2);
}

// However the routine ends, the holder is free again; a false result and an exception are logged.
TEST_F(SettingImportExportPage, TheButtonsWorkAgainAfterEveryKindOfEnd)
{
    SettingImportExport_Control* page = open();
    const struct
    {
        const char* name;
        std::function<bool()> routine;
        const char* logged; // null: nothing of it
    } rows[] = {
        {"true", [] { return true; }, nullptr},
        {"false", [] { return false; }, "failure: the settings to the board"},
        {"std::exception", []() -> bool { throw std::runtime_error("board gone"); }, "board gone"},
        {"another kind", []() -> bool { throw 7; }, "Abnormal exception."},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        SettingTransfer_Holder::Routine_Test_Set(row.routine);
        const unsigned ended = SettingTransfer_Holder::Ended_Test_Count();
        const CErrorLogMark errors;
        ASSERT_TRUE(UiTestKit::click(page->Button_Get(3)));
        SettingTransfer_Holder::Join();
        EXPECT_EQ(SettingTransfer_Holder::Ended_Test_Count(), ended + 1);
        EXPECT_FALSE(SettingTransfer_Holder::Running());
        if (row.logged)
        {
            EXPECT_TRUE(errors.Has(row.logged));
        }
        else
        {
            EXPECT_FALSE(errors.Has("failure"));
        }
    }
}

// Message 5 from any poster moves the bar, set on the UI thread; a page destroyed before its posts
// run takes none of them.
TEST_F(SettingImportExportPage, ProgressFromAnyThreadMovesTheBarOnTheUiThreadWhileThePageLives)
{
    SettingImportExport_Control* page = open();
    for (const float value : {12.5f, 50.0f, 100.0f})
    {
        std::thread([value] { SettingPage_Progress_Post(value); }).join();
        EXPECT_TRUE(UiTestKit::waitUntil([&] { return page->Progress_Get()->value() == value; })) << value;
    }
    std::thread([] {
        const uint16_t half = 7;
        CM_Helper::post_message(EBrannochId::Progress_Value, &half, sizeof(half));
        const float value = 3;
        CM_Helper::post_message(EBrannochId::Waveform_Write_Progress, &value, sizeof(value));
    }).join();
    UiTestKit::pump();
    EXPECT_EQ(page->Progress_Get()->value(), 100.0f);

    // A transfer that posts after its page went: the posts run nothing (the sanitizers watch).
    heldTransfer_Start(page);
    SettingTransfer_Holder::Routine_Test_Set([] {
        for (const float value : {10.0f, 60.0f})
            SettingPage_Progress_Post(value);
        return true;
    });
    std::thread([] { SettingPage_Progress_Post(30.0f); }).join();
    m_host.root()->Remove(page);
    UiTestKit::pump();
    heldTransfer_End();
    UiTestKit::pump();
    EXPECT_GE(m_bus.count(EBrannochId::Progress_Value), 6u);
}

// The program's exit: a transfer still running is waited for before the stack's release runs.
TEST_F(SettingImportExportPage, TheExitWaitsForARunningTransferBeforeTheRelease)
{
    SettingImportExport_Control* page = open();
    heldTransfer_Start(page);
    m_host.root()->Remove(page);
    UiTestKit::pump();
    bool runningAtRelease = true;
    unsigned endedAtRelease = 0;
    std::thread exiting([&] {
        EXPECT_TRUE(CorvantaStartup::Release_AfterMainWindow([&] {
            runningAtRelease = SettingTransfer_Holder::Running();
            endedAtRelease = SettingTransfer_Holder::Ended_Test_Count();
            return true;
        }));
    });
    const unsigned before = SettingTransfer_Holder::Ended_Test_Count();
    SettingTransfer_Holder::Hold_Test_Set(false);
    exiting.join();
    EXPECT_FALSE(runningAtRelease);
    EXPECT_EQ(endedAtRelease, before + 1);
    EXPECT_EQ(m_runs.load(), 1);
}

TEST_F(SettingImportExportPage, TreeGeometryAndShots)
{
    EXPECT_UI_TREE_GOLDEN("SettingImportExport_Control",
                          [](DuiLib::CPaintManagerUI& pm) { return new SettingImportExport_Control(&pm); });
    const auto halfway = [](DuiLib::CControlUI*) {
        std::thread([] { SettingPage_Progress_Post(50); }).join();
        UiTestKit::pump();
    };
    EXPECT_UI_TREE_GOLDEN("SettingImportExport_Control_halfway",
                          [](DuiLib::CPaintManagerUI& pm) { return new SettingImportExport_Control(&pm); }, halfway);
    SettingImportExport_Control* page = open();
    UiTestKit::expectGeometryValid(page);
    UiTestKit::shot(page, "SettingImportExport_Control");
    halfway(page);
    EXPECT_TRUE(UiTestKit::waitUntil([page] { return page->Progress_Get()->value() == 50.0f; }));
    UiTestKit::expectGeometryValid(page);
    UiTestKit::shot(page, "SettingImportExport_Control", "halfway");
}
