// The colour template page: its list of named templates, Save, Load, Delete and Reset through the
// scripted modals, spot-colour channels added and removed, the working copy kept in
// "Default/default.json", the tab switch and the calibration main page's item 16.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "ButtonUI_Custom.h"
#include "Calibration_Control.h"
#include "ComboUI_Custom.h"
#include "CommonDlgTitle_Control.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "Input_Control.h"
#include "MessageBoxUI.h"
#include "RipPageTestSupport.h"
#include "RipParam_CMYK_Control.h"
#include "RipParam_SpotColor_Control.h"
#include "SliderBar_Custom.h"
#include "UiShot.h"
#include "UiTree.h"

using namespace riptest;
using settingstest::CErrorLogMark;
using settingstest::File_Read;
using settingstest::File_Write;
using Names = std::vector<std::wstring>;

namespace
{
// The input dialog of Save answered: the text typed, then the button (OK "S297", Cancel "S52") or,
// for an empty button, the title bar's close.
void templateTest_saveAnswer(const std::wstring& typed, const std::wstring& button, std::wstring* title = nullptr)
{
    // The answer is queued ahead, so this has to be called before the click that opens the dialog.
    // The text and button name are copied into the handler, but title is a bare pointer and must
    // outlive that click.
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [typed, button, title](UiTestKit::ModalContext& modal) {
        auto* dialog = dynamic_cast<Input_Control*>(modal.window());
        // A failed assertion here leaves only this handler and not the test that queued it.
        ASSERT_NE(dialog, nullptr);
        if (title)
            *title = dialog->title;
        // Put in whole: a typed tab would move the focus.
        if (typed.find(L'\t') != std::wstring::npos)
            EXPECT_TRUE(EditUI_Custom::str_2_EditUI(typed, dialog->edit));
        else
            EXPECT_TRUE(UiTestKit::typeAndLeave(dialog->edit, typed));
        if (button.empty())
            EXPECT_TRUE(UiTestKit::click(dialog->TitleBar_Get()->CloseButton_Get()));
        else
            EXPECT_TRUE(modal.clickButton(button));
    });
}

// A message box answered with its button; its text and title are kept.
void templateTest_boxAnswer(const std::wstring& button, std::wstring* text = nullptr, std::wstring* title = nullptr)
{
    // Both pointers are optional and are filled when the box appears, so they hold nothing useful
    // until the click that opens it has returned.
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [button, text, title](UiTestKit::ModalContext& modal) {
        auto* box = dynamic_cast<MessageBoxUI*>(modal.window());
        ASSERT_NE(box, nullptr);
        if (text)
            *text = box->Param_Get().text;
        if (title)
            *title = box->Param_Get().title;
        EXPECT_TRUE(modal.clickButton(button));
    });
}

// The failure box (local string 155), answered with OK.
void templateTest_failureBox()
{
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [](UiTestKit::ModalContext& modal) {
        auto* box = dynamic_cast<MessageBoxUI*>(modal.window());
        ASSERT_NE(box, nullptr);
        // Local strings appear in these tests as "S" and their number, so the expected text does
        // not depend on a language.
        EXPECT_EQ(box->Param_Get().text, L"S155");
        EXPECT_TRUE(modal.clickButton(L"S297"));
    });
}

// Every file below a folder, relative, sorted.
std::vector<std::string> templateTest_tree(const fs::path& folder)
{
    // Folders met on the way are listed too, so a folder newly made by the page also shows up when
    // two results are compared.
    std::vector<std::string> files;
    std::error_code error;
    // With the error code nothing is thrown: a folder that is missing gives an empty list, and an
    // error on the way ends the walk with what was found so far.
    for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::recursive_directory_iterator(); it.increment(error))
        files.push_back(fs::relative(it->path(), folder).string());
    // The order of a directory walk is unspecified; sorting makes two results comparable.
    std::sort(files.begin(), files.end());
    return files;
}

class TemplatePage : public CRipPageTest
{
};
} // namespace

