// The Ricoh waveform editor over a settings file in the start folder: the chained choosers saving the
// selection, the standard voltage, the data container with its two pages, the dot page's four edit
// paths and the two-level copy menu. Every stored value is read back by a fresh object.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CM_Helper.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "GCSerialize_Base.h"
#include "SettingsDialogTest.h"
#include "Serialize_Waveform_Ricoh.h"
#include "SettingsTestSupport.h"
#include "SpinBoxUI_Custom.h"
#include "UIControls.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"
#include "Wave_Curve_Control.h"
#include "Wave_Data_Container_Control.h"
#include "Wave_DotData_Control.h"
#include "Wave_MN_Control.h"
#include "Wave_Main_Control.h"
#include "Wave_Ricoh_Menu_Head_Control.h"

using settingstest::CErrorLogMark;

namespace
{
using WaveEd_Ricoh = Serialize_Waveform_Ricoh;

// Each factor becomes one dot of 20 sample periods. At the fixture's 50 ns a period that is 1000
// ns, which the dot page shows as "1.00". mn holds the M/N flags as bits, 0 when the caller gives
// none.
WaveEd_Ricoh::SParam_Segment WaveEd_Segment(std::vector<float> factors, uint32_t mn = 0)
{
    WaveEd_Ricoh::SParam_Segment segment;
    segment.mn_word = mn;
    for (float factor : factors)
        segment.dot_list.push_back({factor, 20});
    return segment;
}

// The segments come by value and are moved in, so the caller's list may be a temporary. The
// selected index is stored unchecked; a caller may give one that selects nothing.
WaveEd_Ricoh::SParam_Channel WaveEd_Channel(const std::wstring& name, float voltage, std::vector<WaveEd_Ricoh::SParam_Segment> segments,
                                            int selected)
{
    WaveEd_Ricoh::SParam_Channel channel;
    channel.name = name;
    channel.standardVoltage = voltage;
    channel.selected_segment = selected;
    channel.segment_list = std::move(segments);
    return channel;
}

// "W1": "H1" with "C1" (five segments, segment 0 of three dots selected) and "C2" (two segments),
// "H2" with "C3"; "W2": "H3" without channels. 50 ns a period, 20 V.
WaveEd_Ricoh WaveEd_Fixture()
{
    WaveEd_Ricoh waveform;
    // The tests compare this record by position: {50, 1, 0, 0} is 50 ns, then the waveform, head
    // and channel index.
    waveform.commonData() = {.sample_period_ns = 50, .waveform_index = 0, .head_index = 0, .channel_index = 0};
    // A factor is a share of the channel's standard voltage: 0.1 of C1's 20 V is 2 V. Where a
    // segment has two dots or more, its last two have the same factor, because the editor holds
    // the last dot at the level of the one before it.
    WaveEd_Ricoh::SParam_Head h1{L"H1", 0,
                                 {WaveEd_Channel(L"C1", 20.0f,
                                                 {WaveEd_Segment({0.1f, 0.2f, 0.2f}, 0x8), WaveEd_Segment({0.3f, 0.3f}, 0x2),
                                                  WaveEd_Segment({0.6f}, 0x1), WaveEd_Segment({0.8f, 0.5f, 0.9f, 0.9f}, 0x1),
                                                  WaveEd_Segment({0.4f, 0.4f})},
                                                 0),
                                  WaveEd_Channel(L"C2", 18.0f, {WaveEd_Segment({0.5f, 0.5f}), WaveEd_Segment({0.7f, 0.7f})}, 1)}};
    WaveEd_Ricoh::SParam_Head h2{L"H2", 0, {WaveEd_Channel(L"C3", 16.0f, {WaveEd_Segment({0.2f, 0.2f})}, 0)}};
    WaveEd_Ricoh::SParam_Head h3{L"H3", 0, {}};
    waveform.wave_list() = {WaveEd_Ricoh::SParam_Wave{L"W1", {h1, h2}}, WaveEd_Ricoh::SParam_Wave{L"W2", {h3}}};
    return waveform;
}

// Reads the file into a new object, so a check sees what was saved and not what the page holds in
// memory. A failed read is reported without stopping the test, and the object is returned as it
// is.
WaveEd_Ricoh WaveEd_Stored()
{
    WaveEd_Ricoh stored;
    EXPECT_TRUE(stored.Deserialize());
    return stored;
}

// The texts in list order, so a comparison checks the order as well as the entries. An empty list
// gives an empty vector.
std::vector<std::wstring> WaveEd_Texts(DuiLib::CComboUI* combo)
{
    std::vector<std::wstring> texts;
    for (int i = 0; i < combo->GetCount(); ++i)
        texts.push_back(combo->GetItemText(i).str());
    return texts;
}

// A curve that counts the repaints it is asked for.
class WaveEd_Curve : public Wave_Curve_Control
{
public:
    using Wave_Curve_Control::Wave_Curve_Control;
    // Counts first and then passes the call on, so the curve behaves as it does without the
    // counter.
    void NeedUpdate() override
    {
        ++needUpdates;
        Wave_Curve_Control::NeedUpdate();
    }
    int needUpdates = 0;
};

// The real editor page with a counting curve put in through the virtual factory; the rest of the
// page runs unchanged.
class WaveEd_Page : public Wave_Main_Control
{
public:
    using Wave_Main_Control::Wave_Main_Control;
    // The cast holds because curve_create makes this type. A page that failed to build has a null
    // curve, so the result must not be used after open(false).
    WaveEd_Curve* countingCurve() const { return static_cast<WaveEd_Curve*>(curve_get()); }

protected:
    Wave_Curve_Control* curve_create(DuiLib::CPaintManagerUI* pm) override { return new WaveEd_Curve(pm); }
};

class WaveEditor : public ::testing::Test
{
protected:
    // The file must be written before a page is opened, because the page loads its own copy of the
    // settings from it in Initialize.
    void SetUp() override
    {
        m_seed = WaveEd_Fixture();
        ASSERT_TRUE(m_seed.Serialize());
    }
    // The window goes first, while the machine still stands. Both refusals are then ended here
    // too, because a test stopped by a failed ASSERT would otherwise leave them on for the next
    // one.
    void TearDown() override
    {
        m_host.reset();
        wendlecot_test::Serialize_Refuse(L"");
        CM_Helper::PostRefused_Set(false);
    }
    // Opens the editor in a new window that replaces the one before, so pointers taken from an
    // earlier page must not be used after a second call. The page is initialized before it is
    // added to the window; expectBuilt is the result Initialize has to give.
    WaveEd_Page* open(bool expectBuilt = true)
    {
        m_host = std::make_unique<UiTestKit::HostWindow>(1400, 900);
        auto* page = new WaveEd_Page(m_host->pmp());
        EXPECT_EQ(page->Initialize(), expectBuilt);
        m_host->add(page);
        m_host->show();
        UiTestKit::pump();
        return page;
    }
    // Switches to the dot tab by a real click and returns the page then shown, or null if it is of
    // another type. Callers check for null themselves, since ASSERT cannot be used in a function
    // that returns a value.
    static Wave_DotData_Control* dotPage(WaveEd_Page* page)
    {
        EXPECT_TRUE(UiTestKit::click(page->data_get()->tab_get(Wave_Data_Container_Control::EItemType::DotData)));
        UiTestKit::pump();
        return dynamic_cast<Wave_DotData_Control*>(page->data_get()->content_get());
    }

