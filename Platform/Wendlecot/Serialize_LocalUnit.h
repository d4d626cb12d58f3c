#pragma once
// Where each cart unit sits on the head boards. File "LocalUnit.xml": the unit list ("LocalUnit_list",
// each "SLocalUnitInfo" needs "unitId"; "boardIndex" and "localIndex" are optional, absent 0).
#include <cstdint>
#include <vector>

#include "GCSerialize_Base.h"

struct SLocalUnitInfo
{
    int32_t unitId = 0;
    int32_t boardIndex = 0; // head board the unit hangs on
    int32_t localIndex = 0; // the unit's place on that board
    bool operator==(const SLocalUnitInfo&) const = default;
};

class Serialize_LocalUnit : public GCSerialize_Base
{
public:
    // The elements a file may leave out (paths as BoostXmlSerialize_Base.h describes them); a file that
    // lacks any other element fails to read.
    static constexpr const char* OptionalElements[] = {
        "LocalUnit_list",
        "LocalUnit_list/SLocalUnitInfo",
        "LocalUnit_list/SLocalUnitInfo/boardIndex",
        "LocalUnit_list/SLocalUnitInfo/localIndex",
    };

    const std::vector<SLocalUnitInfo>& ItemInfo_list() const { return m_units; }
    bool ItemInfo_list_Set(const std::vector<SLocalUnitInfo>& value, bool save) { return Record_Set(m_units, value, save); }
    // The first record of the unit; false when there is none.
    bool ItemInfo_by_UnitId(int unitId, SLocalUnitInfo& out) const;

protected:
    std::wstring XmlFileName() const override { return L"LocalUnit.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    std::vector<SLocalUnitInfo> m_units;
};
