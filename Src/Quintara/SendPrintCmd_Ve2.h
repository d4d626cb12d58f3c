#pragma once
// The sender of printer style 2: the default sender's preparation with a step-motor preparation
// programme and the step motor (Y or Y2) brought to the job's Y origin by the step calibration before
// the job parameters; the print-start signal for jobs only; each record carried out by the base's
// one-call band-command step, retried while it cannot go on yet.
#include "SendPrintCmd_VeMachine.h"

class CSendPrintCmd_Ve2 : public CSendPrintCmd_VeMachine
{
public:
    CSendPrintCmd_Ve2();
    ~CSendPrintCmd_Ve2() override;

    static std::span<const SStateRow> Table();
    static constexpr int AbortThreshold = 48;
    // A failed initialisation and a refused wiper homing end the job; the signal is for jobs only.
    static SVariant Variant_Get();

    // The step motor's target in pulses for a Y origin: pulses per inch x mm / 25.4, rounded half away
    // from zero. False when the result does not fit 32 bits (or is not a number).
    static bool StepMotor_Target_Pulse(double pulsePerInch, float yOrigin_mm, int32_t& pulse);

protected:
    // For a class with the same states and bodies but its own rows.
    CSendPrintCmd_Ve2(std::span<const SStateRow> table);

    // The first cleaning programme of the automatic type named after the step motor runs to its end
    // (printer status Clean meanwhile); none of that name: nothing runs.
    bool StepMotor_Prepare();
    // The step motor to the job's Y origin (jobs with both Y flags only): Y2 by its own position and
    // profile, any other step motor as Y.
    bool Motor2PrintOrigin_Y_Start_StepMotor();
};