    // Declared first and so destroyed last: the settings object and the window below it go before
    // the machine does.
    UiTestKit::UiMachine m_machine{"usb3-default"};
    // The test's own copy. The page does not see a change here until Serialize has written it and
    // a page is opened again; to change what an open page holds, go through its waveform_get().
    WaveEd_Ricoh m_seed;
    std::unique_ptr<UiTestKit::HostWindow> m_host;
};
} // namespace

TEST_F(WaveEditor, OpensOnTheStoredSelectionAndChainsTheChoosers)
{
    WaveEd_Page* page = open();
    EXPECT_EQ(page->waveformCombo_get()->GetText().str(), L"W1");
    EXPECT_EQ(page->headCombo_get()->GetText().str(), L"H1");
    EXPECT_EQ(page->channelCombo_get()->GetText().str(), L"C1");
    EXPECT_EQ(page->standardVoltage_get()->GetText().str(), L"20.00");
    EXPECT_EQ(WaveEd_Texts(page->headCombo_get()), (std::vector<std::wstring>{L"H1", L"H2"}));

    // W2: its one head, no channel, no current channel (the voltage keeps its text).
    ASSERT_TRUE(UiTestKit::pickItem(page->waveformCombo_get(), L"W2"));
    // A new waveform sets the head and channel index back to 0, and the choice is already in the
    // file without a separate save.
    EXPECT_EQ(WaveEd_Stored().commonData(), (WaveEd_Ricoh::SCommonData{50, 1, 0, 0}));
    EXPECT_EQ(WaveEd_Texts(page->headCombo_get()), std::vector<std::wstring>{L"H3"});
    EXPECT_EQ(page->channelCombo_get()->GetCount(), 0);
    // The index 0 is stored although H3 has no channel, so the look-up is what tells that nothing
    // is current.
    const WaveEd_Ricoh::SParam_Channel* channel = nullptr;
    EXPECT_FALSE(static_cast<const WaveEd_Ricoh&>(page->waveform_get()).cur_channel_get(channel));
    EXPECT_EQ(page->standardVoltage_get()->GetText().str(), L"20.00");

    ASSERT_TRUE(UiTestKit::pickItem(page->waveformCombo_get(), L"W1"));
    ASSERT_TRUE(UiTestKit::pickItem(page->headCombo_get(), L"H2"));
    // W1 starts again at its first head; picking H2 then moves the head index to 1 and leaves the
    // channel at C3, the first of that head.
    EXPECT_EQ(WaveEd_Stored().commonData(), (WaveEd_Ricoh::SCommonData{50, 0, 1, 0}));
    EXPECT_EQ(WaveEd_Texts(page->channelCombo_get()), std::vector<std::wstring>{L"C3"});
    EXPECT_EQ(page->standardVoltage_get()->GetText().str(), L"16.00");

    ASSERT_TRUE(UiTestKit::pickItem(page->headCombo_get(), L"H1"));
    // Counted after the change of head, which may ask for repaints of its own. Only the channel's
    // repaints are compared below, and their number is left open.
    const int repaints = page->countingCurve()->needUpdates;
    ASSERT_TRUE(UiTestKit::pickItem(page->channelCombo_get(), L"C2"));
    EXPECT_EQ(WaveEd_Stored().commonData(), (WaveEd_Ricoh::SCommonData{50, 0, 0, 1}));
    EXPECT_EQ(page->standardVoltage_get()->GetText().str(), L"18.00");
    EXPECT_GT(page->countingCurve()->needUpdates, repaints);
    // The data page was rebuilt for C2: its two segments give no selectable M/N column.
    auto* mn = dynamic_cast<Wave_MN_Control*>(page->data_get()->content_get());
    // Two segments are too few: the selectable ones start at index 2 and stop before the last. The
    // M/N rows themselves are still there, so front() has a row to look at.
    ASSERT_NE(mn, nullptr);
    EXPECT_TRUE(mn->row_list_get().front().cells.empty());

    // Reopened on the last choice.
    page = open();
    EXPECT_EQ(page->channelCombo_get()->GetText().str(), L"C2");
    EXPECT_EQ(page->standardVoltage_get()->GetText().str(), L"18.00");
}

