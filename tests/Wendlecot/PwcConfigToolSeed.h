#pragma once
// The cleaning procedures both front ends' cleaning page tests start from: clean type 2 with "A" of
// three steps (a 500 ms wait, an X move and a Y homing) and "B" without steps, type 3 with "C", the
// stored clean type 2.
#include <gtest/gtest.h>

#include <vector>

#include "CSerialize_PWCConfigTool.h"
#include "GC_Helper.h"
#include "PWCParam_Steps.h"

namespace PwcConfigToolSeed
{
inline CPWCConfigCleanData_Sub Programme(const wchar_t* name, std::vector<const PWCParam_Base*> steps = {})
{
    CPWCConfigCleanData_Sub sub;
    sub.NameKey_Set(name);
    for (const PWCParam_Base* step : steps)
        sub.Step_Add(*step);
    return sub;
}

inline void Store_Seed()
{
    CPWCParam_Wait wait;
    wait.duration_ms(500);
    const CPWCParam_Move_X moveX;
    const CPWCParam_GoHome_Y homeY;
    CPWCConfigCleanData two;
    two.m_cleanType = EPwcCleanType::Operator_2;
    two.m_programmes = {Programme(L"A", {&wait, &moveX, &homeY}), Programme(L"B")};
    CPWCConfigCleanData three;
    three.m_cleanType = EPwcCleanType::Auto;
    three.m_programmes = {Programme(L"C")};
    CSerialize_PWCConfigTool& tool = GC_Helper::PWCConfigTool();
    ASSERT_TRUE(tool.CleanData_list_Set({two, three}, true));
    ASSERT_TRUE(tool.PwcConfigToolCommon_Set(SPwcConfigToolCommon{.cleanType = EPwcCleanType::Operator_2}));
}
} // namespace PwcConfigToolSeed
