/*
 * Writes and reads the initial-parameter records through one field list, InitParam_Fields, so that
 * both directions share the same keys and order. Each record's Data_Write and Deserialize pass the
 * record to InitParam_Write or InitParam_Read, which walk that list with a visitor that adds or
 * looks up one child per field. The record's static type picks its fields at compile time. A value
 * that does not convert leaves the reader as an exception, not as a false result.
 */
#include "SInitParam.h"

#include <type_traits>

#include <boost/property_tree/ptree.hpp>

#include "BoostXmlSerialize_Base.h"

namespace pt = boost::property_tree;

namespace
{
// Every record's fields, listed once for writing and reading: visit(key, member) per field, in the
// order they are written.
template <class TRecord, class TVisit> void InitParam_Fields(TRecord& r, TVisit&& visit)
{
    using T = std::remove_const_t<TRecord>;
    // The branches are resolved at compile time, so a record need not have the members named in
    // the others. The keys are the file's element names: after renaming one, the element in
    // existing files is no longer found and the field silently keeps its value.
    if constexpr (std::is_base_of_v<SInitParam_Motor_Base, T>)
    {
        visit("motor_exist", r.motor_exist);
        visit("origin_position", r.origin_position);
        visit("originSensorEnable", r.originSensorEnable);
        visit("accDistance_pulse", r.accDistance_pulse);
        visit("speed", r.speed);
    }
    // T has const removed because writing passes a const record, which would otherwise match none
    // of these exact comparisons.
    if constexpr (std::is_same_v<T, SInitParam_Motor_X> || std::is_same_v<T, SInitParam_Motor_Y>)
        visit("reboundDis_pulse", r.reboundDis_pulse);
    else if constexpr (std::is_same_v<T, SInitParam_Motor_Z>)
    {
        visit("initRiseUp_pulse", r.initRiseUp_pulse);
        visit("initGoDown_pulse", r.initGoDown_pulse);
    }
    else if constexpr (std::is_same_v<T, SInitParam_Motor_Tray>)
    {
        visit("initRiseUp_pulse", r.initRiseUp_pulse);
        visit("spitClose_targetPos_pulse", r.spitClose_targetPos_pulse);
        visit("liftCheck", r.liftCheck);
        visit("liftDistance_pulse", r.liftDistance_pulse);
    }
    else if constexpr (std::is_same_v<T, SInitParam_Sensor>)
    {
        visit("polarity_headMotorSensor_left", r.polarity_headMotorSensor_left);
        visit("polarity_headMotorSensor_right", r.polarity_headMotorSensor_right);
        visit("polarity_mainMotorSensor_left", r.polarity_mainMotorSensor_left);
        visit("polarity_mainMotorSensor_right", r.polarity_mainMotorSensor_right);
        visit("polarity_mainMSensor", r.polarity_mainMSensor);
        visit("polarity_wasteInkSensor", r.polarity_wasteInkSensor);
    }
    else if constexpr (std::is_same_v<T, SInitParam_Other>)
    {
        visit("xOriginSensorPos", r.xOriginSensorPos);
        visit("xRasterPos", r.xRasterPos);
        visit("xRasterDir", r.xRasterDir);
    }
    else if constexpr (std::is_same_v<T, SSimulatePrintParam>)
    {
        visit("x_startMovePos_mm", r.x_startMovePos_mm);
        visit("x_moveDis_mm", r.x_moveDis_mm);
        visit("y_moveDis_mm", r.y_moveDis_mm);
    }
}

template <class TRecord> bool InitParam_Write(const TRecord& record, pt::ptree& own)
{
    InitParam_Fields(record, [&own](const char* key, const auto& value) {
        // decay_t strips the const reference, without which the comparison with the entry type
        // would never hold. add_child returns the inserted child, so the polarity lands inside it:
        // an entry with polarity 1 becomes an element named after the field, holding a polarity
        // child with the text 1.
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, SInitParam_SensorEntry>)
            own.add_child(key, pt::ptree()).add("polarity", static_cast<int32_t>(value.polarity));
        else
            own.add(key, value);
    });
    return true;
}

