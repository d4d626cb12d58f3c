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
constexpr uint16_t DualRegCtrl = 0x4108;
constexpr uint16_t DualRegTestMode = 0x4109;
constexpr uint16_t DualRegCtrl3 = 0x410B;
constexpr uint16_t DualRegPower = 0x4110;
constexpr uint16_t DualRegWaveSelect = 0x4120;
constexpr uint16_t DualRegMicroSpitPeriod = 0x4128;
constexpr uint16_t DualRegRangeStart = 0x412C;
constexpr uint16_t DualRegRangeEnd = 0x412E;
constexpr uint16_t DualRegStart = 0x4130;
constexpr uint16_t DualRegFireCount = 0x4134;
constexpr uint16_t DualRegPosition = 0x413C;
constexpr uint16_t DualRegJetout = 0x4144;
constexpr uint16_t DualRegDataChannel = 0x4160;
constexpr uint16_t DualRegLatchedPosition = 0x417C;
constexpr uint16_t DualRegMonitor = 0x4180;
constexpr uint16_t DualRegWaveAddress = 0x41C0;
constexpr uint16_t DualRegWaveData = 0x41C2;
constexpr uint16_t DualRegWaveBank = 0x41C3;
constexpr int DualMonitorTextSize = 260;

using Bytes = CFiberBlockSteps::Bytes;

uint16_t At(uint16_t reg, int fibre)
{
    return CFiberBlockSteps::At(reg, fibre);
}

// Fibre 0's register of index 1-perFibre of a map, fibre 1's for the next perFibre indices and so on
// over the fibres; 0x4162 otherwise.
uint16_t OffsetRegister_Pair(const uint16_t (&map)[8], int index, int perFibre, int fibers)
{
    if (index < 1 || index > fibers * perFibre)
        return 0x4162;
    const int fibre = (index - 1) / perFibre;
    return At(map[(index - 1) % perFibre], fibre);
}
} // namespace

CHeadBoardDoubleFiber::CHeadBoardDoubleFiber(uint32_t headTypeId, uint32_t headCount)
    : CHeadBoardDefault(headTypeId, headCount)
{
}

uint16_t CHeadBoardDoubleFiber::OffsetRegister_N(int index, int fibers)
{
    static constexpr uint16_t map[8] = {0x4162, 0x4170, 0x4194, 0x4196, 0x4198, 0x419A, 0x419C, 0x419E};
    return OffsetRegister_Pair(map, index, 8, fibers);
}

uint16_t CHeadBoardDoubleFiber::OffsetRegister_G(int index, int fibers)
{
    static constexpr uint16_t map[8] = {0x4162, 0x4170, 0x4172, 0x4174, 0x41B8, 0x41BA, 0x41BC, 0x41BE};
    return OffsetRegister_Pair(map, index, 8, fibers);
}

uint16_t CHeadBoardDoubleFiber::OffsetRegister_E(int index, int fibers)
{
    static constexpr uint16_t map[8] = {0x4162, 0x4170, 0x4172, 0x4174};
    return OffsetRegister_Pair(map, index, 4, fibers);
}

// ---- shared steps -----------------------------------------------------------------------------------------
bool CHeadBoardDoubleFiber::FiberBits_Update(uint16_t reg, uint8_t clearMask, uint8_t setMask, int count) const
{
    const CFiberBlockSteps fibers = Fibers(count);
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
    return FiberBytes_WriteEnd(reg, fibers.Bits_Apply(values, clearMask, setMask), "register write");
}

