/*
 * Keeps two tables indexed by motor number, pulses per inch and step parameters, and derives the
 * second from the first. Measured values enter through CaliConfig_StepPrepare or
 * PulsePerHeadNozzle, which convert them to pulses per inch and meet in PulsePerInch_Store for
 * checking and saving. CaliConfig_StepPrepare_StepParam then reads that figure back and computes
 * the motor's step, so it has to run after the measurement is stored to reflect it. Setters change
 * a copy of a table and pass it to Record_Set.
 */
#include "CSerialize_CaliInfo_Step.h"

#include <cmath>
#include <string>

#include <boost/property_tree/ptree.hpp>

#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_CartUnit.h"
#include "GC_Helper.h"

namespace pt = boost::property_tree;

CSerialize_CaliInfo_Step& GC_Helper::CaliInfo_Step()
{
    return GC_Settings_Instance<CSerialize_CaliInfo_Step>();
}

double CSerialize_CaliInfo_Step::PulsePerInch(EMotorId motor) const
{
    const auto index = static_cast<int32_t>(motor);
    if (index < 0 || index >= static_cast<int32_t>(m_step.PulsePerInch.size()))
        return 0.0;
    return m_step.PulsePerInch[static_cast<size_t>(index)];
}

bool CSerialize_CaliInfo_Step::PulsePerInch_Get(EMotorId motor, double& p) const
{
    KLOG_SCOPE();
    const double value = PulsePerInch(motor);
    // Written as a negated comparison so that a NaN is refused too. The value is 0 for a motor
    // outside the table, so that case also ends here.
    if (!std::isfinite(value) || !(value > 0.0))
    {
        KLOG(Error) << "failure: no pulses per inch of motor " << static_cast<int32_t>(motor) << " (" << value << ")";
        return false;
    }
    p = value;
    return true;
}

bool CSerialize_CaliInfo_Step::PulsePerInch_Store(EMotorId motor, double value, std::wstring& error)
{
    KLOG_SCOPE();
    const auto index = static_cast<int32_t>(motor);
    // Starts at 1, unlike PulsePerInch, which also reads slot 0: no measurement may be stored for
    // the None motor.
    if (index < 1 || index >= static_cast<int32_t>(m_step.PulsePerInch.size()))
        error = L"no pulses per inch for motor " + std::to_wstring(index);
    else if (!std::isfinite(value) || !(value > 0.0))
        error = L"pulses per inch not above 0 or not finite: " + std::to_wstring(value);
    else
    {
        SCaliInfo_Step step = m_step;
        step.PulsePerInch[static_cast<size_t>(index)] = value;
        if (CaliInfo_Step_Set(step, true))
            return true;
        error = L"write config file failure.";
    }
    // Narrows the text character by character, which loses nothing here because the messages set
    // above are plain ASCII.
    KLOG(Error) << "failure: " << std::string(error.begin(), error.end());
    return false;
}

