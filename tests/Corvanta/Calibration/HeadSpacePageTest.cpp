// The horizontal and the vertical head spacing pages: the distances of every head from the
// reference head in the operator's unit, the checked heads, a changed distance written to all of a
// head's units or to none, an edit left as shown writing nothing, and the vertical page's Reset.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "ButtonUI_Custom.h"
#include "CSerialize_ColorGroup.h"
#include "CSerialize_CaliInfo_Vertical.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_OptionBasic.h"
#include "Cali_Setting_HeadSpaceH_Control.h"
#include "Cali_Setting_HeadSpaceV_Control.h"
#include "EGeneralUnit.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GCSerialize_Base.h"
#include "GridLayoutUI.h"
#include "HeadSpaceTestHost.h"
#include "Kelmarsh.h"
#include "SettingsTestSupport.h"
#include "UiTestKit.h"

using namespace headspacetest;

namespace
{
// Drives a head spacing page in a shown window, records the actions it raises and reads its rows,
// so that a test can act on the page and then compare the rows with the store in memory and on
// disk. The horizontal tests look at the units' x positions, the vertical ones at the units'
// stored offsets, and both measure from head A. A toggled box raises action 1 and a written
// distance action 2. Stored data has to be in place before the page is built, since the rows are
// filled by its constructor. Tests that need several pages in turn build window and page
// themselves instead of calling Open.
template <class TPage>
class HeadSpacePage : public HeadSpace
{
protected:
    // The listener is connected before the page is added and shown, so an action raised while it
    // is being shown would land in m_actions too. Call it once per test: m_page and the recorded
    // actions belong to a single page.
    TPage* Open()
    {
        m_page = new TPage(m_window.pmp());
        m_page->connect_RunAction([this](int action, TPage* sender, void*) {
            EXPECT_EQ(sender, m_page);
            m_actions.push_back(action);
            return true;
        });
        m_window.add(m_page);
        m_window.show();
        return m_page;
    }
    std::vector<std::wstring> Labels() const
    {
        std::vector<std::wstring> texts;
        for (const auto& row : m_page->items())
            texts.push_back(row.checkBox->GetText().str());
        return texts;
    }
    // Reads the edits' texts at the time of the call, so after a write or a reset it gives what
    // the page shows now and not what it was built with.
    std::vector<std::wstring> Values() const
    {
        std::vector<std::wstring> texts;
        for (const auto& row : m_page->items())
            texts.push_back(row.edit->GetText().str());
        return texts;
    }
    std::vector<std::wstring> Selected() const
    {
        // The list starts with a name that is no head, so a page that appended to the caller's
        // list instead of replacing it would show up in the comparison.
        std::vector<std::wstring> names{L"unset"};
        EXPECT_TRUE(m_page->headName_list_selected(names));
        return names;
    }
    // Checks the row's box (its edit is then enabled) and forgets the action it raised.
    void Check(size_t row)
    {
        // A failing ASSERT leaves only this helper, not the test that called it; the test then
        // runs on with the row's edit still disabled.
        ASSERT_TRUE(UiTestKit::toggle(m_page->items().at(row).checkBox));
        // Toggling has just recorded action 1. Clearing it lets the tests compare m_actions with
        // the writes alone, for example {2} after one typed distance.
        m_actions.clear();
    }
    DuiLib::CEditUI* Edit(size_t row) const { return m_page->items().at(row).edit; }

    UiTestKit::HostWindow m_window{900, 600};
    TPage* m_page = nullptr;
    std::vector<int> m_actions;
};

using HorizontalSpace = HeadSpacePage<Cali_Setting_HeadSpaceH_Control>;
using VerticalSpace = HeadSpacePage<Cali_Setting_HeadSpaceV_Control>;
using Texts = std::vector<std::wstring>;
using Doubles = std::vector<double>;

double headSpacePage_StoredOffset(int unitId)
{
    return headaligntest::StoredOffset(unitId);
}
} // namespace

