// The X gear-ratio setting and check, and the media height measuring, on a USB3 link. The emulator's
// mechanical X ratio is 2.5 here: 10000 pulses move the carriage by 4000 pixels.
#include "CAutoCheckGearRatio.h"
#include "CAutoSetGearRatio.h"
#include "CC_LocalString.h"
#include "CMeasureHeight.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_Resolution.h"
#include "CSerialize_UnitConvert.h"
#include "DCC_Helper.h"
#include "DLM_Helper.h"
#include "TarnovelUsbFixture.h"

#include <memory>
#include <mutex>

namespace
{
using namespace tarnovelusbtest;
using namespace proceduretest;

std::vector<std::wstring> Texts()
{
    return Texts_Of(EBrannochId::Text_Message);
}

class UsbGearRatioTest : public TarnovelUsbTest
{
protected:
    void SetUp() override
    {
        TarnovelUsbTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(GC_Helper::Resolution().XPrinterResolution_Max_Set(2540, false)); // a hundred X pixels a millimetre
        ASSERT_TRUE(
            GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::X_Origin, {EMotorId::X, 8000, 100, 0, 2}, false));
        X_Set(300.0f, 1.5); // 30000 pixels
        CEmuMotion::Instance().Ratio_X_Set(2.5);
        X_At(0);
        CM_Helper::Recorder_Start();
    }

    static void X_Set(float limit_mm, double ratio)
    {
        auto x = GC_Helper::AxisParam().AxisCommon_x();
        x.xLimitPos_mm = limit_mm;
        x.gearRatio = ratio;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, false));
    }

    // The carriage at count on the model and on the head board's live and latched counters.
    static void X_At(int32_t count)
    {
        CEmuMotion::Instance().Position_Set(EEmuAxis::X, count);
        draviktest::HeadPosition_Set(static_cast<uint32_t>(count));
        for (uint16_t i = 0; i < 4; ++i)
            draviktest::Emu().Register_Set(static_cast<uint16_t>(0x417C + i),
                                           static_cast<uint8_t>(static_cast<uint32_t>(count) >> (8 * i)));
        CEmuMotion::Instance().Moves_Clear();
    }

    static void TravelMax_Set(int32_t count)
    {
        SEmuAxisFixture x = CEmuMotion::Instance().Fixture_Get(EEmuAxis::X);
        x.TravelMax = count;
        CEmuMotion::Instance().Fixture_Set(EEmuAxis::X, x);
    }

    static std::vector<int64_t> X_Jogs()
    {
        std::vector<int64_t> out;
        for (const auto& m : CEmuMotion::Instance().Moves_Get())
            if (m.Axis == EEmuAxis::X && m.Kind == EEmuMoveKind::Relative && m.Direction > 0)
                out.push_back(m.Pulses);
        return out;
    }

    static std::wstring FailureHead() { return CC_LocalString().StringResource(155) + L" :\n"; }
};

TEST_F(UsbGearRatioTest, TenThousandPulsesOverFourThousandPixelsGiveTwoPointFiveOnBoardAndInSettings)
{
    CAutoSetGearRatio procedure;
    ASSERT_TRUE(procedure.Create(6000, 10000));
    ASSERT_TRUE(Ends(procedure));
    EXPECT_EQ(X_Jogs(), std::vector<int64_t>{10000});
    EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::X), 4000);
    EXPECT_DOUBLE_EQ(GC_Helper::AxisParam().AxisCommon_x().gearRatio, 2.5);
    EXPECT_EQ(Texts(), std::vector<std::wstring>{CC_LocalString().StringResource(432)});
    using T = std::pair<EFallowmere, EFallowmere>;
    EXPECT_EQ(PS_Helper::Transitions_Get(), (std::vector<T>{{EFallowmere::Ready, EFallowmere::Moving_X},
                                                            {EFallowmere::Moving_X, EFallowmere::Ready}}));
}

