#pragma once
// The automatic media position page: the trigger type of the media-position sensor (the one value it
// writes back), the stored positioning length and whether the medium is at the sensor, both shown
// only (the page refreshes them on its own timer).
#include <string>

#include "ESensorTriggerType.h"
#include "Info_Base.h"

class Info_AutoMediaPosition : public Info_Base
{
public:
    struct SCommonData
    {
        ESensorTriggerType sensorType = ESensorTriggerType::None;
        float distance = 0.0f; // current length unit
        bool mediaAtPosition = false;
    };

    struct SDisplayData
    {
        std::wstring title;
        std::wstring sensorType;
        Info_OptionList sensorTypes;
        std::wstring distance;
        std::wstring mediaAtPosition;
        std::wstring run;
    };

    // The stored settings and the sensor as the board reports it (true on the USB generation); true.
    static bool CommonData_get(SCommonData& data);
    // Only the sensor type: the stored length stays whatever distance holds.
    static bool CommonData_set(const SCommonData& data);
    static bool DisplayData_get(SDisplayData& data);
};
