#pragma once
// Feathering of the pass masks: mode, value and nozzle type, handed to the mask library as they are.
// File "Feather.xml"; every value is optional (absent: the default stays).
#include <array>
#include <cstdint>

#include "GCSerialize_Base.h"

struct SFeatherParam
{
    int32_t FeatherMode = 0;       // EFeatherMode
    std::array<int32_t, 4> CommonData{0, 0, 0, 0}; // first value: the feather value
    int32_t FeatherNozzleType = 0; // EFeatherNozzleType
    bool operator==(const SFeatherParam&) const = default;
};

class CSerialize_Feather : public GCSerialize_Base
{
public:
    // Every element is optional (paths as BoostXmlSerialize_Base.h describes them).
    static constexpr const char* OptionalElements[] = {"**"};

    const SFeatherParam& FeatherParam() const { return m_param; }
    bool FeatherParam_Set(const SFeatherParam& value, bool save) { return Record_Set(m_param, value, save); }
    int32_t FeatherModeInfo() const { return m_param.FeatherMode; }
    const std::array<int32_t, 4>& CommonData() const { return m_param.CommonData; }
    int32_t FeatherNozzleTypeInfo() const { return m_param.FeatherNozzleType; }

protected:
    std::wstring XmlFileName() const override { return L"Feather.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    SFeatherParam m_param;
};
