// The colour-to-board chain of a colour group on real stages: the machine of the colour-to-unit chain
// tests (one colour of three heads of two units, unit ids 0 to 5), one pass splitter per source stream.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CColorData2BoardData.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_CartUnit.h"
#include "ChainTestSupport.h"
#include "Serialize_MapId.h"
#include "Unit2Board_Lo2_Job.h"
#include "Unit2Board_Normal_Job.h"
#include "UnitData2BoardData_Job.h"

using namespace chaintest;
using settingstest::CErrorLogMark;

namespace
{
class ColorData2BoardData : public ChainFixture
{
protected:
    void TearDown() override
    {
        m_inputs.clear();
        ChainFixture::TearDown();
    }

    // The machine with kind `kind`, 2-bit jobs, units 0..5 on map ids 0..5, and a pass mask of 72
    // nozzles in 2 X passes that both the split and the colour-to-unit stages use.
    bool Prepare(int kind, int variant = 1)
    {
        SMachine machine;
        machine.kind = kind;
        machine.variant = variant;
        machine.bitsPerPixel = 2;
        if (!Machine_Prepare(machine, 2))
            return false;
        // Frames of 16 bits (8 slots of 2-bit data) and a printer taking 2 bits: the data map of every kind here.
        SDPOption_Common common = GC_Helper::DPOption().Common();
        common.Words[SDPOption_Common::Word_DataWidth] = 16;
        common.Words[SDPOption_Common::Word_TargetBitsPerPixel] = 2;
        EXPECT_TRUE(GC_Helper::DPOption().Common_Set(common, false));
        std::vector<Serialize_MapId::UnitId_vs_MapId> table;
        for (int u = 0; u < 6; ++u)
            table.emplace_back(u, u);
        EXPECT_TRUE(GC_Helper::MapId().vecUnitId_vs_MapId_Set(table, false));
        SMaskParam request;
        request.nozzleCount = 72;
        request.passNum = 2;
        request.xResPass = 2;
        request.yResPass = 1;
        request.bitsPerPixel = 2;
        auto mask = CMaskData_Base::Create(request);
        EXPECT_TRUE(mask);
        if (!mask)
            return false;
        Param().MaskDataStorage().MaskData_Current_Set(std::move(mask));
        // The Y pass takes no band before the job-start empty lines are known.
        EXPECT_TRUE(Param().job_start_empty_line_count(0));
        return true;
    }

    // One source stream per element: a pool of `depth` elements holding `bands` colour bands (complete
    // when asked), and its splitter parameter with the current mask.
    std::vector<ColorPassSplit::SInParam> Streams(int count, int bands = 0, bool complete = false, int depth = 2)
    {
        std::vector<ColorPassSplit::SInParam> params;
        for (int s = 0; s < count; ++s)
        {
            std::vector<std::unique_ptr<CBandData>> list;
            for (int b = 0; b < bands; ++b)
                list.push_back(stagetest::Band_Random(40, Param().MaskData()->BandHeight(), 2, 2, 7u + b));
            m_inputs.push_back(stagetest::Pool_Filled(std::move(list), stagetest::Location(0), complete,
                                                      std::max(0, depth - bands)));
            params.push_back({Param().MaskData(), m_inputs.back().get(), 1 << 30, 0, 0});
        }
        return params;
    }

    // The indexes of the board bands of the pool, each given back, until it is complete and drained
    // (true) or the time runs out.
    static bool Board_Drain(CRyxPtrQueueBuffer<CBandData>& pool, std::vector<int>& indexes)
    {
        const int64_t deadline = CTiberonClock::Now_ms() + 120000;
        while (CTiberonClock::Now_ms() < deadline)
        {
            CBandData* band = nullptr;
            if (pool.full_pop(band, 5))
            {
                indexes.push_back(band->Index());
                EXPECT_TRUE(pool.empty_push(band, 100));
                continue;
            }
            if (pool.complete_flag_get() && !pool.full_wait_pop(0))
                return true;
        }
        return false;
    }

    // Every element of every input pool is listed again.
    bool InputsBack() const
    {
        for (const auto& pool : m_inputs)
            if (pool->empty_element_count() + pool->full_element_count() != pool->element_count())
                return false;
        return true;
    }

