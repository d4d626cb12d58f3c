// The nozzle-check container and its print page: the value rows by access level, the mode row by the
// offered modes, lengths in the operator's unit, the stores on a changed box (none for a box left as
// shown), the font size, the double-click flag, a refused store, the description panel, and Print on
// the holding queue.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <set>

#include "BI_Helper.h"
#include "ButtonUI_Custom.h"
#include "CSerialize_CaliConfig_CheckNozzle.h"
#include "CSerialize_CaliConfig_OnePassLine.h"
#include "CSerialize_CartUnit.h"
#include "CaliPageTestHost.h"
#include "Cali_CheckNozzle_Container.h"
#include "Cali_CheckNozzle_Print_Control.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "DescriptionControl_Cali_Multiple.h"
#include "EditUI_Custom.h"
#include "EGeneralUnit.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "GCSerialize_Base.h"
#include "GridLayoutUI.h"
#include "Kelmarsh.h"
#include "CSerialize_OptionBasic.h"
#include "PrintElement_Base.h"
#include "SettingsTestSupport.h"
#include "SoftPassword.h"
#include "UiMachineQueue.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiScreen.h"
#include "UiTree.h"

using namespace calipagetest;
using Row = Cali_CheckNozzle_Print_Control;

namespace
{
const std::filesystem::path CheckNozzle_File()
{
    return settingstest::SettingsFolder() / "CaliConfig_CheckNozzle.xml";
}

SCaliParam_CheckNozzle CheckNozzle_Fresh()
{
    CSerialize_CaliConfig_CheckNozzle fresh;
    EXPECT_TRUE(fresh.Load());
    return fresh.CheckNozzleParam();
}

void CheckNozzle_Store(const SCaliParam_CheckNozzle& param)
{
    ASSERT_TRUE(GC_Helper::CaliConfig_CheckNozzle().CheckNozzleParam_Set(param, true));
}

// Which modes the machine offers: mode 1 without a discarded colour, mode 2 with one-pass line items.
void CheckNozzle_Modes(bool discarded, bool onePassItems)
{
    std::vector<EColorCode> colours;
    if (discarded)
        colours.push_back(EColorCode(1));
    ASSERT_TRUE(GC_Helper::CartUnit().discardedColor_list_Set(colours, false));
    std::vector<SOnePassLineItem> items;
    if (onePassItems)
        items.push_back(SOnePassLineItem{.unitId = 1});
    ASSERT_TRUE(GC_Helper::CaliConfig_OnePassLine().ItemInfo_list_Set(items, false));
}

// The nozzle check's description list as the settings file gives it (plain texts, each enabled).
void CheckNozzle_Descriptions(int count)
{
    std::string body = "<Description_Cali_CheckNozzle>";
    for (int i = 0; i < count; ++i)
        body += "<Description>step " + std::to_string(i + 1) + " of the nozzle check</Description>";
    body += "</Description_Cali_CheckNozzle>";
    settingstest::File_Write(settingstest::SettingsFolder() / "CaliDescription.xml", settingstest::SettingsXml(body));
    ASSERT_TRUE(Fendrake::CaliDescription().Deserialize());
}

class CheckNozzle : public CaliPage
{
protected:
    void SetUp() override
    {
        CaliPage::SetUp();
        BI_Helper::SoftPassword_get().Permit_Test_Set({22});
    }
    void TearDown() override
    {
        Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter);
        BI_Helper::SoftPassword_get().Level_Test_Reset();
        CaliPage::TearDown();
    }
    Cali_CheckNozzle_Container* Open()
    {
        auto* container = new Cali_CheckNozzle_Container(m_window.pmp());
        EXPECT_TRUE(container->Initialize());
        m_window.add(container);
        m_window.show();
        return container;
    }
    Row* OpenPage() { return Open()->printPage(); }
    static std::wstring Text(Row* page, int row) { return page->edit(row)->GetText().str(); }

    UiTestKit::HostWindow m_window{1200, 800};
};
} // namespace

