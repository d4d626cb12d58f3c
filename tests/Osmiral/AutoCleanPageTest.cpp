// The automatic cleaning pages: the before-print and while-printing records read and written whole
// (what the page does not carry keeps its value, a refused store changes nothing), and the lists of
// clean type 3 offered by index.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CSerialize_PWCAutoClean.h"
#include "CSerialize_PWCConfigTool.h"
#include "GC_Helper.h"
#include "Info_AutoClean_BeforePrint.h"
#include "Info_AutoClean_Clean.h"
#include "Info_AutoClean_WhenPrint.h"
#include "PWCParam_Base.h"
#include "SettingsTestSupport.h"
#include "PageTestSupport.h"

using settingstest::CErrorLogMark;

namespace
{
// Puts the before-print and while-printing pages through the same two checks, written once as
// templates. A small struct for each page supplies its types, its store access and its interval
// member, the one field whose name differs. The checks compare whole records rather than single
// fields, so a value the page drops or alters by accident is noticed. The last test is separate
// and works on the clean lists kept in the cleaning configuration store.
class AutoCleanPage : public pagetest::CStorePage
{
};

// A stored record whose every value differs from the defaults.
template <class TRecord>
TRecord AutoClean_Stored()
{
    // The interval is not set here because its member is named differently in each record type;
    // the caller sets it through TPage::Interval.
    TRecord record;
    record.m_enable = false;
    record.m_autoCleanType = EAutoCleanType::CleanList;
    record.m_clean_SubItemIndex = 2;
    record.m_spit.m_spitPos_IsOrigin = false;
    record.m_spit.m_spitPosition_mm = 42.5f;
    record.m_spit.m_duration_ms = 1500;
    return record;
}

// Both pages in one shape: the record, its store step and the page's interval field.
struct SAutoClean_BeforePrintPage
{
    using Page = Info_AutoClean_BeforePrint;
    using Record = PWCParam_Clean_BeforePrint;
    // RecordName is what RecordSet_Refuse matches on, so it has to equal the record's type name.
    // FailureText names this page's record, so a message about the other record would not satisfy
    // the check.
    static constexpr const char* RecordName = "PWCParam_Clean_BeforePrint";
    static constexpr const char* FailureText = "failure: before-print cleaning record";
    static const Record& Stored() { return GC_Helper::PWCAutoClean().pwcParam_Clean_BeforePrint(); }
    static bool Store(const Record& r) { return GC_Helper::PWCAutoClean().pwcParam_Clean_BeforePrint_Set(r, false); }
    // The two overloads are chosen by argument type, which lets the templates write Interval for
    // the page's data and for the stored record alike.
    static int& Interval(Page::SCommonData& d) { return d.jobInterval; }
    static int32_t& Interval(Record& r) { return r.m_jobInterval; }
};
// Has to offer the same member names as the before-print struct, since the templates reach for
// them by name.
struct SAutoClean_WhenPrintPage
{
    using Page = Info_AutoClean_WhenPrint;
    using Record = PWCParam_Clean_WhenPrint;
    static constexpr const char* RecordName = "PWCParam_Clean_WhenPrint";
    static constexpr const char* FailureText = "failure: while-printing cleaning record";
    static const Record& Stored() { return GC_Helper::PWCAutoClean().pwcParam_Clean_WhenPrint(); }
    static bool Store(const Record& r) { return GC_Helper::PWCAutoClean().pwcParam_Clean_WhenPrint_Set(r, false); }
    static int& Interval(Page::SCommonData& d) { return d.passInterval; }
    static int32_t& Interval(Record& r) { return r.m_passInterval; }
};

template <class TPage>
void AutoClean_EnableAloneChangesNothingElse()
{
    typename TPage::Record stored = AutoClean_Stored<typename TPage::Record>();
    // With 7 stored here, the page must show 7 as its own interval, which ties passInterval or
    // jobInterval to the matching record member.
    TPage::Interval(stored) = 7;
    ASSERT_TRUE(TPage::Store(stored));

    typename TPage::Page::SCommonData data;
    ASSERT_TRUE(TPage::Page::CommonData_get(data));
    EXPECT_EQ(TPage::Interval(data), 7);
    EXPECT_EQ(data.autoCleanType, EAutoCleanType::CleanList);
    EXPECT_EQ(data.clean_SubItemIndex, 2);
    EXPECT_EQ(data.spit, stored.m_spit);
    EXPECT_FALSE(data.enable);

    data.enable = true;
    ASSERT_TRUE(TPage::Page::CommonData_set(data));
    // The expectation is a copy of the stored record with only the enable flag turned from false
    // to true, so every other member, carried by the page or not, must come through unchanged.
    typename TPage::Record expected = stored;
    expected.m_enable = true;
    EXPECT_EQ(TPage::Stored(), expected);
    // Saved at once: the file gives the same record back.
    GC_Helper::Store_Reload();
    EXPECT_EQ(TPage::Stored(), expected);
}

template <class TPage>
void AutoClean_RefusedStoreChangesNothing()
{
    // A copy is needed, as Stored returns a reference and would follow any change the page made.
    const typename TPage::Record before = TPage::Stored();
    typename TPage::Page::SCommonData data;
    ASSERT_TRUE(TPage::Page::CommonData_get(data));
    // Negating the flag and adding 3 to the interval make the data differ from the record whatever
    // its current values are, so a write that slipped through could not go unnoticed.
    data.enable = !data.enable;
    TPage::Interval(data) += 3;
    wendlecot_test::RecordSet_Refuse(TPage::RecordName);
    const CErrorLogMark mark;
    EXPECT_FALSE(TPage::Page::CommonData_set(data));
    EXPECT_TRUE(mark.Has(TPage::FailureText)) << mark.Text();
    wendlecot_test::RecordSet_Refuse("");
    EXPECT_EQ(TPage::Stored(), before);
    // Both pages share this file and both run within one test; the check works for the second
    // because the first run saves nothing either.
    EXPECT_FALSE(std::filesystem::exists(settingstest::SettingsFolder() / "PWCAutoClean.xml"));
}

TEST_F(AutoCleanPage, EnableAloneChangesNothingElse)
{
    AutoClean_EnableAloneChangesNothingElse<SAutoClean_BeforePrintPage>();
    // The second run begins with the file the first one saved; that does no harm, since each run
    // stores and compares only its own record.
    AutoClean_EnableAloneChangesNothingElse<SAutoClean_WhenPrintPage>();
}

TEST_F(AutoCleanPage, RefusedStoreChangesNothing)
{
    AutoClean_RefusedStoreChangesNothing<SAutoClean_BeforePrintPage>();
    AutoClean_RefusedStoreChangesNothing<SAutoClean_WhenPrintPage>();
}

TEST_F(AutoCleanPage, CleanListsAreTheAutomaticOnesByIndex)
{
    Info_AutoClean_Clean::SDisplayData display;
    // No clean list has been stored yet, so the call must also clear what it is handed.
    display.cleanLists = {{9, L"stale"}};
    ASSERT_TRUE(Info_AutoClean_Clean::DisplayData_get(display));
    EXPECT_TRUE(display.cleanLists.empty());

    CPWCConfigCleanData operatorLists;
    // The operator list is placed first on purpose. If indexes counted across all lists, "Manual"
    // would take 0 and "A" would become 1; the expected {0, A} shows that counting starts within
    // the automatic list.
    operatorLists.m_cleanType = EPwcCleanType::Operator_2;
    operatorLists.m_programmes.resize(1);
    operatorLists.m_programmes[0].m_name = L"Manual";
    CPWCConfigCleanData autoLists;
    autoLists.m_cleanType = EPwcCleanType::Auto;
    autoLists.m_programmes.resize(2);
    autoLists.m_programmes[0].m_name = L"A";
    autoLists.m_programmes[1].m_name = L"B";
    ASSERT_TRUE(GC_Helper::PWCConfigTool().CleanData_list_Set({operatorLists, autoLists}, false));
    ASSERT_TRUE(Info_AutoClean_Clean::DisplayData_get(display));
    EXPECT_EQ(display.cleanLists, (Info_OptionList{{0, L"A"}, {1, L"B"}}));

    // A list without a name is offered all the same, with an empty name.
    autoLists.m_programmes[1].m_name.clear();
    // Keeping the nameless entry keeps each offered index equal to the programme's place in
    // m_programmes.
    ASSERT_TRUE(GC_Helper::PWCConfigTool().CleanData_list_Set({autoLists}, false));
    ASSERT_TRUE(Info_AutoClean_Clean::DisplayData_get(display));
    EXPECT_EQ(display.cleanLists, (Info_OptionList{{0, L"A"}, {1, L""}}));
}
} // namespace
