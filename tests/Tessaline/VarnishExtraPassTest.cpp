// The varnish extra-pass planner: what it keeps of the recorded bands, the passes it plans at a white
// jump and at the job end, and the input it refuses.
#include <gtest/gtest.h>

#include <vector>

#include "BandInfo_Base.h"
#include "CSerialize_MotorParam.h"
#include "ELocationType_X.h"
#include "GC_Helper.h"
#include "SettingsTestSupport.h"
#include "VarnishExtraPass.h"

using settingstest::CErrorLogMark;
using Dir = EScanDirection_X;
using UV = VarnishExtraPass::SUVParam;

namespace
{
constexpr Dir L2R = Dir::Left2Right;
constexpr Dir R2L = Dir::Right2Left;

BandInfo_Base Band(const UV& uv)
{
    BandInfo_Base band(EBandInfoType::PrintData);
    CBandData::SProperty_1 property;
    property.ScanDir_X = uv.dir_x;
    property.yStep = uv.yStep;
    property.exist_varnish_data(uv.exist_varnish_data);
    band.bandData_Property_1(property);
    band.XStartPrintPos_Set(uv.xStartPrintPos);
    band.FireCount_Set(uv.fireCount);
    band.x_increaseDistance(uv.x_increaseDistance);
    band.speed_x(uv.speed_x);
    return band;
}

// A plain band: no X increase, middle speed.
UV Rec(Dir dir, int yStep, bool varnish = false, int xStart = 100, int fire = 50)
{
    return {dir, xStart, fire, 0, yStep, EPrintSpeedMode::Middle, varnish};
}

std::vector<UV> Pop_All(VarnishExtraPass& planner)
{
    std::vector<UV> out;
    UV uv;
    while (planner.uvParam_exist())
    {
        EXPECT_TRUE(planner.uvParam_pop(uv));
        out.push_back(uv);
    }
    return out;
}

class VarnishExtraPassTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settingstest::SettingsFolder_Reset();
        GC_Helper::Store_Reload();
    }
    void TearDown() override { GC_Helper::Store_Reload(); }

    static void OriginType_Set(int type)
    {
        SMotorOriginType origin = GC_Helper::MotorParam().MotorOriginType();
        origin.X = ELocationType_X(type);
        ASSERT_TRUE(GC_Helper::MotorParam().MotorOriginType_Set(origin, false));
    }
};

struct SPlanRow
{
    const char* what;
    VarnishExtraPass::SInParam in;
    int originType;
    std::vector<UV> recorded;
    int jump; // < 0: job end
    int actual;
    std::vector<std::pair<Dir, int>> passes; // direction and Y step of each planned pass
    int xStart, fireCount;
};
} // namespace

