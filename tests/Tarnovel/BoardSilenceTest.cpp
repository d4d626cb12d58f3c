// Motion on a board that stops answering, on the packet link and on USB3: every procedure class, and
// a synchronous motion-API call of each kind, with the emulated board falling silent while a move of
// the procedure runs, and again with the board answering busy for 30 s of clock.
//
// Silent: the board stays silent for 15 s of clock from the moment the move was seen running, then
// answers again with that move long over. A procedure that gave up ends as a failure (the API call is
// false); one still waiting when the board answers again would end as a success, so a false result
// shows by the emulator's clock that it gave up within those 15 s. Nothing may be left running, and
// the printer status is given back.
// Busy: the move lasts 30 s of clock while the board answers (reports, reads); the procedure waits it
// out and ends as a success with the move ended of itself.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "AutoReportValue_Help.h"
#include "CAutoCheckGearRatio.h"
#include "CAutoSetGearRatio.h"
#include "CFindMedia.h"
#include "CMeasureHeight.h"
#include "CMotor2JobOrigin_M2.h"
#include "CMotor2Origin_X.h"
#include "CMotor2Origin_Y.h"
#include "CMotor2SpitPosition_X.h"
#include "CMotorContinueMove.h"
#include "CMotorMoveStart.h"
#include "CMotorMoveStart_X.h"
#include "CMotorMoveStart_Y.h"
#include "CMoveByDir_Base.h"
#include "CPrint_Band.h"
#include "CPrint_Pause.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_PrintSpeed.h"
#include "CSerialize_Resolution.h"
#include "CSerialize_SensorConfig.h"
#include "CSerialize_UmbriskParam.h"
#include "CSerialize_UnitConvert.h"
#include "CSimulatePrint.h"
#include "CTiberonClock.h"
#include "CWaitMotorIdle.h"
#include "DCC_Helper.h"
#include "DLM_Helper.h"
#include "EAxisPosition.h"
#include "EmuMotion.h"
#include "GC_Helper.h"
#include "Motor2Origin_Tray_Confirm.h"
#include "Motor2Origin_Wiper.h"
#include "Motor2Origin_Y2.h"
#include "Motor2Origin_Z.h"
#include "Motor2Origin_tray.h"
#include "Motor2Pos_X.h"
#include "Motor2PrintOrigin_Z.h"
#include "MotorMoveStart_Tray.h"
#include "MotorWaitIdle.h"
#include "PrepareMove.h"
#include "ProcedureTestSupport.h"
#include "TarnovelFixture.h"
#include "Tarnovel.h"
#include "TarnovelHelper.h"
#include "TarnovelUsbFixture.h"

