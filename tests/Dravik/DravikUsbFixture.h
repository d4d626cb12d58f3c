#pragma once
// The device stack started through DCC_Helper for a USB link over the emulated printer's USB face, on
// a sped-up clock, with the USB device opened and the link, machine-ready and board-packet flags raised
// through DLM_Helper as the machine start-up raises them. The panel work (the panel key thread's
// connecting switch) stays off until a test calls Panel_Connect.
//
// Reuse: derive from DravikUsbTest and call Usb_Start([type[, panel mode[, personality]]]) in SetUp
// or in the test, or use UsbStackTest, which starts a USB3 link without a panel. TearDown releases the
// stack, drops the flags and resets the emulated printer.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

#include "CEmuPrinter.h"
#include "CEmuSerialDevices.h"
#include "CSerialize_LCDConfig.h"
#include "CTiberonClock.h"
#include "CyAPI.h"
#include "DCC_Helper.h"
#include "DLM_Helper.h"
#include "DravikFixture.h"
#include "Dravik_Global.h"
#include "Fendrake.h"
#include "GC_Helper.h"

namespace draviktest
{
// Waits up to 20 s of real time for the condition; true when it held.
inline bool Eventually(const std::function<bool()>& condition)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition())
    {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// The emulated head board's live carriage position of a fibre (0x413C of the fibre's block, a double
// word, low byte first); the latch copies it into 0x417C.
inline void HeadPosition_Set(uint32_t position, int fibre = 0)
{
    const auto base = static_cast<uint16_t>(0x413C + 0x100 * fibre);
    for (uint16_t i = 0; i < 4; ++i)
        Emu().Register_Set(static_cast<uint16_t>(base + i), static_cast<uint8_t>(position >> (8 * i)));
}

class DravikUsbTest : public ::testing::Test
{
protected:
    static constexpr double ClockFactor = 10.0;

    // Sets the link type and the panel mode, resets the emulated printer for the personality, starts
    // the stack; when it started, opens the device and raises the flags. The result is
    // DCC_Helper::Initialize's.
    bool Usb_Start(ECommunicationType type = ECommunicationType::USB3, ELcdMode panel = ELcdMode::None,
                   SEmuPersonality personality = {EEmuController::Usb3, EEmuRegisterMap::Default})
    {
        CTiberonClock::SpeedFactor_Set(ClockFactor);
        SCB_CommonData data = Fendrake::CommonBasic().CommonData();
        data.CommunicationType = type;
        EXPECT_TRUE(Fendrake::CommonBasic().CommonData(data, false));
        EXPECT_TRUE(GC_Helper::LCDConfig().current_lcd_mode(panel, false));
        CyBackend_Select(ECyBackendKind::Emulator);
        Emu().Reset(personality);
        m_started = DCC_Helper::Initialize();
        if (m_started)
        {
            EXPECT_TRUE(DLM_Helper::OpenUsbDevice(0));
            DLM_Helper::SetUsbLinkStatus(true);
            DLM_Helper::ExistBoardPacket_Set(true);
            DLM_Helper::MachReadyStatus_set(1);
        }
        Emu().Records_Clear();
        return m_started;
    }

    // The machine start-up's last step: the panel work switched on.
    static void Panel_Connect() { EXPECT_TRUE(DCC_Helper::Initialize_UsbLCDConnecting()); }

    // Adds the emulated standard and alternative panels behind the main board's serial lines.
    void Panels_Add()
    {
        m_panel = std::make_shared<CEmuPanelPeer>();
        m_altPanel = std::make_shared<CEmuAltPanelPeer>();
        Emu().SerialPeer_Add(m_panel);
        Emu().SerialPeer_Add(m_altPanel);
    }

    void Usb_Stop()
    {
        if (m_started)
        {
            EXPECT_TRUE(DCC_Helper::UnInitialize());
        }
        m_started = false;
    }

    void TearDown() override
    {
        Dravik_Global::Layers_Reset();
        Usb_Stop();
        DLM_Helper::MachReadyStatus_set(0);
        DLM_Helper::ExistBoardPacket_Set(false);
        Emu().Reset();
        SCB_CommonData data = Fendrake::CommonBasic().CommonData();
        data.CommunicationType = ECommunicationType::NetWork;
        EXPECT_TRUE(Fendrake::CommonBasic().CommonData(data, false));
        GC_Helper::Store_Reload();
        CTiberonClock::SpeedFactor_Set(1.0);
    }

    bool m_started = false;
    std::shared_ptr<CEmuPanelPeer> m_panel;
    std::shared_ptr<CEmuAltPanelPeer> m_altPanel;
};

class UsbStackTest : public DravikUsbTest
{
protected:
    void SetUp() override { ASSERT_TRUE(Usb_Start()); }
};
} // namespace draviktest
