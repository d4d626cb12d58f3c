// The other advanced settings page under a test owner that follows the owner's steps (background,
// layout, fixed size, grid, notifier): rows fixed by the printer style, visibility after every reload,
// every change stored at once and read back by a fresh store, an edit left as it was shown storing
// nothing, and the refused stores.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Advanced_Other_Control.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_OptionBasic.h"
#include "CheckBoxUI_Custom.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EAxisPosition.h"
#include "EGeneralUnit.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "Info_Advanced_Other.h"
#include "Kelmarsh.h"
#include "SettingsTestSupport.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"
#include "X_PositionAfterPrint_Control.h"

using settingstest::CErrorLogMark;

namespace
{
// The owner's steps after construction.
Advanced_Other_Control* advOther_Make(DuiLib::CPaintManagerUI* pm)
{
    // The steps depend on each other: the grid is asked for its preferred size after the layout is
    // set up, the page takes that size, then the grid is added and the notifier comes last. EXPECT
    // is used because ASSERT cannot stand in a function that returns a value.
    auto* page = new Advanced_Other_Control(pm);
    EXPECT_TRUE(page->Built());
    DUI_Helper::SetBkImage_Common_Setting_Control(page);
    EXPECT_TRUE(page->Initialize_Layout());
    DUI_Helper::set_fixed_size(page, page->Grid_Get()->PreferredContainerSize());
    page->Add(page->Grid_Get());
    page->Notifier_Add();
    return page;
}

// Reloads the settings first, so the result is what was saved and not what a page left in memory.
// The three readers here all work this way, and a change that was made but not saved fails the
// test.
Info_Advanced_Other::SCommonData advOther_Stored()
{
    UiTestKit::UiMachine::reloadSettings();
    Info_Advanced_Other::SCommonData data;
    EXPECT_TRUE(Info_Advanced_Other::CommonData_get(data));
    return data;
}

// Returned by value, so one reading can be held against another after the next reload.
SBasicCommonParam advOther_Basic()
{
    UiTestKit::UiMachine::reloadSettings();
    return GC_Helper::BasicConfig().BasicCommonParam();
}

SStepModeParam advOther_StepMode()
{
    UiTestKit::UiMachine::reloadSettings();
    return GC_Helper::DPConfig().StepModeParam();
}

// A control that was never made counts as not shown. Tests that need to tell a missing row from a
// hidden one check the pointer for null themselves.
bool advOther_Shown(DuiLib::CControlUI* control)
{
    return control && control->IsVisible();
}

class AdvancedOtherPage : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // The window goes first, while the settings are still as the test left them. The refusals
        // and the length unit are global, so they are put back even when a test stopped early.
        m_host.reset();
        wendlecot_test::RecordSet_Refuse("");
        wendlecot_test::Serialize_Refuse(L"");
        Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter);
    }
    // Has to run before open, because the style decides which rows a page is built with; a page
    // already open keeps its rows.
    static void style(int printerStyle)
    {
        SDPConfig_Common common = GC_Helper::DPConfig().CommonData();
        common.PrinterStyle = printerStyle;
        ASSERT_TRUE(GC_Helper::DPConfig().CommonData_Set(common, true));
    }
    static void seed(const Info_Advanced_Other::SCommonData& data) { ASSERT_TRUE(Info_Advanced_Other::CommonData_set(data)); }
    // Reads the stored data and replaces only the Y record, so X positions and switches seeded
    // earlier survive. The lengths are in millimetres whatever unit is shown.
    static void seedY(EAxisPosition mode, float space, float distance, float target)
    {
        Info_Advanced_Other::SCommonData data;
        ASSERT_TRUE(Info_Advanced_Other::CommonData_get(data));
        data.positionAfterPrint_Y = SPositionAfterPrint_Y{mode, space, distance, target};
        seed(data);
    }
    // Each call makes a new window and drops the one before with its page, so an earlier page
    // pointer is invalid afterwards.
    Advanced_Other_Control* open()
    {
        m_host = std::make_unique<UiTestKit::HostWindow>();
        Advanced_Other_Control* page = advOther_Make(m_host->pmp());
        m_host->add(page);
        m_host->show();
        UiTestKit::pump();
        return page;
    }

    // Declared before the window so that it is destroyed after it.
    UiTestKit::UiMachine m_machine{"usb3-default"};
    std::unique_ptr<UiTestKit::HostWindow> m_host;
};
} // namespace

