// The double-fibre head board: the default board's register operations repeated on every fibre block.
#include "CHeadBoardDoubleFiber.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "CCustomBoostLog.h"
#include "HeadBoard_I3200.h"
#include "WaveInfo.h"

namespace
{
constexpr uint16_t RegCtrl = 0x4108;
constexpr uint16_t RegTestMode = 0x4109;
constexpr uint16_t RegCtrl3 = 0x410B;
constexpr uint16_t RegPower = 0x4110;
constexpr uint16_t RegWaveSelect = 0x4120;
constexpr uint16_t RegMicroSpitPeriod = 0x4128;
constexpr uint16_t RegRangeStart = 0x412C;
constexpr uint16_t RegRangeEnd = 0x412E;
constexpr uint16_t RegStart = 0x4130;
constexpr uint16_t RegFireCount = 0x4134;
constexpr uint16_t RegPosition = 0x413C;
constexpr uint16_t RegJetout = 0x4144;
constexpr uint16_t RegDataChannel = 0x4160;
constexpr uint16_t RegLatchedPosition = 0x417C;
constexpr uint16_t RegMonitor = 0x4180;
constexpr uint16_t RegWaveAddress = 0x41C0;
constexpr uint16_t RegWaveData = 0x41C2;
constexpr uint16_t RegWaveBank = 0x41C3;
constexpr int MonitorTextSize = 260;

using Bytes = CFiberBlockSteps::Bytes;

uint16_t At(uint16_t reg, int fibre)
{
    return CFiberBlockSteps::At(reg, fibre);
}

// Fibre 0's register of index 1-8 of a map, fibre 1's for 9-16, 0x4162 otherwise.
uint16_t OffsetRegister_Pair(const uint16_t (&map)[8], int index, int perFibre)
{
    if (index < 1 || index > 2 * perFibre)
        return 0x4162;
    const int fibre = (index - 1) / perFibre;
    return At(map[(index - 1) % perFibre], fibre);
}
} // namespace

CHeadBoardDoubleFiber::CHeadBoardDoubleFiber(uint32_t headTypeId, uint32_t headCount)
    : CHeadBoardDefault(headTypeId, headCount)
{
}

uint16_t CHeadBoardDoubleFiber::OffsetRegister_N(int index)
{
    static constexpr uint16_t map[8] = {0x4162, 0x4170, 0x4194, 0x4196, 0x4198, 0x419A, 0x419C, 0x419E};
    return OffsetRegister_Pair(map, index, 8);
}

uint16_t CHeadBoardDoubleFiber::OffsetRegister_G(int index)
{
    static constexpr uint16_t map[8] = {0x4162, 0x4170, 0x4172, 0x4174, 0x41B8, 0x41BA, 0x41BC, 0x41BE};
    return OffsetRegister_Pair(map, index, 8);
}

uint16_t CHeadBoardDoubleFiber::OffsetRegister_E(int index)
{
    static constexpr uint16_t map[8] = {0x4162, 0x4170, 0x4172, 0x4174};
    return OffsetRegister_Pair(map, index, 4);
}

// ---- shared steps -----------------------------------------------------------------------------------------
bool CHeadBoardDoubleFiber::FiberBits_Update(uint16_t reg, uint8_t clearMask, uint8_t setMask) const
{
    const CFiberBlockSteps fibers = Fibers();
    Bytes values{};
    if (!fibers.Bytes_Read(reg, values))
    {
        KLOG(Error) << "failure: read of register 0x" << std::hex << reg << " on every fibre";
        return false;
    }
    if (!fibers.Bytes_Write(reg, fibers.Bits_Apply(values, clearMask, setMask)))
    {
        KLOG(Error) << "failure: write of register 0x" << std::hex << reg << " on every fibre";
        return false;
    }
    return true;
}

bool CHeadBoardDoubleFiber::FiberBits_UpdateLast(uint16_t reg, uint8_t clearMask, uint8_t setMask) const
{
    const CFiberBlockSteps fibers = Fibers();
    Bytes values{};
    if (!fibers.Bytes_Read(reg, values))
    {
        KLOG(Error) << "failure: read of register 0x" << std::hex << reg << " on every fibre";
        return false;
    }
    values = fibers.Bits_Apply(values, clearMask, setMask);
    if (!fibers.Bytes_Write(reg, values, true))
    {
        KLOG(Error) << "failure: write of register 0x" << std::hex << reg << " on every fibre";
        return false;
    }
    return fibers.Bytes_WriteLast(reg, values);
}