TEST_F(TemplatePage, ListsTheFoldersOwnJsonFilesInPathOrder)
{
    {
        SCOPED_TRACE("folders missing");
        // Removes the parent along with "Default", so the page has to create both levels again
        // when it opens.
        fs::remove_all(TemplateFolder());
        RipParam_Template_Control* page = Open();
        EXPECT_EQ(ListNames_Of(page->templateList()), Names{});
        EXPECT_TRUE(fs::is_directory(TemplateFolder() / "Default"));
        EXPECT_EQ(Tabs_Of(*page), Names{L"CMYK"});
        m_host.root()->Remove(page);
    }
    {
        SCOPED_TRACE("files of all kinds");
        // Only two of these may be listed. The extension is matched without regard to case,
        // ".json" is a bare name with no extension, and files in subfolders, the working copy
        // among them, are left out.
        for (const char* name : {"a.json", "B.JSON", "c.txt", ".json", "sub/d.json", "Default/default.json"})
            File_Write(TemplateFolder() / name, "{}");
        // A folder whose name ends in .json must not be taken for a template.
        fs::create_directories(TemplateFolder() / "x.json");
        RipParam_Template_Control* page = Open();
        // Names are shown without their extension. "B" comes first because the order goes by
        // character code, where capitals precede small letters.
        EXPECT_EQ(ListNames_Of(page->templateList()), (Names{L"B", L"a"}));
        m_host.root()->Remove(page);
    }
}

// A template folder that cannot be listed (a file in its place, which root cannot list either).
TEST_F(TemplatePage, AFolderThatCannotBeListedLeavesThePageEmpty)
{
    fs::remove_all(TemplateFolder());
    File_Write(TemplateFolder(), "not a folder");
    // Marked before the page opens, since the failure is logged while it opens.
    const CErrorLogMark errors;
    RipParam_Template_Control* page = Open();
    // A page that failed to build has no children and its accessors give null, so nothing may be
    // reached through them.
    EXPECT_EQ(page->GetCount(), 0);
    EXPECT_EQ(page->templateList(), nullptr);
    EXPECT_TRUE(page->tabItems().empty());
    // Trying again on the same page fails the same way as long as the file stands in the folder's
    // place.
    EXPECT_FALSE(page->Initialize());
    EXPECT_TRUE(errors.Has("failure"));
    // Not registered: a click in the window reaches nothing of it.
    auto* button = ButtonUI_Custom::create_instance(m_host.pmp(), L"elsewhere");
    // The button shares the window with the failed page, so its click would reach the page if it
    // still listened for the window's events.
    m_host.add(button);
    EXPECT_TRUE(UiTestKit::click(button));
    EXPECT_EQ(UiTestKit::modalsSeen().size(), 0u);
}

TEST_F(TemplatePage, SaveWritesTheWorkingCopyUnderANewNameAndSelectsIt)
{
    Template_Write(Template_TwoChannels(), DefaultFile());
    // Compared byte by byte later on, which would also reveal a rewrite that left the values alone
    // but changed the layout.
    const std::string workingBytes = File_Read(DefaultFile());
    RipParam_Template_Control* page = Open();
    // Kept to recognise the same object later: selecting the new name in the list must not load it
    // and rebuild the sub-page.
    DuiLib::CControlUI* shown = page->currentPage();

    std::wstring title;
    templateTest_saveAnswer(L"t1", L"S297", &title);
    ASSERT_TRUE(UiTestKit::click(page->saveButton()));
    // The title is put together from two local strings, 311 and 441.
    EXPECT_EQ(title, L"S311 S441");
    ASSERT_TRUE(fs::exists(TemplateFolder() / "t1.json"));
    // Both sides are turned to JSON text, which compares the whole template without naming each
    // field.
    EXPECT_EQ(Json_Of(Template_Read(TemplateFolder() / "t1.json")), Json_Of(page->colorTemplate()));
    EXPECT_EQ(ListNames_Of(page->templateList()), Names{L"t1"});
    EXPECT_EQ(DUI_Helper::comboBox_2_str_itemText(page->templateList()), L"t1");
    // Nothing loaded: the sub-page shown is the same one.
    EXPECT_EQ(page->currentPage(), shown);
    EXPECT_EQ(File_Read(DefaultFile()), workingBytes);

    // The name exists now: refused, the file untouched.
    const std::string savedBytes = File_Read(TemplateFolder() / "t1.json");
    // Two answers are queued in the order the windows appear: first the name dialog, then the
    // failure box that refuses the name.
    templateTest_saveAnswer(L"t1", L"S297");
    templateTest_failureBox();
    ASSERT_TRUE(UiTestKit::click(page->saveButton()));
    EXPECT_EQ(File_Read(TemplateFolder() / "t1.json"), savedBytes);
    // None left pending means that the failure box really came up; an unused answer would
    // otherwise go unnoticed.
    EXPECT_EQ(UiTestKit::modalsPending(), 0u);
}

