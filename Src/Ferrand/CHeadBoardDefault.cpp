// The default head board: register operations, pass start, print data, micro-spit, diagnostics, the
// offset voltages and wave bank, and waveform selection and upload from the owned waveform description.
#include "CHeadBoardDefault.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "CCustomBoostLog.h"
#include "CTiberonClock.h"
#include "WaveInfo.h"

namespace
{
// Control registers of the head-board block.
constexpr uint16_t RegCtrl = 0x4108;       // latch, grating reset, data clear, simulation, auto run
constexpr uint16_t RegTestMode = 0x4109;
constexpr uint16_t RegCtrl3 = 0x410B;      // fire start, resolution, direction, micro-spit
constexpr uint16_t RegPassDone = 0x410E;
constexpr uint16_t RegStatus = 0x410F;
constexpr uint16_t RegPower = 0x4110;
constexpr uint16_t RegWaveSelect = 0x4120;
constexpr uint16_t RegMicroSpitPeriod = 0x4128;
constexpr uint16_t RegStart = 0x4130;
constexpr uint16_t RegFireCount = 0x4134;
constexpr uint16_t RegDataChannel = 0x4160;
constexpr uint16_t RegCombine = 0x4175;
constexpr uint16_t RegWaveAddress = 0x41C0;
constexpr uint16_t RegWaveData = 0x41C2;
constexpr uint16_t Default_RegWaveBank = 0x41C3;

// WriteWaveDataToDev sends these leading bytes of the image again before the data of each wave it
// uploads.
constexpr int ImageHeaderBytes = 64;
constexpr int UploadAttempts = 3;
constexpr uint32_t UploadRetryPause_ms = 100;
// DeviceGetRegRWMonitorInfo copies this many bytes into the caller's buffer, so a change here
// changes how much room its callers must provide.
constexpr int Default_MonitorTextSize = 260;

// Offset-voltage registers of slots 39 and 40 (other head types), of slot 40 on head type 112, and of
// slots 41 and 42, by index 2-8; index 1 and any other use 0x4162.
uint16_t OffsetRegister_Default(int index)
{
    // The table starts at index 2, hence map[index - 2]: index 5 takes map[3], 0x4198, while index
    // 1, 0 or 9 falls through to 0x4162.
    static constexpr uint16_t map[] = {0x4170, 0x4194, 0x4196, 0x4198, 0x419A, 0x419C, 0x419E};
    return (index >= 2 && index <= 8) ? map[index - 2] : 0x4162;
}
uint16_t OffsetRegister_Type112(int index)
{
    // Same shape as the default map, but the addresses part ways from index 3 on: index 5 gives
    // 0x41B8 here and 0x4198 there.
    static constexpr uint16_t map[] = {0x4170, 0x4172, 0x4174, 0x41B8, 0x41BA, 0x41BC, 0x41BE};
    return (index >= 2 && index <= 8) ? map[index - 2] : 0x4162;
}
uint16_t OffsetRegister_Ex(int index)
{
    // Only indexes 2-4 have a register of their own here; index 5 already falls back to 0x4162.
    static constexpr uint16_t map[] = {0x4170, 0x4172, 0x4174};
    return (index >= 2 && index <= 4) ? map[index - 2] : 0x4162;
}

// Keeps the first occurrence of each value among list[0..n-1] and sorts them ascending.
int IndexList_Finish(int* list, int n)
{
    // Sorting has to come first, since std::unique drops only neighbouring equals.
    // WaveSelToIndexList, the caller, has already left duplicates out, so nothing moves and the
    // entries past n keep the caller's -1 fill, which WriteWaveData relies on when it hands the
    // list on without a count.
    std::sort(list, list + n);
    return static_cast<int>(std::unique(list, list + n) - list);
}
} // namespace

// ---- construction ----------------------------------------------------------------------------------------
CHeadBoardDefault::CHeadBoardDefault() = default;

// Takes only the identity and the head count. The USB device comes later through SetUsbDriver and
// the waveform description through LoadWaveInfo.
CHeadBoardDefault::CHeadBoardDefault(uint32_t headTypeId, uint32_t headCount)
    : m_nHeadNums(headCount), m_nHeadTypeID(headTypeId)
{
}

// Defined here, where WaveInfo.h is included, so that the owned waveform description is destroyed
// as a complete type.
CHeadBoardDefault::~CHeadBoardDefault() = default;

// ---- shared steps ----------------------------------------------------------------------------------------
bool CHeadBoardDefault::Device_Check() const
{
    // Callers run this before they touch the device. PassDone_Poll uses m_pUsbDevice without a
    // test of its own and depends on its caller having passed here.
    if (m_pUsbDevice != nullptr)
        return true;
    KLOG(Error) << "failure: no USB device bound to the head board";
    return false;
}

// Read, change, write back: the bits of clearMask go first and those of setMask are raised after,
// so a bit in both ends up set and a bit in neither keeps its value. DeviceSetDpi(5) on 0x4F
// clears 0x0E to get 0x41, then sets 0x0A and writes 0x4B. The read and the write are two
// transfers, so another writer of the same register must be kept out between them.
bool CHeadBoardDefault::RegBits_Update(uint16_t address, uint8_t clearMask, uint8_t setMask) const
{
    uint8_t value = 0;
    if (!RegByte_Read(address, value))
    {
        KLOG(Error) << "failure: read of register 0x" << std::hex << address;
        return false;
    }
    // A failed write is only returned, not logged here, unlike the failed read above.
    return RegByte_Write(address, static_cast<uint8_t>((value & ~clearMask) | setMask));
}

// Builds a sign-and-magnitude word, not two's complement: bit 15 is the sign and the lower bits
// hold the magnitude. OffsetVoltage_Decode reads the same form.
uint16_t CHeadBoardDefault::OffsetVoltage_Encode(int32_t value, int upper, int lower)
{
    // The upper limit bears on zero and positive values alone: with upper 30, 40 becomes 30 and 12
    // stays 12.
    if (value >= 0)
        return static_cast<uint16_t>(value >= upper ? upper : value);
    // Every value at or below lower gets this one fixed word, sign bit plus magnitude 0x3FF, which
    // decodes to -1023.
    if (value <= lower)
        return 0x83FF;
    // Reached only by negative values above lower: -25 has magnitude 0x0019 and becomes 0x8019.
    return static_cast<uint16_t>(0x8000 | static_cast<uint16_t>(-static_cast<int64_t>(value)));
}

int32_t CHeadBoardDefault::OffsetVoltage_Decode(uint16_t word)
{
    // 0x8019 gives -25 and 0x0019 gives 25; 0x8000, a zero with the sign bit set, also comes back
    // as plain 0.
    return (word & 0x8000) ? -static_cast<int32_t>(word & 0x7FFF) : static_cast<int32_t>(word);
}

// Turns a frequency in Hz into a count of board clocks. Frequency 0 is taken as 1 Hz, which keeps
// the division below defined and gives the longest period.
uint32_t CHeadBoardDefault::MicroSpit_Period(unsigned short frequency)
{
    // Above the highest supported frequency the board runs at 4095 Hz, not at the highest one.
    const uint32_t hz = frequency == 0 ? 1u : (frequency > MicroSpitFrequency_Max ? 0xFFFu : frequency);
    // The division drops the remainder, so the frequency that DeviceGetMicroSpitFreq works back
    // from the stored period can differ a little from the one asked for.
    return BoardClock_Hz / hz;
}

