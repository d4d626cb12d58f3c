// The white-ink pages on the settings tier: the interval's lower bound on leaving, the check box
// enabling the edits and storing nothing, Apply keeping the stored output name (read back by a fresh
// store), with the trees and shots.
#include <gtest/gtest.h>

#include "CheckBoxUI_Custom.h"
#include "CleaningTestSupport.h"
#include "EditUI_Custom.h"
#include "Serialize_DeviceDrive.h"
#include "UiShot.h"
#include "UiTree.h"
#include "WhiteInkRoad_loop_Control.h"
#include "WhiteInkSetting_Control.h"
#include "WhiteInk_stir_Control.h"

namespace
{
// Stir and loop get different intervals and run times, so that a page showing one group's record
// in the other is noticed.
void whiteInk_Store(bool enable, const std::string& stirName, const std::string& loopName)
{
    SWhiteInk_stir stir;
    stir.Enable = enable;
    stir.DriveName = stirName;
    stir.Interval_s = 30;
    stir.RunTime_s = 5;
    ASSERT_TRUE(GC_Helper::DeviceDrive().WhiteInk_stir_Set(stir, true));
    SWhiteInk_loop loop;
    loop.Enable = enable;
    loop.DriveName = loopName;
    loop.Interval_s = 60;
    loop.RunTime_s = 8;
    ASSERT_TRUE(GC_Helper::DeviceDrive().WhiteInk_loop_Set(loop, true));
}

// Both groups through their common base, so that each test runs the same steps on stir and on
// loop.
std::vector<WhiteInkGroup_Common*> whiteInk_groups(WhiteInkSetting_Control* page)
{
    return {page->Stir_Get(), page->Loop_Get()};
}

// The base SetUp runs first because it seeds the store; the two records are then stored before any
// page is built, since a page shows what it finds on opening. A test that needs other values
// stores over them before calling page_In().
class CleaningWhiteInk : public CleaningTest::CleaningFixture
{
protected:
    void SetUp() override
    {
        CleaningFixture::SetUp();
        whiteInk_Store(true, "Stir1", "Loop1");
    }
    WhiteInkSetting_Control* page_In(UiTestKit::HostWindow& host)
    {
        auto* page = new WhiteInkSetting_Control(host.pmp());
        host.add(page);
        host.show();
        return page;
    }
};
} // namespace

TEST_F(CleaningWhiteInk, TheStoredRecordsAreShownAndAnIntervalBelowOneBecomesOne)
{
    UiTestKit::HostWindow host;
    WhiteInkSetting_Control* page = page_In(host);
    EXPECT_EQ(page->Stir_Get()->RunTime_Get()->GetText().str(), L"5");
    EXPECT_EQ(page->Stir_Get()->Interval_Get()->GetText().str(), L"30");
    EXPECT_EQ(page->Loop_Get()->Interval_Get()->GetText().str(), L"60");
    // The two captions differ in their last string id only, which tells the stir group from the
    // loop group.
    EXPECT_EQ(page->Stir_Get()->Enable_Get()->GetText().str(), L"S496 S208 S430");
    EXPECT_EQ(page->Loop_Get()->Enable_Get()->GetText().str(), L"S496 S208 S247");
    for (WhiteInkGroup_Common* group : whiteInk_groups(page))
    {
        EXPECT_TRUE(group->Enable_Get()->IsSelected());
        // Empty, 0 and -4 all become 1, while 7 stays: the bound raises what is below it and
        // leaves the rest alone. std::pair turns the literals into pointers, which gives all four
        // entries one type.
        for (const auto& [typed, shown] : {std::pair{L"", L"1"}, std::pair{L"0", L"1"}, std::pair{L"-4", L"1"}, std::pair{L"7", L"7"}})
        {
            SCOPED_TRACE(testing::Message() << typed);
            if (*typed)
            {
                ASSERT_TRUE(UiTestKit::typeAndLeave(group->Interval_Get(), typed));
            }
            else
            {
                // Cleared: typing nothing over a selection would keep the text.
                group->Interval_Get()->SetText(L"");
                // The bound is applied on leaving the edit, so the first click enters it and the
                // click on the run time leaves it. Setting the text alone would leave the field
                // empty.
                ASSERT_TRUE(UiTestKit::click(group->Interval_Get()));
                ASSERT_TRUE(UiTestKit::click(group->RunTime_Get()));
            }
            EXPECT_EQ(group->Interval_Get()->GetText().str(), shown);
        }
        // The run time has no bound of its own.
        ASSERT_TRUE(UiTestKit::typeAndLeave(group->RunTime_Get(), L"0"));
        EXPECT_EQ(group->RunTime_Get()->GetText().str(), L"0");
    }
}

