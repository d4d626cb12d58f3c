// The horizontal calibration page: the sub-type list and the stored sub-type, the sub-page shown for
// each, the bar wired only to the page shown, a refused store, the growth with the unit page, Print
// on the head page, and its trees and shots.
#include <gtest/gtest.h>

#include "CSerialize_ActualHeadLayout.h"
#include "CSerialize_CaliConfig_Horizon.h"
#include "CaliPageTestHost.h"
#include "Cali_Horizon_Control.h"
#include "Cali_Horizon_Setting_Control.h"
#include "Cali_Horizon_Unidir_Control.h"
#include "Cali_Horizon_Unidir_Head_Control.h"
#include "Cali_Horizon_Verify_Control.h"
#include "Cali_Horizon_bidir_Control.h"
#include "CheckBoxUI_Custom.h"
#include "ComboUI_Custom.h"
#include "GC_Helper.h"
#include "GCSerialize_Base.h"
#include "GridLayoutUI.h"
#include "PrintElement_Base.h"
#include "SettingsTestSupport.h"
#include "UiMachineQueue.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using namespace calipagetest;

namespace
{
// Tests prepare the stored sub-type and the head layout first and open the page afterwards,
// because it picks its list and its first sub-page while it is being constructed.
class HorizonPage : public CaliPage
{
protected:
    // With a null list the page works out its sub-types from the head layout; a given list
    // replaces that choice.
    Cali_Horizon_Control* Open(const std::vector<int>* list = nullptr)
    {
        m_page = new Cali_Horizon_Control(m_window.pmp(), list);
        m_window.add(m_page);
        m_window.show();
        return m_page;
    }
    // Each entry is selected in turn to read its number, which leaves the last one selected. Call
    // it after the other checks, as the combo then no longer matches the page shown. A page
    // without the combo gives an empty list.
    static std::vector<int> ComboValues(Cali_Horizon_Control* page)
    {
        std::vector<int> values;
        ComboUI_Custom* combo = page->subTypeCombo();
        for (int i = 0; combo && i < combo->GetCount(); ++i)
        {
            combo->SelectItem(i, false, false);
            values.push_back(ComboUI_Custom::selected_int(combo));
        }
        return values;
    }
    static int StoredSubType()
    {
        CSerialize_CaliConfig_Horizon fresh;
        EXPECT_TRUE(fresh.Load());
        return fresh.CaliParam_Horizontal().subType;
    }
    // Only the sub-type changes; the other fields of the record are written back as they were.
    static void StoreSubType(int subType)
    {
        SCaliParam_Horizontal param = GC_Helper::CaliConfig_Horizon().CaliParam_Horizontal();
        param.subType = subType;
        ASSERT_TRUE(GC_Helper::CaliConfig_Horizon().CaliParam_Horizontal_Set(param, true));
    }
    // One head per group (group 0 head 0: units 1 to 4, group 1 head 0: units 5 to 8), or one head.
    static void Layout_Set(bool twoGroups, bool oneHead = false)
    {
        std::vector<SActualHeadUnit> units = GC_Helper::ActualHeadLayout().ItemInfo_list();
        // Keeps only head 0 of group 0. This works from the default layout and also after the
        // two-group one, where units 5 to 8 sit in group 1.
        if (oneHead)
            std::erase_if(units, [](const SActualHeadUnit& unit) { return unit.headIndex != 0 || unit.groupIndex != 0; });
        // Head 1 becomes head 0 of group 1, with unit ids, order and labels kept: unit 5 moves
        // from group 0, head 1 to group 1, head 0.
        for (SActualHeadUnit& unit : units)
            if (twoGroups && unit.headIndex == 1)
                unit = SActualHeadUnit{1, 0, unit.unitIndex, unit.unitId, unit.label};
        ASSERT_TRUE(GC_Helper::ActualHeadLayout().ItemInfo_list_Set(units, false));
    }

    UiTestKit::HostWindow m_window{1400, 900};
    Cali_Horizon_Control* m_page = nullptr;
};
} // namespace

TEST_F(HorizonPage, SubTypeListsAndTheStoredSubType)
{
    {
        SCOPED_TRACE("two heads, stored 2");
        StoreSubType(2);
        Cali_Horizon_Control* page = Open();
        // The order matters, as other tests pick by position. Sub-type 5 is not offered here and
        // appears only through a given list.
        EXPECT_EQ(page->subTypes(), (std::vector<int>{3, 4, 1, 2, 6}));
        EXPECT_NE(dynamic_cast<Cali_Horizon_Unidir_Control*>(page->subControl()), nullptr);
        EXPECT_EQ(page->SubType_Current(), 2);
        EXPECT_EQ(ComboValues(page), (std::vector<int>{3, 4, 1, 2, 6}));
    }
    {
        SCOPED_TRACE("one head per group");
        Layout_Set(true);
        // Heads are counted over all groups, so one head in each of two groups still offers the
        // head sub-types 3 and 4.
        EXPECT_EQ(GC_Helper::ActualHeadLayout().HeadCount(), 2);
        UiTestKit::HostWindow window;
        Cali_Horizon_Control page(window.pmp(), nullptr);
        EXPECT_EQ(page.subTypes(), (std::vector<int>{3, 4, 1, 2, 6}));
    }
    {
        SCOPED_TRACE("one head, stored 3");
        // Starts from the two-group layout left by the block above, as the blocks share one store.
        Layout_Set(false, true);
        StoreSubType(3);
        UiTestKit::HostWindow window;
        Cali_Horizon_Control page(window.pmp(), nullptr);
        EXPECT_EQ(page.subTypes(), (std::vector<int>{1, 2, 6}));
        // The stored 3 is not in the list for one head, so the page falls back to the first entry,
        // 1, and also saves it.
        EXPECT_EQ(page.SubType_Current(), 1);
        EXPECT_NE(dynamic_cast<Cali_Horizon_Unidir_Control*>(page.subControl()), nullptr);
        EXPECT_EQ(StoredSubType(), 1);
    }
}

