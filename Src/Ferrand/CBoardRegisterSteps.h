#pragma once
// Register steps shared by the main boards and the head boards of the USB generation: single reads and
// writes of 8, 16 and 32 bits, a logged read-modify-write of bits, and batched writes. Every step goes
// through the bound USB device, which the board checks before its first step; the boards neither own
// nor free it.
#include <cstdint>
#include <vector>

#include "CUSBDeviceVirtual.h"

class CBoardRegisterSteps
{
protected:
    CBoardRegisterSteps() = default;
    ~CBoardRegisterSteps() = default;
    CBoardRegisterSteps(const CBoardRegisterSteps&) = delete;
    CBoardRegisterSteps& operator=(const CBoardRegisterSteps&) = delete;

    // Single accesses; the value starts at 0, so a failed read leaves 0. No log of their own.
    bool RegByte_Read(uint16_t address, uint8_t& value) const;
    bool RegByte_Write(uint16_t address, uint8_t value) const;
    bool RegWord_Read(uint16_t address, uint16_t& value) const;
    bool RegWord_Write(uint16_t address, uint16_t value) const;
    bool RegDWord_Read(uint16_t address, uint32_t& value) const;
    bool RegDWord_Write(uint16_t address, uint32_t value) const;

    // Read-modify-write of the mask bits: a failed read logs "failure" and writes nothing; a failed
    // write logs "failure" too.
    bool RegBit_Change(uint16_t address, uint8_t mask, bool set) const;

    // One batched write of related registers, in list order; a failure logs "failure".
    static void RegBatch_Add(std::vector<SAddrInfo>& batch, uint16_t address, uint32_t value, int32_t length);
    bool RegBatch_Write(std::vector<SAddrInfo>& batch) const;

    static uint8_t Bits_Apply(uint8_t value, uint8_t mask, bool set)
    {
        return set ? static_cast<uint8_t>(value | mask) : static_cast<uint8_t>(value & ~mask);
    }

    CUSBDeviceVirtual* m_pUsbDevice = nullptr;  // not owned
};
