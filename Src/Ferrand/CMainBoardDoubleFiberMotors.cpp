// Double-fibre main board: X, Y0, Y1, Z, tray and wiper motors and their stop signals.
//
// Control byte of every motor: bit 7 start, bit 6 stop signal, bit 4 direction, bit 1 run limit, bit 0
// direction polarity. A motor starts on a rising start bit while its stop signal is low. Status byte:
// bit 0 set while the motor is at rest (X also needs one of bits 1-3).
#include "CMainBoardDoubleFiber.h"

#include "CCustomBoostLog.h"
#include "CDeviceException.h"
#include "CTiberonClock.h"

namespace
{
// These masks apply to the motor control bytes, except BitSelect, which is used on the two
// selector bytes, and BitIdle, which is used on status bytes.
constexpr uint8_t BitStart = 0x80;
constexpr uint8_t BitStop = 0x40;
constexpr uint8_t BitSelect = 0x20;
constexpr uint8_t BitDir = 0x10;
constexpr uint8_t BitLimit = 0x02;
// The same bit position in a control byte is the direction polarity, so this mask only has the
// rest meaning on 0x4092, 0x4094, 0x4096 and 0x4099.
constexpr uint8_t BitIdle = 0x01;
constexpr uint8_t KeepLow = 0x3F;  // a control byte without its start and stop bits

// X channel (X motor, or the tray when XN0 is set).
constexpr uint16_t Motors_RegXControl = 0x4090;
// The tray keeps its direction here and not in 0x4090, so a tray move and an X move can hold
// different directions although they share start bit, stop bit, rate and length.
constexpr uint16_t Motors_RegXSelect = 0x4091;  // bit 0 tray direction polarity, bit 4 tray direction, bit 5 XN0
constexpr uint16_t RegXStatus = 0x4092;
// Each motor channel has a 16-byte block laid out alike: acceleration word at +0, length at +4,
// run count at +8, rate value at +12. For X that is 0x40A0, 0x40A4, 0x40A8 and 0x40AC. The X
// channel alone has a second word at +2.
constexpr uint16_t RegXRateWord = 0x40A0;
constexpr uint16_t RegXExtraWord = 0x40A2;
constexpr uint16_t RegXLength = 0x40A4;
constexpr uint16_t RegXCount = 0x40A8;
constexpr uint16_t RegXRate = 0x40AC;
constexpr uint16_t XExtraWordValue = 255;
// Y0 and Y1.
constexpr uint16_t RegY0Control = 0x4093;
constexpr uint16_t RegY0Status = 0x4094;
constexpr uint16_t RegY0RateWord = 0x40B0;
constexpr uint16_t RegY0Length = 0x40B4;
constexpr uint16_t RegY0Count = 0x40B8;
constexpr uint16_t RegY0Rate = 0x40BC;
constexpr uint16_t RegY1Control = 0x4095;
constexpr uint16_t RegY1Status = 0x4096;
constexpr uint16_t RegY1RateWord = 0x40C0;
constexpr uint16_t RegY1Length = 0x40C4;
constexpr uint16_t RegY1Count = 0x40C8;
constexpr uint16_t RegY1Rate = 0x40CC;
// Z channel (Z motor, or the wiper when ZN1 is set).
constexpr uint16_t RegZControl = 0x4097;
constexpr uint16_t RegZSelect = 0x4098;  // bit 0 status bit, bit 4 wiper direction, bit 5 ZN1
constexpr uint16_t RegZStatus = 0x4099;
constexpr uint16_t RegZRateWord = 0x40D0;
constexpr uint16_t RegZLength = 0x40D4;
constexpr uint16_t RegZCount = 0x40D8;
constexpr uint16_t RegZRate = 0x40DC;

// Polls of the waits: 5 ms before a start, 10 ms after it and in the stops.
constexpr uint32_t ReadyPeriod_ms = 5;
constexpr uint32_t MovePeriod_ms = 10;
// With the 10 ms period this gives a wait of about 10 s, with the 5 ms period about 5 s, not
// counting the time of the register reads.
constexpr int Polls = 1000;
// 200 polls at the 5 ms default of SMoveStart let the Z motor and the wiper come to rest for about
// 1 s before a start.
constexpr int ZReadyPolls = 200;
constexpr uint32_t ZStopHold_ms = 10;

// Changes bit 4 alone, any non-zero dir setting it: 0x03 becomes 0x13 for dir 1, and 0x13 becomes
// 0x03 for dir 0. It serves control bytes and selector bytes alike, since both keep a direction in
// bit 4.
uint8_t Dir_Apply(uint8_t value, int dir)
{
    return dir != 0 ? static_cast<uint8_t>(value | BitDir) : static_cast<uint8_t>(value & ~BitDir);
}

// The value written while parameters are loaded: start bit low, stop signal high, so the motor
// cannot start on half a parameter set. 0x93 becomes 0x13 and then 0x53.
uint8_t Loaded(uint8_t control)
{
    return static_cast<uint8_t>((control & KeepLow) | BitStop);
}

// Raises the start bit and drops the stop signal in one byte, as a start needs the signal low.
// 0x53 becomes 0x93. It may be given a raw or a loaded value, since both top bits are masked
// first.
uint8_t Started(uint8_t control)
{
    return static_cast<uint8_t>((control & KeepLow) | BitStart);
}

// Both top bits low, the lower six kept: 0x93 becomes 0x13. Leaving the start bit low is what lets
// the next start produce a rising edge.
uint8_t Released(uint8_t control)
{
    return static_cast<uint8_t>(control & KeepLow);
}
} // namespace

// ---- shared sequences ----------------------------------------------------------------------------------

