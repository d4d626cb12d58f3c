// The unidirectional horizontal pages per unit and per head: their rows and the base draw unit, Apply
// adding the corrections (per head: one common value for the head), Print and its selection, Reset,
// Copy from the other direction, the spreading of a unit's result over its head and the one-pass line.
#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <filesystem>
#include <fstream>

#include "ApplyPrintButtonControl.h"
#include "CSerialize_CaliConfig_Horizon.h"
#include "CSerialize_CaliConfig_OnePassLine.h"
#include "CSerialize_CartUnit.h"
#include "Cali_Horizon_Unidir_Control.h"
#include "Cali_Horizon_Unidir_Head_Control.h"
#include "ECaliHorizonSubType.h"
#include "GC_Helper.h"
#include "HorizonQtTestSupport.h"
#include "LumbrelTestSupport.h"

using namespace horizonqttest;

namespace
{
// Checks the per-unit and per-head correction pages. A page is first constructed and then given
// its direction by Initialize; its rows show stored values, and its spin boxes hold corrections
// that Apply adds to them and then clears. Print applies first and then queues the pattern for the
// ticked rows, while Copy and Reset ask before they write. Expected numbers follow from the
// machine's table: left to right 0, 4, -2, 7, 5, 1, 3, -3 for units 1 to 8, right to left ten
// times the id. Results are read back from the file.
class HorizonUnidir : public HorizonQtPage
{
};

// Collects the row texts in page order, so that one comparison covers names, values and order
// together.
std::vector<QString> HorizonUnidir_Texts(const Cali_Horizon_Unidir_Control& page)
{
    std::vector<QString> out;
    for (const auto& row : page.Rows())
        out.push_back(row.checkBox->text());
    return out;
}

// Reads the printed selection from the file, where Print has to leave it.
std::vector<int32_t> HorizonUnidir_FreshSelected()
{
    CSerialize_CaliConfig_Horizon fresh;
    EXPECT_TRUE(fresh.Load());
    return fresh.SelectedUnitIdList();
}

// Refuses a missing button before clicking. The ASSERT ends only this helper, so the test goes on
// with its own checks.
void HorizonUnidir_Click(QPushButton* button)
{
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Has to be called before the click that opens the box: a modal box holds the click until it is
// answered. The text must match the button's own, including the & that marks its shortcut.
void HorizonUnidir_Answer(const wchar_t* button)
{
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::clickButtonAnswer(button));
}
} // namespace

TEST_F(HorizonUnidir, UnitRowsShowTheirDirectionAndTheBaseUnitIsFixed)
{
    Cali_Horizon_Unidir_Control page;
    ASSERT_TRUE(page.Initialize(ECaliHorizonSubType::Unidir_Unit_Left2Right));
    // Rows go by colour while the values belong to unit ids: K_2 is unit 5 and shows 5, C_1 is
    // unit 2 and shows 4.
    EXPECT_EQ(HorizonUnidir_Texts(page), (std::vector<QString>{"K_1,0+ ", "K_2,5+ ", "C_1,4+ ", "C_2,1+ ", "M_1,-2+ ",
                                                               "M_2,3+ ", "W_1,7+ ", "W_2,-3+ "}));
    Cali_Horizon_Unidir_Control right;
    ASSERT_TRUE(right.Initialize(ECaliHorizonSubType::Unidir_Unit_Right2Left));
    // The last row is unit 8, so right to left it shows 8 * 10 = 80.
    EXPECT_EQ(right.Rows()[7].checkBox->text(), QString("W_2,80+ "));

    const auto& base = page.Rows()[0];
    // The other units are measured against the base unit, so its row can be neither ticked nor
    // corrected.
    EXPECT_FALSE(base.checkBox->isChecked());
    EXPECT_FALSE(base.checkBox->isEnabled());
    EXPECT_FALSE(base.spinBox->isEnabled());
    EXPECT_EQ(base.spinBox->minimum(), -99);
    EXPECT_EQ(base.spinBox->maximum(), 99);
    // Starting with false makes sure that the box really changes, even if it opens ticked;
    // setChecked with the current state would emit nothing.
    for (const bool state : {false, true})
    {
        page.SelectAll_Box()->setChecked(state);
        EXPECT_FALSE(base.checkBox->isChecked());
        EXPECT_EQ(page.Rows()[3].checkBox->isChecked(), state);
    }
    // A type of another page builds nothing.
    Cali_Horizon_Unidir_Control wrong;
    EXPECT_FALSE(wrong.Initialize(ECaliHorizonSubType::Bidir));
    EXPECT_TRUE(wrong.findChildren<QCheckBox*>().isEmpty());
}

