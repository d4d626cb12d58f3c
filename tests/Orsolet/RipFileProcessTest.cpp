// The RIP-job print processes: the data processor they make, the Lo forms' refusals with their own
// "failure" line, the next-band adjustment of two passes of one direction, and the end step after the
// kernel's own end step released the data processor.
#include <gtest/gtest.h>

#include <functional>
#include <type_traits>

#include "CRipFile_Data_Normal.h"
#include "DravikFixture.h"
#include "ProcessorSupport.h"
#include "RipFile_Process_Lo1.h"
#include "RipFile_Process_Lo2.h"
#include "RipFile_Process_Normal.h"

using namespace processortest;

namespace
{
// The protected operations of a process reachable, the kernel's forms beside the overrides.
template <class TProcess>
class CProcessReachable final : public TProcess
{
public:
    ~CProcessReachable() override { this->Thread_End(); }
    bool Prepared(BandInfo_Base& band) { return this->PrepareBand_PrintData(band); }
    bool Kernel_Prepared(BandInfo_Base& band)
    {
        return std::is_same_v<TProcess, RipFile_Process_Lo1> ? this->PrepareBand_PrintData_Lo1(band)
                                                              : this->PrepareBand_PrintData_Lo2(band);
    }
    bool Adjusted(BandInfo_Base& current, const BandInfo_Base& next)
    {
        return this->AdjustCurBand_ByNextBandStartPos(current, next);
    }
    bool DataProcessor_New() { return this->New_DataProcessor(); }
    Print_Data_Base* DataProcessor() { return this->m_dataProcessor; }
    void DataProcessor_Set(Print_Data_Base* processor) { this->m_dataProcessor = processor; }
    void Finally_Run() { this->Finally(); }
};

BandInfo_Base Process_Pass(EScanDirection_X direction, int xStart, int fires)
{
    BandInfo_Base band(EBandInfoType::PrintData);
    CBandData::SProperty_1 property;
    property.ScanDir_X = direction;
    property.bitsPerPixel_actual = 1;
    band.bandData_Property_1(property);
    band.XStartPrintPos_Set(xStart);
    band.FireCount_Set(fires);
    band.x_increaseDistance(7);
    return band;
}

using RipFileProcess = ProcessorTest;

// The process makes the RIP-file data processor, under the kernel's request mutex (no lock of its own).
TEST_F(RipFileProcess, MakesTheRipFileDataProcessor)
{
    ASSERT_TRUE(Job_Prepare(1, false));
    CProcessReachable<RipFile_Process_Lo2> process;
    ASSERT_TRUE(process.DataProcessor_New());
    EXPECT_NE(dynamic_cast<CRipFile_Data_Normal*>(process.DataProcessor()), nullptr);
}

// A band the kernel's Lo1 or Lo2 preparation refuses (Lo1: no bits per pixel; Lo2: no data processor
// for its speed): false, with one "failure" line more than the kernel's own.
TEST_F(RipFileProcess, LoPreparationRefusals)
{
    ASSERT_TRUE(Job_Prepare(1, false));
    const auto failures = [](const std::function<bool()>& call) {
        const std::string mark = draviktest::Log_Mark();
        EXPECT_FALSE(call());
        return draviktest::Count_Of(draviktest::Log_After(mark), "failure");
    };
    BandInfo_Base noBits(EBandInfoType::PrintData);
    CProcessReachable<RipFile_Process_Lo1> lo1;
    const int lo1Kernel = failures([&] { return lo1.Kernel_Prepared(noBits); });
    EXPECT_GE(lo1Kernel, 1);
    EXPECT_EQ(failures([&] { return lo1.Prepared(noBits); }), lo1Kernel + 1);
    BandInfo_Base band = Process_Pass(EScanDirection_X::Left2Right, 100, 10);
    CProcessReachable<RipFile_Process_Lo2> lo2;
    const int lo2Kernel = failures([&] { return lo2.Kernel_Prepared(band); });
    EXPECT_GE(lo2Kernel, 1);
    EXPECT_EQ(failures([&] { return lo2.Prepared(band); }), lo2Kernel + 1);
}

// Two consecutive passes of one scan direction: the next-band adjustment of Lo1 and Lo2 leaves the
// current pass as it is.
TEST_F(RipFileProcess, SameDirectionPassesUnchanged)
{
    ASSERT_TRUE(Job_Prepare(1, false));
    CProcessReachable<RipFile_Process_Lo1> lo1;
    CProcessReachable<RipFile_Process_Lo2> lo2;
    for (EScanDirection_X direction : {EScanDirection_X::Left2Right, EScanDirection_X::Right2Left})
    {
        BandInfo_Base current = Process_Pass(direction, 100, 10);
        const BandInfo_Base next = Process_Pass(direction, 40, 30);
        EXPECT_TRUE(lo1.Adjusted(current, next));
        EXPECT_TRUE(lo2.Adjusted(current, next));
        EXPECT_EQ(current.x_increaseDistance(), 7);
        EXPECT_EQ(current.FireCount_Get(), 10);
        EXPECT_EQ(current.XStartPrintPos_Get(), 100);
    }
}

// The end step after the kernel's end step has deleted the data processor deletes nothing a second time
// (the sanitizer build would report it); one still set after it would go.
TEST_F(RipFileProcess, FinallyAfterTheKernelReleasedTheDataProcessor)
{
    ASSERT_TRUE(Job_Prepare(1, false));
    CProcessReachable<RipFile_Process_Normal> process;
    process.DataProcessor_Set(new CRipFile_Data_Normal());
    process.Finally_Run();
    EXPECT_EQ(process.DataProcessor(), nullptr);
    process.Finally_Run();
    EXPECT_EQ(process.DataProcessor(), nullptr);
}
} // namespace
