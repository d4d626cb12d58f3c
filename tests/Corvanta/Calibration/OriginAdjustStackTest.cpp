// The origin adjust page on the emulated USB printer: the tray homed before X moves, the pulses the
// board counted summed into the pending revision, Apply writing it into the origin page of the
// board's flash, a refused write, a motor that never rests, and the revision kept across pages.
#include <gtest/gtest.h>

#include <algorithm>

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CEmuPrinter.h"
#include "CTiberonClock.h"
#include "Cali_Origin_Adjust_Control.h"
#include "DLM_Helper.h"
#include "EFallowmere.h"
#include "EditUI_Custom.h"
#include "GridLayoutUI.h"
#include "MessageBoxUI.h"
#include "SettingsTestSupport.h"
#include "UiMachine.h"
#include "UiMachineStack.h"
#include "UiShot.h"
#include "UiTestKit.h"

namespace
{
constexpr uint32_t OriginFlashPage = 0x1B0000;

// The correction the origin page holds: sign bit 7 of byte 7 over bytes 3 (low) and 7 (high).
int32_t OriginStack_Stored()
{
    const std::vector<uint8_t> page = CEmuPrinter::Instance().Flash_Get(OriginFlashPage, 8);
    const int32_t magnitude = page[3] | ((page[7] & 0x7F) << 8);
    return (page[7] & 0x80) != 0 ? -magnitude : magnitude;
}

class OriginAdjustStack : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UiTestKit::UiMachineStack_Install();
        m_machine = std::make_unique<UiTestKit::UiMachine>("usb3-cali", UiTestKit::UiMachine::ETier::Stack);
        ASSERT_TRUE(m_machine->stackUp());
        ASSERT_TRUE(UiTestKit::waitUntil([] { return DLM_Helper::MachReadyStatus_get() == 1; }, 600000));
        Cali_Origin_Adjust_Control::PendingRevision_Test_Set(0);
        CEmuPrinter::Instance().Flatbed_Records_Clear();
    }
    void TearDown() override
    {
        CEmuPrinter::Instance().Motor_Fault_Set(EEmuMotor::X, EEmuMotorFault::None);
        m_host.reset();
        m_machine.reset();
        Cali_Origin_Adjust_Control::PendingRevision_Test_Set(0);
    }
    Cali_Origin_Adjust_Control* Open()
    {
        m_host.reset();
        m_host = std::make_unique<UiTestKit::HostWindow>(1200, 700);
        auto* page = new Cali_Origin_Adjust_Control(m_host->pmp());
        EXPECT_TRUE(page->Initialize_Control());
        page->SetInset(RECT{8, 8, 8, 8});
        EXPECT_TRUE(page->Initialize_Layout());
        page->Add(page->mainGrid());
        page->Notifier_Add();
        m_host->add(page);
        m_host->show();
        return page;
    }
    static bool Move(Cali_Origin_Adjust_Control* page, const std::wstring& distance, bool right2Left)
    {
        if (!UiTestKit::typeAndLeave(page->distanceEdit(), distance))
            return false;
        return UiTestKit::click(right2Left ? page->right2LeftButton() : page->left2RightButton());
    }
    static std::vector<SEmuMotorMove> Moves(EEmuMotor motor)
    {
        std::vector<SEmuMotorMove> moves = CEmuPrinter::Instance().MotorMoves_Get();
        std::erase_if(moves, [motor](const SEmuMotorMove& move) { return move.Motor != motor; });
        return moves;
    }
    // Answers the next message box, keeping its text.
    void Answer()
    {
        UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [this](UiTestKit::ModalContext& modal) {
            if (auto* box = dynamic_cast<MessageBoxUI*>(modal.window()))
                m_asked.push_back(box->Param_Get().title + L"|" + box->Param_Get().text);
            modal.close(IDOK);
        });
    }
    std::vector<std::wstring> m_asked;
    std::unique_ptr<UiTestKit::UiMachine> m_machine;
    std::unique_ptr<UiTestKit::HostWindow> m_host;
};
} // namespace

