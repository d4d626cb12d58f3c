// The two Qt main windows' hot-folder search on the seeded machine, its queue running on the emulated
// printer: the box that tells of a refused print file holds no later file back while it stays open,
// and a print file whose name is not UTF-8 is named once by each listing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QMessageBox>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "CEmuPrinter.h"
#include "CM_Helper.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_PrintHistory.h"
#include "EBrannochId.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "MainWindowSeededFixture.h"
#include "Osmiral.h"
#include "PipelineBusCount.h"
#include "PipelineHotFolder.h"
#include "PipelineHotFolderNames.h"
#include "PipelineMachine.h"
#include "PipelineSeed.h"
#include "PrintElementManager.h"
#include "SPrintHistoryRecord.h"
#include "SettingsTestSupport.h"
#include "Tolvar_MainApp.h"
#include "Tolvar_MainWindow.h"
#include "UiMachine.h"
#include "UiMachineStack.h"
#include "UiTestKit.h"

namespace mainwindowhotfolderbox
{
namespace fs = std::filesystem;
constexpr int64_t kWait_ms = 600000;
// Requests the queue posts while the box is open and the whole file is not taken: today's count is
// unbounded, the mended window takes it at the first.
constexpr int kRequestsHeld = 20;
constexpr int kSearchesAfter = 5;

size_t Printed(size_t before, const fs::path& file)
{
    size_t count = 0;
    const auto history = GC_Helper::PrintHistory().printHistory_list();
    for (size_t i = before; i < history.size(); ++i)
        count += FileHelper::fs_path(history[i].jobFullPath()) == file && !history[i].jobCancel();
    return count;
}

size_t Count(const std::string& text, const std::string& needle)
{
    size_t n = 0;
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + needle.size()))
        ++n;
    return n;
}

// A print file of the seeded machine (refused: at a Y resolution it does not print), written aside,
// moved in and settled.
void Print_Write(const fs::path& path, pipeline::EHotFolderFile kind)
{
    const fs::path aside = path.parent_path().parent_path() / (path.filename().string() + ".part");
    std::string error;
    ASSERT_TRUE(pipeline::HotFolder_File_Make(pipeline::Seed_Machine(), aside, kind, error)) << error;
    fs::rename(aside, path);
}

// Counts the message boxes shown while it lives.
class CBoxesShown : public QObject
{
public:
    CBoxesShown() { qApp->installEventFilter(this); }
    ~CBoxesShown() override { qApp->removeEventFilter(this); }
    CBoxesShown(const CBoxesShown&) = delete;
    CBoxesShown& operator=(const CBoxesShown&) = delete;
    int Get() const { return m_shown; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched) != nullptr)
            ++m_shown;
        return false;
    }

private:
    int m_shown = 0;
};

class MainWindowHotFolderBoxStackTest : public MainWindowSeededFixture, public ::testing::WithParamInterface<bool>
{
protected:
    void TearDown() override
    {
        m_requests.reset();
        m_window.reset();
        m_machine.reset();
        MainWindowSeededFixture::TearDown();
    }
    // The seeded machine's stack up, the window shown and the printer ready; its requests counted.
    void Open()
    {
        std::string error;
        ASSERT_TRUE(pipeline::Seeded_Make(SEED_START_FOLDER, m_folder, error)) << error;
        m_machine = std::make_unique<UiTestKit::UiMachine>(m_folder, UiTestKit::UiMachine::ETier::Stack);
        ASSERT_TRUE(m_machine->stackUp());
        CEmuPrinter::Instance().PrintRing_ReadRate_Set(CEmuPrinter::PrintRing_ReadAtOnce);
        if (GetParam())
            m_window = std::make_unique<Tolvar_MainWindow>();
        else
            m_window = std::make_unique<Tolvar_MainApp>();
        m_window->show();
        ASSERT_TRUE(UiTestKit::waitUntil(pipeline::Printer_Idle, kWait_ms)) << "the printer never became ready";
        m_hot = FileHelper::fs_path(GC_Helper::DPConfig().HotFolderPath());
        ASSERT_FALSE(m_hot.empty());
        fs::remove_all(m_hot);
        fs::create_directories(m_hot);
        m_requests = std::make_unique<pipeline::CBusCount>(EBrannochId::HotFolderFile_Search);
        ASSERT_TRUE(m_requests->Added());
    }

    std::unique_ptr<UiTestKit::UiMachine> m_machine;
    fs::path m_hot;
    // The queue's search requests.
    std::unique_ptr<pipeline::CBusCount> m_requests;
};
} // namespace mainwindowhotfolderbox

using mainwindowhotfolderbox::MainWindowHotFolderBoxStackTest;