namespace
{
using draviktest::Emu;
using draviktest::Log_After;
using draviktest::Log_Mark;

// The move under way when the board falls silent, and how long the board then stays silent.
constexpr uint32_t SilentMove_ms = 3000;
constexpr uint32_t Silence_ms = 15000;
// The move the board answers busy for.
constexpr uint32_t BusyMove_ms = 30000;
// Clock-time bound of a procedure object's end.
constexpr uint32_t Silence_EndBound_ms = 100000;

// One procedure or API call: the axis whose move is watched, whether it also runs with the board
// answering busy, what it needs (given the clock time its watched move is to last) and the run itself:
// synchronous, its result the API call's, or for a procedure object whether it did not give the board
// up (lostAt then holds BoardLostAt_ms).
struct SRow
{
    std::string name;
    EEmuAxis axis = EEmuAxis::X;
    bool busyToo = true;
    std::function<void(uint32_t moveMs)> arrange;
    std::function<bool(int64_t& lostAt)> run;
};

// How a link makes the watched move last and falls silent.
struct SLink
{
    std::function<void(EEmuAxis axis, uint32_t ms)> slow;  // the axis's next move lasts ms
    std::function<void(EEmuAxis axis)> restore;            // later moves at the usual speed
    std::function<void(int64_t fromMs, int64_t untilMs)> silence;
    // Once the run has returned: the board answers again at once (none: at the silence's end).
    std::function<void()> answer;
};

bool Ended(CustomThreadBase& procedure)
{
    if (procedure.Wait_Exit(Silence_EndBound_ms))
        return true;
    procedure.StopAndWaitExit(Silence_EndBound_ms);
    return false;
}

// Runs a procedure object to its end through create (which starts it): false when it gave the board
// up, whose success flag must then be false too.
template <class P, class Create> bool Object_Run(int64_t& lostAt, Create create)
{
    P procedure;
    if (!create(procedure))
    {
        ADD_FAILURE() << "Create refused";
        return true;
    }
    EXPECT_TRUE(Ended(procedure));
    lostAt = procedure.BoardLostAt_ms();
    if (procedure.BoardLost())
    {
        EXPECT_FALSE(procedure.CustomSuccess_Get()) << "a run that gave the board up is no success";
    }
    return !procedure.BoardLost();
}

EMotorId Motor_Of(EEmuAxis axis)
{
    switch (axis)
    {
    case EEmuAxis::X: return EMotorId::X;
    case EEmuAxis::Y: return EMotorId::Y;
    case EEmuAxis::Tray: return EMotorId::Tray;
    case EEmuAxis::Z: return EMotorId::Z;
    case EEmuAxis::Wiper: return EMotorId::Wiper;
    default: return EMotorId::Y2;
    }
}

// Waits on a thread of its own until the row's axis moves and the workstation has seen it busy (the
// status it reads says busy); then calls onStart with that clock time.
class CMoveWatch
{
public:
    CMoveWatch(EEmuAxis axis, std::function<void(int64_t)> onStart)
        : m_thread([this, axis, onStart] {
              const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
              while (!m_quit.load() && std::chrono::steady_clock::now() < end)
              {
                  if (CEmuMotion::Instance().IsBusy(axis) && AutoReportValue_Help::IsMotorBusy(Motor_Of(axis)))
                  {
                      const int64_t at = CTiberonClock::Now_ms();
                      onStart(at);
                      m_seenAt.store(at);
                      return;
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(1));
              }
          })
    {
    }
    ~CMoveWatch() { Join(); }
    // The clock time the move was seen running; -1 when it was not.
    int64_t Join()
    {
        m_quit.store(true);
        if (m_thread.joinable())
            m_thread.join();
        return m_seenAt.load();
    }

private:
    std::atomic<bool> m_quit{false};
    std::atomic<int64_t> m_seenAt{-1};
    std::thread m_thread;
};

const char* const GiveUpTexts[] = {"board not answering", "link down", "board lost", "Network disconnect",
                                   "Device disconnect"};

bool GaveUp_Logged(const std::string& log)
{
    for (const char* text : GiveUpTexts)
        if (log.find(text) != std::string::npos)
            return true;
    return false;
}

const SEmuMoveRecord* FirstMove_Of(const std::vector<SEmuMoveRecord>& moves, EEmuAxis axis)
{
    for (const auto& move : moves)
        if (move.Axis == axis)
            return &move;
    return nullptr;
}

void Silent_Run(const SRow& row, const SLink& link)
{
    row.arrange(SilentMove_ms);
    CEmuMotion::Instance().Moves_Clear();
    link.slow(row.axis, SilentMove_ms);
    const int running = CustomThreadBase::RunningCount();
    const std::string mark = Log_Mark();
    int64_t silentUntil = 0;
    CMoveWatch watch(row.axis, [&](int64_t at) {
        link.restore(row.axis);
        silentUntil = at + Silence_ms;
        link.silence(at, silentUntil);
    });
    int64_t lostAt = -1;
    const bool result = row.run(lostAt);
    const int64_t silentFrom = watch.Join();
    ASSERT_GE(silentFrom, 0) << "the move never ran";
    EXPECT_FALSE(result) << "the board answered again after 15 s and the run ended as a success";
    if (lostAt >= 0)
    {
        EXPECT_GE(lostAt, silentFrom);
        EXPECT_LE(lostAt - silentFrom, int64_t(Silence_ms));
    }
    EXPECT_EQ(CustomThreadBase::RunningCount(), running) << "a thread was left running";
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    // The board answers again before the stack is released.
    const int64_t left = silentUntil + 500 - CTiberonClock::Now_ms();
    if (link.answer)
        link.answer();
    else if (left > 0)
        CTiberonClock::Sleep_ms(static_cast<uint32_t>(left));
    EXPECT_TRUE(GaveUp_Logged(Log_After(mark)));
}

void Busy_Run(const SRow& row, const SLink& link)
{
    row.arrange(BusyMove_ms);
    CEmuMotion::Instance().Moves_Clear();
    link.slow(row.axis, BusyMove_ms);
    const int running = CustomThreadBase::RunningCount();
    const std::string mark = Log_Mark();
    CMoveWatch watch(row.axis, [&](int64_t) { link.restore(row.axis); });
    int64_t lostAt = -1;
    const bool result = row.run(lostAt);
    const auto moves = CEmuMotion::Instance().Moves_Get();
    ASSERT_GE(watch.Join(), 0) << "the move never ran";
    EXPECT_TRUE(result);
    EXPECT_EQ(lostAt, -1);
    const SEmuMoveRecord* move = FirstMove_Of(moves, row.axis);
    ASSERT_NE(move, nullptr);
    EXPECT_TRUE(move->Ended) << "the run ended before its move";
    EXPECT_FALSE(move->Stopped);
    EXPECT_EQ(CustomThreadBase::RunningCount(), running) << "a thread was left running";
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    EXPECT_EQ(Log_After(mark).find("board not answering"), std::string::npos);
}

std::vector<std::string> Names_Of(const std::vector<SRow>& rows, bool busy)
{
    std::vector<std::string> names;
    for (const auto& row : rows)
        if (!busy || row.busyToo)
            names.push_back(row.name);
    return names;
}

const SRow& Row_Of(const std::vector<SRow>& rows, const std::string& name)
{
    for (const auto& row : rows)
        if (row.name == name)
            return row;
    throw std::runtime_error("no row " + name);
}

std::string Param_Name(const testing::TestParamInfo<std::string>& info)
{
    return info.param;
}

// ---- settings both links use ------------------------------------------------------------------------------

const SMotorParam XHome{EMotorId::X, 1500, 200, 0, 25};

SParam_MoveByDir Jog(EMotorId motor, int pulses, EDirectionGeneral direction, bool switchStatus = true)
{
    SParam_MoveByDir request;
    request.motorParam = {motor, 6000, 600, pulses, 120};
    request.generalDir = direction;
    request.switchStatus = switchStatus;
    return request;
}

void Common_Settings()
{
    proceduretest::SettingsFolder_Create();
    // 10 X pixels (254 dpi) and 10 Y, 100 Z pulses per millimetre.
    ASSERT_TRUE(GC_Helper::Resolution().XPrinterResolution_Max_Set(254, false));
    SUnitFactor factor;
    factor.PulsePerMm_Y = 10.0f;
    factor.PulsePerMm_Z = 100.0f;
    ASSERT_TRUE(GC_Helper::UnitConvert().UnitFactor_Set(factor, false));
    SHeadProtectParam tolerance;
    tolerance.posTolerance_XY_mm = 1.0f;
    tolerance.posTolerance_Z_mm = 0.5f;
    ASSERT_TRUE(GC_Helper::UmbriskParam().HeadProtectParam_Set(tolerance, false));
    auto& motors = GC_Helper::MotorParam();
    ASSERT_TRUE(motors.MotorParam_Set(EMotorParamType::X_Origin, XHome, false));
    ASSERT_TRUE(motors.MotorParam_Set(EMotorParamType::X_Limit, {EMotorId::X, 800, 100, 0, 20}, false));
    ASSERT_TRUE(motors.MotorParam_Set(EMotorParamType::Y_Move, {EMotorId::Y, 5000, 100, 0, 2}, false));
    ASSERT_TRUE(motors.MotorParam_Set(EMotorParamType::Y_Origin, {EMotorId::Y, 2200, 300, 0, 35}, false));
    ASSERT_TRUE(motors.MotorParam_Set(EMotorParamType::Y_Simulate, {EMotorId::Y, 300, 30, 0, 10}, false));
    ASSERT_TRUE(motors.MotorParam_Set(EMotorParamType::Z_Move, {EMotorId::Z, 3000, 100, 0, 2}, false));
    ASSERT_TRUE(motors.MotorParam_Set(EMotorParamType::Z_Origin, {EMotorId::Z, 1200, 150, 0, 40}, false));
    ASSERT_TRUE(motors.MotorParam_Set(EMotorParamType::Tray_Move, {EMotorId::Tray, 4000, 200, 0, 2}, false));
    ASSERT_TRUE(motors.MotorParam_Set(EMotorParamType::Tray_Origin, {EMotorId::Tray, 3000, 100, 0, 2}, false));
    ASSERT_TRUE(motors.MotorParam_Set(EMotorParamType::Wiper_Origin, {EMotorId::Wiper, 900, 90, 0, 9}, false));
    ASSERT_TRUE(motors.MotorParam_Set(EMotorParamType::Y2_Origin, {EMotorId::Y2, 2500, 300, 0, 60}, false));
    SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
    x.Origin_mm = 0.0f;
    x.xLimitPos_mm = 3300.0f;
    x.gearRatio = 1.0;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, false));
}

