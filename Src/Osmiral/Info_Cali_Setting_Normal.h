#pragma once
// The normal calibration settings page: the calibration patterns' dot size, the colour whose units
// print the step patterns, and the colour and head whose units are the horizontal patterns'
// reference; with the step motors and the colours each pattern kind may use.
#include <cstdint>
#include <string>

#include "Info_Base.h"

class Info_Cali_Setting_Normal : public Info_Base
{
public:
    struct SCommonData
    {
        int32_t dotSizeMode = 0; // EDotSizeMode
        int32_t stepColor = 0;
        int32_t horizonColor = 0;
        int32_t horizonHead = 0;
    };

    struct SDisplayData
    {
        std::wstring title;
        std::wstring stepMotorLabel;
        Info_OptionList stepMotorList;
        std::wstring dotSizeModeLabel;
        Info_OptionList dotSizeModeList;
        std::wstring stepColorLabel;
        Info_OptionList stepColorList;
        std::wstring horizonColorLabel;
        Info_OptionList horizonColorList;
    };

    static bool CommonData_get(SCommonData& data);
    // The step colour, the dot size, then the horizontal colour and head, each stored at once; what
    // was stored before a failing step stays.
    static bool CommonData_set(const SCommonData& data);
    // A failing colour list stops it (the texts after it unfilled).
    static bool DisplayData_get(SDisplayData& data);

private:
    // Colours whose first unit is not of a discarded colour: for horizontal patterns those with at
    // least one unit that has a map place, for step patterns those without a unit lacking one. A
    // colour without a first unit fails the list.
    static bool Init_HorizonColor(Info_OptionList& list);
    static bool Init_StepColor(Info_OptionList& list);
    static bool Init_Color(Info_OptionList& list, bool forStep);
};
