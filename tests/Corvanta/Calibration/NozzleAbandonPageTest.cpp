// The nozzle abandon tab, its print page and its setting page: the tab's switch, the print page's
// stores (none for an edit left as shown), the font list, the double-click flag, Print on the holding
// queue, and the setting page's boxes against the store's per-unit sets.
#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CSerialize_CaliConfig_NozzleAbandon.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_OptionBasic.h"
#include "CaliPageTestHost.h"
#include "Cali_NozzleAbandon_Control.h"
#include "Cali_NozzleAbandon_Print_Control.h"
#include "Cali_NozzleAbandon_Setting_Control.h"
#include "Calibration_Control.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EFallowmere.h"
#include "EGeneralUnit.h"
#include "GC_Helper.h"
#include "GCSerialize_Base.h"
#include "GridLayoutUI.h"
#include "IUiServices.h"
#include "Kelmarsh.h"
#include "PrintElement_Base.h"
#include "SettingsTestSupport.h"
#include "SoftPassword.h"
#include "BI_Helper.h"
#include "UiMachineQueue.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using namespace calipagetest;
using Tab = Cali_NozzleAbandon_Control;
using PrintPage = Cali_NozzleAbandon_Print_Control;
using SettingPage = Cali_NozzleAbandon_Setting_Control;

