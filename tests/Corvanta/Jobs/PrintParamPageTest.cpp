// Print parameter page 1 on the settings tier: what is shown, what each commit stores (read back by a
// fresh store), the two lengths the page does not show, values no list holds, an edit left as shown
// and a refused store (texts in the id-text mode).
#include <gtest/gtest.h>

#include <string>

#include "CC_LocalString.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_Resolution.h"
#include "ComboUI_Custom.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "Info_PrintParam_1.h"
#include "PrintParam_1_Control.h"
#include "SettingsTestSupport.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using settingstest::CErrorLogMark;

namespace
{
// Reloads the settings before reading, so the result is what was written to the store and not what
// the page left in memory. EXPECT is used because ASSERT cannot stand in a function that returns a
// value.
Info_PrintParam_1::SCommonData printParam_Stored()
{
    UiTestKit::UiMachine::reloadSettings();
    Info_PrintParam_1::SCommonData data;
    EXPECT_TRUE(Info_PrintParam_1::CommonData_get(data));
    return data;
}

// The fields as one text, so that a mismatch shows which.
std::string printParam_Text(const Info_PrintParam_1::SCommonData& d)
{
    // Resolution, X resolution and port come first because a test compares just the first 13
    // characters, "600 1200 9100". The two lengths appear with six decimals, 12.5 as 12.500000.
    return std::to_string(d.rasterDpi) + " " + std::to_string(d.xPrinterResolutionMax) + " " + std::to_string(d.onlinePort) +
           " " + std::to_string(d.onlineRipMode) + " " + std::to_string(d.basicLengthA) + " " +
           std::to_string(d.basicLengthB) + " " + std::to_string(d.jobTaskRemove) + " " +
           std::to_string(d.xPrintStartPositionMode) + " " + std::to_string(d.dotSizeMode);
}

// The machine is a member, so it exists before SetUp stores anything through GC_Helper. Each test
// gets a new fixture and with it a new machine.
class PrintParamPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CSerialize_LocalString::IdText_Set(true);
        ASSERT_TRUE(GC_Helper::Resolution().XPrinterResolution_Max_list_Set({720, 1200, 1440}, true));
        // The two extra lengths belong to the basic configuration. They get uneven values here, so
        // that a commit which lost or reset them would show.
        SBasicCommonParam basic = GC_Helper::BasicConfig().BasicCommonParam();
        basic.HeadExtraLength_mm = 12.5f;
        basic.TailExtraLength_mm = 7.25f;
        ASSERT_TRUE(GC_Helper::BasicConfig().BasicCommonParam_Set(basic, true));
        // In the order of printParam_Text. Task removal 1 is shown as item 1, while X start 2 and
        // dot size 3 are shown as items 1 and 2: the first list counts from 0, the other two from
        // 1.
        m_stored = Info_PrintParam_1::SCommonData{600, 1200, 9100, 0, 12.5f, 7.25f, 1, 2, 3};
        ASSERT_TRUE(Info_PrintParam_1::CommonData_set(m_stored));
    }
    void TearDown() override
    {
        wendlecot_test::RecordSet_Refuse("");
        wendlecot_test::Serialize_Refuse(L"");
        CSerialize_LocalString::IdText_Set(false);
    }

    // Refills m_combos and m_edits with pointers into the new page, so they are good only while
    // the given host still holds that page. A failed Initialize is reported but does not stop the
    // test here.
    PrintParam_1_Control* open(UiTestKit::HostWindow& host)
    {
        auto* page = new PrintParam_1_Control(host.pmp());
        EXPECT_TRUE(page->Initialize());
        host.add(page);
        host.show();
        UiTestKit::pump();
        m_combos = UiTestKit::findAll<ComboUI_Custom>(page);
        m_edits = UiTestKit::findAll<EditUI_Custom>(page);
        return page;
    }

    UiTestKit::UiMachine m_machine{"usb3-default"};
    Info_PrintParam_1::SCommonData m_stored;
    std::vector<ComboUI_Custom*> m_combos; // X resolution, online RIP, task removal, X start, dot size
    std::vector<EditUI_Custom*> m_edits;   // raster resolution, port
};
} // namespace

