#pragma once
// The horizontal calibration verify page: the verify pattern's settings (lengths in the operator's
// unit), its step label (step count x length A of the stored record) and the width of its job at the
// printer's data depth.
#include <cstdint>
#include <string>

#include "Info_Base.h"

class Info_Cali_Horizon_Verify : public Info_Base
{
public:
    struct SCommonData
    {
        int32_t scanMode = 0; // EScanMode_X
        int32_t countA = 0;
        std::wstring stepLabel; // read only
        int32_t stepCount = 0;
        int32_t countB = 0;
        float lengthA = 0.0f;
        float lengthB = 0.0f;
        float jobWidth = 0.0f; // read only
    };

    struct SDisplayData
    {
        std::wstring title;
        std::wstring scanModeLabel;
        Info_OptionList scanModeList;
        std::wstring countALabel;
        std::wstring countBLabel;
        std::wstring lengthALabel;
        std::wstring lengthBLabel;
        std::wstring jobWidthLabel;
        std::wstring printButtonText;
    };

    static bool CommonData_get(SCommonData& data);
    // A new record from the page values alone; the step label and the job width are not written.
    static bool CommonData_set(const SCommonData& data);
    static bool DisplayData_get(SDisplayData& data);
    // Text 426 with the unit, ", " and step count x length A in the current unit with two decimals.
    static bool Step_Label_get(std::wstring& label);

private:
    // The data depth of jobs: 1, or 2 for the settings 2 and 5; 0 ("failure") for any other.
    static int BitsPerPixel_of_job();
};
