// The settings import and export page: the bar and the label follow every progress message on the
// bus, also from other threads; the file operations store the chosen folder and export or import the
// whole configuration, a cancelled dialog doing nothing; the image goes to the emulated main board and
// comes back (registers on the packet link, both flash copies on USB; an erased flash is told as a
// data error), one transfer at a time, the window staying while one runs.
#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BLW_Helper.h"
#include "CC_LocalString.h"
#include "CEmuPrinter.h"
#include "CM_Helper.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_GeneralConfig.h"
#include "CTiberonClock.h"
#include "DravikFixture.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "LocalStringEarlierMap.h"
#include "LumbrelTestSupport.h"
#include "SettingImportExport_Control.h"
#include "SettingsDialogTest.h"
#include "SettingsImageWrites.h"
#include "SettingsImage_Reader.h"
#include "SettingsTestSupport.h"
#include "StringUtils.h"
#include "UiMachine.h"
#include "UiMachineStack.h"
#include "UiTestKit.h"

namespace
{
namespace fs = std::filesystem;

void SettingImportExportTest_XInit(float mm)
{
    SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
    x.xInitPos_mm = mm;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, true));
}

float SettingImportExportTest_XInit()
{
    return GC_Helper::AxisParam().AxisCommon_x().xInitPos_mm;
}

void SettingImportExportTest_Progress(float percent)
{
    ASSERT_TRUE(CM_Helper::post_message(EBrannochId::Progress_Value, &percent, static_cast<int>(sizeof(percent))));
}

// Holds a transfer's worker in its first progress message until the page says it stops: the page is
// destroyed while the transfer runs, whatever the threads' pace.
struct SettingImportExportTest_StopAtFirstProgress
{
    SettingImportExport_Control* page = nullptr;
    std::atomic<bool> reached{false};

    static bool OnBus(void* context, EBrannochId id, const unsigned char*, unsigned int)
    {
        auto* self = static_cast<SettingImportExportTest_StopAtFirstProgress*>(context);
        if (id != EBrannochId::Progress_Value || self->reached.exchange(true))
            return true;
        // The page is in its destructor until this worker has ended: it is there to ask.
        const int64_t until = CTiberonClock::Now_ms() + 60000;
        while (!self->page->stopping() && CTiberonClock::Now_ms() < until)
            CTiberonClock::Sleep_ms(10);
        return true;
    }
};

class QtSettingImportExport : public ::testing::Test
{
protected:
    void TearDown() override { m_page.reset(); }
    SettingImportExport_Control* open()
    {
        m_page = std::make_unique<SettingImportExport_Control>();
        m_page->show();
        return m_page.get();
    }
    static fs::path folder() { return settingstest::StartFolder() / "exports"; }

    UiTestKit::UiMachine m_machine{"usb3-default"};
    std::unique_ptr<SettingImportExport_Control> m_page;
};

// One page on a board; its board buttons pressed and each transfer waited for.
template <class TBase>
class SettingImportExportTest_OnBoard : public TBase
{
protected:
    void TearDown() override
    {
        if (m_page)
        {
            EXPECT_TRUE(QTest::qWaitFor([&] { return !m_page->busy(); }, 60000));
        }
        m_page.reset();
        TBase::TearDown();
    }
    SettingImportExport_Control* open()
    {
        m_page = std::make_unique<SettingImportExport_Control>();
        m_page->show();
        return m_page.get();
    }
    // Clicks the button and waits for the transfer's end and for its progress to reach the page.
    void press(QPushButton* button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !m_page->busy(); }, 60000));
        QCoreApplication::processEvents();
    }
    // The export to the board with the X init position at 77.5: told with 412 alone.
    void exportTold()
    {
        SettingImportExportTest_XInit(77.5f);
        const UiTestKit::BusRecorder bus;
        press(m_page->currentToBoard_Button());
        EXPECT_EQ(settingsdialogtest::Notices_Of(bus),
                  std::vector<std::u16string>{StringUtils::wstring_2_u16string(LocalStringEarlierMap::StringResource(412))});
    }
    // After that export: the bar at 100; the import restores the position changed since, and saves it.
    void importRestores()
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return m_page->progressBar()->value() == 100; }, 10000));
        SettingImportExportTest_XInit(1.0f);
        press(m_page->boardToCurrent_Button());
        EXPECT_EQ(SettingImportExportTest_XInit(), 77.5f);
        UiTestKit::UiMachine::reloadSettings();
        EXPECT_EQ(SettingImportExportTest_XInit(), 77.5f) << "saved, not only in memory";
    }

    std::unique_ptr<SettingImportExport_Control> m_page;
};

