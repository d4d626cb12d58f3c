// The whole stack with the real libraries, brought up and down through DLLP_Helper on the emulated
// printer: the station server of the machine kind answers on its port, and the release leaves no thread
// of the stack running.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "CustomThreadBase.h"
#include "DravikUsbFixture.h"
#include "Marrowby.h"
#include "PS_Helper.h"
#include "Server_ExternalCommunicate.h"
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
} // namespace marrowbytest
