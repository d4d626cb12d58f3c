// What every colour-group thread shares: Create's steps and what each failing step leaves (and what
// the destructor then releases, in an order that frees no pool a running stage still uses), the
// pass-split entries of a reader, a stop before anything is built, the bus messages 25 and 16, a
// dropped band going back to its pool, and a pipeline stage that fails mid-stream ending the thread.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <thread>

#include "CColorData2BoardData.h"
#include "CFirstBandHold.h"
#include "CM_Helper.h"
#include "CMaskData_Base.h"
#include "CPrintParamGlobal.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_DPDetail.h"
#include "CTiberonClock.h"
#include "ColorGroupSupport.h"
#include "RipFile_Data_ColorGroup_Ve1.h"
#include "Config2Board.h"
#include "CustomThreadBase.h"
#include "GC_Helper.h"
#include "JobInformation.h"
#include "Ravenholt.h"
#include "SInkStripeParam_Pixel.h"
#include "SrcBandReader.h"
#include "Tessaline.h"
#include "YShiftProcessor.h"

using namespace orsolettest;

namespace
{
// The colour group's ink-stripe data: made by its preparation, freed by ColorGroup_Release.
bool InkStripeData_Held()
{
    SInkStripeParam_Pixel stripe;
    return Tessaline::PrintParam().InkStripeParam_Unit(0, stripe);
}

std::vector<std::vector<uint8_t>> Payloads_Of(EBrannochId id)
{
    std::vector<std::vector<uint8_t>> out;
    for (const SBrannochMessage& m : CM_Helper::Recorded_Get())
        if (m.id == id)
            out.push_back(m.payload);
    return out;
}

class ColorGroupBase : public ColorGroupTest
{
protected:
    void SetUp() override
    {
        ColorGroupTest::SetUp();
        Config2Board::UVParam_Keys_Clear();
        m_threadsBefore = CustomThreadBase::RunningCount();
    }
    void TearDown() override
    {
        Config2Board::UVParam_Refuse_Set(false);
        EXPECT_EQ(CustomThreadBase::RunningCount(), m_threadsBefore) << "thread bodies left running";
        ColorGroupTest::TearDown();
    }
    int m_threadsBefore = 0;
};
} // namespace

// Each failing step of Create: what was built stays until the destructor, which stops and waits for
// the reader and the chain before deleting them (chain first) and still releases the colour group.
TEST_F(ColorGroupBase, CreateStopsAtTheFirstFailingStep)
{
    const std::wstring key = pipeline::GroupKey(0);
    struct SRow
    {
        const char* what;
        std::wstring key;
        std::function<void()> fault;
        // The texts the step logs: at Error, and at Info; "failure" not at Error when refused is empty.
        const char* error;
        const char* info;
        bool uvCalled;
    };
    const std::filesystem::path job = std::filesystem::current_path() / "jobs" / "colourgroup.prt";
    const std::vector<SRow> rows = {
        {"the preparation refused: nothing built, no UV write", L"NoSuchGroup", nullptr,
         "failure: the colour group is not prepared", "ColorGroup Start : NoSuchGroup", false},
        {"the UV parameters refused: their message at Info, no failure", key,
         [] { Config2Board::UVParam_Refuse_Set(true, L"lamp 2 is not ready"); }, "", "lamp 2 is not ready", true},
        {"the reader refused (the raster file gone)", key, [job] { std::filesystem::rename(job, job.string() + ".away"); },
         "failure: the source band reader", "", true},
        {"the chain refused (no mini-step table) after the reader started", key,
         [] { ASSERT_TRUE(GC_Helper::DPDetail().PassMiniStep_list_Set({}, false)); },
         "failure: the colour-to-board chain", "", true},
        {"the pool refused after the chain started", key,
         [] { RipFile_Data_ColorGroup_Base::OutputProcessor_Create_Fail_Set(true); }, "failure: the output pool", "",
         true},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(Job_Prepare(m_machine, 16, kRasterHeight));
        Config2Board::UVParam_Keys_Clear();
        ASSERT_TRUE(InkStripeData_Held());
        if (row.fault)
            row.fault();
        const std::string mark = Log_Mark();
        {
            std::unique_ptr<RipFile_Data_ColorGroup_Machine> thread = Thread_Make(EStyle::Ve1);
            EXPECT_FALSE(thread->Create(row.key));
            EXPECT_EQ(thread->I_OutputProcessor_Get(), nullptr);
            EXPECT_FALSE(thread->joinable()) << "no thread";
            EXPECT_EQ(Config2Board::UVParam_Keys_Get().size(), row.uvCalled ? 1u : 0u);
        }
        EXPECT_EQ(CustomThreadBase::RunningCount(), m_threadsBefore) << "a pipeline stage outlived the thread object";
        const std::string errors = Log_After(mark);
        const std::string infos = Log_After(mark, "Info");
        EXPECT_FALSE(InkStripeData_Held()) << "ColorGroup_Release after the failed Create";
        if (*row.error != '\0')
        {
            EXPECT_NE(errors.find(row.error), std::string::npos) << errors;
        }
        else
        {
            EXPECT_EQ(Count_Of(errors, "failure"), 0) << errors;
        }
        EXPECT_NE(infos.find(row.info), std::string::npos) << infos;
        RipFile_Data_ColorGroup_Base::OutputProcessor_Create_Fail_Set(false);
        Config2Board::UVParam_Refuse_Set(false);
        if (std::filesystem::exists(job.string() + ".away"))
            std::filesystem::rename(job.string() + ".away", job);
    }
}

