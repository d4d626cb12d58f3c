// The mechanical head vertical page: the scan direction combo (Right2Left first, the stored one
// selected without a store), the value edits stored when left (nothing for one left as shown, the
// exact stored line width kept also when another control stores), the job width shown again only
// after Print and never stored, the scan direction storing all four values, Print; tree and shot.
#include <gtest/gtest.h>

#include <filesystem>

#include "ButtonUI_Custom.h"
#include "CSerialize_OptionBasic.h"
#include "Cali_M_HeadVertical_Control.h"
#include "ComboUI_Custom.h"
#include "EFallowmere.h"
#include "EGeneralUnit.h"
#include "GC_Helper.h"
#include "Kelmarsh.h"
#include "MechanicalTestHost.h"
#include "PrintElement_Base.h"
#include "SettingsTestSupport.h"
#include "UiMachineQueue.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using namespace mechanicaltest;

namespace
{
class HeadVerticalPage : public Mechanical
{
protected:
    static void LineWidth_Store(float mm)
    {
        SHeadVertical_Image image = GC_Helper::CaliConfig_Mechanical().HeadVertical_Image();
        image.lineWidth = mm;
        ASSERT_TRUE(GC_Helper::CaliConfig_Mechanical().HeadVertical_Image_Set(image));
    }
};
} // namespace

TEST_F(HeadVerticalPage, BuiltWithTheStoredDirectionAndEveryEditOpen)
{
    std::filesystem::remove(MechanicalFile());
    auto* page = Open<Cali_M_HeadVertical_Control>();
    EXPECT_EQ(ComboItems(page->scanDirCombo()),
              (std::vector<std::pair<int, std::wstring>>{{2, L"Right2Left"}, {1, L"Left2Right"}}));
    EXPECT_EQ(page->scanDirCombo()->GetCurSel(), 1);
    EXPECT_EQ(page->overlapPercentEdit()->GetText().str(), L"50");
    EXPECT_EQ(page->lineWidthEdit()->GetText().str(), L"1.00");
    EXPECT_EQ(page->loopCountEdit()->GetText().str(), L"3");
    // 3 loops of 20 mm and a line of 1 mm each.
    EXPECT_EQ(page->jobWidthEdit()->GetText().str(), L"63.00");
    for (DuiLib::CEditUI* edit :
         {page->overlapPercentEdit(), page->lineWidthEdit(), page->loopCountEdit(), page->jobWidthEdit()})
    {
        EXPECT_TRUE(edit->IsEnabled());
        EXPECT_FALSE(edit->IsReadOnly());
    }
    UiTestKit::pump();
    EXPECT_FALSE(std::filesystem::exists(MechanicalFile()));
}

TEST_F(HeadVerticalPage, EditsStoreWhenLeftAndTheJobWidthWaitsForPrint)
{
    auto* page = Open<Cali_M_HeadVertical_Control>();
    const struct
    {
        const char* name;
        DuiLib::CEditUI* edit;
        const wchar_t* typed;
        double (*stored)(const SHeadVertical_Image&);
        double expected;
        const wchar_t* shown;
    } cases[] = {{"overlap", page->overlapPercentEdit(), L"40",
                  [](const SHeadVertical_Image& i) -> double { return i.overlapPercent; }, 40, L"40"},
                 {"line width", page->lineWidthEdit(), L"2.5",
                  [](const SHeadVertical_Image& i) -> double { return i.lineWidth; }, 2.5, L"2.50"},
                 {"loop count", page->loopCountEdit(), L"4",
                  [](const SHeadVertical_Image& i) -> double { return i.loopCount; }, 4, L"4"},
                 {"loop count of a fraction", page->loopCountEdit(), L"1.5",
                  [](const SHeadVertical_Image& i) -> double { return i.loopCount; }, 1, L"1"},
                 {"loop count of no number", page->loopCountEdit(), L"abc",
                  [](const SHeadVertical_Image& i) -> double { return i.loopCount; }, 0, L"0"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(UiTestKit::typeAndLeave(c.edit, c.typed));
        EXPECT_EQ(c.stored(StoredMechanical().HeadVertical_Image()), c.expected);
        // The edit shows the stored value in its form; the job width is not shown again.
        EXPECT_EQ(c.edit->GetText().str(), c.shown);
        EXPECT_EQ(page->jobWidthEdit()->GetText().str(), L"63.00");
    }
}

TEST_F(HeadVerticalPage, JobWidthTypedIsNeverStoredAndPrintShowsTheComputedOne)
{
    auto* page = Open<Cali_M_HeadVertical_Control>();
    std::filesystem::remove(MechanicalFile());
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->jobWidthEdit(), L"999"));
    EXPECT_FALSE(std::filesystem::exists(MechanicalFile()));
    page->loopCountEdit()->SetText(L"2");
    ASSERT_TRUE(UiTestKit::click(page->printButton()));
    // 2 loops of 21 mm.
    EXPECT_EQ(page->jobWidthEdit()->GetText().str(), L"42.00");
    EXPECT_EQ(StoredMechanical().HeadVertical_Image().loopCount, 2);
    EXPECT_FLOAT_EQ(StoredMechanical().HeadVertical_JobWidth_mm_Get(), 42.0f);
    const std::shared_ptr<PrintElement_Base> queued = pagetest::HoldingQueue().Next();
    ASSERT_NE(queued, nullptr);
    EXPECT_EQ(queued->PrintType_Get(), EPrintType::Pattern_HeadVertical_HLine);
    EXPECT_EQ(pagetest::HoldingQueue().Next(), nullptr);

    // The printer not ready: stored all the same, nothing queued, the page answers true.
    m_machine.status(EFallowmere::Offline);
    page->overlapPercentEdit()->SetText(L"20");
    EXPECT_TRUE(page->m_button_Print_clicked());
    EXPECT_EQ(StoredMechanical().HeadVertical_Image().overlapPercent, 20);
    EXPECT_EQ(pagetest::HoldingQueue().Next(), nullptr);
}

