#pragma once
// Settings and board views shared by the tests of the cleaning steps (wait, spit, wipe, absorb): readable
// units (10 pixels and 10 Z pulses a millimetre, gear ratio 1), the stored profiles the steps read, one
// head board whose spit registers can be watched, and the X, tray, Z and wiper moves the emulator made.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "CSerialize_AxisParam.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_Resolution.h"
#include "CSerialize_SpitMode.h"
#include "CSerialize_UnitConvert.h"
#include "DravikFixture.h"
#include "EMotorId.h"
#include "EmuMotion.h"
#include "GC_Helper.h"

namespace cleansteptest
{
// A relative move of one axis as the emulator received it (+ Positive, - Negative) or a homing (0 pulses).
struct Move
{
    int direction;
    int64_t pulses;
    bool operator==(const Move&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Move& m)
{
    return out << (m.direction > 0 ? "+" : "-") << m.pulses;
}

inline std::vector<Move> Moves(EEmuAxis axis, bool withHoming = false)
{
    std::vector<Move> out;
    for (const auto& m : CEmuMotion::Instance().Moves_Get())
    {
        if (m.Axis != axis)
            continue;
        if (m.Kind == EEmuMoveKind::Relative)
            out.push_back({m.Direction, m.Pulses});
        else if (withHoming && m.Kind == EEmuMoveKind::Home)
            out.push_back({m.Direction, 0});
    }
    return out;
}

constexpr SMotorParam Profile_X{EMotorId::X, 400, 50, 0, 10};
constexpr SMotorParam Profile_Tray{EMotorId::Tray, 4000, 200, 0, 2};
constexpr SMotorParam Profile_Z{EMotorId::Z, 3000, 100, 0, 2};
constexpr SMotorParam Profile_Wiper{EMotorId::Wiper, 900, 90, 0, 9};

inline void Settings_Common()
{
    SUnitFactor factor;
    factor.PulsePerMm_Z = 10.0f;
    ASSERT_TRUE(GC_Helper::UnitConvert().UnitFactor_Set(factor, false));
    ASSERT_TRUE(GC_Helper::Resolution().XPrinterResolution_Max_Set(254, false)); // ten X pixels a millimetre
    SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
    x.Origin_mm = 0.0f;
    x.gearRatio = 1.0;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, false));
    auto& motors = GC_Helper::MotorParam();
    ASSERT_TRUE(motors.MotorParam_Set(EMotorParamType::X_Clean, Profile_X, false));
    ASSERT_TRUE(motors.MotorParam_Set(EMotorParamType::X_Limit, {EMotorId::X, 800, 100, 0, 20}, false));
    ASSERT_TRUE(motors.MotorParam_Set(EMotorParamType::X_Origin, {EMotorId::X, 800, 100, 0, 20}, false));
    ASSERT_TRUE(motors.MotorParam_Set(EMotorParamType::Tray_Move, Profile_Tray, false));
    ASSERT_TRUE(motors.MotorParam_Set(EMotorParamType::Tray_Origin, {EMotorId::Tray, 3000, 100, 0, 2}, false));
    ASSERT_TRUE(motors.MotorParam_Set(EMotorParamType::Z_Move, Profile_Z, false));
    ASSERT_TRUE(motors.MotorParam_Set(EMotorParamType::Wiper_Origin, Profile_Wiper, false));
    ASSERT_TRUE(GC_Helper::DPOption().HeadBoardLocation_list_Set({{0, 0}}, false));
    ASSERT_TRUE(GC_Helper::SpitMode().Unit_list_Set({{"H1", {0, 0, 0x3}}}, false));
}

inline void GearRatio_Set(double ratio)
{
    SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
    x.gearRatio = ratio;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, false));
}

inline void Profile_Remove(EMotorParamType type)
{
    auto list = GC_Helper::MotorParam().MotorParam_list();
    list.erase(type);
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_list_Set(list, false));
}

inline void Tray_Set(bool fitted, bool fault = false)
{
    SAxisCommon_Tray tray = GC_Helper::AxisParam().AxisCommon_tray();
    tray.motor_exist = fitted;
    tray.trayFault = fault;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_tray_Set(tray, false));
}

// zEnable: a Z motor is fitted; zAutoHeight: Z may go to its print height.
inline void Z_Set(bool fitted, bool printHeight)
{
    SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
    z.zEnable = fitted;
    z.zAutoHeight = printHeight;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(z, false));
}

// The head board's spit-count register (packet link) and the values written to it, in order.
constexpr uint8_t Board_Head = 3;
constexpr uint32_t RegHead_SpitCount = 32;
constexpr uint32_t RegHead_SpitSelect = 2;
inline std::vector<uint32_t> HeadWrites(uint32_t reg)
{
    std::vector<uint32_t> out;
    for (const auto& a : draviktest::RegAccess_Of(Board_Head, reg))
        if (a.Write)
            out.push_back(a.Value);
    return out;
}
} // namespace cleansteptest
