// The group space page on a test host: one row per head group after the first, labelled with the
// operator's unit; an edit opened by its box; distances in the operator's unit stored in mm, none
// for an edit left as shown; an unreadable distance, a refused store, a text that is no number, a
// sender of no row; the tree and a shot.
#include <gtest/gtest.h>

#include <filesystem>

#include "CSerialize_ActualHeadLayout.h"
#include "CSerialize_OptionBasic.h"
#include "CaliPageTestHost.h"
#include "Cali_Setting_GroupSpace_Control.h"
#include "CheckBoxUI_Custom.h"
#include "EGeneralUnit.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GCSerialize_Base.h"
#include "GeneralUnitHelper.h"
#include "GridLayoutUI.h"
#include "GroupBoxUI_Custom.h"
#include "Kelmarsh.h"
#include "SettingsTestSupport.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

namespace
{
// The usb3-cali heads spread over the given group indexes, one unit each.
void GroupSpace_Groups(const std::vector<int32_t>& groups)
{
    std::vector<SActualHeadUnit> units;
    for (size_t i = 0; i < groups.size(); ++i)
        units.push_back(SActualHeadUnit{groups[i], 0, 0, static_cast<int32_t>(i + 1), L"H"});
    ASSERT_TRUE(GC_Helper::ActualHeadLayout().ItemInfo_list_Set(units, true));
}

double GroupSpace_Stored(int k)
{
    CSerialize_ActualHeadLayout fresh;
    EXPECT_TRUE(fresh.Load());
    double mm = -1.0;
    EXPECT_TRUE(fresh.GroupSpace_mm_Get(k, mm));
    return mm;
}

class GroupSpace : public calipagetest::CaliPage
{
protected:
    void TearDown() override
    {
        Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter);
        CaliPage::TearDown();
    }
    Cali_Setting_GroupSpace_Control* Open(UiTestKit::HostWindow& window)
    {
        auto* page = new Cali_Setting_GroupSpace_Control(window.pmp());
        window.add(page);
        window.show();
        return page;
    }
    static std::filesystem::path Layout_File() { return settingstest::SettingsFolder() / "ActualHeadLayout.xml"; }
    UiTestKit::HostWindow m_window{900, 600};
};
} // namespace

TEST_F(GroupSpace, OneGroupShowsTheTitleOnly)
{
    GroupSpace_Groups({0, 0});
    Cali_Setting_GroupSpace_Control* page = Open(m_window);
    EXPECT_EQ(page->titleLabel()->GetText().str(), L"S186 S196 S183 S410");
    EXPECT_EQ(page->groupBox(), nullptr);
    EXPECT_TRUE(page->rows().empty());
    EXPECT_EQ(page->grid()->DataCount(), 1);
}

// Group 1 against 2 and 3, the unit's abbreviation in each label; a row's edit opens with its box
// and closes again without touching the stored value.
TEST_F(GroupSpace, ThreeGroupsTwoRowsOpenedByTheirBoxes)
{
    GroupSpace_Groups({0, 1, 2});
    ASSERT_TRUE(GC_Helper::ActualHeadLayout_GroupSpace_mm_Set(1, 5.0));
    Cali_Setting_GroupSpace_Control* page = Open(m_window);
    ASSERT_EQ(page->rows().size(), 2u);
    ASSERT_NE(page->groupBox(), nullptr);
    EXPECT_EQ(page->groupBox()->GetText().str(), page->titleLabel()->GetText().str());
    for (int k = 1; k <= 2; ++k)
    {
        const auto& row = page->rows()[static_cast<size_t>(k - 1)];
        EXPECT_EQ(row.index, k);
        EXPECT_EQ(row.checkBox->GetText().str(),
                  GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(L"S183_1 - S183_" + std::to_wstring(k + 1)));
        EXPECT_FALSE(row.checkBox->GetCheck());
        EXPECT_FALSE(row.edit->IsEnabled());
    }
    EXPECT_EQ(page->rows()[0].edit->GetText().str(), L"5.0000");

    const auto& row = page->rows()[0];
    ASSERT_TRUE(UiTestKit::toggle(row.checkBox));
    EXPECT_TRUE(row.edit->IsEnabled());
    EXPECT_FALSE(page->rows()[1].edit->IsEnabled());
    ASSERT_TRUE(UiTestKit::toggle(row.checkBox));
    EXPECT_FALSE(row.edit->IsEnabled());
    EXPECT_EQ(GroupSpace_Stored(1), 5.0);
}