// Without function 22 the page is the Print button alone; Print still writes the values it holds.
TEST_F(CheckNozzle, WithoutFunction22OnlyPrintAndItStillStores)
{
    BI_Helper::SoftPassword_get().Permit_Test_Set({});
    SCaliParam_CheckNozzle stored = GC_Helper::CaliConfig_CheckNozzle().CheckNozzleParam();
    stored.lengthA = 1.234f;
    stored.fontSize = 12.9f;
    CheckNozzle_Store(stored);
    Row* page = OpenPage();
    EXPECT_FALSE(page->fieldGrid()->IsVisible());
    EXPECT_TRUE(page->printButton()->IsVisible());
    EXPECT_EQ(page->GetFixedWidth(), page->printButton()->GetFixedWidth() + 16);
    EXPECT_EQ(page->GetFixedHeight(), page->printButton()->GetFixedHeight() + 16);
    UiTestKit::expectGeometryValid(page);

    std::filesystem::remove(CheckNozzle_File());
    ASSERT_TRUE(UiTestKit::click(page->printButton()));
    ASSERT_TRUE(std::filesystem::exists(CheckNozzle_File()));
    EXPECT_EQ(CheckNozzle_Fresh(), stored);
    const std::shared_ptr<PrintElement_Base> queued = pagetest::HoldingQueue().Next();
    ASSERT_NE(queued, nullptr);
    EXPECT_EQ(queued->PrintType_Get(), EPrintType::Pattern_CheckNozzle);
}

TEST_F(CheckNozzle, ModeRowOnlyWithTwoModes)
{
    SCaliParam_CheckNozzle stored = GC_Helper::CaliConfig_CheckNozzle().CheckNozzleParam();
    stored.modeValue = 2;
    CheckNozzle_Store(stored);
    {
        SCOPED_TRACE("discarded colour: only mode 2");
        CheckNozzle_Modes(true, true);
        UiTestKit::HostWindow window(1200, 800);
        auto* page = new Row(window.pmp());
        window.add(page);
        window.show();
        EXPECT_EQ(page->modeCombo(), nullptr);
        EXPECT_EQ(page->modeLabel(), nullptr);
        EXPECT_EQ(page->fieldGrid()->DataCount(), 12);
        ASSERT_TRUE(UiTestKit::typeAndLeave(page->edit(Row::Row_CountA), L"9"));
        EXPECT_EQ(CheckNozzle_Fresh().modeValue, 0);
        EXPECT_EQ(CheckNozzle_Fresh().countA, 9);
    }
    CheckNozzle_Store(stored);
    SCOPED_TRACE("both modes");
    CheckNozzle_Modes(false, true);
    Row* page = OpenPage();
    ASSERT_NE(page->modeCombo(), nullptr);
    EXPECT_EQ(page->fieldGrid()->DataCount(), 14);
    ASSERT_EQ(page->modeCombo()->GetCount(), 2);
    EXPECT_EQ(ComboUI_Custom::selected_int(page->modeCombo()), 2);
    ASSERT_TRUE(Pick(page->modeCombo(), 0));
    EXPECT_EQ(CheckNozzle_Fresh().modeValue, 1);
    EXPECT_EQ(ComboUI_Custom::selected_int(page->modeCombo()), 1);
}

// Typed lengths in the operator's unit, stored in millimetres, shown again with two decimals.
TEST_F(CheckNozzle, LengthsTypedInTheOperatorsUnit)
{
    const struct
    {
        const char* name;
        EGeneralUnit unit;
        int row;
        const wchar_t* typed;
        float SCaliParam_CheckNozzle::*field;
        float stored;
        const wchar_t* shown;
    } cases[] = {
        {"row 1 in mm", EGeneralUnit::Millimeter, Row::Row_LengthA, L"1.234", &SCaliParam_CheckNozzle::lengthA, 1.234f, L"1.23"},
        {"row 1 in inches", EGeneralUnit::Inch, Row::Row_LengthA, L"1", &SCaliParam_CheckNozzle::lengthA, 25.4f, L"1.00"},
        {"row 3 in inches", EGeneralUnit::Inch, Row::Row_LengthB, L"0.5", &SCaliParam_CheckNozzle::lengthB, 12.7f, L"0.50"},
        {"row 5 in inches", EGeneralUnit::Inch, Row::Row_LengthC, L"2", &SCaliParam_CheckNozzle::lengthC, 50.8f, L"2.00"},
        {"row 6 in inches", EGeneralUnit::Inch, Row::Row_LengthD, L"2", &SCaliParam_CheckNozzle::lengthD, 50.8f, L"2.00"},
        {"row 6 in mm", EGeneralUnit::Millimeter, Row::Row_LengthD, L"7.5", &SCaliParam_CheckNozzle::lengthD, 7.5f, L"7.50"},
        // Refused: the length stored by the row before stands and is shown again.
        {"a number beyond float", EGeneralUnit::Millimeter, Row::Row_LengthC, L"1e39", &SCaliParam_CheckNozzle::lengthC, 50.8f, L"50.80"},
        {"no number", EGeneralUnit::Inch, Row::Row_LengthB, L"abc", &SCaliParam_CheckNozzle::lengthB, 0.0f, L"0.00"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(c.unit));
        UiTestKit::HostWindow window(1200, 800);
        auto* page = new Row(window.pmp());
        window.add(page);
        window.show();
        ASSERT_TRUE(UiTestKit::typeAndLeave(page->edit(c.row), c.typed));
        EXPECT_FLOAT_EQ(CheckNozzle_Fresh().*c.field, c.stored);
        EXPECT_EQ(Text(page, c.row), c.shown);
    }
    // A stored length is shown in inches.
    SCaliParam_CheckNozzle stored = GC_Helper::CaliConfig_CheckNozzle().CheckNozzleParam();
    stored.lengthD = 25.4f;
    CheckNozzle_Store(stored);
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    EXPECT_EQ(Text(OpenPage(), Row::Row_LengthD), L"1.00");
}

