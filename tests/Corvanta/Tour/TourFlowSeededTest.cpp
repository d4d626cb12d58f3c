// The newcomer's first print: the start folder seeded as scripts/run seeds run/ (the program it calls),
// the main window on it on the emulated printer, the sample job added through the toolbar's file
// dialog, printed from the toolbar to its end, its record in the print history and what the printer
// received decoded back to the file exactly; nothing on the way tells the operator of a failure (no
// text, no failed waveform write, no box).
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "BoostXmlSerialize_Base.h"
#include "CEmuPrinter.h"
#include "EBrannochId.h"
#include "FileHelper.h"
#include "CTiberonClock.h"
#include "PipelineSeed.h"
#include "SPrintHistoryRecord.h"
#include "TourFlowSupport.h"
#include "UiTestKit.h"

namespace fs = std::filesystem;

namespace tourtest
{
namespace
{
class TourFlowSeeded : public TourFlow
{
};

TEST_F(TourFlowSeeded, SampleJobPrintsOnTheSeededMachine)
{
    const pipeline::CFailureWatch failures;
    // The window on the seeded folder as it stands: no settings of the flow's own.
    ASSERT_NE(Flow_Open("sample", "usb3-default"), nullptr);
    EXPECT_EQ(failures.Told(), "") << "during the start";
    EXPECT_TRUE(failures.WaveWritten()) << "the start wrote the head board's waveforms";
    Flow_Shot("open");

    // The sample job is the seeded machine's colour bars and scale, small enough to ship with a seeding.
    const fs::path sample = FileHelper::fs_path(BoostXmlHelper::StartFolder_Get()) / pipeline::kSampleFile;
    std::string error;
    ASSERT_TRUE(pipeline::Raster_Read(sample.wstring(), m_fixture, error)) << error;
    EXPECT_TRUE(m_fixture.planes == pipeline::Sample_Raster().planes) << "the sample file holds the sample raster";
    const uintmax_t bytes = fs::file_size(sample);
    EXPECT_LT(bytes, uintmax_t(4) << 20);
    // The USB board counts a fire's bytes as jetted, as Fixture_Write sets it for a fixture.
    const int fireBytes = pipeline::SDecodeShape::Of(m_harness, m_fixture.width, m_fixture.height).FireBytes();
    CEmuPrinter::Instance().HeadJetOut_WordsPerFire_Set(static_cast<uint32_t>(std::max(1, fireBytes / 2)));

    const size_t historyBefore = History().size();
    const std::shared_ptr<PrintElement_Base> job = Job_AddByDialog(sample.wstring());
    ASSERT_TRUE(job);
    Flow_Shot("added");
    const CJobWatch watch(job);
    const int64_t started_ms = CTiberonClock::Now_ms();
    ASSERT_TRUE(Print_Start(job));
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return job->Status_Get() == EPrintElementStatus::Idle && Queue_Idle(); },
                                     TourFlow_Wait_ms))
        << "the sample job's print never ended";
    const int64_t printed_ms = CTiberonClock::Now_ms() - started_ms;
    Flow_Shot("printed");
    EXPECT_TRUE(watch.seen(EPrintElementStatus::Printing));
    EXPECT_EQ(job->print_progress(), 100.0f);

    ASSERT_EQ(History().size(), historyBefore + 1);
    const SPrintHistoryRecord record = History().back();
    EXPECT_EQ(record.jobFullPath(), sample.wstring());
    EXPECT_FALSE(record.jobCancel());
    EXPECT_EQ(Received_Compare(m_fixture), "");
    EXPECT_EQ(failures.Told(), "") << "during the start or the print";
    // Only the file dialog came up.
    for (const UiTestKit::ModalRecord& modal : UiTestKit::modalsSeen())
        EXPECT_EQ(modal.kind, UiTestKit::EModalKind::FileDialog) << std::string(modal.title.begin(), modal.title.end());

    std::cout << "[ sample ] " << m_fixture.width << " x " << m_fixture.height << " pixels, " << bytes << " bytes, printed in "
              << printed_ms << " ms of the emulated printer's clock (" << CTiberonClock::SpeedFactor_Get() << " times real time)\n";
}
} // namespace
} // namespace tourtest
