// The ink stripe page: what the operator's picks, switches and entries store, read back by a fresh
// store; density "None"; lengths in inches and an edit left as shown; the count never changed; a
// refused store; its tree and shot.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "CSerialize_InkStripe.h"
#include "CheckBoxUI_Custom.h"
#include "CleaningEditorSupport.h"
#include "ComboUI_Custom.h"
#include "EditUI_Custom.h"
#include "GridLayoutUI.h"
#include "InkStripe_Control.h"
#include "UiShot.h"
#include "UiTree.h"

namespace
{
using namespace CleaningTest;

// Distinct values in every field, the colour group too (which the page does not carry).
const SInkStripeParam StripeSeed{.mode = 2, .colorGroupKey = L"G1", .density = 3, .countA = 7, .lengthA = 100.0f, .width = 20.0f,
                                 .flagA = true, .flagB = false};

void stripe_Store(const SInkStripeParam& record)
{
    ASSERT_TRUE(GC_Helper::InkStripe().InkStripeParam_Set(record, true));
}

SInkStripeParam stripe_Stored()
{
    UiTestKit::UiMachine::reloadSettings();
    return GC_Helper::InkStripe().InkStripeParam();
}

std::wstring stripeText_Of(DuiLib::CControlUI* control)
{
    return control->GetText().str();
}

class CleaningInkStripe : public CleaningEditorFixture
{
protected:
    void SetUp() override
    {
        CleaningEditorFixture::SetUp();
        stripe_Store(StripeSeed);
    }
    InkStripe_Control* stripe_In(UiTestKit::HostWindow& host) { return editor_In<InkStripe_Control>(host); }
};
} // namespace

TEST_F(CleaningInkStripe, PickedModesDensitiesAndSwitchesAreStored)
{
    UiTestKit::HostWindow host;
    auto* page = stripe_In(host);
    EXPECT_EQ(ComboUI_Custom::comboBox_2_value(page->ShowMode_Get()), 2);
    EXPECT_EQ(ComboUI_Custom::comboBox_2_value(page->Density_Get()), 3);
    EXPECT_EQ(page->Density_Get()->GetCount(), 5);
    SInkStripeParam expected = StripeSeed;
    for (const int mode : {0, 1, 3, 2})
    {
        SCOPED_TRACE(mode);
        ASSERT_TRUE(UiTestKit::pickItem(page->ShowMode_Get(), mode));
        expected.mode = mode;
        EXPECT_EQ(stripe_Stored(), expected);
    }
    const wchar_t* densityTexts[] = {L"12", L"25", L"50", L"75", L"100"};
    for (const int density : {1, 2, 4, 5, 3})
    {
        SCOPED_TRACE(density);
        ASSERT_TRUE(UiTestKit::pickItem(page->Density_Get(), densityTexts[density - 1]));
        expected.density = density;
        EXPECT_EQ(stripe_Stored(), expected);
    }
    ASSERT_TRUE(UiTestKit::toggle(page->FlagA_Get()));
    expected.flagA = false;
    EXPECT_EQ(stripe_Stored(), expected);
    ASSERT_TRUE(UiTestKit::toggle(page->FlagB_Get()));
    expected.flagB = true;
    EXPECT_EQ(stripe_Stored(), expected);
    EXPECT_FALSE(page->FlagA_Get()->GetCheck());
    EXPECT_TRUE(page->FlagB_Get()->GetCheck());
}

TEST_F(CleaningInkStripe, AStoredDensityNoneSelectsNothingAndIsWrittenAgain)
{
    SInkStripeParam record = StripeSeed;
    record.density = 0;
    stripe_Store(record);
    UiTestKit::HostWindow host;
    auto* page = stripe_In(host);
    EXPECT_EQ(page->Density_Get()->GetCurSel(), -1);
    ASSERT_TRUE(UiTestKit::toggle(page->FlagB_Get()));
    record.flagB = true;
    EXPECT_EQ(stripe_Stored(), record);
    EXPECT_EQ(page->Density_Get()->GetCurSel(), -1);
    ASSERT_TRUE(UiTestKit::pickItem(page->Density_Get(), L"50"));
    record.density = 3;
    EXPECT_EQ(stripe_Stored(), record);
}