namespace
{
// Worked out anew on each call, so the tests that delete the file, look for it or read its time
// share one path with the store's own writes.
std::filesystem::path Abandon_File()
{
    return settingstest::SettingsFolder() / "CaliConfig_NozzleAbandon.xml";
}

// What the file holds now.
CSerialize_CaliConfig_NozzleAbandon Abandon_Fresh()
{
    // A new object loaded from disk shares nothing with the copy behind GC_Helper, so comparing
    // the two tells a change made in memory from one that was written. EXPECT is used because a
    // gtest ASSERT cannot stand in a function that returns a value.
    CSerialize_CaliConfig_NozzleAbandon fresh;
    EXPECT_TRUE(fresh.Load());
    return fresh;
}

// A missing file gives the smallest time. Two equal results therefore mean "not written" even when
// there was no file at the start, and a file created in between counts as a change.
std::filesystem::file_time_type Abandon_Written()
{
    return std::filesystem::exists(Abandon_File()) ? std::filesystem::last_write_time(Abandon_File()) : std::filesystem::file_time_type::min();
}

// Copies the head record and changes the nozzle count alone, so the other head values stay. Call
// it before the setting page is built, because the boxes are made from this count. A failed ASSERT
// here leaves this helper but not the calling test.
void NozzleCount_Set(int count)
{
    SCartHeadBaseInfo base = GC_Helper::CartUnit().CartHeadBaseInfo();
    base.nozzleCount = count;
    ASSERT_TRUE(GC_Helper::CartUnit().CartHeadBaseInfo_Set(base, false));
}

// Passes true so that the image also reaches the file, where Abandon_Fresh reads it. Store it
// before building a print page that should show it.
void Image_Store(const SNozzleAbandonImage& image)
{
    ASSERT_TRUE(GC_Helper::CaliConfig_NozzleAbandon().NozzleAbandonImage(image, true));
}

// The screen's font list refusing while it lives.
class FontListRefused : public IUiServices
{
public:
    // The initialiser saves the installed services before the body replaces them; the other way
    // round, the object would keep a pointer to itself and the forwarded calls would recurse. The
    // destructor puts the saved ones back.
    FontListRefused() : m_previous(IUiServices::Installed()) { IUiServices::Install(this); }
    ~FontListRefused() override { IUiServices::Install(m_previous); }
    // Desktop size and file dialogs still go to the former services, so a page built under this
    // object can fail on its font list alone.
    bool DesktopSize(int& width, int& height) override { return m_previous->DesktopSize(width, height); }
    bool FontNameList_get(std::vector<std::wstring>&) override { return false; }
    bool FileDialog_Show(const SFileDialogSetUp& request, std::wstring& path) override { return m_previous->FileDialog_Show(request, path); }

private:
    // Not owned. It is dereferenced without a check, so services must be installed before this
    // object is made and must outlive it.
    IUiServices* m_previous;
};

// Gives each test a store without a file and a Ready printer. Pages are made through the Open and
// Make helpers, Ticked reads what a page shows, Stored what memory holds and Abandon_Fresh what
// the file holds.
class AbandonPage : public CaliPage
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first and torn down last, so the steps between find its
        // machine in place.
        CaliPage::SetUp();
        // The start folder outlives a test: what an earlier one wrote goes.
        std::filesystem::remove(Abandon_File());
        // Reloading comes after the removal: a reload before it would read the earlier test's
        // values back into memory, where they would stay although the file is gone.
        UiTestKit::UiMachine::reloadSettings();
        m_machine.status(EFallowmere::Ready);
    }
    void TearDown() override
    {
        // The refusals and the length unit are set through calls outside the fixture object and
        // would carry over into the next test. gtest runs TearDown after a failed ASSERT too, so
        // they are put back either way.
        wendlecot_test::NozzleIndexAdd_Refuse(-1);
        wendlecot_test::RecordSet_Refuse("");
        Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter);
        CaliPage::TearDown();
    }
    // The tab is initialised before it goes into the window, and shown last, so a test gets a tab
    // that already has its items and its first page and can take clicks.
    Tab* OpenTab()
    {
        auto* tab = new Tab(m_window.pmp());
        EXPECT_TRUE(tab->Initialize());
        m_window.add(tab);
        m_window.show();
        return tab;
    }
    PrintPage* OpenPrint()
    {
        auto* page = new PrintPage(m_window.pmp());
        m_window.add(page);
        m_window.show();
        return page;
    }
    // Static and given its paint manager, so the golden tree and the tests with windows of their
    // own can build the page too. Controls come first, then the layout that places them, then the
    // notifier that makes the page react.
    static SettingPage* MakeSetting(DuiLib::CPaintManagerUI* pm)
    {
        auto* page = new SettingPage(pm);
        EXPECT_TRUE(page->Initialize_Control());
        EXPECT_TRUE(page->Initialize_Layout());
        page->Notifier_Add();
        return page;
    }
    SettingPage* OpenSetting()
    {
        SettingPage* page = MakeSetting(m_window.pmp());
        m_window.add(page);
        m_window.show();
        return page;
    }
    // Returns the tags of the ticked boxes in box order. A box's tag is its zero-based nozzle
    // index, so the result compares directly with the store's sorted lists.
    static std::vector<int> Ticked(const SettingPage* page)
    {
        std::vector<int> ticked;
        for (DuiLib::CCheckBoxUI* box : page->nozzleBoxes())
            if (box->GetCheck())
                ticked.push_back(static_cast<int>(box->GetTag()));
        return ticked;
    }
    // Reads the store in memory, not the file. ARefusedAddStopsSelectAll needs that difference,
    // since there the two hold different things.
    static std::vector<int> Stored(int unit)
    {
        std::vector<int> nozzles;
        EXPECT_TRUE(GC_Helper::CaliConfig_NozzleAbandon().UNA_Param_Get(unit, nozzles));
        return nozzles;
    }
    // Built with the fixture object, before SetUp, and destroyed after TearDown. A page placed in
    // it is therefore still alive while TearDown runs.
    UiTestKit::HostWindow m_window{1600, 900};
};
} // namespace