// Head B's first unit stands at 110 mm and the reference's at 100 mm, which gives 10.0000, or 10 /
// 25.4 = 0.3937 in inches. Head C's unit at 90 mm lies on the other side and gives the same
// figures with a minus sign.
TEST_F(HorizontalSpace, RowsShowEachHeadsDistanceInTheCurrentUnit)
{
    const struct
    {
        EGeneralUnit unit;
        Texts values;
    } cases[] = {{EGeneralUnit::Millimeter, {L"10.0000", L"-10.0000"}}, {EGeneralUnit::Inch, {L"0.3937", L"-0.3937"}}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.unit));
        // The unit is set before the page is built, and each case gets a page of its own, so
        // labels and values are both formed in the unit under test.
        ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(c.unit));
        UiTestKit::HostWindow window;
        auto* page = new Cali_Setting_HeadSpaceH_Control(window.pmp());
        window.add(page);
        window.show();
        ASSERT_EQ(page->items().size(), 2u);
        for (size_t i = 0; i < 2; ++i)
        {
            EXPECT_EQ(page->items()[i].checkBox->GetText().str(), RowLabel(i == 0 ? L"B" : L"C"));
            EXPECT_EQ(page->items()[i].edit->GetText().str(), c.values[i]);
            EXPECT_FALSE(page->items()[i].checkBox->GetCheck());
            EXPECT_FALSE(page->items()[i].edit->IsEnabled());
        }
        // The page takes its fixed size from the grid's preferred size; the tab that hosts the
        // page relies on these fixed sizes to reserve its room.
        EXPECT_EQ(page->GetFixedWidth(), page->grid()->PreferredContainerSize().cx);
        EXPECT_EQ(page->GetFixedHeight(), page->grid()->PreferredContainerSize().cy);
        UiTestKit::expectGeometryValid(window.root());
    }
    EXPECT_NE(RowLabel(L"B"), L"A - B") << "the label carries the unit";
}

// With a single head there is a reference but nothing to measure against it, and with no head not
// even a reference. Both give an empty frame, and what tells them apart is the result of
// headName_list_selected.
TEST_F(HorizontalSpace, OneHeadOrNoneGivesTheFramedEmptyGrid)
{
    for (const bool none : {false, true})
    {
        SCOPED_TRACE(none);
        if (none)
            ASSERT_TRUE(GC_Helper::ActualHeadLayout().ItemInfo_list_Set({}, false));
        else
            Layout_Store({{0, L"A", {1, 2, 3}}});
        UiTestKit::HostWindow window;
        auto* page = new Cali_Setting_HeadSpaceH_Control(window.pmp());
        window.add(page);
        window.show();
        EXPECT_TRUE(page->items().empty());
        EXPECT_EQ(page->valueGrid(), nullptr);
        ASSERT_NE(page->grid(), nullptr);
        EXPECT_EQ(page->grid()->DataCount(), 0);
        EXPECT_GT(page->GetFixedWidth(), 0) << "the frame's margins";
        std::vector<std::wstring> names;
        // One head gives true, as the reference head is known even though no row can be checked;
        // an empty layout gives false.
        EXPECT_EQ(page->headName_list_selected(names), !none);
    }
}

