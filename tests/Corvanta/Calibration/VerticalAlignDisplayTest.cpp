// The vertical alignment display page (the offsets in dots, one coloured edit per mapped unit, a
// store on leaving a changed edit, none without a Y resolution), the stack that joins it to the
// print page, and the container beside the description; trees and shots.
#include <gtest/gtest.h>

#include <filesystem>

#include "ButtonUI_Custom.h"
#include "CSerialize_CaliInfo_Vertical.h"
#include "CSerialize_CartUnit.h"
#include "Cali_Align_Vertical_Container.h"
#include "Cali_Align_Vertical_Control.h"
#include "Cali_Align_Vertical_Display_Control.h"
#include "Cali_Align_Vertical_Print_Control.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "DescriptionControl_Cali_Multiple.h"
#include "EColorCode.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GCSerialize_Base.h"
#include "GridLayoutUI.h"
#include "HeadAlignTestHost.h"
#include "Serialize_MapId.h"
#include "SettingsTestSupport.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using namespace headaligntest;
using SUnitData = Cali_Align_Vertical_Display_Control::SUnitData;

namespace
{
class VerticalDisplay : public HeadAlignment
{
protected:
    Cali_Align_Vertical_Display_Control* Open()
    {
        m_page = new Cali_Align_Vertical_Display_Control(m_window.pmp());
        m_page->connect_RunAction([this](int, Cali_Align_Vertical_Display_Control*, void*) {
            ++m_signals;
            return true;
        });
        m_window.add(m_page);
        m_window.show();
        return m_page;
    }
    const SUnitData& Unit(size_t head, size_t unit) const { return m_page->headData_list().at(head).units.at(unit); }
    std::vector<std::wstring> Values() const
    {
        std::vector<std::wstring> texts;
        for (const auto& head : m_page->headData_list())
            for (const auto& unit : head.units)
                texts.push_back(unit.edit_value->GetText().str());
        return texts;
    }
    static void Offset_Store(int unitId, double mm) { ASSERT_TRUE(GC_Helper::CaliInfo_Vertical().YOffset_Positive_mm_Set(unitId, mm, true)); }
    UiTestKit::HostWindow m_window{1000, 700};
    Cali_Align_Vertical_Display_Control* m_page = nullptr;
    int m_signals = 0;
};
} // namespace

TEST_F(VerticalDisplay, MappedUnitsHeadByHeadInDots)
{
    Open();
    ASSERT_EQ(m_page->headData_list().size(), 2u);
    EXPECT_EQ(m_page->headData_list()[0].headName, L"H1");
    EXPECT_EQ(m_page->headData_list()[1].headName, L"H2");
    ASSERT_EQ(m_page->headData_list()[1].units.size(), 1u);
    EXPECT_EQ(Unit(1, 0).unit.unit_id(), 4);
    EXPECT_EQ(Unit(0, 2).label_name->GetText().str(), L"Y_1");
    // Unit 1 holds one dot, unit 4 0.25 mm.
    EXPECT_EQ(Values(), (std::vector<std::wstring>{L"1.00", L"0.00", L"0.00", L"3.54"}));
    auto* grid = dynamic_cast<GridLayoutUI*>(m_page->GetItemAt(0));
    ASSERT_NE(grid, nullptr);
    auto* items = dynamic_cast<GridLayoutUI*>(grid->GetItemAt(0));
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->ColumnCount(), 4);
    EXPECT_EQ(items->DataCount(), 12);
    EXPECT_EQ(m_signals, 0);
    ASSERT_TRUE(m_page->Update_ConfigFile_2_UI());
    EXPECT_EQ(m_signals, 1);
    UiTestKit::expectGeometryValid(m_window.root());
}

TEST_F(VerticalDisplay, TextColourByInkChannel)
{
    const struct
    {
        EColorCode code;
        DWORD text;
    } cases[] = {{EColorCode::K, 0xFFFFFFFF}, {EColorCode::Lk, 0xFFFFFFFF}, {EColorCode::Llk, 0xFFFFFFFF},
                 {EColorCode::C, 0xFF000000}, {EColorCode::Y, 0xFF000000}, {EColorCode::W, 0xFF000000}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.code));
        std::vector<SCartUnit> units = GC_Helper::CartUnit().ItemInfo_list();
        units[0].colorCode = c.code;
        ASSERT_TRUE(GC_Helper::CartUnit().ItemInfo_list_Set(units, false));
        UiTestKit::HostWindow window;
        Cali_Align_Vertical_Display_Control page(window.pmp());
        ASSERT_FALSE(page.headData_list().empty());
        const SUnitData& unit = page.headData_list()[0].units[0];
        EXPECT_EQ(unit.edit_value->GetTextColor(), c.text);
        EXPECT_EQ(unit.edit_value->GetBkColor(), DUI_Helper::ColorCode_2_ColorValue(static_cast<int>(c.code)));
    }
}

