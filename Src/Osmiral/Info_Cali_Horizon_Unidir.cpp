/*
 * Serves the per-unit unidirectional calibration page with its texts, the units to list and the
 * reset of one direction's values. The calibration key comes from Info_Cali_Horizon_bidir, so both
 * pages work on the same key. Results_Store wraps a caller's change to the shared results: copy,
 * change, write, and put the copy back if the change or the write reports failure.
 */
#include "Info_Cali_Horizon_Unidir.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_CaliInfo_Horizon.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorGroup.h"
#include "CaliHorizonData_Unit.h"
#include "ECaliHorizonSubType.h"
#include "GC_Helper.h"
#include "Info_Cali_Horizon_bidir.h"
#include "SCaliInfo_Horizon_Key.h"
#include "Serialize_MapId.h"

std::wstring UnidirPage_CopyQuestion(bool leftToRight)
{
    const CSerialize_LocalString& texts = CC_LocalString();
    return texts.StringConnect({82, 172, 375}) + L"(" + texts.StringResource(leftToRight ? 377 : 236) + L")";
}

// The key is fetched on each call rather than kept, so the reset applies to the key current at
// that moment.
bool UnidirPage_Reset(ECaliHorizonSubType subType)
{
    SCaliInfo_Horizon_Key key;
    Info_Cali_Horizon_bidir::HorizonCaliInfo_Key_get(key);
    return GC_Helper::CaliInfo_Horizon().Reset(key, static_cast<int>(subType));
}

bool Info_Cali_Horizon_Unidir::HorizonCaliInfo_Key_get(SCaliInfo_Horizon_Key& key)
{
    return Info_Cali_Horizon_bidir::HorizonCaliInfo_Key_get(key);
}

bool Info_Cali_Horizon_Unidir::DisplayData_get(ECaliHorizonSubType subType, SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.wholeHeadTip = texts.StringConnect({20, 485, 448, 498, 186});
        data.selectAllText = texts.StringResource(16);
        data.resetButtonText = texts.StringResource(370);
        data.copyQuestion = UnidirPage_CopyQuestion(subType == ECaliHorizonSubType::Unidir_Unit_Left2Right);
        data.applyButtonText = texts.StringResource(20);
        data.printButtonText = texts.StringResource(339);
        data.wholeHeadText = texts.StringConnect({20, 485, 448, 498, 186});
        return true;
    });
}

bool Info_Cali_Horizon_Unidir::CaliHorizonData_Unit_list(std::vector<CaliHorizonData_Unit>& units)
{
    KLOG_SCOPE();
    return Guarded([&] {
        units.clear();
        CColorGroupInfo group;
        if (!GC_Helper::Pattern_ColorGroupInfo(group))
            return Failure("pattern colour group");
        const CSerialize_CartUnit& cart = GC_Helper::CartUnit();
        for (int colour = 0; colour < group.ColorCount(); ++colour)
        {
            std::vector<int> unitIds;
            if (!group.UnitId_list_by_colorIndex(colour, unitIds))
                return Failure("units of colour " + std::to_string(colour));
            for (const int unitId : unitIds)
            {
                // Filtering comes before Init, so a unit without a map place or of a discarded
                // colour cannot fail the list through Init. Map id 0 counts as a place; only
                // negative ids are skipped.
                if (GC_Helper::MapId().UnitId_2_MapId(unitId) < 0 || cart.is_discarded_color_by_unitId(unitId))
                    continue;
                CaliHorizonData_Unit unit;
                if (!unit.Init(unitId))
                    return Failure("unit " + std::to_string(unitId));
                units.push_back(unit);
            }
        }
        return true;
    });
}

bool Info_Cali_Horizon_Unidir::BaseDrawUnitId(int& unitId)
{
    KLOG_SCOPE();
    if (!GC_Helper::CaliConfig_Horizon_BaseDrawUnitId(unitId))
        return Failure("no base draw unit");
    return true;
}

bool Info_Cali_Horizon_Unidir::Reset_CaliValue(ECaliHorizonSubType subType)
{
    KLOG_SCOPE();
    return Guarded([&] {
        if (!UnidirPage_Reset(subType))
            return Failure("reset sub-type " + std::to_string(static_cast<int>(subType)));
        return true;
    });
}

bool Info_Cali_Horizon_Unidir::Results_Store(const std::function<bool(CSerialize_CaliInfo_Horizon&)>& change)
{
    KLOG_SCOPE();
    CSerialize_CaliInfo_Horizon& results = GC_Helper::CaliInfo_Horizon();
    // This has to be a copy: change edits the same store, and a reference to its list would follow
    // those edits and leave nothing to restore.
    const std::vector<SCaliInfo_Horizon_Entry> before = results.Entry_list();
    // The order matters: when change returns false, Serialize is not reached, so a half-made
    // change is not written.
    if (change(results) && results.Serialize())
        return true;
    // Without this, a retry would add to the failed attempt: a value of 10 corrected by 3 stands
    // at 13 in memory after a failed write, and a second try would make it 16. Restored to 10, it
    // gives 13.
    results.Entry_list_Set(before, false);
    KLOG(Error) << "failure: the results are kept as they were";
    return false;
}
