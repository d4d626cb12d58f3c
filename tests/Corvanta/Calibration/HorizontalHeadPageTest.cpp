// The per-head page of the micro-adjust tab: the representatives by colour, discarded colours and map
// places, the labels of named and unnamed heads (with a first head that has no unit), the row grid,
// Apply by difference, the failed Apply that changes nothing, the copies, Reset, the refused sub-types,
// Print, and its tree with six heads.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <filesystem>
#include <functional>

#include "CSerialize_ActualHeadLayout.h"
#include "CSerialize_CaliConfig_Horizon.h"
#include "CSerialize_CaliInfo_Horizon.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorGroup.h"
#include "CaliPageTestHost.h"
#include "Cali_Horizontal_Unidir_Head_Control.h"
#include "CheckBoxUI_Custom.h"
#include "ECaliHorizonSubType.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GCSerialize_Base.h"
#include "GridLayoutUI.h"
#include "MessageBoxUI.h"
#include "Serialize_MapId.h"
#include "SettingsTestSupport.h"
#include "UiMachineQueue.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using namespace calipagetest;

namespace
{
using HeadPageH = Cali_Horizontal_Unidir_Head_Control;
// These two are the sub-types the page accepts. The Print test reads HeadL2R back from the
// settings as 3, so the number itself is stored and must stay stable.
const ECaliHorizonSubType HeadL2R = ECaliHorizonSubType::Unidir_Head_Left2Right;
const ECaliHorizonSubType HeadR2L = ECaliHorizonSubType::Unidir_Head_Right2Left;

// Fixture for the per-head page. The static helpers rearrange the shared GC_Helper store and must
// run before the page is built; Open then builds the page, and Answer prepares the reply to the
// next box before a click brings it up.
class HeadAlignPage : public CaliPage
{
protected:
    // The result of Initialize goes into m_initialized because an ASSERT cannot be used in a
    // function that returns a value; a test that depends on it asserts the member afterwards. The
    // page is initialized before it joins the window and is shown.
    HeadPageH* Open(ECaliHorizonSubType subType = HeadL2R)
    {
        m_page = new HeadPageH(m_window.pmp());
        m_initialized = m_page->Initialize(subType);
        m_window.add(m_page);
        m_window.show();
        return m_page;
    }
    DuiLib::CButtonUI* Button(const std::wstring& text) { return UiTestKit::find<DuiLib::CButtonUI>(m_page, text); }
    // Turns a string id into the shown text and searches by that, so Button(20) finds the button
    // carrying local string 20.
    DuiLib::CButtonUI* Button(int id) { return Button(UiTestKit::localString(id)); }
    // The layout's units placed anew: (unit id, group, head), in unit-index order per head.
    static void Place(const std::vector<std::array<int, 3>>& places)
    {
        std::vector<SActualHeadUnit> units;
        for (const auto& [id, group, head] : places)
        {
            // The index counts the units already placed on the same group and head, so the order
            // of the list decides it: {3, 0, 1}, {4, 0, 1}, {5, 0, 2} give the indices 0, 1 and 0.
            int index = 0;
            for (const auto& unit : units)
                if (unit.groupIndex == group && unit.headIndex == head)
                    ++index;
            units.push_back(SActualHeadUnit{group, head, index, id, L""});
        }
        ASSERT_TRUE(GC_Helper::ActualHeadLayout().ItemInfo_list_Set(units, false));
    }
    static void Colour_Set(int unitId, int code)
    {
        // The list is edited as a copy and set back whole. An id that no cart unit has changes
        // nothing and still passes.
        std::vector<SCartUnit> cart = GC_Helper::CartUnit().ItemInfo_list();
        for (SCartUnit& unit : cart)
            if (unit.unitId == unitId)
                unit.colorCode = static_cast<EColorCode>(code);
        ASSERT_TRUE(GC_Helper::CartUnit().ItemInfo_list_Set(cart, false));
    }
    // The unit gets another id in every table.
    static void Renumber(int from, int to)
    {
        // The colour group, the cart, the map and the head layout each refer to units by id, so
        // all four must change together; otherwise the renumbered unit would lose its name,
        // colour, map place or head.
        CColorGroupInfo group;
        ASSERT_TRUE(GC_Helper::Pattern_ColorGroupInfo(group));
        for (auto& item : group.Items)
            if (item.unitId == from)
                item.unitId = to;
        ASSERT_TRUE(GC_Helper::ColorGroup().ItemInfo_list_Set({group}, false));
        std::vector<SCartUnit> cart = GC_Helper::CartUnit().ItemInfo_list();
        for (SCartUnit& unit : cart)
            if (unit.unitId == from)
                unit.unitId = to;
        ASSERT_TRUE(GC_Helper::CartUnit().ItemInfo_list_Set(cart, false));
        // The new id takes over the map place of the old one, read here while the old id still has
        // it.
        ASSERT_TRUE(GC_Helper::MapId().MapId_Update(to, GC_Helper::MapId().UnitId_2_MapId(from), false));
        std::vector<SActualHeadUnit> units = GC_Helper::ActualHeadLayout().ItemInfo_list();
        for (SActualHeadUnit& unit : units)
            if (unit.unitId == from)
                unit.unitId = to;
        ASSERT_TRUE(GC_Helper::ActualHeadLayout().ItemInfo_list_Set(units, false));
    }
    // Id and label in the page's own order, so one comparison covers the number of rows, their
    // order and their texts.
    static std::vector<std::pair<int, std::wstring>> Rows(const HeadPageH& page)
    {
        std::vector<std::pair<int, std::wstring>> rows;
        for (const auto& row : page.itemParam_list())
            rows.emplace_back(row.unitId, row.label);
        return rows;
    }
    // The confirmation answered with this button (OK S297, Cancel S52, or the close button).
    void Answer(const std::wstring& button)
    {
        // Must be called before the click that opens the box. The button text is captured by value
        // because the handler runs after Answer has returned and its parameter is gone.
        UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [this, button](UiTestKit::ModalContext& modal) {
            // The text is noted before the box is closed, while the window can still be read.
            if (auto* box = dynamic_cast<MessageBoxUI*>(modal.window()))
                m_asked.push_back(box->Param_Get().text);
            if (button.empty())
                modal.close(1);
            else
                EXPECT_TRUE(modal.clickButton(button));
        });
    }
    // Apply's success box, closed.
    void ExpectSuccess() { Answer(L""); }
    // Texts of the message boxes answered so far, oldest first, confirmations and success boxes
    // alike; back() is the latest, and an empty list means that no box was answered.
    std::vector<std::wstring> m_asked;