TEST_F(HorizonUnidir, ApplyAddsTheCorrectionsOfTheDirection)
{
    Cali_Horizon_Unidir_Control page;
    ASSERT_TRUE(page.Initialize(ECaliHorizonSubType::Unidir_Unit_Right2Left));
    page.Rows()[1].spinBox->setValue(-99);      // K_2, unit 5: 50
    page.Rows()[2].spinBox->setValue(7);        // C_1, unit 2: 20
    page.Rows()[5].checkBox->setChecked(false); // unticked rows are applied too
    page.Rows()[5].spinBox->setValue(3);        // M_2, unit 7: 70
    HorizonUnidir_Click(page.ApplyPrint_Control()->Apply_Button());
    // 50 - 99 = -49 in the page's direction, while the left-to-right value 5 stays as it was.
    EXPECT_EQ(StoredValue(Key(2), 5), (SUnidir_CaliInfo{5, -49}));
    EXPECT_EQ(StoredValue(Key(2), 2), (SUnidir_CaliInfo{4, 27}));
    EXPECT_EQ(StoredValue(Key(2), 7), (SUnidir_CaliInfo{3, 73}));
    EXPECT_EQ(page.Rows()[1].checkBox->text(), QString("K_2,-49+ "));
    // The correction returns to 0 after it is stored, so a second Apply cannot add it again.
    EXPECT_EQ(page.Rows()[1].spinBox->value(), 0);
    // The limits bind the correction, not the result, so they do not move with the new stored
    // value.
    EXPECT_EQ(page.Rows()[1].spinBox->minimum(), -99);

    // All zeros still write the file; a refused write is a failure and the corrections stay.
    std::filesystem::remove(GC_Helper::CaliInfo_Horizon().XmlFilePath_Get());
    // Called directly because its return value is checked, which a button click would not give.
    EXPECT_TRUE(page.Apply());
    EXPECT_TRUE(std::filesystem::exists(GC_Helper::CaliInfo_Horizon().XmlFilePath_Get()));
    wendlecot_test::Serialize_Refuse(L"CaliInfo_Horizon.xml");
    page.Rows()[2].spinBox->setValue(1);
    EXPECT_FALSE(page.Apply());
    // The correction stays in its box after the failure, so it can be applied again without
    // retyping.
    EXPECT_EQ(page.Rows()[2].spinBox->value(), 1);
    EXPECT_EQ(StoredValue(Key(2), 2), (SUnidir_CaliInfo{4, 27}));
    // The refused Apply left the results in memory as they were: applying again counts the correction once.
    wendlecot_test::Serialize_Refuse(L"");
    EXPECT_TRUE(page.Apply());
    // 27 + 1 = 28; a result left changed in memory by the refused Apply would have given 29.
    EXPECT_EQ(StoredValue(Key(2), 2), (SUnidir_CaliInfo{4, 28}));
}

TEST_F(HorizonUnidir, PrintStoresTheTickedUnitsAndQueuesThePattern)
{
    Cali_Horizon_Unidir_Control page;
    ASSERT_TRUE(page.Initialize(ECaliHorizonSubType::Unidir_Unit_Left2Right));
    page.SelectAll_Box()->setChecked(false);
    // K_2 is not ticked, yet its correction is applied: 5 + 2 = 7 below.
    page.Rows()[1].spinBox->setValue(2);
    // Nothing ticked: the message, nothing queued; the corrections were applied first.
    HorizonUnidir_Answer(L"OK");
    HorizonUnidir_Click(page.ApplyPrint_Control()->Print_Button());
    // Must hold before the first entry is read, or the index would run past the end.
    ASSERT_EQ(UiTestKit::modalsSeen().size(), 1u);
    EXPECT_EQ(UiTestKit::modalsSeen()[0].text, L"Please select one item at least before print.");
    EXPECT_EQ(Queued(), EPrintType::None);
    EXPECT_EQ(StoredValue(Key(2), 5).value_Left2Right, 7);

    // C_2 is ticked before K_2, yet the stored list is 5, 6: it does not follow the order of
    // ticking.
    page.Rows()[3].checkBox->setChecked(true);
    page.Rows()[1].checkBox->setChecked(true);
    HorizonUnidir_Click(page.ApplyPrint_Control()->Print_Button());
    EXPECT_EQ(HorizonUnidir_FreshSelected(), (std::vector<int32_t>{5, 6}));
    EXPECT_EQ(Queued(), EPrintType::Pattern_Horizontal);
}