TEST_F(WaveEditor, TheStandardVoltageIsStoredAsTypedAndNotWhenLeftAsShown)
{
    // 20.004 is shown with two decimals as "20.00". Leaving the box with that text must not round
    // the stored value to 20, which the exact comparison below would notice.
    m_seed.wave_list()[0].head_list[0].channel_list[0].standardVoltage = 20.004f;
    ASSERT_TRUE(m_seed.Serialize());
    WaveEd_Page* page = open();
    EXPECT_EQ(page->standardVoltage_get()->GetText().str(), L"20.00");
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->standardVoltage_get(), L"20.00"));
    EXPECT_FLOAT_EQ(WaveEd_Stored().wave_list()[0].head_list[0].channel_list[0].standardVoltage, 20.004f);
    // The count is taken just before the edit, to show that a changed voltage is stored without
    // asking for a repaint.
    const int repaints = page->countingCurve()->needUpdates;
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->standardVoltage_get(), L"25.5"));
    EXPECT_FLOAT_EQ(WaveEd_Stored().wave_list()[0].head_list[0].channel_list[0].standardVoltage, 25.5f);
    EXPECT_EQ(page->countingCurve()->needUpdates, repaints) << "the curve is not redrawn until its next paint";
    // 99 V lies above the 40 V that the largest DA value stands for, and is stored as typed.
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->standardVoltage_get(), L"99"));
    EXPECT_FLOAT_EQ(WaveEd_Stored().wave_list()[0].head_list[0].channel_list[0].standardVoltage, 99.0f) << "no range check";
}

