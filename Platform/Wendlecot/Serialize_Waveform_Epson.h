#pragma once
// A user-drawn Epson drive waveform: segments of four straight lines whose levels are percentages of
// the standard voltage, the common words of the waveform, and the channel-7 ranges. Held in memory;
// the waveform editor keeps its file.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct SWaveform_Line
{
    int32_t pointCount = 0;
    float startLevel = 0.0f;  // percent of the standard voltage
    float endLevel = 0.0f;
};

struct SWaveform_Segment
{
    std::array<SWaveform_Line, 4> lines{};
};

struct SWaveformCommon_Epson
{
    float standardVoltage = 30.0f;  // volts
    int32_t samplingPeriod_ns = 0;
    uint32_t voltageOffset = 0;
    uint32_t scale = 0;
    uint32_t smallLoop = 0;
    uint32_t command = 0;
};

// Points first .. first + count - 1 carry the channel-7 mark.
struct SCh7Param
{
    int32_t first = 0;
    int32_t count = 0;
};

class Serialize_Waveform_Epson
{
public:
    // The custom waveforms the operator can choose: the stems of the "*.xml" files of the folder
    // "CustomWaveform" of the settings folder, sorted. No such folder: an empty list and true; a
    // folder that cannot be read: false with "failure". The flag is kept for callers; it changes
    // nothing here.
    static bool Custom_Waveform_Name_get(std::vector<std::wstring>& names, bool flag);

    const std::vector<SWaveform_Segment>& VecWaveform_Segment() const { return m_segments; }
    const SWaveformCommon_Epson& WaveformCommon() const { return m_common; }
    const std::vector<SCh7Param>& VecCh7Param() const { return m_ch7; }
    void VecWaveform_Segment_Set(const std::vector<SWaveform_Segment>& value) { m_segments = value; }
    void WaveformCommon_Set(const SWaveformCommon_Epson& value) { m_common = value; }
    void VecCh7Param_Set(const std::vector<SCh7Param>& value) { m_ch7 = value; }

private:
    std::vector<SWaveform_Segment> m_segments;
    SWaveformCommon_Epson m_common;
    std::vector<SCh7Param> m_ch7;
};
