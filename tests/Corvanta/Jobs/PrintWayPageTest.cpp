// The print-way tab of a job: print ways and colour groups of the settings, the fraction, mirror and
// efficiency values written into the job and the job list (read back by a fresh job list), the
// status gating, the custom-colour dialog of a colour button, and the failures of elements that are
// no job, unknown colour groups and print ways without groups (texts in the id-text mode).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Belcaster.h"
#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CSerialize_ColorGroup.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_GeneralConfig.h"
#include "CSerialize_PrintWay.h"
#include "CheckBoxUI_Custom.h"
#include "ComboUI_Custom.h"
#include "CustomColorConfig_Control.h"
#include "EColorCode.h"
#include "GC_Helper.h"
#include "GroupBoxUI_Custom.h"
#include "JobInformation.h"
#include "OptionUI_Custom_fore.h"
#include "PrintElement_Job.h"
#include "PrintElement_Pattern.h"
#include "PrintWayConfig_Control.h"
#include "PrintWayPagesTestSupport.h"
#include "SettingsTestSupport.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using namespace printwaytest;

namespace
{
// Each test starts with a fresh job on print way W1 and two counters: m_dataChanged follows the
// job's own signal, m_relayouts the page's request to be laid out again. Tests prepare the job and
// the settings first and call open() afterwards, because the page reads both while it is built;
// changes made later reach the page only through a reload or a handler.
class PrintWayPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CSerialize_LocalString::IdText_Set(true);
        // The settings must stand before the job list starts and the job is added, because the new
        // job takes its print way and colour groups from them: here W1 with the single group G1.
        Settings_Write();
        ASSERT_TRUE(JobList_Start());
        m_job = Job_Add("job.prt");
        ASSERT_TRUE(m_job);
        // Connected only after Job_Add has returned, so m_dataChanged counts what the test changes
        // and nothing from the creation of the job.
        m_job->connect_DataChanged([this] { ++m_dataChanged; });
    }
    void TearDown() override
    {
        wendlecot_test::Serialize_Refuse(L"");
        JobList_Stop();
        // The id-text mode is a static switch, not a member of the fixture, so it would otherwise
        // stay on for the tests that run next in the same process.
        CSerialize_LocalString::IdText_Set(false);
    }

    // Connects the counter before Initialize, so a relayout raised while the page fills itself
    // would be counted too; tests that expect 0 relayouts right after open() rely on this.
    // Initialize is expected to succeed for whatever element is passed, even a pattern or null.
    // The page hangs in the host's tree, so the returned pointer is for use while that host is in
    // scope.
    PrintWayConfig_Control* open(UiTestKit::HostWindow& host, const std::shared_ptr<PrintElement_Base>& element)
    {
        auto* page = new PrintWayConfig_Control(host.pmp());
        page->connect_RunAction([this](int action, PrintWayConfig_Control*, void* param) {
            // A relayout counts only when it comes without a parameter; other actions are accepted
            // with true and ignored.
            if (action == PrintWayConfig_Control::Action_Relayout && !param)
                ++m_relayouts;
            return true;
        });
        EXPECT_TRUE(page->Initialize(element));
        host.add(page);
        host.show();
        UiTestKit::pump();
        return page;
    }
    PrintWayConfig_Control* open(UiTestKit::HostWindow& host) { return open(host, m_job); }
    // The shot, of a page built afresh from the job in the operator's words (the checks read the ids);
    // its relayouts are not the tested page's.
    void shot_InWords(const std::string& state)
    {
        // Declared ahead of the host, so the words are on before the page is built and the host is
        // gone before the id-text mode returns.
        const UiTestKit::WordsShown words;
        UiTestKit::HostWindow host;
        auto* page = new PrintWayConfig_Control(host.pmp());
        EXPECT_TRUE(page->Initialize(m_job));
        host.add(page);
        host.show();
        UiTestKit::pump();
        UiTestKit::expectGeometryValid(host.root());
        UiTestKit::shot(page, "PrintWayConfig_Control", state);
    }

    JobInformation& record() { return *m_job->JobInformation_Get(); }
    // The raw bytes of the job list's file. Two equal results around an action show that it wrote
    // nothing different; a file that cannot be opened reads as an empty text.
    static std::string jobFile()
    {
        std::ifstream in(settingstest::SettingsFolder() / "JobInformation.xml", std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The combo's items as "user data=text" (or the text for combos without user data).
    static std::vector<std::wstring> items(DuiLib::CComboUI* combo)
    {
        std::vector<std::wstring> out;
        for (int i = 0; combo && i < combo->GetCount(); ++i)
        {
            const std::wstring data = combo->GetItemUserData(i).str();
            out.push_back(data.empty() ? combo->GetItemText(i).str() : data + L"=" + combo->GetItemText(i).str());
        }
        return out;
    }
    // Each button as "text:tag" in the page's order, for example "W:49", so one comparison covers
    // the number of buttons, their order, their captions and their tags.
    static std::vector<std::wstring> buttons(PrintWayConfig_Control* page)
    {
        std::vector<std::wstring> out;
        for (DuiLib::CButtonUI* button : page->ColorButtons_Get())
            out.push_back(button->GetText().str() + L":" + std::to_wstring(button->GetTag()));
        return out;
    }
    // Picks the print way with the key (the operator's choice).
    static void pickWay(PrintWayConfig_Control* page, const std::wstring& key)
    {
        ComboUI_Custom* combo = page->PrintWayCombo_Get();
        for (int i = 0; i < combo->GetCount(); ++i)
        {
            if (combo->GetItemUserData(i).str() == key)
            {
                ASSERT_TRUE(UiTestKit::pickItem(combo, i));
                UiTestKit::pump();
                return;
            }
        }
        FAIL() << "no print way";
    }

    // The first member, so the simulated machine is there before SetUp runs and is destroyed after
    // the job.
    UiTestKit::UiMachine m_machine{"usb3-default"};
    std::shared_ptr<PrintElement_Job> m_job;
    int m_dataChanged = 0;
    int m_relayouts = 0;
};
} // namespace