bool CHeadBoardDoubleFiber::FiberBits_Pulse(uint16_t reg, uint8_t mask) const
{
    const CFiberBlockSteps fibers = Fibers();
    Bytes values{};
    if (!fibers.Bytes_Read(reg, values) || !fibers.Bytes_Write(reg, values = fibers.Bits_Apply(values, 0, mask)) ||
        !fibers.Bytes_Write(reg, fibers.Bits_Apply(values, mask, 0)))
    {
        KLOG(Error) << "failure: pulse of bits 0x" << std::hex << int(mask) << " of register 0x" << reg
                    << " on every fibre";
        return false;
    }
    return true;
}

bool CHeadBoardDoubleFiber::FiberValue_Write(uint16_t reg, uint32_t value, int width, const char* what) const
{
    if (Fibers().Value_Write(reg, value, width))
        return true;
    KLOG(Error) << "failure: write of the " << what << " on every fibre";
    return false;
}

int CHeadBoardDoubleFiber::WaveFiber_Get() const
{
    // The voltage index holds the bank chosen last; bank b lies on fibre b / banks-per-fibre.
    const SFiberLayout& layout = Layout();
    if (m_nVoltageIndex < 0)
        return 0;
    return std::min(m_nVoltageIndex / layout.BanksPerFiber, layout.Fibers - 1);
}

// ---- fibre blocks and pass control -------------------------------------------------------------------------
bool CHeadBoardDoubleFiber::DeviceGetJetoutTotal(unsigned int* total)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    std::array<uint32_t, CFiberBlockSteps::MaxFibers> counts{};
    if (total == nullptr || !Fibers().Values_Read(RegJetout, 4, counts))
    {
        KLOG(Error) << "failure: read of the jet-out counts";
        return false;
    }
    uint32_t sum = 0;
    for (uint32_t count : counts)
        sum += count;  // modulo 2^32, unused fibres read 0
    *total = sum;
    return true;
}

bool CHeadBoardDoubleFiber::CloseMicroSpit()
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    const CFiberBlockSteps fibers = Fibers();
    Bytes a{};
    Bytes b{};
    for (int f = 0; f < fibers.Count(); ++f)
    {
        if (!RegByte_Read(At(RegCtrl, f), a[f]) || !RegByte_Read(At(RegCtrl3, f), b[f]))
        {
            KLOG(Error) << "failure: read of the control registers of fibre " << f;
            return false;
        }
    }
    // The fire count goes to 0 on every fibre (the single-link board writes 1).
    b = fibers.Bits_Apply(b, 0x81, 0);
    std::vector<SAddrInfo> first;
    fibers.Batch_Add(first, RegFireCount, 0, 4);
    fibers.Batch_Add(first, RegCtrl3, b);
    if (!RegBatch_Write(first))
        return false;
    b = fibers.Bits_Apply(b, 0, 0x4E);
    a = fibers.Bits_Apply(a, 0, 0x04);
    std::vector<SAddrInfo> second;
    fibers.Batch_Add(second, RegCtrl3, b);
    fibers.Batch_Add(second, RegCtrl, a);
    if (!RegBatch_Write(second))
        return false;
    b = fibers.Bits_Apply(b, 0x40, 0);
    a = fibers.Bits_Apply(a, 0x04, 0);
    std::vector<SAddrInfo> third;
    fibers.Batch_Add(third, RegCtrl3, b);
    fibers.Batch_Add(third, RegCtrl, a);
    return RegBatch_Write(third);
}

