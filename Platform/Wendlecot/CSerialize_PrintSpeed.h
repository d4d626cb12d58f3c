#pragma once
// Carriage speed of prints. File "PrintSpeed.xml"; "SpeedModeCur" is optional (absent: Middle).
#include <cstdint>

#include "GCSerialize_Base.h"

struct SPrintSpeed
{
    int32_t SpeedModeCur = 2; // EPrintSpeedMode of the data-processing library: 1 low, 2 middle, 3 high
    bool operator==(const SPrintSpeed&) const = default;
};

class CSerialize_PrintSpeed : public GCSerialize_Base
{
public:
    const SPrintSpeed& PrintSpeed() const { return m_speed; }
    bool PrintSpeed_Set(const SPrintSpeed& value, bool save) { return Record_Set(m_speed, value, save); }
    int32_t speed_mode_cur() const { return m_speed.SpeedModeCur; }

protected:
    std::wstring XmlFileName() const override { return L"PrintSpeed.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    SPrintSpeed m_speed;
};