TEST_F(HeadVerticalPage, ScanDirectionStoresAllFourValuesFromTheTexts)
{
    auto* page = Open<Cali_M_HeadVertical_Control>();
    page->overlapPercentEdit()->SetText(L"30");
    page->lineWidthEdit()->SetText(L"2");
    page->loopCountEdit()->SetText(L"5");
    ASSERT_TRUE(calipagetest::Pick(page->scanDirCombo(), 0));
    const SHeadVertical_Image stored = StoredMechanical().HeadVertical_Image();
    EXPECT_EQ(stored.scanDir_x, 2);
    EXPECT_EQ(stored.overlapPercent, 30);
    EXPECT_EQ(stored.lineWidth, 2.0f);
    EXPECT_EQ(stored.loopCount, 5);
    EXPECT_EQ(page->jobWidthEdit()->GetText().str(), L"63.00");
}

// A width shown rounded stands for the stored one while its text is unchanged: leaving it stores
// nothing, and a store for another control writes the exact value, in either unit.
TEST_F(HeadVerticalPage, LineWidthLeftAsShownKeepsTheExactStoredValue)
{
    const struct
    {
        const char* name;
        EGeneralUnit unit;
        float stored;
        const wchar_t* shown;
        int loopCount;
        // 12.705 mm does not come back from inches as itself: the page writes it back exactly.
    } cases[] = {{"millimetre", EGeneralUnit::Millimeter, 12.345f, L"12.35", 4},
                 {"inch", EGeneralUnit::Inch, 12.705f, L"0.50", 6}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(c.unit));
        LineWidth_Store(c.stored);
        UiTestKit::HostWindow window(1200, 800);
        auto* page = new Cali_M_HeadVertical_Control(window.pmp());
        window.add(page);
        window.show();
        EXPECT_EQ(page->lineWidthEdit()->GetText().str(), c.shown);
        std::filesystem::remove(MechanicalFile());
        ASSERT_TRUE(UiTestKit::typeAndLeave(page->lineWidthEdit(), c.shown));
        EXPECT_FALSE(std::filesystem::exists(MechanicalFile()));
        ASSERT_TRUE(UiTestKit::typeAndLeave(page->loopCountEdit(), std::to_wstring(c.loopCount)));
        EXPECT_EQ(StoredMechanical().HeadVertical_Image().loopCount, c.loopCount);
        EXPECT_EQ(StoredMechanical().HeadVertical_Image().lineWidth, c.stored);
        ASSERT_TRUE(calipagetest::Pick(page->scanDirCombo(), 0));
        EXPECT_EQ(StoredMechanical().HeadVertical_Image().lineWidth, c.stored);
        ASSERT_TRUE(UiTestKit::click(page->printButton()));
        EXPECT_EQ(StoredMechanical().HeadVertical_Image().lineWidth, c.stored);
        EXPECT_EQ(page->lineWidthEdit()->GetText().str(), c.shown);
        EXPECT_NE(pagetest::HoldingQueue().Next(), nullptr);
    }
}

TEST_F(HeadVerticalPage, TreeGeometryAndShot)
{
    EXPECT_UI_TREE_GOLDEN(
        "Cali_M_HeadVertical_Control_fixture",
        [](DuiLib::CPaintManagerUI& pm) -> DuiLib::CControlUI* { return new Cali_M_HeadVertical_Control(&pm); });
    const UiTestKit::WordsShown words;
    auto* page = Open<Cali_M_HeadVertical_Control>();
    UiTestKit::pump();
    UiTestKit::expectGeometryValid(m_window.root());
    UiTestKit::shot(page, "Cali_M_HeadVertical_Control", "fixture");
}