bool CHeadBoardDoubleFiber::CloseMicroSpitEx()
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    const CFiberBlockSteps fibers = Fibers();
    Bytes a{};
    Bytes b{};
    for (int f = 0; f < fibers.Count(); ++f)
    {
        if (!RegByte_Read(At(RegCtrl3, f), b[f]) || !RegByte_Read(At(RegCtrl, f), a[f]))
        {
            KLOG(Error) << "failure: read of the control registers of fibre " << f;
            return false;
        }
    }
    // C keeps bits 4 and 5, sets bits 1-3 and 6 and clears the rest.
    const Bytes c = fibers.Bits_Apply(b, 0xCF, 0x4E);
    std::vector<SAddrInfo> batch;
    fibers.Batch_Add(batch, RegFireCount, 0, 4);
    fibers.Batch_Add(batch, RegCtrl3, c);
    fibers.Batch_Add(batch, RegCtrl, fibers.Bits_Apply(a, 0, 0x04));
    fibers.Batch_Add(batch, RegCtrl3, fibers.Bits_Apply(c, 0x40, 0));
    fibers.Batch_Add(batch, RegCtrl, fibers.Bits_Apply(a, 0x04, 0));
    return RegBatch_Write(batch);
}

bool CHeadBoardDoubleFiber::DeviceSetMicroSpit(unsigned short frequency)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    DeviceSetDataChannel(2);  // its result does not stop the micro-spit
    if (!FiberValue_Write(RegMicroSpitPeriod, MicroSpit_Period(frequency), 4, "micro-spit period"))
        return false;
    if (!DeviceSetData(true, 0, 1))
    {
        KLOG(Error) << "failure: print data of the micro-spit";
        return false;
    }
    const CFiberBlockSteps fibers = Fibers();
    Bytes ctrl{};
    if (!fibers.Bytes_Read(RegCtrl3, ctrl) || !fibers.Bytes_Write(RegCtrl3, ctrl = fibers.Bits_Apply(ctrl, 0x80, 0)))
    {
        KLOG(Error) << "failure: micro-spit enable cleared";
        return false;
    }
    ctrl = fibers.Bits_Apply(ctrl, 0, 0xCE);
    if (!fibers.Bytes_Write(RegCtrl3, ctrl, true))
    {
        KLOG(Error) << "failure: micro-spit enable raised";
        return false;
    }
    return fibers.Bytes_WriteLast(RegCtrl3, ctrl);
}

bool CHeadBoardDoubleFiber::DeviceSetDpi(unsigned int index)
{
    KLOG_SCOPE();
    return Device_Check() && FiberBits_UpdateLast(RegCtrl3, 0x0E, static_cast<uint8_t>((index & 7) << 1));
}

bool CHeadBoardDoubleFiber::DeviceSetData(unsigned int index, bool direction, unsigned int start, unsigned int count)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    const CFiberBlockSteps fibers = Fibers();
    Bytes ctrl{};
    if (!fibers.Bytes_Read(RegCtrl3, ctrl))
    {
        KLOG(Error) << "failure: read of control register 3";
        return false;
    }
    ctrl = fibers.Bits_Apply(ctrl, 0x1E, static_cast<uint8_t>(((index & 7) << 1) | (direction ? 0x10 : 0)));
    std::vector<SAddrInfo> batch;
    fibers.Batch_Add(batch, RegCtrl3, ctrl);
    fibers.Batch_Add(batch, RegStart, start, 4);
    fibers.Batch_Add(batch, RegFireCount, count, 4);
    return RegBatch_Write(batch);
}

bool CHeadBoardDoubleFiber::DeviceSetData(bool direction, unsigned int start, unsigned int count)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    // Fibre by fibre: start position, then fire count.
    for (int f = 0; f < Layout().Fibers; ++f)
    {
        if (!RegDWord_Write(At(RegStart, f), start) || !RegDWord_Write(At(RegFireCount, f), count))
        {
            KLOG(Error) << "failure: write of the start position and fire count of fibre " << f;
            return false;
        }
    }
    return FiberBits_UpdateLast(RegCtrl3, 0x10, direction ? 0x10 : 0);
}