bool CMainBoardDoubleFiber::RateBatch_Add(std::vector<SAddrInfo>& batch, uint16_t wordAddress, uint16_t rateAddress,
                                          double speed, double acceleration)
{
    SMotorRate rate;
    if (!MotorRate_Compute(speed, acceleration, rate))
        return false;
    RegBatch_Add(batch, wordAddress, rate.AccelerationWord, 2);
    // The register address itself tells the X channel from the others, so X and tray moves get the
    // extra word and Z and wiper moves do not.
    if (wordAddress == RegXRateWord)
        RegBatch_Add(batch, RegXExtraWord, XExtraWordValue, 2);
    RegBatch_Add(batch, rateAddress, rate.RateValue, 4);
    return true;
}

// Back and front getters end here with the same control byte, so both report the one bit that the
// run-limit setter writes. The limit is left untouched when the device check fails, but set to 0
// when the register read fails.
bool CMainBoardDoubleFiber::Limit_Get(uint16_t control, int* limit)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    uint8_t value = 0;
    const bool ok = RegByte_Read(control, value);
    *limit = (ok && (value & BitLimit)) ? 1 : 0;
    return ok;
}

// Two waits in opposite directions frame the start value: first until AtRest holds, then until it
// no longer holds. The batch is expected to leave the start bit low, otherwise the start value
// would give no rising edge. The callers build all control values from a byte read before the
// batch, so nothing else may change that byte meanwhile.
bool CMainBoardDoubleFiber::Move_Start(SMoveStart& move)
{
    KLOG_SCOPE();
    if (!RegBatch_Write(move.Batch))
        return false;
    // The parameters are loaded, but no start value is written. A batch that raised the stop
    // signal leaves it raised, and a later start without parameters has to lower it.
    if (move.NoWait)
        return true;
    // A motor still running from an earlier move would make the second wait succeed at once, so
    // rest has to be seen before the start value is sent.
    if (!Motor_Wait(move.AtRest, move.ReadyPolls, move.ReadyPeriod_ms, move.ReadyTimeout, move.ReadyCleanup))
        return false;
    if (!RegByte_Write(move.Control, move.StartValue))
    {
        KLOG(Error) << "failure: start value to 0x" << std::hex << move.Control;
        return false;
    }
    // The predicate is the negation of the rest test, so Reached below means that the motor was
    // seen moving, not that the move is finished. The caller still has to wait for the end of the
    // move.
    const auto left = [&move] { return !move.AtRest(); };
    switch (State_Wait(left, Polls, MovePeriod_ms))
    {
    case EWaitEnd::Reached:
        break;
    case EWaitEnd::LinkLost:
        KLOG(Error) << "failure: link lost while starting the motor at 0x" << std::hex << move.Control;
        return false;
    case EWaitEnd::TimedOut:
        // Raise and ReleaseFalse both use StartTimeout as text, so a move with either action must
        // set it. ReleaseTrue does not read it, and the Z and wiper starts leave it null.
        if (move.StartTimeoutAction == EStartTimeout::Raise)
            throw CDeviceException(move.StartTimeout);
        if (move.StartTimeoutAction == EStartTimeout::ReleaseFalse)
        {
            // The result of this write is not examined, as the start is reported as failed either
            // way.
            RegByte_Write(move.Control, move.ReleaseValue);
            KLOG(Error) << "failure: " << move.StartTimeout << ": the motor did not leave rest";
            return false;
        }
        // Goes on to the release write below, so a ReleaseTrue move succeeds if that write does.
        break;  // a move too short to be seen between two polls
    }
    // Lowers the start bit while the motor may still be running; the move carries on from its
    // loaded length. Without this the next start would find the bit already high.
    if (!RegByte_Write(move.Control, move.ReleaseValue))
    {
        KLOG(Error) << "failure: release value to 0x" << std::hex << move.Control;
        return false;
    }
    return true;
}

// Needs a length and rate loaded beforehand, as it touches nothing but the control byte. The stop
// routine passed in must end with the stop signal of this same control byte low, or the rising
// start bit has no effect.
bool CMainBoardDoubleFiber::Loaded_Restart(uint16_t control, bool (CMainBoardDoubleFiber::*stop)(),
                                           const std::function<bool()>& atRest, const char* timeoutText)
{
    KLOG_SCOPE();
    // Lowered before the stop, so that raising it afterwards is a real edge even if an earlier
    // start left it high.
    if (!RegBit_Change(control, BitStart, false))
        return false;
    if (!(this->*stop)())
    {
        KLOG(Error) << "failure: stop before the restart";
        return false;
    }
    if (!RegBit_Change(control, BitStart, true))
        return false;
    // The rest test is held by reference, which is fine because the wait ends before this method
    // returns.
    const auto left = [&atRest] { return !atRest(); };
    switch (State_Wait(left, Polls, MovePeriod_ms))
    {
    case EWaitEnd::Reached:
        break;
    case EWaitEnd::LinkLost:
        KLOG(Error) << "failure: link lost while starting the motor at 0x" << std::hex << control;
        return false;
    case EWaitEnd::TimedOut:
        // The start bit is taken back before the exception leaves, unlike the Raise case of
        // Move_Start. If that write fails, the caller gets false and no exception.
        if (!RegBit_Change(control, BitStart, false))
            return false;
        throw CDeviceException(timeoutText);
    }
    return RegBit_Change(control, BitStart, false);
}

// The steps run in the order given and the first failure ends the sequence without the final
// clear. The member pointers are called on this object, so virtual overrides take effect.
bool CMainBoardDoubleFiber::Stop_Sequence(std::initializer_list<bool (CMainBoardDoubleFiber::*)()> signalSteps,
                                          const std::function<bool()>& atRest,
                                          bool (CMainBoardDoubleFiber::*clear)(), const char* timeoutText)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    for (auto step : signalSteps)
    {
        if (!(this->*step)())
        {
            KLOG(Error) << "failure: stop signal of " << timeoutText;
            return false;
        }
    }
    // The clear step is handed over as the clean-up of the wait, so a motor that does not come to
    // rest is not left with its stop signal high, which would block later starts.
    if (!Motor_Wait(atRest, Polls, MovePeriod_ms, timeoutText, [this, clear] { return (this->*clear)(); }))
        return false;
    return (this->*clear)();
}

