// The RIP library settings page against the stand-in RIP library: the driver files of the driver
// folder, the modes the library reports for the chosen driver, and the mode that the resolution, ink
// and paper selections pick, each choice stored in the RIP launch record at once.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CC_LocalString.h"
#include "CSerialize_BasicConfig.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "FileHelper.h"
#include "GCSerialize_Base.h"
#include "GC_Helper.h"
#include "Glendrow.h"
#include "SStelvarRipParam.h"
#include "SettingsTestSupport.h"
#include "StandInRipControl.h"
#include "StelvarRip_Control.h"
#include "StringUtils.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

namespace fs = std::filesystem;
using settingstest::CErrorLogMark;
using settingstest::File_Write;
using Texts = std::vector<std::wstring>;

namespace
{
// The two modes differ in resolution, id and name but share ink CMYK and paper PP. A page fed with
// this answer therefore lists two resolutions, one ink and one paper beside the empty item.
const char* const stelvarTest_twoModes =
    R"({"result":0,"name":"Tinte","modes":[{"dpi":"720","id":1,"ink":"CMYK","name":"m1","paper":"PP"},)"
    R"({"dpi":"1440","id":2,"ink":"CMYK","name":"m2","paper":"PP"}]})";

// Keeps the order of the combo, so a comparison checks order and duplicates as well as content. A
// combo without items gives an empty vector, which is not equal to Texts{L""}, the list with one
// blank item.
Texts stelvarTest_items(DuiLib::CComboUI* combo)
{
    Texts items;
    for (int i = 0; i < combo->GetCount(); ++i)
        items.push_back(combo->GetItemText(i).str());
    return items;
}

// m_control comes out of the library behind m_library, so it may be used only between
// StandIn_Install and the dlclose in TearDown. Both stay null in tests that install nothing.
class StelvarRipPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CSerialize_LocalString::IdText_Set(true);
        m_folder = FileHelper::fs_path(BLW_Helper::StartFolder_Get()) / "Treiber";
        // Emptied first so that files of an earlier test cannot show up in a driver list.
        // remove_all on a path that does not exist is no error.
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        // The folder path is a static setting that outlives the fixture. It has to be set before a
        // page is opened and is cleared again in TearDown.
        SStelvarRipParam::driver_file_folder_path_Set(FileHelper::wide_path_get(m_folder));
        m_host.show();
    }
    void TearDown() override
    {
        // The order matters: the uninitialize runs before the count of outstanding items is
        // checked, and the library is closed last, because m_control must not be called once its
        // code may be unmapped.
        EXPECT_TRUE(Glendrow::UnInitialize());
        // Cleared here as well as in the tests, since a failing ASSERT leaves a test before its
        // own clearing call and the refusal would reach the next test.
        wendlecot_test::RecordSet_Refuse("");
        SStelvarRipParam::driver_file_folder_path_Set(L"");
        CSerialize_LocalString::IdText_Set(false);
        if (m_control)
        {
            EXPECT_EQ(m_control->Outstanding(), 0);
        }
        if (m_library)
            ::dlclose(m_library);
    }
    // The stand-in library in the driver folder, as the wrapper loads it.
    void StandIn_Install()
    {
        const fs::path installed = m_folder / "stvrip.so";
        fs::copy_file(STANDIN_RIP_FULL, installed, fs::copy_options::overwrite_existing);
        // Opens the installed copy and not the file it was copied from. The loader hands out one
        // instance per file, so the control object found here acts on the same library state as a
        // wrapper that opens the same path.
        m_library = ::dlopen(installed.c_str(), RTLD_NOW | RTLD_LOCAL);
        // An ASSERT in a helper returns from the helper only. Callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE so that the test stops too and does not go on with a null
        // m_control.
        ASSERT_NE(m_library, nullptr) << ::dlerror();
        auto* control = reinterpret_cast<StandInRip_ControlFunction*>(::dlsym(m_library, StandInRip_ControlName));
        ASSERT_NE(control, nullptr);
        m_control = control();
        m_control->Reset();
    }
    // The texts are passed on unparsed, so a test can also give one that is no JSON.
    // StandIn_Install has to come first, because m_control is used without a check.
    void Answers(const std::vector<std::string>& texts)
    {
        std::vector<SStandInRipAnswer> answers;
        for (const std::string& text : texts)
            answers.push_back({.kind = SStandInRipAnswer::EKind::Text, .text = text, .lengthGiven = 0});
        m_control->Answers_Add(answers);
    }
    // Driver files, the one stored with the mode id.
    void Drivers(const std::vector<std::string>& files, const std::wstring& stored, int modeId)
    {
        // An empty list writes no file, so a later call can change just the record, as Drivers({},
        // L"d.prs", 9) does while d.prs stays in the folder.
        for (const std::string& file : files)
            File_Write(m_folder / file, "driver");
        // Starts from the stored record and changes two members, which leaves its other members as
        // they were.
        SStelvarRipParam record = GC_Helper::BasicConfig().stelvarRipParam();
        record.driver_file_name(stored);
        record.modeId(modeId);
        ASSERT_TRUE(GC_Helper::BasicConfig().stelvarRipParam(record, true));
    }
    // Returns a copy taken at the time of the call, so a value kept from before an action can be
    // compared afterwards. It reads the live configuration; a test that wants the saved state
    // calls reloadSettings first.
    static SStelvarRipParam Stored() { return GC_Helper::BasicConfig().stelvarRipParam(); }
    StelvarRip_Control* Open()
    {
        // The record and the library's answers must be in place before this call, since the page
        // takes them up while it is made. A test that opens several pages removes the earlier one
        // from the root.
        auto* page = new StelvarRip_Control(m_host.pmp());
        m_host.add(page);
        UiTestKit::pump();
        return page;
    }

    // Declared before the window, so it is destroyed after it and the window's pages never outlive
    // the machine they were made on.
    UiTestKit::UiMachine m_machine{"usb3-default"};
    UiTestKit::HostWindow m_host{1024, 768};
    fs::path m_folder;
    void* m_library = nullptr;
    IStandInRipControl* m_control = nullptr;
};
} // namespace