TEST_F(HorizonPage, GivenListsOfOneEntry)
{
    const std::vector<int> bidir{5};
    Cali_Horizon_Control* page = Open(&bidir);
    // A single entry leaves nothing to choose, so no sub-type combo is made. The one combo beyond
    // those of the bar belongs to the bidirectional page, which has its dot size combo.
    EXPECT_EQ(page->subTypeCombo(), nullptr);
    EXPECT_EQ(UiTestKit::findAll<DuiLib::CComboUI>(page).size(), UiTestKit::findAll<DuiLib::CComboUI>(page->settingBar()).size() + 1);
    EXPECT_NE(dynamic_cast<Cali_Horizon_bidir_Control*>(page->subControl()), nullptr);
    // The sub-type from the list is saved although nobody picked it.
    EXPECT_EQ(StoredSubType(), 5);

    // No page exists for 7: the host stays empty and an error is logged, but the outer page can
    // still be used.
    const std::vector<int> unknown{7};
    settingstest::CErrorLogMark log;
    UiTestKit::HostWindow window;
    Cali_Horizon_Control empty(window.pmp(), &unknown);
    EXPECT_EQ(empty.subControl(), nullptr);
    EXPECT_EQ(empty.subControlHost()->GetCount(), 0);
    EXPECT_TRUE(log.Has("failure")) << log.Text();
}

// Picking the verify page destroys the unit page; a bar change then reaches the verify page only.
TEST_F(HorizonPage, PickingAnotherSubTypeReplacesThePage)
{
    StoreSubType(1);
    Cali_Horizon_Control* page = Open();
    auto* unit = dynamic_cast<Cali_Horizon_Unidir_Control*>(page->subControl());
    ASSERT_NE(unit, nullptr);
    int destroyed = 0;
    // The counter is the only way to see the unit page go; the pointer to it must not be used once
    // another entry is picked.
    unit->OnDestroy += DuiLib::CDelegate([&destroyed](void*) {
        ++destroyed;
        return true;
    });
    // The position counts from 0 in the list 3, 4, 1, 2, 6, so 4 means sub-type 6.
    ASSERT_TRUE(Pick(page->subTypeCombo(), 4)); // 6
    // Pending messages are handled before counting, so a destruction that is put off until then is
    // counted too.
    UiTestKit::pump();
    EXPECT_EQ(destroyed, 1);
    auto* verify = dynamic_cast<Cali_Horizon_Verify_Control*>(page->subControl());
    ASSERT_NE(verify, nullptr);
    EXPECT_EQ(StoredSubType(), 6);
    EXPECT_TRUE(verify->SettingBar_Connected());
    // A bar change reloads the verify page (its step edit shows the stored value again).
    ASSERT_TRUE(UiTestKit::typeAndLeave(verify->edit(0), L"9"));
    // This text is set without leaving the edit and so is not stored. Only a real reload can turn
    // it back into 9; without this line the check would pass even if the signal never arrived.
    verify->edit(0)->SetText(L"123");
    ASSERT_TRUE(page->settingBar()->On_UIData_Changed());
    EXPECT_EQ(verify->edit(0)->GetText().str(), L"9");
    EXPECT_EQ(destroyed, 1);
}

TEST_F(HorizonPage, RefusedStoreStillShowsTheChosenPage)
{
    StoreSubType(1);
    Cali_Horizon_Control* page = Open();
    // The refusal starts after the page is open, so that only the store made by the pick is hit.
    wendlecot_test::RecordSet_Refuse("SCaliParam_Horizontal");
    settingstest::CErrorLogMark log;
    ASSERT_TRUE(Pick(page->subTypeCombo(), 3)); // 2
    wendlecot_test::RecordSet_Refuse("");
    // Logged in the page's store and in its change handler.
    EXPECT_EQ(log.Count("failure: sub-type 2"), 1u) << log.Text();
    EXPECT_EQ(log.Count("failure: store the sub-type"), 1u) << log.Text();
    // The page follows the user's choice while the file keeps 1, so reopening it would bring back
    // the old sub-type.
    EXPECT_EQ(page->SubType_Current(), 2);
    EXPECT_NE(dynamic_cast<Cali_Horizon_Unidir_Control*>(page->subControl()), nullptr);
    EXPECT_EQ(StoredSubType(), 1);
}

