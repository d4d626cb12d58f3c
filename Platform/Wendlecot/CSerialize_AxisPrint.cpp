/*
 * Holds the print settings of X and Y together with the step motor list, and converts them to and
 * from a property tree under the node "AxisPrint". Root_Write and Root_Read mirror each other: a
 * key added or renamed in one has to change in the other, or the value is lost on the next load.
 * The actual print origins are not kept here but fetched from the AxisParam settings on each call.
 */
#include "CSerialize_AxisPrint.h"

#include <boost/property_tree/ptree.hpp>

#include "CSerialize_AxisParam.h"
#include "GC_Helper.h"

namespace pt = boost::property_tree;

CSerialize_AxisPrint& GC_Helper::AxisPrint()
{
    return GC_Settings_Instance<CSerialize_AxisPrint>();
}

// Starts the list with motors 2 and 6, which stay until a tree with a StepMotorInfo_list element
// is read.
CSerialize_AxisPrint::CSerialize_AxisPrint()
{
    SStepMotorInfo y;
    y.MotorId = 2;
    SStepMotorInfo y2;
    y2.MotorId = 6;
    m_stepMotors = {y, y2};
}

// Gives the origin alone: JobOrigin and the offsets in m_x are not added.
float CSerialize_AxisPrint::XOrigin_Actual_mm()
{
    return GC_Helper::AxisParam().AxisCommon_x().Origin_mm;
}

float CSerialize_AxisPrint::YOrigin_Actual_mm()
{
    return GC_Helper::AxisParam().AxisCommon_y().Origin_mm;
}

// Returns the stored height whether or not AddCartHeight is set.
float GC_Helper::CartHeight_mm_Get()
{
    return AxisPrint().AxisPrint_y().CartHeight_mm;
}

float CSerialize_AxisPrint::ReadyDoubleYPosition_Get(int jobIndex) const
{
    // Must come before the modulo below, which would divide by zero on an empty list.
    if (m_y.DoubleY_ReadyPos_mm.empty())
        return 0.0f;
    // Jobs cycle through the positions: with three entries, job 4 takes index 1 (4 % 3). A
    // negative job index takes the first entry, and is caught before the cast would turn it into a
    // huge unsigned number.
    const size_t index = jobIndex < 0 ? 0 : static_cast<size_t>(jobIndex) % m_y.DoubleY_ReadyPos_mm.size();
    return m_y.DoubleY_ReadyPos_mm[index];
}

bool CSerialize_AxisPrint::Root_Write(pt::ptree& root) const
{
    pt::ptree& x = root.add("AxisPrint.X", "");
    x.put("JobOrigin", m_x.JobOrigin);
    x.put("OriginOffset_mm", m_x.OriginOffset_mm);
    x.put("OriginReverse_mm", m_x.OriginReverse_mm);
    pt::ptree& y = root.add("AxisPrint.Y", "");
    y.put("JobOrigin", m_y.JobOrigin);
    y.put("OriginOffset_mm", m_y.OriginOffset_mm);
    y.put("OriginReverse_mm", m_y.OriginReverse_mm);
    y.put("ReverseDirOffset_mm", m_y.ReverseDirOffset_mm);
    y.put("DoubleY", m_y.DoubleY);
    y.put("DoubleY_StartPos", m_y.DoubleY_StartPos);
    y.put("PositionMode", m_y.PositionMode);
    y.put("PositiveDirOffset_mm", m_y.PositiveDirOffset_mm);
    y.put("AddCartHeight", m_y.AddCartHeight);
    y.put("CartHeight_mm", m_y.CartHeight_mm);
    // Written even when the list is empty, so that reading it back clears the list instead of
    // leaving the old positions.
    pt::ptree& ready = y.add("DoubleY_ReadyPos_mm", "");
    for (const float position : m_y.DoubleY_ReadyPos_mm)
        ready.add("Value", position);
    pt::ptree& motors = root.add("AxisPrint.StepMotorInfo_list", "");
    for (const auto& motor : m_stepMotors)
    {
        pt::ptree& item = motors.add("SStepMotorInfo", "");
        item.put("MotorId", motor.MotorId);
        item.put("PrintStartSignalMode", motor.PrintStartSignalMode);
        // Stored as a number, so renumbering EBoardType changes the meaning of existing files.
        item.put("Board", static_cast<int32_t>(motor.Key.boardType));
        item.put("BoardIndex", motor.Key.boardIndex);
        item.put("Bit", motor.Key.bitNumber);
        item.put("OptionWord", motor.OptionWord);
    }
    return true;
}

