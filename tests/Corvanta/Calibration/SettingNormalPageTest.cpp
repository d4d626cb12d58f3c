// The normal calibration settings page and its container: the used-nozzle fraction row (absent,
// offered, stored, hidden by the pattern layout), the colour lists of the step and bidirectional
// patterns, the head list of the stored and of a picked horizontal colour, each pick stored at once,
// a stored dot size without entry, the container's row layout, trees and shots.
#include <gtest/gtest.h>

#include "CFraction.h"
#include "CPrintParamGlobal.h"
#include "CSerialize_ActualHeadLayout.h"
#include "CSerialize_CaliConfig_Horizon.h"
#include "CSerialize_CaliConfig_Pattern.h"
#include "CSerialize_CaliConfig_Step.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorGroup.h"
#include "CSerialize_DPOption.h"
#include "CaliPageTestHost.h"
#include "Cali_Setting_Control.h"
#include "Cali_Setting_Normal_Control.h"
#include "ComboUI_Custom.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "RowLayoutUI.h"
#include "Serialize_MapId.h"
#include "SettingsTestSupport.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using namespace calipagetest;

namespace
{
using Entries = std::vector<std::pair<int, std::wstring>>;

Entries SettingNormal_Items(DuiLib::CComboUI* combo)
{
    Entries items;
    for (int i = 0; combo && i < combo->GetCount(); ++i)
        items.emplace_back(static_cast<int>(combo->GetItemTag(i)), combo->GetItemText(i).str());
    return items;
}

// The machine as the page's cases need it: heads named "H<unit id>", a pattern-layout colour group
// (fractions enabled or not) beside the pattern group, and the used-nozzle fractions of the options.
void SettingNormal_Machine(const std::vector<CFraction>& fractions, bool layoutGroup = true, bool fractionsEnabled = true)
{
    std::vector<SActualHeadUnit> units = GC_Helper::ActualHeadLayout().ItemInfo_list();
    for (SActualHeadUnit& unit : units)
        unit.label = L"H" + std::to_wstring(unit.unitId);
    ASSERT_TRUE(GC_Helper::ActualHeadLayout().ItemInfo_list_Set(units, false));
    CColorGroupInfo pattern;
    ASSERT_TRUE(GC_Helper::Pattern_ColorGroupInfo(pattern));
    std::vector<CColorGroupInfo> groups{pattern};
    if (layoutGroup)
    {
        CColorGroupInfo layout = pattern;
        layout.Key = CColorGroupInfo::Key_Pattern_Layout();
        layout.UsedNozzleCount_FractionEnabled = fractionsEnabled;
        groups.push_back(layout);
    }
    ASSERT_TRUE(GC_Helper::ColorGroup().ItemInfo_list_Set(groups, false));
    ASSERT_TRUE(GC_Helper::DPOption().Fraction_UsedNozzle_list_Set(fractions, false));
}

SCaliConfig_Step SettingNormal_StepStored()
{
    CSerialize_CaliConfig_Step fresh;
    EXPECT_TRUE(fresh.Load());
    return fresh.CaliConfig();
}

SCaliParam_Horizontal SettingNormal_HorizonStored()
{
    CSerialize_CaliConfig_Horizon fresh;
    EXPECT_TRUE(fresh.Load());
    return fresh.CaliParam_Horizontal();
}

class SettingNormal : public CaliPage
{
protected:
    Cali_Setting_Normal_Control* Open()
    {
        m_page = new Cali_Setting_Normal_Control(m_window.pmp());
        m_window.add(m_page);
        m_window.show();
        return m_page;
    }
    UiTestKit::HostWindow m_window{1000, 700};
    Cali_Setting_Normal_Control* m_page = nullptr;
};
} // namespace