TEST_F(StelvarRipPage, TheExtensionIsTheStandardPathLibrarys)
{
    // The extension keeps its case and starts at the last dot of the file name, so a.x.PRS gives
    // .PRS and a dot in a folder name does not count. A name that is only a leading dot and text
    // has none, a trailing dot gives ".", and a colon ends the extension as in a stream name.
    const struct
    {
        const wchar_t* path;
        const wchar_t* extension;
    } cases[] = {{L"/d/a.prs", L".prs"}, {L"C:\\d\\a.x.PRS", L".PRS"}, {L"a.prs:stream", L".prs"}, {L"/d/.prs", L""},
                 {L"/d/..", L""},        {L"/d/.", L""},                {L"/d.x/noext", L""},        {L"a.", L"."}};
    for (const auto& c : cases)
        EXPECT_EQ(StelvarRip_Control::Extension_Of(c.path), c.extension) << StringUtils::wstring_2_string(c.path);
}

TEST_F(StelvarRipPage, ListsTheDriverFilesOfItsFolder)
{
    ASSERT_NO_FATAL_FAILURE(StandIn_Install());
    // Three of the six names qualify. The match ignores case (a.PRS) and looks at the last
    // extension (d.x.prs yes, c.prs.bak no); .prs has no extension at all, and sub/e.prs lies in a
    // subfolder, which is not searched.
    ASSERT_NO_FATAL_FAILURE(Drivers({"a.PRS", "b.prs", ".prs", "c.prs.bak", "d.x.prs", "sub/e.prs"}, L"", 5));
    StelvarRip_Control* page = Open();
    EXPECT_EQ(stelvarTest_items(page->m_driver_file_Control), (Texts{L"a.PRS", L"b.prs", L"d.x.prs"}));
    // No driver chosen: no query, the lists hold the empty item only.
    EXPECT_EQ(m_control->Calls(), 0);
    for (ComboUI_Custom* combo : {page->m_dpi_Control, page->m_ink_Control, page->m_paper_Control})
        EXPECT_EQ(stelvarTest_items(combo), Texts{L""});
}

TEST_F(StelvarRipPage, AnEmptyFolderGivesEmptyLists)
{
    StelvarRip_Control* page = Open();
    // The driver list has no blank item, while the three selection lists keep one even when there
    // is nothing to choose. No library is installed in this test, so the page must come up without
    // one.
    EXPECT_EQ(stelvarTest_items(page->m_driver_file_Control), Texts{});
    for (ComboUI_Custom* combo : {page->m_dpi_Control, page->m_ink_Control, page->m_paper_Control})
        EXPECT_EQ(stelvarTest_items(combo), Texts{L""});
    EXPECT_EQ(page->m_mode_name_Control->GetText().str(), L"");
    UiTestKit::expectGeometryValid(m_host.root());
}