TEST_F(VerticalDisplay, LeavingAChangedEditStoresItsDotsAtOnce)
{
    Open();
    ASSERT_TRUE(UiTestKit::typeAndLeave(Unit(0, 1).edit_value, L"1"));
    EXPECT_DOUBLE_EQ(StoredOffset(2), 1.0 / 360.0 * 25.399999618530273);
    // Shown as stored, in its form.
    EXPECT_EQ(Unit(0, 1).edit_value->GetText().str(), L"1.00");
    EXPECT_EQ(m_signals, 0);
    // A number beyond a float is refused: the stored offset stands and is shown again.
    ASSERT_TRUE(UiTestKit::typeAndLeave(Unit(0, 1).edit_value, L"1e39"));
    EXPECT_DOUBLE_EQ(StoredOffset(2), 1.0 / 360.0 * 25.399999618530273);
    EXPECT_EQ(Unit(0, 1).edit_value->GetText().str(), L"1.00");
    // A text that is no number of that kind stores the converter's fallback 0.
    ASSERT_TRUE(UiTestKit::typeAndLeave(Unit(0, 1).edit_value, L"abc"));
    EXPECT_EQ(StoredOffset(2), 0.0);
    EXPECT_EQ(Unit(0, 1).edit_value->GetText().str(), L"0.00");
    EXPECT_EQ(Values()[0], L"1.00");
}

TEST_F(VerticalDisplay, EditLeftAsShownKeepsTheExactOffset)
{
    Offset_Store(2, Dots_mm(1.004));
    Open();
    EXPECT_EQ(Unit(0, 1).edit_value->GetText().str(), L"1.00");
    const auto file = settingstest::SettingsFolder() / "CaliInfo_Vertical.xml";
    std::filesystem::remove(file);
    ASSERT_TRUE(UiTestKit::typeAndLeave(Unit(0, 1).edit_value, L"1.00"));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(GC_Helper::CaliInfo_Vertical().YOffset_Positive_mm_Get(2), Dots_mm(1.004));
}

TEST_F(VerticalDisplay, RefusedStoreAndNoResolutionKeepTheTypedText)
{
    for (const bool noResolution : {false, true})
    {
        SCOPED_TRACE(noResolution);
        if (noResolution)
            Resolution_Store(0);
        else
            wendlecot_test::Serialize_Refuse(L"CaliInfo_Vertical.xml");
        UiTestKit::HostWindow window;
        auto* page = new Cali_Align_Vertical_Display_Control(window.pmp());
        window.add(page);
        window.show();
        const SUnitData& unit = page->headData_list()[0].units[1];
        if (noResolution)
        {
            for (const auto& head : page->headData_list())
                for (const auto& shown : head.units)
                    EXPECT_EQ(shown.edit_value->GetText().str(), L"0.00");
        }
        settingstest::CErrorLogMark log;
        ASSERT_TRUE(UiTestKit::typeAndLeave(unit.edit_value, L"2"));
        EXPECT_TRUE(log.Has("failure"));
        EXPECT_EQ(unit.edit_value->GetText().str(), L"2");
        EXPECT_EQ(GC_Helper::CaliInfo_Vertical().YOffset_Positive_mm_Get(2), 0.0);
        EXPECT_EQ(StoredOffset(2), 0.0);
        wendlecot_test::Serialize_Refuse(L"");
    }
}

TEST_F(VerticalDisplay, NoMappedUnitOrAMissingCarriageUnit)
{
    {
        ASSERT_TRUE(GC_Helper::MapId().vecUnitId_vs_MapId_Set({}, false));
        Open();
        EXPECT_TRUE(m_page->headData_list().empty());
        auto* grid = dynamic_cast<GridLayoutUI*>(m_page->GetItemAt(0));
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->DataCount(), 0);
        EXPECT_EQ(m_page->GetFixedWidth(), grid->PreferredContainerSize().cx);
        EXPECT_EQ(m_page->GetFixedHeight(), grid->PreferredContainerSize().cy);
        GC_Helper::Store_Reload();
    }
    std::vector<SCartUnit> units = GC_Helper::CartUnit().ItemInfo_list();
    units.erase(units.begin() + 1); // unit 2
    ASSERT_TRUE(GC_Helper::CartUnit().ItemInfo_list_Set(units, false));
    settingstest::CErrorLogMark log;
    UiTestKit::HostWindow window;
    Cali_Align_Vertical_Display_Control page(window.pmp());
    EXPECT_TRUE(log.Has("failure"));
    EXPECT_EQ(page.GetCount(), 0);
}

