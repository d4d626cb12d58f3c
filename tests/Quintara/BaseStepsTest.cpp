// The sender base's shared steps, called one by one on a sender without a machine, against the emulated
// printer: the acceleration-distance and emergency checks with their operator texts, every row of the
// per-band gate (and its give-up on a silent board), the X travel check at its edges, the record kinds,
// the moves, the job-complete pulse, the board configuration and the print-data band's progress.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BandInfo_SendProcedure.h"
#include "BaseTestSender.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_SensorConfig.h"
#include "Config2Board.h"
#include "PrintStartSignal_Helper.h"
#include "QuintaraFixture.h"
#include "Tessaline.h"
#include "Serialize_DeviceDrive.h"
#include "Serialize_UVParam.h"

namespace
{
using basetest::CTestSender;
using draviktest::Count_Of;
using draviktest::Emu;
using draviktest::Log_After;
using draviktest::Log_Mark;
using proceduretest::Posted;
using proceduretest::Texts_Of;
using quintaratest::Record_Make;
using quintaratest::SRecordShape;
using tarnoveltest::Eventually;

// Register the board holds its X travel limit in. The initialize test reads the writes to it as
// proof that the configuration went out, and sets it to all ones to make the board count as
// unconfigured.
constexpr uint32_t BaseSteps_RegLimitPos_X = 64;
constexpr uint32_t RegMain_Step_Motor_Option = 102;
// DriveWrites filters the emulator's output writes by this register. The word carries one bit per
// output, so a value of 0 means all of them off.
constexpr uint32_t RegMain_DriveOutputWord = 12;

// Bits of the main board's sensor word the test's sensors are wired to.
constexpr int Bit_Media = 0;
// The three bit positions must stay distinct, because Inputs_Set builds one word from them and the
// sensors are wired by the same numbers.
constexpr int Bit_Ink = 1;
constexpr int Bit_Emergency = 2;

// Describes a sensor on one bit of the main board's sensor word. The High trigger makes a set bit
// mean "active", which is why Inputs_Set can map true straight to 1. The bit also goes in as -1 to
// get a sensor that is in use but wired to no input.
SCertainSensorParam Sensor(int bit)
{
    SCertainSensorParam sensor;
    sensor.TriggerType = ESensorTriggerType::High;
    sensor.Key = SSensorParam_Key(EBoardType(1), 0, bit);
    return sensor;
}

// Returns the values written to the drive-output word in the order the emulator recorded them, so
// a test can compare a whole on/off sequence at once. The record goes back to the last
// PacketRecords_Clear, so a test that wants just its latest step must clear first.
std::vector<uint32_t> DriveWrites(int64_t* lastClock = nullptr)
{
    std::vector<uint32_t> values;
    for (const auto& w : Emu().DriveOutputWrites_Get())
        if (w.Register == RegMain_DriveOutputWord)
        {
            values.push_back(w.Value);
            // Overwritten on every match, so the caller ends up with the clock of the last write.
            // With no matching write the caller's value is left alone, hence the initialised
            // variable at the call.
            if (lastClock)
                *lastClock = w.ClockMs;
        }
    return values;
}

class BaseStepsTest : public quintaratest::QuintaraTest
{
protected:
    // Brings up the emulated printer first, then the stack, then the parameters the tests share:
    // one data channel, 20 mm acceleration distance, X origin at 600 mm and X limit at 1000 mm.
    // Tests that need other values change them on top of these.
    void SetUp() override
    {
        quintaratest::QuintaraTest::SetUp();
        // A fatal assertion in the parent's SetUp leaves only that function, so without this check
        // the set-up would go on against a printer that did not come up.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(Tessaline::Initialize());
        Maintenance_Quiet(); // the band tail tells automatic cleaning of each pass
        ASSERT_TRUE(GC_Helper::DPOption().DataWidth_Channel_list_Set({4}, false));
        // The stored record is read, changed and written back whole, so the fields not named here
        // keep their values.
        SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
        x.xAccDis_mm = 20.0f;
        x.Origin_mm = 600.0f;
        x.xLimitPos_mm = 1000.0f;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, false));
        m_sender = std::make_unique<CTestSender>();
        // Each fire then spans two pixels of X travel; the print-area test counts on the same
        // factor in its width of 8 * 2.
        m_sender->m_param.frequencyDivision = 2;
    }

    void TearDown() override
    {
        // The sender goes first because its destructor joins a job-complete pulse that may still
        // be running, and that thread still has to switch the outputs off through the stack
        // released below.
        m_sender.reset();
        // The failure switch is global state set by the initialize test. Clearing it here, and not
        // in the test, keeps it from leaking into the next test even when an assertion ends that
        // one early.
        Config2Board::Fail_Set(false);
        Tessaline::UnInitialize();
        Global_Release();
        quintaratest::QuintaraTest::TearDown();
    }

    // Sets just the two values the acceleration check compares; the X limit stays at the fixture's
    // 1000 mm. A failed ASSERT in here leaves this helper and not the calling test.
    static void Acc_Set(float acc, float origin)
    {
        SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
        x.xAccDis_mm = acc;
        x.Origin_mm = origin;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, false));
    }

    // The media, ink and emergency sensors wired as the test's bits; the medium and ink present.
    static void Sensors_Wire()
    {
        ASSERT_TRUE(GC_Helper::SensorConfig().SensorParam_ExistMedia_Set(Sensor(Bit_Media), false));
        ASSERT_TRUE(GC_Helper::SensorConfig().SensorParam_ExistInk_Set(Sensor(Bit_Ink), false));
        ASSERT_TRUE(GC_Helper::SensorConfig().SensorParam_Emergency_Set(Sensor(Bit_Emergency), false));
        // The starting state lets the gate pass: with medium and ink present and no emergency the
        // word is 0b011, that is 3.
        Inputs_Set(true, true, false);
    }

    static void Inputs_Set(bool media, bool ink, bool emergency)
    {
        // The whole sensor word is replaced, so a call must name the state of all three inputs;
        // one left out of mind would silently fall back to what its argument says.
        draviktest::Report_Set(EEmuReportWord::MainBoardSensor, (media ? 1u << Bit_Media : 0u) |
                                                                    (ink ? 1u << Bit_Ink : 0u) |
                                                                    (emergency ? 1u << Bit_Emergency : 0u));
    }

    std::unique_ptr<CTestSender> m_sender;
};