// Shared precondition of the offset-voltage writes. SetPrintHeadOffsetVoltage also calls it ahead
// of the Ex write, because that one changes m_nVoltageIndex before it checks anything.
bool CHeadBoardDefault::OffsetVoltage_CanWrite(const int32_t* value) const
{
    if (!Device_Check())
        return false;
    if (value != nullptr)
        return true;
    KLOG(Error) << "failure: no offset voltage given";
    return false;
}

// The index serves the log message alone; the address decides what is read. On failure *value
// keeps what it held.
bool CHeadBoardDefault::OffsetVoltage_Read(uint16_t address, int index, int32_t* value) const
{
    if (!Device_Check())
        return false;
    uint16_t word = 0;
    // The null test stands first, so a missing pointer ends the call without a register access and
    // is logged as a failed read.
    if (value == nullptr || !RegWord_Read(address, word))
    {
        KLOG(Error) << "failure: read of the offset voltage of index " << index;
        return false;
    }
    *value = OffsetVoltage_Decode(word);
    return true;
}

// Clamps and encodes the value, then writes it as one word. The index appears only in the message,
// and the register is not read back, so success means only that the write was accepted.
bool CHeadBoardDefault::OffsetVoltage_Write(uint16_t address, int index, const int32_t* value, int upper,
                                            int lower) const
{
    if (!OffsetVoltage_CanWrite(value))
        return false;
    if (!RegWord_Write(address, OffsetVoltage_Encode(*value, upper, lower)))
    {
        KLOG(Error) << "failure: write of the offset voltage of index " << index;
        return false;
    }
    return true;
}

CHeadBoardDefault::EPassPoll CHeadBoardDefault::PassDone_Poll() const
{
    // The board clears bit 0 when it has taken the fire start; a board that never does must not hold
    // the caller (and the device lock) for ever.
    const int64_t deadline = CTiberonClock::Now_ms() + PassStartDeadline_ms;
    // Starts with bit 0 set, meaning not yet taken, so failed reads alone can never look like a
    // cleared flag. Later on it holds the last good value, whose bit 0 must still be set or the
    // loop would have ended.
    uint8_t status = 1;
    for (;;)
    {
        // Taken before the read: a poller descheduled past the deadline still reads the board once more.
        const bool late = CTiberonClock::Now_ms() >= deadline;
        uint8_t read = 0;
        // Read straight from the device because a failed read is not final here: while the link is
        // up the loop tries again until the deadline, and only a link that is down ends the wait
        // early.
        const bool ok = m_pUsbDevice->USB_RegByteRead(RegPassDone, &read);
        if (ok)
            status = read;
        else if (!m_pUsbDevice->USB_GetLinkStatus())
            return EPassPoll::LinkDown;
        // Tested ahead of the deadline, so a flag found cleared by the very last read counts as
        // success and not as a timeout.
        if ((status & 0x01) == 0)
            return EPassPoll::Cleared;
        if (late)
            return EPassPoll::TimedOut;
    }
}

// Looks up the waveform record of a head type in table number set; callers pass the head number as
// set. The pointer leads into the tables owned by m_pWaveInfo, so it must not be kept across a
// LoadWaveInfo, which replaces that object.
__PRINT_WAVE_PARAM* CHeadBoardDefault::WaveRecord_Find(unsigned int set, uint32_t headTypeId) const
{
    if (!m_pWaveInfo)
        return nullptr;
    // The getter hands out const tables while the SetWaveInfo overloads take a non-const node,
    // hence the cast.
    auto& tables = const_cast<std::vector<WaveInfo::SHeadTypeTable>&>(m_pWaveInfo->HeadTypeTables_Get());
    if (set >= tables.size())
        return nullptr;
    // The first record with the type wins; a later one of the same type in the same table is never
    // reached.
    for (__PRINT_WAVE_PARAM& record : tables[set].Records)
        if (static_cast<uint32_t>(record.nHeadTypeID) == headTypeId)
            return &record;
    return nullptr;
}

// The dot mode is checked before it indexes nodes, so null means either that the mode is out of
// range or that the head has no record of this type.
__PRINT_WAVE_PARAM_NODE* CHeadBoardDefault::WaveNode_Find(unsigned int set, uint32_t headTypeId, int dotMode) const
{
    if (dotMode < 0 || dotMode >= DotModes)
        return nullptr;
    __PRINT_WAVE_PARAM* record = WaveRecord_Find(set, headTypeId);
    return record != nullptr ? &record->nodes[dotMode] : nullptr;
}

// Validates the whole request before DeviceSetWave writes a register, so one bad dot mode leaves
// every head as it was. With perHead the array must hold m_nHeadNums entries, otherwise one.
bool CHeadBoardDefault::DotModes_Check(const unsigned short* dotModes, bool perHead) const
{
    if (!m_pWaveInfo)
    {
        KLOG(Error) << "failure: no waveform description loaded";
        return false;
    }
    if (dotModes == nullptr)
    {
        KLOG(Error) << "failure: no dot modes given";
        return false;
    }
    const uint32_t heads = perHead ? m_nHeadNums : 1;
    for (uint32_t h = 0; h < heads; ++h)
    {
        // A head without a record passes whatever its dot mode is, because no node will be looked
        // up in a record for it. Only a head that has a record needs a mode below DotModes.
        if (WaveRecord_Find(h, m_nHeadTypeID) == nullptr || dotModes[h] < DotModes)
            continue;
        KLOG(Error) << "failure: dot mode " << dotModes[h] << " of head " << h << " names no wave node";
        return false;
    }
    return true;
}

// ---- binding, identity, status (slots 0-7) ------------------------------------------------------------
bool CHeadBoardDefault::SetUsbDriver(CUSBDeviceVirtual* device)
{
    KLOG_SCOPE();
    // A null device is refused and the device bound earlier, if there was one, stays bound.
    if (device == nullptr)
    {
        KLOG(Error) << "failure: no USB device given to the head board";
        return false;
    }
    // Only the pointer is stored, so the device has to outlive its use by this board.
    m_pUsbDevice = device;
    return true;
}

// The type steers more than identity: it picks the wave record, the offset-voltage registers and
// the nibble layout in WaveSelToIndexList. A change takes effect on the next call of those and
// rewrites nothing already on the board.
bool CHeadBoardDefault::SetHeadTypeID(uint32_t id)
{
    m_nHeadTypeID = id;
    return true;
}

uint32_t CHeadBoardDefault::GetHeadTypeID()
{
    return m_nHeadTypeID;
}

bool CHeadBoardDefault::DeviceGetFiberLinkStatus(unsigned char* status)
{
    KLOG_SCOPE();
    return Device_Check() && m_pUsbDevice->USB_RegByteRead(0x410C, status);
}

bool CHeadBoardDefault::DeviceSetInitReg()
{
    KLOG_SCOPE();
    // Clears bit 0, the fire start, and raises bits 1, 2, 3 and 6, while bits 4, 5 and 7 stay:
    // 0x31 becomes 0x7E.
    return Device_Check() && RegBits_Update(RegCtrl3, 0x01, 0x4E);
}

bool CHeadBoardDefault::DeviceGetJetoutTotal(unsigned int* total)
{
    KLOG_SCOPE();
    return Device_Check() && m_pUsbDevice->USB_RegDWordRead(0x4144, total);
}

bool CHeadBoardDefault::DeviceGetPassDone()
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    uint8_t passDone = 0;
    uint8_t status = 0;
    if (!RegByte_Read(RegPassDone, passDone) || !RegByte_Read(RegStatus, status))
    {
        KLOG(Error) << "failure: read of the pass-done registers";
        return false;
    }
    // Bit 0 must be set in both registers. A false result can also mean a missing device or a
    // failed read, so it does not prove that a pass is still running.
    return (passDone & 0x01) && (status & 0x01);
}

