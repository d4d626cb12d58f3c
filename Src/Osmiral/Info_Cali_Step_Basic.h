#pragma once
// The basic step calibration page: the step pattern's image count, font size and step value, the
// page motor's pulses per inch, and the step correction itself (StepParam_update), which turns the
// error the operator reads off the printed pattern into a new stored step of the motor.
#include <cstdint>
#include <string>

#include "Info_Base.h"

struct SStepParam;

enum class EMotorId : int32_t;

class Info_Cali_Step_Basic : public Info_Base
{
public:
    struct SCommonData
    {
        int32_t imageCount = 0;
        int32_t fontSize = 0;
        int32_t stepValue = 0;
        double pulsePerInch = 0.0; // read only
    };

    struct SDisplayData
    {
        std::wstring title;
        std::wstring motorLabel;
        Info_OptionList motorList;
        Info_OptionList currentMotor;
        std::wstring imageCount;
        std::wstring fontSize;
        std::wstring stepValue;
        std::wstring pulsePerInch;
        std::wstring correctionLabel;
        std::wstring printButtonText;
        std::wstring applyButtonText;
    };

    static bool CommonData_get(EMotorId motor, SCommonData& data);
    // The image count into both members of the step image, then font size and step value into the
    // common data; each stored at once.
    static bool CommonData_set(const SCommonData& data);
    static bool DisplayData_get(SDisplayData& data);

    // With the motor's step (a nozzles in b pulses, fine part f tenths) and n the base step's nozzles:
    // b = round(a x n x (b / (a + f/10)) / (n + correction)), f = 0, stored at once. n + correction not
    // above 0 fills message and fails unlogged; a result not above 0 or not finite fails and stores
    // nothing.
    static bool StepParam_update(EMotorId motor, float correction, std::wstring& message);
    // The motor's step takes exact pulses, rounded half away from zero, fine part 0, stored at once;
    // a value not finite or not above 0 fails and stores nothing. Inside a Guarded operation.
    static bool StepPulses_Store(EMotorId motor, double exact);
    // What a step correction starts from: the motor's stored step, its pulses per nozzle row (the
    // divisor in single precision; not finite fails) and the base step head's nozzle count of the
    // pattern colour group (message as that count gives it). Inside a Guarded operation.
    static bool StepRatio_Get(EMotorId motor, SStepParam& param, double& ratio, int& nozzles, std::wstring& message);
};

// The step pages' motor lists: the store's step motors in its order, and the current step motor.
void StepPage_MotorLists(Info_OptionList& motors, Info_OptionList& current);