TEST_F(TemplatePage, SaveCancelledOrWithoutANameWritesNothing)
{
    RipParam_Template_Control* page = Open();
    // Taken after opening, because the page may create the "Default" folder and that must not
    // count as a change.
    const std::vector<std::string> before = templateTest_tree(TemplateFolder());
    // OK without a name, Cancel with a name and the title bar's close with a name: the typed text
    // alone must not lead to a file.
    const struct
    {
        const wchar_t* typed;
        const wchar_t* button;
    } cases[] = {{L"", L"S297"}, {L"t2", L"S52"}, {L"t3", L""}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string("button ") + (c.button[0] ? "S" : "close"));
        templateTest_saveAnswer(c.typed, c.button);
        ASSERT_TRUE(UiTestKit::click(page->saveButton()));
        EXPECT_EQ(UiTestKit::modalsPending(), 0u);
        EXPECT_EQ(templateTest_tree(TemplateFolder()), before);
    }
    // Only the input dialogs were shown.
    EXPECT_EQ(UiTestKit::modalsSeen().size(), 3u);
}

// Mend: the typed name becomes a file name; one that leaves the template folder, or that is no plain
// file name, is refused as an existing name is.
TEST_F(TemplatePage, SaveRefusesNamesThatAreNoPlainFileName)
{
    RipParam_Template_Control* page = Open();
    // The listing starts one level above the template folder, so a file written through "../x"
    // would be seen as well.
    const fs::path assembly = TemplateFolder().parent_path();
    const std::vector<std::string> before = templateTest_tree(assembly);
    // Three names hold a path separator of either kind, two are the special folder names, and the
    // last has a control character in it.
    for (const wchar_t* name : {L"../x", L"a/b", L"a\\b", L".", L"..", L"x\ty"})
    {
        SCOPED_TRACE(FileHelper::fs_path(name).string());
        templateTest_saveAnswer(name, L"S297");
        templateTest_failureBox();
        ASSERT_TRUE(UiTestKit::click(page->saveButton()));
        EXPECT_EQ(UiTestKit::modalsPending(), 0u);
        // Compared after each name, so no attempt may leave a file or a folder behind, inside the
        // template folder or next to it.
        EXPECT_EQ(templateTest_tree(assembly), before);
    }
    EXPECT_FALSE(fs::exists(assembly / "x.json"));
}

