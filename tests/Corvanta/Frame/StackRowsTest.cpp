// Rows that need the board: the whole stack on the emulated printer (the stack tier of UiMachine): the
// status bar's heartbeat, and the main window's exit question, replug and emergency box.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "BottomStatus_Control.h"
#include "ButtonUI_Custom.h"
#include "CEmuPrinter.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_MotorParam.h"
#include "CyAPI.h"
#include "CSerialize_NetworkCommon.h"
#include "DCC_Helper.h"
#include "EMacAddress.h"
#include "DLM_Helper.h"
#include "EmuMotion.h"
#include "EFallowmere.h"
#include "FrameFixture.h"
#include "GC_Helper.h"
#include "MainWnd_CaptionBar.h"
#include "MessageBoxUI.h"
#include "MessageBoxUI_Emergency.h"
#include "PS_Helper.h"
#include "EMotorId.h"
#include "FileHelper.h"
#include "CSerialize_DPConfig.h"
#include "MainWnd_Center.h"
#include "PrintTaskListUI.h"
#include "RasterTestFile.h"
#include "Notify_PrintQueueManager.h"
#include "Osmiral.h"
#include "PrintQueueManager_Base.h"
#include <atomic>
#include "SMotorParam.h"
#include "UiMachine.h"
#include "UiMachineStack.h"
#include "UiTestKit.h"

TEST(StackRows, TheStatusBarsTickSendsTheHeartbeatRequestToThePrinterWhileItIsReady)
{
    UiTestKit::UiMachineStack_Install();
    UiTestKit::UiMachine machine("usb3-default", UiTestKit::UiMachine::ETier::Stack);
    ASSERT_TRUE(machine.stackUp());
    ASSERT_TRUE(UiTestKit::waitUntil([] { return DLM_Helper::MachReadyStatus_get() == 1; }, 600000));
    UiTestKit::HostWindow host;
    auto* bar = new BottomStatus_Control(host.pmp());
    host.add(bar);
    host.show();
    const uint32_t before = CEmuPrinter::Instance().Heartbeat_Count();
    UiTestKit::advance(3000);
    EXPECT_GE(CEmuPrinter::Instance().Heartbeat_Count() - before, 3u);
    host.close();
}

// A network machine runs no start-up sequence of its own; its stack comes up Ready once the board
// answers, and again after a release, as a program started a second time on the same folder.
TEST(StackRows, ThePacketLinkStackComesUpReadyAndAgainAfterItsRelease)
{
    UiTestKit::UiMachineStack_Install();
    for (int start = 1; start <= 2; ++start)
    {
        SCOPED_TRACE("start " + std::to_string(start));
        UiTestKit::UiMachine machine("packet-link", UiTestKit::UiMachine::ETier::Stack);
        ASSERT_TRUE(machine.stackUp());
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
        // The board's automatic reports reach the stack.
        const uint64_t reports = CEmuPrinter::Instance().Report_Count();
        EXPECT_TRUE(UiTestKit::waitUntil([reports] { return CEmuPrinter::Instance().Report_Count() > reports + 2; }));
        // The board answers the MAC selector of its channel, which the network pages show.
        EMacAddress mac = EMacAddress::None;
        EXPECT_TRUE(DCC_Helper::BoardMac_Get(0, mac));
        EXPECT_EQ(mac, GC_Helper::NetworkCommon().MacChannel_list().at(0).MacAddress);
    }
    EXPECT_TRUE(CEmuPrinter::Instance().ProtocolErrors_Get().empty());
}

// ---- the main window on the stack ------------------------------------------------------------------


namespace corvantatest
{
namespace
{
class StackFrame : public FrameTest
{
protected:
    void SetUp() override { UiTestKit::UiMachineStack_Install(); }

