// Double-fibre main board: status, memory pointers, white ink, UV, sensors, counters, flash and input
// lines. The motors are in CMainBoardDoubleFiberMotors.cpp.
#include "CMainBoardDoubleFiber.h"

#include "CCustomBoostLog.h"

namespace
{
// Status and control.
constexpr uint16_t RegPowerUp = 0x4003;          // 0x55 until the workstation writes 1
constexpr uint16_t RegAutoInk = 0x4009;          // bit 4 automatic ink supply
constexpr uint16_t RegUvIo = 0x400A;             // bit 3 UV output switch
constexpr uint16_t RegSignals = 0x400E;          // bit 6 medium, bit 5 link, bit 4 start print
constexpr uint16_t RegXControl = 0x4090;         // bit 5 hit-warning clear and close
constexpr uint16_t RegXSelect = 0x4091;          // bit 7 Y total-pulse clear
constexpr uint16_t RegHeadBoardLink = 0x409A;    // one-hot head-board selection of the fibre links
constexpr uint16_t RegUvBreakers = 0x409C;       // bit 4 UV lamp 0, bit 5 UV lamp 1
constexpr uint16_t RegWhiteInkControl = 0x409D;  // white-ink cycle control byte
constexpr uint16_t RegWhiteInkWord = 0x409E;     // white-ink cycle word
constexpr uint16_t RegYHardwareStop = 0x40B3;    // bit 5
constexpr uint16_t RegYPulseCount = 0x40EC;      // 32 bits
// Print-data memory pointers (32 bits).
constexpr uint16_t RegSdramWrite = 0x404C;
constexpr uint16_t RegSdramRead = 0x405C;
// UV effective range, four 32-bit values.
constexpr uint16_t RegUvRange = 0x4080;
// Flash command block: command, length - 1, 24-bit address, busy status.
constexpr uint16_t FlashBlock = 0x40E0;
// Input lines 0-7 and 8-12: status and polarity, line n in bit n (mod 8).
constexpr uint16_t RegInputStatusLow = 0x4A0C;
constexpr uint16_t RegInputStatusHigh = 0x4A0D;
constexpr uint16_t RegInputPolarLow = 0x4A0E;
constexpr uint16_t RegInputPolarHigh = 0x4A0F;
constexpr int InputLineLast = 12;

uint8_t InputLine_Mask(int input)
{
    return (input >= 0 && input <= InputLineLast) ? static_cast<uint8_t>(1u << (input % 8)) : 0;
}
} // namespace

// ---- shared small steps ----------------------------------------------------------------------------

bool CMainBoardDoubleFiber::ControlBit_Set(uint16_t address, uint8_t mask, bool set)
{
    return Device_Check() && RegBit_Change(address, mask, set);
}

bool CMainBoardDoubleFiber::Bit_Read(uint16_t address, uint8_t mask, bool& set)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    uint8_t value = 0;
    if (!RegByte_Read(address, value))
    {
        KLOG(Error) << "failure: read of 0x" << std::hex << address;
        return false;
    }
    set = (value & mask) != 0;
    return true;
}

bool CMainBoardDoubleFiber::Reg16_Read(uint16_t address, unsigned short* value)
{
    return Device_Check() && m_pUsbDevice->USB_RegWordRead(address, value);
}

bool CMainBoardDoubleFiber::Reg32_Read(uint16_t address, unsigned int* value)
{
    static_assert(sizeof(unsigned int) == sizeof(uint32_t));
    return Device_Check() && m_pUsbDevice->USB_RegDWordRead(address, reinterpret_cast<uint32_t*>(value));
}

bool CMainBoardDoubleFiber::Reg32_Write(uint16_t address, uint32_t value)
{
    return Device_Check() && m_pUsbDevice->USB_RegDWordWrite(address, value);
}

// ---- status, panel, outputs ---------------------------------------------------------------------------

bool CMainBoardDoubleFiber::GetLinkAndStartPrintSignle(unsigned char* link, unsigned char* startPrint)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    *link = 0;
    *startPrint = 0;
    uint8_t value = 0;
    const bool ok = RegByte_Read(RegSignals, value);
    if (ok)
    {
        *link = (value & 0x20) ? 1 : 0;
        *startPrint = (value & 0x10) ? 1 : 0;
    }
    return ok;
}

bool CMainBoardDoubleFiber::DeviceSetAutoOfferInk(bool on)
{
    KLOG_SCOPE();
    return ControlBit_Set(RegAutoInk, 0x10, on);
}

bool CMainBoardDoubleFiber::DeviceBreaker4SW_Uv0(bool on)
{
    KLOG_SCOPE();
    return ControlBit_Set(RegUvBreakers, 0x10, on);
}

