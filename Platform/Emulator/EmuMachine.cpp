// The machine behind the main board's registers, for both register maps.
//
// How the double-fibre map differs from the default map:
//   - every motor channel has its own control byte with bit 7 start and bit 6 stop signal: X/tray
//     0x4090 (status 0x4092, selector XN0 = 0x4091 bit 5), Y0 0x4093 (status 0x4094), Y1 0x4095
//     (status 0x4096), Z/wiper 0x4097 (status 0x4099, selector ZN1 = 0x4098 bit 5); run lengths and
//     counts 0x40A4/0x40A8, 0x40B4/0x40B8, 0x40C4/0x40C8, 0x40D4/0x40D8;
//     the default map packs X/tray into 0x400B (bit 0 start, bit 2 stop, bit 7 XN0, bit 6 ZN1) with
//     status 0x400F, Y0/Y1 into the command register 0x40A4 (bits 0/2 and 4/6) with status
//     0x40A0/0x40A2, Z/wiper into 0x40C2 (bit 0 start, bit 2 stop) with status 0x40B3;
//   - the flash command block is at 0x40E0-0x40E6 instead of 0x40D0-0x40D6;
//   - the Y pulse count is 0x40EC (default 0x4A04), cleared by a rising 0x4091 bit 7 (default 0x40C0
//     bit 7); the power-up marker is 0x4003, 0x55 at power-on (default 0x4004, 0 at power-on);
//   - only 0x4078-0x407B read differently from what was written (default: also 0x40A8-0x40AF);
//     until the first write from the wire such a register reads as stored;
//   - the input states 0x4A0C/0x4A0D number their lines as the polarities do (line n in bit n mod 8);
//     the default map numbers them from bit 7 down (line 0 in 0x4A0C bit 7, line 12 in 0x4A0D bit 3).
// Common to both: X at rest is status bit 0 with a non-zero field in bits 1-3, the others bit 0;
// a move starts only on a rising start bit while the stop signal is low, lasts its move time on
// CTiberonClock (and until one status read has seen it, so a slow host still sees every move) and
// comes back to rest; a rising stop signal ends it. Panel key latch 0x400D (bit 4
// latched, bits 0-3 code) acknowledged by a rising 0x4008 bit 2; input states 0x4A0C/0x4A0D show a
// line's level through its polarity bit (0x4A0E/0x4A0F, line n in bit n mod 8), set where they differ;
// ink-bag status 0x4072/0x4073, alarm clear on a rising 0x4008 bit 3.
#include "EmuMachine.h"
#include "EmuRecords.h"

#include <algorithm>
#include <limits>

#include "CTiberonClock.h"
#include "EmuMotion.h"
#include "EmuPrinterState.h"
#include "EmuWire.h"