TEST_F(PrintWayPage, OneGroupPrintWayShot)
{
    UiTestKit::HostWindow host;
    PrintWayConfig_Control* page = open(host);
    // Only the ways of the C, M, Y, K combination are offered, in the order of the settings. K1
    // belongs to the combination K, C, M, Y and is missing here, although it uses the same group
    // G1.
    EXPECT_EQ(items(page->PrintWayCombo_Get()),
              (std::vector<std::wstring>{L"W1=One group", L"W2=Two groups", L"W3=White only", L"W4=Again one"}));
    EXPECT_EQ(page->PrintWayCombo_Get()->GetCurSel(), 0);
    // One group: no group row; the page works on that group.
    EXPECT_FALSE(page->ColorGroupLabel_Get()->IsVisible());
    EXPECT_FALSE(page->ColorGroupCombo_Get()->IsVisible());
    // The current key does not depend on the group combo being visible; the fraction, mirror and
    // efficiency handlers need it for a one-group way as well.
    EXPECT_EQ(page->ColorGroupKey_Current(), Group1);
    // One entry, S16, stands ahead of the fractions of the settings, so the combo index is the
    // settings index plus one: 1/4 is item 1 and the two equal 1/2 entries are items 2 and 3.
    // Duplicates are not merged.
    EXPECT_EQ(items(page->FractionCombo_Get()), (std::vector<std::wstring>{L"S16", L"1/4", L"1/2", L"1/2"}));
    EXPECT_EQ(page->FractionLabel_Get()->GetText().str(), L"S482 S293 S86");
    EXPECT_EQ(page->FractionCombo_Get()->GetCurSel(), 0);
    EXPECT_EQ(page->XMirror_Get()->GetText().str(), L"X S272");
    EXPECT_EQ(page->NozzleEfficiency_Get()->GetText().str(), L"S191 S339 S274");
    // Group one holds black, which the efficiency list names.
    EXPECT_TRUE(page->NozzleEfficiency_Get()->IsVisible());
    // The buttons keep the order of the group's custom colours, W before V; the dialog test picks
    // V as button 1 because of it.
    EXPECT_EQ(buttons(page), (std::vector<std::wstring>{L"W:49", L"V:61"}));
    EXPECT_EQ(page->CustomColorBox_Get()->GetText().str(), L"S415 S274");
    for (DuiLib::CButtonUI* button : page->ColorButtons_Get())
        EXPECT_TRUE(button->IsEnabled());
    UiTestKit::expectGeometryValid(host.root());
    shot_InWords("one-group");
}

