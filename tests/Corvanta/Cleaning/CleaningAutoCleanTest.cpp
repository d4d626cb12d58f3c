// The automatic cleaning tab page and its before-print, when-printing and when-ready pages on the
// settings tier: the tab switch (one page at a time, rebuilt from the store, the old one off its
// notifiers and out of the option group), what each page shows of its record, what every operator's
// change stores (read back by a fresh store), an edit left as shown storing nothing, the kept list
// index while nothing is chosen, a refused store, the hand-overs to the head protection thread, with
// the trees and shots.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "AutoClean_BeforePrint_Control.h"
#include "AutoClean_Clean_Control.h"
#include "AutoClean_Control.h"
#include "AutoClean_Spit_Control.h"
#include "AutoClean_WhenPrint_Control.h"
#include "AutoClean_WhenReady_Control.h"
#include "CHeadProtect_Ve1.h"
#include "CSerialize_PWCAutoClean.h"
#include "CheckBoxUI_Custom.h"
#include "CleaningEditorSupport.h"
#include "ComboUI_Custom.h"
#include "EAxisPosition.h"
#include "EditUI_Custom.h"
#include "Fendrake.h"
#include "OptionUI_Custom_fore.h"
#include "PWCParam_Spit_Control.h"
#include "PWCParam_Z_Pos_Control.h"
#include "PWC_Helper.h"
#include "SettingsTestSupport.h"
#include "SpitSlotConfig_Control.h"
#include "UiShot.h"
#include "UiTree.h"

using AutoRecord = AutoClean_SubPage_Common::SRecord;

// Stands outside the unnamed namespace, as PrintTo does: the test macros find both through the
// record type's own namespace, and an overload hidden in the unnamed one would not be found there.
// It compares the whole record, so a new field must be added here or the tests will not notice its
// change.
bool operator==(const AutoRecord& a, const AutoRecord& b)
{
    return a.enable == b.enable && a.interval == b.interval && a.autoCleanType == b.autoCleanType && a.spit == b.spit &&
           a.clean_SubItemIndex == b.clean_SubItemIndex;
}

// Called by GoogleTest when a comparison fails. Enums are cast to int so that they can be
// streamed, and the spit step is written out field by field to show which value differs.
void PrintTo(const AutoRecord& r, std::ostream* os)
{
    const PWCParam_Spit& s = r.spit;
    const CPWCParam_SpitParam& p = s.m_spitSimple.m_spitParam;
    *os << "{enable " << r.enable << ", interval " << r.interval << ", type " << static_cast<int>(r.autoCleanType)
        << ", index " << r.clean_SubItemIndex << ", spit: origin " << s.m_spitPos_IsOrigin << " at "
        << s.m_spitPosition_mm << " for " << s.m_duration_ms << " ms, z " << static_cast<int>(s.m_z.m_moveStyle) << "/"
        << s.m_z.m_targetPos_mm << ", tray " << static_cast<int>(s.m_tray.m_moveStyle) << "/"
        << s.m_tray.m_targetPos_pulse << ", purge " << testing::PrintToString(s.m_purge.m_purgeUnitNames) << ", units "
        << testing::PrintToString(s.m_spitSimple.m_spitUnitNames) << ", count " << p.spitCount() << ", "
        << p.frquency_Hz() << " Hz, " << p.interval_ms() << " ms, range " << p.spitRang_Min() << ".."
        << p.spitRang_Max() << "}";
}

