#pragma once
// Step calibration configuration: the motor the step patterns calibrate, the colour group the
// calibration patterns print with and the used-nozzle fraction they apply to it. File
// "CaliConfig_Step.xml"; every value is optional (absent: the default stays).
#include <array>
#include <cstdint>
#include <string>

#include "CFraction.h"
#include "GCSerialize_Base.h"

struct SCaliConfig_Step
{
    std::array<int32_t, 4> CommonData{2, 0, 0, 0}; // first word: the step motor (EMotorId)
    std::wstring Pattern_ColorGroupKey = L"ColorGroup_1";
    CFraction UsedNozzleCount;
    bool operator==(const SCaliConfig_Step&) const = default;
};

class CSerialize_CaliConfig_Step : public GCSerialize_Base
{
public:
    // Every element is optional (paths as BoostXmlSerialize_Base.h describes them).
    static constexpr const char* OptionalElements[] = {"**"};

    const SCaliConfig_Step& CaliConfig() const { return m_config; }
    bool CaliConfig_Set(const SCaliConfig_Step& value, bool save) { return Record_Set(m_config, value, save); }
    const std::array<int32_t, 4>& commonData() const { return m_config.CommonData; }
    const CFraction& usedNozzleCount() const { return m_config.UsedNozzleCount; }

protected:
    std::wstring XmlFileName() const override { return L"CaliConfig_Step.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    SCaliConfig_Step m_config;
};