namespace
{
constexpr int64_t Never = std::numeric_limits<int64_t>::max();

// One motor register channel.
struct SChannel
{
    EEmuMotor Motors[2];  // driven with the selector clear / set
    uint16_t Control;
    uint8_t Start;
    uint8_t Stop;
    uint16_t Stop2;  // a second stop signal (0: none); its rising edge ends a move
    uint8_t Stop2Mask;
    uint16_t Status;
    bool FieldAtRest;  // X style: at rest = bit 0 with a non-zero field in bits 1-3
    uint16_t Selector;  // 0: none
    uint8_t SelectorMask;
    uint16_t Length;
    uint16_t Count;
};

// ---- default map ----
constexpr SChannel DefaultChannels[4] = {
    // X or tray: control register 3, status register 3
    {{EEmuMotor::X, EEmuMotor::Tray}, 0x400B, 0x01, 0x04, 0, 0, 0x400F, true, 0x400B, 0x80, 0x4054, 0x4058},
    // Y0: command register 0x40A4 bits 0/2, Moto0 stop signal 0x40A1 bit 2
    {{EEmuMotor::Y0, EEmuMotor::Y0}, 0x40A4, 0x01, 0x04, 0x40A1, 0x04, 0x40A0, false, 0, 0, 0x4084, 0x4088},
    // Y1: command register 0x40A4 bits 4/6, Moto1 stop signal 0x40A3 bit 2
    {{EEmuMotor::Y1, EEmuMotor::Y1}, 0x40A4, 0x10, 0x40, 0x40A3, 0x04, 0x40A2, false, 0, 0, 0x4094, 0x4098},
    // Z or wiper: 0x40C2, Z stop signal also 0x40D4 bit 2 (that byte is a flash address byte too)
    {{EEmuMotor::Z, EEmuMotor::Wiper}, 0x40C2, 0x01, 0x04, 0x40D4, 0x04, 0x40B3, false, 0x400B, 0x40, 0x40B4,
     0x40B8},
};

// ---- double-fibre map ----
constexpr SChannel DoubleFiberChannels[4] = {
    {{EEmuMotor::X, EEmuMotor::Tray}, 0x4090, 0x80, 0x40, 0, 0, 0x4092, true, 0x4091, 0x20, 0x40A4, 0x40A8},
    {{EEmuMotor::Y0, EEmuMotor::Y0}, 0x4093, 0x80, 0x40, 0, 0, 0x4094, false, 0, 0, 0x40B4, 0x40B8},
    {{EEmuMotor::Y1, EEmuMotor::Y1}, 0x4095, 0x80, 0x40, 0, 0, 0x4096, false, 0, 0, 0x40C4, 0x40C8},
    {{EEmuMotor::Z, EEmuMotor::Wiper}, 0x4097, 0x80, 0x40, 0, 0, 0x4099, false, 0x4098, 0x20, 0x40D4, 0x40D8},
};

// Other per-map addresses.
struct SMapFacts
{
    const SChannel* Channels;
    uint16_t FlashBlock;     // command; +1 length - 1; +3 address; +6 bit 0 busy
    uint16_t PulseCount;     // Y0 pulse total
    uint16_t PulseClear;     // rising bit 7 clears the total
    bool InputStateFromBit7; // input state line n in bit 7 - (n mod 8), else in bit n mod 8
};
constexpr SMapFacts DefaultFacts = {DefaultChannels, 0x40D0, 0x4A04, 0x40C0, true};
constexpr SMapFacts DoubleFiberFacts = {DoubleFiberChannels, 0x40E0, 0x40EC, 0x4091, false};

const SMapFacts& Facts(EEmuRegisterMap map)
{
    return map == EEmuRegisterMap::Default ? DefaultFacts : DoubleFiberFacts;
}

constexpr uint16_t PanelKey = 0x400D;
constexpr uint16_t Control0 = 0x4008;
constexpr uint16_t InputState0 = 0x4A0C;
constexpr uint16_t InputState8 = 0x4A0D;
constexpr uint16_t InputPolarity0 = 0x4A0E;
constexpr uint16_t InputPolarity8 = 0x4A0F;
constexpr uint16_t Window = 0x5000;
constexpr uint32_t WindowSize = 4096;

uint8_t& Reg(EmuRegisterFile& regs, uint16_t address)
{
    return regs[address - EmuWire::Register_First];
}

uint8_t RegGet(const EmuRegisterFile& regs, uint16_t address)
{
    return regs[address - EmuWire::Register_First];
}

uint32_t Dword_Get(const EmuRegisterFile& regs, uint16_t address)
{
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | RegGet(regs, static_cast<uint16_t>(address + i));
    return value;
}

void Dword_Set(EmuRegisterFile& regs, uint16_t address, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        Reg(regs, static_cast<uint16_t>(address + i)) = static_cast<uint8_t>(value >> (8 * i));
}

bool Rising(uint8_t old, uint8_t value, uint8_t mask)
{
    return (old & mask) == 0 && (value & mask) != 0;
}

void Status_Show(EmuRegisterFile& regs, const SChannel& channel, bool atRest)
{
    uint8_t& status = Reg(regs, channel.Status);
    if (!channel.FieldAtRest)
    {
        status = atRest ? (status | 0x01) : (status & ~0x01);
        return;
    }
    if (!atRest)
    {
        status &= ~0x0F;
        return;
    }
    // A normal end: field 1 unless the board already shows one.
    status |= 0x01;
    if ((status & 0x0E) == 0)
        status |= 0x02;
}

EEmuMotor Channel_Motor(const EmuRegisterFile& regs, const SChannel& channel)
{
    const bool selected = channel.Selector != 0 && (RegGet(regs, channel.Selector) & channel.SelectorMask) != 0;
    return channel.Motors[selected ? 1 : 0];
}

// The motion model's axis of a motor, and whether the motor's direction bit asks for Positive.
EEmuAxis Motor_Axis(EEmuMotor motor)
{
    switch (motor)
    {
    case EEmuMotor::X: return EEmuAxis::X;
    case EEmuMotor::Tray: return EEmuAxis::Tray;
    case EEmuMotor::Y0: return EEmuAxis::Y;
    case EEmuMotor::Y1: return EEmuAxis::Y2;
    case EEmuMotor::Z: return EEmuAxis::Z;
    default: return EEmuAxis::Wiper;
    }
}

int Motor_Direction(EEmuRegisterMap map, const EmuRegisterFile& regs, EEmuMotor motor)
{
    // Default map: bit 1 of each motor's own byte; double-fibre map: bit 4.
    static constexpr uint16_t Default[] = {0x400B, 0x40C0, 0x40A1, 0x40A3, 0x40C2, 0x40C1};
    static constexpr uint16_t DoubleFiber[] = {0x4090, 0x4091, 0x4093, 0x4095, 0x4097, 0x4098};
    const size_t i = static_cast<size_t>(motor);
    const bool set = map == EEmuRegisterMap::Default ? (RegGet(regs, Default[i]) & 0x02) != 0
                                                     : (RegGet(regs, DoubleFiber[i]) & 0x10) != 0;
    return set ? 1 : -1;
}

// The latched Y position (default map: the read side of 0x40AC, kept with an offset of 2^31).
void YPosition_Show(SEmuMachine& m, uint32_t position)
{
    if (m.Map != EEmuRegisterMap::Default)
        return;
    const uint32_t raw = position ^ 0x80000000u;
    for (int i = 0; i < 4; ++i)
        m.ReadSide[static_cast<uint16_t>(0x40AC + i)] = static_cast<uint8_t>(raw >> (8 * i));
}

// Ends a move: the count shows the pulses run (all of them unless stopped early).
void Move_End(SEmuMachine& m, EmuRegisterFile& regs, int index, bool stopped)
{
    const SChannel& channel = Facts(m.Map).Channels[index];
    SEmuChannelRun& run = m.Channels[index];
    const uint32_t length = run.Length - std::min(run.ShortBy, run.Length);
    uint32_t pulses = length;
    if (stopped && run.End_ms != Never && run.End_ms > run.Start_ms)
    {
        const double done = double(CTiberonClock::Now_ms() - run.Start_ms) / double(run.End_ms - run.Start_ms);
        pulses = static_cast<uint32_t>(length * std::clamp(done, 0.0, 1.0));
    }
    Dword_Set(regs, channel.Count, pulses);
    if (run.Record < m.MoveRecords.size())
    {
        SEmuMotorMove& record = m.MoveRecords[run.Record];
        record.Run = pulses;
        record.Ended = true;
        record.Stopped = stopped;
    }
    if (run.Motor == EEmuMotor::Y0)
    {
        const uint16_t total = Facts(m.Map).PulseCount;
        Dword_Set(regs, total, Dword_Get(regs, total) + pulses);
    }
    if (stopped)
        ++m.Motors[size_t(run.Motor)].Stops;
    // The motion model moves; the board's position registers show where the axis ended.
    CEmuMotion& motion = CEmuMotion::Instance();
    const EEmuAxis axis = Motor_Axis(run.Motor);
    motion.Usb_Ended(axis, pulses, stopped);
    const uint32_t position = static_cast<uint32_t>(motion.Position_Get(axis));
    // Off, the registers keep what tests put there.
    if (motion.IsEnabled() && axis == EEmuAxis::X)
        Dword_Set(regs, 0x413C, position);
    else if (motion.IsEnabled() && axis == EEmuAxis::Y)
        YPosition_Show(m, position);
    else if (motion.IsEnabled() && axis == EEmuAxis::Z)
        Dword_Set(regs, 0x40E8, position);
    run.Moving = false;
    Status_Show(regs, channel, true);
}

// An armed X obstacle on the move's path shortens the move to end on it (the first pulse count that
// reaches it) and returns the share of the move's time it then runs; a move that starts on it or never
// reaches it is left as it is (1).
double Move_CutAtObstacle(SEmuMachine& m, SEmuChannelRun& run)
{
    const SEmuMachine::SXObstacle& o = m.XObstacle;
    CEmuMotion& motion = CEmuMotion::Instance();
    if (!o.Active || !motion.IsEnabled())
        return 1.0;
    const auto reached = [&](int64_t pulses) {
        const int32_t x = motion.Usb_PositionAt(EEmuAxis::X, pulses);
        return o.AtLeast ? x >= o.At : x <= o.At;
    };
    const int64_t length = run.Length - std::min(run.ShortBy, run.Length);
    if (reached(0) || !reached(length))
        return 1.0;
    int64_t lo = 0;  // not reached
    int64_t hi = length;  // reached
    while (hi - lo > 1)
    {
        const int64_t mid = lo + (hi - lo) / 2;
        (reached(mid) ? hi : lo) = mid;
    }
    run.ShortBy += static_cast<uint32_t>(length - hi);
    run.Hit = true;
    return double(hi) / double(length);
}

void Move_Start(SEmuMachine& m, EmuRegisterFile& regs, int index)
{
    const SChannel& channel = Facts(m.Map).Channels[index];
    SEmuChannelRun& run = m.Channels[index];
    const EEmuMotor motor = Channel_Motor(regs, channel);
    SEmuMotorRun& motorRun = m.Motors[size_t(motor)];
    if (motorRun.Fault == EEmuMotorFault::NeverLeavesRest || CEmuMotion::Instance().Usb_Refuses(Motor_Axis(motor)))
        return;
    ++motorRun.Starts;
    run.Moving = true;
    run.Seen = false;
    run.Motor = motor;
    run.Start_ms = CTiberonClock::Now_ms();
    run.Length = Dword_Get(regs, channel.Length);
    run.ShortBy = 0;
    if (motor == EEmuMotor::X)
        std::swap(run.ShortBy, m.XShortNext);
    const int direction = Motor_Direction(m.Map, regs, motor);
    // Without records the move's end has no entry to write (Record past the end).
    run.Record = EmuRecords::Kept() ? m.MoveRecords.size() : std::numeric_limits<size_t>::max();
    if (EmuRecords::Kept())
        m.MoveRecords.push_back({motor, run.Start_ms, direction, run.Length, 0, false, false});
    // The motion model runs the pulses the board will run.
    CEmuMotion::Instance().Usb_Started(Motor_Axis(motor), direction, run.Length - std::min(run.ShortBy, run.Length));
    run.Hit = false;
    const double share = motor == EEmuMotor::X ? Move_CutAtObstacle(m, run) : 1.0;
    switch (motorRun.Fault)
    {
    case EEmuMotorFault::NeverRests:
        run.End_ms = Never;
        break;
    case EEmuMotorFault::TooBrief:
        Move_End(m, regs, index, false);
        return;
    default:
        run.End_ms = run.Start_ms + static_cast<int64_t>(motorRun.MoveTime_ms * share);
        break;
    }
    Status_Show(regs, channel, false);
}

void Channel_Written(SEmuMachine& m, EmuRegisterFile& regs, int index, uint16_t address, uint8_t old, uint8_t value)
{
    const SChannel& channel = Facts(m.Map).Channels[index];
    SEmuChannelRun& run = m.Channels[index];
    const bool stuck = run.Moving && run.End_ms == Never &&
                       m.Motors[size_t(run.Motor)].Fault == EEmuMotorFault::NeverRests;
    if (address == channel.Control)
    {
        if (run.Moving && !stuck && Rising(old, value, channel.Stop))
            Move_End(m, regs, index, true);
        else if (!run.Moving && Rising(old, value, channel.Start) && (value & channel.Stop) == 0)
            Move_Start(m, regs, index);
    }
    if (channel.Stop2 != 0 && address == channel.Stop2 && run.Moving && !stuck &&
        Rising(old, value, channel.Stop2Mask))
        Move_End(m, regs, index, true);
}

void Flash_Window_Fill(SEmuMachine& m, EmuRegisterFile& regs)
{
    for (uint32_t i = 0; i < m.FlashLength; ++i)
        Reg(regs, static_cast<uint16_t>(Window + i)) = EmuMachine::Flash_Byte(m, (m.FlashAddress + i) & 0xFFFFFF);
    m.FlashReadPending = false;
}

void Flash_Command(SEmuMachine& m, EmuRegisterFile& regs, uint8_t command)
{
    if (command != 0x01 && command != 0x11 && command != 0x1D && command != 0x51)
        return;
    ++m.FlashCommands;
    if (m.FlashBusy)
        return;  // the board ignores a command while it is busy
    // 0x51 comes before a page write: the board is busy for its time and nothing else changes.
    if (command != 0x51)
    {
        const uint16_t block = Facts(m.Map).FlashBlock;
        m.FlashAddress = RegGet(regs, block + 3) | (RegGet(regs, block + 4) << 8) | (RegGet(regs, block + 5) << 16);
        m.FlashLength = std::min<uint32_t>((RegGet(regs, block + 1) | (RegGet(regs, block + 2) << 8)) + 1u, WindowSize);
        const bool faulted = command == 0x01 && m.FlashReadFaultPage != UINT32_MAX &&
                             m.FlashAddress < m.FlashReadFaultPage + WindowSize &&
                             m.FlashAddress + m.FlashLength > m.FlashReadFaultPage;
        if (faulted)
        {
            // The page does not read: busy past the device layer's patience, nothing in the window.
            m.FlashBusy = true;
            m.FlashBusyEnd_ms = CTiberonClock::Now_ms() + m.FlashReadFaultBusy_ms;
            return;
        }
        if (command == 0x01)
            m.FlashReadPending = true;
        else
            // 0x1D writes the bytes as given (erasing first); 0x11 only programs, clearing bits.
            for (uint32_t i = 0; i < m.FlashLength; ++i)
            {
                const uint32_t at = (m.FlashAddress + i) & 0xFFFFFF;
                const uint8_t data = RegGet(regs, static_cast<uint16_t>(Window + i));
                EmuMachine::Flash_ByteSet(m, at, command == 0x1D ? data : (EmuMachine::Flash_Byte(m, at) & data));
            }
    }
    m.FlashBusy = true;
    m.FlashBusyEnd_ms = m.FlashBusyTime_ms == CTiberonClock::Infinite
                            ? Never
                            : CTiberonClock::Now_ms() + m.FlashBusyTime_ms;
    EmuMachine::Update(m, regs);
}
// Registers whose reads and writes mean different things: 0x4078-0x407B (written: white-ink value;
// read: uniform-speed time), on the default map also 0x40A8-0x40AF (written: camera trigger and Y
// margin; read: acceleration distance and jet position).
bool TwoMeanings(EEmuRegisterMap map, uint16_t address)
{
    if (address >= 0x4078 && address <= 0x407B)
        return true;
    return map == EEmuRegisterMap::Default && address >= 0x40A8 && address <= 0x40AF;
}
} // namespace

