#pragma once
// Step calibration: the motor pulses per inch of each axis, as the step calibration measured them, and
// the step parameter of each step motor. File "CaliInfo_Step.xml"; every element is optional (absent:
// the default stays); a value that does not convert, or pulses per inch that are negative or not
// finite, fail the read.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "GCSerialize_Base.h"

// Defined by the data-processing common library (0 None, 1 X ... 6 Y2); only used as an index here.
enum class EMotorId : int32_t;

struct SCaliInfo_Step
{
    // Indexed by EMotorId (0 None unused). Default 1270 pulses per inch (50 per millimetre).
    std::array<double, 7> PulsePerInch{0.0, 1270.0, 1270.0, 1270.0, 1270.0, 1270.0, 1270.0};
    bool operator==(const SCaliInfo_Step&) const = default;
};

// The calibrated step of a step motor: the motor needs `pulses` pulses to advance `nozzleCount`
// nozzles; `detail` is a fine correction in tenths of a nozzle, stored with the opposite sign of the
// value the operator sees.
struct SStepParam
{
    int32_t nozzleCount = 100;
    double pulses = 12800.0;
    int32_t detail = 0;
    bool operator==(const SStepParam&) const = default;
};

// One step motor with its step parameter.
struct SMotor_StepParam
{
    EMotorId motor;
    SStepParam param;
};

class CSerialize_CaliInfo_Step : public GCSerialize_Base
{
public:
    // Every element is optional (paths as BoostXmlSerialize_Base.h describes them).
    static constexpr const char* OptionalElements[] = {"**"};

    const SCaliInfo_Step& CaliInfo_Step() const { return m_step; }
    bool CaliInfo_Step_Set(const SCaliInfo_Step& value, bool save) { return Record_Set(m_step, value, save); }
    // The pulses per inch of a motor; 0 for a motor outside the table.
    double PulsePerInch(EMotorId motor) const;
    // The motor's pulses per inch into p; false (p as given) for a motor outside the table or a value
    // not above 0 or not finite: no usable value is stored.
    bool PulsePerInch_Get(EMotorId motor, double& p) const;
    // The step motors of the axis print settings (StepMotorInfo_list), in their order, each with its
    // step parameter; a motor outside the table is left out.
    std::vector<SMotor_StepParam> Motor_StepParam_list() const;
    // Stores a motor's pulses per inch with save. False, with the reason in error (and logged), for a
    // motor outside the table (None included), a value not above 0 or not finite, or a refused store.
    bool PulsePerInch_Store(EMotorId motor, double value, std::wstring& error);
    // The motor's pulses per inch from the pulses that advance the feed by one head nozzle: value x the
    // cart's Y head resolution (CSerialize_CartUnit::HeadResolution_Y), stored with save. False (logged,
    // nothing stored) as PulsePerInch_Store refuses, and for a value not above 0 or not finite.
    bool PulsePerHeadNozzle(EMotorId motor, double value);
    // Test setter: one motor's value in memory.
    bool PulsePerInch_Set(EMotorId motor, double value);
    // The step parameter of a motor (the default record for a motor outside the table).
    SStepParam StepParam(EMotorId motor) const;
    // Replaces a motor's step parameter; save writes the file. False for a motor outside the table or a
    // failed write.
    bool StepParam(EMotorId motor, const SStepParam& param, bool save);

protected:
    std::wstring XmlFileName() const override { return L"CaliInfo_Step.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    SCaliInfo_Step m_step;
    std::array<SStepParam, 7> m_stepParam{}; // indexed by EMotorId
};
