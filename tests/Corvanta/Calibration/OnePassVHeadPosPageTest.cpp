// The one-pass vertical head-position page on a head layout of three lines of three heads: the
// heads of a fresh file, corrections and their threshold, the two width checks, a head pick, an
// empty layout, an unknown mode, the font size, the double-click switch, a line whose unit the
// carriage lacks, the check box, a correction refused part-way, trees and shots.
#include <gtest/gtest.h>

#include <filesystem>

#include "ButtonUI_Custom.h"
#include "CSerialize_ActualHeadLayout.h"
#include "CSerialize_CaliConfig_LineLocation.h"
#include "CSerialize_CaliConfig_OnePassLine.h"
#include "CSerialize_CaliInfo_Vertical.h"
#include "CSerialize_CartUnit.h"
#include "CaliPageTestHost.h"
#include "Cali_OnePass_VHeadPos_Control.h"
#include "CheckBoxUI_Custom.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EColorCode.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GCSerialize_Base.h"
#include "MessageBoxUI.h"
#include "PrintElement_Base.h"
#include "Serialize_HeadLayout.h"
#include "SettingsTestSupport.h"
#include "UiMachineQueue.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

namespace
{
using SLineParam = SOnePass_VHeadPos::SLineParam;

// Returns the config as read from the file, apart from the one in memory, which a double-click can
// change without writing.
CSerialize_CaliConfig_OnePassLine VHeadPos_StoredConfig()
{
    CSerialize_CaliConfig_OnePassLine fresh;
    EXPECT_TRUE(fresh.Load());
    return fresh;
}

// Reads one unit's Y correction from the file. A unit without an entry gives 0, which the tests
// rely on for heads that were not moved.
double VHeadPos_StoredOffset(int unitId)
{
    CSerialize_CaliInfo_Vertical fresh;
    EXPECT_TRUE(fresh.Load());
    return fresh.YOffset_Positive_mm_Get(unitId);
}

// imageParam() gives access into the local copy, so the change touches nothing shared until the
// record is stored as a whole, in memory and file.
void VHeadPos_ImageStore(void (*change)(SOnePass_VHeadPos::SImageParam&))
{
    SOnePass_VHeadPos record = GC_Helper::CaliConfig_OnePassLine().onePass_vHeadPos();
    change(record.imageParam());
    ASSERT_TRUE(GC_Helper::CaliConfig_OnePassLine().onePass_vHeadPos(record, true));
}

// This option lives in another calibration's config but decides whether the page has its check
// box. Store it before the page is built.
void ApplyOption_Store(bool visible)
{
    SColorPositionImage image = GC_Helper::CaliConfig_LineLocation().ColorPositionImage();
    image.applyOption_visible = visible;
    ASSERT_TRUE(GC_Helper::CaliConfig_LineLocation().ColorPositionImage(image, true));
}

// Line l, head h: unit 3l + h + 1 labelled "L<l>H<h>", at Y = its id in mm; head 1 of line 2 also
// holds unit 10.
std::vector<SHeadLayoutInfo> Layout_3x3()
{
    std::vector<SHeadLayoutInfo> units;
    for (int line = 0; line < 3; ++line)
        for (int head = 0; head < 3; ++head)
            units.push_back({line, head, 0, 3 * line + head + 1});
    // A head with two units lets the tests see that a move reaches each unit of the head and not
    // just the first.
    units.push_back({2, 1, 1, 10});
    return units;
}

Cali_OnePass_VHeadPos_Control* VHeadPos_Make(DuiLib::CPaintManagerUI* pm)
{
    // The owner's sequence; the results are not looked at.
    auto* page = new Cali_OnePass_VHeadPos_Control(pm);
    page->Initialize_Control();
    page->Initialize_Layout();
    // The correction boxes get their 0.00 before Notifier_Add, so filling them in is over by the
    // time the page starts to react.
    page->Clear_EditValues();
    page->Notifier_Add();
    return page;
}

// Puts the three-line layout in place before each test. Titles and Values read the rows back as
// text, Corrections types into them, and AnswerBox prepares the reply to a message box.
class VHeadPos : public calipagetest::CaliPage
{
protected:
    void SetUp() override
    {
        CaliPage::SetUp();
        ASSERT_TRUE(GC_Helper::HeadLayout().ItemInfo_list_Set(Layout_3x3(), true));
        std::vector<SActualHeadUnit> labels;
        std::vector<SCartUnit> carriage;
        // Indexed by the head, so each line has K, C and M in the same order and the head combos
        // show these letters.
        const EColorCode colours[] = {EColorCode::K, EColorCode::C, EColorCode::M};
        for (const SHeadLayoutInfo& info : Layout_3x3())
        {
            // The second field numbers the heads across all lines. Units 8 and 10 both get 3 x 2 +
            // 1 = 7, since they sit in the same head, and share the label L2H1.
            labels.push_back({0, 3 * info.lineIndex + info.headIndex, info.unitIndex, info.unitId,
                              L"L" + std::to_wstring(info.lineIndex) + L"H" + std::to_wstring(info.headIndex)});
            SCartUnit unit;
            unit.unitId = info.unitId;
            unit.colorCode = colours[info.headIndex];
            // Y equal to the unit id keeps the numbers in the titles easy to work out by hand.
            unit.yPos_mm = info.unitId;
            carriage.push_back(unit);
        }
        ASSERT_TRUE(GC_Helper::ActualHeadLayout().ItemInfo_list_Set(labels, true));
        // Layout, labels and carriage must agree on the unit ids: the page takes head names from
        // the labels, colours and Y from the carriage, and fails on a line where one is missing.
        ASSERT_TRUE(GC_Helper::CartUnit().ItemInfo_list_Set(carriage, false));
        // An empty list puts every unit at offset 0, so an offset found later comes from the test
        // itself.
        ASSERT_TRUE(GC_Helper::CaliInfo_Vertical().UnitOffset_list_Set({}, true));
    }
    Cali_OnePass_VHeadPos_Control* Open()
    {
        m_page = VHeadPos_Make(m_window.pmp());
        m_window.add(m_page);
        m_window.show();
        return m_page;
    }
    std::vector<std::wstring> Titles() const
    {
        std::vector<std::wstring> titles;
        for (const auto& row : m_page->rows())
            titles.push_back(row.title_Label->GetText().str());
        return titles;
    }
    std::vector<std::wstring> Values() const
    {
        std::vector<std::wstring> values;
        for (const auto& row : m_page->rows())
            values.push_back(row.value_Control->GetText().str());
        return values;
    }
    // Value i goes into row i, so there must be at least as many rows as values. Leaving each box
    // commits its text; nothing moves until Apply is clicked.
    void Corrections(const std::vector<std::wstring>& values)
    {
        for (size_t i = 0; i < values.size(); ++i)
            ASSERT_TRUE(UiTestKit::typeAndLeave(m_page->rows()[i].value_Control, values[i]));
    }
    // The failure box, answered.
    void AnswerBox()
    {
        // Call this before the step that opens the box, because the modal window holds up that
        // step until it is answered. The reply collects the text first, as the click closes the
        // box.
        UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [this](UiTestKit::ModalContext& modal) {
            if (auto* box = dynamic_cast<MessageBoxUI*>(modal.window()))
                m_boxes.push_back(box->Param_Get().text);
            EXPECT_TRUE(modal.clickButton(L"S297"));
        });
    }
    UiTestKit::HostWindow m_window{1200, 800};
    Cali_OnePass_VHeadPos_Control* m_page = nullptr;
    // The texts in the order the boxes appeared. Its size also tells how many there were, which is
    // how the tests see that an accepted value raised none.
    std::vector<std::wstring> m_boxes;
};
} // namespace