// The page on the packet link's emulated main board.
class QtSettingImportExportBoard : public SettingImportExportTest_OnBoard<draviktest::DravikStackTest>
{
protected:
    void SetUp() override { ASSERT_TRUE(Stack_Start(ECommunicationType::NetWork)); }

    UiTestKit::UiMachine m_machine{"packet-link"};
};

// The page on the emulated printer's USB face (the seeded machine's link).
class QtSettingImportExportUsb : public SettingImportExportTest_OnBoard<::testing::Test>
{
protected:
    void SetUp() override
    {
        UiTestKit::UiMachineStack_Install();
        Stack_Up();
    }
    void TearDown() override
    {
        SettingImportExportTest_OnBoard<::testing::Test>::TearDown();
        m_machine.reset();
    }
    // A fresh machine and stack (a refused flash page takes the link down).
    void Stack_Up()
    {
        m_machine.reset();
        m_machine = std::make_unique<UiTestKit::UiMachine>("usb3-default", UiTestKit::UiMachine::ETier::Stack);
        ASSERT_TRUE(m_machine->stackUp());
    }

    std::unique_ptr<UiTestKit::UiMachine> m_machine;
};

// A page destroyed with its parent (no close event) while the button's transfer runs, held at its
// first progress message until the page asks it to stop: the worker stopped and ended before the
// destructor returned, no message 6, and the board counter (writes) unchanged since. The count of
// writes made while the page lived.
size_t SettingImportExportTest_DestroyedDuring(QPushButton* (SettingImportExport_Control::*button)() const,
                                               const char* ended, const std::function<size_t()>& writes)
{
    auto parent = std::make_unique<QWidget>();
    SettingImportExportTest_StopAtFirstProgress hold;
    hold.page = new SettingImportExport_Control(parent.get());
    parent->show();
    EXPECT_TRUE(CM_Helper::Callback_Add(&hold, &SettingImportExportTest_StopAtFirstProgress::OnBus));
    const size_t before = writes();
    const UiTestKit::BusRecorder bus;
    const settingstest::CErrorLogMark errors;
    QTest::mouseClick((hold.page->*button)(), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return hold.reached.load(); }, 60000));
    parent.reset();
    const size_t written = writes() - before;
    EXPECT_TRUE(errors.Has("failure: the transfer was stopped")) << errors.Text();
    EXPECT_TRUE(errors.Has(ended)) << "the worker ended before the page went";
    EXPECT_TRUE(settingsdialogtest::Notices_Of(bus).empty()) << "no message 6";
    EXPECT_TRUE(CM_Helper::Callback_Remove(&hold, &SettingImportExportTest_StopAtFirstProgress::OnBus));
    QCoreApplication::processEvents();
    EXPECT_EQ(writes() - before, written);
    return written;
}
} // namespace

