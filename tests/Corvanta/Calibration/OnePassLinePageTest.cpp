// The one-pass line page: each value stored and written as its box is left or a mode picked (none
// for a box left as shown), lengths in the operator's unit, the title size as typed, an unknown
// stored mode, the double-click switch, Print after a focused box's commit, the embedded settings
// bar on its own, a refused store, the tree and a shot.
#include <gtest/gtest.h>

#include <filesystem>

#include "ButtonUI_Custom.h"
#include "CSerialize_CaliConfig_Horizon.h"
#include "CSerialize_CaliConfig_OnePassLine.h"
#include "CSerialize_OptionBasic.h"
#include "CaliPageTestHost.h"
#include "Cali_Horizon_Setting_Control.h"
#include "Cali_OnePassLine_Control.h"
#include "ComboUI_Custom.h"
#include "EGeneralUnit.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GCSerialize_Base.h"
#include "GeneralUnitHelper.h"
#include "Kelmarsh.h"
#include "PrintElement_Base.h"
#include "SettingsTestSupport.h"
#include "UiMachineQueue.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

namespace
{
// Returns a copy of the record as the file holds it, so it stays valid after the local store is
// gone and can differ from the one in memory.
SOnePassLineImage OnePassLine_Stored()
{
    CSerialize_CaliConfig_OnePassLine fresh;
    EXPECT_TRUE(fresh.Load());
    return fresh.OnePassLineImage();
}

// Takes a plain function pointer, so only lambdas without captures fit. The change is made on a
// copy and then stored in memory and file together; run it before Open() when the page should show
// the values.
void OnePassLine_ImageStore(void (*change)(SOnePassLineImage&))
{
    SOnePassLineImage image = GC_Helper::CaliConfig_OnePassLine().OnePassLineImage();
    change(image);
    ASSERT_TRUE(GC_Helper::CaliConfig_OnePassLine().OnePassLineImage_Set(image, true));
}

// Shared by Open() and the golden tree, each with its own paint manager, so both get a page built
// in the same order.
Cali_OnePassLine_Control* OnePassLine_Make(DuiLib::CPaintManagerUI* pm)
{
    // The owner's sequence; the results are not looked at.
    auto* page = new Cali_OnePassLine_Control(pm);
    page->Initialize_Control();
    page->Initialize_Layout();
    page->Notifier_Add();
    return page;
}

class OnePassLine : public calipagetest::CaliPage
{
protected:
    void TearDown() override
    {
        // Tests may switch to inches, and the unit is kept outside the fixture; left alone, it
        // would change the lengths that later tests see.
        Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter);
        CaliPage::TearDown();
    }
    Cali_OnePassLine_Control* Open()
    {
        m_page = OnePassLine_Make(m_window.pmp());
        m_window.add(m_page);
        m_window.show();
        return m_page;
    }
    static std::filesystem::path OnePassLine_File() { return settingstest::SettingsFolder() / "CaliConfig_OnePassLine.xml"; }
    UiTestKit::HostWindow m_window{1000, 700};
    // Null until Open() has run. The tests use it without a check, so Open() has to come first.
    Cali_OnePassLine_Control* m_page = nullptr;
};
} // namespace

TEST_F(OnePassLine, PickingAModeStoresAndWrites)
{
    Open();
    EXPECT_EQ(ComboUI_Custom::selected_int(m_page->scanModeCombo()), 1);
    // Position 1 in the combo stores mode 2: the entry's own value is stored and not its position.
    ASSERT_TRUE(calipagetest::Pick(m_page->scanModeCombo(), 1));
    EXPECT_EQ(static_cast<int>(OnePassLine_Stored().scanMode_x), 2);
}