// Bit 0 of the status register set means stopped. This and IsMicroSpitOpen test the same bit in
// opposite senses, yet both answer false when the read fails, so neither may be replaced by the
// negation of the other.
bool CHeadBoardDefault::IsMicroSpitStop()
{
    KLOG_SCOPE();
    uint8_t status = 0;
    return Device_Check() && RegByte_Read(RegStatus, status) && (status & 0x01);
}

// ---- micro-spit, resolution, print data, pass start (slots 8-28) ---------------------------------------
bool CHeadBoardDefault::CloseMicroSpit()
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    uint8_t a = 0;
    uint8_t b = 0;
    // Both registers are read before anything is written, so a failed read leaves the board
    // unchanged.
    if (!RegByte_Read(RegCtrl, a) || !RegByte_Read(RegCtrl3, b))
    {
        KLOG(Error) << "failure: read of the control registers";
        return false;
    }
    // Drops bit 7, the micro-spit enable, and bit 0, the fire start. From 0xB1 this gives 0x30,
    // the next step 0x7E and the last one 0x3E.
    b &= 0x7E;
    std::vector<SAddrInfo> first;
    RegBatch_Add(first, RegFireCount, 1, 4);
    RegBatch_Add(first, RegCtrl3, b, 1);
    if (!RegBatch_Write(first))
        return false;
    // Raises bit 6 here and bit 2 of 0x4108, and the third batch lowers both again, which makes
    // one pulse of each. The batches go out separately, so a later step is sent only when the one
    // before it was accepted.
    b |= 0x4E;
    a |= 0x04;
    std::vector<SAddrInfo> second;
    RegBatch_Add(second, RegCtrl3, b, 1);
    RegBatch_Add(second, RegCtrl, a, 1);
    if (!RegBatch_Write(second))
        return false;
    b &= 0xBF;
    a &= 0xFB;
    std::vector<SAddrInfo> third;
    RegBatch_Add(third, RegCtrl3, b, 1);
    RegBatch_Add(third, RegCtrl, a, 1);
    return RegBatch_Write(third);
}

// Does the close in a single batch, where CloseMicroSpit needs three, so its steps cannot be
// stopped one by one from here.
bool CHeadBoardDefault::CloseMicroSpitEx()
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    uint8_t b = 0;
    uint8_t a = 0;
    if (!RegByte_Read(RegCtrl3, b) || !RegByte_Read(RegCtrl, a))
    {
        KLOG(Error) << "failure: read of the control registers";
        return false;
    }
    // Only bits 4 and 5 survive from the old value; bits 7 and 0 fall in the same write that
    // raises bit 6. From 0xB1 the two values sent are 0x7E and then 0x3E.
    const uint8_t b1 = static_cast<uint8_t>((b & 0x30) | 0x4E);
    const uint8_t a1 = static_cast<uint8_t>(a | 0x04);
    std::vector<SAddrInfo> batch;
    RegBatch_Add(batch, RegFireCount, 1, 4);
    RegBatch_Add(batch, RegCtrl3, b1, 1);
    RegBatch_Add(batch, RegCtrl, a1, 1);
    // The same two registers appear a second time with the pulse bits lowered, so the order of the
    // elements matters: merging or sorting them by address would lose the pulse.
    RegBatch_Add(batch, RegCtrl3, b1 & 0xBF, 1);
    RegBatch_Add(batch, RegCtrl, a1 & 0xFB, 1);
    return RegBatch_Write(batch);
}

// Sets up the channels, the period and the print data before it raises the enable bit, so the
// micro-spit starts with its settings already in place. A step that fails ends the call with the
// enable not yet raised by it.
bool CHeadBoardDefault::DeviceSetMicroSpit(unsigned short frequency)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    DeviceSetDataChannel(2);  // its result does not stop the micro-spit
    if (!RegDWord_Write(RegMicroSpitPeriod, MicroSpit_Period(frequency)))
    {
        KLOG(Error) << "failure: write of the micro-spit period";
        return false;
    }
    // Start position 0 and a fire count of 1. This is the overload that leaves the resolution bits
    // alone.
    if (!DeviceSetData(true, 0, 1))
    {
        KLOG(Error) << "failure: print data of the micro-spit";
        return false;
    }
    uint8_t ctrl = 0;
    // The masked value is stored back into ctrl, so the final write starts from it. Bit 7 is thus
    // written low and then high even if it was already set: 0x90 goes out as 0x10 and then as
    // 0xDE.
    if (!RegByte_Read(RegCtrl3, ctrl) || !RegByte_Write(RegCtrl3, ctrl &= 0x7F))
    {
        KLOG(Error) << "failure: micro-spit enable cleared";
        return false;
    }
    return RegByte_Write(RegCtrl3, static_cast<uint8_t>(ctrl | 0xCE));
}

bool CHeadBoardDefault::IsMicroSpitOpen()
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    uint8_t status = 0;
    if (!RegByte_Read(RegStatus, status))
    {
        KLOG(Error) << "failure: read of the micro-spit status";
        return false;
    }
    return (status & 0x01) == 0;
}

// Works the frequency back from the period register. A null pointer is allowed: the register is
// still read and the result tells whether that worked.
bool CHeadBoardDefault::DeviceGetMicroSpitFreq(unsigned short* frequency)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    uint32_t period = 0;
    if (!RegDWord_Read(RegMicroSpitPeriod, period))
    {
        KLOG(Error) << "failure: read of the micro-spit period";
        return false;
    }
    // A period of 0 cannot be divided by and is reported as 0xFFFF.
    if (frequency != nullptr)
        *frequency = period == 0 ? 0xFFFF : static_cast<unsigned short>(BoardClock_Hz / period);
    return true;
}

bool CHeadBoardDefault::DeviceSetDpi(unsigned int index)
{
    KLOG_SCOPE();
    // The low three bits of the index land in bits 1-3, so index 5 sets 0x0A and index 8 wraps
    // round to 0.
    return Device_Check() && RegBits_Update(RegCtrl3, 0x0E, static_cast<uint8_t>((index & 7) << 1));
}

bool CHeadBoardDefault::DeviceSetDpiEx(unsigned short first, unsigned short second)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    // The arguments cross over: second goes to the lower register and is written first, and first
    // goes to 0x41EE.
    if (!RegWord_Write(0x41EC, second) || !RegWord_Write(0x41EE, first))
    {
        KLOG(Error) << "failure: write of the extended resolution";
        return false;
    }
    return true;
}

// Gathers resolution, direction, start position and fire count into one batch. A combine of 2
// leaves the combine register alone, 0 clears its bit 0 and any other value sets it.
bool CHeadBoardDefault::DeviceSetData(unsigned int index, bool direction, unsigned int start, unsigned int count,
                                      unsigned char combine)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    uint8_t ctrl = 0;
    if (!RegByte_Read(RegCtrl3, ctrl))
    {
        KLOG(Error) << "failure: read of control register 3";
        return false;
    }
    // Mask 0x1E covers the resolution in bits 1-3 and the direction in bit 4; the rest is kept.
    // Index 5 with direction true turns 0x4F into 0x41 and then 0x5B.
    ctrl = static_cast<uint8_t>((ctrl & ~0x1E) | ((index & 7) << 1) | (direction ? 0x10 : 0));
    std::vector<SAddrInfo> batch;
    RegBatch_Add(batch, RegCtrl3, ctrl, 1);
    RegBatch_Add(batch, RegStart, start, 4);
    RegBatch_Add(batch, RegFireCount, count, 4);
    if (combine != 2)
    {
        // Read while the batch is still being gathered, so a failure here returns before any of
        // the new settings reach the board.
        uint8_t value = 0;
        if (!RegByte_Read(RegCombine, value))
        {
            KLOG(Error) << "failure: read of the combine direction";
            return false;
        }
        RegBatch_Add(batch, RegCombine, Bits_Apply(value, 0x01, combine != 0), 1);
    }
    return RegBatch_Write(batch);
}

