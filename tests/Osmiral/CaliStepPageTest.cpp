// The step calibration pages: the step correction's worked numbers and its refusals, the basic and
// prepare pages' values through the store, and the current step motor.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "CSerialize_ActualHeadLayout.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_CaliConfig_Step.h"
#include "CSerialize_CaliInfo_Step.h"
#include "CSerialize_ColorGroup.h"
#include "CSerialize_OptionBasic.h"
#include "EGeneralUnit.h"
#include "EMotorId.h"
#include "GC_Helper.h"
#include "Info_Cali_LineLocation.h"
#include "Info_Cali_NozzleAbandon.h"
#include "Info_Cali_NozzleAbandon_Print.h"
#include "Info_Cali_Setting_GroupSpace.h"
#include "Info_Cali_Setting_HeadSpace.h"
#include "Info_Cali_Step_Basic.h"
#include "Info_Cali_Step_Prepare.h"
#include "Info_Cali_Step_Verify.h"
#include "Kelmarsh.h"
#include "PageTestSupport.h"
#include "SettingsTestSupport.h"
#include "StringUtils.h"

namespace
{
class CaliStepPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settingstest::SettingsFolder_Reset();
        GC_Helper::Store_Reload();
        // The pattern colour group: one colour of one head with one unit (320 nozzles, fraction 1).
        CColorGroupInfo group;
        group.Key = GC_Helper::CaliConfig_Step().CaliConfig().Pattern_ColorGroupKey;
        SColorGroupUnitInfo unit;
        unit.unitId = 1;
        ASSERT_TRUE(group.ItemInfo_list_Set({unit}));
        ASSERT_TRUE(GC_Helper::ColorGroup().ItemInfo_list_Set({group}, false));
    }
    void TearDown() override
    {
        wendlecot_test::RecordSet_Refuse("");
        wendlecot_test::Serialize_Refuse(L"");
        EXPECT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter));
        GC_Helper::Store_Reload();
    }
    static void Step_Store(int32_t a, double b, int32_t f)
    {
        ASSERT_TRUE(GC_Helper::CaliInfo_Step().StepParam(EMotorId::Y, SStepParam{a, b, f}, false));
    }
    static SStepParam Step() { return GC_Helper::CaliInfo_Step().StepParam(EMotorId::Y); }
};

// n = 320 nozzles of the base step: the new step, the fine part folded in and cleared.
TEST_F(CaliStepPage, StepCorrectionGivesTheWorkedNumbers)
{
    const struct
    {
        int32_t a;
        double b;
        int32_t f;
        float correction;
        double stored;
    } cases[] = {
        {10, 1000.0, 0, 0.0f, 1000.0}, {10, 1000.0, 0, 32.0f, 909.0}, {10, 1000.0, 0, -32.0f, 1111.0},
        {10, 1000.0, 5, 0.0f, 952.0},  {1, 2.5, 0, 0.0f, 3.0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.b) + " " + std::to_string(c.f) + " " + std::to_string(c.correction));
        Step_Store(c.a, c.b, c.f);
        std::wstring message = L"as given";
        ASSERT_TRUE(Info_Cali_Step_Basic::StepParam_update(EMotorId::Y, c.correction, message));
        EXPECT_EQ(Step(), (SStepParam{c.a, c.stored, 0}));
        EXPECT_EQ(message, L"as given");
    }
    // Stored at once: the file holds the last one.
    ASSERT_TRUE(GC_Helper::Store_Reload());
    EXPECT_EQ(Step(), (SStepParam{1, 3.0, 0}));
}

