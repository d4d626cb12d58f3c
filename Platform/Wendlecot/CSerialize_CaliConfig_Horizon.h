#pragma once
// Horizontal calibration configuration: whether the bidirectional calibration pattern applies the
// stored unidirectional values, and the unit the calibration draws its base lines with. File
// "CaliConfig_Horizon.xml"; every value is optional (absent: the default stays).
#include <cstdint>

#include "GCSerialize_Base.h"

struct SConfigParam_Bidir
{
    bool Enable = true;
    bool operator==(const SConfigParam_Bidir&) const = default;
};

struct SCaliConfig_Horizon
{
    SConfigParam_Bidir ConfigParam_Bidir;
    int32_t BaseDrawUnitId = 0; // negative: none configured
    bool operator==(const SCaliConfig_Horizon&) const = default;
};

class CSerialize_CaliConfig_Horizon : public GCSerialize_Base
{
public:
    // Every element is optional (paths as BoostXmlSerialize_Base.h describes them).
    static constexpr const char* OptionalElements[] = {"**"};

    const SCaliConfig_Horizon& CaliConfig() const { return m_config; }
    bool CaliConfig_Set(const SCaliConfig_Horizon& value, bool save) { return Record_Set(m_config, value, save); }
    const SConfigParam_Bidir& ConfigParam_Bidir() const { return m_config.ConfigParam_Bidir; }

protected:
    std::wstring XmlFileName() const override { return L"CaliConfig_Horizon.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    SCaliConfig_Horizon m_config;
};
