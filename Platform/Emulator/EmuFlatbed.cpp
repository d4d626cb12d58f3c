// The flatbed machine on the USB face.
//
// Head board (fibre 0): a rising fire start (0x410B bit 0) arms a pass with the geometry in 0x410B,
// 0x4130 and 0x4134. Once the fire start's acknowledgement has cleared the pass-done flag, the flag is set
// again when the X count, having been short of the firing end since the arming, reaches it; then 0x4138
// shows fire count - 1 and 0x4144 grows by fire count x words per fire. The micro spit opens on a rising
// 0x410B bit 7 (0x410F bit 0 clear) and closes on a rising 0x4108 bit 2 (bit 0 set); a rising 0x4108
// bit 7 (data clear) zeroes the jet-out total.
//
// With its second page on, 0x4200-0x42FF reads as stored: the page belongs to fibre 0's head board.
//
// Main board (default map): the carriage hit warning 0x400F bit 5, cleared by a rising 0x40C0 bit 0;
// the origin side 0x4009 bit 7; the UV breakers 0x40E0 bits 4-5, the UV IO status 0x400A bit 5 and the
// effective range 0x4060-0x406F recorded as written; the drive outputs 0x401E-0x401F recorded as they
// change; the Y hardware control (switch 0x400B bit 4, which starts a Y0 move loaded and held by its stop
// signal 0x40A4 bit 2; flag 0x40B3 bit 5 up for the Y0 move that runs under it) and the Y0 counter's clear
// bit 0x40C0 bit 7 recorded; the media-height sensor 0x40B3 bit 4,
// the link and start-print signals 0x400E bits 6-7 and the input lines driven by the inputs script.
#include "EmuFlatbed.h"

#include <algorithm>
#include <limits>
#include <mutex>
#include <thread>

#include "CTiberonClock.h"
#include "EmuHeadBoard.h"
#include "EmuMachine.h"
#include "EmuPrinterState.h"
#include "EmuRecords.h"
#include "EmuWire.h"