bool CHeadBoardDoubleFiber::DeviceSetStart(bool first, bool second)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    const CFiberBlockSteps fibers = Fibers();
    Bytes ctrl{};
    if (!fibers.Bytes_Read(RegCtrl3, ctrl) || !fibers.Bytes_Write(RegCtrl3, ctrl = fibers.Bits_Apply(ctrl, 0x01, 0)))
    {
        KLOG(Error) << "failure: fire start cleared";
        return false;
    }
    if (first && second)
    {
        // Stop and clear the data: a pulse of bit 7 of 0x4108, answering the last write as it came.
        Bytes value{};
        if (!fibers.Bytes_Read(RegCtrl, value) || !fibers.Bytes_Write(RegCtrl, value = fibers.Bits_Apply(value, 0, 0x80)) ||
            !fibers.Bytes_Write(RegCtrl, value = fibers.Bits_Apply(value, 0x80, 0), true))
        {
            KLOG(Error) << "failure: data clear pulse on every fibre";
            return false;
        }
        return fibers.Bytes_WriteLast(RegCtrl, value);
    }
    if (first)
        return FiberBits_UpdateLast(RegCtrl3, 0, 0x01);  // arm without waiting

    if (!fibers.Bytes_Write(RegCtrl3, fibers.Bits_Apply(ctrl, 0, 0x01)))
    {
        KLOG(Error) << "failure: fire start raised";
        return false;
    }
    const EPassPoll poll = PassDone_Poll();
    // However the poll ended, fire start is cleared on every fibre.
    const bool fibersButLast = fibers.Bytes_Write(RegCtrl3, ctrl, true);
    const bool last = fibersButLast && fibers.Bytes_WriteLast(RegCtrl3, ctrl);
    if (poll == EPassPoll::TimedOut)
    {
        KLOG(Error) << "failure: the board did not take the fire start within " << PassStartDeadline_ms << " ms";
        return false;
    }
    if (!fibersButLast)
    {
        KLOG(Error) << "failure: fire start cleared after the pass start";
        return false;
    }
    return last;
}

bool CHeadBoardDoubleFiber::DeviceSetPaperBorderSensorPolarity(bool polarity)
{
    KLOG_SCOPE();
    return Device_Check() && FiberBits_Update(RegCtrl, 0x20, polarity ? 0x20 : 0);
}

bool CHeadBoardDoubleFiber::DeviceSetDataChannel(unsigned short /*channels*/)
{
    KLOG_SCOPE();
    // Every channel of every fibre stays enabled, whatever the caller asks.
    return Device_Check() && FiberValue_Write(RegDataChannel, 0xFFFF, 2, "data-channel mask");
}

bool CHeadBoardDoubleFiber::AddMicroRangeRegs(unsigned short start, unsigned short end, std::vector<SAddrInfo>& batch)
{
    // No access: the caller sends the list, so every fibre's range changes in one transfer.
    for (int f = 0; f < Layout().Fibers; ++f)
        RegBatch_Add(batch, At(RegRangeStart, f), start, 2);
    for (int f = 0; f < Layout().Fibers; ++f)
        RegBatch_Add(batch, At(RegRangeEnd, f), end, 2);
    return true;
}

bool CHeadBoardDoubleFiber::DeviceSetMicroRange(unsigned short start, unsigned short end)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    for (int f = 0; f < Layout().Fibers; ++f)
    {
        if (!RegWord_Write(At(RegRangeStart, f), start) || !RegWord_Write(At(RegRangeEnd, f), end))
        {
            KLOG(Error) << "failure: write of the micro-spit range of fibre " << f;
            return false;
        }
    }
    return true;
}

bool CHeadBoardDoubleFiber::DeviceGetRegRWMonitorInfo(char* text)
{
    KLOG_SCOPE();
    if (text == nullptr)
        return false;
    if (!Device_Check())
        return false;
    // Fibres 0 and 1 are shown; a failed read shows 0.
    uint8_t b[2][16] = {};
    for (int f = 0; f < 2; ++f)
        for (int i = 0; i < 16; ++i)
            RegByte_Read(At(static_cast<uint16_t>(RegMonitor + i), f), b[f][i]);
    char area[MonitorTextSize] = {};
    std::snprintf(area, sizeof(area),
                  "RegRWMonitor:0x4180-0x418f:%02X %02X %02X %02X   %02X %02X %02X %02X   %02X %02X %02X %02X   "
                  "%02X %02X %02X %02X \n 0x4280 - 0x428f: %02X %02X %02X %02X  %02X %02X %02X %02X  %02X %02X "
                  "%02X %02X  %02X %02X %02X %02X",
                  b[0][0], b[0][1], b[0][2], b[0][3], b[0][4], b[0][5], b[0][6], b[0][7], b[0][8], b[0][9], b[0][10],
                  b[0][11], b[0][12], b[0][13], b[0][14], b[0][15], b[1][0], b[1][1], b[1][2], b[1][3], b[1][4],
                  b[1][5], b[1][6], b[1][7], b[1][8], b[1][9], b[1][10], b[1][11], b[1][12], b[1][13], b[1][14],
                  b[1][15]);
    std::memcpy(text, area, sizeof(area));
    return true;
}

