/*
 * Looks up and changes horizontal calibration values in one list of entries, m_entries, where each
 * entry belongs to one key. Lookups go through Entry_Find, a linear search whose first match wins.
 * Setters copy the list, change the copy and hand it to Record_Set as a whole, so a refused input
 * leaves m_entries untouched. The single-direction setters first read the unit's pair and then
 * store it through Unidir_CaliInfo_Set. GC_Helper supplies the shared instance and builds keys,
 * and Root_Write and Root_Read turn the list into XML and back.
 */
#include "CSerialize_CaliInfo_Horizon.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <boost/property_tree/ptree.hpp>

#include "CCustomBoostLog.h"
#include "CSerialize_Resolution.h"
#include "GC_Helper.h"

namespace pt = boost::property_tree;

CSerialize_CaliInfo_Horizon& GC_Helper::CaliInfo_Horizon()
{
    return GC_Settings_Instance<CSerialize_CaliInfo_Horizon>();
}

// The returned pointer points into m_entries, so it must not be kept across anything that replaces
// or reloads the list.
const SCaliInfo_Horizon_Entry* CSerialize_CaliInfo_Horizon::Entry_Find(const SCaliInfo_Horizon_Key& key) const
{
    for (const auto& entry : m_entries)
        if (entry.Key == key)
            return &entry;
    return nullptr;
}

bool CSerialize_CaliInfo_Horizon::Unidir_CaliInfo_Get(const SCaliInfo_Horizon_Key& key, int unitId,
                                                      SUnidir_CaliInfo& out) const
{
    const SCaliInfo_Horizon_Entry* entry = Entry_Find(key);
    if (!entry)
        return false;
    const auto found = entry->Unidir.find(unitId);
    if (found == entry->Unidir.end())
        return false;
    // Reached only on a hit; on both failure paths above, out keeps what the caller put in it.
    out = found->second;
    return true;
}

SUnidir_CaliInfo CSerialize_CaliInfo_Horizon::Unidir_CaliInfo_Value(const SCaliInfo_Horizon_Key& key, int unitId) const
{
    SUnidir_CaliInfo value;
    if (!Unidir_CaliInfo_Get(key, unitId, value))
        return SUnidir_CaliInfo{};
    return value;
}

// The reference points into the vector passed in and is valid only until that vector grows again,
// so callers use it at once and append nothing more while holding it.
SCaliInfo_Horizon_Entry& CSerialize_CaliInfo_Horizon::Entry_Make(std::vector<SCaliInfo_Horizon_Entry>& entries,
                                                                 const SCaliInfo_Horizon_Key& key)
{
    for (auto& entry : entries)
        if (entry.Key == key)
            return entry;
    entries.push_back({key, 0.0f, {}});
    return entries.back();
}

namespace
{
// The stored value of a direction: sub-types 1 and 3 left to right, 2 and 4 right to left.
int32_t* caliInfoHorizon_Direction(SUnidir_CaliInfo& value, int subType)
{
    if (subType == 1 || subType == 3)
        return &value.value_Left2Right;
    if (subType == 2 || subType == 4)
        return &value.value_Right2Left;
    // Null marks a sub-type without a per-unit direction, for example 5. Callers that dereference
    // the result must have checked the sub-type first.
    return nullptr;
}

// Runs both sub-types through caliInfoHorizon_Direction on a throwaway value, so the accepted set
// cannot drift from the mapping that the copy uses later.
bool caliInfoHorizon_SubTypes_Valid(int first, int second)
{
    SUnidir_CaliInfo probe;
    return caliInfoHorizon_Direction(probe, first) && caliInfoHorizon_Direction(probe, second);
}
} // namespace

bool CSerialize_CaliInfo_Horizon::Unidir_CaliInfo_Increase(const SCaliInfo_Horizon_Key& key, int unitId,
                                                           int32_t stepLeft2Right, int32_t stepRight2Left, bool save)
{
    KLOG_SCOPE();
    const SUnidir_CaliInfo old = Unidir_CaliInfo_Value(key, unitId);
    // The sums are formed in 64 bits because a 32-bit signed overflow would be undefined. For
    // example, 2147483647 plus a step of 1 gives 2147483648 here, which the range check then
    // refuses.
    const int64_t left = int64_t{old.value_Left2Right} + stepLeft2Right;
    const int64_t right = int64_t{old.value_Right2Left} + stepRight2Left;
    if (left < INT32_MIN || left > INT32_MAX || right < INT32_MIN || right > INT32_MAX)
    {
        KLOG(Error) << "failure: unit " << unitId << " would leave the 32-bit range (" << left << ", " << right << ")";
        return false;
    }
    auto entries = m_entries;
    // The range check above makes both casts exact. Indexing by unitId creates the unit when it is
    // missing, and old already counted such a unit as 0 and 0.
    Entry_Make(entries, key).Unidir[unitId] = {static_cast<int32_t>(left), static_cast<int32_t>(right)};
    if (!Record_Set(m_entries, entries, save))
    {
        KLOG(Error) << "failure: store unit " << unitId;
        return false;
    }
    return true;
}

