// The step motor of a print, its pulses per pixel line, the operator's step correction and the step
// direction of the colour group.
#include "CSerialize_AxisPrint.h"
#include "CSerialize_CaliConfig_Step.h"
#include "CSerialize_DPConfig.h"
#include "TessalineFixture.h"

using namespace tessalinetest;
using settingstest::CErrorLogMark;

namespace
{
class StepMotor : public CTessalineTest
{
protected:
    static void DoubleY_Set(bool on)
    {
        SAxisPrint_Y y = GC_Helper::AxisPrint().AxisPrint_y();
        y.DoubleY = on;
        ASSERT_TRUE(GC_Helper::AxisPrint().AxisPrint_y_Set(y, false));
        ASSERT_TRUE(GC_Helper::DPConfig().CommonData_Set({0, on, on}, false));
    }

    static void YResPass_Set(int yResPass)
    {
        CMaskData_Base::SValues values;
        values.yResPass = yResPass;
        Param().MaskDataStorage().MaskData_Current_Set(std::make_unique<CMaskData_Base>(values));
    }
};
} // namespace

TEST_F(StepMotor, MotorByPrintType)
{
    const struct
    {
        EPrintType type;
        EMotorId jobMotor;
        int calibrationMotor;
        bool doubleY;
        EMotorId motor;
    } cases[] = {
        {EPrintType::Job_Scanning, EMotorId::Y2, 2, false, EMotorId::Y2},
        {EPrintType::Job_Scanning, EMotorId::Y, 6, true, EMotorId::Y},
        {EPrintType::Pattern_Step_Prepare, EMotorId::Y, 3, true, EMotorId::Y},
        {EPrintType::Pattern_Step_Verify, EMotorId::Y, 6, false, EMotorId::Y2},
        {EPrintType::Pattern_Step_Normal, EMotorId::Y, 2, true, EMotorId::Y},
        {EPrintType::Pattern_Test, EMotorId::Y, 6, false, EMotorId::Y},
        {EPrintType::Pattern_Test, EMotorId::Y, 2, true, EMotorId::Y2},
    };
    Job_Store();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "type " << int(c.type) << ", double Y " << c.doubleY);
        m_job->CommonJobInfo({0.0f, 0.0f, c.jobMotor, false, false});
        SCaliConfig_Step step = GC_Helper::CaliConfig_Step().CaliConfig();
        step.CommonData[0] = c.calibrationMotor;
        ASSERT_TRUE(GC_Helper::CaliConfig_Step().CaliConfig_Set(step, false));
        DoubleY_Set(c.doubleY);
        Param().PrintType(c.type);
        EXPECT_EQ(Param().StepMotorId(), c.motor);
    }
}

TEST_F(StepMotor, PulsesPerPixelLine)
{
    const struct
    {
        SStepParam param;
        int yResPass;
        double pulses;
    } cases[] = {
        {{100, 12800.0, 0}, 2, 64.0},
        {{100, 12800.0, -5}, 2, 12800.0 / 99.5 / 2},
        {{100, 12800.0, 5}, 1, 12800.0 / 100.5},
        {{180, 9000.0, 0}, 3, 9000.0 / 180 / 3},
    };
    for (const auto& c : cases)
    {
        YResPass_Set(c.yResPass);
        EXPECT_DOUBLE_EQ(Param().PulsePerPixel_by_StepParam(c.param), c.pulses);
        ASSERT_TRUE(GC_Helper::CaliInfo_Step().StepParam(EMotorId::Y2, c.param, false));
        EXPECT_DOUBLE_EQ(Param().PulsePerPixel(EMotorId::Y2), c.pulses);
    }
}

// The operator's correction is the negated detail, applies to the next pulse computation and is saved
// to the calibration the colour group read: in double-Y mode Y2's, whatever motor the job names.
TEST_F(StepMotor, CorrectionIsSavedToTheMotorItWasReadFrom)
{
    ASSERT_TRUE(GC_Helper::CaliInfo_Step().StepParam(EMotorId::Y, {100, 12800.0, 0}, false));
    ASSERT_TRUE(GC_Helper::CaliInfo_Step().StepParam(EMotorId::Y2, {200, 6400.0, 10}, false));
    DoubleY_Set(true);
    ASSERT_TRUE(Job_Prepare());
    m_job->CommonJobInfo({0.0f, 0.0f, EMotorId::Y, false, false});
    ASSERT_TRUE(Param().ColorGroup_Prepare(L"G4"));
    ASSERT_EQ(Param().StepMotorId(), EMotorId::Y);
    EXPECT_EQ(Param().StepCorrectDetailNozzle(), -10);

    YResPass_Set(1);
    EXPECT_TRUE(Param().StepCorrectDetailNozzle(5));
    EXPECT_EQ(Param().StepCorrectDetailNozzle(), 5);
    EXPECT_DOUBLE_EQ(Param().PulsePerPixel_of_CurStepMotor(), 6400.0 / (200 - 0.5));
    GC_Helper::Store_Reload();
    EXPECT_EQ(GC_Helper::CaliInfo_Step().StepParam(EMotorId::Y2), (SStepParam{200, 6400.0, -5}));
    EXPECT_EQ(GC_Helper::CaliInfo_Step().StepParam(EMotorId::Y), SStepParam{});
}

TEST_F(StepMotor, StepSignByYPrintDirection)
{
    ASSERT_TRUE(Job_Prepare());
    for (const EDirectionGeneral direction : {EDirectionGeneral::Positive, EDirectionGeneral::Negative})
    {
        CColorGroupInfo* group = nullptr;
        ASSERT_TRUE(GC_Helper::ColorGroup().ItemInfo_by_Key(L"G4", group));
        group->Attribute.YPrintDir = direction;
        ASSERT_TRUE(Param().Init_ColorGroupInfo(L"G4"));
        int step = 120;
        EXPECT_TRUE(Param().UpdateStepByYScanDir(step));
        EXPECT_EQ(step, direction == EDirectionGeneral::Negative ? -120 : 120);
    }
}
