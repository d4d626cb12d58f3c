// The default main board's motors: X and the tray share the X registers (selector XN0, 0x400B bit 7),
// Z and the wiper share the Z registers (selector ZN1, 0x400B bit 6); Y0 and Y1 have their own.
// A start loads its parameters with the stop signal raised, waits for rest, raises the start command,
// waits until the motor has left rest and drops the command again.
#include <cstdint>

#include "CCustomBoostLog.h"
#include "CMainBoardDefault.h"
#include "CTiberonClock.h"

namespace
{
// Polls and pauses of the motor waits.
constexpr int Polls_Long = 1000;
// Each wait pauses between polls, so its limit is about polls times period: 1000 polls at 10 ms
// give some 10 s, 1000 at 5 ms some 5 s, and 200 at 5 ms some 1 s. The register reads of each poll
// come on top of that.
constexpr int Polls_Short = 200;
constexpr uint32_t Poll_5ms = 5;
constexpr uint32_t Poll_10ms = 10;
} // namespace

// Works out the whole profile before the first register write, then sends the acceleration word,
// the optional second word and the rate value in that order. The first write that fails ends the
// sequence, so the registers may then hold a mix of the new and the previous profile. By the
// formula given at SMotorRate, speed 1000 with acceleration 100 gives the word 100 and the rate 10
// * 50e6 * 65536 / 1000 / 255 = 128501960.
bool CMainBoardDefault::RateRegisters_Write(uint16_t wordAddress, uint16_t rateAddress, double speed,
                                            double acceleration, uint16_t extraWordAddress,
                                            uint16_t extraWordValue) const
{
    if (!Device_Check())
        return false;
    SMotorRate rate;
    if (!MotorRate_Compute(speed, acceleration, rate))
        return false;
    if (!m_pUsbDevice->USB_RegWordWrite(wordAddress, rate.AccelerationWord))
    {
        KLOG(Error) << "failure: writing the acceleration word 0x" << std::hex << wordAddress;
        return false;
    }
    // Address 0 means there is no second word. It is therefore not a register this helper can
    // write.
    if (extraWordAddress != 0 && !m_pUsbDevice->USB_RegWordWrite(extraWordAddress, extraWordValue))
    {
        KLOG(Error) << "failure: writing the word 0x" << std::hex << extraWordAddress << " of the rate";
        return false;
    }
    if (!m_pUsbDevice->USB_RegDWordWrite(rateAddress, rate.RateValue))
    {
        KLOG(Error) << "failure: writing the rate value 0x" << std::hex << rateAddress;
        return false;
    }
    return true;
}

// ---- X motor ------------------------------------------------------------------------------------------------
bool CMainBoardDefault::MotoXSetRunDir(int dir)
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Change(0x400B, 0x02, dir != 0);
}

// Writes the acceleration word and the rate value only. The word at 0x4052, which the start with
// parameters loads with 255, is left as it is. A speed of 0 is refused by the profile computation,
// before anything reaches the board.
bool CMainBoardDefault::MotoXSetRunRate(double speed, double acceleration)
{
    KLOG_SCOPE();
    return RateRegisters_Write(0x4050, 0x405C, speed, acceleration);
}

bool CMainBoardDefault::MotoXSetRunLength(unsigned int length)
{
    KLOG_SCOPE();
    return Device_Check() && m_pUsbDevice->USB_RegDWordWrite(0x4054, length);
}

bool CMainBoardDefault::MotoXGetRunLength(unsigned int* length)
{
    KLOG_SCOPE();
    return Device_Check() && m_pUsbDevice->USB_RegDWordRead(0x4054, length);
}

bool CMainBoardDefault::MotoXGetRunCount(unsigned int* count)
{
    KLOG_SCOPE();
    return Device_Check() && m_pUsbDevice->USB_RegDWordRead(0x4058, count);
}

// The register is written only when the start bit is found set, so a call with the command already
// down costs one read and leaves the register alone.
bool CMainBoardDefault::ClearXStartCmdIndex()
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_ClearIfSet(0x400B, 0x01);
}

// Goes from load to running move in one call. It batches the parameters, waits for rest, raises
// the start command, waits for the motor to leave rest and drops the command. It returns once the
// move has begun, not when it has ended; a caller that needs the end must poll IsMotorBusy_X.
bool CMainBoardDefault::MotoXSetRunStart(int dir, int length, double speed, double acceleration)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    SMotorRate rate;
    // Refusing a bad profile here, before the control byte is read or a register written, leaves
    // the board exactly as it was.
    if (!MotorRate_Compute(speed, acceleration, rate))
        return false;
    uint8_t control = 0;
    if (!RegByte_Read(0x400B, control))
    {
        KLOG(Error) << "failure: reading control register 3";
        return false;
    }
    // The parameters arrive with the stop signal raised, the start command dropped and XN0 on X.
    control = Bits_Apply(control, 0x02, dir != 0);
    // The mask 0x7A clears bit 7 (XN0), bit 2 (stop) and bit 0 (start) and keeps the others, among
    // them ZN1 and the direction just applied; 0x04 then raises stop. For example, 0x81 with dir 1
    // becomes 0x83, then 0x02 after the mask, then 0x06. The later steps derive from this value
    // without reading the register again, giving 0x03 for the start and 0x02 after it.
    control = static_cast<uint8_t>((control & 0x7A) | 0x04);
    std::vector<SAddrInfo> batch;
    RegBatch_Add(batch, 0x4AE0, 0, 1);
    RegBatch_Add(batch, 0x4050, rate.AccelerationWord, 2);
    RegBatch_Add(batch, 0x4052, 255, 2);
    RegBatch_Add(batch, 0x405C, rate.RateValue, 4);
    // The length travels as an unsigned 32-bit value, so -1 would arrive as 0xFFFFFFFF. The sense
    // of the move comes from dir alone, never from the sign of the length.
    RegBatch_Add(batch, 0x4054, static_cast<uint32_t>(length), 4);
    RegBatch_Add(batch, 0x400B, control, 1);
    if (!RegBatch_Write(batch))
        return false;
    // IsMotorBusy_X is true at rest, so this waits for the motor to have stopped. No cleanup is
    // passed: when the wait times out, the exception leaves with the stop signal still raised.
    if (!Motor_Wait([this] { return IsMotorBusy_X(); }, Polls_Long, Poll_5ms, "MotoXSetRunStop"))
        return false;
    // Stop signal down and start command up in one write.
    control = static_cast<uint8_t>((control & ~0x04) | 0x01);
    if (!RegByte_Write(0x400B, control))
    {
        KLOG(Error) << "failure: raising the X start command";
        return false;
    }
    // A hit can stop the carriage before the first poll sees it leave rest: with the hit warning up the
    // move has been and gone (its caller handles the hit), it is no start that never came.
    if (!Motor_Wait([this] { return !IsMotorBusy_X(); }, Polls_Long, Poll_10ms, "MotoXSetRunStart", {},
                    [this] { return IsXMotoHitWaring(); }))
        return false;
    // The command has to be down again after each start, because the next start is signalled by
    // raising it. This write also follows the early end on a hit, which Motor_Wait counts as
    // reached.
    if (!RegByte_Write(0x400B, static_cast<uint8_t>(control & ~0x01)))
    {
        KLOG(Error) << "failure: dropping the X start command";
        return false;
    }
    return true;
}

