#pragma once
// The spit parameters of one maintenance step, as the cleaning procedures keep them.
#include <cstdint>

class CPWCParam_SpitParam
{
public:
    int frquency_Hz() const { return m_frequencyHz; }
    int interval_ms() const { return m_intervalMs; }
    int spitCount() const { return m_count; }
    void frquency_Hz_Set(int value) { m_frequencyHz = value; }
    void interval_ms_Set(int value) { m_intervalMs = value; }
    void spitCount_Set(int value) { m_count = value; }

private:
    int32_t m_frequencyHz = 1000;
    int32_t m_intervalMs = 1000;
    int32_t m_count = 0;
};
