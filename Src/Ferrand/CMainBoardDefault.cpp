// The default main board: register-access steps shared by both variants, and the status, panel,
// outputs, UV, white-ink, memory, sensor, counter, flash and input operations. The motors are in
// CMainBoardDefault_Motors.cpp.
#include "CMainBoardDefault.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "CCustomBoostLog.h"
#include "CDeviceException.h"
#include "CTiberonClock.h"

// ---- shared steps --------------------------------------------------------------------------------------------
CMainBoardDefault::~CMainBoardDefault() = default;

bool CMainBoardDefault::MotorRate_Compute(double speed, double acceleration, SMotorRate& rate)
{
    KLOG_SCOPE();
    // The board divides by the speed and takes the root of the acceleration: refuse what has no finite,
    // representable answer rather than writing a meaningless rate.
    constexpr double Int64Limit = 9223372036854775808.0;  // 2^63
    if (!std::isfinite(speed) || !(speed > 0.0))
    {
        KLOG(Error) << "failure: motor speed " << speed << " must be positive";
        return false;
    }
    if (!std::isfinite(acceleration) || acceleration < 0.0 || !(acceleration < Int64Limit))
    {
        KLOG(Error) << "failure: motor acceleration " << acceleration << " must be finite and not negative";
        return false;
    }
    const double value = std::sqrt(acceleration) * 50000000.0 * 65536.0 / speed / 255.0;
    if (!(value < Int64Limit))
    {
        KLOG(Error) << "failure: rate value of speed " << speed << " and acceleration " << acceleration
                    << " is out of range";
        return false;
    }
    rate.RateValue = static_cast<uint32_t>(static_cast<uint64_t>(static_cast<int64_t>(value)));
    rate.AccelerationWord = static_cast<uint16_t>(static_cast<uint64_t>(static_cast<int64_t>(acceleration)));
    return true;
}

bool CMainBoardDefault::Device_Check() const
{
    if (m_pUsbDevice != nullptr)
        return true;
    KLOG(Error) << "failure: no USB device bound to the main board";
    return false;
}

bool CMainBoardDefault::RegBit_Test(uint16_t address, uint8_t mask) const
{
    uint8_t value = 0;
    return RegByte_Read(address, value) && (value & mask) != 0;
}

bool CMainBoardDefault::RegBit_ClearIfSet(uint16_t address, uint8_t mask) const
{
    uint8_t value = 0;
    if (!RegByte_Read(address, value))
    {
        KLOG(Error) << "failure: read of register 0x" << std::hex << address;
        return false;
    }
    if ((value & mask) == 0)
        return true;
    if (!RegByte_Write(address, Bits_Apply(value, mask, false)))
    {
        KLOG(Error) << "failure: write of register 0x" << std::hex << address;
        return false;
    }
    return true;
}

bool CMainBoardDefault::RegBit_Pulse(uint16_t address, uint8_t mask, uint32_t hold_ms) const
{
    uint8_t value = 0;
    if (!RegByte_Read(address, value) || !RegByte_Write(address, Bits_Apply(value, mask, true)))
    {
        KLOG(Error) << "failure: raising bits 0x" << std::hex << int(mask) << " of register 0x" << address;
        return false;
    }
    if (hold_ms > 0)
        CTiberonClock::Sleep_ms(hold_ms);
    if (!RegByte_Write(address, Bits_Apply(value, mask, false)))
    {
        KLOG(Error) << "failure: dropping bits 0x" << std::hex << int(mask) << " of register 0x" << address;
        return false;
    }
    return true;
}

CMainBoardDefault::EWaitEnd CMainBoardDefault::State_Wait(const std::function<bool()>& reached, int polls,
                                                          uint32_t period_ms,
                                                          const std::function<bool()>& endEarly) const
{
    if (reached())
        return EWaitEnd::Reached;
    for (int spent = 0;; ++spent)
    {
        if (endEarly && endEarly())
            return EWaitEnd::Reached;
        if (!m_pUsbDevice->USB_GetLinkStatus())
            return EWaitEnd::LinkLost;
        if (spent >= polls)
            return EWaitEnd::TimedOut;
        CTiberonClock::Sleep_ms(period_ms);
        if (reached())
            return EWaitEnd::Reached;
    }
}

