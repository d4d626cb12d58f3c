#include "Info_Cali_NozzleAbandon_Setting.h"

#include <vector>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorGroup.h"
#include "GC_Helper.h"
#include "Serialize_MapId.h"

bool Info_Cali_NozzleAbandon_Setting::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.title = texts.StringConnect({texts.StringResource(399)});
        data.nozzleUnitLabel = texts.StringConnect({293, 463, 199});
        data.nozzleUnitList.clear();
        CColorGroupInfo group;
        if (!GC_Helper::Pattern_ColorGroupInfo(group))
            return Failure("pattern colour group");
        for (int colour = 0; colour < group.ColorCount(); ++colour)
        {
            std::vector<int> unitIds;
            if (!group.UnitId_list_by_colorIndex(colour, unitIds))
                return Failure("units of colour " + std::to_string(colour));
            for (const int unitId : unitIds)
            {
                if (GC_Helper::MapId().UnitId_2_MapId(unitId) < 0 ||
                    GC_Helper::CartUnit().is_discarded_color_by_unitId(unitId))
                    continue;
                std::wstring name;
                if (!GC_Helper::UnitId_2_UnitName(group, unitId, name))
                    return Failure("name of unit " + std::to_string(unitId));
                data.nozzleUnitList.emplace_back(unitId, name);
            }
        }
        data.tailText = texts.StringResource(16);
        return true;
    });
}