TEST_F(WaveEditor, AMissingFileLeavesTheEditorEmptyAndUnoffered)
{
    // Whether the editor is offered follows the file: true while it exists and false as soon as it
    // is removed, with no page open in between.
    EXPECT_TRUE(WaveEditor_Available());
    const std::filesystem::path file(m_seed.XmlFilePath_Get());
    ASSERT_TRUE(std::filesystem::remove(file));
    EXPECT_FALSE(WaveEditor_Available());
    const CErrorLogMark errors;
    // Initialize has to return false here. The page stays usable as an empty control: no children,
    // and null for the curve and the choosers.
    WaveEd_Page* page = open(false);
    EXPECT_TRUE(errors.Has("failure"));
    EXPECT_EQ(page->GetCount(), 0);
    EXPECT_EQ(page->curve_get(), nullptr);
    EXPECT_EQ(page->waveformCombo_get(), nullptr);
}

TEST_F(WaveEditor, ARefusedSaveKeepsTheChangeForTheNextSave)
{
    WaveEd_Page* page = open();
    {
        const CErrorLogMark errors;
        // The refusal is tied to the file name and covers the save made by the pick. It is lifted
        // before the checks.
        wendlecot_test::Serialize_Refuse(L"Waveform_Ricoh.xml");
        ASSERT_TRUE(UiTestKit::pickItem(page->channelCombo_get(), L"C2"));
        wendlecot_test::Serialize_Refuse(L"");
        EXPECT_TRUE(errors.Has("failure"));
        EXPECT_EQ(WaveEd_Stored().commonData().channel_index, 0);
        EXPECT_EQ(page->waveform_get().commonData().channel_index, 1) << "kept in memory";
    }
    // The page saves its whole object, so this edit also writes the channel index left over from
    // the refused save. The voltage goes to C2, channel_list[1], because C2 is the current channel
    // in memory.
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->standardVoltage_get(), L"21"));
    const WaveEd_Ricoh stored = WaveEd_Stored();
    EXPECT_EQ(stored.commonData().channel_index, 1) << "written by the next save";
    EXPECT_FLOAT_EQ(stored.wave_list()[0].head_list[0].channel_list[1].standardVoltage, 21.0f);
}

TEST_F(WaveEditor, OtherActionsOfTheCurveAndTheContainerAreAcceptedAndIgnored)
{
    WaveEd_Page* page = open();
    const int repaints = page->countingCurve()->needUpdates;
    // Action 1 is the one that has an effect. Other numbers still return true, so a sender cannot
    // tell from the result that nothing was done.
    for (int action : {0, 2, 7})
    {
        EXPECT_TRUE(page->curve_Control_RunAction(action, page->curve_get(), nullptr));
        EXPECT_TRUE(page->data_Control_RunAction(action, page->data_get(), nullptr));
    }
    EXPECT_EQ(page->countingCurve()->needUpdates, repaints);
    // Action 1 from the data page asks the curve for one repaint.
    EXPECT_TRUE(page->data_Control_RunAction(1, page->data_get(), nullptr));
    EXPECT_EQ(page->countingCurve()->needUpdates, repaints + 1);
}

TEST_F(WaveEditor, TheContainerShowsOnePageAtATimeAndPassesTheDotPagesChangeOn)
{
    WaveEd_Page* page = open();
    Wave_Data_Container_Control* container = page->data_get();
    EXPECT_EQ(container->itemType_get(), Wave_Data_Container_Control::EItemType::MN);
    ASSERT_NE(dynamic_cast<Wave_MN_Control*>(container->content_get()), nullptr);

    Wave_DotData_Control* dots = dotPage(page);
    ASSERT_NE(dots, nullptr);
    EXPECT_EQ(container->itemType_get(), Wave_Data_Container_Control::EItemType::DotData);
    EXPECT_EQ(dots->row_list_get().size(), 2u);
    // The tab shown now, selected again: the same page.
    EXPECT_TRUE(container->update_content_control(Wave_Data_Container_Control::EItemType::DotData));
    EXPECT_EQ(container->content_get(), dots);

    // The selection changed under the page: wave_changed builds the shown page anew.
    page->waveform_get().wave_list()[0].head_list[0].channel_list[0].selected_segment = 3;
    EXPECT_TRUE(container->wave_changed());
    // The same page object is used after the rebuild. Its rows are new, so a row has to be fetched
    // again from row_list_get().
    EXPECT_EQ(dots->row_list_get().size(), 3u);

    const int repaints = page->countingCurve()->needUpdates;
    ASSERT_TRUE(UiTestKit::typeAndLeave(dots->row_list_get()[0].sample_period_count_Control->edit_get(), L"12"));
    EXPECT_EQ(page->countingCurve()->needUpdates, repaints + 1) << "the dot page's action 1 reached the curve";
}