// The list holds the checked heads in row order with the reference head A at its end, whichever
// box was checked last. Each toggle, on or off, raises action 1, so four toggles leave four
// entries.
TEST_F(HorizontalSpace, CheckedHeadsAndTheReferenceHead)
{
    Open();
    EXPECT_EQ(Selected(), Texts{});
    ASSERT_TRUE(UiTestKit::toggle(m_page->items()[0].checkBox));
    EXPECT_TRUE(Edit(0)->IsEnabled());
    // Checking B must not open C's edit: a row's edit follows its own box only.
    EXPECT_FALSE(Edit(1)->IsEnabled());
    EXPECT_EQ(m_actions, std::vector<int>{1});
    EXPECT_EQ(Selected(), (Texts{L"B", L"A"}));
    ASSERT_TRUE(UiTestKit::toggle(m_page->items()[1].checkBox));
    EXPECT_EQ(Selected(), (Texts{L"B", L"C", L"A"}));
    ASSERT_TRUE(UiTestKit::toggle(m_page->items()[0].checkBox));
    ASSERT_TRUE(UiTestKit::toggle(m_page->items()[1].checkBox));
    EXPECT_FALSE(Edit(0)->IsEnabled());
    EXPECT_EQ(m_actions, (std::vector<int>{1, 1, 1, 1}));
    // The reference head is not added to an empty list.
    EXPECT_EQ(Selected(), Texts{});
}

// The new x of a unit is the x of the reference head's unit at the same place plus the distance:
// 100 + 12, 120 + 12 and 140 + 12. Units 5 and 6 start at 130.2 and 150.4, so moving the head by
// the 2 mm difference would give 132.2 and 152.4 instead; the write sets the distance for every
// unit and so levels these deviations.
TEST_F(HorizontalSpace, TypedDistanceMovesEveryUnitOfTheHead)
{
    Open();
    Check(0);
    ASSERT_TRUE(UiTestKit::typeAndLeave(Edit(0), L"12"));
    EXPECT_EQ(X_InMemory({4, 5, 6}), (Doubles{112.0, 132.0, 152.0}));
    EXPECT_EQ(X_InFile({4, 5, 6}), (Doubles{112.0, 132.0, 152.0}));
    // The reference head and head C keep their places, so the write stays within the edited head.
    EXPECT_EQ(X_InFile({1, 2, 3, 7}), (Doubles{100.0, 120.0, 140.0, 90.0}));
    EXPECT_EQ(m_actions, std::vector<int>{2});
    // Shown as stored, in its form.
    EXPECT_EQ(Edit(0)->GetText().str(), L"12.0000");

    // A text that is no number is a distance of 0.
    ASSERT_TRUE(UiTestKit::typeAndLeave(Edit(0), L"abc"));
    // With a distance of 0 the head's units take exactly the x positions of units 1, 2 and 3.
    EXPECT_EQ(X_InFile({4, 5, 6}), (Doubles{100.0, 120.0, 140.0}));
    EXPECT_EQ(m_actions, (std::vector<int>{2, 2}));
}

// The shown text is rounded: 0.3937 in is 9.99998 mm, not 10. Writing it back would shift unit 4 a
// little and also replace the 0.2 and 0.4 mm deviations of units 5 and 6, so leaving an untouched
// edit has to count as no change.
TEST_F(HorizontalSpace, EditLeftAsShownWritesNothing)
{
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    Open();
    Check(0);
    ASSERT_EQ(Edit(0)->GetText().str(), L"0.3937");
    const auto file = settingstest::SettingsFolder() / "CartUnit.xml";
    // With the file gone, a save of any content would create it again, which makes even a write of
    // equal values visible.
    std::filesystem::remove(file);
    settingstest::CErrorLogMark log;
    ASSERT_TRUE(UiTestKit::typeAndLeave(Edit(0), L"0.3937"));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(m_actions.empty());
    EXPECT_EQ(X_InMemory({4, 5, 6}), (Doubles{110.0, 130.2, 150.4}));
    // After a write the edit shows the stored value in its form, and stands for it.
    ASSERT_TRUE(UiTestKit::typeAndLeave(Edit(0), L"1"));
    EXPECT_EQ(m_actions, std::vector<int>{2});
    EXPECT_EQ(Edit(0)->GetText().str(), L"1.0000");
    // The text to compare with is renewed by a write: typing 1 showed 1.0000, and leaving that
    // text as it stands adds no second action 2.
    ASSERT_TRUE(UiTestKit::typeAndLeave(Edit(0), L"1.0000"));
    EXPECT_EQ(m_actions, std::vector<int>{2});
    EXPECT_FALSE(log.Has("failure"));
}

