// The whole stack with the real libraries, brought up and down through DLLP_Helper on the emulated
// printer: the station server of the machine kind answers on its port, and the release leaves no thread
// of the stack running.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "CustomThreadBase.h"
#include "DLM_Helper.h"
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

// With the station server on (a port the system gives), the stack's way from its start to Ready and
// its release write no failure of a USB device not yet open: the server reads the emergency only once
// the device is open and linked, whether no station, a station taken before the arrival or one taken
// at Ready listens. Once Ready, an emergency raised on the board reaches the station as one report.
TEST_F(StackTest, TheUsbStackReachesReadyOnArrivalAndComesDownAgain)
{
    enum class EStation
    {
        None,
        BeforeArrival,
        AtReady, // then the emergency raised
    };
    struct SRow
    {
        const char* what;
        EStation station;
    };
    const SRow rows[] = {
        {"no station", EStation::None},
        {"a station connected before the USB arrival is posted", EStation::BeforeArrival},
        {"a station connected once Ready, then the emergency raised", EStation::AtReady},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        Machine_Set(true, false);
        StartupMachine_Set();
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Offline);
        const int threadsBefore = CustomThreadBase::RunningCount();
        const std::string mark = draviktest::Log_Mark();
        ASSERT_TRUE(DLLP_Helper::Initialize());
        Server_ExternalCommunicate_Usb& server = Server_ExternalCommunicate_Usb_get();
        EXPECT_TRUE(draviktest::Eventually([&] { return server.BoundPort_Get() != 0 && server.ProcessState_Get() >= 3; }));
        StationClient station;
        if (row.station == EStation::BeforeArrival)
        {
            ASSERT_TRUE(station.Connect(server.BoundPort_Get()));
            EXPECT_TRUE(draviktest::Eventually([&] { return server.ProcessState_Get() == 4; }));
        }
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
        if (row.station == EStation::AtReady)
        {
            ASSERT_TRUE(station.Connect(server.BoundPort_Get()));
            // The reply to 9 carries index 1 and value 0; the emergency report is formed from the last
            // request, with index 0 and the request's value.
            const auto exchange = [&station](uint32_t tag) {
                SSocketPacketData reply = Packet(0xEE);
                ASSERT_TRUE(station.Send(Packet(9, tag, 7.5f)));
                for (;;)
                {
                    ASSERT_TRUE(station.Read(reply));
                    if (reply.value == 0.0f)
                        break;
                    EXPECT_EQ(Bytes_Of(reply), Bytes_Of(Packet(9, 0, 7.5f)));
                    station.m_reports.push_back(reply);
                }
                EXPECT_EQ(Bytes_Of(reply), Bytes_Of(Packet(9, 1, 0.0f)));
            };
            exchange(1);
            EXPECT_TRUE(station.m_reports.empty());
            draviktest::Emu().HitWarning_Arm({EEmuWhen::ClockMs, 0});
            ASSERT_TRUE(draviktest::Eventually([] { return DLM_Helper::Triggered_Emergency_Get(); }));
            // The report goes out between the server's steps: each request gives some.
            for (uint32_t tag = 2; tag < 6; ++tag)
                exchange(tag);
            EXPECT_EQ(station.m_reports.size(), 1u) << "emergency reports";
            EXPECT_TRUE(DLM_Helper::Triggered_Emergency_clear());
        }
        station.Close();
        EXPECT_TRUE(DLLP_Helper::UnInitialize());
        EXPECT_FALSE(server.joinable());
        EXPECT_EQ(CustomThreadBase::RunningCount(), threadsBefore);
        const std::string errors = draviktest::Log_After(mark);
        EXPECT_EQ(errors.find("USB device not open"), std::string::npos) << errors;
    }
}

// The server's silence is its own: another caller's read of the emergency before the device is open
// still writes the device's failure record.
TEST_F(StackTest, AReadOfTheEmergencyBeforeTheUsbDeviceOpensStillWritesTheDevicesRecord)
{
    Machine_Set(true, false);
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Offline);
    const std::string mark = draviktest::Log_Mark();
    ASSERT_TRUE(DLLP_Helper::Initialize());
    Server_ExternalCommunicate_Usb& server = Server_ExternalCommunicate_Usb_get();
    EXPECT_TRUE(draviktest::Eventually([&] { return server.BoundPort_Get() != 0 && server.ProcessState_Get() >= 3; }));
    {
        // A station's request makes the server step once more.
        StationClient station;
        ASSERT_TRUE(station.Connect(server.BoundPort_Get()));
        ASSERT_TRUE(station.Send(Packet(9)));
        SSocketPacketData reply;
        ASSERT_TRUE(station.Read_Reply(reply));
        EXPECT_EQ(Bytes_Of(reply), Bytes_Of(Packet(9, 1, 0.0f)));
    }
    EXPECT_EQ(draviktest::Log_After(mark).find("USB device not open"), std::string::npos) << "the server read";
    const std::string read = draviktest::Log_Mark();
    EXPECT_FALSE(DLM_Helper::Triggered_Emergency_Get());
    EXPECT_EQ(draviktest::Count_Of(draviktest::Log_After(read), "failure: USB device not open"), 1);
    EXPECT_TRUE(DLLP_Helper::UnInitialize());
}
} // namespace marrowbytest
