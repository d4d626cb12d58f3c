#pragma once
// Axis values of printing that the axis records do not hold: whether a job's own origin is added, the
// origin offsets and the origins of reversed prints, the double-Y switches and ready positions, and the
// print-start signal of each step motor. File "AxisPrint.xml"; every value is optional (absent: the
// default stays) except the "MotorId" of a step motor's entry.
// The actual origins of the forward direction are the axis records' Origin_mm (CSerialize_AxisParam).
#include <cstdint>
#include <vector>

#include "GCSerialize_Base.h"
#include "SSensorParam_Key.h"

struct SAxisPrint_X
{
    bool JobOrigin = false; // the job's X origin plus OriginOffset_mm is the print origin
    float OriginOffset_mm = 0.0f;
    float OriginReverse_mm = 0.0f; // X origin of prints whose first colour group prints in negative Y
    bool operator==(const SAxisPrint_X&) const = default;
};

struct SAxisPrint_Y
{
    bool JobOrigin = false;
    float OriginOffset_mm = 0.0f;
    float OriginReverse_mm = 0.0f;     // Y origin of colour groups printing in negative Y
    float ReverseDirOffset_mm = 0.0f;  // added to the origin of colour groups printing in negative Y
    bool DoubleY = false;
    // The double-Y start positions may be offered on this machine (the preference page's option).
    bool DoubleY_StartPos = false;
    std::vector<float> DoubleY_ReadyPos_mm; // by job index, repeated; empty: 0
    // Where Y goes before the first band of a board-band stream: with the Y axis' origin-sensor and
    // print-from-origin switches on (SAxisCommon_Y), to the origin plus PositiveDirOffset_mm (and the
    // cart height with AddCartHeight); PositionMode 1 sends it as a target position, any other mode as a
    // distance from where Y stands.
    int32_t PositionMode = 0;
    float PositiveDirOffset_mm = 0.0f;
    bool AddCartHeight = false;
    float CartHeight_mm = 0.0f;
    bool operator==(const SAxisPrint_Y&) const = default;
};

// The print-start signal of a step motor: mode 1 the sensor high, 2 the sensor low, other no signal.
struct SStepMotorInfo
{
    int32_t MotorId = 2; // EMotorId
    int32_t PrintStartSignalMode = 0;
    SSensorParam_Key Key;
    // The board's option word for this step motor, sent before a job on machines with several.
    uint32_t OptionWord = 0;
    bool operator==(const SStepMotorInfo&) const = default;
};

class CSerialize_AxisPrint : public GCSerialize_Base
{
public:
    // The elements a file may leave out (paths as BoostXmlSerialize_Base.h describes them); a file that
    // lacks any other element fails to read.
    static constexpr const char* OptionalElements[] = {
        "AxisPrint",
        "AxisPrint/X/**",
        "AxisPrint/Y/**",
        "AxisPrint/StepMotorInfo_list",
        "AxisPrint/StepMotorInfo_list/SStepMotorInfo",
        "AxisPrint/StepMotorInfo_list/SStepMotorInfo/PrintStartSignalMode",
        "AxisPrint/StepMotorInfo_list/SStepMotorInfo/Board",
        "AxisPrint/StepMotorInfo_list/SStepMotorInfo/BoardIndex",
        "AxisPrint/StepMotorInfo_list/SStepMotorInfo/Bit",
        "AxisPrint/StepMotorInfo_list/SStepMotorInfo/OptionWord",
    };

    CSerialize_AxisPrint();

    const SAxisPrint_X& AxisPrint_x() const { return m_x; }
    const SAxisPrint_Y& AxisPrint_y() const { return m_y; }
    bool AxisPrint_x_Set(const SAxisPrint_X& value, bool save) { return Record_Set(m_x, value, save); }
    bool AxisPrint_y_Set(const SAxisPrint_Y& value, bool save) { return Record_Set(m_y, value, save); }
    const std::vector<SStepMotorInfo>& StepMotorInfo_list() const { return m_stepMotors; }
    bool StepMotorInfo_list_Set(const std::vector<SStepMotorInfo>& value, bool save)
    {
        return Record_Set(m_stepMotors, value, save);
    }

    static float XOrigin_Actual_mm();
    float XOrigin_Reverse_Actual_mm() const { return m_x.OriginReverse_mm; }
    static float YOrigin_Actual_mm();
    float YOrigin_Reverse_Actual_mm() const { return m_y.OriginReverse_mm; }
    // The double-Y ready position of a job index (the list repeats; a negative index counts as 0).
    float ReadyDoubleYPosition_Get(int jobIndex) const;
    // Whether double-Y ready positions are configured at all.
    bool PrepareParam_DoubleYPosition() const { return !m_y.DoubleY_ReadyPos_mm.empty(); }

protected:
    std::wstring XmlFileName() const override { return L"AxisPrint.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    SAxisPrint_X m_x;
    SAxisPrint_Y m_y;
    std::vector<SStepMotorInfo> m_stepMotors;
};