    std::vector<std::unique_ptr<CBandDataQueueBuffer>> m_inputs;
};

// What Create builds: one splitter and one colour-to-unit stage per stream, the generator class of the
// kind, its input pools stage after stage (each stage's six units in head then unit order), and the
// jump-white switches of the settings.
TEST_F(ColorData2BoardData, ChainByKindAndStreams)
{
    struct SCase
    {
        const char* what;
        int kind, variant, streams;
        bool lo2;
        bool jumpWhite_Y;
    };
    const SCase cases[] = {
        {"kind 7, one stream", 7, 1, 1, false, false},
        {"kind 7, two streams, Y white skipping", 7, 2, 2, false, true},
        {"kind 11", 11, 1, 1, false, false},
        {"kind 12", 12, 2, 1, true, false},
        {"kind 13", 13, 2, 1, false, false},
        {"kind 14", 14, 1, 2, false, false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Prepare(c.kind, c.variant));
        SBasicCommonParam basic = GC_Helper::BasicConfig().BasicCommonParam();
        basic.JumpWhite_Y = c.jumpWhite_Y;
        ASSERT_TRUE(GC_Helper::BasicConfig().BasicCommonParam_Set(basic, false));
        {
            CColorData2BoardData chain;
            EXPECT_EQ(chain.OutputProcessor_Get(), nullptr);
            ASSERT_TRUE(chain.Create(Streams(c.streams)));
            EXPECT_EQ(chain.ColorPassSplit_Count(), size_t(c.streams));
            EXPECT_EQ(chain.ColorData2UnitData_Count(), size_t(c.streams));
            const UnitData2BoardData_Job* generator = chain.UnitData2BoardData_Get();
            ASSERT_NE(generator, nullptr);
            EXPECT_EQ(dynamic_cast<const Unit2Board_Lo2_Job*>(generator) != nullptr, c.lo2);
            EXPECT_EQ(dynamic_cast<const Unit2Board_Normal_Job*>(generator) != nullptr, !c.lo2);
            EXPECT_EQ(chain.OutputProcessor_Get(), const_cast<UnitData2BoardData_Job*>(generator)->OutputProcessor_Get());
            const UnitData2BoardData_Job::SInParam& param = generator->InParam_Get();
            ASSERT_EQ(param.inputProcessor_list.size(), size_t(6 * c.streams));
            for (size_t p = 0; p < param.inputProcessor_list.size(); ++p)
            {
                EXPECT_EQ(param.inputProcessor_list[p]->DataLocation().headIndex, int(p % 6) / 2);
                EXPECT_EQ(param.inputProcessor_list[p]->DataLocation().unitIndex, int(p % 6) % 2);
            }
            EXPECT_TRUE(param.varnishUnitId_list.empty());
            EXPECT_EQ(param.jumpWhite_Y, c.jumpWhite_Y);
            chain.Stop();
            EXPECT_TRUE(chain.WaitExit(5000));
        }
        EXPECT_TRUE(InputsBack());
        m_inputs.clear();
        Tessaline::UnInitialize();
    }
}

// A group with varnish lists exactly the units whose carriage unit is colour V.
TEST_F(ColorData2BoardData, VarnishUnitsOfTheGroup)
{
    ASSERT_TRUE(Prepare(7));
    std::vector<SCartUnit> cart = GC_Helper::CartUnit().ItemInfo_list();
    cart[1].colorCode = EColorCode::V;
    cart[4].colorCode = EColorCode::V;
    cart[5].colorCode = EColorCode::W; // another colour, not varnish
    ASSERT_TRUE(GC_Helper::CartUnit().ItemInfo_list_Set(cart, false));
    CColorData2BoardData chain;
    ASSERT_TRUE(chain.Create(Streams(1)));
    ASSERT_NE(chain.UnitData2BoardData_Get(), nullptr);
    EXPECT_EQ(chain.UnitData2BoardData_Get()->InParam_Get().varnishUnitId_list, (std::set<int>{1, 4}));
    chain.Stop();
    EXPECT_TRUE(chain.WaitExit(5000));
}

// No stream: no splitter, no stage, and a generator without input that ends at once with its output
// complete.
TEST_F(ColorData2BoardData, NoStreamGivesAGeneratorWithoutInput)
{
    ASSERT_TRUE(Prepare(7));
    CColorData2BoardData chain;
    ASSERT_TRUE(chain.Create({}));
    EXPECT_EQ(chain.ColorPassSplit_Count(), 0u);
    EXPECT_EQ(chain.ColorData2UnitData_Count(), 0u);
    ASSERT_NE(chain.UnitData2BoardData_Get(), nullptr);
    EXPECT_TRUE(chain.UnitData2BoardData_Get()->InParam_Get().inputProcessor_list.empty());
    EXPECT_TRUE(chain.WaitExit(30000));
    EXPECT_TRUE(chain.OutputProcessor_Get()->complete_flag_get());
}

// Colour bands through every stage: board bands come out, the output completes after the last, every
// stage ends by itself and every source band is back in its pool.
TEST_F(ColorData2BoardData, BandsRunThroughEveryStage)
{
    for (const int kind : {7, 12})
    {
        SCOPED_TRACE("kind " + std::to_string(kind));
        ASSERT_TRUE(Prepare(kind, 2));
        {
            CErrorLogMark mark;
            CColorData2BoardData chain;
            ASSERT_TRUE(chain.Create(Streams(1, 2, true)));
            std::vector<int> indexes;
            const bool drained = Board_Drain(*chain.OutputProcessor_Get(), indexes);
            ASSERT_TRUE(drained) << mark.Text();
            // Every stage ended, or ends, with its output complete: no stage failure.
            std::string stage;
            EXPECT_FALSE(chain.StageFailure_Get(stage)) << stage;
            EXPECT_FALSE(indexes.empty());
            for (size_t i = 0; i < indexes.size(); ++i)
                EXPECT_EQ(indexes[i], int(i));
            EXPECT_TRUE(chain.WaitExit(30000));
        }
        EXPECT_TRUE(InputsBack());
        m_inputs.clear();
        Tessaline::UnInitialize();
    }
}

// A stage that fails mid-stream ends without completing its output: the query names it while the board
// bands never complete, and says nothing of a chain that runs or waits.
TEST_F(ColorData2BoardData, AStageFailingMidStreamIsNamedWhileTheBoardBandsNeverComplete)
{
    ASSERT_TRUE(Prepare(12, 2));
    // A good band, then one of 1 bit, which the pass layout of the 2-bit mask refuses.
    const int height = Param().MaskData()->BandHeight();
    std::vector<std::unique_ptr<CBandData>> list;
    list.push_back(stagetest::Band_Random(40, height, 2, 2, 7u));
    list.push_back(stagetest::Band_Random(40, height, 1, 2, 8u));
    m_inputs.push_back(stagetest::Pool_Filled(std::move(list), stagetest::Location(0), true, 0));
    CErrorLogMark mark;
    CColorData2BoardData chain;
    std::string stage;
    EXPECT_FALSE(chain.StageFailure_Get(stage)); // nothing built yet
    ASSERT_TRUE(chain.Create({{Param().MaskData(), m_inputs.back().get(), 1 << 30, 0, 0}}));
    CRyxPtrQueueBuffer<CBandData>& output = *chain.OutputProcessor_Get();
    const int64_t deadline = CTiberonClock::Now_ms() + 60000;
    bool failed = false;
    while (!failed && CTiberonClock::Now_ms() < deadline)
    {
        CBandData* band = nullptr;
        if (output.full_pop(band, 5))
        {
            EXPECT_TRUE(output.empty_push(band, 100));
        }
        failed = chain.StageFailure_Get(stage);
    }
    ASSERT_TRUE(failed) << mark.Text();
    EXPECT_EQ(stage, "ColorPassSplit 0: PassLayout") << mark.Text();
    EXPECT_FALSE(output.complete_flag_get());
    chain.Stop();
    EXPECT_TRUE(chain.WaitExit(5000));
}

// The third of four splitters refuses its mask: two splitters stay, no colour-to-unit stage and no
// generator are made, Create fails; Stop, WaitExit and the destructor handle the two splitters alone.
TEST_F(ColorData2BoardData, AFailingSplitterStopsTheChain)
{
    ASSERT_TRUE(Prepare(7));
    std::vector<ColorPassSplit::SInParam> params = Streams(4);
    CMaskData_Base::SValues refused;
    refused.yResPass = 0;
    const CMaskData_Base badMask(refused);
    params[2].maskData = const_cast<CMaskData_Base*>(&badMask);
    CErrorLogMark mark;
    {
        CColorData2BoardData chain;
        EXPECT_FALSE(chain.Create(params));
        EXPECT_TRUE(mark.Has("pass splitter 2 of 4")) << mark.Text();
        EXPECT_EQ(chain.ColorPassSplit_Count(), 2u);
        EXPECT_EQ(chain.ColorData2UnitData_Count(), 0u);
        EXPECT_EQ(chain.UnitData2BoardData_Get(), nullptr);
        EXPECT_EQ(chain.OutputProcessor_Get(), nullptr);
        // No second chain over stages that may run.
        EXPECT_FALSE(chain.Create(Streams(1)));
        EXPECT_TRUE(mark.Has("the chain exists already")) << mark.Text();
        EXPECT_EQ(chain.ColorPassSplit_Count(), 2u);
        chain.Stop();
        EXPECT_TRUE(chain.WaitExit(5000));
    }
    EXPECT_TRUE(InputsBack());
}

// A generator that has not ended makes WaitExit false at once: the stages behind it are not waited for.
// The owner then deletes the chain without a successful wait: the stages, still running and holding
// bands, end downstream first and every source band goes back to its pool.
TEST_F(ColorData2BoardData, WaitExitStopsAtARunningGenerator)
{
    ASSERT_TRUE(Prepare(7, 2));
    {
        CColorData2BoardData chain;
        // The stream never completes: every stage waits for more.
        ASSERT_TRUE(chain.Create(Streams(2, 2, false, 3)));
        // Wait until every splitter has taken a source band, so the stages hold bands.
        auto taken = [this] {
            for (const auto& pool : m_inputs)
                if (pool->full_element_count() == 2)
                    return false;
            return true;
        };
        const int64_t deadline = CTiberonClock::Now_ms() + 60000;
        while (!taken() && CTiberonClock::Now_ms() < deadline)
            CTiberonClock::Sleep_ms(5);
        ASSERT_TRUE(taken());
        // Stages that wait for input have not failed.
        std::string stage;
        EXPECT_FALSE(chain.StageFailure_Get(stage)) << stage;
        CErrorLogMark mark;
        EXPECT_FALSE(chain.WaitExit(50));
        EXPECT_TRUE(mark.Has("the generator still runs after 50 ms")) << mark.Text();
        EXPECT_FALSE(mark.Has("colour-to-unit stage")) << mark.Text();
        EXPECT_FALSE(mark.Has("pass splitter")) << mark.Text();
    }
    EXPECT_TRUE(InputsBack());
}
} // namespace