namespace
{
using namespace CleaningTest;
using settingstest::CErrorLogMark;

// Selects a page together with its record: the helpers below switch on it to seed, store, read
// back and build the matching pair.
enum class EPage
{
    BeforePrint,
    WhenPrint,
    WhenReady,
};

const char* autoPage_Name(EPage page)
{
    switch (page)
    {
    case EPage::BeforePrint:
        return "before print";
    case EPage::WhenPrint:
        return "when printing";
    case EPage::WhenReady:
        return "when ready";
    }
    return "";
}

// A spit step whose every field differs from the defaults and survives the editor.
PWCParam_Spit autoSpit_Seed()
{
    // The unit names must be among those that stores_Set makes known (P1 and P2 for purging, S1 to
    // S3 for spitting), so that the editor can show them and hand them back unchanged.
    PWCParam_Spit spit;
    spit.m_spitPos_IsOrigin = false;
    spit.m_spitPosition_mm = 12.5f;
    spit.m_duration_ms = 300;
    spit.m_z = {EAxisPosition(7), 3.5f};
    spit.m_tray = {EAxisPosition(1), 150};
    spit.m_purge.m_purgeUnitNames = {"P1"};
    spit.m_spitSimple.m_spitUnitNames = {"S2"};
    // The count row is not made on USB links: 30 is what the editor writes there.
    spit.m_spitSimple.m_spitParam.spitCount_Set(30);
    spit.m_spitSimple.m_spitParam.frquency_Hz_Set(2000);
    spit.m_spitSimple.m_spitParam.interval_ms_Set(250);
    return spit;
}

// The records the tests start from, as the pages' common form.
AutoRecord autoRecord_Seed(EPage page)
{
    // The interval has a different meaning on each page: jobs before a print, passes while
    // printing, seconds when ready, where 5400 s are shown as 1.500 h. The index also differs on
    // purpose: 1 and 0 name a list, -1 names none. Only the before-print record starts disabled,
    // so a test that works its inner controls must enable it first.
    switch (page)
    {
    case EPage::BeforePrint:
        return {false, 5, EAutoCleanType::CleanList, autoSpit_Seed(), 1};
    case EPage::WhenPrint:
        return {true, 0, EAutoCleanType::Spit, autoSpit_Seed(), 0};
    case EPage::WhenReady:
        return {true, 5400, EAutoCleanType::Spit, autoSpit_Seed(), -1};
    }
    return {};
}

// Copies the fields that have the same name in the three record types. The interval is named
// differently in each, so the caller sets it.
template <class TRecord> void autoRecord_Into(const AutoRecord& from, TRecord& to)
{
    to.m_enable = from.enable;
    to.m_autoCleanType = from.autoCleanType;
    to.m_spit = from.spit;
    to.m_clean_SubItemIndex = from.clean_SubItemIndex;
}

// The counterpart of stored(): turns the common form into the page's own record type and saves it.
// The ASSERT leaves only this function, not the test that called it.
void autoRecord_Store(EPage page, const AutoRecord& record)
{
    CSerialize_PWCAutoClean& store = GC_Helper::PWCAutoClean();
    switch (page)
    {
    case EPage::BeforePrint: {
        PWCParam_Clean_BeforePrint r;
        autoRecord_Into(record, r);
        r.m_jobInterval = record.interval;
        ASSERT_TRUE(store.pwcParam_Clean_BeforePrint_Set(r, true));
        break;
    }
    case EPage::WhenPrint: {
        PWCParam_Clean_WhenPrint r;
        autoRecord_Into(record, r);
        r.m_passInterval = record.interval;
        ASSERT_TRUE(store.pwcParam_Clean_WhenPrint_Set(r, true));
        break;
    }
    case EPage::WhenReady: {
        PWCParam_Clean_WhenReady r;
        autoRecord_Into(record, r);
        r.m_interval_s = record.interval;
        ASSERT_TRUE(store.pwcParam_Clean_WhenReady_Set(r, true));
        break;
    }
    }
}

// Takes the part that the three records share through their base type; the interval comes
// separately because its getter differs from record to record.
AutoRecord autoRecord_Of(const SPWCParam_AutoClean& r, int interval)
{
    return {r.enable(), interval, r.autoCleanType(), r.pwcParam_Spit(), r.clean_SubItemIndex()};
}

// The page is only constructed here; callers still have to call Initialize before they use its
// controls.
AutoClean_SubPage_Common* autoPage_Make(EPage page, DuiLib::CPaintManagerUI* pm)
{
    switch (page)
    {
    case EPage::BeforePrint:
        return new AutoClean_BeforePrint_Control(pm);
    case EPage::WhenPrint:
        return new AutoClean_WhenPrint_Control(pm);
    case EPage::WhenReady:
        return new AutoClean_WhenReady_Control(pm);
    }
    return nullptr;
}

std::wstring autoText_Of(DuiLib::CControlUI* control)
{
    return control->GetText().str();
}

// Goes down from the page through the spit frame and its editor to the Z row, the same chain along
// which a change in this edit has to come back up to the page.
EditUI_Custom* autoZTarget_Of(AutoClean_SubPage_Common& page)
{
    return page.Spit_Get()->Editor_Get()->ZPos_Get()->Widgets_Get().targetEdit;
}

// Type-3 lists "K0" and "K1", the three records seeded, purge units P1, P2, spit units S1 to S3,
// tray and Z fitted; the hand-overs to the stopped head protection thread are counted as "failure"
// records once its queue is full.
class CleaningAutoClean : public CleaningEditorFixture
{
protected:
    // The base fixture comes first because the lists, units and records are written into the
    // settings it prepares. The list names must be there before a page is built, as the chooser is
    // filled from them.
    void SetUp() override
    {
        CleaningEditorFixture::SetUp();
        lists_Store({L"K0", L"K1"});
        stores_Set();
        for (const EPage page : {EPage::BeforePrint, EPage::WhenPrint, EPage::WhenReady})
            autoRecord_Store(page, autoRecord_Seed(page));
        // Stopped: what the pages hand over stays in its queue.
        ASSERT_TRUE(PWC_Helper::HeadProtect_Stop());
    }

    // Replaces the stored clean data with a single entry of the automatic type. An empty name list
    // still stores that entry, but without programmes, which gives the chooser no items.
    static void lists_Store(const std::vector<const wchar_t*>& names)
    {
        CPWCConfigCleanData autoLists;
        autoLists.m_cleanType = EPwcCleanType::Auto;
        for (const wchar_t* name : names)
            autoLists.m_programmes.push_back(programme(name));
        ASSERT_TRUE(GC_Helper::PWCConfigTool().CleanData_list_Set({autoLists}, true));
    }
    // The settings not saved to the file, set again after every fresh read.
    static void stores_Set()
    {
        // Units and axes live in memory only, so a reload loses them; a page built afterwards
        // without them could not show the seeded spit step as stored.
        purgeUnits_Store({"P1", "P2"});
        spitUnits_Store({"S1", "S2", "S3"});
        axes_Set(false, true, true);
    }

    // The record as a fresh store reads it from the file.
    static AutoRecord stored(EPage page)
    {
        // Reloading drops whatever exists only in memory, so a change that was made but not saved
        // cannot pass for a stored one. The call affects the whole test, as the settings in use
        // are replaced, and for that reason stores_Set follows at once and the store is fetched
        // only after it.
        UiTestKit::UiMachine::reloadSettings();
        stores_Set();
        const CSerialize_PWCAutoClean& store = GC_Helper::PWCAutoClean();
        switch (page)
        {
        case EPage::BeforePrint:
            return autoRecord_Of(store.pwcParam_Clean_BeforePrint(), store.pwcParam_Clean_BeforePrint().jobInterval());
        case EPage::WhenPrint:
            return autoRecord_Of(store.pwcParam_Clean_WhenPrint(), store.pwcParam_Clean_WhenPrint().passInterval());
        case EPage::WhenReady:
            return autoRecord_Of(store.pwcParam_Clean_WhenReady(), store.pwcParam_Clean_WhenReady().interval_s());
        }
        return {};
    }

    // The page, initialised, in the host, which is shown.
    static AutoClean_SubPage_Common* page_In(EPage kind, UiTestKit::HostWindow& host)
    {
        // Initialize comes before the page is added and shown. A failure is reported with EXPECT
        // because ASSERT cannot be used in a function that returns a value.
        AutoClean_SubPage_Common* page = autoPage_Make(kind, host.pmp());
        EXPECT_TRUE(page->Initialize());
        host.add(page);
        host.show();
        return page;
    }
    // Like page_In, but for the page with the tabs, which makes its first sub-page itself.
    static AutoClean_Control* tabPage_In(UiTestKit::HostWindow& host)
    {
        auto* page = new AutoClean_Control(host.pmp());
        EXPECT_TRUE(page->Initialize());
        host.add(page);
        host.show();
        return page;
    }

