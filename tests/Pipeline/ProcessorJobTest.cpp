// Jobs through the RIP-file data processor on the emulated printer: a cached job printed again and
// again, a job space before two colour groups, a cancelled replay followed by another job, and a chain
// that fails under its colour-group thread; each decoded back from what the printer received.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "CPrintDataCache.h"
#include "EmuMotion.h"
#include "PipelineFixture.h"
#include "PipelinePrinter.h"

using namespace pipelinetest;

namespace
{
// The Y moves the motion model made, signed pulses in order.
std::vector<int64_t> ProcessorJob_YMoves()
{
    std::vector<int64_t> moves;
    for (const SEmuMoveRecord& move : CEmuMotion::Instance().Moves_Get())
        if (move.Axis == EEmuAxis::Y)
            moves.push_back(move.Direction * move.Pulses);
    return moves;
}

int ProcessorJob_Count(const std::vector<int>& messages, EBrannochId id)
{
    return int(std::count(messages.begin(), messages.end(), int(id)));
}

class ProcessorJobs : public PipelineTest
{
protected:
    SMachine Machine(int groups) const
    {
        SMachine machine;
        machine.groups = groups;
        machine.colours = 2;
        return machine;
    }
    SRaster Raster(const SMachine& machine, unsigned seed) const
    {
        SRaster raster = Raster_Make(machine, 40, 150);
        Raster_Random(raster, seed);
        return raster;
    }
    // One print of the job in the job parameters (set again: the end of a print releases it) on a
    // freshly started printer, so that its records hold this print alone; its decoding compared with
    // the raster; the Y moves it made. abortAt: the print is aborted at that message, not decoded.
    std::vector<int64_t> Print_Expect(const SRaster& raster, SPrintResult& result, EBrannochId abortAt = EBrannochId(0))
    {
        Tessaline::PrintParam().PrintType(EPrintType(1));
        EXPECT_TRUE(Tessaline::PrintParam().JobInformation(m_job));
        CEmulatedPrinter printer;
        std::string error;
        EXPECT_TRUE(printer.Start(m_machine.channels, 10, false, error)) << error;
        result = Print_Run(nullptr, 600000, abortAt);
        if (abortAt != EBrannochId(0))
            return {};
        EXPECT_TRUE(result.Complete()) << result.errorLog;
        CDecoder decoder(SDecodeShape::Of(m_machine, raster.width, raster.height));
        EXPECT_TRUE(Packet_Decode(decoder, m_machine, error)) << error;
        EXPECT_EQ(decoder.Compare(raster, 0), "");
        EXPECT_EQ(decoder.FiredTwice(), 0);
        return ProcessorJob_YMoves();
    }
};

// A job with a print-data cache printed three times decodes the same each time with the same Y moves.
// One colour group: the second and third prints replay the cache (no colour-group thread runs). Two
// groups: the cache holds no group boundaries, so every print processes the file.
TEST_F(ProcessorJobs, CachedJobPrintsTheSameEachTime)
{
    for (int groups : {1, 2})
    {
        SCOPED_TRACE(groups);
        SMachine machine = Machine(groups);
        machine.printDataCache = true;
        const SRaster raster = Raster(machine, 31u);
        ASSERT_TRUE(Job_Prepare(machine, raster));
        CPrintDataCache* cache = Tessaline::PrintParam().PrintDataCache();
        ASSERT_NE(cache, nullptr);
        SPrintResult result;
        const std::vector<int64_t> first = Print_Expect(raster, result);
        EXPECT_EQ(ProcessorJob_Count(result.messages, EBrannochId::ColorGroup_End), groups);
        EXPECT_EQ(cache->IsReady_AllPrintData_Get(), groups == 1);
        for (int print = 2; print <= 3; ++print)
        {
            SCOPED_TRACE(print);
            EXPECT_EQ(Print_Expect(raster, result), first);
            EXPECT_EQ(ProcessorJob_Count(result.messages, EBrannochId::ColorGroup_End), groups == 1 ? 0 : groups);
            EXPECT_EQ(ProcessorJob_Count(result.messages, EBrannochId::ColorGroup_Begin), groups);
        }
    }
}

// A job space before a job of two colour groups (kind 3): both groups print, the job space moves the
// medium once before the first group, and the Y move after the last band follows.
TEST_F(ProcessorJobs, JobSpaceBeforeTwoColourGroups)
{
    std::vector<int64_t> plain;
    for (int kind : {4, 3})
    {
        SCOPED_TRACE(kind);
        SMachine machine = Machine(2);
        machine.afterPrint = kind;
        machine.jobSpace_mm = kind == 3 ? 2.0f : 0.0f;
        const SRaster raster = Raster(machine, 32u);
        ASSERT_TRUE(Job_Prepare(machine, raster));
        SPrintResult result;
        const std::vector<int64_t> moves = Print_Expect(raster, result);
        if (kind == 4)
        {
            plain = moves;
            continue;
        }
        ASSERT_EQ(moves.size(), plain.size() + 2);
        EXPECT_EQ(moves.front(), 100); // 2 mm at 1270 pulses an inch
        EXPECT_EQ(std::vector<int64_t>(moves.begin() + 1, moves.end() - 1), plain);
        EXPECT_NE(moves.back(), 0);
    }
}

// Job A's replay cancelled leaves the cache ready; job B then prints its own data, not A's.
TEST_F(ProcessorJobs, CancelledReplayThenAnotherJob)
{
    SMachine machine = Machine(1);
    machine.printDataCache = true;
    const SRaster a = Raster(machine, 33u);
    ASSERT_TRUE(Job_Prepare(machine, a));
    SPrintResult result;
    Print_Expect(a, result);
    ASSERT_TRUE(Tessaline::PrintParam().PrintDataCache()->IsReady_AllPrintData_Get());
    Print_Expect(a, result, EBrannochId::Band_Complete);
    EXPECT_TRUE(result.ended);
    EXPECT_FALSE(result.Has(EBrannochId::ColorGroup_End)); // a replay
    EXPECT_TRUE(result.Has(EBrannochId::Print_Abort));
    EXPECT_TRUE(Tessaline::PrintParam().PrintDataCache()->IsReady_AllPrintData_Get());

    const SRaster b = Raster(machine, 34u);
    const std::wstring path = (std::filesystem::current_path() / "jobs" / "other.prt").wstring();
    std::string error;
    ASSERT_TRUE(Raster_Write(b, path, error)) << error;
    m_job = Job_Load(path, error);
    ASSERT_TRUE(m_job) << error;
    m_raster = b;
    Print_Expect(b, result);
    EXPECT_EQ(ProcessorJob_Count(result.messages, EBrannochId::ColorGroup_End), 1);
}

// A 1-bit job on a kind 12 machine that does not widen it: the chain's stage fails, the colour-group
// thread ends without completing its pool, the data processor then fails and the print process after
// it; the print ends with the failures logged, not at the time bound.
TEST_F(ProcessorJobs, FailingChainEndsThePrint)
{
    SMachine machine = Machine(1);
    machine.style = EPrinterStyle::Lo02;
    machine.kind = 12;
    const SRaster raster = Raster(machine, 35u);
    ASSERT_TRUE(Job_Prepare(machine, raster));
    CEmulatedPrinter printer;
    std::string error;
    ASSERT_TRUE(printer.Start_Usb(SDecodeShape::Of(machine, raster.width, raster.height).FireBytes(), 10, false, error))
        << error;
    const SPrintResult result = Print_Run(nullptr, 300000);
    printer.Stop();
    EXPECT_TRUE(result.ended);
    EXPECT_FALSE(result.Has(EBrannochId::Job_Complete));
    EXPECT_TRUE(result.Has(EBrannochId::PrintProcess_End));
    EXPECT_NE(result.errorLog.find("failure: the colour-group thread ended without completing its output"),
              std::string::npos)
        << result.errorLog;
    EXPECT_NE(result.errorLog.find("failure: the data processor ended without completing its output"),
              std::string::npos)
        << result.errorLog;
}
} // namespace
