// The hot-parameter bar on the stack: its correction spins while a job is processed on the emulated
// printer, and the test button's USB restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>

#include "CEmuPrinter.h"
#include "CM_Helper.h"
#include "CPrintParamGlobal.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_DPConfig.h"
#include "DLM_Helper.h"
#include "EFallowmere.h"
#include "FileHelper.h"
#include "FrameFixture.h"
#include "GC_Helper.h"
#include "MainWnd_HotParamBar.h"
#include "PS_Helper.h"
#include "RasterTestFile.h"
#include "SpinBoxUI_Custom.h"
#include "Tessaline.h"
#include "UiMachine.h"
#include "UiMachineStack.h"
#include "UiTestKit.h"

namespace corvantatest
{
namespace
{
// Holds the colour-group thread in its "begin" post until the test looked at the bar (the main
// window has handed the message to the UI thread by then); a minute at most, so that nothing hangs.
struct SColourGroupGate
{
    std::mutex lock;
    std::condition_variable changed;
    bool open = false;
    std::atomic<int> begun{0};

    static bool Proc(void* context, EBrannochId id, const unsigned char*, unsigned int)
    {
        auto& gate = *static_cast<SColourGroupGate*>(context);
        if (id != EBrannochId::ColorGroup_Begin)
            return true;
        ++gate.begun;
        std::unique_lock<std::mutex> held(gate.lock);
        gate.changed.wait_for(held, std::chrono::seconds(60), [&] { return gate.open; });
        return true;
    }
    void Open()
    {
        std::lock_guard<std::mutex> held(lock);
        open = true;
        changed.notify_all();
    }
};

class HotParamBarStack : public FrameTest
{
protected:
    void SetUp() override { UiTestKit::UiMachineStack_Install(); }
    void TearDown() override
    {
        if (m_gateAdded)
        {
            m_gate.Open();
            CM_Helper::Callback_Remove(&m_gate, &SColourGroupGate::Proc);
        }
        FrameTest::TearDown();
        GC_Helper::Is_Emulate_CertainPC_Set(false);
    }

    MainWnd_HotParamBar* stack_bar(const std::function<void()>& before = {})
    {
        m_beforeCreate = before;
        if (!Frame_Open("usb3-default", nullptr, UiTestKit::UiMachine::ETier::Stack) || !m_machine->stackUp())
            return nullptr;
        if (!UiTestKit::waitUntil([] { return PS_Helper::Fallowmere_Get() == EFallowmere::Ready && DLM_Helper::MachReadyStatus_get() == 1; },
                                  600000))
            return nullptr;
        return m_frame->HotParamBar_Get();
    }

    // Prints a small file through the hot folder; at the first colour group's begin, check runs with
    // the thread held.
    void job_print(const std::function<void()>& check)
    {
        ASSERT_TRUE(CM_Helper::Callback_Add(&m_gate, &SColourGroupGate::Proc));
        m_gateAdded = true;
        const std::filesystem::path hot = FileHelper::fs_path(GC_Helper::DPConfig().HotFolderPath());
        ASSERT_FALSE(hot.empty());
        std::filesystem::create_directories(hot);
        rastertest::SRasterShape shape;
        shape.width = 720;
        shape.height = 120;
        shape.bytesPerLine = (shape.width * shape.bitsPerPixel + 7) / 8;
        rastertest::File_Write(hot.parent_path() / "bar.prn.part", rastertest::File_Make(shape));
        std::filesystem::rename(hot.parent_path() / "bar.prn.part", hot / "bar.prn");
        const auto handled = [this](EBrannochId id) {
            const std::vector<int32_t>& ids = m_frame->HandledIds_Get();
            return std::find(ids.begin(), ids.end(), static_cast<int32_t>(id)) != ids.end();
        };
        ASSERT_TRUE(UiTestKit::waitUntil([&] { return handled(EBrannochId::ColorGroup_Begin); }, 600000)) << "a colour group began";
        UiTestKit::pump();
        check();
        m_gate.Open();
        EXPECT_TRUE(UiTestKit::waitUntil([&] { return handled(EBrannochId::ColorGroup_End) && !std::filesystem::exists(hot / "bar.prn"); }, 600000));
        UiTestKit::pump();
    }

    SColourGroupGate m_gate;
    bool m_gateAdded = false;
};

void stack_corrections(bool shown)
{
    SBasicCommonParam record = GC_Helper::BasicConfig().BasicCommonParam();
    record.CorrectionControls_Show = shown;
    GC_Helper::BasicConfig().BasicCommonParam_Set(record, false);
}
} // namespace

TEST_F(HotParamBarStack, ColourGroupOfAJobSwitchesTheSpinsOnAndLoadsThemWhileTheCorrectionsAreShown)
{
    MainWnd_HotParamBar* bar = stack_bar([] { stack_corrections(true); });
    ASSERT_NE(bar, nullptr);
    bar->m_stepCorrection_Control->value(7);
    bar->m_bidirCorrection_Control->value(7);
    job_print([&] {
        EXPECT_TRUE(bar->m_stepCorrection_Control->IsEnabled());
        EXPECT_TRUE(bar->m_bidirCorrection_Control->IsEnabled());
        EXPECT_EQ(bar->m_stepCorrection_Control->value(), Tessaline::PrintParam().StepCorrectDetailNozzle());
        EXPECT_FLOAT_EQ(static_cast<float>(bar->m_bidirCorrection_Control->value()), Tessaline::PrintParam().UnitInfo_Horizon().Bidir_Left2Right());
    });
    EXPECT_FALSE(bar->m_stepCorrection_Control->IsEnabled());
    EXPECT_FALSE(bar->m_bidirCorrection_Control->IsEnabled());
}

TEST_F(HotParamBarStack, ColourGroupOfAJobLeavesTheSpinsOffWhileTheCorrectionsAreHidden)
{
    MainWnd_HotParamBar* bar = stack_bar([] { stack_corrections(false); });
    ASSERT_NE(bar, nullptr);
    job_print([&] {
        EXPECT_FALSE(bar->m_stepCorrection_Control->IsEnabled());
        EXPECT_FALSE(bar->m_bidirCorrection_Control->IsVisible());
    });
    EXPECT_FALSE(bar->m_stepCorrection_Control->IsEnabled());
}

TEST_F(HotParamBarStack, TheTestButtonSendsTheUsbRestartToThePrinter)
{
    MainWnd_HotParamBar* bar = stack_bar([] { GC_Helper::Is_Emulate_CertainPC_Set(true); });
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->m_test_Button, nullptr);
    EXPECT_EQ(bar->m_test_Button->GetText().str(), L"Test");
    const uint32_t before = CEmuPrinter::Instance().Restart_Count();
    ASSERT_TRUE(UiTestKit::click(bar->m_test_Button));
    EXPECT_TRUE(UiTestKit::waitUntil([&] { return CEmuPrinter::Instance().Restart_Count() > before; }, 60000));
}
} // namespace corvantatest