// ---- job preparation ----

TEST_F(BaseStepsTest, AccelerationDistanceIsCheckedAgainstItsBoundsAndTheXOrigin)
{
    // Both bounds belong to the range: 2.0 and 500.0 pass, 1.9 and 500.5 do not. The origin of 600
    // mm in those rows is larger than each distance, so only the range can refuse them.
    const std::wstring range = L"Acceleration distance(%)\nParameter : [2.0mm , 500.0mm]";
    struct SRow
    {
        float acc;
        float origin;
        bool ok;
        std::wstring text; // '%' stands for the distance with "mm"
    };
    // The last two rows are within the range and test the origin alone: 20 mm against an origin of
    // 20 mm passes, since equal is enough, and 20.5 mm is refused with the other text.
    const SRow rows[] = {
        {1.9f, 600.0f, false, range},
        {2.0f, 600.0f, true, L""},
        {500.0f, 600.0f, true, L""},
        {500.5f, 600.0f, false, range},
        {20.0f, 20.0f, true, L""},
        {20.5f, 20.0f, false,
         L"Acceleration distance(%)\nParameter : Origin(20mm) >= Acceleration distance(%)"},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.acc);
        // Restarting the recorder empties it, so the counts below belong to this row and a cancel
        // from the row before does not show up.
        CM_Helper::Recorder_Start();
        Acc_Set(row.acc, row.origin);
        // A new sender per row starts with a pixel distance of 0. That makes the later check for 0
        // meaningful: a refused distance must not have been stored.
        CTestSender sender;
        EXPECT_EQ(sender.Do_PrepareParam_AccDistance(), row.ok);
        if (row.ok)
        {
            EXPECT_EQ(sender.m_xAccDis_pixel, GC_Helper::mm_2_pixel_X(row.acc));
            EXPECT_EQ(Posted(EBrannochId::Print_Cancel), 0u);
            EXPECT_TRUE(Texts_Of(EBrannochId::Text_Message).empty());
            continue;
        }
        EXPECT_EQ(sender.m_xAccDis_pixel, 0);
        EXPECT_EQ(Posted(EBrannochId::Print_Cancel), 1u);
        std::wstring expected = row.text;
        // Default stream formatting drops trailing zeros and keeps six digits, so 1.9f gives
        // "1.9mm" and the first expected text starts with "Acceleration distance(1.9mm)".
        std::wostringstream number;
        number << row.acc << L"mm";
        // Replaces every placeholder, as the origin text holds two. The loop ends because the
        // inserted text has no '%' of its own.
        for (size_t at = expected.find(L'%'); at != std::wstring::npos; at = expected.find(L'%'))
            expected.replace(at, 1, number.str());
        EXPECT_EQ(Texts_Of(EBrannochId::Text_Message), std::vector<std::wstring>{expected});
    }
}

TEST_F(BaseStepsTest, EmergencyStopCheckLogsTheStatusAndTellsTheOperator)
{
    EXPECT_TRUE(m_sender->Do_Check_EmergencyStop());
    EXPECT_EQ(Posted(EBrannochId::Print_Cancel), 0u);

    // Any status but 0 is taken as a stop here; decimal 18 is the 0x00000012 looked for in the
    // log.
    Emu().EmergencyStop_Set(18);
    // The mark is taken just before the call, so the search covers only what this call logs and
    // not lines left by earlier steps.
    const std::string mark = Log_Mark();
    EXPECT_FALSE(m_sender->Do_Check_EmergencyStop());
    EXPECT_NE(Log_After(mark).find("emergencyStatus = 0x00000012"), std::string::npos);
    EXPECT_EQ(Posted(EBrannochId::Print_Cancel), 1u);
    EXPECT_EQ(Texts_Of(EBrannochId::Text_Message),
              std::vector<std::wstring>{L"Please restart Printer(Release the emergency stop and cancel the job)"});
}

TEST_F(BaseStepsTest, StepMotorOptionIsSentOnlyWithSeveralStepMotors)
{
    SStepMotorInfo y;
    y.MotorId = static_cast<int32_t>(EMotorId::Y);
    y.OptionWord = 0x55;
    SStepMotorInfo y2 = y;
    y2.MotorId = static_cast<int32_t>(EMotorId::Y2);
    y2.OptionWord = 0x66;
    // Copied from y, so it carries 0x55 as well. A sender that picked a word without looking at
    // the motor id would then write something in the last row, where nothing may be written.
    SStepMotorInfo z = y;
    z.MotorId = static_cast<int32_t>(EMotorId::Z);
    struct SRow
    {
        std::vector<SStepMotorInfo> list;
        bool ok;
        std::vector<uint32_t> written;
    };
    // In the second row Y stands behind Y2, so the expected 0x55 shows that the entry is found by
    // its motor id and not by its place in the list. A list of one succeeds without a write, while
    // a longer list lacking Y is an error.
    const SRow rows[] = {
        {{y}, true, {}},            // one step motor: nothing to choose
        {{y2, y}, true, {0x55}},    // the job's step motor (Y) gives the word
        {{y2, z}, false, {}},       // no entry for the job's step motor
    };
    for (const SRow& row : rows)
    {
        // Clears the writes of the row before; otherwise the 0x55 of the second row would still be
        // there when the third expects none.
        Emu().PacketRecords_Clear();
        ASSERT_TRUE(GC_Helper::AxisPrint().StepMotorInfo_list_Set(row.list, false));
        EXPECT_EQ(m_sender->Do_PrepareParam_Step_Motor_Option(), row.ok);
        EXPECT_EQ(tarnoveltest::RegWrites_Of(RegMain_Step_Motor_Option), row.written);
    }
}

TEST_F(BaseStepsTest, YProfileGoesToTheBoardForTheStepMotorAndIsRequired)
{
    EXPECT_FALSE(m_sender->Do_PrepareParam_Y()); // no stored print-step profile
    // The profile is stored with motor X inside on purpose: the write is expected in Y's profile
    // register, so the target comes from the job's step motor and not from the stored record.
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::Y_Simulate, {EMotorId::X, 4321, 100, 0, 20},
                                                       false));
    // Drops the packets of the failed attempt and of the set-up, leaving just the profile write to
    // compare.
    Emu().PacketRecords_Clear();
    EXPECT_TRUE(m_sender->Do_PrepareParam_Y());
    EXPECT_EQ(tarnoveltest::RegWrites_Of(tarnoveltest::ProfileReg(EMotorId::Y, 0)), std::vector<uint32_t>{4321});
    // Needs no stored parameters of its own in this test; the step must succeed on the base sender
    // so that job preparation can go on.
    EXPECT_TRUE(m_sender->Do_PrepareParam_Spit_Close());
}