// Shared by the Z motor and the wiper because both hang on 0x4097. It does not touch the selector,
// so the caller must have chosen the motor with Moto_Olk_SetSelZN1 or a start with parameters.
bool CMainBoardDoubleFiber::ZChannel_Restart()
{
    KLOG_SCOPE();
    if (!Device_Check() || !RegBit_Change(RegZControl, BitStart, false))
        return false;
    // This stop only pulses the signal and does not check for rest, so success here says nothing
    // about whether the motor stood still.
    if (!PB_Olk_MotoZSetRunStop())
    {
        KLOG(Error) << "failure: Z-channel stop before the restart";
        return false;
    }
    // No wait for the motor: the start bit rises and falls back to back.
    return RegBit_Change(RegZControl, BitStart, true) && RegBit_Change(RegZControl, BitStart, false);
}

// All three writes come from one read, so the other seven bits keep the value they had at that
// moment: 0x51 gives 0x11, 0x51, 0x11. The first clear makes the second write a rising edge even
// when the signal was already high. There is no wait for rest.
bool CMainBoardDoubleFiber::StopSignal_Toggle(uint16_t control)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    uint8_t value = 0;
    if (!RegByte_Read(control, value))
    {
        KLOG(Error) << "failure: read of 0x" << std::hex << control;
        return false;
    }
    const uint8_t clear = static_cast<uint8_t>(value & ~BitStop);
    if (!RegByte_Write(control, clear) || !RegByte_Write(control, static_cast<uint8_t>(value | BitStop)))
    {
        KLOG(Error) << "failure: stop signal at 0x" << std::hex << control;
        return false;
    }
    return RegByte_Write(control, clear);
}

// ---- X motor --------------------------------------------------------------------------------------------

bool CMainBoardDoubleFiber::MotoXSetRunDir(int dir)
{
    KLOG_SCOPE();
    return ControlBit_Set(Motors_RegXControl, BitDir, dir != 0);
}

bool CMainBoardDoubleFiber::MotoXSetRunRate(double speed, double acceleration)
{
    KLOG_SCOPE();
    return RateRegisters_Write(RegXRateWord, RegXRate, speed, acceleration, RegXExtraWord, XExtraWordValue);
}

// The length register is shared with the tray, so a value loaded here also replaces one loaded for
// a tray move.
bool CMainBoardDoubleFiber::MotoXSetRunLength(unsigned int length)
{
    KLOG_SCOPE();
    return Reg32_Write(RegXLength, length);
}

bool CMainBoardDoubleFiber::MotoXGetRunLength(unsigned int* length)
{
    KLOG_SCOPE();
    return Reg32_Read(RegXLength, length);
}

bool CMainBoardDoubleFiber::MotoXGetRunCount(unsigned int* count)
{
    KLOG_SCOPE();
    return Reg32_Read(RegXCount, count);
}

// Writes no register on this board; the result tells only whether the device check passed.
bool CMainBoardDoubleFiber::ClearXStartCmdIndex()
{
    KLOG_SCOPE();
    return Device_Check();
}

// True means that the motor is at rest, and the waits of this file rely on that sense. A failed
// check or read also gives false, so a wait for rest keeps polling instead of taking an unread
// status for a stop.
bool CMainBoardDoubleFiber::IsMotorBusy_X()
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    uint8_t status = 0;
    if (!RegByte_Read(RegXStatus, status))
    {
        KLOG(Error) << "failure: X status read";
        return false;
    }
    // Bit 0 alone is not enough: 0x01 gives false, 0x03 gives true and 0x02 gives false. The tray
    // test on the same status byte accepts 0x01.
    return (status & BitIdle) && (status & 0x0E);
}

// Length carries no sign: it is sent as an unsigned 32-bit value, so -1 would go out as
// 0xFFFFFFFF. Direction comes from dir alone.
bool CMainBoardDoubleFiber::MotoXSetRunStart(int dir, int length, double speed, double acceleration)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    uint8_t select = 0;
    uint8_t control = 0;
    if (!RegByte_Read(Motors_RegXSelect, select) || !RegByte_Read(Motors_RegXControl, control))
    {
        KLOG(Error) << "failure: X control read";
        return false;
    }
    // With control 0x01 and dir 1 the batch writes 0x51, the start value is 0x91 and the release
    // value 0x11. The direction thus survives the whole sequence.
    const uint8_t load = Loaded(Dir_Apply(control, dir));
    SMoveStart move;
    move.Control = Motors_RegXControl;
    if (!RateBatch_Add(move.Batch, RegXRateWord, RegXRate, speed, acceleration))
        return false;
    RegBatch_Add(move.Batch, RegXLength, static_cast<uint32_t>(length), 4);
    // The control byte goes last, after rate and length.
    RegBatch_Add(move.Batch, Motors_RegXControl, load, 1);
    // The wait before the start uses the defaults of SMoveStart, 1000 polls at 5 ms.
    move.AtRest = [this] { return IsMotorBusy_X(); };
    move.ReadyTimeout = "MotoXSetRunStop";
    move.StartValue = Started(load);
    // An X motor that is not seen leaving rest makes the call return false with the start bit
    // lowered, where a Y or tray start throws.
    move.StartTimeoutAction = EStartTimeout::ReleaseFalse;
    move.StartTimeout = "MotoXSetRunStart";
    move.ReleaseValue = Released(load);
    return Move_Start(move);
}

// Repeats the move whose rate, length and direction are already in the registers. MotoXSetRunStop
// runs in the middle, so a move in progress is stopped first and its time-out exception can come
// out of here.
bool CMainBoardDoubleFiber::MotoXSetRunStart()
{
    KLOG_SCOPE();
    return Device_Check() && Loaded_Restart(Motors_RegXControl, &CMainBoardDoubleFiber::MotoXSetRunStop,
                                            [this] { return IsMotorBusy_X(); }, "MotoXSetRunStart");
}