namespace
{
constexpr uint16_t HeadBase = EmuWire::HeadBlock_First;
constexpr uint16_t HeadCtrl0 = HeadBase + EmuWire::Head_Control0;
constexpr uint16_t HeadCtrl3 = HeadBase + EmuWire::Head_Control3;
constexpr uint16_t HeadPassDone = HeadBase + EmuWire::Head_PassDone;
constexpr uint16_t HeadStatus = HeadBase + EmuWire::Head_Status;
constexpr uint16_t HeadFireStart = HeadBase + EmuWire::Head_FireStart;
constexpr uint16_t HeadFireCount = HeadBase + EmuWire::Head_FireCount;
constexpr uint16_t HeadFired = HeadBase + EmuWire::Head_FiredColumns;
constexpr uint16_t HeadJetOut = HeadBase + EmuWire::Head_JetOut;
constexpr uint16_t ToshibaNumber = 0x411A;  // word
constexpr uint16_t ToshibaConfig = 0x4174;

constexpr uint16_t MainOrigin = 0x4009;
constexpr uint16_t MainXControl3 = 0x400B;  // bit 4: Y hardware control on
constexpr uint16_t MainSignals = 0x400E;    // bit 6 link, bit 7 start print
constexpr uint16_t MainOutputs = 0x401E;    // and 0x401F
constexpr uint8_t YControlSwitch = 0x10;
constexpr uint8_t YControlFlag = 0x20;      // in 0x40B3
constexpr uint8_t Y0ClearBit = 0x80;        // in 0x40C0
constexpr uint16_t MainYCommand = 0x40A4;
constexpr uint8_t Y0Hold = 0x04;            // in 0x40A4: Y0's stop signal, raised while a move is loaded
constexpr uint16_t HeadPage2_First = 0x4200;
constexpr uint16_t HeadPage2_Last = 0x42FF;
constexpr uint16_t MainUvIo = 0x400A;
constexpr uint16_t MainXStatus = 0x400F;
constexpr uint16_t MainUvRange = 0x4060;
constexpr uint16_t MainHeightSensor = 0x40B3;
constexpr uint16_t MainXControl = 0x40C0;
constexpr uint16_t MainUvBreakers = 0x40E0;

uint8_t& Flatbed_Reg(EmuRegisterFile& regs, uint16_t address)
{
    return regs[address - EmuWire::Register_First];
}

uint32_t Flatbed_Dword_Get(const EmuRegisterFile& regs, uint16_t address)
{
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | regs[address + i - EmuWire::Register_First];
    return value;
}

void Flatbed_Dword_Set(EmuRegisterFile& regs, uint16_t address, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        Flatbed_Reg(regs, static_cast<uint16_t>(address + i)) = static_cast<uint8_t>(value >> (8 * i));
}

bool Flatbed_Rising(uint8_t old, uint8_t value, uint8_t mask)
{
    return (old & mask) == 0 && (value & mask) != 0;
}

bool Trigger_Holds(const SEmuTrigger& trigger, const SEmuMachine& m, const EmuRegisterFile& regs)
{
    switch (trigger.When)
    {
    case EEmuWhen::ClockMs: return CTiberonClock::Now_ms() >= trigger.At;
    case EEmuWhen::XAtLeast: return EmuMachine::Count_Now(m, regs, EEmuMotor::X) >= trigger.At;
    case EEmuWhen::XAtMost: return EmuMachine::Count_Now(m, regs, EEmuMotor::X) <= trigger.At;
    case EEmuWhen::ZAtLeast: return EmuMachine::Count_Now(m, regs, EEmuMotor::Z) >= trigger.At;
    case EEmuWhen::ZAtMost: return EmuMachine::Count_Now(m, regs, EEmuMotor::Z) <= trigger.At;
    }
    return false;
}

// The next hit, when it waits for an X count, stands in the carriage's way (moves started from now on
// end on it).
void Obstacle_Follow(const SEmuFlatbed& f, SEmuMachine& m)
{
    m.XObstacle = {};
    if (f.HitTriggers.empty())
        return;
    const SEmuTrigger& next = f.HitTriggers.front();
    if (next.When == EEmuWhen::XAtLeast || next.When == EEmuWhen::XAtMost)
        m.XObstacle = {true, next.When == EEmuWhen::XAtLeast, static_cast<int32_t>(next.At)};
}

bool ShortOfEnd(const SEmuPassRecord& pass, int32_t x)
{
    return pass.Positive ? x < pass.FireEnd : x > pass.FireEnd;
}

void Pass_Arm(SEmuFlatbed& f, SEmuMachine& m, EmuRegisterFile& regs, uint8_t ctrl3)
{
    SEmuPassRecord pass;
    pass.ArmedMs = CTiberonClock::Now_ms();
    pass.Positive = (ctrl3 & 0x10) != 0;
    pass.Step = ((ctrl3 >> 1) & 0x07) + 1u;
    pass.FireStart = Flatbed_Dword_Get(regs, HeadFireStart);
    pass.FireCount = Flatbed_Dword_Get(regs, HeadFireCount);
    const int64_t span = int64_t(pass.FireCount) * pass.Step;
    pass.FireEnd = pass.Positive ? int64_t(pass.FireStart) + span : int64_t(pass.FireStart) - span;
    pass.ArmedX = EmuMachine::Count_Now(m, regs, EEmuMotor::X);
    // The last record is the pass under way; without records it is the only one.
    if (!EmuRecords::Kept())
        f.Passes.clear();
    f.Passes.push_back(pass);
    f.Armed = true;
    f.ArmedShort = ShortOfEnd(pass, pass.ArmedX);
    f.ArmedNeverDone = false;
    f.ArmedFiredShort = 0;
    f.ArmedJetOutOff = 0;
    // Each fault spends one of its passes on this one.
    for (auto it = f.PassFaults.begin(); it != f.PassFaults.end();)
    {
        switch (it->Kind)
        {
        case EEmuPassFaultKind::NeverDone: f.ArmedNeverDone = true; break;
        case EEmuPassFaultKind::FiredShort: f.ArmedFiredShort = static_cast<uint32_t>(it->Amount); break;
        case EEmuPassFaultKind::JetOutOff: f.ArmedJetOutOff = it->Amount; break;
        case EEmuPassFaultKind::MoveShort: m.XShortNext = static_cast<uint32_t>(std::max(it->Amount, 0)); break;
        }
        it = --it->Count == 0 ? f.PassFaults.erase(it) : it + 1;
    }
}

void Pass_Update(SEmuFlatbed& f, const SEmuMachine& m, const SEmuHeadBoard& head, EmuRegisterFile& regs)
{
    // The fire start's acknowledgement comes first; a pass that never ends waits for the next arming.
    if (!f.Armed || f.ArmedNeverDone || head.AckLeft[0] != 0)
        return;
    SEmuPassRecord& pass = f.Passes.back();
    const int32_t x = EmuMachine::Count_Now(m, regs, EEmuMotor::X);
    if (ShortOfEnd(pass, x))
    {
        f.ArmedShort = true;
        return;
    }
    if (!f.ArmedShort)
        return;
    f.Armed = false;
    pass.Done = true;
    pass.DoneMs = CTiberonClock::Now_ms();
    pass.DoneX = x;
    pass.FiredColumns = pass.FireCount - 1u - f.ArmedFiredShort;
    pass.JetOutTotal = Flatbed_Dword_Get(regs, HeadJetOut) + pass.FireCount * f.WordsPerFire +
                       static_cast<uint32_t>(f.ArmedJetOutOff);
    Flatbed_Dword_Set(regs, HeadFired, pass.FiredColumns);
    Flatbed_Dword_Set(regs, HeadJetOut, pass.JetOutTotal);
    Flatbed_Reg(regs, HeadPassDone) |= 0x01;
}

void Bit_Put(uint8_t& reg, uint8_t mask, bool on)
{
    reg = static_cast<uint8_t>(on ? (reg | mask) : (reg & ~mask));
}

// The Y0 move running now, or null.
const SEmuChannelRun* Y0_Move(const SEmuMachine& m)
{
    for (const SEmuChannelRun& run : m.Channels)
        if (run.Moving && run.Motor == EEmuMotor::Y0)
            return &run;
    return nullptr;
}

void YControl_Record(SEmuFlatbed& f, EEmuYControlKind kind, bool on)
{
    if (EmuRecords::Kept())
        f.YControl.push_back({kind, on, CTiberonClock::Now_ms()});
}

// The flag follows the switch and the Y0 move: up once a move runs under the switch, down at its end.
void YFlag_Follow(SEmuFlatbed& f, const SEmuMachine& m, EmuRegisterFile& regs)
{
    const uint32_t starts = m.Motors[size_t(EEmuMotor::Y0)].Starts;
    const bool moving = Y0_Move(m) != nullptr;
    if (f.YFlag && (!moving || starts != f.YFlagMove))
    {
        f.YFlag = false;
        Bit_Put(Flatbed_Reg(regs, MainHeightSensor), YControlFlag, false);
        YControl_Record(f, EEmuYControlKind::Flag, false);
    }
    if (!f.YFlag && moving && (Flatbed_Reg(regs, MainXControl3) & YControlSwitch) != 0)
    {
        f.YFlag = true;
        f.YFlagMove = starts;
        Bit_Put(Flatbed_Reg(regs, MainHeightSensor), YControlFlag, true);
        YControl_Record(f, EEmuYControlKind::Flag, true);
    }
}

// Output n (1-14) as register offset (0: 0x401E, 1: 0x401F) and bit.
struct SOutputBit
{
    uint8_t Offset;
    uint8_t Bit;
};
constexpr SOutputBit OutputBits[EmuUsbOutput_Count] = {{0, 7}, {0, 6}, {0, 5}, {0, 4}, {0, 3}, {0, 2}, {0, 1},
                                                       {0, 0}, {1, 2}, {1, 1}, {1, 0}, {1, 5}, {1, 6}, {1, 7}};

void Outputs_Record(SEmuFlatbed& f, uint16_t address, uint8_t old, uint8_t value)
{
    for (int i = 0; i < EmuUsbOutput_Count; ++i)
    {
        const SOutputBit& o = OutputBits[i];
        const uint8_t mask = static_cast<uint8_t>(1u << o.Bit);
        if (address == MainOutputs + o.Offset && ((old ^ value) & mask) != 0 && EmuRecords::Kept())
            f.Outputs.push_back({i + 1, (value & mask) != 0, CTiberonClock::Now_ms()});
    }
}

void Uv_Record(SEmuFlatbed& f, const SEmuMachine& m, const EmuRegisterFile& regs, EEmuUvKind kind, uint8_t value)
{
    if (!EmuRecords::Kept())
        return;
    SEmuUvRecord record;
    record.Kind = kind;
    record.ClockMs = CTiberonClock::Now_ms();
    record.X = EmuMachine::Count_Now(m, regs, EEmuMotor::X);
    if (kind == EEmuUvKind::Breakers)
    {
        record.Left = (value & 0x10) != 0;
        record.Right = (value & 0x20) != 0;
    }
    else if (kind == EEmuUvKind::UvIo)
        record.Left = (value & 0x20) != 0;
    else
        for (uint16_t i = 0; i < 4; ++i)
            record.Range[i] = Flatbed_Dword_Get(regs, static_cast<uint16_t>(MainUvRange + 4 * i));
    f.Uv.push_back(record);
}
} // namespace