TEST_F(StelvarRipPage, AMissingFolderLeavesThePageEmpty)
{
    ASSERT_NO_FATAL_FAILURE(Drivers({}, L"a.prs", 3));
    // Removed after the record names a.prs, so the page meets a stored driver whose whole folder
    // is gone.
    fs::remove_all(m_folder);
    const SStelvarRipParam before = Stored();
    // Made before the page, because the failure is logged while the page is being built.
    const CErrorLogMark errors;
    StelvarRip_Control* page = Open();
    EXPECT_EQ(page->GetCount(), 0);
    EXPECT_EQ(page->m_driver_file_Control, nullptr);
    // Asking again fails again: a page that could not be built reports false and stays without
    // controls.
    EXPECT_FALSE(page->Initialize());
    EXPECT_TRUE(errors.Has("failure"));
    // Reloading before the comparison shows that the saved record still holds a.prs and mode 3,
    // not just the copy in memory.
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_EQ(Stored(), before);
}

TEST_F(StelvarRipPage, TheStoredModeIsShownOrReplacedByTheFirst)
{
    ASSERT_NO_FATAL_FAILURE(StandIn_Install());
    {
        SCOPED_TRACE("a driver without modes");
        ASSERT_NO_FATAL_FAILURE(Drivers({"d.prs"}, L"d.prs", 5));
        Answers({R"({"result":0,"name":"Leer"})"});
        StelvarRip_Control* page = Open();
        EXPECT_EQ(page->m_result_name_Control->GetText().str(), L"Leer");
        for (ComboUI_Custom* combo : {page->m_dpi_Control, page->m_ink_Control, page->m_paper_Control})
            EXPECT_EQ(stelvarTest_items(combo), Texts{L""});
        EXPECT_EQ(page->m_mode_name_Control->GetText().str(), L"");
        // There is no first mode to fall back on, so the stored id 5 stays although the driver
        // lacks it.
        EXPECT_EQ(Stored().modeId(), 5);
        // The library was asked about the folder's file.
        ASSERT_EQ(m_control->Commands().size(), 1u);
        // Compared as a whole text, so the order of the keys counts. The record holds the bare
        // file name, while the library gets the full path.
        EXPECT_EQ(m_control->Commands()[0],
                  R"({"command":"queryMode","prs":")" + StringUtils::wstring_2_string(FileHelper::wide_path_get(m_folder / "d.prs")) + R"("})");
        m_host.root()->Remove(page);
    }
    {
        SCOPED_TRACE("a stored mode the driver lacks");
        ASSERT_NO_FATAL_FAILURE(Drivers({}, L"d.prs", 9));
        Answers({stelvarTest_twoModes});
        StelvarRip_Control* page = Open();
        // Id 9 is neither 1 nor 2, so the first mode of the answer is taken and its id 1 is stored
        // by opening the page alone.
        EXPECT_EQ(Stored().modeId(), 1);
        EXPECT_EQ(page->m_mode_name_Control->GetText().str(), L"m1");
        EXPECT_EQ(stelvarTest_items(page->m_dpi_Control), (Texts{L"", L"720", L"1440"}));
        // CMYK stands in both modes but is listed once.
        EXPECT_EQ(stelvarTest_items(page->m_ink_Control), (Texts{L"", L"CMYK"}));
        for (ComboUI_Custom* combo : {page->m_dpi_Control, page->m_ink_Control, page->m_paper_Control})
            EXPECT_EQ(combo->GetCurSel(), -1);
        m_host.root()->Remove(page);
    }
    {
        SCOPED_TRACE("a stored mode the driver has");
        ASSERT_NO_FATAL_FAILURE(Drivers({}, L"d.prs", 2));
        Answers({stelvarTest_twoModes});
        // Nothing is stored: a store would fail and say so.
        wendlecot_test::RecordSet_Refuse("SStelvarRipParam");
        const CErrorLogMark errors;
        StelvarRip_Control* page = Open();
        wendlecot_test::RecordSet_Refuse("");
        EXPECT_FALSE(errors.Has("failure"));
        // The second mode is shown, so the page looks the stored id up and does not just take the
        // first; the three selections follow that mode.
        EXPECT_EQ(page->m_mode_name_Control->GetText().str(), L"m2");
        EXPECT_EQ(DUI_Helper::comboBox_2_str_itemText(page->m_dpi_Control), L"1440");
        EXPECT_EQ(DUI_Helper::comboBox_2_str_itemText(page->m_ink_Control), L"CMYK");
        EXPECT_EQ(DUI_Helper::comboBox_2_str_itemText(page->m_paper_Control), L"PP");
        m_host.root()->Remove(page);
    }
}

