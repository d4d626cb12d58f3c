#pragma once
// Speeds the process clock up for one test scope, so that waits and time-outs run their real logic
// in a fraction of the time.
#include "CTiberonClock.h"

class CTestClockSpeedUp
{
public:
    explicit CTestClockSpeedUp(double factor = 100.0) { CTiberonClock::SpeedFactor_Set(factor); }
    ~CTestClockSpeedUp() { CTiberonClock::SpeedFactor_Set(1.0); }
    CTestClockSpeedUp(const CTestClockSpeedUp&) = delete;
    CTestClockSpeedUp& operator=(const CTestClockSpeedUp&) = delete;
};
