#pragma once
// The machine behind the main board's registers (EmuMachine.cpp): motors, flash, panel key latch,
// input lines and the registers that read differently from what was written. Shared by the
// emulator's source files only; every function runs with the emulator's lock held.
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "CEmuPrinter.h"
#include "EmuRegisterMap.h"

struct SEmuMotorRun
{
    uint32_t MoveTime_ms = 30;
    EEmuMotorFault Fault = EEmuMotorFault::None;
    uint32_t Starts = 0;
    uint32_t Stops = 0;  // moves ended by a raised stop signal
};

struct SEmuChannelRun
{
    bool Moving = false;
    EEmuMotor Motor = EEmuMotor::X;
    int64_t Start_ms = 0;
    int64_t End_ms = 0;
    bool Seen = false;  // the status was read while moving: a move is always visible to one poll
    uint32_t Length = 0;   // pulses asked for
    uint32_t ShortBy = 0;  // pulses the move falls short of its length (a fault)
    size_t Record = 0;     // its entry in SEmuMachine::MoveRecords
    bool Hit = false;      // cut short at the X obstacle: it ends there, stopped, at that share of its time
};

struct SEmuMachine
{
    EEmuRegisterMap Map = EEmuRegisterMap::Default;
    std::array<SEmuMotorRun, EmuMotor_Count> Motors{};
    std::array<SEmuChannelRun, 4> Channels{};
    // Flash: 24-bit space in 4 KiB pages, absent pages read erased (0xFF).
    std::unordered_map<uint32_t, std::unique_ptr<std::array<uint8_t, 4096>>> FlashPages;
    uint32_t FlashBusyTime_ms = 2;
    bool FlashBusy = false;
    int64_t FlashBusyEnd_ms = 0;
    bool FlashReadPending = false;  // the window fills when the busy time is over
    uint32_t FlashAddress = 0;
    uint32_t FlashLength = 0;
    uint32_t FlashCommands = 0;
    // Fault: a read command touching this 4 KiB page (its first address) keeps the board busy for
    // FlashReadFaultBusy_ms and leaves the window unfilled.
    uint32_t FlashReadFaultPage = UINT32_MAX;
    uint32_t FlashReadFaultBusy_ms = 0;
    // Input line levels (0-12) before the polarity is applied.
    uint16_t InputLevels = 0;
    uint32_t InkBagAlarmClears = 0;
    // False: the board is still in its own power-up, 0x4008 bit 4 reads 0 whatever is stored.
    bool InitDone = true;
    // Writes of 0x4008 that set bit 0 (serial routing) and change no other bit.
    uint32_t SerialRoutingWrites = 0;
    // Registers that read as something other than what was written (default map).
    std::unordered_map<uint16_t, uint8_t> ReadSide;
    // Every timed move, in start order; the next X move falls that many pulses short (a fault).
    std::vector<SEmuMotorMove> MoveRecords;
    uint32_t XShortNext = 0;
    // A carriage hit armed at an X count: an X move that would pass it ends there, so the hit happens
    // where it was set however seldom the host reads while the carriage runs.
    struct SXObstacle
    {
        bool Active = false;
        bool AtLeast = true;  // the hit comes once X reaches At going up (else going down)
        int32_t At = 0;
    } XObstacle;
};

namespace EmuMachine
{
void Reset(SEmuMachine& m, EEmuRegisterMap map, EmuRegisterFile& regs);
// Brings moves and flash commands up to the clock.
void Update(SEmuMachine& m, EmuRegisterFile& regs);
// The value a wire read answers for a stored byte.
uint8_t Read(SEmuMachine& m, const EmuRegisterFile& regs, uint16_t address, uint8_t stored);
// Reacts to a wire write (the byte is already stored; old is the byte before).
void Written(SEmuMachine& m, EmuRegisterFile& regs, uint16_t address, uint8_t old, uint8_t value);
// Motor state after a fault or timing change.
void MotorFault_Apply(SEmuMachine& m, EmuRegisterFile& regs, EEmuMotor motor);
void Inputs_Apply(SEmuMachine& m, EmuRegisterFile& regs);
uint8_t Flash_Byte(const SEmuMachine& m, uint32_t address);
// The count of the motor's axis now: during a timed move, where the move has brought it by the share
// of its time gone; else the motion model's count (with the model off, X from 0x413C and Z from 0x40E8).
int32_t Count_Now(const SEmuMachine& m, const EmuRegisterFile& regs, EEmuMotor motor);
// Ends a running move of the motor as stopped (a carriage hit); false when it does not run.
bool Motor_Stop(SEmuMachine& m, EmuRegisterFile& regs, EEmuMotor motor);
// Starts the move loaded in the motor's channel registers, as a start command would (the board's own
// start); false when the channel already moves or the motor does not leave rest.
bool Motor_Start(SEmuMachine& m, EmuRegisterFile& regs, EEmuMotor motor);
void Flash_ByteSet(SEmuMachine& m, uint32_t address, uint8_t value);
} // namespace EmuMachine