// Starts X with whatever rate, length and direction the registers already hold. It drops the start
// command, stops the motor, raises the command, waits for the motor to leave rest and drops the
// command. Unlike the start with parameters it does not touch XN0, so the selector must already be
// on X.
bool CMainBoardDefault::MotoXSetRunStart()
{
    KLOG_SCOPE();
    if (!Device_Check() || !RegBit_Change(0x400B, 0x01, false))
        return false;
    // The stop sequence ends with the stop signal lowered, which the start below relies on. It
    // also waits for rest, so the later wait for leaving rest sees this move and not the tail of
    // an earlier one.
    if (!MotoXSetRunStop())
    {
        KLOG(Error) << "failure: X stop before the start";
        return false;
    }
    if (!RegBit_Change(0x400B, 0x01, true))
        return false;
    // As above: a move a hit has already ended is a start that came.
    if (!Motor_Wait([this] { return !IsMotorBusy_X(); }, Polls_Long, Poll_10ms, "MotoXSetRunStart",
                    [this] { return RegBit_Change(0x400B, 0x01, false); }, [this] { return IsXMotoHitWaring(); }))
        return false;
    return RegBit_Change(0x400B, 0x01, false);
}

// Returns true only after the motor has been seen at rest and the stop signal has been lowered.
// The wait runs with the signal raised; its cleanup lowers it before the time-out exception is
// thrown, so a later start is not held back by it.
bool CMainBoardDefault::MotoXSetRunStop()
{
    KLOG_SCOPE();
    // Set, clear, set gives a fresh rising edge even when the signal was already up on entry, and
    // leaves it raised for the wait.
    if (!MotoXSetStopSigh() || !MotoXClrStopSigh() || !MotoXSetStopSigh())
    {
        KLOG(Error) << "failure: X stop signal";
        return false;
    }
    if (!Motor_Wait([this] { return IsMotorBusy_X(); }, Polls_Long, Poll_10ms, "MotoXSetRunStop",
                    [this] { return MotoXClrStopSigh(); }))
        return false;
    return MotoXClrStopSigh();
}

// A status of 0x03 counts as at rest, while 0x01 with an empty field does not. False covers a
// moving motor as well as an unbound device or a failed read, so a wait for rest keeps polling
// through a failed read until the link flag drops or the polls run out.
bool CMainBoardDefault::IsMotorBusy_X()
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    uint8_t status = 0;
    if (!RegByte_Read(0x400F, status))
    {
        KLOG(Error) << "failure: reading status register 3";
        return false;
    }
    // At rest: bit 0 together with a non-zero field in bits 1-3.
    return (status & 0x01) != 0 && (status & 0x0E) != 0;
}

bool CMainBoardDefault::MotoXSetStopSigh()
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Change(0x400B, 0x04, true);
}

bool CMainBoardDefault::MotoXClrStopSigh()
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Change(0x400B, 0x04, false);
}

// ---- Y motors -----------------------------------------------------------------------------------------------
// Registers of one Y motor; the command register 0x40A4 is shared.
namespace
{
// Lets one start routine serve both motors. The parameter blocks have the same layout
// (acceleration +0, length +4, count +8, rate +12), with Y1's block 0x10 above Y0's. In the shared
// command register Y1's bits are Y0's moved up by four: start 0x01 and 0x10, stop 0x04 and 0x40.
struct SYMotor
{
    uint16_t Status;
    uint16_t Control;
    uint16_t Acceleration;
    uint16_t Length;
    uint16_t Count;
    uint16_t Rate;
    uint8_t StartBit;  // in 0x40A4
    uint8_t StopBit;   // in 0x40A4
};
constexpr SYMotor Y0 = {0x40A0, 0x40A1, 0x4080, 0x4084, 0x4088, 0x408C, 0x01, 0x04};
constexpr SYMotor Y1 = {0x40A2, 0x40A3, 0x4090, 0x4094, 0x4098, 0x409C, 0x10, 0x40};
constexpr uint16_t YCommand = 0x40A4;
} // namespace

bool CMainBoardDefault::ClearYStartCmdIndex()
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_ClearIfSet(YCommand, Y0.StartBit);
}

// Holds bit 7 of 0x40C0 at the given level until the next call. MotoYTotalPlusClear pulses the
// same bit and always leaves it low, so use that one for a single clear. The register also carries
// the tray direction in bit 1.
bool CMainBoardDefault::PB_MotoY0PosClear(bool on)
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Change(0x40C0, 0x80, on);
}