bool CSerialize_CaliInfo_Horizon::Unidir_CaliInfo_Set(const SCaliInfo_Horizon_Key& key, int unitId, const SUnidir_CaliInfo& info,
                                                      bool save)
{
    KLOG_SCOPE();
    auto entries = m_entries;
    Entry_Make(entries, key).Unidir[unitId] = info;
    if (!Record_Set(m_entries, entries, save))
    {
        KLOG(Error) << "failure: store unit " << unitId;
        return false;
    }
    return true;
}

bool CSerialize_CaliInfo_Horizon::Unidir_CaliInfo_Left2Right(const SCaliInfo_Horizon_Key& key, int unitId, int32_t value, bool save)
{
    // The whole pair is read first because Unidir_CaliInfo_Set replaces both directions; without
    // this the right-to-left value would be lost.
    SUnidir_CaliInfo info = Unidir_CaliInfo_Value(key, unitId);
    info.value_Left2Right = value;
    return Unidir_CaliInfo_Set(key, unitId, info, save);
}

bool CSerialize_CaliInfo_Horizon::Unidir_CaliInfo_Right2Left(const SCaliInfo_Horizon_Key& key, int unitId, int32_t value, bool save)
{
    SUnidir_CaliInfo info = Unidir_CaliInfo_Value(key, unitId);
    info.value_Right2Left = value;
    return Unidir_CaliInfo_Set(key, unitId, info, save);
}

bool CSerialize_CaliInfo_Horizon::Copy_CaliInfo(const SCaliInfo_Horizon_Key& key, int fromSubType, int toSubType)
{
    return Copy_CaliInfo(key, fromSubType, key, toSubType);
}

bool CSerialize_CaliInfo_Horizon::Copy_CaliInfo(const SCaliInfo_Horizon_Key& key, int subType,
                                                const SCaliInfo_Horizon_Key& otherKey, int otherSubType)
{
    KLOG_SCOPE();
    // This check must come before the loop, which dereferences the results of
    // caliInfoHorizon_Direction without testing them for null.
    if (!caliInfoHorizon_SubTypes_Valid(subType, otherSubType))
    {
        KLOG(Error) << "failure: no copy from sub-type " << subType << " to sub-type " << otherSubType;
        return false;
    }
    const SCaliInfo_Horizon_Entry* source = Entry_Find(key);
    // Returns before Entry_Make, so copying from a key without units does not create an empty
    // entry for the other key.
    if (!source || source->Unidir.empty())
        return true;
    const std::map<int, SUnidir_CaliInfo> units = source->Unidir;
    auto entries = m_entries;
    SCaliInfo_Horizon_Entry& target = Entry_Make(entries, otherKey);
    // Each unit is taken by value because caliInfoHorizon_Direction needs a modifiable object.
    // With one key, sub-type 1 to 2 turns a unit of (5, -2) into (5, 5). Units that only the
    // target has stay as they are.
    for (auto [unitId, value] : units)
        *caliInfoHorizon_Direction(target.Unidir[unitId], otherSubType) = *caliInfoHorizon_Direction(value, subType);
    if (!Record_Set(m_entries, entries, true))
    {
        KLOG(Error) << "failure: store the copy";
        return false;
    }
    return true;
}

float CSerialize_CaliInfo_Horizon::Bidir_Left2Right(const SCaliInfo_Horizon_Key& key) const
{
    const SCaliInfo_Horizon_Entry* entry = Entry_Find(key);
    return entry ? entry->Bidir_Left2Right : 0.0f;
}

bool CSerialize_CaliInfo_Horizon::Bidir_Left2Right(const SCaliInfo_Horizon_Key& key, float value, bool save)
{
    KLOG_SCOPE();
    // Besides being unusable as a correction, a NaN would make the entry unequal even to itself
    // under its defaulted comparison.
    if (!std::isfinite(value))
    {
        KLOG(Error) << "failure: bidirectional value " << value;
        return false;
    }
    auto entries = m_entries;
    auto found = entries.begin();
    while (found != entries.end() && !(found->Key == key))
        ++found;
    if (found == entries.end())
    {
        entries.push_back({key, 0.0f, {}});
        found = entries.end() - 1;
    }
    found->Bidir_Left2Right = value;
    return Record_Set(m_entries, entries, save);
}