void Tray_Fit()
{
    SAxisCommon_Tray tray = GC_Helper::AxisParam().AxisCommon_tray();
    tray.motor_exist = true;
    tray.liftCheck = false;
    tray.trayFault = false;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_tray_Set(tray, false));
    SMotorSensorParam sensor;
    sensor.MotorId = EMotorId::Tray;
    sensor.PositionType = ESensorPositionType(1);
    sensor.TriggerType = ESensorTriggerType(1);
    ASSERT_TRUE(GC_Helper::SensorConfig().MotorSensorParam_list_Set({sensor}, false));
}

// Z fitted, moved automatically, its print height 2 mm.
void Z_Fit()
{
    SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
    z.zEnable = true;
    z.zAutoHeight = true;
    z.origin_mm = 0.0f;
    z.printOrigin_mm = 2.0f;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(z, false));
    SMotorSensorParam sensor;
    sensor.MotorId = EMotorId::Z;
    sensor.PositionType = ESensorPositionType(1);
    sensor.TriggerType = ESensorTriggerType(1);
    ASSERT_TRUE(GC_Helper::SensorConfig().MotorSensorParam_list_Set({sensor}, false));
}

void SimulatePrint_Settings()
{
    SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
    x.Origin_mm = 5.0f;
    x.xLimitPos_mm = 100.0f;
    x.xAccDis_mm = 20.0f;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, false));
    SCurValueAndList<int> fire;
    fire.CurValue = 720;
    ASSERT_TRUE(GC_Helper::Resolution().XFireResolution_Max_Set(fire, false));
    ASSERT_TRUE(GC_Helper::Resolution().XPrinterResolution_Max_Set(1440, false));
    ASSERT_TRUE(GC_Helper::BasicConfig().SimulatePrint_Step_Set(300, false));
}