// The handler looks for the sender among its rows' edits. A foreign edit, null and a row's check
// box are refused with false but without a failure in the log, since a sender that is not a row's
// edit is no error in the data.
TEST_F(HorizontalSpace, AnEditOfAnotherPageIsNotTheRows)
{
    Open();
    auto* other = EditUI_Custom::create_instance(m_window.pmp());
    m_window.add(other);
    settingstest::CErrorLogMark log;
    EXPECT_FALSE(m_page->control_HeadSpace_valueChanged(other));
    EXPECT_FALSE(m_page->control_HeadSpace_valueChanged(nullptr));
    EXPECT_FALSE(m_page->control_HeadSpace_valueChanged(m_page->items()[0].checkBox));
    EXPECT_FALSE(log.Has("failure"));
    EXPECT_TRUE(m_actions.empty());
}

// A head is written as a whole or not at all, in memory as well as in the file. The cases break
// the write at different points: at a unit in the middle of the head, at a unit without a
// counterpart on the reference head, and at the save once the new values are known.
TEST_F(HorizontalSpace, FailingWriteChangesNoUnit)
{
    const struct
    {
        const char* name;
        void (*fault)();
    } cases[] = {
        {"unit 5 missing", [] { Unit_Remove(5); }},
        {"head C with more units than the reference", [] { Layout_Store({{0, L"A", {1, 2, 3}}, {1, L"B", {4, 5, 6}}, {2, L"C", {7, 8, 9, 10}}}); }},
        {"table not saved", [] { wendlecot_test::Serialize_Refuse(L"CartUnit.xml"); }},
    };
    // Units and layout are kept here and stored again at the start of each case, because the
    // faults change the tables themselves and would otherwise add up.
    const std::vector<SCartUnit> units = GC_Helper::CartUnit().ItemInfo_list();
    const std::vector<SActualHeadUnit> layout = GC_Helper::ActualHeadLayout().ItemInfo_list();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(GC_Helper::CartUnit().ItemInfo_list_Set(units, true));
        ASSERT_TRUE(GC_Helper::ActualHeadLayout().ItemInfo_list_Set(layout, true));
        c.fault();
        UiTestKit::HostWindow window;
        auto* page = new Cali_Setting_HeadSpaceH_Control(window.pmp());
        int written = 0;
        page->connect_RunAction([&written](int action, Cali_Setting_HeadSpaceH_Control*, void*) {
            if (action == 2)
                ++written;
            return true;
        });
        window.add(page);
        window.show();
        // The row is picked by the start of the case's name: the case about head C edits row 1,
        // the others row 0. Renaming that case would send it to head B, where the write goes
        // through and the expected failure does not come.
        const size_t row = std::string(c.name).starts_with("head C") ? 1 : 0;
        ASSERT_EQ(page->items().size(), 2u);
        ASSERT_TRUE(UiTestKit::toggle(page->items()[row].checkBox));
        // Taken after the fault, since the first case has already removed unit 5; the comparison
        // is with the table as the write found it.
        const std::vector<SCartUnit> before = GC_Helper::CartUnit().ItemInfo_list();
        settingstest::CErrorLogMark log;
        page->items()[row].edit->SetText(L"12");
        // The handler is called directly rather than by leaving the edit, to get at its return
        // value.
        EXPECT_FALSE(page->control_HeadSpace_valueChanged(page->items()[row].edit));
        EXPECT_TRUE(log.Has("failure"));
        EXPECT_EQ(GC_Helper::CartUnit().ItemInfo_list(), before);
        EXPECT_EQ(written, 0);
        wendlecot_test::Serialize_Refuse(L"");
        // Unit 5 is left out because the first case has removed it; unit 6 at 150.4 shows that the
        // rest of head B was not moved either.
        EXPECT_EQ(X_InFile({1, 4, 6, 7}), (Doubles{100.0, 110.0, 150.4, 90.0}));
    }
}