namespace EmuFlatbed
{
void Reset(SEmuFlatbed& f)
{
    f = SEmuFlatbed{};
}

void Update(SEmuFlatbed& f, SEmuMachine& m, const SEmuHeadBoard& head, EmuRegisterFile& regs)
{
    const bool mainBoard = m.Map == EEmuRegisterMap::Default;
    while (mainBoard && f.ScriptNext < f.Script.size() && Trigger_Holds(f.Script[f.ScriptNext].When, m, regs))
    {
        const SEmuUsbInputStep& step = f.Script[f.ScriptNext++];
        if (step.Input == EEmuUsbInput::HeightSensor)
            Bit_Put(Flatbed_Reg(regs, MainHeightSensor), 0x10, step.Level);
        else if (step.Input == EEmuUsbInput::LinkSignal)
            Bit_Put(Flatbed_Reg(regs, MainSignals), 0x40, step.Level);
        else if (step.Input == EEmuUsbInput::StartPrintSignal)
            Bit_Put(Flatbed_Reg(regs, MainSignals), 0x80, step.Level);
        else if (step.Line >= 0 && step.Line <= 12)
        {
            const uint16_t bit = static_cast<uint16_t>(1u << step.Line);
            m.InputLevels = static_cast<uint16_t>(step.Level ? (m.InputLevels | bit) : (m.InputLevels & ~bit));
            EmuMachine::Inputs_Apply(m, regs);
        }
    }
    while (mainBoard && !f.HitTriggers.empty() && Trigger_Holds(f.HitTriggers.front(), m, regs))
    {
        f.HitTriggers.pop_front();
        Obstacle_Follow(f, m);
        ++f.HitRaises;
        f.HitUp = true;
        Flatbed_Reg(regs, MainXStatus) |= 0x20;
        EmuMachine::Motor_Stop(m, regs, EEmuMotor::X);  // the carriage hit something
    }
    if (mainBoard)
        YFlag_Follow(f, m, regs);
    Pass_Update(f, m, head, regs);
}

uint8_t Read(const SEmuFlatbed& f, SEmuMachine& m, const EmuRegisterFile& regs, EEmuRegisterMap map,
             uint16_t address, uint8_t value)
{
    if (f.HeadPage2 && address >= HeadPage2_First && address <= HeadPage2_Last)
        return regs[address - EmuWire::Register_First];
    // Whoever watches the flag watches the move: it may end once its time is over.
    if (map == EEmuRegisterMap::Default && address == MainHeightSensor && f.YFlag)
        for (SEmuChannelRun& run : m.Channels)
            if (run.Moving && run.Motor == EEmuMotor::Y0)
                run.Seen = true;
    if (f.ToshibaInfo && (address == ToshibaNumber || address == ToshibaNumber + 1))
        return *f.ToshibaInfo ? 0xFF : 0x00;
    if (f.ToshibaInfo && address == ToshibaConfig)
        return static_cast<uint8_t>(*f.ToshibaInfo ? (value | 0x06) : (value & ~0x06));
    if (map == EEmuRegisterMap::Default && f.OriginAtRight && address == MainOrigin)
        return static_cast<uint8_t>(*f.OriginAtRight ? (value | 0x80) : (value & ~0x80));
    return value;
}

void Written(SEmuFlatbed& f, SEmuMachine& m, EmuRegisterFile& regs, uint16_t address, uint8_t old, uint8_t value)
{
    switch (address)
    {
    case HeadCtrl3:
        if (Flatbed_Rising(old, value, 0x01))
            Pass_Arm(f, m, regs, value);
        if (Flatbed_Rising(old, value, 0x80))
            Flatbed_Reg(regs, HeadStatus) &= static_cast<uint8_t>(~0x01);  // the micro spit opens
        return;
    case HeadCtrl0:
        if (Flatbed_Rising(old, value, 0x04))
        {
            ++f.SpitCloses;
            if (f.SpitOpenFor > 0)
                --f.SpitOpenFor;
            else
                Flatbed_Reg(regs, HeadStatus) |= 0x01;
        }
        if (Flatbed_Rising(old, value, 0x80))
            Flatbed_Dword_Set(regs, HeadJetOut, 0);
        return;
    default:
        break;
    }
    if (m.Map != EEmuRegisterMap::Default)
        return;
    switch (address)
    {
    case MainXControl:
        if (Flatbed_Rising(old, value, 0x01))
        {
            ++f.HitClears;
            if (f.HitUp)
                Flatbed_Reg(regs, MainXStatus) &= static_cast<uint8_t>(~0x20);
            f.HitUp = false;
        }
        if (((old ^ value) & Y0ClearBit) != 0)
            YControl_Record(f, EEmuYControlKind::Y0Clear, (value & Y0ClearBit) != 0);
        break;
    case MainXControl3:
        if (((old ^ value) & YControlSwitch) != 0)
            YControl_Record(f, EEmuYControlKind::Switch, (value & YControlSwitch) != 0);
        // A Y0 move loaded and held by its stop signal is the board's to start under the control.
        if (Flatbed_Rising(old, value, YControlSwitch) && Y0_Move(m) == nullptr && (Flatbed_Reg(regs, MainYCommand) & Y0Hold) != 0)
            EmuMachine::Motor_Start(m, regs, EEmuMotor::Y0);
        break;
    case MainOutputs:
    case MainOutputs + 1: Outputs_Record(f, address, old, value); break;
    case MainUvBreakers: Uv_Record(f, m, regs, EEmuUvKind::Breakers, value); break;
    case MainUvIo: Uv_Record(f, m, regs, EEmuUvKind::UvIo, value); break;
    case MainUvRange + 15: Uv_Record(f, m, regs, EEmuUvKind::Range, value); break;
    default: break;
    }
    // A Y0 start, a stop or the switch may have moved the flag.
    YFlag_Follow(f, m, regs);
}
} // namespace EmuFlatbed