// ---- the gate before each band ----

TEST_F(BaseStepsTest, GateRowsPauseReportOrHoldTheBand)
{
    // A row's two booleans differ in meaning: result false makes the gate give up, while result
    // true with ok false means "hold this band and ask again". The counts are the messages one
    // single call may post.
    struct SRow
    {
        const char* name;
        std::function<void(CTestSender&)> arrange;
        bool result;
        bool ok;
        size_t noMedia, noInk, cancel, media, texts;
        int pauses;
        const char* log; // in the Info or Error log
    };
    // End time for the queue-full span, 2 to the power 40 ms on the test clock, chosen so that the
    // queue does not free up while the last row runs.
    const int64_t never = int64_t(1) << 40;
    // The queue-full row comes last: a full span lasts until the emulator is reset.
    const SRow rows[] = {
        {"all clear", [](CTestSender&) {}, true, true, 0, 0, 0, 1, 0, 0, nullptr},
        {"medium sensor not in use",
         [](CTestSender&) { ASSERT_TRUE(GC_Helper::SensorConfig().SensorParam_ExistMedia_Set({}, false)); }, true,
         true, 0, 0, 0, 0, 0, 0, nullptr},
        {"medium sensor wired to no input",
         [](CTestSender&) { ASSERT_TRUE(GC_Helper::SensorConfig().SensorParam_ExistMedia_Set(Sensor(-1), false)); },
         true, true, 0, 0, 0, 0, 0, 0, nullptr},
        {"no medium", [](CTestSender&) { Inputs_Set(false, true, false); }, true, false, 1, 0, 0, 1, 0, 1,
         "None Media"},
        {"no medium, pause refused",
         [](CTestSender& s) {
             Inputs_Set(false, true, false);
             // Makes the test sender's pause call report failure. The message to the operator is
             // still expected once, but the gate then returns false in place of holding the band.
             s.pauseResult = false;
         },
         false, false, 1, 0, 0, 1, 0, 1, nullptr},
        {"no ink", [](CTestSender&) { Inputs_Set(true, false, false); }, true, false, 0, 1, 0, 1, 0, 1, "None Ink"},
        {"emergency status", [](CTestSender&) { Emu().EmergencyStop_Set(18); }, true, false, 0, 0, 1, 1, 1, 0,
         "emergencyStatus = 0x00000012"},
        {"emergency input", [](CTestSender&) { Inputs_Set(true, true, true); }, true, false, 0, 0, 1, 1, 0, 0,
         "Emergency Signal"},
        {"band-command queue full",
         [never](CTestSender&) { Emu().BandQueue_FullSpan_Set(0, CTiberonClock::Now_ms(), never); }, true, false, 0, 0,
         0, 1, 0, 0, nullptr},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        // Undoes what the row before arranged: the sensors are wired again, medium and ink are
        // back, and the emergency status is cleared. A row may therefore change any of these
        // without cleaning up.
        Sensors_Wire();
        Emu().EmergencyStop_Set(0);
        CM_Helper::Recorder_Start();
        CTestSender sender;
        row.arrange(sender);
        const std::string mark = Log_Mark();
        // Starts as the opposite of the expected value, so the check passes only if the gate
        // really writes its output argument.
        bool ok = !row.ok;
        EXPECT_EQ(sender.Do_Band_Check_Relative(ok), row.result);
        if (row.result)
        {
            // Compared only when the gate returns true; after a give-up the output argument
            // carries no promise.
            EXPECT_EQ(ok, row.ok);
        }
        EXPECT_EQ(Posted(EBrannochId::No_Media), row.noMedia);
        EXPECT_EQ(Posted(EBrannochId::No_Ink), row.noInk);
        EXPECT_EQ(Posted(EBrannochId::Print_Cancel), row.cancel);
        EXPECT_EQ(Posted(EBrannochId::Media_Exist_Signal), row.media);
        EXPECT_EQ(Texts_Of(EBrannochId::Text_Message).size(), row.texts);
        EXPECT_EQ(sender.pauses.load(), row.pauses);
        if (row.log)
        {
            EXPECT_NE((Log_After(mark, "Info") + Log_After(mark)).find(row.log), std::string::npos);
        }
        // Missing media are reported again at every call until the pause is taken over.
        if (row.noMedia && row.result)
        {
            // The second call runs on the same sender without a new recorder, so the count goes
            // from 1 to 2.
            EXPECT_TRUE(sender.Do_Band_Check_Relative(ok));
            EXPECT_EQ(Posted(EBrannochId::No_Media), 2u);
        }
    }
}
// A board that stops answering: the gate keeps retrying its reads ("communicate warning!") and gives up
// once the board has been silent for the silence limit, whatever the sender's retry rule.
TEST_F(BaseStepsTest, GateGivesUpOnASilentBoard)
{
    Sensors_Wire();
    bool ok = false;
    // One clean pass first, so the gate has a valid answer from the board on record before the
    // timing part begins.
    ASSERT_TRUE(m_sender->Do_Band_Check_Relative(ok));
    ASSERT_TRUE(ok);
    // A gate held by an emergency stop for longer than the silence limit: the board answered, so the
    // silence counts from its last answer after that, not from before.
    Emu().EmergencyStop_Set(18);
    ASSERT_TRUE(m_sender->Do_Band_Check_Relative(ok));
    ASSERT_FALSE(ok);
    // No read takes place during this sleep, so the last answer ends up older than the silence
    // limit by 2 s. If the gate counted from it, the first unanswered read below would end the job
    // at once.
    CTiberonClock::Sleep_ms(CSendPrintCmd_Base::BoardSilence_ms + 2000);
    Emu().EmergencyStop_Set(0);
    // Started after the emergency stop, whose own Print_Cancel would otherwise add to the single
    // cancel expected from the give-up.
    CM_Helper::Recorder_Start();
    const int64_t silentFrom = CTiberonClock::Now_ms();
    SEmuPacketFault silent;
    silent.Kind = EEmuPacketFaultKind::BoardSilent;
    // The silence begins at the same clock value the elapsed time is measured from, so both bounds
    // below refer to one starting point.
    silent.FromMs = silentFrom;
    Emu().Fault_Inject(silent);
    const std::string mark = Log_Mark();
    int calls = 0;
    // While the board is silent the gate returns true with ok false, so the band is held and asked
    // for again; the loop ends when it returns false.
    while (m_sender->Do_Band_Check_Relative(ok))
    {
        EXPECT_FALSE(ok);
        // Keeps a gate that does not give up from hanging the run. The 60 s are on the test clock.
        ASSERT_LT(CTiberonClock::Now_ms() - silentFrom, 60000) << "the gate never gave up";
        ++calls;
    }
    const int64_t gaveUpAfter = CTiberonClock::Now_ms() - silentFrom;
    // The lower bound is what proves that the long hold before did not count towards the silence.
    EXPECT_GE(gaveUpAfter, int64_t(CSendPrintCmd_Base::BoardSilence_ms));
    // Within twice the limit: the clock runs fast, so a loaded machine stretches the last read's time.
    EXPECT_LT(gaveUpAfter, int64_t(2 * CSendPrintCmd_Base::BoardSilence_ms));
    // At least two held calls show that the give-up comes from elapsed time and not from the first
    // failed read.
    EXPECT_GT(calls, 1);
    EXPECT_EQ(Posted(EBrannochId::Print_Cancel), 1u);
    EXPECT_NE(Log_After(mark, "Info").find("communicate warning!"), std::string::npos);
    EXPECT_NE(Log_After(mark).find("board not answering"), std::string::npos);
}