// -500 on Left2Right, then 300 each way, then Apply, then a page built anew.
TEST_F(OriginAdjustStack, MovesSumTheCountedPulsesAndApplyWritesThemShot)
{
    Cali_Origin_Adjust_Control* page = Open();
    UiTestKit::shot(m_host->hwnd(), "Cali_Origin_Adjust_Control", "before_move");
    ASSERT_TRUE(Move(page, L"-500", false));
    const std::vector<SEmuMotorMove> tray = Moves(EEmuMotor::Tray);
    std::vector<SEmuMotorMove> x = Moves(EEmuMotor::X);
    ASSERT_FALSE(tray.empty());
    ASSERT_EQ(x.size(), 1u);
    EXPECT_LE(tray.front().StartMs, x[0].StartMs);
    EXPECT_TRUE(tray.back().Ended);
    EXPECT_EQ(x[0].Direction, 1);
    EXPECT_EQ(x[0].Length, 500u);
    EXPECT_EQ(Cali_Origin_Adjust_Control::PendingRevision_get(), static_cast<int32_t>(x[0].Run));
    EXPECT_EQ(Cali_Origin_Adjust_Control::PendingRevision_get(), 500);
    EXPECT_TRUE(page->applyButton()->IsEnabled());
    EXPECT_TRUE(page->left2RightButton()->IsEnabled());
    UiTestKit::shot(m_host->hwnd(), "Cali_Origin_Adjust_Control", "after_move");

    ASSERT_TRUE(Move(page, L"300", false));
    EXPECT_EQ(Cali_Origin_Adjust_Control::PendingRevision_get(), 800);
    ASSERT_TRUE(Move(page, L"300", true));
    x = Moves(EEmuMotor::X);
    ASSERT_EQ(x.size(), 3u);
    EXPECT_EQ(x[2].Direction, -1);
    EXPECT_EQ(Cali_Origin_Adjust_Control::PendingRevision_get(), 500);
    EXPECT_TRUE(page->applyButton()->IsEnabled());

    // Text that is no number: a move of 0 pulses.
    ASSERT_TRUE(Move(page, L"abc", false));
    x = Moves(EEmuMotor::X);
    if (x.size() == 4u)
    {
        EXPECT_EQ(x[3].Length, 0u);
    }
    EXPECT_EQ(Cali_Origin_Adjust_Control::PendingRevision_get(), 500);

    const int32_t before = OriginStack_Stored();
    Answer();
    ASSERT_TRUE(UiTestKit::click(page->applyButton()));
    EXPECT_EQ(OriginStack_Stored(), before + 500);
    EXPECT_EQ(Cali_Origin_Adjust_Control::PendingRevision_get(), 0);
    EXPECT_EQ(page->distanceEdit()->GetText().str(), L"0");
    EXPECT_FALSE(page->applyButton()->IsEnabled());
    EXPECT_TRUE(page->left2RightButton()->IsEnabled());
    ASSERT_EQ(m_asked.size(), 1u);
    EXPECT_EQ(m_asked[0], L"Tips|" + CC_LocalString().StringConnect({395, 302, 432}));

    // Leaving the page after a move and coming back: the revision kept, Apply off until a move.
    ASSERT_TRUE(Move(page, L"40", true));
    EXPECT_EQ(Cali_Origin_Adjust_Control::PendingRevision_get(), -40);
    page = Open();
    EXPECT_EQ(Cali_Origin_Adjust_Control::PendingRevision_get(), -40);
    EXPECT_FALSE(page->applyButton()->IsEnabled());
    ASSERT_TRUE(Move(page, L"10", true));
    EXPECT_EQ(Cali_Origin_Adjust_Control::PendingRevision_get(), -50);
    EXPECT_TRUE(page->applyButton()->IsEnabled());
}

TEST_F(OriginAdjustStack, AMoveTheBoardCountsAsNothingLeavesTheRevision)
{
    Cali_Origin_Adjust_Control::PendingRevision_Test_Set(25);
    Cali_Origin_Adjust_Control* page = Open();
    CEmuPrinter::Instance().Motor_Fault_Set(EEmuMotor::X, EEmuMotorFault::NeverLeavesRest);
    ASSERT_TRUE(Move(page, L"200", false));
    EXPECT_EQ(Cali_Origin_Adjust_Control::PendingRevision_get(), 25);
    EXPECT_FALSE(page->applyButton()->IsEnabled());
    EXPECT_TRUE(page->left2RightButton()->IsEnabled());
}

// A stored correction of 32600 and 500 more pulses: beyond what the board keeps.
TEST_F(OriginAdjustStack, ARefusedFlashWriteKeepsTheRevision)
{
    std::vector<uint8_t> stored = CEmuPrinter::Instance().Flash_Get(OriginFlashPage, 8);
    stored[0] = 0x10;
    stored[1] = 0x4A;
    stored[2] = 0;
    stored[3] = 32600 & 0xFF;
    stored[4] = 0x10;
    stored[5] = 0x4A;
    stored[6] = 1;
    stored[7] = (32600 >> 8) & 0x7F;
    CEmuPrinter::Instance().Flash_Set(OriginFlashPage, stored);
    Cali_Origin_Adjust_Control* page = Open();
    ASSERT_TRUE(Move(page, L"500", false));
    ASSERT_EQ(Cali_Origin_Adjust_Control::PendingRevision_get(), 500);
    Answer();
    ASSERT_TRUE(UiTestKit::click(page->applyButton()));
    ASSERT_EQ(m_asked.size(), 1u);
    EXPECT_EQ(m_asked[0], L"Tips|" + CC_LocalString().StringConnect({386, 94, 155}));
    EXPECT_EQ(Cali_Origin_Adjust_Control::PendingRevision_get(), 500);
    EXPECT_TRUE(page->applyButton()->IsEnabled());
    EXPECT_EQ(OriginStack_Stored(), 32600);
}

// X never reads at rest: after a minute of the clock the page stops X, adds what it counted and
// hands the UI back.
TEST_F(OriginAdjustStack, AMotorThatNeverRestsIsStoppedAfterTheBound)
{
    Cali_Origin_Adjust_Control* page = Open();
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->distanceEdit(), L"400"));
    CEmuPrinter::Instance().Motor_Fault_Set(EEmuMotor::X, EEmuMotorFault::NeverRests);
    const uint32_t stops = CEmuPrinter::Instance().Motor_StopCount(EEmuMotor::X);
    settingstest::CErrorLogMark log;
    const int64_t start = CTiberonClock::Now_ms();
    ASSERT_TRUE(UiTestKit::click(page->left2RightButton()));
    EXPECT_GE(CTiberonClock::Now_ms() - start, Cali_Origin_Adjust_Control::IdleWait_ms);
    EXPECT_TRUE(log.Has("failure")) << log.Text();
    EXPECT_GT(CEmuPrinter::Instance().Motor_StopCount(EEmuMotor::X), stops);
    std::vector<SEmuMotorMove> x = Moves(EEmuMotor::X);
    int64_t run = 0;
    for (const SEmuMotorMove& move : x)
        run += move.Run;
    EXPECT_EQ(Cali_Origin_Adjust_Control::PendingRevision_get(), run);
    EXPECT_TRUE(page->left2RightButton()->IsEnabled());
    // The UI thread answers again.
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->distanceEdit(), L""));
    EXPECT_FALSE(page->left2RightButton()->IsEnabled());
}
