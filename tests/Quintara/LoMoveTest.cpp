// Move, X-origin and before-end-move bands of the flatbed sender: the UV lamps off first, the Y wait
// of a target move with its position check, debug mode, the height sensor, double-Y stepping without
// usable positions, and a move band that can never be carried out.
#include "LoBandFixture.h"

#include "CSerialize_AxisPrint.h"
#include "CSerialize_DPConfig.h"
#include "PS_Helper.h"

namespace
{
using namespace lobandtest;

class LoMoveTest : public LoBandTest
{
protected:
    // Where Y stands, for the motion model and for the board's Y count (0x4A04).
    static void YPosition_Set(int32_t position)
    {
        CEmuMotion::Instance().Position_Set(EEmuAxis::Y, position);
        for (int i = 0; i < 4; ++i)
            draviktest::Emu().Register_Set(static_cast<uint16_t>(0x4A04 + i),
                                           static_cast<uint8_t>(static_cast<uint32_t>(position) >> (8 * i)));
    }

    static std::vector<uint32_t> YRuns()
    {
        std::vector<uint32_t> runs;
        for (const SEmuMotorMove& m : Moves(EEmuMotor::Y0))
            runs.push_back(m.Run);
        return runs;
    }
};

TEST_F(LoMoveTest, AMoveBandSwitchesTheLampsOffAndClearsTheRangeBeforeItMoves)
{
    const std::string mark = Log_Mark();
    ASSERT_TRUE(Job_Start({Move(EMotorId::Y, EAxisPosition::Distance, 300)}));
    ASSERT_TRUE(Job_Ends());
    const auto y = Moves(EEmuMotor::Y0);
    ASSERT_EQ(y.size(), 1u);
    EXPECT_EQ(y[0].Length, 300u);
    const auto breakers = UvRecords(EEmuUvKind::Breakers);
    const auto ranges = UvRecords(EEmuUvKind::Range);
    ASSERT_FALSE(breakers.empty());
    ASSERT_FALSE(ranges.empty());
    EXPECT_FALSE(breakers.back().Left);
    EXPECT_FALSE(breakers.back().Right);
    EXPECT_LE(breakers.back().ClockMs, y[0].StartMs);
    EXPECT_EQ(ranges.back().Range, (std::array<uint32_t, 4>{0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF}));
    EXPECT_LE(ranges.back().ClockMs, y[0].StartMs);
    EXPECT_NE(Log_After(mark, "Info").find("Lo1::BandCmd_Process_Move colorInfoString="), std::string::npos);
}

TEST_F(LoMoveTest, OnlyATargetMoveWaitsForYAndIsMadeAgainWhenItEndsOver100PulsesAway)
{
    // Y reports `shortBy` pulses before the target of the move as the first Y wait begins.
    const struct
    {
        const char* name;
        EAxisPosition position;
        int32_t shortBy;
        std::vector<uint32_t> runs;
        size_t moves; // BandCmd_Process_Move entries
    } cases[] = {
        {"distance", EAxisPosition::Distance, 0, {1000}, 1},
        {"target reached", EAxisPosition::TargetPosition, 0, {1000}, 1},
        {"target 100 short accepted", EAxisPosition::TargetPosition, 100, {1000}, 1},
        {"target 101 short made again", EAxisPosition::TargetPosition, 101, {1000, 101}, 2},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The case before left Y somewhere: a target of its position + 1000.
        const int32_t target = static_cast<int32_t>(AutoReportValue_Help::MotorPos_y()) + 1000;
        m_bands = new Lo1Bands(Acc_pixel);
        m_sender.reset(m_bands);
        draviktest::Emu().Flatbed_Records_Clear();
        CM_Helper::Recorder_Stop();
        CM_Helper::Recorder_Start();
        const int32_t shortBy = c.shortBy;
        At({{ELoStep::BandCmd_Process_Move_WaitYStop, [target, shortBy] {
                 ASSERT_TRUE(Eventually([] { return !DLM_Helper::IsMotorBusy_Y(); }));
                 YPosition_Set(target - shortBy);
             }}});
        ASSERT_TRUE(Job_Start({Move(EMotorId::Y, c.position, 1000, target)}));
        ASSERT_TRUE(Job_Ends());
        const auto steps = Steps();
        const bool waits = c.position == EAxisPosition::TargetPosition;
        EXPECT_EQ(Count(steps, "BandCmd_Process_Move_WaitYStop") > 0, waits) << Join(steps);
        EXPECT_EQ(Count(steps, "BandCmd_Process_Move"), c.moves) << Join(steps);
        EXPECT_EQ(YRuns(), c.runs);
        EXPECT_TRUE(HasText(StepTexts(), waits ? L"Lo1:BandCmd Process Move Wait Y Stop!" : L"Lo1:Input Release!"));
        Sender_End();
    }
}

TEST_F(LoMoveTest, DebugModeReleasesATargetMoveWithoutWaitingForY)
{
    DebugMode_Set(true);
    // Y reports 500 pulses short of the target: only the debug release ends the band.
    At({{ELoStep::BandCmd_Process_Move_WaitYStop, [] {
             ASSERT_TRUE(Eventually([] { return !DLM_Helper::IsMotorBusy_Y(); }));
             YPosition_Set(500);
         }}});
    ASSERT_TRUE(Job_Start({Move(EMotorId::Y, EAxisPosition::TargetPosition, 0, 1000)}));
    ASSERT_TRUE(Job_Ends());
    const auto steps = Steps();
    EXPECT_TRUE(InOrder(steps, {"BandCmd_Process_Move", "BandCmd_Process_Move_WaitYStop", "Input_Release",
                                "AllBandSendCompleted"}))
        << Join(steps);
    EXPECT_EQ(Count(steps, "BandCmd_Process_Move"), 1u);
}

TEST_F(LoMoveTest, TheHeightSensorHoldsATargetMoveUntilItClears)
{
    SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
    z.zEnable = true;
    z.dualTubeSensorMode = 1;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(z, false));
    int64_t clear_ms = 0;
    At({{ELoStep::BandCmd_Process_Move_WaitYStop, [&] {
             const int64_t now = CTiberonClock::Now_ms();
             clear_ms = now + 1000;
             draviktest::Emu().UsbInputs_Script_Set({{{EEmuWhen::ClockMs, now}, EEmuUsbInput::HeightSensor, 0, true},
                                                     {{EEmuWhen::ClockMs, clear_ms}, EEmuUsbInput::HeightSensor, 0, false}});
         }},
        {ELoStep::Input_Release, [&] { EXPECT_GE(CTiberonClock::Now_ms(), clear_ms); }}});
    ASSERT_TRUE(Job_Start({Move(EMotorId::Y, EAxisPosition::TargetPosition, 0, 400)}));
    ASSERT_TRUE(Job_Ends());
    EXPECT_TRUE(m_bands->HeightSensorStop());
    // Held, not moved again.
    EXPECT_EQ(Count(Steps(), "BandCmd_Process_Move"), 1u) << Join(Steps());
    EXPECT_EQ(Moves(EEmuMotor::Y0).size(), 1u);
}