bool CMainBoardDoubleFiber::DeviceBreaker5SW_Uv1(bool on)
{
    KLOG_SCOPE();
    return ControlBit_Set(RegUvBreakers, 0x20, on);
}

bool CMainBoardDoubleFiber::UVIOStatusSwitch(bool on)
{
    KLOG_SCOPE();
    return ControlBit_Set(RegUvIo, 0x08, on);
}

bool CMainBoardDoubleFiber::IsThePaperExist()
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Test(RegSignals, 0x40);
}

bool CMainBoardDoubleFiber::HeadBoardExchang_doublefirber(int index)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    const uint8_t oneHot = (index >= 1 && index <= 3) ? static_cast<uint8_t>(1u << index) : 0x01;
    return RegByte_Write(RegHeadBoardLink, oneHot);
}

// ---- print-data memory -------------------------------------------------------------------------------

bool CMainBoardDoubleFiber::GetSDRAMAvailableMemory(unsigned int* freeBytes, unsigned int memoryCount)
{
    KLOG_SCOPE();
    unsigned int writeAt = 0;
    unsigned int readAt = 0;
    // The print sender sizes its next band from this; a pointer that was not read gives no answer.
    if (!GetDDrDataReadWriteAddr(&writeAt, &readAt))
        return false;
    *freeBytes = writeAt < readAt ? readAt - writeAt : memoryCount * m_nSingleDDRSize - writeAt + readAt;
    return true;
}

bool CMainBoardDoubleFiber::GetSDRAMReadAddr(unsigned int* address)
{
    KLOG_SCOPE();
    return Reg32_Read(RegSdramRead, address);
}

bool CMainBoardDoubleFiber::GetSDRAMWriteAddr(unsigned int* address)
{
    KLOG_SCOPE();
    return Reg32_Read(RegSdramWrite, address);
}

bool CMainBoardDoubleFiber::GetDDrDataReadWriteAddr(unsigned int* writeAddress, unsigned int* readAddress)
{
    KLOG_SCOPE();
    if (!Reg32_Read(RegSdramWrite, writeAddress) || !Reg32_Read(RegSdramRead, readAddress))
    {
        KLOG(Error) << "failure: print-data memory pointers not read";
        return false;
    }
    return true;
}

// ---- Z height, white ink, UV ---------------------------------------------------------------------------

bool CMainBoardDoubleFiber::GetZHeightFromHardware(unsigned int*)
{
    KLOG_SCOPE();
    return Device_Check();
}

bool CMainBoardDoubleFiber::EnableZHeightSensor(bool)
{
    KLOG_SCOPE();
    return Device_Check();
}

bool CMainBoardDoubleFiber::SetWhiteInkCycling(unsigned short first, unsigned short, unsigned short third)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    if (!RegByte_Write(RegWhiteInkControl, static_cast<uint8_t>(third)) ||
        !m_pUsbDevice->USB_RegWordWrite(RegWhiteInkWord, first))
    {
        KLOG(Error) << "failure: white-ink cycle registers not written";
        return false;
    }
    return true;
}

bool CMainBoardDoubleFiber::DeviceWhiteInkstir(int first, int second)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    std::vector<SAddrInfo> batch;
    RegBatch_Add(batch, RegWhiteInkControl, static_cast<uint32_t>(first), 1);
    RegBatch_Add(batch, RegWhiteInkWord, static_cast<uint32_t>(second), 2);
    return RegBatch_Write(batch);
}

bool CMainBoardDoubleFiber::DeviceBeginWhiteInkLoopEx(int, int, int)
{
    KLOG_SCOPE();
    return Device_Check();
}

bool CMainBoardDoubleFiber::UVEffectiveRange_Set(unsigned int a, unsigned int b, unsigned int c, unsigned int d)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    std::vector<SAddrInfo> batch;
    const unsigned int values[] = {a, b, c, d};
    for (int i = 0; i < 4; ++i)
        RegBatch_Add(batch, static_cast<uint16_t>(RegUvRange + 4 * i), values[i], 4);
    return RegBatch_Write(batch);
}

// ---- sensors, warnings, automatic run --------------------------------------------------------------------

bool CMainBoardDoubleFiber::MotoY0GetRunPluseCount(unsigned int* count)
{
    KLOG_SCOPE();
    return Reg32_Read(RegYPulseCount, count);
}

bool CMainBoardDoubleFiber::MotoYTotalPlusClear()
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Pulse(RegXSelect, 0x80);
}

bool CMainBoardDoubleFiber::IsMotoYHardwareCtrlStop()
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Test(RegYHardwareStop, 0x20);
}

