#pragma once
// The spit slot page: whether the slot is used, where it begins and how wide it is (in the operator's
// length unit; stored in millimetres in the ink stripe settings).
#include <string>

#include "Info_Base.h"

class Info_SpitSlotConfig : public Info_Base
{
public:
    struct SCommonData
    {
        bool enable = false;
        float slotPosition = 0.0f;
        float slotWidth = 0.0f;
    };
    struct SDisplayData
    {
        std::wstring title;
        std::wstring enable;
        std::wstring slotPosition;
        std::wstring slotWidth;
    };

    static bool CommonData_get(SCommonData& data);
    // The stored record with the page's values in mm, saved at once; false ("failure") when refused.
    static bool CommonData_set(const SCommonData& data);
    static bool DisplayData_get(SDisplayData& data);
};
