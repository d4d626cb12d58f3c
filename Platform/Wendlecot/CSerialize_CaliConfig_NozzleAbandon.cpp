/*
 * Holds the unusable nozzle indexes of each cart unit together with the repair mode and the
 * pattern's image settings, and converts all three to and from a property tree. Queries walk
 * m_units and stop at the first entry with the wanted unit id. Changes go the other way round: Add
 * and Remove edit a copy of the whole list and pass it to ItemInfo_list_Set, so m_units is not
 * touched before that call. Membership tests use a binary search and therefore depend on ascending
 * order, which Add restores before it inserts.
 */
#include "CSerialize_CaliConfig_NozzleAbandon.h"

#include <algorithm>

#include "CCustomBoostLog.h"
#include "CSerialize_CartUnit.h"
#include "GC_Helper.h"
#include "WendlecotXmlText.h"

namespace pt = boost::property_tree;
using namespace wendlecot_text;

namespace
{
// Add rejects negative indexes before it compares with this value, so -1 can never match and
// leaves the hook off.
int g_nozzleIndexAddRefused = -1;
} // namespace

void wendlecot_test::NozzleIndexAdd_Refuse(int nozzleIndex)
{
    g_nozzleIndexAddRefused = nozzleIndex;
}

CSerialize_CaliConfig_NozzleAbandon& GC_Helper::CaliConfig_NozzleAbandon()
{
    return GC_Settings_Instance<CSerialize_CaliConfig_NozzleAbandon>();
}

bool CSerialize_CaliConfig_NozzleAbandon::UNA_Param_Get(int unitId, std::vector<int>& nozzles) const
{
    // Cleared before the search, so that a unit without an entry gives an empty list and not the
    // indexes of the caller's previous call.
    nozzles.clear();
    for (const SUnitNozzleAbandon& unit : m_units)
        if (unit.unitId == unitId)
        {
            nozzles.assign(unit.nozzles.begin(), unit.nozzles.end());
            break;
        }
    return true;
}

bool CSerialize_CaliConfig_NozzleAbandon::UNA_Param_Get(int nozzlesPerUnit, int yDirection, int unitId,
                                                         std::vector<int>& nozzles) const
{
    UNA_Param_Get(unitId, nozzles);
    // With 8 nozzles per unit the stored indexes 0, 1, 5 become 7, 6, 2: an ascending list comes
    // out descending. Any direction other than 2 returns the stored indexes unchanged.
    // nozzlesPerUnit has to exceed the largest stored index, or the result turns negative.
    if (yDirection == 2)
        for (int& nozzle : nozzles)
            nozzle = nozzlesPerUnit - 1 - nozzle;
    return true;
}

bool CSerialize_CaliConfig_NozzleAbandon::UNA_Param_NozzleIndex_Contain(int unitId, int nozzleIndex) const
{
    for (const SUnitNozzleAbandon& unit : m_units)
        if (unit.unitId == unitId)
            return std::binary_search(unit.nozzles.begin(), unit.nozzles.end(), nozzleIndex);
    return false;
}

int CSerialize_CaliConfig_NozzleAbandon::UNA_Param_NozzleIndex_Count(int unitId) const
{
    for (const SUnitNozzleAbandon& unit : m_units)
        if (unit.unitId == unitId)
            return static_cast<int>(unit.nozzles.size());
    return 0;
}

bool CSerialize_CaliConfig_NozzleAbandon::UNA_Param_NozzleIndex_Add(int unitId, int nozzleIndex, bool save)
{
    KLOG_SCOPE();
    const int nozzleCount = GC_Helper::CartUnit().CartHeadBaseInfo().nozzleCount;
    // The limit is the nozzle count of one head unit from the cart settings: with 8 nozzles, 0 to
    // 7 pass and 8 is refused.
    if (nozzleIndex < 0 || nozzleIndex >= nozzleCount)
    {
        KLOG(Error) << "failure: nozzle " << nozzleIndex << " of unit " << unitId << " is outside 0 to " << nozzleCount - 1;
        return false;
    }
    if (nozzleIndex == g_nozzleIndexAddRefused)
    {
        KLOG(Error) << "failure: nozzle " << nozzleIndex << " refused (test hook)";
        return false;
    }
    std::vector<SUnitNozzleAbandon> units = m_units;
    auto unit = std::find_if(units.begin(), units.end(), [unitId](const SUnitNozzleAbandon& u) { return u.unitId == unitId; });
    // insert returns an iterator to the new entry. The old end iterator could not be used any
    // more, because growing the vector may move its elements.
    if (unit == units.end())
        unit = units.insert(units.end(), SUnitNozzleAbandon{unitId, {}});
    std::vector<int32_t>& nozzles = unit->nozzles;
    // Sorted, so that readers of the unit's list get it in nozzle order.
    std::sort(nozzles.begin(), nozzles.end());
    // Finds the first index not less than the new one, which serves both as duplicate test and as
    // insert position: 7 added to 2, 5, 9 lands before the 9.
    const auto at = std::lower_bound(nozzles.begin(), nozzles.end(), nozzleIndex);
    if (at != nozzles.end() && *at == nozzleIndex)
        return true;
    nozzles.insert(at, nozzleIndex);
    // Reached only when the list really gained an index; a duplicate returns earlier and so writes
    // no file, even with save set.
    return ItemInfo_list_Set(units, save);
}