TEST_F(LoMoveTest, DoubleYStepsWithoutUsablePositionsReleaseAJobsMoveBandsUnmoved)
{
    SAxisPrint_Y y = GC_Helper::AxisPrint().AxisPrint_y();
    y.DoubleY = true;
    y.DoubleY_ReadyPos_mm.clear();
    ASSERT_TRUE(GC_Helper::AxisPrint().AxisPrint_y_Set(y, false));
    SDPConfig_Common dp = GC_Helper::DPConfig().CommonData();
    dp.DoubleY_Enable = dp.DoubleY_Print = true;
    ASSERT_TRUE(GC_Helper::DPConfig().CommonData_Set(dp, false));
    ASSERT_TRUE(Job_Start({Move(EMotorId::Y, EAxisPosition::Distance, 300),
                           Move(EMotorId::Y, EAxisPosition::TargetPosition, 0, 700)}));
    ASSERT_TRUE(Job_Ends());
    EXPECT_TRUE(Moves(EEmuMotor::Y0).empty());
    EXPECT_TRUE(Moves(EEmuMotor::Y1).empty());
    const auto steps = Steps();
    EXPECT_EQ(Count(steps, "Input_Release"), 2u) << Join(steps);
    EXPECT_EQ(Count(steps, "BandCmd_Process_Move_WaitYStop"), 0u) << Join(steps);
    EXPECT_EQ(steps.back(), "AllBandSendCompleted");
}