bool CHeadBoardDoubleFiber::DataClear()
{
    KLOG_SCOPE();
    return Device_Check() && FiberBits_Pulse(RegCtrl, 0x80);
}

bool CHeadBoardDoubleFiber::DeviceInitOrFreePower(unsigned char powerSwitch, unsigned char on)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    const CFiberBlockSteps fibers = Fibers();
    Bytes values{};
    if (!fibers.Bytes_Read(RegPower, values))
    {
        KLOG(Error) << "failure: read of the power switches";
        return false;
    }
    if (powerSwitch == 1)
        values = fibers.Bits_Apply(values, 0x10, on != 0 ? 0x10 : 0);
    else if (powerSwitch == 2)
        values = fibers.Bits_Apply(values, 0x04, on != 0 ? 0x04 : 0);
    else if (powerSwitch == 3)
        values = fibers.Bits_Apply(values, 0x01, on == 0 ? 0x01 : 0);  // switch 3 is on while its bit is clear
    // A fibre without a board behind it does not read back what was written: one matching fibre is
    // enough, and every other one is named in the log so the operator sees it.
    bool anyMatch = false;
    for (int f = 0; f < fibers.Count(); ++f)
    {
        uint8_t readBack = 0;
        const bool written = RegByte_Write(At(RegPower, f), values[f]);
        const bool read = written && RegByte_Read(At(RegPower, f), readBack);
        if (read && readBack == values[f])
        {
            anyMatch = true;
            continue;
        }
        if (!read)
            KLOG(Error) << "power switches of fibre " << f << " could not be " << (written ? "read back" : "written");
        else
            KLOG(Error) << "power switches of fibre " << f << " read back 0x" << std::hex << int(readBack)
                        << " after 0x" << int(values[f]) << " was written";
    }
    return anyMatch;
}

bool CHeadBoardDoubleFiber::Posi_unit_len_set(int length)
{
    KLOG_SCOPE();
    return Device_Check() && FiberValue_Write(0x416C, static_cast<uint16_t>(length), 2, "position unit length");
}

bool CHeadBoardDoubleFiber::Posi_unit_num_set(int number)
{
    KLOG_SCOPE();
    return Device_Check() && FiberValue_Write(0x416E, static_cast<uint16_t>(number), 2, "position unit number");
}

// ---- waveforms, offsets, voltages and positions -----------------------------------------------------------
bool CHeadBoardDoubleFiber::DeviceSetWaveValue(std::vector<SWavInfo> bytes)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    if (bytes.empty())
    {
        KLOG(Error) << "failure: no waveform bytes given";
        return false;
    }
    const CFiberBlockSteps fibers = Fibers();
    std::vector<SAddrInfo> batch;
    batch.reserve(bytes.size() * 2 * fibers.Count());
    for (const SWavInfo& byte : bytes)
    {
        fibers.Batch_Add(batch, RegWaveAddress, byte.dwAddr & 0xFFFF, 2);
        fibers.Batch_Add(batch, RegWaveData, byte.byValue, 1);
    }
    return RegBatch_Write(batch);
}

