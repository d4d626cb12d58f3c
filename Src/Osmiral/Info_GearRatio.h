#pragma once
// The X gear-ratio page: motor pulses per X encoder unit, held by the main board and the X axis
// record of the axis settings, and the motion layer's two automatic procedures that measure the ratio
// by a long X move and check it in steps. Both run on their own thread; their outcome arrives later as
// a text message on the bus.
#include <string>

#include "Info_Base.h"

class Info_GearRatio : public Info_Base
{
public:
    struct SCommonData
    {
        double gearRatio_X = 0.0;
    };

    struct SDisplayData
    {
        std::wstring title;
        std::wstring gearRatio_X;
        std::wstring speedLabel;
        std::wstring distanceLabel;
        std::wstring setButtonText;
        std::wstring checkStepLabel;
        std::wstring checkButtonText;
    };

    // The stored ratio; true.
    static bool CommonData_get(SCommonData& data);
    // The board first (refused: nothing stored), then the X axis record with save; the record's other
    // members stay.
    static bool CommonData_set(const SCommonData& data);
    static bool DisplayData_get(SDisplayData& data);
    // Starts measuring: an X move of pulses motor pulses at the given maximum frequency. True means
    // only that the run started (refused outside Ready and for a pulse count not above 0).
    static bool GearRatio_Set(unsigned int speed, int pulses);
    // Starts checking in steps of step encoder units (the speed is not used by the check).
    static bool GearRatio_Check(unsigned int speed, int step);
};
