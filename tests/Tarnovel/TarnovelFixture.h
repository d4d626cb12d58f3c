#pragma once
// Motion procedures against the emulated printer: the device stack of the facade's fixture on the
// packet link (sped-up clock), the printer status at Ready with its transitions recorded, settings
// in the test's own temporary folder (changed in memory only), and helpers that drive the status
// report (busy bits, positions) and wait for a procedure with a bound.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "AutoReportValue_Help.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_SensorConfig.h"
#include "GC_Helper.h"
#include "CustomThreadBase.h"
#include "DravikFixture.h"
#include "EmuMotion.h"
#include "PS_Helper.h"

namespace tarnoveltest
{
using draviktest::Commands_Of;
using draviktest::Count_Of;
using draviktest::Emu;
using draviktest::Log_After;
using draviktest::Log_Mark;
using draviktest::RegAccess_Of;
using draviktest::Report_Set;

// Packet commands of the motion family (EPc2Board_Cmd) and their one 32-bit payload word.
constexpr uint32_t Cmd_Motor2Origin = 3;
constexpr uint32_t Cmd_MoveStart = 4; // payload: motor id, + 0x100 for the positive direction
constexpr uint32_t Cmd_MoveStop = 5;

// Work-status bits of the motors (report word and main-board register 19).
constexpr uint32_t Busy_X = 1u << 5;
constexpr uint32_t Busy_Y = 1u << 6;
constexpr uint32_t Busy_Z = 1u << 10;
constexpr uint32_t Busy_Y2 = 1u << 11;

// Clock-time bound of a wait for a procedure that should end by itself (100 s of clock time are 10 s real:
// a sanitizer build on a loaded machine took more than 2 s to stop a procedure with three motor stops).
constexpr uint32_t EndBound_ms = 100000;

inline uint32_t Payload_Word(const SEmuPacketCommand& command)
{
    uint32_t word = 0;
    for (size_t i = 0; i < 4 && i < command.Payload.size(); ++i)
        word |= static_cast<uint32_t>(command.Payload[i]) << (8 * i);
    return word;
}

// The main-board register of one value of a motor's speed profile (0 max, 1 min, 2 pulses, 3 acc).
inline uint32_t ProfileReg(EMotorId motor, uint32_t value)
{
    return 104u + 4u * (static_cast<uint32_t>(motor) - 1u) + value;
}

// The values written to a main-board register, in order.
inline std::vector<uint32_t> RegWrites_Of(uint32_t reg)
{
    std::vector<uint32_t> out;
    for (const auto& a : RegAccess_Of(1, reg))
        if (a.Write)
            out.push_back(a.Value);
    return out;
}

// Polls cond on the real clock for up to 10 s (the procedures run on the sped-up one).
inline bool Eventually(const std::function<bool()>& cond)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!cond())
    {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

class TarnovelTest : public draviktest::DravikStackTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Stack_Start(ECommunicationType::NetWork));
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
        PS_Helper::Transitions_Clear();
    }

    void TearDown() override
    {
        PS_Helper::Transitions_Clear();
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
        draviktest::DravikStackTest::TearDown();
    }

    // Turns the emulator's motion model on: motion commands move its axes, which show in the report
    // (off after every reset: the report words hold what a test puts there).
    static void Motion_On() { CEmuMotion::Instance().Enable(true); }

    // A wiper fitted in the settings and on the main board, away from its origin (its sensor, which the
    // emulated input leaves low, triggers high), with a stored go-to-origin profile.
    static void Wiper_Fit(int32_t position)
    {
        SAxisCommon_Wiper wiper;
        wiper.motor_exist = true;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_wiper_Set(wiper, false));
        Emu().PacketReg_Set(0, 1, 0, 0, 0x01020304u | (1u << 6)); // version word with the wiper bit
        SMotorSensorParam sensor;
        sensor.MotorId = EMotorId::Wiper;
        sensor.PositionType = ESensorPositionType(1);
        sensor.TriggerType = ESensorTriggerType(1);
        ASSERT_TRUE(GC_Helper::SensorConfig().MotorSensorParam_list_Set({sensor}, false));
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::Wiper_Origin,
                                                           {EMotorId::Wiper, 900, 90, 0, 9}, false));
        Axis_At(EEmuAxis::Wiper, position);
    }

    // Makes the axis's relative moves and homing last far longer than any test (0 ms: the default).
    static void Axis_Slow(EEmuAxis axis, bool slow)
    {
        SEmuAxisFixture fixture = CEmuMotion::Instance().Fixture_Get(axis);
        fixture.MoveTime_ms = slow ? 10000000u : SEmuAxisFixture{}.MoveTime_ms;
        CEmuMotion::Instance().Fixture_Set(axis, fixture);
    }

    // Puts an axis of the emulator's motion model at count and waits until the status report shows it
    // (X, Y, Z; the other axes are read from registers at once); the records start afresh.
    static void Axis_At(EEmuAxis axis, int32_t count)
    {
        CEmuMotion::Instance().Position_Set(axis, count);
        const bool seen = Eventually([axis, count] {
            switch (axis)
            {
            case EEmuAxis::X: return AutoReportValue_Help::MotorPos_x(nullptr, nullptr, nullptr, nullptr) == uint32_t(count);
            case EEmuAxis::Y: return AutoReportValue_Help::MotorPos_y() == uint32_t(count);
            case EEmuAxis::Z: return AutoReportValue_Help::MotorPos_z() == uint32_t(count);
            default: return true;
            }
        });
        ASSERT_TRUE(seen) << "position " << count << " never reported";
        CEmuMotion::Instance().Moves_Clear();
        Emu().PacketRecords_Clear();
    }

    // Sets the motors' busy bits of the status report (and register 19) and waits until read.
    static void Busy_Set(uint32_t bits) { Report_Set(EEmuReportWord::WorkStatus, bits); }
    static void PosX_Set(uint32_t pixels) { Report_Set(EEmuReportWord::MotorPos_X, pixels); }
    static void PosY_Set(uint32_t pulses) { Report_Set(EEmuReportWord::MotorPos_Y, pulses); }

    // The procedure's end within the bound; a procedure that does not end is stopped and fails the test.
    static bool Ends(CustomThreadBase& procedure, uint32_t ms = EndBound_ms)
    {
        if (procedure.Wait_Exit(ms))
            return true;
        procedure.StopAndWaitExit(ms);
        return false;
    }

    // Motion commands of one code, as (payload word) values in the order received.
    static std::vector<uint32_t> Words_Of(uint32_t code)
    {
        std::vector<uint32_t> out;
        for (const auto& c : Commands_Of(code))
            out.push_back(Payload_Word(c));
        return out;
    }
};
} // namespace tarnoveltest