// ---- the link's faults ------------------------------------------------------------------------------------------
void CEmuPrinter::SState::Timeline_Locked()
{
    if (UnplugAtMs >= 0 && CTiberonClock::Now_ms() >= UnplugAtMs)
    {
        UnplugAtMs = -1;
        if (Present)
            Unplug_Locked();
    }
    // Late replies were made by the board, which keeps them through an unplug of its cable.
    const int64_t now = CTiberonClock::Now_ms();
    bool released = false;
    while (!LateReplies.empty() && LateReplies.front().first <= now)
    {
        RegisterReply.insert(RegisterReply.end(), LateReplies.front().second.begin(), LateReplies.front().second.end());
        LateReplies.pop_front();
        released = true;
    }
    if (released)
        Cv.notify_all();
}

bool CEmuPrinter::SState::LinkDown_Locked() const
{
    const int64_t now = CTiberonClock::Now_ms();
    return now >= LinkDownFromMs && now < LinkDownUntilMs;
}

bool CEmuPrinter::SState::RegisterFault_Take(uint16_t address, bool write)
{
    std::lock_guard<std::mutex> lock(Mutex);
    for (auto it = RegisterFaults.begin(); it != RegisterFaults.end(); ++it)
    {
        if (it->Address != address || it->Write != write)
            continue;
        if (it->Skip > 0)
        {
            --it->Skip;
            return false;
        }
        if (it->Count != SEmuRegisterFault::Forever && --it->Count == 0)
            RegisterFaults.erase(it);
        return true;
    }
    return false;
}

