// The newcomer's first print through the Qt host's main window: the start folder seeded as scripts/run
// seeds run/ (the program it calls), the stack on the emulated printer, the sample job chosen from the
// add-job dialog's listing, printed by the print action to its end, its record in the print history
// and what the printer received decoded back to the file exactly; nothing on the way tells the
// operator of a failure. And the window's end while the sample prints looped: the operator's close
// asks, the end a signal asks for cancels it without a question.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTest>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "BoostXmlSerialize_Base.h"
#include "CEmuPrinter.h"
#include "CM_Helper.h"
#include "CSerialize_PrintHistory.h"
#include "CTiberonClock.h"
#include "DLM_Helper.h"
#include "EFallowmere.h"
#include "EPrintElementStatus.h"
#include "EmuMotion.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "JobInformation.h"
#include "LumbrelTestSupport.h"
#include "MainWindowSeededFixture.h"
#include "Osmiral.h"
#include "PS_Helper.h"
#include "PWC_Helper.h"
#include "PipelineDecoder.h"
#include "PipelinePrinter.h"
#include "PipelineSeed.h"
#include "PrintElementManager.h"
#include "PrintElement_Job.h"
#include "PrintJobListControl.h"
#include "SPrintHistoryRecord.h"
#include "Tolvar_MainApp.h"
#include "UiMachine.h"
#include "UiMachineStack.h"
#include "UiTestKit.h"

namespace fs = std::filesystem;

namespace
{
constexpr int64_t MainWindowSeededPrint_Wait_ms = 600000;

std::wstring MainWindowSeededPrint_FileOf(const std::shared_ptr<PrintElement_Base>& job)
{
    const auto* element = dynamic_cast<const PrintElement_Job*>(job.get());
    return element && element->JobInformation_Get() ? element->JobInformation_Get()->JobFileFullPath() : std::wstring();
}

// The operator's choice in the add-job dialog: to the start folder (where the dialog opens when no
// file was chosen before in a start from it), then a click on the sample's row in the listing.
UiTestKit::ModalAnswer MainWindowSeededPrint_ChooseListed(const fs::path& sample)
{
    return [sample](UiTestKit::ModalContext& modal) {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
        {
            ADD_FAILURE() << "no file dialog is active";
            modal.cancel();
            return;
        }
        const QString folder = QString::fromStdWString(fs::absolute(sample).parent_path().wstring());
        if (dialog->directory().absolutePath() != folder)
            dialog->setDirectory(folder);
        std::string why;
        if (!LumbrelTest::FileDialog_ChooseListed(dialog, QString::fromStdWString(sample.filename().wstring()), why))
        {
            ADD_FAILURE() << why << "; listed in " << dialog->directory().path().toStdString() << ": "
                          << LumbrelTest::FileDialog_Listing(dialog).join(QLatin1Char(' ')).toStdString();
            modal.cancel();
        }
    };
}

class MainWindowSeededPrintTest : public MainWindowSeededFixture
{
};
} // namespace