TEST_F(StelvarRipPage, TheSelectionsPickTheFirstModeThatFits)
{
    ASSERT_NO_FATAL_FAILURE(StandIn_Install());
    ASSERT_NO_FATAL_FAILURE(Drivers({"d.prs"}, L"d.prs", 2));
    Answers({R"({"result":0,"name":"Tinte","modes":[)"
             R"({"dpi":"720","id":1,"ink":"CMYK","name":"m1","paper":"PP"},)"
             R"({"dpi":"1440","id":2,"ink":"CMYKW","name":"m2","paper":"PP"},)"
             R"({"dpi":"1440","id":3,"ink":"CMYKW","name":"m3","paper":"PP"}]})"});
    StelvarRip_Control* page = Open();
    ASSERT_EQ(page->m_mode_name_Control->GetText().str(), L"m2");

    // Every selection empty: any value fits, the first mode wins.
    for (ComboUI_Custom* combo : {page->m_dpi_Control, page->m_ink_Control, page->m_paper_Control})
        ASSERT_TRUE(UiTestKit::pickItem(combo, 0));
    // The loop starts from mode 2. With the resolution blank, CMYKW and PP still give mode 2; with
    // the ink blank too, PP alone gives mode 1, which stays when the paper goes blank as well.
    EXPECT_EQ(page->m_mode_name_Control->GetText().str(), L"m1");
    EXPECT_EQ(Stored().modeId(), 1);
    // Modes 2 and 3 are alike: the earlier one.
    ASSERT_TRUE(UiTestKit::pickItem(page->m_dpi_Control, L"1440"));
    EXPECT_EQ(page->m_mode_name_Control->GetText().str(), L"m2");
    EXPECT_EQ(Stored().modeId(), 2);
    // 720 with CMYKW: no mode; the name goes, the id stays.
    ASSERT_TRUE(UiTestKit::pickItem(page->m_ink_Control, L"CMYKW"));
    // The ink has to be picked first. CMYKW with 1440 still fits mode 2, whereas 720 with a blank
    // ink would fit mode 1 and store id 1, and the id checked below would be another one.
    ASSERT_TRUE(UiTestKit::pickItem(page->m_dpi_Control, L"720"));
    EXPECT_EQ(page->m_mode_name_Control->GetText().str(), L"");
    EXPECT_EQ(Stored().modeId(), 2);
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_EQ(Stored().modeId(), 2);
}