bool CHeadBoardDoubleFiber::FiberBytes_WriteEnd(uint16_t reg, const Bytes& values, const char* what) const
{
    const CFiberBlockSteps fibers = Fibers();
    const bool ok = fibers.Bytes_Write(reg, values, true);
    if (ok && fibers.Bytes_WriteLast(reg, values))
        return true;
    // The double-fibre board answers a failed last write unlogged.
    if (!ok || Layout().LastWriteLogged)
        KLOG(Error) << "failure: " << what << " (register 0x" << std::hex << reg << ") on every fibre";
    return false;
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

bool CHeadBoardDoubleFiber::FiberValue_Write(uint16_t reg, uint32_t value, int width, const char* what, int count) const
{
    if (Fibers(count).Value_Write(reg, value, width))
        return true;
    KLOG(Error) << "failure: write of the " << what << " on every fibre";
    return false;
}

bool CHeadBoardDoubleFiber::ControlBytes_Read(uint16_t first, Bytes& a, uint16_t second, Bytes& b) const
{
    const CFiberBlockSteps fibers = Fibers();
    if (Layout().ControlReadsByRegister)
    {
        if (fibers.Bytes_Read(first, a) && fibers.Bytes_Read(second, b))
            return true;
        KLOG(Error) << "failure: read of the control registers";
        return false;
    }
    for (int f = 0; f < fibers.Count(); ++f)
    {
        if (!RegByte_Read(At(first, f), a[f]) || !RegByte_Read(At(second, f), b[f]))
        {
            KLOG(Error) << "failure: read of the control registers of fibre " << f;
            return false;
        }
    }
    return true;
}

int CHeadBoardDoubleFiber::WaveFiber_Get() const
{
    // The voltage index holds the bank chosen last; bank b lies on fibre b / banks-per-fibre.
    const SFiberLayout& layout = Layout();
    if (m_nVoltageIndex < 0)
        return 0;
    const int fibre = m_nVoltageIndex / layout.BanksPerFiber;
    if (fibre >= layout.Fibers)
        return layout.WaveFiberBeyondFirst ? 0 : layout.Fibers - 1;
    return fibre;
}

// ---- fibre blocks and pass control -------------------------------------------------------------------------
bool CHeadBoardDoubleFiber::DeviceGetJetoutTotal(unsigned int* total)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    std::array<uint32_t, CFiberBlockSteps::MaxFibers> counts{};
    if (total == nullptr || !Fibers().Values_Read(DualRegJetout, 4, counts))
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
    if (!ControlBytes_Read(DualRegCtrl, a, DualRegCtrl3, b))
        return false;
    // The fire count goes to 0 on every fibre (the single-link board writes 1).
    b = fibers.Bits_Apply(b, 0x81, 0);
    std::vector<SAddrInfo> first;
    fibers.Batch_Add(first, DualRegFireCount, 0, 4);
    fibers.Batch_Add(first, DualRegCtrl3, b);
    if (!RegBatch_Write(first))
        return false;
    b = fibers.Bits_Apply(b, 0, 0x4E);
    a = fibers.Bits_Apply(a, 0, 0x04);
    std::vector<SAddrInfo> second;
    fibers.Batch_Add(second, DualRegCtrl3, b);
    fibers.Batch_Add(second, DualRegCtrl, a);
    if (!RegBatch_Write(second))
        return false;
    b = fibers.Bits_Apply(b, 0x40, 0);
    a = fibers.Bits_Apply(a, 0x04, 0);
    std::vector<SAddrInfo> third;
    fibers.Batch_Add(third, DualRegCtrl3, b);
    fibers.Batch_Add(third, DualRegCtrl, a);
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
    if (!ControlBytes_Read(DualRegCtrl3, b, DualRegCtrl, a))
        return false;
    // C keeps bits 4 and 5, sets bits 1-3 and 6 and clears the rest.
    const Bytes c = fibers.Bits_Apply(b, 0xCF, 0x4E);
    std::vector<SAddrInfo> batch;
    fibers.Batch_Add(batch, DualRegFireCount, 0, 4);
    fibers.Batch_Add(batch, DualRegCtrl3, c);
    fibers.Batch_Add(batch, DualRegCtrl, fibers.Bits_Apply(a, 0, 0x04));
    fibers.Batch_Add(batch, DualRegCtrl3, fibers.Bits_Apply(c, 0x40, 0));
    if (const uint16_t extra = Layout().CloseExExtraRegister; extra != 0)
        RegBatch_Add(batch, extra, 0, 1);
    fibers.Batch_Add(batch, DualRegCtrl, fibers.Bits_Apply(a, 0x04, 0));
    return RegBatch_Write(batch);
}

bool CHeadBoardDoubleFiber::DeviceSetMicroSpit(unsigned short frequency)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    DeviceSetDataChannel(2);  // its result does not stop the micro-spit
    if (!FiberValue_Write(DualRegMicroSpitPeriod, MicroSpit_Period(frequency), 4, "micro-spit period"))
        return false;
    if (!DeviceSetData(true, 0, 1))
    {
        KLOG(Error) << "failure: print data of the micro-spit";
        return false;
    }
    const CFiberBlockSteps fibers = Fibers();
    Bytes ctrl{};
    if (!fibers.Bytes_Read(DualRegCtrl3, ctrl) || !fibers.Bytes_Write(DualRegCtrl3, ctrl = fibers.Bits_Apply(ctrl, 0x80, 0)))
    {
        KLOG(Error) << "failure: micro-spit enable cleared";
        return false;
    }
    return FiberBytes_WriteEnd(DualRegCtrl3, fibers.Bits_Apply(ctrl, 0, 0xCE), "micro-spit enable raised");
}

