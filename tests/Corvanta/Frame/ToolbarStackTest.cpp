// The jogs of the toolbar and the operator panel on the emulated printer (the stack tier): the motion a
// record maps a button to, what a release stops, Z with and without status switching, the panel's
// distance moves, and the panel's stop of a running simulated print.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CM_Helper.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_MotorParam.h"
#include "CTiberonClock.h"
#include "DLM_Helper.h"
#include "EFallowmere.h"
#include "ELCDDataType.h"
#include "EmuMotion.h"
#include "FrameFixture.h"
#include "GC_Helper.h"
#include "LogAfter.h"
#include "MainWnd_Toolbar.h"
#include "PS_Helper.h"
#include "SMotorParam.h"
#include "TarnovelHelper.h"
#include "ToolbarButtonUI.h"
#include "UiMachine.h"
#include "UiMachineStack.h"
#include "UiTestKit.h"

namespace corvantatest
{
namespace
{
constexpr int64_t ToolbarStack_Wait_ms = 600000;

class ToolbarStack : public FrameTest
{
protected:
    void SetUp() override { UiTestKit::UiMachineStack_Install(); }

    MainFrameWnd* open()
    {
        if (!Frame_Open("usb3-default", nullptr, UiTestKit::UiMachine::ETier::Stack) || !m_machine->stackUp() || !ready())
            return nullptr;
        return m_frame;
    }
    static bool ready()
    {
        return UiTestKit::waitUntil(
            [] { return PS_Helper::Fallowmere_Get() == EFallowmere::Ready && DLM_Helper::MachReadyStatus_get() == 1; },
            ToolbarStack_Wait_ms);
    }
    static std::vector<SEmuMoveRecord> moves(EEmuAxis axis)
    {
        std::vector<SEmuMoveRecord> out;
        for (const SEmuMoveRecord& move : CEmuMotion::Instance().Moves_Get())
            if (move.Axis == axis)
                out.push_back(move);
        return out;
    }
    // Runs the toolbar action and waits for a new move of the axis; the move, or an empty record.
    SEmuMoveRecord started(int action, EEmuAxis axis)
    {
        const size_t before = moves(axis).size();
        EXPECT_TRUE(m_frame->MainWnd_Toolbar_RunAction(action, m_frame->Toolbar_Get(), nullptr));
        if (!UiTestKit::waitUntil([&] { return moves(axis).size() > before; }, ToolbarStack_Wait_ms))
        {
            ADD_FAILURE() << "no move of axis " << static_cast<int>(axis) << " after action " << action;
            return {};
        }
        return moves(axis).back();
    }
    // Runs the release action; true when the axis' last move then ended (a continuous jog ends only
    // on its stop).
    bool stopped(int action, EEmuAxis axis)
    {
        EXPECT_TRUE(m_frame->MainWnd_Toolbar_RunAction(action, m_frame->Toolbar_Get(), nullptr));
        return UiTestKit::waitUntil([&] { return !moves(axis).empty() && moves(axis).back().Ended; }, ToolbarStack_Wait_ms);
    }
    // The jog profiles the machine lacks, and the carriage away from both X ends.
    static void jogProfiles()
    {
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::Y_Move, SMotorParam{EMotorId::Y, 1200, 150, 0, 40}, false));
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::Y_Simulate, SMotorParam{EMotorId::Y, 1200, 150, 100, 40}, false));
        CEmuMotion::Instance().Position_Set(EEmuAxis::X, 50000);
    }
    static void mapped(EToolbarButton button, EToolbarButton motion)
    {
        std::vector<SToolbarButtonParam> records = GC_Helper::DPConfig().ToolbarButtonParam_list();
        for (SToolbarButtonParam& r : records)
            if (r.button == button)
                r.mappedButton = motion;
        ASSERT_TRUE(GC_Helper::DPConfig().ToolbarButtonParam_list_Set(records, false));
    }
    void panelKey(ELCDDataType key)
    {
        const int32_t value = static_cast<int32_t>(key);
        const size_t before = m_frame->HandledIds_Get().size();
        ASSERT_TRUE(CM_Helper::post_message(EBrannochId::LcdKey_Notify, &value, 4));
        ASSERT_TRUE(UiTestKit::waitUntil([&] { return m_frame->HandledIds_Get().size() > before; }, ToolbarStack_Wait_ms));
    }
};
} // namespace