bool CMainBoardDefault::PB_MotoY0SetRunDir(int dir)
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Change(Y0.Control, 0x02, dir != 0);
}

bool CMainBoardDefault::PB_MotoY1SetRunDir(int dir)
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Change(Y1.Control, 0x02, dir != 0);
}

namespace
{
// out = 1 when the read succeeds and the bit is set; the read's result.
bool LimitBit_Get(CUSBDeviceVirtual* device, uint16_t address, uint8_t mask, int* out)
{
    uint8_t value = 0;
    // The output is written even when the read fails, and is then 0. A caller can tell "limit not
    // reached" from "not read" only by the returned result. With no device bound the callers stop
    // earlier and the output keeps its old value.
    const bool ok = device->USB_RegByteRead(address, &value);
    *out = (ok && (value & mask)) ? 1 : 0;
    return ok;
}
} // namespace

bool CMainBoardDefault::PB_MotoY0GetBackLimit(int* limit)
{
    KLOG_SCOPE();
    return Device_Check() && LimitBit_Get(m_pUsbDevice, Y0.Status, 0x40, limit);
}

bool CMainBoardDefault::PB_MotoY0GetFrontLimit(int* limit)
{
    KLOG_SCOPE();
    return Device_Check() && LimitBit_Get(m_pUsbDevice, Y0.Status, 0x10, limit);
}

bool CMainBoardDefault::PB_MotoY1GetBackLimit(int* limit)
{
    KLOG_SCOPE();
    return Device_Check() && LimitBit_Get(m_pUsbDevice, Y1.Status, 0x40, limit);
}

bool CMainBoardDefault::PB_MotoY1GetFrontLimit(int* limit)
{
    KLOG_SCOPE();
    return Device_Check() && LimitBit_Get(m_pUsbDevice, Y1.Status, 0x10, limit);
}

bool CMainBoardDefault::PB_MotoY0SetRunLimit(bool on)
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Change(Y0.Control, 0x08, on);
}

bool CMainBoardDefault::PB_MotoY1SetRunLimit(int on, int unused)
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Change(Y1.Control, 0x08, on != 0);
}

// The integers convert to double without loss, and a speed of 0 is refused by the profile
// computation.
bool CMainBoardDefault::PB_MotoY0SetRunRate(unsigned int speed, unsigned short acceleration)
{
    KLOG_SCOPE();
    return RateRegisters_Write(Y0.Acceleration, Y0.Rate, speed, acceleration);
}

bool CMainBoardDefault::PB_MotoY1SetRunRate(unsigned int speed, unsigned short acceleration)
{
    KLOG_SCOPE();
    return RateRegisters_Write(Y1.Acceleration, Y1.Rate, speed, acceleration);
}

bool CMainBoardDefault::PB_MotoY0SetRunLength(unsigned int length)
{
    KLOG_SCOPE();
    return Device_Check() && m_pUsbDevice->USB_RegDWordWrite(Y0.Length, length);
}

bool CMainBoardDefault::PB_MotoY1SetRunLength(unsigned int length)
{
    KLOG_SCOPE();
    return Device_Check() && m_pUsbDevice->USB_RegDWordWrite(Y1.Length, length);
}

bool CMainBoardDefault::PB_MotoY0GetRunLength(unsigned int* length)
{
    KLOG_SCOPE();
    return Device_Check() && m_pUsbDevice->USB_RegDWordRead(Y0.Length, length);
}

bool CMainBoardDefault::PB_MotoY1GetRunLength(unsigned int* length)
{
    KLOG_SCOPE();
    return Device_Check() && m_pUsbDevice->USB_RegDWordRead(Y1.Length, length);
}

bool CMainBoardDefault::PB_MotoY0GetRunCount(unsigned int* count)
{
    KLOG_SCOPE();
    return Device_Check() && m_pUsbDevice->USB_RegDWordRead(Y0.Count, count);
}

bool CMainBoardDefault::PB_MotoY1GetRunCount(unsigned int* count)
{
    KLOG_SCOPE();
    return Device_Check() && m_pUsbDevice->USB_RegDWordRead(Y1.Count, count);
}

// True at rest; a failed read answers false, the same as a moving motor. The start and stop
// sequences poll this method and its Y1 counterpart through virtual dispatch, so an override
// changes what those waits see.
bool CMainBoardDefault::PB_MotoY0GetRunStatus()
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Test(Y0.Status, 0x01);
}

bool CMainBoardDefault::PB_MotoY1GetRunStatus()
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Test(Y1.Status, 0x01);
}

// The stop type is the three-bit field in bits 1 to 3, next to the at-rest flag in bit 0 and below
// the limit bits 0x10 and 0x40. A status of 0x0B gives (0x0B >> 1) & 7 = 5. On failure the output
// is not written.
bool CMainBoardDefault::PB_MotoY0GetStopType(int* type)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    uint8_t status = 0;
    if (!RegByte_Read(Y0.Status, status))
    {
        KLOG(Error) << "failure: reading the Y0 status";
        return false;
    }
    *type = (status >> 1) & 0x07;
    return true;
}

bool CMainBoardDefault::MotoY0GetRunPluseCount(unsigned int* count)
{
    KLOG_SCOPE();
    return Device_Check() && m_pUsbDevice->USB_RegDWordRead(0x4A04, count);
}