bool CMainBoardDoubleFiber::MotoYHadrwareCtrl(bool)
{
    return true;
}

bool CMainBoardDoubleFiber::GetPowerUpIndex(unsigned char& index)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    uint8_t marker = 0;
    if (!RegByte_Read(RegPowerUp, marker))
        return false;
    index = marker != 0x55 ? 1 : 0;
    return true;
}

bool CMainBoardDoubleFiber::SetPowerUpIndex()
{
    KLOG_SCOPE();
    return Device_Check() && RegByte_Write(RegPowerUp, 1);
}

bool CMainBoardDoubleFiber::ClearXMotoHitWaring()
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Pulse(RegXControl, 0x20);
}

bool CMainBoardDoubleFiber::CloseXMotoHitWaring()
{
    KLOG_SCOPE();
    return ControlBit_Set(RegXControl, 0x20, true);
}

// No register on this board: the operations answer true once a device is bound.
bool CMainBoardDoubleFiber::DeviceEnableZHeightSensor(bool)
{
    KLOG_SCOPE();
    return Device_Check();
}

bool CMainBoardDoubleFiber::DeviceMotoZSensorType_Set(unsigned char)
{
    KLOG_SCOPE();
    return Device_Check();
}

bool CMainBoardDoubleFiber::_MotoYSetAutoRun(bool)
{
    KLOG_SCOPE();
    return Device_Check();
}

bool CMainBoardDoubleFiber::DeviceClearStatus()
{
    KLOG_SCOPE();
    return Device_Check();
}

bool CMainBoardDoubleFiber::DeviceSetAutoRunCtrlMode(bool, unsigned char)
{
    KLOG_SCOPE();
    return Device_Check();
}

bool CMainBoardDoubleFiber::DeviceClearAutoRunCtrlDoneStatus()
{
    KLOG_SCOPE();
    return Device_Check();
}

bool CMainBoardDoubleFiber::SetOsimulWidth(unsigned short)
{
    KLOG_SCOPE();
    return Device_Check();
}

bool CMainBoardDoubleFiber::GetIaroundTimesAndEvenFlag(unsigned int*)
{
    KLOG_SCOPE();
    return Device_Check();
}

bool CMainBoardDoubleFiber::GetSimulStatus(bool*, bool*)
{
    KLOG_SCOPE();
    return Device_Check();
}

bool CMainBoardDoubleFiber::GetSimulIOStatus(bool*)
{
    KLOG_SCOPE();
    return Device_Check();
}

bool CMainBoardDoubleFiber::DevClearEvenFlag()
{
    KLOG_SCOPE();
    return Device_Check();
}

bool CMainBoardDoubleFiber::SetDevAutoPrintDir(bool)
{
    KLOG_SCOPE();
    return Device_Check();
}

bool CMainBoardDoubleFiber::ClearDevCounter(bool)
{
    KLOG_SCOPE();
    return Device_Check();
}

bool CMainBoardDoubleFiber::HardwarePicStart(bool)
{
    KLOG_SCOPE();
    return Device_Check();
}

bool CMainBoardDoubleFiber::MotoYGetJetPosi(long*, long*)
{
    KLOG_SCOPE();
    return Device_Check();
}

bool CMainBoardDoubleFiber::DeviceGetAutoRunCtrlStatus(unsigned char*)
{
    return true;
}

bool CMainBoardDoubleFiber::IsDoubleFiber()
{
    return true;
}

// ---- flash and input lines --------------------------------------------------------------------------------

bool CMainBoardDoubleFiber::Flash_Read(unsigned int address, unsigned char* buffer, int length)
{
    KLOG_SCOPE();
    return FlashBlock_Read(FlashBlock, address, buffer, length);
}

bool CMainBoardDoubleFiber::Flash_Write(unsigned int address, unsigned char* data, int length, bool flag)
{
    KLOG_SCOPE();
    return FlashBlock_Write(FlashBlock, address, data, length, flag);
}

bool CMainBoardDoubleFiber::InPutIO_polar_set(int input, ESensorTriggerType type)
{
    KLOG_SCOPE();
    // A line outside 0-12 writes its register back unchanged (mask 0).
    return ControlBit_Set(input < 8 ? RegInputPolarLow : RegInputPolarHigh, InputLine_Mask(input),
                          type == ESensorTriggerType::High);
}

bool CMainBoardDoubleFiber::InPutIO_status_get(int input, unsigned char& state)
{
    KLOG_SCOPE();
    bool set = false;
    if (!Bit_Read(input < 8 ? RegInputStatusLow : RegInputStatusHigh, InputLine_Mask(input), set))
        return false;
    if (InputLine_Mask(input) != 0)
        state = set ? 1 : 0;
    return true;
}
