#pragma once
// The horizontal calibration settings page: the print speed, X resolution and waveform the horizontal
// patterns print with, which together select the calibration key of every horizontal page.
#include <cstdint>
#include <string>

#include "Info_Base.h"

class Info_Cali_Horizon_Setting : public Info_Base
{
public:
    struct SCommonData
    {
        int32_t printSpeed = 0;   // EPrintSpeedMode
        int32_t xResolution = 0;  // dpi
        int32_t waveformMode = 0; // EWaveformMode
    };

    struct SDisplayData
    {
        std::wstring title;
        std::wstring printSpeedLabel;
        Info_OptionList printSpeedList;
        std::wstring xResolutionLabel;
        Info_OptionList xResolutionList;
        std::wstring waveformModeLabel;
        Info_OptionList waveformModeList;
    };

    static bool CommonData_get(SCommonData& data);
    // A refused store fails (the pages must not work under a key that was not kept).
    static bool CommonData_set(const SCommonData& data);
    // Speeds high to low; the store's X job resolutions in its order (their list failing fails the
    // call after the speed texts); the offered waveform modes with _None appended when missing.
    static bool DisplayData_get(SDisplayData& data);
};
