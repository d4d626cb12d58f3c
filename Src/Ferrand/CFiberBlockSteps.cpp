// Register steps over the head-board blocks of a multi-fibre board.
#include "CFiberBlockSteps.h"

bool CFiberBlockSteps::Bytes_Read(uint16_t reg, Bytes& values) const
{
    values.fill(0);
    for (int f = 0; f < m_fibers; ++f)
        if (!m_device.USB_RegByteRead(At(reg, f), &values[f]))
            return false;
    return true;
}

bool CFiberBlockSteps::Bytes_Write(uint16_t reg, const Bytes& values, bool lastUnchecked) const
{
    const int fibers = lastUnchecked ? m_fibers - 1 : m_fibers;
    for (int f = 0; f < fibers; ++f)
        if (!m_device.USB_RegByteWrite(At(reg, f), values[f]))
            return false;
    return true;
}

bool CFiberBlockSteps::Bytes_WriteLast(uint16_t reg, const Bytes& values) const
{
    return m_device.USB_RegByteWrite(At(reg, m_fibers - 1), values[m_fibers - 1]);
}

bool CFiberBlockSteps::Value_Write(uint16_t reg, uint32_t value, int width) const
{
    for (int f = 0; f < m_fibers; ++f)
    {
        const uint16_t address = At(reg, f);
        const bool ok = width == 1   ? m_device.USB_RegByteWrite(address, static_cast<uint8_t>(value))
                        : width == 2 ? m_device.USB_RegWordWrite(address, static_cast<uint16_t>(value))
                                     : m_device.USB_RegDWordWrite(address, value);
        if (!ok)
            return false;
    }
    return true;
}

bool CFiberBlockSteps::Values_Read(uint16_t reg, int width, std::array<uint32_t, MaxFibers>& values) const
{
    values.fill(0);
    for (int f = 0; f < m_fibers; ++f)
    {
        const uint16_t address = At(reg, f);
        if (width == 2)
        {
            uint16_t word = 0;
            if (!m_device.USB_RegWordRead(address, &word))
                return false;
            values[f] = word;
        }
        else if (!m_device.USB_RegDWordRead(address, &values[f]))
            return false;
    }
    return true;
}

void CFiberBlockSteps::Batch_Add(std::vector<SAddrInfo>& batch, uint16_t reg, uint32_t value, int width) const
{
    for (int f = 0; f < m_fibers; ++f)
        batch.push_back(SAddrInfo{At(reg, f), value, width});
}

void CFiberBlockSteps::Batch_Add(std::vector<SAddrInfo>& batch, uint16_t reg, const Bytes& values) const
{
    for (int f = 0; f < m_fibers; ++f)
        batch.push_back(SAddrInfo{At(reg, f), values[f], 1});
}

CFiberBlockSteps::Bytes CFiberBlockSteps::Bits_Apply(const Bytes& values, uint8_t clearMask, uint8_t setMask) const
{
    Bytes out = values;
    for (int f = 0; f < m_fibers; ++f)
        out[f] = static_cast<uint8_t>((values[f] & ~clearMask) | setMask);
    return out;
}