// A simulated print asked to stop once its first pass runs: that cycle still runs to its end.
bool SimulatePrint_Run(int64_t& lostAt)
{
    CSimulatePrint procedure;
    if (!procedure.Create(true) || !procedure.Start("Simulate_Print"))
    {
        ADD_FAILURE() << "not started";
        return true;
    }
    EXPECT_TRUE(tarnoveltest::Eventually([] { return CEmuMotion::Instance().IsBusy(EEmuAxis::X); }));
    procedure.Stop();
    EXPECT_TRUE(Ended(procedure));
    lostAt = procedure.BoardLostAt_ms();
    return !procedure.BoardLost();
}

// Axis travel so that a run from count towards direction reaches its end after ms of clock time at one
// count a millisecond (the rate a slowed axis runs at).
void RunEnd_Set(EEmuAxis axis, int32_t count, int direction, uint32_t ms)
{
    SEmuAxisFixture fixture = CEmuMotion::Instance().Fixture_Get(axis);
    if (direction > 0)
        fixture.TravelMax = count + static_cast<int32_t>(ms);
    else
        fixture.TravelMin = count - static_cast<int32_t>(ms);
    CEmuMotion::Instance().Fixture_Set(axis, fixture);
}
// How the rows put an axis somewhere on a link, fit the wiper and start X by the board itself (a move
// no procedure of the row made), seen busy by the workstation.
struct SPlace
{
    bool usb = false;
    std::function<void(EEmuAxis axis, int32_t count)> at;
    std::function<void()> wiperFit;
    std::function<void()> xJogStart;
};

