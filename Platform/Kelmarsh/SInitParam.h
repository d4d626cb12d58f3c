#pragma once
// The initial parameters of a machine, one record per axis and three more (sensor polarities, X
// codes, simulated print), as the initial-parameter file holds them; the settings store keeps the
// sensor and simulated-print records as they are.
//
// Each record writes itself as one element named after its type, with one child per field named as
// the field. Reading: an absent child keeps the field's value; a child whose text does not convert
// throws BoostXmlReadError naming "<record>.<field>" (the sensor entries "<record>.<entry>.polarity"),
// and the record is then left as it was. Values are not range-checked here: what a machine accepts is
// checked by whoever applies them.
//
// Defaults are the settings store's defaults of the fields a record mirrors. The store keeps no motion
// profile by default, so the speed of the motor records defaults to InitParam_DefaultSpeed: a record's
// defaults are always values a machine accepts.
#include <cstdint>
#include <string>

#include "ESensorTriggerType.h"
#include "SerializeData_Base.h"

// Initialisation speed (maximum step frequency) of a motor record built without a stored profile.
inline constexpr int32_t InitParam_DefaultSpeed = 1000;

// The fields every motor record has, written first and in this order. accDistance_pulse carries the
// profile's acceleration time in milliseconds, not a distance: the machines' files rely on the key.
struct SInitParam_Motor_Base : public SerializeData_Base
{
    bool motor_exist;
    int32_t origin_position; // location type: 0 none, 1 and 2 the two ends of the axis
    bool originSensorEnable = false;
    int32_t accDistance_pulse = 0;
    int32_t speed = InitParam_DefaultSpeed;

    bool operator==(const SInitParam_Motor_Base&) const = default;

protected:
    SInitParam_Motor_Base(bool motorExist, int32_t originPosition)
        : motor_exist(motorExist), origin_position(originPosition)
    {
    }
};

struct SInitParam_Motor_X : public SInitParam_Motor_Base
{
    SInitParam_Motor_X() : SInitParam_Motor_Base(true, 1) {}
    int32_t reboundDis_pulse = 0; // X moves back by this much after finding its limit

    std::string xml_tag() const override { return "SInitParam_Motor_X"; }
    bool Deserialize(const boost::property_tree::ptree& own) override;
    bool operator==(const SInitParam_Motor_X&) const = default;

protected:
    bool Data_Write(boost::property_tree::ptree& own) const override;
};

struct SInitParam_Motor_Y : public SInitParam_Motor_Base
{
    SInitParam_Motor_Y() : SInitParam_Motor_Base(true, 0) {}
    int32_t reboundDis_pulse = 0;

    std::string xml_tag() const override { return "SInitParam_Motor_Y"; }
    bool Deserialize(const boost::property_tree::ptree& own) override;
    bool operator==(const SInitParam_Motor_Y&) const = default;

protected:
    bool Data_Write(boost::property_tree::ptree& own) const override;
};

struct SInitParam_Motor_Z : public SInitParam_Motor_Base
{
    SInitParam_Motor_Z() : SInitParam_Motor_Base(false, 0) {}
    int32_t initRiseUp_pulse = 0; // the store keeps both as floats
    int32_t initGoDown_pulse = 0;

    std::string xml_tag() const override { return "SInitParam_Motor_Z"; }
    bool Deserialize(const boost::property_tree::ptree& own) override;
    bool operator==(const SInitParam_Motor_Z&) const = default;

protected:
    bool Data_Write(boost::property_tree::ptree& own) const override;
};

struct SInitParam_Motor_Tray : public SInitParam_Motor_Base
{
    SInitParam_Motor_Tray() : SInitParam_Motor_Base(false, 0) {}
    int32_t initRiseUp_pulse = 0;
    int32_t spitClose_targetPos_pulse = 0; // the tray's target while spitting is closed
    bool liftCheck = false;                // homing lifts first and checks the tray input
    int32_t liftDistance_pulse = 0;        // pulse count of a lift jog

    std::string xml_tag() const override { return "SInitParam_Motor_Tray"; }
    bool Deserialize(const boost::property_tree::ptree& own) override;
    bool operator==(const SInitParam_Motor_Tray&) const = default;

protected:
    bool Data_Write(boost::property_tree::ptree& own) const override;
};

struct SInitParam_Motor_Wiper : public SInitParam_Motor_Base
{
    SInitParam_Motor_Wiper() : SInitParam_Motor_Base(false, 0) {}

    std::string xml_tag() const override { return "SInitParam_Motor_Wiper"; }
    bool Deserialize(const boost::property_tree::ptree& own) override;
    bool operator==(const SInitParam_Motor_Wiper&) const = default;

protected:
    bool Data_Write(boost::property_tree::ptree& own) const override;
};

struct SInitParam_Motor_Y2 : public SInitParam_Motor_Base
{
    SInitParam_Motor_Y2() : SInitParam_Motor_Base(false, 0) {}

    std::string xml_tag() const override { return "SInitParam_Motor_Y2"; }
    bool Deserialize(const boost::property_tree::ptree& own) override;
    bool operator==(const SInitParam_Motor_Y2&) const = default;

protected:
    bool Data_Write(boost::property_tree::ptree& own) const override;
};

// One sensor's entry: a child element of its own, polarity first.
struct SInitParam_SensorEntry
{
    ESensorTriggerType polarity = ESensorTriggerType::None;
    bool operator==(const SInitParam_SensorEntry&) const = default;
};

struct SInitParam_Sensor : public SerializeData_Base
{
    SInitParam_SensorEntry polarity_headMotorSensor_left;
    SInitParam_SensorEntry polarity_headMotorSensor_right;
    SInitParam_SensorEntry polarity_mainMotorSensor_left;
    SInitParam_SensorEntry polarity_mainMotorSensor_right;
    SInitParam_SensorEntry polarity_mainMSensor;
    SInitParam_SensorEntry polarity_wasteInkSensor;

    std::string xml_tag() const override { return "SInitParam_Sensor"; }
    bool Deserialize(const boost::property_tree::ptree& own) override;
    bool operator==(const SInitParam_Sensor&) const = default;

protected:
    bool Data_Write(boost::property_tree::ptree& own) const override;
};

// The X origin sensor position, the X grating position and the X grating direction: codes carried
// unchanged.
struct SInitParam_Other : public SerializeData_Base
{
    int32_t xOriginSensorPos = 0;
    int32_t xRasterPos = 0;
    int32_t xRasterDir = 0;

    std::string xml_tag() const override { return "SInitParam_Other"; }
    bool Deserialize(const boost::property_tree::ptree& own) override;
    bool operator==(const SInitParam_Other&) const = default;

protected:
    bool Data_Write(boost::property_tree::ptree& own) const override;
};

// The distances of the simulated print, in millimetres.
struct SSimulatePrintParam : public SerializeData_Base
{
    float x_startMovePos_mm = 0.0f;
    float x_moveDis_mm = 0.0f;
    float y_moveDis_mm = 0.0f;

    std::string xml_tag() const override { return "SSimulatePrintParam"; }
    bool Deserialize(const boost::property_tree::ptree& own) override;
    bool operator==(const SSimulatePrintParam&) const = default;

protected:
    bool Data_Write(boost::property_tree::ptree& own) const override;
};
