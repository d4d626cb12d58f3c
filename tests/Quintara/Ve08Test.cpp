// The sender of style 8 against the emulated printer: its Y move to the job's Y origin, which always
// moves Y by the millimetre conversion whatever the step motor. What it shares with style 2 is in
// Ve2Test.cpp.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "DravikFixture.h"
#include "Ve2JobSupport.h"

namespace
{
using quintaratest::BandPool;
using ve2test::Relative_Moves;
using ve2test::Slice;
using vejobtest::Band;
using vejobtest::Join;

class Ve08Test : public ve2test::Ve2JobTest
{
};

TEST_F(Ve08Test, YToTheJobYOriginWhateverTheStepMotor)
{
    struct Case
    {
        const char* name;
        EMotorId stepMotor;
        float origin_mm;  // 100 pulses per mm
        int32_t yAt;
        EPrintType type;
        bool originSensor;
        bool homing;
        int direction;  // of the one Y move, 0: none
        int64_t pulses;
        size_t programmeRuns;  // programmes "Y" and "Y2" are configured
        std::string from28;
    };
    const Case cases[] = {
        {"one pulse is moved", EMotorId::Y, 0.01f, 0, EPrintType::Job_Scanning, true, true, +1, 1, 1, "28,29,30"},
        {"already there", EMotorId::Y, 2.0f, 200, EPrintType::Job_Scanning, true, true, 0, 0, 1, "28,30"},
        {"target below", EMotorId::Y, 1.0f, 300, EPrintType::Job_Scanning, true, true, -1, 200, 1, "28,29,30"},
        // The Y2 programme runs, and still Y moves, not Y2.
        {"step motor Y2", EMotorId::Y2, 5.0f, 0, EPrintType::Job_Scanning, true, true, +1, 500, 1, "28,29,30"},
        {"origin sensor off", EMotorId::Y, 5.0f, 0, EPrintType::Job_Scanning, false, true, 0, 0, 1, "28,30"},
        {"Y homing off", EMotorId::Y, 5.0f, 0, EPrintType::Job_Scanning, true, false, 0, 0, 1, "28,30"},
        // A pattern skips the move but runs the programme.
        {"pattern", EMotorId::Y, 5.0f, 0, EPrintType::Pattern_Test, true, true, 0, 0, 1, "28,30"},
    };
    Programmes_Set({L"Y", L"Y2"});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Job_Set(c.type, c.origin_mm, c.stepMotor);
        YFlags_Set(c.originSensor, c.homing);
        Axis_At(EEmuAxis::Y, c.yAt);
        Axis_At(EEmuAxis::Y2, 0);
        CEmuMotion::Instance().Moves_Clear();
        BandPool pool;
        SendPrintCmd_Ve08 sender;
        ASSERT_TRUE(Job_Start(sender, pool, {Band(0)}));
        ASSERT_TRUE(Ends(sender));

        const std::vector<int> trace = sender.StateTrace_Get();
        EXPECT_EQ(Join(Slice(trace, 28, 30)), c.from28);
        EXPECT_EQ(trace.back(), 54);
        EXPECT_EQ(Relative_Moves(EEmuAxis::Z).size(), c.programmeRuns);
        EXPECT_TRUE(Relative_Moves(EEmuAxis::Y2).empty());
        const std::vector<SEmuMoveRecord> moves = Relative_Moves(EEmuAxis::Y);
        if (c.direction == 0)
        {
            EXPECT_TRUE(moves.empty());
        }
        else
        {
            ASSERT_EQ(moves.size(), 1u);
            EXPECT_EQ(moves[0].Direction, c.direction);
            EXPECT_EQ(moves[0].Pulses, c.pulses);
        }
    }
}

TEST_F(Ve08Test, MissingYProfileEndsTheJobAtItsMove)
{
    std::map<EMotorParamType, SMotorParam> profiles = GC_Helper::MotorParam().MotorParam_list();
    profiles.erase(EMotorParamType::Y_Move);
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_list_Set(profiles, false));
    Job_Set(EPrintType::Job_Scanning, 5.0f, EMotorId::Y);
    const std::string mark = draviktest::Log_Mark();
    BandPool pool;
    SendPrintCmd_Ve08 sender;
    ASSERT_TRUE(Job_Start(sender, pool, {Band(0)}));
    ASSERT_TRUE(Ends(sender));
    EXPECT_EQ(sender.StateTrace_Get().back(), 28);
    EXPECT_NE(draviktest::Log_After(mark).find("m_processState = 28"), std::string::npos);
    EXPECT_TRUE(Relative_Moves(EEmuAxis::Y).empty());
    EXPECT_EQ(vejobtest::Messages(), "");
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
}
} // namespace