TEST_F(WaveEditor, TheDotPageEditsEachDotInEitherUnit)
{
    WaveEd_Page* page = open();
    Wave_DotData_Control* dots = dotPage(page);
    ASSERT_NE(dots, nullptr);
    ASSERT_EQ(dots->row_list_get().size(), 2u);
    int actions = 0;
    dots->connect_RunAction([&](int action, Wave_DotData_Control*, void*) {
        // The comparison adds 1 for action 1 and 0 for another action.
        actions += action == 1;
        return true;
    });
    // Reads the file again at each call and returns a copy of the dot list, so nothing refers to
    // the temporary object afterwards.
    const auto dot = [] { return WaveEd_Stored().wave_list()[0].head_list[0].channel_list[0].segment_list[0].dot_list; };
    // The reference is used through all the edits below. That holds because an edit updates the
    // other boxes of the row in place and does not rebuild the list.
    const Wave_DotData_Control::SDotParam& row = dots->row_list_get()[0];
    // Rows are numbered from 1. Dot 0 has 20 periods of 50 ns, so 1.00 us, and a factor of 0.1 at
    // 20 V, so 2.00 V.
    EXPECT_EQ(row.index_Control->GetText().str(), L"1");
    EXPECT_EQ(row.time_Control->GetText().str(), L"1.00");
    EXPECT_EQ(row.voltage_Control->GetText().str(), L"2.00");

    // 12 periods of 50 ns are 600 ns: the time box follows the count as "0.60".
    ASSERT_TRUE(UiTestKit::typeAndLeave(row.sample_period_count_Control->edit_get(), L"12"));
    EXPECT_EQ(row.time_Control->GetText().str(), L"0.60");
    EXPECT_EQ(dot()[0].sample_period_count, 12);
    EXPECT_EQ(actions, 1);

    // 0.83 us is 830 ns, and 830 / 50 is 16.6, so the count becomes 16.
    ASSERT_TRUE(UiTestKit::typeAndLeave(row.time_Control, L"0.83"));
    EXPECT_EQ(row.sample_period_count_Control->value(), 16);
    EXPECT_EQ(dot()[0].sample_period_count, 16) << "truncated after the conversion";

    // 16384 of 65535 over 40 V is 10.0002 V, shown as "10.00". The factor is therefore a little
    // above 0.5 and is compared with a tolerance.
    ASSERT_TRUE(UiTestKit::typeAndLeave(row.DA_Control->edit_get(), L"16384"));
    EXPECT_EQ(row.voltage_Control->GetText().str(), L"10.00");
    EXPECT_NEAR(dot()[0].factor, 0.5f, 1e-4f);

    // 12.34 V falls between two whole DA values (about 20217.5). The DA box shows a whole number,
    // while the stored factor comes from the typed voltage, 12.34 / 20 = 0.617, and so loses
    // nothing to that rounding.
    ASSERT_TRUE(UiTestKit::typeAndLeave(row.voltage_Control, L"12.34"));
    EXPECT_EQ(static_cast<uint32_t>(row.DA_Control->value()), WaveEd_Ricoh::voltage_2_DA(12.34f));
    EXPECT_FLOAT_EQ(dot()[0].factor, WaveEd_Ricoh::voltage_2_factor(12.34f, 20.0f)) << "the typed voltage's factor";

    // One past full scale. The voltage is then just over 40 V and the factor just over 2 at 20 V;
    // neither is clamped.
    ASSERT_TRUE(UiTestKit::typeAndLeave(row.DA_Control->edit_get(), L"65536"));
    EXPECT_EQ(row.DA_Control->value(), 65536);
    EXPECT_GT(dot()[0].factor * 20.0f, 40.0f) << "above the range, accepted";
    // The last dot follows the one before it.
    const std::vector<WaveEd_Ricoh::SParam_Dot> dotsStored = dot();
    EXPECT_FLOAT_EQ(dotsStored[2].factor, dotsStored[1].factor);

    // A time left as it was shown stores nothing.
    const int before = actions;
    ASSERT_TRUE(UiTestKit::typeAndLeave(row.time_Control, row.time_Control->GetText().str()));
    EXPECT_EQ(actions, before);
}