bool CMainBoardDefault::Motor_Wait(const std::function<bool()>& reached, int polls, uint32_t period_ms,
                                   const char* timeoutText, const std::function<bool()>& cleanup,
                                   const std::function<bool()>& endEarly) const
{
    switch (State_Wait(reached, polls, period_ms, endEarly))
    {
    case EWaitEnd::Reached:
        return true;
    case EWaitEnd::LinkLost:
        KLOG(Error) << "failure: USB link lost while waiting for the motor";
        return false;
    case EWaitEnd::TimedOut:
        break;
    }
    if (cleanup && !cleanup())
    {
        KLOG(Error) << "failure: clean-up after a motor wait ran out";
        return false;
    }
    if (timeoutText == nullptr)
        return true;
    KLOG(Error) << "failure: motor wait ran out: " << timeoutText;
    throw CDeviceException(timeoutText);
}

// ---- binding and status --------------------------------------------------------------------------------------
bool CMainBoardDefault::GetLinkAndStartPrintSignle(unsigned char* link, unsigned char* startPrint)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    *link = 0;
    *startPrint = 0;
    uint8_t value = 0;
    const bool ok = RegByte_Read(0x400E, value);
    *link = (value & 0x40) ? 1 : 0;
    *startPrint = (value & 0x80) ? 1 : 0;
    return ok;
}

bool CMainBoardDefault::SetUsbDriver(CUSBDeviceVirtual* device)
{
    KLOG_SCOPE();
    if (device == nullptr)
    {
        KLOG(Error) << "failure: no USB device to bind";
        return false;
    }
    m_pUsbDevice = device;
    return true;
}

bool CMainBoardDefault::IsDeviceInitializeDone()
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Test(0x4008, 0x10);
}

bool CMainBoardDefault::GetFiberLinkStatus(unsigned char* status)
{
    KLOG_SCOPE();
    return Device_Check() && m_pUsbDevice->USB_RegByteRead(0x400C, status);
}

bool CMainBoardDefault::GetOrgAtRight(bool* atRight)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    uint8_t value = 0;
    const bool ok = RegByte_Read(0x4009, value);
    *atRight = (value & 0x80) != 0;
    return ok;
}

bool CMainBoardDefault::DeviceSetAutoOfferInk(bool on)
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Change(0x4009, 0x02, on);
}

bool CMainBoardDefault::SetUSBLoopback(int on)
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Change(0x4008, 0x02, on != 0);
}

bool CMainBoardDefault::SetUSB3SerialPortExchang(int on)
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Change(0x4008, 0x01, on != 0);
}

bool CMainBoardDefault::GetControlPanelKeyCode(unsigned char* keyCode, unsigned char* valid)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    uint8_t control = 0;
    uint8_t key = 0;
    // Both bytes are written back below: never from a value that was not read.
    if (!RegByte_Read(0x4008, control) || !RegByte_Read(0x400D, key))
    {
        KLOG(Error) << "failure: reading the panel key latch";
        return false;
    }
    uint8_t code = 0xFF;
    if (key & 0x10)
    {
        control |= 0x04;  // acknowledge the latched key
        if (!RegByte_Write(0x4008, control))
        {
            KLOG(Error) << "failure: acknowledging the panel key";
            return false;
        }
        code = key & 0x0F;
    }
    *valid = 1;
    *keyCode = code;
    control &= static_cast<uint8_t>(~0x04);
    if (!RegByte_Write(0x4008, control))
    {
        KLOG(Error) << "failure: dropping the panel key acknowledge";
        return false;
    }
    return true;
}

bool CMainBoardDefault::ControlPanelKeyCode_clear()
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Pulse(0x4008, 0x04);
}

bool CMainBoardDefault::DeviceBreaker4SW_Uv0(bool on)
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Change(0x40E0, 0x10, on);
}

bool CMainBoardDefault::DeviceBreaker5SW_Uv1(bool on)
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Change(0x40E0, 0x20, on);
}

bool CMainBoardDefault::MB_DeviceIOControl(unsigned short ioNumber, unsigned char on)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    // Output n: register (0 = 0x401E, 1 = 0x401F) and bit; index 0 unused.
    struct SOutput
    {
        uint8_t Register;
        uint8_t Bit;
    };
    static constexpr SOutput Outputs[15] = {{0, 0}, {0, 7}, {0, 6}, {0, 5}, {0, 4}, {0, 3}, {0, 2}, {0, 1},
                                            {0, 0}, {1, 2}, {1, 1}, {1, 0}, {1, 5}, {1, 6}, {1, 7}};
    uint8_t bytes[2] = {0, 0};
    if (!RegByte_Read(0x401E, bytes[0]) || !RegByte_Read(0x401F, bytes[1]))
    {
        KLOG(Error) << "failure: reading the drive outputs";
        return false;
    }
    if (ioNumber >= 1 && ioNumber <= 14)
    {
        const SOutput& output = Outputs[ioNumber];
        bytes[output.Register] = Bits_Apply(bytes[output.Register], static_cast<uint8_t>(1u << output.Bit), on != 0);
    }
    if (!RegByte_Write(0x401E, bytes[0]) || !RegByte_Write(0x401F, bytes[1]))
    {
        KLOG(Error) << "failure: writing the drive outputs";
        return false;
    }
    return true;
}