// A box left with the text the page showed stores nothing; a store made for another box writes the
// exact stored values, the font size among them.
TEST_F(CheckNozzle, BoxesLeftAsShownStoreNothing)
{
    SCaliParam_CheckNozzle stored = GC_Helper::CaliConfig_CheckNozzle().CheckNozzleParam();
    stored.lengthA = 1.234f;
    stored.lengthD = 100.0f;
    stored.fontSize = 12.9f;
    CheckNozzle_Store(stored);
    const struct
    {
        EGeneralUnit unit;
        int row;
        const wchar_t* shown;
    } cases[] = {
        {EGeneralUnit::Millimeter, Row::Row_LengthA, L"1.23"},
        {EGeneralUnit::Inch, Row::Row_LengthA, L"0.05"},
        {EGeneralUnit::Inch, Row::Row_LengthD, L"3.94"},
        {EGeneralUnit::Millimeter, Row::Row_FontSize, L"12"},
    };
    int count = 6;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "row " << c.row + 1 << (c.unit == EGeneralUnit::Inch ? " in inches" : ""));
        ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(c.unit));
        UiTestKit::HostWindow window(1200, 800);
        auto* page = new Row(window.pmp());
        window.add(page);
        window.show();
        EXPECT_EQ(Text(page, c.row), c.shown);
        std::filesystem::remove(CheckNozzle_File());
        ASSERT_TRUE(UiTestKit::typeAndLeave(page->edit(c.row), c.shown));
        EXPECT_FALSE(std::filesystem::exists(CheckNozzle_File()));
        EXPECT_EQ(GC_Helper::CaliConfig_CheckNozzle().CheckNozzleParam(), stored);

        // A store for another box writes the exact values of the boxes left as shown.
        ++count;
        ASSERT_TRUE(UiTestKit::typeAndLeave(page->edit(Row::Row_CountA), std::to_wstring(count)));
        const SCaliParam_CheckNozzle written = CheckNozzle_Fresh();
        EXPECT_EQ(written.countA, count);
        EXPECT_EQ(written.lengthA, 1.234f);
        EXPECT_EQ(written.lengthD, 100.0f);
        EXPECT_EQ(written.fontSize, 12.9f);
        stored.countA = count;
    }
}

TEST_F(CheckNozzle, FontSizeShownWholeAndStoredAsTyped)
{
    const struct
    {
        float stored;
        const wchar_t* shown;
    } cases[] = {{12.9f, L"12"}, {-3.7f, L"-3"}, {std::numeric_limits<float>::infinity(), L"0"}, {3.0e9f, L"0"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.stored);
        SCaliParam_CheckNozzle stored = GC_Helper::CaliConfig_CheckNozzle().CheckNozzleParam();
        stored.fontSize = c.stored;
        CheckNozzle_Store(stored);
        settingstest::CErrorLogMark log;
        UiTestKit::HostWindow window(1200, 800);
        auto* page = new Row(window.pmp());
        window.add(page);
        window.show();
        EXPECT_EQ(Text(page, Row::Row_FontSize), c.shown);
        EXPECT_EQ(log.Has("failure"), std::wstring(c.shown) == L"0") << log.Text();
        ASSERT_TRUE(UiTestKit::typeAndLeave(page->edit(Row::Row_FontSize), L"14"));
        EXPECT_EQ(CheckNozzle_Fresh().fontSize, 14.0f);
    }
}