TEST_F(VarnishExtraPassTest, PlansFromTheRecordedBands)
{
    // Ten bands of 1000, varnish only in the third-newest: the two newest are already covered by 1000.
    std::vector<UV> thirdNewest(10, Rec(L2R, 1000));
    thirdNewest[7].exist_varnish_data = true;
    // The run without varnish is covered by its oldest band's step (700), not the newest's.
    std::vector<UV> oldestOfRun{Rec(L2R, 1000, true), Rec(L2R, 700), Rec(L2R, 1000)};
    const std::vector<UV> newestVarnish{Rec(L2R, 1000), Rec(L2R, 1000, true)};
    const std::vector<UV> mixed{Rec(R2L, 1000, true), Rec(L2R, 1000), Rec(R2L, 1000, true)};
    // Origin type 1: L2R runs away from the origin (fire count + 40 / 4); R2L moves its start back by 40.
    const std::vector<UV> increases{{L2R, 100, 50, 40, 1000, EPrintSpeedMode::High, true},
                                    {R2L, 120, 55, 40, 1000, EPrintSpeedMode::Low, true}};
    const auto n = [](int count, Dir dir, int step, int lastStep) {
        std::vector<std::pair<Dir, int>> passes(size_t(count), {dir, step});
        passes.push_back({dir, lastStep});
        return passes;
    };
    const VarnishExtraPass::SInParam l2r{10000, 1000, 4, EScanMode_X::Left2Right};
    const VarnishExtraPass::SInParam r2l{10000, 1000, 4, EScanMode_X::Right2Left};
    const VarnishExtraPass::SInParam bidir{10000, 1000, 4, EScanMode_X::Bidirection};
    const SPlanRow rows[] = {
        {"third-newest varnish, jump 5500", l2r, 1, thirdNewest, 5500, 5500, n(5, L2R, 1000, 500), 100, 50},
        {"third-newest varnish, job end", l2r, 1, thirdNewest, -1, 9000, n(9, L2R, 1000, 0), 100, 50},
        {"oldest of the run counts", l2r, 1, oldestOfRun, -1, 9300, n(9, L2R, 1000, 0), 100, 50},
        {"jump capped by what is left", l2r, 1, oldestOfRun, 9800, 9300, n(9, L2R, 1000, 800), 100, 50},
        {"newest with varnish, job end", l2r, 1, newestVarnish, -1, 10000, n(10, L2R, 1000, 0), 100, 50},
        {"mode 3 after Left2Right", bidir, 1, newestVarnish, 2500, 2500,
         {{R2L, 1000}, {L2R, 1000}, {R2L, 500}}, 100, 50},
        {"mode 3 after Right2Left", bidir, 1, mixed, 1200, 1200, {{L2R, 1000}, {R2L, 200}}, 100, 50},
        {"mode 1 whatever the bands did", l2r, 1, mixed, 2000, 2000, n(2, L2R, 1000, 0), 100, 50},
        {"mode 2 whatever the bands did", r2l, 1, newestVarnish, 3000, 3000, n(3, R2L, 1000, 0), 100, 50},
        {"jump below one step", l2r, 1, newestVarnish, 600, 600, {{L2R, 600}}, 100, 50},
        {"origin 1 increases", l2r, 1, increases, 1000, 1000, n(1, L2R, 1000, 0), 80, 60},
        {"origin 2 increases", l2r, 2, increases, 1000, 1000, n(1, L2R, 1000, 0), 60, 65},
        {"extra height already covered", {1000, 1000, 4, EScanMode_X::Left2Right}, 1,
         {Rec(L2R, 1000, true), Rec(L2R, 3000)}, -1, -2000, {{L2R, 0}}, 100, 50},
    };
    for (const SPlanRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        OriginType_Set(row.originType);
        VarnishExtraPass planner;
        ASSERT_TRUE(planner.create(row.in));
        for (const UV& uv : row.recorded)
            ASSERT_TRUE(planner.bandInfo_add(Band(uv)));
        ASSERT_TRUE(row.jump < 0 ? planner.bandInfo_complete_JobEnd() : planner.bandInfo_complete_JumpWhite(row.jump));
        EXPECT_EQ(planner.actual_step_pulse_of_extra(), row.actual);
        const std::vector<UV> passes = Pop_All(planner);
        ASSERT_EQ(passes.size(), row.passes.size());
        for (size_t i = 0; i < passes.size(); ++i)
        {
            SCOPED_TRACE(i);
            const UV want{row.passes[i].first, row.xStart,        row.fireCount,
                          0,                   row.passes[i].second, row.recorded.back().speed_x, false};
            EXPECT_EQ(passes[i], want);
        }
    }
}

TEST_F(VarnishExtraPassTest, NothingRecorded)
{
    VarnishExtraPass planner;
    ASSERT_TRUE(planner.create({10000, 1000, 4, EScanMode_X::Left2Right}));
    EXPECT_TRUE(planner.bandInfo_complete_JobEnd());
    EXPECT_FALSE(planner.uvParam_exist());
    EXPECT_EQ(planner.actual_step_pulse_of_extra(), 0);

    const CErrorLogMark mark;
    EXPECT_FALSE(planner.bandInfo_complete_JumpWhite(5000));
    EXPECT_TRUE(mark.Has(",bandInfo_complete_JumpWhite,"));
    EXPECT_TRUE(mark.Has("failure"));
    EXPECT_FALSE(planner.uvParam_exist());
}