TEST_F(VHeadPos, FreshFileShowsEveryLineWithHeadsZeroAndOne)
{
    Open();
    ASSERT_EQ(m_page->rows().size(), 3u);
    for (const auto& row : m_page->rows())
    {
        // The fallback -1 is no head index, so a combo without a selection cannot pass for head 0.
        EXPECT_EQ(DUI_Helper::comboBox_2_int32(row.headA_Control, -1), 0);
        EXPECT_EQ(DUI_Helper::comboBox_2_int32(row.headB_Control, -1), 1);
        EXPECT_EQ(row.headA_Control->GetCount(), 3);
    }
    EXPECT_EQ(m_page->rows()[0].headA_Control->GetItemText(1).str(), L"C");
    EXPECT_EQ(Titles(), (std::vector<std::wstring>{L"L0H0-L0H1(3.00)", L"L1H0-L1H1(9.00)", L"L2H0-L2H1(15.00)"}));
    EXPECT_EQ(Values(), (std::vector<std::wstring>(3, L"0.00")));
    EXPECT_NE(m_page->applyButton(), nullptr);
    EXPECT_NE(m_page->printButton(), nullptr);
}

TEST_F(VHeadPos, OnlyCorrectionsAboveTheThresholdMoveHeadB)
{
    Open();
    // The threshold is tried from both sides: 0.01 and -0.01 are too small to move a head, while
    // 0.02 moves one.
    Corrections({L"0.01", L"-0.01", L"0.02"});
    ASSERT_TRUE(UiTestKit::click(m_page->applyButton()));
    // Head B of line 2 is head 1: units 8 and 10.
    for (int unit : {8, 10})
        EXPECT_NEAR(VHeadPos_StoredOffset(unit), 0.02, 1e-6) << unit;
    for (int unit : {1, 2, 3, 4, 5, 6, 7, 9})
        EXPECT_EQ(VHeadPos_StoredOffset(unit), 0.0) << unit;
    // All three boxes go back to zero, also the two whose values were too small to apply.
    EXPECT_EQ(Values(), (std::vector<std::wstring>(3, L"0.00")));
    // The title follows the moved head at once: 15.00 + 0.02 = 15.02.
    EXPECT_EQ(Titles()[2], L"L2H0-L2H1(15.02)");
    EXPECT_EQ(pagetest::HoldingQueue().Next(), nullptr);
}