TEST_F(CaliStepPage, StepCorrectionRefusalsStoreNothing)
{
    const pagetest::IdTexts ids;
    // n + c not above 0: the operator's message, nothing stored.
    for (const float correction : {-320.0f, -400.0f})
    {
        Step_Store(10, 1000.0, 5);
        std::wstring message;
        EXPECT_FALSE(Info_Cali_Step_Basic::StepParam_update(EMotorId::Y, correction, message));
        EXPECT_EQ(message, L"S227 S485 : S426");
        EXPECT_EQ(Step(), (SStepParam{10, 1000.0, 5}));
    }
    const struct
    {
        const char* name;
        SStepParam stored;
        float correction;
    } refused[] = {
        {"rounds to 0", {1, 0.4, 0}, 0.0f},
        {"divisor a + f/10 of 0", {0, 1000.0, 0}, 0.0f},
        {"divisor of 0 by the fine part", {1, 1000.0, -10}, 0.0f},
        {"not finite", {10, 1e308, 0}, -319.999f},
    };
    for (const auto& c : refused)
    {
        SCOPED_TRACE(c.name);
        Step_Store(c.stored.nozzleCount, c.stored.pulses, c.stored.detail);
        std::wstring message = L"as given";
        EXPECT_FALSE(Info_Cali_Step_Basic::StepParam_update(EMotorId::Y, c.correction, message));
        EXPECT_EQ(Step(), c.stored);
        EXPECT_EQ(message, L"as given");
    }
    // A pattern colour group that the key does not find, and one without a head.
    Step_Store(10, 1000.0, 0);
    std::wstring message;
    SCaliConfig_Step config = GC_Helper::CaliConfig_Step().CaliConfig();
    config.Pattern_ColorGroupKey = L"unknown";
    ASSERT_TRUE(GC_Helper::CaliConfig_Step().CaliConfig_Set(config, false));
    EXPECT_FALSE(Info_Cali_Step_Basic::StepParam_update(EMotorId::Y, 0.0f, message));
    config.Pattern_ColorGroupKey = L"empty";
    ASSERT_TRUE(GC_Helper::CaliConfig_Step().CaliConfig_Set(config, false));
    CColorGroupInfo empty;
    empty.Key = L"empty";
    ASSERT_TRUE(GC_Helper::ColorGroup().ItemInfo_list_Set({empty}, false));
    EXPECT_FALSE(Info_Cali_Step_Basic::StepParam_update(EMotorId::Y, 0.0f, message));
    EXPECT_EQ(Step(), (SStepParam{10, 1000.0, 0}));
    EXPECT_NE(settingstest::ErrorLog_Read().find("failure"), std::string::npos);
}

TEST_F(CaliStepPage, StepCorrectionFailsWhenTheFileIsRefused)
{
    Step_Store(10, 1000.0, 0);
    wendlecot_test::Serialize_Refuse(L"CaliInfo_Step.xml");
    std::wstring message;
    EXPECT_FALSE(Info_Cali_Step_Basic::StepParam_update(EMotorId::Y, 32.0f, message));
}

TEST_F(CaliStepPage, BasicPageValues)
{
    ASSERT_TRUE(GC_Helper::CaliInfo_Step().PulsePerInch_Set(EMotorId::Y2, 720.0));
    Info_Cali_Step_Basic::SCommonData data{7, 24, 3, 0.0};
    ASSERT_TRUE(Info_Cali_Step_Basic::CommonData_set(data));
    const CSerialize_CaliConfig_Step& config = GC_Helper::CaliConfig_Step();
    EXPECT_EQ(config.patternStepImage(), (SPatternStepImage{7, 7}));
    EXPECT_EQ(config.commonData()[3], 24);
    EXPECT_EQ(config.commonData()[1], 3);
    EXPECT_EQ(config.commonData()[0], 2); // the motor stays
    Info_Cali_Step_Basic::SCommonData read;
    ASSERT_TRUE(Info_Cali_Step_Basic::CommonData_get(EMotorId::Y2, read));
    EXPECT_EQ(read.imageCount, 7);
    EXPECT_EQ(read.fontSize, 24);
    EXPECT_EQ(read.stepValue, 3);
    EXPECT_EQ(read.pulsePerInch, 720.0);
    // The image stored, the common data refused: the first stays stored.
    wendlecot_test::RecordSet_Refuse("SCaliConfig_Step");
    EXPECT_FALSE(Info_Cali_Step_Basic::CommonData_set({9, 30, 4, 0.0}));
    EXPECT_EQ(config.patternStepImage(), (SPatternStepImage{9, 9}));
    EXPECT_EQ(config.commonData()[3], 24);
    wendlecot_test::RecordSet_Refuse("SPatternStepImage");
    EXPECT_FALSE(Info_Cali_Step_Basic::CommonData_set({11, 30, 4, 0.0}));
    EXPECT_EQ(config.patternStepImage(), (SPatternStepImage{9, 9}));
}