// Loads one Y motor and, unless noWait is set, also starts it. With noWait the move stays parked
// in the registers behind the raised stop signal, so that several loaded moves can later be
// started together by PB_MotoYSetRunStart(selector).
bool CMainBoardDefault::YMotor_RunStart(bool y1, int dir, int length, double speed, double acceleration, bool noWait)
{
    if (!Device_Check())
        return false;
    const SYMotor& motor = y1 ? Y1 : Y0;
    SMotorRate rate;
    if (!MotorRate_Compute(speed, acceleration, rate))
        return false;
    uint8_t command = 0;
    uint8_t control = 0;
    if (!RegByte_Read(YCommand, command) || !RegByte_Read(motor.Control, control))
    {
        KLOG(Error) << "failure: reading the Y command and control registers";
        return false;
    }
    // Only this motor's two bits change; the other motor's bits go back as they were read. If Y0's
    // stop is up (0x04) while Y1 is loaded, the register takes 0x44 here, 0x14 at the start and
    // 0x04 at the end. The byte is not read again between these writes, so nothing else should
    // change the command register during the sequence.
    command = static_cast<uint8_t>((command & ~motor.StartBit) | motor.StopBit);
    std::vector<SAddrInfo> batch;
    RegBatch_Add(batch, YCommand, command, 1);
    RegBatch_Add(batch, motor.Control, Bits_Apply(control, 0x02, dir != 0), 1);
    RegBatch_Add(batch, motor.Acceleration, rate.AccelerationWord, 2);
    RegBatch_Add(batch, motor.Length, static_cast<uint32_t>(length), 4);
    RegBatch_Add(batch, motor.Rate, rate.RateValue, 4);
    if (!RegBatch_Write(batch))
        return false;
    // Loaded with the stop signal raised; a start of loaded moves releases it.
    if (noWait)
        return true;
    // One test serves both waits: as it stands for rest before the start, and negated for having
    // left rest after it.
    auto atRest = [this, y1] { return y1 ? PB_MotoY1GetRunStatus() : PB_MotoY0GetRunStatus(); };
    // A time-out raises the same text for Y0 and Y1, whereas the start wait further down has a
    // text for each motor. Code that tells the waits apart by name has to allow for this. The
    // cleanup lowers the stop signal of the motor being started before the exception leaves.
    if (!Motor_Wait(atRest, Polls_Long, Poll_10ms, "PB_MotoY0SetRunStop",
                    [this, y1] { return y1 ? PB_MotoY1ClrStopSigh() : PB_MotoY0ClrStopSigh(); }))
        return false;
    // Stop goes down and start goes up in a single write, so the board never sees both raised, nor
    // an interval with neither.
    command = static_cast<uint8_t>((command & ~motor.StopBit) | motor.StartBit);
    if (!RegByte_Write(YCommand, command))
    {
        KLOG(Error) << "failure: raising the Y start command";
        return false;
    }
    if (!Motor_Wait([&atRest] { return !atRest(); }, Polls_Long, Poll_10ms,
                    y1 ? "PB_MotoY1SetRunStart" : "PB_MotoY0SetRunStart"))
        return false;
    if (!RegByte_Write(YCommand, static_cast<uint8_t>(command & ~motor.StartBit)))
    {
        KLOG(Error) << "failure: dropping the Y start command";
        return false;
    }
    return true;
}

bool CMainBoardDefault::PB_MotoY0SetRunStart(int dir, int length, double speed, double acceleration, bool noWait)
{
    KLOG_SCOPE();
    return YMotor_RunStart(false, dir, length, speed, acceleration, noWait);
}

bool CMainBoardDefault::PB_MotoY1SetRunStart(int dir, int length, double speed, double acceleration, bool noWait)
{
    KLOG_SCOPE();
    return YMotor_RunStart(true, dir, length, speed, acceleration, noWait);
}

// Selector 0 means Y0 and any other value means Y1. The overload without parameters is stricter
// and refuses selectors above 1.
bool CMainBoardDefault::PB_MotoYSetRunStart(unsigned char selector, int dir, int length, double speed,
                                            double acceleration, bool noWait)
{
    KLOG_SCOPE();
    const bool ok = selector == 0 ? PB_MotoY0SetRunStart(dir, length, speed, acceleration, noWait)
                                  : PB_MotoY1SetRunStart(dir, length, speed, acceleration, noWait);
    if (!ok)
        KLOG(Error) << "failure: Y" << (selector == 0 ? 0 : 1) << " start";
    return ok;
}

// Starts moves loaded beforehand. Selector 0 uses the Y0 start bit and selector 1 the Y1 start
// bit; a higher selector answers false without touching the board. The stop step differs as well:
// selector 0 goes through PB_MotoYSetRunStop, selector 1 through PB_MotoY0SetRunStop, which acts
// on Y1.
bool CMainBoardDefault::PB_MotoYSetRunStart(unsigned char selector)
{
    KLOG_SCOPE();
    if (selector > 1)
        return false;
    if (!Device_Check())
        return false;
    const uint8_t startBit = selector == 0 ? Y0.StartBit : Y1.StartBit;
    if (!RegBit_Change(YCommand, startBit, false))
        return false;
    // Releases the stop signal that a loaded move keeps raised.
    if (!(selector == 0 ? PB_MotoYSetRunStop() : PB_MotoY0SetRunStop()))
    {
        KLOG(Error) << "failure: Y stop before the start of loaded moves";
        return false;
    }
    if (!RegBit_Change(YCommand, startBit, true))
        return false;
    // Runs only on a time-out, so that the start command does not stay raised when the exception
    // leaves.
    const auto cleanup = [this, startBit] { return RegBit_Change(YCommand, startBit, false); };
    bool waited = false;
    if (selector == 0)
        // Both motors start on the Y0 command: the wait ends as soon as either has left rest.
        waited = Motor_Wait([this] { return !PB_MotoY0GetRunStatus(); }, Polls_Long, Poll_10ms,
                            "PB_MotoYSetRunStart", cleanup, [this] { return !PB_MotoY1GetRunStatus(); });
    else
        waited = Motor_Wait([this] { return !PB_MotoY1GetRunStatus(); }, Polls_Long, Poll_10ms,
                            "PB_MotoYSetRunStart", cleanup);
    if (!waited)
        return false;
    return RegBit_Change(YCommand, startBit, false);
}