TEST_F(TemplatePage, LoadShowsTheTemplateAndWritesTheWorkingCopyOnlyWithTheNextEdit)
{
    Template_Write(Template_TwoChannels(), TemplateFolder() / "t1.json");
    // Its name is listed like that of any other template; that it can't be read shows only when it
    // is picked.
    File_Write(TemplateFolder() / "broken.json", "{ not json");
    RipParam_Template_Control* page = Open();
    ASSERT_EQ(ListNames_Of(page->templateList()), (Names{L"broken", L"t1"}));
    // Opening the page does not create the working copy.
    EXPECT_FALSE(fs::exists(DefaultFile()));

    // Picking a name is all it takes to load it; there is no separate button.
    ASSERT_TRUE(UiTestKit::pickItem(page->templateList(), L"t1"));
    EXPECT_EQ(Tabs_Of(*page), (Names{L"CMYK", L"S1", L"S2"}));
    EXPECT_EQ(SelectedTab_Of(*page), L"CMYK");
    EXPECT_NE(dynamic_cast<RipParam_CMYK_Control*>(page->currentPage()), nullptr);
    // The page's own template has changed, yet the file is still missing, so until the next edit
    // the loaded values exist in memory only.
    EXPECT_EQ(Json_Of(page->colorTemplate()), Json_Of(Template_TwoChannels()));
    EXPECT_FALSE(fs::exists(DefaultFile()));

    // A file that does not read: the box, tabs and template as they were.
    templateTest_failureBox();
    // The page must read the file in full before it replaces anything, otherwise a broken one
    // would leave the tabs and the template out of step.
    ASSERT_TRUE(UiTestKit::pickItem(page->templateList(), L"broken"));
    EXPECT_EQ(Tabs_Of(*page), (Names{L"CMYK", L"S1", L"S2"}));
    EXPECT_EQ(Json_Of(page->colorTemplate()), Json_Of(Template_TwoChannels()));

    // Adding a channel is an edit, so it writes the whole template of the page: the two loaded
    // channels, the new one and the loaded CMYK values.
    ASSERT_TRUE(UiTestKit::click(page->addButton()));
    const Serialize_RipColorTemplate written = Template_Read(DefaultFile());
    ASSERT_EQ(written.SpotColorChannelControl_list().size(), 3u);
    EXPECT_EQ(written.SpotColorChannelControl_list()[0].spotColorIndex(), 3);
    // The new name comes from the count of channels: two are there, so the third is W3, whatever
    // the others are called.
    EXPECT_EQ(written.SpotColorChannelControl_list()[2].name(), L"W3");
    EXPECT_FLOAT_EQ(written.ripParam_CMYK().colorChannelsControl().brightness(), 0.25f);
}

TEST_F(TemplatePage, DeleteAsksAndRemovesOnlyOnOk)
{
    Template_Write(Template_TwoChannels(), TemplateFolder() / "t1.json");
    RipParam_Template_Control* page = Open();
    ASSERT_TRUE(UiTestKit::pickItem(page->templateList(), L"t1"));
    const std::string loaded = Json_Of(page->colorTemplate());

    // Cancel and the box's own close button both have to count as a refusal.
    for (const wchar_t* button : {L"S52", L"MessageBoxUI_Close"})
    {
        std::wstring text;
        std::wstring title;
        templateTest_boxAnswer(button, &text, &title);
        ASSERT_TRUE(UiTestKit::click(page->deleteButton()));
        // The question names the chosen template in quotes, so the user sees which file would go.
        EXPECT_EQ(text, L"S104 S311 S441 \"t1\"?");
        EXPECT_EQ(title, L"Tips");
        EXPECT_TRUE(fs::exists(TemplateFolder() / "t1.json"));
    }
    templateTest_boxAnswer(L"S297");
    ASSERT_TRUE(UiTestKit::click(page->deleteButton()));
    EXPECT_FALSE(fs::exists(TemplateFolder() / "t1.json"));
    // The list is read again after the deletion and the name is gone from it.
    EXPECT_EQ(ListNames_Of(page->templateList()), Names{});
    // Only the file goes. What was loaded from it stays on the page, tabs included, and can be
    // saved again under a name.
    EXPECT_EQ(Json_Of(page->colorTemplate()), loaded);
    EXPECT_EQ(Tabs_Of(*page), (Names{L"CMYK", L"S1", L"S2"}));
}

TEST_F(TemplatePage, DeleteWithNothingChosenOrTheFileGoneAsksNothing)
{
    Template_Write(Template_TwoChannels(), TemplateFolder() / "t1.json");
    RipParam_Template_Control* page = Open();
    // Nothing is selected yet, so there is no name to ask about and the click has no effect.
    ASSERT_TRUE(UiTestKit::click(page->deleteButton()));
    ASSERT_TRUE(UiTestKit::pickItem(page->templateList(), L"t1"));
    // Removed behind the page's back: the list still shows the name while the file is gone.
    fs::remove(TemplateFolder() / "t1.json");
    ASSERT_TRUE(UiTestKit::click(page->deleteButton()));
    EXPECT_EQ(UiTestKit::modalsSeen().size(), 0u);
    // The stale name stays, since this path ends before the list is refreshed.
    EXPECT_EQ(ListNames_Of(page->templateList()), Names{L"t1"});
}