TEST_F(QtSettingImportExport, TheBarAndTheLabelFollowEveryProgressMessage)
{
    SettingImportExport_Control* page = open();
    Info_SettingImportExport::SDisplayData texts;
    ASSERT_TRUE(Info_SettingImportExport::DisplayData_get(texts));
    EXPECT_EQ(page->currentToFile_Button()->text().toStdWString(), texts.exportFileText);
    EXPECT_EQ(page->boardToCurrent_Button()->text().toStdWString(), texts.importBoardText);
    EXPECT_EQ(page->progress_Label()->text().toStdWString(), texts.tipText);
    EXPECT_EQ(page->progressBar()->maximum(), 100);
    EXPECT_FALSE(page->progressBar()->isTextVisible());

    SettingImportExportTest_Progress(37.5f);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->progressBar()->value() == 37; }, 10000));
    EXPECT_EQ(page->progress_Label()->text(), QStringLiteral("37.50%"));
    std::thread([] { SettingImportExportTest_Progress(80.25f); }).join();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->progressBar()->value() == 80; }, 10000));
    EXPECT_EQ(page->progress_Label()->text(), QStringLiteral("80.25%"));
    // Other messages leave it.
    ASSERT_TRUE(CM_Helper::post_message_Text(L"hello"));
    QCoreApplication::processEvents();
    EXPECT_EQ(page->progressBar()->value(), 80);
}

TEST_F(QtSettingImportExport, TheFileOperationsStoreTheFolderAndMoveTheWholeConfiguration)
{
    fs::create_directories(folder());
    SettingImportExportTest_XInit(33.0f);
    SettingImportExport_Control* page = open();
    const std::wstring file = (folder() / "mine.dat").wstring();
    UiTestKit::expectModal(UiTestKit::EModalKind::FileDialog, UiTestKit::acceptFilesAnswer({file}));
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
    EXPECT_TRUE(page->m_button_Config_Current_2_File_clicked());
    ASSERT_TRUE(fs::is_regular_file(file));
    EXPECT_EQ(UiTestKit::modalsSeen().back().text, LocalStringEarlierMap::StringResource(412));
    EXPECT_EQ(fs::path(GC_Helper::GeneralConfig().PreviousFilePath()), fs::path(file));

    SettingImportExportTest_XInit(2.0f);
    const UiTestKit::BusRecorder bus;
    UiTestKit::expectModal(UiTestKit::EModalKind::FileDialog, UiTestKit::acceptFilesAnswer({file}));
    EXPECT_TRUE(page->m_button_Config_File_2_Current_clicked());
    EXPECT_EQ(SettingImportExportTest_XInit(), 33.0f);
    EXPECT_EQ(settingsdialogtest::Notices_Of(bus).size(), 1u) << "the import tells its outcome on the bus";
}

TEST_F(QtSettingImportExport, ACancelledDialogStoresNoFolderAndShowsNoBox)
{
    SettingImportExport_Control* page = open();
    const std::wstring before = GC_Helper::GeneralConfig().PreviousFilePath();
    const UiTestKit::BusRecorder bus;
    UiTestKit::expectModal(UiTestKit::EModalKind::FileDialog, UiTestKit::cancelAnswer());
    EXPECT_FALSE(page->m_button_Config_Current_2_File_clicked());
    UiTestKit::expectModal(UiTestKit::EModalKind::FileDialog, UiTestKit::cancelAnswer());
    EXPECT_FALSE(SettingImportExport_Control::Setting_File_2_Current(page));
    EXPECT_EQ(GC_Helper::GeneralConfig().PreviousFilePath(), before);
    EXPECT_EQ(UiTestKit::modalsSeen().size(), 2u) << "only the two dialogs";
    EXPECT_TRUE(settingsdialogtest::Notices_Of(bus).empty());
}

TEST_F(QtSettingImportExportBoard, TheSettingsGoToTheRegistersAndComeBack)
{
    open();
    exportTold();
    EXPECT_TRUE(fs::is_regular_file(FileHelper::fs_path(BLW_Helper::StartFolder_Get()) / "Temp" / "temp.dat"));
    const std::vector<SEmuPacketRegAccess> writes = SettingsImage_Writes();
    ASSERT_GE(writes.size(), 3u);
    const uint32_t length = writes.front().Value;
    EXPECT_EQ(writes.front().Register, SettingsImage_Reader::Register_Length);
    EXPECT_EQ(writes.size(), 2 + (length + 3) / 4) << "the length, the data words, the CRC";
    EXPECT_EQ(writes.back().Register, SettingsImage_Reader::Register_Length + 1 + (length + 3) / 4);
    importRestores();
}