TEST_F(CleaningWhiteInk, TheCheckBoxEnablesTheEditsAndStoresNothing)
{
    UiTestKit::HostWindow host;
    WhiteInkSetting_Control* page = page_In(host);
    for (WhiteInkGroup_Common* group : whiteInk_groups(page))
    {
        // The stored records are enabled, so the first toggle switches the box off and the second
        // on again.
        for (const bool enabled : {false, true})
        {
            ASSERT_TRUE(UiTestKit::toggle(group->Enable_Get()));
            EXPECT_EQ(group->Enable_Get()->IsSelected(), enabled);
            EXPECT_EQ(group->RunTime_Get()->IsEnabled(), enabled);
            EXPECT_EQ(group->Interval_Get()->IsEnabled(), enabled);
        }
        // A third toggle leaves the box off, different from the stored value. After two toggles
        // the box would match the record again, and the check below could not tell whether
        // anything had been stored.
        ASSERT_TRUE(UiTestKit::toggle(group->Enable_Get()));
    }
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_TRUE(GC_Helper::DeviceDrive().WhiteInk_stir().Enable);
    EXPECT_TRUE(GC_Helper::DeviceDrive().WhiteInk_loop().Enable);
}

// Apply replaces enable, interval and run time; the output name the maintenance threads switch stays.
TEST_F(CleaningWhiteInk, ApplyKeepsTheStoredOutputName)
{
    UiTestKit::HostWindow host;
    WhiteInkSetting_Control* page = page_In(host);
    for (WhiteInkGroup_Common* group : whiteInk_groups(page))
    {
        ASSERT_TRUE(UiTestKit::typeAndLeave(group->Interval_Get(), L"45"));
        ASSERT_TRUE(UiTestKit::typeAndLeave(group->RunTime_Get(), L"9"));
        // Toggled after the typing, because clearing the check box disables both edits. Apply must
        // still take their values while they are disabled.
        ASSERT_TRUE(UiTestKit::toggle(group->Enable_Get()));
        ASSERT_TRUE(UiTestKit::click(group->Apply_Get()));
    }
    // Read back from the file, so the values must have been saved by Apply and not just held in
    // memory.
    UiTestKit::UiMachine::reloadSettings();
    SWhiteInk_stir stir;
    stir.Enable = false;
    stir.DriveName = "Stir1";
    stir.Interval_s = 45;
    stir.RunTime_s = 9;
    EXPECT_EQ(GC_Helper::DeviceDrive().WhiteInk_stir(), stir);
    SWhiteInk_loop loop;
    // Copies the fields the two records share, as both groups were given 45 and 9. The stir
    // output's name comes along with them, so the next line must put the loop's own name back.
    static_cast<SWhiteInk_Drive&>(loop) = stir;
    loop.DriveName = "Loop1";
    EXPECT_EQ(GC_Helper::DeviceDrive().WhiteInk_loop(), loop);
}

TEST_F(CleaningWhiteInk, TreesGeometryAndShots)
{
    for (const bool enabled : {true, false})
    {
        const std::string state = enabled ? "Enabled" : "Disabled";
        SCOPED_TRACE(state);
        // Replaces the records from SetUp; it has to come before the tree and the page, which are
        // both built from the store.
        whiteInk_Store(enabled, "", "");
        EXPECT_UI_TREE_GOLDEN("WhiteInkSetting_Control_" + state, [](DuiLib::CPaintManagerUI& pm) { return new WhiteInkSetting_Control(&pm); });
        // Declared after the tree is compared, so that the tree keeps the string ids and only the
        // shot shows words.
        const UiTestKit::WordsShown words;
        UiTestKit::HostWindow host;
        WhiteInkSetting_Control* page = page_In(host);
        for (WhiteInkGroup_Common* group : whiteInk_groups(page))
            EXPECT_EQ(group->Interval_Get()->IsEnabled(), enabled);
        UiTestKit::expectGeometryValid(host.root());
        UiTestKit::shot(page, "WhiteInkSetting_Control", state);
    }
}