TEST_F(OnePassLine, LengthsInInchesAndAnEditLeftAsShown)
{
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    OnePassLine_ImageStore([](SOnePassLineImage& image) {
        image.blockWidth_mm = 25.4f;
        image.interval_mm = 10.0f;
    });
    Open();
    // 25.4 mm is exactly 1.00 inch, and 10 mm / 25.4 = 0.394 is shown as 0.39.
    EXPECT_EQ(m_page->blockWidthEdit()->GetText().str(), L"1.00");
    EXPECT_EQ(m_page->intervalEdit()->GetText().str(), L"0.39");

    // Left with the text shown: nothing stored, the file not written.
    std::filesystem::remove(OnePassLine_File());
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_page->intervalEdit(), L"0.39"));
    EXPECT_FALSE(std::filesystem::exists(OnePassLine_File()));
    // Reading the shown 0.39 back would give 9.906 mm, so exactly 10 means that the text was not
    // converted.
    EXPECT_EQ(GC_Helper::CaliConfig_OnePassLine().OnePassLineImage().interval_mm, 10.0f);

    // A typed width converted to mm; the interval stored with it keeps its exact 10 mm.
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_page->blockWidthEdit(), L"2.00"));
    const SOnePassLineImage stored = OnePassLine_Stored();
    // 2 x 25.4 = 50.8 mm.
    EXPECT_FLOAT_EQ(stored.blockWidth_mm, 50.8f);
    EXPECT_EQ(stored.interval_mm, 10.0f);
}

TEST_F(OnePassLine, TitleSizeAsTypedUnderAPixelLabel)
{
    Open();
    const std::wstring label = m_page->fontSizeLabel()->GetText().str();
    // rfind with start 0 can match only at the beginning, so this checks that the label starts
    // with these words.
    EXPECT_EQ(label.rfind(L"S168 S403", 0), 0u);
    EXPECT_NE(label.find(GeneralUnitHelper::Abbreviation_Get(EGeneralUnit::Pixel)), std::wstring::npos);
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_page->fontSizeEdit(), L"12.5"));
    // The number is stored as typed, fraction included, without a length conversion.
    EXPECT_EQ(OnePassLine_Stored().fontSizeOfTitle, 12.5f);
}

TEST_F(OnePassLine, UnknownStoredModeSelectsNothingAndPrintKeepsIt)
{
    // The combo has no entry for 3, so its selection is negative. The page must not turn that into
    // a mode when it stores.
    OnePassLine_ImageStore([](SOnePassLineImage& image) { image.scanMode_x = static_cast<EScanMode_X>(3); });
    Open();
    EXPECT_LT(m_page->scanModeCombo()->GetCurSel(), 0);
    // Storing the interval rewrites the whole record, mode included, so this edit and the print
    // after it both have to leave the 3 in place.
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_page->intervalEdit(), L"3"));
    ASSERT_TRUE(UiTestKit::click(m_page->printButton()));
    EXPECT_EQ(static_cast<int>(OnePassLine_Stored().scanMode_x), 3);
    const std::shared_ptr<PrintElement_Base> queued = pagetest::HoldingQueue().Next();
    ASSERT_NE(queued, nullptr);
    EXPECT_EQ(queued->PrintType_Get(), EPrintType::Pattern_OnePassLine);
}

TEST_F(OnePassLine, DoubleClickSetsTheSwitchInMemoryUntilTheNextStore)
{
    Open();
    // The switch works from a label and from the bare page alike. The casts give both list entries
    // one common pointer type.
    for (DuiLib::CControlUI* target : {static_cast<DuiLib::CControlUI*>(m_page->fontSizeLabel()), static_cast<DuiLib::CControlUI*>(m_page)})
    {
        // Clears the flag in memory and file, so the second round cannot pass on what the first
        // one set.
        OnePassLine_ImageStore([](SOnePassLineImage& image) { image.doubleClick_flag = false; });
        ASSERT_TRUE(UiTestKit::doubleClick(target));
        EXPECT_TRUE(GC_Helper::CaliConfig_OnePassLine().OnePassLineImage().doubleClick_flag);
        EXPECT_FALSE(OnePassLine_Stored().doubleClick_flag);
    }
    // The flag goes to the file along with the next stored field, as the record is written whole.
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_page->fontSizeEdit(), L"14"));
    EXPECT_TRUE(OnePassLine_Stored().doubleClick_flag);
}