TEST_F(TemplatePage, ResetShowsTheDefaultsAndLeavesTheWorkingCopy)
{
    Template_Write(Template_TwoChannels(), DefaultFile());
    const std::string workingBytes = File_Read(DefaultFile());
    RipParam_Template_Control* page = Open();
    ASSERT_EQ(Tabs_Of(*page), (Names{L"CMYK", L"S1", L"S2"}));
    // No answer is queued, as Reset takes effect without asking.
    ASSERT_TRUE(UiTestKit::click(page->resetButton()));
    EXPECT_EQ(Tabs_Of(*page), Names{L"CMYK"});
    // The reference is a newly constructed template, so the test follows the defaults wherever
    // they are defined.
    EXPECT_EQ(Json_Of(page->colorTemplate()), Json_Of(Serialize_RipColorTemplate()));
    auto* cmyk = dynamic_cast<RipParam_CMYK_Control*>(page->currentPage());
    ASSERT_NE(cmyk, nullptr);
    EXPECT_DOUBLE_EQ(cmyk->m_brightness->actual_value(), 0.0);
    // Reset changes the page only. The defaults would reach the disk with the next edit, not
    // before.
    EXPECT_EQ(File_Read(DefaultFile()), workingBytes);
    // The next start brings the previous working copy back.
    RipParam_Template_Control* later = Open();
    // The second page is opened beside the first and reads the file anew, as a new start of the
    // program would.
    EXPECT_EQ(Tabs_Of(*later), (Names{L"CMYK", L"S1", L"S2"}));
}

TEST_F(TemplatePage, AddNamesByCountAndRemoveDropsTheLast)
{
    RipParam_Template_Control* page = Open();
    // Nothing to remove: nothing written.
    ASSERT_TRUE(UiTestKit::click(page->removeButton()));
    // With no channels there is no change, and so no write either.
    EXPECT_FALSE(fs::exists(DefaultFile()));

    ASSERT_TRUE(UiTestKit::click(page->addButton()));
    EXPECT_EQ(Tabs_Of(*page), (Names{L"CMYK", L"W1"}));
    // The new channel's tab is selected at once, ready for editing.
    EXPECT_EQ(SelectedTab_Of(*page), L"W1");
    EXPECT_NE(dynamic_cast<RipParam_SpotColor_Control*>(page->currentPage()), nullptr);
    ASSERT_TRUE(UiTestKit::click(page->addButton()));
    ASSERT_TRUE(UiTestKit::click(page->addButton()));
    EXPECT_EQ(Tabs_Of(*page), (Names{L"CMYK", L"W1", L"W2", L"W3"}));

    // With "W1" selected the last one goes, and CMYK is shown.
    ASSERT_TRUE(UiTestKit::click(page->tabItems()[1].second));
    ASSERT_TRUE(UiTestKit::click(page->removeButton()));
    EXPECT_EQ(Tabs_Of(*page), (Names{L"CMYK", L"W1", L"W2"}));
    // The selection moves to CMYK even though the tab that was selected, W1, still exists.
    EXPECT_EQ(SelectedTab_Of(*page), L"CMYK");
    EXPECT_NE(dynamic_cast<RipParam_CMYK_Control*>(page->currentPage()), nullptr);
    // Two channels are left, so the name W3 is given again. It is the count plus one and not a
    // number that keeps rising.
    ASSERT_TRUE(UiTestKit::click(page->addButton()));
    EXPECT_EQ(Tabs_Of(*page), (Names{L"CMYK", L"W1", L"W2", L"W3"}));
    // Each change was written at once.
    EXPECT_EQ(Template_Read(DefaultFile()).SpotColorChannelControl_list().size(), 3u);
}

TEST_F(TemplatePage, AWorkingCopyThatDoesNotReadLeavesTheDefaults)
{
    File_Write(DefaultFile(), "{ not json");
    // Has to come before Open, because the working copy is read, and its failure logged, while the
    // page opens.
    const CErrorLogMark errors;
    RipParam_Template_Control* page = Open();
    EXPECT_EQ(Json_Of(page->colorTemplate()), Json_Of(Serialize_RipColorTemplate()));
    EXPECT_EQ(Tabs_Of(*page), Names{L"CMYK"});
    EXPECT_TRUE(errors.Has("failure"));
}