// The rows of both links: every procedure class and every synchronous motion-API call that runs one
// (PrintOneBand on the packet link only: the USB family takes no band command).
std::vector<SRow> Rows_Of(const SPlace& place)
{
    using P = EDirectionGeneral;
    auto none = [](uint32_t) {};
    auto tray = [place](uint32_t) {
        Tray_Fit();
        place.at(EEmuAxis::Tray, 800);
    };
    auto wiper = [place](uint32_t) { place.wiperFit(); };
    auto measure = [place](uint32_t ms) {
        Z_Fit();
        CEmuMotion::Instance().MediaHeight_Set(1200);
        place.at(EEmuAxis::Z, 1200 + static_cast<int32_t>(ms));
    };
    auto xJog = place.xJogStart;
    std::vector<SRow> rows = {
        // ---- homing ----
        {"Motor2Origin_X", EEmuAxis::X, true, none,
         [](int64_t&) { return TarnovelHelper::Motor2Origin_X(false, true, XHome, false); }},
        {"Motor2Origin_ById", EEmuAxis::X, false, none,
         [](int64_t&) { return TarnovelHelper::Motor2Origin(EMotorId::X, false, true); }},
        {"CMotor2Origin_X", EEmuAxis::X, false, none,
         [](int64_t& lost) { return Object_Run<CMotor2Origin_X>(lost, [](auto& p) { return p.Create(true, XHome, true); }); }},
        {"Motor2Origin_Y", EEmuAxis::Y, true, none, [](int64_t&) { return TarnovelHelper::Motor2Origin_Y(false, true); }},
        {"Motor2Origin_Z", EEmuAxis::Z, true,
         [place](uint32_t) {
             Z_Fit();
             place.at(EEmuAxis::X, 0);
         },
         [](int64_t&) { return TarnovelHelper::Motor2Origin_Z(false, true); }},
        {"Motor2Origin_Wiper", EEmuAxis::Wiper, true, wiper,
         [](int64_t&) { return TarnovelHelper::Motor2Origin_Wiper(false, true); }},
        {"Motor2Origin_Y2", EEmuAxis::Y2, true, [place](uint32_t) { place.at(EEmuAxis::Y2, 700); },
         [](int64_t&) { return TarnovelHelper::Motor2Origin_Y2(false, true); }},
        {"Motor2Origin_Tray", EEmuAxis::Tray, true, tray,
         [](int64_t&) { return TarnovelHelper::Motor2Origin_Tray(false, true); }},
        {"Motor2Origin_Tray_Confirm", EEmuAxis::Tray, true, tray,
         [](int64_t&) { return TarnovelHelper::Motor2Origin_Tray_Confirm(false, true); }},
        // ---- positioning ----
        {"Motor2CertainPos_X", EEmuAxis::X, true, none,
         [](int64_t&) {
             Motor2CertainPos_X::SInParam in;
             in.positionKind = 3;
             in.position_mm = 20.0f;
             in.motorParam = XHome;
             in.switchStatus = true;
             return TarnovelHelper::Motor2CertainPos_X(false, in);
         }},
        {"Motor2LimitPos_X", EEmuAxis::X, true,
         [](uint32_t) {
             SEmuAxisFixture x = CEmuMotion::Instance().Fixture_Get(EEmuAxis::X);
             x.TravelMin = 0;
             CEmuMotion::Instance().Fixture_Set(EEmuAxis::X, x);
         },
         [](int64_t& lost) {
             return Object_Run<Motor2LimitPos_X>(lost, [](auto& p) {
                 Motor2LimitPos_X::SInParam in;
                 in.positionKind = 1;
                 in.motorParam = XHome;
                 in.switchStatus = true;
                 return p.Create(in);
             });
         }},
        {"Motor2SpitPosition_X", EEmuAxis::X, true, none,
         [](int64_t&) {
             SMotorParam profile = XHome;
             return TarnovelHelper::Motor2SpitPosition_X(false, true, profile, false);
         }},
        {"Motor2PrintOrigin_Z", EEmuAxis::Z, true, [](uint32_t) { Z_Fit(); },
         [](int64_t& lost) { return Object_Run<Motor2PrintOrigin_Z>(lost, [](auto& p) { return p.Create(true); }); }},
        {"PrepareMove_X", EEmuAxis::Tray, true, tray,
         [](int64_t& lost) { return Object_Run<PrepareMove_X>(lost, [](auto& p) { return p.Create(true); }); }},
        {"CPrepareMove_Y", EEmuAxis::Wiper, true,
         [place](uint32_t) {
             place.wiperFit();
             SMoveCondition_y condition;
             condition.wiper2Origin = true;
             ASSERT_TRUE(GC_Helper::AxisParam().MoveCondition_y_Set(condition, false));
         },
         [](int64_t& lost) { return Object_Run<CPrepareMove_Y>(lost, [](auto& p) { return p.Create(true); }); }},
        // ---- jogs ----
        {"Move_Dir_X", EEmuAxis::X, true, none,
         [](int64_t&) { return TarnovelHelper::Move_Dir_X(Jog(EMotorId::X, 300, P::Positive), false); }},
        {"Move_Dir_Y", EEmuAxis::Y, true, none,
         [](int64_t&) { return TarnovelHelper::Move_Dir_Y(Jog(EMotorId::Y, 300, P::Positive), false); }},
        {"Move_Dir_Tray", EEmuAxis::Tray, true, [](uint32_t) { Tray_Fit(); },
         [](int64_t&) { return TarnovelHelper::Move_Dir_Tray(Jog(EMotorId::Tray, 300, P::Positive), false); }},
        {"Move_Dir_Z", EEmuAxis::Z, true, none,
         [](int64_t&) { return TarnovelHelper::Move_Dir_Z(Jog(EMotorId::Z, 300, P::Positive), false); }},
        {"Move_Dir_Wiper", EEmuAxis::Wiper, true, wiper,
         [](int64_t&) { return TarnovelHelper::Move_Dir_Wiper(Jog(EMotorId::Wiper, 300, P::Negative), false); }},
        {"Move_Dir_Y2", EEmuAxis::Y2, true, none,
         [](int64_t&) { return TarnovelHelper::Move_Dir_Y2(Jog(EMotorId::Y2, 300, P::Positive), false); }},
        {"Move_Dir_ById", EEmuAxis::Y, false, none,
         [](int64_t&) { return TarnovelHelper::Move_Dir(Jog(EMotorId::Y, 300, P::Positive), false); }},
        {"Move_Z", EEmuAxis::Z, false, none,
         [](int64_t&) {
             PWCParam_Z_Pos step;
             step.m_moveStyle = EAxisPosition::TargetPosition;
             step.m_targetPos_mm = 9.0f;
             return TarnovelHelper::Move_Z(step, false, true);
         }},
        {"Move_Tray", EEmuAxis::Tray, false, [](uint32_t) { Tray_Fit(); },
         [](int64_t&) {
             PWCParam_Tray_Pos step;
             step.m_moveStyle = EAxisPosition::TargetPosition;
             step.m_targetPos_pulse = 600;
             return TarnovelHelper::Move_Tray(step, false, true);
         }},
        {"Motor2InitPos_Y", EEmuAxis::Y, false, none, [](int64_t&) { return TarnovelHelper::Motor2InitPos_Y(false, true); }},
        // ---- idle waits and continuous moves ----
        {"WaitMotorIdle", EEmuAxis::X, true, none,
         [xJog](int64_t&) {
             xJog();
             return TarnovelHelper::WaitMotorIdle({EMotorId::X}, true, false);
         }},
        {"MotorWaitIdle", EEmuAxis::X, true, none,
         [xJog](int64_t& lost) {
             xJog();
             return Object_Run<MotorWaitIdle>(lost, [](auto& p) { return p.Create({EMotorId::X}) && p.Start("MotorWaitIdle"); });
         }},
        {"MotorContinueMove", EEmuAxis::Y, true, [](uint32_t ms) { RunEnd_Set(EEmuAxis::Y, 800, 1, ms); },
         [](int64_t&) { return TarnovelHelper::MotorContinueMove(EMotorId::Y, P::Positive, true, false); }},
        {"MotorMoveStart", EEmuAxis::X, true, none,
         [xJog](int64_t&) {
             xJog();
             return TarnovelHelper::MotorMoveStart(false, {EMotorId::X, 1000, 100, 0, 10}, P::Positive, true);
         }},
        {"MotorMoveStart_X", EEmuAxis::X, true, [](uint32_t ms) { RunEnd_Set(EEmuAxis::X, 500, 1, ms); },
         [](int64_t&) { return TarnovelHelper::MotorMoveStart_X(false, {EMotorId::X, 1000, 100, 0, 10}, P::Positive, true); }},
        {"MotorMoveStart_Y", EEmuAxis::Y, true, [](uint32_t ms) { RunEnd_Set(EEmuAxis::Y, 800, 1, ms); },
         [](int64_t&) { return TarnovelHelper::MotorMoveStart_Y(false, {EMotorId::Y, 1000, 100, 0, 10}, P::Positive, true); }},
        {"MotorMoveStart_Tray", EEmuAxis::Tray, true, [](uint32_t ms) { RunEnd_Set(EEmuAxis::Tray, 0, 1, ms); },
         [](int64_t&) {
             return TarnovelHelper::MotorMoveStart_Tray(false, {EMotorId::Tray, 1000, 100, 0, 10}, P::Positive, true);
         }},
        {"MotorMoveStart_Z", EEmuAxis::Z, true, [](uint32_t ms) { RunEnd_Set(EEmuAxis::Z, 500, 1, ms); },
         [](int64_t&) { return TarnovelHelper::MotorMoveStart_Z(false, {EMotorId::Z, 1000, 100, 0, 10}, P::Positive, true); }},
        {"MotorMoveStart_Y2", EEmuAxis::Y2, true, [](uint32_t ms) { RunEnd_Set(EEmuAxis::Y2, 0, 1, ms); },
         [](int64_t&) { return TarnovelHelper::MotorMoveStart_Y2(false, {EMotorId::Y2, 1000, 100, 0, 10}, P::Positive, true); }},
        // ---- composite procedures ----
        {"AutoSetOrigin_X", EEmuAxis::X, true, none, [](int64_t&) { return TarnovelHelper::AutoSetOrigin_X(false, true); }},
        {"AutoSetGearRatio", EEmuAxis::X, true, none,
         [](int64_t&) { return TarnovelHelper::AutoSetGearRatio(8000, 3000, false); }},
        {"AutoCheckGearRatio", EEmuAxis::X, true, none,
         [](int64_t&) { return TarnovelHelper::AutoCheckGearRatio(0, false, 100); }},
        {"MeasureHeight_Ve1", EEmuAxis::Z, true, measure,
         [](int64_t&) {
             CMeasureHeight_Ve1::SInParam in;
             in.switchStatus = true;
             return TarnovelHelper::MeasureHeight_Ve1(in, false);
         }},
        {"MeasureHeight_Ve2", EEmuAxis::Z, true, measure,
         [](int64_t&) {
             CMeasureHeight_Ve2::SInParam in;
             in.switchStatus = true;
             return TarnovelHelper::MeasureHeight_Ve2(in, false);
         }},
        {"CSimulatePrint", EEmuAxis::X, true,
         [place](uint32_t) {
             SimulatePrint_Settings();
             place.at(EEmuAxis::X, 50);
         },
         [](int64_t& lost) { return SimulatePrint_Run(lost); }},
        // ---- printing ----
        {"Print_Pause", EEmuAxis::X, true, none,
         [xJog](int64_t&) {
             xJog();
             return TarnovelHelper::Print_Pause(false, false);
         }},
        {"CPrint_Pause_U", EEmuAxis::X, true, none,
         [xJog](int64_t& lost) {
             xJog();
             return Object_Run<CPrint_Pause_U>(lost, [](auto& p) { return p.Create(false); });
         }},
        {"Print_Cancel", EEmuAxis::X, true, none,
         [xJog](int64_t&) {
             xJog();
             return TarnovelHelper::Print_Cancel(false, false);
         }},
    };
    if (!place.usb)
    {
        // The USB boards take no job-origin command (the procedure moves nothing there).
        rows.push_back({"Motor2JobOrigin_Y", EEmuAxis::Y, true, none,
                        [](int64_t&) { return TarnovelHelper::Motor2JobOrigin_Y(false, P::Negative, true); }});
        // A band waits for room in the queue while the band before it sweeps X: a full queue has a
        // bound of its own, so there is no busy row.
        rows.push_back({"PrintOneBand", EEmuAxis::X, false, [](uint32_t) { Emu().BandQueue_Capacity_Set(1); },
                        [](int64_t&) {
                            CPrint_Band::SInParam in;
                            in.channelCount = 1;
                            in.xAccDis_pixel = 100;
                            in.xLimitPosition_pixel = 10000;
                            in.freqDiv = 2;
                            SBandInfo_PrintData band;
                            band.fireCount = 100;
                            band.frameCountOfFire = 3;
                            band.xStartPos = 1000;
                            band.speed = 500;
                            band.xDir = EScanDirection_X::Left2Right;
                            EXPECT_TRUE(TarnovelHelper::PrintOneBand(false, in, band));
                            band.index = 1;
                            return TarnovelHelper::PrintOneBand(false, in, band);
                        }});
    }
    return rows;
}
} // namespace

