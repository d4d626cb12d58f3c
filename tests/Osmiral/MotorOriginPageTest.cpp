// The motor origin property page, on the settings store only: every save rewrites the six origin
// sides (their file at once) and the six axis records with one write of the axis file; a refused step
// leaves what came before it; the option orders, the wiper's localised caption, the lists appended to.
#include <gtest/gtest.h>

#include <filesystem>

#include "CSerialize_AxisParam.h"
#include "CSerialize_MotorParam.h"
#include "ELocationType_X.h"
#include "GC_Helper.h"
#include "Info_MotorOriginProperty.h"
#include "PageTestSupport.h"
#include "SettingsTestSupport.h"

namespace
{
using settingstest::CErrorLogMark;

class MotorOriginPage : public pagetest::CStorePage
{
protected:

    // Stored values unlike the defaults, with one other member per record to show it survives.
    static void Stored_Set()
    {
        CSerialize_AxisParam& axes = GC_Helper::AxisParam();
        SAxisCommon_X x = axes.AxisCommon_x();
        x.motor_exist = true;
        x.originSensor_enable = true;
        x.xLimitPos_mm = 1234.0f;
        ASSERT_TRUE(axes.AxisCommon_x_Set(x, false));
        SAxisCommon_Y y = axes.AxisCommon_y();
        y.yLimitPos_mm = 777.0f;
        ASSERT_TRUE(axes.AxisCommon_y_Set(y, false));
        SAxisCommon_Tray tray = axes.AxisCommon_tray();
        tray.motor_exist = true;
        ASSERT_TRUE(axes.AxisCommon_tray_Set(tray, false));
        SAxisCommon_Z z = axes.AxisCommon_z();
        z.zEnable = true;
        z.originSensor_enable = true;
        ASSERT_TRUE(axes.AxisCommon_z_Set(z, false));
        SAxisCommon_Y2 y2 = axes.AxisCommon_y2();
        y2.originSensor_enable = true;
        ASSERT_TRUE(axes.AxisCommon_y2_Set(y2, false));
        ASSERT_TRUE(GC_Helper::MotorParam().MotorOriginType_Set({ELocationType_X::Right, 1, 2, 1, 2, 1}, false));
    }
    static bool Exists(const char* file) { return std::filesystem::exists(settingstest::SettingsFolder() / file); }
};

TEST_F(MotorOriginPage, ASaveRewritesEveryAxisAndWritesTheAxisFileOnce)
{
    Stored_Set();
    Info_MotorOriginProperty::SCommonData page;
    ASSERT_TRUE(Info_MotorOriginProperty::CommonData_get(page));
    EXPECT_TRUE(page.motorExist_X && page.originSensorEnable_X && page.motorExist_Tray && page.motorExist_Z &&
                page.originSensorEnable_Z && page.originSensorEnable_Y2);
    EXPECT_FALSE(page.motorExist_Wiper);
    EXPECT_EQ(page.originPosition_X, 2);
    EXPECT_EQ(page.originPosition_Y2, 1);

    // Only the wiper's motor switched on.
    Info_MotorOriginProperty::SCommonData changed = page;
    changed.motorExist_Wiper = true;
    ASSERT_TRUE(Info_MotorOriginProperty::CommonData_set(changed));
    GC_Helper::Store_Reload();
    EXPECT_EQ(GC_Helper::MotorParam().MotorOriginType(), (SMotorOriginType{ELocationType_X::Right, 1, 2, 1, 2, 1}));
    Info_MotorOriginProperty::SCommonData back;
    ASSERT_TRUE(Info_MotorOriginProperty::CommonData_get(back));
    EXPECT_TRUE(back.motorExist_Wiper);
    EXPECT_TRUE(back.motorExist_X && back.originSensorEnable_X && back.motorExist_Tray && back.motorExist_Z &&
                back.originSensorEnable_Z && back.originSensorEnable_Y2);
    EXPECT_FLOAT_EQ(GC_Helper::AxisParam().AxisCommon_x().xLimitPos_mm, 1234.0f);
    EXPECT_FLOAT_EQ(GC_Helper::AxisParam().AxisCommon_y().yLimitPos_mm, 777.0f);
}

TEST_F(MotorOriginPage, ARefusedStepKeepsWhatCameBefore)
{
    Info_MotorOriginProperty::SCommonData page;
    ASSERT_TRUE(Info_MotorOriginProperty::CommonData_get(page));
    page.originPosition_Z = 2;
    page.motorExist_Wiper = true;
    page.motorExist_Y2 = true;
    const struct
    {
        const char* refused;
        bool originsWritten;
        bool wiperInMemory;
    } rows[] = {
        {"SMotorOriginType", false, false},
        // The last axis: the five before it changed in memory, the axis file never written (each record
        // is stored without its own write).
        {"SAxisCommon_Y2", true, true},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.refused);
        settingstest::SettingsFolder_Reset();
        GC_Helper::Store_Reload();
        wendlecot_test::RecordSet_Refuse(row.refused);
        const CErrorLogMark mark;
        EXPECT_FALSE(Info_MotorOriginProperty::CommonData_set(page));
        EXPECT_TRUE(mark.Has("failure"));
        wendlecot_test::RecordSet_Refuse("");
        EXPECT_EQ(Exists("MotorParam.xml"), row.originsWritten);
        EXPECT_EQ(GC_Helper::AxisParam().AxisCommon_wiper().motor_exist, row.wiperInMemory);
        EXPECT_FALSE(GC_Helper::AxisParam().AxisCommon_y2().motor_exist);
        EXPECT_FALSE(Exists("AxisParam.xml"));
    }
}

TEST_F(MotorOriginPage, OptionOrdersCaptionsAndListsAppendedTo)
{
    const pagetest::IdTexts ids;
    Info_MotorOriginProperty::SDisplayData data;
    ASSERT_TRUE(Info_MotorOriginProperty::DisplayData_get(data));
    EXPECT_EQ(data.title, L"S302 S311");
    EXPECT_EQ(data.originPositionList_X, (Info_OptionList{{1, L"Left"}, {2, L"Right"}}));
    EXPECT_EQ(data.originPositionList_Y, (Info_OptionList{{1, L"Front"}, {2, L"Back"}}));
    EXPECT_EQ(data.originPositionList_Tray, (Info_OptionList{{2, L"Down"}, {1, L"Up"}}));
    EXPECT_EQ(data.originPositionList_Z, data.originPositionList_Tray);
    EXPECT_EQ(data.originPositionList_Wiper, (Info_OptionList{{1, L"Front"}, {2, L"Back"}}));
    EXPECT_EQ(data.originPositionList_Y2, data.originPositionList_Y);
    EXPECT_EQ(data.motorExist_X, L"X");
    EXPECT_EQ(data.motorExist_Tray, L"Tray");
    EXPECT_EQ(data.motorExist_Wiper, L"S501");
    EXPECT_EQ(data.motorExist_Y2, L"Y2");
    EXPECT_EQ(data.originPosition_Z, L"S328");
    EXPECT_EQ(data.originSensorEnable_Wiper, L"S302 S392");

    ASSERT_TRUE(Info_MotorOriginProperty::DisplayData_get(data));
    EXPECT_EQ(data.originPositionList_Tray, (Info_OptionList{{2, L"Down"}, {1, L"Up"}, {2, L"Down"}, {1, L"Up"}}));
    EXPECT_EQ(data.originPositionList_X.size(), 4u);
}
} // namespace