    UiTestKit::HostWindow m_window{1400, 800};
    HeadPageH* m_page = nullptr;
    bool m_initialized = false;
};
} // namespace

// The base unit 1 on head 0: the other heads' representatives and labels.
TEST_F(HeadAlignPage, RepresentativesAndLabels)
{
    const struct
    {
        const char* name;
        // Runs before the case's page is initialized, as the page must find the changed store.
        std::function<void()> arrange;
        // Unit id, then the label with "#" for the unit's name.
        std::vector<std::pair<int, std::wstring>> rows;
    } cases[] = {
        {"one head", [] { Place({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}, {7, 0, 0}, {8, 0, 0}}); }, {}},
        {"the machine's two heads", [] {}, {{5, L"#_P2"}}},
        {"no base colour on head 1: its first unit in use",
         [] {
             // With the machine's own data unit 5 represents head 1. Once its colour 13 is
             // discarded, the choice moves on to unit 6, the next one of that head.
             Colour_Set(5, 13);
             ASSERT_TRUE(GC_Helper::CartUnit().discardedColor_list_Set({static_cast<EColorCode>(13)}, false));
         },
         {{6, L"#_P2"}}},
        {"discarded colours only: the last unit, mapped",
         [] {
             // No unit of head 1 is left in use, so its last one, 8, stands in. The expected
             // numbers fit unit id / units per head + 1 in whole numbers: 8 / 4 + 1 = 3, while 5
             // and 6 give 2 and 13 gives 4.
             for (const int id : {5, 6, 7, 8})
                 Colour_Set(id, 13);
             ASSERT_TRUE(GC_Helper::CartUnit().discardedColor_list_Set({static_cast<EColorCode>(13)}, false));
         },
         {{8, L"#_P3"}}},
        {"discarded colours only, the last unit unmapped",
         [] {
             for (const int id : {5, 6, 7, 8})
                 Colour_Set(id, 13);
             ASSERT_TRUE(GC_Helper::CartUnit().discardedColor_list_Set({static_cast<EColorCode>(13)}, false));
             // Map id -1 takes the unit's map place away. Units 5 to 7 keep theirs, yet no row is
             // expected: the page does not look for another unit once the last one has been
             // chosen.
             ASSERT_TRUE(GC_Helper::MapId().MapId_Update(8, -1, false));
         },
         {}},
        {"representative without a map place", [] { ASSERT_TRUE(GC_Helper::MapId().MapId_Update(5, -1, false)); }, {}},
        {"named head",
         [] {
             // Only the record of the representative gets a label. It then stands in front of the
             // unit's name and the P number is dropped.
             std::vector<SActualHeadUnit> units = GC_Helper::ActualHeadLayout().ItemInfo_list();
             for (SActualHeadUnit& unit : units)
                 if (unit.unitId == 5)
                     unit.label = L"H3";
             ASSERT_TRUE(GC_Helper::ActualHeadLayout().ItemInfo_list_Set(units, false));
         },
         {{5, L"H3_#"}}},
        {"unit 13 with four units per head", [] { Renumber(5, 13); }, {{13, L"#_P4"}}},
        // The first head of the layout has no unit: the representative's own head numbers it.
        {"first head without units",
         [] { Place({{1, 1, 0}, {2, 1, 0}, {3, 1, 0}, {4, 1, 0}, {5, 1, 1}, {6, 1, 1}, {7, 1, 1}, {8, 1, 1}}); },
         {{5, L"#_P2"}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        c.arrange();
        // Each case has its own window and page. The page is declared second and so is destroyed
        // before the window whose paint manager it was given.
        UiTestKit::HostWindow window;
        HeadPageH page(window.pmp());
        ASSERT_TRUE(page.Initialize(HeadL2R));
        // Read after arrange, so that a renumbered unit such as 13 is found in the group under its
        // new id.
        CColorGroupInfo group;
        ASSERT_TRUE(GC_Helper::Pattern_ColorGroupInfo(group));
        std::vector<std::pair<int, std::wstring>> expected;
        for (const auto& [unitId, pattern] : c.rows)
        {
            std::wstring name;
            ASSERT_TRUE(GC_Helper::UnitId_2_UnitName(group, unitId, name));
            std::wstring label = pattern;
            // Each pattern needs its "#": without one, find returns npos and replace throws.
            label.replace(label.find(L'#'), 1, name);
            expected.emplace_back(unitId, label);
        }
        EXPECT_EQ(Rows(page), expected);
        // The grid exists exactly when there is a row to show.
        EXPECT_EQ(page.rowGrid() == nullptr, c.rows.empty());
        // Undoes what arrange changed. The case after "one head" arranges nothing and expects the
        // machine's two heads again, so it depends on this.
        GC_Helper::Store_Reload();
    }
}

TEST_F(HeadAlignPage, RefusesTheUnitSubTypes)
{
    // One sub-type of the per-unit page and the bidirectional one; neither belongs to this page.
    for (const ECaliHorizonSubType subType : {ECaliHorizonSubType::Unidir_Unit_Left2Right, ECaliHorizonSubType::Bidir})
    {
        SCOPED_TRACE(static_cast<int>(subType));
        settingstest::CErrorLogMark log;
        UiTestKit::HostWindow window;
        HeadPageH page(window.pmp());
        EXPECT_FALSE(page.Initialize(subType));
        EXPECT_TRUE(log.Has("failure")) << log.Text();
        // A refused page stays empty, with no child controls and no rows left from a half-done
        // start.
        EXPECT_EQ(page.GetCount(), 0);
        EXPECT_TRUE(page.itemParam_list().empty());
    }
}

// Five heads besides the base head: four in the first grid row, one in the second.
TEST_F(HeadAlignPage, FiveHeadsFillTwoGridRows)
{
    Place({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 1}, {5, 0, 2}, {6, 0, 3}, {7, 0, 4}, {8, 0, 5}});
    Open();
    ASSERT_TRUE(m_initialized);
    ASSERT_EQ(m_page->itemParam_list().size(), 5u);
    ASSERT_NE(m_page->rowGrid(), nullptr);
    // Four heads share a grid row, so each takes two of the eight columns.
    EXPECT_EQ(m_page->rowGrid()->ColumnCount(), 8);
    // The positions compared below exist only once the window has processed its layout.
    UiTestKit::pump();
    const auto& rows = m_page->itemParam_list();
    for (size_t i = 1; i < 4; ++i)
        EXPECT_EQ(rows[i].checkBox->GetPos().top, rows[0].checkBox->GetPos().top) << i;
    // The fifth head starts below the first row, at the same left edge as the first head.
    EXPECT_GT(rows[4].checkBox->GetPos().top, rows[0].checkBox->GetPos().bottom);
    EXPECT_EQ(rows[4].checkBox->GetPos().left, rows[0].checkBox->GetPos().left);
}

