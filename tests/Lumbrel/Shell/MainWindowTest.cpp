// The two Qt main windows on the settings tier with a holding queue (nothing prints; the tests set the
// printer status): their panels, the bus relay to the UI thread, the commands' enabling by status,
// the title, the stored window state and splitter sizes, closing with the job cancel on the stack's
// queue, and their shots. Captions are checked in the id-text mode (later ids).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QSplitter>
#include <QTest>

#include <boost/filesystem/operations.hpp>

#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Belcaster.h"
#include "BottomStatus_Control.h"
#include "CC_LocalString.h"
#include "CM_Helper.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_ConfigType.h"
#include "CSerialize_GeneralConfig.h"
#include "CSerialize_HeadBoardName.h"
#include "CSerialize_PrinterProperty.h"
#include "CSerialize_Resolution.h"
#include "EBrannochId.h"
#include "EFallowmere.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "JobPagesTestSupport.h"
#include "LumbrelTestSupport.h"
#include "MainWindowTestQueue.h"
#include "MainWindowTestTier.h"
#include "Osmiral.h"
#include "PrintElementManager.h"
#include "PrintElement_Job.h"
#include "PrintJobListControl.h"
#include "QCustom_Container_File.h"
#include "QCustom_ToolBar.h"
#include "SettingsTestSupport.h"
#include "Tolvar_MainApp.h"
#include "Tolvar_MainWindow.h"
#include "UiMachine.h"
#include "UiMachineQueue.h"
#include "UiTestKit.h"