bool CHeadBoardDoubleFiber::DeviceSetWaveValue(unsigned short address, unsigned char value)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    const SFiberLayout& layout = Layout();
    std::vector<SAddrInfo> batch;
    if (layout.DivideWaveOneFiber && m_bDivideWaveMode)
    {
        const int f = WaveFiber_Get();
        RegBatch_Add(batch, At(RegWaveAddress, f), address, 2);
        RegBatch_Add(batch, At(RegWaveData, f), value, 1);
        if (m_pUsbDevice->USB_RegBytesWrite(batch))
            return true;
        if (layout.DivideWaveFailureLogged)
            KLOG(Error) << "failure: write of waveform byte 0x" << std::hex << address << " on fibre " << f;
        return false;
    }
    // Address and byte fibre by fibre, in one transfer.
    for (int f = 0; f < layout.Fibers; ++f)
    {
        RegBatch_Add(batch, At(RegWaveAddress, f), address, 2);
        RegBatch_Add(batch, At(RegWaveData, f), value, 1);
    }
    return m_pUsbDevice->USB_RegBytesWrite(batch);
}

bool CHeadBoardDoubleFiber::DeviceGetWaveValue(unsigned short address, unsigned char* value)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    if (value == nullptr)
    {
        KLOG(Error) << "failure: no place for the waveform byte";
        return false;
    }
    const SFiberLayout& layout = Layout();
    const bool oneFiber = layout.DivideWaveOneFiber && m_bDivideWaveMode;
    const int firstFibre = oneFiber ? WaveFiber_Get() : 0;
    const int endFibre = oneFiber ? firstFibre + 1 : layout.Fibers;
    // Every fibre is read; the caller gets the first one's byte, the others are not compared.
    for (int f = firstFibre; f < endFibre; ++f)
    {
        uint8_t byte = 0;
        if (!RegWord_Write(At(RegWaveAddress, f), address) || !RegByte_Read(At(RegWaveData, f), byte))
        {
            KLOG(Error) << "failure: read of waveform byte 0x" << std::hex << address << " on fibre " << f;
            return false;
        }
        if (f == firstFibre)
            *value = byte;
    }
    return true;
}

bool CHeadBoardDoubleFiber::DeviceSetChannelFireOffset(int channel, unsigned char offset, bool /*unused*/)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    uint16_t reg = 0x4176;
    if (channel == 2)
        reg = 0x4177;
    else if (channel >= 3 && channel <= 16)
        reg = static_cast<uint16_t>(0x4180 + (channel - 3));
    return FiberValue_Write(reg, offset, 1, "channel fire offset");
}

bool CHeadBoardDoubleFiber::DeviceSetFireOffsetRicoh(int index, unsigned char offset)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    if (index < 0 || index > 15)
        return false;
    return FiberValue_Write(static_cast<uint16_t>(0x418B + index), offset, 1, "Ricoh fire offset");
}

bool CHeadBoardDoubleFiber::DeviceSetDataCombinDir(unsigned char direction)
{
    KLOG_SCOPE();
    return Device_Check() && FiberBits_Update(Layout().CombineRegister, 0x01, direction != 0 ? 0x01 : 0);
}

bool CHeadBoardDoubleFiber::DeviceEnableTestMode(bool on, float /*unused*/)
{
    KLOG_SCOPE();
    return Device_Check() && FiberBits_Update(RegTestMode, 0x04, on ? 0x04 : 0);
}

bool CHeadBoardDoubleFiber::DeviceEnableTestMode_Epson(bool on, float /*unused*/)
{
    KLOG_SCOPE();
    return Device_Check() && FiberBits_Update(RegTestMode, 0x04, on ? 0x04 : 0);
}

bool CHeadBoardDoubleFiber::GetPrintHeadOffsetVoltage(int index, int32_t* value)
{
    KLOG_SCOPE();
    return OffsetVoltage_Read(OffsetRegister_N(index), index, value);
}

bool CHeadBoardDoubleFiber::SetPrintHeadOffsetVoltage(int index, int32_t* value, int upper, int lower)
{
    KLOG_SCOPE();
    const uint32_t headType = GetHeadTypeID();
    if (headType == 0x3000 || headType == 96)
        return OffsetVoltage_CanWrite(value) && SetPrintHeadOffsetVoltageEx(index, value, upper, lower);
    const uint16_t reg = headType == 112 ? OffsetRegister_G(index) : OffsetRegister_N(index);
    return OffsetVoltage_Write(reg, index, value, upper, lower);
}

bool CHeadBoardDoubleFiber::GetPrintHeadOffsetVoltageEx(int index, int32_t* value)
{
    KLOG_SCOPE();
    m_nVoltageIndex = index;
    return OffsetVoltage_Read(OffsetRegister_E(index), index, value);
}