    // The window on the stack of usb3-default, after the start-up its first arrival runs again.
    MainFrameWnd* stackFrame_open()
    {
        if (!Frame_Open("usb3-default", nullptr, UiTestKit::UiMachine::ETier::Stack) || !m_machine->stackUp())
            return nullptr;
        if (!stackFrame_ready())
            return nullptr;
        return m_frame;
    }
    static bool stackFrame_ready()
    {
        return UiTestKit::waitUntil(
            [] { return PS_Helper::Fallowmere_Get() == EFallowmere::Ready && DLM_Helper::MachReadyStatus_get() == 1; }, 600000);
    }
    // The moves of an axis the emulated printer's motion has seen.
    static std::vector<SEmuMoveRecord> stackFrame_moves(EEmuAxis axis)
    {
        std::vector<SEmuMoveRecord> moves;
        for (const SEmuMoveRecord& move : CEmuMotion::Instance().Moves_Get())
            if (move.Axis == axis)
                moves.push_back(move);
        return moves;
    }
    static std::vector<SEmuMoveRecord> stackFrame_zMoves() { return stackFrame_moves(EEmuAxis::Z); }
    // How often the Info channel holds the text.
    static size_t stackFrame_infoCount(const std::string& needle)
    {
        size_t count = 0;
        for (const auto& entry : std::filesystem::directory_iterator("Log/Info"))
        {
            std::ifstream in(entry.path());
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + needle.size()))
                ++count;
        }
        return count;
    }
    // Shows the emergency box through message 31; answer runs while it is open.
    void stackFrame_emergency(const std::function<void(MessageBoxUI_Emergency&, UiTestKit::ModalContext&)>& answer)
    {
        UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [answer](UiTestKit::ModalContext& modal) {
            auto* box = dynamic_cast<MessageBoxUI_Emergency*>(modal.window());
            ASSERT_NE(box, nullptr);
            answer(*box, modal);
        });
        ASSERT_TRUE(CM_Helper::post_message(EBrannochId::Emergency_Stop, nullptr, 0));
        ASSERT_TRUE(UiTestKit::waitUntil([] { return UiTestKit::modalsPending() == 0; }, 60000));
        UiTestKit::pump();
    }
};
} // namespace

TEST_F(StackFrame, AnExitQuestionAnsweredCancelGivesTheHeartbeatBack)
{
    ASSERT_NE(stackFrame_open(), nullptr);
    uint32_t whileAsked = 0;
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [&](UiTestKit::ModalContext& modal) {
        auto* box = dynamic_cast<MessageBoxUI*>(modal.window());
        ASSERT_NE(box, nullptr);
        const uint32_t before = CEmuPrinter::Instance().Heartbeat_Count();
        UiTestKit::advance(3000);
        whileAsked = CEmuPrinter::Instance().Heartbeat_Count() - before;
        EXPECT_TRUE(modal.clickButton(box->Param_Get().cancelText));
    });
    EXPECT_TRUE(UiTestKit::click(m_frame->CaptionBar_Get()->CloseButton_Get()));
    ASSERT_TRUE(UiTestKit::waitUntil([] { return UiTestKit::modalsPending() == 0; }));
    UiTestKit::pump();
    EXPECT_EQ(whileAsked, 0u);
    EXPECT_EQ(DLM_Helper::MachReadyStatus_get(), 1);
    const uint32_t before = CEmuPrinter::Instance().Heartbeat_Count();
    UiTestKit::advance(3000);
    EXPECT_GE(CEmuPrinter::Instance().Heartbeat_Count() - before, 2u);
}

TEST_F(StackFrame, TheStartUpRunsAgainAfterTheBoardIsUnpluggedAndPluggedIn)
{
    CyBackend_Select(ECyBackendKind::Emulator);
    ASSERT_NE(stackFrame_open(), nullptr);
    UiTestKit::BusRecorder bus;
    CEmuPrinter::Instance().Device_Unplug();
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return bus.count(EBrannochId::UsbDevice_Removal) == 1; }));
    ASSERT_TRUE(UiTestKit::waitUntil([] { return PS_Helper::Fallowmere_Get() == EFallowmere::Offline; }));
    CEmuPrinter::Instance().Device_Plug();
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return bus.count(EBrannochId::UsbDevice_Arrival) == 1; }));
    EXPECT_TRUE(stackFrame_ready());
}

