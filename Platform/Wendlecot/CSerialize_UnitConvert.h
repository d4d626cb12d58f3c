#pragma once
// Unit factors of the axes, behind GC_Helper's unit converters: X in pixels (the carriage encoder),
// Y and Z in motor pulses. File "UnitConvert.xml"; every factor is optional (absent: the value stays).
#include "GCSerialize_Base.h"

struct SUnitFactor
{
    float PixelPerMm_X = 720.0f / 25.4f; // 720 dpi
    float PulsePerMm_Y = 100.0f;
    float PulsePerMm_Z = 100.0f;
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