TEST_F(WaveEditor, TheDotPageRefusesWhatItCannotStore)
{
    struct Case
    {
        const char* name;
        // Sample period written to the file for this case, in nanoseconds.
        int periodNs;
        bool refuseSave;
        // Cut the segment to one dot in the page's memory after the rows have been built.
        bool shrink;
    };
    const Case cases[] = {{"a period of 0: a time gives no count", 0, false, false},
                          {"a refused save", 50, true, false},
                          {"a row whose dot is no longer in the segment", 50, false, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case writes the seed again, so whatever the case before left in the file or in a
        // page's memory has no effect on this one.
        m_seed.commonData().sample_period_ns = c.periodNs;
        ASSERT_TRUE(m_seed.Serialize());
        WaveEd_Page* page = open();
        Wave_DotData_Control* dots = dotPage(page);
        ASSERT_NE(dots, nullptr);
        ASSERT_EQ(dots->row_list_get().size(), 2u);
        int actions = 0;
        // Counts an action of any number, since a refused edit must report nothing at all.
        dots->connect_RunAction([&](int, Wave_DotData_Control*, void*) { return ++actions, true; });
        // The dots the open page works on, as opposed to m_seed and to the file. The checks at the
        // end tell these apart.
        auto& live = page->waveform_get().wave_list()[0].head_list[0].channel_list[0].segment_list[0].dot_list;
        // The two rows already exist, so the second now stands for dot 1 of a segment that has
        // just dot 0.
        if (c.shrink)
            live.resize(1);
        if (c.refuseSave)
            wendlecot_test::Serialize_Refuse(L"Waveform_Ricoh.xml");
        const CErrorLogMark errors;
        const Wave_DotData_Control::SDotParam& row = dots->row_list_get()[1];
        // With a period of 0 a typed time cannot be divided into a count, so this case types a
        // time. The others type a count, which needs no conversion.
        if (c.periodNs == 0)
        {
            ASSERT_TRUE(UiTestKit::typeAndLeave(row.time_Control, L"1"));
        }
        else
        {
            ASSERT_TRUE(UiTestKit::typeAndLeave(row.sample_period_count_Control->edit_get(), L"33"));
        }
        wendlecot_test::Serialize_Refuse(L"");
        EXPECT_TRUE(errors.Has("failure"));
        EXPECT_EQ(actions, 0);
        // In all three cases the file keeps the fixture's 20 periods.
        EXPECT_EQ(WaveEd_Stored().wave_list()[0].head_list[0].channel_list[0].segment_list[0].dot_list[1].sample_period_count, 20);
        // A refused save leaves the new value in memory, as with the channel choice. A failed
        // conversion leaves the old one. After the shrink there is no live[1] to look at.
        if (c.refuseSave)
        {
            EXPECT_EQ(live[1].sample_period_count, 33) << "the value in memory";
        }
        else if (!c.shrink)
        {
            EXPECT_EQ(live[1].sample_period_count, 20);
        }
    }
}

TEST_F(WaveEditor, TheDotPageHasARowPerDotButTheLast)
{
    struct Case
    {
        int segment;
        size_t rows;
    };
    // Segment 2 has one dot, 1 two, 3 four; -1 selects none.
    const Case cases[] = {{2, 0}, {1, 1}, {3, 3}, {-1, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.segment);
        m_seed.wave_list()[0].head_list[0].channel_list[0].selected_segment = c.segment;
        ASSERT_TRUE(m_seed.Serialize());
        const CErrorLogMark errors;
        WaveEd_Page* page = open();
        Wave_DotData_Control* dots = dotPage(page);
        ASSERT_NE(dots, nullptr);
        EXPECT_EQ(dots->row_list_get().size(), c.rows);
        // Five cells a row (number, count, time, DA, voltage) and one row more than there are dot
        // rows: three rows give 5 * 4 = 20 cells. Without dot rows the grid is left empty
        // altogether.
        EXPECT_EQ(dots->grid_get()->DataCount(), c.rows == 0 ? 0 : static_cast<int>(5 * (c.rows + 1)));
        for (size_t i = 0; i < c.rows; ++i)
            EXPECT_EQ(dots->row_list_get()[i].index_Control->GetText().str(), std::to_wstring(i + 1));
        // A segment with a single dot, or no selected segment, is an ordinary state and reports no
        // failure.
        EXPECT_FALSE(errors.Has("failure"));
    }
}

TEST_F(WaveEditor, TheCopyMenusListTheHeadsAndChannelsThatCanTakeACopy)
{
    struct Case
    {
        const char* name;
        // Changes a fresh fixture before the menu is built from it.
        std::function<void(WaveEd_Ricoh&)> edit;
        std::vector<std::wstring> heads;
        // One list per entry of heads, in the same order.
        std::vector<std::vector<std::wstring>> channels;
    };
    const Case cases[] = {
        {"the fixture: H1 with C2 (not the current C1), H2 with C3", [](WaveEd_Ricoh&) {}, {L"H1", L"H2"}, {{L"C2"}, {L"C3"}}},
        {"one head of one channel: empty",
         [](WaveEd_Ricoh& w) {
             // H1 keeps just C1, which is the current channel and cannot be its own target. That
             // leaves H1 without an entry, so it is dropped as well.
             w.wave_list()[0].head_list.resize(1);
             w.wave_list()[0].head_list[0].channel_list.resize(1);
         },
         {},
         {}},
        {"a head without channels is not listed", [](WaveEd_Ricoh& w) { w.wave_list()[0].head_list[1].channel_list.clear(); }, {L"H1"}, {{L"C2"}}},
    };
    UiTestKit::HostWindow host;
    host.show();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        WaveEd_Ricoh waveform = WaveEd_Fixture();
        c.edit(waveform);
        auto* menu = new Wave_Ricoh_Menu_Head_Control();
        // The menu holds a pointer to this local object. The loop waits for the popup to end and
        // pumps the messages before the object goes out of scope.
        menu->m_waveform = &waveform;
        ASSERT_TRUE(menu->CreateMenu(host.hwnd(), POINT{10, 10}));
        std::vector<std::wstring> heads;
        std::vector<std::vector<std::wstring>> channels;
        for (const DuiLib::SPopupMenuItem& item : menu->popupItems_get())
        {
            heads.push_back(item.text);
            channels.emplace_back();
            for (const DuiLib::SPopupMenuItem& child : item.children)
                channels.back().push_back(child.text);
        }
        EXPECT_EQ(heads, c.heads);
        EXPECT_EQ(channels, c.channels);
        // A menu without items opens no popup.
        const size_t seen = UiTestKit::modalsSeen().size();
        // The answer has to be set up before ShowWindow, because the popup is modal. For an empty
        // menu none is set up, and the count of modals seen shows that no popup came.
        if (!c.heads.empty())
            UiTestKit::expectModal(UiTestKit::EModalKind::Menu, UiTestKit::closeWith(0));
        menu->ShowWindow(true, true);
        ASSERT_TRUE(UiTestKit::waitUntil([] { return UiTestKit::modalsPending() == 0; }));
        UiTestKit::pump();
        EXPECT_EQ(UiTestKit::modalsSeen().size(), seen + (c.heads.empty() ? 0u : 1u));
    }
}

