#pragma once
// The flatbed machine on the USB face (EmuFlatbed.cpp): the head board's pass (arming, pass done at the
// firing end, fired columns, jet-out total), its micro spit, Toshiba print-head information and second
// register page, and on the main board the carriage hit warning, the origin side, the UV outputs, the
// drive outputs, the Y hardware control and the inputs script.
// Shared by the emulator's source files only; every function runs with the emulator's lock held.
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "CEmuPrinter.h"
#include "EmuRegisterMap.h"

struct SEmuHeadBoard;
struct SEmuMachine;

struct SEmuFlatbed
{
    // Head board of fibre 0.
    uint32_t WordsPerFire = 0;
    std::vector<SEmuPassRecord> Passes;
    bool Armed = false;          // the last pass in Passes waits for its end
    bool ArmedShort = false;     // X has been short of the firing end since the arming
    bool ArmedNeverDone = false;
    uint32_t ArmedFiredShort = 0;
    int32_t ArmedJetOutOff = 0;
    std::deque<SEmuPassFault> PassFaults;
    uint32_t SpitOpenFor = 0;    // close pulses the micro spit stays open through
    uint32_t SpitCloses = 0;
    std::optional<bool> ToshibaInfo;
    // Main board (default map).
    std::deque<SEmuTrigger> HitTriggers;
    uint32_t HitRaises = 0;
    uint32_t HitClears = 0;
    // The warning this model raised is still up: a clear takes back only that bit, so a status value the
    // host wrote itself stays as written.
    bool HitUp = false;
    std::optional<bool> OriginAtRight;
    std::vector<SEmuUvRecord> Uv;
    std::vector<SEmuUsbInputStep> Script;
    size_t ScriptNext = 0;
    // Y hardware control: the flag is up for the Y0 move with this start count (SEmuMotorRun::Starts).
    bool YFlag = false;
    uint32_t YFlagMove = 0;
    std::vector<SEmuYControlRecord> YControl;
    std::vector<SEmuUsbOutputChange> Outputs;
    // 0x4200-0x42FF is the second page of fibre 0's head board: reads answer the stored bytes.
    bool HeadPage2 = false;
};

namespace EmuFlatbed
{
void Reset(SEmuFlatbed& f);
// Brings triggers, the script and the armed pass up to the clock (after EmuMachine::Update).
void Update(SEmuFlatbed& f, SEmuMachine& m, const SEmuHeadBoard& head, EmuRegisterFile& regs);
// The value a wire read answers (value: what the machine and head board made of it).
uint8_t Read(const SEmuFlatbed& f, SEmuMachine& m, const EmuRegisterFile& regs, EEmuRegisterMap map,
             uint16_t address, uint8_t value);
// Reacts to a wire write (the byte is already stored; old is the byte before), after the head board.
void Written(SEmuFlatbed& f, SEmuMachine& m, EmuRegisterFile& regs, uint16_t address, uint8_t old, uint8_t value);
} // namespace EmuFlatbed