// ---- the X travel of a band ----

TEST_F(BaseStepsTest, PrintAreaAcceptsTheTravelUpTo10mmBeyondEitherEnd)
{
    // The two compensations differ, so a check that took the wrong one would move the high edge by
    // 3 mm and miss by far more than the single pixel tested.
    SUVCommonParam uv;
    uv.motionCompensationA_mm = 5.0f;
    uv.motionCompensationB_mm = 8.0f;
    ASSERT_TRUE(GC_Helper::UVParam().UVCommonParam_Set(uv, false));
    // The allowance is turned into pixels with the same helper the sender's values use, so
    // rounding cannot shift the edges.
    const int64_t tol = GC_Helper::mm_2_pixel_X(10.0f);
    const int64_t acc = 100;
    const int64_t limit = 10000;
    const int64_t width = 8 * 2; // fires x frequency division
    const int64_t incr = 3;
    // The two ends are not treated alike: the low edge itself is still accepted, while the high
    // edge itself is refused and the travel must stay at least one pixel short of it.
    enum EEnd
    {
        StartAtLowEdge,    // the run reaches exactly 10 mm before the origin: accepted
        StartBeyondLow,    // one pixel further: bus messages 18 and 6
        EndAtHighEdge,     // the run reaches exactly 10 mm beyond the limit: bus message 20
        EndInsideHigh,     // one pixel less: accepted
    };
    // Two origin sides, two directions and four ends give 16 cases; each gets its own record and
    // sender, so no state carries over.
    for (const bool originLeft : {false, true})
        for (const EScanDirection_X dir : {EScanDirection_X::Left2Right, EScanDirection_X::Right2Left})
            for (const EEnd end : {StartAtLowEdge, StartBeyondLow, EndAtHighEdge, EndInsideHigh})
            {
                SCOPED_TRACE(std::to_string(originLeft) + " " + std::to_string(int(dir)) + " " + std::to_string(end));
                SMotorOriginType origin;
                origin.X = ELocationType_X(originLeft ? 1 : 2);
                ASSERT_TRUE(GC_Helper::MotorParam().MotorOriginType_Set(origin, false));
                // The extra depends on the origin side alone and not on the scan direction. It
                // equals the compensation motioncompensation_pixel_Get gives for a positive move:
                // B (8 mm) with the origin at the left, A (5 mm) at the right.
                const int64_t extra = GC_Helper::mm_2_pixel_X(originLeft ? 8.0f : 5.0f);
                const bool positive = dir == EScanDirection_X::Left2Right;
                // The low end is the run's start (positive) or its end (negative); the high end the other.
                const int64_t lowOffset = positive ? -acc : -acc - incr;
                // Offsets of the run's ends from its start position. With width 16, acceleration
                // 100 and increase 3, a positive run spans -100 to 119 + extra and a negative one
                // -103 to 116 + extra: the increase is added at the end the carriage runs towards.
                const int64_t highOffset = positive ? width + incr + acc + extra : width + acc + extra;
                // Solved backwards from the edge wanted: start plus offset must land exactly on
                // it. For a positive run at the low edge the start is -tol + 100, so the run
                // begins at -tol.
                int64_t xStart = 0;
                switch (end)
                {
                case StartAtLowEdge: xStart = -tol - lowOffset; break;
                case StartBeyondLow: xStart = -tol - 1 - lowOffset; break;
                case EndAtHighEdge: xStart = limit + tol - highOffset; break;
                case EndInsideHigh: xStart = limit + tol - 1 - highOffset; break;
                }
                SRecordShape shape;
                shape.fireCount = 8;
                shape.dir = dir;
                shape.xStart = static_cast<int32_t>(xStart);
                // The test owns the record; the check gets just a plain pointer for the length of
                // the call.
                std::unique_ptr<BandInfo_Base> record(Record_Make(shape));
                record->x_increaseDistance(static_cast<int>(incr));
                CM_Helper::Recorder_Start();
                CTestSender sender;
                // The fixture's sender is not used here, so its frequency division has to be set
                // again on this one.
                sender.m_param.frequencyDivision = 2;
                // Acceleration and limit are put in directly, in pixels, which spares the
                // preparation steps and keeps the edges at round numbers.
                sender.m_xAccDis_pixel = static_cast<int32_t>(acc);
                sender.m_xLimitPosition_pixel = static_cast<int32_t>(limit);
                const std::string mark = Log_Mark();
                const bool accepted = end == StartAtLowEdge || end == EndInsideHigh;
                EXPECT_EQ(sender.Do_Check_Band_PrintArea(record.get()), accepted);
                // The origin side is worked out by the check itself from the stored motor origin,
                // and it must be set whether or not the travel is accepted.
                EXPECT_EQ(sender.m_isOriginAtRight, !originLeft);
                // The two refusals exclude each other: too low posts a cancel with a text, too
                // high posts the origin/job-width message, and an accepted run posts neither.
                EXPECT_EQ(Posted(EBrannochId::Print_Cancel), end == StartBeyondLow ? 1u : 0u);
                EXPECT_EQ(Posted(EBrannochId::InvalidValue_Origin_JobWidth), end == EndAtHighEdge ? 1u : 0u);
                if (end == StartBeyondLow)
                {
                    EXPECT_EQ(Texts_Of(EBrannochId::Text_Message),
                              std::vector<std::wstring>{L"Parameter\nX Origin20mm(Acceleration distance)"});
                }
                if (end == EndAtHighEdge)
                {
                    // The figures of a refusal at the high end go to the log, so the limit and the
                    // start position can be compared afterwards.
                    const std::string log = Log_After(mark);
                    EXPECT_NE(log.find("m_xLimitPosition_pixel = 10000"), std::string::npos);
                    EXPECT_NE(log.find("bandInfo_PrintData->XStartPrintPos_Get() = " + std::to_string(xStart)),
                              std::string::npos);
                }
            }

    std::unique_ptr<BandInfo_Base> move(Record_Make({EBandInfoType::Move}));
    // A move record has no print travel to check, so it is refused whatever its distance.
    EXPECT_FALSE(m_sender->Do_Check_Band_PrintArea(move.get()));
}