TEST_F(CaliStepPage, PreparePageValues)
{
    ASSERT_TRUE(GC_Helper::CaliInfo_Step().PulsePerInch_Set(EMotorId::Y, 720.0));
    ASSERT_TRUE(GC_Helper::CaliConfig_Step().StepConfig_Prepare_Set({7200, 2.54f, 25.4f, 12.9f}, false));
    Info_Cali_Step_Prepare::SCommonData data;
    ASSERT_TRUE(Info_Cali_Step_Prepare::CommonData_get(data, EMotorId::Y));
    EXPECT_EQ(data.stepPulse, 7200);
    EXPECT_EQ(data.fontSize, 12);
    EXPECT_FLOAT_EQ(data.lineWidth, 2.54f);
    EXPECT_FLOAT_EQ(data.stepLength, 254.0f);
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    ASSERT_TRUE(Info_Cali_Step_Prepare::CommonData_get(data, EMotorId::Y));
    EXPECT_FLOAT_EQ(data.stepLength, 10.0f);
    EXPECT_FLOAT_EQ(data.secondLength, 1.0f);
    // Stored from the page values alone, lengths back in millimetres, the font size as a float.
    data.fontSize = 12;
    data.stepLength = 99.0f;
    ASSERT_TRUE(Info_Cali_Step_Prepare::CommonData_set(data));
    const SStepConfig_Prepare& stored = GC_Helper::CaliConfig_Step().StepConfig_Prepare();
    EXPECT_EQ(stored.fontSize, 12.0f);
    EXPECT_FLOAT_EQ(stored.secondLength_mm, 25.4f);
    EXPECT_EQ(stored.stepPulse, 7200);
    // Motor None and a motor with 0 pulses per inch fail after the stored fields were filled.
    ASSERT_TRUE(GC_Helper::CaliInfo_Step().PulsePerInch_Set(EMotorId::Y2, 0.0));
    for (const EMotorId motor : {EMotorId::None, EMotorId::Y2})
    {
        Info_Cali_Step_Prepare::SCommonData failed{0, 0.0f, 0.0f, 0, -1.0f};
        EXPECT_FALSE(Info_Cali_Step_Prepare::CommonData_get(failed, motor));
        EXPECT_EQ(failed.stepPulse, 7200);
        EXPECT_EQ(failed.fontSize, 12);
        EXPECT_EQ(failed.stepLength, -1.0f);
    }
    wendlecot_test::RecordSet_Refuse("SStepConfig_Prepare");
    EXPECT_FALSE(Info_Cali_Step_Prepare::CommonData_set(data));
}

TEST_F(CaliStepPage, CurrentStepMotorAndTheMotorLists)
{
    SStepMotorInfo y;
    SStepMotorInfo y2;
    y2.MotorId = 6;
    ASSERT_TRUE(GC_Helper::AxisPrint().StepMotorInfo_list_Set({y2, y}, false));
    ASSERT_TRUE(Info_Cali_Step_Prepare::Current_StepMotor_set(EMotorId::Y2));
    EXPECT_EQ(Info_Cali_Step_Prepare::Current_StepMotor_get(), EMotorId::Y2);
    EXPECT_NE(settingstest::File_Read(settingstest::SettingsFolder() / "CaliConfig_Step.xml").find("<Value0>6"),
              std::string::npos);
    Info_Cali_Step_Basic::SDisplayData basic;
    basic.motorList = {{0, L"old"}};
    ASSERT_TRUE(Info_Cali_Step_Basic::DisplayData_get(basic));
    EXPECT_EQ(basic.motorList, (Info_OptionList{{6, L"Y2"}, {2, L"Y"}}));
    EXPECT_EQ(basic.currentMotor, (Info_OptionList{{6, L"Y2"}}));
    wendlecot_test::RecordSet_Refuse("SCaliConfig_Step");
    EXPECT_FALSE(Info_Cali_Step_Prepare::Current_StepMotor_set(EMotorId::Y));
    EXPECT_EQ(Info_Cali_Step_Prepare::Current_StepMotor_get(), EMotorId::Y2);
}
// The verify page: the counts stored as given, the step length from the current motor's step.
TEST_F(CaliStepPage, VerifyPageValues)
{
    ASSERT_TRUE(GC_Helper::CaliInfo_Step().PulsePerInch_Set(EMotorId::Y, 720.0));
    Step_Store(100, 7200.0, 0);
    ASSERT_TRUE(Info_Cali_Step_Verify::CommonData_set({3, 99.0f, 8}));
    EXPECT_EQ(GC_Helper::CaliConfig_Step().StepConfig_Verify(), (SStepConfig_Verify{3, 8}));
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch)); // millimetres all the same
    Info_Cali_Step_Verify::SCommonData data;
    ASSERT_TRUE(Info_Cali_Step_Verify::CommonData_get(data));
    EXPECT_EQ(data.stepValue, 3);
    EXPECT_EQ(data.verifyCount, 8);
    EXPECT_FLOAT_EQ(data.step_mm, 254.0f);
    ASSERT_TRUE(GC_Helper::CaliInfo_Step().PulsePerInch_Set(EMotorId::Y, 0.0));
    Info_Cali_Step_Verify::SCommonData failed{0, -1.0f, 0};
    EXPECT_FALSE(Info_Cali_Step_Verify::CommonData_get(failed));
    EXPECT_EQ(failed.stepValue, 3);
    EXPECT_EQ(failed.verifyCount, 8);
    EXPECT_EQ(failed.step_mm, -1.0f);
    wendlecot_test::RecordSet_Refuse("SStepConfig_Verify");
    EXPECT_FALSE(Info_Cali_Step_Verify::CommonData_set({4, 0.0f, 9}));
    EXPECT_EQ(GC_Helper::CaliConfig_Step().StepConfig_Verify(), (SStepConfig_Verify{3, 8}));
}