namespace EmuMachine
{
void Reset(SEmuMachine& m, EEmuRegisterMap map, EmuRegisterFile& regs)
{
    m = SEmuMachine{};
    m.Map = map;  // motor status power-on values (at rest) come from the register map
    Inputs_Apply(m, regs);
}

void Update(SEmuMachine& m, EmuRegisterFile& regs)
{
    // Input lines that show an axis's origin sensor follow the motion model.
    CEmuMotion& motion = CEmuMotion::Instance();
    if (motion.IsEnabled())
    {
        uint16_t levels = m.InputLevels;
        for (size_t i = 0; i < EmuAxis_Count; ++i)
        {
            const SEmuAxisFixture fixture = motion.Fixture_Get(EEmuAxis(i));
            if (fixture.UsbInputLine < 0 || fixture.UsbInputLine > 12)
                continue;
            const bool high = motion.IsSensorOn(EEmuAxis(i), false) == fixture.SensorActiveHigh;
            const uint16_t bit = static_cast<uint16_t>(1u << fixture.UsbInputLine);
            levels = high ? (levels | bit) : (levels & ~bit);
        }
        if (levels != m.InputLevels)
        {
            m.InputLevels = levels;
            Inputs_Apply(m, regs);
        }
    }
    const int64_t now = CTiberonClock::Now_ms();
    for (int i = 0; i < 4; ++i)
        if (m.Channels[i].Moving && m.Channels[i].Seen && now >= m.Channels[i].End_ms)
            Move_End(m, regs, i, m.Channels[i].Hit);
    if (m.FlashBusy && now >= m.FlashBusyEnd_ms)
    {
        m.FlashBusy = false;
        if (m.FlashReadPending)
            Flash_Window_Fill(m, regs);
    }
}

uint8_t Read(SEmuMachine& m, const EmuRegisterFile& regs, uint16_t address, uint8_t stored)
{
    for (int i = 0; i < 4; ++i)
        if (m.Channels[i].Moving && address == Facts(m.Map).Channels[i].Status)
            m.Channels[i].Seen = true;
    auto side = m.ReadSide.find(address);
    if (side != m.ReadSide.end())
        return side->second;
    if (address == Control0 && !m.InitDone)
        return static_cast<uint8_t>(stored & ~0x10);
    // The busy bit belongs to the flash machine, whatever was written to the byte.
    if (address == Facts(m.Map).FlashBlock + 6)
        return static_cast<uint8_t>((stored & ~0x01) | (m.FlashBusy ? 0x01 : 0x00));
    return stored;
}

void Written(SEmuMachine& m, EmuRegisterFile& regs, uint16_t address, uint8_t old, uint8_t value)
{
    const SMapFacts& facts = Facts(m.Map);
    // Where reads and writes mean different things, the first write from the wire splits the two:
    // reads keep answering what the board had.
    if (TwoMeanings(m.Map, address) && m.ReadSide.count(address) == 0)
        m.ReadSide[address] = old;
    for (int i = 0; i < 4; ++i)
        Channel_Written(m, regs, i, address, old, value);
    if (address == Control0 && (value & 0x01) != 0 && ((old ^ value) & ~0x01) == 0)
        ++m.SerialRoutingWrites;
    if (address == facts.FlashBlock)
        Flash_Command(m, regs, value);
    if (address == facts.PulseClear && Rising(old, value, 0x80))
    {
        Dword_Set(regs, facts.PulseCount, 0);
        // The Y position counts from where the table stands.
        if (CEmuMotion::Instance().IsEnabled())
        {
            CEmuMotion::Instance().Position_Set(EEmuAxis::Y, 0);
            YPosition_Show(m, 0);
        }
    }
    if (address == Control0 && Rising(old, value, 0x04))
        Reg(regs, PanelKey) &= ~0x1F;  // the latched key is acknowledged
    if (address == Control0 && Rising(old, value, 0x08))
        ++m.InkBagAlarmClears;
    if (address == InputPolarity0 || address == InputPolarity8)
        Inputs_Apply(m, regs);
}

void MotorFault_Apply(SEmuMachine& m, EmuRegisterFile& regs, EEmuMotor motor)
{
    for (int i = 0; i < 4; ++i)
    {
        const SChannel& channel = Facts(m.Map).Channels[i];
        if (channel.Motors[0] != motor && channel.Motors[1] != motor)
            continue;
        SEmuChannelRun& run = m.Channels[i];
        if (m.Motors[size_t(motor)].Fault == EEmuMotorFault::NeverRests)
        {
            run = SEmuChannelRun{true, motor, CTiberonClock::Now_ms(), Never};
            run.Record = std::numeric_limits<size_t>::max();  // no move was started
            Status_Show(regs, channel, false);
        }
        else if (run.Moving && run.Motor == motor && run.End_ms == Never)
        {
            run.Moving = false;
            Status_Show(regs, channel, true);
        }
    }
}

int32_t Count_Now(const SEmuMachine& m, const EmuRegisterFile& regs, EEmuMotor motor)
{
    CEmuMotion& motion = CEmuMotion::Instance();
    const EEmuAxis axis = Motor_Axis(motor);
    if (!motion.IsEnabled())
    {
        if (motor == EEmuMotor::X)
            return static_cast<int32_t>(Dword_Get(regs, 0x413C));
        if (motor == EEmuMotor::Z)
            return static_cast<int32_t>(Dword_Get(regs, 0x40E8));
        return motion.Position_Get(axis);
    }
    for (const SEmuChannelRun& run : m.Channels)
    {
        if (!run.Moving || run.Motor != motor)
            continue;
        const uint32_t length = run.Length - std::min(run.ShortBy, run.Length);
        double share = 1.0;
        if (run.End_ms == Never)
            share = 0.0;
        else if (run.End_ms > run.Start_ms)
            share = std::clamp(double(CTiberonClock::Now_ms() - run.Start_ms) / double(run.End_ms - run.Start_ms),
                               0.0, 1.0);
        return motion.Usb_PositionAt(axis, static_cast<int64_t>(length * share));
    }
    return motion.Position_Get(axis);
}

bool Motor_Stop(SEmuMachine& m, EmuRegisterFile& regs, EEmuMotor motor)
{
    for (int i = 0; i < 4; ++i)
        if (m.Channels[i].Moving && m.Channels[i].Motor == motor && m.Channels[i].End_ms != Never)
        {
            Move_End(m, regs, i, true);
            return true;
        }
    return false;
}

bool Motor_Start(SEmuMachine& m, EmuRegisterFile& regs, EEmuMotor motor)
{
    for (int i = 0; i < 4; ++i)
    {
        if (Channel_Motor(regs, Facts(m.Map).Channels[i]) != motor)
            continue;
        if (m.Channels[i].Moving)
            return false;
        Move_Start(m, regs, i);
        return m.Channels[i].Moving;
    }
    return false;
}

void Inputs_Apply(SEmuMachine& m, EmuRegisterFile& regs)
{
    const bool fromBit7 = Facts(m.Map).InputStateFromBit7;
    const auto stateBit = [fromBit7](int line) {
        return static_cast<uint8_t>(fromBit7 ? 0x80 >> (line % 8) : 1 << (line % 8));
    };
    uint8_t low = 0;
    uint8_t high = RegGet(regs, InputState8);
    for (int line = 8; line <= 12; ++line)
        high &= static_cast<uint8_t>(~stateBit(line));  // the bits that carry no line keep their value
    for (int line = 0; line <= 12; ++line)
    {
        const bool level = (m.InputLevels >> line) & 1;
        const bool polarity = (RegGet(regs, line < 8 ? InputPolarity0 : InputPolarity8) >> (line % 8)) & 1;
        if (level != polarity)
            (line < 8 ? low : high) |= stateBit(line);
    }
    Reg(regs, InputState0) = low;
    Reg(regs, InputState8) = high;
}

uint8_t Flash_Byte(const SEmuMachine& m, uint32_t address)
{
    auto page = m.FlashPages.find(address / 4096);
    return page == m.FlashPages.end() ? 0xFF : (*page->second)[address % 4096];
}

void Flash_ByteSet(SEmuMachine& m, uint32_t address, uint8_t value)
{
    auto& page = m.FlashPages[(address & 0xFFFFFF) / 4096];
    if (!page)
    {
        page = std::make_unique<std::array<uint8_t, 4096>>();
        page->fill(0xFF);
    }
    (*page)[address % 4096] = value;
}
} // namespace EmuMachine