TEST_F(UsbGearRatioTest, BothFailureReportsLeaveTheStoredRatio)
{
    // The jog ends beyond the X limit: the carriage starts past it (the move preparation clips a jog
    // that would cross it from below).
    X_Set(30.0f, 1.5);
    X_At(3500);
    {
        CAutoSetGearRatio procedure;
        ASSERT_TRUE(procedure.Create(6000, 10000));
        ASSERT_TRUE(Ends(procedure));
    }
    EXPECT_EQ(Texts(), std::vector<std::wstring>{FailureHead() + CC_LocalString().StringConnect({146, 257, 328})});
    EXPECT_DOUBLE_EQ(GC_Helper::AxisParam().AxisCommon_x().gearRatio, 1.5);

    // The position does not increase: the travel ends where X stands.
    X_Set(300.0f, 1.5);
    X_At(0);
    TravelMax_Set(0);
    CM_Helper::Recorder_Start();
    {
        CAutoSetGearRatio procedure;
        ASSERT_TRUE(procedure.Create(6000, 10000));
        ASSERT_TRUE(Ends(procedure));
    }
    EXPECT_EQ(Texts(), std::vector<std::wstring>{FailureHead() + CC_LocalString().StringConnect({395, 114}) +
                                                 L" = 10000\n" + CC_LocalString().StringConnect({8, 114}) + L" = 0"});
    EXPECT_DOUBLE_EQ(GC_Helper::AxisParam().AxisCommon_x().gearRatio, 1.5);
}

TEST_F(UsbGearRatioTest, ALiveXThatNeverMatchesTheLatchedOneFailsAtTheSettleBound)
{
    // The live counter always reads one off what the latch copies.
    draviktest::Emu().Register_HookRead_Set(0x413C, [](uint16_t, uint8_t stored) { return uint8_t(stored ^ 1u); });
    CAutoSetGearRatio procedure;
    ASSERT_TRUE(procedure.Create(6000, 10000));
    ASSERT_TRUE(Ends(procedure));
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].rfind(FailureHead(), 0), 0u) << std::string(texts[0].begin(), texts[0].end());
    EXPECT_TRUE(X_Jogs().empty());
    EXPECT_DOUBLE_EQ(GC_Helper::AxisParam().AxisCommon_x().gearRatio, 1.5);
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
}

TEST_F(UsbGearRatioTest, CheckStepsInPulsesOfTheStoredRatioWhileAWholeStepFits)
{
    // The range ends at 30000 - 2200 = 27800: steps from 0 and from 10000, 25000 pulses each.
    X_Set(300.0f, 2.5);
    CAutoCheckGearRatio procedure;
    ASSERT_TRUE(procedure.Create(0, false, 5));
    ASSERT_TRUE(Ends(procedure));
    EXPECT_EQ(X_Jogs(), (std::vector<int64_t>{25000, 25000}));
    EXPECT_EQ(Texts(), std::vector<std::wstring>{CC_LocalString().StringResource(432)});
}

TEST_F(UsbGearRatioTest, CheckPassesADeviationOfTheToleranceAndFailsOneMore)
{
    // One step fits (range end 12000); the travel cuts it short by 5, then by 6.
    X_Set(142.0f, 2.5);
    struct SRow
    {
        int32_t travelMax;
        bool passes;
    };
    for (const SRow row : {SRow{9995, true}, SRow{9994, false}})
    {
        TravelMax_Set(row.travelMax);
        X_At(0);
        CM_Helper::Recorder_Start();
        CAutoCheckGearRatio procedure;
        ASSERT_TRUE(procedure.Create(0, false, 5));
        ASSERT_TRUE(Ends(procedure));
        const int textId = row.passes ? 432 : 155;
        EXPECT_EQ(Texts(), std::vector<std::wstring>{CC_LocalString().StringResource(textId)}) << row.travelMax;
    }
}

class UsbMeasureHeightTest : public TarnovelUsbTest
{
protected:
    void SetUp() override
    {
        TarnovelUsbTest::SetUp();
        if (HasFatalFailure())
            return;
        SUnitFactor factor;
        factor.PulsePerMm_Y = 100.0f;
        factor.PulsePerMm_Z = 100.0f;
        ASSERT_TRUE(GC_Helper::UnitConvert().UnitFactor_Set(factor, false));
        ASSERT_TRUE(GC_Helper::Resolution().XPrinterResolution_Max_Set(2540, false)); // a hundred X pixels a millimetre
        auto& motors = GC_Helper::MotorParam();
        ASSERT_TRUE(motors.MotorParam_Set(EMotorParamType::Z_Move, {EMotorId::Z, 3000, 100, 0, 2}, false));
        ASSERT_TRUE(motors.MotorParam_Set(EMotorParamType(15), {EMotorId::Z, 3000, 100, 0, 2}, false));
        ASSERT_TRUE(motors.MotorParam_Set(EMotorParamType::X_Origin, {EMotorId::X, 8000, 100, 0, 2}, false));
        ASSERT_TRUE(motors.MotorParam_Set(EMotorParamType::Y_Move, {EMotorId::Y, 5000, 100, 0, 2}, false));
        // The carriage moves one pixel per pulse (an earlier run may have stored another ratio).
        auto x = GC_Helper::AxisParam().AxisCommon_x();
        x.gearRatio = 1.0;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, false));
        CEmuMotion::Instance().MediaHeight_Set(1200);
        CEmuMotion::Instance().Moves_Clear();
    }
};