// A successful Create: the key logged, the UV parameters of that key written, the thread named as every
// style's is, its pool of at most two records (made as the records in flight need them, on the road's
// budget) named after it.
TEST_F(ColorGroupBase, CreateBuildsThePipelineAndStartsTheThread)
{
    const std::string mark = Log_Mark();
    std::unique_ptr<RipFile_Data_ColorGroup_Machine> thread = Thread_Make(EStyle::Ve6);
    ASSERT_TRUE(thread->Create(pipeline::GroupKey(0)));
    EXPECT_EQ(thread->ThreadName(), "RipFile_Data_ColorGroup_Base");
    ASSERT_NE(thread->I_OutputProcessor_Get(), nullptr);
    EXPECT_EQ(thread->I_OutputProcessor_Get()->name(), "RipFile_Data_ColorGroup_Base");
    EXPECT_LE(thread->I_OutputProcessor_Get()->element_count(), 2);
    EXPECT_EQ(thread->I_OutputProcessor_Get()->capacity(), 2);
    EXPECT_EQ(Config2Board::UVParam_Keys_Get(), std::vector<std::wstring>{pipeline::GroupKey(0)});
    CDrain drain(*thread);
    EXPECT_TRUE(drain.Complete());
    EXPECT_FALSE(drain.Records().empty());
    EXPECT_TRUE(thread->I_Wait_Exit(60000));
    const std::string infos = Log_After(mark, "Info");
    EXPECT_NE(infos.find("ColorGroup Start : ColourGroup_1"), std::string::npos);
}

// Several Y-shift processors: one pass-split entry each, in the reader's order, all with the same
// height, first-move flag and step mode.
TEST_F(ColorGroupBase, PassSplitEntriesFollowTheReadersYShiftProcessors)
{
    pipeline::SMachine machine = m_machine;
    machine.colours = 3;
    ASSERT_TRUE(Job_Prepare(machine, 16, kRasterHeight));
    SAxisFlags flags;
    flags.firstMove = true;
    AxisFlags_Set(flags);
    SStepModeParam mode = GC_Helper::DPConfig().StepModeParam();
    mode.StepMode = 2;
    ASSERT_TRUE(GC_Helper::DPConfig().StepModeParam_Set(mode, false));

    const CMaskData_Base& mask = Tessaline::PrintParam().MaskData_Ref();
    SrcBandReader reader;
    ASSERT_TRUE(reader.Create({mask.BandHeight() * mask.SplitRes_Y(), Ravenholt::OutputProcessor_Get()}));
    std::vector<ColorPassSplit::SInParam> entries;
    ASSERT_TRUE(RipFile_Data_ColorGroup_Base::PassSplitEntries_Build(reader, entries));
    const std::vector<YShiftProcessor*>& processors = reader.YShiftProcessor_list();
    ASSERT_EQ(processors.size(), 3u);
    ASSERT_EQ(entries.size(), processors.size());
    for (size_t i = 0; i < entries.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(entries[i].maskData, processors[i]->YShiftProcessorParam_Get().maskData);
        EXPECT_EQ(entries[i].input, processors[i]->OutputProcessor_Get());
        EXPECT_EQ(entries[i].virtualJobHeight, H());
        EXPECT_EQ(entries[i].yAxisFlag, 1);
        EXPECT_EQ(entries[i].stepMode, 2);
    }
    EXPECT_NE(entries[0].input, entries[1].input);
    reader.Stop();
    EXPECT_TRUE(reader.WaitExit());
}

