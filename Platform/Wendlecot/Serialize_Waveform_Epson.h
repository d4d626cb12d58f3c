#pragma once
// A user-drawn Epson drive waveform: segments of four straight lines whose levels are percentages of
// the standard voltage, the common words of the waveform, and the channel-7 ranges. Not an object of
// the store: the waveform editor and the head pages each hold one, read and written with
// Deserialize(path) and Serialize(path); the custom waveforms are the files of the folder
// "CustomWaveform" (Custom_Waveform_Name_2_FullPath).
//
// File form (root "CustomSerializeNode"):
//   Common: standardVoltage, samplingPeriod_ns, voltageOffset, scale, smallLoop, command
//   Segment_list/SWaveform_Segment: four Line elements (Fall, Hold, Rising, Wait), each pointCount,
//     startLevel, endLevel
//   Ch7_list/SCh7Param: first, count
// Both lists may be empty; a segment of other than four lines, or any other missing element, fails
// the read, the file kept aside as "<file>.unreadable".
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "GCSerialize_Base.h"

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

class Serialize_Waveform_Epson : public GCSerialize_Base
{
public:
    // Paths as BoostXmlSerialize_Base.h describes them.
    static constexpr const char* OptionalElements[] = {
        "Segment_list/SWaveform_Segment",
        "Ch7_list/SCh7Param",
    };
    // The lines of a segment, in the order the list holds them.
    enum ELine : int
    {
        Line_Fall = 0,
        Line_Hold = 1,
        Line_Rising = 2,
        Line_Wait = 3,
    };

    // The custom waveforms the operator can choose: the stems of the "*.xml" files of the folder
    // "CustomWaveform" of the settings folder, sorted. No such folder: an empty list and true; a
    // folder that cannot be read: false with "failure". The flag is kept for callers; it changes
    // nothing here.
    static bool Custom_Waveform_Name_get(std::vector<std::wstring>& names, bool flag);

    // The file of a custom waveform: "<settings folder>/CustomWaveform/<name>.xml". A name that is
    // empty, or not a plain file name (a separator, "." or ".."), is refused: false with the reason
    // in text and "failure" logged; fullPath is left as it was. The file need not exist.
    static bool Custom_Waveform_Name_2_FullPath(const std::wstring& name, std::wstring& fullPath, std::wstring& text);

    // A new segment: Fall 12 periods 100 % to 70 %, Hold 10 at 70 %, Rising 12 back to 100 %, Wait 12
    // at 100 %.
    static SWaveform_Segment Segment_Default();

    bool AllowAbsentFile() override { return false; }

    const std::vector<SWaveform_Segment>& VecWaveform_Segment() const { return m_segments; }
    std::vector<SWaveform_Segment>& VecWaveform_Segment() { return m_segments; }
    const SWaveformCommon_Epson& WaveformCommon() const { return m_common; }
    // The record replaced in memory; a true flag also writes the object's own file (XmlFilePath_Get).
    bool WaveformCommon(const SWaveformCommon_Epson& value, bool save) { return Record_Set(m_common, value, save); }
    const std::vector<SCh7Param>& VecCh7Param() const { return m_ch7; }
    std::vector<SCh7Param>& VecCh7Param() { return m_ch7; }
    // Appends a segment (a copy of what is passed) at the end.
    bool SegmentData_Add(const SWaveform_Segment& segment = Segment_Default());
    // Removes segment index; false for an index outside the list.
    bool SegmentData_RemoveAt(int index);
    // Swaps segment index with the one before it (MoveUp) or after it (MoveDown); false when there is
    // none.
    bool SegmentData_MoveUp(int index);
    bool SegmentData_MoveDown(int index);
    void VecWaveform_Segment_Set(const std::vector<SWaveform_Segment>& value) { m_segments = value; }
    void WaveformCommon_Set(const SWaveformCommon_Epson& value) { m_common = value; }
    void VecCh7Param_Set(const std::vector<SCh7Param>& value) { m_ch7 = value; }

protected:
    std::wstring XmlFileName() const override { return L"Waveform_Epson.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    std::vector<SWaveform_Segment> m_segments;
    SWaveformCommon_Epson m_common;
    std::vector<SCh7Param> m_ch7;
};