TEST_F(ToolbarStack, EachButtonRunsTheMotionItsRecordMapsItToAndItsReleaseStopsThatAxis)
{
    ASSERT_NE(open(), nullptr);
    jogProfiles();
    // The natural motions first: the directions the mapped ones must take. (A jog to the left on a USB
    // link is a move back to the park position, which the carriage may already hold: the rows use
    // the right.)
    const SEmuMoveRecord right = started(MainWnd_Toolbar::Action_Right_Down, EEmuAxis::X);
    UiTestKit::advance(200);
    EXPECT_TRUE(stopped(MainWnd_Toolbar::Action_Right_Up, EEmuAxis::X));
    ASSERT_TRUE(ready());
    const SEmuMoveRecord up = started(MainWnd_Toolbar::Action_Up_Down, EEmuAxis::Y);
    EXPECT_TRUE(stopped(MainWnd_Toolbar::Action_Up_Up, EEmuAxis::Y));
    ASSERT_TRUE(ready());
    const SEmuMoveRecord down = started(MainWnd_Toolbar::Action_Down_Down, EEmuAxis::Y);
    EXPECT_TRUE(stopped(MainWnd_Toolbar::Action_Down_Up, EEmuAxis::Y));
    ASSERT_TRUE(ready());
    EXPECT_NE(right.Direction, 0);
    EXPECT_EQ(up.Direction, -down.Direction);

    const struct
    {
        EToolbarButton button;
        EToolbarButton motion;
        int press;
        EEmuAxis axis;
        int direction;
    } rows[] = {
        {EToolbarButton::Left, EToolbarButton::Up, MainWnd_Toolbar::Action_Left_Down, EEmuAxis::Y, up.Direction},
        {EToolbarButton::Left, EToolbarButton::Down, MainWnd_Toolbar::Action_Left_Down, EEmuAxis::Y, down.Direction},
        {EToolbarButton::Up, EToolbarButton::Right, MainWnd_Toolbar::Action_Up_Down, EEmuAxis::X, right.Direction},
        {EToolbarButton::Right, EToolbarButton::Down, MainWnd_Toolbar::Action_Right_Down, EEmuAxis::Y, down.Direction},
        {EToolbarButton::Down, EToolbarButton::Right, MainWnd_Toolbar::Action_Down_Down, EEmuAxis::X, right.Direction},
    };
    for (const auto& r : rows)
    {
        SCOPED_TRACE(testing::Message() << "button " << static_cast<int>(r.button) << " as " << static_cast<int>(r.motion));
        mapped(r.button, r.motion);
        CEmuMotion::Instance().Position_Set(EEmuAxis::X, 50000);
        const EEmuAxis other = r.axis == EEmuAxis::X ? EEmuAxis::Y : EEmuAxis::X;
        const size_t otherBefore = moves(other).size();
        const SEmuMoveRecord move = started(r.press, r.axis);
        EXPECT_EQ(move.Direction, r.direction);
        // The release stops the mapped axis, never the button's own.
        EXPECT_TRUE(stopped(r.press + 1, r.axis));
        EXPECT_EQ(moves(other).size(), otherBefore);
        mapped(r.button, r.button);
        ASSERT_TRUE(ready());
    }
}

TEST_F(ToolbarStack, ZJogsSwitchTheStatusOnlyOutsideAPrintAndStopOnEitherRelease)
{
    ASSERT_NE(open(), nullptr);
    SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
    z.zEnable = true;
    z.zAutoHeight = false;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(z, false));
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::Z_Move, SMotorParam{EMotorId::Z, 1200, 150, 6000, 40}, false));
    // Z down in Ready.
    const SEmuMoveRecord down = started(MainWnd_Toolbar::Action_ZDown_Down, EEmuAxis::Z);
    EXPECT_TRUE(stopped(MainWnd_Toolbar::Action_ZDown_Up, EEmuAxis::Z));
    ASSERT_TRUE(ready());
    // Paused (the Z mode allows it): the move runs, the status stays paused.
    m_machine->status(EFallowmere::Printing_Pause);
    const SEmuMoveRecord paused = started(MainWnd_Toolbar::Action_ZDown_Down, EEmuAxis::Z);
    EXPECT_EQ(paused.Direction, down.Direction);
    UiTestKit::advance(200);
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Printing_Pause);
    EXPECT_TRUE(stopped(MainWnd_Toolbar::Action_ZUp_Up, EEmuAxis::Z));
    // Printing: the facade refuses Z; nothing moves.
    m_machine->status(EFallowmere::Printing);
    const size_t before = moves(EEmuAxis::Z).size();
    EXPECT_TRUE(m_frame->MainWnd_Toolbar_RunAction(MainWnd_Toolbar::Action_ZDown_Down, m_frame->Toolbar_Get(), nullptr));
    UiTestKit::advance(200);
    EXPECT_EQ(moves(EEmuAxis::Z).size(), before);
    m_machine->status(EFallowmere::Ready);
    // Z down mapped to Z up: the other way.
    mapped(EToolbarButton::Down_Z, EToolbarButton::Up_Z);
    const SEmuMoveRecord swapped = started(MainWnd_Toolbar::Action_ZDown_Down, EEmuAxis::Z);
    EXPECT_EQ(swapped.Direction, -down.Direction);
    EXPECT_TRUE(stopped(MainWnd_Toolbar::Action_ZDown_Up, EEmuAxis::Z));
    ASSERT_TRUE(ready());
}