TEST_F(LoMoveTest, OriginAndBeforeEndMoveBandsEndInTheRelease)
{
    ASSERT_TRUE(Job_Start({Move(EMotorId::X, EAxisPosition::Distance, 700), OfType(EBandInfoType::GotoOrigin_X),
                           OfType(EBandInfoType::ProcessBeforeEndMove)}));
    ASSERT_TRUE(Job_Ends());
    const auto steps = Steps();
    EXPECT_TRUE(InOrder(steps, {"BandCmd_Process_Move", "Input_Release", "BandCmd_Process_GotoOrigin_X",
                                "Input_Release", "BandCmd_Process_ProcessBeforeEndMove", "Input_Release",
                                "AllBandSendCompleted"}))
        << Join(steps);
    EXPECT_TRUE(HasText(StepTexts(), L"Lo1:BandCmd Process Goto OriginX!"));
    EXPECT_TRUE(HasText(StepTexts(), L"Lo1:BandCmd Process ProcessBeforeEndMove!"));
    // The carriage is back at its (print) origin.
    EXPECT_EQ(static_cast<int>(AutoReportValue_Help::MotorPos_x(nullptr, nullptr, nullptr, nullptr)),
              GC_Helper::mm_2_pixel_X(GC_Helper::AxisParam().AxisCommon_x().Origin_mm));
}

TEST_F(LoMoveTest, AMoveBandThatCanNeverBeMadeEndsTheJob)
{
    // A Z move, and a Y move of a position kind that is neither a target nor a distance.
    const SRecordShape records[] = {Move(EMotorId::Z, EAxisPosition::Distance, 100),
                                    Move(EMotorId::Y, EAxisPosition(3), 100)};
    for (const SRecordShape& record : records)
    {
        SCOPED_TRACE(static_cast<int>(record.motor));
        m_bands = new Lo1Bands(Acc_pixel);
        m_sender.reset(m_bands);
        const std::string mark = Log_Mark();
        ASSERT_TRUE(Job_Start({record, Band(1)}));
        ASSERT_TRUE(Job_Ends(30000));
        EXPECT_EQ(Steps().back(), "BandCmd_Process_Move") << Join(Steps());
        EXPECT_EQ(m_bands->BandsPrinted(), 0);
        const std::string errors = Log_After(mark);
        EXPECT_NE(errors.find("failure: move record cannot be carried out"), std::string::npos) << errors;
        EXPECT_NE(errors.find("m_processState = " + std::to_string(StateOf(ELoStep::BandCmd_Process_Move))),
                  std::string::npos);
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
        Sender_End();
    }
}