// Raises only Y0's stop bit, although the wait accepts rest of either motor. True therefore does
// not prove that both have stopped; a caller that needs this must check both run-status methods.
// The device check sits inside PB_MotoY0SetStopSigh.
bool CMainBoardDefault::PB_MotoYSetRunStop()
{
    KLOG_SCOPE();
    if (!PB_MotoY0SetStopSigh())
    {
        KLOG(Error) << "failure: Y0 stop signal";
        return false;
    }
    // Ends as soon as either motor is at rest.
    if (!Motor_Wait([this] { return PB_MotoY0GetRunStatus(); }, Polls_Long, Poll_10ms, "PB_MotoY0SetRunStop",
                    [this] { return PB_MotoY0ClrStopSigh(); }, [this] { return PB_MotoY1GetRunStatus(); }))
        return false;
    return PB_MotoY0ClrStopSigh();
}

bool CMainBoardDefault::PB_MotoY0SetRunStop()
{
    KLOG_SCOPE();
    // Despite its name, this stops Y1.
    if (!Device_Check())
        return false;
    if (!PB_MotoY1SetStopSigh())
    {
        KLOG(Error) << "failure: Y1 stop signal";
        return false;
    }
    if (!Motor_Wait([this] { return PB_MotoY1GetRunStatus(); }, Polls_Long, Poll_10ms, "PB_MotoY0SetRunStop",
                    [this] { return PB_MotoY1ClrStopSigh(); }))
        return false;
    return PB_MotoY1ClrStopSigh();
}

// The answers are the raw bit, 0 or 0x10, not 0 or 1, so test them for non-zero. Both outputs are
// written only after both reads have succeeded, so a failure leaves the caller's values alone.
bool CMainBoardDefault::Olk_GetY0AndY1DirPol(unsigned char* y0, unsigned char* y1)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    uint8_t first = 0;
    uint8_t second = 0;
    if (!RegByte_Read(Y0.Control, first) || !RegByte_Read(Y1.Control, second))
    {
        KLOG(Error) << "failure: reading the Y direction polarities";
        return false;
    }
    *y0 = first & 0x10;
    *y1 = second & 0x10;
    return true;
}

// A pulse without a hold time: bit 7 of 0x40C0 is set and cleared in consecutive writes, with the
// other bits sent back as read.
bool CMainBoardDefault::MotoYTotalPlusClear()
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Pulse(0x40C0, 0x80);
}

bool CMainBoardDefault::IsMotoYHardwareCtrlStop()
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Test(0x40B3, 0x20);
}

// The switch lies in the same register as the X start, stop and direction bits. The X and tray
// starts carry it through unchanged because their masks leave bit 4 alone.
bool CMainBoardDefault::MotoYHadrwareCtrl(bool on)
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Change(0x400B, 0x10, on);
}

// ---- stop signals ---------------------------------------------------------------------------------------------
bool CMainBoardDefault::Moto0SetStopSigh()
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Change(Y0.Control, 0x04, true);
}

bool CMainBoardDefault::Moto0ClrStopSigh()
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Change(Y0.Control, 0x04, false);
}

bool CMainBoardDefault::Moto1SetStopSigh()
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Change(Y1.Control, 0x04, true);
}

bool CMainBoardDefault::Moto1ClrStopSigh()
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Change(Y1.Control, 0x04, false);
}

bool CMainBoardDefault::PB_MotoY0SetStopSigh()
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Change(YCommand, Y0.StopBit, true);
}

bool CMainBoardDefault::PB_MotoY0ClrStopSigh()
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Change(YCommand, Y0.StopBit, false);
}

bool CMainBoardDefault::PB_MotoY1SetStopSigh()
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Change(YCommand, Y1.StopBit, true);
}

bool CMainBoardDefault::PB_MotoY1ClrStopSigh()
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Change(YCommand, Y1.StopBit, false);
}

// Works on register 0x40D4. The Z and wiper sequences use bit 2 of ZControl for their stop signal
// and do not pass through here.
bool CMainBoardDefault::PB_MotoZSetStopSigh()
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Change(0x40D4, 0x04, true);
}

bool CMainBoardDefault::PB_MotoZClrStopSigh()
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Change(0x40D4, 0x04, false);
}

// ---- Z and wiper --------------------------------------------------------------------------------------------
namespace
{
// The same register that the X section addresses as 0x400B. Bit 0 is the start and bit 2 the stop
// signal of X and tray, bit 1 the X direction, bit 4 the Y hardware control, bit 6 ZN1 and bit 7
// XN0. A change meant for one of them must keep the rest, hence the read before each write.
constexpr uint16_t Ctrl3 = 0x400B;
constexpr uint16_t ZControl = 0x40C2;   // bit 0 start, bit 1 direction, bit 2 stop signal, bit 3 limit
constexpr uint16_t ZStatus = 0x40B3;    // bit 0 at rest
constexpr uint16_t WiperReg = 0x40C1;   // bit 1 wiper direction
constexpr uint16_t TrayReg = 0x40C0;    // bit 1 tray direction
} // namespace

bool CMainBoardDefault::PB_Olk_MotoZSetRunDir(int dir)
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Change(ZControl, 0x02, dir != 0);
}

bool CMainBoardDefault::PB_Olk_MotoZSetRunLimit(int on, int unused)
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Change(ZControl, 0x08, on != 0);
}

bool CMainBoardDefault::PB_Olk_MotoZSetRunRate(unsigned int speed, unsigned short acceleration)
{
    KLOG_SCOPE();
    return RateRegisters_Write(0x40B0, 0x40BC, speed, acceleration);
}

bool CMainBoardDefault::PB_Olk_MotoZSetRunLength(unsigned int length)
{
    KLOG_SCOPE();
    return Device_Check() && m_pUsbDevice->USB_RegDWordWrite(0x40B4, length);
}