void CEmuPrinter::SState::LinkThread_Stop()
{
    std::thread thread;
    {
        std::lock_guard<std::mutex> lock(Mutex);
        LinkThreadStop = true;
        LinkCv.notify_all();
        thread = std::move(LinkThread);
    }
    if (thread.joinable())
        thread.join();
}

void CEmuPrinter::Device_Unplug_At(int64_t clockMs)
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    m_state->UnplugAtMs = clockMs;
}

void CEmuPrinter::Link_Down_Span(int64_t fromMs, int64_t untilMs, std::function<void()> back)
{
    SState& s = *m_state;
    s.LinkThread_Stop();
    std::lock_guard<std::mutex> lock(s.Mutex);
    s.LinkDownFromMs = fromMs;
    s.LinkDownUntilMs = untilMs;
    s.LinkThreadStop = false;
    if (!back)
        return;
    s.LinkThread = std::thread([&s, untilMs, back = std::move(back)] {
        std::unique_lock<std::mutex> lock(s.Mutex);
        for (;;)
        {
            if (s.LinkThreadStop)
                return;
            const int64_t left = untilMs - CTiberonClock::Now_ms();
            if (left <= 0)
                break;
            CTiberonClock::Wait_ms(s.LinkCv, lock, static_cast<uint32_t>(left), [&] { return s.LinkThreadStop; });
        }
        lock.unlock();
        back();
    });
}

