// Extra varnish passes of the print process on a prepared varnish colour group: when a band takes
// the varnish path, the planner's parameters, where the planned passes' fields go, the colour-group end,
// groups without a tail height, and a sender that ends while passes wait for records.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numeric>
#include <vector>

#include "CMaskData_Base.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_CaliInfo_Step.h"
#include "DravikFixture.h"
#include "PrintProcessSupport.h"
#include "TessalineFixture.h"

namespace
{
using namespace printtest;
using draviktest::Count_Of;
using draviktest::Log_After;
using draviktest::Log_Mark;

const BandInfo_Base kStart = Flag_Record(EBandInfoType::ColorGroup_PrintData_Start);
const BandInfo_Base kEnd = Flag_Record(EBandInfoType::ColorGroup_PrintData_End);

// A print band with varnish data, so the planner counts nothing as already stepped.
BandInfo_Base Varnish_Record(int index, int yStep, int fireCount = 40, int xStart = 300)
{
    BandInfo_Base record = Print_Record(index, yStep, fireCount, xStart);
    CBandData::SProperty_1 p = record.bandData_Property_1();
    p.exist_varnish_data(true);
    record.bandData_Property_1(p);
    return record;
}

STaken Seen(const BandInfo_Base& record)
{
    STaken t;
    t.type = record.type();
    t.index = record.bandData_Property_1().Index;
    t.yStep = record.bandData_Property_1().yStep;
    t.fireCount = record.FireCount_Get();
    t.xStart = record.XStartPrintPos_Get();
    t.xIncrease = record.x_increaseDistance();
    t.speed = record.speed_x();
    t.dir = record.bandData_Property_1().ScanDir_X;
    return t;
}

STaken Seen(const VarnishExtraPass::SUVParam& pass)
{
    STaken t;
    t.type = EBandInfoType::ExtraPass;
    t.yStep = pass.yStep;
    t.fireCount = pass.fireCount;
    t.xStart = pass.xStartPrintPos;
    t.xIncrease = pass.x_increaseDistance;
    t.speed = pass.speed_x;
    t.dir = pass.dir_x;
    return t;
}

void Expect_Same(const std::vector<STaken>& got, const std::vector<STaken>& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i)
    {
        SCOPED_TRACE("record " + std::to_string(i));
        EXPECT_EQ(got[i].type, want[i].type);
        EXPECT_EQ(got[i].yStep, want[i].yStep);
        if (want[i].type == EBandInfoType::PrintData)
        {
            EXPECT_EQ(got[i].index, want[i].index);
            continue;
        }
        EXPECT_EQ(got[i].fireCount, want[i].fireCount);
        EXPECT_EQ(got[i].xStart, want[i].xStart);
        EXPECT_EQ(got[i].xIncrease, want[i].xIncrease);
        EXPECT_EQ(got[i].speed, want[i].speed);
        EXPECT_EQ(got[i].dir, want[i].dir);
    }
}

class VarnishPass : public tessalinetest::CTessalineTest
{
protected:
    void SetUp() override
    {
        CTessalineTest::SetUp();
        CTiberonClock::SpeedFactor_Set(5);
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
        SBasicCommonParam basic = GC_Helper::BasicConfig().BasicCommonParam();
        basic.TailExtraLength_mm = 25.4f;
        ASSERT_TRUE(GC_Helper::BasicConfig().BasicCommonParam_Set(basic, false));
        // 12800 pulses over 100.3 nozzles: pulses per pixel with a fraction, so the products truncate.
        ASSERT_TRUE(GC_Helper::CaliInfo_Step().StepParam(EMotorId::Y, {100, 12800.0, 3}, false));
        Group_Prepare(L"GV");
    }
    void TearDown() override
    {
        Print_Process_Base::SendPrintCmd_Factory_Set({});
        CTiberonClock::SpeedFactor_Set(1);
        CTessalineTest::TearDown();
    }

    // The job and a colour group prepared (the end of a print frees them); the planner's pass step S
    // and tail T in pulses as the process is to compute them.
    void Group_Prepare(const wchar_t* key)
    {
        ASSERT_TRUE(Job_Prepare());
        ASSERT_TRUE(Param().ColorGroup_Prepare(key));
        const double ppp = Param().PulsePerPixel_of_CurStepMotor();
        S = int(std::trunc(Param().MaskData_Ref().BandStep() * ppp));
        T = int(std::trunc(Param().AddJobHeight_Tail_Get() * ppp));
    }

    static void JumpWhite_Y_Set(bool on)
    {
        SBasicCommonParam basic = GC_Helper::BasicConfig().BasicCommonParam();
        basic.JumpWhite_Y = on;
        ASSERT_TRUE(GC_Helper::BasicConfig().BasicCommonParam_Set(basic, false));
    }