TEST_F(VHeadPos, LineWidthsAreCheckedAgainstTheOtherBox)
{
    VHeadPos_ImageStore([](SOnePass_VHeadPos::SImageParam& image) {
        image.lineWidth_mm = 2.0f;
        image.lineIntersectWidth_mm = 1.0f;
    });
    Open();
    // Row 3 below row 4's current (typed, not yet stored) value.
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_page->lineIntersectWidthEdit(), L"1.50"));
    // 1.50 lies below the line width of 2.00 and is accepted. It becomes the limit for the next
    // entry, in place of the 1.00 stored at the start.
    ASSERT_EQ(VHeadPos_StoredConfig().onePass_vHeadPos().imageParam().lineIntersectWidth_mm, 1.5f);
    AnswerBox();
    // 1.40 would pass against the old 1.00 but not against the current 1.50, so the refusal shows
    // which value is used.
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_page->lineWidthEdit(), L"1.40"));
    EXPECT_EQ(m_boxes, std::vector<std::wstring>{L"S155"});
    // A width refused by the check is put back to the stored one, so box and file agree again.
    EXPECT_EQ(m_page->lineWidthEdit()->GetText().str(), L"2.00");
    EXPECT_EQ(VHeadPos_StoredConfig().onePass_vHeadPos().imageParam().lineWidth_mm, 2.0f);
    // Row 4 above row 3: refused the same way.
    AnswerBox();
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_page->lineIntersectWidthEdit(), L"2.10"));
    EXPECT_EQ(m_boxes.size(), 2u);
    EXPECT_EQ(m_page->lineIntersectWidthEdit()->GetText().str(), L"1.50");
    EXPECT_EQ(VHeadPos_StoredConfig().onePass_vHeadPos().imageParam().lineIntersectWidth_mm, 1.5f);
    // Equal is accepted.
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_page->lineIntersectWidthEdit(), L"2.00"));
    EXPECT_EQ(VHeadPos_StoredConfig().onePass_vHeadPos().imageParam().lineIntersectWidth_mm, 2.0f);
    EXPECT_EQ(m_boxes.size(), 2u);
}