TEST_F(AdvancedOtherPage, ThePrinterStyleFixesTheYModeAndTheSecondXRow)
{
    style(15);
    seedY(EAxisPosition::Distance, 5.0f, 6.0f, 7.0f);
    Advanced_Other_Control* page = open();
    EXPECT_EQ(page->YMode_Get(), nullptr);
    EXPECT_EQ(page->XNegative_Get(), nullptr);
    // The seeded mode is Distance, which would show its edit on a page with a mode row; with style
    // 15 all three length edits stay hidden.
    for (DuiLib::CControlUI* edit : {page->YSpace_Get(), page->YDistance_Get(), page->YTarget_Get()})
        EXPECT_FALSE(advOther_Shown(edit));
    // Without the Y mode row every store writes mode 0.
    ASSERT_TRUE(UiTestKit::click(page->SwitchThird_Get()));
    // The seeded mode Distance, stored as 8, is replaced by 0 although only an unrelated switch
    // was clicked.
    EXPECT_EQ(static_cast<int>(advOther_Stored().positionAfterPrint_Y.positionAfterPrint), 0);
    EXPECT_TRUE(advOther_Stored().extraFlag);

    // The page opened for style 15 does not change with the setting; the rows for style 6 appear
    // on the newly opened page.
    style(6);
    page = open();
    ASSERT_NE(page->YMode_Get(), nullptr);
    ASSERT_NE(page->XNegative_Get(), nullptr);
    EXPECT_NE(page->XPositive_Get(), nullptr);
    Info_Advanced_Other::SDisplayData texts;
    // The labels are compared with the texts the page's own data source gives, not with fixed
    // words, and the two X rows must not be swapped.
    ASSERT_TRUE(Info_Advanced_Other::DisplayData_get(texts));
    EXPECT_EQ(page->XPositive_Get()->Input_Get().label, texts.positionAfterPrint_X_Positive.label);
    EXPECT_EQ(page->XNegative_Get()->Input_Get().label, texts.positionAfterPrint_X_Negative.label);
}

TEST_F(AdvancedOtherPage, WithOneXRowEveryStoreKeepsTheStoredNegativePosition)
{
    style(1);
    Info_Advanced_Other::SCommonData data;
    ASSERT_TRUE(Info_Advanced_Other::CommonData_get(data));
    // No control on the page holds this position when there is one X row, so a store has to carry
    // it over from the saved data.
    data.positionAfterPrint_X_Negative = SPositionAfterPrint_X{EAxisPosition::TargetPosition, 30.0f};
    seed(data);
    Advanced_Other_Control* page = open();
    EXPECT_EQ(page->XNegative_Get(), nullptr);
    ASSERT_TRUE(UiTestKit::click(page->SwitchThird_Get()));
    ASSERT_TRUE(UiTestKit::pickItem(page->XPositive_Get()->ModeCombo_Get(), 1));
    const Info_Advanced_Other::SCommonData stored = advOther_Stored();
    // Two stores have run by now, one from the switch and one from the X mode, and either could
    // have lost the record.
    EXPECT_EQ(stored.positionAfterPrint_X_Negative, (SPositionAfterPrint_X{EAxisPosition::TargetPosition, 30.0f}));
    EXPECT_EQ(static_cast<int>(stored.positionAfterPrint_X_Positive.positionAfterPrint), 1);
}