TEST_F(WaveEditor, CopyingOntoAChannelOverwritesItWithTheCurrentOneAndTellsTheOperatorOnce)
{
    UiTestKit::BusRecorder bus;
    WaveEd_Page* page = open();
    // Set up before the click that opens the menu. C3 is the entry below H2, so the copy goes from
    // W1/H1/C1 to W1/H2/C3.
    UiTestKit::expectModal(UiTestKit::EModalKind::Menu, [](UiTestKit::ModalContext& modal) { EXPECT_TRUE(modal.chooseMenuItem(L"C3")); });
    ASSERT_TRUE(UiTestKit::click(page->copy_get()));
    ASSERT_TRUE(UiTestKit::waitUntil([] { return UiTestKit::modalsPending() == 0; }));
    UiTestKit::pump();
    const WaveEd_Ricoh stored = WaveEd_Stored();
    // The seed still has C1 as it was, so this compares the overwritten target with the source.
    EXPECT_EQ(stored.wave_list()[0].head_list[1].channel_list[0], m_seed.wave_list()[0].head_list[0].channel_list[0])
        << "every field, the name included";
    const std::wstring done = CC_LocalString().StringResource(432);
    // The vector must match as a whole: one notice with the text of string 432, and no second one.
    EXPECT_EQ(settingsdialogtest::Notices_Of(bus), std::vector<std::u16string>{std::u16string(done.begin(), done.end())});
    // The page's list still names the target as before until it is rebuilt.
    ASSERT_TRUE(UiTestKit::pickItem(page->headCombo_get(), L"H2"));
    EXPECT_EQ(WaveEd_Texts(page->channelCombo_get()), std::vector<std::wstring>{L"C1"});
}

