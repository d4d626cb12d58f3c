// A job as the operator prints it: the procedures facade started (the queue thread of the printer
// style), a raster file added to the job list and queued with print_job, printed on the emulated
// printer through the real print interface and decoded back from what the printer received. The
// element goes queued, printing and idle at 100 %, the queue names it and lets it go, the history and
// the area statistic get their entries, and the release ends the queue thread.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "CEmuPrinter.h"
#include "EmuMotion.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_HotFolder.h"
#include "CSerialize_PrintAreaStatistic.h"
#include "CSerialize_PrintHistory.h"
#include "CSerialize_SensorConfig.h"
#include "CTiberonClock.h"
#include "GC_Helper.h"
#include "EJobTaskRemove.h"
#include "PipelineFixture.h"
#include "PipelinePrinter.h"
#include "PipelineQueue.h"

using namespace pipelinetest;

namespace
{
class QueueJobs : public PipelineTest
{
protected:
    bool Usb() const { return m_machine.style >= EPrinterStyle::Lo01 && m_machine.style <= EPrinterStyle::Lo04; }

    // The machine and its raster prepared, the stores of history and area empty, the printer started.
    bool Machine_Start(const SMachine& machine, unsigned seed)
    {
        SRaster raster = Raster_Make(machine, 40, 150);
        Raster_Random(raster, seed);
        if (!Job_Prepare(machine, raster))
            return false;
        EXPECT_TRUE(GC_Helper::PrintHistory().printHistory_list_Set({}, false));
        EXPECT_TRUE(GC_Helper::PrintAreaStatistic().PrintAreaParam_list_Set({}, false));
        m_path = (std::filesystem::current_path() / "jobs" / "pipeline.prt").wstring();
        std::string error;
        const SDecodeShape shape = SDecodeShape::Of(m_machine, m_raster.width, m_raster.height);
        const bool started = Usb() ? m_printer.Start_Usb(shape.FireBytes(), 10, false, error)
                                   : m_printer.Start(m_machine.channels, 10, false, error);
        EXPECT_TRUE(started) << error;
        return started;
    }

    // What the printer received since its records were cleared, against the raster; empty when equal.
    std::string Decoded_Difference()
    {
        CDecoder decoder(SDecodeShape::Of(m_machine, m_raster.width, m_raster.height));
        std::string error;
        if (!(Usb() ? Usb_Decode(decoder, m_machine, error) : Packet_Decode(decoder, m_machine, error)))
            return "not decodable: " + error;
        std::string difference = decoder.Compare(m_raster, 0);
        if (difference.empty() && decoder.FiredTwice() > 0)
            difference = std::to_string(decoder.FiredTwice()) + " pixels fired twice";
        return difference;
    }

    static void Printed_Expect(const SQueueResult& result)
    {
        EXPECT_TRUE(result.initialized);
        EXPECT_TRUE(result.print.ended) << result.print.errorLog;
        EXPECT_TRUE(result.print.Has(EBrannochId::Job_Complete)) << result.print.errorLog;
        EXPECT_TRUE(result.print.protocolErrors.empty()) << result.print.protocolErrors.front();
        EXPECT_TRUE(result.released) << "the queue thread did not end";
    }

    CEmulatedPrinter m_printer;
    std::wstring m_path;
};

SMachine Style_Machine(EPrinterStyle style)
{
    SMachine machine;
    machine.style = style;
    if (style == EPrinterStyle::Lo02)
    {
        machine.kind = 12;
        machine.bitsPerPixel = 2;
    }
    return machine;
}
} // namespace

// Once on the default queue thread (Ve01, packet face) and once on the flatbed one of Lo02 (USB face).
TEST_F(QueueJobs, AJobThroughTheQueue)
{
    for (const EPrinterStyle style : {EPrinterStyle::Ve01, EPrinterStyle::Lo02})
    {
        SCOPED_TRACE(style == EPrinterStyle::Ve01 ? "Ve01" : "Lo02");
        ASSERT_TRUE(Machine_Start(Style_Machine(style), 31u));
        const SQueueResult result = Queue_Print(m_path);
        Printed_Expect(result);
        EXPECT_EQ(Decoded_Difference(), "");

        ASSERT_FALSE(result.changes.empty());
        EXPECT_EQ(result.changes.front().first, EPrintElementStatus::Queued);
        EXPECT_NE(std::find_if(result.changes.begin(), result.changes.end(),
                               [](const auto& c) { return c.first == EPrintElementStatus::Printing; }),
                  result.changes.end());
        EXPECT_EQ(result.changes.back().first, EPrintElementStatus::Idle);
        EXPECT_FLOAT_EQ(result.changes.back().second, 100.0f);
        ASSERT_EQ(result.current.size(), 2u);
        EXPECT_EQ(result.current[0], result.element);
        EXPECT_EQ(result.current[1], nullptr);
        EXPECT_TRUE(result.hotFolderDone.empty());

        const auto history = GC_Helper::PrintHistory().printHistory_list();
        ASSERT_EQ(history.size(), 1u);
        EXPECT_EQ(std::filesystem::path(history[0].jobFullPath()), std::filesystem::path(m_path));
        EXPECT_EQ(GC_Helper::PrintAreaStatistic().PrintAreaParam_list().size(), 1u);
        m_printer.Stop();
    }
}