// A stop before Create (no pipeline): only the thread base is stopped; the object then goes cleanly.
TEST_F(ColorGroupBase, StopBeforeThePipelineExists)
{
    for (EStyle style : AllStyles)
    {
        SCOPED_TRACE(Style_Name(style));
        std::unique_ptr<RipFile_Data_ColorGroup_Machine> thread = Thread_Make(style);
        thread->I_Stop();
        EXPECT_TRUE(thread->IsStop());
        EXPECT_TRUE(thread->I_Wait_Exit(0));
        EXPECT_EQ(thread->I_OutputProcessor_Get(), nullptr);
    }
}

// Message 25 carries one byte, 0 then 1; message 16 none; each refused post is a logged failure, and a
// refused message 16 does not keep the thread from ending.
TEST_F(ColorGroupBase, BusMessagesAndRefusedPosts)
{
    EXPECT_TRUE(RipFile_Data_ColorGroup_Base::Report_PrintStartSignal(false));
    EXPECT_TRUE(RipFile_Data_ColorGroup_Base::Report_PrintStartSignal(true));
    EXPECT_EQ(Payloads_Of(EBrannochId::PrintStart_Signal), (std::vector<std::vector<uint8_t>>{{0}, {1}}));

    SRun run = Seam_Run(EStyle::Ve7, {{10}});
    EXPECT_TRUE(run.complete);
    EXPECT_EQ(Payloads_Of(EBrannochId::ColorGroup_End), (std::vector<std::vector<uint8_t>>{{}}));

    CM_Helper::PostRefused_Set(true);
    std::string mark = Log_Mark();
    EXPECT_FALSE(RipFile_Data_ColorGroup_Base::Report_PrintStartSignal(false));
    EXPECT_NE(Log_After(mark).find("failure"), std::string::npos);

    run = Seam_Run(EStyle::Ve7, {{10}});
    EXPECT_TRUE(run.complete);
    EXPECT_TRUE(run.ended);
    EXPECT_NE(run.errors.find("failure: message 16"), std::string::npos) << run.errors;

    // The signal awaited but not reported: the judge fails.
    PrintStartSignal_Set(2, 1);
    run = Seam_Run(EStyle::Ve1, {{10}});
    EXPECT_FALSE(run.complete);
    EXPECT_EQ(run.trace.back(), 10);
    EXPECT_NE(run.errors.find("m_processState = 10"), std::string::npos) << run.errors;
}

// A band beyond the virtual job height goes back to the board-band pool: more such bands than the pool
// holds still let the colour group complete.
TEST_F(ColorGroupBase, DroppedBandsGoBackToTheBoardBandPool)
{
    CBoardBands pool(2);
    std::unique_ptr<ISeam> seam = Seam_Make(EStyle::Ve2);
    RipFile_Data_ColorGroup_Machine& thread = seam->Thread();
    ASSERT_TRUE(seam->Seam_Start(pool.Get()));
    CDrain drain(thread);
    bool pushed = pool.Push({10});
    for (int i = 0; pushed && i < 6; ++i)
        pushed = pool.Push({H() + 1 + i});
    pushed = pushed && pool.Push({30});
    EXPECT_TRUE(pushed) << "a band never came back to the pool";
    pool.Complete();
    EXPECT_TRUE(drain.Complete());
    EXPECT_EQ(Join(drain.Records()), "band i=0 y=10 step=40 p=10 | band i=1 y=30 step=0 p=100");
    EXPECT_TRUE(thread.I_Wait_Exit(60000));
    EXPECT_EQ(pool.Free(), 2);
}

