#pragma once
// The waveform page: the fixed or custom waveform of the heads and their drive voltage (one global
// voltage, or one per entry of the voltage list). Writing puts the values into the head settings in
// memory, has the boards take them (Config2Board), then saves the head settings file; a refused step
// ends it with a text in error, what was stored before it staying in memory.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "CSerialize_HeadSetting.h"
#include "Info_Base.h"

class Info_HeadSetting_Waveform : public Info_Base
{
public:
    // Handed to the store as its waveform record (the first three fields).
    struct SCommonData : HeadSetting_Waveform::SCommonData
    {
        EVoltageStyle voltageStyle{};
        int32_t globalVoltage = 0;            // with style Global
        std::vector<SVoltage_Single> voltages; // with every other style
    };
    struct SDisplayData
    {
        std::wstring title;
        std::wstring customWaveformText;
        std::vector<std::pair<EWaveformMode, std::wstring>> waveformModeList; // appended to
        std::wstring voltageStyle;
        std::vector<std::pair<EVoltageStyle, std::wstring>> voltageStyleList;
        std::wstring globalVoltage;
        std::wstring buttonText;
    };

    // The waveform fields and the style; with style Global the global voltage, else the voltage list
    // (the other field as the caller passed it).
    static bool CommonData_get(SCommonData& data);
    // Waveform fields, style, then the global voltage or each list entry in order (a name not in the
    // stored list is refused), the boards, the file. Store and file refusals give their text in error
    // without a log; a board refusal logs "failure" with the writer's text.
    static bool CommonData_set(const SCommonData& data, std::wstring& error);
    // Writes the head settings file; false with a text in error when it cannot.
    static bool USerialize(std::wstring& error);
    static bool DisplayData_get(SDisplayData& data);
};
