// The manager's operations that do more than forward, and the exports that take the device mutex so
// that no register sequence runs on a board being changed.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <thread>

#include "CMainBoardDefault.h"
#include "DevApiFixture.h"

namespace devtest
{
namespace
{
using Magr = CDevOperationMagr;

class DevApiRoutingTest : public DevApiTest
{
protected:
    void SetUp() override { Start(); }
    static SEmuFault RegistersRefused() { return {EEmuFaultKind::Fail, EEmuFaultTarget::Endpoint, 0x02, 100}; }
};

TEST_F(DevApiRoutingTest, TheDataTailIsThreeEmptyWritesAndTheLastOneCounts)
{
    unsigned char data[4] = {};
    EXPECT_TRUE(DLM_Helper::DataTail_Send(data));
    EXPECT_EQ(Emu().BulkSink_ZeroLengthCount(), 3u);
    // The first two refused: the third is still sent and decides.
    Emu().Fault_Inject({EEmuFaultKind::Fail, EEmuFaultTarget::Endpoint, 0x01, 2});
    EXPECT_TRUE(DLM_Helper::DataTail_Send(data));
    EXPECT_EQ(Emu().BulkSink_ZeroLengthCount(), 4u);
}

TEST_F(DevApiRoutingTest, JetPositionFillsBothValuesOrNeither)
{
    for (uint16_t i = 0; i < 4; ++i)
        Emu().Register_Set(static_cast<uint16_t>(0x4A04 + i), static_cast<uint8_t>(i + 1));
    int32_t first = 0;
    int32_t second = 0;
    ASSERT_TRUE(DLM_Helper::MotoYGetJetPosi(&first, &second));
    EXPECT_EQ(first, 0x04030201);
    EXPECT_EQ(second, first);
    Emu().Fault_Inject(RegistersRefused());
    first = 5;
    second = 6;
    const std::string mark = ErrorLog_Mark();
    EXPECT_FALSE(DLM_Helper::MotoYGetJetPosi(&first, &second));
    EXPECT_FALSE(DLM_Helper::IsMachOrigenAtRight());
    EXPECT_TRUE(ErrorLog_FailureAfter(mark));
    EXPECT_EQ(second, 6);
    // A status read that fails reports the motor as moving.
    EXPECT_TRUE(DLM_Helper::IsMotorBusy_Z());
    EXPECT_TRUE(DLM_Helper::IsMotorBusy_X());
}

TEST_F(DevApiRoutingTest, FireOffsetsAreResetOnSixteenChannels)
{
    for (uint16_t address : {0x4176, 0x4177, 0x4180, 0x418D})
        Emu().Register_Set(address, 0x55);
    ASSERT_TRUE(DLM_Helper::DeviceFireOffset_Set());
    EXPECT_EQ(Writes_Count(), 16u);
    for (uint16_t address : {0x4176, 0x4177, 0x4180, 0x418D})
        EXPECT_EQ(Emu().Register_Get(address), 0);
    // DPI words are not applied without the apply flag, even without a head board.
    Emu().Records_Clear();
    EXPECT_TRUE(DLM_Helper::DeviceSetDpiEx(1, 2, true, false));
    Magr::unInitialize();
    EXPECT_TRUE(DLM_Helper::DeviceSetDpiEx(1, 2, true, false));
    EXPECT_EQ(Writes_Count(), 0u);
}

TEST_F(DevApiRoutingTest, PrintDataClearReachesBothBoardsAndTheDataPath)
{
    ASSERT_TRUE(DLM_Helper::Cmd_Print_Data_Clear());
    EXPECT_EQ(Writes_Count(0x4008), 2u);  // the main board's pulse
    Emu().Records_Clear();
    Emu().Fault_Inject(RegistersRefused());
    const std::string mark = ErrorLog_Mark();
    EXPECT_FALSE(DLM_Helper::Cmd_Print_Data_Clear());
    EXPECT_TRUE(ErrorLog_FailureAfter(mark));
}

// Exports that replace the main board or run head or trigger registers wait for a register sequence
// of another thread to end.
TEST_F(DevApiRoutingTest, BoardChangeTriggerAndHeadExchangeWaitForTheDeviceMutex)
{
    const std::vector<std::pair<const char*, std::function<bool()>>> exports = {
        {"MainBoardType_Change", [] { return DLM_Helper::MainBoardType_Change(0); }},
        {"CameraTrigger_Set", [] { return DLM_Helper::CameraTrigger_Set(0, 1); }},
        {"HeadsExchang_HB", [] { return DLM_Helper::HeadsExchang_HB(2, 1); }},
    };
    for (const auto& [name, call] : exports)
    {
        SCOPED_TRACE(name);
        std::mutex gate;
        std::condition_variable cv;
        bool inside = false;
        bool release = false;
        // A UV switch on one thread stops inside its register write until released.
        Emu().Register_HookWrite_Set(0x400A, [&](uint16_t, uint8_t) {
            std::unique_lock<std::mutex> lock(gate);
            if (inside)
                return;
            inside = true;
            cv.notify_all();
            cv.wait(lock, [&] { return release; });
        });
        std::thread holder([] { DLM_Helper::UVIOStatusSwitch(true); });
        {
            std::unique_lock<std::mutex> lock(gate);
            cv.wait(lock, [&] { return inside; });
        }
        std::atomic<bool> done{false};
        std::thread other([&] {
            call();
            done = true;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_FALSE(done);
        {
            std::lock_guard<std::mutex> lock(gate);
            release = true;
        }
        cv.notify_all();
        holder.join();
        other.join();
        EXPECT_TRUE(done);
    }
}
} // namespace
} // namespace devtest

namespace devtest
{
namespace
{
TEST_F(DevApiTest, AUsb2RegisterRequestThatKeepsFailingEndsAtTheBoundary)
{
    Start({EEmuController::Usb2, EEmuRegisterMap::Default});
    // The USB2 device raises its exception after its own retries; the export answers false and logs.
    Emu().Fault_Inject({EEmuFaultKind::Fail, EEmuFaultTarget::Control, 0, 1000});
    const std::string mark = ErrorLog_Mark();
    unsigned char index = 0;
    EXPECT_FALSE(DLM_Helper::GetDevPowerUPIndex(index));
    EXPECT_TRUE(ErrorLog_FailureAfter(mark));
    // The device mutex was released: the next export on another thread runs.
    std::atomic<bool> done{false};
    std::thread next([&] {
        DLM_Helper::UVIOStatusSwitch(true);
        done = true;
    });
    next.join();
    EXPECT_TRUE(done);
}
} // namespace
} // namespace devtest
