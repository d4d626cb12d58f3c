#pragma once
// The mechanical surface parallelism page: the test image's print speed, X fire resolution and loop
// count, its job width (read only), and the step correction of the step calibration's motor from a
// measured nozzle error (StepParam_update; exported, no front end calls it).
#include <cstdint>
#include <string>

#include "Info_Base.h"

class Info_Cali_M_SurfaceParallel : public Info_Base
{
public:
    struct SCommonData
    {
        int32_t speedMode = 0; // EPrintSpeedMode
        int32_t xFireResolution = 0;
        int32_t loopCount = 0;
        float jobWidth = 0.0f; // read only
    };

    struct SDisplayData
    {
        std::wstring title;
        std::wstring speedModeLabel;
        Info_OptionList speedModeList;
        std::wstring xFireResolutionLabel;
        Info_OptionList xFireResolutionList;
        std::wstring loopCountLabel;
        std::wstring jobWidthLabel;
        std::wstring extraText; // not filled here
        std::wstring buttonText;
    };

    static bool CommonData_get(SCommonData& data);
    // The job width is not written.
    static bool CommonData_set(const SCommonData& data);
    static bool DisplayData_get(SDisplayData& data);

    // With the step motor of the step settings, its step (a nozzles in b pulses, fine part f tenths)
    // and n the base step's nozzles: b = round(n x (b / (a + f/10)) / (n + correction) x a), f = 0,
    // stored at once. A result not above 0 or not finite (a + f/10 or n + correction of 0) fails and
    // stores nothing; message is only handed to the nozzle-count lookup.
    static bool StepParam_update(int correction, std::wstring& message);
};