// ---- packet link ------------------------------------------------------------------------------------------

namespace
{
using tarnoveltest::TarnovelTest;

class PacketBoardSilenceTest : public TarnovelTest, public testing::WithParamInterface<std::string>
{
protected:
    void SetUp() override
    {
        TarnovelTest::SetUp();
        if (HasFatalFailure())
            return;
        Motion_On();
        Common_Settings();
        CM_Helper::Recorder_Start();
        ASSERT_TRUE(Tarnovel::Initialize());
        Axis_At(EEmuAxis::X, 500);
        Axis_At(EEmuAxis::Y, 800);
        Axis_At(EEmuAxis::Z, 500);
    }

    void TearDown() override
    {
        EXPECT_TRUE(Tarnovel::UnInitialize());
        CM_Helper::Recorder_Stop();
        TarnovelTest::TearDown();
    }

    static SLink Link()
    {
        static SEmuAxisFixture saved[EmuAxis_Count];
        SLink link;
        link.slow = [](EEmuAxis axis, uint32_t ms) {
            SEmuAxisFixture fixture = CEmuMotion::Instance().Fixture_Get(axis);
            saved[size_t(axis)] = fixture;
            fixture.MoveTime_ms = ms;
            fixture.RunRate = 1;
            CEmuMotion::Instance().Fixture_Set(axis, fixture);
        };
        link.restore = [](EEmuAxis axis) { CEmuMotion::Instance().Fixture_Set(axis, saved[size_t(axis)]); };
        link.silence = [](int64_t from, int64_t until) {
            SEmuPacketFault fault;
            fault.Kind = EEmuPacketFaultKind::BoardSilent;
            fault.FromMs = from;
            fault.UntilMs = until;
            Emu().Fault_Inject(fault);
        };
        return link;
    }

