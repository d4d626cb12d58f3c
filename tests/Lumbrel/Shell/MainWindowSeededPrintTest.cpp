// The newcomer's first print through the Qt host's main window: the start folder seeded as scripts/run
// seeds run/ (the program it calls), the stack on the emulated printer, the sample job added through
// the add-job action's file dialog, printed by the print action to its end, its record in the print
// history and what the printer received decoded back to the file exactly; nothing on the way tells
// the operator of a failure.
#include <gtest/gtest.h>

#include <QAction>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "BoostXmlSerialize_Base.h"
#include "CEmuPrinter.h"
#include "CM_Helper.h"
#include "CSerialize_PrintHistory.h"
#include "DLM_Helper.h"
#include "EFallowmere.h"
#include "EPrintElementStatus.h"
#include "EmuMotion.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "CTiberonClock.h"
#include "Osmiral.h"
#include "PS_Helper.h"
#include "PWC_Helper.h"
#include "PipelineDecoder.h"
#include "PipelinePrinter.h"
#include "PipelineSeed.h"
#include "PrintElementManager.h"
#include "PrintElement_Job.h"
#include "JobInformation.h"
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

class MainWindowSeededPrintTest : public ::testing::Test
{
protected:
    void SetUp() override { UiTestKit::UiMachineStack_Install(); }
    void TearDown() override
    {
        m_window.reset();
        pipeline::Seeded_Remove(m_folder);
    }

    std::string m_folder;
    std::unique_ptr<MainWnd_Base> m_window;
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
    ASSERT_TRUE(UiTestKit::waitUntil(pipeline::Printer_Idle, MainWindowSeededPrint_Wait_ms)) << "the printer never became ready";
    EXPECT_EQ(failures.Told(), "") << "during the start";
    EXPECT_TRUE(failures.WaveWritten()) << "the start wrote the head board's waveforms";

    const fs::path sample = FileHelper::fs_path(BoostXmlHelper::StartFolder_Get()) / pipeline::kSampleFile;
    pipeline::SRaster raster;
    ASSERT_TRUE(pipeline::Raster_Read(sample.wstring(), raster, error)) << error;
    const pipeline::SMachine seeded = pipeline::Seed_Machine();
    const pipeline::SDecodeShape shape = pipeline::SDecodeShape::Of(seeded, raster.width, raster.height);
    emu.HeadJetOut_WordsPerFire_Set(static_cast<uint32_t>(std::max(1, shape.FireBytes() / 2)));

    UiTestKit::expectModal(UiTestKit::EModalKind::FileDialog, UiTestKit::acceptFilesAnswer({sample.wstring()}));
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
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return GC_Helper::PrintHistory().printHistory_list().size() > historyBefore; },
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
