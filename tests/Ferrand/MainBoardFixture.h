#pragma once
// A main board over a USB3 device on the emulated printer (the board's register map and the emulator's
// machine model behind it), on a fast clock. Tests compare the emulator's record of register writes.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "CDeviceException.h"
#include "CEmuPrinter.h"
#include "CMainBoardDefault.h"
#include "CTiberonClock.h"
#include "CUSBDevice3.h"
#include "CyAPI.h"

namespace mbtest
{
inline CEmuPrinter& Emu()
{
    return CEmuPrinter::Instance();
}

// A USB3 device on which chosen register accesses are refused while the link stays up, so a test can
// tell "nothing written after a failed read" from "the write failed as well".
class CUsb3Refusing : public CUSBDevice3
{
public:
    std::set<uint16_t> RefusedReads;
    std::set<uint16_t> RefusedWrites;

    std::function<void(uint16_t address)> BeforeRead;  // called before every byte read

    bool USB_RegByteRead(uint16_t address, uint8_t* value) override
    {
        if (BeforeRead)
            BeforeRead(address);
        return Allowed(RefusedReads, address) && CUSBDevice3::USB_RegByteRead(address, value);
    }
    bool USB_RegDWordRead(uint16_t address, uint32_t* value) override
    {
        return Allowed(RefusedReads, address) && CUSBDevice3::USB_RegDWordRead(address, value);
    }
    bool USB_ReadBytes(uint16_t address, uint8_t* data, int count) override
    {
        return Allowed(RefusedReads, address) && CUSBDevice3::USB_ReadBytes(address, data, count);
    }
    bool USB_RegByteWrite(uint16_t address, uint8_t value) override
    {
        return Allowed(RefusedWrites, address) && CUSBDevice3::USB_RegByteWrite(address, value);
    }
    bool USB_RegWordWrite(uint16_t address, uint16_t value) override
    {
        return Allowed(RefusedWrites, address) && CUSBDevice3::USB_RegWordWrite(address, value);
    }
    bool USB_RegWordRead(uint16_t address, uint16_t* value) override
    {
        return Allowed(RefusedReads, address) && CUSBDevice3::USB_RegWordRead(address, value);
    }
    bool USB_RegDWordWrite(uint16_t address, uint32_t value) override
    {
        return Allowed(RefusedWrites, address) && CUSBDevice3::USB_RegDWordWrite(address, value);
    }
    // Block writes, and through them the byte, word and double-word writes.
    bool USB_RegBytesWrite(uint16_t address, uint8_t* data, int count) override
    {
        return Allowed(RefusedWrites, address) && CUSBDevice3::USB_RegBytesWrite(address, data, count);
    }
    // A batch naming a refused start address is refused whole: nothing of it is written.
    bool USB_RegBytesWrite(std::vector<SAddrInfo>& batch) override
    {
        for (const SAddrInfo& entry : batch)
            if (!Allowed(RefusedWrites, entry.wAddr))
                return false;
        if (BatchLimit >= 0 && Batches >= BatchLimit)
            return false;
        ++Batches;
        return CUSBDevice3::USB_RegBytesWrite(batch);
    }

    int Batches = 0;      // batches passed on to the board
    int BatchLimit = -1;  // when not negative, batches after this many are refused

private:
    static bool Allowed(const std::set<uint16_t>& refused, uint16_t address) { return refused.count(address) == 0; }
};

using Write = std::pair<uint16_t, uint8_t>;
using Writes = std::vector<Write>;

// The bytes of a little-endian value written from address on.
inline void Bytes_Append(Writes& out, uint16_t address, uint32_t value, int width)
{
    for (int i = 0; i < width; ++i)
        out.emplace_back(static_cast<uint16_t>(address + i), static_cast<uint8_t>(value >> (8 * i)));
}

// (flash address, length field) of each command a flash block at blockBase received, from a record of writes.
inline std::vector<std::pair<uint32_t, uint16_t>> FlashCommands_Get(const Writes& writes, uint16_t blockBase)
{
    std::vector<std::pair<uint32_t, uint16_t>> out;
    uint8_t block[7] = {};
    for (const auto& [address, value] : writes)
    {
        if (address < blockBase || address > blockBase + 6)
            continue;
        block[address - blockBase] = value;
        if (address == blockBase)
            out.emplace_back(block[3] | (block[4] << 8) | (block[5] << 16), static_cast<uint16_t>(block[1] | (block[2] << 8)));
    }
    return out;
}

// The emulated printer with one register map and a linked USB3 device on it; the board is the
// derived fixture's.
class EmulatedBoardTest : public ::testing::Test
{
protected:
    void Device_Open(EEmuRegisterMap map)
    {
        CTiberonClock::SpeedFactor_Set(1000.0);
        CyBackend_Select(ECyBackendKind::Emulator);
        Emu().Reset({EEmuController::Usb3, map});
        m_device = std::make_unique<CUsb3Refusing>();
        ASSERT_TRUE(m_device->USB_OpenDevice(0));
        m_device->USB_SetLinkStatus(true);
    }
    void TearDown() override { CTiberonClock::SpeedFactor_Set(1.0); }

    // Register writes that reached the board since the last clear, optionally of one address only.
    static Writes Writes_Get(int onlyAddress = -1)
    {
        Writes out;
        for (const auto& access : Emu().RegisterAccess_Get())
            if (access.Write && (onlyAddress < 0 || access.Address == onlyAddress))
                out.emplace_back(access.Address, access.Value);
        return out;
    }
    static size_t Accesses_Count() { return Emu().RegisterAccess_Get().size(); }

    std::unique_ptr<CUsb3Refusing> m_device;
};

class MainBoardTest : public EmulatedBoardTest
{
protected:
    void SetUp() override
    {
        Device_Open(EEmuRegisterMap::Default);
        ASSERT_TRUE(m_board.SetUsbDriver(m_device.get()));
        Emu().Records_Clear();
    }

    CMainBoardDefault m_board;
};
} // namespace mbtest
