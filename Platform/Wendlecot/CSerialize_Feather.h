#pragma once
// Feathering of the pass masks: mode, value and nozzle type, handed to the mask library as they are
// (the value truncated to a whole number there). The mode and the nozzle type are each a current value
// with the values the feathering page offers. File "Feather.xml": "FeatherMode", "FeatherMode_list"
// (its "Item"s), "CommonData.Value0" (the feather value), "FeatherNozzleType",
// "FeatherNozzleType_list"; every value is optional (absent: the default stays).
#include <cstdint>

#include "EFeatherMode.h"
#include "EFeatherNozzleType.h"
#include "GCSerialize_Base.h"
#include "SCurValueAndList.h"

struct SCommon_Feather
{
    float featherValue = 0.0f; // the feathering page limits it to 100
    bool operator==(const SCommon_Feather&) const = default;
};

struct SFeatherParam
{
    SCurValueAndList<EFeatherMode> FeatherMode;
    SCommon_Feather CommonData;
    SCurValueAndList<EFeatherNozzleType> FeatherNozzleType;
    bool operator==(const SFeatherParam&) const = default;
};

class CSerialize_Feather : public GCSerialize_Base
{
public:
    // Every element is optional (paths as BoostXmlSerialize_Base.h describes them).
    static constexpr const char* OptionalElements[] = {"**"};

    const SFeatherParam& FeatherParam() const { return m_param; }
    bool FeatherParam_Set(const SFeatherParam& value, bool save) { return Record_Set(m_param, value, save); }
    const SCurValueAndList<EFeatherMode>& FeatherModeInfo() const { return m_param.FeatherMode; }
    bool FeatherModeInfo_Set(const SCurValueAndList<EFeatherMode>& value, bool save)
    {
        return Record_Set(m_param.FeatherMode, value, save);
    }
    const SCommon_Feather& CommonData() const { return m_param.CommonData; }
    bool CommonData_Set(const SCommon_Feather& value, bool save) { return Record_Set(m_param.CommonData, value, save); }
    const SCurValueAndList<EFeatherNozzleType>& FeatherNozzleTypeInfo() const { return m_param.FeatherNozzleType; }
    bool FeatherNozzleTypeInfo_Set(const SCurValueAndList<EFeatherNozzleType>& value, bool save)
    {
        return Record_Set(m_param.FeatherNozzleType, value, save);
    }

protected:
    std::wstring XmlFileName() const override { return L"Feather.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    SFeatherParam m_param;
};
