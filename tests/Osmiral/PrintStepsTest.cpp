// The queue's print steps: the history record and area statistic of a job as one table, the end-of-job
// notice, and (on the emulated packet face) the medium feed and the parking of both axes as the moves
// the emulated printer made.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "CSerialize_BasicConfig.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_Feather.h"
#include "CSerialize_HotFolder.h"
#include "CSerialize_PassNum.h"
#include "CSerialize_PrintAreaStatistic.h"
#include "CSerialize_PrintHistory.h"
#include "CSerialize_Resolution.h"
#include "PrintElement_Pattern.h"
#include "QueueTestSupport.h"
#include "SettingsTestSupport.h"
#include "TarnovelFixture.h"

using namespace osmiraltest;
using settingstest::CErrorLogMark;

namespace
{
SJobShape Region_Job(float width_mm, float height_mm, int xCopies, int yCopies, float ySpace_mm = 0.0f)
{
    SJobShape shape;
    shape.region = SRegionConfig{true, 0.0f, 0.0f, width_mm, height_mm};
    shape.copy = SCopyConfig{xCopies, yCopies, 0.0f, ySpace_mm};
    return shape;
}

void Stores_Clear()
{
    ASSERT_TRUE(GC_Helper::PrintHistory().printHistory_list_Set({}, false));
    ASSERT_TRUE(GC_Helper::PrintAreaStatistic().PrintAreaParam_list_Set({}, false));
}

class PrintStepRecords : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settingstest::SettingsFolder_Reset();
        GC_Helper::Store_Reload();
    }
    void TearDown() override { GC_Helper::Store_Reload(); }

    CQueueProbe m_queue;
};
} // namespace

// Part of each job's record and statistic: the areas split by what was cancelled, the printed length
// and the completed copies from the progress, the pass number halved for nozzle type 4.
TEST_F(PrintStepRecords, HistoryAndAreaOfAJob)
{
    ASSERT_TRUE(GC_Helper::PassNum().PassNum_list_Set({{720, 600, {4, 5}}}, false));
    const float NaN = std::numeric_limits<float>::quiet_NaN();
    const struct
    {
        const char* name;
        SJobShape shape;
        float progress;
        bool cancelAll;
        bool cancelCur;
        int nozzleType;
        double complete, partial; // the statistic's two areas
        float length_m;
        int copiesAll, copiesComplete;
        bool jobCancel;
        int passNum;
    } cases[] = {
        // 1000 x 500 mm: 0.5 m² a copy.
        {"finished: the whole area whatever the progress", Region_Job(1000, 500, 1, 1), 37, false, false, 0, 0.5, 0.0,
         0.185f, 1, 0, false, 4},
        {"3 X copies cancelled at 50 %", Region_Job(1000, 500, 3, 1), 50, true, false, 0, 0.5, 0.25, 0.25f, 3, 3, true, 4},
        {"1 X copy cancelled at 40 %", Region_Job(1000, 500, 1, 1), 40, true, false, 0, 0.0, 0.2, 0.2f, 1, 0, true, 4},
        {"3 Y copies at 50 %: 1.5 rows are 2", Region_Job(1000, 500, 2, 3, 100), 50, false, false, 0, 3.0, 0.0, 0.9f,
         6, 4, false, 4},
        {"3 Y copies at 49 %: 1.47 rows are 1", Region_Job(1000, 500, 2, 3, 100), 49, false, false, 0, 3.0, 0.0, 0.882f,
         6, 2, false, 4},
        {"a cancel of this job alone counts as a cancel", Region_Job(1000, 500, 3, 1), 30, false, true, 0, 0.0, 0.45,
         0.15f, 3, 0, true, 4},
        {"a progress that is no number counts as 0", Region_Job(1000, 500, 2, 1), NaN, true, false, 0, 0.0, 0.0, 0.0f, 2,
         0, true, 4},
        {"nozzle type 4 halves the passes", [] {
             SJobShape shape = Region_Job(1000, 500, 1, 1);
             shape.passNum = 5;
             return shape;
         }(),
         100, false, false, 4, 0.5, 0.0, 0.5f, 1, 1, false, 2},
        // Without a region the image: 72 x 6 pixels at 720 x 600 dpi are 2.54 x 0.254 mm.
        {"the image's own size", SJobShape{}, 100, false, false, 0, 2.54 * 0.254 / 1e6, 0.0, 0.000254f, 1, 1, false, 4},
    };
    int i = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Stores_Clear();
        SFeatherParam feather;
        feather.FeatherNozzleType.CurValue = static_cast<EFeatherNozzleType>(c.nozzleType);
        ASSERT_TRUE(GC_Helper::Feather().FeatherParam_Set(feather, false));
        const auto job = Job_Make("jobs/j" + std::to_string(i++) + ".prn", c.shape);
        job->print_progress(c.progress, false);
        m_queue.Input_Set(job);
        m_queue.CancelAll_Set(c.cancelAll);
        m_queue.CancelCur_Set(c.cancelCur);
        const CErrorLogMark mark;

        ASSERT_TRUE(m_queue.UpdatePrintHistoryRelativeInfo());

        EXPECT_EQ(mark.Count("failure"), std::isnan(c.progress) ? 1u : 0u) << mark.Text();
        const auto areas = GC_Helper::PrintAreaStatistic().PrintAreaParam_list();
        ASSERT_EQ(areas.size(), 1u);
        EXPECT_EQ(areas[0].xResolution, 720);
        EXPECT_EQ(areas[0].yResolution, 600);
        EXPECT_NEAR(areas[0].area1_m2, c.complete, 1e-6);
        EXPECT_NEAR(areas[0].area2_m2, c.partial, 1e-6);
        const auto history = GC_Helper::PrintHistory().printHistory_list();
        ASSERT_EQ(history.size(), 1u);
        const SPrintHistoryRecord& record = history[0];
        EXPECT_EQ(record.jobFullPath(), job->JobInformation_Get()->JobFileFullPath());
        EXPECT_EQ(record.passNum(), c.passNum);
        EXPECT_EQ(record.jobCancel(), c.jobCancel);
        EXPECT_NEAR(record.printedArea_m2(), c.complete + c.partial, 1e-6);
        EXPECT_NEAR(record.printedLength_m(), c.length_m, 1e-6);
        EXPECT_EQ(record.copyCount_all(), c.copiesAll);
        EXPECT_EQ(record.copyCount_complete(), c.copiesComplete);
        EXPECT_FALSE(record.printTime().empty());
    }

    // Elements that are no jobs record nothing.
    Stores_Clear();
    m_queue.Input_Set(nullptr);
    EXPECT_TRUE(m_queue.UpdatePrintHistoryRelativeInfo());
    m_queue.Input_Set(std::make_shared<PrintElement_Pattern>());
    EXPECT_TRUE(m_queue.UpdatePrintHistoryRelativeInfo());
    EXPECT_TRUE(GC_Helper::PrintHistory().printHistory_list().empty());
    EXPECT_TRUE(GC_Helper::PrintAreaStatistic().PrintAreaParam_list().empty());
}