TEST_F(HorizonUnidir, ResetAndCopyAskFirst)
{
    Cali_Horizon_Unidir_Control page;
    ASSERT_TRUE(page.Initialize(ECaliHorizonSubType::Unidir_Unit_Left2Right));
    HorizonUnidir_Answer(L"&No");
    HorizonUnidir_Click(page.Copy_Button());
    // Answering No leaves the stored value alone.
    EXPECT_EQ(StoredValue(Key(2), 5).value_Left2Right, 5);
    HorizonUnidir_Answer(L"&Yes");
    HorizonUnidir_Click(page.Copy_Button());
    // The right-to-left 50 overwrites the left-to-right 5, and the source direction keeps its own
    // value.
    EXPECT_EQ(StoredValue(Key(2), 5), (SUnidir_CaliInfo{50, 50}));
    EXPECT_EQ(page.Rows()[1].checkBox->text(), QString("K_2,50+ "));
    // Two boxes for two clicks: the refused copy asked as well.
    ASSERT_EQ(UiTestKit::modalsSeen().size(), 2u);
    EXPECT_EQ(UiTestKit::modalsSeen()[1].text, L"S82 S172(S377)?");

    HorizonUnidir_Answer(L"&No");
    HorizonUnidir_Click(page.Reset_Button());
    EXPECT_EQ(StoredValue(Key(2), 5).value_Left2Right, 50);
    HorizonUnidir_Answer(L"&Yes");
    HorizonUnidir_Click(page.Reset_Button());
    EXPECT_EQ(UiTestKit::modalsSeen().back().text, L"S370?");
    // Reset clears the direction of the page only; the right-to-left 50 remains.
    EXPECT_EQ(StoredValue(Key(2), 5), (SUnidir_CaliInfo{0, 50}));
    EXPECT_EQ(page.Rows()[1].checkBox->text(), QString("K_2,0+ "));
}

TEST_F(HorizonUnidir, WholeHeadSpreadsOneResultOverItsHead)
{
    Cali_Horizon_Unidir_Control page;
    ASSERT_TRUE(page.Initialize(ECaliHorizonSubType::Unidir_Unit_Left2Right));
    // Uses isHidden because the page itself is never shown, and isVisible would then be false for
    // every button, whatever its own state.
    for (const auto& row : page.Rows())
        EXPECT_TRUE(row.wholeHead_Button->isHidden());
    page.WholeHead_Box()->setChecked(true);
    for (const auto& row : page.Rows())
        EXPECT_FALSE(row.wholeHead_Button->isHidden());

    // Head 1 (units 5 to 8): C_2 (unit 6, value 1) corrected by 2 gives every unit of the head 3.
    page.Rows()[3].spinBox->setValue(2);
    HorizonUnidir_Click(page.Rows()[3].wholeHead_Button);
    // Rows K_2 (5), C_2 (6), M_2 (7), W_2 (8) stored 5, 1, 1, -3.
    EXPECT_EQ(page.Rows()[1].spinBox->value(), -2);
    // The row that was clicked keeps the correction it had.
    EXPECT_EQ(page.Rows()[3].spinBox->value(), 2);
    // M_2 is stored as 3 and so already has the target value: 3 - 3 = 0.
    EXPECT_EQ(page.Rows()[5].spinBox->value(), 0);
    // W_2 has to rise from -3 to 3, which takes 6.
    EXPECT_EQ(page.Rows()[7].spinBox->value(), 6);
    EXPECT_EQ(page.Rows()[2].spinBox->value(), 0);         // head 0 untouched
    EXPECT_EQ(StoredValue(Key(2), 6).value_Left2Right, 1); // nothing stored before Apply

    // A mate of the base unit keeps its offset to the reference: its button gives up.
    HorizonUnidir_Click(page.Rows()[2].wholeHead_Button);
    EXPECT_FALSE(page.Rows()[2].wholeHead_Button->isEnabled());
    // M_1 sits on the same head as C_1 and has received nothing from the click.
    EXPECT_EQ(page.Rows()[4].spinBox->value(), 0);
    // The base unit's own button sets its head to the base value.
    HorizonUnidir_Click(page.Rows()[0].wholeHead_Button);
    // The base value is 0, so each correction on this head is the stored value with its sign
    // turned.
    EXPECT_EQ(page.Rows()[2].spinBox->value(), -4); // C_1 4 -> 0
    EXPECT_EQ(page.Rows()[4].spinBox->value(), 2);  // M_1 -2 -> 0
    EXPECT_EQ(page.Rows()[6].spinBox->value(), -7); // W_1 7 -> 0
    EXPECT_TRUE(page.Apply());
    for (int id = 1; id <= 4; ++id)
        EXPECT_EQ(StoredValue(Key(2), id).value_Left2Right, 0) << id;
    // All four units of head 1 meet at 3: 5 - 2, 1 + 2, 3 + 0 and -3 + 6.
    for (int id = 5; id <= 8; ++id)
        EXPECT_EQ(StoredValue(Key(2), id).value_Left2Right, 3) << id;
}