bool CMainBoardDefault::IsThePaperExist()
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Test(0x400E, 0x20);
}

bool CMainBoardDefault::GetPaperStatus(bool* present)
{
    KLOG_SCOPE();
    *present = IsThePaperExist();
    return true;
}

bool CMainBoardDefault::GetPaperStatus2(bool* present)
{
    KLOG_SCOPE();
    *present = IsThePaperExist();
    return true;
}

bool CMainBoardDefault::HeadBoardExchang_doublefirber(int index)
{
    return true;
}

// ---- print-data memory and register reads ----------------------------------------------------------------------
bool CMainBoardDefault::GetSDRAMAvailableMemory(unsigned int* freeBytes, unsigned int memoryCount)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    uint32_t writeAddress = 0;
    uint32_t readAddress = 0;
    // The print sender plans its bands from this figure: both pointers must be real.
    if (!m_pUsbDevice->USB_RegDWordRead(0x4040, &writeAddress) || !m_pUsbDevice->USB_RegDWordRead(0x4044, &readAddress))
    {
        KLOG(Error) << "failure: reading the print-data memory pointers";
        return false;
    }
    // Unsigned 32-bit arithmetic, wrapping as the board's pointers do.
    *freeBytes = writeAddress < readAddress ? readAddress - writeAddress
                                            : memoryCount * m_nSingleDDRSize - writeAddress + readAddress;
    return true;
}

bool CMainBoardDefault::GetSDRAMReadAddr(unsigned int* address)
{
    KLOG_SCOPE();
    return Device_Check() && m_pUsbDevice->USB_RegDWordRead(0x4044, address);
}

bool CMainBoardDefault::GetSDRAMWriteAddr(unsigned int* address)
{
    KLOG_SCOPE();
    return Device_Check() && m_pUsbDevice->USB_RegDWordRead(0x4040, address);
}

bool CMainBoardDefault::GetDDrDataReadWriteAddr(unsigned int* writeAddress, unsigned int* readAddress)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    if (!m_pUsbDevice->USB_RegDWordRead(0x4040, writeAddress) || !m_pUsbDevice->USB_RegDWordRead(0x4044, readAddress))
    {
        KLOG(Error) << "failure: reading the print-data memory pointers";
        return false;
    }
    return true;
}

bool CMainBoardDefault::GetRegMBStatus3Value(unsigned char* value)
{
    KLOG_SCOPE();
    return Device_Check() && m_pUsbDevice->USB_RegByteRead(0x400F, value);
}

bool CMainBoardDefault::GetRegMBCtrl3Value(unsigned char* value)
{
    KLOG_SCOPE();
    return Device_Check() && m_pUsbDevice->USB_RegByteRead(0x400B, value);
}

bool CMainBoardDefault::GetMBRegGroupInfo(unsigned char* buffer, int count)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    if (count < 0 || (buffer == nullptr && count > 0))
    {
        KLOG(Error) << "failure: register group of " << count << " bytes refused";
        return false;
    }
    const int bytes = std::min(count, 256);
    if (bytes == 0)
        return true;
    if (!m_pUsbDevice->USB_ReadBytes(0x4000, buffer, bytes))
    {
        KLOG(Error) << "failure: reading the register group";
        return false;
    }
    return true;
}

bool CMainBoardDefault::GetRegMBCtrl0Value(unsigned char* value)
{
    KLOG_SCOPE();
    return Device_Check() && m_pUsbDevice->USB_RegByteRead(0x4008, value);
}

bool CMainBoardDefault::SetControlPanelOnLineOrOffLine(unsigned char state)
{
    KLOG_SCOPE();
    return Device_Check() && RegByte_Write(0x4001, state);
}

bool CMainBoardDefault::GetZHeightFromHardware(unsigned int* height)
{
    KLOG_SCOPE();
    return Device_Check() && m_pUsbDevice->USB_RegDWordRead(0x40E8, height);
}