void CEmuPrinter::RegisterFault_Inject(const SEmuRegisterFault& fault)
{
    if (fault.Count == 0)
        return;
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    m_state->RegisterFaults.push_back(fault);
}

void CEmuPrinter::RegisterFaults_Clear()
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    m_state->RegisterFaults.clear();
}

// ---- the test face ---------------------------------------------------------------------------------------------
namespace
{
// Brings the machine and the flatbed up to the clock before a look from a test.
void Flatbed_Sync(CEmuPrinter::SState& s)
{
    EmuMachine::Update(s.Machine, s.Registers);
    EmuFlatbed::Update(s.Flatbed, s.Machine, s.HeadBoard, s.Registers);
}
} // namespace

void CEmuPrinter::HeadJetOut_WordsPerFire_Set(uint32_t words)
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    m_state->Flatbed.WordsPerFire = words;
}

void CEmuPrinter::HeadJetOut_Preset(uint32_t total)
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    Flatbed_Dword_Set(m_state->Registers, HeadJetOut, total);
}

uint32_t CEmuPrinter::HeadJetOut_Get() const
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    Flatbed_Sync(*m_state);
    return Flatbed_Dword_Get(m_state->Registers, HeadJetOut);
}

void CEmuPrinter::HeadPass_Fault_Inject(const SEmuPassFault& fault)
{
    if (fault.Count == 0)
        return;
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    m_state->Flatbed.PassFaults.push_back(fault);
}