bool CMainBoardDoubleFiber::MotoXSetRunStop()
{
    KLOG_SCOPE();
    // Set, clear, set gives a rising edge of the stop signal even if it was already high on entry.
    // It then stays high until rest is seen, and the final clear makes the next start possible.
    return Stop_Sequence({&CMainBoardDoubleFiber::MotoXSetStopSigh, &CMainBoardDoubleFiber::MotoXClrStopSigh,
                          &CMainBoardDoubleFiber::MotoXSetStopSigh},
                         [this] { return IsMotorBusy_X(); }, &CMainBoardDoubleFiber::MotoXClrStopSigh,
                         "MotoXSetRunStop");
}

// ---- Y motors ----------------------------------------------------------------------------------------------

bool CMainBoardDoubleFiber::ClearYStartCmdIndex()
{
    KLOG_SCOPE();
    return Device_Check();
}

// Ignores its argument and writes no register; the result reflects the device check alone.
bool CMainBoardDoubleFiber::PB_MotoY0PosClear(bool)
{
    KLOG_SCOPE();
    return Device_Check();
}

bool CMainBoardDoubleFiber::PB_MotoY0SetRunDir(int dir)
{
    KLOG_SCOPE();
    return ControlBit_Set(RegY0Control, BitDir, dir != 0);
}

bool CMainBoardDoubleFiber::PB_MotoY0GetBackLimit(int* limit)
{
    return Limit_Get(RegY0Control, limit);
}

bool CMainBoardDoubleFiber::PB_MotoY0GetFrontLimit(int* limit)
{
    return Limit_Get(RegY0Control, limit);
}

bool CMainBoardDoubleFiber::PB_MotoY0SetRunLimit(bool on)
{
    KLOG_SCOPE();
    return ControlBit_Set(RegY0Control, BitLimit, on);
}

bool CMainBoardDoubleFiber::PB_MotoY0SetRunRate(unsigned int speed, unsigned short acceleration)
{
    KLOG_SCOPE();
    return RateRegisters_Write(RegY0RateWord, RegY0Rate, speed, acceleration);
}

// Takes effect with the next start. The restart without parameters does not write the length
// again, so the value stays in use until replaced.
bool CMainBoardDoubleFiber::PB_MotoY0SetRunLength(unsigned int length)
{
    KLOG_SCOPE();
    return Reg32_Write(RegY0Length, length);
}

bool CMainBoardDoubleFiber::PB_MotoY0GetRunLength(unsigned int* length)
{
    KLOG_SCOPE();
    return Reg32_Read(RegY0Length, length);
}

bool CMainBoardDoubleFiber::PB_MotoY0GetRunCount(unsigned int* count)
{
    KLOG_SCOPE();
    return Reg32_Read(RegY0Count, count);
}

// True means at rest. A failed device check reads as not at rest, which keeps a wait polling until
// its budget is spent.
bool CMainBoardDoubleFiber::PB_MotoY0GetRunStatus()
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Test(RegY0Status, BitIdle);
}

// Takes the three bits above the rest bit as a number from 0 to 7: status 0x05 gives 2. The rest
// bit is not examined, so the caller has to know that Y0 has stopped. On failure the output stays
// untouched.
bool CMainBoardDoubleFiber::PB_MotoY0GetStopType(int* type)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    uint8_t status = 0;
    if (!RegByte_Read(RegY0Status, status))
    {
        KLOG(Error) << "failure: Y0 status read";
        return false;
    }
    *type = (status >> 1) & 7;
    return true;
}

bool CMainBoardDoubleFiber::PB_MotoY1SetRunDir(int dir)
{
    KLOG_SCOPE();
    return ControlBit_Set(RegY1Control, BitDir, dir != 0);
}

bool CMainBoardDoubleFiber::PB_MotoY1GetBackLimit(int* limit)
{
    return Limit_Get(RegY1Control, limit);
}

bool CMainBoardDoubleFiber::PB_MotoY1GetFrontLimit(int* limit)
{
    return Limit_Get(RegY1Control, limit);
}

bool CMainBoardDoubleFiber::PB_MotoY1SetRunLimit(int on, int)
{
    KLOG_SCOPE();
    return ControlBit_Set(RegY1Control, BitLimit, on != 0);
}

bool CMainBoardDoubleFiber::PB_MotoY1SetRunRate(unsigned int speed, unsigned short acceleration)
{
    KLOG_SCOPE();
    return RateRegisters_Write(RegY1RateWord, RegY1Rate, speed, acceleration);
}

bool CMainBoardDoubleFiber::PB_MotoY1SetRunLength(unsigned int length)
{
    KLOG_SCOPE();
    return Reg32_Write(RegY1Length, length);
}

bool CMainBoardDoubleFiber::PB_MotoY1GetRunLength(unsigned int* length)
{
    KLOG_SCOPE();
    return Reg32_Read(RegY1Length, length);
}

bool CMainBoardDoubleFiber::PB_MotoY1GetRunCount(unsigned int* count)
{
    KLOG_SCOPE();
    return Reg32_Read(RegY1Count, count);
}

bool CMainBoardDoubleFiber::PB_MotoY1GetRunStatus()
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Test(RegY1Status, BitIdle);
}

// Both bytes are read before either output is written, so the caller gets a matching pair or none
// at all.
bool CMainBoardDoubleFiber::Olk_GetY0AndY1DirPol(unsigned char* y0, unsigned char* y1)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    uint8_t first = 0;
    uint8_t second = 0;
    if (!RegByte_Read(RegY0Control, first) || !RegByte_Read(RegY1Control, second))
    {
        KLOG(Error) << "failure: Y direction polarity read";
        return false;
    }
    *y0 = first & 0x01;
    *y1 = second & 0x01;
    return true;
}