bool CHeadBoardDoubleFiber::DeviceSetDpi(unsigned int index)
{
    KLOG_SCOPE();
    return Device_Check() && FiberBits_UpdateLast(DualRegCtrl3, 0x0E, static_cast<uint8_t>((index & 7) << 1));
}

bool CHeadBoardDoubleFiber::DeviceSetData(unsigned int index, bool direction, unsigned int start, unsigned int count)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    const CFiberBlockSteps fibers = Fibers();
    Bytes ctrl{};
    if (!fibers.Bytes_Read(DualRegCtrl3, ctrl))
    {
        KLOG(Error) << "failure: read of control register 3";
        return false;
    }
    ctrl = fibers.Bits_Apply(ctrl, 0x1E, static_cast<uint8_t>(((index & 7) << 1) | (direction ? 0x10 : 0)));
    std::vector<SAddrInfo> batch;
    fibers.Batch_Add(batch, DualRegCtrl3, ctrl);
    fibers.Batch_Add(batch, DualRegStart, start, 4);
    fibers.Batch_Add(batch, DualRegFireCount, count, 4);
    return RegBatch_Write(batch);
}

bool CHeadBoardDoubleFiber::DeviceSetData(bool direction, unsigned int start, unsigned int count)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    if (Layout().DataByRegister)
    {
        // Every fibre's start position, then every fibre's fire count.
        if (!FiberValue_Write(DualRegStart, start, 4, "start position") ||
            !FiberValue_Write(DualRegFireCount, count, 4, "fire count"))
            return false;
    }
    else
    {
        // Fibre by fibre: start position, then fire count.
        for (int f = 0; f < Layout().Fibers; ++f)
        {
            if (!RegDWord_Write(At(DualRegStart, f), start) || !RegDWord_Write(At(DualRegFireCount, f), count))
            {
                KLOG(Error) << "failure: write of the start position and fire count of fibre " << f;
                return false;
            }
        }
    }
    return FiberBits_UpdateLast(DualRegCtrl3, 0x10, direction ? 0x10 : 0);
}

bool CHeadBoardDoubleFiber::DeviceSetStart(bool first, bool second)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    const CFiberBlockSteps fibers = Fibers();
    Bytes ctrl{};
    if (!fibers.Bytes_Read(DualRegCtrl3, ctrl) || !fibers.Bytes_Write(DualRegCtrl3, ctrl = fibers.Bits_Apply(ctrl, 0x01, 0)))
    {
        KLOG(Error) << "failure: fire start cleared";
        return false;
    }
    if (first && second)
    {
        // Stop and clear the data: a pulse of bit 7 of 0x4108, answering the last write as it came.
        Bytes value{};
        if (!fibers.Bytes_Read(DualRegCtrl, value) || !fibers.Bytes_Write(DualRegCtrl, value = fibers.Bits_Apply(value, 0, 0x80)))
        {
            KLOG(Error) << "failure: data clear pulse on every fibre";
            return false;
        }
        return FiberBytes_WriteEnd(DualRegCtrl, fibers.Bits_Apply(value, 0x80, 0), "data clear pulse");
    }
    if (first)  // arm without waiting
        return Layout().ArmFromWritten
                   ? FiberBytes_WriteEnd(DualRegCtrl3, fibers.Bits_Apply(ctrl, 0, 0x01), "fire start armed")
                   : FiberBits_UpdateLast(DualRegCtrl3, 0, 0x01);

    if (!fibers.Bytes_Write(DualRegCtrl3, fibers.Bits_Apply(ctrl, 0, 0x01)))
    {
        KLOG(Error) << "failure: fire start raised";
        return false;
    }
    // However the poll ended, fire start is cleared on every fibre.
    if (PassDone_Poll() == EPassPoll::TimedOut)
    {
        // Every fibre is tried, so that none is left firing behind one that refused.
        for (int f = 0; f < fibers.Count(); ++f)
            RegByte_Write(At(DualRegCtrl3, f), ctrl[f]);
        KLOG(Error) << "failure: the board did not take the fire start within " << PassStartDeadline_ms << " ms";
        return false;
    }
    return FiberBytes_WriteEnd(DualRegCtrl3, ctrl, "fire start cleared after the pass start");
}