TEST_F(HorizonUnidir, VerticalLineOnlyWithOnePassSettings)
{
    const std::filesystem::path onePass(GC_Helper::CaliConfig_OnePassLine().XmlFilePath_Get());
    // Whether the button exists depends on this file when the page is initialized, so the file is
    // removed first and the page without it lives in its own scope.
    std::filesystem::remove(onePass);
    {
        Cali_Horizon_Unidir_Control page;
        ASSERT_TRUE(page.Initialize(ECaliHorizonSubType::Unidir_Unit_Left2Right));
        EXPECT_EQ(page.VerticalLine_Button(), nullptr);
    }
    // Writes the file again, which is all the second page needs in order to offer the button.
    ASSERT_TRUE(GC_Helper::CaliConfig_OnePassLine().Serialize());
    ASSERT_TRUE(std::filesystem::exists(onePass));
    Cali_Horizon_Unidir_Control page;
    ASSERT_TRUE(page.Initialize(ECaliHorizonSubType::Unidir_Unit_Right2Left));
    ASSERT_NE(page.VerticalLine_Button(), nullptr);
    EXPECT_EQ(page.VerticalLine_Button()->text(), QString("S488 S241"));
    HorizonUnidir_Click(page.VerticalLine_Button());
    // The scan mode follows the direction of the page: right to left gives 2, while the file still
    // says 1.
    EXPECT_EQ(static_cast<int>(GC_Helper::CaliConfig_OnePassLine().OnePassLineImage().scanMode_x), 2);
    EXPECT_EQ(Queued(), EPrintType::Pattern_OnePassLine);
    // In memory only.
    CSerialize_CaliConfig_OnePassLine fresh;
    // A separate load is needed to tell the two apart, because GC_Helper now holds the changed
    // mode.
    ASSERT_TRUE(fresh.Load());
    EXPECT_EQ(static_cast<int>(fresh.OnePassLineImage().scanMode_x), 1);
}

