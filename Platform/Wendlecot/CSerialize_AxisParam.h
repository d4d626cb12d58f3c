#pragma once
// Common settings of the X, Y and Z axes. File "AxisParam.xml"; every element is optional (absent:
// the value stays).
#include <cstdint>

#include "GCSerialize_Base.h"

struct SAxisCommon_X
{
    // The print origin of the axis, millimetres (set by the origin-adjust page).
    float Origin_mm = 0.0f;
    float xLimitPos_mm = 2000.0f; // travel limit of the carriage
    double gearRatio = 1.0;       // motor pulses per X pixel
    bool operator==(const SAxisCommon_X&) const = default;
};

struct SAxisCommon_Y
{
    float Origin_mm = 0.0f;
    int32_t originLocationMode = 0; // 0: homing returns the Y counter to 0
    bool operator==(const SAxisCommon_Y&) const = default;
};

struct SAxisCommon_Z
{
    float zLimitPos_mm = 50.0f;
    bool zAutoHeight = false; // moves towards the negative end stop at counter 0
    bool operator==(const SAxisCommon_Z&) const = default;
};

class CSerialize_AxisParam : public GCSerialize_Base
{
public:
    const SAxisCommon_X& AxisCommon_x() const { return m_x; }
    const SAxisCommon_Y& AxisCommon_y() const { return m_y; }
    const SAxisCommon_Z& AxisCommon_z() const { return m_z; }
    bool AxisCommon_x_Set(const SAxisCommon_X& value, bool save) { return Record_Set(m_x, value, save); }
    bool AxisCommon_y_Set(const SAxisCommon_Y& value, bool save) { return Record_Set(m_y, value, save); }
    bool AxisCommon_z_Set(const SAxisCommon_Z& value, bool save) { return Record_Set(m_z, value, save); }

protected:
    std::wstring XmlFileName() const override { return L"AxisParam.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    SAxisCommon_X m_x;
    SAxisCommon_Y m_y;
    SAxisCommon_Z m_z;
};