// Rows are built in layout order and stop at the first head that cannot be read. The blocks share
// one store, so unit 7 stays removed in the blocks that follow, and each block adds its own change
// to what the one before it left.
TEST_F(HorizontalSpace, UnreadableHeadEndsTheRows)
{
    {
        // Unit 7 (head C) is not on the carriage: B's row stays.
        Unit_Remove(7);
        settingstest::CErrorLogMark log;
        UiTestKit::HostWindow window;
        // Declared after the window, so the page is destroyed first, while the paint manager it
        // was given still exists.
        Cali_Setting_HeadSpaceH_Control page(window.pmp());
        EXPECT_TRUE(log.Has("failure"));
        ASSERT_EQ(page.items().size(), 1u);
        EXPECT_EQ(page.items()[0].headParam.headName, L"B");
    }
    {
        // Head C without units is no head of the layout.
        Layout_Store({{0, L"A", {1, 2, 3}}, {1, L"B", {4, 5, 6}}});
        UiTestKit::HostWindow window;
        Cali_Setting_HeadSpaceH_Control page(window.pmp());
        ASSERT_EQ(page.items().size(), 1u);
    }
    {
        // The reference unit missing: no rows.
        Unit_Remove(1);
        settingstest::CErrorLogMark log;
        UiTestKit::HostWindow window;
        Cali_Setting_HeadSpaceH_Control page(window.pmp());
        EXPECT_TRUE(log.Has("failure"));
        EXPECT_TRUE(page.items().empty());
    }
}

TEST_F(VerticalSpace, DistanceOfPositionsAndOffsets)
{
    Unit_Change(1, [](SCartUnit& unit) { unit.yPos_mm = 50.0; });
    Unit_Change(4, [](SCartUnit& unit) { unit.yPos_mm = 80.0; });
    ASSERT_TRUE(GC_Helper::CaliInfo_Vertical().UnitOffset_list_Set({{1, 0.3}, {4, -0.1}}, true));
    Open();
    EXPECT_EQ(Labels(), (Texts{RowLabel(L"B"), RowLabel(L"C")}));
    // C: 17 mm against 50.3 mm.
    EXPECT_EQ(Values(), (Texts{L"29.6000", L"-33.3000"}));
    EXPECT_FALSE(m_page->items()[0].edit->IsEnabled());
    ASSERT_NE(m_page->resetButton(), nullptr);

    Check(0);
    ASSERT_TRUE(UiTestKit::typeAndLeave(Edit(0), L"30"));
    // The offset is the reference's place plus the distance minus the unit's own position: 50.3 +
    // 30 - 80 = 0.3. It replaces the old -0.1 and is not added to it.
    EXPECT_NEAR(GC_Helper::CaliInfo_Vertical().YOffset_Positive_mm_Get(4), 0.3, 1e-9);
    EXPECT_NEAR(headSpacePage_StoredOffset(4), 0.3, 1e-9);
    // Units 5 and 6 against units 2 (12 mm) and 3 (13 mm), both without offset.
    EXPECT_NEAR(headSpacePage_StoredOffset(5), 12.0 + 30.0 - 15.0, 1e-9);
    EXPECT_NEAR(headSpacePage_StoredOffset(6), 13.0 + 30.0 - 16.0, 1e-9);
    // Compared exactly, without a tolerance: the reference unit's offset must not be calculated
    // anew at all.
    EXPECT_EQ(headSpacePage_StoredOffset(1), 0.3);
    SCartUnit unit;
    ASSERT_TRUE(GC_Helper::CartUnit().ItemInfo_by_UnitId(4, unit));
    EXPECT_EQ(unit.yPos_mm, 80.0);
    EXPECT_EQ(m_actions, std::vector<int>{2});
    EXPECT_EQ(Edit(0)->GetText().str(), L"30.0000");

    // A text that is no number puts the head's units level with the reference head's.
    ASSERT_TRUE(UiTestKit::typeAndLeave(Edit(0), L"abc"));
    EXPECT_NEAR(headSpacePage_StoredOffset(4), 0.3 + 50.0 - 80.0, 1e-9);
    EXPECT_NEAR(headSpacePage_StoredOffset(5), 12.0 - 15.0, 1e-9);
    EXPECT_EQ(m_actions, (std::vector<int>{2, 2}));
}