TEST_F(QtSettingImportExportBoard, WhileATransferRunsTheBoardButtonsAreRefusedAndTheWindowStays)
{
    SettingImportExport_Control* page = open();
    // A data register the board does not answer keeps the export waiting for its reply, the whole
    // time-out of it at the real clock's pace.
    CTiberonClock::SpeedFactor_Set(1.0);
    SEmuPacketFault fault{.Kind = EEmuPacketFaultKind::RegWriteUnanswered};
    fault.Register = SettingsImage_Reader::Register_Length + 2;
    draviktest::Emu().Fault_Inject(fault);
    const settingstest::CErrorLogMark errors;
    QTest::mouseClick(page->currentToBoard_Button(), Qt::LeftButton);
    ASSERT_TRUE(page->busy());
    EXPECT_FALSE(page->m_button_Config_EEprom_2_Current_clicked());
    EXPECT_FALSE(page->m_button_Config_Current_2_EEprom_clicked());
    EXPECT_FALSE(page->close()) << "the window stays while the transfer runs";
    EXPECT_TRUE(page->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page->busy(); }, 60000));
    EXPECT_TRUE(errors.Has("failure: the settings to the board"));
    EXPECT_TRUE(errors.Has("a transfer runs already"));

    // The half-written image is refused by its check; nothing is imported.
    SettingImportExportTest_XInit(6.0f);
    press(page->boardToCurrent_Button());
    EXPECT_EQ(SettingImportExportTest_XInit(), 6.0f);
    EXPECT_TRUE(page->close());
}

// A page destroyed with its parent (no close event) while a transfer runs: the worker stops before its
// next register and is joined; an import imports nothing and leaves no temporary file, an export
// writes no register after the page is gone, and neither posts message 6.
TEST_F(QtSettingImportExportBoard, DestroyedWithItsParentDuringATransferTheWorkerStopsAndIsJoined)
{
    SettingImportExportTest_XInit(77.5f);
    ASSERT_TRUE(SettingImportExport_Control::Setting_Current_2_EEprom()) << "an image on the board to import";
    const fs::path temp = FileHelper::fs_path(SettingImportExport_Control::TempFile_Path());
    fs::remove(temp);
    SettingImportExportTest_XInit(6.0f);
    const struct
    {
        const char* what;
        bool import;
        QPushButton* (SettingImportExport_Control::*button)() const;
        const char* ended;
    } transfers[] = {
        {"import", true, &SettingImportExport_Control::boardToCurrent_Button, "failure: the board's image"},
        {"export", false, &SettingImportExport_Control::currentToBoard_Button, "failure: the settings to the board"},
    };
    for (const auto& transfer : transfers)
    {
        SCOPED_TRACE(transfer.what);
        const size_t written = SettingImportExportTest_DestroyedDuring(transfer.button, transfer.ended,
                                                                       [] { return SettingsImage_Writes().size(); });
        if (transfer.import)
        {
            EXPECT_EQ(written, 0u);
            EXPECT_FALSE(fs::exists(temp)) << "no temporary file";
            EXPECT_EQ(SettingImportExportTest_XInit(), 6.0f) << "nothing imported";
            UiTestKit::UiMachine::reloadSettings();
            EXPECT_EQ(SettingImportExportTest_XInit(), 6.0f);
        }
        else
        {
            EXPECT_EQ(written, 2u) << "the length and the first data register, no more";
        }
    }
}

// On USB the export writes the flash form into both copies, then 412; the import reads it back.
TEST_F(QtSettingImportExportUsb, TheSettingsGoToBothFlashCopiesAndComeBack)
{
    open();
    exportTold();
    const SSettingsImage_Flash flash = SettingsImage_Flash();
    ASSERT_GT(flash.length, 0u);
    ASSERT_LE(flash.length, SettingsImage_Reader::Flash_MaxLength);
    EXPECT_EQ(flash.primary, flash.backup);
    EXPECT_TRUE(SettingsImage_Writes().empty()) << "no register of the packet form";
    importRestores();
}

