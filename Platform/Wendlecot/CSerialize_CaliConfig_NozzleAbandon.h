#pragma once
// Abandoned (unusable) nozzles of each cart unit. File "CaliConfig_NozzleAbandon.xml": the common data
// ("CommonData", its "RepairMode" optional) and per unit its nozzle indexes, counted from 0 within the
// unit.
#include <cstdint>
#include <vector>

#include "GCSerialize_Base.h"

struct SUnitNozzleAbandon
{
    int32_t unitId = 0;
    std::vector<int32_t> nozzles;
    bool operator==(const SUnitNozzleAbandon&) const = default;
};

// Word 0, the repair mode: 0 no nozzle repair, 1 to 4 the lines an abandoned nozzle's data is merged
// into (the row itself, with the row before, with the row after, or both).
struct SNozzleAbandon_Common
{
    int32_t repairMode = 0;
    bool operator==(const SNozzleAbandon_Common&) const = default;
};

class CSerialize_CaliConfig_NozzleAbandon : public GCSerialize_Base
{
public:
    // The elements a file may leave out (paths as BoostXmlSerialize_Base.h describes them); a file that
    // lacks any other element fails to read.
    static constexpr const char* OptionalElements[] = {
        "CommonData/**",
        "NozzleAbandon_list",
        "NozzleAbandon_list/Unit",
        "NozzleAbandon_list/Unit/Nozzles/**",
    };

    const SNozzleAbandon_Common& commonData() const { return m_common; }
    bool commonData_Set(const SNozzleAbandon_Common& value, bool save) { return Record_Set(m_common, value, save); }
    const std::vector<SUnitNozzleAbandon>& ItemInfo_list() const { return m_units; }
    bool ItemInfo_list_Set(const std::vector<SUnitNozzleAbandon>& value, bool save) { return Record_Set(m_units, value, save); }
    // The unit's abandoned nozzles (empty when none are stored); true.
    bool UNA_Param_Get(int unitId, std::vector<int>& nozzles) const;
    // The same counted in the colour group's Y direction: for direction 2 the rows run the other way
    // through the unit, so index i becomes nozzlesPerUnit - 1 - i. True.
    bool UNA_Param_Get(int nozzlesPerUnit, int yDirection, int unitId, std::vector<int>& nozzles) const;

protected:
    std::wstring XmlFileName() const override { return L"CaliConfig_NozzleAbandon.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    SNozzleAbandon_Common m_common;
    std::vector<SUnitNozzleAbandon> m_units;
};