// The oldest record leaves only while the rest still exceed the extra height, and one per add.
TEST_F(VarnishExtraPassTest, AtMostOneRecordDroppedPerAdd)
{
    // The records kept after adding bands of these steps to a fresh planner.
    const auto recorded = [](const std::vector<int>& steps) {
        VarnishExtraPass planner;
        EXPECT_TRUE(planner.create({3000, 1000, 4, EScanMode_X::Left2Right}));
        for (int step : steps)
            planner.bandInfo_add(Band(Rec(L2R, step)));
        std::vector<int> kept;
        for (const UV& uv : Pop_All(planner))
            kept.push_back(uv.yStep);
        return kept;
    };
    EXPECT_EQ(recorded({1000, 1000, 1000, 1000}), (std::vector<int>{1000, 1000, 1000, 1000})); // 4000 - 1000 not above
    EXPECT_EQ(recorded({1000, 1000, 1000, 5000}), (std::vector<int>{1000, 1000, 5000}));       // one dropped of two
    // Each later add drops one more of the old records.
    EXPECT_EQ(recorded({1000, 1000, 1000, 5000, 1000, 100}), (std::vector<int>{5000, 1000, 100}));
    // Without the 5000 the rest would no longer exceed 3000: it stays however many bands follow.
    EXPECT_EQ(recorded({1000, 1000, 1000, 5000, 1000, 100, 100, 100}), (std::vector<int>{5000, 1000, 100, 100, 100}));
}

// A plan replaces the records, so the next window's total counts only the bands recorded after it: with
// the old total kept, the second band of the new window would push its first one out.
TEST_F(VarnishExtraPassTest, PlanRestartsTheRunningTotal)
{
    for (bool jobEnd : {false, true})
    {
        SCOPED_TRACE(jobEnd ? "job end" : "white jump");
        VarnishExtraPass planner;
        ASSERT_TRUE(planner.create({3000, 1000, 4, EScanMode_X::Left2Right}));
        for (int i = 0; i < 3; ++i)
            planner.bandInfo_add(Band(Rec(L2R, 1000)));
        ASSERT_TRUE(jobEnd ? planner.bandInfo_complete_JobEnd() : planner.bandInfo_complete_JumpWhite(2000));
        Pop_All(planner);
        planner.bandInfo_add(Band(Rec(L2R, 1000, false, 10)));
        planner.bandInfo_add(Band(Rec(L2R, 1000, false, 20)));
        const std::vector<UV> kept = Pop_All(planner);
        ASSERT_EQ(kept.size(), 2u);
        EXPECT_EQ(kept[0].xStartPrintPos, 10);
    }
}

TEST_F(VarnishExtraPassTest, RefusedInputAndEmptyPop)
{
    VarnishExtraPass planner;
    // Without a valid input a plan would divide by zero: it fails instead.
    planner.bandInfo_add(Band(Rec(L2R, 1000)));
    {
        const CErrorLogMark mark;
        EXPECT_FALSE(planner.bandInfo_complete_JobEnd());
        EXPECT_FALSE(planner.bandInfo_complete_JumpWhite(3000));
        EXPECT_EQ(mark.Count("failure"), 2u);
    }

    const VarnishExtraPass::SInParam good{5000, 500, 2, EScanMode_X::Bidirection};
    ASSERT_TRUE(planner.create(good));
    const VarnishExtraPass::SInParam bad[] = {
        {5000, 0, 2, EScanMode_X::Left2Right},
        {5000, -500, 2, EScanMode_X::Left2Right},
        {5000, 500, 0, EScanMode_X::Left2Right},
        {5000, 500, -1, EScanMode_X::Left2Right},
    };
    planner.bandInfo_add(Band(Rec(L2R, 1000)));
    for (const auto& in : bad)
    {
        const CErrorLogMark mark;
        EXPECT_FALSE(planner.create(in));
        EXPECT_TRUE(mark.Has(",create,"));
        EXPECT_TRUE(mark.Has("failure"));
        EXPECT_EQ(planner.inParam().step_pulse, 500);
        EXPECT_EQ(planner.inParam().frequencyDivision, 2);
        EXPECT_TRUE(planner.uvParam_exist()); // the record stays
    }

    Pop_All(planner);
    UV record = Rec(R2L, 77, true, 5, 6);
    const UV before = record;
    EXPECT_FALSE(planner.uvParam_pop(record));
    EXPECT_EQ(record, before);
}