// The classes' rows of the move bands, one table with a column per class. A job's Y target move (Y
// relative, no double-Y): Lo1 and Lo4 wait for Y and check the position, Lo3 stores the target as the
// colour group's Y target and only waits, Lo2 drives Y itself and waits for the board's hardware stop.
TEST_F(LoMoveTest, MoveBandsByClass)
{
    const struct
    {
        int lo;
        bool uvOff;              // lamps off and range cleared before the move
        bool colorText;          // "LoN::BandCmd_Process_Move colorInfoString=" logged
        const char* afterMove;   // the step after the target move
        const wchar_t* release;  // the release text after a distance move (null: none)
        size_t movesShort101;    // Move entries when Y stops 101 pulses short of its target
        size_t movesDebugShort;  // the same in debug mode
        bool heightMovesAgain;   // the height sensor sends the band back to its move
    } rows[] = {
        {1, true, true, "BandCmd_Process_Move_WaitYStop", L"Input Release!", 2, 1, false},
        {2, false, true, "BandCmd_Process_WaitHardwareStop", nullptr, 1, 1, false},
        {3, false, false, "BandCmd_Process_Move_WaitYStop", L"Input_Release!", 1, 1, true},
        {4, false, true, "BandCmd_Process_Move_WaitYStop", L"Input Release!", 2, 1, false},
    };
    SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
    z.zEnable = true;
    z.dualTubeSensorMode = 1;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(z, false));
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.lo);
        const std::string prefix = "Lo" + std::to_string(row.lo) + ":";
        const std::wstring wprefix(prefix.begin(), prefix.end());
        // A distance move, then a target move that Y ends 101 pulses short of.
        {
            Bands_Renew(row.lo);
            draviktest::Emu().Flatbed_Records_Clear();
            CM_Helper::Recorder_Stop();
            CM_Helper::Recorder_Start();
            SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
            y.loopPosY_A = y.loopPosY_B = 0;
            ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(y, false));
            const int32_t target = static_cast<int32_t>(AutoReportValue_Help::MotorPos_y()) + 300 + 1000;
            At({{ELoStep::BandCmd_Process_Move_WaitYStop, [target] {
                     ASSERT_TRUE(Eventually([] { return !DLM_Helper::IsMotorBusy_Y(); }));
                     YPosition_Set(target - 101);
                 }}});
            const std::string mark = Log_Mark();
            ASSERT_TRUE(Job_Start({Move(EMotorId::Y, EAxisPosition::Distance, 300),
                                   Move(EMotorId::Y, EAxisPosition::TargetPosition, 0, target)}));
            ASSERT_TRUE(Job_Ends());
            const auto steps = Steps();
            EXPECT_TRUE(InOrder(steps, {"BandCmd_Process_Move", "Input_Release", "BandCmd_Process_Move",
                                        row.afterMove, "Input_Release", "AllBandSendCompleted"}))
                << Join(steps);
            EXPECT_EQ(Count(steps, "BandCmd_Process_Move"), 1 + row.movesShort101) << Join(steps);
            EXPECT_EQ(!UvRecords(EEmuUvKind::Breakers).empty(), row.uvOff);
            const std::string info = Log_After(mark, "Info");
            EXPECT_EQ(info.find(prefix + ":BandCmd_Process_Move colorInfoString=") != std::string::npos, row.colorText);
            const auto texts = StepTexts();
            const auto released = std::find(texts.begin(), texts.end(), wprefix + L"BandCmd Process Move!");
            ASSERT_NE(released, texts.end());
            if (row.release != nullptr)
                EXPECT_EQ(released + 1 < texts.end() ? *(released + 1) : L"", wprefix + row.release);
            else
                EXPECT_EQ(released + 1 < texts.end() ? *(released + 1) : L"", wprefix + L"Wait Band Info!");
            // Lo3 keeps the target as the Y target of the colour group's direction (the first here).
            EXPECT_EQ(GC_Helper::AxisParam().AxisCommon_y().loopPosY_A, row.lo == 3 ? target : 0);
            EXPECT_EQ(GC_Helper::AxisParam().AxisCommon_y().loopPosY_B, 0);
            if (row.lo == 3)
            {
                EXPECT_TRUE(HasText(texts, L"Lo3:Process_Move_WaitYStop!"));
            }
            Sender_End();
        }
        // Debug mode: Lo1 and Lo4 release the target move at once; Lo3 waits for Y without a check.
        {
            DebugMode_Set(true);
            Bands_Renew(row.lo);
            const int32_t target = static_cast<int32_t>(AutoReportValue_Help::MotorPos_y()) + 1000;
            At({{ELoStep::BandCmd_Process_Move_WaitYStop, [target] {
                     ASSERT_TRUE(Eventually([] { return !DLM_Helper::IsMotorBusy_Y(); }));
                     YPosition_Set(target - 500);
                 }}});
            ASSERT_TRUE(Job_Start({Move(EMotorId::Y, EAxisPosition::TargetPosition, 0, target)}));
            ASSERT_TRUE(Job_Ends());
            EXPECT_EQ(Count(Steps(), "BandCmd_Process_Move"), row.movesDebugShort) << Join(Steps());
            EXPECT_EQ(Steps().back(), "AllBandSendCompleted") << Join(Steps());
            Sender_End();
            DebugMode_Set(false);
        }
        // The height sensor during a target move's wait: on for 1000 ms of clock time.
        if (row.lo != 2)
        {
            Bands_Renew(row.lo);
            CM_Helper::Recorder_Stop();
            CM_Helper::Recorder_Start();
            int64_t clear_ms = 0;
            At({{ELoStep::BandCmd_Process_Move_WaitYStop, [&] {
                     const int64_t now = CTiberonClock::Now_ms();
                     clear_ms = now + 1000;
                     draviktest::Emu().UsbInputs_Script_Set(
                         {{{EEmuWhen::ClockMs, now}, EEmuUsbInput::HeightSensor, 0, true},
                          {{EEmuWhen::ClockMs, clear_ms}, EEmuUsbInput::HeightSensor, 0, false}});
                 }},
                {ELoStep::Input_Release, [&] { EXPECT_GE(CTiberonClock::Now_ms(), clear_ms); }}});
            const int32_t target = static_cast<int32_t>(AutoReportValue_Help::MotorPos_y()) + 400;
            ASSERT_TRUE(Job_Start({Move(EMotorId::Y, EAxisPosition::TargetPosition, 0, target)}));
            ASSERT_TRUE(Job_Ends());
            EXPECT_TRUE(m_probe->HeightSensorStop());
            EXPECT_EQ(Count(Steps(), "BandCmd_Process_Move") > 1, row.heightMovesAgain) << Join(Steps());
            EXPECT_EQ(HasText(StepTexts(), L"Lo3:BandCmd_Process_Move!"), row.heightMovesAgain);
            Sender_End();
        }
    }
}