    static const std::vector<SRow>& Rows()
    {
        static const std::vector<SRow> rows = Rows_Of(SPlace{
            false, [](EEmuAxis axis, int32_t count) { Axis_At(axis, count); }, [] { Wiper_Fit(400); },
            [] {
                ASSERT_TRUE(DCC_Helper::MotorParam_Set({EMotorId::X, 1000, 100, 300, 10}));
                ASSERT_TRUE(DCC_Helper::Cmd_Move_Start(EMotorId::X, EDirectionGeneral::Positive, false));
                ASSERT_TRUE(tarnoveltest::Eventually([] { return AutoReportValue_Help::IsMotorBusy(EMotorId::X); }));
            }});
        return rows;
    }

public:
    static std::vector<std::string> Names(bool busy) { return Names_Of(Rows(), busy); }
    static const SRow& Row(const std::string& name) { return Row_Of(Rows(), name); }
};

class PacketBoardBusyTest : public PacketBoardSilenceTest
{
};
} // namespace

TEST_P(PacketBoardSilenceTest, ASilentBoardMidMoveEndsTheRunAsAFailureWithinFifteenSeconds)
{
    Silent_Run(Row(GetParam()), Link());
}

TEST_P(PacketBoardBusyTest, ABoardAnsweringBusyForThirtySecondsIsWaitedForAndTheRunSucceeds)
{
    Busy_Run(Row(GetParam()), Link());
}

INSTANTIATE_TEST_SUITE_P(Rows, PacketBoardSilenceTest, testing::ValuesIn(PacketBoardSilenceTest::Names(false)), Param_Name);
INSTANTIATE_TEST_SUITE_P(Rows, PacketBoardBusyTest, testing::ValuesIn(PacketBoardSilenceTest::Names(true)), Param_Name);

// ---- USB3 link --------------------------------------------------------------------------------------------

