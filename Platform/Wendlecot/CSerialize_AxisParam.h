#pragma once
// Common settings of the X and Y axes. File "AxisParam.xml"; both origins are optional (absent: the
// value stays).
#include "GCSerialize_Base.h"

struct SAxisCommon
{
    // The print origin of the axis, millimetres (set by the origin-adjust page).
    float Origin_mm = 0.0f;
    bool operator==(const SAxisCommon&) const = default;
};

class CSerialize_AxisParam : public GCSerialize_Base
{
public:
    const SAxisCommon& AxisCommon_x() const { return m_x; }
    const SAxisCommon& AxisCommon_y() const { return m_y; }
    bool AxisCommon_x_Set(const SAxisCommon& value, bool save) { return Record_Set(m_x, value, save); }
    bool AxisCommon_y_Set(const SAxisCommon& value, bool save) { return Record_Set(m_y, value, save); }

protected:
    std::wstring XmlFileName() const override { return L"AxisParam.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    SAxisCommon m_x;
    SAxisCommon m_y;
};