bool CHeadBoardDoubleFiber::DeviceSetPaperBorderSensorPolarity(bool polarity)
{
    KLOG_SCOPE();
    return Device_Check() && FiberBits_Update(DualRegCtrl, 0x20, polarity ? 0x20 : 0);
}

bool CHeadBoardDoubleFiber::DeviceSetDataChannel(unsigned short /*channels*/)
{
    KLOG_SCOPE();
    // Every channel of every fibre stays enabled, whatever the caller asks.
    return Device_Check() && FiberValue_Write(DualRegDataChannel, 0xFFFF, 2, "data-channel mask");
}

bool CHeadBoardDoubleFiber::AddMicroRangeRegs(unsigned short start, unsigned short end, std::vector<SAddrInfo>& batch)
{
    // No access: the caller sends the list, so every fibre's range changes in one transfer. Fibres 0
    // and 1 go register by register, every further fibre follows with its own pair.
    const int fibers = Layout().Fibers;
    for (int f = 0; f < std::min(fibers, 2); ++f)
        RegBatch_Add(batch, At(DualRegRangeStart, f), start, 2);
    for (int f = 0; f < std::min(fibers, 2); ++f)
        RegBatch_Add(batch, At(DualRegRangeEnd, f), end, 2);
    for (int f = 2; f < fibers; ++f)
    {
        RegBatch_Add(batch, At(DualRegRangeStart, f), start, 2);
        RegBatch_Add(batch, At(DualRegRangeEnd, f), end, 2);
    }
    return true;
}

bool CHeadBoardDoubleFiber::DeviceSetMicroRange(unsigned short start, unsigned short end)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    for (int f = 0; f < Layout().Fibers; ++f)
    {
        if (!RegWord_Write(At(DualRegRangeStart, f), start) || !RegWord_Write(At(DualRegRangeEnd, f), end))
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
            RegByte_Read(At(static_cast<uint16_t>(DualRegMonitor + i), f), b[f][i]);
    char area[DualMonitorTextSize] = {};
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
    return Device_Check() && FiberBits_Pulse(DualRegCtrl, 0x80);
}

bool CHeadBoardDoubleFiber::DeviceInitOrFreePower(unsigned char powerSwitch, unsigned char on)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    const CFiberBlockSteps fibers = Fibers();
    Bytes values{};
    if (!fibers.Bytes_Read(DualRegPower, values))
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
    // Boards of more fibres write every copy before reading any back; a failed write stops there.
    const bool writesFirst = Layout().PowerReadBackAfterWrites;
    if (writesFirst && !fibers.Bytes_Write(DualRegPower, values))
    {
        KLOG(Error) << "failure: write of the power switches";
        return false;
    }
    // A fibre without a board behind it does not read back what was written: one matching fibre is
    // enough, and every other one is named in the log so the operator sees it.
    bool anyMatch = false;
    for (int f = 0; f < fibers.Count(); ++f)
    {
        uint8_t readBack = 0;
        const bool written = writesFirst || RegByte_Write(At(DualRegPower, f), values[f]);
        const bool read = written && RegByte_Read(At(DualRegPower, f), readBack);
        if (read && readBack == values[f])
        {
            anyMatch = true;
            continue;
        }
        if (!read)
            KLOG(Error) << "power switches of fibre " << f << " (0x" << std::hex << At(DualRegPower, f) << ") could not be "
                        << (written ? "read back" : "written");
        else
            KLOG(Error) << "power switches of fibre " << f << " (0x" << std::hex << At(DualRegPower, f) << ") read back 0x"
                        << int(readBack) << " after 0x" << int(values[f]) << " was written";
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
        fibers.Batch_Add(batch, DualRegWaveAddress, byte.dwAddr & 0xFFFF, 2);
        fibers.Batch_Add(batch, DualRegWaveData, byte.byValue, 1);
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
        RegBatch_Add(batch, At(DualRegWaveAddress, f), address, 2);
        RegBatch_Add(batch, At(DualRegWaveData, f), value, 1);
        if (m_pUsbDevice->USB_RegBytesWrite(batch))
            return true;
        if (layout.DivideWaveFailureLogged)
            KLOG(Error) << "failure: write of waveform byte 0x" << std::hex << address << " on fibre " << f;
        return false;
    }
    // Address and byte fibre by fibre, in one transfer.
    for (int f = 0; f < layout.Fibers; ++f)
    {
        RegBatch_Add(batch, At(DualRegWaveAddress, f), address, 2);
        RegBatch_Add(batch, At(DualRegWaveData, f), value, 1);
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
    // Every fibre is read; the caller gets the first one's byte. Where the layout compares them, fibres
    // that disagree answer false and leave the caller's byte as it was.
    Bytes bytes{};
    for (int f = firstFibre; f < endFibre; ++f)
    {
        if (!RegWord_Write(At(DualRegWaveAddress, f), address) || !RegByte_Read(At(DualRegWaveData, f), bytes[f]))
        {
            KLOG(Error) << "failure: read of waveform byte 0x" << std::hex << address << " on fibre " << f;
            return false;
        }
    }
    if (!oneFiber && layout.WaveReadCompared)
        for (int f = 1; f < endFibre; ++f)
            if (bytes[f] != bytes[0])
                return false;
    *value = bytes[firstFibre];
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
    return FiberValue_Write(static_cast<uint16_t>(0x418B + index), offset, 1, "Ricoh fire offset", Layout().PairFibers);
}