// Unit 4 lies 3.123456 mm from unit 1, shown as 0.1230 in, and that text read back is 3.1242 mm. A
// write on leaving the edit would therefore turn the offset 0.123456 into about 0.1242.
TEST_F(VerticalSpace, EditLeftAsShownWritesNothing)
{
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    ASSERT_TRUE(GC_Helper::CaliInfo_Vertical().UnitOffset_list_Set({{4, 0.123456}}, true));
    Open();
    Check(0);
    const std::wstring shown = Edit(0)->GetText().str();
    const auto file = settingstest::SettingsFolder() / "CaliInfo_Vertical.xml";
    std::filesystem::remove(file);
    ASSERT_TRUE(UiTestKit::typeAndLeave(Edit(0), shown));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(m_actions.empty());
    EXPECT_EQ(GC_Helper::CaliInfo_Vertical().YOffset_Positive_mm_Get(4), 0.123456);
}

// Reset asks first, and only the answer S297 carries it out; the two other ways out of the
// question leave offsets and rows alone and raise no action.
TEST_F(VerticalSpace, ResetOnlyOnOk)
{
    CColorGroupInfo group;
    ASSERT_TRUE(GC_Helper::Pattern_ColorGroupInfo(group));
    // Stores a head overlap beside the unit offset. Without it the overlap list would be empty
    // from the start, and the check after the reset would say nothing about how far the reset
    // reaches.
    ASSERT_TRUE(GC_Helper::OverlapNozzles_Head_Update(group, 2, 1, 4.0, false, true));
    ASSERT_TRUE(GC_Helper::CaliInfo_Vertical().UnitOffset_list_Set({{4, 2.5}}, true));
    Open();
    EXPECT_EQ(Values()[0], L"5.5000");
    for (const wchar_t* button : {L"S52", L"MessageBoxUI_Close"})
    {
        Answer(button);
        ASSERT_TRUE(UiTestKit::click(m_page->resetButton()));
        EXPECT_EQ(headSpacePage_StoredOffset(4), 2.5) << button;
        EXPECT_TRUE(m_actions.empty());
    }
    Answer(L"S297");
    ASSERT_TRUE(UiTestKit::click(m_page->resetButton()));
    const std::pair<std::wstring, std::wstring> asked{L"Tips", L"S370?"};
    // One entry for each of the three clicks: the question is asked every time, also when the
    // answer then changes nothing.
    EXPECT_EQ(m_asked, (std::vector<std::pair<std::wstring, std::wstring>>{asked, asked, asked}));
    CSerialize_CaliInfo_Vertical fresh;
    ASSERT_TRUE(fresh.Load());
    EXPECT_TRUE(fresh.UnitOffset_list().empty());
    EXPECT_TRUE(fresh.HeadOverlap_list().empty()) << "the whole vertical calibration";
    // Without offsets the bare positions are left, so head B goes from 5.5 back to 3 mm: the reset
    // takes off the 2.5 mm and refills the rows of the open page.
    EXPECT_EQ(Values(), (Texts{L"3.0000", L"6.0000"}));
    EXPECT_EQ(m_actions, std::vector<int>{2});
}