TEST_F(StelvarRipPage, ADriverPickStoresItsNameAndShowsItsModes)
{
    ASSERT_NO_FATAL_FAILURE(StandIn_Install());
    ASSERT_NO_FATAL_FAILURE(Drivers({"a.prs", "b.prs", "c.prs"}, L"a.prs", 1));
    Answers({stelvarTest_twoModes});
    // The same page serves all blocks below, so each starts from the record and the lists the one
    // before it left.
    StelvarRip_Control* page = Open();
    ASSERT_EQ(page->m_result_name_Control->GetText().str(), L"Tinte");

    {
        SCOPED_TRACE("an answer that does not read");
        Answers({"not json"});
        const CErrorLogMark errors;
        ASSERT_TRUE(UiTestKit::pickItem(page->m_driver_file_Control, L"b.prs"));
        EXPECT_TRUE(errors.Has("failure"));
        // The name is stored although the answer cannot be read. The page keeps the earlier
        // driver's result name and its two modes, so record and lists belong to different drivers
        // here.
        EXPECT_EQ(Stored().driver_file_name(), L"b.prs");
        EXPECT_EQ(page->m_result_name_Control->GetText().str(), L"Tinte");
        EXPECT_EQ(stelvarTest_items(page->m_dpi_Control), (Texts{L"", L"720", L"1440"}));
        EXPECT_EQ(page->modes().size(), 2u);
    }
    {
        SCOPED_TRACE("a driver file removed meanwhile");
        // Deleted after the page filled its list, so c.prs can still be picked.
        fs::remove(m_folder / "c.prs");
        const int calls = m_control->Calls();
        ASSERT_TRUE(UiTestKit::pickItem(page->m_driver_file_Control, L"c.prs"));
        EXPECT_EQ(Stored().driver_file_name(), L"c.prs");
        // Compared with the count taken before the pick: a file that is not there leads to no
        // query, and the shown mode stays.
        EXPECT_EQ(m_control->Calls(), calls);
        EXPECT_EQ(page->m_mode_name_Control->GetText().str(), L"m1");
    }
    {
        SCOPED_TRACE("the store refused");
        wendlecot_test::RecordSet_Refuse("SStelvarRipParam");
        const CErrorLogMark errors;
        ASSERT_TRUE(UiTestKit::pickItem(page->m_driver_file_Control, L"a.prs"));
        EXPECT_TRUE(errors.Has("failure"));
        // The combo keeps what the operator picked, a.prs, while the record still says c.prs from
        // the block before.
        EXPECT_EQ(DUI_Helper::comboBox_2_str_itemText(page->m_driver_file_Control), L"a.prs");
        wendlecot_test::RecordSet_Refuse("");
        EXPECT_EQ(Stored().driver_file_name(), L"c.prs");
    }
    {
        SCOPED_TRACE("another driver's modes");
        Answers({R"({"result":0,"name":"Zwei","modes":[{"dpi":"360","id":7,"ink":"K","name":"m7","paper":"Film"}]})"});
        ASSERT_TRUE(UiTestKit::pickItem(page->m_driver_file_Control, L"b.prs"));
        EXPECT_EQ(page->m_result_name_Control->GetText().str(), L"Zwei");
        EXPECT_EQ(stelvarTest_items(page->m_paper_Control), (Texts{L"", L"Film"}));
        EXPECT_EQ(page->m_mode_name_Control->GetText().str(), L"m7");
        // The stored id 1 is not among the new driver's modes, so its first mode is stored. The
        // lists are replaced, not extended: Film is the only paper left.
        EXPECT_EQ(Stored().modeId(), 7);
    }
}

TEST_F(StelvarRipPage, TreesAndShots)
{
    const auto make = [](DuiLib::CPaintManagerUI& pm) { return new StelvarRip_Control(&pm); };
    {
        // The empty page: no driver folder.
        fs::remove_all(m_folder);
        EXPECT_UI_TREE_GOLDEN("StelvarRip_Control_empty", make);
        const UiTestKit::WordsShown words;
        StelvarRip_Control* page = Open();
        UiTestKit::shot(m_host.hwnd(), "StelvarRip_Control", "empty");
        m_host.root()->Remove(page);
        // Needed before StandIn_Install, which copies the library into this folder.
        fs::create_directories(m_folder);
    }
    ASSERT_NO_FATAL_FAILURE(StandIn_Install());
    ASSERT_NO_FATAL_FAILURE(Drivers({"d.prs"}, L"d.prs", 2));
    // More than one answer is queued because the tree check makes a page of its own through the
    // factory and Open makes another, and each asks the library about the stored driver.
    Answers({R"({"result":0,"name":"Leer"})", R"({"result":0,"name":"Leer"})", R"({"result":0,"name":"Leer"})"});
    EXPECT_UI_TREE_GOLDEN("StelvarRip_Control_without_modes", make);
    {
        const UiTestKit::WordsShown words;
        StelvarRip_Control* page = Open();
        UiTestKit::expectGeometryValid(m_host.root());
        UiTestKit::shot(m_host.hwnd(), "StelvarRip_Control", "without_modes");
        m_host.root()->Remove(page);
    }
    Answers({stelvarTest_twoModes, stelvarTest_twoModes, stelvarTest_twoModes});
    EXPECT_UI_TREE_GOLDEN("StelvarRip_Control_modes", make);
    const UiTestKit::WordsShown words;
    // The page is left on the host and goes with the window when the fixture ends.
    Open();
    UiTestKit::expectGeometryValid(m_host.root());
    UiTestKit::shot(m_host.hwnd(), "StelvarRip_Control", "modes");
}
