#pragma once
// The first combined settings page: the ink tray type, whether a step job ends with blank, the
// automatic ink supply, two data-processing flags and whether the X-motor hit warning is armed. Only
// stored here; the page applies them to the machine itself.
#include <cstdint>
#include <string>

#include "Info_Base.h"

class Info_CombineSetting_1 : public Info_Base
{
public:
    struct SCommonData
    {
        int32_t inkTrayType = 0; // EInkTrayType
        bool stepJobLastWhite = false;
        bool autoOfferInk = false;
        bool dpFlagA = false;
        bool isEmergencyTriggered = false;
        bool dpFlagB = false;
    };
    struct SDisplayData
    {
        std::wstring title;
        std::wstring stepJobLastWhiteLabel;
        std::wstring autoOfferInkLabel;
        std::wstring dpFlagALabel;
        std::wstring isEmergencyTriggeredLabel;
        std::wstring dpFlagBLabel; // built, shown by neither page
        std::wstring extraText;    // built, shown by neither page
        // The words both pages put on the second data-processing switch.
        std::wstring dpFlagBSwitchText;
    };

    static bool CommonData_get(SCommonData& data);
    // Head protection record and drive record (each saved), the three data-processing values in memory
    // and their file once, then the common basic record (saved); the first refusal ends it with false
    // ("failure"), earlier steps kept.
    static bool CommonData_set(const SCommonData& data);
    static bool DisplayData_get(SDisplayData& data);
};