// ---- the test face of the machine ----------------------------------------------------------------------------
void CEmuPrinter::Motor_MoveTime_Set(EEmuMotor motor, uint32_t ms)
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    m_state->Machine.Motors[size_t(motor)].MoveTime_ms = ms;
}

void CEmuPrinter::Motor_Fault_Set(EEmuMotor motor, EEmuMotorFault fault)
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    m_state->Machine.Motors[size_t(motor)].Fault = fault;
    EmuMachine::MotorFault_Apply(m_state->Machine, m_state->Registers, motor);
}

bool CEmuPrinter::Motor_IsMoving(EEmuMotor motor) const
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    EmuMachine::Update(m_state->Machine, m_state->Registers);
    for (const auto& run : m_state->Machine.Channels)
        if (run.Moving && run.Motor == motor)
            return true;
    return false;
}

uint32_t CEmuPrinter::Motor_StartCount(EEmuMotor motor) const
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    return m_state->Machine.Motors[size_t(motor)].Starts;
}

uint32_t CEmuPrinter::Motor_StopCount(EEmuMotor motor) const
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    return m_state->Machine.Motors[size_t(motor)].Stops;
}

void CEmuPrinter::Flash_BusyTime_Set(uint32_t ms)
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    m_state->Machine.FlashBusyTime_ms = ms;
}