bool CSerialize_CaliConfig_NozzleAbandon::UNA_Param_NozzleIndex_Remove(int unitId, int nozzleIndex, bool save)
{
    std::vector<SUnitNozzleAbandon> units = m_units;
    for (SUnitNozzleAbandon& unit : units)
    {
        if (unit.unitId != unitId)
            continue;
        // A linear search, so removal works whatever the order of the list.
        const auto at = std::find(unit.nozzles.begin(), unit.nozzles.end(), nozzleIndex);
        if (at == unit.nozzles.end())
            return true;
        // Erasing keeps the order of the remaining indexes. A unit that loses its last nozzle
        // stays in the list with no indexes, and Count then gives 0 for it, as for an unknown
        // unit.
        unit.nozzles.erase(at);
        return ItemInfo_list_Set(units, save);
    }
    return true;
}

bool CSerialize_CaliConfig_NozzleAbandon::Root_Write(pt::ptree& root) const
{
    root.put("CommonData.RepairMode", m_common.repairMode);
    root.put("CommonData.DoubleClickFlag", static_cast<int>(m_common.doubleClickFlag));
    root.put("NozzleAbandonImage.SpitOne_Width_cur", m_image.spitOne_Width_cur);
    root.put("NozzleAbandonImage.FontSize_NozzleIndex", m_image.fontSize_nozzleIndex);
    root.put("NozzleAbandonImage.FontSize_UnitName", m_image.fontSize_unitName);
    root.put("NozzleAbandonImage.FontName", Gbk_Of(m_image.font_name()));
    pt::ptree& list = root.add("NozzleAbandon_list", "");
    for (const SUnitNozzleAbandon& unit : m_units)
    {
        // add appends a further Unit element on each pass, where put would overwrite the same one.
        pt::ptree& item = list.add("Unit", "");
        item.add("UnitId", unit.unitId);
        Numbers_Write(item, "Nozzles", unit.nozzles);
    }
    return true;
}

bool CSerialize_CaliConfig_NozzleAbandon::Root_Read(const pt::ptree& root)
{
    BoostXmlValue::Get_Optional(root, "CommonData.RepairMode", m_common.repairMode);
    // Starts from the current flag, so that a file without the element leaves it as it is.
    int doubleClickFlag = m_common.doubleClickFlag;
    BoostXmlValue::Get_Optional(root, "CommonData.DoubleClickFlag", doubleClickFlag);
    m_common.doubleClickFlag = static_cast<uint8_t>(doubleClickFlag);
    BoostXmlValue::Get_Optional(root, "NozzleAbandonImage.SpitOne_Width_cur", m_image.spitOne_Width_cur);
    BoostXmlValue::Get_Optional(root, "NozzleAbandonImage.FontSize_NozzleIndex", m_image.fontSize_nozzleIndex);
    BoostXmlValue::Get_Optional(root, "NozzleAbandonImage.FontSize_UnitName", m_image.fontSize_unitName);
    std::string fontName;
    if (BoostXmlValue::Get_Optional(root, "NozzleAbandonImage.FontName", fontName))
        m_image.font_name(Wide_Of(fontName));
    // A missing list keeps the units already held, whereas a list that is present but empty
    // removes them all.
    const auto list = root.get_child_optional("NozzleAbandon_list");
    if (!list)
        return true;
    // Units are gathered here and moved into m_units after the loop, so the member is replaced as
    // a whole.
    std::vector<SUnitNozzleAbandon> units;
    for (const auto& [name, item] : *list)
    {
        if (name != "Unit")
            continue;
        SUnitNozzleAbandon unit;
        unit.unitId = BoostXmlValue::Get<int32_t>(item, "UnitId");
        Numbers_Read(item, "Nozzles", unit.nozzles);
        units.push_back(std::move(unit));
    }
    m_units = std::move(units);
    return true;
}