// Without fractions there is no fraction row and the grid starts with the dot size under the title.
TEST_F(SettingNormal, NoFractionsNoRowAndTheGridClosesUp)
{
    SettingNormal_Machine({});
    settingstest::CErrorLogMark log;
    Open();
    EXPECT_FALSE(log.Has("failure")) << log.Text();
    EXPECT_EQ(m_page->usedNozzleCombo(), nullptr);
    EXPECT_EQ(m_page->usedNozzleLabel(), nullptr);
    EXPECT_EQ(m_page->titleLabel()->GetText().str(), L"S175");
    GridCell cell;
    ASSERT_TRUE(m_page->grid()->Cell_get(m_page->dotSizeCombo(), cell));
    EXPECT_EQ(cell.row, 1);
    EXPECT_EQ(m_page->GetFixedHeight(), m_page->grid()->PreferredContainerHeight());
}

// "all" first (the whole row), then the listed fractions; the stored one selected; a pick stored in
// the step configuration, read back by a fresh store and applied to the pattern colour group.
TEST_F(SettingNormal, FractionsOfferedStoredAndApplied)
{
    SettingNormal_Machine({CFraction(1, 2), CFraction(1, 3)});
    ASSERT_TRUE(GC_Helper::CaliConfig_Pattern().usedNozzleCount(CFraction(1, 3), false));
    Open();
    ASSERT_NE(m_page->usedNozzleCombo(), nullptr);
    EXPECT_EQ(SettingNormal_Items(m_page->usedNozzleCombo()), (Entries{{0, L"S16"}, {1, L"1/2"}, {2, L"1/3"}}));
    EXPECT_EQ(m_page->usedNozzleLabel()->GetText().str(), L"S482 S293 S86(S426)");
    EXPECT_EQ(m_page->usedNozzleCombo()->GetCurSel(), 2);
    EXPECT_TRUE(m_page->usedNozzleCombo()->IsVisible());

    ASSERT_TRUE(Pick(m_page->usedNozzleCombo(), 1));
    EXPECT_EQ(SettingNormal_StepStored().UsedNozzleCount, CFraction(1, 2));
    CColorGroupInfo printed;
    ASSERT_TRUE(CPrintParamGlobal::colorGroup_pattern_by_apply_fraction(printed));
    EXPECT_EQ(printed.usedNozzleCount_fraction(), CFraction(1, 2));

    // "all" stores the whole row.
    ASSERT_TRUE(Pick(m_page->usedNozzleCombo(), 0));
    EXPECT_EQ(SettingNormal_StepStored().UsedNozzleCount, CFraction(1, 1));
}

TEST_F(SettingNormal, StoredFractionNotOfferedSelectsNothing)
{
    SettingNormal_Machine({CFraction(1, 2)});
    ASSERT_TRUE(GC_Helper::CaliConfig_Pattern().usedNozzleCount(CFraction(2, 3), false));
    settingstest::CErrorLogMark log;
    Open();
    EXPECT_TRUE(log.Has("failure")) << log.Text();
    EXPECT_LT(m_page->usedNozzleCombo()->GetCurSel(), 0);
    EXPECT_EQ(GC_Helper::CaliConfig_Pattern().usedNozzleCount(), CFraction(2, 3));
}

// A pattern layout that disables fractions hides the row, and the page shrinks to the grid; without
// a pattern layout the row stays ("failure" logged).
TEST_F(SettingNormal, PatternLayoutDisablingFractionsHidesTheRow)
{
    SettingNormal_Machine({CFraction(1, 2)}, true, true);
    int shownHeight = 0;
    {
        UiTestKit::HostWindow window(1000, 700);
        auto* page = new Cali_Setting_Normal_Control(window.pmp());
        window.add(page);
        shownHeight = page->GetFixedHeight();
    }

    SettingNormal_Machine({CFraction(1, 2)}, true, false);
    {
        UiTestKit::HostWindow window(1000, 700);
        auto* page = new Cali_Setting_Normal_Control(window.pmp());
        window.add(page);
        window.show();
        EXPECT_FALSE(page->usedNozzleCombo()->IsVisible());
        EXPECT_FALSE(page->usedNozzleLabel()->IsVisible());
        EXPECT_LT(page->GetFixedHeight(), shownHeight);
        EXPECT_EQ(page->GetFixedHeight(), page->grid()->PreferredContainerHeight());
        UiTestKit::pump();
        UiTestKit::expectGeometryValid(window.root());
    }

    SettingNormal_Machine({CFraction(1, 2)}, false);
    settingstest::CErrorLogMark log;
    Open();
    EXPECT_TRUE(log.Has("failure")) << log.Text();
    EXPECT_TRUE(m_page->usedNozzleCombo()->IsVisible());
}