TEST_F(BaseStepsTest, MotionCompensationFollowsTheOriginSideAndDirection)
{
    SUVCommonParam uv;
    uv.motionCompensationA_mm = 5.0f;
    uv.motionCompensationB_mm = 8.0f;
    ASSERT_TRUE(GC_Helper::UVParam().UVCommonParam_Set(uv, false));
    const int a = GC_Helper::mm_2_pixel_X(5.0f);
    const int b = GC_Helper::mm_2_pixel_X(8.0f);
    struct SRow
    {
        bool right;
        EDirectionGeneral dir;
        int expected;
    };
    // The choice mirrors with the origin side: A for positive at the right and negative at the
    // left, B for the other two. At the right, a direction of None counts like negative.
    for (const SRow row : {SRow{true, EDirectionGeneral::Positive, a}, SRow{true, EDirectionGeneral::Negative, b},
                           SRow{true, EDirectionGeneral::None, b}, SRow{false, EDirectionGeneral::Positive, b},
                           SRow{false, EDirectionGeneral::Negative, a}})
    {
        // Set by hand because only Do_Check_Band_PrintArea would fill it in, and no band is
        // checked here.
        m_sender->m_isOriginAtRight = row.right;
        EXPECT_EQ(m_sender->motioncompensation_pixel_Get(row.dir), row.expected) << row.right << int(row.dir);
    }
}

// ---- record kinds ----

TEST_F(BaseStepsTest, RecordTypesArePreparedAndCarriedOutByKind)
{
    struct SRow
    {
        int type;
        bool prepared;
        bool executable;
    };
    // Being prepared and being executable are separate questions: kinds 5 to 7 pass the
    // preparation, yet the base carries out none of the five.
    for (const SRow row : {SRow{0, false, false}, SRow{5, true, false}, SRow{6, true, false}, SRow{7, true, false},
                           SRow{8, false, false}})
    {
        SCOPED_TRACE(row.type);
        // The test plays the part of the record pool: it puts the record in the sender's hand and
        // stays its owner.
        m_sender->m_currentBandInfo = new BandInfo_Base(static_cast<EBandInfoType>(row.type));
        const std::string mark = Log_Mark();
        EXPECT_EQ(m_sender->Do_PrepareBandCmd(), row.prepared);
        EXPECT_FALSE(m_sender->Do_BandCmd_Process());
        EXPECT_EQ(CTestSender::BandInfo_IsExecutable(*m_sender->m_currentBandInfo), row.executable);
        // Preparation and processing may both log the kind, so the count is only a minimum.
        EXPECT_GE(Count_Of(Log_After(mark), "bandInfoType = " + std::to_string(row.type)), 1);
        delete m_sender->m_currentBandInfo;
        // Cleared at once so the sender is not left holding a deleted record; the last check below
        // also relies on it being null.
        m_sender->m_currentBandInfo = nullptr;
    }
    EXPECT_FALSE(m_sender->Do_PrepareBandCmd()); // no record in hand
}

TEST_F(BaseStepsTest, OnlyRecordsTheBaseCanCarryOutAreExecutable)
{
    struct SRow
    {
        EBandInfoType type;
        EMotorId motor;
        EAxisPosition kind;
        bool executable;
    };
    // A move is executable only if both parts fit: the motor must be X, Y or Y2 and the position
    // kind a distance or a target. The Z row fails on its motor alone and the Origin and
    // Print_Height rows on their kind alone. The last row shows that a value outside the enum is
    // refused too.
    const SRow rows[] = {
        {EBandInfoType::PrintData, EMotorId::None, EAxisPosition::None, true},
        {EBandInfoType::GotoOrigin_X, EMotorId::None, EAxisPosition::None, true},
        {EBandInfoType::ProcessBeforeEndMove, EMotorId::None, EAxisPosition::None, true},
        {EBandInfoType::Move, EMotorId::X, EAxisPosition::Distance, true},
        {EBandInfoType::Move, EMotorId::Y, EAxisPosition::TargetPosition, true},
        {EBandInfoType::Move, EMotorId::Y2, EAxisPosition::Distance, true},
        {EBandInfoType::Move, EMotorId::Z, EAxisPosition::Distance, false},
        {EBandInfoType::Move, EMotorId::None, EAxisPosition::Distance, false},
        {EBandInfoType::Move, EMotorId::Y, EAxisPosition::Origin, false},
        {EBandInfoType::Move, EMotorId::Y, EAxisPosition::Print_Height, false},
        {EBandInfoType::ExtraPass, EMotorId::None, EAxisPosition::None, false},
        {static_cast<EBandInfoType>(-1), EMotorId::None, EAxisPosition::None, false},
    };
    for (const SRow& row : rows)
    {
        BandInfo_Base record(row.type);
        record.motorId(row.motor);
        record.axisPosition(row.kind);
        EXPECT_EQ(CTestSender::BandInfo_IsExecutable(record), row.executable)
            << int(row.type) << " " << int(row.motor) << " " << int(row.kind);
    }
}