std::vector<SEmuPassRecord> CEmuPrinter::HeadPasses_Get() const
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    Flatbed_Sync(*m_state);
    return m_state->Flatbed.Passes;
}

void CEmuPrinter::HeadMicroSpit_OpenFor(uint32_t closes)
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    m_state->Flatbed.SpitOpenFor = closes;
    Flatbed_Reg(m_state->Registers, HeadStatus) &= static_cast<uint8_t>(~0x01);
}

uint32_t CEmuPrinter::HeadMicroSpit_CloseCount() const
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    return m_state->Flatbed.SpitCloses;
}

void CEmuPrinter::HeadToshiba_PrintHeadInfo_Set(bool present)
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    m_state->Flatbed.ToshibaInfo = present;
}

void CEmuPrinter::HitWarning_Arm(const SEmuTrigger& when)
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    m_state->Flatbed.HitTriggers.push_back(when);
    Obstacle_Follow(m_state->Flatbed, m_state->Machine);
}

uint32_t CEmuPrinter::HitWarning_RaiseCount() const
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    Flatbed_Sync(*m_state);
    return m_state->Flatbed.HitRaises;
}

uint32_t CEmuPrinter::HitWarning_ClearCount() const
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    return m_state->Flatbed.HitClears;
}

void CEmuPrinter::MachineOrigin_AtRight_Set(bool atRight)
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    m_state->Flatbed.OriginAtRight = atRight;
}

std::vector<SEmuUvRecord> CEmuPrinter::UvRecords_Get() const
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    return m_state->Flatbed.Uv;
}

void CEmuPrinter::UsbInputs_Script_Set(std::vector<SEmuUsbInputStep> steps)
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    m_state->Flatbed.Script = std::move(steps);
    m_state->Flatbed.ScriptNext = 0;
}

std::vector<SEmuMotorMove> CEmuPrinter::MotorMoves_Get() const
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    Flatbed_Sync(*m_state);
    return m_state->Machine.MoveRecords;
}

void CEmuPrinter::Flatbed_Records_Clear()
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    SEmuFlatbed& f = m_state->Flatbed;
    // A pass still armed keeps its record.
    if (f.Armed)
        f.Passes.erase(f.Passes.begin(), f.Passes.end() - 1);
    else
        f.Passes.clear();
    f.Uv.clear();
    f.YControl.clear();
    f.Outputs.clear();
    f.SpitCloses = 0;
    m_state->Machine.SerialRoutingWrites = 0;
    f.HitRaises = 0;
    f.HitClears = 0;
    SEmuMachine& m = m_state->Machine;
    m.MoveRecords.clear();
    for (SEmuChannelRun& run : m.Channels)
        run.Record = std::numeric_limits<size_t>::max();
}

std::vector<SEmuYControlRecord> CEmuPrinter::YControl_Get() const
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    Flatbed_Sync(*m_state);
    return m_state->Flatbed.YControl;
}

bool CEmuPrinter::YHardwareFlag_Get() const
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    Flatbed_Sync(*m_state);
    return m_state->Flatbed.YFlag;
}

std::vector<SEmuUsbOutputChange> CEmuPrinter::UsbOutputChanges_Get() const
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    return m_state->Flatbed.Outputs;
}

bool CEmuPrinter::UsbOutput_Get(int output) const
{
    if (output < 1 || output > EmuUsbOutput_Count)
        return false;
    const SOutputBit& o = OutputBits[output - 1];
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    return (Flatbed_Reg(m_state->Registers, static_cast<uint16_t>(MainOutputs + o.Offset)) & (1u << o.Bit)) != 0;
}

void CEmuPrinter::HeadPage2_Set(const std::array<uint8_t, 256>& bytes)
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    m_state->Flatbed.HeadPage2 = true;
    for (uint16_t i = 0; i < bytes.size(); ++i)
        Flatbed_Reg(m_state->Registers, static_cast<uint16_t>(HeadPage2_First + i)) = bytes[i];
}