TEST_F(StackFrame, TheEmergencyBoxMovesZWhileAMoveButtonIsHeld)
{
    ASSERT_NE(stackFrame_open(), nullptr);
    SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
    z.zEnable = true;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(z, false));
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::Z_Move, SMotorParam{EMotorId::Z, 1200, 150, 6000, 40}, false));
    // A move lasts until its stop.
    SEmuAxisFixture slow = CEmuMotion::Instance().Fixture_Get(EEmuAxis::Z);
    slow.MoveTime_ms = 10000000u;
    CEmuMotion::Instance().Fixture_Set(EEmuAxis::Z, slow);
    const size_t earlier = stackFrame_zMoves().size();
    stackFrame_emergency([&](MessageBoxUI_Emergency& box, UiTestKit::ModalContext& modal) {
        ASSERT_NE(box.MoveUpButton_Get(), nullptr);
        for (ButtonUI_Custom* button : {box.MoveUpButton_Get(), box.MoveDownButton_Get()})
        {
            const size_t before = stackFrame_zMoves().size();
            EXPECT_TRUE(UiTestKit::press(button));
            EXPECT_TRUE(UiTestKit::waitUntil([&] { return stackFrame_zMoves().size() == before + 1; }));
            EXPECT_TRUE(UiTestKit::release(button));
            EXPECT_TRUE(UiTestKit::waitUntil([&] { return stackFrame_zMoves().back().Ended; }));
            EXPECT_EQ(stackFrame_zMoves().size(), before + 1);
        }
        // Held while the window loses the activation: the layer's lost release stops the move.
        const size_t before = stackFrame_zMoves().size();
        EXPECT_TRUE(UiTestKit::press(box.MoveUpButton_Get()));
        EXPECT_TRUE(UiTestKit::waitUntil([&] { return stackFrame_zMoves().size() == before + 1; }));
        EXPECT_TRUE(UiTestKit::deactivate(box.GetHWND()));
        EXPECT_TRUE(UiTestKit::waitUntil([&] { return stackFrame_zMoves().back().Ended; }));
        UiTestKit::releaseMouse();
        EXPECT_EQ(stackFrame_zMoves().size(), before + 1);
        // Held while the box is closed.
        EXPECT_TRUE(UiTestKit::press(box.MoveDownButton_Get()));
        EXPECT_TRUE(UiTestKit::waitUntil([&] { return stackFrame_zMoves().size() == before + 2; }));
        modal.close(1);
    });
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return !stackFrame_zMoves().empty() && stackFrame_zMoves().back().Ended; }));
    UiTestKit::releaseMouse();
    const std::vector<SEmuMoveRecord> moves = stackFrame_zMoves();
    ASSERT_EQ(moves.size(), earlier + 4);
    // Up and down run in opposite directions; every move ended, one stop asked for each.
    EXPECT_EQ(moves[earlier].Direction, -moves[earlier + 1].Direction);
    EXPECT_EQ(moves[earlier].Direction, moves[earlier + 2].Direction);
    for (size_t i = earlier; i < moves.size(); ++i)
        EXPECT_TRUE(moves[i].Ended) << i;
    EXPECT_EQ(stackFrame_infoCount("the Z move stops"), 4u);
}

TEST_F(StackFrame, TheEmergencyBoxAnsweredInReadyClearsTheBoardAndArmsTheWatch)
{
    ASSERT_NE(stackFrame_open(), nullptr);
    for (const bool ok : {true, false})
    {
        m_frame->BottomStatus_Get()->m_emergencyArmed = false;
        const uint32_t cleared = CEmuPrinter::Instance().HitWarning_ClearCount();
        stackFrame_emergency([ok](MessageBoxUI_Emergency& box, UiTestKit::ModalContext& modal) {
            EXPECT_TRUE(modal.clickButton(ok ? box.Param_Get().okText : box.Param_Get().cancelText));
        });
        EXPECT_TRUE(UiTestKit::waitUntil([&] { return CEmuPrinter::Instance().HitWarning_ClearCount() == cleared + 1; })) << ok;
        EXPECT_TRUE(m_frame->BottomStatus_Get()->m_emergencyArmed) << ok;
        ASSERT_TRUE(stackFrame_ready());
    }
}
} // namespace corvantatest

namespace corvantatest
{
// A file dropped into the hot folder prints by itself: the queue asks the window to search, the job is
// listed and queued, printed on the emulated printer, and its row and file go when it is done.
TEST_F(StackFrame, AHotFolderFilePrintsOnTheEmulatedPrinterThenLeavesWithItsRowAndFile)
{
    ASSERT_NE(stackFrame_open(), nullptr);
    const std::filesystem::path hot = FileHelper::fs_path(GC_Helper::DPConfig().HotFolderPath());
    ASSERT_FALSE(hot.empty());
    std::filesystem::create_directories(hot);
    // The queue thread reports the element it works on.
    auto worked = std::make_shared<std::atomic<int>>(0);
    boost::signals2::scoped_connection watch = Osmiral::PrintQueueManager_get().Notify_Get().connect_CurPrintElementChanged(
        [worked](const std::shared_ptr<PrintElement_Base>& element) {
            if (element)
                ++*worked;
        });
    rastertest::SRasterShape shape;
    shape.width = 720;
    shape.height = 120;
    shape.bytesPerLine = (shape.width * shape.bitsPerPixel + 7) / 8;
    // Written aside, then moved in whole.
    rastertest::File_Write(hot.parent_path() / "stack.prn.part", rastertest::File_Make(shape));
    std::filesystem::rename(hot.parent_path() / "stack.prn.part", hot / "stack.prn");
    PrintTaskListUI* list = nullptr;
    ASSERT_TRUE(m_frame->PrintTaskListUI_get(list));
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return !list->rows_get().empty(); }, 600000)) << "listed";
    EXPECT_TRUE(UiTestKit::waitUntil([&] { return list->rows_get().empty() && !std::filesystem::exists(hot / "stack.prn"); }, 600000));
    EXPECT_GE(worked->load(), 1) << "printed by the queue thread on the stack";
    EXPECT_EQ(m_frame->Center_Get()->currentItem(), MainWnd_Center::EItemType_Print);
    EXPECT_TRUE(stackFrame_ready());
}
} // namespace corvantatest