TEST_F(LoMoveTest, Lo2DrivesAJobsYTargetMoveItselfAndWaitsForTheHardwareStop)
{
    // The board is left with its Y hardware control on and the Y0 counter's clear bit up: the move Lo2
    // starts is then the hardware-controlled one, whose flag stays up until the move ends.
    ASSERT_TRUE(DLM_Helper::MotoYHadrwareCtrl(true));
    ASSERT_TRUE(DLM_Helper::MotoY0PosClear(true));
    // A Y move long enough to be seen running.
    SEmuAxisFixture slow = CEmuMotion::Instance().Fixture_Get(EEmuAxis::Y);
    slow.MoveTime_ms = 500;
    CEmuMotion::Instance().Fixture_Set(EEmuAxis::Y, slow);
    Bands_Renew(2);
    draviktest::Emu().Flatbed_Records_Clear();
    const int32_t from = static_cast<int32_t>(AutoReportValue_Help::MotorPos_y());
    At({{ELoStep::Input_Release, [] {
             EXPECT_FALSE(draviktest::Emu().YHardwareFlag_Get());
             EXPECT_TRUE(Moves(EEmuMotor::Y0).at(0).Ended);
         }}});
    const std::string mark = Log_Mark();
    ASSERT_TRUE(Job_Start({Move(EMotorId::Y, EAxisPosition::TargetPosition, 0, from - 700)}));
    ASSERT_TRUE(Job_Ends());
    const auto steps = Steps();
    EXPECT_TRUE(InOrder(steps, {"BandCmd_Process_Move", "BandCmd_Process_WaitHardwareStop", "Input_Release",
                                "AllBandSendCompleted"}))
        << Join(steps);
    EXPECT_EQ(Count(steps, "BandCmd_Process_Move"), 1u) << Join(steps);
    const auto y = Moves(EEmuMotor::Y0);
    ASSERT_EQ(y.size(), 1u);
    EXPECT_EQ(y[0].Direction, -1);
    EXPECT_EQ(y[0].Length, 700u);
    // The flag's rise and fall, then the counter's clear bit down and the control off, in that order.
    std::vector<std::pair<EEmuYControlKind, bool>> control;
    for (const SEmuYControlRecord& r : draviktest::Emu().YControl_Get())
        control.emplace_back(r.Kind, r.On);
    EXPECT_EQ(control, (std::vector<std::pair<EEmuYControlKind, bool>>{{EEmuYControlKind::Flag, true},
                                                                      {EEmuYControlKind::Flag, false},
                                                                      {EEmuYControlKind::Y0Clear, false},
                                                                      {EEmuYControlKind::Switch, false}}));
    EXPECT_TRUE(HasText(StepTexts(), L"Lo2:Input Release!"));
    EXPECT_NE(Log_After(mark, "Info").find("MoveBand: motorId = "), std::string::npos);
}
} // namespace