TEST_F(UsbMeasureHeightTest, TheMeasuredHeightPlusOffsetIsStoredNotBelowZeroAndEverythingIsGivenBack)
{
    struct SRow
    {
        float offset;
        float stored;
    };
    // 1200 pulses are 12 mm.
    for (const SRow row : {SRow{1.5f, 13.5f}, SRow{-20.0f, 0.0f}})
    {
        auto z = GC_Helper::AxisParam().AxisCommon_z();
        z.zEnable = true;
        z.printOrigin_mm = 7.0f;
        z.measureOffset_mm = row.offset;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(z, false));
        CEmuMotion::Instance().Position_Set(EEmuAxis::Z, 0);
        CEmuMotion::Instance().Moves_Clear();
        unsigned char polarity = 0xFF;
        ASSERT_TRUE(DLM_Helper::MotolimitPolarity_Get_Z(polarity));
        CM_Helper::Recorder_Start();
        PS_Helper::Transitions_Clear();
        // The Z limit polarity is bit 7 of main-board register 0x400A: its levels as written.
        auto levels = std::make_shared<std::vector<int>>();
        auto levelsMutex = std::make_shared<std::mutex>();
        draviktest::Emu().Register_HookWrite_Set(0x400A, [levels, levelsMutex](uint16_t, uint8_t value) {
            std::lock_guard lock(*levelsMutex);
            const int level = (value & 0x80) != 0 ? 1 : 0;
            if (levels->empty() || levels->back() != level)
                levels->push_back(level);
        });

        SMeasureHeightParam input;
        input.move2Dest = true;
        input.switchStatus = true;
        input.dest_z_mm = 30.0f;
        input.dest_x_mm = 10.0f;
        input.dest_y_mm = 5.0f;
        input.driveOutput = L"Suction";
        CMeasureHeight_Ve2 procedure;
        ASSERT_TRUE(procedure.Create(input));
        ASSERT_TRUE(Ends(procedure));

        // Z goes to the measuring height, descends until the height stop and is raised back.
        std::vector<int32_t> runs;
        for (const auto& m : Moves_Of(EEmuAxis::Z))
            if (m.Kind == EEmuMoveKind::Run)
                runs.push_back(m.Direction);
        EXPECT_EQ(runs, std::vector<int32_t>{-1});
        EXPECT_EQ(CEmuMotion::Instance().ZLatch_Get(), 1200);
        EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::Z), 3000);
        EXPECT_FLOAT_EQ(GC_Helper::AxisParam().AxisCommon_z().printOrigin_mm, row.stored) << row.offset;
        EXPECT_EQ(Posted(EBrannochId::PrintOrigin_Z_Changed), 1u);
        EXPECT_TRUE(GC_Helper::AxisParam().AxisCommon_z().zEnable);
        unsigned char after = 0xFF;
        ASSERT_TRUE(DLM_Helper::MotolimitPolarity_Get_Z(after));
        EXPECT_EQ(after, polarity);
        {
            std::lock_guard lock(*levelsMutex);
            while (!levels->empty() && levels->front() == (polarity != 0 ? 1 : 0))
                levels->erase(levels->begin());
            // Inverted for the descent, then back.
            EXPECT_EQ(*levels, (std::vector<int>{polarity != 0 ? 0 : 1, polarity != 0 ? 1 : 0}));
        }
        EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::Y), 500);
        EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::X), 0); // homed at the end
        const auto transitions = PS_Helper::Transitions_Get();
        ASSERT_FALSE(transitions.empty());
        EXPECT_EQ(transitions.front(), std::pair(EFallowmere::Ready, EFallowmere::Measure_Height));
        EXPECT_EQ(transitions.back(), std::pair(EFallowmere::Measure_Height, EFallowmere::Ready));
    }
}
} // namespace