bool CHeadBoardDoubleFiber::DeviceSetDataCombinDir(unsigned char direction)
{
    KLOG_SCOPE();
    return Device_Check() && FiberBits_Update(Layout().CombineRegister, 0x01, direction != 0 ? 0x01 : 0);
}

bool CHeadBoardDoubleFiber::DeviceEnableTestMode(bool on, float /*unused*/)
{
    KLOG_SCOPE();
    return Device_Check() && FiberBits_Update(DualRegTestMode, 0x04, on ? 0x04 : 0, Layout().PairFibers);
}

bool CHeadBoardDoubleFiber::DeviceEnableTestMode_Epson(bool on, float /*unused*/)
{
    KLOG_SCOPE();
    return Device_Check() && FiberBits_Update(DualRegTestMode, 0x04, on ? 0x04 : 0, Layout().PairFibers);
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
    const int fibers = Layout().OffsetVoltageFibers;
    const uint16_t reg = headType == 112 ? OffsetRegister_G(index, fibers) : OffsetRegister_N(index, fibers);
    return OffsetVoltage_Write(reg, index, value, upper, lower);
}

bool CHeadBoardDoubleFiber::GetPrintHeadOffsetVoltageEx(int index, int32_t* value)
{
    KLOG_SCOPE();
    if (Layout().ExIndexKept)
        m_nVoltageIndex = index;
    return OffsetVoltage_Read(OffsetRegister_E(index, Layout().OffsetVoltageFibers), index, value);
}

bool CHeadBoardDoubleFiber::SetPrintHeadOffsetVoltageEx(int index, int32_t* value, int upper, int lower)
{
    KLOG_SCOPE();
    if (Layout().ExIndexKept)
        m_nVoltageIndex = index;
    return OffsetVoltage_Write(OffsetRegister_E(index, Layout().OffsetVoltageFibers), index, value, upper, lower);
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
    const uint16_t reg = At(DualRegWaveBank, bank / layout.BanksPerFiber);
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
    if (!fibers.Bytes_Read(DualRegCtrl, ctrl) || !fibers.Bytes_Write(DualRegCtrl, ctrl = fibers.Bits_Apply(ctrl, 0x08, 0)) ||
        !fibers.Bytes_Write(DualRegCtrl, fibers.Bits_Apply(ctrl, 0, 0x08)))
    {
        KLOG(Error) << "failure: jet-car position latch";
        return false;
    }
    // Outputs the caller left null are skipped.
    int* positions[CFiberBlockSteps::MaxFibers] = {p0, p1, p2, p3};
    for (int f = 0; f < fibers.Count(); ++f)
    {
        if (positions[f] == nullptr)
            continue;
        uint32_t position = 0;
        if (!RegDWord_Read(At(DualRegLatchedPosition, f), position))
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
    for (int f = 0; f < Layout().Fibers; ++f)
    {
        if (positions[f] == nullptr)
            continue;
        uint32_t position = 0;
        if (!RegDWord_Read(At(DualRegPosition, f), position))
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
    return Device_Check() && FiberBits_Update(DualRegCtrl, 0x01, on ? 0x01 : 0);
}

bool CHeadBoardDoubleFiber::DeviceResetGrating()
{
    KLOG_SCOPE();
    return Device_Check() && FiberBits_Pulse(DualRegCtrl, 0x40);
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
        RegBatch_Add(batch, At(DualRegWaveSelect, f), node->byWaveNum, 1);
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
    if (!fibers.Value_Write(DualRegWaveSelect, node->byWaveNum, 1) || !fibers.Value_Write(0x4150, node->dwWaveSel_0, 4) ||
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