// Head 1 (units 5 to 8, left to right 5, 1, 3, -3; right to left ten times the id) by its
// representative 5: the stored value typed again changes nothing but rewrites the file; stored + 3
// moves every unit by 3 in this direction alone.
TEST_F(HeadAlignPage, ApplyMovesTheHeadByTheDifference)
{
    Open();
    ASSERT_EQ(m_page->itemParam_list().size(), 1u);
    // This pointer is used again after both Applies, so the test also relies on Apply keeping the
    // value boxes instead of building new ones.
    DuiLib::CEditUI* box = m_page->itemParam_list()[0].edit;
    EXPECT_EQ(EditUI_Custom::EditUI_2_str(box), L"5");
    const auto file = settingstest::SettingsFolder() / "CaliInfo_Horizon.xml";
    // With the file gone, its presence after the click proves a write, although the difference is
    // 5 - 5 = 0 and no value changes.
    std::filesystem::remove(file);
    ExpectSuccess();
    ASSERT_TRUE(UiTestKit::click(Button(20)));
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(m_asked, std::vector<std::wstring>{UiTestKit::localString(432)});
    const int32_t left[] = {5, 1, 3, -3};
    for (int unit = 5; unit <= 8; ++unit)
        EXPECT_EQ(StoredValue(Key(2), unit), (SUnidir_CaliInfo{left[unit - 5], 10 * unit})) << unit;

    // The difference is 8 - 5 = 3, so units 5 to 8 go from 5, 1, 3, -3 to 8, 4, 6, 0. Only unit 5
    // ends at the typed number.
    ASSERT_TRUE(UiTestKit::typeAndLeave(box, L"8"));
    ExpectSuccess();
    ASSERT_TRUE(UiTestKit::click(Button(20)));
    for (int unit = 5; unit <= 8; ++unit)
        EXPECT_EQ(StoredValue(Key(2), unit), (SUnidir_CaliInfo{left[unit - 5] + 3, 10 * unit})) << unit;
    EXPECT_EQ(EditUI_Custom::EditUI_2_str(box), L"8");
    // The base head is not moved.
    EXPECT_EQ(StoredValue(Key(2), 2), (SUnidir_CaliInfo{4, 20}));
}

