#pragma once
// Unit factors of the Y and Z axes in motor pulses, behind GC_Helper's unit converters (X converts at
// the maximum X printer resolution of the resolution settings). File "UnitConvert.xml"; every factor is
// optional (absent: the value stays).
#include "GCSerialize_Base.h"

struct SUnitFactor
{
    float PulsePerMm_Y = 100.0f;
    float PulsePerMm_Z = 100.0f;
    float PulsePerMm_Y2 = 100.0f; // the second feed axis, like Y
    bool operator==(const SUnitFactor&) const = default;
};

class CSerialize_UnitConvert : public GCSerialize_Base
{
public:
    // Every element is optional (paths as BoostXmlSerialize_Base.h describes them).
    static constexpr const char* OptionalElements[] = {"**"};

    const SUnitFactor& UnitFactor() const { return m_factor; }
    bool UnitFactor_Set(const SUnitFactor& value, bool save) { return Record_Set(m_factor, value, save); }

protected:
    std::wstring XmlFileName() const override { return L"UnitConvert.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    SUnitFactor m_factor;
};