TEST_F(AbandonPage, TabOpensOnThePrintPageAndSwitchesWithoutRebuilding)
{
    Tab* tab = OpenTab();
    ASSERT_EQ(tab->items().size(), 2u);
    EXPECT_EQ(tab->currentItem(), Tab::Item_Print);
    ASSERT_NE(dynamic_cast<PrintPage*>(tab->page()), nullptr);
    // Counts destructions of the first page. Zero after the repeated click shows that the page was
    // kept and not replaced by an equal one; one after the switch shows that it really went.
    int destroyed = 0;
    tab->page()->OnDestroy += DuiLib::CDelegate([&destroyed](void*) {
        ++destroyed;
        return true;
    });
    // A second click on the print option, and "windowinit": nothing changes.
    ASSERT_TRUE(UiTestKit::click(tab->items()[0].second));
    m_window.pm().SendNotify(m_window.root(), DUI_MSGTYPE_WINDOWINIT);
    UiTestKit::pump();
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(tab->currentItem(), Tab::Item_Print);
    {
        settingstest::CErrorLogMark log;
        // 3 is neither of the tab's two items. The call returns false, logs a failure and leaves
        // the current item as it was.
        EXPECT_FALSE(tab->Select_Item(Tab::EItemType(3)));
        EXPECT_TRUE(log.Has("failure")) << log.Text();
        EXPECT_EQ(tab->currentItem(), Tab::Item_Print);
    }
    ASSERT_TRUE(UiTestKit::click(tab->items()[1].second));
    UiTestKit::pump();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(tab->currentItem(), Tab::Item_Setting);
    EXPECT_NE(dynamic_cast<SettingPage*>(tab->page()), nullptr);
    // A single child means that the setting page took the print page's place and was not added
    // beside it.
    EXPECT_EQ(tab->contentArea()->GetCount(), 1);
    UiTestKit::expectGeometryValid(tab);

    // A tab built again opens on the print page.
    UiTestKit::HostWindow other(1600, 900);
    // The first tab still stands on its setting page here, so the new one opening on the print
    // page shows that the choice belongs to each tab and is not shared.
    auto* again = new Tab(other.pmp());
    ASSERT_TRUE(again->Initialize());
    other.add(again);
    other.show();
    EXPECT_EQ(again->currentItem(), Tab::Item_Print);
    EXPECT_NE(dynamic_cast<PrintPage*>(again->page()), nullptr);
}