TEST_F(AdvancedOtherPage, TheYModeShowsItsLengthRowAndNegativeSpaceAndTargetStoreZero)
{
    style(1);
    seedY(EAxisPosition::Space_Without_Backward, 3.0f, 4.0f, 5.0f);
    Advanced_Other_Control* page = open();
    EXPECT_TRUE(advOther_Shown(page->YSpace_Get()));
    EXPECT_FALSE(advOther_Shown(page->YDistance_Get()));
    EXPECT_FALSE(advOther_Shown(page->YTarget_Get()));

    // Taken with the space row visible. The distance row replaces it, so the page must come back
    // to exactly this height.
    const int heightBefore = page->GetFixedHeight();
    ASSERT_TRUE(UiTestKit::pickItem(page->YMode_Get(), L"Distance"));
    EXPECT_EQ(static_cast<int>(advOther_Stored().positionAfterPrint_Y.positionAfterPrint), 8);
    EXPECT_TRUE(advOther_Shown(page->YDistance_Get()));
    EXPECT_FALSE(advOther_Shown(page->YSpace_Get()));
    EXPECT_FALSE(advOther_Shown(page->YTarget_Get()));
    EXPECT_EQ(page->GetFixedHeight(), heightBefore) << "one length row for another";

    // The hidden edits are stored from what they hold: the two that mean "none" at or below zero
    // become 0, the distance is kept as entered.
    EditUI_Custom::str_2_EditUI(L"-5", page->YSpace_Get());
    // Setting the text does not store anything by itself. The store comes when the distance edit
    // is left, and it collects all three edits: -5 and -1 become 0, and -2 stays -2.
    EditUI_Custom::str_2_EditUI(L"-1", page->YTarget_Get());
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->YDistance_Get(), L"-2"));
    const SPositionAfterPrint_Y y = advOther_Stored().positionAfterPrint_Y;
    EXPECT_FLOAT_EQ(y.spaceLength_mm, 0.0f);
    EXPECT_FLOAT_EQ(y.targetPos_mm, 0.0f);
    EXPECT_FLOAT_EQ(y.distance_mm, -2.0f);

    ASSERT_TRUE(UiTestKit::pickItem(page->YMode_Get(), L"TargetPosition"));
    EXPECT_TRUE(advOther_Shown(page->YTarget_Get()));
    EXPECT_FALSE(advOther_Shown(page->YDistance_Get()));
}

TEST_F(AdvancedOtherPage, DistancesInInchesStoreTheTypedValueAndAnEditLeftAsShownStoresNothing)
{
    style(1);
    // Set before the page is opened, so the edits are filled in inches; the stored lengths remain
    // millimetres.
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    seedY(EAxisPosition::Distance, 0.0f, 10.0f, 0.0f);
    Advanced_Other_Control* page = open();
    // 10 mm are 0.3937 inches, shown as 0.39. Read back from the text it would be 9.906 mm, so a
    // store that trusted the shown text would shift the value.
    EXPECT_EQ(page->YDistance_Get()->GetText().str(), L"0.39");
    const CErrorLogMark errors;
    // Tabbing through the rounded text keeps the exact 10 mm, and so does a store for another row.
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->YDistance_Get(), L"0.39"));
    EXPECT_FLOAT_EQ(advOther_Stored().positionAfterPrint_Y.distance_mm, 10.0f);
    // This store is caused by another control but writes the Y record too, so the unchanged edit
    // must again yield the exact 10 mm.
    ASSERT_TRUE(UiTestKit::click(page->SwitchThird_Get()));
    EXPECT_FLOAT_EQ(advOther_Stored().positionAfterPrint_Y.distance_mm, 10.0f);

    ASSERT_TRUE(UiTestKit::typeAndLeave(page->YDistance_Get(), L"1.00"));
    // A text that differs from the shown one is converted: 1.00 inch is 25.4 mm. The tolerance
    // allows for float rounding.
    EXPECT_NEAR(advOther_Stored().positionAfterPrint_Y.distance_mm, 25.4f, 1e-4f);
    EXPECT_EQ(page->YDistance_Get()->GetText().str(), L"1.00");
    EXPECT_FALSE(errors.Has("failure"));
}

TEST_F(AdvancedOtherPage, TheXSwitchNeedsTheYSwitch)
{
    style(1);
    Advanced_Other_Control* page = open();
    ASSERT_FALSE(page->SwitchX_Get()->GetCheck());
    ASSERT_FALSE(page->SwitchY_Get()->GetCheck());
    // One click turns both switches on and stores them together.
    ASSERT_TRUE(UiTestKit::click(page->SwitchX_Get()));
    EXPECT_TRUE(page->SwitchY_Get()->GetCheck());
    Info_Advanced_Other::SCommonData stored = advOther_Stored();
    EXPECT_TRUE(stored.jumpWhite_X);
    EXPECT_TRUE(stored.jumpWhite_Y);

    // Works the other way round as well: switching Y off takes X with it, so neither click leaves
    // X on without Y.
    ASSERT_TRUE(UiTestKit::click(page->SwitchY_Get()));
    EXPECT_FALSE(page->SwitchX_Get()->GetCheck());
    stored = advOther_Stored();
    EXPECT_FALSE(stored.jumpWhite_X);
    EXPECT_FALSE(stored.jumpWhite_Y);
}