// The calibration pages' texts in the id-text mode against their golden file (a line per field or list
// entry; a field the procedure leaves keeps its sentinel).
class CCaliGolden
{
public:
    void Line(const std::string& name, const std::wstring& text)
    {
        m_text << name << " = " << StringUtils::wstring_2_string(text) << "\n";
    }
    void Options(const std::string& name, const Info_OptionList& options)
    {
        for (size_t i = 0; i < options.size(); ++i)
            Line(name + "[" + std::to_string(i) + "]", std::to_wstring(options[i].first) + L" " + options[i].second);
    }
    std::string Text() const { return m_text.str(); }

private:
    std::ostringstream m_text;
};

TEST_F(CaliStepPage, TextsMatchTheGoldenFile)
{
    const std::wstring unfilled = L"<unfilled>";
    const pagetest::IdTexts ids;
    CCaliGolden golden;

    Info_Cali_Step_Basic::SDisplayData basic{unfilled, unfilled, {}, {}, unfilled, unfilled,
                                             unfilled, unfilled, unfilled, unfilled, unfilled};
    ASSERT_TRUE(Info_Cali_Step_Basic::DisplayData_get(basic));
    golden.Line("Info_Cali_Step_Basic.title", basic.title);
    golden.Line("Info_Cali_Step_Basic.motorLabel", basic.motorLabel);
    golden.Options("Info_Cali_Step_Basic.motorList", basic.motorList);
    golden.Options("Info_Cali_Step_Basic.currentMotor", basic.currentMotor);
    golden.Line("Info_Cali_Step_Basic.imageCount", basic.imageCount);
    golden.Line("Info_Cali_Step_Basic.fontSize", basic.fontSize);
    golden.Line("Info_Cali_Step_Basic.stepValue", basic.stepValue);
    golden.Line("Info_Cali_Step_Basic.pulsePerInch", basic.pulsePerInch);
    golden.Line("Info_Cali_Step_Basic.correctionLabel", basic.correctionLabel);
    golden.Line("Info_Cali_Step_Basic.printButtonText", basic.printButtonText);
    golden.Line("Info_Cali_Step_Basic.applyButtonText", basic.applyButtonText);

    Info_Cali_Step_Prepare::SDisplayData prepare{unfilled, unfilled, {}, {}, unfilled, unfilled,
                                                 unfilled, unfilled, unfilled, unfilled, unfilled};
    ASSERT_TRUE(Info_Cali_Step_Prepare::DisplayData_get(prepare));
    golden.Line("Info_Cali_Step_Prepare.title", prepare.title);
    golden.Line("Info_Cali_Step_Prepare.motorLabel", prepare.motorLabel);
    golden.Options("Info_Cali_Step_Prepare.motorList", prepare.motorList);
    golden.Options("Info_Cali_Step_Prepare.currentMotor", prepare.currentMotor);
    golden.Line("Info_Cali_Step_Prepare.stepPulse", prepare.stepPulse);
    golden.Line("Info_Cali_Step_Prepare.lineWidth", prepare.lineWidth);
    golden.Line("Info_Cali_Step_Prepare.secondLength", prepare.secondLength);
    golden.Line("Info_Cali_Step_Prepare.fontSize", prepare.fontSize);
    golden.Line("Info_Cali_Step_Prepare.printButtonText", prepare.printButtonText);
    golden.Line("Info_Cali_Step_Prepare.stepLength", prepare.stepLength);
    golden.Line("Info_Cali_Step_Prepare.applyButtonText", prepare.applyButtonText);

    Info_Cali_Step_Verify::SDisplayData verify{unfilled, unfilled, unfilled, unfilled};
    ASSERT_TRUE(Info_Cali_Step_Verify::DisplayData_get(verify));
    golden.Line("Info_Cali_Step_Verify.title", verify.title);
    golden.Line("Info_Cali_Step_Verify.stepValue", verify.stepValue);
    golden.Line("Info_Cali_Step_Verify.step_mm", verify.step_mm);
    golden.Line("Info_Cali_Step_Verify.verifyCount", verify.verifyCount);

    // Two groups of two heads.
    ASSERT_TRUE(GC_Helper::ActualHeadLayout().ItemInfo_list_Set(
        {{0, 0, 0, 1, L""}, {0, 1, 0, 2, L""}, {1, 0, 0, 3, L""}, {1, 1, 0, 4, L""}}, false));
    Info_Cali_LineLocation::SDisplayData line{unfilled, unfilled, {}, unfilled, unfilled, unfilled,
                                              unfilled, unfilled, unfilled, unfilled, unfilled, unfilled,
                                              unfilled, unfilled, unfilled, unfilled, unfilled};
    ASSERT_TRUE(Info_Cali_LineLocation::DisplayData_get(line));
    golden.Line("Info_Cali_LineLocation.title", line.title);
    golden.Line("Info_Cali_LineLocation.groupLabel", line.groupLabel);
    golden.Options("Info_Cali_LineLocation.groupList", line.groupList);
    golden.Line("Info_Cali_LineLocation.headLabel", line.headLabel);
    golden.Line("Info_Cali_LineLocation.unitLabel", line.unitLabel);
    golden.Line("Info_Cali_LineLocation.valueLabel", line.valueLabel);
    golden.Line("Info_Cali_LineLocation.secondCaption", line.secondCaption);
    golden.Line("Info_Cali_LineLocation.secondGroupLabel", line.secondGroupLabel);
    golden.Line("Info_Cali_LineLocation.secondHeadLabel", line.secondHeadLabel);
    golden.Line("Info_Cali_LineLocation.secondUnitLabel", line.secondUnitLabel);
    golden.Line("Info_Cali_LineLocation.secondValueLabel", line.secondValueLabel);
    golden.Line("Info_Cali_LineLocation.positionLabel", line.positionLabel);
    golden.Line("Info_Cali_LineLocation.stepLabel", line.stepLabel);
    golden.Line("Info_Cali_LineLocation.fontSizeLabel", line.fontSizeLabel);
    golden.Line("Info_Cali_LineLocation.noteText", line.noteText);
    golden.Line("Info_Cali_LineLocation.buttonText1", line.buttonText1);
    golden.Line("Info_Cali_LineLocation.buttonText2", line.buttonText2);
    Info_Cali_Setting_GroupSpace::SDisplayData groupSpace{unfilled, {}};
    ASSERT_TRUE(Info_Cali_Setting_GroupSpace::DisplayData_get(groupSpace));
    golden.Line("Info_Cali_Setting_GroupSpace.title", groupSpace.title);
    golden.Options("Info_Cali_Setting_GroupSpace.groupSpaceList", groupSpace.groupSpaceList);
    Info_Cali_Setting_HeadSpace::SDisplayData headSpace{unfilled, {}};
    ASSERT_TRUE(Info_Cali_Setting_HeadSpace::DisplayData_get(headSpace));
    golden.Line("Info_Cali_Setting_HeadSpace.title", headSpace.title);
    golden.Options("Info_Cali_Setting_HeadSpace.headSpaceList", headSpace.headSpaceList);
    Info_Cali_NozzleAbandon::SDisplayData abandon{unfilled};
    ASSERT_TRUE(Info_Cali_NozzleAbandon::DisplayData_get(abandon));
    golden.Line("Info_Cali_NozzleAbandon.title", abandon.title);
    Info_Cali_NozzleAbandon_Print::SDisplayData abandonPrint{unfilled, unfilled};
    ASSERT_TRUE(Info_Cali_NozzleAbandon_Print::DisplayData_get(abandonPrint));
    golden.Line("Info_Cali_NozzleAbandon_Print.title", abandonPrint.title);
    golden.Line("Info_Cali_NozzleAbandon_Print.buttonText", abandonPrint.buttonText);

    const std::filesystem::path file = std::filesystem::path(PRINTER_FIXTURES) / "pages" / "PageProcedures_2.txt";
    if (std::getenv("UI_GOLDEN_UPDATE") != nullptr)
    {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << golden.Text();
    }
    EXPECT_EQ(golden.Text(), settingstest::File_Read(file)) << "rewrite with UI_GOLDEN_UPDATE=1 for review";
}
} // namespace
