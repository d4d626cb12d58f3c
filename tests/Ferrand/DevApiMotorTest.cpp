// Device API motors on the emulated machine: busy answers while a motor moves, the selector each axis
// puts on its shared register set, the exception boundary, the rate conversion and the locks.
#include <array>
#include <atomic>
#include <cmath>
#include <functional>
#include <limits>
#include <thread>

#include "CMainBoardDefault.h"
#include "DevApiFixture.h"

namespace devtest
{
namespace
{
using Magr = CDevOperationMagr;

struct SAxis
{
    const char* Name;
    EEmuMotor Motor;
    std::function<bool()> Busy;
    std::function<bool()> Start;
    std::function<bool()> Stop;
    int Selector;  // 0 none, 1 XN0, 2 ZN1
    bool Selected; // the selector's state the axis asks for
};

// The move of each axis as the device centre starts it: length and rate, then direction and start.
#define DEVTEST_AXIS(axis, motor, selector, selected)                                                       \
    SAxis{#axis, motor, DLM_Helper::IsMotorBusy_##axis,                                                     \
          [] { return DLM_Helper::MotorParam_Set_##axis(500, 1000.0, 100.0) && DLM_Helper::Cmd_Move_Start_##axis(1); }, \
          DLM_Helper::Move_Stop_##axis, selector, selected}

std::vector<SAxis> Axes()
{
    return {DEVTEST_AXIS(X, EEmuMotor::X, 1, false),       DEVTEST_AXIS(Y, EEmuMotor::Y0, 0, false),
            DEVTEST_AXIS(Y2, EEmuMotor::Y1, 0, false),     DEVTEST_AXIS(Tray, EEmuMotor::Tray, 1, true),
            DEVTEST_AXIS(Z, EEmuMotor::Z, 2, false),       DEVTEST_AXIS(Wiper, EEmuMotor::Wiper, 2, true)};
}

// The selector bit of each register map.
bool Selector_Get(EEmuRegisterMap map, int selector)
{
    if (map == EEmuRegisterMap::Default)
        return (Emu().Register_Get(0x400B) & (selector == 1 ? 0x80 : 0x40)) != 0;
    return (Emu().Register_Get(selector == 1 ? 0x4091 : 0x4098) & 0x20) != 0;
}

TEST_P(DevApiSetupTest, BusyWhileMovingAndEachAxisSelectsItsMotor)
{
    Start(GetParam());
    for (const SAxis& axis : Axes())
    {
        SCOPED_TRACE(axis.Name);
        Emu().Motor_MoveTime_Set(axis.Motor, 100000000);  // moves until stopped
        EXPECT_FALSE(axis.Busy());
        // The other motor of a shared pair was selected last: the start must select again.
        if (axis.Selector != 0)
        {
            ASSERT_TRUE(axis.Selector == 1 ? Magr::MainBoard_Get()->Moto_Olk_SetSelXN0(!axis.Selected)
                                           : Magr::MainBoard_Get()->Moto_Olk_SetSelZN1(!axis.Selected));
        }
        ASSERT_TRUE(axis.Start());
        EXPECT_TRUE(Emu().Motor_IsMoving(axis.Motor));
        EXPECT_TRUE(axis.Busy());
        if (axis.Selector != 0)
        {
            EXPECT_EQ(Selector_Get(GetParam().Map, axis.Selector), axis.Selected);
            // The stop selects as well.
            ASSERT_TRUE(axis.Selector == 1 ? Magr::MainBoard_Get()->Moto_Olk_SetSelXN0(!axis.Selected)
                                           : Magr::MainBoard_Get()->Moto_Olk_SetSelZN1(!axis.Selected));
        }
        ASSERT_TRUE(axis.Stop());
        if (axis.Selector != 0)
        {
            EXPECT_EQ(Selector_Get(GetParam().Map, axis.Selector), axis.Selected);
        }
        EXPECT_FALSE(Emu().Motor_IsMoving(axis.Motor));
        EXPECT_FALSE(axis.Busy());
    }
}

TEST_P(DevApiSetupTest, AMotorThatNeverRestsFailsTheExportAndReleasesTheLock)
{
    Start(GetParam());
    Emu().Motor_Fault_Set(EEmuMotor::X, EEmuMotorFault::NeverRests);
    const std::string mark = ErrorLog_Mark();
    EXPECT_FALSE(DLM_Helper::Move_Stop_X());
    EXPECT_TRUE(ErrorLog_FailureAfter(mark));
    // The next export takes the same mutex, on another thread, and runs.
    std::atomic<bool> done{false};
    std::thread next([&] {
        DLM_Helper::IsMotorBusy_Y();
        done = true;
    });
    next.join();
    EXPECT_TRUE(done);
    EXPECT_TRUE(DLM_Helper::IsMotorBusy_X());  // it never rests
}

TEST_P(DevApiSetupTest, InitialisationDoneIsAskedAsTheLinkKindWants)
{
    Start(GetParam());
    // USB2: the state block's first byte, 0 when done; USB3: the main board's register 0x4008 bit 4.
    const bool usb2 = GetParam().Controller == EEmuController::Usb2;
    for (const bool done : {true, false})
    {
        std::array<uint8_t, 16> block{};
        block[0] = done ? 0 : 1;
        Emu().StateBlock_Set(block);
        if (!usb2)
            Emu().Register_Set(0x4008, done ? 0x10 : 0x00);
        else
            Emu().Register_Set(0x4008, done ? 0x00 : 0x10);  // the register does not count on USB2
        EXPECT_EQ(DLM_Helper::IsDevInitializeDone(), done) << done;
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, DevApiSetupTest, AllSetups, Setup_Name);

class DevApiMotorTest : public DevApiTest
{
protected:
    void SetUp() override { Start(); }
};

TEST_F(DevApiMotorTest, AFailingFirstStepStopsTheSecond)
{
    Emu().Fault_Inject({EEmuFaultKind::Fail, EEmuFaultTarget::Any, 0, 1000});
    Emu().Records_Clear();
    const std::string mark = ErrorLog_Mark();
    EXPECT_FALSE(DLM_Helper::MotorParam_Set_Z(100, 1000.0, 10.0));
    EXPECT_FALSE(DLM_Helper::Cmd_Move_Start_Tray(1));
    EXPECT_TRUE(ErrorLog_FailureAfter(mark));
    Emu().Reset({EEmuController::Usb3, EEmuRegisterMap::Default});
}

TEST_F(DevApiMotorTest, RatesWithoutAWholeValueAreRefusedBeforeAnyWrite)
{
    const double bad[] = {std::nan(""), std::numeric_limits<double>::infinity(), 1e19, -1e19};
    for (double value : bad)
    {
        Emu().Records_Clear();
        const std::string mark = ErrorLog_Mark();
        EXPECT_FALSE(Magr::MotoSetRunRate_Y(value, 10.0)) << value;
        EXPECT_FALSE(Magr::MotoSetRunRate_Wiper(1000.0, value)) << value;
        EXPECT_EQ(Writes_Count(), 0u) << value;
        EXPECT_FALSE(DLM_Helper::MotorParam_Set_Tray(100, value, 10.0)) << value;
        EXPECT_TRUE(ErrorLog_FailureAfter(mark)) << value;
    }
    EXPECT_TRUE(Magr::MotoSetRunRate_Y(1000.9, 100.7));
    EXPECT_TRUE(Magr::MotoSetRunRate_X(1000.9, 100.7));
}

TEST_F(DevApiMotorTest, AHeldSerialMutexBlocksPanelExportsButNotRegisterExports)
{
    Peers_Add();
    std::atomic<bool> started{false};
    std::atomic<bool> done{false};
    std::thread panel;
    {
        std::lock_guard<std::mutex> hold(DLM_Helper::SerMutex());
        panel = std::thread([&] {
            started = true;
            DLM_Helper::DeviceSetPanelConnecting();
            done = true;
        });
        while (!started)
            std::this_thread::yield();
        unsigned char index = 0;
        EXPECT_TRUE(DLM_Helper::GetDevPowerUPIndex(index));  // the device mutex is free
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_FALSE(done);
        EXPECT_EQ(m_panel->Connect_Count(), 0u);
    }
    panel.join();
    EXPECT_TRUE(done);
    EXPECT_EQ(m_panel->Connect_Count(), 1u);
}

TEST_F(DevApiMotorTest, ABusyQueryWaitsForBothStepsOfAMotorSetting)
{
    // While the run length (first step) is written, a second thread asks whether X moves; its status read
    // must come after the rate (second step).
    std::atomic<bool> asking{false};
    std::thread query;
    Emu().Register_HookWrite_Set(0x4054, [&](uint16_t, uint8_t) {
        if (query.joinable())
            return;
        query = std::thread([&] {
            asking = true;
            DLM_Helper::IsMotorBusy_X();
        });
        while (!asking)
            std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    });
    ASSERT_TRUE(DLM_Helper::MotorParam_Set_X(500, 1000.0, 100.0));
    query.join();
    const auto accesses = Emu().RegisterAccess_Get();
    size_t lastRate = 0;
    size_t firstStatus = accesses.size();
    for (size_t i = 0; i < accesses.size(); ++i)
    {
        if (accesses[i].Write && (accesses[i].Address == 0x405C || accesses[i].Address == 0x4050))
            lastRate = i;
        if (!accesses[i].Write && accesses[i].Address == 0x400F && firstStatus == accesses.size())
            firstStatus = i;
    }
    ASSERT_LT(firstStatus, accesses.size());
    EXPECT_GT(firstStatus, lastRate);
    Emu().Reset({EEmuController::Usb3, EEmuRegisterMap::Default});
}
} // namespace
} // namespace devtest