// A statistic that cannot be saved writes no history record; a history that cannot be saved leaves
// the statistic counted. Both fail the step with "failure".
TEST_F(PrintStepRecords, RefusedStoresFailTheStep)
{
    const auto job = Job_Make("jobs/a.prn", Region_Job(1000, 500, 1, 1));
    m_queue.Input_Set(job);
    std::filesystem::create_directories(settingstest::SettingsFolder() / "PrintHistory.xml");
    {
        const CErrorLogMark mark;
        EXPECT_FALSE(m_queue.UpdatePrintHistoryRelativeInfo());
        EXPECT_TRUE(mark.Has("failure")) << mark.Text();
        ASSERT_EQ(GC_Helper::PrintAreaStatistic().PrintAreaParam_list().size(), 1u) << "the statistic counts";
        EXPECT_DOUBLE_EQ(GC_Helper::PrintAreaStatistic().PrintAreaParam_list()[0].area1_m2, 0.5);
    }
    std::filesystem::remove_all(settingstest::SettingsFolder());
    {
        Stores_Clear();
        const CErrorLogMark mark;
        EXPECT_FALSE(m_queue.UpdatePrintHistoryRelativeInfo());
        EXPECT_TRUE(mark.Has("failure")) << mark.Text();
        EXPECT_TRUE(GC_Helper::PrintHistory().printHistory_list().empty()) << "no record without the statistic";
    }
}