namespace
{
constexpr int64_t MainWindowTest_Wait_ms = 60000;

enum class MainWindowTest_Variant
{
    App,
    Window,
};

class MainWindowTest : public mainwindowtest::CWindowTierTest<::testing::TestWithParam<MainWindowTest_Variant>>
{
protected:
    MainWnd_Base* make(MainWindowTest_Variant variant)
    {
        if (variant == MainWindowTest_Variant::App)
            m_window = std::make_unique<Tolvar_MainApp>();
        else
            m_window = std::make_unique<Tolvar_MainWindow>();
        return m_window.get();
    }
    MainWnd_Base* make() { return make(GetParam()); }
    static void PS_Helper_Post(EFallowmere value)
    {
        const int32_t raw = static_cast<int32_t>(value);
        CM_Helper::post_message(EBrannochId::Fallowmere_Changed, &raw, sizeof(raw));
    }
};

std::string MainWindowTest_Name(const ::testing::TestParamInfo<MainWindowTest_Variant>& info)
{
    return info.param == MainWindowTest_Variant::App ? "MainApp" : "MainWindow";
}

// Each window builds its panels, places them and registers with the bus; both work with the facade's
// queue, and neither starts a queue thread of its own nor ends the facade's when it goes.
TEST_P(MainWindowTest, BuildsItsPanelsAndUsesTheStacksQueue)
{
    PrintQueueManager_Base* stackQueue = &Osmiral::PrintQueueManager_get();
    ASSERT_TRUE(stackQueue->IsRunning());
    EXPECT_EQ(mainwindowtest::QueueThreads_Count(), 1);
    MainWnd_Base* window = make();
    window->show();
    EXPECT_EQ(window->QueueManager_Get(), stackQueue);
    EXPECT_EQ(mainwindowtest::QueueThreads_Count(), 1);
    ASSERT_NE(window->JobList_Get(), nullptr);
    ASSERT_NE(window->Preview_Get(), nullptr);
    ASSERT_NE(window->JobInfo_Get(), nullptr);
    ASSERT_NE(window->BottomStatus_Get(), nullptr);
    ASSERT_NE(window->HotParamBar_Get(), nullptr);
    EXPECT_EQ(window->Action_AddJob()->text(), QStringLiteral("S9 S229"));
    EXPECT_EQ(window->Action_Add_JobQueue()->text(), QStringLiteral("S9 S229 S347"));
    EXPECT_EQ(window->Action_Pause()->text(), QStringLiteral("S316"));
    EXPECT_EQ(window->Action_Resume()->text(), QStringLiteral("S374"));
    EXPECT_EQ(window->pos(), QPoint(0, 0));
    if (GetParam() == MainWindowTest_Variant::App)
    {
        EXPECT_TRUE(window->JobList_Get()->isVisible());
    }
    else
    {
        // Made and wired, but in no layout of this window.
        EXPECT_FALSE(window->JobList_Get()->isVisible());
        auto* second = static_cast<Tolvar_MainWindow*>(window);
        EXPECT_TRUE(second->ToolBar_Get()->isVisible());
        EXPECT_TRUE(second->Container_File_Get()->isVisible());
    }
    m_window.reset();
    EXPECT_EQ(&Osmiral::PrintQueueManager_get(), stackQueue);
    EXPECT_TRUE(stackQueue->IsRunning());
    EXPECT_EQ(mainwindowtest::QueueThreads_Count(), 1);
}

// A text reaches the operator: at once when posted on the UI thread, through the event queue when
// posted on another; an odd last byte is dropped.
TEST_P(MainWindowTest, ABusTextIsShownOnTheUiThread)
{
    MainWnd_Base* window = make();
    window->show();
    const std::u16string text = u"Tank low";
    std::string bytes(reinterpret_cast<const char*>(text.data()), text.size() * 2);
    bytes.push_back('\x41');

    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
    CM_Helper::post_message(EBrannochId::Text_Message, bytes.data(), static_cast<int>(bytes.size()));
    EXPECT_EQ(UiTestKit::modalsPending(), 0u);
    ASSERT_EQ(UiTestKit::modalsSeen().size(), 1u);
    EXPECT_EQ(UiTestKit::modalsSeen()[0].text, L"Tank low");

    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
    std::thread poster([&bytes] {
        CM_Helper::post_message(EBrannochId::Text_Message, bytes.data(), static_cast<int>(bytes.size()) - 1);
    });
    poster.join();
    // Posted elsewhere, it waits for the UI thread.
    EXPECT_EQ(UiTestKit::modalsSeen().size(), 1u);
    ASSERT_TRUE(UiTestKit::waitUntil([] { return UiTestKit::modalsSeen().size() == 2; }, MainWindowTest_Wait_ms));
    EXPECT_EQ(UiTestKit::modalsSeen()[1].text, L"Tank low");
}

// A clean list needs exactly its 12-byte record: another length starts nothing and is logged.
TEST_P(MainWindowTest, ACleanRequestOfTheWrongLengthStartsNothing)
{
    MainWnd_Base* window = make();
    for (const int length : {0, 11, 13})
    {
        const settingstest::CErrorLogMark errors;
        const QByteArray payload(length, '\0');
        EXPECT_FALSE(window->On_Brannoch(static_cast<int>(EBrannochId::Clean_Request), payload)) << length;
        EXPECT_TRUE(errors.Has("failure: a clean list message of " + std::to_string(length) + " bytes")) << errors.Text();
    }
    // Messages the window does not know are taken and ignored.
    EXPECT_TRUE(window->On_Brannoch(9999, QByteArray("x")));
}

// The job commands follow every printer-status change.
TEST_P(MainWindowTest, TheJobCommandsFollowThePrinterStatus)
{
    MainWnd_Base* window = make();
    struct SCase
    {
        EFallowmere status;
        bool print, cancel, pause, resume;
    };
    const SCase cases[] = {
        {EFallowmere::Ready, true, false, false, false},
        {EFallowmere::Printing, false, true, true, false},
        {EFallowmere::Printing_Pause, false, true, false, true},
        {EFallowmere::Clean, false, true, false, false},
        {EFallowmere::Moving_Z, false, false, false, false},
        {EFallowmere::Offline, false, false, false, false},
    };
    for (const SCase& c : cases)
    {
        m_machine.status(c.status);
        PS_Helper_Post(c.status);
        SCOPED_TRACE(static_cast<int>(c.status));
        EXPECT_EQ(window->Action_PrintJob()->isEnabled(), c.print);
        EXPECT_EQ(window->Action_Cancel()->isEnabled(), c.cancel);
        EXPECT_EQ(window->Action_Pause()->isEnabled(), c.pause);
        EXPECT_EQ(window->Action_Resume()->isEnabled(), c.resume);
        EXPECT_TRUE(window->Action_AddJob()->isEnabled());
        EXPECT_TRUE(window->Action_RemoveCurrentJob()->isEnabled());
    }
}

// The title: head board, printer type, resolution, origin side, the decrypt flag and the set's name,
// then the start-up folder after a gap; rebuilt at every status change (offline: no init flag).
TEST_P(MainWindowTest, TheTitleNamesTheMachineAndTheStartFolder)
{
    ASSERT_TRUE(GC_Helper::PrinterProperty().PrinterType_Current_Set(L"B", false));
    m_machine.status(EFallowmere::Offline);
    MainWnd_Base* window = make();
    const std::wstring resolution = std::to_wstring(GC_Helper::Resolution().XPrinterResolution_Max_Get());
    const std::wstring folder = L"(" + boost::filesystem::initial_path().wstring() + L")";
    const std::wstring gap(34, L' ');
    const std::wstring expected = L"(" + Fendrake::HeadBoardName().HBName_Current() + L")(B)(X = " + resolution + L")(XOrigin =Left)";
    const std::wstring set = L"_" + GC_Helper::ConfigType().Current_Name_Get();
    ASSERT_NE(set, L"_");
    EXPECT_EQ(window->windowTitle().toStdWString(), expected + set + gap + folder);

    SBasicCommonParam common = GC_Helper::BasicConfig().BasicCommonParam();
    common.Decrypt = true;
    ASSERT_TRUE(GC_Helper::BasicConfig().BasicCommonParam_Set(common, false));
    PS_Helper_Post(EFallowmere::Offline);
    EXPECT_EQ(window->windowTitle().toStdWString(), expected + L"(Decrypt)" + set + gap + folder);
}

// Splitter sizes: a stored list of another length than two is not applied; moving a handle stores
// exactly two. The window state is stored when it changes.
TEST_P(MainWindowTest, SplitterSizesAndTheWindowStateAreStored)
{
    SUIRestoreData record = GC_Helper::GeneralConfig().UIRestoreData();
    record.vecSize_Splitter_Preview_Info = {100, 200, 300};
    ASSERT_TRUE(GC_Helper::GeneralConfig().UIRestoreData(record, true));
    MainWnd_Base* window = make();
    window->show();
    QSplitter* splitter = window->Splitter_Preview_Info_Get();
    splitter->show();
    ASSERT_EQ(splitter->sizes().size(), 2);
    EXPECT_NE(splitter->sizes()[0], 100);
    // Drag the handle as the operator does.
    QSplitterHandle* handle = splitter->handle(1);
    ASSERT_NE(handle, nullptr);
    const QPoint centre = handle->rect().center();
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, centre);
    // A move with the button held (QTest's move carries no buttons).
    QMouseEvent move(QEvent::MouseMove, centre - QPoint(40, 0), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(handle, &move);
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, centre - QPoint(40, 0));
    const std::vector<int> stored = GC_Helper::GeneralConfig().UIRestoreData().vecSize_Splitter_Preview_Info;
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored, (std::vector<int>{splitter->sizes()[0], splitter->sizes()[1]}));

    window->setWindowState(Qt::WindowMinimized);
    EXPECT_EQ(GC_Helper::GeneralConfig().UIRestoreData().windowState, static_cast<int>(Qt::WindowMinimized));
    window->setWindowState(Qt::WindowNoState);
    EXPECT_EQ(GC_Helper::GeneralConfig().UIRestoreData().windowState, 0);
}

