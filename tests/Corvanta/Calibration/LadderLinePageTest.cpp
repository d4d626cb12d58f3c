// The ladder line page (stores as the values change, none for a width left as shown, the colour
// list, unknown stored direction, a colour without a unit, the double-click switch on its label,
// Print ready and busy), the line location page around the vertical alignment print page, and the
// calibration main page showing the ladder line page; trees and shots.
#include <gtest/gtest.h>

#include <filesystem>

#include "BI_Helper.h"
#include "ButtonUI_Custom.h"
#include "CSerialize_CaliConfig_LineLocation.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_OptionBasic.h"
#include "CaliPageTestHost.h"
#include "Cali_Align_Vertical_Print_Control.h"
#include "Cali_LadderLine_Control.h"
#include "Cali_LineLocation_Control.h"
#include "Calibration_Control.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EFallowmere.h"
#include "EGeneralUnit.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GCSerialize_Base.h"
#include "Kelmarsh.h"
#include "PrintElement_Base.h"
#include "SettingsTestSupport.h"
#include "UiMachineQueue.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

namespace
{
// Reads the settings back through a new object, so a test sees what was stored and not just the
// values that the shared object behind GC_Helper holds. A Load that fails is reported, but the
// test goes on with whatever image the new object has.
SLadderLineImage Ladder_Stored()
{
    CSerialize_CaliConfig_LineLocation fresh;
    EXPECT_TRUE(fresh.Load());
    return fresh.LadderLineImage();
}

// Starts from the current image, so only the field that the callback changes differs. The callback
// is a plain function pointer, so the lambdas passed in cannot capture anything. A failing ASSERT
// here leaves this helper only, and the calling test runs on.
void Ladder_ImageStore(void (*change)(SLadderLineImage&))
{
    SLadderLineImage image = GC_Helper::CaliConfig_LineLocation().LadderLineImage();
    change(image);
    ASSERT_TRUE(GC_Helper::CaliConfig_LineLocation().LadderLineImage_Set(image, true));
}

class LadderLine : public calipagetest::CaliPage
{
protected:
    // Runs even after a failed ASSERT, so the tests that switch to inches need not switch back
    // themselves. Without it the unit would carry over to later tests in the same process.
    void TearDown() override
    {
        Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter);
        BI_Helper::SoftPassword_get().Level_Test_Reset();
        CaliPage::TearDown();
    }
    // Builds the page only when called, because it takes its values from the settings at that
    // moment: a test prepares the unit, the image or the carriage first. Meant for one call in a
    // test, as there is one window and one m_page.
    Cali_LadderLine_Control* Open()
    {
        m_page = new Cali_LadderLine_Control(m_window.pmp());
        m_window.add(m_page);
        m_window.show();
        return m_page;
    }
    static std::filesystem::path Ladder_File() { return settingstest::SettingsFolder() / "CaliConfig_LineLocation.xml"; }
    UiTestKit::HostWindow m_window{1000, 700};
    Cali_LadderLine_Control* m_page = nullptr;
};
} // namespace

TEST_F(LadderLine, WidthsStoredAsTypedInTheOperatorsUnit)
{
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    Ladder_ImageStore([](SLadderLineImage& image) { image.nozzleLineWidth_mm = 2.54f; });
    Open();
    // 2.54 mm / 25.4 is 0.1 inch, shown with two decimals.
    EXPECT_EQ(m_page->widthEdit()->GetText().str(), L"0.10");
    // Left as shown: nothing written.
    std::filesystem::remove(Ladder_File());
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_page->widthEdit(), L"0.10"));
    // The file was removed just before, so any store on leaving the edit would bring it back.
    EXPECT_FALSE(std::filesystem::exists(Ladder_File()));
    const struct
    {
        const wchar_t* typed;
        // Inches typed, millimetres stored: 0.02 * 25.4 = 0.508 and -0.5 * 25.4 = -12.7. Zero and
        // a negative width are stored as they are, without a limit.
        float mm;
    } cases[] = {{L"0.02", 0.508f}, {L"0", 0.0f}, {L"-0.5", -12.7f}};
    for (const auto& c : cases)
    {
        ASSERT_TRUE(UiTestKit::typeAndLeave(m_page->widthEdit(), c.typed));
        EXPECT_FLOAT_EQ(Ladder_Stored().nozzleLineWidth_mm, c.mm);
    }
}