TEST_F(PrintWayPage, PrintWayAndColourGroupChangesShot)
{
    UiTestKit::HostWindow host;
    PrintWayConfig_Control* page = open(host);
    ASSERT_EQ(m_relayouts, 0);

    // A print way of two groups: the job's records rebuilt, one DataChanged, the list saved, the
    // groups refilled with the first selected, one relayout.
    pickWay(page, L"W2");
    std::vector<std::wstring> keys;
    // The record must hold the keys in the order of the print way, since the first one becomes the
    // page's current group.
    ASSERT_TRUE(record().ColorGroupKeyList_Get(keys));
    EXPECT_EQ(keys, (std::vector<std::wstring>{Group1, Group2}));
    EXPECT_EQ(record().ColorGroupCount_Get(), 2);
    EXPECT_EQ(m_dataChanged, 1);
    EXPECT_EQ(m_relayouts, 1);
    // Read through a fresh job list, so this proves the save and not just the record in memory.
    EXPECT_EQ(StoredPrintWayKey(), L"W2");
    EXPECT_EQ(StoredGroups().size(), 2u);
    EXPECT_TRUE(page->ColorGroupLabel_Get()->IsVisible());
    EXPECT_TRUE(page->ColorGroupCombo_Get()->IsVisible());
    EXPECT_EQ(items(page->ColorGroupCombo_Get()), (std::vector<std::wstring>{L"G1=Group one", L"G2=Group two"}));
    EXPECT_EQ(page->ColorGroupKey_Current(), Group1);
    UiTestKit::expectGeometryValid(host.root());
    shot_InWords("two-groups");

    // Only the group changes: relayout, nothing saved, no DataChanged. Group two has no custom colour
    // and no colour of the efficiency list: empty box, the check box hidden with its state kept.
    ASSERT_TRUE(UiTestKit::toggle(page->NozzleEfficiency_Get()));
    UiTestKit::pump();
    // Taken after the tick, because the tick itself saves the job; from here on the bytes have to
    // stay the same.
    const std::string saved = jobFile();
    ASSERT_TRUE(UiTestKit::pickItem(page->ColorGroupCombo_Get(), 1));
    UiTestKit::pump();
    EXPECT_EQ(page->ColorGroupKey_Current(), Group2);
    EXPECT_EQ(m_relayouts, 2);
    EXPECT_EQ(m_dataChanged, 1);
    EXPECT_EQ(jobFile(), saved);
    EXPECT_TRUE(page->ColorButtons_Get().empty());
    EXPECT_FALSE(page->NozzleEfficiency_Get()->IsVisible());
    EXPECT_TRUE(page->NozzleEfficiency_Get()->GetCheck());

    // Back through a one-group way to two groups: the first group is selected again.
    pickWay(page, L"W4");
    EXPECT_FALSE(page->ColorGroupCombo_Get()->IsVisible());
    pickWay(page, L"W2");
    EXPECT_EQ(page->ColorGroupKey_Current(), Group1);
    EXPECT_EQ(m_dataChanged, 3);
    EXPECT_EQ(m_relayouts, 4);
    UiTestKit::expectGeometryValid(host.root());
}

TEST_F(PrintWayPage, FractionMirrorsAndEfficiencyAreWrittenAndSaved)
{
    // The job's fraction equals two entries (1/2 twice): the first is selected.
    ASSERT_TRUE(record().UsedNozzleCount_Fraction_set(Group1, CFraction(1, 2)));
    UiTestKit::HostWindow host;
    PrintWayConfig_Control* page = open(host);
    EXPECT_EQ(page->FractionCombo_Get()->GetCurSel(), 2);

    ASSERT_TRUE(UiTestKit::pickItem(page->FractionCombo_Get(), 1));
    ASSERT_TRUE(UiTestKit::toggle(page->XMirror_Get()));
    ASSERT_TRUE(UiTestKit::toggle(page->YMirror_Get()));
    ASSERT_TRUE(UiTestKit::toggle(page->NozzleEfficiency_Get()));
    UiTestKit::pump();
    const std::vector<SColorGroupRelativeInfo> stored = StoredGroups();
    // W1 has one colour group, so the file holds one record; the assertion also guards the
    // stored[0] accesses below.
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].usedNozzleCount, CFraction(1, 4));
    EXPECT_TRUE(stored[0].IsMirrorX);
    EXPECT_TRUE(stored[0].IsMirrorY);
    EXPECT_TRUE(stored[0].nozzle_Efficiency);
    CFraction remembered;
    // Besides the job, the general configuration remembers the last fraction picked for a colour
    // group, under the group's key.
    ASSERT_TRUE(GC_Helper::GeneralConfig().ColorGroup_vs_UsedNozzleCount_get(Group1, remembered));
    EXPECT_EQ(remembered, CFraction(1, 4));
    // Fraction, mirrors and efficiency are written without telling the job's listeners and without
    // a new layout; only a change of the print way did that above.
    EXPECT_EQ(m_dataChanged, 0);
    EXPECT_EQ(m_relayouts, 0);

    // A refused save: the mirrors still report success, the fraction and the efficiency fail; the
    // values stay in the job record.
    wendlecot_test::Serialize_Refuse(L"JobInformation.xml");
    ASSERT_TRUE(UiTestKit::toggle(page->XMirror_Get()));
    UiTestKit::pump();
    // Starts as true, the opposite of the expected result, so a getter that leaves the variable
    // alone cannot pass.
    bool mirror = true;
    ASSERT_TRUE(record().IsMirror_X_Get(Group1, mirror));
    EXPECT_FALSE(mirror);
    // The handlers are called directly because a click does not hand back their result. Every one
    // of them tries to save what the controls show, and they differ only in how they report the
    // refused save.
    EXPECT_TRUE(page->m_xMirror_CheckBox_stateChanged());
    EXPECT_TRUE(page->m_yMirror_CheckBox_stateChanged());
    EXPECT_FALSE(page->m_nozzle_Efficiency_CheckBox_stateChanged());
    EXPECT_FALSE(page->m_usedNozzle_fractionIndex_Control_currentTextChanged());
    // The file still has the tick from before the refusal, while the record in memory is already
    // unticked.
    EXPECT_TRUE(StoredGroups().at(0).IsMirrorX);
}