TEST_F(VHeadPos, AnotherHeadStoresEveryLineAndRenamesTheTitles)
{
    Open();
    ASSERT_TRUE(calipagetest::Pick(m_page->rows()[1].headB_Control, 2));
    const CSerialize_CaliConfig_OnePassLine stored = VHeadPos_StoredConfig();
    // Each entry is line, head A, head B. The two untouched lines are written too, so the file
    // then names the heads of the whole layout.
    EXPECT_EQ(stored.onePass_vHeadPos().lineParam_list(),
              (std::vector<SLineParam>{{0, 0, 1}, {1, 0, 2}, {2, 0, 1}}));
    EXPECT_EQ(Titles(), (std::vector<std::wstring>{L"L0H0-L0H1(3.00)", L"L1H0-L1H2(10.00)", L"L2H0-L2H1(15.00)"}));
    // A fresh page reads the stored heads.
    UiTestKit::HostWindow window;
    auto* again = VHeadPos_Make(window.pmp());
    window.add(again);
    EXPECT_EQ(DUI_Helper::comboBox_2_int32(again->rows()[1].headB_Control, -1), 2);
}

TEST_F(VHeadPos, LayoutWithoutLinesStillPrints)
{
    // Has to come before Open(), as the rows are made from the layout while the page is built.
    ASSERT_TRUE(GC_Helper::HeadLayout().ItemInfo_list_Set({}, true));
    Open();
    EXPECT_TRUE(m_page->rows().empty());
    settingstest::CErrorLogMark log;
    // Apply with no rows has nothing to move, which counts as neither a failure nor a print.
    ASSERT_TRUE(UiTestKit::click(m_page->applyButton()));
    EXPECT_EQ(pagetest::HoldingQueue().Next(), nullptr);
    ASSERT_TRUE(UiTestKit::click(m_page->printButton()));
    const std::shared_ptr<PrintElement_Base> queued = pagetest::HoldingQueue().Next();
    ASSERT_NE(queued, nullptr);
    EXPECT_EQ(queued->PrintType_Get(), EPrintType::Pattern_OnePass_VHeadPos);
    EXPECT_FALSE(log.Has("failure")) << log.Text();
}

TEST_F(VHeadPos, StoredValuesShownAndCommitted)
{
    VHeadPos_ImageStore([](SOnePass_VHeadPos::SImageParam& image) {
        image.scanMode_x = static_cast<EScanMode_X>(3);
        image.fontSize_pixel = 12.9f;
    });
    Open();
    EXPECT_LT(m_page->scanModeCombo()->GetCurSel(), 0);
    // 12.9 is cut to 12 and not rounded to 13. The box therefore shows less than the file holds,
    // and leaving it untouched must not store the 12.
    EXPECT_EQ(m_page->fontSizeEdit()->GetText().str(), L"12");
    // Left as shown: the stored 12.9 stays.
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_page->fontSizeEdit(), L"12"));
    EXPECT_EQ(VHeadPos_StoredConfig().onePass_vHeadPos().imageParam().fontSize_pixel, 12.9f);
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_page->fontSizeEdit(), L"14"));
    EXPECT_EQ(VHeadPos_StoredConfig().onePass_vHeadPos().imageParam().fontSize_pixel, 14.0f);
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_page->lineCountEdit(), L"9"));
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_page->imageCountEdit(), L"4"));
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_page->lineIntervalEdit(), L"3.5"));
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_page->imageIntervalEdit(), L"12.25"));
    ASSERT_TRUE(calipagetest::Pick(m_page->scanModeCombo(), 1));
    // Read once after all the edits: each commit writes the whole record, so a later one that used
    // old values would undo an earlier one here.
    const SOnePass_VHeadPos::SImageParam image = VHeadPos_StoredConfig().onePass_vHeadPos().imageParam();
    EXPECT_EQ(image.lineCount, 9);
    EXPECT_EQ(image.imageCount, 4);
    EXPECT_EQ(image.lineInterval_ver_mm, 3.5f);
    EXPECT_EQ(image.imageInterval_hor_mm, 12.25f);
    EXPECT_EQ(static_cast<int>(image.scanMode_x), 2);
}

