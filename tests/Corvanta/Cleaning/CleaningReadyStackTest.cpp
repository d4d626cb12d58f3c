// The ready check page on the emulated printer: the board rows after start-up, the X motor row while
// a jog runs, and the spit position row once the carriage stands there.
#include <gtest/gtest.h>

#include "AutoReportValue_Help.h"
#include "BI_Helper.h"
#include "CEmuPrinter.h"
#include "CMoveByDir_Base.h"
#include "CSerialize_BasicConfig.h"
#include "EFallowmere.h"
#include "GC_Helper.h"
#include "PS_Helper.h"
#include "ReadyParamRelative_Control.h"
#include "ReadyParamVerify_Control.h"
#include "SoftPassword.h"
#include "TarnovelHelper.h"
#include "UiMachine.h"
#include "UiMachineStack.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

namespace
{
constexpr DWORD readyStack_Green = 0xFF00FF00;
constexpr DWORD readyStack_Red = 0xFFFF0000;

class CleaningReadyStack : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UiTestKit::UiMachineStack_Install();
        BI_Helper::SoftPassword_get().Permit_Test_Set({ReadyParamRelative_Control::Function_ReadyCheck});
    }
    void TearDown() override { BI_Helper::SoftPassword_get().Level_Test_Reset(); }
    static DWORD colour(const ReadyParamVerify_Control& check, int row) { return check.Rows_Get()[row - 1].value->GetBkColor(); }
};
} // namespace

TEST_F(CleaningReadyStack, BoardRowsFollowThePrinterAndShot)
{
    UiTestKit::UiMachine machine("usb3-default", UiTestKit::UiMachine::ETier::Stack);
    ASSERT_TRUE(machine.stackUp());
    ASSERT_TRUE(UiTestKit::waitUntil([] { return PS_Helper::Fallowmere_Get() == EFallowmere::Ready && AutoReportValue_Help::IsInitCompleted(); }));
    UiTestKit::HostWindow host(1600, 1000);
    auto* container = new ReadyParamRelative_Control(host.pmp());
    host.add(container);
    host.show();
    ReadyParamVerify_Control* check = container->ReadyParamVerify_Get();
    ASSERT_NE(check, nullptr);

    UiTestKit::advance(1000);
    for (int row : {3, 4, 5, 6, 7})
        EXPECT_EQ(colour(*check, row), readyStack_Green) << "row " << row;
    if (check->Rows_Get()[ReadyParamVerify_Control::Row_ZBusy].value)
    {
        EXPECT_EQ(colour(*check, 8), readyStack_Green);
    }
    EXPECT_EQ(colour(*check, 9), TarnovelHelper::IsMotorAtOrigin_X() ? readyStack_Green : readyStack_Red);
    UiTestKit::shot(check, "ReadyParamVerify_Control", "Ready");
    EXPECT_UI_TREE_GOLDEN(
        "ReadyParamRelative_Control_Ready", [](DuiLib::CPaintManagerUI& pm) { return new ReadyParamRelative_Control(&pm); },
        [](DuiLib::CControlUI*) { UiTestKit::advance(1000); });

    // A jog that lasts 5 s of clock time: the next tick while it runs shows the X motor busy.
    CEmuPrinter::Instance().Motor_MoveTime_Set(EEmuMotor::X, 5000);
    SParam_MoveByDir jog;
    jog.motorParam = {EMotorId::X, 6000, 600, 3000, 120};
    jog.generalDir = EDirectionGeneral::Positive;
    ASSERT_TRUE(TarnovelHelper::Move_Dir_X(jog, true));
    ASSERT_TRUE(UiTestKit::waitUntil([] { return AutoReportValue_Help::IsMotorBusy_X(); }));
    UiTestKit::advance(1000);
    EXPECT_EQ(colour(*check, 6), readyStack_Red);
    UiTestKit::advance(5000);
    ASSERT_TRUE(UiTestKit::waitUntil([] { return !AutoReportValue_Help::IsMotorBusy_X(); }, 20000));
    CEmuPrinter::Instance().Motor_MoveTime_Set(EEmuMotor::X, 30);
    UiTestKit::advance(1000);
    EXPECT_EQ(colour(*check, 6), readyStack_Green);

    // At the spit position of the stored ready record.
    SMotorParam profile{EMotorId::X, 1500, 200, 0, 25};
    ASSERT_TRUE(TarnovelHelper::Motor2SpitPosition_X(false, true, profile, false));
    ASSERT_TRUE(UiTestKit::waitUntil([] { return TarnovelHelper::IsMotorAtSpitPosition_X(); }, 20000));
    UiTestKit::advance(1000);
    EXPECT_EQ(colour(*check, 10), readyStack_Green);
}