TEST_F(PrintWayPage, JobFractionNotOfferedLeavesTheCombo)
{
    UiTestKit::HostWindow host;
    PrintWayConfig_Control* page = open(host);
    // Moves the selection to 1/4 first. With the combo still on item 0, a kept selection could not
    // be told from one that was put back to the start.
    ASSERT_TRUE(UiTestKit::pickItem(page->FractionCombo_Get(), 1));
    UiTestKit::pump();
    // 3/8 is none of 1/4 and 1/2, so the lookup finds no entry. The page then reports failure and
    // leaves the selection as it was; combo and record differ until one of them is changed.
    ASSERT_TRUE(record().UsedNozzleCount_Fraction_set(Group1, CFraction(3, 8)));
    settingstest::CErrorLogMark log;
    EXPECT_FALSE(page->update_usedNozzle_fractionIndex_By_ColorGroup());
    EXPECT_EQ(page->FractionCombo_Get()->GetCurSel(), 1);
    EXPECT_TRUE(log.Has("failure: the fraction 3/8 is not offered")) << log.Text();
}

TEST_F(PrintWayPage, EmptyFractionListGivesNoFractionRow)
{
    // Without fractions the page builds neither the combo nor the label, so both getters return
    // null rather than a hidden control. The entry S16 does not appear on its own either, and the
    // update counts as done because there is nothing to select.
    ASSERT_TRUE(GC_Helper::DPOption().Fraction_UsedNozzle_list_Set({}, false));
    UiTestKit::HostWindow host;
    PrintWayConfig_Control* page = open(host);
    EXPECT_EQ(page->FractionCombo_Get(), nullptr);
    EXPECT_EQ(page->FractionLabel_Get(), nullptr);
    EXPECT_TRUE(page->Fractions_Get().empty());
    EXPECT_TRUE(page->update_usedNozzle_fractionIndex_By_ColorGroup());
    UiTestKit::expectGeometryValid(host.root());
}

TEST_F(PrintWayPage, QueuedOrPrintingJobShot)
{
    for (const EPrintElementStatus status : {EPrintElementStatus::Queued, EPrintElementStatus::Printing})
    {
        // The status is set before the page is built, and each status gets a page and a host of
        // its own.
        m_job->Status_Set(status);
        UiTestKit::HostWindow host;
        PrintWayConfig_Control* page = open(host);
        for (DuiLib::CControlUI* control :
             std::initializer_list<DuiLib::CControlUI*>{page->PrintWayCombo_Get(), page->ColorGroupCombo_Get(), page->ColorGroupLabel_Get(),
                                                        page->XMirror_Get(), page->YMirror_Get(), page->NozzleEfficiency_Get(),
                                                        page->CustomColorBox_Get()})
            EXPECT_FALSE(control->IsEnabled()) << static_cast<int>(status);
        // Without this check the loop below would pass on a page that has no buttons at all.
        ASSERT_EQ(page->ColorButtons_Get().size(), 2u);
        for (DuiLib::CButtonUI* button : page->ColorButtons_Get())
            EXPECT_FALSE(button->IsEnabled());
        // The fraction is the exception to the lock: it stays usable while the job is queued or
        // printing.
        EXPECT_TRUE(page->FractionCombo_Get()->IsEnabled());
        EXPECT_TRUE(page->FractionLabel_Get()->IsEnabled());
        if (status == EPrintElementStatus::Printing)
            shot_InWords("printing");
    }
}