bool CSerialize_AxisPrint::Root_Read(const pt::ptree& root)
{
    if (const auto x = root.get_child_optional("AxisPrint.X"))
    {
        BoostXmlValue::Get_Optional(*x, "JobOrigin", m_x.JobOrigin);
        BoostXmlValue::Get_Optional(*x, "OriginOffset_mm", m_x.OriginOffset_mm);
        BoostXmlValue::Get_Optional(*x, "OriginReverse_mm", m_x.OriginReverse_mm);
    }
    if (const auto y = root.get_child_optional("AxisPrint.Y"))
    {
        BoostXmlValue::Get_Optional(*y, "JobOrigin", m_y.JobOrigin);
        BoostXmlValue::Get_Optional(*y, "OriginOffset_mm", m_y.OriginOffset_mm);
        BoostXmlValue::Get_Optional(*y, "OriginReverse_mm", m_y.OriginReverse_mm);
        BoostXmlValue::Get_Optional(*y, "ReverseDirOffset_mm", m_y.ReverseDirOffset_mm);
        BoostXmlValue::Get_Optional(*y, "DoubleY", m_y.DoubleY);
        BoostXmlValue::Get_Optional(*y, "DoubleY_StartPos", m_y.DoubleY_StartPos);
        BoostXmlValue::Get_Optional(*y, "PositionMode", m_y.PositionMode);
        BoostXmlValue::Get_Optional(*y, "PositiveDirOffset_mm", m_y.PositiveDirOffset_mm);
        BoostXmlValue::Get_Optional(*y, "AddCartHeight", m_y.AddCartHeight);
        BoostXmlValue::Get_Optional(*y, "CartHeight_mm", m_y.CartHeight_mm);
        if (const auto ready = y->get_child_optional("DoubleY_ReadyPos_mm"))
        {
            // The element replaces the list as a whole; without the clear, a second read would
            // append duplicates.
            m_y.DoubleY_ReadyPos_mm.clear();
            for (const auto& [name, value] : *ready)
                if (name == "Value")
                    m_y.DoubleY_ReadyPos_mm.push_back(BoostXmlValue::Of<float>(value, "Value"));
        }
    }
    if (const auto motors = root.get_child_optional("AxisPrint.StepMotorInfo_list"))
    {
        // Also drops the constructor's two motors, so an element without entries leaves no motors
        // at all.
        m_stepMotors.clear();
        for (const auto& [name, item] : *motors)
        {
            if (name != "SStepMotorInfo")
                continue;
            // A fresh record per entry, so that an absent value falls back to its default and not
            // to the previous motor's value.
            SStepMotorInfo motor;
            motor.MotorId = BoostXmlValue::Get<int32_t>(item, "MotorId");
            BoostXmlValue::Get_Optional(item, "PrintStartSignalMode", motor.PrintStartSignalMode);
            // Goes through an integer preset with the default board type, which an entry without
            // "Board" therefore keeps.
            int32_t board = static_cast<int32_t>(motor.Key.boardType);
            BoostXmlValue::Get_Optional(item, "Board", board);
            motor.Key.boardType = static_cast<EBoardType>(board);
            BoostXmlValue::Get_Optional(item, "BoardIndex", motor.Key.boardIndex);
            BoostXmlValue::Get_Optional(item, "Bit", motor.Key.bitNumber);
            BoostXmlValue::Get_Optional(item, "OptionWord", motor.OptionWord);
            m_stepMotors.push_back(motor);
        }
    }
    return true;
}