bool CMainBoardDefault::SetZHeightFromHardware(unsigned int height)
{
    KLOG_SCOPE();
    return Device_Check();
}

bool CMainBoardDefault::EnableZHeightSensor(bool on)
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Change(0x40C2, 0x80, on);
}

// ---- white ink, UV ------------------------------------------------------------------------------------------
bool CMainBoardDefault::SetWhiteInkCycling(unsigned short first, unsigned short second, unsigned short third)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    if (!RegByte_Write(0x40C3, static_cast<uint8_t>(third)) || !m_pUsbDevice->USB_RegWordWrite(0x40C4, first) ||
        !m_pUsbDevice->USB_RegWordWrite(0x40C6, second))
    {
        KLOG(Error) << "failure: writing the white-ink cycling values";
        return false;
    }
    return true;
}

bool CMainBoardDefault::DeviceWhiteInkstir(int first, int second)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    std::vector<SAddrInfo> batch;
    RegBatch_Add(batch, 0x40C3, static_cast<uint32_t>(first), 1);
    RegBatch_Add(batch, 0x40C4, static_cast<uint32_t>(second), 2);
    return RegBatch_Write(batch);
}

bool CMainBoardDefault::DeviceWhiteInkloop(int first, int second, bool on)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    uint8_t value = 0;
    // 0x4A0F also holds input polarities: never rewrite it from a failed read.
    if (!RegByte_Read(0x4A0F, value))
    {
        KLOG(Error) << "failure: reading the white-ink loop register";
        return false;
    }
    std::vector<SAddrInfo> batch;
    RegBatch_Add(batch, 0x4A0F, Bits_Apply(value, 0x20, on), 1);
    RegBatch_Add(batch, 0x4078, on ? static_cast<uint32_t>(first) : 0u, 1);
    RegBatch_Add(batch, 0x4079, on ? static_cast<uint32_t>(second) : 0u, 2);
    return RegBatch_Write(batch);
}

bool CMainBoardDefault::WhiteInkloop_get()
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    uint8_t value = 0;
    if (!RegByte_Read(0x4A0F, value))
    {
        KLOG(Error) << "failure: reading the white-ink loop register";
        return false;
    }
    return (value & 0x20) != 0;
}

bool CMainBoardDefault::DeviceBeginWhiteInkLoopEx(int first, int second, int third)
{
    KLOG_SCOPE();
    if (!Device_Check() || !RegBit_Change(0x400B, 0x20, true))
        return false;
    if (!RegByte_Write(0x40D6, static_cast<uint8_t>(second)) || !RegByte_Write(0x40D5, static_cast<uint8_t>(first)))
    {
        KLOG(Error) << "failure: writing the white-ink circulation values";
        return false;
    }
    return true;
}

bool CMainBoardDefault::UVIOStatusSwitch(bool on)
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Change(0x400A, 0x20, on);
}

bool CMainBoardDefault::UVEffectiveRange_Set(unsigned int a, unsigned int b, unsigned int c, unsigned int d)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    std::vector<SAddrInfo> batch;
    RegBatch_Add(batch, 0x4060, a, 4);
    RegBatch_Add(batch, 0x4064, b, 4);
    RegBatch_Add(batch, 0x4068, c, 4);
    RegBatch_Add(batch, 0x406C, d, 4);
    return RegBatch_Write(batch);
}

bool CMainBoardDefault::DeviceGetInitializeStatus(unsigned char* done)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    uint8_t value = 0;
    const bool ok = RegByte_Read(0x4008, value);
    *done = (ok && (value & 0x10)) ? 1 : 0;
    return ok;
}

bool CMainBoardDefault::GetMBLogicVersion(unsigned char* version)
{
    KLOG_SCOPE();
    return Device_Check() && m_pUsbDevice->USB_RegBytesRead(0x40F0, version, 16);
}

bool CMainBoardDefault::GetExtraRegKeyValue(unsigned char* value)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    uint8_t key = 0;
    const bool ok = RegByte_Read(0x400D, key);
    *value = key & 0x0F;
    return ok;
}

bool CMainBoardDefault::DeviceEnableTestMode(bool on, float frequency)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    int divider = 0;
    if (on)
    {
        // The divider is computed in single precision, as the board's firmware expects.
        const float quotient = 50000000.0f / frequency;
        if (!(frequency > 0.0f) || !(quotient < 2147483648.0f))
        {
            KLOG(Error) << "failure: test-mode frequency " << frequency << " refused";
            return false;
        }
        divider = static_cast<int>(quotient);
    }
    if (!RegBit_Change(0x400A, 0x0C, on))
        return false;
    if (on && !m_pUsbDevice->USB_RegWordWrite(0x40A4, static_cast<uint16_t>(divider)))
    {
        KLOG(Error) << "failure: writing the test-mode divider";
        return false;
    }
    return true;
}