TEST_F(VHeadPos, DoubleClickSetsTheSwitchInMemoryOnly)
{
    Open();
    ASSERT_TRUE(UiTestKit::doubleClick(m_page->rows()[0].title_Label));
    EXPECT_TRUE(GC_Helper::CaliConfig_OnePassLine().onePass_vHeadPos().imageParam().doubleClick_flag);
    EXPECT_FALSE(VHeadPos_StoredConfig().onePass_vHeadPos().imageParam().doubleClick_flag);
    // Storing any other field writes the whole record and takes the flag to the file with it.
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_page->lineCountEdit(), L"6"));
    EXPECT_TRUE(VHeadPos_StoredConfig().onePass_vHeadPos().imageParam().doubleClick_flag);
}

// Line 1 cannot be named: its head 1's unit is missing from the carriage (no colour) or its head
// 0's unit has no label (no title); either way the build stops after line 0.
TEST_F(VHeadPos, LineThatCannotBeNamedStopsTheBuild)
{
    for (const bool carriage : {true, false})
    {
        SCOPED_TRACE(carriage ? "unit missing from the carriage" : "unit without a label");
        // Kept to be put back at the end of the round. The second round copies its lists from the
        // store again and would otherwise start with the first round's unit still missing.
        const std::vector<SCartUnit> allUnits = GC_Helper::CartUnit().ItemInfo_list();
        const std::vector<SActualHeadUnit> allLabels = GC_Helper::ActualHeadLayout().ItemInfo_list();
        std::vector<SCartUnit> units = allUnits;
        std::vector<SActualHeadUnit> labels = allLabels;
        if (carriage)
            std::erase_if(units, [](const SCartUnit& unit) { return unit.unitId == 5; });
        else
            std::erase_if(labels, [](const SActualHeadUnit& unit) { return unit.unitId == 4; });
        ASSERT_TRUE(GC_Helper::CartUnit().ItemInfo_list_Set(units, false));
        ASSERT_TRUE(GC_Helper::ActualHeadLayout().ItemInfo_list_Set(labels, false));
        // With the option on, a complete page would have its check box, so its absence below comes
        // from the stopped build and not from the setting.
        ApplyOption_Store(true);
        settingstest::CErrorLogMark log;
        UiTestKit::HostWindow window{1200, 800};
        auto* page = VHeadPos_Make(window.pmp());
        window.add(page);
        window.show();
        EXPECT_TRUE(log.Has("failure")) << log.Text();
        ASSERT_EQ(page->rows().size(), 1u);
        EXPECT_EQ(page->rows()[0].lineParam.lineIndex, 0);
        EXPECT_EQ(page->checkBox(), nullptr);
        EXPECT_EQ(page->applyButton(), nullptr);
        EXPECT_EQ(page->printButton(), nullptr);
        UiTestKit::pump();
        UiTestKit::expectGeometryValid(window.root());
        ASSERT_TRUE(GC_Helper::CartUnit().ItemInfo_list_Set(allUnits, false));
        ASSERT_TRUE(GC_Helper::ActualHeadLayout().ItemInfo_list_Set(allLabels, false));
    }
}

TEST_F(VHeadPos, CheckBoxFollowsTheColourPositionOption)
{
    for (const bool visible : {false, true})
    {
        SCOPED_TRACE(visible);
        // The page looks at the option while it is being built, so each state needs a store first
        // and then a new page.
        ApplyOption_Store(visible);
        UiTestKit::HostWindow window;
        auto* page = VHeadPos_Make(window.pmp());
        window.add(page);
        ASSERT_EQ(page->checkBox() != nullptr, visible);
        if (visible)
        {
            // When the box exists, it starts ticked.
            EXPECT_TRUE(page->checkBox()->GetCheck());
        }
    }
}

