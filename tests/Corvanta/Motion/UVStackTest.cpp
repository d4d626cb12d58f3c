// The UV lamp distance window on the emulated printer: the offsets a set button takes from the
// carriage position on either side of the X origin, the carriage moved by a distance, the jogs that
// stop on a release or a lost one, and the lamps switched off when the window goes.
#include <gtest/gtest.h>

#include <memory>

#include "AutoReportValue_Help.h"
#include "BI_Helper.h"
#include "Belcaster.h"
#include "ButtonUI_Custom.h"
#include "CEmuPrinter.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_MotorParam.h"
#include "DCC_Helper.h"
#include "EditUI_Custom.h"
#include "EmuMotion.h"
#include "GC_Helper.h"
#include "GCSerialize_Base.h"
#include "MotionTestSupport.h"
#include "Morvayne.h"
#include "Osmiral.h"
#include "SMotorParam.h"
#include "Serialize_UVParam.h"
#include "SoftPassword.h"
#include "UVTestSupport.h"
#include "UiMachine.h"
#include "UiMachineQueue.h"
#include "UiMachineStack.h"
#include "UiTestKit.h"

namespace
{
constexpr int64_t UVStack_Wait_ms = 600000;

std::vector<SEmuMotorMove> uvStack_xMoves()
{
    std::vector<SEmuMotorMove> moves;
    for (const SEmuMotorMove& move : CEmuPrinter::Instance().MotorMoves_Get())
        if (move.Motor == EEmuMotor::X)
            moves.push_back(move);
    return moves;
}

std::vector<SEmuUvRecord> uvStack_breakers()
{
    std::vector<SEmuUvRecord> records;
    for (const SEmuUvRecord& record : CEmuPrinter::Instance().UvRecords_Get())
        if (record.Kind == EEmuUvKind::Breakers)
            records.push_back(record);
    return records;
}

class UVStack : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UiTestKit::UiMachineStack_Install();
        BI_Helper::SoftPassword_get().Permit_Test_Set({});
        m_machine = std::make_unique<UiTestKit::UiMachine>("usb3-default", UiTestKit::UiMachine::ETier::Stack);
        ASSERT_TRUE(m_machine->stackUp());
        ASSERT_TRUE(xIdle());
    }
    void TearDown() override { BI_Helper::SoftPassword_get().Level_Test_Reset(); }
    static bool xIdle()
    {
        return UiTestKit::waitUntil([] { return !CEmuPrinter::Instance().Motor_IsMoving(EEmuMotor::X); }, UVStack_Wait_ms);
    }
    static void originSide_Set(int side)
    {
        SMotorOriginType origin = GC_Helper::MotorParam().MotorOriginType();
        origin.X = ELocationType_X(side);
        ASSERT_TRUE(GC_Helper::MotorParam().MotorOriginType_Set(origin, true));
    }
    // The carriage at this X pixel as the status reports show it; its position in mm.
    static float carriage_At(int32_t pixels)
    {
        CEmuMotion::Instance().Position_Set(EEmuAxis::X, pixels);
        for (uint16_t i = 0; i < 4; ++i)
            CEmuPrinter::Instance().Register_Set(static_cast<uint16_t>(0x413C + i), static_cast<uint8_t>(static_cast<uint32_t>(pixels) >> (8 * i)));
        const float mm = GC_Helper::pixel_2_mm_X(pixels);
        EXPECT_TRUE(UiTestKit::waitUntil([mm] { return AutoReportValue_Help::MotorPos_x_mm() == mm; }, UVStack_Wait_ms));
        return mm;
    }
    std::unique_ptr<UiTestKit::UiMachine> m_machine;
};
} // namespace

