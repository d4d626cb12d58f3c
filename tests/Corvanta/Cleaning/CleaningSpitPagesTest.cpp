// The spit parameter editor (its rows per board link, what it stores for negative and non-numeric
// entries, run action 1 only for an edit left changed) and the spit slot page (what it stores, read
// back by a fresh store, in millimetres and inches; a refused store), with their trees and shots.
#include <gtest/gtest.h>

#include <optional>

#include "CC_LocalString.h"
#include "CPWCParam_SpitParam.h"
#include "CSerialize_InkStripe.h"
#include "CheckBoxUI_Custom.h"
#include "CleaningEditorSupport.h"
#include "EditUI_Custom.h"
#include "GroupBoxUI_Custom.h"
#include "SpitConfig_Control.h"
#include "SpitSlotConfig_Control.h"
#include "UiShot.h"
#include "UiTree.h"

namespace
{
using namespace CleaningTest;

std::wstring spitText_Of(DuiLib::CControlUI* control)
{
    return control->GetText().str();
}

// The rows in page order: count, frequency, interval, range maximum, range minimum.
std::vector<const SpitConfig_Control::SRow*> spitRows_Of(const SpitConfig_Control& page)
{
    // The pointers refer to rows inside the page, so they are good only while it lives. A row that
    // the link does not have is still listed, with a null edit, and callers must skip it.
    return {&page.Count_Get(), &page.Frequency_Get(), &page.Interval_Get(), &page.RangeMax_Get(), &page.RangeMin_Get()};
}

// Takes the values in the same order as the page's rows, which lets the tables below be read row
// by row. All five are plain integers, so a swapped pair would still compile.
CPWCParam_SpitParam spitParam_Make(int count, int frequency, int interval, int rangeMax, int rangeMin)
{
    CPWCParam_SpitParam param;
    param.spitCount_Set(count);
    param.frquency_Hz_Set(frequency);
    param.interval_ms_Set(interval);
    param.spitRang_Max_Set(rangeMax);
    param.spitRang_Min_Set(rangeMin);
    return param;
}

void slot_Store(const SSpitSlotParam& slot)
{
    // A fatal assertion in a helper leaves only the helper: the calling test is marked as failed
    // but runs on.
    ASSERT_TRUE(GC_Helper::InkStripe().SpitSlotParam_Set(slot, true));
}

// The spit slot as a fresh store reads it from the file.
SSpitSlotParam slot_Stored()
{
    // Reloading first is what makes the check meaningful. Without it the answer could come from
    // values held in memory that never reached the file.
    UiTestKit::UiMachine::reloadSettings();
    return GC_Helper::InkStripe().SpitSlotParam();
}

class CleaningSpitPages : public CleaningEditorFixture
{
protected:
    // Counts the page's run actions (all of them action 1).
    void actions_Count(ISignal_RunAction& page)
    {
        // The slot writes to the fixture's counter, so tests that go through several links or rows
        // reset it themselves.
        page.connect_RunAction([this](ISignal_RunAction::EActionType action) {
            EXPECT_EQ(action, ISignal_RunAction::EActionType_DataChanged);
            ++m_actions;
            return true;
        });
    }
    int m_actions = 0;
};
} // namespace

