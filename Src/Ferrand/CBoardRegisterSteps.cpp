// Register steps shared by both board families.
#include "CBoardRegisterSteps.h"

#include "CCustomBoostLog.h"

// The 8, 16 and 32 bit reads zero the caller's own variable and then hand it to the device, so
// whatever it held before the call is lost even when the read fails.
bool CBoardRegisterSteps::RegByte_Read(uint16_t address, uint8_t& value) const
{
    value = 0;
    return m_pUsbDevice->USB_RegByteRead(address, &value);
}

bool CBoardRegisterSteps::RegByte_Write(uint16_t address, uint8_t value) const
{
    return m_pUsbDevice->USB_RegByteWrite(address, value);
}

bool CBoardRegisterSteps::RegWord_Read(uint16_t address, uint16_t& value) const
{
    value = 0;
    return m_pUsbDevice->USB_RegWordRead(address, &value);
}

bool CBoardRegisterSteps::RegWord_Write(uint16_t address, uint16_t value) const
{
    return m_pUsbDevice->USB_RegWordWrite(address, value);
}

bool CBoardRegisterSteps::RegDWord_Read(uint16_t address, uint32_t& value) const
{
    value = 0;
    return m_pUsbDevice->USB_RegDWordRead(address, &value);
}

bool CBoardRegisterSteps::RegDWord_Write(uint16_t address, uint32_t value) const
{
    return m_pUsbDevice->USB_RegDWordWrite(address, value);
}

// Read and write are two separate transfers, so the register must not change in between or that
// change is overwritten. The write goes out even when the bits already have the wanted state. With
// 0x50 read, setting mask 0x04 writes 0x54 and clearing mask 0x10 writes 0x40.
bool CBoardRegisterSteps::RegBit_Change(uint16_t address, uint8_t mask, bool set) const
{
    uint8_t value = 0;
    if (!RegByte_Read(address, value))
    {
        KLOG(Error) << "failure: read of register 0x" << std::hex << address;
        return false;
    }
    if (!RegByte_Write(address, Bits_Apply(value, mask, set)))
    {
        KLOG(Error) << "failure: write of register 0x" << std::hex << address;
        return false;
    }
    return true;
}

// Only appends to the caller's list; nothing reaches the device until RegBatch_Write gets that
// list.
void CBoardRegisterSteps::RegBatch_Add(std::vector<SAddrInfo>& batch, uint16_t address, uint32_t value,
                                       int32_t length)
{
    batch.push_back(SAddrInfo{address, value, length});
}

bool CBoardRegisterSteps::RegBatch_Write(std::vector<SAddrInfo>& batch) const
{
    if (m_pUsbDevice->USB_RegBytesWrite(batch))
        return true;
    KLOG(Error) << "failure: batched write of " << batch.size() << " registers";
    return false;
}