TEST_F(HorizonUnidir, HeadRowsLeaveOutTheBaseHead)
{
    Cali_Horizon_Unidir_Head_Control page;
    ASSERT_TRUE(page.Initialize(ECaliHorizonSubType::Unidir_Head_Left2Right));
    // Two heads give one row, since head 0 carries the base unit. The size is asserted before
    // Rows()[0] is used.
    ASSERT_EQ(page.Rows().size(), 1u);
    // Head 1's unit of the base colour K is unit 5; no label: "_P" and its head number.
    EXPECT_EQ(page.Rows()[0].unit.unitId, 5);
    // Head index 1 is shown as P2, counted from one, followed by the left-to-right value 5 of unit
    // 5.
    EXPECT_EQ(page.Rows()[0].checkBox->text(), QString("K_2_P2 5+"));
    EXPECT_TRUE(page.Rows()[0].checkBox->isChecked());
    // A head may be corrected by up to 999, ten times the range of a single unit and more.
    EXPECT_EQ(page.Rows()[0].spinBox->maximum(), 999);

    // The unit of the base colour stands for its head wherever it sits; a label names the row.
    std::vector<SActualHeadUnit> units = GC_Helper::ActualHeadLayout().ItemInfo_list();
    // Units 5 and 6 trade places on head 1, and unit 5 gets a label. The comma joins both
    // assignments into the one statement that the if controls.
    for (SActualHeadUnit& unit : units)
        if (unit.unitId == 5)
            unit.unitIndex = 1, unit.label = L"H1";
        else if (unit.unitId == 6)
            unit.unitIndex = 0;
    ASSERT_TRUE(GC_Helper::ActualHeadLayout().ItemInfo_list_Set(units, false));
    {
        Cali_Horizon_Unidir_Head_Control swapped;
        ASSERT_TRUE(swapped.Initialize(ECaliHorizonSubType::Unidir_Head_Right2Left));
        ASSERT_EQ(swapped.Rows().size(), 1u);
        // Unit 5 is still chosen although it no longer has index 0, so the colour decides before
        // the position.
        EXPECT_EQ(swapped.Rows()[0].unit.unitId, 5);
        EXPECT_EQ(swapped.Rows()[0].checkBox->text(), QString("K_2_H1 50+"));
    }
    // No unit of the base colour on the head: its unit 0 stands for it.
    std::vector<SCartUnit> carts = GC_Helper::CartUnit().ItemInfo_list();
    SCartUnit cyan;
    ASSERT_TRUE(GC_Helper::CartUnit().ItemInfo_by_UnitId(6, cyan));
    // Unit 5 takes the colour of unit 6, which leaves no K on head 1.
    for (SCartUnit& cart : carts)
        if (cart.unitId == 5)
            cart.colorCode = cyan.colorCode;
    ASSERT_TRUE(GC_Helper::CartUnit().ItemInfo_list_Set(carts, false));
    Cali_Horizon_Unidir_Head_Control fallback;
    ASSERT_TRUE(fallback.Initialize(ECaliHorizonSubType::Unidir_Head_Right2Left));
    ASSERT_EQ(fallback.Rows().size(), 1u);
    // Unit 6 is the fallback because the exchange above gave it index 0; this step depends on that
    // layout still being in force.
    EXPECT_EQ(fallback.Rows()[0].unit.unitId, 6);
    // Unit 6 has no label, so the name falls back to P2, and the value is 6 * 10 = 60.
    EXPECT_EQ(fallback.Rows()[0].checkBox->text(), QString("C_2_P2 60+"));
}

TEST_F(HorizonUnidir, HeadApplyGivesTheHeadOneValue)
{
    Cali_Horizon_Unidir_Head_Control page;
    ASSERT_TRUE(page.Initialize(ECaliHorizonSubType::Unidir_Head_Left2Right));
    // The correction is added to the value of the head's own row: 5 - 500 = -495.
    page.Rows()[0].spinBox->setValue(-500);
    HorizonUnidir_Click(page.ApplyPrint_Control()->Apply_Button());
    // Units 6 to 8 started from 1, 3 and -3 but receive the same -495, not their own value minus
    // 500. Right to left they keep ten times their id.
    for (int id = 5; id <= 8; ++id)
        EXPECT_EQ(StoredValue(Key(2), id), (SUnidir_CaliInfo{-495, id * 10})) << id;
    // Unit 2 is on the base head, which this page must not touch.
    EXPECT_EQ(StoredValue(Key(2), 2).value_Left2Right, 4);
    EXPECT_EQ(page.Rows()[0].checkBox->text(), QString("K_2_P2 -495+"));
    EXPECT_EQ(page.Rows()[0].spinBox->value(), 0);
    // A refused write leaves the results as they were, so the same correction applied again counts once.
    wendlecot_test::Serialize_Refuse(L"CaliInfo_Horizon.xml");
    page.Rows()[0].spinBox->setValue(5);
    EXPECT_FALSE(page.Apply());
    wendlecot_test::Serialize_Refuse(L"");
    EXPECT_TRUE(page.Apply());
    // -495 + 5 = -490; counted twice it would be -485.
    EXPECT_EQ(StoredValue(Key(2), 5).value_Left2Right, -490);

    // Print: nothing ticked shows the message and queues nothing.
    page.SelectAll_Box()->setChecked(false);
    EXPECT_FALSE(page.Rows()[0].checkBox->isChecked());
    HorizonUnidir_Answer(L"OK");
    HorizonUnidir_Click(page.ApplyPrint_Control()->Print_Button());
    EXPECT_EQ(UiTestKit::modalsSeen().back().text, L"S288 S291");
    EXPECT_EQ(Queued(), EPrintType::None);
    page.SelectAll_Box()->setChecked(true);
    HorizonUnidir_Click(page.ApplyPrint_Control()->Print_Button());
    // Only the unit standing for the head is stored as selected, not all four units of it.
    EXPECT_EQ(HorizonUnidir_FreshSelected(), (std::vector<int32_t>{5}));
    EXPECT_EQ(Queued(), EPrintType::Pattern_Horizontal);
    // A failing Apply queues nothing.
    wendlecot_test::Serialize_Refuse(L"CaliInfo_Horizon.xml");
    // No correction has been entered since the last Apply, so the refused write alone must keep
    // Print from queuing.
    HorizonUnidir_Click(page.ApplyPrint_Control()->Print_Button());
    EXPECT_EQ(Queued(), EPrintType::None);
}

