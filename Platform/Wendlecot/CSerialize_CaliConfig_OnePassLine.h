#pragma once
// The one-pass line check: the units it prints, each with its switch and its spit index. File
// "CaliConfig_OnePassLine.xml" ("Items", each "SOnePassLineItem" with "unitId" required, "enable" and
// "spitIndex" optional); absent: no items.
#include <cstdint>
#include <vector>

#include "GCSerialize_Base.h"

struct SOnePassLineItem
{
    int32_t unitId = 0;
    bool enable = true;
    int32_t spitIndex = 0;
    bool operator==(const SOnePassLineItem&) const = default;
};

class CSerialize_CaliConfig_OnePassLine : public GCSerialize_Base
{
public:
    // The elements a file may leave out (paths as BoostXmlSerialize_Base.h describes them).
    static constexpr const char* OptionalElements[] = {
        "Items",
        "Items/SOnePassLineItem",
        "Items/SOnePassLineItem/enable",
        "Items/SOnePassLineItem/spitIndex",
    };

    const std::vector<SOnePassLineItem>& ItemInfo_list() const { return m_items; }
    bool ItemInfo_list_Set(const std::vector<SOnePassLineItem>& value, bool save) { return Record_Set(m_items, value, save); }

protected:
    std::wstring XmlFileName() const override { return L"CaliConfig_OnePassLine.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    std::vector<SOnePassLineItem> m_items;
};