// A pipeline stage that ends without completing its output leaves the board-band pool incomplete;
// the thread sees it while it waits for bands and ends through "m_processState = " instead of waiting
// for ever, its output not complete. First the landed case: the software turn of data procedure 12
// refuses a 1-bit band.
TEST_F(ColorGroupBase, AChainStageThatFailsEndsTheThread)
{
    pipeline::SMachine machine = m_machine;
    machine.kind = 12;
    ASSERT_TRUE(Job_Prepare(machine, 16, 200));
    const std::string mark = Log_Mark();
    std::unique_ptr<RipFile_Data_ColorGroup_Machine> thread = Thread_Make(EStyle::Ve1);
    ASSERT_TRUE(thread->Create(pipeline::GroupKey(0)));
    CDrain drain(*thread);
    EXPECT_FALSE(drain.Complete());
    EXPECT_TRUE(thread->I_Wait_Exit(60000));
    const std::string errors = Log_After(mark);
    EXPECT_NE(errors.find("failure: the colour-to-board chain: "), std::string::npos) << errors;
    EXPECT_NE(errors.find("ended without completing its output"), std::string::npos) << errors;
    EXPECT_EQ(thread->StateTrace_Get().back(), 6);
    EXPECT_NE(errors.find("m_processState = 6"), std::string::npos) << errors;
}

namespace
{
// The default style with its reader reachable, to make one of its stages fail.
class CVe1_ReaderOpen : public RipFile_Data_ColorGroup_Ve1
{
public:
    SrcBandReader* Reader() { return m_srcBandReader; }
    CRyxPtrQueueBuffer<CBandData>* BoardBands() { return m_boardBandInput; }
};
} // namespace

// Mid-stream: a stage of the reader ends (stopped alone) while the output is held, after records have
// come; the bands the thread has are still emitted, then the thread ends in its band loop.
TEST_F(ColorGroupBase, AReaderStageEndingMidStreamEndsTheThread)
{
    ASSERT_TRUE(Job_Prepare(m_machine, 16, 4000));
    const std::string mark = Log_Mark();
    CVe1_ReaderOpen thread;
    ASSERT_TRUE(thread.Create(pipeline::GroupKey(0)));
    // The reader reads ahead at once, as it does once the first board band is out: bands are then in the
    // pipeline behind the first record.
    CFirstBandHold::Road().Release("the test");
    // The first record, kept: with the output held the pipeline soon stands still, far from its end.
    CRyxPtrQueueBuffer<BandInfo_Base>* output = thread.I_OutputProcessor_Get();
    BandInfo_Base* first = nullptr;
    ASSERT_TRUE(output->full_pop(first, 60000));
    ASSERT_NE(thread.Reader(), nullptr);
    ASSERT_FALSE(thread.Reader()->YShiftProcessor_list().empty());
    // The stage stops once the thread has taken a band (state 16 follows only a band taken) and another
    // waits at its input: the first is then emitted when the thread takes the second, however slowly the
    // stages behind run. The output pool grows as the budget grants, so its counts say nothing here.
    ASSERT_NE(thread.BoardBands(), nullptr);
    const auto twoBands = [&] {
        const std::vector<int> trace = thread.StateTrace_Get();
        return std::find(trace.begin(), trace.end(), 16) != trace.end() && thread.BoardBands()->full_element_count() >= 1;
    };
    const int64_t filled_by = CTiberonClock::Now_ms() + 60000;
    while (!twoBands() && CTiberonClock::Now_ms() < filled_by)
        CTiberonClock::Sleep_ms(5);
    EXPECT_TRUE(twoBands()) << "the thread never had a band with another behind it";
    thread.Reader()->YShiftProcessor_list()[0]->Stop();
    ASSERT_TRUE(output->empty_push(first, 1000));
    CDrain drain(thread);
    EXPECT_FALSE(drain.Complete());
    EXPECT_GE(drain.Records().size(), 1u) << "the band the thread had";
    EXPECT_TRUE(thread.I_Wait_Exit(60000));
    const std::string errors = Log_After(mark);
    EXPECT_NE(errors.find("failure: the source band reader: "), std::string::npos) << errors;
    EXPECT_EQ(thread.StateTrace_Get().back(), 15);
    EXPECT_NE(errors.find("m_processState = 15"), std::string::npos) << errors;
}