// One routine for both motors, differing in register addresses, rest test, clean-up step and
// time-out text. The rate is computed before the batch is built, so a refused profile changes
// nothing on the board.
bool CMainBoardDoubleFiber::Y_RunStart(bool y1, int dir, int length, double speed, double acceleration, bool noWait)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    const uint16_t controlAddress = y1 ? RegY1Control : RegY0Control;
    uint8_t control = 0;
    if (!RegByte_Read(controlAddress, control))
    {
        KLOG(Error) << "failure: Y" << (y1 ? 1 : 0) << " control read";
        return false;
    }
    SMotorRate rate;
    if (!MotorRate_Compute(speed, acceleration, rate))
        return false;
    // The control byte stands twice in the batch: stop signal first, then the direction.
    const uint8_t load = Dir_Apply(Loaded(control), dir);
    SMoveStart move;
    move.Control = controlAddress;
    // For control 0x12 and dir 0 the two writes are 0x52 and 0x42: the direction bit does not
    // change until the stop signal is up. The start value is then 0x82 and the release value 0x02.
    RegBatch_Add(move.Batch, controlAddress, Loaded(control), 1);
    RegBatch_Add(move.Batch, controlAddress, load, 1);
    RegBatch_Add(move.Batch, y1 ? RegY1RateWord : RegY0RateWord, rate.AccelerationWord, 2);
    RegBatch_Add(move.Batch, y1 ? RegY1Length : RegY0Length, static_cast<uint32_t>(length), 4);
    RegBatch_Add(move.Batch, y1 ? RegY1Rate : RegY0Rate, rate.RateValue, 4);
    // With noWait the batch ends with the stop signal high and the motor not started.
    // PB_MotoYSetRunStart(selector) can start it afterwards, since its stop routine lowers the
    // signal first.
    move.NoWait = noWait;
    if (y1)
    {
        move.AtRest = [this] { return PB_MotoY1GetRunStatus(); };
        // If the motor does not come to rest in time, this lowers the stop signal that the batch
        // raised on the same motor.
        move.ReadyCleanup = [this] { return PB_MotoY1ClrStopSigh(); };
        move.StartTimeout = "PB_MotoY1SetRunStart";
    }
    else
    {
        move.AtRest = [this] { return PB_MotoY0GetRunStatus(); };
        move.ReadyCleanup = [this] { return PB_MotoY0ClrStopSigh(); };
        move.StartTimeout = "PB_MotoY0SetRunStart";
    }
    // Y waits for rest in 10 ms steps, so its budget before a start is about 10 s, twice that of
    // X. The start time-out action stays at the default Raise.
    move.ReadyPeriod_ms = MovePeriod_ms;
    move.ReadyTimeout = "PB_MotoY0SetRunStop";
    move.StartValue = Started(load);
    move.ReleaseValue = Released(load);
    return Move_Start(move);
}

bool CMainBoardDoubleFiber::PB_MotoY0SetRunStart(int dir, int length, double speed, double acceleration, bool noWait)
{
    return Y_RunStart(false, dir, length, speed, acceleration, noWait);
}

bool CMainBoardDoubleFiber::PB_MotoY1SetRunStart(int dir, int length, double speed, double acceleration, bool noWait)
{
    return Y_RunStart(true, dir, length, speed, acceleration, noWait);
}

// Starts moves loaded earlier: 0 works on the control byte of Y0, 1 on that of Y1. For 0 the rest
// test asks for both motors at rest, so the wait after the start ends as soon as either of them
// moves.
bool CMainBoardDoubleFiber::PB_MotoYSetRunStart(unsigned char selector)
{
    KLOG_SCOPE();
    // Refused before any access to the board, and without a log entry.
    if (selector > 1)
        return false;
    if (!Device_Check())
        return false;
    // The time-out carries the operation's name (the integer 0 said nothing to the caller's log).
    if (selector == 0)
        return Loaded_Restart(RegY0Control, &CMainBoardDoubleFiber::PB_MotoYSetRunStop,
                              [this] { return PB_MotoY0GetRunStatus() && PB_MotoY1GetRunStatus(); },
                              "PB_MotoYSetRunStart");
    // The stop routine passed here works on Y1 despite its name, so stop and start meet on the
    // same control byte, 0x4095, as Loaded_Restart requires.
    return Loaded_Restart(RegY1Control, &CMainBoardDoubleFiber::PB_MotoY0SetRunStop,
                          [this] { return PB_MotoY1GetRunStatus(); }, "PB_MotoYSetRunStart");
}

bool CMainBoardDoubleFiber::PB_MotoYSetRunStop()
{
    KLOG_SCOPE();
    return Stop_Sequence({&CMainBoardDoubleFiber::PB_MotoY0SetStopSigh},
                         [this] { return PB_MotoY0GetRunStatus() || PB_MotoY1GetRunStatus(); },
                         &CMainBoardDoubleFiber::PB_MotoY0ClrStopSigh, "PB_MotoY0SetRunStop");
}

bool CMainBoardDoubleFiber::PB_MotoY0SetRunStop()
{
    KLOG_SCOPE();
    // Stops Y1 (the device API's Y2).
    if (!Device_Check())
        return false;
    if (!PB_MotoY1SetStopSigh())
    {
        KLOG(Error) << "failure: stop signal of PB_MotoY0SetRunStop";
        return false;
    }
    // Unlike the other waits this one does not consult the link flag: only the motor's rest or the
    // poll budget ends it, so a stale flag never leaves Y1 with its stop signal raised.
    for (int spent = 0; !PB_MotoY1GetRunStatus(); ++spent)
    {
        if (spent >= Polls)
        {
            // The stop signal is lowered before the exception is thrown. When that write fails the
            // result is false and nothing is thrown, so callers have to handle both outcomes.
            if (!PB_MotoY1ClrStopSigh())
            {
                KLOG(Error) << "failure: clean-up after a motor wait ran out";
                return false;
            }
            KLOG(Error) << "failure: motor wait ran out: PB_MotoY0SetRunStop";
            throw CDeviceException("PB_MotoY0SetRunStop");
        }
        CTiberonClock::Sleep_ms(MovePeriod_ms);
    }
    return PB_MotoY1ClrStopSigh();
}

// ---- Z motor ---------------------------------------------------------------------------------------------