TEST_F(BaseStepsTest, MoveRecordsJogTheirMotorBySignedDistance)
{
    // Gives the jogs below a speed profile for X and one for Y. The Y2 row stores none of its own.
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::X_PrintReturn, {EMotorId::X, 8000, 800, 0, 10},
                                                       false));
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::Y_Simulate, {EMotorId::Y, 6000, 600, 0, 10},
                                                       false));
    struct SRow
    {
        EMotorId motor;
        EAxisPosition kind;
        int32_t distance;
        int32_t target;
        int32_t at; // the motor's position before the move
        EEmuAxis axis;
        int direction;
        int64_t pulses;
    };
    // A distance is used as it stands, its sign giving the direction: -300 from position 1000 is
    // 300 pulses backwards. A target is first set against the current position: 400 - 1000 = -600
    // gives 600 pulses backwards, and 2500 - 2000 gives 500 forwards.
    const SRow rows[] = {
        {EMotorId::X, EAxisPosition::Distance, 500, 0, 0, EEmuAxis::X, +1, 500},
        {EMotorId::Y, EAxisPosition::Distance, -300, 0, 1000, EEmuAxis::Y, -1, 300},
        {EMotorId::Y2, EAxisPosition::Distance, 250, 0, 0, EEmuAxis::Y2, +1, 250},
        {EMotorId::Y, EAxisPosition::TargetPosition, 0, 400, 1000, EEmuAxis::Y, -1, 600},
        {EMotorId::X, EAxisPosition::TargetPosition, 0, 2500, 2000, EEmuAxis::X, +1, 500},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(std::to_string(int(row.motor)) + " " + std::to_string(int(row.kind)));
        // The position has to be in place before the move, as the target rows take their distance
        // from it.
        Axis_At(row.axis, row.at);
        SRecordShape shape;
        shape.type = EBandInfoType::Move;
        shape.motor = row.motor;
        shape.axisPosition = row.kind;
        shape.distance = row.distance;
        shape.target = row.target;
        std::unique_ptr<BandInfo_Base> record(Record_Make(shape));
        const std::string mark = Log_Mark();
        ASSERT_TRUE(m_sender->ProcessOneBand_Move(*record));
        const auto moves = proceduretest::Moves_Of(row.axis);
        // Stops the test before the element access below would read an empty list.
        ASSERT_EQ(moves.size(), 1u);
        EXPECT_EQ(moves[0].Direction, row.direction);
        EXPECT_EQ(moves[0].Pulses, row.pulses);
        EXPECT_NE(Log_After(mark, "Info").find("MoveBand: motorId = " + EnumHelper::Enum2String_Eng(row.motor)),
                  std::string::npos);
    }

    // Distance 0: a positive jog of no pulses.
    Axis_At(EEmuAxis::Y, 0);
    SRecordShape zero;
    zero.type = EBandInfoType::Move;
    zero.motor = EMotorId::Y;
    zero.axisPosition = EAxisPosition::Distance;
    std::unique_ptr<BandInfo_Base> none(Record_Make(zero));
    EXPECT_TRUE(m_sender->ProcessOneBand_Move(*none));
    // Accepts either no jog at all or jogs of no pulses; what matters is that the motor does not
    // travel and the record still counts as done.
    for (const auto& move : proceduretest::Moves_Of(EEmuAxis::Y))
    {
        EXPECT_EQ(move.Direction, +1);
        EXPECT_EQ(move.Pulses, 0);
    }

    // A motor the base does not move, and a position kind it does not know.
    SRecordShape z = zero;
    z.motor = EMotorId::Z;
    // A real distance, so the refusal can come only from the motor and not from there being
    // nothing to move.
    z.distance = 10;
    std::unique_ptr<BandInfo_Base> zRecord(Record_Make(z));
    const std::string mark = Log_Mark();
    EXPECT_FALSE(m_sender->ProcessOneBand_Move(*zRecord));
    EXPECT_NE(Log_After(mark).find("motorId = 4"), std::string::npos);
    SRecordShape origin = zero;
    origin.axisPosition = EAxisPosition::Origin;
    std::unique_ptr<BandInfo_Base> originRecord(Record_Make(origin));
    EXPECT_FALSE(m_sender->ProcessOneBand_Move(*originRecord));
    EXPECT_TRUE(proceduretest::Moves_Of(EEmuAxis::Z).empty());
}

TEST_F(BaseStepsTest, BeforeEndMoveWaitsForIdleMotorsThenSwitchesTheOutputsOff)
{
    // With X still busy the step returns false before touching the outputs, so it can be called
    // again later without having switched anything.
    Busy_Set(tarnoveltest::Busy_X);
    EXPECT_FALSE(m_sender->ProcessOneBand_ProcessBeforeEndMove());
    EXPECT_TRUE(DriveWrites().empty());

    Busy_Set(0);
    EXPECT_TRUE(m_sender->ProcessOneBand_ProcessBeforeEndMove());
    EXPECT_EQ(DriveWrites(), std::vector<uint32_t>{0});

    // A refused switch is only logged.
    SEmuPacketFault dropped;
    dropped.Kind = EEmuPacketFaultKind::ReplyDropped;
    // The count is set high so that a repeated write meets the same dropped reply and the switch
    // really ends in failure.
    dropped.Count = 1000;
    Emu().Fault_Inject(dropped);
    const std::string mark = Log_Mark();
    EXPECT_TRUE(m_sender->ProcessOneBand_ProcessBeforeEndMove());
    EXPECT_NE(Log_After(mark).find("failure"), std::string::npos);
}

