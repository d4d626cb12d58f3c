#pragma once
// What the simple cleaning and white-ink page tests share: clean type 2 with "A" (a wipe step "w1" of
// 10 / 20 mm, brush 300 and tray 100, a spit at tray 150, an absorb-ink step at tray 250) and "B"
// (wipe steps "w1" and "w2"), type 1 with "X" (a wait only); the X cleaning, tray and wiper motor
// records with known maxima; and the stored lists and records as a fresh store reads them.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "CSerialize_AxisParam.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_PWCConfigTool.h"
#include "EMotorId.h"
#include "GC_Helper.h"
#include "PWCParam_Steps.h"
#include "SMotorParam.h"
#include "UiMachine.h"

namespace CleaningSimpleTest
{
inline const SMotorParam MotorX{EMotorId::X, 6000, 600, 0, 120};
inline const SMotorParam MotorTray{EMotorId::Tray, 3000, 300, 0, 50};
inline const SMotorParam MotorWiper{EMotorId::Wiper, 2000, 200, 0, 40};

inline CPWCParam_WipeInk wipe_Of(const wchar_t* name, float prepare, float wipe, int brush, int tray)
{
    CPWCParam_WipeInk step;
    step.name(name);
    step.m_headPrepare_mm = prepare;
    step.m_headWipe_mm = wipe;
    step.m_brushPosition_pulse = brush;
    step.m_inkTrayHeight_pulse = tray;
    return step;
}

inline CPWCConfigCleanData_Sub list_Of(const wchar_t* name, const std::vector<const PWCParam_Base*>& steps)
{
    CPWCConfigCleanData_Sub sub;
    sub.NameKey_Set(name);
    for (const PWCParam_Base* step : steps)
        sub.Step_Add(*step);
    return sub;
}

// The lists of types 2 and 1 as given (an empty vector leaves the type without lists).
inline void lists_Store(std::vector<CPWCConfigCleanData_Sub> two, std::vector<CPWCConfigCleanData_Sub> one)
{
    CPWCConfigCleanData typeTwo;
    typeTwo.m_cleanType = EPwcCleanType::Operator_2;
    typeTwo.m_programmes = std::move(two);
    CPWCConfigCleanData typeOne;
    typeOne.m_cleanType = EPwcCleanType::Operator_1;
    typeOne.m_programmes = std::move(one);
    ASSERT_TRUE(GC_Helper::PWCConfigTool().CleanData_list_Set({typeTwo, typeOne}, true));
}

inline std::vector<CPWCConfigCleanData_Sub> listsTwo_Seed()
{
    const CPWCParam_WipeInk wipeA = wipe_Of(L"w1", 10.0f, 20.0f, 300, 100);
    PWCParam_Spit spit;
    spit.m_tray.m_targetPos_pulse = 150;
    CPWCParam_AbsorbInkOfHead absorb;
    absorb.m_inkTrayHeight_pulse = 250;
    const CPWCParam_WipeInk wipeB1 = wipe_Of(L"w1", 1.0f, 2.0f, 5, 200);
    const CPWCParam_WipeInk wipeB2 = wipe_Of(L"w2", 3.0f, 4.0f, 7, 300);
    return {list_Of(L"A", {&wipeA, &spit, &absorb}), list_Of(L"B", {&wipeB1, &wipeB2})};
}

inline std::vector<CPWCConfigCleanData_Sub> listsOne_Seed()
{
    CPWCParam_Wait wait;
    wait.duration_ms(100);
    return {list_Of(L"X", {&wait})};
}

inline void motors_Store()
{
    CSerialize_MotorParam& motors = GC_Helper::MotorParam();
    ASSERT_TRUE(motors.MotorParam_Set(EMotorParamType::X_Clean, MotorX, true));
    ASSERT_TRUE(motors.MotorParam_Set(EMotorParamType::Tray_Move, MotorTray, true));
    ASSERT_TRUE(motors.MotorParam_Set(EMotorParamType::Wiper_Origin, MotorWiper, true));
}

// A motor record taken out of the store (in memory).
inline void motor_Remove(EMotorParamType type)
{
    std::map<EMotorParamType, SMotorParam> motors = GC_Helper::MotorParam().MotorParam_list();
    motors.erase(type);
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_list_Set(motors, false));
}

inline void simple_Seed()
{
    lists_Store(listsTwo_Seed(), listsOne_Seed());
    motors_Store();
}

// The wipe steps of every type-2 list, in order.
inline std::vector<CPWCParam_WipeInk> wipes_Two()
{
    std::vector<CPWCParam_WipeInk> wipes;
    for (int i = 0; i < GC_Helper::PWCConfigTool().CleanParam_Count(EPwcCleanType::Operator_2); ++i)
        for (const PWCParam_Base* step : GC_Helper::PWCConfigTool().CleanParam_Get(EPwcCleanType::Operator_2, i))
            if (const auto* wipe = dynamic_cast<const CPWCParam_WipeInk*>(step))
                wipes.push_back(*wipe);
    return wipes;
}

// The steps of a kind in every type-2 list, in order.
template <class TStep> std::vector<TStep> steps_Two()
{
    std::vector<TStep> steps;
    for (int i = 0; i < GC_Helper::PWCConfigTool().CleanParam_Count(EPwcCleanType::Operator_2); ++i)
        for (const PWCParam_Base* step : GC_Helper::PWCConfigTool().CleanParam_Get(EPwcCleanType::Operator_2, i))
            if (const auto* typed = dynamic_cast<const TStep*>(step))
                steps.push_back(*typed);
    return steps;
}

inline SMotorParam motor_Of(EMotorParamType type)
{
    SMotorParam record;
    EXPECT_TRUE(GC_Helper::MotorParam().MotorParam_Get(type, record));
    return record;
}
} // namespace CleaningSimpleTest