// A job of two prints: what the printer received for each decodes to the raster both times.
TEST_F(QueueJobs, AJobOfTwoPrintsDecodesIdenticalBothTimes)
{
    ASSERT_TRUE(Machine_Start(Style_Machine(EPrinterStyle::Ve01), 32u));
    std::mutex mutex;
    std::vector<std::string> differences;
    SQueueOptions options;
    options.times = 2;
    // Each print's records from its colour group's start (the machine has one) to its end: the moves
    // between two prints (the carriage parked, the medium fed) belong to neither.
    options.observer = [](EBrannochId id, const unsigned char*, unsigned) {
        if (id == EBrannochId::ColorGroup_Begin)
        {
            CEmuPrinter::Instance().PacketRecords_Clear();
            CEmuMotion::Instance().Moves_Clear();
        }
    };
    options.onPrintEnd = [&] {
        const std::string difference = Decoded_Difference();
        const std::lock_guard lock(mutex);
        differences.push_back(difference);
    };
    const SQueueResult result = Queue_Print(m_path, options);
    Printed_Expect(result);
    const std::lock_guard lock(mutex);
    EXPECT_EQ(differences, (std::vector<std::string>{"", ""}));
    EXPECT_EQ(std::count(result.print.messages.begin(), result.print.messages.end(), int(EBrannochId::Job_Complete)),
              2);
    // One history record a print.
    EXPECT_EQ(GC_Helper::PrintHistory().printHistory_list().size(), 2u);
}

// A job whose file lies in the hot folder is reported after its print for removal with its file (1).
TEST_F(QueueJobs, AHotFolderJobIsReportedForRemoval)
{
    ASSERT_TRUE(Machine_Start(Style_Machine(EPrinterStyle::Ve01), 33u));
    const std::wstring hotFolder = GC_Helper::DPConfig().HotFolderPath();
    ASSERT_FALSE(hotFolder.empty());
    const std::filesystem::path hotFile = std::filesystem::path(hotFolder) / "hot.prt";
    SQueueOptions options;
    // The queue thread empties the hot folder once it runs, then offers what lies there (message 40): a
    // marker file is either emptied away or offered, and the job's file comes after that.
    std::atomic<bool> offered{false};
    options.observer = [&offered](EBrannochId id, const unsigned char*, unsigned) {
        if (id == EBrannochId::HotFolderFile_Search)
            offered = true;
    };
    options.afterStart = [&] {
        std::filesystem::create_directories(hotFolder);
        const std::filesystem::path marker = std::filesystem::path(hotFolder) / "marker.txt";
        std::ofstream(marker) << "emptied or offered once the queue runs";
        const int64_t end = CTiberonClock::Now_ms() + 60000;
        while (std::filesystem::exists(marker) && !offered && CTiberonClock::Now_ms() < end)
            CTiberonClock::Sleep_ms(10);
        EXPECT_TRUE(!std::filesystem::exists(marker) || offered) << "the hot folder was never looked at";
        std::filesystem::remove(marker);
        std::string error;
        EXPECT_TRUE(Raster_Write(m_raster, hotFile.wstring(), error)) << error;
    };
    const SQueueResult result = Queue_Print(hotFile.wstring(), options);
    Printed_Expect(result);
    EXPECT_EQ(Decoded_Difference(), "");
    EXPECT_EQ(result.hotFolderDone, std::vector<EJobTaskRemove>{EJobTaskRemove::Remove_DeleteFile});
}

// A job the queue thread refuses (a Ve06 machine whose Y origin sensor is not configured: the queue reads
// it before each job) ends the harness's wait at once, with the operator message the queue posted.
TEST_F(QueueJobs, AJobTheQueueRefusesEndsTheWaitAtOnceWithItsReason)
{
    ASSERT_TRUE(Machine_Start(Style_Machine(EPrinterStyle::Ve06), 34u));
    ASSERT_TRUE(GC_Helper::SensorConfig().MotorSensorParam_list_Set({}, false));
    SQueueOptions options;
    const int64_t begun = CTiberonClock::Now_ms();
    const SQueueResult result = Queue_Print(m_path, options);
    EXPECT_LT(CTiberonClock::Now_ms() - begun, int64_t(options.bound_ms) / 4);
    EXPECT_TRUE(result.refused);
    EXPECT_FALSE(result.reason.empty());
    EXPECT_NE(result.reason.find("PrintQueueManager_Ve6"), std::string::npos) << result.reason;
    EXPECT_FALSE(result.print.Has(EBrannochId::Job_Complete));
    EXPECT_NE(result.print.errorLog.find("Y origin sensor not read"), std::string::npos) << result.print.errorLog;
}

// A packet-link machine's job that waits a minute of clock before it is added: no thread polls an input
// through the USB generation's device API meanwhile (each poll would log that its device object is
// missing), and a failure that repeats is not logged once a poll.
TEST_F(QueueJobs, AJobThatWaitsAMinuteLogsNoRepeatedMissingDevice)
{
    ASSERT_TRUE(Machine_Start(Style_Machine(EPrinterStyle::Ve01), 35u));
    SQueueOptions options;
    options.afterStart = [] { CTiberonClock::Sleep_ms(60000); };
    const SQueueResult result = Queue_Print(m_path, options);
    Printed_Expect(result);
    const std::string log = ErrorLog_Text();
    size_t lines = 0;
    for (size_t at = log.find("device object is missing"); at != std::string::npos;
         at = log.find("device object is missing", at + 1))
        ++lines;
    EXPECT_LE(lines, 1u) << log.substr(0, 2000);
}