TEST_F(PrintParamPage, ShowsTheStoredValuesAndEachCommitKeepsTheLengthsItDoesNotShow)
{
    UiTestKit::HostWindow host;
    open(host);
    ASSERT_EQ(m_combos.size(), 5u);
    ASSERT_EQ(m_edits.size(), 2u);
    EXPECT_EQ(m_edits[0]->GetText().str(), L"600");
    EXPECT_EQ(m_edits[1]->GetText().str(), L"9100");
    // Item 1 of the list 720, 1200, 1440 is the stored 1200.
    EXPECT_EQ(m_combos[0]->GetCurSel(), 1);
    EXPECT_EQ(m_combos[2]->GetCurSel(), 1);
    EXPECT_EQ(m_combos[3]->GetCurSel(), 1);
    EXPECT_EQ(m_combos[4]->GetCurSel(), 2);

    // The online RIP mode is read from the print-data server variant, which the page never writes.
    Info_PrintParam_1::SCommonData expected = printParam_Stored();
    EXPECT_EQ(printParam_Text(expected).substr(0, 13), "600 1200 9100");
    // Only the dot size changed.
    ASSERT_TRUE(UiTestKit::pickItem(m_combos[4], 0));
    expected.dotSizeMode = 1;
    EXPECT_EQ(printParam_Text(printParam_Stored()), printParam_Text(expected));
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[0], L"720"));
    expected.rasterDpi = 720;
    EXPECT_EQ(printParam_Text(printParam_Stored()), printParam_Text(expected));
    // Text that is no number is not turned away: it converts to 0, and 0 is stored as the port.
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[1], L"abc"));
    expected.onlinePort = 0;
    EXPECT_EQ(printParam_Text(printParam_Stored()), printParam_Text(expected));
    // Item 2 is 1440. The next two picks store 2 for item 2 of task removal and 1 for item 0 of
    // the X start. One comparison after the three suffices, as each must have kept what the one
    // before it stored.
    ASSERT_TRUE(UiTestKit::pickItem(m_combos[0], 2));
    expected.xPrinterResolutionMax = 1440;
    ASSERT_TRUE(UiTestKit::pickItem(m_combos[2], 2));
    expected.jobTaskRemove = 2;
    ASSERT_TRUE(UiTestKit::pickItem(m_combos[3], 0));
    expected.xPrintStartPositionMode = 1;
    EXPECT_EQ(printParam_Text(printParam_Stored()), printParam_Text(expected));
    // Read from the basic configuration itself, where SetUp put them, and not through the page's
    // own record.
    EXPECT_EQ(GC_Helper::BasicConfig().BasicCommonParam().HeadExtraLength_mm, 12.5f);
    EXPECT_EQ(GC_Helper::BasicConfig().BasicCommonParam().TailExtraLength_mm, 7.25f);
}

