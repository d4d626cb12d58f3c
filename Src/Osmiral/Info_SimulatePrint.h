#pragma once
// The simulated-print page: the run's two settings (the X limit, in the operator's length unit, and
// the Y step in pulses), the carriage's current position taken as the X limit, and the run's thread
// object, which the page owns through one pointer that these operations fill, start, stop and empty.
#include <memory>
#include <string>

#include "Info_Base.h"

class CSimulatePrint;

class Info_SimulatePrint : public Info_Base
{
public:
    struct SCommonData
    {
        float limitPos_X = 0.0f;
        int step = 0; // stored as given; the run moves by its absolute value
    };

    struct SDisplayData
    {
        std::wstring title;
        std::wstring limitPos_X;
        std::wstring currentPos_2_MaxPos;
        std::wstring step;
        std::wstring start;
        std::wstring stop;
    };

    static bool CommonData_get(SCommonData& data);
    // The limit to the board, then the X record (save), then the step.
    static bool CommonData_set(const SCommonData& data);
    static bool DisplayData_get(SDisplayData& data);
    // The carriage's X position of the latest status report as the limit, on the board and in the X
    // record.
    static bool CurrentPos_2_MaxPos();
    // Creates the object when the pointer is empty (an existing one is used again), prepares the run
    // (refused unless the printer is Ready) and starts its thread. A refused start keeps the object.
    static bool SimulatePrint_Start(std::shared_ptr<CSimulatePrint>& thread);
    // Asks the run to stop (it completes the cycle under way) and waits up to 10 s for its thread; the
    // object stays. An empty pointer is a failure.
    static bool SimulatePrint_Stop(const std::shared_ptr<CSimulatePrint>& thread);
    // Stops the run, waits for its thread however long it takes, deletes the object and empties the
    // pointer; an empty pointer gives true at once.
    static bool SimulatePrint_Release(std::shared_ptr<CSimulatePrint>& thread);
};