bool CSerialize_CaliInfo_Step::PulsePerHeadNozzle(EMotorId motor, double value)
{
    KLOG_SCOPE();
    std::wstring error;
    if (!std::isfinite(value) || !(value > 0.0))
    {
        KLOG(Error) << "failure: pulses per head nozzle not above 0 or not finite: " << value;
        return false;
    }
    // Pulses per nozzle times nozzles per inch gives pulses per inch: 2.5 at a resolution of 600
    // gives 1500. A resolution of 0 gives 0, which PulsePerInch_Store refuses.
    const double perInch = value * GC_Helper::CartUnit().HeadResolution_Y();
    if (!PulsePerInch_Store(motor, perInch, error))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool GC_Helper::CaliConfig_StepPrepare(EMotorId motor, const CColorGroupInfo&, int pulses, float mm, std::wstring& error)
{
    KLOG_SCOPE();
    if (pulses <= 0)
        error = L"pulses not above 0: " + std::to_wstring(pulses);
    else if (!(mm > 0.0f))
        error = L"distance not above 0 mm: " + std::to_wstring(mm);
    else
    {
        // Converts the distance to inches first: 500 pulses over 10 mm give 500 / (10 / 25.4) =
        // 1270 pulses per inch. An infinite distance would give 0, which PulsePerInch_Store
        // refuses with its own reason.
        const double perInch = pulses / (static_cast<double>(mm) / 25.4);
        if (CaliInfo_Step().PulsePerInch_Store(motor, perInch, error))
            return true;
    }
    KLOG(Error) << "failure: " << std::string(error.begin(), error.end());
    return false;
}

bool GC_Helper::CaliConfig_StepPrepare_StepParam(EMotorId motor, const CColorGroupInfo& group, std::wstring& error)
{
    KLOG_SCOPE();
    // Shared failure exit: sets the reason, logs it and returns false. An empty reason keeps the
    // text already in error, as needed when the nozzle count call has filled it.
    const auto refuse = [&error](const std::wstring& reason) {
        if (!reason.empty())
            error = reason;
        KLOG(Error) << "failure: " << std::string(error.begin(), error.end());
        return false;
    };
    CSerialize_CaliInfo_Step& steps = CaliInfo_Step();
    SStepParam param;
    if (!CaliConfig_Step_BaseStepHeadNozzleCount_Max(group, param.nozzleCount, error))
        return refuse(L"");
    double perInch = 0.0;
    if (!steps.PulsePerInch_Get(motor, perInch))
        return refuse(L"no pulses per inch of motor " + std::to_wstring(static_cast<int32_t>(motor)));
    const int resolution = CartUnit().HeadResolution_Y();
    // Has to precede the division below, which uses the resolution as its divisor.
    if (resolution <= 0)
        return refuse(L"head Y resolution not above 0: " + std::to_wstring(resolution));
    // Pulses for the whole nozzle count, rounded to a whole pulse: 100 nozzles at 1270 pulses per
    // inch and 600 nozzles per inch give 211.67, stored as 212. Since perInch is a double, no
    // integer division takes place.
    param.pulses = std::round(param.nozzleCount * perInch / resolution);
    // A newly computed step starts without the fine correction that belonged to the earlier one.
    param.detail = 0;
    // Rounding can bring a very small step down to 0, for example 0.33 pulses, so the check comes
    // after it.
    if (!(param.pulses > 0.0))
        return refuse(L"step not above 0 pulses: " + std::to_wstring(param.pulses));
    const SStepParam before = steps.StepParam(motor);
    if (!steps.StepParam(motor, param, true))
    {
        // The file keeps the earlier step: so does memory.
        steps.StepParam(motor, before, false);
        return refuse(L"write config file failure.");
    }
    return true;
}

std::vector<SMotor_StepParam> CSerialize_CaliInfo_Step::Motor_StepParam_list() const
{
    std::vector<SMotor_StepParam> list;
    for (const SStepMotorInfo& info : GC_Helper::AxisParam().StepMotorInfo_list())
    {
        // The motor id comes from the axis settings, so it is checked before it serves as an index
        // into this table.
        if (info.MotorId < 0 || info.MotorId >= static_cast<int32_t>(m_stepParam.size()))
            continue;
        list.push_back({static_cast<EMotorId>(info.MotorId), m_stepParam[static_cast<size_t>(info.MotorId)]});
    }
    return list;
}

// Unlike PulsePerInch_Store, this accepts slot 0 and does not check the value.
bool CSerialize_CaliInfo_Step::PulsePerInch_Set(EMotorId motor, double value)
{
    const auto index = static_cast<int32_t>(motor);
    if (index < 0 || index >= static_cast<int32_t>(m_step.PulsePerInch.size()))
        return false;
    SCaliInfo_Step step = m_step;
    step.PulsePerInch[static_cast<size_t>(index)] = value;
    return CaliInfo_Step_Set(step, false);
}

SStepParam CSerialize_CaliInfo_Step::StepParam(EMotorId motor) const
{
    const auto index = static_cast<int32_t>(motor);
    if (index < 0 || index >= static_cast<int32_t>(m_stepParam.size()))
        return SStepParam{};
    return m_stepParam[static_cast<size_t>(index)];
}

bool CSerialize_CaliInfo_Step::StepParam(EMotorId motor, const SStepParam& param, bool save)
{
    KLOG_SCOPE();
    const auto index = static_cast<int32_t>(motor);
    if (index < 0 || index >= static_cast<int32_t>(m_stepParam.size()))
    {
        KLOG(Error) << "failure: no step parameter of motor " << index;
        return false;
    }
    // Record_Set replaces a whole record, so the full table is copied and only this motor's slot
    // changes.
    auto all = m_stepParam;
    all[static_cast<size_t>(index)] = param;
    return Record_Set(m_stepParam, all, save);
}

bool CSerialize_CaliInfo_Step::Root_Write(pt::ptree& root) const
{
    pt::ptree& node = root.add("CaliInfo_Step.PulsePerInch", "");
    // Slot 0 is skipped here and in Root_Read, so what it holds never reaches the file. The
    // element names carry the table index, "Motor1" to "Motor6", so renumbering the motors would
    // reassign stored values.
    for (size_t i = 1; i < m_step.PulsePerInch.size(); ++i)
        node.put("Motor" + std::to_string(i), m_step.PulsePerInch[i]);
    pt::ptree& steps = root.add("CaliInfo_Step.StepParam", "");
    for (size_t i = 1; i < m_stepParam.size(); ++i)
    {
        const std::string motor = "Motor" + std::to_string(i);
        steps.put(motor + ".nozzleCount", m_stepParam[i].nozzleCount);
        steps.put(motor + ".pulses", m_stepParam[i].pulses);
        steps.put(motor + ".detail", m_stepParam[i].detail);
    }
    return true;
}

bool CSerialize_CaliInfo_Step::Root_Read(const pt::ptree& root)
{
    KLOG_SCOPE();
    const auto node = root.get_child_optional("CaliInfo_Step.PulsePerInch");
    // The node test sits in the loop condition so that a file without this block skips the loop
    // but still goes on to the step parameters below.
    for (size_t i = 1; node && i < m_step.PulsePerInch.size(); ++i)
    {
        // Starts from the current value, which therefore survives when the motor's element is
        // absent.
        double value = m_step.PulsePerInch[i];
        BoostXmlValue::Get_Optional(*node, "Motor" + std::to_string(i), value);
        // Zero passes here although PulsePerInch_Store refuses it; PulsePerInch_Get later reports
        // such a motor as having no usable value.
        if (!std::isfinite(value) || value < 0.0)
        {
            KLOG(Error) << "failure: pulses per inch of motor " << i << " = " << value;
            return false;
        }
        m_step.PulsePerInch[i] = value;
    }
    const auto steps = root.get_child_optional("CaliInfo_Step.StepParam");
    if (!steps)
        return true;
    for (size_t i = 1; i < m_stepParam.size(); ++i)
    {
        const std::string motor = "Motor" + std::to_string(i);
        BoostXmlValue::Get_Optional(*steps, motor + ".nozzleCount", m_stepParam[i].nozzleCount);
        BoostXmlValue::Get_Optional(*steps, motor + ".pulses", m_stepParam[i].pulses);
        BoostXmlValue::Get_Optional(*steps, motor + ".detail", m_stepParam[i].detail);
    }
    return true;
}