bool CMainBoardDefault::PB_Olk_MotoZGetRunLength(unsigned int* length)
{
    KLOG_SCOPE();
    return Device_Check() && m_pUsbDevice->USB_RegDWordRead(0x40B4, length);
}

bool CMainBoardDefault::PB_Olk_MotoZGetRunCount(unsigned int* count)
{
    KLOG_SCOPE();
    return Device_Check() && m_pUsbDevice->USB_RegDWordRead(0x40B8, count);
}

// Kept as a separate slot with the same result; the second pointer is never read or written, so
// null is fine there.
bool CMainBoardDefault::PB_Olk_MotoZGetRunCount(unsigned int* count, unsigned int* unused)
{
    return CMainBoardDefault::PB_Olk_MotoZGetRunCount(count);
}

bool CMainBoardDefault::IsMotorBusy_Z()
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Test(ZStatus, 0x01);
}

// Shared start of Z and wiper. It sets ZN1 itself, so the caller need not select the motor first,
// and the selector stays on that motor afterwards. WiperReg is read only for the wiper, because Z
// does not use it.
bool CMainBoardDefault::ZChannel_RunStart(bool wiper, int dir, int length, double speed, double acceleration)
{
    if (!Device_Check())
        return false;
    SMotorRate rate;
    if (!MotorRate_Compute(speed, acceleration, rate))
        return false;
    uint8_t ctrl3 = 0;
    uint8_t wiperReg = 0;
    uint8_t control = 0;
    if (!RegByte_Read(Ctrl3, ctrl3) || (wiper && !RegByte_Read(WiperReg, wiperReg)) ||
        !RegByte_Read(ZControl, control))
    {
        KLOG(Error) << "failure: reading the Z registers";
        return false;
    }
    // Z carries its direction in the control byte; the wiper in its own register.
    const uint8_t withDir = Bits_Apply(control, 0x02, dir != 0);
    std::vector<SAddrInfo> batch;
    RegBatch_Add(batch, Ctrl3, Bits_Apply(ctrl3, 0x40, wiper), 1);
    // Raises the stop signal and drops the start while rate and length change; the direction bit
    // is still the old one at this entry. For Z the last batch entry sends the control byte again
    // with the new direction and with start and stop as they were read. From 0x00 with dir 1,
    // ZControl takes 0x04 and 0x02 in the batch, then 0x03 for the start and 0x02 at the end.
    RegBatch_Add(batch, ZControl, static_cast<uint8_t>((control & ~0x01) | 0x04), 1);
    RegBatch_Add(batch, 0x40B0, rate.AccelerationWord, 2);
    RegBatch_Add(batch, 0x40BC, rate.RateValue, 4);
    RegBatch_Add(batch, 0x40B4, static_cast<uint32_t>(length), 4);
    if (wiper)
        RegBatch_Add(batch, WiperReg, Bits_Apply(wiperReg, 0x02, dir != 0), 1);
    else
        RegBatch_Add(batch, ZControl, withDir, 1);
    if (!RegBatch_Write(batch))
        return false;
    auto atRest = [this, wiper] { return wiper ? PB_Olk_Moto1GetRunStatus() : IsMotorBusy_Z(); };
    // The shortest limit of the motor waits, about 1 s. Its time-out text is the wiper's start
    // name for Z as well.
    if (!Motor_Wait(atRest, Polls_Short, Poll_5ms, "PB_Olk_Moto1RunStart"))
        return false;
    // For the wiper the Z direction bit goes back unchanged, since its own direction lies in
    // WiperReg; from 0x00 the start writes 0x01 and the end 0x00.
    const uint8_t base = wiper ? control : withDir;
    if (!RegByte_Write(ZControl, static_cast<uint8_t>((base & ~0x04) | 0x01)))
    {
        KLOG(Error) << "failure: raising the Z start";
        return false;
    }
    // A move too short to be seen between two polls is still a move: the wait goes on without raising.
    if (!Motor_Wait([&atRest] { return !atRest(); }, Polls_Long, Poll_10ms, nullptr))
        return false;
    // The mask 0x05 covers start and stop, so both are down at the end whatever the byte held when
    // it was read. This step is also reached when the wait above times out, so the start command
    // does not stay up after a move that was never seen.
    if (!RegByte_Write(ZControl, static_cast<uint8_t>(base & ~0x05)))
    {
        KLOG(Error) << "failure: dropping the Z start";
        return false;
    }
    return true;
}

// Drops a leftover start, pulses stop and then pulses start, without waiting for rest or for the
// motor to leave it. True means the writes went through, not that the motor moves. ZN1 is not
// touched, so the caller must have selected Z or wiper with Moto_Olk_SetSelZN1.
bool CMainBoardDefault::ZChannel_RunStartLoaded()
{
    if (!Device_Check() || !RegBit_Change(ZControl, 0x01, false))
        return false;
    if (!PB_Olk_MotoZSetRunStop())
    {
        KLOG(Error) << "failure: Z stop pulse before the start";
        return false;
    }
    return RegBit_Change(ZControl, 0x01, true) && RegBit_Change(ZControl, 0x01, false);
}

bool CMainBoardDefault::PB_Olk_MotoZRunStart(int dir, int length, double speed, double acceleration)
{
    KLOG_SCOPE();
    return ZChannel_RunStart(false, dir, length, speed, acceleration);
}

bool CMainBoardDefault::PB_Olk_MotoZRunStart()
{
    KLOG_SCOPE();
    return ZChannel_RunStartLoaded();
}

// A stop pulse held for 10 ms on the Tiberon clock. Unlike the X and Y stops it does not wait for
// rest, so a caller that needs Z standing still must poll IsMotorBusy_Z afterwards.
bool CMainBoardDefault::PB_Olk_MotoZSetRunStop()
{
    KLOG_SCOPE();
    if (!Device_Check() || !RegBit_Change(ZControl, 0x04, true))
        return false;
    CTiberonClock::Sleep_ms(10);
    return RegBit_Change(ZControl, 0x04, false);
}

