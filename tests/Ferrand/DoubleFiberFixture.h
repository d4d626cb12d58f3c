#pragma once
// The double-fibre main board over a USB3 device on the emulated printer (double-fibre register map),
// on a fast clock. The machine behind the registers (motor channels, flash block) is scripted here on
// the emulator's register hooks; the tests read the emulator's record of register traffic.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "../Ulvane/UlvaneFixture.h"
#include "CMainBoardDoubleFiber.h"

namespace dftest
{
using ulvanetest::Emu;
using ulvanetest::ErrorLog_FailureAfter;
using ulvanetest::ErrorLog_Mark;

// A USB3 device whose chosen register accesses fail while the link stays up (a transfer the board
// refused), so a test can tell "no write after a failed read" from "the write failed too".
class CRefusingUsb3 : public CUSBDevice3
{
public:
    std::set<uint16_t> RefusedReads;
    std::set<uint16_t> RefusedWrites;

    bool USB_RegByteRead(uint16_t address, uint8_t* value) override
    {
        return !RefusedReads.count(address) && CUSBDevice3::USB_RegByteRead(address, value);
    }
    bool USB_RegDWordRead(uint16_t address, uint32_t* value) override
    {
        return !RefusedReads.count(address) && CUSBDevice3::USB_RegDWordRead(address, value);
    }
    bool USB_RegByteWrite(uint16_t address, uint8_t value) override
    {
        return !RefusedWrites.count(address) && CUSBDevice3::USB_RegByteWrite(address, value);
    }
    bool USB_RegWordWrite(uint16_t address, uint16_t value) override
    {
        return !RefusedWrites.count(address) && CUSBDevice3::USB_RegWordWrite(address, value);
    }
};

// How a scripted motor channel answers a start.
enum class EMotorFault : uint8_t
{
    None,
    NeverRests,       // the status never shows rest
    NeverLeavesRest,  // a start is ignored
};

// One motion channel: a move begins on a rising start bit while the stop signal is low, shows as
// moving for MovePolls status reads, and a raised stop signal ends it.
struct SMotorChannel
{
    uint16_t Control = 0;
    uint16_t Status = 0;
    uint8_t RestValue = 0x01;
    int MovePolls = 3;
    EMotorFault Fault = EMotorFault::None;
    uint8_t LastControl = 0;
    int Remaining = 0;
    int Starts = 0;
};

// Flash behind the command block at 0x40E0: a command keeps the busy bit up for BusyReads status
// reads; a read command fills the window only when the busy time is over.
struct SFlashModel
{
    struct SCommand
    {
        uint8_t Command;
        uint16_t LengthField;
        uint32_t Address;
    };
    std::unordered_map<uint32_t, uint8_t> Bytes;  // erased bytes (0xFF) are absent
    std::vector<SCommand> Commands;
    int BusyReads = 2;
    bool StuckBusy = false;
    int BusyLeft = 0;
    bool ReadPending = false;
    uint32_t StatusReads = 0;

