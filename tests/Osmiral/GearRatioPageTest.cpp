// The X gear-ratio page on the emulated printer: the measuring and checking runs it starts (refused
// outside Ready and without pulses; a run storing the ratio and posting its outcome), the ratio through
// the board and the X axis record, and the USB generation whose board holds no ratio.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CSerialize_AxisParam.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_Resolution.h"
#include "CustomThreadBase.h"
#include "DCC_Helper.h"
#include "EmuMotion.h"
#include "GC_Helper.h"
#include "Info_GearRatio.h"
#include "PageTestSupport.h"
#include "ProcedureTestSupport.h"
#include "SettingsTestSupport.h"
#include "TarnovelFixture.h"
#include "TarnovelUsbFixture.h"

namespace
{
using settingstest::CErrorLogMark;
using tarnoveltest::Eventually;

// An X record whose members other than the ratio are all set, to show they survive.
SAxisCommon_X GearPage_XRecord(double ratio)
{
    SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
    x.xLimitPos_mm = 300.0f; // 30000 X pixels at a hundred a millimetre
    x.xAccDis_mm = 7.5f;
    x.xInitPos_mm = 12.0f;
    x.gearRatio = ratio;
    return x;
}

void GearPage_XRecordSurvives(const SAxisCommon_X& before)
{
    const SAxisCommon_X& after = GC_Helper::AxisParam().AxisCommon_x();
    EXPECT_EQ(after.xLimitPos_mm, before.xLimitPos_mm);
    EXPECT_EQ(after.xAccDis_mm, before.xAccDis_mm);
    EXPECT_EQ(after.xInitPos_mm, before.xInitPos_mm);
}

// The runs the page starts detach their thread: the test waits for every procedure thread to end.
bool GearPage_RunsEnded()
{
    return Eventually([] { return CustomThreadBase::RunningCount() == 0; });
}

class GearRatioPage : public tarnoveltest::TarnovelTest
{
protected:
    void SetUp() override
    {
        TarnovelTest::SetUp();
        Motion_On();
        proceduretest::SettingsFolder_Create();
        ASSERT_TRUE(GC_Helper::Resolution().XPrinterResolution_Max_Set(2540, false));
        ASSERT_TRUE(
            GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::X_Origin, {EMotorId::X, 8000, 100, 0, 2}, false));
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(GearPage_XRecord(1.5), false));
        Axis_At(EEmuAxis::X, 0);
    }
    void TearDown() override
    {
        EXPECT_TRUE(GearPage_RunsEnded());
        wendlecot_test::RecordSet_Refuse("");
        TarnovelTest::TearDown();
    }

    static double BoardRatio()
    {
        double ratio = 0.0;
        EXPECT_TRUE(DCC_Helper::GearRatio_X_Get(ratio));
        return ratio;
    }
};

TEST_F(GearRatioPage, RunsAreRefusedOutsideReadyAndWithoutPulses)
{
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
    {
        const CErrorLogMark mark;
        EXPECT_FALSE(Info_GearRatio::GearRatio_Set(6000, 10000));
        EXPECT_FALSE(Info_GearRatio::GearRatio_Check(6000, 5));
        EXPECT_TRUE(mark.Has("failure"));
    }
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    EXPECT_FALSE(Info_GearRatio::GearRatio_Set(6000, 0));
    EXPECT_FALSE(Info_GearRatio::GearRatio_Set(6000, -1));
    EXPECT_TRUE(CEmuMotion::Instance().Moves_Get().empty());
    EXPECT_DOUBLE_EQ(GC_Helper::AxisParam().AxisCommon_x().gearRatio, 1.5);
}

TEST_F(GearRatioPage, AMeasuringRunStoresTheRatioAndPostsItsOutcome)
{
    const pagetest::IdTexts ids;
    const pagetest::CBusRecorder bus;
    const SAxisCommon_X before = GC_Helper::AxisParam().AxisCommon_x();
    // 10000 pulses move the emulator's X by 10000 counts: a ratio of 1.
    ASSERT_TRUE(Info_GearRatio::GearRatio_Set(6000, 10000));
    ASSERT_TRUE(GearPage_RunsEnded());
    ASSERT_TRUE(Eventually([&] { return !bus.Texts().empty(); }));
    EXPECT_EQ(bus.Texts(), std::vector<std::wstring>{L"S432"});
    Info_GearRatio::SCommonData data;
    ASSERT_TRUE(Info_GearRatio::CommonData_get(data));
    EXPECT_DOUBLE_EQ(data.gearRatio_X, 1.0);
    EXPECT_DOUBLE_EQ(BoardRatio(), 1.0);
    GearPage_XRecordSurvives(before);
}

TEST_F(GearRatioPage, ACheckingRunStepsAndPostsItsOutcome)
{
    const pagetest::IdTexts ids;
    const pagetest::CBusRecorder bus;
    ASSERT_TRUE(Info_GearRatio::GearRatio_Check(6000, 5));
    ASSERT_TRUE(GearPage_RunsEnded());
    ASSERT_TRUE(Eventually([&] { return !bus.Texts().empty(); }));
    EXPECT_EQ(bus.Texts(), std::vector<std::wstring>{L"S432"});
}

TEST_F(GearRatioPage, TheRatioGoesToTheBoardThenTheRecordWhoseOtherMembersStay)
{
    const SAxisCommon_X before = GC_Helper::AxisParam().AxisCommon_x();
    ASSERT_TRUE(Info_GearRatio::CommonData_set({2.25}));
    EXPECT_DOUBLE_EQ(BoardRatio(), 2.25);
    Info_GearRatio::SCommonData data;
    ASSERT_TRUE(Info_GearRatio::CommonData_get(data));
    EXPECT_DOUBLE_EQ(data.gearRatio_X, 2.25);
    GearPage_XRecordSurvives(before);
    // Stored with save: the file holds it.
    GC_Helper::Store_Reload();
    EXPECT_DOUBLE_EQ(GC_Helper::AxisParam().AxisCommon_x().gearRatio, 2.25);

    // A refused record leaves the board with the new ratio and the settings with the old one.
    wendlecot_test::RecordSet_Refuse("SAxisCommon_X");
    const CErrorLogMark mark;
    EXPECT_FALSE(Info_GearRatio::CommonData_set({3.5}));
    EXPECT_TRUE(mark.Has("failure"));
    EXPECT_DOUBLE_EQ(BoardRatio(), 3.5);
    EXPECT_DOUBLE_EQ(GC_Helper::AxisParam().AxisCommon_x().gearRatio, 2.25);
}

class GearRatioPageUsb : public tarnovelusbtest::TarnovelUsbTest
{
protected:
    void TearDown() override
    {
        EXPECT_TRUE(GearPage_RunsEnded());
        TarnovelUsbTest::TearDown();
    }
};

TEST_F(GearRatioPageUsb, TheBoardWriteHasNoEffectAndTheSettingsChange)
{
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(GearPage_XRecord(1.0), false));
    const SAxisCommon_X before = GC_Helper::AxisParam().AxisCommon_x();
    ASSERT_TRUE(Info_GearRatio::CommonData_set({1.5}));
    Info_GearRatio::SCommonData data;
    ASSERT_TRUE(Info_GearRatio::CommonData_get(data));
    EXPECT_DOUBLE_EQ(data.gearRatio_X, 1.5);
    GearPage_XRecordSurvives(before);
}
} // namespace