bool CMainBoardDefault::PB_Olk_MotoZlimitPolarity_Set(unsigned char polarity)
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Change(0x400A, 0x80, polarity != 0);
}

// Answers 0 or 0x80. The setter takes any non-zero value as set, so a value read here can be
// handed back to it unchanged.
bool CMainBoardDefault::PB_Olk_MotoZlimitPolarity_Get(unsigned char& polarity)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    uint8_t value = 0;
    if (!RegByte_Read(0x400A, value))
    {
        KLOG(Error) << "failure: reading the Z limit polarity";
        return false;
    }
    polarity = value & 0x80;
    return true;
}

bool CMainBoardDefault::PB_Olk_MotoZGetRegCtrl(unsigned char& value)
{
    KLOG_SCOPE();
    return Device_Check() && m_pUsbDevice->USB_RegByteRead(ZControl, &value);
}

// ---- selectors ------------------------------------------------------------------------------------------------
namespace
{
// The output is written only after a successful read; on failure the caller's value stays.
bool Selector_Get(CUSBDeviceVirtual* device, uint8_t mask, bool* out)
{
    uint8_t value = 0;
    if (!device->USB_RegByteRead(Ctrl3, &value))
    {
        KLOG(Error) << "failure: reading the motor selectors";
        return false;
    }
    *out = (value & mask) != 0;
    return true;
}
} // namespace

bool CMainBoardDefault::Moto_Olk_SetSelXN0(bool tray)
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Change(Ctrl3, 0x80, tray);
}

bool CMainBoardDefault::Moto_Olk_GetSelXN0(bool* tray)
{
    KLOG_SCOPE();
    return Device_Check() && Selector_Get(m_pUsbDevice, 0x80, tray);
}

bool CMainBoardDefault::Moto_Olk_SetSelZN1(bool wiper)
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Change(Ctrl3, 0x40, wiper);
}

bool CMainBoardDefault::Moto_Olk_GetSelZN1(bool* wiper)
{
    KLOG_SCOPE();
    return Device_Check() && Selector_Get(m_pUsbDevice, 0x40, wiper);
}

// ---- tray ---------------------------------------------------------------------------------------------------
unsigned char CMainBoardDefault::PB_Olk_Moto0GetDirPol()
{
    KLOG_SCOPE();
    if (!Device_Check())
        return 0;
    // Starting from 0 makes an unreadable register look like a clear polarity bit; the answer is 0
    // or 0x10 and carries no sign of a failure.
    uint8_t value = 0;
    RegByte_Read(TrayReg, value);  // a failed read yields 0
    return value & 0x10;
}

// The bit comes from WiperReg, not from the tray's own register. The device pointer is tested
// directly, so an unbound device gives 0 without the log entry Device_Check would make.
unsigned char CMainBoardDefault::PB_Olk_Moto0GetStatusBit()
{
    if (m_pUsbDevice == nullptr)
        return 0;
    uint8_t value = 0;
    RegByte_Read(WiperReg, value);
    return value & 0x10;
}

bool CMainBoardDefault::PB_Olk_Moto0SetRunDir(int dir)
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Change(TrayReg, 0x02, dir != 0);
}

bool CMainBoardDefault::PB_Olk_Moto0SetRunRate(unsigned int speed, unsigned short acceleration)
{
    KLOG_SCOPE();
    return RateRegisters_Write(0x4050, 0x405C, speed, acceleration);
}

bool CMainBoardDefault::PB_Olk_Moto0SetRunLength(unsigned int length)
{
    return m_pUsbDevice != nullptr && m_pUsbDevice->USB_RegDWordWrite(0x4054, length);
}

bool CMainBoardDefault::PB_Olk_Moto0GetRunLength(unsigned int* length)
{
    KLOG_SCOPE();
    return Device_Check() && m_pUsbDevice->USB_RegDWordRead(0x4054, length);
}

bool CMainBoardDefault::PB_Olk_Moto0GetRunCount(unsigned int* count)
{
    KLOG_SCOPE();
    return Device_Check() && m_pUsbDevice->USB_RegDWordRead(0x4058, count);
}

// Rest is judged by bit 0 alone, while IsMotorBusy_X also wants a non-zero field in the same
// register. A status of 0x01 is thus at rest here, with field 0, but not there. The field is left
// untouched when the read fails.
bool CMainBoardDefault::PB_Olk_Moto0GetRunStatus(unsigned char& field)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    uint8_t status = 0;
    if (!RegByte_Read(0x400F, status))
        return false;
    field = (status >> 1) & 0x07;
    return (status & 0x01) != 0;
}