bool CMainBoardDefault::GetSDRAMSizeIndex(unsigned char* index)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    uint8_t value = 0;
    const bool ok = RegByte_Read(0x4009, value);
    *index = value & 0x01;
    return ok;
}

bool CMainBoardDefault::DataClear()
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Pulse(0x4008, 0x40);
}

bool CMainBoardDefault::DDrDataRead(unsigned char* buffer, unsigned int length)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    if (static_cast<uint64_t>(length) > static_cast<uint64_t>(INT_MAX) || buffer == nullptr)
    {
        KLOG(Error) << "failure: print-data read of " << length << " bytes refused";
        return false;
    }
    return m_pUsbDevice->USB_DataRead(buffer, static_cast<int>(length));
}

bool CMainBoardDefault::DDrDataReadFast(unsigned char* buffer, unsigned int length)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    if (static_cast<uint64_t>(length) > static_cast<uint64_t>(INT_MAX) || buffer == nullptr)
    {
        KLOG(Error) << "failure: print-data read of " << length << " bytes refused";
        return false;
    }
    return m_pUsbDevice->USB_DataReadSpeed(buffer, static_cast<int>(length));
}

// ---- sensors, warnings, automatic run ----------------------------------------------------------------------
bool CMainBoardDefault::IsTheCheckHighSensorTriggerOn()
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Test(0x40B3, 0x10);
}

bool CMainBoardDefault::IsMacSimulatePrinting()
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    uint8_t first = 0;
    uint8_t second = 0;
    if (!RegByte_Read(0x4ACA, first) || !RegByte_Read(0x4ACB, second))
    {
        KLOG(Error) << "failure: reading the simulated-printing markers";
        return false;
    }
    return first == 0xAB && second == 0xAB;
}

bool CMainBoardDefault::IsNeglectMacInitialing()
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    uint8_t marker = 0;
    if (!RegByte_Read(0x4AC9, marker))
    {
        KLOG(Error) << "failure: reading the skip-initialisation marker";
        return false;
    }
    return marker == 0xBC;
}

bool CMainBoardDefault::GetPowerUpIndex(unsigned char& index)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    uint8_t value = 0;
    const bool ok = RegByte_Read(0x4004, value);
    index = value & 0x0F;
    return ok;
}

bool CMainBoardDefault::SetPowerUpIndex()
{
    KLOG_SCOPE();
    return Device_Check() && RegByte_Write(0x4004, 1);
}

bool CMainBoardDefault::GetZTestHighValue(unsigned int* height)
{
    KLOG_SCOPE();
    return Device_Check() && m_pUsbDevice->USB_RegDWordRead(0x40E8, height);
}

bool CMainBoardDefault::DeviceEnableZHeightSensor(bool on)
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Change(0x40C1, 0x80, on);
}

bool CMainBoardDefault::DeviceMotoZSensorType_Set(unsigned char type)
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Change(0x40C1, 0x40, type == 0);
}

bool CMainBoardDefault::IsXMotoHitWaring()
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Test(0x400F, 0x20);
}

bool CMainBoardDefault::ClearXMotoHitWaring()
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Pulse(0x40C0, 0x01);
}

bool CMainBoardDefault::CloseXMotoHitWaring()
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Change(0x40C0, 0x01, true);
}

bool CMainBoardDefault::_MotoYSetAutoRun(bool on)
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Change(0x40A1, 0x80, on);
}

bool CMainBoardDefault::DeviceClearStatus()
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Pulse(0x40E4, 0x04, 1);
}

bool CMainBoardDefault::DeviceSetAutoRunCtrlMode(bool on, unsigned char unused)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    uint8_t value = 0;
    if (!RegByte_Read(0x40E4, value))
    {
        KLOG(Error) << "failure: reading the automatic-run control";
        return false;
    }
    if (on)
        return RegByte_Write(0x40E4, static_cast<uint8_t>(value | 0x01));
    // Off: drop the done status first and give the board time to settle before leaving the mode.
    if (!RegByte_Write(0x40E4, static_cast<uint8_t>(value & ~0x08)))
    {
        KLOG(Error) << "failure: clearing the automatic-run done status";
        return false;
    }
    CTiberonClock::Sleep_ms(100);
    return RegByte_Write(0x40E4, static_cast<uint8_t>(value & ~0x09));
}