    // From now on every hand-over is refused and logged, one "failure" record each.
    static void handOvers_Count()
    {
        // Fills the queue until an entry is refused. This ends only because SetUp stopped the
        // thread that would empty it; with the thread running, the loop could go on taking
        // entries.
        CHeadProtect_Ve1& protect = PWC_Helper::HeadProtect_Get();
        while (protect.ReadyParam_Update())
        {
        }
    }
    // Counts by source file and function name in the records since the mark, so refusals from
    // filling the queue or from an earlier row are left out as long as the mark is taken after
    // them.
    static size_t handOvers(const CErrorLogMark& mark) { return mark.Count("CHeadProtect_Ve1.cpp,ReadyParam_Update"); }
};

// Gives null for a kind without a tab. Callers use the result directly, so they must pass one of
// the page's kinds, 1 to 4.
DuiLib::COptionUI* tab_Of(AutoClean_Control& page, int kind)
{
    for (const auto& [k, option] : page.Tabs_Get())
    {
        if (k == kind)
            return option;
    }
    return nullptr;
}

// A group whose name is not registered counts as empty, so the tests can expect 0 once the last
// radio has left.
size_t group_Size(DuiLib::CPaintManagerUI& pm, const wchar_t* group)
{
    const std::vector<DuiLib::CControlUI*>* members = pm.GetOptionGroup(group);
    return members ? members->size() : 0;
}

// Counts the selected members instead of stopping at the first, so two radios selected together
// are noticed. The cast relies on option groups holding option controls only.
int selected_Count(DuiLib::CPaintManagerUI& pm, const wchar_t* group)
{
    int selected = 0;
    if (const std::vector<DuiLib::CControlUI*>* members = pm.GetOptionGroup(group))
    {
        for (DuiLib::CControlUI* member : *members)
            selected += static_cast<DuiLib::COptionUI*>(member)->IsSelected() ? 1 : 0;
    }
    return selected;
}
} // namespace

TEST_F(CleaningAutoClean, TabsShowOnePageAtATimeRebuiltFromTheStore)
{
    UiTestKit::HostWindow host(1400, 900);
    AutoClean_Control* page = tabPage_In(host);
    ASSERT_EQ(page->Tabs_Get().size(), 4u);
    EXPECT_EQ(page->CurKind_Get(), 1);
    EXPECT_TRUE(tab_Of(*page, 1)->IsSelected());
    // Kept to compare addresses later: the same pointer after a repeated click means that the page
    // was not rebuilt.
    DuiLib::CControlUI* first = page->SubPage_Get();
    ASSERT_NE(dynamic_cast<AutoClean_BeforePrint_Control*>(first), nullptr);
    EXPECT_EQ(page->Content_Get()->GetCount(), 1);
    std::vector<ICustomNotifier*> list;
    ASSERT_TRUE(page->Notifier_Control_list(list));
    // The tab page passes on exactly one notifier, its current sub-page. A leftover entry for a
    // replaced page would send notifications to a control that is gone.
    EXPECT_EQ(list, (std::vector<ICustomNotifier*>{dynamic_cast<ICustomNotifier*>(first)}));
    EXPECT_EQ(autoText_Of(tab_Of(*page, 1)), L"S62");
    EXPECT_EQ(autoText_Of(tab_Of(*page, 2)), L"S64");
    EXPECT_EQ(autoText_Of(tab_Of(*page, 3)), L"S65");
    EXPECT_EQ(autoText_Of(tab_Of(*page, 4)), L"S413 S404");
    // The first tab takes the left-hand images, the others the right-hand ones; the tab colours.
    for (const auto& [kind, option] : page->Tabs_Get())
    {
        SCOPED_TRACE(kind);
        const std::wstring normal = option->GetNormalImage();
        const std::wstring selected = option->GetSelectedImage();
        EXPECT_NE(normal.find(kind == 1 ? L"Common/Option/bk_normal.png" : L"Common/Option/bk_normal_R.png"),
                  std::wstring::npos);
        EXPECT_NE(selected.find(kind == 1 ? L"Common/Option/bk_selected.png" : L"Common/Option/bk_selected_R.png"),
                  std::wstring::npos);
        EXPECT_EQ(option->GetTextColor(), 0xFF8F9097u);
        EXPECT_EQ(option->GetSelectedTextColor(), Fendrake::UIConfig().SUIData_get().guideBar.color_text_selected);
    }

    // The shown tab again, by a click and by "windowinit": the same page.
    ASSERT_TRUE(UiTestKit::click(tab_Of(*page, 1)));
    // The start-up notification must not select the first tab a second time, since a rebuild would
    // throw away the sub-page already on show.
    DuiLib::TNotifyUI init;
    init.sType = DUI_MSGTYPE_WINDOWINIT;
    page->Notify(init);
    EXPECT_EQ(page->SubPage_Get(), first);
    EXPECT_EQ(page->CurKind_Get(), 1);

    // Each switch builds the page anew from the store; the old page's radios left the group, its
    // notifiers went first (a sanitizer run finds no use of a freed page).
    const struct
    {
        int kind;
        std::function<bool(DuiLib::CControlUI*)> isPage;
        // Members expected in the "Clean" radio group: two on each cleaning page, none on the spit
        // slot page. Radios left behind by the previous page would raise the number to 4, or to 2
        // on the slot page.
        size_t radios;
    } switches[] = {
        {3, [](DuiLib::CControlUI* c) { return dynamic_cast<AutoClean_WhenReady_Control*>(c) != nullptr; }, 2},
        {1, [](DuiLib::CControlUI* c) { return dynamic_cast<AutoClean_BeforePrint_Control*>(c) != nullptr; }, 2},
        {2, [](DuiLib::CControlUI* c) { return dynamic_cast<AutoClean_WhenPrint_Control*>(c) != nullptr; }, 2},
        {4, [](DuiLib::CControlUI* c) { return dynamic_cast<SpitSlotConfig_Control*>(c) != nullptr; }, 0},
        {1, [](DuiLib::CControlUI* c) { return dynamic_cast<AutoClean_BeforePrint_Control*>(c) != nullptr; }, 2},
    };
    // Raised before every switch, so the five steps store 6, 7, 8, 9 and 10. A page kept from an
    // earlier step would show an older number; the last step builds the before-print page again
    // and must show 10.
    int interval = 5;
    for (const auto& step : switches)
    {
        SCOPED_TRACE(step.kind);
        AutoRecord changed = autoRecord_Seed(EPage::BeforePrint);
        changed.interval = ++interval;
        // Stored before the click, because the sub-page reads its record when it is built.
        autoRecord_Store(EPage::BeforePrint, changed);
        ASSERT_TRUE(UiTestKit::click(tab_Of(*page, step.kind)));
        EXPECT_EQ(page->CurKind_Get(), step.kind);
        EXPECT_TRUE(step.isPage(page->SubPage_Get()));
        EXPECT_EQ(page->Content_Get()->GetCount(), 1);
        EXPECT_EQ(group_Size(host.pm(), L"Clean"), step.radios);
        EXPECT_EQ(group_Size(host.pm(), L"TabPage"), 4u);
        EXPECT_EQ(selected_Count(host.pm(), L"TabPage"), 1);
        EXPECT_TRUE(tab_Of(*page, step.kind)->IsSelected());
        // The slot page has no radios in this group, so exactly one selected member can be
        // required only on the other pages.
        if (step.radios)
        {
            EXPECT_EQ(selected_Count(host.pm(), L"Clean"), 1);
        }
        // The same vector is passed in each time, so the call has to replace its contents; an
        // appended list would fail the exact comparison.
        ASSERT_TRUE(page->Notifier_Control_list(list));
        EXPECT_EQ(list, (std::vector<ICustomNotifier*>{dynamic_cast<ICustomNotifier*>(page->SubPage_Get())}));
    }
    // The before-print page shown last was built from the store as it stood then.
    auto* before = dynamic_cast<AutoClean_BeforePrint_Control*>(page->SubPage_Get());
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(autoText_Of(before->IntervalEdit_Get()), std::to_wstring(interval));

    // Its controls work on the page shown: the switch stores that page's record.
    ASSERT_TRUE(UiTestKit::toggle(before->EnableCheck_Get()));
    const AutoRecord now = stored(EPage::BeforePrint);
    EXPECT_TRUE(now.enable);
    EXPECT_EQ(now.interval, interval);
}

