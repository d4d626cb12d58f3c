#pragma once
// The station command servers over loopback: the USB server on the emulated USB3 printer (the motion
// fixture: sped-up clock, motion model on, status Ready, bus recorder on), the network server on the
// packet face. Each server listens on a port the system picks (its port hook) and is stopped at the end
// of the test; the hot folder is "HotFolder" below the test's start folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "CSerialize_DPConfig.h"
#include "CSerialize_HotFolder.h"
#include "DravikFixture.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "Marrowby.h"
#include "Server_ExternalCommunicate.h"
#include "Server_ExternalCommunicate_Usb.h"
#include "StationClient.h"
#include "TarnovelUsbFixture.h"

namespace marrowbytest
{
using draviktest::Eventually;
using draviktest::Log_After;
using draviktest::Log_Mark;

// Production's USB port; the hook listens elsewhere, so parallel tests never clash.
constexpr uint16_t UsbPort_Set = 21006;

inline std::filesystem::path HotFolder()
{
    return FileHelper::fs_path(GC_Helper::DPConfig().HotFolderPath());
}

template <class TServer> void Server_Start(TServer& server)
{
    server.AnyPort_Test_Set(true);
    ASSERT_TRUE(server.Start("ReportStatus"));
    ASSERT_TRUE(Eventually([&] { return server.BoundPort_Get() != 0 && server.ProcessState_Get() >= 3; }));
}

class StationUsbTest : public tarnovelusbtest::TarnovelUsbTest
{
protected:
    void SetUp() override
    {
        tarnovelusbtest::TarnovelUsbTest::SetUp();
        if (HasFatalFailure())
            return;
        std::filesystem::create_directories(HotFolder());
        Server().Port_Set(UsbPort_Set);
        Server_Start(Server());
    }

    void TearDown() override
    {
        EXPECT_TRUE(Server().StopAndWaitExit(10000));
        CM_Helper::PostRefused_Set(false);
        tarnovelusbtest::TarnovelUsbTest::TearDown();
    }

    static Server_ExternalCommunicate_Usb& Server() { return Server_ExternalCommunicate_Usb_get(); }

    static void Connect(StationClient& client) { ASSERT_TRUE(client.Connect(Server().BoundPort_Get())); }

    // The request's reply, skipping reports; a zeroed packet with cmd 0xEE when none came.
    static SSocketPacketData Exchange(StationClient& client, const SSocketPacketData& request)
    {
        SSocketPacketData reply = Packet(0xEE);
        EXPECT_TRUE(client.Send(request));
        EXPECT_TRUE(client.Read_Reply(reply)) << "no reply to command " << int(request.cmd);
        return reply;
    }
};

class StationNetTest : public draviktest::PacketStackTest
{
protected:
    void SetUp() override
    {
        draviktest::PacketStackTest::SetUp();
        if (HasFatalFailure())
            return;
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
        Server_Start(Server());
    }

    void TearDown() override
    {
        EXPECT_TRUE(Server().StopAndWaitExit(10000));
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
        draviktest::PacketStackTest::TearDown();
    }

    static Server_ExternalCommunicate& Server() { return Server_ExternalCommunicate_get(); }
    static void Connect(StationClient& client) { ASSERT_TRUE(client.Connect(Server().BoundPort_Get())); }
};
} // namespace marrowbytest