// There is no distance to edit with one head, but its units can still have stored offsets, so the
// page keeps the button that clears them.
TEST_F(VerticalSpace, OneHeadHasOnlyReset)
{
    Layout_Store({{0, L"A", {1, 2, 3}}});
    ASSERT_TRUE(GC_Helper::CaliInfo_Vertical().UnitOffset_list_Set({{1, 2.5}}, true));
    Open();
    EXPECT_TRUE(m_page->items().empty());
    EXPECT_EQ(m_page->valueGrid(), nullptr);
    ASSERT_EQ(m_page->grid()->DataCount(), 1);
    EXPECT_EQ(m_page->grid()->GetItemAt(0), m_page->resetButton());
    Answer(L"S297");
    ASSERT_TRUE(UiTestKit::click(m_page->resetButton()));
    EXPECT_EQ(headSpacePage_StoredOffset(1), 0.0);
    EXPECT_EQ(m_actions, std::vector<int>{2});
    UiTestKit::expectGeometryValid(m_window.root());
}

// Unit 5's offset is the largest double plus 7 minus the lowest one, which overflows to infinity.
// Unit 4 comes before it with a finite offset of 11 + 7 - 14 = 4, so the test can tell whether
// that one is taken back to 0.5.
TEST_F(VerticalSpace, RefusedOffsetPutsBackTheUnitsBeforeIt)
{
    // Unit 5's offset comes out infinite (reference unit 2 far down, unit 5 far up): refused.
    Unit_Change(2, [](SCartUnit& unit) { unit.yPos_mm = std::numeric_limits<double>::max(); });
    Unit_Change(5, [](SCartUnit& unit) { unit.yPos_mm = -std::numeric_limits<double>::max(); });
    ASSERT_TRUE(GC_Helper::CaliInfo_Vertical().UnitOffset_list_Set({{4, 0.5}}, true));
    Open();
    Check(0);
    settingstest::CErrorLogMark log;
    Edit(0)->SetText(L"7");
    EXPECT_FALSE(m_page->control_HeadSpace_valueChanged(Edit(0)));
    EXPECT_TRUE(log.Has("failure"));
    // The whole list is compared, so an entry left behind for unit 5 or 6 would fail as well as a
    // changed one for unit 4.
    EXPECT_EQ(GC_Helper::CaliInfo_Vertical().UnitOffset_list(), (std::vector<SCaliVertical_UnitOffset>{{4, 0.5}}));
    EXPECT_EQ(headSpacePage_StoredOffset(4), 0.5);
    EXPECT_TRUE(m_actions.empty());

    // More units than the reference head, or a refused save: nothing changes either.
    for (const bool refuseSave : {false, true})
    {
        SCOPED_TRACE(refuseSave);
        if (refuseSave)
        {
            // Finite positions again, so that the offsets for head B can be calculated and the
            // refused save is the one thing left to fail.
            Unit_Change(2, [](SCartUnit& unit) { unit.yPos_mm = 12.0; });
            Unit_Change(5, [](SCartUnit& unit) { unit.yPos_mm = 15.0; });
            wendlecot_test::Serialize_Refuse(L"CaliInfo_Vertical.xml");
        }
        else
            Layout_Store({{0, L"A", {1, 2, 3}}, {1, L"B", {4, 5, 6}}, {2, L"C", {7, 8, 9, 10}}});
        UiTestKit::HostWindow window;
        auto* page = new Cali_Setting_HeadSpaceV_Control(window.pmp());
        window.add(page);
        window.show();
        // In the first pass head C is the one with too many units, in the second head B is edited;
        // B's three units each have a counterpart, so the four units still stored for C do not
        // matter there.
        const size_t row = refuseSave ? 0 : 1;
        ASSERT_TRUE(UiTestKit::toggle(page->items().at(row).checkBox));
        page->items()[row].edit->SetText(L"7");
        EXPECT_FALSE(page->control_HeadSpace_valueChanged(page->items()[row].edit));
        EXPECT_EQ(GC_Helper::CaliInfo_Vertical().UnitOffset_list(), (std::vector<SCaliVertical_UnitOffset>{{4, 0.5}}));
        wendlecot_test::Serialize_Refuse(L"");
    }
}
