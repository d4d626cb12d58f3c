#include "InkChannelConfig.h"

#include <algorithm>

#include "CCustomBoostLog.h"
#include "CSerialize_ColorGroup.h"
#include "GC_Helper.h"

bool InkChannelConfig::InkChannelKey_update(const std::vector<std::pair<int, SCartUnit>>& map)
{
    KLOG_SCOPE();
    CSerialize_CartUnit& cart = GC_Helper::CartUnit();
    const std::vector<SCartUnit> before = cart.ItemInfo_list();
    std::vector<SCartUnit> units = before;
    for (const auto& [unitId, key] : map)
    {
        const auto unit = std::find_if(units.begin(), units.end(), [id = unitId](const SCartUnit& u) { return u.unitId == id; });
        if (unit == units.end())
        {
            KLOG(Error) << "failure: no cartridge unit " << unitId << ", the map is refused whole";
            return false;
        }
        unit->colorCode = key.colorCode;
        unit->colorNumber = key.colorNumber;
    }
    if (!cart.ItemInfo_list_Set(units, true))
    {
        // The units stay as the file holds them: the new keys reach neither memory nor disk.
        cart.ItemInfo_list_Set(before, false);
        KLOG(Error) << "failure: the cartridge units were not written";
        return false;
    }
    return true;
}

bool GC_Helper::HeadId_vs_HeadName_list(bool /*flag*/, std::vector<std::pair<int, std::wstring>>& list)
{
    KLOG_SCOPE();
    list.clear();
    CColorGroupInfo pattern;
    if (!Pattern_ColorGroupInfo(pattern))
    {
        KLOG(Error) << "failure: no pattern colour group";
        return false;
    }
    std::vector<std::pair<int, std::wstring>> read;
    for (const SColorGroupUnitInfo& item : pattern.ItemInfo_list())
    {
        std::wstring name;
        if (!UnitId_2_UnitName(pattern, item.unitId, name))
        {
            KLOG(Error) << "failure: no name of unit " << item.unitId;
            return false;
        }
        read.emplace_back(item.unitId, std::move(name));
    }
    list = std::move(read);
    return true;
}