// The double click on the mode label or the labels of rows 5 and 6 sets the flag in memory only; the
// next store that a changed box makes writes it.
TEST_F(CheckNozzle, DoubleClickSetsTheFlagInMemory)
{
    CheckNozzle_Modes(false, true);
    const struct
    {
        const char* name;
        DuiLib::CLabelUI* (*label)(Row*);
        bool sets;
    } cases[] = {
        {"row 1", [](Row* page) { return page->label(Row::Row_LengthA); }, false},
        {"row 4", [](Row* page) { return page->label(Row::Row_FontSize); }, false},
        {"row 5", [](Row* page) { return page->label(Row::Row_LengthC); }, true},
        {"row 6", [](Row* page) { return page->label(Row::Row_LengthD); }, true},
        {"mode", [](Row* page) { return page->modeLabel(); }, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        SCaliParam_CheckNozzle cleared = GC_Helper::CaliConfig_CheckNozzle().CheckNozzleParam();
        cleared.flagA = false;
        CheckNozzle_Store(cleared);
        UiTestKit::HostWindow window(1200, 800);
        auto* page = new Row(window.pmp());
        window.add(page);
        window.show();
        ASSERT_TRUE(UiTestKit::doubleClick(c.label(page)));
        EXPECT_EQ(GC_Helper::CaliConfig_CheckNozzle().CheckNozzleParam().flagA, c.sets);
        EXPECT_FALSE(CheckNozzle_Fresh().flagA);
        ASSERT_TRUE(UiTestKit::typeAndLeave(page->edit(Row::Row_LengthB), L"3"));
        EXPECT_EQ(CheckNozzle_Fresh().flagA, c.sets);
    }
}

TEST_F(CheckNozzle, ForeignEditAndRefusedStore)
{
    auto* foreign = DUI_Helper::editBox_create(m_window.pmp(), true);
    m_window.add(foreign);
    Row* page = OpenPage();
    std::filesystem::remove(CheckNozzle_File());
    ASSERT_TRUE(UiTestKit::typeAndLeave(foreign, L"5"));
    EXPECT_FALSE(std::filesystem::exists(CheckNozzle_File()));

    // A refused store: the page logs "failure" twice (the store and the handler that asked, besides
    // the hook's own line), keeps the typed text and prints nothing.
    const SCaliParam_CheckNozzle before = GC_Helper::CaliConfig_CheckNozzle().CheckNozzleParam();
    wendlecot_test::RecordSet_Refuse("SCaliParam_CheckNozzle");
    const auto pageFailures = [](const settingstest::CErrorLogMark& log) {
        return log.Count("failure") - log.Count("refuses (test hook)");
    };
    {
        settingstest::CErrorLogMark log;
        ASSERT_TRUE(UiTestKit::typeAndLeave(page->edit(Row::Row_CountA), L"7"));
        EXPECT_EQ(pageFailures(log), 2u) << log.Text();
        EXPECT_EQ(Text(page, Row::Row_CountA), L"7");
    }
    page->edit(Row::Row_LengthA)->SetText(L"9.876");
    settingstest::CErrorLogMark log;
    EXPECT_FALSE(page->m_button_Print_clicked());
    EXPECT_EQ(pageFailures(log), 2u) << log.Text();
    EXPECT_EQ(Text(page, Row::Row_LengthA), L"9.876");
    EXPECT_EQ(Text(page, Row::Row_CountA), L"7");
    EXPECT_EQ(pagetest::HoldingQueue().Next(), nullptr);
    EXPECT_EQ(GC_Helper::CaliConfig_CheckNozzle().CheckNozzleParam(), before);
    EXPECT_TRUE(UiTestKit::modalsSeen().empty());
}

TEST_F(CheckNozzle, PrintQueuesPattern4OnceTheQueueIsFree)
{
    Row* page = OpenPage();
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->edit(Row::Row_CountA), L"8"));
    page->edit(Row::Row_LengthB)->SetText(L"4.5");
    ASSERT_TRUE(UiTestKit::click(page->printButton()));
    EXPECT_EQ(CheckNozzle_Fresh().lengthB, 4.5f);
    // The first pattern still waits: the values are stored, nothing more is queued.
    page->edit(Row::Row_LengthB)->SetText(L"5.5");
    EXPECT_TRUE(page->m_button_Print_clicked());
    EXPECT_EQ(CheckNozzle_Fresh().lengthB, 5.5f);
    EXPECT_EQ(CheckNozzle_Fresh().countA, 8);
    const std::shared_ptr<PrintElement_Base> queued = pagetest::HoldingQueue().Next();
    ASSERT_NE(queued, nullptr);
    EXPECT_EQ(queued->PrintType_Get(), EPrintType::Pattern_CheckNozzle);
    EXPECT_EQ(pagetest::HoldingQueue().Next(), nullptr);
}

