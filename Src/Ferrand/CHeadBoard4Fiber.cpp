// The four-fibre head board: the multi-fibre bodies over four blocks, with its layout and its bank
// select.
#include "CHeadBoard4Fiber.h"

#include "CCustomBoostLog.h"

namespace
{
constexpr uint16_t RegWaveBank = 0x41C3;
}

CHeadBoard4Fiber::CHeadBoard4Fiber(uint32_t headTypeId, uint32_t headCount)
    : CHeadBoardDoubleFiber(headTypeId, headCount)
{
}

bool CHeadBoard4Fiber::JetSetEpsonVoltage_2Amplifier_HEAD(int bank)
{
    KLOG_SCOPE();
    // The divide flag is the one the byte writes and DeviceSetWave route by, so the bank selected is
    // always on the fibre the wave bytes then go to.
    if (m_bDivideWaveMode)
        return CHeadBoardDoubleFiber::JetSetEpsonVoltage_2Amplifier_HEAD(bank);
    m_nVoltageIndex = bank;
    return JetSetEpsonVoltage_2Amplifier_AllFiber(bank);
}

bool CHeadBoard4Fiber::JetSetEpsonVoltage_2Amplifier_AllFiber(int bank)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    const uint8_t select = (bank >= 1 && bank <= 3) ? static_cast<uint8_t>(1u << bank) : uint8_t{0x01};
    for (int f = 0; f < Layout().Fibers; ++f)
    {
        const uint16_t reg = CFiberBlockSteps::At(RegWaveBank, f);
        uint8_t value = 0;
        if (!RegByte_Read(reg, value))
        {
            KLOG(Error) << "failure: read of bank select 0x" << std::hex << reg;
            return false;
        }
        if (!RegByte_Write(reg, static_cast<uint8_t>((value & 0xF0) | select)))
        {
            KLOG(Error) << "failure: write of bank select 0x" << std::hex << reg;
            return false;
        }
    }
    return true;
}
