// The whole stack with the real libraries, brought up and down through DLLP_Helper on the emulated
// printer: the station server of the machine kind answers on its port, and the release leaves no thread
// of the stack running.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "CustomThreadBase.h"
#include "DravikUsbFixture.h"
#include "MachineInitialize_Processor.h"
#include "Marrowby.h"
#include "PS_Helper.h"
#include "CM_Helper.h"
#include "Server_ExternalCommunicate.h"
#include "Server_ExternalCommunicate_Usb.h"
#include "StackFixture.h"
#include "StationClient.h"

namespace marrowbytest
{
TEST_F(StackTest, TheNetworkStackServesTheStationAndComesDownAgain)
{
    Machine_Set(false, false);
    const int threadsBefore = CustomThreadBase::RunningCount();
    ASSERT_TRUE(DLLP_Helper::Initialize());
    Server_ExternalCommunicate& server = Server_ExternalCommunicate_get();
    ASSERT_TRUE(draviktest::Eventually([&] { return server.BoundPort_Get() != 0 && server.ProcessState_Get() >= 3; }));
    {
        StationClient client;
        ASSERT_TRUE(client.Connect(server.BoundPort_Get()));
        const uint32_t code = 2; // the printer status
        std::array<uint8_t, 8> reply{};
        ASSERT_TRUE(client.Send_Code(code));
        ASSERT_TRUE(client.Read_Exact(reply.data(), reply.size()));
        const uint8_t ready[8] = {0x02, 0, 0, 0, 0x04, 0, 0, 0};
        EXPECT_EQ(std::memcmp(reply.data(), ready, 8), 0);
    }
    EXPECT_TRUE(DLLP_Helper::TestFunc());
    EXPECT_TRUE(DLLP_Helper::Problem_1());
    EXPECT_TRUE(DLLP_Helper::UnInitialize());
    EXPECT_FALSE(server.joinable());
    EXPECT_EQ(CustomThreadBase::RunningCount(), threadsBefore);
}

TEST_F(StackTest, TheUsbStackReachesReadyOnArrivalAndComesDownAgain)
{
    Machine_Set(true, false);
    StartupMachine_Set();
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Offline);
    const int threadsBefore = CustomThreadBase::RunningCount();
    ASSERT_TRUE(DLLP_Helper::Initialize());
    Server_ExternalCommunicate_Usb& server = Server_ExternalCommunicate_Usb_get();
    EXPECT_TRUE(draviktest::Eventually([&] { return server.BoundPort_Get() != 0; }));
    // The front end posts the arrival once its main window exists.
    PS_Helper::Transitions_Clear();
    CM_Helper::post_message(EBrannochId::UsbDevice_Arrival, nullptr, 0);
    EXPECT_TRUE(draviktest::Eventually([] { return MachineInitialize_Processor_get().State_Get() == 25; }))
        << "state " << MachineInitialize_Processor_get().State_Get();
    const auto transitions = PS_Helper::Transitions_Get();
    std::vector<EFallowmere> reached;
    for (const auto& transition : transitions)
        reached.push_back(transition.second);
    const auto initializing = std::find(reached.begin(), reached.end(), EFallowmere::Initializing);
    EXPECT_NE(initializing, reached.end());
    EXPECT_NE(std::find(initializing, reached.end(), EFallowmere::Ready), reached.end());
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    EXPECT_TRUE(DLLP_Helper::UnInitialize());
    EXPECT_FALSE(server.joinable());
    EXPECT_EQ(CustomThreadBase::RunningCount(), threadsBefore);
}
} // namespace marrowbytest