TEST_F(MainWindowSeededPrintTest, SampleJobPrintsOnTheSeededMachine)
{
    std::string error;
    ASSERT_TRUE(pipeline::Seeded_Make(SEED_START_FOLDER, m_folder, error)) << error;
    const pipeline::CFailureWatch failures;
    const UiTestKit::UiMachine machine(m_folder, UiTestKit::UiMachine::ETier::Stack);
    ASSERT_TRUE(machine.stackUp());
    // The board takes the data as fast as it comes and keeps it for the decoding.
    CEmuPrinter& emu = CEmuPrinter::Instance();
    emu.BulkSink_CountOnly_Set(false);
    emu.PrintRing_ReadRate_Set(CEmuPrinter::PrintRing_ReadAtOnce);
    m_window = std::make_unique<Tolvar_MainApp>();
    m_window->show();
    ASSERT_TRUE(UiTestKit::waitUntil(pipeline::Printer_Idle, MainWindowSeededPrint_Wait_ms))
        << "the printer never became ready";
    EXPECT_EQ(failures.Told(), "") << "during the start";
    EXPECT_TRUE(failures.WaveWritten()) << "the start wrote the head board's waveforms";

    const fs::path sample = FileHelper::fs_path(BoostXmlHelper::StartFolder_Get()) / pipeline::kSampleFile;
    pipeline::SRaster raster;
    ASSERT_TRUE(pipeline::Raster_Read(sample.wstring(), raster, error)) << error;
    const pipeline::SMachine seeded = pipeline::Seed_Machine();
    const pipeline::SDecodeShape shape = pipeline::SDecodeShape::Of(seeded, raster.width, raster.height);
    emu.HeadJetOut_WordsPerFire_Set(static_cast<uint32_t>(std::max(1, shape.FireBytes() / 2)));

    UiTestKit::expectModal(UiTestKit::EModalKind::FileDialog, MainWindowSeededPrint_ChooseListed(sample));
    m_window->Action_AddJob()->trigger();
    std::shared_ptr<PrintElement_Base> job;
    ASSERT_TRUE(UiTestKit::waitUntil([&] {
        for (const auto& element : Osmiral::PrintElementManager_get().PrintElement_list())
            if (MainWindowSeededPrint_FileOf(element) == sample.wstring())
                job = element;
        return job != nullptr;
    })) << "the sample job is not on the list";

    const size_t historyBefore = GC_Helper::PrintHistory().printHistory_list().size();
    emu.Records_Clear();
    emu.Flatbed_Records_Clear();
    CEmuMotion::Instance().Moves_Clear();
    ASSERT_TRUE(m_window->Action_PrintJob()->isEnabled());
    const int64_t started_ms = CTiberonClock::Now_ms();
    m_window->Action_PrintJob()->trigger();
    ASSERT_TRUE(
        UiTestKit::waitUntil([&] { return GC_Helper::PrintHistory().printHistory_list().size() > historyBefore; },
                             MainWindowSeededPrint_Wait_ms))
        << "the sample job's print never ended";
    const int64_t printed_ms = CTiberonClock::Now_ms() - started_ms;
    ASSERT_TRUE(UiTestKit::waitUntil(pipeline::Printer_Idle, MainWindowSeededPrint_Wait_ms));
    EXPECT_EQ(job->print_progress(), 100.0f);

    const std::vector<SPrintHistoryRecord> history = GC_Helper::PrintHistory().printHistory_list();
    ASSERT_EQ(history.size(), historyBefore + 1);
    EXPECT_EQ(history.back().jobFullPath(), sample.wstring());
    EXPECT_FALSE(history.back().jobCancel());
    pipeline::CDecoder decoder(shape);
    ASSERT_TRUE(pipeline::Usb_Decode(decoder, seeded, error)) << error;
    EXPECT_EQ(decoder.Compare(raster), "");
    EXPECT_EQ(decoder.FiredTwice(), 0);
    EXPECT_EQ(decoder.Outside(), 0);
    EXPECT_EQ(failures.Told(), "") << "during the start or the print";
    for (const UiTestKit::ModalRecord& modal : UiTestKit::modalsSeen())
        EXPECT_EQ(modal.kind, UiTestKit::EModalKind::FileDialog) << std::string(modal.title.begin(), modal.title.end());
    std::cout << "[ sample ] the Qt host printed it in " << printed_ms << " ms of the emulated printer's clock ("
              << CTiberonClock::SpeedFactor_Get() << " times real time)\n";
    m_window.reset();
}

namespace
{
// While the sample prints, the feed axis never comes to rest, so that the copy under way cannot end
// while the close question is open, however late it is answered; the print's abort, which the
// confirmed end's cancel posts, lets it rest again, so that the end's wait for the print is met.
class MainWindowSeededPrint_FeedHeld
{
public:
    MainWindowSeededPrint_FeedHeld()
    {
        Rest(false);
        m_added = CM_Helper::Callback_Add(this, &MainWindowSeededPrint_FeedHeld::On_Message);
    }
    ~MainWindowSeededPrint_FeedHeld()
    {
        if (m_added)
            CM_Helper::Callback_Remove(this, &MainWindowSeededPrint_FeedHeld::On_Message);
        Rest(true);
    }
    MainWindowSeededPrint_FeedHeld(const MainWindowSeededPrint_FeedHeld&) = delete;
    MainWindowSeededPrint_FeedHeld& operator=(const MainWindowSeededPrint_FeedHeld&) = delete;

