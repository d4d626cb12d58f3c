#pragma once
// The device API started on the emulated printer (either controller, either main-board register map),
// the device opened and linked, the machine ready, on a fast clock; the emulated serial peers are at
// hand for the exchange tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../Ulvane/UlvaneFixture.h"
#include "CEmuPrinter.h"
#include "CEmuSerialDevices.h"
#include "CTiberonClock.h"
#include "CyAPI.h"
#include "DLM_Helper.h"

namespace devtest
{
using ulvanetest::ErrorLog_FailureAfter;
using ulvanetest::ErrorLog_Mark;

inline CEmuPrinter& Emu()
{
    return CEmuPrinter::Instance();
}

struct SBoardSetup
{
    EEmuController Controller = EEmuController::Usb3;
    EEmuRegisterMap Map = EEmuRegisterMap::Default;
};

inline std::string Setup_Name(const ::testing::TestParamInfo<SBoardSetup>& info)
{
    return std::string(info.param.Controller == EEmuController::Usb2 ? "Usb2" : "Usb3") +
           (info.param.Map == EEmuRegisterMap::Default ? "Default" : "DoubleFiber");
}

inline const auto AllSetups = ::testing::Values(SBoardSetup{EEmuController::Usb2, EEmuRegisterMap::Default},
                                                SBoardSetup{EEmuController::Usb2, EEmuRegisterMap::DoubleFiber},
                                                SBoardSetup{EEmuController::Usb3, EEmuRegisterMap::Default},
                                                SBoardSetup{EEmuController::Usb3, EEmuRegisterMap::DoubleFiber});

inline ECommunicationType Link_Of(EEmuController controller)
{
    return controller == EEmuController::Usb2 ? ECommunicationType::USB2 : ECommunicationType::USB3;
}

inline EMainBoardType MainType_Of(EEmuRegisterMap map)
{
    return map == EEmuRegisterMap::Default ? EMainBoardType::Default : EMainBoardType::DoubleFiber;
}

class DevApiTest : public ::testing::Test
{
protected:
    // Starts the API on a board of this setup; head type 66 is the default head board.
    void Start(SBoardSetup setup = {}, int headType = 66, bool simulate = false)
    {
        CTiberonClock::SpeedFactor_Set(1000.0);
        CyBackend_Select(ECyBackendKind::Emulator);
        Emu().Reset({setup.Controller, setup.Map});
        m_setup = setup;
        ASSERT_TRUE(DLM_Helper::Initialize("DevApiBoard", Link_Of(setup.Controller), MainType_Of(setup.Map),
                                           static_cast<EHeadBoardType>(headType), false, simulate, false));
        ASSERT_TRUE(DLM_Helper::OpenUsbDevice(0));
        DLM_Helper::SetUsbLinkStatus(true);
        DLM_Helper::MachReadyStatus_set(1);
        Emu().Records_Clear();
    }
    // Adds the emulated panels and head controllers.
    void Peers_Add()
    {
        m_panel = std::make_shared<CEmuPanelPeer>();
        m_altPanel = std::make_shared<CEmuAltPanelPeer>();
        m_heads = std::make_shared<CEmuHeadControllerPeer>();
        m_toshiba = std::make_shared<CEmuToshibaControllerPeer>();
        Emu().SerialPeer_Add(m_panel);
        Emu().SerialPeer_Add(m_altPanel);
        Emu().SerialPeer_Add(m_heads);
        Emu().SerialPeer_Add(m_toshiba);
    }
    void TearDown() override
    {
        DLM_Helper::unInitialize();
        DLM_Helper::MachReadyStatus_set(0);
        DLM_Helper::ExistBoardPacket_Set(false);
        Emu().Reset();
        CTiberonClock::SpeedFactor_Set(1.0);
    }

    static size_t Writes_Count(int onlyAddress = -1)
    {
        size_t n = 0;
        for (const auto& access : Emu().RegisterAccess_Get())
            n += (access.Write && (onlyAddress < 0 || access.Address == onlyAddress)) ? 1 : 0;
        return n;
    }
    // Serial frames that reached the board (sent with the serial-send request), in order.
    static std::vector<std::vector<uint8_t>> SerialFrames_Get()
    {
        std::vector<std::vector<uint8_t>> frames;
        for (const auto& record : Emu().Wire_Get())
            if (record.Kind == EEmuWireKind::Control && record.Setup.Request == 0xEC &&
                (record.Setup.RequestType & 0x80) == 0)
                frames.push_back(record.Data);
        return frames;
    }

    SBoardSetup m_setup;
    std::shared_ptr<CEmuPanelPeer> m_panel;
    std::shared_ptr<CEmuAltPanelPeer> m_altPanel;
    std::shared_ptr<CEmuHeadControllerPeer> m_heads;
    std::shared_ptr<CEmuToshibaControllerPeer> m_toshiba;
};

class DevApiSetupTest : public DevApiTest, public ::testing::WithParamInterface<SBoardSetup>
{
};
} // namespace devtest