bool CMainBoardDefault::DeviceClearAutoRunCtrlDoneStatus()
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Change(0x40E4, 0x08, false);
}

bool CMainBoardDefault::DeviceGetAutoRunCtrlStatus(unsigned char* status)
{
    KLOG_SCOPE();
    return Device_Check() && m_pUsbDevice->USB_RegByteRead(0x40E5, status);
}

bool CMainBoardDefault::IsDoubleFiber()
{
    return false;
}

// ---- simulation and counters ----------------------------------------------------------------------------------
bool CMainBoardDefault::SetOsimulWidth(unsigned short width)
{
    KLOG_SCOPE();
    return Device_Check() && m_pUsbDevice->USB_RegWordWrite(0x401C, width);
}

bool CMainBoardDefault::GetIaroundTimesAndEvenFlag(unsigned int* value)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    uint32_t read = 0;
    if (!m_pUsbDevice->USB_RegDWordRead(0x40D8, &read))
        return false;
    *value = read;
    return true;
}

bool CMainBoardDefault::GetSimulStatus(bool* first, bool* second)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    uint8_t value = 0;
    if (!RegByte_Read(0x40E6, value))
    {
        KLOG(Error) << "failure: reading the simulation status";
        return false;
    }
    *first = (value & 0x02) != 0;
    *second = (value & 0x01) != 0;
    return true;
}

bool CMainBoardDefault::GetSimulIOStatus(bool* on)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    uint8_t value = 0;
    const bool ok = RegByte_Read(0x40E6, value);
    *on = ok && (value & 0x04) != 0;
    return ok;
}

bool CMainBoardDefault::DevClearEvenFlag()
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Pulse(0x40E4, 0x04, 10);
}

bool CMainBoardDefault::SetYMarginPos(unsigned int position)
{
    KLOG_SCOPE();
    return Device_Check() && m_pUsbDevice->USB_RegDWordWrite(0x40AC, position);
}

bool CMainBoardDefault::SetDevAutoPrintDir(bool dir)
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Change(0x40E4, 0x80, !dir);
}

bool CMainBoardDefault::ClearDevCounter(bool on)
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Change(0x40E4, 0x02, on);
}

bool CMainBoardDefault::HardwarePicStart(bool start)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    uint8_t value = 0;
    if (!RegByte_Read(0x40E4, value))
    {
        KLOG(Error) << "failure: reading the automatic-run control";
        return false;
    }
    const uint8_t low = value & static_cast<uint8_t>(~0x01);
    if (!RegByte_Write(0x40E4, low))
    {
        KLOG(Error) << "failure: dropping the picture start";
        return false;
    }
    // A rising edge starts the picture, so bit 0 always goes low first.
    return !start || RegByte_Write(0x40E4, static_cast<uint8_t>(low | 0x01));
}

bool CMainBoardDefault::WriteCurPassNumToHardware(unsigned short pass)
{
    KLOG_SCOPE();
    return Device_Check() && m_pUsbDevice->USB_RegWordWrite(0x40CC, pass);
}

bool CMainBoardDefault::DeviceGetLogicPrintPassCount(unsigned short* count)
{
    KLOG_SCOPE();
    return Device_Check() && m_pUsbDevice->USB_RegWordRead(0x40E2, count);
}

bool CMainBoardDefault::Check4010PrintEnd()
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    uint8_t value = 0;
    return RegByte_Read(0x4010, value) && (value & 0x80) == 0;
}

bool CMainBoardDefault::GetUniformSpeedTime(unsigned int* time)
{
    KLOG_SCOPE();
    return Device_Check() && m_pUsbDevice->USB_RegDWordRead(0x4078, time);
}

bool CMainBoardDefault::GetAccDistancTimes(unsigned int* distance)
{
    KLOG_SCOPE();
    return Device_Check() && m_pUsbDevice->USB_RegDWordRead(0x40A8, distance);
}