// K (units 1, 5) with unit 5 unplaced, C (2, 6) with no unit placed, M (3, 7) all placed, W (4, 8)
// of a discarded colour: the step pattern may print with M, the bidirectional one with K and M.
TEST_F(SettingNormal, ColourListsByTheirUnitsPlaces)
{
    SettingNormal_Machine({});
    ASSERT_TRUE(GC_Helper::MapId().vecUnitId_vs_MapId_Set({{1, 0}, {3, 2}, {4, 3}, {7, 6}, {8, 7}}, false));
    ASSERT_TRUE(GC_Helper::CartUnit().discardedColor_list_Set({EColorCode(49)}, false));
    Open();
    EXPECT_EQ(SettingNormal_Items(m_page->stepColorCombo()), (Entries{{2, L"M"}}));
    EXPECT_EQ(SettingNormal_Items(m_page->bidirColorCombo()), (Entries{{0, L"K"}, {2, L"M"}}));
}

// The head list follows the stored colour (2 of 3, head 1 selected); a picked colour is stored at
// once and its heads listed, the stored head kept where the new colour has it.
TEST_F(SettingNormal, HeadListFollowsTheStoredAndThePickedColour)
{
    SettingNormal_Machine({});
    SCaliParam_Horizontal param = GC_Helper::CaliConfig_Horizon().CaliParam_Horizontal();
    param.colorIndex = 2;
    param.headIndex = 1;
    ASSERT_TRUE(GC_Helper::CaliConfig_Horizon().CaliParam_Horizontal_Set(param, false));
    Open();
    EXPECT_EQ(ComboUI_Custom::selected_int(m_page->horizonColorCombo()), 2);
    EXPECT_EQ(SettingNormal_Items(m_page->horizonHeadCombo()), (Entries{{0, L"H3"}, {1, L"H7"}}));
    EXPECT_EQ(m_page->horizonHeadCombo()->GetCurSel(), 1);

    ASSERT_TRUE(Pick(m_page->horizonColorCombo(), 1)); // C
    EXPECT_EQ(SettingNormal_HorizonStored().colorIndex, 1);
    EXPECT_EQ(SettingNormal_HorizonStored().headIndex, 1);
    EXPECT_EQ(SettingNormal_Items(m_page->horizonHeadCombo()), (Entries{{0, L"H2"}, {1, L"H6"}}));
    EXPECT_EQ(m_page->horizonHeadCombo()->GetCurSel(), 1);

    ASSERT_TRUE(Pick(m_page->horizonHeadCombo(), 0));
    EXPECT_EQ(SettingNormal_HorizonStored().headIndex, 0);
    EXPECT_EQ(SettingNormal_HorizonStored().printSpeed, param.printSpeed);
}