TEST_F(VerticalDisplay, StackReloadsAfterApplyAndResizes)
{
    UiTestKit::HostWindow window(1000, 900);
    auto* stack = new Cali_Align_Vertical_Control(window.pmp());
    window.add(stack);
    window.show();
    EXPECT_EQ(stack->GetFixedWidth(), stack->grid()->PreferredContainerSize().cx);
    EXPECT_EQ(stack->GetFixedHeight(), stack->grid()->PreferredContainerSize().cy);
    Cali_Align_Vertical_Display_Control* display = stack->displayPage();
    Cali_Align_Vertical_Print_Control* print = stack->printPage();
    EditUI_Custom* first = display->headData_list()[0].units[0].edit_value;
    first->SetText(L"9");
    ASSERT_TRUE(UiTestKit::typeAndLeave(print->calibrationValueEdit(), L"1"));
    ASSERT_TRUE(UiTestKit::click(print->applyButton()));
    EXPECT_EQ(first->GetText().str(), L"1.00");
    EXPECT_EQ(display->headData_list()[1].units[0].edit_value->GetText().str(), L"4.54");
    EXPECT_EQ(stack->GetFixedHeight(), stack->grid()->PreferredContainerSize().cy);

    // A head change re-lays the grid out; the stack keeps its size.
    const SIZE before{stack->GetFixedWidth(), stack->GetFixedHeight()};
    ASSERT_TRUE(calipagetest::Pick(print->calibrationHeadCombo(), 2));
    EXPECT_EQ(stack->grid()->GetFixedWidth(), stack->grid()->PreferredContainerSize().cx);
    EXPECT_EQ(stack->GetFixedWidth(), before.cx);
    EXPECT_EQ(stack->GetFixedHeight(), before.cy);
    UiTestKit::pump();
    UiTestKit::expectGeometryValid(window.root());
}

TEST_F(VerticalDisplay, ContainerWithAndWithoutDescription)
{
    for (const bool withText : {true, false})
    {
        SCOPED_TRACE(withText);
        Description_Write(withText);
        const char* state = withText ? "description" : "alone";
        EXPECT_UI_TREE_GOLDEN(std::string("Cali_Align_Vertical_Container_") + state, [](DuiLib::CPaintManagerUI& pm) {
            auto* page = new Cali_Align_Vertical_Container(&pm);
            page->Initialize();
            return page;
        });
        const UiTestKit::WordsShown words;
        UiTestKit::HostWindow window(1400, 900);
        auto* container = new Cali_Align_Vertical_Container(window.pmp());
        ASSERT_TRUE(container->Initialize());
        window.add(container);
        window.show();
        ASSERT_NE(container->stack(), nullptr);
        EXPECT_EQ(container->description() != nullptr, withText);
        auto* grid = dynamic_cast<GridLayoutUI*>(container->GetItemAt(0));
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->DataCount(), withText ? 2 : 1);
        EXPECT_EQ(grid->ColumnCount(), withText ? 2 : 1);
        UiTestKit::pump();
        UiTestKit::expectGeometryValid(window.root());
        UiTestKit::shot(container, "Cali_Align_Vertical_Container", state);
    }
}

TEST_F(VerticalDisplay, TreeGeometryAndShots)
{
    for (const bool mapped : {true, false})
    {
        const char* state = mapped ? "fixture" : "empty";
        SCOPED_TRACE(state);
        if (!mapped)
        {
            ASSERT_TRUE(GC_Helper::MapId().vecUnitId_vs_MapId_Set({}, true));
        }
        EXPECT_UI_TREE_GOLDEN(std::string("Cali_Align_Vertical_Display_Control_") + state,
                              [](DuiLib::CPaintManagerUI& pm) { return new Cali_Align_Vertical_Display_Control(&pm); });
        const UiTestKit::WordsShown words;
        UiTestKit::HostWindow window;
        auto* page = new Cali_Align_Vertical_Display_Control(window.pmp());
        window.add(page);
        window.show();
        UiTestKit::pump();
        UiTestKit::expectGeometryValid(window.root());
        UiTestKit::shot(page, "Cali_Align_Vertical_Display_Control", state);
    }
}
