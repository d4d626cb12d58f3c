#pragma once
// The spit parameters of one maintenance step, as the cleaning procedures keep them.
#include <cstdint>

class CPWCParam_SpitParam
{
public:
    int frquency_Hz() const { return m_frequencyHz; }
    int interval_ms() const { return m_intervalMs; }
    int spitCount() const { return m_count; }
    // The spit range in pixels from the spit position (USB boards only).
    int spitRang_Min() const { return m_rangeMin; }
    int spitRang_Max() const { return m_rangeMax; }
    void frquency_Hz_Set(int value) { m_frequencyHz = value; }
    void interval_ms_Set(int value) { m_intervalMs = value; }
    void spitCount_Set(int value) { m_count = value; }
    void spitRang_Min_Set(int value) { m_rangeMin = value; }
    void spitRang_Max_Set(int value) { m_rangeMax = value; }
    bool operator==(const CPWCParam_SpitParam&) const = default;

private:
    int32_t m_frequencyHz = 1000;
    int32_t m_intervalMs = 1000;
    int32_t m_count = 0;
    int32_t m_rangeMin = 0;
    int32_t m_rangeMax = 0;
};