TEST_F(AbandonPage, RepairModesAndFonts)
{
    // The combo has modes 0 to 3, so a stored 4 matches no entry and the selection is -1. The font
    // list has four names, with DejaVu Serif at position 2; a font missing from it gives -1 as
    // well.
    const struct
    {
        const char* name;
        int repairMode;
        const wchar_t* font;
        int modeShown; // -1: no selection
        int fontShown;
    } cases[] = {
        {"mode 1, an installed font", 1, L"DejaVu Serif", 1, 2},
        {"the data side's mode 4, a font not installed", 4, L"Nowhere Sans", -1, -1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Starts from the stored record, so only the repair mode changes and the other common
        // values keep what they had.
        SNozzleAbandon_Common common = GC_Helper::CaliConfig_NozzleAbandon().commonData();
        common.repairMode = c.repairMode;
        ASSERT_TRUE(GC_Helper::CaliConfig_NozzleAbandon().commonData_Set(common, true));
        SNozzleAbandonImage image = GC_Helper::CaliConfig_NozzleAbandon().NozzleAbandonImage();
        image.font_name(c.font);
        Image_Store(image);
        // The page takes its values from the store while it is being built, so each case needs a
        // page of its own, made after the store is set.
        UiTestKit::HostWindow window(1200, 700);
        auto* page = new PrintPage(window.pmp());
        window.add(page);
        window.show();
        ASSERT_EQ(page->repairModeCombo()->GetCount(), 4);
        for (int mode = 0; mode < 4; ++mode)
            EXPECT_EQ(page->repairModeCombo()->GetItemTag(mode), static_cast<UINT_PTR>(mode));
        EXPECT_EQ(page->repairModeCombo()->GetCurSel(), c.modeShown);
        EXPECT_EQ(page->fontNameCombo()->GetCount(), 4);
        EXPECT_EQ(page->fontNameCombo()->GetCurSel(), c.fontShown);
        // Nothing stored by showing.
        EXPECT_EQ(Abandon_Fresh().commonData().repairMode, c.repairMode);
        EXPECT_EQ(Abandon_Fresh().NozzleAbandonImage().font_name(), c.font);
        // Tags equal positions in this combo, so picking entry 2 stores mode 2, also where the
        // unknown mode 4 had left it without a selection.
        ASSERT_TRUE(Pick(page->repairModeCombo(), 2));
        EXPECT_EQ(Abandon_Fresh().commonData().repairMode, 2);
        ASSERT_TRUE(Pick(page->fontNameCombo(), 1));
        EXPECT_EQ(Abandon_Fresh().NozzleAbandonImage().font_name(), L"DejaVu Sans Mono");
    }
}

TEST_F(AbandonPage, AFailingFontListLeavesRowOneAndRowTwosLabel)
{
    // Must be in place before OpenPrint, because the page asks for the font names while it builds
    // its rows.
    FontListRefused refused;
    settingstest::CErrorLogMark log;
    PrintPage* page = OpenPrint();
    EXPECT_TRUE(log.Has("failure")) << log.Text();
    EXPECT_NE(page->repairModeCombo(), nullptr);
    EXPECT_NE(page->fontNameLabel(), nullptr);
    EXPECT_EQ(page->fontNameCombo(), nullptr);
    EXPECT_EQ(page->fontSizeNozzleIndexEdit(), nullptr);
    EXPECT_EQ(page->printButton(), nullptr);
    // Row one gives its label and its combo, and row two only its label: 2 + 1 = 3. The build
    // stops at the font combo, so the font size boxes and the Print button do not exist and their
    // getters return null.
    EXPECT_EQ(page->mainGrid()->DataCount(), 3);
    EXPECT_TRUE(page->IsVisible());
    UiTestKit::expectGeometryValid(page);
}

// Typed values stored at once; a width left as shown stores nothing (its shown text is rounded).
TEST_F(AbandonPage, SpitWidthAndFontSizes)
{
    // Set before the page is built: from here on the width box shows and takes inches, while the
    // store keeps millimetres.
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    SNozzleAbandonImage image = GC_Helper::CaliConfig_NozzleAbandon().NozzleAbandonImage();
    image.spitOne_Width_cur = 3.0f;
    Image_Store(image);
    PrintPage* page = OpenPrint();
    // 3 mm / 25.4 = 0.118 inch, shown with two decimals as 0.12.
    EXPECT_EQ(page->spitWidthEdit()->GetText().str(), L"0.12");
    const auto written = Abandon_Written();
    // Converting the shown text back would give 0.12 x 25.4 = 3.048 mm. The page has to notice
    // that the text is unchanged, or passing through the box would shift the stored width.
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->spitWidthEdit(), L"0.12"));
    EXPECT_EQ(Abandon_Written(), written);
    EXPECT_FLOAT_EQ(Abandon_Fresh().NozzleAbandonImage().spitOne_Width_cur, 3.0f);
    // Another control's store writes the width's exact value.
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->fontSizeNozzleIndexEdit(), L"9"));
    // The whole image record is stored for any one field, so the width goes along with the font
    // size; it must come from the kept 3.0 and not from the rounded text.
    EXPECT_FLOAT_EQ(Abandon_Fresh().NozzleAbandonImage().spitOne_Width_cur, 3.0f);
    EXPECT_EQ(Abandon_Fresh().NozzleAbandonImage().fontSize_nozzleIndex, 9);
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->fontSizeUnitNameEdit(), L"21"));
    EXPECT_EQ(Abandon_Fresh().NozzleAbandonImage().fontSize_unitName, 21);

    ASSERT_TRUE(UiTestKit::typeAndLeave(page->spitWidthEdit(), L"0.1"));
    // 0.1 inch x 25.4 = 2.54 mm. The small tolerance allows for float rounding in the conversion.
    EXPECT_NEAR(Abandon_Fresh().NozzleAbandonImage().spitOne_Width_cur, 2.54f, 1e-4);
    UiTestKit::HostWindow window(1200, 700);
    // A second page proves that the values come back from the store and not from the first page's
    // boxes; the typed 0.1 returns with two decimals as 0.10.
    auto* again = new PrintPage(window.pmp());
    window.add(again);
    window.show();
    EXPECT_EQ(again->spitWidthEdit()->GetText().str(), L"0.10");
    EXPECT_EQ(again->fontSizeNozzleIndexEdit()->GetText().str(), L"9");
}