TEST_F(ToolbarStack, PanelDistanceMovesGo1000PulsesTheWayTheXOriginSideGives)
{
    ASSERT_NE(open(), nullptr);
    const struct
    {
        int32_t side;
        ELCDDataType key;
        int direction;
    } rows[] = {
        {1, ELCDDataType::Move_X_Left2Right_Distance, +1},
        {1, ELCDDataType::Move_X_Right2Left_Distance, -1},
        {2, ELCDDataType::Move_X_Right2Left_Distance, +1},
        {2, ELCDDataType::Move_X_Left2Right_Distance, -1},
    };
    for (const auto& r : rows)
    {
        SCOPED_TRACE(testing::Message() << "side " << r.side << " key " << static_cast<int>(r.key));
        SMotorOriginType origin = GC_Helper::MotorParam().MotorOriginType();
        origin.X = static_cast<ELocationType_X>(r.side);
        ASSERT_TRUE(GC_Helper::MotorParam().MotorOriginType_Set(origin, false));
        // Away from both ends, so that either way has room.
        CEmuMotion::Instance().Position_Set(EEmuAxis::X, 50000);
        const size_t before = moves(EEmuAxis::X).size();
        panelKey(r.key);
        ASSERT_TRUE(UiTestKit::waitUntil([&] { return moves(EEmuAxis::X).size() > before && moves(EEmuAxis::X).back().Ended; },
                                         ToolbarStack_Wait_ms));
        const SEmuMoveRecord move = moves(EEmuAxis::X).back();
        EXPECT_EQ(move.Kind, EEmuMoveKind::Relative);
        EXPECT_EQ(move.Pulses, 1000);
        EXPECT_EQ(move.Direction, r.direction);
        ASSERT_TRUE(ready());
    }
}

TEST_F(ToolbarStack, ThePanelsStopEndsARunningSimulatedPrintWithinItsBoundAndTheWindowGoesOn)
{
    ASSERT_NE(open(), nullptr);
    jogProfiles();
    panelKey(ELCDDataType::SimulatePrint_Start);
    ASSERT_TRUE(UiTestKit::waitUntil([] { return PS_Helper::Fallowmere_Get() == EFallowmere::Simulate_Print; }, ToolbarStack_Wait_ms));
    const size_t xBefore = moves(EEmuAxis::X).size();
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return moves(EEmuAxis::X).size() > xBefore; }, ToolbarStack_Wait_ms));
    const std::string mark = [] {
        KLOG_SCOPE();
        KLOG(Error) << "toolbar-stack-mark;";
        return std::string("toolbar-stack-mark;");
    }();
    panelKey(ELCDDataType::SimulatePrint_Stop);
    // Ended within the bound: unregistered, nothing logged.
    EXPECT_FALSE(TarnovelHelper::SimulatePrint_Exist());
    EXPECT_EQ(testlog::Log_After(mark).find("failure: the simulated print has not ended"), std::string::npos);
    const int32_t readyValue = static_cast<int32_t>(EFallowmere::Ready);
    const size_t handled = m_frame->HandledIds_Get().size();
    ASSERT_TRUE(CM_Helper::post_message(EBrannochId::Fallowmere_Changed, &readyValue, 4));
    EXPECT_TRUE(UiTestKit::waitUntil([&] { return m_frame->HandledIds_Get().size() > handled; }, ToolbarStack_Wait_ms));
    ASSERT_TRUE(ready());
}
} // namespace corvantatest