bool CMainBoardDefault::MotoYGetJetPosi(long* first, long* second)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    uint8_t value = 0;
    if (!RegByte_Read(0x40A5, value))
    {
        KLOG(Error) << "failure: reading the camera-trigger mode";
        return false;
    }
    // A rising edge on bit 0 latches both positions.
    if (!RegByte_Write(0x40A5, static_cast<uint8_t>(value & ~0x01)) ||
        !RegByte_Write(0x40A5, static_cast<uint8_t>(value | 0x01)))
    {
        KLOG(Error) << "failure: latching the jet positions";
        return false;
    }
    uint32_t raw[2] = {0, 0};
    if (!m_pUsbDevice->USB_RegDWordRead(0x40AC, &raw[0]) || !m_pUsbDevice->USB_RegDWordRead(0x40DC, &raw[1]))
        return false;
    // Stored with an offset of 2^31: inverting bit 31 gives the signed position.
    *first = static_cast<int32_t>(raw[0] ^ 0x80000000u);
    *second = static_cast<int32_t>(raw[1] ^ 0x80000000u);
    return true;
}

bool CMainBoardDefault::MotorZGetPos(unsigned int* position)
{
    KLOG_SCOPE();
    return Device_Check() && m_pUsbDevice->USB_RegDWordRead(0x40E8, position);
}

bool CMainBoardDefault::SetTrigger(unsigned char selector, int value)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    switch (selector)
    {
    case 0:
    case 2:
        return RegByte_Write(0x40A5, 0x7C);
    case 1:
        return RegByte_Write(0x40A5, 0x81);
    case 3:
        return RegByte_Write(0x40A5, 0x82);
    case 6:
        return m_pUsbDevice->USB_RegDWordWrite(0x40A8, static_cast<uint32_t>(value));
    case 7:
        return m_pUsbDevice->USB_RegDWordWrite(0x40AC, static_cast<uint32_t>(value));
    case 8:
        return m_pUsbDevice->USB_RegWordWrite(0x40A6, static_cast<uint16_t>(value));
    default:
        return false;
    }
}

// ---- flash --------------------------------------------------------------------------------------------------------
bool CMainBoardDefault::FlashBusy_Wait(uint16_t statusAddress) const
{
    // Each poll is a USB round trip, so no pause between them; the deadline bounds a board that stays busy.
    const auto deadline = CTiberonClock::now() + std::chrono::milliseconds(FlashBusyDeadline_ms);
    for (;;)
    {
        // Taken before the read: a poller descheduled past the deadline still reads the board once more.
        const bool late = CTiberonClock::now() >= deadline;
        if (!m_pUsbDevice->USB_GetLinkStatus())
        {
            KLOG(Error) << "failure: USB link lost while the flash was busy";
            return false;
        }
        uint8_t status = 0;
        if (!RegByte_Read(statusAddress, status))
        {
            KLOG(Error) << "failure: reading the flash status 0x" << std::hex << statusAddress;
            return false;
        }
        if ((status & 0x01) == 0)
            return true;
        if (late)
        {
            KLOG(Error) << "failure: flash still busy after " << FlashBusyDeadline_ms << " ms";
            return false;
        }
    }
}

bool CMainBoardDefault::FlashBlock_Read(uint16_t blockBase, unsigned int address, unsigned char* buffer,
                                        int length) const
{
    if (!Device_Check())
        return false;
    if (length < 1 || buffer == nullptr)
    {
        KLOG(Error) << "failure: flash read of " << length << " bytes refused";
        return false;
    }
    const uint16_t statusAddress = static_cast<uint16_t>(blockBase + 6);
    for (int offset = 0; offset < length;)
    {
        const int chunk = std::min(length - offset, FlashChunk);
        uint8_t flashAddress[3] = {static_cast<uint8_t>(address), static_cast<uint8_t>(address >> 8),
                                   static_cast<uint8_t>(address >> 16)};
        if (!FlashBusy_Wait(statusAddress))
            return false;
        if (!m_pUsbDevice->USB_RegBytesWrite(static_cast<uint16_t>(blockBase + 3), flashAddress, 3) ||
            !m_pUsbDevice->USB_RegWordWrite(static_cast<uint16_t>(blockBase + 1), static_cast<uint16_t>(chunk - 1)) ||
            !RegByte_Write(blockBase, 0x01))
        {
            KLOG(Error) << "failure: flash read command at 0x" << std::hex << address;
            return false;
        }
        // The window holds the chunk only once the board has finished the command.
        if (!FlashBusy_Wait(statusAddress))
            return false;
        if (!m_pUsbDevice->USB_ReadBytes(FlashWindow, buffer + offset, chunk))
        {
            KLOG(Error) << "failure: reading the flash window for 0x" << std::hex << address;
            return false;
        }
        offset += chunk;
        address += static_cast<unsigned int>(chunk);
    }
    return true;
}