bool CMainBoardDoubleFiber::PB_Olk_MotoZSetRunDir(int dir)
{
    KLOG_SCOPE();
    return ControlBit_Set(RegZControl, BitDir, dir != 0);
}

bool CMainBoardDoubleFiber::PB_Olk_MotoZSetRunLimit(int on, int)
{
    KLOG_SCOPE();
    return ControlBit_Set(RegZControl, BitLimit, on != 0);
}

// Rate and length registers are shared with the wiper; whichever motor loads them last decides the
// values for the channel.
bool CMainBoardDoubleFiber::PB_Olk_MotoZSetRunRate(unsigned int speed, unsigned short acceleration)
{
    KLOG_SCOPE();
    return RateRegisters_Write(RegZRateWord, RegZRate, speed, acceleration);
}

bool CMainBoardDoubleFiber::PB_Olk_MotoZSetRunLength(unsigned int length)
{
    KLOG_SCOPE();
    return Reg32_Write(RegZLength, length);
}

bool CMainBoardDoubleFiber::PB_Olk_MotoZGetRunLength(unsigned int* length)
{
    KLOG_SCOPE();
    return Reg32_Read(RegZLength, length);
}

bool CMainBoardDoubleFiber::PB_Olk_MotoZGetRunCount(unsigned int* count)
{
    KLOG_SCOPE();
    return Reg32_Read(RegZCount, count);
}

bool CMainBoardDoubleFiber::PB_Olk_MotoZGetRunCount(unsigned int* count, unsigned int*)
{
    // The second pointer is never touched and may be null. The qualified name calls this class's
    // version directly, without virtual dispatch, so an override in a derived class would not be
    // used here. The shared-channel forwards below work the same way.
    return CMainBoardDoubleFiber::PB_Olk_MotoZGetRunCount(count);
}

// True means at rest, as in IsMotorBusy_X, but here bit 0 alone decides. The wiper uses the same
// test because the channel has one status byte.
bool CMainBoardDoubleFiber::IsMotorBusy_Z()
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Test(RegZStatus, BitIdle);
}

bool CMainBoardDoubleFiber::PB_Olk_MotoZRunStart(int dir, int length, double speed, double acceleration)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    uint8_t select = 0;
    uint8_t control = 0;
    uint8_t status = 0;
    if (!RegByte_Read(RegZSelect, select) || !RegByte_Read(RegZControl, control) ||
        !RegByte_Read(RegZStatus, status))
    {
        KLOG(Error) << "failure: Z-channel read";
        return false;
    }
    // All Z control values come from the control byte with the direction applied, so the direction
    // survives and the stop signal is released at the end.
    const uint8_t withDir = Dir_Apply(control, dir);
    SMoveStart move;
    move.Control = RegZControl;
    // Selects the Z motor before any control byte is written, otherwise the batch would act on the
    // wiper if that was selected last.
    RegBatch_Add(move.Batch, RegZSelect, static_cast<uint8_t>(select & ~BitSelect), 1);
    RegBatch_Add(move.Batch, RegZControl, Loaded(withDir), 1);
    if (!RateBatch_Add(move.Batch, RegZRateWord, RegZRate, speed, acceleration))
        return false;
    RegBatch_Add(move.Batch, RegZLength, static_cast<uint32_t>(length), 4);
    // Ends the stop pulse once rate and length are in place. With control 0x01 and dir 1 the batch
    // writes 0x51 and later 0x11; the start value is 0x91 and the release value 0x11.
    RegBatch_Add(move.Batch, RegZControl, withDir, 1);
    move.AtRest = [this] { return IsMotorBusy_Z(); };
    move.ReadyPolls = ZReadyPolls;
    move.ReadyTimeout = "PB_Olk_Moto1RunStart";
    move.StartValue = Started(withDir);
    // A very short Z move can be over between two polls, so not seeing it leave rest counts as
    // success. True therefore does not prove that the motor moved.
    move.StartTimeoutAction = EStartTimeout::ReleaseTrue;
    move.ReleaseValue = Released(withDir);
    return Move_Start(move);
}

bool CMainBoardDoubleFiber::PB_Olk_MotoZRunStart()
{
    KLOG_SCOPE();
    return ZChannel_Restart();
}

// Unlike the X and Y stops this one returns without waiting for rest; a caller that needs a
// standing motor must poll IsMotorBusy_Z.
bool CMainBoardDoubleFiber::PB_Olk_MotoZSetRunStop()
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Pulse(RegZControl, BitStop, ZStopHold_ms);
}

// Hands out the whole control byte, start and stop bits included. The read goes straight to the
// USB device, so the device check has to come first.
bool CMainBoardDoubleFiber::PB_Olk_MotoZGetRegCtrl(unsigned char& value)
{
    KLOG_SCOPE();
    return Device_Check() && m_pUsbDevice->USB_RegByteRead(RegZControl, &value);
}

// ---- selectors ---------------------------------------------------------------------------------------------

bool CMainBoardDoubleFiber::Moto_Olk_SetSelXN0(bool tray)
{
    KLOG_SCOPE();
    return ControlBit_Set(Motors_RegXSelect, BitSelect, tray);
}

// The pointer is dereferenced before the read is tried and must not be null.
bool CMainBoardDoubleFiber::Moto_Olk_GetSelXN0(bool* tray)
{
    KLOG_SCOPE();
    return Bit_Read(Motors_RegXSelect, BitSelect, *tray);
}

bool CMainBoardDoubleFiber::Moto_Olk_SetSelZN1(bool wiper)
{
    KLOG_SCOPE();
    return ControlBit_Set(RegZSelect, BitSelect, wiper);
}

bool CMainBoardDoubleFiber::Moto_Olk_GetSelZN1(bool* wiper)
{
    KLOG_SCOPE();
    return Bit_Read(RegZSelect, BitSelect, *wiper);
}

// ---- tray motor (X channel) -------------------------------------------------------------------------------

unsigned char CMainBoardDoubleFiber::PB_Olk_Moto0GetDirPol()
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Test(Motors_RegXSelect, 0x01) ? 1 : 0;
}