TEST_F(PrintParamPage, StoredValuesNoListHoldsLeaveTheSelectionAndAnEditLeftAsShownStoresNothing)
{
    UiTestKit::HostWindow host;
    auto* page = open(host);
    ASSERT_EQ(m_combos.size(), 5u);
    // The selections are noted while the stored values still fit the lists, to be compared after
    // the refresh.
    std::vector<int> before;
    for (ComboUI_Custom* combo : m_combos)
        before.push_back(combo->GetCurSel());
    // These changes go into the store behind the page's back, which still shows the old values.
    // The X resolution 999, for instance, is not among 720, 1200 and 1440.
    SDPConfig_Common2 common2 = GC_Helper::DPConfig().CommonData_2();
    common2.JobTaskRemove = static_cast<EJobTaskRemove>(7);
    common2.BidirRule = 9;
    ASSERT_TRUE(GC_Helper::DPConfig().CommonData_2_Set(common2, true));
    SDPOption_Common options = GC_Helper::DPOption().Common();
    options.Words[SDPOption_Common::Word_DotSizeMode] = 8;
    ASSERT_TRUE(GC_Helper::DPOption().Common_Set(options, true));
    ASSERT_TRUE(GC_Helper::Resolution().XPrinterResolution_Max_Set(999, true));
    // The refresh still reports success. A value without an item leaves the box where it was and
    // does not clear the selection.
    ASSERT_TRUE(page->Update_ConfigFile_2_UI());
    for (int list = 0; list < 5; ++list)
        EXPECT_EQ(m_combos[list]->GetCurSel(), before[list]) << list;

    // Left as shown: no store (a refusal would log), the text untouched.
    wendlecot_test::Serialize_Refuse(L"Resolution.xml");
    CErrorLogMark mark;
    DuiLib::CControlUI* label = UiTestKit::findAll<DuiLib::CLabelUI>(page).front();
    // Both edits are visited in turn, so leaving the first for the label and then entering the
    // second must not start a commit either.
    for (EditUI_Custom* edit : m_edits)
    {
        ASSERT_TRUE(UiTestKit::click(edit));
        ASSERT_TRUE(UiTestKit::click(label));
    }
    UiTestKit::pump();
    EXPECT_FALSE(mark.Has("failure")) << mark.Text();
}

TEST_F(PrintParamPage, ARefusedStoreLogsTwiceAndKeepsTheEntries)
{
    UiTestKit::HostWindow host;
    open(host);
    ASSERT_EQ(m_edits.size(), 2u);
    wendlecot_test::RecordSet_Refuse("SDPConfig_Common2");
    CErrorLogMark mark;
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[1], L"9200"));
    // Both names are logged for one failure: the save reports it, and the change handler that
    // called the save reports it again. The unit is sent only after a successful store, so its
    // name must be missing.
    EXPECT_TRUE(mark.Has("Update_UI_2_ConfigFile")) << mark.Text();
    EXPECT_TRUE(mark.Has("On_UIData_Changed")) << mark.Text();
    EXPECT_FALSE(mark.Has("PositionUnit_send")) << mark.Text();
    EXPECT_EQ(m_edits[1]->GetText().str(), L"9200");
}

TEST_F(PrintParamPage, ARasterResolutionOfZeroSendsNothing)
{
    UiTestKit::HostWindow host;
    open(host);
    ASSERT_EQ(m_edits.size(), 2u);
    CErrorLogMark mark;
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[0], L"0"));
    // The store comes before the send. A 0 is kept in the settings, and only the sending of the
    // unit fails and is logged.
    EXPECT_EQ(printParam_Stored().rasterDpi, 0);
    EXPECT_TRUE(mark.Has("PositionUnit_send")) << mark.Text();
}

TEST_F(PrintParamPage, TreeGeometryAndShot)
{
    const auto make = [](DuiLib::CPaintManagerUI& pm) -> DuiLib::CControlUI* {
        auto* page = new PrintParam_1_Control(&pm);
        page->Initialize();
        return page;
    };
    // Compared in id-text mode, before WordsShown switches to real words for the picture, so that
    // the golden tree does not depend on the wording.
    EXPECT_UI_TREE_GOLDEN("PrintParam_1_Control", make);
    const UiTestKit::WordsShown words;
    UiTestKit::HostWindow host;
    // The same maker builds a second page on the host's own paint manager, since the geometry can
    // be checked only once a page is laid out in a shown window.
    DuiLib::CControlUI* shown = make(host.pm());
    host.add(shown);
    host.show();
    UiTestKit::pump();
    UiTestKit::expectGeometryValid(shown);
    UiTestKit::shot(shown, "PrintParam_1_Control");
}