TEST_F(AdvancedOtherPage, StepModeTwoShowsItsRowsAndTheirValuesAreStored)
{
    style(1);
    SStepModeParam seedMode = GC_Helper::DPConfig().StepModeParam();
    seedMode.StepMode = 1;
    // Seeded while the rows are hidden, so the 7 must already be in the edit when mode 2 reveals
    // it.
    seedMode.StayOffset_pixel = 7;
    seedMode.StepAdjust_pulsePerMM = 1.25f;
    ASSERT_TRUE(GC_Helper::DPConfig().StepModeParam_Set(seedMode, true));
    Advanced_Other_Control* page = open();
    ASSERT_EQ(page->StepMode_Get()->GetCount(), 3);
    EXPECT_EQ(ComboUI_Custom::selected_int(page->StepMode_Get()), 1);
    EXPECT_FALSE(advOther_Shown(page->StayOffset_Get()));
    EXPECT_FALSE(advOther_Shown(page->StepAdjust_Get()));
    const int heightBefore = page->GetFixedHeight();

    // The number is the position in the list. With all three modes offered it equals the mode; the
    // next test has a list where the two differ.
    ASSERT_TRUE(UiTestKit::pickItem(page->StepMode_Get(), 2));
    EXPECT_EQ(advOther_StepMode().StepMode, 2);
    EXPECT_TRUE(advOther_Shown(page->StayOffset_Get()));
    EXPECT_TRUE(advOther_Shown(page->StepAdjust_Get()));
    EXPECT_GT(page->GetFixedHeight(), heightBefore) << "the page resized";
    EXPECT_EQ(page->StayOffset_Get()->GetText().str(), L"7");

    ASSERT_TRUE(UiTestKit::typeAndLeave(page->StayOffset_Get(), L"12"));
    EXPECT_EQ(advOther_StepMode().StayOffset_pixel, 12);
    // The step adjust reaches the data-processing file (read back by a fresh store).
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->StepAdjust_Get(), L"3.5"));
    EXPECT_FLOAT_EQ(advOther_StepMode().StepAdjust_pulsePerMM, 3.5f);

    ASSERT_TRUE(UiTestKit::pickItem(page->StepMode_Get(), 1));
    EXPECT_FALSE(advOther_Shown(page->StayOffset_Get()));
    EXPECT_FALSE(advOther_Shown(page->StepAdjust_Get()));
    // Going back to mode 1 removes the two rows and the height they added, so showing and hiding
    // leaves nothing behind.
    EXPECT_EQ(page->GetFixedHeight(), heightBefore);
    const SStepModeParam stored = advOther_StepMode();
    EXPECT_EQ(stored.StepMode, 1);
    EXPECT_EQ(stored.StayOffset_pixel, 12) << "hidden rows keep their stored values";
    EXPECT_FLOAT_EQ(stored.StepAdjust_pulsePerMM, 3.5f);
}

TEST_F(AdvancedOtherPage, TheStepModesOfferedAreTheStoredList)
{
    SStepModeParam seedMode = GC_Helper::DPConfig().StepModeParam();
    // Mode_1 is left out so that position and mode part: the second item sits at index 1 but
    // carries the tag 2.
    seedMode.List = {EStepMode::Mode_0, EStepMode::Mode_2};
    seedMode.StepMode = 2;
    ASSERT_TRUE(GC_Helper::DPConfig().StepModeParam_Set(seedMode, true));
    UiTestKit::UiMachine::reloadSettings();
    Advanced_Other_Control* page = open();
    ComboUI_Custom* combo = page->StepMode_Get();
    ASSERT_EQ(combo->GetCount(), 2);
    EXPECT_EQ(combo->GetItemText(0).str(), L"Mode_0");
    EXPECT_EQ(static_cast<int>(combo->GetItemTag(1)), 2);
    // Gives 2 and not 1, so selected_int reads the item's tag and not its index.
    EXPECT_EQ(ComboUI_Custom::selected_int(combo), 2);
    EXPECT_TRUE(advOther_Shown(page->StayOffset_Get()));
}

