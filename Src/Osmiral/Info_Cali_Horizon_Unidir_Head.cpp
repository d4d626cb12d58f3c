#include "Info_Cali_Horizon_Unidir_Head.h"

#include <optional>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorGroup.h"
#include "ECaliHorizonSubType.h"
#include "GC_Helper.h"
#include "Info_Cali_Horizon_Unidir.h"
#include "Serialize_MapId.h"

bool Info_Cali_Horizon_Unidir_Head::CommonData_get(SCommonData& data)
{
    return Info_Cali_Horizon_bidir::CommonData_get(data);
}

bool Info_Cali_Horizon_Unidir_Head::CommonData_set(const SCommonData& data)
{
    return Info_Cali_Horizon_bidir::CommonData_set(data);
}

bool Info_Cali_Horizon_Unidir_Head::Apply_CalibrationVlue(float correction)
{
    return Info_Cali_Horizon_bidir::Apply_CalibrationVlue(correction);
}

bool Info_Cali_Horizon_Unidir_Head::bidir_value_get(float& value)
{
    return Info_Cali_Horizon_bidir::bidir_value_get(value);
}

bool Info_Cali_Horizon_Unidir_Head::HorizonCaliInfo_Key_get(SCaliInfo_Horizon_Key& key)
{
    return Info_Cali_Horizon_bidir::HorizonCaliInfo_Key_get(key);
}

bool Info_Cali_Horizon_Unidir_Head::Reset_CaliValue(ECaliHorizonSubType subType)
{
    KLOG_SCOPE();
    return Guarded([&] {
        if (!UnidirPage_Reset(subType))
            return Failure("reset sub-type " + std::to_string(static_cast<int>(subType)));
        return true;
    });
}

bool Info_Cali_Horizon_Unidir_Head::DisplayData_get(ECaliHorizonSubType subType, SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        if (!Init_UnitParam_list(data.items))
            return Failure("head entries");
        const CSerialize_LocalString& texts = CC_LocalString();
        data.selectAllText = texts.StringResource(16);
        data.resetButtonText = texts.StringResource(370);
        data.copyQuestion = UnidirPage_CopyQuestion(subType == ECaliHorizonSubType::Unidir_Head_Left2Right);
        data.applyButtonText = texts.StringResource(20);
        data.printButtonText = texts.StringResource(339);
        return true;
    });
}

bool Info_Cali_Horizon_Unidir_Head::Init_UnitParam_list(std::vector<SDisplayData::SItemParam>& items)
{
    KLOG_SCOPE();
    items.clear();
    int baseUnitId = 0;
    if (!GC_Helper::CaliConfig_Horizon_BaseDrawUnitId(baseUnitId))
        return Failure("no base draw unit");
    const CSerialize_ActualHeadLayout& layout = GC_Helper::ActualHeadLayout();
    SActualHeadUnit base;
    if (!layout.ItemInfo_by_UnitId(baseUnitId, base))
        return Failure("base draw unit " + std::to_string(baseUnitId) + " is not in the layout");
    const CSerialize_CartUnit& cart = GC_Helper::CartUnit();
    SCartUnit baseCart;
    if (!cart.ItemInfo_by_UnitId(baseUnitId, baseCart))
        return Failure("base draw unit " + std::to_string(baseUnitId) + " is not on the carriage");
    CColorGroupInfo group;
    if (!GC_Helper::Pattern_ColorGroupInfo(group))
        return Failure("pattern colour group");
    const int unitsPerHead = layout.UnitCount(0, 0);

    for (int g = 0; g < layout.GroupCount(); ++g)
    {
        for (int h = 0; h < layout.HeadCount(g); ++h)
        {
            if (g == base.groupIndex && h == base.headIndex)
                continue;
            const int unitCount = layout.UnitCount(g, h);
            std::optional<SActualHeadUnit> chosen;
            for (int k = 0; k < unitCount && !chosen; ++k)
            {
                SActualHeadUnit unit;
                if (!layout.ItemInfo(g, h, k, unit))
                    return Failure("unit " + std::to_string(k) + " of head " + std::to_string(h));
                SCartUnit cartUnit;
                if (cart.ItemInfo_by_UnitId(unit.unitId, cartUnit) && cartUnit.colorCode == baseCart.colorCode)
                    chosen = unit;
            }
            for (int k = 0; k < unitCount && !chosen; ++k)
            {
                SActualHeadUnit unit;
                if (!layout.ItemInfo(g, h, k, unit))
                    return Failure("unit " + std::to_string(k) + " of head " + std::to_string(h));
                if (!cart.is_discarded_color_by_unitId(unit.unitId))
                    chosen = unit;
            }
            // No units, or only discarded colours: nothing to calibrate on this head.
            if (!chosen || GC_Helper::MapId().UnitId_2_MapId(chosen->unitId) < 0)
                continue;
            SDisplayData::SItemParam item;
            item.headUnit = *chosen;
            if (!GC_Helper::UnitId_2_UnitName(group, chosen->unitId, item.name))
                return Failure("name of unit " + std::to_string(chosen->unitId));
            if (chosen->label.empty())
            {
                const int divisor = unitsPerHead >= 1 ? unitsPerHead : unitCount;
                item.name += L"_P" + Number_2_WString(chosen->unitId / divisor + 1, 1);
            }
            else
            {
                item.name += L"_" + chosen->label;
            }
            items.push_back(item);
        }
    }
    return true;
}