// The print-start output, as the Ve senders and the colour-group threads switch it: the device's whole
// output word with that one bit, once; no output under the name (or no name): nothing, and true; a
// write the board does not answer: false.
TEST_F(BaseStepsTest, PrintStartOutputGoesByItsDevicesWholeWordOrNotAtAll)
{
    // Changes the output name alone and keeps the rest of the common record as stored.
    const auto name_Set = [](const std::string& name) {
        SDD_CommonData common = GC_Helper::DeviceDrive().DD_CommonData();
        common.PrintStartSignal_OutputName = name;
        ASSERT_TRUE(GC_Helper::DeviceDrive().DD_CommonData_Set(common, false));
    };
    // Two outputs are listed so that the written word can show that only the named one's bit, 1 <<
    // 5 or 32, is set and bit 2 of the other stays clear.
    ASSERT_TRUE(GC_Helper::DeviceDrive().Output_list_Set({{"Start", {0, 1u << 5}}, {"Other", {0, 1u << 2}}}, false));
    name_Set("");
    EXPECT_TRUE(PrintStartSignal_Helper::Output_Switch());
    name_Set("Missing");
    EXPECT_TRUE(PrintStartSignal_Helper::Output_Switch());
    // Covers both calls above: neither the empty nor the unknown name may write anything.
    EXPECT_TRUE(DriveWrites().empty());

    name_Set("Start");
    EXPECT_TRUE(PrintStartSignal_Helper::Output_Switch());
    EXPECT_EQ(DriveWrites(), std::vector<uint32_t>{1u << 5});

    SEmuPacketFault dropped;
    dropped.Kind = EEmuPacketFaultKind::ReplyDropped;
    dropped.Count = 1000;
    Emu().Fault_Inject(dropped);
    const std::string mark = Log_Mark();
    // Here the lost reply is passed on to the caller, unlike the switch-off before the end move,
    // which logs it and still returns true.
    EXPECT_FALSE(PrintStartSignal_Helper::Output_Switch());
    EXPECT_NE(Log_After(mark).find("failure"), std::string::npos);
}

// ---- job end ----

TEST_F(BaseStepsTest, JobCompletePulseIsOwnedAndJoinedByTheSender)
{
    // Taken as a baseline, because the stack runs threads of its own; the checks below only ask
    // for the count to come back to it.
    const int threads = CustomThreadBase::RunningCount();
    // No output configured: nothing starts.
    EXPECT_TRUE(m_sender->Do_JobComplete_2_DeviceOutput());
    EXPECT_EQ(CustomThreadBase::RunningCount(), threads);
    EXPECT_TRUE(DriveWrites().empty());

    ASSERT_TRUE(GC_Helper::DeviceDrive().Output_list_Set({{"done", {0, 1u << 3}}}, false));
    SDD_CommonData common = GC_Helper::DeviceDrive().DD_CommonData();
    common.PrintCompleteSignal_OutputName = "done";
    ASSERT_TRUE(GC_Helper::DeviceDrive().DD_CommonData_Set(common, false));

    // Read before the pulse starts, so the time to the switch-off can only come out longer than
    // the pulse itself.
    const int64_t started = CTiberonClock::Now_ms();
    EXPECT_TRUE(m_sender->Do_JobComplete_2_DeviceOutput());
    // Waits for the pulse thread to end. Only after it are both writes certain to be recorded and
    // the thread count back at its baseline.
    EXPECT_TRUE(m_sender->Do_Last_Procedure());
    int64_t offAt = 0;
    // The pulse is two whole-word writes: 8 to switch the output on, then 0 to switch everything
    // off.
    EXPECT_EQ(DriveWrites(&offAt), (std::vector<uint32_t>{1u << 3, 0}));
    EXPECT_GE(offAt - started, 500);
    EXPECT_EQ(CustomThreadBase::RunningCount(), threads);

    // Deleting the sender cuts a running pulse short; the outputs still go off.
    Emu().PacketRecords_Clear();
    EXPECT_TRUE(m_sender->Do_JobComplete_2_DeviceOutput());
    // Waits for the switch-on before deleting the sender; without it the deletion could come
    // before the pulse had begun and there would be nothing to cut short.
    ASSERT_TRUE(Eventually([] { return !DriveWrites().empty(); }));
    // The destructor has to end and join the thread itself, since Do_Last_Procedure is not called
    // this time.
    m_sender.reset();
    EXPECT_EQ(DriveWrites(), (std::vector<uint32_t>{1u << 3, 0}));
    EXPECT_EQ(CustomThreadBase::RunningCount(), threads);
}

TEST_F(BaseStepsTest, JobCompleteIsReportedWithTheSensorsInUse)
{
    struct SRow
    {
        bool media;
        bool oneKey;
        bool refused;
        bool result;
        std::vector<EBrannochId> posted;
    };
    // The order of the messages counts: job complete, then the medium state, then the one-key
    // signal, the last two only with their sensor in use. In the refused rows nothing is recorded,
    // and the result turns false only where a sensor message had to go out.
    const SRow rows[] = {
        {false, false, false, true, {EBrannochId::Job_Complete}},
        {true, true, false, true,
         {EBrannochId::Job_Complete, EBrannochId::Media_Exist_Signal, EBrannochId::PrintStart_Signal}},
        {false, true, false, true, {EBrannochId::Job_Complete, EBrannochId::PrintStart_Signal}},
        {true, false, true, false, {}},
        {false, false, true, true, {}}, // the job-complete message's own result is not looked at
    };
    for (const SRow& row : rows)
    {
        ASSERT_TRUE(GC_Helper::SensorConfig().SensorParam_ExistMedia_Set(row.media ? Sensor(Bit_Media) : SCertainSensorParam{},
                                                                         false));
        ASSERT_TRUE(GC_Helper::SensorConfig().SensorParam_OneKeyPrint_Set(row.oneKey ? Sensor(5) : SCertainSensorParam{},
                                                                          false));
        CM_Helper::Recorder_Start();
        CM_Helper::PostRefused_Set(row.refused);
        EXPECT_EQ(m_sender->Do_Notify_Job_Complete(), row.result);
        // Taken back before anything is compared, as the switch is global and would refuse the
        // messages of the next row.
        CM_Helper::PostRefused_Set(false);
        std::vector<EBrannochId> posted;
        for (const auto& m : CM_Helper::Recorded_Get())
        {
            posted.push_back(m.id);
            if (m.id != EBrannochId::Job_Complete)
            {
                // The two sensor messages each carry a single byte of 1.
                EXPECT_EQ(m.payload, std::vector<uint8_t>{1});
            }
        }
        EXPECT_EQ(posted, row.posted);
    }
}

// ---- job start: the board configuration ----

