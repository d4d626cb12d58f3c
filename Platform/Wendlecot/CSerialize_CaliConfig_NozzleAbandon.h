#pragma once
// Abandoned (unusable) nozzles of each cart unit. File "CaliConfig_NozzleAbandon.xml": per unit its
// nozzle indexes, counted from 0 within the unit.
#include <cstdint>
#include <vector>

#include "GCSerialize_Base.h"

struct SUnitNozzleAbandon
{
    int32_t unitId = 0;
    std::vector<int32_t> nozzles;
    bool operator==(const SUnitNozzleAbandon&) const = default;
};

class CSerialize_CaliConfig_NozzleAbandon : public GCSerialize_Base
{
public:
    const std::vector<SUnitNozzleAbandon>& ItemInfo_list() const { return m_units; }
    bool ItemInfo_list_Set(const std::vector<SUnitNozzleAbandon>& value, bool save) { return Record_Set(m_units, value, save); }
    // The unit's abandoned nozzles (empty when none are stored); true.
    bool UNA_Param_Get(int unitId, std::vector<int>& nozzles) const;

protected:
    std::wstring XmlFileName() const override { return L"CaliConfig_NozzleAbandon.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    std::vector<SUnitNozzleAbandon> m_units;
};