// Sends the same batch as the overload above does with combine 2. The two bodies share the bit
// layout of control register 3 and have to change together.
bool CHeadBoardDefault::DeviceSetData(unsigned int index, bool direction, unsigned int start, unsigned int count)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    uint8_t ctrl = 0;
    if (!RegByte_Read(RegCtrl3, ctrl))
    {
        KLOG(Error) << "failure: read of control register 3";
        return false;
    }
    ctrl = static_cast<uint8_t>((ctrl & ~0x1E) | ((index & 7) << 1) | (direction ? 0x10 : 0));
    std::vector<SAddrInfo> batch;
    RegBatch_Add(batch, RegCtrl3, ctrl, 1);
    RegBatch_Add(batch, RegStart, start, 4);
    RegBatch_Add(batch, RegFireCount, count, 4);
    return RegBatch_Write(batch);
}

// Writes the registers one at a time and leaves the resolution bits as they are. If the fire count
// fails, the new start position is already on the board.
bool CHeadBoardDefault::DeviceSetData(bool direction, unsigned int start, unsigned int count)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    if (!RegDWord_Write(RegStart, start) || !RegDWord_Write(RegFireCount, count))
    {
        KLOG(Error) << "failure: write of the start position and fire count";
        return false;
    }
    return RegBits_Update(RegCtrl3, 0x10, direction ? 0x10 : 0);
}

// Three uses in one method: both flags set stops and clears the data, first alone arms the pass
// and returns at once, and first false arms it and waits for the board whatever second says.
bool CHeadBoardDefault::DeviceSetStart(bool first, bool second)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    uint8_t ctrl = 0;
    // Bit 0 goes low before every use, so raising it later is a real change even if an earlier
    // pass left it high. ctrl keeps this lowered value for the writes further down.
    if (!RegByte_Read(RegCtrl3, ctrl) || !RegByte_Write(RegCtrl3, ctrl &= 0xFE))
    {
        KLOG(Error) << "failure: fire start cleared";
        return false;
    }
    if (first && second)
    {
        // Stop and clear the data: a pulse of bit 7 of 0x4108.
        uint8_t value = 0;
        if (!RegByte_Read(RegCtrl, value) || !RegByte_Write(RegCtrl, value |= 0x80))
        {
            KLOG(Error) << "failure: data clear raised";
            return false;
        }
        return RegByte_Write(RegCtrl, static_cast<uint8_t>(value & 0x7F));
    }
    if (first)
    {
        // Arm without waiting.
        if (!RegByte_Read(RegCtrl3, ctrl))
        {
            KLOG(Error) << "failure: read of control register 3";
            return false;
        }
        return RegByte_Write(RegCtrl3, static_cast<uint8_t>(ctrl | 0x01));
    }
    if (!RegByte_Write(RegCtrl3, static_cast<uint8_t>(ctrl | 0x01)))
    {
        KLOG(Error) << "failure: fire start raised";
        return false;
    }
    // Waits for the board to clear bit 0 of 0x410E. After a timeout or a lost link the fire start
    // is not lowered here; the next call begins by doing so.
    switch (PassDone_Poll())
    {
    case EPassPoll::Cleared:
        break;
    case EPassPoll::LinkDown:
        KLOG(Error) << "failure: USB link down while waiting for the pass start";
        return false;
    case EPassPoll::TimedOut:
        KLOG(Error) << "failure: the board did not take the fire start within " << PassStartDeadline_ms << " ms";
        return false;
    }
    // ctrl still has bit 0 clear, so this write ends the fire-start pulse once the board has taken
    // it.
    return RegByte_Write(RegCtrl3, ctrl);
}

bool CHeadBoardDefault::DeviceGetPaperBorder(bool* border)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    // The caller must pass a valid border pointer, as it is written on both paths from here on.
    // Without a device the method has already returned and left it untouched.
    uint8_t status = 0;
    if (!RegByte_Read(RegStatus, status))
    {
        *border = true;
        KLOG(Error) << "failure: read of the paper-border status";
        return false;
    }
    *border = (status & 0x08) == 0;
    return true;
}

bool CHeadBoardDefault::DeviceSetPaperBorderSensorPolarity(bool polarity)
{
    KLOG_SCOPE();
    return Device_Check() && RegBits_Update(RegCtrl, 0x20, polarity ? 0x20 : 0);
}

bool CHeadBoardDefault::DeviceSetDataChannel(unsigned short /*channels*/)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    // Every channel stays enabled, whatever the caller asks.
    if (!RegWord_Write(RegDataChannel, 0xFFFF))
    {
        KLOG(Error) << "failure: write of the data-channel mask";
        return false;
    }
    return true;
}

bool CHeadBoardDefault::DeviceGetDataChannel(unsigned short* channels)
{
    KLOG_SCOPE();
    return Device_Check() && m_pUsbDevice->USB_RegWordRead(RegDataChannel, channels);
}

// Only appends the two range registers to the caller's batch and touches no device, so it needs no
// device check; the caller has to write the batch. DeviceSetMicroRange writes the same pair at
// once.
bool CHeadBoardDefault::AddMicroRangeRegs(unsigned short start, unsigned short end, std::vector<SAddrInfo>& batch)
{
    RegBatch_Add(batch, 0x412C, start, 2);
    RegBatch_Add(batch, 0x412E, end, 2);
    return true;
}

bool CHeadBoardDefault::DeviceSetMicroRange(unsigned short start, unsigned short end)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    // The start goes first, in a transfer of its own, so a failed write of the end leaves the new
    // start with the old end.
    if (!RegWord_Write(0x412C, start))
    {
        KLOG(Error) << "failure: write of the micro-spit range start";
        return false;
    }
    return RegWord_Write(0x412E, end);
}

bool CHeadBoardDefault::DeviceGetFireColumnsCount(unsigned int* count)
{
    KLOG_SCOPE();
    return Device_Check() && m_pUsbDevice->USB_RegDWordRead(0x4138, count);
}

bool CHeadBoardDefault::DeviceGetRegRWMonitorInfo(char* text)
{
    KLOG_SCOPE();
    if (!Device_Check() || text == nullptr)
        return false;
    uint8_t b[16] = {};
    for (int i = 0; i < 16; ++i)
        RegByte_Read(static_cast<uint16_t>(0x4180 + i), b[i]);  // a failed read shows 0
    char area[Default_MonitorTextSize] = {};
    std::snprintf(area, sizeof(area),
                  "RegRWMonitor:0x4180-0x418f:%02X %02X %02X %02X   %02X %02X %02X %02X   %02X %02X %02X %02X   "
                  "%02X %02X %02X %02X",
                  b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14],
                  b[15]);
    // The whole 260-byte area is copied, not only the text and its terminator, so the caller's
    // buffer must hold all 260 bytes.
    std::memcpy(text, area, sizeof(area));
    return true;
}

bool CHeadBoardDefault::DeviceGetRegHBCtrl3Value(unsigned char* value)
{
    KLOG_SCOPE();
    return Device_Check() && m_pUsbDevice->USB_RegByteRead(RegCtrl3, value);
}