// Picks of the dot size, the step colour and the bidirectional colour, each stored at once; the
// bidirectional record keeps its other fields.
TEST_F(SettingNormal, PicksStoredAtOnce)
{
    SettingNormal_Machine({});
    SConfigParam_Bidir bidir = GC_Helper::CaliConfig_Horizon().ConfigParam_Bidir();
    bidir.dotSizeMode = EDotSizeMode(3);
    bidir.doubleClick_flag = true;
    ASSERT_TRUE(GC_Helper::CaliConfig_Horizon().ConfigParam_Bidir_Set(bidir, false));
    Open();
    EXPECT_EQ(SettingNormal_Items(m_page->dotSizeCombo()).size(), 3u);
    ASSERT_TRUE(Pick(m_page->dotSizeCombo(), 0));
    CSerialize_CaliConfig_Pattern pattern;
    ASSERT_TRUE(pattern.Load());
    EXPECT_EQ(static_cast<int>(pattern.DotSizeMode_Get()), 1);

    ASSERT_TRUE(Pick(m_page->stepColorCombo(), 2));
    EXPECT_EQ(SettingNormal_StepStored().CommonData[2], static_cast<int>(m_page->stepColorCombo()->GetItemTag(2)));

    const int last = m_page->bidirColorCombo()->GetCount() - 1;
    ASSERT_TRUE(Pick(m_page->bidirColorCombo(), last));
    CSerialize_CaliConfig_Horizon fresh;
    ASSERT_TRUE(fresh.Load());
    bidir.colorIndex = static_cast<int>(m_page->bidirColorCombo()->GetItemTag(last));
    EXPECT_EQ(fresh.ConfigParam_Bidir(), bidir);
}

// A stored dot size the list lacks: nothing selected, and the next pick elsewhere stores dot size 0.
TEST_F(SettingNormal, StoredDotSizeWithoutEntry)
{
    SettingNormal_Machine({});
    ASSERT_TRUE(GC_Helper::CaliConfig_Pattern().DotSizeModeInfo_Set({EDotSizeMode(3), {EDotSizeMode(1), EDotSizeMode(2)}}, false));
    Open();
    EXPECT_LT(m_page->dotSizeCombo()->GetCurSel(), 0);
    ASSERT_TRUE(Pick(m_page->stepColorCombo(), 1));
    CSerialize_CaliConfig_Pattern pattern;
    ASSERT_TRUE(pattern.Load());
    EXPECT_EQ(static_cast<int>(pattern.DotSizeMode_Get()), 0);
}

// The container holds the normal page as the one cell of its scrolling row layout.
TEST_F(SettingNormal, ContainerHoldsThePageInItsRowLayout)
{
    SettingNormal_Machine({CFraction(1, 2)});
    auto* container = new Cali_Setting_Control(m_window.pmp());
    m_window.add(container);
    m_window.show();
    ASSERT_EQ(container->pages().size(), 1u);
    EXPECT_NE(dynamic_cast<Cali_Setting_Normal_Control*>(container->pages()[0]), nullptr);
    ASSERT_NE(container->rowLayout(), nullptr);
    EXPECT_EQ(container->GetItemAt(0), container->rowLayout());
    EXPECT_EQ(container->rowLayout()->DataCount(), 1);
    EXPECT_EQ(container->rowLayout()->GetItemAt(0), container->pages()[0]);
    UiTestKit::pump();
    UiTestKit::expectGeometryValid(m_window.root());
}

TEST_F(SettingNormal, TreesGeometryAndShots)
{
    for (const bool fractions : {false, true})
    {
        const std::string state = fractions ? "fractions" : "plain";
        SCOPED_TRACE(state);
        SettingNormal_Machine(fractions ? std::vector<CFraction>{CFraction(1, 2), CFraction(1, 3)} : std::vector<CFraction>{});
        EXPECT_UI_TREE_GOLDEN("Cali_Setting_Control_" + state,
                              [](DuiLib::CPaintManagerUI& pm) -> DuiLib::CControlUI* { return new Cali_Setting_Control(&pm); });
        const UiTestKit::WordsShown words;
        UiTestKit::HostWindow window(1000, 600);
        auto* container = new Cali_Setting_Control(window.pmp());
        window.add(container);
        window.show();
        UiTestKit::pump();
        UiTestKit::expectGeometryValid(window.root());
        UiTestKit::shot(container, "Cali_Setting_Control", state);
    }
}