std::vector<uint8_t> CEmuPrinter::Flash_Get(uint32_t address, uint32_t length) const
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    std::vector<uint8_t> bytes(length);
    for (uint32_t i = 0; i < length; ++i)
        bytes[i] = EmuMachine::Flash_Byte(m_state->Machine, (address + i) & 0xFFFFFF);
    return bytes;
}

void CEmuPrinter::Flash_Set(uint32_t address, const std::vector<uint8_t>& bytes)
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    for (size_t i = 0; i < bytes.size(); ++i)
        EmuMachine::Flash_ByteSet(m_state->Machine, static_cast<uint32_t>(address + i), bytes[i]);
}

void CEmuPrinter::Flash_ReadFault_Set(uint32_t pageAddress, uint32_t busyMs)
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    m_state->Machine.FlashReadFaultPage = pageAddress == UINT32_MAX ? UINT32_MAX : pageAddress & ~(WindowSize - 1);
    m_state->Machine.FlashReadFaultBusy_ms = busyMs;
}

uint32_t CEmuPrinter::Flash_CommandCount() const
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    return m_state->Machine.FlashCommands;
}

void CEmuPrinter::PanelKey_Press(uint8_t code)
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    Reg(m_state->Registers, PanelKey) =
        static_cast<uint8_t>((Reg(m_state->Registers, PanelKey) & 0xE0) | 0x10 | (code & 0x0F));
}