TEST_F(AdvancedOtherPage, TheAnnotationRowsStoreInTheBasicRecordAndHideWithTheSwitch)
{
    style(1);
    SBasicCommonParam seedBasic = GC_Helper::BasicConfig().BasicCommonParam();
    seedBasic.Annotation_Enable = true;
    seedBasic.Annotation_FontSize = 32;
    seedBasic.Annotation_Direction = 1;
    seedBasic.Annotation_Gap_mm = 1.0f;
    // Not a member the annotation rows edit. It is set so that a store that rebuilt the record
    // from the controls alone would lose it and fail the comparison.
    seedBasic.ScanMode = 2;
    ASSERT_TRUE(GC_Helper::BasicConfig().BasicCommonParam_Set(seedBasic, true));
    Advanced_Other_Control* page = open();
    EXPECT_TRUE(advOther_Shown(page->AnnotationSize_Get()));

    ASSERT_TRUE(UiTestKit::typeAndLeave(page->AnnotationSize_Get(), L"20"));
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->AnnotationGap_Get(), L"4.5"));
    // The item at index 1 is stored as direction 2, so the list position is not the stored number
    // here. The seeded value is 1, which makes the change visible.
    ASSERT_TRUE(UiTestKit::pickItem(page->AnnotationDirection_Get(), 1));
    SBasicCommonParam expected = seedBasic;
    expected.Annotation_FontSize = 20;
    expected.Annotation_Gap_mm = 4.5f;
    expected.Annotation_Direction = 2;
    EXPECT_EQ(advOther_Basic(), expected) << "only the annotation members changed";

    // Hides the three rows and stores at once. Size 20, gap 4.5 and direction 2 must still be in
    // the record afterwards, because expected changes only in the enable flag.
    ASSERT_TRUE(UiTestKit::click(page->AnnotationEnable_Get()));
    for (DuiLib::CControlUI* control : {static_cast<DuiLib::CControlUI*>(page->AnnotationSize_Get()),
                                        static_cast<DuiLib::CControlUI*>(page->AnnotationGap_Get()),
                                        static_cast<DuiLib::CControlUI*>(page->AnnotationDirection_Get())})
        EXPECT_FALSE(advOther_Shown(control));
    expected.Annotation_Enable = false;
    EXPECT_EQ(advOther_Basic(), expected) << "the hidden rows' values still stored";
}

TEST_F(AdvancedOtherPage, AStoreOfOneSwitchKeepsEveryFieldOfThePositionRecords)
{
    style(6);
    Info_Advanced_Other::SCommonData data;
    // All five lengths differ, so a value written to the wrong member or the wrong axis shows up
    // in the comparison.
    data.positionAfterPrint_Y = SPositionAfterPrint_Y{EAxisPosition::Space_Without_Backward, 11.0f, 12.5f, 13.0f};
    data.positionAfterPrint_X_Positive = SPositionAfterPrint_X{EAxisPosition::TargetPosition, 21.0f};
    // The mode Origin hides the position edit, yet the 22 behind it has to come through the store
    // unchanged.
    data.positionAfterPrint_X_Negative = SPositionAfterPrint_X{EAxisPosition::Origin, 22.0f};
    data.jumpWhite_X = true;
    data.jumpWhite_Y = true;
    seed(data);
    Advanced_Other_Control* page = open();
    ASSERT_TRUE(UiTestKit::click(page->SwitchThird_Get()));
    const Info_Advanced_Other::SCommonData stored = advOther_Stored();
    EXPECT_EQ(stored.positionAfterPrint_Y, data.positionAfterPrint_Y);
    EXPECT_EQ(stored.positionAfterPrint_X_Positive, data.positionAfterPrint_X_Positive);
    EXPECT_EQ(stored.positionAfterPrint_X_Negative, data.positionAfterPrint_X_Negative) << "hidden position kept";
    EXPECT_TRUE(stored.jumpWhite_X);
    EXPECT_TRUE(stored.jumpWhite_Y);
    EXPECT_TRUE(stored.extraFlag);
}

TEST_F(AdvancedOtherPage, RefusedStoresLogFailureAndLeaveTheControlsAsLeft)
{
    style(1);
    Advanced_Other_Control* page = open();
    const SBasicCommonParam before = advOther_Basic();
    {
        const CErrorLogMark errors;
        // Only the Y axis record is refused, yet the annotation switch must stay unstored too: a
        // failure in the axis data has to end the store before the basic record is written.
        wendlecot_test::RecordSet_Refuse("SAxisCommon_Y");
        ASSERT_TRUE(UiTestKit::click(page->AnnotationEnable_Get()));
        // Lifted before the stored values are read, so that the refusal covers nothing but the
        // click.
        wendlecot_test::RecordSet_Refuse("");
        EXPECT_TRUE(errors.Has("failure"));
        // The box is not set back after the failure, so the control and the record differ until
        // the page is reloaded or a later store succeeds.
        EXPECT_EQ(page->AnnotationEnable_Get()->GetCheck(), !before.Annotation_Enable) << "the box as the operator left it";
        EXPECT_EQ(advOther_Basic().Annotation_Enable, before.Annotation_Enable) << "annotation not stored";
    }
    SBasicCommonParam enabled = before;
    // The size edit is hidden while annotation is off, so it is enabled in the record and the page
    // opened anew before typing.
    enabled.Annotation_Enable = true;
    ASSERT_TRUE(GC_Helper::BasicConfig().BasicCommonParam_Set(enabled, true));
    page = open();
    {
        const CErrorLogMark errors;
        // Now the basic record itself is refused. The typed 44 must not appear in the store, which
        // keeps the font size from before.
        wendlecot_test::RecordSet_Refuse("SBasicCommonParam");
        ASSERT_TRUE(UiTestKit::typeAndLeave(page->AnnotationSize_Get(), L"44"));
        wendlecot_test::RecordSet_Refuse("");
        EXPECT_TRUE(errors.Has("failure"));
        EXPECT_EQ(advOther_Basic().Annotation_FontSize, before.Annotation_FontSize);
    }
}