// Follows the pattern of the X start on the same registers, with two differences: the direction
// goes to TrayReg, so X's direction bit is kept, and the wait for leaving rest has no early end on
// a hit. Because XN0 is not changed, the caller must select the tray with Moto_Olk_SetSelXN0
// first.
bool CMainBoardDefault::PB_Olk_Moto0RunStart(int dir, int length, double speed, double acceleration)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    SMotorRate rate;
    if (!MotorRate_Compute(speed, acceleration, rate))
        return false;
    uint8_t tray = 0;
    uint8_t ctrl3 = 0;
    if (!RegByte_Read(TrayReg, tray) || !RegByte_Read(Ctrl3, ctrl3))
    {
        KLOG(Error) << "failure: reading the tray registers";
        return false;
    }
    // The selector XN0 stays as the caller set it.
    std::vector<SAddrInfo> batch;
    RegBatch_Add(batch, 0x4050, rate.AccelerationWord, 2);
    RegBatch_Add(batch, 0x4052, 255, 2);
    RegBatch_Add(batch, 0x405C, rate.RateValue, 4);
    RegBatch_Add(batch, 0x4054, static_cast<uint32_t>(length), 4);
    RegBatch_Add(batch, TrayReg, Bits_Apply(tray, 0x02, dir != 0), 1);
    // Every later write of this register derives from the one read above. With 0xC0 read, the
    // register takes 0xC4 here, 0xC1 for the start and 0xC0 at the end, so the selectors come
    // through unchanged.
    RegBatch_Add(batch, Ctrl3, static_cast<uint8_t>((ctrl3 & ~0x01) | 0x04), 1);
    if (!RegBatch_Write(batch))
        return false;
    auto atRest = [this] {
        unsigned char field = 0;
        return PB_Olk_Moto0GetRunStatus(field);
    };
    if (!Motor_Wait(atRest, Polls_Long, Poll_5ms, "Moto0SetRunStop"))
        return false;
    if (!RegByte_Write(Ctrl3, static_cast<uint8_t>((ctrl3 & ~0x04) | 0x01)))
    {
        KLOG(Error) << "failure: raising the tray start";
        return false;
    }
    if (!Motor_Wait([&atRest] { return !atRest(); }, Polls_Long, Poll_10ms, "Moto0SetRunStart"))
        return false;
    if (!RegByte_Write(Ctrl3, static_cast<uint8_t>(ctrl3 & ~0x05)))
    {
        KLOG(Error) << "failure: dropping the tray start";
        return false;
    }
    return true;
}

// Starts the tray with the parameters already in the registers. Unlike the start with parameters,
// it sets XN0 itself. True says only that all writes succeeded, since neither rest nor motion is
// checked.
bool CMainBoardDefault::PB_Olk_Moto0RunStart()
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    uint8_t value = 0;
    if (!RegByte_Read(Ctrl3, value))
    {
        KLOG(Error) << "failure: reading control register 3";
        return false;
    }
    // Select the tray, pulse the stop signal, then pulse the start command; no waits.
    struct SStep
    {
        uint8_t Mask;
        bool Set;
    };
    // The first entry lowers the stop signal, so that the second is a real rising edge even if the
    // signal was up. Each step changes one bit of the running value: from 0x40 read, the selection
    // writes 0xC0 and the steps 0xC0, 0xC4, 0xC0, 0xC1, 0xC0. The order matters, because stop has
    // to be down before the start rises.
    static constexpr SStep Steps[] = {{0x04, false}, {0x04, true}, {0x04, false}, {0x01, true}, {0x01, false}};
    value = static_cast<uint8_t>((value & ~0x01) | 0x80);
    if (!RegByte_Write(Ctrl3, value))
    {
        KLOG(Error) << "failure: selecting the tray";
        return false;
    }
    for (const SStep& step : Steps)
    {
        value = Bits_Apply(value, step.Mask, step.Set);
        if (!RegByte_Write(Ctrl3, value))
        {
            KLOG(Error) << "failure: tray start sequence";
            return false;
        }
    }
    return true;
}

// Lower, raise, lower, so the pulse has a rising edge whatever the bit was before. The bit is
// shared with X, so the pulse concerns whichever motor XN0 selects. There is no wait for rest,
// unlike MotoXSetRunStop.
bool CMainBoardDefault::PB_Olk_Moto0SetRunStop()
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Change(Ctrl3, 0x04, false) && RegBit_Change(Ctrl3, 0x04, true) &&
           RegBit_Change(Ctrl3, 0x04, false);
}

// ---- wiper --------------------------------------------------------------------------------------------------
// The wiper runs on the Z channel's rate, length and count registers (the selector picks the motor), so
// those slots are the Z channel's own operations, called without virtual dispatch.
bool CMainBoardDefault::PB_Olk_Moto1SetRunDir(int dir)
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Change(WiperReg, 0x02, dir != 0);
}

bool CMainBoardDefault::PB_Olk_Moto1SetRunRate(unsigned int speed, unsigned short acceleration)
{
    // The registers hold one profile for both motors, so a rate or length loaded for the wiper
    // replaces the one loaded for Z, and the other way round. Load again after switching ZN1.
    return CMainBoardDefault::PB_Olk_MotoZSetRunRate(speed, acceleration);
}

bool CMainBoardDefault::PB_Olk_Moto1SetRunLength(unsigned int length)
{
    return CMainBoardDefault::PB_Olk_MotoZSetRunLength(length);
}

bool CMainBoardDefault::PB_Olk_Moto1GetRunLength(unsigned int* length)
{
    return CMainBoardDefault::PB_Olk_MotoZGetRunLength(length);
}

bool CMainBoardDefault::PB_Olk_Moto1GetRunCount(unsigned int* count)
{
    return CMainBoardDefault::PB_Olk_MotoZGetRunCount(count);
}

// Reads the same bit as IsMotorBusy_Z, but as a slot of its own. ZChannel_RunStart asks this one
// for the wiper and IsMotorBusy_Z for Z, so an override of one does not affect the other's start.
bool CMainBoardDefault::PB_Olk_Moto1GetRunStatus()
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Test(ZStatus, 0x01);
}

bool CMainBoardDefault::PB_Olk_Moto1RunStart(int dir, int length, double speed, double acceleration)
{
    KLOG_SCOPE();
    return ZChannel_RunStart(true, dir, length, speed, acceleration);
}

bool CMainBoardDefault::PB_Olk_Moto1RunStart()
{
    KLOG_SCOPE();
    return ZChannel_RunStartLoaded();
}

// The same three-step pulse as the tray's, on the stop bit of ZControl. It has neither the 10 ms
// hold of PB_Olk_MotoZSetRunStop nor a wait for rest, and a step that fails ends it at once.
bool CMainBoardDefault::PB_Olk_Moto1SetRunStop()
{
    KLOG_SCOPE();
    return Device_Check() && RegBit_Change(ZControl, 0x04, false) && RegBit_Change(ZControl, 0x04, true) &&
           RegBit_Change(ZControl, 0x04, false);
}