TEST_F(HorizonUnidir, HeadCopyTakesTheOtherDirectionPerUnit)
{
    Cali_Horizon_Unidir_Head_Control page;
    ASSERT_TRUE(page.Initialize(ECaliHorizonSubType::Unidir_Head_Right2Left));
    HorizonUnidir_Answer(L"&Yes");
    HorizonUnidir_Click(page.Copy_Button());
    EXPECT_EQ(UiTestKit::modalsSeen().back().text, L"S82 S172(S236)?");
    // Type 1 (left to right per unit) into 4.
    EXPECT_EQ(StoredValue(Key(2), 5), (SUnidir_CaliInfo{5, 5}));
    // The row is refreshed after the copy: it showed 50 before and now shows the 5 taken from left
    // to right.
    EXPECT_EQ(page.Rows()[0].checkBox->text(), QString("K_2_P2 5+"));
    HorizonUnidir_Answer(L"&Yes");
    HorizonUnidir_Click(page.Reset_Button());
    // Only right to left returns to 0; the left-to-right 5, the source of the copy, stays.
    EXPECT_EQ(StoredValue(Key(2), 5), (SUnidir_CaliInfo{5, 0}));
}

TEST_F(HorizonUnidir, ShotUnitAndHeadPages)
{
    // In the operator's words, not the text ids the other cases compare.
    CSerialize_LocalString::IdText_Set(false);
    Cali_Horizon_Unidir_Control unit;
    ASSERT_TRUE(unit.Initialize(ECaliHorizonSubType::Unidir_Unit_Left2Right));
    unit.resize(1000, 300);
    EXPECT_FALSE(LumbrelTest::Shot(&unit, "Cali_Horizon_Unidir_Control").empty());
    // The same page is pictured again with its whole-head buttons showing, under a suffix so that
    // the first picture is kept.
    unit.WholeHead_Box()->setChecked(true);
    EXPECT_FALSE(LumbrelTest::Shot(&unit, "Cali_Horizon_Unidir_Control", "wholeHead").empty());
    Cali_Horizon_Unidir_Head_Control head;
    ASSERT_TRUE(head.Initialize(ECaliHorizonSubType::Unidir_Head_Left2Right));
    head.resize(800, 200);
    EXPECT_FALSE(LumbrelTest::Shot(&head, "Cali_Horizon_Unidir_Head_Control").empty());
    std::unique_ptr<Cali_Horizon_Unidir_Control> unitGolden;
    // Both states of the whole-head box get a golden tree of their own name, matching the two
    // pictures above.
    for (const bool whole : {false, true})
        EXPECT_UI_QT_TREE_GOLDEN(whole ? "Lumbrel_Cali_Horizon_Unidir_Control_wholeHead" : "Lumbrel_Cali_Horizon_Unidir_Control",
                                 LumbrelTest::Maker(unitGolden), [whole](QWidget* page) {
                                     // A newly made page has no rows until Initialize has run, so
                                     // the callback initializes it before the box is set. Its
                                     // ASSERT leaves only the callback.
                                     auto* unidir = static_cast<Cali_Horizon_Unidir_Control*>(page);
                                     ASSERT_TRUE(unidir->Initialize(ECaliHorizonSubType::Unidir_Unit_Left2Right));
                                     unidir->WholeHead_Box()->setChecked(whole);
                                 });
    std::unique_ptr<Cali_Horizon_Unidir_Head_Control> headGolden;
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_Cali_Horizon_Unidir_Head_Control", LumbrelTest::Maker(headGolden), [](QWidget* page) {
        // The head page needs the same preparation; without a direction the tree would hold no
        // rows to compare.
        ASSERT_TRUE(static_cast<Cali_Horizon_Unidir_Head_Control*>(page)->Initialize(ECaliHorizonSubType::Unidir_Head_Left2Right));
    });
}