bool CSerialize_CaliInfo_Horizon::Reset(const SCaliInfo_Horizon_Key& key, int subType)
{
    KLOG_SCOPE();
    if (subType < 1 || subType > 5)
    {
        KLOG(Error) << "failure: no values of sub-type " << subType;
        return false;
    }
    auto entries = m_entries;
    // The loop does not stop at the first match, so if a loaded list holds the same key twice,
    // both entries are cleared.
    for (auto& entry : entries)
    {
        if (!(entry.Key == key))
            continue;
        if (subType == 5)
            entry.Bidir_Left2Right = 0.0f;
        // Units are set to zero, not erased, so Unidir_CaliInfo_Get still succeeds for them
        // afterwards. With sub-type 5 neither branch applies and the units keep their values.
        for (auto& [unitId, value] : entry.Unidir)
        {
            if (subType == 1 || subType == 3)
                value.value_Left2Right = 0;
            else if (subType == 2 || subType == 4)
                value.value_Right2Left = 0;
        }
    }
    return Record_Set(m_entries, entries, true);
}

SCaliInfo_Horizon_Key GC_Helper::CaliInfo_Horizon_Key_Make(int speedMode, int xResolution, int jobValue)
{
    SCaliInfo_Horizon_Key key;
    key.speedMode = speedMode;
    // A request above the largest fire resolution is lowered to it, so all such requests share one
    // key and therefore one set of calibration values.
    key.fireResolution = std::min(Resolution().XFireResolution_Max_Get().CurValue, xResolution);
    key.jobValue = jobValue;
    // Integer division drops the remainder: a printer maximum of 1200 with a fire resolution of
    // 600 gives 2, and with 500 also gives 2. A fire resolution below 1 yields 0, which avoids
    // dividing by zero.
    key.frequencyDivision = key.fireResolution < 1 ? 0 : Resolution().XPrinterResolution_Max_Get() / key.fireResolution;
    return key;
}

bool CSerialize_CaliInfo_Horizon::Root_Write(pt::ptree& root) const
{
    pt::ptree list;
    for (const auto& entry : m_entries)
    {
        pt::ptree node;
        // The dot in the path makes a nested element, so the four values end up together under one
        // "Key" element, where Root_Read looks for them by the same paths.
        node.put("Key.speedMode", entry.Key.speedMode);
        node.put("Key.fireResolution", entry.Key.fireResolution);
        node.put("Key.jobValue", entry.Key.jobValue);
        node.put("Key.frequencyDivision", entry.Key.frequencyDivision);
        node.put("Bidir_Left2Right", entry.Bidir_Left2Right);
        pt::ptree units;
        for (const auto& [unitId, value] : entry.Unidir)
        {
            pt::ptree unit;
            unit.put("unitId", unitId);
            unit.put("value_Left2Right", value.value_Left2Right);
            unit.put("value_Right2Left", value.value_Right2Left);
            units.add_child("Unit", unit);
        }
        node.add_child("Unidir", units);
        // add_child appends a further "Entry" beside the earlier ones, whereas put_child would
        // replace the previous one and leave only the last in the file.
        list.add_child("Entry", node);
    }
    root.add_child("CaliInfo_Horizon", list);
    return true;
}

bool CSerialize_CaliInfo_Horizon::Root_Read(const pt::ptree& root)
{
    const auto list = root.get_child_optional("CaliInfo_Horizon");
    if (!list)
        return true;
    // Cleared only once the list element is known to exist: a file without it keeps the present
    // entries, while an empty element yields an empty list.
    m_entries.clear();
    for (const auto& [name, node] : *list)
    {
        if (name != "Entry")
            continue;
        SCaliInfo_Horizon_Entry entry;
        entry.Key.speedMode = BoostXmlValue::Get<int32_t>(node, "Key.speedMode");
        entry.Key.fireResolution = BoostXmlValue::Get<int32_t>(node, "Key.fireResolution");
        entry.Key.jobValue = BoostXmlValue::Get<int32_t>(node, "Key.jobValue");
        entry.Key.frequencyDivision = BoostXmlValue::Get<int32_t>(node, "Key.frequencyDivision");
        BoostXmlValue::Get_Optional(node, "Bidir_Left2Right", entry.Bidir_Left2Right);
        if (const auto units = node.get_child_optional("Unidir"))
        {
            for (const auto& [unitName, unit] : *units)
            {
                if (unitName != "Unit")
                    continue;
                SUnidir_CaliInfo value;
                value.value_Left2Right = BoostXmlValue::Get<int32_t>(unit, "value_Left2Right");
                value.value_Right2Left = BoostXmlValue::Get<int32_t>(unit, "value_Right2Left");
                // If a unit id occurs twice in an entry, the later element replaces the earlier
                // one.
                entry.Unidir[BoostXmlValue::Get<int32_t>(unit, "unitId")] = value;
            }
        }
        m_entries.push_back(entry);
    }
    return true;
}
