#pragma once
// The axis-parameter page: the X acceleration distance, the X, Y and Z initial positions (in the
// operator's length unit) and the conditions of a Y move. The family's worked member: values are read
// from the axis settings, written to the board first and then to the settings (one Serialize at the
// end), and labelled from string resources with the unit appended.
#include <string>

#include "Info_Base.h"

class Info_AxisParam : public Info_Base
{
public:
    struct SCommonData
    {
        float accDistance_X = 0.0f;
        float initPos_X = 0.0f;
        float initPos_Y = 0.0f;
        float initPos_Z = 0.0f; // through whole Z pulses
        bool yMove_Motor2Origin_Tray = false;
        bool yMove_Motor2PrintOrigin_Z = false;
        bool yMove_Motor2Origin_Wiper = false;
    };

    struct SDisplayData
    {
        std::wstring title;
        std::wstring title2;
        std::wstring accDistance_X;
        std::wstring initPos_X;
        std::wstring initPos_Y;
        std::wstring initPos_Z;
        std::wstring yMoveCondition;
        std::wstring yMove_Motor2Origin_Tray;
        std::wstring yMove_Motor2PrintOrigin_Z;
        std::wstring yMove_Motor2Origin_Wiper;
    };

    // The seven values from the axis settings. False ("failure") only for a stored Z initial position
    // that is no whole pulse count within int; the fields before it are filled.
    static bool CommonData_get(SCommonData& data);
    // Board, then settings, in the page's order: X acceleration distance and X initial position (the X
    // record), Y initial position (the Y record), Z initial position in whole pulses (the Z record),
    // the three move conditions, then one Serialize. A Z position whose pulses do not fit an int is
    // refused before anything is sent. The first failing step ends it with false; nothing before it is
    // undone.
    static bool CommonData_set(const SCommonData& data);
    static bool DisplayData_get(SDisplayData& data);
};