// A move refused at the second row: the first head stays moved and its box is zeroed, so pressing
// Apply again after the fix moves the second and third heads once and the first not again.
TEST_F(VHeadPos, RefusedMoveLeavesOnlyTheRowsNotAppliedToApplyAgain)
{
    Open();
    Corrections({L"0.5", L"0.25", L"-0.75"});
    // Head B of line 1 vanishes from the layout (memory only): its move is refused.
    std::vector<SHeadLayoutInfo> broken = Layout_3x3();
    std::erase_if(broken, [](const SHeadLayoutInfo& info) { return info.lineIndex == 1 && info.headIndex == 1; });
    // The page was built with the full layout and keeps its three rows, so the gap is met during
    // Apply and not while building.
    ASSERT_TRUE(GC_Helper::HeadLayout().ItemInfo_list_Set(broken, false));
    settingstest::CErrorLogMark log;
    ASSERT_TRUE(UiTestKit::click(m_page->applyButton()));
    EXPECT_TRUE(log.Has("failure")) << log.Text();
    // Compared exactly: 0.5, 0.25 and 0.75 have exact binary forms, unlike the 0.02 used above
    // with a tolerance.
    EXPECT_EQ(VHeadPos_StoredOffset(2), 0.5);
    EXPECT_EQ(VHeadPos_StoredOffset(5), 0.0);
    EXPECT_EQ(VHeadPos_StoredOffset(8), 0.0);
    EXPECT_EQ(Values(), (std::vector<std::wstring>{L"0.00", L"0.25", L"-0.75"}));

    ASSERT_TRUE(GC_Helper::HeadLayout().ItemInfo_list_Set(Layout_3x3(), false));
    ASSERT_TRUE(UiTestKit::click(m_page->applyButton()));
    // Still 0.5 and not 1.0: corrections add to a head's position, and the zeroed box is what
    // keeps a second Apply from adding the first one twice.
    EXPECT_EQ(VHeadPos_StoredOffset(2), 0.5);
    EXPECT_EQ(VHeadPos_StoredOffset(5), 0.25);
    EXPECT_EQ(VHeadPos_StoredOffset(8), -0.75);
    // Unit 10 shares the head with unit 8 and moves by the same amount.
    EXPECT_EQ(VHeadPos_StoredOffset(10), -0.75);
    EXPECT_EQ(Values(), (std::vector<std::wstring>(3, L"0.00")));
    // 3 + 0.5 = 3.50, 9 + 0.25 = 9.25 and 15 - 0.75 = 14.25, each correction counted once over
    // both presses.
    EXPECT_EQ(Titles(), (std::vector<std::wstring>{L"L0H0-L0H1(3.50)", L"L1H0-L1H1(9.25)", L"L2H0-L2H1(14.25)"}));
}

TEST_F(VHeadPos, TreeGeometryAndShots)
{
    for (const bool box : {false, true})
    {
        SCOPED_TRACE(box);
        ApplyOption_Store(box);
        // Part of the golden's and the shot's name, so the two page states are kept apart and do
        // not overwrite each other.
        const std::string state = box ? "checkBox" : "threeLines";
        EXPECT_UI_TREE_GOLDEN("Cali_OnePass_VHeadPos_Control_" + state, [](DuiLib::CPaintManagerUI& pm) { return VHeadPos_Make(&pm); });
        const UiTestKit::WordsShown words;
        UiTestKit::HostWindow window{1200, 800};
        auto* page = VHeadPos_Make(window.pmp());
        window.add(page);
        window.show();
        UiTestKit::pump();
        UiTestKit::expectGeometryValid(window.root());
        UiTestKit::shot(page, "Cali_OnePass_VHeadPos_Control", state);
    }
}