TEST_F(UVStack, ASetButtonTakesTheCarriagePositionIntoItsOffsetBySideOfTheOrigin)
{
    SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
    x.Origin_mm = 20.0f;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, true));
    SAxisPrint_X print = GC_Helper::AxisPrint().AxisPrint_x();
    print.OriginOffset_mm = 5.0f;
    ASSERT_TRUE(GC_Helper::AxisPrint().AxisPrint_x_Set(print, true));
    SCartCommon cart = GC_Helper::CartUnit().CartCommon();
    cart.cart_width_mm = 400.0;
    ASSERT_TRUE(GC_Helper::CartUnit().CartCommon_Set(cart, true));
    const float carriage = carriage_At(GC_Helper::mm_2_pixel_X(300.0f));
    const float base = 25.0f;
    const struct
    {
        int side;
        std::wstring distance;
        float d;
    } cases[] = {{1, L"10", 10.0f}, {2, L"10", 10.0f}, {1, L"-4", 0.0f}, {2, L"", 0.0f}};
    UiTestKit::HostWindow host;
    host.show();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.side);
        SCOPED_TRACE(std::string(c.distance.begin(), c.distance.end()));
        originSide_Set(c.side);
        UVDistanceSet_Control window(false);
        ASSERT_TRUE(UVTest::window_open(host.hwnd(), window));
        ASSERT_TRUE(UVTest::typeAndLeave(window.DistanceEdit_Get(), c.distance, window.ScaleEdit_Get()));
        const float nearSide = base - carriage;
        const float farSide = carriage - (400.0f + (c.d + base));
        const bool left = c.side == 1;
        const float expected[4] = {left ? nearSide : farSide, left ? farSide : nearSide, left ? nearSide : farSide, left ? farSide : nearSide};
        for (int i = 0; i < UVDistanceSet_Control::OffsetCount; ++i)
            ASSERT_TRUE(UiTestKit::click(window.SetButton_Get(i)));
        UiTestKit::UiMachine::reloadSettings();
        const SUVCommonParam& uv = GC_Helper::UVParam().UVCommonParam();
        // The computed values exactly, not their two-decimal texts.
        EXPECT_EQ(uv.LeftUV_LeftOffset_mm, expected[0]);
        EXPECT_EQ(uv.LeftUV_RightOffset_mm, expected[1]);
        EXPECT_EQ(uv.RightUV_LeftOffset_mm, expected[2]);
        EXPECT_EQ(uv.RightUV_RightOffset_mm, expected[3]);
        EXPECT_EQ(GC_Helper::UVParam().caliParam_UVPosition().distance_mm, c.d);
        EXPECT_EQ(MotionTest::text(window.OffsetEdit_Get(1)), EditUI_Custom::float_2_text(expected[1], 2));
        UVTest::window_close(window);
    }
}

TEST_F(UVStack, TheMoveButtonsMoveTheCarriageByTheDistanceWithoutWaiting)
{
    UiTestKit::HostWindow host;
    host.show();
    CEmuPrinter::Instance().Motor_MoveTime_Set(EEmuMotor::X, 3600000);
    const struct
    {
        int side;
        bool leftButton;
        int direction;
    } cases[] = {{1, true, -1}, {2, true, 1}, {1, false, 1}, {2, false, -1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.side * 10 + (c.leftButton ? 1 : 0));
        originSide_Set(c.side);
        UVDistanceSet_Control window(false);
        ASSERT_TRUE(UVTest::window_open(host.hwnd(), window));
        ButtonUI_Custom* button = c.leftButton ? window.MoveLeftButton_Get() : window.MoveRightButton_Get();
        // A negative distance is no move at all: refused before any thread starts.
        const size_t before = uvStack_xMoves().size();
        const MotionTest::ErrorMark mark;
        ASSERT_TRUE(UiTestKit::typeAndLeave(window.MoveDistanceEdit_Get(), L"-3"));
        ASSERT_TRUE(UiTestKit::click(button));
        ASSERT_TRUE(UiTestKit::typeAndLeave(window.MoveDistanceEdit_Get(), L"5"));
        ASSERT_TRUE(UiTestKit::click(button));
        ASSERT_TRUE(UiTestKit::waitUntil([before] { return uvStack_xMoves().size() > before; }, UVStack_Wait_ms)) << mark.Text();
        const SEmuMotorMove move = uvStack_xMoves().back();
        EXPECT_EQ(uvStack_xMoves().size(), before + 1);
        EXPECT_EQ(move.Length, static_cast<uint32_t>(GC_Helper::mm_2_pixel_X(5.0f)));
        EXPECT_EQ(move.Direction, c.direction);
        // The move runs on while the window answers.
        EXPECT_FALSE(move.Ended);
        ASSERT_TRUE(UiTestKit::typeAndLeave(window.MoveDistanceEdit_Get(), L"6"));
        EXPECT_EQ(MotionTest::text(window.MoveDistanceEdit_Get()), L"6");
        ASSERT_TRUE(DCC_Helper::Cmd_Move_Stop(EMotorId::X));
        ASSERT_TRUE(UiTestKit::waitUntil([] { return uvStack_xMoves().back().Ended; }, UVStack_Wait_ms));
        ASSERT_TRUE(xIdle());
        UVTest::window_close(window);
    }
}