TEST_F(CleaningInkStripe, LengthsShowInInchesAndAnEditLeftAsShownStoresNothing)
{
    unit_Set(EGeneralUnit::Inch);
    UiTestKit::HostWindow host;
    auto* page = stripe_In(host);
    EXPECT_EQ(stripeText_Of(page->LengthA_Get()), L"3.94");
    EXPECT_EQ(stripeText_Of(page->Width_Get()), L"0.79");
    ASSERT_NE(UiTestKit::find<DuiLib::CLabelUI>(page, L"S296(in)"), nullptr);
    ASSERT_NE(UiTestKit::find<DuiLib::CLabelUI>(page, L"S499(in)"), nullptr);

    // Left as shown: no store is tried (a refused one would log).
    wendlecot_test::RecordSet_Refuse("SInkStripeParam");
    {
        const LogMark mark;
        ASSERT_TRUE(UiTestKit::typeAndLeave(page->LengthA_Get(), L"3.94"));
        ASSERT_TRUE(UiTestKit::typeAndLeave(page->Width_Get(), L"0.79"));
        EXPECT_FALSE(mark.Has("failure"));
    }
    wendlecot_test::RecordSet_Refuse("");
    // A store for a switch writes the exact lengths, not the rounded texts (100.076 mm).
    ASSERT_TRUE(UiTestKit::toggle(page->FlagB_Get()));
    SInkStripeParam expected = StripeSeed;
    expected.flagB = true;
    EXPECT_EQ(stripe_Stored(), expected);

    // A changed text is stored in millimetres and shown again from the store; no number stores 0.
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->Width_Get(), L"1"));
    expected.width = 25.4f;
    EXPECT_EQ(stripe_Stored(), expected);
    EXPECT_EQ(stripeText_Of(page->Width_Get()), L"1.00");
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->LengthA_Get(), L"abc"));
    expected.lengthA = 0.0f;
    EXPECT_EQ(stripe_Stored(), expected);
    EXPECT_EQ(stripeText_Of(page->LengthA_Get()), L"0.00");
    // The count, which has no row, was written back as read every time.
    EXPECT_EQ(stripe_Stored().countA, 7);
}

TEST_F(CleaningInkStripe, ARefusedStorePutsTheStoredValuesBack)
{
    UiTestKit::HostWindow host;
    auto* page = stripe_In(host);
    wendlecot_test::RecordSet_Refuse("SInkStripeParam");
    // The choosers are set as a pick sets them (with its notification): the page puts the stored
    // value back inside it, which the kit's pick would take for a click that missed.
    const struct
    {
        const char* name;
        std::function<bool()> act;
    } rows[] = {
        {"show mode", [page] { return page->ShowMode_Get()->SelectItem(0, true, true); }},
        {"density", [page] { return page->Density_Get()->SelectItem(4, true, true); }},
        {"length", [page] { return UiTestKit::typeAndLeave(page->LengthA_Get(), L"55"); }},
        {"switch", [page] { return UiTestKit::toggle(page->FlagA_Get()); }},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        const LogMark mark;
        ASSERT_TRUE(row.act());
        EXPECT_TRUE(mark.Has("failure: the ink stripe record was not stored"));
        EXPECT_EQ(ComboUI_Custom::comboBox_2_value(page->ShowMode_Get()), 2);
        EXPECT_EQ(ComboUI_Custom::comboBox_2_value(page->Density_Get()), 3);
        EXPECT_EQ(stripeText_Of(page->LengthA_Get()), L"100.00");
        EXPECT_TRUE(page->FlagA_Get()->GetCheck());
    }
    EXPECT_TRUE(UiTestKit::modalsSeen().empty());
    wendlecot_test::RecordSet_Refuse("");
    EXPECT_EQ(stripe_Stored(), StripeSeed);
}

TEST_F(CleaningInkStripe, InkStripeTreeGeometryAndShot)
{
    EXPECT_UI_TREE_GOLDEN("InkStripe_Control", [](DuiLib::CPaintManagerUI& pm) { return new InkStripe_Control(&pm); });
    const UiTestKit::WordsShown words;
    UiTestKit::HostWindow host;
    auto* page = stripe_In(host);
    // Equal rows, the count without a row.
    const std::string dump = UiTestKit::treeDump(page);
    EXPECT_NE(dump.find("samesize=0,1"), std::string::npos) << dump;
    EXPECT_EQ(page->Grid_Get()->DataCount(), 11);
    UiTestKit::expectGeometryValid(host.root());
    UiTestKit::shot(page, "InkStripe_Control");
}