bool CHeadBoardDoubleFiber::SetPrintHeadOffsetVoltageEx(int index, int32_t* value, int upper, int lower)
{
    KLOG_SCOPE();
    m_nVoltageIndex = index;
    return OffsetVoltage_Write(OffsetRegister_E(index), index, value, upper, lower);
}

bool CHeadBoardDoubleFiber::JetSetEpsonVoltage_2Amplifier_HEAD(int bank)
{
    KLOG_SCOPE();
    const SFiberLayout& layout = Layout();
    if (layout.BankIndexKept)
        m_nVoltageIndex = bank;
    if (m_pUsbDevice == nullptr)
    {
        if (layout.BankFailureLogged)
            KLOG(Error) << "failure: no USB device bound to the head board";
        return false;
    }
    // Each fibre has its own banks in its own bank-select byte.
    if (bank < 0 || bank >= layout.BanksPerFiber * layout.Fibers)
        return false;
    const uint16_t reg = At(RegWaveBank, bank / layout.BanksPerFiber);
    const uint8_t select = static_cast<uint8_t>(1u << (bank % layout.BanksPerFiber));
    uint8_t readBack = 0;
    const bool written = RegByte_Write(reg, select);
    const bool read = RegByte_Read(reg, readBack);
    if ((!written || !read) && layout.BankFailureLogged)
    {
        KLOG(Error) << "failure: bank select 0x" << std::hex << reg << (written ? " read back" : " written");
        return false;
    }
    return readBack == select;  // a failed read leaves 0, which never matches
}

bool CHeadBoardDoubleFiber::MotoXGetJetcarPosi(int* p0, int* p1, int* p2, int* p3)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    if (p0 == nullptr)
    {
        KLOG(Error) << "failure: no position given";
        return false;
    }
    // A rising latch bit on every fibre, then each fibre's latched position.
    const CFiberBlockSteps fibers = Fibers();
    Bytes ctrl{};
    if (!fibers.Bytes_Read(RegCtrl, ctrl) || !fibers.Bytes_Write(RegCtrl, ctrl = fibers.Bits_Apply(ctrl, 0x08, 0)) ||
        !fibers.Bytes_Write(RegCtrl, fibers.Bits_Apply(ctrl, 0, 0x08)))
    {
        KLOG(Error) << "failure: jet-car position latch";
        return false;
    }
    int* positions[CFiberBlockSteps::MaxFibers] = {p0, p1, p2, p3};
    for (int f = 0; f < fibers.Count() && positions[f] != nullptr; ++f)
    {
        uint32_t position = 0;
        if (!RegDWord_Read(At(RegLatchedPosition, f), position))
        {
            KLOG(Error) << "failure: read of the latched jet-car position of fibre " << f;
            return false;
        }
        *positions[f] = static_cast<int>(position);
    }
    return true;
}

bool CHeadBoardDoubleFiber::MotoXGetJetcarPosi_Cur(int* p0, int* p1, int* p2, int* p3)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    if (p0 == nullptr)
    {
        KLOG(Error) << "failure: no position given";
        return false;
    }
    int* positions[CFiberBlockSteps::MaxFibers] = {p0, p1, p2, p3};
    for (int f = 0; f < Layout().Fibers && positions[f] != nullptr; ++f)
    {
        uint32_t position = 0;
        if (!RegDWord_Read(At(RegPosition, f), position))
        {
            KLOG(Error) << "failure: read of the jet-car position of fibre " << f;
            return false;
        }
        *positions[f] = static_cast<int>(position);
    }
    return true;
}

bool CHeadBoardDoubleFiber::_MotoYSetAutoRun(bool on)
{
    KLOG_SCOPE();
    return Device_Check() && FiberBits_Update(RegCtrl, 0x01, on ? 0x01 : 0);
}

bool CHeadBoardDoubleFiber::DeviceResetGrating()
{
    KLOG_SCOPE();
    return Device_Check() && FiberBits_Pulse(RegCtrl, 0x40);
}

int CHeadBoardDoubleFiber::GetExtraWaveDDrIndex()
{
    return Layout().ExtraWaveDotMode;
}