TEST_F(AdvancedOtherPage, ThePositionSubControlsStoreAndTheSecondResizesThePage)
{
    style(6);
    Advanced_Other_Control* page = open();
    X_PositionAfterPrint_Control* first = page->XPositive_Get();
    ASSERT_TRUE(UiTestKit::pickItem(first->ModeCombo_Get(), L"TargetPosition"));
    // TargetPosition is stored as 7, and it is the mode that makes the position edit visible for
    // the next step.
    EXPECT_EQ(static_cast<int>(advOther_Stored().positionAfterPrint_X_Positive.positionAfterPrint), 7);
    EXPECT_TRUE(advOther_Shown(first->PositionEdit_Get()));
    ASSERT_TRUE(UiTestKit::typeAndLeave(first->PositionEdit_Get(), L"40"));
    EXPECT_FLOAT_EQ(advOther_Stored().positionAfterPrint_X_Positive.targetPos_mm, 40.0f);

    X_PositionAfterPrint_Control* second = page->XNegative_Get();
    ASSERT_TRUE(UiTestKit::pickItem(second->ModeCombo_Get(), L"TargetPosition"));
    // Taken while the second control shows its position edit, as the larger of the two heights
    // compared.
    const int shown = page->GetFixedHeight();
    EXPECT_EQ(page->GetFixedHeight(), page->Grid_Get()->PreferredContainerHeight());
    ASSERT_TRUE(UiTestKit::pickItem(second->ModeCombo_Get(), L"Origin"));
    EXPECT_LT(page->GetFixedHeight(), shown);
    // The page has to follow the grid's preferred height after the sub-control shrinks, otherwise
    // an empty strip would remain below the last row.
    EXPECT_EQ(page->GetFixedHeight(), page->Grid_Get()->PreferredContainerHeight());
    EXPECT_EQ(static_cast<int>(advOther_Stored().positionAfterPrint_X_Negative.positionAfterPrint), 1);
}

TEST_F(AdvancedOtherPage, TreesGeometryAndShots)
{
    struct Case
    {
        const char* name;
        int style;
        int stepMode;
    };
    // The cases cover the different row sets: style 6 has the Y mode and both X rows, style 15 has
    // neither the Y mode nor the second X row, and step mode 2 adds the two step rows.
    const Case cases[] = {{"style6", 6, 0},
                          {"style15", 15, 0},
                          {"stepMode2", 1, 2}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        style(c.style);
        // The step mode is written for each case, including 0, because the settings last through
        // the loop and a case must not depend on the one before it.
        SStepModeParam mode = GC_Helper::DPConfig().StepModeParam();
        mode.StepMode = c.stepMode;
        ASSERT_TRUE(GC_Helper::DPConfig().StepModeParam_Set(mode, true));
        // Seeded before both the tree and the picture, so the two show the same values. With style
        // 15 these lengths have no visible row.
        seedY(EAxisPosition::Distance, 1.0f, 2.0f, 3.0f);
        // The tree check makes its own page through the same owner steps, so the recorded tree
        // includes the grid and the fixed size; the page opened below is a separate one.
        EXPECT_UI_TREE_GOLDEN(std::string("Advanced_Other_Control_") + c.name, [](DuiLib::CPaintManagerUI& pm) { return advOther_Make(&pm); });
        Advanced_Other_Control* page = open();
        UiTestKit::expectGeometryValid(page);
        UiTestKit::shot(page, "Advanced_Other_Control", c.name);
    }
}
