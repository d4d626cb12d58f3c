#pragma once
// The print-speed page: the carriage speed of each speed mode (Low, Middle, High), shown as the stored
// value divided by 1000 (kHz of firing). Nothing reaches a board.
#include <string>

#include "Info_Base.h"

class Info_PrintSpeedConfig : public Info_Base
{
public:
    struct SCommonData
    {
        float speedLow = 0.0f;
        float speedMiddle = 0.0f;
        float speedHigh = 0.0f;
    };
    struct SDisplayData
    {
        std::wstring title;
        std::wstring lowLabel;
        std::wstring middleLabel;
        std::wstring highLabel;
    };

    static bool CommonData_get(SCommonData& data);
    // The three speeds in one record, saved at once; a value outside the store's speed range is
    // refused ("failure") and nothing is stored.
    static bool CommonData_set(const SCommonData& data);
    static bool DisplayData_get(SDisplayData& data);
};