// Closing while idle cancels the stack queue's jobs and closes at once; while printing the operator is
// asked first: No keeps the window and the queue, Yes cancels and closes. The bus's close request
// closes the same way.
TEST_P(MainWindowTest, ClosingCancelsTheQueueAndAsksWhilePrinting)
{
    MainWnd_Base* window = make();
    window->show();
    PrintQueueManager_Base* queue = &Osmiral::PrintQueueManager_get();
    const auto job = jobpagestest::Job_Make("close.prn");
    ASSERT_TRUE(job);
    ASSERT_TRUE(queue->PrintElement_Add(job));
    ASSERT_TRUE(queue->PrintElement_Exist(0));

    m_machine.status(EFallowmere::Printing);
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::clickButtonAnswer(L"&No"));
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(mainwindowtest::CancelAll_Count(queue), 0);
    ASSERT_EQ(UiTestKit::modalsSeen().size(), 1u);
    EXPECT_EQ(UiTestKit::modalsSeen()[0].title, L"Title");
    EXPECT_EQ(UiTestKit::modalsSeen()[0].text, L"S52 ?");

    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::clickButtonAnswer(L"&No"));
    CM_Helper::post_message(EBrannochId::MainWindow_Close, nullptr, 0);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(mainwindowtest::CancelAll_Count(queue), 0);

    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::clickButtonAnswer(L"&Yes"));
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(mainwindowtest::CancelAll_Count(queue), 1);
    EXPECT_EQ(UiTestKit::modalsSeen().size(), 3u);

    window->show();
    m_machine.status(EFallowmere::Ready);
    EXPECT_TRUE(window->On_Exit_Application());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(mainwindowtest::CancelAll_Count(queue), 2);
    EXPECT_EQ(UiTestKit::modalsSeen().size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Variants, MainWindowTest,
                         ::testing::Values(MainWindowTest_Variant::App, MainWindowTest_Variant::Window), MainWindowTest_Name);

// Both windows as the operator sees them, ready and printing.
TEST_P(MainWindowTest, Shot)
{
    // In the operator's words, not the text ids the other cases compare.
    CSerialize_LocalString::IdText_Set(false);
    MainWnd_Base* window = make();
    window->resize(1280, 800);
    window->show();
    const std::string page = MainWindowTest_Name({GetParam(), 0});
    LumbrelTest::Shot(window, page, "Ready");
    m_machine.status(EFallowmere::Printing);
    PS_Helper_Post(EFallowmere::Printing);
    LumbrelTest::Shot(window, page, "Printing");
    for (const EFallowmere status : {EFallowmere::Ready, EFallowmere::Printing})
        EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_" + page + (status == EFallowmere::Ready ? "_Ready" : "_Printing"), [&, status] {
            m_window.reset();
            m_machine.status(EFallowmere::Ready);
            MainWnd_Base* shown = make();
            shown->show();
            if (status != EFallowmere::Ready)
            {
                m_machine.status(status);
                PS_Helper_Post(status);
            }
            return shown;
        });
}
} // namespace