bool CHeadBoardDefault::DeviceGetHBRegGroupInfo(unsigned char* buffer, int count)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    if (buffer == nullptr)
    {
        KLOG(Error) << "failure: no buffer for the register dump";
        return false;
    }
    // Stops at 256 bytes however large count is, so registers 0x4100-0x41FF are the furthest reach
    // and the buffer needs the smaller of count and 256. A count of 0 or less reads nothing and
    // still succeeds. After a failed read the bytes before it stay in the buffer.
    for (int i = 0; i < count && i < 256; ++i)
    {
        if (!RegByte_Read(static_cast<uint16_t>(0x4100 + i), buffer[i]))
        {
            KLOG(Error) << "failure: read of register 0x" << std::hex << (0x4100 + i);
            return false;
        }
    }
    return true;
}

// ---- wave memory, fire offsets, test modes (slots 29-38) ------------------------------------------------
bool CHeadBoardDefault::DeviceSetWaveValue(std::vector<SWavInfo> bytes)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    if (bytes.empty())
    {
        KLOG(Error) << "failure: no waveform bytes given";
        return false;
    }
    std::vector<SAddrInfo> batch;
    batch.reserve(bytes.size() * 2);
    // Waveform memory is reached through a window, an address register followed by a data
    // register. Each byte therefore needs its own pair in this order, and three bytes make six
    // elements.
    for (const SWavInfo& byte : bytes)
    {
        RegBatch_Add(batch, RegWaveAddress, byte.dwAddr & 0xFFFF, 2);
        RegBatch_Add(batch, RegWaveData, byte.byValue, 1);
    }
    return RegBatch_Write(batch);
}

// Writes one byte through the same address and data window. The result goes back without a log
// line because WriteWaveDataToDev, which calls this for every byte, decides whether to retry or
// report.
bool CHeadBoardDefault::DeviceSetWaveValue(unsigned short address, unsigned char value)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    std::vector<SAddrInfo> batch;
    RegBatch_Add(batch, RegWaveAddress, address, 2);
    RegBatch_Add(batch, RegWaveData, value, 1);
    return m_pUsbDevice->USB_RegBytesWrite(batch);
}

bool CHeadBoardDefault::DeviceGetWaveValue(unsigned short address, unsigned char* value)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    // The address has to be in place before the data register is read. These are two transfers, so
    // nothing else may move the address between them.
    if (!RegWord_Write(RegWaveAddress, address))
    {
        KLOG(Error) << "failure: write of the waveform address";
        return false;
    }
    return m_pUsbDevice->USB_RegByteRead(RegWaveData, value);
}

bool CHeadBoardDefault::DeviceSetChannelFireOffset(int channel, unsigned char offset, bool /*unused*/)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    // Channel 1 and every channel outside 2-16 use 0x4176. Channels 3-16 run from 0x4180 up, so
    // channel 16 ends at 0x418D.
    uint16_t address = 0x4176;
    if (channel == 2)
        address = 0x4177;
    else if (channel >= 3 && channel <= 16)
        address = static_cast<uint16_t>(0x4180 + (channel - 3));
    return RegByte_Write(address, offset);
}

bool CHeadBoardDefault::DeviceSetFireOffsetRicoh(int index, unsigned char offset)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    // An index outside 0-15 is refused without a log line; index 15 reaches 0x419A. Indexes 0-2
    // use the registers that DeviceSetChannelFireOffset writes for channels 14-16, so the later
    // write stands.
    if (index < 0 || index > 15)
        return false;
    return RegByte_Write(static_cast<uint16_t>(0x418B + index), offset);
}

bool CHeadBoardDefault::DeviceSetDataCombinDir(unsigned char direction)
{
    KLOG_SCOPE();
    return Device_Check() && RegBits_Update(RegCombine, 0x01, direction != 0 ? 0x01 : 0);
}

bool CHeadBoardDefault::DeviceEnableTestMode(bool on, float /*unused*/)
{
    KLOG_SCOPE();
    return Device_Check() && RegBits_Update(RegTestMode, 0x04, on ? 0x04 : 0);
}

// Drives the same bit 2 of 0x4109 as DeviceEnableTestMode, so switching one off also switches off
// the other.
bool CHeadBoardDefault::DeviceEnableTestMode_Epson(bool on, float /*unused*/)
{
    KLOG_SCOPE();
    return Device_Check() && RegBits_Update(RegTestMode, 0x04, on ? 0x04 : 0);
}

bool CHeadBoardDefault::DeviceSetWhitePHPoints(unsigned short address, unsigned char value)
{
    KLOG_SCOPE();
    return Device_Check() && RegByte_Write(address, value);
}

bool CHeadBoardDefault::HeadsExchang_HB(int board, int mode)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    // Boards 2, 3 and 4 use 0x4205, 0x4305 and 0x4405; every other number means the first block at
    // 0x4105.
    const uint16_t address = (board >= 2 && board <= 4) ? static_cast<uint16_t>(0x4105 + 0x100 * (board - 1)) : 0x4105;
    // Mode 1 writes 1 and every other mode, 0 included, writes 2.
    if (!RegByte_Write(address, mode == 1 ? 1 : 2))
    {
        KLOG(Error) << "failure: write of the head exchange mode";
        return false;
    }
    return true;
}

// ---- offset voltages, bank, positions, switches (slots 39-51) -------------------------------------------
bool CHeadBoardDefault::GetPrintHeadOffsetVoltage(int index, int32_t* value)
{
    KLOG_SCOPE();
    return OffsetVoltage_Read(OffsetRegister_Default(index), index, value);
}

bool CHeadBoardDefault::SetPrintHeadOffsetVoltage(int index, int32_t* value, int upper, int lower)
{
    KLOG_SCOPE();
    // The head type picks the register map. For index 5, type 112 writes 0x41B8, type 0x3000 goes
    // through the Ex method to 0x4162, and the others write 0x4198.
    const uint32_t headType = GetHeadTypeID();
    if (headType == 0x3000)
        return OffsetVoltage_CanWrite(value) && SetPrintHeadOffsetVoltageEx(index, value, upper, lower);
    // The 0x3000 branch above checks device and value before it enters the Ex method, so a refused
    // call leaves m_nVoltageIndex as it was. This path never changes that index.
    const uint16_t address = headType == 112 ? OffsetRegister_Type112(index) : OffsetRegister_Default(index);
    return OffsetVoltage_Write(address, index, value, upper, lower);
}

bool CHeadBoardDefault::GetPrintHeadOffsetVoltageEx(int index, int32_t* value)
{
    KLOG_SCOPE();
    // Recorded before the read, so the index changes even when the read then fails.
    m_nVoltageIndex = index;
    return OffsetVoltage_Read(OffsetRegister_Ex(index), index, value);
}

// Like the Ex read, it keeps the index first and whatever the write returns, and it uses the same
// three-entry register map.
bool CHeadBoardDefault::SetPrintHeadOffsetVoltageEx(int index, int32_t* value, int upper, int lower)
{
    KLOG_SCOPE();
    m_nVoltageIndex = index;
    return OffsetVoltage_Write(OffsetRegister_Ex(index), index, value, upper, lower);
}

bool CHeadBoardDefault::JetSetEpsonVoltage_2Amplifier_HEAD(int bank)
{
    KLOG_SCOPE();
    m_nVoltageIndex = bank;
    if (!Device_Check())
        return false;
    // The limit keeps the shift below inside one byte: bank 7 gives 0x80, while bank 8 would be
    // cut to 0. The rejected index has already been kept in m_nVoltageIndex.
    if (bank < 0 || bank > 7)
        return false;
    const uint8_t select = static_cast<uint8_t>(1u << bank);
    uint8_t readBack = 0;
    // The result of the write is not looked at, because the comparison with the byte read back
    // settles it. Bank 3 must come back as 0x08.
    RegByte_Write(Default_RegWaveBank, select);
    RegByte_Read(Default_RegWaveBank, readBack);  // a failed read leaves 0, which never matches
    return readBack == select;
}