    bool Added() const { return m_added; }

private:
    static void Rest(bool rests)
    {
        for (const EEmuMotor motor : {EEmuMotor::Y0, EEmuMotor::Y1})
            CEmuPrinter::Instance().Motor_Fault_Set(motor, rests ? EEmuMotorFault::None : EEmuMotorFault::NeverRests);
    }
    static bool On_Message(void*, EBrannochId id, const unsigned char*, unsigned int)
    {
        if (id == EBrannochId::Print_Abort)
            Rest(true);
        return true;
    }

    bool m_added = false;
};

class MainWindowSeededPrintLoopedTest : public MainWindowSeededFixture, public ::testing::WithParamInterface<int>
{
};
} // namespace

// The sample looped twenty times: the operator's close asks and No, however late, keeps it printing;
// the end the host makes of a signal asks nothing, and the print is cancelled (so recorded) with no
// copy after it.
TEST_P(MainWindowSeededPrintLoopedTest, TheConfirmedEndCancelsTheLoopedSampleWithoutAQuestion)
{
    const int answerDelay_ms = GetParam();
    std::string error;
    ASSERT_TRUE(pipeline::Seeded_Make(SEED_START_FOLDER, m_folder, error)) << error;
    const UiTestKit::UiMachine machine(m_folder, UiTestKit::UiMachine::ETier::Stack);
    ASSERT_TRUE(machine.stackUp());
    m_window = std::make_unique<Tolvar_MainApp>();
    m_window->show();
    ASSERT_TRUE(UiTestKit::waitUntil(pipeline::Printer_Idle, MainWindowSeededPrint_Wait_ms))
        << "the printer never became ready";
    const fs::path sample = FileHelper::fs_path(BoostXmlHelper::StartFolder_Get()) / pipeline::kSampleFile;
    std::shared_ptr<PrintElement_Base> job;
    ASSERT_TRUE(m_window->JobList_Get()->PrintElement_Add(sample.wstring(), job));
    const size_t historyBefore = GC_Helper::PrintHistory().printHistory_list().size();
    const MainWindowSeededPrint_FeedHeld feed;
    ASSERT_TRUE(feed.Added());
    m_window->Add_JobQueue(20);
    ASSERT_TRUE(UiTestKit::waitUntil([] { return PS_Helper::Fallowmere_IsPrinting(); }, MainWindowSeededPrint_Wait_ms))
        << "the looped sample never printed";

    const size_t modalsBefore = UiTestKit::modalsSeen().size();
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, [answerDelay_ms](UiTestKit::ModalContext& modal) {
        // The operator reads the question first.
        QTest::qWait(answerDelay_ms);
        UiTestKit::clickButtonAnswer(L"&No")(modal);
    });
    EXPECT_FALSE(m_window->close());
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_TRUE(PS_Helper::Fallowmere_IsPrinting());
    EXPECT_EQ(GC_Helper::PrintHistory().printHistory_list().size(), historyBefore) << "the print went on";

    m_window->Close_Confirmed();
    EXPECT_FALSE(m_window->isVisible());
    EXPECT_EQ(UiTestKit::modalsSeen().size(), modalsBefore + 1) << "the confirmed end asked";
    ASSERT_TRUE(UiTestKit::waitUntil(pipeline::Printer_Idle, MainWindowSeededPrint_Wait_ms));
    // What the queue thread may still record of the cancelled copy lands before it is idle again.
    ASSERT_TRUE(UiTestKit::waitUntil([] { return !Osmiral::PrintQueueManager_get().CurElement_Get(); },
                                     MainWindowSeededPrint_Wait_ms));
    const std::vector<SPrintHistoryRecord> history = GC_Helper::PrintHistory().printHistory_list();
    ASSERT_EQ(history.size(), historyBefore + 1) << "one copy began, none after the cancel";
    EXPECT_EQ(history.back().jobFullPath(), sample.wstring());
    EXPECT_TRUE(history.back().jobCancel());
    m_window.reset();
}

// The No at once, a moment late and late: the real time of the operator's answer.
INSTANTIATE_TEST_SUITE_P(AnswerDelays, MainWindowSeededPrintLoopedTest, ::testing::Values(0, 200, 1000),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "No_after_" + std::to_string(info.param) + "ms";
                         });