TEST_F(HorizonPage, UnitPageGrowthReachesHostRootAndPage)
{
    StoreSubType(1);
    Cali_Horizon_Control* page = Open();
    // The sizes are taken before the toggle, as the bar has to stay the same while everything
    // around the unit page grows.
    const SIZE bar{page->settingBar()->GetFixedWidth(), page->settingBar()->GetFixedHeight()};
    const int width = page->GetFixedWidth();
    auto* unit = dynamic_cast<Cali_Horizon_Unidir_Control*>(page->subControl());
    ASSERT_NE(unit, nullptr);
    // The check box is looked up by its text, joined from local strings so that the lookup follows
    // the language in use.
    const std::wstring headText = UiTestKit::localString(20) + L" " + UiTestKit::localString(485) + L" " +
                                  UiTestKit::localString(448) + L" " + UiTestKit::localString(498) + L" " +
                                  UiTestKit::localString(186);
    ASSERT_TRUE(UiTestKit::toggle(UiTestKit::find<CheckBoxUI_Custom>(unit, headText)));
    // Guards the two comparisons below, which would also hold if no size had been set at all.
    EXPECT_GT(unit->GetFixedWidth(), 0);
    EXPECT_EQ(page->subControlHost()->GetFixedWidth(), unit->GetFixedWidth());
    EXPECT_EQ(page->subControlHost()->GetFixedHeight(), unit->GetFixedHeight());
    EXPECT_GT(page->GetFixedWidth(), width);
    // The new size is passed outwards from the unit page to its host, then to the root grid and
    // the page. A level left out would cut off the added columns.
    EXPECT_EQ(page->rootGrid()->GetFixedWidth(), page->GetFixedWidth());
    EXPECT_EQ(page->settingBar()->GetFixedWidth(), bar.cx);
    EXPECT_EQ(page->settingBar()->GetFixedHeight(), bar.cy);
    UiTestKit::pump();
    UiTestKit::expectGeometryValid(page);
}

TEST_F(HorizonPage, PrintOnTheHeadPageStoresRepresentativesAndQueuesPattern12)
{
    StoreSubType(3);
    Cali_Horizon_Control* page = Open();
    auto* head = dynamic_cast<Cali_Horizon_Unidir_Head_Control*>(page->subControl());
    ASSERT_NE(head, nullptr);
    ASSERT_EQ(head->itemParam_list().size(), 1u);
    // The test ticks nothing first, so the row has to be selected from the moment the page opens.
    ASSERT_TRUE(UiTestKit::click(UiTestKit::find<DuiLib::CButtonUI>(head, UiTestKit::localString(339))));
    CSerialize_CaliConfig_Horizon fresh;
    ASSERT_TRUE(fresh.Load());
    // Only the unit id that stands for the head is saved, not the ids of all its units.
    EXPECT_EQ(fresh.SelectedUnitIdList(), (std::vector<int32_t>{head->itemParam_list()[0].unitId}));
    const std::shared_ptr<PrintElement_Base> queued = pagetest::HoldingQueue().Next();
    ASSERT_NE(queued, nullptr);
    EXPECT_EQ(queued->PrintType_Get(), EPrintType::Pattern_Horizontal);
}

TEST_F(HorizonPage, TreeGeometryAndShots)
{
    // 0 is no sub-type but marks the pass with a list of one entry, which shows the bidirectional
    // page without the combo. The pass for 5 shows the same sub-page with the full list.
    for (const int subType : {1, 2, 3, 4, 5, 6, 0})
    {
        SCOPED_TRACE(subType);
        const std::vector<int> bidir{5};
        const std::vector<int> all{3, 4, 1, 2, 5, 6};
        // Both vectors are declared before the window and the page, so the pointer stays valid as
        // long as they live.
        const std::vector<int>* list = subType == 0 ? &bidir : &all;
        // The wanted sub-type is stored first because the page takes its starting sub-page from
        // there.
        StoreSubType(subType == 0 ? 5 : subType);
        const std::string state = subType == 0 ? "list5" : std::to_string(subType);
        EXPECT_UI_TREE_GOLDEN("Cali_Horizon_Control_" + state,
                              [list](DuiLib::CPaintManagerUI& pm) { return new Cali_Horizon_Control(&pm, list); });
        const UiTestKit::WordsShown words;
        UiTestKit::HostWindow window(1400, 900);
        auto* page = new Cali_Horizon_Control(window.pmp(), list);
        window.add(page);
        window.show();
        UiTestKit::pump();
        UiTestKit::expectGeometryValid(page);
        UiTestKit::shot(page, "Cali_Horizon_Control", state);
        // The stores are loaded anew after each pass, so the next one does not start from what
        // this page left in memory.
        GC_Helper::Store_Reload();
    }
}
