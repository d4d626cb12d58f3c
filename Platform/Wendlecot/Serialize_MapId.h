#pragma once
// The unit-id to data-map-id table and its common information. File "MapId.xml": "CommonInfo"
// ("hbChannelCount" and "PreMap", both optional, absent 0) and the table ("UnitId_vs_MapId_list", each
// "Item" needs "UnitId" and "MapId"; a unit id given twice fails the read). No unit has a map id by
// default.
#include <cstdint>
#include <utility>
#include <vector>

#include "GCSerialize_Base.h"

struct SMapId_CommonInfo
{
    int32_t hbChannelCount = 0; // data channels of the head boards
    int32_t PreMap = 0;         // 1: unit bands go through the 7610-to-5113 head-layout pre-map first
    bool operator==(const SMapId_CommonInfo&) const = default;
};

class Serialize_MapId : public GCSerialize_Base
{
public:
    // The elements a file may leave out (paths as BoostXmlSerialize_Base.h describes them); a file that
    // lacks any other element fails to read.
    static constexpr const char* OptionalElements[] = {
        "MapId",
        "MapId/CommonInfo/**",
        "MapId/UnitId_vs_MapId_list",
        "MapId/UnitId_vs_MapId_list/Item",
    };

    using UnitId_vs_MapId = std::pair<int32_t, int32_t>;

    const SMapId_CommonInfo& CommonInfo() const { return m_common; }
    bool CommonInfo_Set(const SMapId_CommonInfo& value, bool save) { return Record_Set(m_common, value, save); }
    const std::vector<UnitId_vs_MapId>& vecUnitId_vs_MapId() const { return m_table; }
    bool vecUnitId_vs_MapId_Set(const std::vector<UnitId_vs_MapId>& value, bool save)
    {
        return Record_Set(m_table, value, save);
    }
    // The unit's map id; -1 when the unit has no place in the board data.
    int UnitId_2_MapId(int unitId) const;
    // Sets (or adds) the unit's map id; with save the file is written. False when it cannot be.
    bool MapId_Update(int unitId, int mapId, bool save);

protected:
    std::wstring XmlFileName() const override { return L"MapId.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    SMapId_CommonInfo m_common;
    std::vector<UnitId_vs_MapId> m_table;
};