// The button's dialog edits that job's custom colour of that group (its OK writes exactly that
// setting), modal over the page's window; the page refreshes nothing afterwards.
TEST_F(PrintWayPage, CustomColourButtonOpensItsDialog)
{
    UiTestKit::HostWindow host;
    PrintWayConfig_Control* page = open(host);
    ASSERT_EQ(page->ColorButtons_Get().size(), 2u);
    DuiLib::CButtonUI* varnish = page->ColorButtons_Get()[1];
    bool ownerDisabled = false;
    // Registered before the click, because the click returns only after the dialog has closed; the
    // lambda works the dialog in between. An assertion that fails inside leaves only the lambda.
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [&](UiTestKit::ModalContext& modal) {
        auto* dialog = dynamic_cast<CustomColorConfig_Control*>(modal.window());
        ASSERT_NE(dialog, nullptr);
        // Has to be read while the dialog is open, since the owner is enabled again afterwards;
        // the result is kept in a local and checked once the click has returned.
        ownerDisabled = !host.window().IsWindowEnabled();
        ASSERT_EQ(dialog->Options_Get().size(), 4u);
        ASSERT_TRUE(UiTestKit::click(dialog->Options_Get()[1])); // Or
        ASSERT_FALSE(dialog->ColorCheckBoxes_Get().empty());
        ASSERT_TRUE(UiTestKit::toggle(dialog->ColorCheckBoxes_Get().front()));
        ASSERT_TRUE(UiTestKit::click(dialog->OkButton_Get()));
    });
    ASSERT_TRUE(UiTestKit::click(varnish));
    UiTestKit::pump();
    // Zero pending means that the dialog really opened and the lambda ran; otherwise the checks
    // inside it would have been skipped unnoticed.
    EXPECT_EQ(UiTestKit::modalsPending(), 0u);
    EXPECT_TRUE(ownerDisabled);
    SCustomColorParam param;
    ASSERT_TRUE(record().CustomColorParam_Get(Group1, EColorCode::V, param));
    EXPECT_EQ(param.Operation, ECustomColorOperation::Or);
    // W belongs to the same group but not to the clicked button, so its operation must still be
    // FF.
    ASSERT_TRUE(record().CustomColorParam_Get(Group1, EColorCode::W, param));
    EXPECT_EQ(param.Operation, ECustomColorOperation::FF);
    // Same buttons, no relayout.
    ASSERT_EQ(page->ColorButtons_Get().size(), 2u);
    // The same pointer as before the click: the buttons were not rebuilt.
    EXPECT_EQ(page->ColorButtons_Get()[1], varnish);
    EXPECT_EQ(m_relayouts, 0);
}

TEST_F(PrintWayPage, ElementThatIsNoJobOrNull)
{
    settingstest::CErrorLogMark log;
    UiTestKit::HostWindow host;
    PrintWayConfig_Control* page = open(host, std::make_shared<PrintElement_Pattern>());
    EXPECT_EQ(page->PrintWayCombo_Get()->GetCount(), 0);
    EXPECT_EQ(page->ColorGroupCombo_Get()->GetCount(), 0);
    // Pointers to members, so a single loop covers reloads and change handlers alike. Each has to
    // give up with false when the element is no job.
    for (const auto step : {&PrintWayConfig_Control::Reload_PrintWay, &PrintWayConfig_Control::Reload_ColorGroup_by_PrintWay,
                            &PrintWayConfig_Control::Update_Mirror_By_ColorGroup, &PrintWayConfig_Control::m_printWay_Control_currentTextChanged,
                            &PrintWayConfig_Control::m_xMirror_CheckBox_stateChanged,
                            &PrintWayConfig_Control::m_nozzle_Efficiency_CheckBox_stateChanged})
        EXPECT_FALSE((page->*step)());
    EXPECT_TRUE(log.Has("failure: the element is no job"));
    // Null is refused here with false, whereas Initialize with null below succeeds and gives an
    // empty, disabled page.
    EXPECT_FALSE(page->PrintElement_set(nullptr));

    UiTestKit::HostWindow second;
    PrintWayConfig_Control* empty = open(second, nullptr);
    EXPECT_EQ(empty->PrintWayCombo_Get()->GetCount(), 0);
    EXPECT_EQ(empty->ColorGroupCombo_Get()->GetCount(), 0);
    EXPECT_FALSE(empty->PrintWayCombo_Get()->IsEnabled());
}