// Runs the same steps on a network and a USB profile. The network page has the count but no range
// rows, the USB page the range rows but no count; frequency and interval are on both.
TEST_F(CleaningSpitPages, SpitParameterRowsAndStoredValuesFollowTheLink)
{
    const struct
    {
        const char* profile;
        bool network;
    } links[] = {{"packet-link", true}, {"usb3-default", false}};
    for (const auto& link : links)
    {
        SCOPED_TRACE(link.profile);
        // Made before the host and the editor, because the profile decides the rows, and destroyed
        // after them, since locals go in reverse order.
        const UiTestKit::UiMachine machine{link.profile};
        m_actions = 0;
        UiTestKit::HostWindow host;
        auto* page = editor_In<SpitConfig_Control>(host);
        actions_Count(*page);
        EXPECT_EQ(page->Count_Get().edit != nullptr, link.network);
        EXPECT_NE(page->Frequency_Get().edit, nullptr);
        EXPECT_NE(page->Interval_Get().edit, nullptr);
        EXPECT_EQ(page->RangeMax_Get().edit != nullptr, !link.network);
        EXPECT_EQ(page->RangeMin_Get().edit != nullptr, !link.network);
        EXPECT_EQ(page->GroupBox_Get()->GetText().str(), std::wstring(L"S413 S311"));
        if (!link.network)
        {
            EXPECT_EQ(spitText_Of(page->RangeMax_Get().label), L"S366 S257 S485(S323)");
            EXPECT_EQ(spitText_Of(page->RangeMin_Get().label), L"S366 S269 S485(S323)");
        }

        // Shown and read back; the fields of the rows not made keep what the record held.
        const CPWCParam_SpitParam shown = spitParam_Make(7, 2000, 300, 40, -12);
        ASSERT_TRUE(page->DataParam_Set(shown));
        // The record is filled with values unlike those shown, so a field the page leaves alone
        // can be recognised.
        CPWCParam_SpitParam back = spitParam_Make(5, 1, 1, 111, 222);
        ASSERT_TRUE(page->DataParam_Get(back));
        // On the network link the range keeps 111 and 222. On USB the count is not kept but
        // written as the fixed 30, neither the 7 shown nor the 5 held.
        EXPECT_EQ(back, link.network ? spitParam_Make(7, 2000, 300, 111, 222) : spitParam_Make(30, 2000, 300, 40, -12));
        EXPECT_EQ(m_actions, 0);

        // Entries typed into every row made: each edit left changed raises action 1 once.
        const struct
        {
            const wchar_t* typed;
            // Count, frequency and interval turn a negative entry into 0, while 111 and 222 are
            // the record's own range values that this link never writes.
            CPWCParam_SpitParam network;
            // Only the range minimum takes a negative number: typing -5 everywhere gives 0 for the
            // maximum and -5 for the minimum. Text that is no number gives 0 in each row.
            CPWCParam_SpitParam usb;
        } entries[] = {
            {L"-5", spitParam_Make(0, 0, 0, 111, 222), spitParam_Make(30, 0, 0, 0, -5)},
            {L"abc", spitParam_Make(0, 0, 0, 111, 222), spitParam_Make(30, 0, 0, 0, 0)},
        };
        // Runs on over both entries: three rows make 6 actions on the network link, four rows make
        // 8 on USB.
        int made = 0;
        for (const auto& entry : entries)
        {
            SCOPED_TRACE(testing::PrintToString(std::wstring(entry.typed)));
            for (const SpitConfig_Control::SRow* row : spitRows_Of(*page))
            {
                if (!row->edit)
                    continue;
                ASSERT_TRUE(UiTestKit::typeAndLeave(row->edit, entry.typed));
                // The second entry must raise an action even in rows whose value is already 0 from
                // the first, so the typed text counts as the change and not the resulting number.
                EXPECT_EQ(m_actions, ++made);
            }
            // Refilled for each entry, so that what the previous read wrote cannot pass for a kept
            // value.
            back = spitParam_Make(5, 1, 1, 111, 222);
            ASSERT_TRUE(page->DataParam_Get(back));
            EXPECT_EQ(back, link.network ? entry.network : entry.usb);
        }
    }
}

// Change is judged against the text the edit had when it was last left, not against the record
// first shown.
TEST_F(CleaningSpitPages, SpitParameterEditsLeftAsShownRaiseNothing)
{
    UiTestKit::HostWindow host;
    auto* page = editor_In<SpitConfig_Control>(host);
    actions_Count(*page);
    const CPWCParam_SpitParam shown = spitParam_Make(30, 2000, 300, 40, -12);
    ASSERT_TRUE(page->DataParam_Set(shown));
    for (const SpitConfig_Control::SRow* row : spitRows_Of(*page))
    {
        if (!row->edit)
            continue;
        // Taken from the edit itself, so the text typed next is exactly in the page's own format.
        const std::wstring text = spitText_Of(row->edit);
        SCOPED_TRACE(testing::PrintToString(text));
        ASSERT_TRUE(UiTestKit::typeAndLeave(row->edit, text));
        EXPECT_EQ(m_actions, 0);
        // A changed text raises it once; left again as it now stands, nothing.
        ASSERT_TRUE(UiTestKit::typeAndLeave(row->edit, L"77"));
        EXPECT_EQ(m_actions, 1);
        ASSERT_TRUE(UiTestKit::typeAndLeave(row->edit, L"77"));
        EXPECT_EQ(m_actions, 1);
        // Going back to the first text is a change again, hence the second action. It also
        // restores the row, which lets the whole record be compared at the end.
        ASSERT_TRUE(UiTestKit::typeAndLeave(row->edit, text));
        EXPECT_EQ(m_actions, 2);
        m_actions = 0;
    }
    // Clicks elsewhere are no change.
    ASSERT_TRUE(UiTestKit::click(page->GroupBox_Get()));
    ASSERT_TRUE(UiTestKit::click(page->Frequency_Get().label));
    EXPECT_EQ(m_actions, 0);
    CPWCParam_SpitParam back;
    ASSERT_TRUE(page->DataParam_Get(back));
    EXPECT_EQ(back, shown);
}

