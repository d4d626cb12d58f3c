#pragma once
// The heads as they are mounted: every unit with its head group, its head within the group, its place
// within the head, its carriage unit id and its label. File "ActualHeadLayout.xml" ("Items", each
// "SActualHeadUnit" with the four numbers required and "label" optional); absent: no units. A negative
// index fails the read. Optional "GroupSpace_mm": the distances of the head groups from group 1, one
// element "Group<n>" (n from 2) each, in millimetres; absent: 0; a value that is not finite fails the
// read.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "GCSerialize_Base.h"

struct SActualHeadUnit
{
    int32_t groupIndex = 0;
    int32_t headIndex = 0;
    int32_t unitIndex = 0;
    int32_t unitId = 0;
    std::wstring label;
    bool operator==(const SActualHeadUnit&) const = default;
};

// The distances of head groups 2, 3 ... from group 1 (mm), by distance index k (group k + 1).
struct SGroupSpace_mm
{
    std::map<int32_t, double> distance_mm;
    bool operator==(const SGroupSpace_mm&) const = default;
};

class CSerialize_ActualHeadLayout : public GCSerialize_Base
{
public:
    // The elements a file may leave out (paths as BoostXmlSerialize_Base.h describes them).
    static constexpr const char* OptionalElements[] = {
        "Items",
        "Items/SActualHeadUnit",
        "Items/SActualHeadUnit/label",
        "GroupSpace_mm/**",
        "HeadSpace_mm",
        "HeadSpace_mm/**",
    };

    const std::vector<SActualHeadUnit>& ItemInfo_list() const { return m_units; }
    bool ItemInfo_list_Set(const std::vector<SActualHeadUnit>& value, bool save) { return Record_Set(m_units, value, save); }
    // Groups: the largest group index + 1 (0 without units); heads of a group and units of a head are
    // counted by distinct index.
    int GroupCount() const;
    int HeadCount(int groupIndex) const;
    // Distinct heads over all groups (a head is its group and head index).
    int HeadCount() const;
    int UnitCount(int groupIndex, int headIndex) const;
    // The first unit at that place, or with that carriage unit id; false (out as given) when none.
    bool ItemInfo(int groupIndex, int headIndex, int unitIndex, SActualHeadUnit& out) const;
    bool ItemInfo_by_UnitId(int unitId, SActualHeadUnit& out) const;
    // The label of the unit's entry; false (name as given) for a unit the layout does not hold. The
    // flag is accepted and changes nothing.
    bool unitId_2_headName(int unitId, std::wstring& name, bool flag) const;
    // The head's unit ids in unit-index order; false (ids cleared) for a head the layout does not hold.
    bool GroupIndex_HeadIndex_2_UnitId(int groupIndex, int headIndex, std::vector<int32_t>& ids) const;

    // One head: its group and head index, its name (the label of its unit at place 0) and its unit ids
    // in unit order.
    struct SHeadParam
    {
        int32_t groupIndex = 0;
        int32_t headIndex = 0;
        std::wstring headName;
        std::vector<int32_t> unitIds;
        bool operator==(const SHeadParam&) const = default;
    };
    // Every head, group by group and head by head (indexes from 0 up to the counts). False ("failure",
    // list empty) when a head index of a group is missing or a head has no unit at place 0: such a
    // layout names no head. The flag changes nothing (its callers pass false).
    bool HeadParam_list(std::vector<SHeadParam>& out, bool flag) const;

    // The distance of group k + 1 from group 1 (0 when none is stored); false (mm as given) for k
    // outside 1 to GroupCount() - 1 and for a group index the layout holds no unit of. The setter also
    // refuses a value that is not finite; it writes the file when save is true.
    bool GroupSpace_mm_Get(int k, double& mm) const;
    bool GroupSpace_mm_Set(int k, double mm, bool save);
    // The spacing (mm) between the heads of group g (0 when none is stored); false (mm as given) for a
    // group of fewer than two heads; the setter refuses a value that is not finite.
    bool HeadSpace_mm_Get(int g, double& mm) const;
    bool HeadSpace_mm_Set(int g, double mm, bool save);

protected:
    std::wstring XmlFileName() const override { return L"ActualHeadLayout.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    bool GroupSpace_Read(const boost::property_tree::ptree& root);
    bool GroupSpace_Exists(int k) const;
    bool HeadSpace_Read(const boost::property_tree::ptree& root);

    std::vector<SActualHeadUnit> m_units;
    SGroupSpace_mm m_groupSpace;
    std::map<int32_t, double> m_headSpace_mm;
};