// The mend: a refused write leaves the object and the file as they were, the typed values shown;
// the repeated Apply moves each unit once.
TEST_F(HeadAlignPage, FailedApplyChangesNothing)
{
    Place({{1, 0, 0}, {2, 0, 0}, {3, 0, 1}, {4, 0, 1}, {5, 0, 2}, {6, 0, 2}, {7, 0, 3}, {8, 0, 3}});
    Open(HeadR2L);
    ASSERT_EQ(m_page->itemParam_list().size(), 3u);
    const auto file = settingstest::SettingsFolder() / "CaliInfo_Horizon.xml";
    // File and object are both recorded, because a refused write must leave both alone.
    const std::string written = settingstest::File_Read(file);
    const auto before = GC_Helper::CaliInfo_Horizon().Entry_list();
    // Representatives 3, 5 and 7 (right to left 30, 50, 70), each moved by 2.
    for (const auto& row : m_page->itemParam_list())
        ASSERT_TRUE(UiTestKit::typeAndLeave(row.edit, std::to_wstring(10 * row.unitId + 2)));
    // The refusal covers just the next click; the last Apply of this test needs the write to
    // succeed.
    wendlecot_test::Serialize_Refuse(L"CaliInfo_Horizon.xml");
    settingstest::CErrorLogMark log;
    ASSERT_TRUE(UiTestKit::click(Button(20)));
    wendlecot_test::Serialize_Refuse(L"");
    EXPECT_TRUE(log.Has("failure")) << log.Text();
    EXPECT_EQ(GC_Helper::CaliInfo_Horizon().Entry_list(), before);
    EXPECT_EQ(settingstest::File_Read(file), written);
    EXPECT_EQ(EditUI_Custom::EditUI_2_str(m_page->itemParam_list()[2].edit), L"72");
    EXPECT_TRUE(m_asked.empty());
    // A unit the difference would carry beyond 32 bits: refused, nothing changed.
    ASSERT_TRUE(GC_Helper::CaliInfo_Horizon().Unidir_CaliInfo_Set(Key(2), 4, {0, INT32_MAX}, false));
    const auto withMax = GC_Helper::CaliInfo_Horizon().Entry_list();
    ASSERT_TRUE(UiTestKit::click(Button(20)));
    EXPECT_EQ(GC_Helper::CaliInfo_Horizon().Entry_list(), withMax);
    // Gives unit 4 its starting values back, so that the final Apply can go through.
    ASSERT_TRUE(GC_Helper::CaliInfo_Horizon().Unidir_CaliInfo_Set(Key(2), 4, {7, 40}, false));

    // The boxes still show 32, 52 and 72 against the stored 30, 50 and 70, so the difference is
    // again 2 and unit 4, for example, goes from 40 to 42.
    ExpectSuccess();
    ASSERT_TRUE(UiTestKit::click(Button(20)));
    for (int unit = 3; unit <= 8; ++unit)
        EXPECT_EQ(StoredValue(Key(2), unit).value_Right2Left, 10 * unit + 2) << unit;
    EXPECT_EQ(StoredValue(Key(2), 2).value_Right2Left, 20);
}