TEST_F(LadderLine, ColoursOfThePatternGroupAndTheirPick)
{
    // Has to come before Open, since the selection is made from the stored index when the page is
    // built.
    Ladder_ImageStore([](SLadderLineImage& image) { image.baseColorIndex = 2; });
    Open();
    ComboUI_Custom* combo = m_page->baseColorCombo();
    ASSERT_NE(combo, nullptr);
    std::vector<std::pair<int, std::wstring>> items;
    for (int i = 0; i < combo->GetCount(); ++i)
        items.emplace_back(static_cast<int>(combo->GetItemTag(i)), combo->GetItemText(i).str());
    EXPECT_EQ(items, (std::vector<std::pair<int, std::wstring>>{{0, L"K"}, {1, L"C"}, {2, L"M"}, {3, L"W"}}));
    EXPECT_EQ(DUI_Helper::comboBox_2_int32(combo, -1), 2);
    // Entry and tag are both 3 here, so this row does not tell the position from the value; the
    // print direction test does.
    ASSERT_TRUE(calipagetest::Pick(combo, 3));
    EXPECT_EQ(Ladder_Stored().baseColorIndex, 3);
}

TEST_F(LadderLine, UnknownStoredDirectionStoresNothingUntilAPick)
{
    // No entry of the direction combo stands for 3, so nothing gets selected. The store itself
    // writes the file, which is why it is removed before the page opens.
    Ladder_ImageStore([](SLadderLineImage& image) { image.printDir = 3; });
    std::filesystem::remove(Ladder_File());
    Open();
    EXPECT_LT(m_page->printDirCombo()->GetCurSel(), 0);
    // Lets messages still waiting from the build arrive before the file is looked for.
    UiTestKit::pump();
    EXPECT_FALSE(std::filesystem::exists(Ladder_File()));
    ASSERT_TRUE(calipagetest::Pick(m_page->printDirCombo(), 1));
    // The second entry, position 1, stores 2: the value comes from the entry and not from its
    // position.
    EXPECT_EQ(Ladder_Stored().printDir, 2);
}

TEST_F(LadderLine, ColourWithoutAUnitStopsTheBuild)
{
    // Colour 1 (C) starts with unit 2, which the carriage no longer has.
    std::vector<SCartUnit> carriage = GC_Helper::CartUnit().ItemInfo_list();
    // Works on a copy of the list, so the carriage changes only with the Set call below.
    std::erase_if(carriage, [](const SCartUnit& unit) { return unit.unitId == 2; });
    ASSERT_TRUE(GC_Helper::CartUnit().ItemInfo_list_Set(carriage, false));
    // Marked right before the page is built, so only what the build logs is looked at.
    settingstest::CErrorLogMark log;
    Open();
    EXPECT_TRUE(log.Has("failure")) << log.Text();
    // The build goes in order and ends at the colour list: the direction combo and the colour
    // label exist by then, while the colour combo, the width and the Print button stay null.
    // Moving a widget across that point in the page changes which of these hold.
    EXPECT_NE(m_page->printDirCombo(), nullptr);
    EXPECT_NE(m_page->baseColorLabel(), nullptr);
    EXPECT_EQ(m_page->baseColorCombo(), nullptr);
    EXPECT_EQ(m_page->widthEdit(), nullptr);
    EXPECT_EQ(m_page->widthLabel(), nullptr);
    EXPECT_EQ(m_page->printButton(), nullptr);
    UiTestKit::pump();
    // A page left half built must still lay out properly.
    UiTestKit::expectGeometryValid(m_window.root());
}

TEST_F(LadderLine, DoubleClickOnlyOnTheBaseColourLabel)
{
    Open();
    // The width label comes first: once the colour label has set the flag, a wrong reaction of
    // this label could no longer be told apart.
    ASSERT_TRUE(UiTestKit::doubleClick(m_page->widthLabel()));
    EXPECT_FALSE(GC_Helper::CaliConfig_LineLocation().LadderLineImage().doubleClick_flag);
    ASSERT_TRUE(UiTestKit::doubleClick(m_page->baseColorLabel()));
    EXPECT_TRUE(GC_Helper::CaliConfig_LineLocation().LadderLineImage().doubleClick_flag);
    // The switch lives in the shared image only; the stored record keeps false.
    EXPECT_FALSE(Ladder_Stored().doubleClick_flag);
}