// Three outcomes are told apart. A number within the integer range is taken, a negative one as 0;
// a number outside it is dropped and the old value shown again; text that is no number counts as
// 0.
TEST_F(CleaningSpitPages, AFrequencyOrIntervalBeyondA32BitIntegerRaisesNothingAndShowsTheValueAgain)
{
    UiTestKit::HostWindow host;
    auto* page = editor_In<SpitConfig_Control>(host);
    actions_Count(*page);
    const struct
    {
        // 2147483648 and -2147483649 lie one step outside the 32-bit range and are dropped like
        // 1e308 and inf. nan and 1,5 are treated as no number, so 1,5 gives 0 and not 1.
        const wchar_t* typed;
        int given; // what the host stores from the page
        // The text after the edit is left. It is rewritten to the value the page now stands for,
        // so abc turns into 0 and a dropped entry into the earlier 7.
        const wchar_t* shown;
        // An action goes out only when the entry was taken; a dropped one leaves the host with
        // nothing to store.
        bool raised;
    } cases[] = {
        {L"999999999", 999999999, L"999999999", true}, {L"1e308", 7, L"7", false},      {L"-1e308", 7, L"7", false},
        {L"inf", 7, L"7", false},                       {L"nan", 0, L"0", true},         {L"abc", 0, L"0", true},
        {L"1,5", 0, L"0", true},                        {L"2147483648", 7, L"7", false}, {L"-2147483649", 7, L"7", false},
        {L"-5", 0, L"0", true},                         {L"2500", 2500, L"2500", true},
    };
    for (const bool frequency : {true, false})
    {
        for (const auto& c : cases)
        {
            SCOPED_TRACE(testing::Message() << (frequency ? "frequency " : "interval ") << testing::PrintToString(std::wstring(c.typed)));
            // Every case starts from 7 again. As 7 differs from 0 and from the numbers taken, it
            // can only mean that the entry was dropped.
            ASSERT_TRUE(page->DataParam_Set(spitParam_Make(30, 7, 7, 40, -12)));
            const SpitConfig_Control::SRow& row = frequency ? page->Frequency_Get() : page->Interval_Get();
            m_actions = 0;
            ASSERT_TRUE(UiTestKit::typeAndLeave(row.edit, c.typed));
            EXPECT_EQ(m_actions, c.raised ? 1 : 0);
            EXPECT_EQ(spitText_Of(row.edit), c.shown);
            CPWCParam_SpitParam given;
            ASSERT_TRUE(page->DataParam_Get(given));
            // Only the field that was typed into is compared; the other one still holds its 7.
            EXPECT_EQ(frequency ? given.frquency_Hz() : given.interval_ms(), c.given);
        }
    }
}