// The copies to the other direction: sub-type 4 into 1, sub-type 3 into 2; Reset on OK only.
TEST_F(HeadAlignPage, CopiesAndReset)
{
    // The common start of both copy buttons' texts; each use adds the direction word and the
    // closing bracket.
    const std::wstring copyText = UiTestKit::localString(82) + L" " + UiTestKit::localString(448) + L" " + UiTestKit::localString(375) + L"(";
    {
        Open(HeadR2L);
        Answer(L"S297");
        ASSERT_TRUE(UiTestKit::click(Button(copyText + UiTestKit::localString(236) + L")")));
        // Unit 6 is not a representative: the copy covers the head's other units too, here {1, 60}
        // to {60, 60}.
        EXPECT_EQ(StoredValue(Key(2), 6), (SUnidir_CaliInfo{60, 60}));
        EXPECT_EQ(m_asked.back(), UiTestKit::localString(82) + L" " + UiTestKit::localString(448) + L"(" + UiTestKit::localString(236) + L")?");
    }
    // The first copy left both directions of unit 6 at 60, which would hide the second copy. With
    // 1 and 60 the result {1, 1} shows which way the values went.
    ASSERT_TRUE(GC_Helper::CaliInfo_Horizon().Unidir_CaliInfo_Set(Key(2), 6, {1, 60}, true));
    // A second page for the other direction. Button() searches m_page, so the clicks below search
    // this page directly.
    UiTestKit::HostWindow window(1400, 800);
    auto* page = new HeadPageH(window.pmp());
    ASSERT_TRUE(page->Initialize(HeadL2R));
    window.add(page);
    window.show();
    Answer(L"S297");
    ASSERT_TRUE(UiTestKit::click(UiTestKit::find<DuiLib::CButtonUI>(page, copyText + UiTestKit::localString(377) + L")")));
    EXPECT_EQ(StoredValue(Key(2), 6), (SUnidir_CaliInfo{1, 1}));

    // Reset: Cancel and the close button change nothing; OK clears this direction and reloads.
    const auto before = GC_Helper::CaliInfo_Horizon().Entry_list();
    for (const wchar_t* answer : {L"S52", L"MessageBoxUI_Close"})
    {
        Answer(answer);
        ASSERT_TRUE(UiTestKit::click(UiTestKit::find<DuiLib::CButtonUI>(page, 370)));
        EXPECT_EQ(GC_Helper::CaliInfo_Horizon().Entry_list(), before);
    }
    Answer(L"S297");
    ASSERT_TRUE(UiTestKit::click(UiTestKit::find<DuiLib::CButtonUI>(page, 370)));
    // The first copy set unit 5 to {50, 50} and the second kept it so; Reset clears the
    // left-to-right value alone.
    EXPECT_EQ(StoredValue(Key(2), 5), (SUnidir_CaliInfo{0, 50}));
    EXPECT_EQ(EditUI_Custom::EditUI_2_str(page->itemParam_list()[0].edit), L"0");
    EXPECT_EQ(m_asked.back(), UiTestKit::localString(370) + L"?");
}