bool CHeadBoardDefault::MotoXGetJetcarPosi(int* p0, int* /*p1*/, int* /*p2*/, int* /*p3*/)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    if (p0 == nullptr)
    {
        KLOG(Error) << "failure: no position given";
        return false;
    }
    uint8_t value = 0;
    // Bit 3 is taken low and then high, so the latch sees a rising edge even if the last call left
    // the bit high. It stays high afterwards, and only then is the latched position read.
    if (!RegByte_Read(RegCtrl, value) || !RegByte_Write(RegCtrl, value &= 0xF7) ||
        !RegByte_Write(RegCtrl, static_cast<uint8_t>(value | 0x08)))
    {
        KLOG(Error) << "failure: jet-car position latch";
        return false;
    }
    uint32_t position = 0;
    if (!RegDWord_Read(0x417C, position))
    {
        KLOG(Error) << "failure: read of the latched jet-car position";
        return false;
    }
    *p0 = static_cast<int>(position);
    return true;
}

// Reads the running position from 0x413C without the latch step that MotoXGetJetcarPosi makes. A
// null p0 is reported as a failed read, and the other three pointers are ignored.
bool CHeadBoardDefault::MotoXGetJetcarPosi_Cur(int* p0, int* /*p1*/, int* /*p2*/, int* /*p3*/)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    uint32_t position = 0;
    if (p0 == nullptr || !RegDWord_Read(0x413C, position))
    {
        KLOG(Error) << "failure: read of the jet-car position";
        return false;
    }
    *p0 = static_cast<int>(position);
    return true;
}

bool CHeadBoardDefault::_MotoYSetAutoRun(bool on)
{
    KLOG_SCOPE();
    return Device_Check() && RegBits_Update(RegCtrl, 0x01, on ? 0x01 : 0);
}

bool CHeadBoardDefault::DeviceGetHBLogic(unsigned char* version)
{
    KLOG_SCOPE();
    // Sixteen bytes are read in one transfer, so version has to point to at least that much room.
    return Device_Check() && m_pUsbDevice->USB_RegBytesRead(0x41F0, version, 16);
}

bool CHeadBoardDefault::DeviceResetGrating()
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    uint8_t value = 0;
    // value keeps the raised bit 6, and the last write lowers that bit alone, which gives a pulse
    // without disturbing the other control bits.
    if (!RegByte_Read(RegCtrl, value) || !RegByte_Write(RegCtrl, value |= 0x40))
    {
        KLOG(Error) << "failure: grating reset raised";
        return false;
    }
    return RegByte_Write(RegCtrl, static_cast<uint8_t>(value & 0xBF));
}

bool CHeadBoardDefault::SetHeadCtrlSimul(bool first, bool second)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    uint8_t b = 0;
    uint8_t a = 0;
    // Both registers are read before the first write, so a failed read changes nothing. first goes
    // to bit 5 of 0x410B and second, written last, to bit 1 of 0x4108.
    if (!RegByte_Read(RegCtrl3, b) || !RegByte_Read(RegCtrl, a) || !RegByte_Write(RegCtrl3, Bits_Apply(b, 0x20, first)))
    {
        KLOG(Error) << "failure: head-control simulation";
        return false;
    }
    return RegByte_Write(RegCtrl, Bits_Apply(a, 0x02, second));
}

// Gives the same pulse of bit 7 of 0x4108 as DeviceSetStart with both flags set, but leaves the
// fire start alone.
bool CHeadBoardDefault::DataClear()
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    uint8_t value = 0;
    if (!RegByte_Read(RegCtrl, value) || !RegByte_Write(RegCtrl, value |= 0x80))
    {
        KLOG(Error) << "failure: data clear raised";
        return false;
    }
    return RegByte_Write(RegCtrl, static_cast<uint8_t>(value & 0x7F));
}

bool CHeadBoardDefault::DeviceInitOrFreePower(unsigned char powerSwitch, unsigned char on)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    uint8_t value = 0;
    if (!RegByte_Read(RegPower, value))
    {
        KLOG(Error) << "failure: read of the power switches";
        return false;
    }
    // Each switch owns one bit and the others keep their state. Turning switch 3 off on a byte of
    // 0x10 writes 0x11, and turning it on writes 0x10 again. Any other switch number rewrites the
    // byte unchanged.
    if (powerSwitch == 1)
        value = Bits_Apply(value, 0x10, on != 0);
    else if (powerSwitch == 2)
        value = Bits_Apply(value, 0x04, on != 0);
    else if (powerSwitch == 3)
        value = Bits_Apply(value, 0x01, on == 0);  // switch 3 is on while its bit is clear
    uint8_t readBack = 0;
    if (!RegByte_Write(RegPower, value) || !RegByte_Read(RegPower, readBack))
    {
        KLOG(Error) << "failure: power switches written and read back";
        return false;
    }
    // The whole byte is compared, so a difference in a bit other than the switch's also gives
    // false, and that case is not logged.
    return readBack == value;
}

// ---- heads, base voltage, position units (slots 52-56) --------------------------------------------------
uint32_t CHeadBoardDefault::GetHeadNums()
{
    return m_nHeadNums;
}

// DotModes_Check, DeviceSetWave and LoadWaveInfo work from this count. Raising it after a load
// reads no further tables, and a head beyond the loaded ones is then treated as one without a
// record.
void CHeadBoardDefault::SetHeadNums(uint32_t count)
{
    m_nHeadNums = count;
}

int CHeadBoardDefault::GetBaseVolaget_WaveForm(int index)
{
    // Without a description, or with an index out of range, the answer is 0 and nothing is logged.
    if (!m_pWaveInfo || index < 0 || index >= WaveInfo::BaseLevelCount)
        return 0;
    return m_pWaveInfo->BaseLevel_Get(index);
}

bool CHeadBoardDefault::Posi_unit_len_set(int length)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    // Only the low 16 bits reach the register: a length of 70000 is written as 4464.
    if (!RegWord_Write(0x416C, static_cast<uint16_t>(length)))
    {
        KLOG(Error) << "failure: write of the position unit length";
        return false;
    }
    return true;
}

bool CHeadBoardDefault::Posi_unit_num_set(int number)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    if (!RegWord_Write(0x416E, static_cast<uint16_t>(number)))
    {
        KLOG(Error) << "failure: write of the position unit number";
        return false;
    }
    return true;
}

// ---- Toshiba CE4 (slots 57-67): nothing to do on this board ---------------------------------------------
bool CHeadBoardDefault::SetToshibaPointMode(unsigned char)
{
    return true;
}

bool CHeadBoardDefault::SetToshibaDataSequent(unsigned char)
{
    return true;
}

bool CHeadBoardDefault::SetToshibaHeadIndexForReadVoltOrTemp(unsigned char)
{
    return true;
}

bool CHeadBoardDefault::DeviceSetToshibaFireWaveTime(unsigned short)
{
    return true;
}

bool CHeadBoardDefault::DeviceSetToshibaWaveSel(unsigned char*)
{
    return true;
}

// Reports success but fills neither output, so the caller must give both a value beforehand.
bool CHeadBoardDefault::DeviceGetToshibaCfgNo(unsigned char*, unsigned short*)
{
    return true;
}

