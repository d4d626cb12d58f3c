/*
 * Builds, extends and clears the global stores that the calibration page tests read. Store_Fixture
 * has to run first, because HeadUnits_Add reads back the pattern colour group it stored, and
 * Store_Reset ends the test. The stores are shared by the whole test program, so what one test
 * leaves behind would reach the next.
 */
#include "CaliPageTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

#include "CSerialize_ActualHeadLayout.h"
#include "CSerialize_CaliConfig_Horizon.h"
#include "CSerialize_CaliConfig_Step.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorGroup.h"
#include "CSerialize_OptionBasic.h"
#include "CSerialize_Resolution.h"
#include "EColorCode.h"
#include "EGeneralUnit.h"
#include "GC_Helper.h"
#include "Kelmarsh.h"
#include "Serialize_HeadLayout.h"
#include "Serialize_MapId.h"
#include "SettingsTestSupport.h"

// A failed ASSERT_TRUE leaves this function at once with the later stores unset. Called from
// SetUp, that also keeps the test body from running; called in the middle of a test, the body goes
// on.
void calitest::Store_Fixture()
{
    settingstest::SettingsFolder_Reset();
    GC_Helper::Store_Reload();
    CColorGroupInfo group;
    // The key comes from the step configuration just loaded, so that Pattern_ColorGroupInfo finds
    // this group.
    group.Key = GC_Helper::CaliConfig_Step().CaliConfig().Pattern_ColorGroupKey;
    group.Items = {{0, 0, 0, 1, 1}, {0, 0, 1, 2, 1}, {1, 0, 0, 3, 1}, {2, 0, 0, 4, 1}};
    ASSERT_TRUE(GC_Helper::ColorGroup().ItemInfo_list_Set({group}, false));

    std::vector<SCartUnit> cart;
    std::vector<SActualHeadUnit> layout;
    std::vector<Serialize_MapId::UnitId_vs_MapId> map;
    for (int id = 1; id <= 32; ++id)
    {
        EColorCode colour = EColorCode::M;
        if (id == 1 || id == 2 || id == 9 || id == 18)
            colour = EColorCode::K;
        else if (id == 3 || id == 25)
            colour = EColorCode::C;
        SCartUnit unit;
        unit.unitId = id;
        unit.colorCode = colour;
        cart.push_back(unit);
        // Eight units a head and two heads a group: id 13 gives head 1, so group 0, head 1, unit
        // index 4; id 26 gives head 3, so group 1, head 1, unit index 1.
        const int head = (id - 1) / 8;
        layout.push_back({head / 2, head % 2, (id - 1) % 8, id, id == 13 ? L"H3" : L""});
        if (id != 2)
            map.emplace_back(id, id);
    }
    CSerialize_CartUnit& cartUnits = GC_Helper::CartUnit();
    ASSERT_TRUE(cartUnits.ItemInfo_list_Set(cart, false));
    ASSERT_TRUE(cartUnits.discardedColor_list_Set({EColorCode::C}, false));
    ASSERT_TRUE(GC_Helper::ActualHeadLayout().ItemInfo_list_Set(layout, false));
    ASSERT_TRUE(GC_Helper::MapId().vecUnitId_vs_MapId_Set(map, false));

    CSerialize_CaliConfig_Horizon& horizon = GC_Helper::CaliConfig_Horizon();
    SCaliConfig_Horizon config = horizon.CaliConfig();
    config.BaseDrawUnitId = 9;
    ASSERT_TRUE(horizon.CaliConfig_Set(config, false));
    SCaliParam_Horizontal param = horizon.CaliParam_Horizontal();
    param.printSpeed = 3;
    param.xResolution = 720;
    param.waveformMode = 1;
    ASSERT_TRUE(horizon.CaliParam_Horizontal_Set(param, false));
    ASSERT_TRUE(GC_Helper::Resolution().XFireResolution_Max_Set({720, {360, 720}}, false));
    ASSERT_TRUE(GC_Helper::Resolution().XPrinterResolution_Max_Set(1440, false));
    ASSERT_TRUE(GC_Helper::HeadLayout().ItemInfo_list_Set({{0, 0, 0, 1}, {0, 1, 0, 3}, {0, 2, 0, 4}, {1, 0, 0, 2}}, false));
}

void calitest::HeadUnits_Add()
{
    CColorGroupInfo group;
    ASSERT_TRUE(GC_Helper::Pattern_ColorGroupInfo(group));
    // 18 goes in before 13, and the names K_3 and K_4 that the tests expect follow this order.
    group.Items.push_back({0, 1, 0, 18, 1});
    group.Items.push_back({2, 1, 0, 26, 1});
    group.Items.push_back({0, 2, 0, 13, 1});
    ASSERT_TRUE(GC_Helper::ColorGroup().ItemInfo_list_Set({group}, false));
}

void calitest::Store_Reset()
{
    // The hooks are cleared first, so that no refusal left by a test can block the unit's return
    // to millimetres.
    wendlecot_test::RecordSet_Refuse("");
    wendlecot_test::Serialize_Refuse(L"");
    wendlecot_test::XJobResolution_SupportList_Refuse(false);
    EXPECT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter));
    GC_Helper::Store_Reload();
}