TEST_F(AbandonPage, DoubleClickSetsTheFlagInMemoryOnly)
{
    PrintPage* page = OpenPrint();
    // Another label is double-clicked first and the flag stays 0, which ties the switch to the
    // repair mode label.
    ASSERT_TRUE(UiTestKit::doubleClick(page->fontNameLabel()));
    EXPECT_EQ(GC_Helper::CaliConfig_NozzleAbandon().commonData().doubleClickFlag, 0);
    const auto written = Abandon_Written();
    ASSERT_TRUE(UiTestKit::doubleClick(page->repairModeLabel()));
    // Memory holds 1 while the file keeps its time and its 0, so a test of this flag has to look
    // at both places.
    EXPECT_EQ(GC_Helper::CaliConfig_NozzleAbandon().commonData().doubleClickFlag, 1);
    EXPECT_EQ(Abandon_Written(), written);
    EXPECT_EQ(Abandon_Fresh().commonData().doubleClickFlag, 0);
}

TEST_F(AbandonPage, PrintQueuesPattern19OnlyWhenReady)
{
    PrintPage* page = OpenPrint();
    // Taken before both presses, so the last check covers the refused one and the accepted one:
    // printing writes no settings.
    const auto written = Abandon_Written();
    m_machine.status(EFallowmere::Offline);
    ASSERT_TRUE(UiTestKit::click(page->printButton()));
    // The queue is read right after the Offline press. An element queued by mistake would
    // otherwise be taken for the one that the Ready press should make.
    EXPECT_EQ(pagetest::HoldingQueue().Next(), nullptr);
    m_machine.status(EFallowmere::Ready);
    ASSERT_TRUE(UiTestKit::click(page->printButton()));
    const std::shared_ptr<PrintElement_Base> queued = pagetest::HoldingQueue().Next();
    ASSERT_NE(queued, nullptr);
    EXPECT_EQ(queued->PrintType_Get(), EPrintType::Pattern_NozzleAbandon);
    EXPECT_EQ(Abandon_Written(), written);
}

TEST_F(AbandonPage, ARefusedStoreKeepsTheEntry)
{
    PrintPage* page = OpenPrint();
    // Remembered because memory must keep this value: the refused 33 stays in the box as the
    // operator's entry but does not get into the store.
    const int before = GC_Helper::CaliConfig_NozzleAbandon().NozzleAbandonImage().fontSize_unitName;
    wendlecot_test::RecordSet_Refuse("SNozzleAbandonImage");
    settingstest::CErrorLogMark log;
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->fontSizeUnitNameEdit(), L"33"));
    EXPECT_TRUE(log.Has("failure")) << log.Text();
    EXPECT_EQ(page->fontSizeUnitNameEdit()->GetText().str(), L"33");
    EXPECT_EQ(GC_Helper::CaliConfig_NozzleAbandon().NozzleAbandonImage().fontSize_unitName, before);
}