// The page loads the slot by itself and writes it straight to the store, so the test never passes
// it a record and checks the result through a reload.
TEST_F(CleaningSpitPages, SpitSlotStoresItsSwitchAndLengthsInMillimetres)
{
    // Stored before the page is made, because the page shows what it finds in the store.
    slot_Store({.enable = true, .position_mm = 100.0f, .width_mm = 20.0f});
    UiTestKit::HostWindow host;
    auto* page = editor_In<SpitSlotConfig_Control>(host);
    CheckBoxUI_Custom* check = page->EnableCheck_Get();
    EditUI_Custom* position = page->PositionEdit_Get();
    EditUI_Custom* width = page->WidthEdit_Get();
    EXPECT_TRUE(check->GetCheck());
    EXPECT_EQ(spitText_Of(position), L"100.00");
    EXPECT_EQ(spitText_Of(width), L"20.00");
    EXPECT_TRUE(position->IsEnabled() && width->IsEnabled());

    // Unchecking stores the flag with both lengths, then disables the edits; checking enables them.
    ASSERT_TRUE(UiTestKit::toggle(check));
    EXPECT_EQ(slot_Stored(), (SSpitSlotParam{.enable = false, .position_mm = 100.0f, .width_mm = 20.0f}));
    // The edits are checked only after the store was read: the switch first saves the slot, then
    // changes what can be edited.
    EXPECT_FALSE(position->IsEnabled() || width->IsEnabled());
    ASSERT_TRUE(UiTestKit::toggle(check));
    EXPECT_EQ(slot_Stored(), (SSpitSlotParam{.enable = true, .position_mm = 100.0f, .width_mm = 20.0f}));
    EXPECT_TRUE(position->IsEnabled() && width->IsEnabled());

    // In inches: shown rounded; left as shown, nothing is stored (a refused store would log).
    unit_Set(EGeneralUnit::Inch);
    // The page is made anew in a second host after the unit change, and the pointers are moved
    // over to its widgets.
    UiTestKit::HostWindow inchHost;
    page = editor_In<SpitSlotConfig_Control>(inchHost);
    position = page->PositionEdit_Get();
    width = page->WidthEdit_Get();
    // 100 mm is 3.937 inches and 20 mm is 0.787 inches; both are shown with two decimals.
    EXPECT_EQ(spitText_Of(position), L"3.94");
    EXPECT_EQ(spitText_Of(width), L"0.79");
    EXPECT_EQ(spitText_Of(page->EnableCheck_Get()), L"S413 S404");
    // With stores of this record refused, any attempt would leave a failure in the log. A log
    // without one therefore shows that no store was even tried.
    wendlecot_test::RecordSet_Refuse("SSpitSlotParam");
    {
        const LogMark mark;
        ASSERT_TRUE(UiTestKit::typeAndLeave(position, L"3.94"));
        ASSERT_TRUE(UiTestKit::typeAndLeave(width, L"0.79"));
        EXPECT_FALSE(mark.Has("failure"));
    }
    // Stores have to succeed again before the next toggle, which is expected to write the slot.
    wendlecot_test::RecordSet_Refuse("");
    // The switch stores the lengths the edits stand for: 100 mm, not 3.94 inches.
    ASSERT_TRUE(UiTestKit::toggle(page->EnableCheck_Get()));
    // Reading the rounded texts back would have given 100.076 and 20.066 mm, so equality shows
    // that the exact lengths are kept while the edits are untouched.
    EXPECT_EQ(slot_Stored(), (SSpitSlotParam{.enable = false, .position_mm = 100.0f, .width_mm = 20.0f}));
    // Checked again so that both edits are enabled for the typing that follows.
    ASSERT_TRUE(UiTestKit::toggle(page->EnableCheck_Get()));

    // A changed edit stores at once and shows the stored value in its form; no number stores 0.
    ASSERT_TRUE(UiTestKit::typeAndLeave(width, L"1"));
    // The width becomes 25.4 mm while the position remains exactly 100, although its text still
    // reads 3.94: an edit gives up its exact value only when its own text changes.
    EXPECT_EQ(slot_Stored(), (SSpitSlotParam{.enable = true, .position_mm = 100.0f, .width_mm = 25.4f}));
    EXPECT_EQ(spitText_Of(width), L"1.00");
    ASSERT_TRUE(UiTestKit::typeAndLeave(position, L"x"));
    EXPECT_EQ(slot_Stored(), (SSpitSlotParam{.enable = true, .position_mm = 0.0f, .width_mm = 25.4f}));
    EXPECT_EQ(spitText_Of(position), L"0.00");
}