bool CHeadBoardDefault::DeviceSetToshibaDryRun(bool)
{
    return true;
}

// Unlike its neighbours in this group, this one does write a register and can fail.
bool CHeadBoardDefault::ToshibaHeadSeleted(unsigned short mask)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    if (!RegWord_Write(0x41E0, mask))
    {
        KLOG(Error) << "failure: write of the Toshiba head selection";
        return false;
    }
    return true;
}

bool CHeadBoardDefault::DeviceSetToshiBaWaveValue(unsigned short, unsigned char*, bool)
{
    return true;
}

// Succeeds without storing a byte through the pointer.
bool CHeadBoardDefault::DeviceGetToshiBaWaveValue(unsigned short, unsigned char*)
{
    return true;
}

bool CHeadBoardDefault::ToshiBaWhitePointType_set(unsigned char*, int)
{
    return true;
}

// ---- waveforms (slots 68-79) ----------------------------------------------------------------------------
bool CHeadBoardDefault::WriteWaveData(unsigned short head, unsigned int dotMode, int voltageOffset, bool verify,
                                      bool extra)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    if (!m_pWaveInfo)
    {
        KLOG(Error) << "failure: no waveform description loaded";
        return false;
    }
    std::vector<unsigned char> image(WaveInfo::ImageSize, 0);
    int list[16];
    // -1 marks an unused entry. The list goes to ReadBinFileInfo without its length, so the fill
    // is what tells real wave indexes from the rest.
    std::fill(std::begin(list), std::end(list), -1);
    int count = 0;
    int sel0 = 0;
    int sel1 = 0;
    // count limits how many selection nibbles are turned into wave indexes, so the lookup has to
    // come before the list is built.
    if (!GetWaveSelInfo(head, static_cast<int>(dotMode), &count, &sel0, &sel1))
    {
        KLOG(Error) << "failure: no wave node of head " << head << " for dot mode " << dotMode;
        return false;
    }
    WaveSelToIndexList(static_cast<unsigned int>(sel0), static_cast<unsigned int>(sel1), list, count);
    if (!m_pWaveInfo->ReadBinFileInfo(head, static_cast<int>(dotMode), voltageOffset, list))
    {
        KLOG(Error) << "failure: wave data of head " << head << " for dot mode " << dotMode;
        return false;
    }
    // Fills the image, while WriteWaveDataToDev takes the wave offsets from the table held by
    // m_pWaveInfo. Image and table must come from the same load, so nothing may reload the
    // description in between.
    m_pWaveInfo->BuildWaveTable(image.data());
    if (!WriteWaveDataToDev(image.data(), head, dotMode, verify))
        return false;  // a failed first node is not hidden by the extra one
    // Sends the same image again under the extra dot mode. That mode's own node selects which
    // waves go out, and if the node is missing the call fails although the first upload succeeded.
    if (extra)
        return WriteWaveDataToDev(image.data(), head, static_cast<unsigned int>(GetExtraWaveDDrIndex()), verify);
    return true;
}

// Uploads the headers and the selected waves of an image that must hold ImageSize bytes. Head and
// dot mode serve only to find the node whose selection words name the waves; the addresses written
// come from the wave table.
bool CHeadBoardDefault::WriteWaveDataToDev(unsigned char* image, unsigned short head, unsigned int dotMode,
                                           bool verify)
{
    KLOG_SCOPE();
    if (!m_pWaveInfo || image == nullptr)
    {
        KLOG(Error) << "failure: no waveform description or image";
        return false;
    }
    int list[16];
    std::fill(std::begin(list), std::end(list), -1);
    int count = 0;
    int sel0 = 0;
    int sel1 = 0;
    if (!GetWaveSelInfo(head, static_cast<int>(dotMode), &count, &sel0, &sel1))
    {
        KLOG(Error) << "failure: no wave node of head " << head << " for dot mode " << dotMode;
        return false;
    }
    // Always looks at eight selection nibbles, whatever count says; count is fetched only because
    // GetWaveSelInfo requires somewhere to put it.
    const int n = WaveSelToIndexListAll(static_cast<unsigned int>(sel0), static_cast<unsigned int>(sel1), list);
    const WaveInfo::SWaveTable& table = m_pWaveInfo->WaveTable_Get();

    // One byte: written, and with verify read back until it matches, three attempts at most.
    const auto byte_Put = [&](int address) {
        const auto a = static_cast<unsigned short>(address);
        if (!verify)
        {
            if (DeviceSetWaveValue(a, image[address]))
                return true;
            KLOG(Error) << "failure: write of waveform byte 0x" << std::hex << address;
            return false;
        }
        // With verify the result of the write is ignored, since only a matching read-back counts.
        // Each miss is followed by the pause, the last one too, so a byte that never matches costs
        // at least 300 ms before the upload gives up.
        for (int attempt = 0; attempt < UploadAttempts; ++attempt)
        {
            unsigned char readBack = 0;
            DeviceSetWaveValue(a, image[address]);
            if (DeviceGetWaveValue(a, &readBack) && readBack == image[address])
                return true;
            CTiberonClock::Sleep_ms(UploadRetryPause_ms);
        }
        return false;
    };

    for (int i = 0; i < n; ++i)
    {
        const int w = list[i];
        // The list comes back sorted, so equal neighbours are the only duplicates possible, and
        // skipping them avoids sending a wave twice.
        if (w < 0 || (i > 0 && w == list[i - 1]))
            continue;
        int64_t dataOffset = 0;
        int64_t first = 0;
        int64_t last = 0;
        // Guards the table lookup. An index at or past WaveRoom keeps the zeros above, so its data
        // range is just bytes 0 and 1.
        if (w < WaveInfo::WaveRoom)
        {
            dataOffset = table.Waves[w].DataOffset;
            first = table.Waves[w].FirstWord;
            last = table.Waves[w].LastWord;
        }
        // First and last are word numbers, both included, at two bytes a word. Offset 64 with
        // words 0-9 gives 64 + 18 + 1 = 83, which is 20 bytes.
        const int64_t end = dataOffset + 2 * (last - first) + 1;  // inclusive
        // Checked before the first byte of this wave goes out, as byte_Put indexes the image
        // without a test of its own. Waves already sent stay on the board.
        if (dataOffset < 0 || end >= static_cast<int64_t>(WaveInfo::ImageSize))
        {
            KLOG(Error) << "failure: wave " << w << " lies outside the image";
            return false;
        }
        // The headers go again with every wave.
        for (int address = 0; address < ImageHeaderBytes; ++address)
            if (!byte_Put(address))
                return false;
        for (int64_t address = dataOffset; address <= end; ++address)
            if (!byte_Put(static_cast<int>(address)))
                return false;
    }
    return true;
}

// Unpacks 4-bit wave indexes from the two selection words, each value once and in ascending order,
// and returns how many there are. With sel0 0x2110 and count 4 the nibbles are 0, 1, 1, 2 and the
// list becomes 0, 1, 2. The list needs room for 12 entries, and those past the result are left
// alone.
int CHeadBoardDefault::WaveSelToIndexList(unsigned int sel0, unsigned int sel1, int* list, int count)
{
    // Nibbles 0-3 are the low half of the first word; the second word holds the rest: eight nibbles, or
    // on head type 0x3000 only its high four. Nibbles past those do not exist.
    const bool tx800 = m_nHeadTypeID == 0x3000;
    // The cap also keeps the shifts below 32. Nibble 7 of type 0x3000 and nibble 11 of the others
    // both shift the second word by 28.
    const int nibbles = std::min(count, tx800 ? 8 : 12);
    int n = 0;
    for (int k = 0; k < nibbles; ++k)
    {
        int v = 0;
        if (k < 4)
            v = static_cast<int>((sel0 >> (4 * k)) & 0xF);
        else
            v = static_cast<int>((sel1 >> (tx800 ? 4 * k : 4 * k - 16)) & 0xF);
        // Nibble 4 of a second word 0x00050000 reads as 5 on type 0x3000, which shifts by 16, and
        // as 0 on the others, which shift by 0. A value already in the list is not added again.
        if (std::find(list, list + n, v) == list + n)
            list[n++] = v;
    }
    return IndexList_Finish(list, n);
}