    // What the sender must see for one colour group of print bands, with a reference planner fed as
    // the process must feed it: a band of Y step 2 S or more goes with Y step S and is followed by the
    // passes of the rest of its step; the group's end passes follow the last band.
    std::vector<STaken> Expected(const std::vector<BandInfo_Base>& bands)
    {
        VarnishExtraPass planner;
        EXPECT_TRUE(planner.create({T, S, Param().frequencyDivision(), Param().XScanMode()}));
        std::vector<STaken> out;
        VarnishExtraPass::SUVParam pass;
        for (BandInfo_Base band : bands)
        {
            const int yStep = band.bandData_Property_1().yStep;
            const bool varnish = yStep >= 2 * S;
            if (varnish)
            {
                CBandData::SProperty_1 p = band.bandData_Property_1();
                p.yStep = S;
                band.bandData_Property_1(p);
            }
            planner.bandInfo_add(band);
            out.push_back(Seen(band));
            if (!varnish)
                continue;
            EXPECT_TRUE(planner.bandInfo_complete_JumpWhite(yStep - S));
            while (planner.uvParam_pop(pass))
                out.push_back(Seen(pass));
        }
        EXPECT_TRUE(planner.bandInfo_complete_JobEnd());
        while (planner.uvParam_pop(pass))
            out.push_back(Seen(pass));
        return out;
    }

    int S = 0;
    int T = 0;
};

// Bands of one varnish group: the varnish path from exactly two pass steps on, gaps within and beyond
// the tail height, the group's end; the medium moves as far in total as the bands asked.
TEST_F(VarnishPass, PassesOfOneGroup)
{
    ASSERT_GT(S, 0);
    ASSERT_GE(T, 4 * S) << "the tail covers several passes";
    struct Row
    {
        const char* name;
        std::vector<int> ySteps;
    };
    const Row rows[] = {
        {"exactly two pass steps: one pass step of gap", {2 * S}},
        {"one pulse less: sent plainly", {2 * S - 1, 8}},
        {"gap within the tail", {8, 3 * S + 5, 8}},
        {"gap beyond the tail: the last pass moves the remainder", {8, T + 3 * S + 7, 8}},
        {"small bands only: the end passes", {8, 8, 8}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        Group_Prepare(L"GV");
        std::vector<BandInfo_Base> bands;
        for (size_t i = 0; i < row.ySteps.size(); ++i)
            bands.push_back(Varnish_Record(int(i), row.ySteps[i], 40 + int(i), 300 - int(i)));
        const std::vector<STaken> want = Expected(bands);
        std::vector<BandInfo_Base> script{kStart};
        script.insert(script.end(), bands.begin(), bands.end());
        script.push_back(kEnd);

        auto log = std::make_shared<SSenderLog>();
        SenderHook hook(log);
        const std::string mark = Log_Mark();
        {
            CTestPrintProcess process(script);
            ASSERT_TRUE(RunPrint(process));
            EXPECT_EQ(process.Trace().back(), 35);
        }
        const std::vector<STaken> got = log->Taken();
        Expect_Same(got, want);
        ASSERT_FALSE(got.empty());
        EXPECT_EQ(got.back().type, EBandInfoType::ExtraPass);
        EXPECT_EQ(got.back().yStep, 0) << "a group's last pass moves nothing";
        // Up to the group's end passes, the bands and their passes move the medium as the bands asked.
        int64_t asked = 0;
        for (const int y : row.ySteps)
            asked += y;
        int64_t moved = 0;
        size_t lastBand = 0;
        for (size_t i = 0; i < got.size(); ++i)
            if (got[i].type == EBandInfoType::PrintData)
                lastBand = i;
        for (size_t i = 0; i <= lastBand; ++i)
            moved += got[i].yStep;
        const bool lastBandVarnish = row.ySteps.back() >= 2 * S;
        if (!lastBandVarnish)
        {
            EXPECT_EQ(moved, asked);
        }
        for (const STaken& t : got)
        {
            if (t.type == EBandInfoType::ExtraPass)
            {
                EXPECT_EQ(t.xIncrease, 0);
            }
        }
        // Passes have no log line of their own.
        EXPECT_EQ(Count_Of(Log_After(mark, "Info"), "Band-PrintData: "), int(row.ySteps.size()));
        EXPECT_EQ(Log_After(mark).find("failure"), std::string::npos) << Log_After(mark);
    }
}

// The planner's four parameters: tail height and pass step in pulses, each product truncated toward
// zero, the frequency division and the X scan mode.
TEST_F(VarnishPass, PlannerParameters)
{
    const double ppp = Param().PulsePerPixel_of_CurStepMotor();
    const int tail = Param().AddJobHeight_Tail_Get();
    const int bandStep = Param().MaskData_Ref().BandStep();
    ASSERT_NE(tail * ppp, std::trunc(tail * ppp)) << "the tail product has a fraction";
    const int division = Param().frequencyDivision();
    const EScanMode_X mode = Param().XScanMode();
    auto log = std::make_shared<SSenderLog>();
    SenderHook hook(log);
    CTestPrintProcess process({kStart, Varnish_Record(0, 8), kEnd});
    ASSERT_TRUE(RunPrint(process));
    ASSERT_TRUE(process.HasPlanner()) << "the planner stays after the group's end";
    const VarnishExtraPass::SInParam& in = process.Planner()->inParam();
    EXPECT_EQ(in.extraHeight_pulse, int(tail * ppp));
    EXPECT_EQ(in.step_pulse, int(bandStep * ppp));
    EXPECT_EQ(in.frequencyDivision, division);
    EXPECT_EQ(in.xScanMode, mode);
}

// With the white skip in Y on, the held band goes (adjusted to the varnish band) before the varnish
// band's shortened record, which is sent at once rather than held.
TEST_F(VarnishPass, HeldBandGoesFirst)
{
    JumpWhite_Y_Set(true);
    Group_Prepare(L"GV");
    auto log = std::make_shared<SSenderLog>();
    SenderHook hook(log);
    CTestPrintProcess process({kStart, Varnish_Record(0, 8), Varnish_Record(1, 3 * S), Varnish_Record(2, 8), kEnd});
    ASSERT_TRUE(RunPrint(process));
    std::vector<int> order;
    for (const STaken& t : log->Taken())
        order.push_back(t.type == EBandInfoType::PrintData ? t.index : -5);
    ASSERT_GE(order.size(), 5u);
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 3), (std::vector<int>{0, 1, -5}));
    EXPECT_EQ(log->Taken()[1].yStep, S);
    EXPECT_NE(std::find(order.begin(), order.end(), 2), order.end());
    EXPECT_EQ(process.Adjustments(), (std::vector<std::pair<int, int>>{{0, 1}}));
}