// A flash page the board refuses: its copy's text, no 412, the failure logged. The refusal takes the
// link down, so each row has a stack of its own.
TEST_F(QtSettingImportExportUsb, ARefusedFlashPageIsToldWithItsCopysTextAndNoSuccess)
{
    const struct
    {
        const char* copy;
        uint32_t skip; // flash commands answered before the refusal
        std::vector<int> text;
    } rows[] = {
        {"primary", 0, {502, 94, 145}},
        {"backup", 1, {502, 82, 94, 145}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.copy);
        m_page.reset();
        Stack_Up();
        SettingImportExport_Control* page = open();
        CEmuPrinter::Instance().RegisterFault_Inject(
            {.Address = 0x40D0, .Write = true, .Count = SEmuRegisterFault::Forever, .Skip = row.skip});
        const UiTestKit::BusRecorder bus;
        const settingstest::CErrorLogMark errors;
        press(page->currentToBoard_Button());
        EXPECT_TRUE(errors.Has("failure: the settings to the board")) << errors.Text();
        EXPECT_EQ(settingsdialogtest::Notices_Of(bus),
                  std::vector<std::u16string>{StringUtils::wstring_2_u16string(CC_LocalString().StringConnect(row.text))});
        CEmuPrinter::Instance().RegisterFaults_Clear();
    }
}

// An import from a board whose flash holds no image (erased, as on a new machine): both copies are
// tried, each refused for its length, and the operator is told of a data error with that length.
TEST_F(QtSettingImportExportUsb, AnImportFromAnErasedFlashIsToldAsADataError)
{
    for (uint32_t copy : {SettingsImage_Reader::Flash_Copy1, SettingsImage_Reader::Flash_Copy2})
        ASSERT_EQ(CEmuPrinter::Instance().Flash_Get(copy, 4), std::vector<uint8_t>(4, 0xFF)) << copy;
    SettingImportExport_Control* page = open();
    SettingImportExportTest_XInit(6.0f);
    const UiTestKit::BusRecorder bus;
    const settingstest::CErrorLogMark errors;
    press(page->boardToCurrent_Button());
    EXPECT_EQ(settingsdialogtest::Notices_Of(bus),
              std::vector<std::u16string>{u"data error(EEPROM) : Size = 4294967295"});
    EXPECT_TRUE(errors.Has("failure: flash copy at 0: length 4294967295")) << errors.Text();
    EXPECT_TRUE(errors.Has("failure: flash copy at 409600: length 4294967295")) << errors.Text();
    EXPECT_EQ(SettingImportExportTest_XInit(), 6.0f) << "nothing imported";
}

// Destroyed with its parent during a USB export: stopped before its first flash page, none written
// after the page went.
TEST_F(QtSettingImportExportUsb, DestroyedWithItsParentDuringATransferTheWorkerStopsAndIsJoined)
{
    const std::vector<uint8_t> primary = CEmuPrinter::Instance().Flash_Get(SettingsImage_Reader::Flash_Copy1, 64);
    const size_t written = SettingImportExportTest_DestroyedDuring(
        &SettingImportExport_Control::currentToBoard_Button, "failure: the settings to the board",
        [] { return static_cast<size_t>(CEmuPrinter::Instance().Flash_CommandCount()); });
    EXPECT_EQ(written, 0u) << "the stop comes before the first page";
    EXPECT_EQ(CEmuPrinter::Instance().Flash_Get(SettingsImage_Reader::Flash_Copy1, 64), primary);
}

TEST_F(QtSettingImportExport, Shot)
{
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_SettingImportExport_Control_idle", [&] { return open(); });
    SettingImportExport_Control* page = open();
    LumbrelTest::Shot(page, "SettingImportExport_Control", "idle");
    SettingImportExportTest_Progress(42.0f);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->progressBar()->value() == 42; }, 10000));
    LumbrelTest::Shot(page, "SettingImportExport_Control", "progress");
}