TEST_F(LadderLine, PrintReadyAndBusy)
{
    Open();
    ASSERT_TRUE(UiTestKit::click(m_page->printButton()));
    // Next takes the element out of the queue, so the null further down means that the second
    // click added nothing.
    const std::shared_ptr<PrintElement_Base> queued = pagetest::HoldingQueue().Next();
    ASSERT_NE(queued, nullptr);
    EXPECT_EQ(queued->PrintType_Get(), EPrintType::Pattern_LadderLine);
    m_machine.status(EFallowmere::Busy);
    // While busy the button still takes the click, but nothing is queued and no message box
    // appears.
    ASSERT_TRUE(UiTestKit::click(m_page->printButton()));
    EXPECT_EQ(pagetest::HoldingQueue().Next(), nullptr);
    EXPECT_TRUE(UiTestKit::modalsSeen().empty());
}

TEST_F(LadderLine, LineLocationLeavesTheClicksToItsPrintPage)
{
    EXPECT_UI_TREE_GOLDEN("Cali_LineLocation_Control", [](DuiLib::CPaintManagerUI& pm) { return new Cali_LineLocation_Control(&pm); });
    const UiTestKit::WordsShown words;
    UiTestKit::HostWindow window{1000, 800};
    auto* page = new Cali_LineLocation_Control(window.pmp());
    window.add(page);
    window.show();
    ASSERT_NE(page->printPage(), nullptr);
    // The print page sits two levels down, inside one container of the line location page.
    EXPECT_EQ(page->printPage()->GetParent()->GetParent(), page);
    ASSERT_TRUE(UiTestKit::click(page->printPage()->printButton()));
    const std::shared_ptr<PrintElement_Base> queued = pagetest::HoldingQueue().Next();
    ASSERT_NE(queued, nullptr);
    EXPECT_EQ(queued->PrintType_Get(), EPrintType::Pattern_LineLocation);
    // One click gives one element. If the outer page handled the button of its print page as well,
    // a second one would be waiting here.
    EXPECT_EQ(pagetest::HoldingQueue().Next(), nullptr);
    UiTestKit::pump();
    UiTestKit::expectGeometryValid(window.root());
    UiTestKit::shot(page, "Cali_LineLocation_Control", "fixture");
}

TEST_F(LadderLine, MainPageShowsItsItem)
{
    const UiTestKit::WordsShown words;
    BI_Helper::SoftPassword_get().Permit_Test_Set({25, 26});
    UiTestKit::HostWindow window{1600, 900};
    window.show();
    auto* main = new Calibration_Control(window.pmp());
    ASSERT_TRUE(main->Initialize());
    window.add(main);
    UiTestKit::pump();
    // Stays null if the navigation has no entry for the ladder line page, which the ASSERT below
    // catches before the click.
    DuiLib::COptionUI* button = nullptr;
    for (const auto& [type, option] : main->navigation())
        if (type == Calibration_Control::Item_LadderLine)
            button = option;
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(UiTestKit::click(button));
    EXPECT_EQ(main->currentItem(), Calibration_Control::Item_LadderLine);
    // The content area holds the chosen page alone, so item 0 is the one to check.
    ASSERT_EQ(main->contentArea()->GetCount(), 1);
    EXPECT_NE(dynamic_cast<Cali_LadderLine_Control*>(main->contentArea()->GetItemAt(0)), nullptr);
    UiTestKit::pump();
    UiTestKit::expectGeometryValid(main);
    UiTestKit::shot(main, "Calibration_Control", "ladderLine");
}

TEST_F(LadderLine, TreeGeometryAndShots)
{
    for (const EGeneralUnit unit : {EGeneralUnit::Millimeter, EGeneralUnit::Inch})
    {
        // Part of the golden name and of the shot name, so the two units keep separate results.
        const std::string state = unit == EGeneralUnit::Inch ? "inch" : "millimetre";
        SCOPED_TRACE(state);
        // Set before any page is made, as the texts depend on the unit at build. The loop ends in
        // inches, and TearDown puts millimetres back.
        ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(unit));
        EXPECT_UI_TREE_GOLDEN("Cali_LadderLine_Control_" + state, [](DuiLib::CPaintManagerUI& pm) { return new Cali_LadderLine_Control(&pm); });
        const UiTestKit::WordsShown words;
        UiTestKit::HostWindow window;
        auto* page = new Cali_LadderLine_Control(window.pmp());
        window.add(page);
        window.show();
        UiTestKit::pump();
        UiTestKit::expectGeometryValid(window.root());
        UiTestKit::shot(page, "Cali_LadderLine_Control", state);
    }
}