TEST_F(AbandonPage, SettingPageBoxesByNozzleCountAndUnits)
{
    {
        SCOPED_TRACE("no unit entries");
        Units_Keep(0);
        // With no units the combo is empty, yet box 4 is ticked below, so the page falls back on
        // the set of unit 0. The mark is made in memory only.
        ASSERT_TRUE(GC_Helper::CaliConfig_NozzleAbandon().UNA_Param_NozzleIndex_Add(0, 4, false));
        NozzleCount_Set(10);
        UiTestKit::HostWindow window(1600, 900);
        SettingPage* page = MakeSetting(window.pmp());
        window.add(page);
        window.show();
        EXPECT_EQ(page->unitCombo()->GetCount(), 0);
        EXPECT_EQ(Ticked(page), std::vector<int>{4});
        // Drops the memory-only mark and brings the units back, which the last part needs for its
        // two combo entries.
        UiTestKit::UiMachine::reloadSettings();
    }
    {
        SCOPED_TRACE("N = 0");
        NozzleCount_Set(0);
        UiTestKit::HostWindow window(1600, 900);
        SettingPage* page = MakeSetting(window.pmp());
        window.add(page);
        window.show();
        EXPECT_TRUE(page->nozzleBoxes().empty());
        // With no boxes there is none unticked, so "all selected" holds and the box starts ticked.
        EXPECT_TRUE(page->selectAllBox()->GetCheck());
        // With the file gone, its mere existence after the toggle shows that select-all writes
        // even when there is no nozzle to change, while the list stays without a unit entry.
        std::filesystem::remove(Abandon_File());
        ASSERT_TRUE(UiTestKit::toggle(page->selectAllBox()));
        EXPECT_TRUE(std::filesystem::exists(Abandon_File()));
        EXPECT_TRUE(GC_Helper::CaliConfig_NozzleAbandon().ItemInfo_list().empty());
    }
    SCOPED_TRACE("N = 45");
    NozzleCount_Set(45);
    SettingPage* page = OpenSetting();
    ASSERT_EQ(page->nozzleBoxes().size(), 45u);
    for (size_t i = 0; i < 45; ++i)
    {
        // The text counts from 1 and the tag from 0: the first box shows 1 with tag 0, the last
        // shows 45 with tag 44.
        EXPECT_EQ(page->nozzleBoxes()[i]->GetText().str(), std::to_wstring(i + 1));
        EXPECT_EQ(page->nozzleBoxes()[i]->GetTag(), i);
    }
    EXPECT_EQ(page->nozzleGrid()->ColumnCount(), 20);
    // Twenty columns put box 20 at the start of the second row, so it shares its left edge with
    // box 0 and lies lower. The 45 boxes make rows of 20, 20 and 5.
    EXPECT_EQ(page->nozzleBoxes()[20]->GetPos().left, page->nozzleBoxes()[0]->GetPos().left);
    EXPECT_GT(page->nozzleBoxes()[20]->GetPos().top, page->nozzleBoxes()[0]->GetPos().top);
    // Other tests switch to combo entry 1, which needs at least two units on the fixture's
    // carriage.
    ASSERT_GE(page->unitCombo()->GetCount(), 2);
    UiTestKit::expectGeometryValid(page);
}

TEST_F(AbandonPage, TickingWritesTheUnitsSet)
{
    const UiTestKit::WordsShown words;
    NozzleCount_Set(45);
    SettingPage* page = OpenSetting();
    // The store is keyed by unit id, so the id behind the selected entry is used and not its
    // position.
    const int unitA = ComboUI_Custom::selected_int(page->unitCombo());
    ASSERT_TRUE(UiTestKit::toggle(page->nozzleBoxes()[2]));
    EXPECT_EQ(Abandon_Fresh().UNA_Param_NozzleIndex_Contain(unitA, 2), true);
    // Ticked in the order 2, 40, 7 but read back as 2, 7, 40: the set is kept sorted, whatever the
    // order of the clicks.
    ASSERT_TRUE(UiTestKit::toggle(page->nozzleBoxes()[40]));
    ASSERT_TRUE(UiTestKit::toggle(page->nozzleBoxes()[7]));
    std::vector<int> nozzles;
    Abandon_Fresh().UNA_Param_Get(unitA, nozzles);
    EXPECT_EQ(nozzles, (std::vector<int>{2, 7, 40}));
    ASSERT_TRUE(UiTestKit::toggle(page->nozzleBoxes()[2]));
    // The vector still holds three values from the read above; getting exactly 7 and 40 shows that
    // the call replaces its contents and does not append.
    Abandon_Fresh().UNA_Param_Get(unitA, nozzles);
    EXPECT_EQ(nozzles, (std::vector<int>{7, 40}));

    // Switching units: the other unit's set, nothing written.
    const auto written = Abandon_Written();
    ASSERT_TRUE(Pick(page->unitCombo(), 1));
    const int unitB = ComboUI_Custom::selected_int(page->unitCombo());
    EXPECT_NE(unitB, unitA);
    EXPECT_TRUE(Ticked(page).empty());
    EXPECT_EQ(Abandon_Written(), written);
    ASSERT_TRUE(Pick(page->unitCombo(), 0));
    // Coming back to the first unit restores its ticks from the store, since the boxes were
    // cleared for the other unit in between.
    EXPECT_EQ(Ticked(page), (std::vector<int>{7, 40}));
    UiTestKit::shot(m_window.hwnd(), "Cali_NozzleAbandon_Setting_Control", "unit_set");
}