// A refused print file; a whole one dropped once the refusal's box is up: the box is left open while
// the whole file prints (its loop takes the queue's later requests); after OK the refused file stays
// and is told no more.
TEST_P(MainWindowHotFolderBoxStackTest, TheRefusalBoxLeftOpenHoldsNoLaterFileBack)
{
    namespace self = mainwindowhotfolderbox;
    namespace fs = std::filesystem;
    ASSERT_NO_FATAL_FAILURE(Open());
    const settingstest::CErrorLogMark mark;
    const size_t historyBefore = GC_Helper::PrintHistory().printHistory_list().size();
    const fs::path refused = m_hot / "a_refused.prn";
    const fs::path whole = m_hot / "b_whole.prn";
    bool answered = false;
    bool printedWhileOpen = false;
    std::wstring told;
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, [&](UiTestKit::ModalContext& box) {
        told = box.record().text;
        self::Print_Write(whole, pipeline::EHotFolderFile::Whole);
        const int from = m_requests->Get();
        // Printed, or the queue asked again and again without the whole file being taken.
        UiTestKit::waitUntil(
            [&] {
                return (self::Printed(historyBefore, whole) == 1 && pipeline::HotFolder_Quiet()) ||
                       (m_requests->Get() >= from + self::kRequestsHeld &&
                        !Osmiral::PrintElementManager_get().Exist_File(FileHelper::wide_path_get(whole)));
            },
            self::kWait_ms);
        printedWhileOpen = self::Printed(historyBefore, whole) == 1;
        answered = true;
        box.close(IDOK);
    });
    ASSERT_NO_FATAL_FAILURE(self::Print_Write(refused, pipeline::EHotFolderFile::Refused));
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return answered && UiTestKit::modalsPending() == 0; }, self::kWait_ms));
    EXPECT_TRUE(printedWhileOpen) << "the whole file waited for the box";
    EXPECT_NE(told.find(L"720"), std::wstring::npos) << FileHelper::native_path_get(told);

    // After OK: more searches, no box (the kit fails an unscripted one), nothing more printed.
    const int from = m_requests->Get();
    EXPECT_TRUE(UiTestKit::waitUntil([&] { return m_requests->Get() >= from + self::kSearchesAfter; }, self::kWait_ms));
    EXPECT_TRUE(UiTestKit::waitUntil([&] { return self::Printed(historyBefore, whole) == 1 && !fs::exists(whole); }, self::kWait_ms));
    EXPECT_TRUE(fs::exists(refused));
    EXPECT_EQ(self::Printed(historyBefore, refused), 0u);
    EXPECT_EQ(UiTestKit::modalsSeen().size(), 1u);
    EXPECT_EQ(self::Count(mark.Text(), "the machine does not print it, passed over while unchanged"), 1u) << mark.Text();
}

// Two refused print files met by one search (moved in together, in one folder): their boxes come one
// after the other while the window's end is not accepted; once it is accepted while the first box is
// open, no second box is made (its reason is in the Error log, the file stays).
TEST_P(MainWindowHotFolderBoxStackTest, ABoxHeldByTheSearchIsNotShownOnceTheEndIsAccepted)
{
    namespace self = mainwindowhotfolderbox;
    namespace fs = std::filesystem;
    ASSERT_NO_FATAL_FAILURE(Open());
    for (const bool endAccepted : {false, true})
    {
        SCOPED_TRACE(endAccepted ? "the end accepted in the first box" : "the end not accepted");
        const std::string folder = endAccepted ? "ending" : "open";
        const settingstest::CErrorLogMark mark;
        const self::CBoxesShown shown;
        const size_t seen = UiTestKit::modalsSeen().size();
        bool answered = false;
        UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, [&](UiTestKit::ModalContext& box) {
            if (endAccepted)
                m_window->Close_Confirmed();
            answered = true;
            box.close(IDOK);
        });
        if (!endAccepted)
            UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
        const fs::path aside = m_hot.parent_path() / folder;
        fs::create_directories(aside);
        ASSERT_NO_FATAL_FAILURE(self::Print_Write(aside / "y720a.prn", pipeline::EHotFolderFile::Refused));
        ASSERT_NO_FATAL_FAILURE(self::Print_Write(aside / "y720b.prn", pipeline::EHotFolderFile::Refused));
        fs::rename(aside, m_hot / folder);
        ASSERT_TRUE(UiTestKit::waitUntil([&] { return answered && UiTestKit::modalsPending() == 0; }, self::kWait_ms));
        // The loop that shows the held texts ran on as the first box returned.
        UiTestKit::pump();
        EXPECT_EQ(UiTestKit::modalsSeen().size() - seen, endAccepted ? 1u : 2u);
        EXPECT_EQ(shown.Get(), endAccepted ? 1 : 2);
        EXPECT_EQ(self::Count(mark.Text(), "the machine does not print it, passed over while unchanged"), 2u) << mark.Text();
        EXPECT_EQ(m_window->Close_Accepted(), endAccepted);
        EXPECT_TRUE(fs::exists(m_hot / folder / "y720a.prn"));
        EXPECT_TRUE(fs::exists(m_hot / folder / "y720b.prn"));
    }
}

// A print file whose name does not convert, beside each file the search passes over.
TEST_P(MainWindowHotFolderBoxStackTest, ABadlyNamedFileIsNamedOnceByEachListing)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    pipeline::SHotFolderNamesFront front;
    front.wait = [](const std::function<bool()>& done) { return UiTestKit::waitUntil(done, mainwindowhotfolderbox::kWait_ms); };
    // Posted on the UI thread, the request is handled inside the post.
    front.search = [] { EXPECT_TRUE(CM_Helper::post_message(EBrannochId::HotFolderFile_Search, nullptr, 0)); };
    front.refusalTold = [] { UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK)); };
    front.errorLog = &settingstest::ErrorLog_Read;
    for (const pipeline::SHotFolderNamesRow& row : pipeline::HotFolderNames_Rows())
    {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(pipeline::HotFolderNames_RowRun(row, pipeline::Seed_Machine(), front), "");
    }
    m_window.reset();
}

INSTANTIATE_TEST_SUITE_P(Windows, MainWindowHotFolderBoxStackTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "MainWindow" : "MainApp");
                         });