// Print saves the sub-type and the checked heads before it queues the pattern; with no head
// checked it posts a text and queues nothing.
TEST_F(HeadAlignPage, PrintStoresSubTypeAndQueuesPattern12)
{
    Open();
    ASSERT_TRUE(UiTestKit::click(Button(339)));
    // A new object loaded from the file shows that the settings were written, not just changed in
    // memory.
    CSerialize_CaliConfig_Horizon fresh;
    ASSERT_TRUE(fresh.Load());
    EXPECT_EQ(fresh.CaliParam_Horizontal().subType, 3);
    // A head is saved as its representative alone, not as its units 5 to 8.
    EXPECT_EQ(fresh.SelectedUnitIdList(), std::vector<int32_t>{5});
    // Next takes the element out of the queue, so the null at the end of the test speaks for the
    // second click alone.
    const std::shared_ptr<PrintElement_Base> queued = pagetest::HoldingQueue().Next();
    ASSERT_NE(queued, nullptr);
    EXPECT_EQ(queued->PrintType_Get(), EPrintType::Pattern_Horizontal);

    // None checked: the joined text, nothing queued.
    ASSERT_TRUE(UiTestKit::toggle(UiTestKit::find<CheckBoxUI_Custom>(m_page, 16)));
    EXPECT_FALSE(m_page->itemParam_list()[0].checkBox->GetCheck());
    // Created after the first Print, so that it counts the second click's messages only.
    UiTestKit::BusRecorder bus;
    ASSERT_TRUE(UiTestKit::click(Button(339)));
    ASSERT_EQ(bus.count(EBrannochId::Text_Message), 1u);
    for (const auto& message : bus.messages())
        if (message.id == EBrannochId::Text_Message)
        {
            EXPECT_EQ(message.Text_Get(), u"S289 S301");
        }
    EXPECT_EQ(pagetest::HoldingQueue().Next(), nullptr);
}

// Six heads give five rows, since the base head has none; this covers a full grid row and a
// started second one.
TEST_F(HeadAlignPage, TreeGeometryAndShotOfSixHeads)
{
    Place({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 1}, {5, 0, 2}, {6, 0, 3}, {7, 0, 4}, {8, 0, 5}});
    EXPECT_UI_TREE_GOLDEN("Cali_Horizontal_Unidir_Head_Control_6", [](DuiLib::CPaintManagerUI& pm) {
        auto* page = new HeadPageH(&pm);
        page->Initialize(HeadL2R);
        return page;
    });
    // Created after the tree comparison and before Open, so it is in force for the page that is
    // shot but not for the tree.
    const UiTestKit::WordsShown words;
    Open();
    UiTestKit::pump();
    UiTestKit::expectGeometryValid(m_page);
    UiTestKit::shot(m_page, "Cali_Horizontal_Unidir_Head_Control", "6");
}