// The working copy cannot be written (a folder in its place): "failure", the change stays on the page.
TEST_F(TemplatePage, AWorkingCopyThatCannotBeWrittenKeepsTheChange)
{
    // A folder under the file's name makes the write fail whatever rights the test runs with,
    // which a read-only file would not do for root.
    fs::create_directories(DefaultFile());
    RipParam_Template_Control* page = Open();
    // Marked after opening, so that only what the write logs is counted and not an error from
    // reading the folder.
    const CErrorLogMark errors;
    ASSERT_TRUE(UiTestKit::click(page->addButton()));
    EXPECT_TRUE(errors.Has("failure"));
    // The size is asserted before the tabs are compared: the change must be in the template itself
    // and not just on the screen.
    ASSERT_EQ(page->colorTemplate().SpotColorChannelControl_list().size(), 1u);
    EXPECT_EQ(Tabs_Of(*page), (Names{L"CMYK", L"W1"}));

    // The comma operator runs the click first and then asks for the current page, which by then is
    // the CMYK one. The click's own result is dropped, so a failed click is noticed by the null
    // check that follows.
    auto* cmyk = (UiTestKit::click(page->tabItems()[0].second), dynamic_cast<RipParam_CMYK_Control*>(page->currentPage()));
    ASSERT_NE(cmyk, nullptr);
    const RECT track = cmyk->m_contrast->slider_get()->GetPos();
    // The point is relative to the slider: the last pixel of its width, at half its height.
    ASSERT_TRUE(UiTestKit::clickAt(cmyk->m_contrast->slider_get(), POINT{track.right - track.left - 1, (track.bottom - track.top) / 2}));
    // The right end gives a contrast of about 1.0. The page's template takes it even though this
    // write fails as well.
    EXPECT_GT(page->colorTemplate().ripParam_CMYK().colorChannelsControl().contrast(), 0.9f);
    // The failed writes must not have replaced the folder with a file.
    EXPECT_TRUE(fs::is_directory(DefaultFile()));
}

TEST_F(TemplatePage, EachTabShowsItsSubPageAndRaisesOneSizeChange)
{
    Serialize_RipColorTemplate colorTemplate = Template_TwoChannels();
    std::vector<SSpotColorChannelControl> channels = colorTemplate.SpotColorChannelControl_list();
    SSpotColorChannelControl named;
    // Named like the first tab on purpose. If the page looked up its sub-page by the tab's text,
    // this channel would open the CMYK sliders; the last step below shows that it does not.
    named.name(L"CMYK");
    channels.push_back(named);
    colorTemplate.SpotColorChannelControl_list(channels, false);
    Template_Write(colorTemplate, DefaultFile());
    RipParam_Template_Control* page = Open();
    ASSERT_EQ(Tabs_Of(*page), (Names{L"CMYK", L"S1", L"S2", L"CMYK"}));
    // The first tab has the first-tab images, the others the tab images.
    EXPECT_NE(std::wstring(page->tabItems()[0].second->GetNormalImage()).find(L"Common/Option/bk_normal.png"), std::wstring::npos);
    // Looked for as a part of the string, since the image attribute may hold more than the path.
    EXPECT_NE(std::wstring(page->tabItems()[1].second->GetNormalImage()).find(L"bk_normal_R.png"), std::wstring::npos);
    // Options in one group exclude each other, which keeps a single tab selected.
    for (const auto& item : page->tabItems())
        EXPECT_EQ(std::wstring(item.second->GetGroup()), L"TabPage_RipParam_Template_Control");

    std::vector<int> heightsSeen;
    page->connect_RunAction([&heightsSeen](int action, RipParam_Template_Control* sender, void* param) {
        EXPECT_EQ(action, 2);
        EXPECT_EQ(param, nullptr);
        // The height is taken inside the handler, to show that the page already has its new size
        // when it reports the change.
        heightsSeen.push_back(sender->GetFixedHeight());
        return true;
    });
    // Tab 0 is selected at the start, so each of these steps moves to a different tab and must be
    // a real change.
    const struct
    {
        size_t tab;
        bool cmyk;
    } steps[] = {{1, false}, {0, true}, {2, false}, {3, true}};
    for (const auto& step : steps)
    {
        heightsSeen.clear();
        ASSERT_TRUE(UiTestKit::click(page->tabItems()[step.tab].second));
        EXPECT_EQ(dynamic_cast<RipParam_CMYK_Control*>(page->currentPage()) != nullptr, step.cmyk) << step.tab;
        ASSERT_EQ(heightsSeen.size(), 1u) << step.tab;
        // Equal to the height after the click, so the page does not resize again once it has
        // reported.
        EXPECT_EQ(heightsSeen[0], page->GetFixedHeight());
        // The page must be at least as tall as the sub-page it holds, otherwise the lower controls
        // would be cut off.
        EXPECT_GE(page->GetFixedHeight(), page->currentPage()->GetFixedHeight());
    }
}