// The end-of-job notice: a hot-folder job always leaves with its file (also after a cancel); another
// job as the after-print handling says, and not at all after a cancel of all or of this job.
TEST_F(PrintStepRecords, EndOfJobNotice)
{
    ASSERT_TRUE(GC_Helper::HotFolder().HotFolder_Set(SHotFolder{L"hot"}, false));
    const auto hot = Job_Make("hot/a.prn");
    const auto ordinary = Job_Make("jobs/b.prn");
    CCountSlots slots(m_queue);
    for (const bool fromHotFolder : {true, false})
        for (const char* cancel : {"", ", cancel-all", ", cancel of this job"})
            for (const int handling : {0, 1, 2, 3})
            {
                SCOPED_TRACE(std::string(fromHotFolder ? "hot-folder job" : "ordinary job") + cancel + ", handling " +
                             std::to_string(handling));
                const bool cancelAll = std::string(cancel) == ", cancel-all";
                const bool cancelled = *cancel != '\0';
                SDPConfig_Common2 common = GC_Helper::DPConfig().CommonData_2();
                common.JobTaskRemove = static_cast<EJobTaskRemove>(handling);
                ASSERT_TRUE(GC_Helper::DPConfig().CommonData_2_Set(common, false));
                const auto job = fromHotFolder ? hot : ordinary;
                m_queue.Input_Set(job);
                m_queue.CancelAll_Set(cancelAll);
                m_queue.CancelCur_Set(cancelled && !cancelAll);
                slots.done.clear();

                EXPECT_TRUE(m_queue.Do_DeleteJobFile());

                int expected = 0;
                if (fromHotFolder)
                    expected = 1;
                else if (!cancelled && (handling == 1 || handling == 2))
                    expected = handling;
                if (expected == 0)
                {
                    EXPECT_TRUE(slots.done.empty());
                }
                else
                {
                    ASSERT_EQ(slots.done.size(), 1u);
                    EXPECT_EQ(slots.done[0].first, job);
                    EXPECT_EQ(static_cast<int>(slots.done[0].second), expected);
                }
            }
    slots.done.clear();
    for (const auto& notAJob : {std::shared_ptr<PrintElement_Base>(), std::shared_ptr<PrintElement_Base>(std::make_shared<PrintElement_Pattern>())})
    {
        m_queue.Input_Set(notAJob);
        const CErrorLogMark mark;
        EXPECT_FALSE(m_queue.Do_DeleteJobFile());
        EXPECT_EQ(mark.Count("failure"), 1u) << mark.Text();
    }
    EXPECT_TRUE(slots.done.empty());
}

namespace
{
struct SYMove
{
    int direction;
    int64_t pulses;
    bool operator==(const SYMove&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SYMove& m)
{
    return out << (m.direction > 0 ? "+" : "-") << m.pulses;
}

std::vector<SYMove> Y_Moves()
{
    std::vector<SYMove> out;
    for (const auto& m : CEmuMotion::Instance().Moves_Get())
        if (m.Axis == EEmuAxis::Y)
            out.push_back({m.Direction, m.Pulses});
    return out;
}

class PrintStepMoves : public tarnoveltest::TarnovelTest
{
protected:
    void SetUp() override
    {
        settingstest::SettingsFolder_Reset();
        GC_Helper::Store_Reload();
        TarnovelTest::SetUp();
        Motion_On();
        // 100 pulses a millimetre (the default factor) keep the figures readable.
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::Y_Move, {EMotorId::Y, 1000, 100, 0, 10}, false));
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::Y_Origin, {EMotorId::Y, 900, 90, 0, 9}, false));
    }

    CQueueProbe m_queue;
};
} // namespace

// Every feed mode as the Y moves the emulated printer made: the back distance negative, the forward one
// positive, each sign turned by a negative distance; an unknown mode moves nothing.
TEST_F(PrintStepMoves, FeedModes)
{
    const struct
    {
        int mode;
        float forward_mm, back_mm;
        bool result;
        std::vector<SYMove> moves;
    } cases[] = {
        {0, 50, 10, true, {}},
        {1, 50, 10, true, {{-1, 1000}, {+1, 5000}}},
        {2, 50, 10, true, {{-1, 1000}}},
        {3, 50, 10, true, {{+1, 5000}}},
        {4, 50, 10, true, {{+1, 5000}, {-1, 1000}}},
        {5, 50, 10, false, {}},
        {-1, 50, 10, false, {}},
        {3, -20, 10, true, {{-1, 2000}}},
        {2, 50, -10, true, {{+1, 1000}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + ", forward " + std::to_string(c.forward_mm) + ", back " +
                     std::to_string(c.back_mm));
        Axis_At(EEmuAxis::Y, 100000);
        const CErrorLogMark mark;
        EXPECT_EQ(m_queue.FeedPaper(static_cast<EPreStepMode>(c.mode), c.forward_mm, c.back_mm), c.result);
        EXPECT_EQ(Y_Moves(), c.moves);
        if (!c.result)
        {
            EXPECT_TRUE(mark.Has("failure")) << mark.Text();
        }
    }
}

// A move of 0 mm asks for 0 pulses, which the motion layer takes as nothing to do; without the Y move
// profile nothing moves and the step fails.
TEST_F(PrintStepMoves, ZeroMoveAndMissingProfile)
{
    Axis_At(EEmuAxis::Y, 100000);
    EXPECT_TRUE(m_queue.Move_Y(0.0f, true));
    EXPECT_TRUE(Y_Moves().empty());
    EXPECT_TRUE(m_queue.Move_Y(-2.5f, false));
    EXPECT_EQ(Y_Moves(), (std::vector<SYMove>{{-1, 250}}));

    CEmuMotion::Instance().Moves_Clear();
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_list_Set({}, false));
    const CErrorLogMark mark;
    EXPECT_FALSE(m_queue.FeedPaper(EPreStepMode::BackThenForward, 50, 10));
    EXPECT_EQ(mark.Count("failure"), 2u) << mark.Text(); // Move_Y's missing profile, FeedPaper
    EXPECT_TRUE(Y_Moves().empty());
}