bool CHeadBoardDoubleFiber::SetWaveInfo(__PRINT_WAVE_PARAM_NODE* node, std::vector<SAddrInfo>& batch)
{
    KLOG_SCOPE();
    if (node == nullptr)
    {
        KLOG(Error) << "failure: no wave node";
        return false;
    }
    for (int f = 0; f < Layout().Fibers; ++f)
        RegBatch_Add(batch, At(RegWaveSelect, f), node->byWaveNum, 1);
    for (int f = 0; f < Layout().Fibers; ++f)
        RegBatch_Add(batch, At(0x4150, f), node->dwWaveSel_0, 4);
    for (int f = 0; f < Layout().Fibers; ++f)
        RegBatch_Add(batch, At(0x4154, f), node->dwWaveSel_1, 4);
    for (int f = 0; f < Layout().Fibers; ++f)
        RegBatch_Add(batch, At(0x4158, f), node->dwWaveConfBits, 4);
    return true;
}

bool CHeadBoardDoubleFiber::SetWaveInfo(__PRINT_WAVE_PARAM_NODE* node)
{
    KLOG_SCOPE();
    if (node == nullptr)
    {
        KLOG(Error) << "failure: no wave node";
        return false;
    }
    if (!Device_Check())
        return false;
    const CFiberBlockSteps fibers = Fibers();
    if (!fibers.Value_Write(RegWaveSelect, node->byWaveNum, 1) || !fibers.Value_Write(0x4150, node->dwWaveSel_0, 4) ||
        !fibers.Value_Write(0x4154, node->dwWaveSel_1, 4) || !fibers.Value_Write(0x4158, node->dwWaveConfBits, 4))
    {
        KLOG(Error) << "failure: write of the wave node on every fibre";
        return false;
    }
    return true;
}

int CHeadBoardDoubleFiber::GetHeadBoardWaveDDrNums()
{
    return 4;
}

// ---- the I-type heads' selection and per-head nodes ------------------------------------------------------
bool CHeadBoardDoubleFiber::Selection_Apply(unsigned short* dotModes)
{
    if (!m_bDivideWaveMode)
    {
        if (CHeadBoardDefault::DeviceSetWave(dotModes))
            return true;
        KLOG(Error) << "failure: whole-board wave selection";
        return false;
    }
    if (!DotModes_Check(dotModes, true))
        return false;
    for (uint32_t h = 0; h < m_nHeadNums; ++h)
        if (__PRINT_WAVE_PARAM_NODE* node = WaveNode_Find(h, GetHeadTypeID(), dotModes[h]))
            SetWaveInfo(static_cast<int>(h), node);
    return true;
}

bool CHeadBoardDoubleFiber::HeadNode_Write(int head, __PRINT_WAVE_PARAM_NODE* node)
{
    if (node == nullptr)
    {
        KLOG(Error) << "failure: no wave node of head " << head;
        return false;
    }
    if (!Device_Check())
        return false;
    const SFiberLayout& layout = Layout();
    // A head the board has no position for writes nothing.
    if (head < 0 || head >= layout.HeadsPerFiber * layout.Fibers)
        return false;
    const int fibre = head / layout.HeadsPerFiber;
    const HeadBoard_I3200::SPosition& position = HeadBoard_I3200::PositionRegisters[head % layout.HeadsPerFiber];
    const uint16_t select = At(position.Select, fibre);
    const uint16_t word = At(position.Word, fibre);
    const uint16_t confBits = At(position.ConfBits, fibre);
    if (layout.NodeAsBatch)
    {
        std::vector<SAddrInfo> batch;
        RegBatch_Add(batch, select, node->byWaveNum, 1);
        RegBatch_Add(batch, word, node->dwWaveSel_0, 4);
        RegBatch_Add(batch, confBits, node->dwWaveConfBits, 4);
        return RegBatch_Write(batch);
    }
    if (!RegByte_Write(select, node->byWaveNum) || !RegDWord_Write(word, node->dwWaveSel_0) ||
        !RegDWord_Write(confBits, node->dwWaveConfBits))
    {
        KLOG(Error) << "failure: write of the wave node of head " << head;
        return false;
    }
    return true;
}