namespace
{
// The main-board motor that moves an axis of the model on the USB face.
EEmuMotor UsbMotor_Of(EEmuAxis axis)
{
    switch (axis)
    {
    case EEmuAxis::X: return EEmuMotor::X;
    case EEmuAxis::Y: return EEmuMotor::Y0;
    case EEmuAxis::Y2: return EEmuMotor::Y1;
    case EEmuAxis::Z: return EEmuMotor::Z;
    case EEmuAxis::Tray: return EEmuMotor::Tray;
    default: return EEmuMotor::Wiper;
    }
}

void Dword_Set(uint16_t address, uint32_t value)
{
    for (uint16_t i = 0; i < 4; ++i)
        Emu().Register_Set(static_cast<uint16_t>(address + i), static_cast<uint8_t>(value >> (8 * i)));
}

// The axis at count on the model and where the USB boards show its position (X: the live and the
// latched counters of the head board; Y: the latched Y position and the pulse total the workstation
// takes for Y's position; Z: its position register).
void Usb_At(EEmuAxis axis, int32_t count)
{
    CEmuMotion::Instance().Position_Set(axis, count);
    const auto value = static_cast<uint32_t>(count);
    switch (axis)
    {
    case EEmuAxis::X:
        Dword_Set(0x413C, value);
        Dword_Set(0x417C, value);
        break;
    case EEmuAxis::Y:
        for (uint16_t i = 0; i < 4; ++i)
            Emu().Register_ReadSide_Set(static_cast<uint16_t>(0x40AC + i),
                                        static_cast<uint8_t>((value ^ 0x80000000u) >> (8 * i)));
        Dword_Set(0x4A04, value);
        break;
    case EEmuAxis::Z: Dword_Set(0x40E8, value); break;
    default: break;
    }
    CEmuMotion::Instance().Moves_Clear();
}

class UsbBoardSilenceTest : public tarnovelusbtest::TarnovelUsbTest, public testing::WithParamInterface<std::string>
{
protected:
    void SetUp() override
    {
        TarnovelUsbTest::SetUp();
        if (HasFatalFailure())
            return;
        Common_Settings();
        ASSERT_TRUE(Tarnovel::Initialize());
        Usb_At(EEmuAxis::X, 500);
        Usb_At(EEmuAxis::Y, 800);
        Usb_At(EEmuAxis::Z, 500);
    }

    void TearDown() override
    {
        EXPECT_TRUE(Tarnovel::UnInitialize());
        TarnovelUsbTest::TearDown();
    }

    static SLink Link()
    {
        SLink link;
        link.slow = [](EEmuAxis axis, uint32_t ms) { Emu().Motor_MoveTime_Set(UsbMotor_Of(axis), ms); };
        link.restore = [](EEmuAxis axis) { Emu().Motor_MoveTime_Set(UsbMotor_Of(axis), 30); };
        // Every transfer fails from then on; the link comes back as a relink brings it.
        link.silence = [](int64_t from, int64_t until) {
            Emu().Link_Down_Span(from, until, [] { DLM_Helper::SetUsbLinkStatus(true); });
        };
        // A new span replaces the one running.
        link.answer = [] {
            Emu().Link_Down_Span(0, 0, {});
            DLM_Helper::SetUsbLinkStatus(true);
        };
        return link;
    }

    static const std::vector<SRow>& Rows()
    {
        static const std::vector<SRow> rows = Rows_Of(SPlace{
            true, Usb_At,
            [] {
                SAxisCommon_Wiper wiper;
                wiper.motor_exist = true;
                ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_wiper_Set(wiper, false));
            },
            [] {
                ASSERT_TRUE(DCC_Helper::Cmd_Move_Start(EMotorId::X, EDirectionGeneral::Positive,
                                                       SMotorParam{EMotorId::X, 1000, 100, 300, 10}, false));
                ASSERT_TRUE(tarnoveltest::Eventually([] { return AutoReportValue_Help::IsMotorBusy(EMotorId::X); }));
            }});
        return rows;
    }

public:
    static std::vector<std::string> Names(bool busy) { return Names_Of(Rows(), busy); }
    static const SRow& Row(const std::string& name) { return Row_Of(Rows(), name); }
};

class UsbBoardBusyTest : public UsbBoardSilenceTest
{
};
} // namespace

TEST_P(UsbBoardSilenceTest, ASilentBoardMidMoveEndsTheRunAsAFailureWithinFifteenSeconds)
{
    Silent_Run(Row(GetParam()), Link());
}

TEST_P(UsbBoardBusyTest, ABoardAnsweringBusyForThirtySecondsIsWaitedForAndTheRunSucceeds)
{
    Busy_Run(Row(GetParam()), Link());
}

INSTANTIATE_TEST_SUITE_P(Rows, UsbBoardSilenceTest, testing::ValuesIn(UsbBoardSilenceTest::Names(false)), Param_Name);
INSTANTIATE_TEST_SUITE_P(Rows, UsbBoardBusyTest, testing::ValuesIn(UsbBoardSilenceTest::Names(true)), Param_Name);
