#pragma once
// The second combined settings cell's values: the operator panel's mode, the duplicate offset (its
// switch and nozzle count), the first-ready and after-print programmes (clean type 3, -1 none), the
// minimum X job resolution and the stay offset of step mode 2, in pixels.
#include <cstdint>
#include <string>

#include "Info_Base.h"

class Info_CombineSetting_2 : public Info_Base
{
public:
    struct SCommonData
    {
        int32_t lcdRowMode = 0; // ELcdMode
        bool optionFlag = false;
        int32_t optionNumber = 0;
        int32_t choiceA = -1;
        int32_t choiceB = -1;
        int32_t choiceC = 0;
        int32_t stepValue = 0;
    };
    struct SDisplayData
    {
        std::wstring title;
        std::wstring lcdRowModeLabel;
        Info_OptionList lcdRowModeItems;
        std::wstring optionLabel;
        std::wstring choiceALabel;
        Info_OptionList choiceAItems;
        std::wstring choiceBLabel;
        Info_OptionList choiceBItems;
        std::wstring choiceCLabel;
        Info_OptionList choiceCItems;
        std::wstring stepValueLabel;
        std::wstring reserved1;
        std::wstring reserved2;
    };

    static bool CommonData_get(SCommonData& data);
    // Writes (and saves) only the records whose values differ from the stored ones; the first refusal
    // ends it with false ("failure"), earlier records kept.
    static bool CommonData_set(const SCommonData& data);
    // False ("failure") when a programme name or the X job resolutions cannot be read.
    static bool DisplayData_get(SDisplayData& data);
};