TEST_F(AbandonPage, SelectAllAndTheLastBox)
{
    NozzleCount_Set(45);
    SettingPage* page = OpenSetting();
    const int unit = ComboUI_Custom::selected_int(page->unitCombo());
    std::vector<int> all(45);
    // Fills in 0 to 44, the full set of indexes for 45 nozzles, to compare with both the boxes and
    // the store.
    std::iota(all.begin(), all.end(), 0);
    ASSERT_TRUE(UiTestKit::toggle(page->selectAllBox()));
    EXPECT_EQ(Ticked(page), all);
    EXPECT_EQ(Stored(unit), all);
    EXPECT_EQ(Abandon_Fresh().UNA_Param_NozzleIndex_Count(unit), 45);
    // The second toggle unticks select-all, which clears every box and empties the unit's set in
    // the file as well.
    ASSERT_TRUE(UiTestKit::toggle(page->selectAllBox()));
    EXPECT_TRUE(Ticked(page).empty());
    EXPECT_EQ(Abandon_Fresh().UNA_Param_NozzleIndex_Count(unit), 0);

    // Every box ticked by hand: the select-all box follows only when the unit is chosen again.
    for (int i = 0; i < 45; ++i)
        ASSERT_TRUE(UiTestKit::toggle(page->nozzleBoxes()[static_cast<size_t>(i)]));
    EXPECT_FALSE(page->selectAllBox()->GetCheck());
    ASSERT_TRUE(Pick(page->unitCombo(), 1));
    EXPECT_FALSE(page->selectAllBox()->GetCheck());
    ASSERT_TRUE(Pick(page->unitCombo(), 0));
    EXPECT_TRUE(page->selectAllBox()->GetCheck());
}