TEST_F(OnePassLine, PrintWithAFocusedBoxStoresItFirst)
{
    Open();
    // Enter keeps the focus in the box; the click on Print takes it.
    ASSERT_TRUE(UiTestKit::typeAndReturn(m_page->blockWidthEdit(), L"7.5"));
    // Enter alone stores nothing: the file still has the starting 10 mm, and the commit waits
    // until the box loses focus.
    EXPECT_EQ(OnePassLine_Stored().blockWidth_mm, 10.0f);
    ASSERT_TRUE(UiTestKit::click(m_page->printButton()));
    // The click first takes the focus, which stores 7.5, and then prints. In the other order the
    // pattern would be queued ahead of the new width.
    EXPECT_EQ(OnePassLine_Stored().blockWidth_mm, 7.5f);
    const std::shared_ptr<PrintElement_Base> queued = pagetest::HoldingQueue().Next();
    ASSERT_NE(queued, nullptr);
    EXPECT_EQ(queued->PrintType_Get(), EPrintType::Pattern_OnePassLine);
    // Next() takes an element off the queue, so null here means that the one click queued exactly
    // one pattern.
    EXPECT_EQ(pagetest::HoldingQueue().Next(), nullptr);
}

TEST_F(OnePassLine, EmbeddedBarStoresItsKeyWithoutAPage)
{
    Open();
    const std::vector<ComboUI_Custom*> combos = UiTestKit::findAll<ComboUI_Custom>(m_page->settingBar());
    ASSERT_FALSE(combos.empty());
    const int before = GC_Helper::CaliConfig_Horizon().CaliParam_Horizontal().printSpeed;
    settingstest::CErrorLogMark log;
    // The last entry is picked to get a speed other than the current one; the comparison with the
    // earlier speed confirms it.
    ASSERT_TRUE(calipagetest::Pick(combos[0], combos[0]->GetCount() - 1));
    CSerialize_CaliConfig_Horizon fresh;
    ASSERT_TRUE(fresh.Load());
    // File and memory agree, so the embedded bar stores through its own config without help from
    // the page around it.
    EXPECT_EQ(fresh.CaliParam_Horizontal(), GC_Helper::CaliConfig_Horizon().CaliParam_Horizontal());
    EXPECT_NE(GC_Helper::CaliConfig_Horizon().CaliParam_Horizontal().printSpeed, before);
    EXPECT_FALSE(log.Has("failure")) << log.Text();
}

TEST_F(OnePassLine, RefusedStoreKeepsTheBoxAsTyped)
{
    Open();
    wendlecot_test::RecordSet_Refuse("SOnePassLineImage");
    settingstest::CErrorLogMark log;
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_page->blockWidthEdit(), L"4.25"));
    // The refusal is logged with the step that failed, the typed text stays in the box, memory
    // keeps 10 mm and no message box opens.
    EXPECT_TRUE(log.Has("failure: store the block width")) << log.Text();
    EXPECT_EQ(m_page->blockWidthEdit()->GetText().str(), L"4.25");
    EXPECT_EQ(GC_Helper::CaliConfig_OnePassLine().OnePassLineImage().blockWidth_mm, 10.0f);
    EXPECT_TRUE(UiTestKit::modalsSeen().empty());
}

TEST_F(OnePassLine, TreeGeometryAndShot)
{
    EXPECT_UI_TREE_GOLDEN("Cali_OnePassLine_Control", [](DuiLib::CPaintManagerUI& pm) { return OnePassLine_Make(&pm); });
    const UiTestKit::WordsShown words;
    Open();
    UiTestKit::pump();
    UiTestKit::expectGeometryValid(m_window.root());
    UiTestKit::shot(m_page, "Cali_OnePassLine_Control", "fixture");
}