// The bit lies in 0x4098, the selector byte of the Z channel, not in the X registers. Here too 0
// may mean a failed check.
unsigned char CMainBoardDoubleFiber::PB_Olk_Moto0GetStatusBit()
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Test(RegZSelect, 0x01) ? 1 : 0;
}

bool CMainBoardDoubleFiber::PB_Olk_Moto0SetRunDir(int dir)
{
    KLOG_SCOPE();
    return ControlBit_Set(Motors_RegXSelect, BitDir, dir != 0);
}

bool CMainBoardDoubleFiber::PB_Olk_Moto0SetRunRate(unsigned int speed, unsigned short acceleration)
{
    KLOG_SCOPE();
    return RateRegisters_Write(RegXRateWord, RegXRate, speed, acceleration);
}

bool CMainBoardDoubleFiber::PB_Olk_Moto0SetRunLength(unsigned int length)
{
    return CMainBoardDoubleFiber::MotoXSetRunLength(length);
}

bool CMainBoardDoubleFiber::PB_Olk_Moto0GetRunLength(unsigned int* length)
{
    return CMainBoardDoubleFiber::MotoXGetRunLength(length);
}

bool CMainBoardDoubleFiber::PB_Olk_Moto0GetRunCount(unsigned int* count)
{
    return CMainBoardDoubleFiber::MotoXGetRunCount(count);
}

// Returns the rest bit and stores bits 1 to 3 as a number: status 0x03 gives true and field 1.
// False can mean a moving tray or a failed read, and on failure the field keeps its old value.
bool CMainBoardDoubleFiber::PB_Olk_Moto0GetRunStatus(unsigned char& field)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    uint8_t status = 0;
    if (!RegByte_Read(RegXStatus, status))
        return false;
    field = (status >> 1) & 7;
    return (status & BitIdle) != 0;
}

// Works on whichever motor XN0 selects, so the tray has to be selected with Moto_Olk_SetSelXN0
// beforehand.
bool CMainBoardDoubleFiber::PB_Olk_Moto0RunStart(int dir, int length, double speed, double acceleration)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    uint8_t select = 0;
    uint8_t control = 0;
    if (!RegByte_Read(Motors_RegXSelect, select) || !RegByte_Read(Motors_RegXControl, control))
    {
        KLOG(Error) << "failure: X-channel read";
        return false;
    }
    SMoveStart move;
    move.Control = Motors_RegXControl;
    if (!RateBatch_Add(move.Batch, RegXRateWord, RegXRate, speed, acceleration))
        return false;
    RegBatch_Add(move.Batch, RegXLength, static_cast<uint32_t>(length), 4);
    // Only the direction bit of the selector byte changes: 0x20 with dir 1 becomes 0x30. The
    // control byte keeps its own bit 4, which belongs to the X motor.
    RegBatch_Add(move.Batch, Motors_RegXSelect, Dir_Apply(select, dir), 1);
    RegBatch_Add(move.Batch, Motors_RegXControl, Loaded(control), 1);
    // The tray start leaves the selector as the manager set it.
    move.AtRest = [this] {
        // The waits need only the rest flag, so the field is read into a local and dropped.
        unsigned char field = 0;
        return PB_Olk_Moto0GetRunStatus(field);
    };
    move.ReadyTimeout = "Moto0SetRunStop";
    move.StartValue = Started(control);
    // No time-out action is set, so a tray that stays at rest raises this text, and the start bit
    // stays high.
    move.StartTimeout = "Moto0SetRunStart";
    move.ReleaseValue = Released(control);
    return Move_Start(move);
}

// In contrast to the start with parameters this one selects the tray itself. Rate, length and
// direction must already be loaded, and no status is read before or after the start.
bool CMainBoardDoubleFiber::PB_Olk_Moto0RunStart()
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    uint8_t select = 0;
    uint8_t control = 0;
    if (!RegByte_Read(Motors_RegXSelect, select) || !RegByte_Read(Motors_RegXControl, control))
    {
        KLOG(Error) << "failure: X-channel read";
        return false;
    }
    if (!RegByte_Write(Motors_RegXSelect, static_cast<uint8_t>(select | BitSelect)))
    {
        KLOG(Error) << "failure: tray selection";
        return false;
    }
    // Start bit down, a stop pulse, then the start bit up and down; each value from the one before.
    struct SStep
    {
        uint8_t Mask;
        bool Set;
    };
    // From control 0x91 the writes are 0x11, 0x11, 0x51, 0x11, 0x91, 0x11. The second step looks
    // idle here, but it gives the stop signal a rising edge when it was already high.
    constexpr SStep steps[] = {{BitStart, false}, {BitStop, false}, {BitStop, true},
                               {BitStop, false},  {BitStart, true}, {BitStart, false}};
    uint8_t value = control;
    // The bound 6 and the index 5 below follow the length of the table, so adding or removing a
    // step means changing both.
    for (size_t i = 0; i < 6; ++i)
    {
        value = steps[i].Set ? static_cast<uint8_t>(value | steps[i].Mask)
                             : static_cast<uint8_t>(value & ~steps[i].Mask);
        const bool ok = RegByte_Write(Motors_RegXControl, value);
        if (i == 5)
            return ok;
        if (!ok)
        {
            KLOG(Error) << "failure: tray start step " << i;
            return false;
        }
    }
    return false;
}

// Pulses bit 6 of the X channel's control byte, so it reaches the X motor instead if XN0 is clear.
// It returns without waiting for the tray to stop.
bool CMainBoardDoubleFiber::PB_Olk_Moto0SetRunStop()
{
    KLOG_SCOPE();
    return StopSignal_Toggle(Motors_RegXControl);
}

// ---- wiper motor (Z channel) ------------------------------------------------------------------------------

bool CMainBoardDoubleFiber::PB_Olk_Moto1SetRunDir(int dir)
{
    KLOG_SCOPE();
    return ControlBit_Set(RegZSelect, BitDir, dir != 0);
}