TEST_F(PrintWayPage, ColourGroupUnknownToTheSettingsKeepsTheOldItems)
{
    // W2 is set on the record before the page opens, so both groups are already in the combo when
    // G2 disappears from the settings.
    ASSERT_TRUE(record().PrintWayKey_Set(L"W2"));
    UiTestKit::HostWindow host;
    PrintWayConfig_Control* page = open(host);
    ASSERT_EQ(page->ColorGroupCombo_Get()->GetCount(), 2);
    std::vector<CColorGroupInfo> groups = GC_Helper::ColorGroup().ItemInfo_list();
    // Index 1 is G2, the second group that Settings_Write stores; the job's print way still names
    // it.
    groups.erase(groups.begin() + 1);
    ASSERT_TRUE(GC_Helper::ColorGroup().ItemInfo_list_Set(groups, false));
    settingstest::CErrorLogMark log;
    // The reload fails as a whole: the combo is neither emptied nor left with G1 alone.
    EXPECT_FALSE(page->Reload_ColorGroup_by_PrintWay());
    EXPECT_EQ(items(page->ColorGroupCombo_Get()), (std::vector<std::wstring>{L"G1=Group one", L"G2=Group two"}));
    EXPECT_TRUE(log.Has("failure: no colour group G2")) << log.Text();
}

// The job's print way loses its groups in the settings: no current group, every change handler
// fails and nothing reaches the job or its file.
TEST_F(PrintWayPage, PrintWayWithoutGroupsWritesNothing)
{
    UiTestKit::HostWindow host;
    PrintWayConfig_Control* page = open(host);
    std::vector<SPrintWayType> ways = GC_Helper::PrintWay().PrintWayType_list();
    // The first way of the first combination is W1, the way the job is on.
    ways[0].Items[0].ColorGroupKeys.clear();
    ASSERT_TRUE(GC_Helper::PrintWay().PrintWayType_list_Set(ways, false));
    // Setting the same job again makes the page read the changed settings. This succeeds even
    // though no group is left, and the current key becomes empty.
    ASSERT_TRUE(page->PrintElement_set(m_job));
    EXPECT_EQ(page->ColorGroupKey_Current(), L"");
    const std::string saved = jobFile();
    const std::vector<SColorGroupRelativeInfo> before = record().ColorGroupRelativeInfo_List();
    // Flips the boxes without going through their handlers. The page now shows values that differ
    // from the record, so a handler that wrote anything below would change the record or the file.
    for (CheckBoxUI_Custom* box : {page->XMirror_Get(), page->YMirror_Get(), page->NozzleEfficiency_Get()})
        box->SetCheck(!box->GetCheck(), false);
    EXPECT_FALSE(page->m_usedNozzle_fractionIndex_Control_currentTextChanged());
    EXPECT_FALSE(page->m_xMirror_CheckBox_stateChanged());
    EXPECT_FALSE(page->m_yMirror_CheckBox_stateChanged());
    EXPECT_FALSE(page->m_nozzle_Efficiency_CheckBox_stateChanged());
    EXPECT_EQ(record().ColorGroupRelativeInfo_List(), before);
    EXPECT_EQ(jobFile(), saved);
}

TEST_F(PrintWayPage, TreesAndGeometry)
{
    // Builds a new page on every call, so each tree shows the job as it is at that moment. The
    // changes add up: the printing tree is that of the two-group way W2.
    const auto maker = [this](DuiLib::CPaintManagerUI& pm) {
        auto* page = new PrintWayConfig_Control(&pm);
        page->Initialize(m_job);
        return page;
    };
    EXPECT_UI_TREE_GOLDEN("PrintWayConfig_Control_one-group", maker);
    ASSERT_TRUE(record().PrintWayKey_Set(L"W2"));
    EXPECT_UI_TREE_GOLDEN("PrintWayConfig_Control_two-groups", maker);
    m_job->Status_Set(EPrintElementStatus::Printing);
    EXPECT_UI_TREE_GOLDEN("PrintWayConfig_Control_printing", maker);
}