TEST_F(TemplatePage, CalibrationItemSixteenShowsThePage)
{
    GC_Helper::Is_Emulate_Debug_Set(true);
    // A window of its own, larger than a single page needs, because the whole calibration page is
    // shown in it.
    UiTestKit::HostWindow window(1600, 900);
    window.show();
    auto* calibration = new Calibration_Control(window.pmp());
    ASSERT_TRUE(calibration->Initialize());
    window.add(calibration);
    UiTestKit::pump();
    // The button is found by its shown text, local string 442, and not by its position among the
    // items.
    DuiLib::COptionUI* button = UiTestKit::find<DuiLib::COptionUI>(calibration, L"S442");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(UiTestKit::click(button));
    // Exactly one child: the chosen page fills the content area and nothing else is left in it.
    ASSERT_EQ(calibration->contentArea()->GetCount(), 1);
    auto* page = dynamic_cast<RipParam_Template_Control*>(calibration->contentArea()->GetItemAt(0));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Tabs_Of(*page), Names{L"CMYK"});
    UiTestKit::expectGeometryValid(window.root());
}

TEST_F(TemplatePage, TreesAndShots)
{
    // Each tree is taken from a page made anew, so the working copy on disk at that moment decides
    // what it shows. That is why the files are written between the calls.
    const auto make = [](DuiLib::CPaintManagerUI& pm) { return new RipParam_Template_Control(&pm); };
    EXPECT_UI_TREE_GOLDEN("RipParam_Template_Control_defaults", make);

    Serialize_RipColorTemplate cleared;
    cleared.ripParam_CMYK().gamma_global_enable(false);
    Template_Write(cleared, DefaultFile());
    EXPECT_UI_TREE_GOLDEN("RipParam_Template_Control_switch_cleared", make);
    {
        // Confined to this block, so it has ended before the next tree is compared.
        const UiTestKit::WordsShown words;
        RipParam_Template_Control* page = Open();
        UiTestKit::expectGeometryValid(m_host.root());
        UiTestKit::shot(m_host.hwnd(), "RipParam_Template_Control", "switch_cleared");
        // Removed so that the last shot does not show two pages in one window.
        m_host.root()->Remove(page);
    }

    Serialize_RipColorTemplate two;
    SSpotColorChannelControl channel;
    channel.name(L"W1");
    // The list takes a copy of the channel, so renaming the same object to W2 afterwards leaves
    // the first entry as W1.
    std::vector<SSpotColorChannelControl> channels{channel};
    channel.name(L"W2");
    channels.push_back(channel);
    two.SpotColorChannelControl_list(channels, false);
    Template_Write(two, DefaultFile());
    EXPECT_UI_TREE_GOLDEN("RipParam_Template_Control_W2", make, [](DuiLib::CControlUI* control) {
        auto* page = dynamic_cast<RipParam_Template_Control*>(control);
        // Item 2 is the second channel, since CMYK is item 0.
        ASSERT_TRUE(UiTestKit::click(page->tabItems()[2].second));
    });
    const UiTestKit::WordsShown words;
    RipParam_Template_Control* page = Open();
    ASSERT_TRUE(UiTestKit::click(page->tabItems()[2].second));
    UiTestKit::expectGeometryValid(m_host.root());
    UiTestKit::shot(m_host.hwnd(), "RipParam_Template_Control", "W2");
}
