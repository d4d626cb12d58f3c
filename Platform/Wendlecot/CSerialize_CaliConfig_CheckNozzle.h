#pragma once
// The nozzle-check pattern's parameters. File "CaliConfig_CheckNozzle.xml"; every value is optional
// (absent: the default stays).
#include <cstdint>
#include <vector>

#include "GCSerialize_Base.h"

// Font size (whole numbers on the page), lengths in mm, a count, and a mode value and a flag the page
// stores unchanged.
struct SCaliParam_CheckNozzle
{
    float fontSize = 12.0f;
    float lengthD = 5.0f;
    float lengthB = 2.0f;
    int32_t countA = 4;
    float lengthA = 1.0f;
    float lengthC = 3.0f;
    int32_t modeValue = 0;
    bool flagA = false;
    bool flagB = false;
    bool operator==(const SCaliParam_CheckNozzle&) const = default;
};

class CSerialize_CaliConfig_CheckNozzle : public GCSerialize_Base
{
public:
    // Every element is optional (paths as BoostXmlSerialize_Base.h describes them).
    static constexpr const char* OptionalElements[] = {"**"};

    const SCaliParam_CheckNozzle& CheckNozzleParam() const { return m_param; }
    bool CheckNozzleParam_Set(const SCaliParam_CheckNozzle& value, bool save) { return Record_Set(m_param, value, save); }

    // A unit of the nozzle check: whether it is printed and its spit index.
    struct SItemInfo
    {
        int32_t unitId = 0;
        int32_t spitIndex = 0;
        bool enabled = true;
        bool operator==(const SItemInfo&) const = default;
    };
    const std::vector<SItemInfo>& itemInfo_list() const { return m_items; }
    bool itemInfo_list_Set(const std::vector<SItemInfo>& value, bool save) { return Record_Set(m_items, value, save); }
    // The item of that unit; false (out as given) when the unit has none.
    bool itemInfo_get(int unitId, SItemInfo& out) const;
    // Replaces the item of that unit (appends it when the unit has none yet).
    bool itemInfo_set(int unitId, const SItemInfo& item, bool save);

protected:
    std::wstring XmlFileName() const override { return L"CaliConfig_CheckNozzle.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    SCaliParam_CheckNozzle m_param;
    std::vector<SItemInfo> m_items;
};
