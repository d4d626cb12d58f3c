#pragma once
// The motor origin property page: per axis (X, Y, tray, Z, wiper, Y2) whether its motor is fitted,
// at which end its origin lies and whether its origin sensor is used. The flags live in the axes'
// records of the axis settings, the six origin sides in one record of the motor settings; nothing goes
// to the board.
#include <cstdint>
#include <string>

#include "Info_Base.h"

class Info_MotorOriginProperty : public Info_Base
{
public:
    struct SCommonData
    {
        bool motorExist_X = false;
        int32_t originPosition_X = 0;
        bool originSensorEnable_X = false;
        bool motorExist_Y = false;
        int32_t originPosition_Y = 0;
        bool originSensorEnable_Y = false;
        bool motorExist_Tray = false;
        int32_t originPosition_Tray = 0;
        bool originSensorEnable_Tray = false;
        bool motorExist_Z = false;
        int32_t originPosition_Z = 0;
        bool originSensorEnable_Z = false;
        bool motorExist_Wiper = false;
        int32_t originPosition_Wiper = 0;
        bool originSensorEnable_Wiper = false;
        bool motorExist_Y2 = false;
        int32_t originPosition_Y2 = 0;
        bool originSensorEnable_Y2 = false;
    };

    struct SDisplayData
    {
        std::wstring title;
        std::wstring motorExist_X;
        std::wstring originPosition_X;
        Info_OptionList originPositionList_X;
        std::wstring originSensorEnable_X;
        std::wstring motorExist_Y;
        std::wstring originPosition_Y;
        Info_OptionList originPositionList_Y;
        std::wstring originSensorEnable_Y;
        std::wstring motorExist_Tray;
        std::wstring originPosition_Tray;
        Info_OptionList originPositionList_Tray;
        std::wstring originSensorEnable_Tray;
        std::wstring motorExist_Z;
        std::wstring originPosition_Z;
        Info_OptionList originPositionList_Z;
        std::wstring originSensorEnable_Z;
        std::wstring motorExist_Wiper;
        std::wstring originPosition_Wiper;
        Info_OptionList originPositionList_Wiper;
        std::wstring originSensorEnable_Wiper;
        std::wstring motorExist_Y2;
        std::wstring originPosition_Y2;
        Info_OptionList originPositionList_Y2;
        std::wstring originSensorEnable_Y2;
    };

    static bool CommonData_get(SCommonData& data);
    // The six origin sides (motor settings, saved), then the six axis records in memory, then the axis
    // settings file once.
    static bool CommonData_set(const SCommonData& data);
    // The option lists are appended to.
    static bool DisplayData_get(SDisplayData& data);
};