TEST_F(CleaningAutoClean, PagesShowTheirStoredRecords)
{
    // When printing chooses list 7, which no longer exists.
    AutoRecord whenPrint = autoRecord_Seed(EPage::WhenPrint);
    // Only K0 and K1 exist, so index 7 selects nothing: the chooser must show no choice and not
    // fall back to one of the two.
    whenPrint.clean_SubItemIndex = 7;
    autoRecord_Store(EPage::WhenPrint, whenPrint);
    const struct
    {
        EPage page;
        bool checked;
        std::wstring interval;
        bool spit;
        int chosen; // the chooser's selected item, -1: none
        std::wstring title;
        std::wstring intervalLabel;
        const char* record;
    } rows[] = {
        {EPage::BeforePrint, false, L"5", false, 1, L"S62", L"S229 S226", "PWCParam_Clean_BeforePrint"},
        {EPage::WhenPrint, true, L"0", true, -1, L"S64", L"S313", "PWCParam_Clean_WhenPrint"},
        {EPage::WhenReady, true, L"1.500", true, -1, L"S65", L"S226(h)", "PWCParam_Clean_WhenReady"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(autoPage_Name(row.page));
        UiTestKit::HostWindow host(1400, 900);
        AutoClean_SubPage_Common* page = page_In(row.page, host);
        EXPECT_EQ(autoText_Of(page->Title_Get()), row.title);
        EXPECT_EQ(autoText_Of(page->EnableCheck_Get()), L"S27 S60");
        EXPECT_EQ(autoText_Of(page->IntervalLabel_Get()), row.intervalLabel);
        EXPECT_EQ(autoText_Of(page->SpitOption_Get()), L"S413");
        EXPECT_EQ(autoText_Of(page->CleanOption_Get()), L"S60");
        EXPECT_EQ(page->EnableCheck_Get()->GetCheck(), row.checked);
        // The box governs the whole group: the disabled before-print page has its group disabled,
        // although the radio chosen inside still decides which of the two parts is enabled.
        EXPECT_EQ(page->Group_Get()->IsEnabled(), row.checked);
        EXPECT_EQ(autoText_Of(page->IntervalEdit_Get()), row.interval);
        EXPECT_EQ(page->SpitOption_Get()->IsSelected(), row.spit);
        EXPECT_EQ(page->CleanOption_Get()->IsSelected(), !row.spit);
        EXPECT_EQ(page->Spit_Get()->IsEnabled(), row.spit);
        EXPECT_EQ(page->Clean_Get()->IsEnabled(), !row.spit);
        ComboUI_Custom* combo = page->Clean_Get()->Combo_Get();
        ASSERT_EQ(combo->GetCount(), 2);
        EXPECT_EQ(combo->GetItemText(0).str(), L"K0");
        EXPECT_EQ(combo->GetItemText(1).str(), L"K1");
        EXPECT_EQ(combo->GetCurSel(), row.chosen);
        EXPECT_EQ(autoText_Of(page->Clean_Get()->Label_Get()), L"S274");
        // The spit step as stored.
        PWCParam_Spit shown;
        // Reads the step back out of the editor's controls, so equality with the seed shows that
        // every field was displayed without loss.
        ASSERT_TRUE(page->Spit_Get()->Editor_Get()->Param_Get(&shown));
        EXPECT_EQ(shown, autoSpit_Seed());
        // Showing the record again is silent: nothing stored (a refused store would log), nothing
        // changed on screen.
        wendlecot_test::RecordSet_Refuse(row.record);
        {
            // The store is set to refuse this record, so an attempt to save during the refresh
            // would leave an "AutoClean_" entry in the log. That makes a needless write visible
            // even when it would have written equal values.
            const CErrorLogMark mark;
            ASSERT_TRUE(page->Update_ConfigFile_2_UI());
            EXPECT_FALSE(mark.Has("AutoClean_")) << mark.Text();
            EXPECT_EQ(autoText_Of(page->IntervalEdit_Get()), row.interval);
            EXPECT_EQ(page->Clean_Get()->Combo_Get()->GetCurSel(), row.chosen);
        }
        wendlecot_test::RecordSet_Refuse("");
        // Both radios in the page's group of two; the embedded controls registered with the page.
        EXPECT_EQ(group_Size(host.pm(), L"Clean"), 2u);
        std::vector<ICustomNotifier*> list;
        ASSERT_TRUE(page->Notifier_Control_list(list));
        // The order is part of the check: the spit frame first, then the chooser. Each level
        // registers its direct children only, and the editor is listed by the spit frame.
        EXPECT_EQ(list, (std::vector<ICustomNotifier*>{page->Spit_Get(), page->Clean_Get()}));
        ASSERT_TRUE(page->Spit_Get()->Notifier_Control_list(list));
        EXPECT_EQ(list, (std::vector<ICustomNotifier*>{page->Spit_Get()->Editor_Get()}));
        // Radios exclude each other (those of a disabled group take no click).
        if (!row.checked)
            continue;
        // Clicks the radio that is not selected, so both must change: the clicked one on, the
        // other off.
        ASSERT_TRUE(UiTestKit::click(row.spit ? page->CleanOption_Get() : page->SpitOption_Get()));
        EXPECT_EQ(page->SpitOption_Get()->IsSelected(), !row.spit);
        EXPECT_EQ(page->CleanOption_Get()->IsSelected(), row.spit);
    }

    // Without lists of type 3 the chooser is empty.
    lists_Store({});
    // A new window, since the pages above were built while the two lists existed. The stored index
    // is still 1, yet an empty chooser must report no selection.
    UiTestKit::HostWindow host;
    AutoClean_SubPage_Common* page = page_In(EPage::BeforePrint, host);
    EXPECT_EQ(page->Clean_Get()->Combo_Get()->GetCount(), 0);
    EXPECT_EQ(page->Clean_Get()->Combo_Get()->GetCurSel(), -1);
}

TEST_F(CleaningAutoClean, EachChangeStoresTheRecordAtOnce)
{
    using Act = std::function<void(AutoClean_SubPage_Common&)>;
    using Change = std::function<void(AutoRecord&)>;
    using Check = std::function<void(AutoClean_SubPage_Common&)>;
    const Act pickK1 = [](AutoClean_SubPage_Common& p) {
        ASSERT_TRUE(UiTestKit::pickItem(p.Clean_Get()->Combo_Get(), L"K1"));
    };
    const Act toggleBox = [](AutoClean_SubPage_Common& p) { ASSERT_TRUE(UiTestKit::toggle(p.EnableCheck_Get())); };
    // These three bring a seeded record into the state in which the control under test is enabled:
    // inner controls need the box checked, and the chooser or the spit editor needs its own radio
    // selected.
    const Change enabled = [](AutoRecord& r) { r.enable = true; };
    const Change listChosen = [](AutoRecord& r) { r.autoCleanType = EAutoCleanType::CleanList; };
    const Change enabledWithSpit = [](AutoRecord& r) {
        r.enable = true;
        r.autoCleanType = EAutoCleanType::Spit;
    };
    const Act zTarget = [](AutoClean_SubPage_Common& p) {
        ASSERT_TRUE(UiTestKit::typeAndLeave(autoZTarget_Of(p), L"4.25"));
    };
    // Each row makes one operator action and names the single difference it may leave in the file.
    // The ready page's intervals are hours turned into whole seconds: 0.25 h is 900 s, 0.0001 h is
    // 0.36 s and becomes 0, and 999999999 h would pass the range of a 32-bit integer, so its
    // largest value 2147483647 is stored.
    const struct
    {
        EPage page;
        const char* what;
        Change seed; // applied to the seeded record before the page is built
        Act act;
        // Applied to a copy of the seed to form the expected record. Fields it does not touch are
        // compared as well, so a change that spills into another field fails the row.
        Change stored;
        Check after;
    } rows[] = {
        {EPage::BeforePrint,
         "check the box",
         {},
         toggleBox,
         [](AutoRecord& r) { r.enable = true; },
         [](AutoClean_SubPage_Common& p) { EXPECT_TRUE(p.Group_Get()->IsEnabled()); }},
        // The page is not refreshed, but the edit shows what it stored, in its form.
        {EPage::BeforePrint, "interval 007, shown as stored", enabled,
         [](AutoClean_SubPage_Common& p) { ASSERT_TRUE(UiTestKit::typeAndLeave(p.IntervalEdit_Get(), L"007")); },
         [](AutoRecord& r) { r.interval = 7; },
         [](AutoClean_SubPage_Common& p) { EXPECT_EQ(autoText_Of(p.IntervalEdit_Get()), L"7"); }},
        {EPage::WhenPrint,
         "interval 007, shown again",
         {},
         [](AutoClean_SubPage_Common& p) { ASSERT_TRUE(UiTestKit::typeAndLeave(p.IntervalEdit_Get(), L"007")); },
         [](AutoRecord& r) { r.interval = 7; },
         [](AutoClean_SubPage_Common& p) { EXPECT_EQ(autoText_Of(p.IntervalEdit_Get()), L"7"); }},
        {EPage::WhenPrint,
         "pick the list radio",
         {},
         [](AutoClean_SubPage_Common& p) { ASSERT_TRUE(UiTestKit::click(p.CleanOption_Get())); },
         [](AutoRecord& r) { r.autoCleanType = EAutoCleanType::CleanList; },
         [](AutoClean_SubPage_Common& p) { EXPECT_TRUE(p.Clean_Get()->IsEnabled() && !p.Spit_Get()->IsEnabled()); }},
        {EPage::BeforePrint, "pick the spit radio", enabled,
         [](AutoClean_SubPage_Common& p) { ASSERT_TRUE(UiTestKit::click(p.SpitOption_Get())); },
         [](AutoRecord& r) { r.autoCleanType = EAutoCleanType::Spit; },
         [](AutoClean_SubPage_Common& p) { EXPECT_TRUE(p.Spit_Get()->IsEnabled() && !p.Clean_Get()->IsEnabled()); }},
        {EPage::WhenReady,
         "0.25 h",
         {},
         [](AutoClean_SubPage_Common& p) { ASSERT_TRUE(UiTestKit::typeAndLeave(p.IntervalEdit_Get(), L"0.25")); },
         [](AutoRecord& r) { r.interval = 900; },
         [](AutoClean_SubPage_Common& p) { EXPECT_EQ(autoText_Of(p.IntervalEdit_Get()), L"0.250"); }},
        {EPage::WhenReady,
         "0.0001 h",
         {},
         [](AutoClean_SubPage_Common& p) { ASSERT_TRUE(UiTestKit::typeAndLeave(p.IntervalEdit_Get(), L"0.0001")); },
         [](AutoRecord& r) { r.interval = 0; },
         [](AutoClean_SubPage_Common& p) { EXPECT_EQ(autoText_Of(p.IntervalEdit_Get()), L"0.000"); }},
        {EPage::WhenReady,
         "999999999 h held at the range's end",
         {},
         [](AutoClean_SubPage_Common& p) { ASSERT_TRUE(UiTestKit::typeAndLeave(p.IntervalEdit_Get(), L"999999999")); },
         [](AutoRecord& r) { r.interval = std::numeric_limits<int32_t>::max(); },
         {}},
        // An edit left as shown stands for the exact stored value; another control's store keeps it.
        {EPage::WhenReady,
         "5401 s shown 1.500, left unchanged, then the box",
         [](AutoRecord& r) { r.interval = 5401; },
         [](AutoClean_SubPage_Common& p) {
             // 5401 / 3600 is 1.50028, shown as 1.500. Reading that text back would give 5400, so
             // a store that trusted the edit would lose one second.
             EXPECT_EQ(autoText_Of(p.IntervalEdit_Get()), L"1.500");
             wendlecot_test::RecordSet_Refuse("PWCParam_Clean_WhenReady");
             const CErrorLogMark mark;
             // Typing the text already shown and leaving must not even try to store; with the
             // record refused, an attempt would be logged.
             ASSERT_TRUE(UiTestKit::typeAndLeave(p.IntervalEdit_Get(), L"1.500"));
             EXPECT_FALSE(mark.Has("AutoClean_")) << mark.Text();
             wendlecot_test::RecordSet_Refuse("");
             // The box stores the complete record, the interval included. The page therefore has
             // to supply the exact 5401 it loaded, not the value of the rounded text.
             ASSERT_TRUE(UiTestKit::toggle(p.EnableCheck_Get()));
         },
         [](AutoRecord& r) {
             r.interval = 5401;
             r.enable = false;
         },
         {}},
        {EPage::BeforePrint,
         "interval 5 left unchanged, then the box",
         enabled,
         [](AutoClean_SubPage_Common& p) {
             wendlecot_test::RecordSet_Refuse("PWCParam_Clean_BeforePrint");
             const CErrorLogMark mark;
             // The same rule for a whole number: here the text and the value agree, so only the
             // refused store can show that nothing was written.
             ASSERT_TRUE(UiTestKit::typeAndLeave(p.IntervalEdit_Get(), L"5"));
             EXPECT_FALSE(mark.Has("AutoClean_")) << mark.Text();
             wendlecot_test::RecordSet_Refuse("");
             ASSERT_TRUE(UiTestKit::toggle(p.EnableCheck_Get()));
         },
         [](AutoRecord& r) { r.enable = false; },
         {}},
        {EPage::BeforePrint,
         "pick K1",
         [](AutoRecord& r) {
             // The chooser is disabled while the box is off, and the seeded index is already 1;
             // both are changed so that picking K1 is possible and makes a difference.
             r.enable = true;
             r.clean_SubItemIndex = 0;
         },
         pickK1,
         [](AutoRecord& r) { r.clean_SubItemIndex = 1; },
         {}},
        {EPage::WhenPrint, "pick K1", listChosen, pickK1, [](AutoRecord& r) { r.clean_SubItemIndex = 1; },
         [](AutoClean_SubPage_Common& p) { EXPECT_EQ(p.Clean_Get()->Combo_Get()->GetCurSel(), 1); }},
        {EPage::WhenReady, "pick K1", listChosen, pickK1, [](AutoRecord& r) { r.clean_SubItemIndex = 1; }, {}},
        // Nothing chosen: the index stored before is stored again, never list 0.
        {EPage::BeforePrint,
         "index -1 kept",
         [](AutoRecord& r) { r.clean_SubItemIndex = -1; },
         toggleBox,
         [](AutoRecord& r) {
             // Toggling the box saves all fields while the chooser has no selection, so the index
             // must come from the loaded record. The same holds for 7, a list that does not exist.
             r.clean_SubItemIndex = -1;
             r.enable = true;
         },
         {}},
        {EPage::WhenPrint, "index 7 kept", [](AutoRecord& r) { r.clean_SubItemIndex = 7; }, toggleBox,
         [](AutoRecord& r) {
             r.clean_SubItemIndex = 7;
             r.enable = false;
         },
         [](AutoClean_SubPage_Common& p) { EXPECT_EQ(p.Clean_Get()->Combo_Get()->GetCurSel(), -1); }},
        {EPage::WhenReady, "index -1 kept", {}, toggleBox, [](AutoRecord& r) { r.enable = false; }, {}},
        // A spit editor change reaches the page through the editor and the spit frame.
        {EPage::BeforePrint,
         "spit Z target",
         enabledWithSpit,
         zTarget,
         [](AutoRecord& r) { r.spit.m_z.m_targetPos_mm = 4.25f; },
         {}},
        {EPage::WhenPrint, "spit Z target", {}, zTarget, [](AutoRecord& r) { r.spit.m_z.m_targetPos_mm = 4.25f; }, {}},
        {EPage::WhenReady, "spit Z target", {}, zTarget, [](AutoRecord& r) { r.spit.m_z.m_targetPos_mm = 4.25f; }, {}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(std::string(autoPage_Name(row.page)) + ": " + row.what);
        // Every row starts from a complete seed, because an earlier row may have stored a changed
        // record for the same page.
        AutoRecord seed = autoRecord_Seed(row.page);
        if (row.seed)
            row.seed(seed);
        autoRecord_Store(row.page, seed);
        stores_Set();
        UiTestKit::HostWindow host(1400, 900);
        AutoClean_SubPage_Common* page = page_In(row.page, host);
        // Taken after the page is built, so the log check covers the action alone.
        const CErrorLogMark mark;
        row.act(*page);
        EXPECT_FALSE(mark.Has("AutoClean_")) << mark.Text();
        // Checked before stored() is called, while the settings the page was working with are
        // still in place.
        if (row.after)
            row.after(*page);
        // The expected record is derived from the seed that was stored, with the row's own
        // adjustments already in it, and not from the default seed.
        AutoRecord expected = seed;
        row.stored(expected);
        EXPECT_EQ(stored(row.page), expected);
    }
}

TEST_F(CleaningAutoClean, ARefusedStoreKeepsWhatWasEntered)
{
    const struct
    {
        EPage page;
        const char* record;
    } rows[] = {
        {EPage::BeforePrint, "PWCParam_Clean_BeforePrint"},
        {EPage::WhenPrint, "PWCParam_Clean_WhenPrint"},
        {EPage::WhenReady, "PWCParam_Clean_WhenReady"},
    };
    // With the queue full, a hand-over would be logged as a refusal. This lets the test show that
    // a record which was not stored is not handed over either.
    handOvers_Count();
    for (const auto& row : rows)
    {
        SCOPED_TRACE(autoPage_Name(row.page));
        AutoRecord seed = autoRecord_Seed(row.page);
        // The before-print seed is disabled, and then neither the edit nor the radios would take
        // input.
        seed.enable = true;
        autoRecord_Store(row.page, seed);
        UiTestKit::HostWindow host(1400, 900);
        AutoClean_SubPage_Common* page = page_In(row.page, host);
        // Remembered before the clicks, as the expectations below depend on which radio was
        // selected at the start.
        const bool spit = page->SpitOption_Get()->IsSelected();
        wendlecot_test::RecordSet_Refuse(row.record);
        const CErrorLogMark mark;
        // The leading zeros act as a marker: a page that showed its record again, or an edit that
        // put its value in form, would change the text, so 0042 proves that neither happened.
        ASSERT_TRUE(UiTestKit::typeAndLeave(page->IntervalEdit_Get(), L"0042"));
        ASSERT_TRUE(UiTestKit::click(spit ? page->CleanOption_Get() : page->SpitOption_Get()));
        EXPECT_TRUE(mark.Has("failure: the record was not stored")) << mark.Text();
        // The hand-over comes after a successful store only; here both changes were refused, so
        // none may be counted.
        EXPECT_EQ(handOvers(mark), 0u) << mark.Text();
        // Not shown again: the typed text and the radio as clicked, its control enabled; no box.
        EXPECT_EQ(autoText_Of(page->IntervalEdit_Get()), L"0042");
        EXPECT_EQ(page->SpitOption_Get()->IsSelected(), !spit);
        EXPECT_EQ(page->Spit_Get()->IsEnabled(), !spit);
        EXPECT_EQ(page->Clean_Get()->IsEnabled(), spit);
        // The refusal is reported in the log and not by a message box.
        EXPECT_TRUE(UiTestKit::modalsSeen().empty());
        wendlecot_test::RecordSet_Refuse("");
        // Read from the file: the record is still the seed in every field, although the screen
        // shows the entered values.
        EXPECT_EQ(stored(row.page), seed);
    }
}

TEST_F(CleaningAutoClean, WhenReadyHandsEachStoreToTheHeadProtection)
{
    // The queue is filled once for all rows; nothing empties it while the thread is stopped, so
    // each hand-over in each row leaves its record.
    handOvers_Count();
    const struct
    {
        const char* what;
        std::function<void(AutoClean_SubPage_Common&)> act;
        // How often the page tells the head protection for the action: once for a stored change,
        // not at all for an edit left as shown. Two for the radio click would mean that the
        // unselected radio stored as well.
        size_t handOvers;
        std::function<void(AutoRecord&)> stored;
        // The empty default lets most rows leave the seed out; only picking K0 needs the list
        // radio selected beforehand, as the chooser is disabled otherwise.
        std::function<void(AutoRecord&)> seed = {};
    } rows[] = {
        {"2 h", [](AutoClean_SubPage_Common& p) { ASSERT_TRUE(UiTestKit::typeAndLeave(p.IntervalEdit_Get(), L"2")); },
         1, [](AutoRecord& r) { r.interval = 7200; }},
        {"1.500 left as shown",
         [](AutoClean_SubPage_Common& p) { ASSERT_TRUE(UiTestKit::typeAndLeave(p.IntervalEdit_Get(), L"1.500")); }, 0,
         [](AutoRecord&) {}},
        {"the box", [](AutoClean_SubPage_Common& p) { ASSERT_TRUE(UiTestKit::toggle(p.EnableCheck_Get())); }, 1,
         [](AutoRecord& r) { r.enable = false; }},
        // The spit radio it unselects stores nothing of its own.
        {"the list radio", [](AutoClean_SubPage_Common& p) { ASSERT_TRUE(UiTestKit::click(p.CleanOption_Get())); }, 1,
         [](AutoRecord& r) { r.autoCleanType = EAutoCleanType::CleanList; }},
        {"K0 picked",
         [](AutoClean_SubPage_Common& p) { ASSERT_TRUE(UiTestKit::pickItem(p.Clean_Get()->Combo_Get(), L"K0")); }, 1,
         [](AutoRecord& r) { r.clean_SubItemIndex = 0; },
         [](AutoRecord& r) { r.autoCleanType = EAutoCleanType::CleanList; }},
        {"spit duration",
         [](AutoClean_SubPage_Common& p) {
             // The change passes from the editor through the spit frame to the page and must still
             // lead to one hand-over, not to one for each level.
             ASSERT_TRUE(UiTestKit::typeAndLeave(p.Spit_Get()->Editor_Get()->DurationEdit_Get(), L"40"));
         },
         1, [](AutoRecord& r) { r.spit.m_duration_ms = 40; }},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        AutoRecord seed = autoRecord_Seed(EPage::WhenReady);
        if (row.seed)
            row.seed(seed);
        autoRecord_Store(EPage::WhenReady, seed);
        stores_Set();
        UiTestKit::HostWindow host(1400, 900);
        AutoClean_SubPage_Common* page = page_In(EPage::WhenReady, host);
        // The mark is set once the page stands, so the count holds only what the action itself
        // caused.
        const CErrorLogMark mark;
        row.act(*page);
        EXPECT_EQ(handOvers(mark), row.handOvers) << mark.Text();
        // A refused hand-over is a failure of the page after the store: nothing is shown again.
        EXPECT_EQ(mark.Has("failure: the head protection was not told"), row.handOvers > 0) << mark.Text();
        if (std::string(row.what) == "2 h")
        {
            // The edit puts its own stored value in form, 2 as 2.000, even though the page is not
            // refreshed after the failed hand-over.
            EXPECT_EQ(autoText_Of(page->IntervalEdit_Get()), L"2.000");
        }
        AutoRecord expected = seed;
        row.stored(expected);
        // The record is in the file although the head protection could not be told: the store
        // comes first and is not taken back.
        EXPECT_EQ(stored(EPage::WhenReady), expected);
    }
}

TEST_F(CleaningAutoClean, TreesGeometryAndShots)
{
    // Each tab gets its own window and page, so a tree does not depend on the tabs visited before
    // it.
    for (const int kind : {1, 2, 3, 4})
    {
        SCOPED_TRACE(kind);
        const std::string state = "Tab" + std::to_string(kind);
        EXPECT_UI_TREE_GOLDEN(
            "AutoClean_Control_" + state,
            [](DuiLib::CPaintManagerUI& pm) {
                auto* page = new AutoClean_Control(&pm);
                page->Initialize();
                return page;
            },
            [kind](DuiLib::CControlUI* page) {
                // The page is the one made by the factory just above, which is why the cast needs
                // no check. For kind 1 the click hits the tab already shown and changes nothing.
                ASSERT_TRUE(UiTestKit::click(tab_Of(*static_cast<AutoClean_Control*>(page), kind)));
            });
        // Begins after the tree comparison, so it has no influence on the recorded tree, only on
        // the window made for the shot.
        const UiTestKit::WordsShown words;
        UiTestKit::HostWindow host(1400, 900);
        AutoClean_Control* page = tabPage_In(host);
        ASSERT_TRUE(UiTestKit::click(tab_Of(*page, kind)));
        UiTestKit::expectGeometryValid(host.root());
        UiTestKit::shot(page, "AutoClean_Control", state);
    }
    // States the tab loop does not reach on its own: the box off and on, and the ready page with a
    // list chosen in place of the spit step.
    const struct
    {
        EPage page;
        std::string name;
        std::function<void(AutoRecord&)> seed;
    } states[] = {
        {EPage::BeforePrint, "AutoClean_BeforePrint_Control_Disabled", {}},
        {EPage::BeforePrint, "AutoClean_BeforePrint_Control_Enabled", [](AutoRecord& r) { r.enable = true; }},
        {EPage::WhenReady, "AutoClean_WhenReady_Control_List",
         [](AutoRecord& r) {
             r.autoCleanType = EAutoCleanType::CleanList;
             r.clean_SubItemIndex = 1;
         }},
    };
    for (const auto& state : states)
    {
        SCOPED_TRACE(state.name);
        AutoRecord seed = autoRecord_Seed(state.page);
        if (state.seed)
            state.seed(seed);
        // Stored before both builds: the page for the tree and the page for the shot each read the
        // record from the store.
        autoRecord_Store(state.page, seed);
        const EPage kind = state.page;
        EXPECT_UI_TREE_GOLDEN(state.name, [kind](DuiLib::CPaintManagerUI& pm) {
            AutoClean_SubPage_Common* page = autoPage_Make(kind, &pm);
            page->Initialize();
            return page;
        });
        const UiTestKit::WordsShown words;
        UiTestKit::HostWindow host(1400, 900);
        AutoClean_SubPage_Common* page = page_In(state.page, host);
        UiTestKit::expectGeometryValid(host.root());
        // Splits the state's name at its last underscore: "AutoClean_WhenReady_Control_List" gives
        // the shot name "AutoClean_WhenReady_Control" and the state "List". A new entry must keep
        // this form, and its state part must not contain an underscore.
        const std::string shotName = state.name.substr(0, state.name.rfind('_'));
        UiTestKit::shot(page, shotName, state.name.substr(state.name.rfind('_') + 1));
    }
}

TEST_F(CleaningAutoClean, AnIntervalStillBeingTypedIsStoredByATabSwitch)
{
    AutoRecord seed = autoRecord_Seed(EPage::BeforePrint);
    // The interval edit belongs to the group that the box enables, so it could not be typed into
    // with the seeded record as it is.
    seed.enable = true;
    autoRecord_Store(EPage::BeforePrint, seed);
    UiTestKit::HostWindow host(1400, 900);
    AutoClean_Control* page = tabPage_In(host);
    auto* before = dynamic_cast<AutoClean_BeforePrint_Control*>(page->SubPage_Get());
    ASSERT_NE(before, nullptr);
    // Typed and confirmed with Enter: the edit keeps the focus until the tab is clicked.
    ASSERT_TRUE(UiTestKit::typeAndReturn(before->IntervalEdit_Get(), L"9"));
    // Enter alone does not store: the file still has 5, and the value waits until the edit loses
    // the focus.
    EXPECT_EQ(stored(EPage::BeforePrint).interval, 5);
    // The click takes the focus from the edit, which stores the 9, and then replaces the page. The
    // order matters: if the page were removed before its edit had reported the lost focus, the
    // typed value would be gone.
    ASSERT_TRUE(UiTestKit::click(tab_Of(*page, 3)));
    EXPECT_NE(dynamic_cast<AutoClean_WhenReady_Control*>(page->SubPage_Get()), nullptr);
    seed.interval = 9;
    // Compares the whole record, so the late store may change the interval only; the enabled box
    // and the spit step must come through the switch as they were.
    EXPECT_EQ(stored(EPage::BeforePrint), seed);
}
