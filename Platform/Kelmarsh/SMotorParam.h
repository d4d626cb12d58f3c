#pragma once
// The motion profile of one axis, as the motor settings keep it and the boards take it.
#include <cstdint>

#include "EnumHelper.h"

// Defined with the motor names (0 None, 1 X, 2 Y, 3 Tray, 4 Z, 5 Wiper, 6 Y2); only carried here.
enum class EMotorId : int32_t;

struct SMotorParam
{
    EMotorId motor = EMotorId(0);
    int32_t maxFreq = 0;    // maximum step frequency
    int32_t minFreq = 0;    // start frequency
    int32_t pulseCount = 0; // move length in pulses, signed
    int32_t accTime_ms = 0; // acceleration distance in pulses, whatever the name says
    bool operator==(const SMotorParam&) const = default;
};

// The key of a stored motion profile in the motor settings.
enum class EMotorParamType : int32_t
{
    None = 0,
    X_Origin = 1,      // X go-to-origin
    X_PrintPass = 2,   // X print pass
    X_PrintReturn = 3, // X return after a print pass
    X_Clean = 4,       // X moves of the cleaning steps
    X_Limit = 5,       // X moves to the limit; also the X initialisation profile
    X_CcdScan = 6,     // X moves of a camera station's scan (the CCD-scan speed of the X motor page)
    Y_Move = 7,        // Y moves
    Y_Origin = 8,      // Y go-to-origin
    Y_Simulate = 9,    // Y steps of the simulated print
    Y_Init = 10,       // Y initialisation
    Y_JumpWhite = 11,  // Y moves over a blank stretch of the job
    Tray_Move = 12,    // tray jogs
    Tray_Origin = 13,  // tray go-to-origin
    Tray_Init = 14,    // tray initialisation
    Z_Move = 15,       // Z moves
    Z_Origin = 16,     // Z go-to-origin
    Z_Init = 17,       // Z initialisation
    Wiper_Origin = 18, // wiper go-to-origin and moves
    Wiper_Init = 19,   // wiper initialisation
    Y2_Origin = 20,    // Y2 go-to-origin and moves
    Y2_Init = 21,      // Y2 initialisation
};

// Every value up to the last named.
template <>
struct EnumHelper::EnumNameTable<EMotorParamType>
{
    static constexpr const char* Names[] = {
        "None",        "X_Origin",  "X_PrintPass", "X_PrintReturn", "X_Clean",      "X_Limit",    "X_CcdScan",  "Y_Move",
        "Y_Origin",    "Y_Simulate", "Y_Init",     "Y_JumpWhite",   "Tray_Move",    "Tray_Origin", "Tray_Init", "Z_Move",
        "Z_Origin",    "Z_Init",    "Wiper_Origin", "Wiper_Init",   "Y2_Origin",    "Y2_Init"};
};