// Reads into a copy, so that a value that does not convert leaves the record as it was.
template <class TRecord> bool InitParam_Read(TRecord& record, const pt::ptree& own)
{
    TRecord read = record;
    const std::string tag = record.xml_tag();
    // For a motor X record whose element holds only speed 500, speed becomes 500 and the other
    // fields keep what the record held before the call, which need not be the defaults. Text that
    // is no number there throws with the name SInitParam_Motor_X.speed.
    InitParam_Fields(read, [&own, &tag](const char* key, auto& value) {
        using TValue = std::remove_reference_t<decltype(value)>;
        const auto child = own.get_child_optional(key);
        // Leaves only the visitor for this field; the remaining fields are still visited.
        if (!child)
            return;
        if constexpr (std::is_same_v<TValue, SInitParam_SensorEntry>)
        {
            // An entry element without a polarity child also keeps its present value.
            if (const auto polarity = child->get_child_optional("polarity"))
                value.polarity = static_cast<ESensorTriggerType>(
                    BoostXmlValue::Of<int32_t>(*polarity, tag + "." + key + ".polarity"));
        }
        else
            value = BoostXmlValue::Of<TValue>(*child, tag + "." + key);
    });
    // Reached only when every field present has converted, so the record never holds a mix of old
    // and new values after a failure.
    record = read;
    return true;
}
} // namespace

// Each class forwards with its own *this because the field list depends on the static type. A new
// record needs this pair and, for fields beyond the shared motor ones, a branch in
// InitParam_Fields; without the branch those fields are neither written nor read, and no error
// appears.
bool SInitParam_Motor_X::Data_Write(pt::ptree& own) const { return InitParam_Write(*this, own); }
bool SInitParam_Motor_X::Deserialize(const pt::ptree& own) { return InitParam_Read(*this, own); }
bool SInitParam_Motor_Y::Data_Write(pt::ptree& own) const { return InitParam_Write(*this, own); }
bool SInitParam_Motor_Y::Deserialize(const pt::ptree& own) { return InitParam_Read(*this, own); }
bool SInitParam_Motor_Z::Data_Write(pt::ptree& own) const { return InitParam_Write(*this, own); }
bool SInitParam_Motor_Z::Deserialize(const pt::ptree& own) { return InitParam_Read(*this, own); }
bool SInitParam_Motor_Tray::Data_Write(pt::ptree& own) const { return InitParam_Write(*this, own); }
bool SInitParam_Motor_Tray::Deserialize(const pt::ptree& own) { return InitParam_Read(*this, own); }
// Wiper and Y2 match no branch of their own, so just the five shared motor fields are written and
// read.
bool SInitParam_Motor_Wiper::Data_Write(pt::ptree& own) const { return InitParam_Write(*this, own); }
bool SInitParam_Motor_Wiper::Deserialize(const pt::ptree& own) { return InitParam_Read(*this, own); }
bool SInitParam_Motor_Y2::Data_Write(pt::ptree& own) const { return InitParam_Write(*this, own); }
bool SInitParam_Motor_Y2::Deserialize(const pt::ptree& own) { return InitParam_Read(*this, own); }
// The last three records do not derive from the motor base, so their elements hold only the fields
// of their own branch.
bool SInitParam_Sensor::Data_Write(pt::ptree& own) const { return InitParam_Write(*this, own); }
bool SInitParam_Sensor::Deserialize(const pt::ptree& own) { return InitParam_Read(*this, own); }
bool SInitParam_Other::Data_Write(pt::ptree& own) const { return InitParam_Write(*this, own); }
bool SInitParam_Other::Deserialize(const pt::ptree& own) { return InitParam_Read(*this, own); }
bool SSimulatePrintParam::Data_Write(pt::ptree& own) const { return InitParam_Write(*this, own); }
bool SSimulatePrintParam::Deserialize(const pt::ptree& own) { return InitParam_Read(*this, own); }