int CHeadBoardDefault::WaveSelToIndexListAll(unsigned int sel0, unsigned int sel1, int* list)
{
    // Eight nibbles are the four low ones of sel0 and four of sel1: its high four on type 0x3000,
    // its low four otherwise.
    return WaveSelToIndexList(sel0, sel1, list, 8);
}

bool CHeadBoardDefault::LoadWaveInfo(const std::string& folder)
{
    KLOG_SCOPE();
    // The naming mode matters only in divide mode; without it both branches create a plain
    // WaveInfo. The new object replaces the old one, so record and node pointers taken earlier are
    // no longer valid.
    if (m_bNewWaveNameMode)
        m_pWaveInfo = m_bDivideWaveMode ? std::make_unique<WaveInfo_Divide_G5i>() : std::make_unique<WaveInfo>();
    else
        m_pWaveInfo = m_bDivideWaveMode ? std::make_unique<WaveInfo_Divide>() : std::make_unique<WaveInfo>();
    m_pWaveInfo->HeadBoardName_Set(folder);
    // Needs the folder name set just before and the head count set before the load. The result of
    // this method does not tell what was read; a head without a record shows up later, in the
    // lookups.
    m_pWaveInfo->ReadWaveFileInfo(static_cast<int>(GetHeadNums()));
    return true;
}

// The dot mode under which WriteWaveData sends its extra copy; it has to name an existing node for
// that upload to work.
int CHeadBoardDefault::GetExtraWaveDDrIndex()
{
    return 10;
}

// The wave count is the sum of the two nibbles of byWaveNum, so 0x43 means 7. On failure no output
// is written, and the casts to int keep the bit patterns that callers turn back into unsigned.
bool CHeadBoardDefault::GetWaveSelInfo(unsigned short head, int dotMode, int* count, int* sel0, int* sel1)
{
    const __PRINT_WAVE_PARAM_NODE* node = WaveNode_Find(head, m_nHeadTypeID, dotMode);
    if (node == nullptr || count == nullptr || sel0 == nullptr || sel1 == nullptr)
        return false;
    *count = (node->byWaveNum >> 4) + (node->byWaveNum & 0x0F);
    *sel0 = static_cast<int>(node->dwWaveSel_0);
    *sel1 = static_cast<int>(node->dwWaveSel_1);
    return true;
}

bool CHeadBoardDefault::DeviceSetWave(unsigned short* dotModes)
{
    KLOG_SCOPE();
    // In divide mode every head's dot mode is checked here before the first head is written;
    // otherwise only the first entry is looked at.
    if (!DotModes_Check(dotModes, m_bDivideWaveMode))
        return false;
    if (m_bDivideWaveMode)
    {
        // Per head; a head without a record is skipped and a failed head does not stop the others.
        for (uint32_t h = 0; h < m_nHeadNums; ++h)
            if (__PRINT_WAVE_PARAM_NODE* node = WaveNode_Find(h, GetHeadTypeID(), dotModes[h]))
                SetWaveInfo(static_cast<int>(h), node);
        return true;
    }
    // Outside divide mode the node of head 0 serves the whole board. If head 0 has no record, the
    // null node makes SetWaveInfo log and fail, whereas divide mode skips such a head.
    return SetWaveInfo(WaveNode_Find(0, m_nHeadTypeID, dotModes[0]));
}

// Appends the four elements that the direct overload below writes, to the same registers and in
// the same order, and sends nothing itself. Keep the two in step.
bool CHeadBoardDefault::SetWaveInfo(__PRINT_WAVE_PARAM_NODE* node, std::vector<SAddrInfo>& batch)
{
    KLOG_SCOPE();
    if (node == nullptr)
    {
        KLOG(Error) << "failure: no wave node";
        return false;
    }
    RegBatch_Add(batch, RegWaveSelect, node->byWaveNum, 1);
    RegBatch_Add(batch, 0x4150, node->dwWaveSel_0, 4);
    RegBatch_Add(batch, 0x4154, node->dwWaveSel_1, 4);
    RegBatch_Add(batch, 0x4158, node->dwWaveConfBits, 4);
    return true;
}

bool CHeadBoardDefault::SetWaveInfo(__PRINT_WAVE_PARAM_NODE* node)
{
    KLOG_SCOPE();
    if (node == nullptr)
    {
        KLOG(Error) << "failure: no wave node";
        return false;
    }
    if (!Device_Check())
        return false;
    // The writes stop at the first failure, and the registers before it keep the new node's
    // values.
    if (!RegByte_Write(RegWaveSelect, node->byWaveNum) || !RegDWord_Write(0x4150, node->dwWaveSel_0) ||
        !RegDWord_Write(0x4154, node->dwWaveSel_1) || !RegDWord_Write(0x4158, node->dwWaveConfBits))
    {
        KLOG(Error) << "failure: write of the wave node";
        return false;
    }
    return true;
}

bool CHeadBoardDefault::SetWaveInfo(int index, __PRINT_WAVE_PARAM_NODE* node)
{
    KLOG_SCOPE();
    if (node == nullptr)
    {
        KLOG(Error) << "failure: no wave node";
        return false;
    }
    if (!Device_Check())
        return false;
    // There are eight register sets, one per head in divide mode, so DeviceSetWave gets false for
    // heads 8 and up, which it ignores.
    if (index < 0 || index > 7)
        return false;
    // Select byte, dwWaveSel_0, dwWaveSel_1, dwWaveConfBits; slots 4-7 have no register for
    // dwWaveSel_1, so it is left out there.
    struct SSlot
    {
        uint16_t Select, First, Second, Third;
    };
    // Slot 0 holds the registers of the overload without an index. Slot 5, for example, sends
    // 0x4175, 0x41D4 and 0x41C4, three elements instead of four.
    static constexpr SSlot slots[8] = {
        {0x4120, 0x4150, 0x4154, 0x4158}, {0x41A4, 0x41A8, 0x41AC, 0x41B0}, {0x41A5, 0x41BC, 0x41C4, 0x41B4},
        {0x41A6, 0x41C8, 0x41CC, 0x41B8}, {0x4174, 0x41D0, 0, 0x41BC},      {0x4175, 0x41D4, 0, 0x41C4},
        {0x4176, 0x41D8, 0, 0x41C8},      {0x4177, 0x41DC, 0, 0x41CC},
    };
    const SSlot& slot = slots[index];
    std::vector<SAddrInfo> batch;
    RegBatch_Add(batch, slot.Select, node->byWaveNum, 1);
    RegBatch_Add(batch, slot.First, node->dwWaveSel_0, 4);
    // A 0 in the table means that no register exists, so it must be skipped and not written as
    // address 0.
    if (slot.Second != 0)
        RegBatch_Add(batch, slot.Second, node->dwWaveSel_1, 4);
    RegBatch_Add(batch, slot.Third, node->dwWaveConfBits, 4);
    return RegBatch_Write(batch);
}

int CHeadBoardDefault::GetHeadBoardWaveDDrNums()
{
    return static_cast<int>(GetHeadNums());
}