TEST_F(AbandonPage, ARefusedAddStopsSelectAll)
{
    NozzleCount_Set(45);
    SettingPage* page = OpenSetting();
    const int unit = ComboUI_Custom::selected_int(page->unitCombo());
    // Select-all adds the indexes in rising order, so a refusal at 9 lets 0 to 8 through and stops
    // there; boxes 10 to 44 are not tried.
    wendlecot_test::NozzleIndexAdd_Refuse(9);
    // The toggle below must turn the box on. Were it ticked already, the click would run the
    // clearing path and no add would be refused.
    ASSERT_FALSE(page->selectAllBox()->GetCheck());
    const auto written = Abandon_Written();
    settingstest::CErrorLogMark log;
    ASSERT_TRUE(UiTestKit::toggle(page->selectAllBox()));
    EXPECT_TRUE(log.Has("failure")) << log.Text();
    EXPECT_EQ(Ticked(page), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(Stored(unit), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    // The nine accepted indexes are in memory, as Stored shows, but the run ended before anything
    // was written.
    EXPECT_EQ(Abandon_Written(), written);
}

// The store's own rules, and what the data side reads of indexes marked on the page.
TEST_F(AbandonPage, StoreIndexesStaySortedAndInRange)
{
    // The count sets the valid range: with 45 nozzles, indexes 0 to 44 are accepted, while 45 and
    // -1 are refused.
    NozzleCount_Set(45);
    CSerialize_CaliConfig_NozzleAbandon& config = GC_Helper::CaliConfig_NozzleAbandon();
    // Added as 30, 5 and 5 again. The repeat reports success but leaves a single 5, and the list
    // ends up sorted.
    EXPECT_TRUE(config.UNA_Param_NozzleIndex_Add(3, 30, false));
    EXPECT_TRUE(config.UNA_Param_NozzleIndex_Add(3, 5, false));
    EXPECT_TRUE(config.UNA_Param_NozzleIndex_Add(3, 5, false));
    EXPECT_FALSE(config.UNA_Param_NozzleIndex_Add(3, 45, false));
    EXPECT_FALSE(config.UNA_Param_NozzleIndex_Add(3, -1, false));
    // Removing an index that is not in the set, or from a unit without any, counts as success and
    // changes nothing.
    EXPECT_TRUE(config.UNA_Param_NozzleIndex_Remove(3, 12, false));
    EXPECT_TRUE(config.UNA_Param_NozzleIndex_Remove(8, 1, false));
    // The one add that writes. It carries the earlier memory-only adds to the file, without which
    // the fresh store below would find no set.
    EXPECT_TRUE(config.UNA_Param_NozzleIndex_Add(3, 17, true));
    EXPECT_EQ(Stored(3), (std::vector<int>{5, 17, 30}));
    EXPECT_EQ(config.UNA_Param_NozzleIndex_Count(3), 3);
    std::vector<int> flipped;
    EXPECT_TRUE(Abandon_Fresh().UNA_Param_Get(45, 2, 3, flipped));
    // Each index is mirrored within 45 nozzles as 44 - i: 5 gives 39, 17 gives 27 and 30 gives 14.
    // The order of the source is kept, so the result falls.
    EXPECT_EQ(flipped, (std::vector<int>{39, 27, 14}));
    // The flag and the image survive a write and a read; a file without them reads the defaults.
    EXPECT_EQ(Abandon_Fresh().NozzleAbandonImage(), config.NozzleAbandonImage());
}

TEST_F(AbandonPage, TreesAndShots)
{
    EXPECT_UI_TREE_GOLDEN("Cali_NozzleAbandon_Print_Control", [](DuiLib::CPaintManagerUI& pm) { return new PrintPage(&pm); });
    NozzleCount_Set(45);
    // Set before the setting page's tree is built. Index 3 lies in the first row of 20 and index
    // 21 in the second, so the marks are spread over two rows.
    ASSERT_TRUE(GC_Helper::CaliConfig_NozzleAbandon().UNA_Param_NozzleIndex_Add(1, 3, false));
    ASSERT_TRUE(GC_Helper::CaliConfig_NozzleAbandon().UNA_Param_NozzleIndex_Add(1, 21, false));
    EXPECT_UI_TREE_GOLDEN("Cali_NozzleAbandon_Setting_Control", [](DuiLib::CPaintManagerUI& pm) { return MakeSetting(&pm); });
    const UiTestKit::WordsShown words;
    Tab* tab = OpenTab();
    UiTestKit::pump();
    UiTestKit::expectGeometryValid(tab);
    UiTestKit::shot(m_window.hwnd(), "Cali_NozzleAbandon_Control", "print");
    ASSERT_TRUE(UiTestKit::click(tab->items()[1].second));
    UiTestKit::pump();
    UiTestKit::expectGeometryValid(tab);
    UiTestKit::shot(m_window.hwnd(), "Cali_NozzleAbandon_Control", "setting");
}

TEST_F(AbandonPage, MainPageItem13ShowsTheTabShot)
{
    // Set before the main page is built and its item chosen, and reset at the end so that it does
    // not reach later tests.
    BI_Helper::SoftPassword_get().Permit_Test_Set({25});
    const UiTestKit::WordsShown words;
    auto* main = new Calibration_Control(m_window.pmp());
    ASSERT_TRUE(main->Initialize());
    m_window.add(main);
    m_window.show();
    UiTestKit::pump();
    ASSERT_TRUE(main->Select_Item(Calibration_Control::Item_NozzleAbandon));
    UiTestKit::pump();
    ASSERT_EQ(main->contentArea()->GetCount(), 1);
    // The cast checks that the one child of the content area is this tab and not another
    // calibration page.
    auto* tab = dynamic_cast<Tab*>(main->contentArea()->GetItemAt(0));
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->currentItem(), Tab::Item_Print);
    UiTestKit::expectGeometryValid(main);
    UiTestKit::shot(m_window.hwnd(), "Calibration_Control", "item13");
    BI_Helper::SoftPassword_get().Level_Test_Reset();
}
