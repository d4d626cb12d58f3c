// The origin adjust page on the emulated USB printer: the tray homed before X moves, the pulses the
// board counted summed into the pending revision, Apply writing it into the origin page of the
// board's flash, a refused write, a motor that never rests, and the revision kept across pages.
#include <gtest/gtest.h>

#include <algorithm>

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CEmuPrinter.h"
#include "CSerialize_AxisParam.h"
#include "CTiberonClock.h"
#include "GC_Helper.h"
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

// Writes a valid origin page holding the correction.
void OriginStack_Store(int32_t value)
{
    std::vector<uint8_t> page = CEmuPrinter::Instance().Flash_Get(OriginFlashPage, 8);
    const uint32_t magnitude = static_cast<uint32_t>(value < 0 ? -value : value);
    page[0] = 0x10;
    page[1] = 0x4A;
    page[2] = 0;
    page[3] = static_cast<uint8_t>(magnitude & 0xFF);
    page[4] = 0x10;
    page[5] = 0x4A;
    page[6] = 1;
    page[7] = static_cast<uint8_t>((value < 0 ? 0x80 : 0) | ((magnitude >> 8) & 0x7F));
    CEmuPrinter::Instance().Flash_Set(OriginFlashPage, page);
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
    SAxisCommon_Tray trayAxis = GC_Helper::AxisParam().AxisCommon_tray();
    trayAxis.motor_exist = true;
    trayAxis.liftCheck = false;
    trayAxis.trayFault = false;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_tray_Set(trayAxis, false));
    Cali_Origin_Adjust_Control* page = Open();
    UiTestKit::shot(m_host->hwnd(), "Cali_Origin_Adjust_Control", "before_move");
    ASSERT_TRUE(Move(page, L"-500", false));
    const std::vector<SEmuMotorMove> tray = Moves(EEmuMotor::Tray);
    std::vector<SEmuMotorMove> x = Moves(EEmuMotor::X);
    ASSERT_FALSE(tray.empty()) << x.size();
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

    OriginStack_Store(-7);
    Answer();
    ASSERT_TRUE(UiTestKit::click(page->applyButton()));
    EXPECT_EQ(OriginStack_Stored(), 493);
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
    OriginStack_Store(32600);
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
    // A stuck motor ignores its stop signal, so the stop is seen on the wire: the X channel's
    // control register with its stop bit (default map 0x400B bit 2, double-fibre map 0x4090 bit 6).
    int stopsRaised = 0;
    CEmuPrinter::Instance().Register_HookWrite_Set(0x400B, [&stopsRaised](uint16_t, uint8_t value) { stopsRaised += (value & 0x04) != 0; });
    CEmuPrinter::Instance().Register_HookWrite_Set(0x4090, [&stopsRaised](uint16_t, uint8_t value) { stopsRaised += (value & 0x40) != 0; });
    settingstest::CErrorLogMark log;
    const int64_t start = CTiberonClock::Now_ms();
    ASSERT_TRUE(UiTestKit::click(page->left2RightButton()));
    EXPECT_GE(CTiberonClock::Now_ms() - start, Cali_Origin_Adjust_Control::IdleWait_ms);
    EXPECT_TRUE(log.Has("failure")) << log.Text();
    CEmuPrinter::Instance().Register_HookWrite_Set(0x400B, {});
    CEmuPrinter::Instance().Register_HookWrite_Set(0x4090, {});
    EXPECT_GE(stopsRaised, 1);
    // The count the board shows is added: the stuck motor ran nothing.
    EXPECT_EQ(Cali_Origin_Adjust_Control::PendingRevision_get(), 0);
    EXPECT_FALSE(page->applyButton()->IsEnabled());
    EXPECT_TRUE(page->left2RightButton()->IsEnabled());
    // The UI thread answers again.
    page->distanceEdit()->SetText(L"");
    m_host->pm().SendNotify(page->distanceEdit(), DUI_MSGTYPE_KILLFOCUS);
    EXPECT_FALSE(page->left2RightButton()->IsEnabled());
}
