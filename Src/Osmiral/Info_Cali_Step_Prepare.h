#pragma once
// The step-prepare page (the pattern that measures a step motor's pulses per inch; the main program's
// Y gear-ratio page): step pulses, line width and second length (operator's unit), font size, and the
// step length those pulses make at the motor's stored pulses per inch; the current step motor.
#include <cstdint>
#include <string>

#include "Info_Base.h"

enum class EMotorId : int32_t;

class Info_Cali_Step_Prepare : public Info_Base
{
public:
    struct SCommonData
    {
        int32_t stepPulse = 0;
        float lineWidth = 0.0f;
        float secondLength = 0.0f;
        int32_t fontSize = 0;
        float stepLength = 0.0f; // read only
    };

    struct SDisplayData
    {
        std::wstring title;
        std::wstring motorLabel;
        Info_OptionList motorList;
        Info_OptionList currentMotor;
        std::wstring stepPulse;
        std::wstring lineWidth;
        std::wstring secondLength;
        std::wstring fontSize;
        std::wstring printButtonText;
        std::wstring stepLength;
        std::wstring applyButtonText;
    };

    // Fails for motor None and for a motor without usable pulses per inch (the stored fields filled).
    static bool CommonData_get(SCommonData& data, EMotorId motor);
    static bool CommonData_set(const SCommonData& data);
    static bool DisplayData_get(SDisplayData& data);

    static bool Current_StepMotor_set(EMotorId motor);
    static EMotorId Current_StepMotor_get();
};