TEST_F(UVStack, AHeldJogStopsOnItsReleaseAndOnceWhenTheWindowLosesTheActivation)
{
    // The jogs go through the procedures facade.
    ASSERT_TRUE(Belcaster::Initialize());
    pagetest::HoldingQueue_Install();
    ASSERT_TRUE(Osmiral::Initialize());
    struct SFacadeDown
    {
        ~SFacadeDown()
        {
            EXPECT_TRUE(Osmiral::UnInitialize());
            pagetest::HoldingQueue_Remove();
            Belcaster::UnInitialize();
        }
    } facadeDown;
    UiTestKit::HostWindow host;
    host.show();
    UVDistanceSet_Control window(false);
    ASSERT_TRUE(UVTest::window_open(host.hwnd(), window));
    const CLcdCurrentData& panel = Morvayne::LcdCurrentData_Get();
    // Held while the window loses the activation: the lost release stops the jog (the panel's move
    // flag down); the mouse let go after it neither stops again nor starts anything.
    ASSERT_TRUE(UiTestKit::press(window.JogButton_Get(1)));
    EXPECT_TRUE(panel.is_move_pressed());
    ASSERT_TRUE(UiTestKit::deactivate(window.GetHWND()));
    EXPECT_FALSE(panel.is_move_pressed());
    EXPECT_FALSE(window.JogButton_Get(1)->IsPushed());
    UiTestKit::releaseMouse();
    UiTestKit::pump();
    EXPECT_FALSE(panel.is_move_pressed());
    // Each of the four jogs: started on the press, stopped on the release.
    for (int jog = 0; jog < 4; ++jog)
    {
        SCOPED_TRACE(jog);
        ASSERT_TRUE(UiTestKit::press(window.JogButton_Get(jog)));
        EXPECT_TRUE(panel.is_move_pressed());
        ASSERT_TRUE(UiTestKit::release(window.JogButton_Get(jog)));
        EXPECT_FALSE(panel.is_move_pressed());
    }
    UVTest::window_close(window);
}

TEST_F(UVStack, ALampHeldWhileTheWindowClosesIsSwitchedOffAndThenBothRightFirst)
{
    UiTestKit::HostWindow host;
    host.show();
    for (const bool panel : {false, true})
    {
        SCOPED_TRACE(panel);
        BI_Helper::SoftPassword_get().Permit_Test_Set(panel ? std::set<int32_t>{40} : std::set<int32_t>{});
        // The window frees itself, as the UV settings page opens it.
        auto* window = new UVDistanceSet_Control(true);
        ASSERT_TRUE(UVTest::window_open(host.hwnd(), *window));
        ASSERT_EQ(window->ReadOut_Get() != nullptr, panel);
        const size_t before = uvStack_breakers().size();
        ASSERT_TRUE(DCC_Helper::UV_Right_Open());
        ASSERT_TRUE(UiTestKit::press(window->LampButton_Get(true)));
        ASSERT_TRUE(UiTestKit::waitUntil([before] { return uvStack_breakers().size() >= before + 2; }, UVStack_Wait_ms));
        window->Close(1);
        // The lost release, then the window's two, then (with it) the read-out panel's two.
        const size_t count = panel ? 7 : 5;
        ASSERT_TRUE(UiTestKit::waitUntil([before, count] { return uvStack_breakers().size() >= before + count; }, UVStack_Wait_ms));
        UiTestKit::pump();
        const std::vector<SEmuUvRecord> records = uvStack_breakers();
        ASSERT_EQ(records.size(), before + count);
        const std::pair<bool, bool> expected[] = {{false, true}, {true, true}, {false, true}, {false, false},
                                                  {false, false}, {false, false}, {false, false}};
        for (size_t i = 0; i < count; ++i)
        {
            SCOPED_TRACE(i);
            EXPECT_EQ(records[before + i].Left, expected[i].first);
            EXPECT_EQ(records[before + i].Right, expected[i].second);
        }
    }
}