TEST_F(BaseStepsTest, InitializeGivesAnUnconfiguredBoardItsConfiguration)
{
    const int limit = GC_Helper::mm_2_pixel_X(1000.0f);
    // The counter runs on across tests, so only the difference from this value is compared.
    const int executed = Config2Board::ExecuteCount_Get();
    ASSERT_TRUE(m_sender->Do_Initialize());
    EXPECT_EQ(m_sender->m_xLimitPosition_pixel, limit);
    EXPECT_NE(m_sender->m_data2ChannelAll, nullptr);
    EXPECT_NE(m_sender->m_bandInfoSendProcedure, nullptr);
    EXPECT_EQ(Config2Board::ExecuteCount_Get(), executed + 1);
    // The limit has to reach the board exactly once, in the same pixels the sender keeps for
    // itself.
    EXPECT_EQ(tarnoveltest::RegWrites_Of(BaseSteps_RegLimitPos_X), std::vector<uint32_t>{uint32_t(limit)});

    // Configured now: nothing is written again.
    ASSERT_TRUE(m_sender->Do_Initialize());
    EXPECT_EQ(Config2Board::ExecuteCount_Get(), executed + 1);
    EXPECT_TRUE(m_sender->Do_Last_Procedure());
    // Ending the job releases both helpers and clears their pointers, so a later job starts by
    // making new ones.
    EXPECT_EQ(m_sender->m_data2ChannelAll, nullptr);
    EXPECT_EQ(m_sender->m_bandInfoSendProcedure, nullptr);

    // A board without configuration that cannot be given one.
    Emu().PacketReg_Set(0, 1, 0, BaseSteps_RegLimitPos_X, 0xFFFFFFFFu);
    Config2Board::Fail_Set(true);
    const std::string mark = Log_Mark();
    EXPECT_FALSE(m_sender->Do_Initialize());
    EXPECT_NE(Log_After(mark).find(",Confirm_RegValue_Config2Board,"), std::string::npos);
}

// ---- one print-data band ----

// The band commands of a record are queued once: a call repeated after its wait timed out only waits
// again, and the success tail (band message, band counter) runs once.
TEST_F(BaseStepsTest, PrintDataBandKeepsItsProgressAcrossRepeatedCalls)
{
    // Sets up what the band step needs, such as its send procedure, without the board
    // configuration of Do_Initialize.
    ASSERT_TRUE(m_sender->SpecialParam_Init());
    SRecordShape shape;
    shape.xStart = 2000;
    shape.progress = 40.0f;
    std::unique_ptr<BandInfo_Base> record(Record_Make(shape));
    const int64_t now = CTiberonClock::Now_ms();
    // Full for 7 s, longer than one 5 s wait but shorter than two: the first call times out, and
    // the second gets through about 2 s later.
    Emu().BandQueue_FullSpan_Set(0, now, now + 7000);

    EXPECT_FALSE(m_sender->ProcessOneBand_PrintData(*record)); // 5 s without the board taking it
    EXPECT_EQ(Posted(EBrannochId::Band_Complete), 0u);
    EXPECT_EQ(m_sender->m_bandIndex, 0);

    EXPECT_TRUE(m_sender->ProcessOneBand_PrintData(*record));
    // Commands turned away while the queue was full are recorded as well, so only the accepted
    // ones are counted.
    auto accepted = [] {
        std::vector<int32_t> indexes;
        for (const auto& c : quintaratest::BandCommands())
            if (c.Accepted)
                indexes.push_back(c.Index);
        return indexes;
    };
    // One accepted command with index 0 after two calls shows that the second call went on waiting
    // for the first one's command and did not queue another.
    EXPECT_EQ(accepted(), std::vector<int32_t>{0});
    EXPECT_EQ(Posted(EBrannochId::Band_Complete), 1u);
    EXPECT_EQ(m_sender->m_bandIndex, 1);

    // The pool hands the same record over again for the next band: a new band.
    EXPECT_TRUE(m_sender->ProcessOneBand_PrintData(*record));
    // Success must have reset the record's progress; if it were kept, the same record would pass
    // as already sent and index 1 would be missing.
    EXPECT_EQ(accepted(), (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(Posted(EBrannochId::Band_Complete), 2u);

    // A band the command thread refuses (beyond the X travel) ends the band step at once.
    shape.xStart = 100000000;
    std::unique_ptr<BandInfo_Base> outside(Record_Make(shape));
    const int64_t before = CTiberonClock::Now_ms();
    EXPECT_FALSE(m_sender->ProcessOneBand_PrintData(*outside));
    // Less than the 5 s wait, so the refusal ended the step and not the timeout.
    EXPECT_LT(CTiberonClock::Now_ms() - before, 5000);
    // The failure is kept in the send procedure, where the waiting band step finds it.
    EXPECT_TRUE(m_sender->m_bandInfoSendProcedure->IsFailed());
    EXPECT_EQ(Posted(EBrannochId::Band_Complete), 2u);
    // A refused band posts no message and uses up no index.
    EXPECT_EQ(m_sender->m_bandIndex, 2);
}
} // namespace

namespace
{
// With several data channels a band's commands go out from the last channel down, all with the band's
// index, and one band message follows.
TEST_F(BaseStepsTest, PrintDataBandSendsOneCommandPerChannelFromTheLast)
{
    Global_Release(); // counted apart from the stack's threads
    Channels_Restart(3);
    // Called again because the channel restart comes after the call in SetUp.
    Maintenance_Quiet();
    // The channel list must match the restarted stack: three channels of the same width as the
    // fixture's one.
    ASSERT_TRUE(GC_Helper::DPOption().DataWidth_Channel_list_Set({4, 4, 4}, false));
    ASSERT_TRUE(m_sender->SpecialParam_Init());
    // Starts away from 0, so a command carrying a default index would be noticed.
    m_sender->m_bandIndex = 7;
    SRecordShape shape;
    shape.xStart = 2000;
    std::unique_ptr<BandInfo_Base> record(Record_Make(shape));
    ASSERT_TRUE(m_sender->ProcessOneBand_PrintData(*record));
    std::vector<SEmuBandCommand> commands = quintaratest::BandCommands();
    // Sorted by arrival time, because the test is about the order in which the board got the
    // commands and should not rest on the order of the list.
    std::sort(commands.begin(), commands.end(),
              [](const SEmuBandCommand& a, const SEmuBandCommand& b) { return a.ReceivedAt < b.ReceivedAt; });
    std::vector<int> channels;
    for (const auto& c : commands)
    {
        channels.push_back(c.Channel);
        EXPECT_EQ(c.Index, 7);
        EXPECT_EQ(c.XStart, 2000);
        EXPECT_TRUE(c.Accepted);
    }
    // The last channel, 2, comes first and channel 0 closes the band.
    EXPECT_EQ(channels, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(Posted(EBrannochId::Band_Complete), 1u);
    // The index moves on by one per band and not per command: three commands take it from 7 to 8.
    EXPECT_EQ(m_sender->m_bandIndex, 8);
}
} // namespace