// Covers the failing path: the page reports the failure in the log, keeps the operator's input and
// does not fall back to the stored values.
TEST_F(CleaningSpitPages, ARefusedSpitSlotStoreIsLoggedAndKeepsWhatWasTyped)
{
    slot_Store({.enable = true, .position_mm = 100.0f, .width_mm = 20.0f});
    UiTestKit::HostWindow host;
    auto* page = editor_In<SpitSlotConfig_Control>(host);
    // Set only after the first slot is stored and the page is built, so neither of those steps is
    // affected.
    wendlecot_test::RecordSet_Refuse("SSpitSlotParam");
    {
        const LogMark mark;
        ASSERT_TRUE(UiTestKit::typeAndLeave(page->PositionEdit_Get(), L"55"));
        EXPECT_TRUE(mark.Has("failure: the spit slot was not stored"));
    }
    {
        // A new mark for the second step, so that the failure logged for the typed position cannot
        // satisfy the check for the switch.
        const LogMark mark;
        ASSERT_TRUE(UiTestKit::toggle(page->EnableCheck_Get()));
        // The store and the handler.
        EXPECT_TRUE(mark.Has("failure: the spit slot was not stored"));
        EXPECT_TRUE(mark.Has("failure: the spit slot switch was not stored"));
    }
    // Not refreshed: the typed text and the switch stay; the edits stay enabled; no box.
    EXPECT_EQ(spitText_Of(page->PositionEdit_Get()), L"55");
    EXPECT_FALSE(page->EnableCheck_Get()->GetCheck());
    // The switch is off but the edits are still enabled, because they are disabled only once the
    // store has succeeded.
    EXPECT_TRUE(page->PositionEdit_Get()->IsEnabled());
    EXPECT_TRUE(UiTestKit::modalsSeen().empty());
    wendlecot_test::RecordSet_Refuse("");
    // The file still has the values from the start of the test: neither 55 nor the cleared switch
    // got through.
    EXPECT_EQ(slot_Stored(), (SSpitSlotParam{.enable = true, .position_mm = 100.0f, .width_mm = 20.0f}));
    // Once the store takes it again, the typed text is stored.
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->WidthEdit_Get(), L"21"));
    // A single edit writes the whole slot from the page's widgets. Typing the width therefore also
    // saves the position 55 and the cleared switch that were refused before.
    EXPECT_EQ(slot_Stored(), (SSpitSlotParam{.enable = false, .position_mm = 55.0f, .width_mm = 21.0f}));
}

// Compares each page's widget tree with its golden, checks the geometry and takes a shot, once for
// every state in which the page looks different.
TEST_F(CleaningSpitPages, TreesGeometryAndShots)
{
    const UiTestKit::PageMaker spitConfig = [](DuiLib::CPaintManagerUI& pm) { return new SpitConfig_Control(&pm); };
    for (const char* profile : {"packet-link", "usb3-default"})
    {
        SCOPED_TRACE(profile);
        const UiTestKit::UiMachine machine{profile};
        // Goes into the golden's and the shot's names, so the two links do not share a file.
        const std::string state = std::string(profile) == "packet-link" ? "Network" : "Usb";
        EXPECT_UI_TREE_GOLDEN("SpitConfig_Control_" + state, spitConfig);
        // Made after the tree comparison, so it can only bear on the page built below for the
        // shot.
        const UiTestKit::WordsShown words;
        UiTestKit::HostWindow host;
        auto* page = editor_In<SpitConfig_Control>(host);
        // Gives the rows real values to show. The same record serves both links, each page showing
        // the rows it has.
        ASSERT_TRUE(page->DataParam_Set(spitParam_Make(30, 2000, 300, 40, -12)));
        UiTestKit::expectGeometryValid(host.root());
        UiTestKit::shot(page, "SpitConfig_Control", state);
    }
    for (const bool enable : {true, false})
    {
        const std::string state = enable ? "Enabled" : "Disabled";
        SCOPED_TRACE(state);
        // The slot page has no record to be given, so its state is set through the store, before
        // the golden's page and the shot's page are made.
        slot_Store({.enable = enable, .position_mm = 100.0f, .width_mm = 20.0f});
        EXPECT_UI_TREE_GOLDEN("SpitSlotConfig_Control_" + state,
                              [](DuiLib::CPaintManagerUI& pm) { return new SpitSlotConfig_Control(&pm); });
        const UiTestKit::WordsShown words;
        UiTestKit::HostWindow host;
        auto* page = editor_In<SpitSlotConfig_Control>(host);
        UiTestKit::expectGeometryValid(host.root());
        UiTestKit::shot(page, "SpitSlotConfig_Control", state);
    }
}