bool CMainBoardDefault::FlashBlock_Write(uint16_t blockBase, unsigned int address, unsigned char* data, int length,
                                         bool flag) const
{
    if (!Device_Check())
        return false;
    if (length < 1 || data == nullptr)
    {
        KLOG(Error) << "failure: flash write of " << length << " bytes refused";
        return false;
    }
    for (int offset = 0; offset < length;)
    {
        const int chunk = std::min(length - offset, FlashChunk);
        uint8_t flashAddress[3] = {static_cast<uint8_t>(address), static_cast<uint8_t>(address >> 8),
                                   static_cast<uint8_t>(address >> 16)};
        uint8_t count[2] = {static_cast<uint8_t>(chunk - 1), static_cast<uint8_t>((chunk - 1) >> 8)};
        // The window may be filled only once the previous command has finished.
        if (!FlashBusy_Wait(static_cast<uint16_t>(blockBase + 6)))
            return false;
        if (!m_pUsbDevice->USB_RegBytesWrite_M(FlashWindow, data + offset, chunk) ||
            !m_pUsbDevice->USB_RegBytesWrite_M(static_cast<uint16_t>(blockBase + 3), flashAddress, 3) ||
            !m_pUsbDevice->USB_RegBytesWrite_M(static_cast<uint16_t>(blockBase + 1), count, 2) ||
            !RegByte_Write(blockBase, flag ? 0x1D : 0x11))
        {
            KLOG(Error) << "failure: flash write command at 0x" << std::hex << address;
            return false;
        }
        offset += chunk;
        address += static_cast<unsigned int>(chunk);
    }
    return true;
}

bool CMainBoardDefault::Flash_Read(unsigned int address, unsigned char* buffer, int length)
{
    KLOG_SCOPE();
    return FlashBlock_Read(0x40D0, address, buffer, length);
}

bool CMainBoardDefault::Flash_Write(unsigned int address, unsigned char* data, int length, bool flag)
{
    KLOG_SCOPE();
    return FlashBlock_Write(0x40D0, address, data, length, flag);
}

// ---- input lines ----------------------------------------------------------------------------------------------
ESensorTriggerType CMainBoardDefault::TrayLimit_polar_get()
{
    KLOG_SCOPE();
    if (!Device_Check())
        return ESensorTriggerType::High;  // as for two failed reads
    uint8_t polarity = 0;
    uint8_t tray = 0;
    RegByte_Read(0x4A0E, polarity);  // a failed read counts as 0 bits
    RegByte_Read(0x40C0, tray);
    return ((polarity >> 6) & 1) == ((tray >> 5) & 1) ? ESensorTriggerType::High : ESensorTriggerType::Low;
}

bool CMainBoardDefault::InPutIO_polar_set(int input, ESensorTriggerType type)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    const uint16_t address = input < 8 ? 0x4A0E : 0x4A0F;
    uint8_t value = 0;
    if (!RegByte_Read(address, value))
    {
        KLOG(Error) << "failure: reading the input polarity 0x" << std::hex << address;
        return false;
    }
    if (input >= 0 && input <= 12)
        value = Bits_Apply(value, static_cast<uint8_t>(1u << (input % 8)), type == ESensorTriggerType::High);
    if (!RegByte_Write(address, value))
    {
        KLOG(Error) << "failure: writing the input polarity 0x" << std::hex << address;
        return false;
    }
    return true;
}

bool CMainBoardDefault::InPutIO_status_get(int input, unsigned char& state)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    const uint16_t address = input < 8 ? 0x4A0C : 0x4A0D;
    uint8_t value = 0;
    if (!RegByte_Read(address, value))
    {
        KLOG(Error) << "failure: reading the input states 0x" << std::hex << address;
        return false;
    }
    // States count their bits from the top: input 0 is bit 7 of 0x4A0C, input 8 bit 7 of 0x4A0D.
    if (input >= 0 && input <= 12)
        state = (value >> (7 - input % 8)) & 1;
    return true;
}

bool CMainBoardDefault::InPutIO_inkbagstatus_get(unsigned short& status)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    uint8_t high = 0;
    uint8_t low = 0;
    if (!RegByte_Read(0x4072, high) || !RegByte_Read(0x4073, low))
    {
        KLOG(Error) << "failure: reading the ink-bag status";
        return false;
    }
    status = static_cast<unsigned short>((high << 8) | low);
    return true;
}

bool CMainBoardDefault::InPutIO_inkbagAlarm_clear()
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Pulse(0x4008, 0x08, 10);
}
