// The main windows' entries for developers and service staff: the Debug and Test menus, the settings
// file tools on a tree below the test's folder, the generated RIP file and the merge windows.
#include <gtest/gtest.h>

#include <QMenuBar>

#include <boost/filesystem.hpp>

#include <fstream>
#include <iterator>
#include <string>

#include "CRipFileProducer_Data.h"
#include "CSerialize_DPConfig.h"
#include "GC_Helper.h"
#include "LocalStringEarlierMap.h"
#include "MainWindowCommandsTest.h"
#include "SettingsTestSupport.h"
#include "Tessaline.h"

namespace
{
namespace MainWindowDevTools_fs = boost::filesystem;
using mainwindowcommands::CCommandsTest;

void MainWindowDevTools_Write(const MainWindowDevTools_fs::path& path, const std::string& bytes)
{
    MainWindowDevTools_fs::create_directories(path.parent_path());
    std::ofstream(path.string(), std::ios::binary) << bytes;
}

std::string MainWindowDevTools_Read(const MainWindowDevTools_fs::path& path)
{
    std::ifstream in(path.string(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::string MainWindowDevTools_Bom = "\xEF\xBB\xBF";

class MainWindowDevTools : public CCommandsTest
{
protected:
    void SetUp() override
    {
        CCommandsTest::SetUp();
        m_tree = MainWindowDevTools_fs::current_path() / "tree";
        m_reference = MainWindowDevTools_fs::current_path() / "reference" / "PreviewFilePath.xml";
    }
    void TearDown() override
    {
        MainWnd_Base::ConfigFileTools_Override({});
        MainWnd_Base::GenerateRipFile_Path_Override({});
        CRipFileProducer_Data::Height_Test_Set(0);
        CCommandsTest::TearDown();
    }
    void Tools_Here()
    {
        MainWnd_Base::ConfigFileTools_Override({m_reference.string(), m_tree.string(), m_tree.string()});
    }
    MainWindowDevTools_fs::path m_tree;
    MainWindowDevTools_fs::path m_reference;
};

class MainWindowDevToolsBoth : public MainWindowDevTools
{
};

// Without debug emulation there is no Test menu and no Test action; the Debug menu follows the stored
// debug flag and its three actions exist either way.
TEST_F(MainWindowDevTools, TheTestMenuNeedsDebugEmulationAndDebugFollowsTheFlag)
{
    GC_Helper::Is_Emulate_Debug_Set(false);
    SDPConfig_Common2 common = GC_Helper::DPConfig().CommonData_2();
    common.IsDebugMode = false;
    ASSERT_TRUE(GC_Helper::DPConfig().CommonData_2_Set(common, true));
    Tolvar_MainApp* window = makeApp();
    EXPECT_EQ(menu("m_menu_Test"), nullptr);
    EXPECT_EQ(action("m_action_Test_1"), nullptr);
    EXPECT_EQ(action("m_action_MaskData_Clear"), nullptr);
    ASSERT_NE(menu("m_menu_Debug"), nullptr);
    EXPECT_FALSE(menu("m_menu_Debug")->menuAction()->isVisible());
    for (const char* name : {"m_action_ConfigTool", "m_action_Register", "m_action_Debug_Test_1"})
        EXPECT_NE(action(name), nullptr) << name;
    // The hot-parameter bar's switch shows it.
    window->ImportantSettingControl_signal_IsDebugMode_Changed(true);
    EXPECT_TRUE(menu("m_menu_Debug")->menuAction()->isVisible());

    common.IsDebugMode = true;
    ASSERT_TRUE(GC_Helper::DPConfig().CommonData_2_Set(common, true));
    makeApp();
    EXPECT_TRUE(menu("m_menu_Debug")->menuAction()->isVisible());
}

// The second window makes the Test actions but "MaskData_Clear"; its "Test_1" calls the device
// layer's test and succeeds, where the full window's scans a folder that is not there and fails
// quietly.
TEST_F(MainWindowDevTools, EachWindowHasItsOwnTest1)
{
    GC_Helper::Is_Emulate_Debug_Set(true);
    MainWnd_Base* window = make(mainwindowcommands::EVariant::Window);
    GC_Helper::Is_Emulate_Debug_Set(false);
    EXPECT_NE(action("m_action_Test_1"), nullptr);
    EXPECT_EQ(action("m_action_MaskData_Clear"), nullptr);
    EXPECT_TRUE(window->m_action_Test_1_triggered());

    window = makeApp();
    const settingstest::CErrorLogMark errors;
    EXPECT_FALSE(window->m_action_Test_1_triggered());
    EXPECT_TRUE(errors.Has("failure: the folder is not read")) << errors.Text();
    EXPECT_TRUE(UiTestKit::modalsSeen().empty());
}

// "Test_2" builds the mask, copies it into a band and frees both; the mask clean-up succeeds.
TEST_P(MainWindowDevToolsBoth, TheMaskTestsSucceed)
{
    MainWnd_Base* window = make();
    const settingstest::CErrorLogMark errors;
    EXPECT_TRUE(window->m_action_Test_2_triggered());
    EXPECT_FALSE(errors.Has("failure")) << errors.Text();
    if (GetParam() == mainwindowcommands::EVariant::App)
    {
        // The job parameters are the stack's; here they are made for the test.
        ASSERT_TRUE(Tessaline::Initialize());
        EXPECT_TRUE(static_cast<Tolvar_MainApp*>(window)->m_action_MaskData_Clear_triggered());
        EXPECT_TRUE(Tessaline::UnInitialize());
    }
}

// "Copy Config File": a missing folder gives the failure box and changes nothing.
TEST_P(MainWindowDevToolsBoth, CopyingIntoAMissingFolderShowsTheFailureBox)
{
    Tools_Here();
    MainWindowDevTools_Write(m_reference, "reference");
    MainWnd_Base* window = make();
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
    EXPECT_FALSE(window->m_action_CopyConfigFile_triggered());
    EXPECT_EQ(UiTestKit::modalsPending(), 0u);
    EXPECT_FALSE(MainWindowDevTools_fs::exists(m_tree));
}

// Names match whatever their letter case, in every sub-folder; other names and a folder of the
// matching name are left alone; the success box ends the walk.
TEST_P(MainWindowDevToolsBoth, CopyingReplacesEveryCopyWhateverItsCase)
{
    Tools_Here();
    MainWindowDevTools_Write(m_reference, "reference");
    MainWindowDevTools_Write(m_tree / "PreviewFilePath.xml", "old 1");
    MainWindowDevTools_Write(m_tree / "a" / "b" / "previewfilepath.XML", "old 2");
    MainWindowDevTools_Write(m_tree / "a" / "Other.xml", "other");
    MainWindowDevTools_Write(m_tree / "c" / "PreviewFilePath.xml" / "inner.txt", "inner");
    MainWnd_Base* window = make();
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
    EXPECT_TRUE(window->m_action_CopyConfigFile_triggered());
    EXPECT_EQ(MainWindowDevTools_Read(m_tree / "PreviewFilePath.xml"), "reference");
    EXPECT_EQ(MainWindowDevTools_Read(m_tree / "a" / "b" / "previewfilepath.XML"), "reference");
    EXPECT_EQ(MainWindowDevTools_Read(m_tree / "a" / "Other.xml"), "other");
    EXPECT_TRUE(MainWindowDevTools_fs::is_directory(m_tree / "c" / "PreviewFilePath.xml"));
    EXPECT_EQ(MainWindowDevTools_Read(m_tree / "c" / "PreviewFilePath.xml" / "inner.txt"), "inner");
}

// An unreadable reference leaves every found file as it was, logs one error per match and still ends
// with the success box.
TEST_F(MainWindowDevTools, AnUnreadableReferenceLeavesTheFoundFiles)
{
    Tools_Here();
    MainWindowDevTools_Write(m_tree / "PreviewFilePath.xml", "old 1");
    MainWindowDevTools_Write(m_tree / "a" / "PREVIEWFILEPATH.xml", "old 2");
    MainWnd_Base* window = makeApp();
    const settingstest::CErrorLogMark errors;
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
    EXPECT_TRUE(window->m_action_CopyConfigFile_triggered());
    EXPECT_EQ(MainWindowDevTools_Read(m_tree / "PreviewFilePath.xml"), "old 1");
    EXPECT_EQ(MainWindowDevTools_Read(m_tree / "a" / "PREVIEWFILEPATH.xml"), "old 2");
    EXPECT_EQ(errors.Count("copy_file"), 2u) << errors.Text();
    // No half-made copy is left beside them.
    size_t entries = 0;
    for (MainWindowDevTools_fs::recursive_directory_iterator it(m_tree), end; it != end; ++it)
        ++entries;
    EXPECT_EQ(entries, 3u);
}

// "Delete UTF8 Flag": only a leading byte-order mark of an XML file (any letter case of ".xml") goes,
// exactly three bytes, once; short files and other extensions stay; no box in any case.
TEST_P(MainWindowDevToolsBoth, StrippingTheByteOrderMarkTouchesOnlyXmlFilesThatStartWithIt)
{
    Tools_Here();
    const std::string body = "<?xml version=\"1.0\"?><a/>";
    struct SCase
    {
        const char* file;
        std::string content;
        std::string after;
    };
    const SCase cases[] = {
        {"plain.xml", body, body},
        {"marked.xml", MainWindowDevTools_Bom + body, body},
        {"sub/upper.XML", MainWindowDevTools_Bom + body, body},
        {"short.xml", "\xEF\xBB", "\xEF\xBB"},
        {"only.xml", MainWindowDevTools_Bom, ""},
        {"other.xmlx", MainWindowDevTools_Bom + body, MainWindowDevTools_Bom + body},
        {"text.txt", MainWindowDevTools_Bom + body, MainWindowDevTools_Bom + body},
    };
    for (const SCase& c : cases)
        MainWindowDevTools_Write(m_tree / c.file, c.content);
    MainWnd_Base* window = make();
    for (int run = 0; run < 2; ++run)
    {
        window->m_action_DeleteUTF8Flag_triggered();
        for (const SCase& c : cases)
            EXPECT_EQ(MainWindowDevTools_Read(m_tree / c.file), c.after) << c.file << " run " << run;
    }
    EXPECT_TRUE(UiTestKit::modalsSeen().empty());
    // A missing folder: nothing, silently.
    MainWnd_Base::ConfigFileTools_Override({m_reference.string(), m_tree.string(), (m_tree / "none").string()});
    window->m_action_DeleteUTF8Flag_triggered();
    EXPECT_TRUE(UiTestKit::modalsSeen().empty());
}

// An XML file that cannot be read ends the tool with a logged failure.
TEST_F(MainWindowDevTools, AnUnreadableXmlFileEndsTheTool)
{
    Tools_Here();
    MainWindowDevTools_fs::create_directories(m_tree);
    MainWindowDevTools_fs::create_symlink(m_tree / "gone", m_tree / "dangling.xml");
    MainWnd_Base* window = makeApp();
    const settingstest::CErrorLogMark errors;
    window->m_action_DeleteUTF8Flag_triggered();
    EXPECT_TRUE(errors.Has("dangling.xml is not read")) << errors.Text();
    EXPECT_TRUE(UiTestKit::modalsSeen().empty());
}

// "Generate Rip File" into a folder that is not there: the producer ends without a file, and the
// entry says so (failure box, false, logged) instead of the success box.
TEST_P(MainWindowDevToolsBoth, GeneratingARipFileThatCannotBeWrittenShowsTheFailureBox)
{
    CRipFileProducer_Data::Height_Test_Set(64);
    const MainWindowDevTools_fs::path file = MainWindowDevTools_fs::current_path() / "missing" / "Test.prn";
    MainWnd_Base::GenerateRipFile_Path_Override(file.wstring());
    MainWnd_Base* window = make();
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
    const settingstest::CErrorLogMark errors;
    EXPECT_FALSE(window->m_action_generateRipFile_triggered());
    ASSERT_EQ(UiTestKit::modalsSeen().size(), 1u);
    EXPECT_EQ(UiTestKit::modalsSeen()[0].text, LocalStringEarlierMap::StringResource(148));
    EXPECT_NE(UiTestKit::modalsSeen()[0].text, LocalStringEarlierMap::StringResource(412));
    EXPECT_TRUE(errors.Has("failure: the producer ended without writing the whole file")) << errors.Text();
    EXPECT_FALSE(MainWindowDevTools_fs::exists(file));
}

// "Generate Rip File" returns after the producer has ended: the success box sees the whole file.
TEST_P(MainWindowDevToolsBoth, GeneratingARipFileShowsSuccessOnlyOnceTheFileIsWhole)
{
    CRipFileProducer_Data::Height_Test_Set(64);
    const MainWindowDevTools_fs::path file = MainWindowDevTools_fs::current_path() / "Test.prn";
    MainWnd_Base::GenerateRipFile_Path_Override(file.wstring());
    MainWnd_Base* window = make();
    uintmax_t sizeAtBox = 0;
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, [&](UiTestKit::ModalContext& box) {
        sizeAtBox = MainWindowDevTools_fs::exists(file) ? MainWindowDevTools_fs::file_size(file) : 0;
        box.close(IDOK);
    });
    EXPECT_TRUE(window->m_action_generateRipFile_triggered());
    EXPECT_EQ(UiTestKit::modalsPending(), 0u);
    ASSERT_EQ(UiTestKit::modalsSeen().size(), 1u);
    EXPECT_EQ(UiTestKit::modalsSeen()[0].text, LocalStringEarlierMap::StringResource(412));
    ASSERT_TRUE(MainWindowDevTools_fs::exists(file));
    EXPECT_GT(sizeAtBox, 48u);
    EXPECT_EQ(sizeAtBox, MainWindowDevTools_fs::file_size(file));
}

// Two uses of the merge entry open two independent windows that leave the main window usable; they
// go with the main window.
TEST_P(MainWindowDevToolsBoth, EachMergeEntryOpensItsOwnWindowThatGoesWithTheMainWindow)
{
    MainWnd_Base* window = make();
    window->show();
    const mainwindowcommands::CWindowsMark mark(window);
    EXPECT_TRUE(window->m_action_mergeRipFile_triggered());
    EXPECT_TRUE(window->m_action_mergeRipFile_triggered());
    const std::vector<QWidget*> opened = mark.Opened();
    ASSERT_EQ(opened.size(), 2u);
    std::vector<QPointer<QWidget>> held;
    for (QWidget* page : opened)
    {
        EXPECT_STREQ(page->metaObject()->className(), "Tolvar_RipFileMerge_Control");
        EXPECT_EQ(page->windowModality(), Qt::NonModal);
        EXPECT_EQ(page->pos(), mainwindowcommands::Centred_Pos(window, page->size()));
        held.emplace_back(page);
    }
    m_window.reset();
    for (const QPointer<QWidget>& page : held)
        EXPECT_TRUE(page.isNull());
}

// The motion-board verification runs its cycles through the event loop (here without a board, so
// each move is refused); a second use while it runs is refused.
TEST_P(MainWindowDevToolsBoth, TheMotionBoardVerificationRunsOneAtATime)
{
    MainWnd_Base* window = make();
    EXPECT_TRUE(window->m_action_Verify_MotionBoard_triggered());
    EXPECT_FALSE(window->m_action_Verify_MotionBoard_triggered());
    ASSERT_TRUE(UiTestKit::waitUntil([window] { return !window->property("MainWnd_Base_VerifyRunning").toBool(); }));
    EXPECT_TRUE(window->m_action_Verify_MotionBoard_triggered());
    // A window that goes while the cycles run ends them.
    m_window.reset();
}

INSTANTIATE_TEST_SUITE_P(Variants, MainWindowDevToolsBoth,
                         ::testing::Values(mainwindowcommands::EVariant::App, mainwindowcommands::EVariant::Window),
                         mainwindowcommands::Variant_Name);
} // namespace
