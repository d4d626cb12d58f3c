#pragma once
// The manual motor-move page: one motion profile of the motor settings (keyed by EMotorParamType), its
// maximum and minimum frequency and acceleration time, with the board's counterpart of the homing
// speeds and the X print strokes written first. The moves themselves are started elsewhere.
#include <cstdint>
#include <string>

#include "Info_Base.h"

enum class EMotorParamType : int32_t;

class Info_MotorMove : public Info_Base
{
public:
    struct SCommonData
    {
        int32_t motorId = 0; // shown only: a save keeps the stored motor
        int32_t maxFreq = 0;
        int32_t minFreq = 0;
        int32_t accTime_ms = 0;
    };

    struct SDisplayData
    {
        std::wstring title;
        std::wstring paramTypeLabel;
        Info_OptionList paramTypeList; // the stored profiles, in the store's order
        std::wstring motorId;
        std::wstring maxFreq;
        std::wstring minFreq;
        std::wstring pulseCountLabel;
        std::wstring accTime_ms;
        std::wstring directionLabel;
        Info_OptionList directionList;
        std::wstring gotoOriginText;
        std::wstring moveText;
        std::wstring startPositionLabel;
        std::wstring currentPositionLabel;
        std::wstring distanceLabel;
        std::wstring readPositionText;
        std::wstring continuousMoveText;
        std::wstring stopText;
        std::wstring simpleMoveText;
        std::wstring simpleGotoOriginText;
    };

    // False ("failure") for a type the store does not hold; data is then left as it was.
    static bool CommonData_get(EMotorParamType type, SCommonData& data);
    // The board's speed, then its acceleration time (each only for the kinds that have one), then the
    // record with save; the stored motor and pulse count stay.
    static bool CommonData_set(EMotorParamType type, const SCommonData& data);
    static bool DisplayData_get(SDisplayData& data);

private:
    static bool Update_Speed_2_Board(EMotorParamType type, const SCommonData& data);
    static bool Update_Speed_2_Board_X_PrintReturn(EMotorParamType type, const SCommonData& data);
    static bool Update_Speed_2_Board_Y_GotoOrigin(EMotorParamType type, const SCommonData& data);
    static bool Update_Speed_2_Board_X_GotoOrigin(EMotorParamType type, const SCommonData& data);
    static bool Update_Speed_2_Board_Tray(EMotorParamType type, const SCommonData& data);
    static bool Update_Speed_2_Board_Z(EMotorParamType type, const SCommonData& data);
    static bool Update_Speed_2_Board_Wiper(EMotorParamType type, const SCommonData& data);
    static bool Update_AccTime_2_Board(EMotorParamType type, const SCommonData& data);
    static bool Update_AccTime_2_Board_X_Print(EMotorParamType type, const SCommonData& data);
    static bool Update_AccTime_2_Board_X_PrintReturn(EMotorParamType type, const SCommonData& data);
};