// The description panel stands right of the page when the list has entries; the container follows a
// change of the page's size when the page says so (action 1).
TEST_F(CheckNozzle, DescriptionPanelAndResize)
{
    {
        SCOPED_TRACE("empty list");
        Cali_CheckNozzle_Container* container = Open();
        EXPECT_EQ(container->descriptionPanel(), nullptr);
        ASSERT_NE(container->grid(), nullptr);
        EXPECT_EQ(container->grid()->ColumnCount(), 1);
        EXPECT_EQ(container->grid()->DataCount(), 1);
    }
    CheckNozzle_Descriptions(2);
    UiTestKit::HostWindow window(1400, 800);
    auto* container = new Cali_CheckNozzle_Container(window.pmp());
    ASSERT_TRUE(container->Initialize());
    window.add(container);
    window.show();
    DescriptionControl_Cali_Multiple* panel = container->descriptionPanel();
    Row* page = container->printPage();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->boxes().size(), 2u);
    EXPECT_EQ(container->grid()->ColumnCount(), 2);
    EXPECT_GE(panel->GetPos().left, page->GetPos().right);
    EXPECT_EQ(panel->GetPos().top, page->GetPos().top);
    UiTestKit::expectGeometryValid(container);

    const int width = container->grid()->GetFixedWidth();
    DUI_Helper::set_fixed_size(page, SIZE{page->GetFixedWidth() + 40, page->GetFixedHeight()});
    EXPECT_TRUE(page->invoke_RunAction(1, page, nullptr));
    EXPECT_EQ(container->grid()->GetFixedWidth(), width + 40);
    UiTestKit::pump();
    EXPECT_GE(panel->GetPos().left, page->GetPos().right);
    UiTestKit::expectGeometryValid(container);
}

namespace
{
class CheckNozzleLook : public CheckNozzle, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        CheckNozzle::SetUp();
        Style_Use(GetParam());
    }
    void TearDown() override
    {
        UiTestKit::skinStyle_use(1);
        CheckNozzle::TearDown();
    }
};
} // namespace

TEST_P(CheckNozzleLook, TreeGeometryAndShots)
{
    // Not "S" + std::to_string(...): g++ 12 at -O3 warns falsely (restrict) on that form.
    std::string style = std::to_string(GetParam());
    style.insert(0, 1, 'S');
    const struct
    {
        const char* state;
        std::set<int32_t> functions;
        bool modes;
        int descriptions;
    } cases[] = {
        {"values", {22}, false, 0},
        {"modes", {22}, true, 0},
        {"printOnly", {}, false, 0},
        {"description", {22}, true, 2},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.state);
        BI_Helper::SoftPassword_get().Permit_Test_Set(c.functions);
        CheckNozzle_Modes(false, c.modes);
        CheckNozzle_Descriptions(c.descriptions);
        const auto make = [](DuiLib::CPaintManagerUI& pm) -> DuiLib::CControlUI* {
            auto* container = new Cali_CheckNozzle_Container(&pm);
            container->Initialize();
            return container;
        };
        EXPECT_UI_TREE_GOLDEN(std::string("Cali_CheckNozzle_Container_") + c.state, make);
        const UiTestKit::WordsShown words;
        UiTestKit::HostWindow window(1200, 700);
        Style_Dress(window, GetParam());
        DuiLib::CControlUI* container = make(window.pm());
        window.add(container);
        window.show();
        UiTestKit::pump();
        UiTestKit::expectGeometryValid(container);
        UiTestKit::shot(window.hwnd(), "Cali_CheckNozzle_Container", std::string(c.state) + "_" + style);
    }
}

INSTANTIATE_TEST_SUITE_P(Styles, CheckNozzleLook, ::testing::Values(1, 2));