// Parking the carriage: to the spit position of the ready parameters (or the X origin when they put it
// there), with the X go-to-origin profile; without it nothing moves.
TEST_F(PrintStepMoves, CarriageParksAtTheSpitPosition)
{
    ASSERT_TRUE(GC_Helper::Resolution().XPrinterResolution_Max_Set(254, false)); // ten X pixels a millimetre
    SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
    x.Origin_mm = 0.0f;
    x.gearRatio = 1.0;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, false));
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::X_Limit, {EMotorId::X, 800, 100, 0, 20}, false));
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::X_Origin, {EMotorId::X, 400, 50, 0, 10}, false));
    SEmuAxisFixture fixture = CEmuMotion::Instance().Fixture_Get(EEmuAxis::X);
    fixture.TravelMin = 0;
    CEmuMotion::Instance().Fixture_Set(EEmuAxis::X, fixture);

    for (const bool atOrigin : {false, true})
    {
        SCOPED_TRACE(atOrigin ? "spit position at the origin" : "spit position 42.5 mm");
        CPWCParam_Ready ready = GC_Helper::BasicConfig().pwcParam_Ready();
        ready.m_spitOpen.m_spit.m_spitPos_IsOrigin = atOrigin;
        ready.m_spitOpen.m_spit.m_spitPosition_mm = 42.5f;
        ASSERT_TRUE(GC_Helper::BasicConfig().pwcParam_Ready_Set(ready, false));
        Axis_At(EEmuAxis::X, 1000);
        EXPECT_TRUE(m_queue.Run_Motor_2_Origin_X());
        EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::X), atOrigin ? 0 : 425);
    }

    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_list_Set({}, false));
    Axis_At(EEmuAxis::X, 1000);
    const CErrorLogMark mark;
    EXPECT_FALSE(m_queue.Run_Motor_2_Origin_X());
    EXPECT_EQ(mark.Count("failure"), 1u) << mark.Text();
    EXPECT_TRUE(CEmuMotion::Instance().Moves_Get().empty());
}

// Parking the feed axis: back to its initial position only where a Y move condition of the first two,
// the origin sensor and the homing before a print are all set; at or behind the initial position the
// zero or negative count is passed on (the motion layer then moves nothing), never turned round.
TEST_F(PrintStepMoves, FeedAxisParksAtItsInitialPosition)
{
    const struct
    {
        const char* name;
        bool tray, z, sensor, homing;
        int32_t from;
        std::vector<SYMove> moves;
    } cases[] = {
        {"tray condition", true, false, true, true, 5000, {{-1, 4000}}},
        {"Z condition", false, true, true, true, 5000, {{-1, 4000}}},
        {"no condition", false, false, true, true, 5000, {}},
        {"no origin sensor", true, false, false, true, 5000, {}},
        {"no homing before a print", true, true, true, false, 5000, {}},
        {"at the initial position", true, false, true, true, 1000, {}},
        {"behind it", true, false, true, true, 400, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        SMoveCondition_y condition;
        condition.tray2Origin = c.tray;
        condition.z2PrintOrigin = c.z;
        ASSERT_TRUE(GC_Helper::AxisParam().MoveCondition_y_Set(condition, false));
        SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
        y.originSensor_enable = c.sensor;
        y.homing_enable = c.homing;
        y.Origin_mm = 10.0f; // 1000 pulses
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(y, false));
        Axis_At(EEmuAxis::Y, c.from);
        EXPECT_TRUE(m_queue.Run_Motor_2_Origin_Y());
        EXPECT_EQ(Y_Moves(), c.moves);
        EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::Y), c.moves.empty() ? c.from : 1000);
    }

    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_list_Set({}, false));
    Axis_At(EEmuAxis::Y, 5000);
    const CErrorLogMark mark;
    EXPECT_FALSE(m_queue.Run_Motor_2_Origin_Y());
    EXPECT_EQ(mark.Count("failure"), 1u) << mark.Text();
    EXPECT_TRUE(Y_Moves().empty());
}