// 10 mm shows as 0.3937 in; left as shown nothing is stored (the file not even written), so the 10 mm
// stay exact; 0.5 typed is stored as 12.7 mm and shown 0.5000 on reopening.
TEST_F(GroupSpace, InchesStoredInMillimetresAndAnEditLeftAsShown)
{
    GroupSpace_Groups({0, 1});
    ASSERT_TRUE(GC_Helper::ActualHeadLayout_GroupSpace_mm_Set(1, 10.0));
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    Cali_Setting_GroupSpace_Control* page = Open(m_window);
    const auto& row = page->rows()[0];
    EXPECT_EQ(row.edit->GetText().str(), L"0.3937");
    ASSERT_TRUE(UiTestKit::toggle(row.checkBox));

    std::filesystem::remove(Layout_File());
    ASSERT_TRUE(UiTestKit::typeAndLeave(row.edit, L"0.3937"));
    EXPECT_FALSE(std::filesystem::exists(Layout_File()));
    double mm = 0.0;
    ASSERT_TRUE(GC_Helper::ActualHeadLayout_GroupSpace_mm_Get(1, mm));
    EXPECT_EQ(mm, 10.0);

    ASSERT_TRUE(UiTestKit::typeAndLeave(row.edit, L"0.5"));
    EXPECT_NEAR(GroupSpace_Stored(1), 12.7, 1e-5);
    UiTestKit::HostWindow again(900, 600);
    EXPECT_EQ(Open(again)->rows()[0].edit->GetText().str(), L"0.5000");
}

// Groups 1, 2 and 4: the distance of group 3 cannot be read, so the rows end before it.
TEST_F(GroupSpace, UnreadableDistanceEndsTheRows)
{
    GroupSpace_Groups({0, 1, 3});
    settingstest::CErrorLogMark log;
    Cali_Setting_GroupSpace_Control* page = Open(m_window);
    EXPECT_TRUE(log.Has("failure")) << log.Text();
    ASSERT_EQ(page->rows().size(), 1u);
    EXPECT_EQ(page->rows()[0].index, 1);
}

// A refused store keeps the typed text; a text that is no number stores 0; a sender that is no
// row's edit is refused without a word.
TEST_F(GroupSpace, RefusedNotANumberAndForeignSender)
{
    GroupSpace_Groups({0, 1});
    ASSERT_TRUE(GC_Helper::ActualHeadLayout_GroupSpace_mm_Set(1, 4.0));
    Cali_Setting_GroupSpace_Control* page = Open(m_window);
    const auto& row = page->rows()[0];
    ASSERT_TRUE(UiTestKit::toggle(row.checkBox));
    {
        wendlecot_test::RecordSet_Refuse("SGroupSpace_mm");
        settingstest::CErrorLogMark log;
        ASSERT_TRUE(UiTestKit::typeAndLeave(row.edit, L"3"));
        wendlecot_test::RecordSet_Refuse("");
        EXPECT_TRUE(log.Has("failure: store distance 1")) << log.Text();
        EXPECT_EQ(row.edit->GetText().str(), L"3");
        EXPECT_EQ(GroupSpace_Stored(1), 4.0);
    }
    ASSERT_TRUE(UiTestKit::typeAndLeave(row.edit, L"nan"));
    EXPECT_EQ(GroupSpace_Stored(1), 0.0);

    auto* stranger = EditUI_Custom::create_instance(m_window.pmp());
    m_window.add(stranger);
    settingstest::CErrorLogMark log;
    EXPECT_FALSE(page->control_GroupSpace_valueChanged(stranger));
    EXPECT_FALSE(page->control_GroupSpace_valueChanged(nullptr));
    EXPECT_FALSE(log.Has("failure")) << log.Text();
    EXPECT_TRUE(UiTestKit::modalsSeen().empty());
}

TEST_F(GroupSpace, TreeGeometryAndShot)
{
    GroupSpace_Groups({0, 1, 2});
    ASSERT_TRUE(GC_Helper::ActualHeadLayout_GroupSpace_mm_Set(1, 62.5));
    ASSERT_TRUE(GC_Helper::ActualHeadLayout_GroupSpace_mm_Set(2, 125.0));
    EXPECT_UI_TREE_GOLDEN("Cali_Setting_GroupSpace_Control",
                          [](DuiLib::CPaintManagerUI& pm) -> DuiLib::CControlUI* { return new Cali_Setting_GroupSpace_Control(&pm); });
    const UiTestKit::WordsShown words;
    Cali_Setting_GroupSpace_Control* page = Open(m_window);
    ASSERT_TRUE(UiTestKit::toggle(page->rows()[1].checkBox));
    UiTestKit::pump();
    UiTestKit::expectGeometryValid(m_window.root());
    UiTestKit::shot(page, "Cali_Setting_GroupSpace_Control", "three_groups_one_ticked");
}