void CEmuPrinter::Input_Set(int line, bool level)
{
    if (line < 0 || line > 12)
        return;
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    auto& levels = m_state->Machine.InputLevels;
    levels = static_cast<uint16_t>(level ? (levels | (1u << line)) : (levels & ~(1u << line)));
    EmuMachine::Inputs_Apply(m_state->Machine, m_state->Registers);
}

void CEmuPrinter::InkBag_Set(uint16_t status)
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    Reg(m_state->Registers, 0x4072) = static_cast<uint8_t>(status >> 8);
    Reg(m_state->Registers, 0x4073) = static_cast<uint8_t>(status);
}

uint32_t CEmuPrinter::InkBagAlarm_ClearCount() const
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    return m_state->Machine.InkBagAlarmClears;
}

void CEmuPrinter::Markers_Set(bool simulatePrinting, bool skipInitialisation)
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    Reg(m_state->Registers, 0x4ACA) = simulatePrinting ? 0xAB : 0x00;
    Reg(m_state->Registers, 0x4ACB) = simulatePrinting ? 0xAB : 0x00;
    Reg(m_state->Registers, 0x4AC9) = skipInitialisation ? 0xBC : 0x00;
}

void CEmuPrinter::MainBoard_InitDone_Set(bool done)
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    m_state->Machine.InitDone = done;
    if (done)
        Reg(m_state->Registers, Control0) |= 0x10;
}

bool CEmuPrinter::SerialRouting_Get() const
{
    return (Register_Get(Control0) & 0x01) != 0;
}

uint32_t CEmuPrinter::SerialRouting_WriteCount() const
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    return m_state->Machine.SerialRoutingWrites;
}

std::pair<uint16_t, uint16_t> CEmuPrinter::HeadMicroRange_Get() const
{
    const auto word = [this](uint16_t address) {
        return static_cast<uint16_t>(Register_Get(address) | (Register_Get(static_cast<uint16_t>(address + 1)) << 8));
    };
    return {word(0x412C), word(0x412E)};
}

std::vector<uint8_t> CEmuPrinter::HeadPowerWrites_Get() const
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    std::vector<uint8_t> writes;
    for (const SEmuRegisterAccess& access : m_state->RegisterAccess)
        if (access.Write && access.Address == 0x4110)
            writes.push_back(access.Value);
    return writes;
}

bool CEmuPrinter::AutoInkSupply_Get() const
{
    return (Register_Get(0x4009) & 0x02) != 0;
}

void CEmuPrinter::Register_ReadSide_Set(uint16_t address, uint8_t value)
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    m_state->Machine.ReadSide[address] = value;
}