// A group without a tail height: no planner, the group's end goes from 25 straight to 30; after a
// varnish group it releases that group's planner, so its own wide gaps get no passes.
TEST_F(VarnishPass, GroupsWithoutTail)
{
    struct Row
    {
        const char* name;
        bool varnishGroupFirst;
    };
    for (const Row& row : {Row{"only a group without tail", false}, Row{"after a varnish group", true}})
    {
        SCOPED_TRACE(row.name);
        Group_Prepare(row.varnishGroupFirst ? L"GV" : L"G4");
        std::vector<BandInfo_Base> script;
        if (row.varnishGroupFirst)
            script = {kStart, Varnish_Record(0, 8), kEnd};
        const int plainStart = int(script.size());
        script.insert(script.end(), {kStart, Print_Record(5, 10 * S + 3), Print_Record(6, 8), kEnd});
        auto log = std::make_shared<SSenderLog>();
        SenderHook hook(log);
        CTestPrintProcess process(script);
        // The second group's parameters are prepared when its start record is filtered.
        int filtered = 0;
        process.TestHook_Set([&filtered, plainStart, this](int state) {
            if (state == 13 && filtered++ == plainStart)
            {
                ASSERT_TRUE(Param().ColorGroup_Prepare(L"G4"));
            }
        });
        ASSERT_TRUE(RunPrint(process));
        EXPECT_FALSE(process.HasPlanner());
        std::vector<STaken> taken = log->Taken();
        const auto plain = std::find_if(taken.begin(), taken.end(), [](const STaken& t) { return t.index == 5; });
        ASSERT_NE(plain, taken.end());
        EXPECT_EQ(plain->yStep, 10 * S + 3);
        EXPECT_EQ(std::count_if(plain, taken.end(), [](const STaken& t) { return t.type == EBandInfoType::ExtraPass; }),
                  0);
        const std::vector<int> trace = process.Trace();
        const int end[] = {24, 25, 30};
        const auto at = std::search(trace.begin(), trace.end(), std::begin(end), std::end(end));
        EXPECT_NE(at, trace.end());
    }
}

// A sender that ends while the process waits for a record for a pass (states 20 and 28): the process
// aborts itself ("Print processor is Stop") instead of waiting for an operator.
TEST_F(VarnishPass, SenderEndingWhilePassesWait)
{
    ASSERT_GE(T, 4 * S);
    struct Row
    {
        const char* name;
        std::vector<int> ySteps;
        int waitState;
    };
    const Row rows[] = {
        {"gap passes", {T + 4 * S}, 20},
        {"group-end passes", {8}, 28},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        Group_Prepare(L"GV");
        std::vector<BandInfo_Base> script{kStart};
        for (size_t i = 0; i < row.ySteps.size(); ++i)
            script.push_back(Varnish_Record(int(i), row.ySteps[i]));
        script.push_back(kEnd);
        auto log = std::make_shared<SSenderLog>();
        SSenderBehaviour behaviour;
        behaviour.endAfter = 1;
        SenderHook hook(log, behaviour);
        const std::string mark = Log_Mark();
        {
            CTestPrintProcess process(script);
            ASSERT_TRUE(RunPrint(process));
            const std::vector<int> trace = process.Trace();
            const auto abort = std::find(trace.begin(), trace.end(), 1);
            ASSERT_NE(abort, trace.end());
            EXPECT_EQ(*(abort - 1), row.waitState);
            EXPECT_EQ(trace.back(), 35);
        }
        EXPECT_NE(Log_After(mark).find("Print processor is Stop"), std::string::npos);
        EXPECT_EQ(log->Count(&SSenderLog::destroyed), 1);
    }
}
} // namespace