    uint8_t Byte_Get(uint32_t address) const
    {
        auto it = Bytes.find(address & 0xFFFFFF);
        return it == Bytes.end() ? 0xFF : it->second;
    }
};

class DoubleFiberTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CTiberonClock::SpeedFactor_Set(1000.0);
        CyBackend_Select(ECyBackendKind::Emulator);
        Emu().Reset({EEmuController::Usb3, EEmuRegisterMap::DoubleFiber});
        m_device = std::make_unique<CRefusingUsb3>();
        ASSERT_TRUE(m_device->USB_OpenDevice(0));
        m_board = std::make_unique<CMainBoardDoubleFiber>();
        ASSERT_TRUE(m_board->SetUsbDriver(m_device.get()));
        Motor_Script(m_x, 0x4090, 0x4092, 0x03);
        Motor_Script(m_y0, 0x4093, 0x4094, 0x01);
        Motor_Script(m_y1, 0x4095, 0x4096, 0x01);
        Motor_Script(m_z, 0x4097, 0x4099, 0x01);
        Flash_Script();
        Emu().Records_Clear();
    }
    void TearDown() override
    {
        m_board.reset();
        m_device.reset();
        Emu().Reset();
        CTiberonClock::SpeedFactor_Set(1.0);
    }

    // Register writes (address, value) recorded since the last clear, in wire order.
    static std::vector<std::pair<uint16_t, uint8_t>> Writes()
    {
        std::vector<std::pair<uint16_t, uint8_t>> out;
        for (const auto& a : Emu().RegisterAccess_Get())
            if (a.Write)
                out.emplace_back(a.Address, a.Value);
        return out;
    }
    // Writes to one register, in order.
    static std::vector<uint8_t> Writes(uint16_t address)
    {
        std::vector<uint8_t> out;
        for (const auto& [a, v] : Writes())
            if (a == address)
                out.push_back(v);
        return out;
    }
    static size_t Reads(uint16_t address)
    {
        size_t n = 0;
        for (const auto& a : Emu().RegisterAccess_Get())
            n += (!a.Write && a.Address == address) ? 1 : 0;
        return n;
    }
    static void Dword_Set(uint16_t address, uint32_t value)
    {
        for (int i = 0; i < 4; ++i)
            Emu().Register_Set(static_cast<uint16_t>(address + i), static_cast<uint8_t>(value >> (8 * i)));
    }
    static uint32_t Value_Get(uint16_t address, int width)
    {
        uint32_t value = 0;
        for (int i = 0; i < width; ++i)
            value |= static_cast<uint32_t>(Emu().Register_Get(static_cast<uint16_t>(address + i))) << (8 * i);
        return value;
    }

public:
    // Public so that case tables can name a channel by member pointer.
    SMotorChannel m_x, m_y0, m_y1, m_z;

protected:
    SFlashModel m_flash;
    std::unique_ptr<CRefusingUsb3> m_device;
    std::unique_ptr<CMainBoardDoubleFiber> m_board;

private:
    static void Motor_Script(SMotorChannel& m, uint16_t control, uint16_t status, uint8_t rest)
    {
        m.Control = control;
        m.Status = status;
        m.RestValue = rest;
        Emu().Register_Set(status, rest);
        Emu().Register_HookWrite_Set(control, [&m](uint16_t, uint8_t v) {
            const bool rising = !(m.LastControl & 0x80) && (v & 0x80);
            if ((v & 0x40) && m.Remaining > 0)
                m.Remaining = 0;
            else if (rising && !(v & 0x40) && m.Fault != EMotorFault::NeverLeavesRest)
            {
                m.Remaining = m.MovePolls;
                ++m.Starts;
            }
            m.LastControl = v;
        });
        Emu().Register_HookRead_Set(status, [&m](uint16_t, uint8_t) -> uint8_t {
            if (m.Fault == EMotorFault::NeverRests)
                return 0x00;
            if (m.Remaining > 0)
            {
                --m.Remaining;
                return 0x00;
            }
            return m.RestValue;
        });
    }

    void Flash_Script()
    {
        SFlashModel& f = m_flash;
        Emu().Register_HookWrite_Set(0x40E0, [&f](uint16_t, uint8_t command) {
            const uint16_t lengthField = static_cast<uint16_t>(Value_Get(0x40E1, 2));
            const uint32_t address = Value_Get(0x40E3, 3);
            f.Commands.push_back({command, lengthField, address});
            if (command == 0x11 || command == 0x1D)
                for (uint32_t i = 0; i <= lengthField; ++i)
                    f.Bytes[(address + i) & 0xFFFFFF] = Emu().Register_Get(static_cast<uint16_t>(0x5000 + i));
            f.ReadPending = command == 0x01;
            f.BusyLeft = f.BusyReads;
        });
        Emu().Register_HookRead_Set(0x40E6, [&f](uint16_t, uint8_t) -> uint8_t {
            ++f.StatusReads;
            if (f.StuckBusy)
                return 0x01;
            if (f.BusyLeft > 0)
            {
                --f.BusyLeft;
                return 0x01;
            }
            if (f.ReadPending)
            {
                const SFlashModel::SCommand& c = f.Commands.back();
                for (uint32_t i = 0; i <= c.LengthField; ++i)
                    Emu().Register_Set(static_cast<uint16_t>(0x5000 + i), f.Byte_Get(c.Address + i));
                f.ReadPending = false;
            }
            return 0x00;
        });
    }
};
} // namespace dftest