TEST_F(WaveEditor, ACopyThatCannotBeSavedOrToldFailsAndWithoutACurrentChannelDoesNothing)
{
    struct Case
    {
        const char* name;
        bool refuseSave;
        bool refusePost;
    };
    // The copy is saved first and the operator told afterwards. Each case breaks one of these two
    // steps; both have to log a failure and leave no notice on the bus.
    const Case cases[] = {{"save refused", true, false}, {"post refused", false, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        UiTestKit::BusRecorder bus;
        WaveEd_Page* page = open();
        wendlecot_test::Serialize_Refuse(c.refuseSave ? L"Waveform_Ricoh.xml" : L"");
        CM_Helper::PostRefused_Set(c.refusePost);
        const CErrorLogMark errors;
        UiTestKit::expectModal(UiTestKit::EModalKind::Menu, [](UiTestKit::ModalContext& modal) { EXPECT_TRUE(modal.chooseMenuItem(L"C3")); });
        ASSERT_TRUE(UiTestKit::click(page->copy_get()));
        ASSERT_TRUE(UiTestKit::waitUntil([] { return UiTestKit::modalsPending() == 0; }));
        UiTestKit::pump();
        // Both refusals end before the checks, so the next round can open and save normally.
        wendlecot_test::Serialize_Refuse(L"");
        CM_Helper::PostRefused_Set(false);
        EXPECT_TRUE(errors.Has("failure"));
        EXPECT_TRUE(settingsdialogtest::Notices_Of(bus).empty());
    }

    // No current channel: the menu of the current waveform still lists, the choice changes nothing.
    m_seed.commonData().channel_index = 5;
    ASSERT_TRUE(m_seed.Serialize());
    WaveEd_Page* page = open();
    UiTestKit::BusRecorder bus;
    UiTestKit::expectModal(UiTestKit::EModalKind::Menu, [](UiTestKit::ModalContext& modal) { modal.chooseMenuItem(L"C3"); });
    ASSERT_TRUE(UiTestKit::click(page->copy_get()));
    ASSERT_TRUE(UiTestKit::waitUntil([] { return UiTestKit::modalsPending() == 0; }));
    UiTestKit::pump();
    // The whole waveform list is compared, so a change to a channel other than C3 would show too.
    EXPECT_EQ(WaveEd_Stored().wave_list(), m_seed.wave_list());
    EXPECT_TRUE(settingsdialogtest::Notices_Of(bus).empty());
}

TEST_F(WaveEditor, TreesGeometryAndShots)
{
    // The tree is built by a plain Wave_Main_Control without the counting curve, so the stored
    // tree is that of the real page.
    EXPECT_UI_TREE_GOLDEN("Wave_Main_Control", [](DuiLib::CPaintManagerUI& pm) {
        auto* page = new Wave_Main_Control(&pm);
        EXPECT_TRUE(page->Initialize());
        return page;
    });
    WaveEd_Page* page = open();
    UiTestKit::expectGeometryValid(page);
    UiTestKit::shot(page, "Wave_Main_Control", "W1_H1_C1_mn");
    ASSERT_NE(dotPage(page), nullptr);
    UiTestKit::pump();
    UiTestKit::expectGeometryValid(page);
    UiTestKit::shot(page, "Wave_Main_Control", "W1_H1_C1_dots");
    EXPECT_UI_TREE_GOLDEN("Wave_DotData_Control", [this](DuiLib::CPaintManagerUI& pm) {
        auto* dots = new Wave_DotData_Control(&pm);
        // The page is given the seed directly and keeps to that object. Nothing is read from the
        // file here.
        dots->inParam({&m_seed});
        return dots;
    });
    ASSERT_TRUE(UiTestKit::pickItem(page->waveformCombo_get(), L"W2"));
    UiTestKit::pump();
    UiTestKit::expectGeometryValid(page);
    UiTestKit::shot(page, "Wave_Main_Control", "W2_no_channel");

    // Back to a waveform with copy targets: W2 has one head without channels, so its menu would
    // open no popup and the wait below would run out.
    ASSERT_TRUE(UiTestKit::pickItem(page->waveformCombo_get(), L"W1"));
    // The window is taken now: on a loaded machine the menu may come after a failed wait, when the
    // fixture has gone.
    const HWND window = m_host->hwnd();
    UiTestKit::expectModal(UiTestKit::EModalKind::Menu, [window](UiTestKit::ModalContext& modal) {
        UiTestKit::shot(window, "Wave_Main_Control", "copy_menu");
        modal.cancel();
    });
    ASSERT_TRUE(UiTestKit::click(page->copy_get()));
    ASSERT_TRUE(UiTestKit::waitUntil([] { return UiTestKit::modalsPending() == 0; }, 30000));
}