bool CMainBoardDoubleFiber::PB_Olk_Moto1SetRunRate(unsigned int speed, unsigned short acceleration)
{
    return CMainBoardDoubleFiber::PB_Olk_MotoZSetRunRate(speed, acceleration);
}

bool CMainBoardDoubleFiber::PB_Olk_Moto1SetRunLength(unsigned int length)
{
    return CMainBoardDoubleFiber::PB_Olk_MotoZSetRunLength(length);
}

bool CMainBoardDoubleFiber::PB_Olk_Moto1GetRunLength(unsigned int* length)
{
    return CMainBoardDoubleFiber::PB_Olk_MotoZGetRunLength(length);
}

bool CMainBoardDoubleFiber::PB_Olk_Moto1GetRunCount(unsigned int* count)
{
    return CMainBoardDoubleFiber::PB_Olk_MotoZGetRunCount(count);
}

bool CMainBoardDoubleFiber::PB_Olk_Moto1GetRunStatus()
{
    return CMainBoardDoubleFiber::IsMotorBusy_Z();
}

bool CMainBoardDoubleFiber::PB_Olk_Moto1RunStart(int dir, int length, double speed, double acceleration)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    uint8_t select = 0;
    uint8_t control = 0;
    if (!RegByte_Read(RegZSelect, select) || !RegByte_Read(RegZControl, control))
    {
        KLOG(Error) << "failure: Z-channel read";
        return false;
    }
    // From select 0x01 with dir 1 the batch writes 0x21 first and 0x31 at its end: the wiper is
    // selected before the stop signal rises, and its direction is set once rate and length are
    // loaded.
    const uint8_t wiper = static_cast<uint8_t>(select | BitSelect);
    SMoveStart move;
    move.Control = RegZControl;
    RegBatch_Add(move.Batch, RegZSelect, wiper, 1);
    // Loaded from the byte as read, without a direction, so the Z motor's direction bit is still
    // there for its next move. The stop signal stays high until the start value lowers it.
    RegBatch_Add(move.Batch, RegZControl, Loaded(control), 1);
    if (!RateBatch_Add(move.Batch, RegZRateWord, RegZRate, speed, acceleration))
        return false;
    RegBatch_Add(move.Batch, RegZLength, static_cast<uint32_t>(length), 4);
    RegBatch_Add(move.Batch, RegZSelect, Dir_Apply(wiper, dir), 1);
    move.AtRest = [this] { return PB_Olk_Moto1GetRunStatus(); };
    move.ReadyPolls = ZReadyPolls;
    move.ReadyTimeout = "PB_Olk_Moto1RunStart";
    move.StartValue = Started(control);
    // As with Z, a wiper stroke too short for the polls is reported as success.
    move.StartTimeoutAction = EStartTimeout::ReleaseTrue;
    move.ReleaseValue = Released(control);
    return Move_Start(move);
}

// Relies on ZN1 already being set; with the bit clear the same sequence starts the Z motor.
bool CMainBoardDoubleFiber::PB_Olk_Moto1RunStart()
{
    KLOG_SCOPE();
    return ZChannel_Restart();
}

bool CMainBoardDoubleFiber::PB_Olk_Moto1SetRunStop()
{
    KLOG_SCOPE();
    return StopSignal_Toggle(RegZControl);
}

// ---- stop signals: bit 6 of the control byte; the tray shares X's, the wiper Z's (one bit each) --------

bool CMainBoardDoubleFiber::MotoXSetStopSigh()
{
    KLOG_SCOPE();
    return ControlBit_Set(Motors_RegXControl, BitStop, true);
}

bool CMainBoardDoubleFiber::MotoXClrStopSigh()
{
    KLOG_SCOPE();
    return ControlBit_Set(Motors_RegXControl, BitStop, false);
}

// Acts on the shared bit, so it also holds the X motor's start back until the signal is cleared.
bool CMainBoardDoubleFiber::Moto0SetStopSigh()
{
    return CMainBoardDoubleFiber::MotoXSetStopSigh();
}

bool CMainBoardDoubleFiber::Moto0ClrStopSigh()
{
    return CMainBoardDoubleFiber::MotoXClrStopSigh();
}

bool CMainBoardDoubleFiber::Moto1SetStopSigh()
{
    return CMainBoardDoubleFiber::PB_MotoZSetStopSigh();
}

bool CMainBoardDoubleFiber::Moto1ClrStopSigh()
{
    return CMainBoardDoubleFiber::PB_MotoZClrStopSigh();
}

bool CMainBoardDoubleFiber::PB_MotoY0SetStopSigh()
{
    KLOG_SCOPE();
    return ControlBit_Set(RegY0Control, BitStop, true);
}

bool CMainBoardDoubleFiber::PB_MotoY0ClrStopSigh()
{
    KLOG_SCOPE();
    return ControlBit_Set(RegY0Control, BitStop, false);
}

// Used by PB_MotoY0SetRunStop, which raises the signal here, waits for Y1 to rest and then calls
// the matching clear.
bool CMainBoardDoubleFiber::PB_MotoY1SetStopSigh()
{
    KLOG_SCOPE();
    return ControlBit_Set(RegY1Control, BitStop, true);
}

bool CMainBoardDoubleFiber::PB_MotoY1ClrStopSigh()
{
    KLOG_SCOPE();
    return ControlBit_Set(RegY1Control, BitStop, false);
}

// Only sets the bit and keeps it set, whereas PB_Olk_MotoZSetRunStop pulses it. Pair it with
// PB_MotoZClrStopSigh, or neither Z motor nor wiper will start.
bool CMainBoardDoubleFiber::PB_MotoZSetStopSigh()
{
    KLOG_SCOPE();
    return ControlBit_Set(RegZControl, BitStop, true);
}

bool CMainBoardDoubleFiber::PB_MotoZClrStopSigh()
{
    KLOG_SCOPE();
    return ControlBit_Set(RegZControl, BitStop, false);
}
