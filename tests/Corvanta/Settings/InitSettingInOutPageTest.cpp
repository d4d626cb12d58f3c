// The initial-parameter page without a board: its buttons and their enable state from the printer
// status (also from a status message of another thread), and the file operations, which tell the
// owner (action 1) before the success text when they changed the settings.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CM_Helper.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_GeneralConfig.h"
#include "CSerialize_MotorParam.h"
#include "EBrannochId.h"
#include "EFallowmere.h"
#include "GC_Helper.h"
#include "Init_SettingInOut_Control.h"
#include "SettingsTestSupport.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

namespace
{
namespace fs = std::filesystem;
using settingstest::CErrorLogMark;

// Read in binary mode, so that a changed copy written back differs from the saved file in the
// replaced text and not in its line ends.
std::string InitPage_Read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class InitSettingInOutPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Set before any page is built, because a new page takes the state of its board buttons
        // from the current status.
        m_machine.status(EFallowmere::Ready);
        // The file holds each axis's initialisation profile, so every one is stored.
        for (const auto type : {EMotorParamType::X_Limit, EMotorParamType::Y_Init, EMotorParamType::Tray_Init,
                                EMotorParamType::Z_Init, EMotorParamType::Wiper_Init, EMotorParamType::Y2_Init})
            ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(
                type, {CMotorParamHelper::MotorParamType_2_MotorId(type), 900, 90, 9, 5}, true));
        // The bus gets a pointer to this fixture as its context. The same pair of pointer and
        // function has to be handed to Callback_Remove in TearDown, or the bus would go on calling
        // into a destroyed object.
        ASSERT_TRUE(CM_Helper::Callback_Add(this, &InitSettingInOutPage::Bus_Record));
    }
    void TearDown() override
    {
        m_host.close();
        CM_Helper::Callback_Remove(this, &InitSettingInOutPage::Bus_Record);
        wendlecot_test::RecordSet_Refuse("");
    }

    // The page is created with new and handed to the host window, and the tests never delete it
    // themselves. The action handler is connected before the page is added and shown, so no action
    // can come before it.
    Init_SettingInOut_Control* open()
    {
        auto* page = new Init_SettingInOut_Control(m_host.pmp());
        page->connect_RunAction([this](EActionType_Init_SettingInOut_Control action, Init_SettingInOut_Control*, void* param) {
            // A parameter that is not null gives a different text, so comparing with "action 1"
            // also checks that the owner gets no parameter.
            m_events.push_back(param == nullptr ? "action " + std::to_string(static_cast<int>(action)) : "action with a parameter");
            return true;
        });
        m_host.add(page);
        m_host.show();
        return page;
    }
    // The texts the page posts, in order with the owner's actions.
    static bool Bus_Record(void* context, EBrannochId id, const unsigned char* data, unsigned int length)
    {
        // Other messages on the bus are answered with true and leave no trace in the list.
        if (id != EBrannochId::Text_Message)
            return true;
        std::wstring text;
        // The data holds two bytes per character, low byte first: 0x41 0x00 becomes 'A'. The
        // condition i + 1 < length keeps a single byte left at the end from being read as half a
        // character.
        for (unsigned int i = 0; i + 1 < length; i += 2)
            text.push_back(static_cast<wchar_t>(data[i] | (data[i + 1] << 8)));
        const CSerialize_LocalString& texts = CC_LocalString();
        // Compared with the string table and not with fixed words, so the recorded names do not
        // depend on the language. An unexpected text still lands in the list and makes the
        // comparison fail.
        static_cast<InitSettingInOutPage*>(context)->m_events.push_back(
            text == texts.StringResource(432) ? "text 432" : text == texts.StringResource(155) ? "text 155" : "another text");
        return true;
    }
    static fs::path Folder() { return fs::current_path() / "chosen"; }
    // The page's file operation with the dialog answered by these paths.
    static void Answer(const fs::path& path)
    {
        // Must be called before the operation that opens the dialog. The dialog is modal, so the
        // test gets no turn to answer it once it is open.
        UiTestKit::expectModal(UiTestKit::EModalKind::FileDialog, UiTestKit::acceptFilesAnswer({path.wstring()}));
    }
    // This one setting stands for the whole file in the tests: it is changed after saving, and its
    // value then tells whether a load took place.
    static float XMove() { return GC_Helper::AxisParam().simulatePrintParam().x_moveDis_mm; }
    static void XMove_Set(float mm)
    {
        // Read first and then stored with one field changed, because the store takes the whole
        // record.
        SSimulatePrintParam simulate = GC_Helper::AxisParam().simulatePrintParam();
        simulate.x_moveDis_mm = mm;
        ASSERT_TRUE(GC_Helper::AxisParam().simulatePrintParam_Set(simulate, true));
    }

    // Members are destroyed in reverse order, so the host window and the pages in it go before the
    // machine they rely on.
    UiTestKit::UiMachine m_machine{"usb3-default"};
    UiTestKit::HostWindow m_host;
    std::vector<std::string> m_events;
};
} // namespace

TEST_F(InitSettingInOutPage, BuiltWithItsTitleAndFourButtonsTheBoardOnesOnlyWhenReady)
{
    const CSerialize_LocalString& texts = CC_LocalString();
    // Builds a fresh page per status, because this test is about the state a page starts with; the
    // change on a living page has its own test below.
    for (const EFallowmere status : {EFallowmere::Ready, EFallowmere::Busy})
    {
        m_machine.status(status);
        UiTestKit::HostWindow host;
        auto* page = new Init_SettingInOut_Control(host.pmp());
        host.add(page);
        host.show();
        const bool ready = status == EFallowmere::Ready;
        EXPECT_EQ(page->Button_File2UI_Get()->GetText().str(), texts.StringConnect({300, 207}));
        EXPECT_EQ(page->Button_UI2Board_Get()->GetText().str(), texts.StringConnect({502, 207}));
        EXPECT_EQ(page->Button_Board2UI_Get()->GetText().str(), texts.StringConnect({362, 42}));
        EXPECT_EQ(page->Button_UI2File_Get()->GetText().str(), texts.StringConnect({152, 207}));
        // The file buttons need no board, so they stay enabled in both statuses.
        EXPECT_TRUE(page->Button_File2UI_Get()->IsEnabled());
        EXPECT_TRUE(page->Button_UI2File_Get()->IsEnabled());
        EXPECT_EQ(page->Button_UI2Board_Get()->IsEnabled(), ready);
        EXPECT_EQ(page->Button_Board2UI_Get()->IsEnabled(), ready);
        EXPECT_NE(UiTestKit::find<DuiLib::CLabelUI>(page, texts.StringResource(207) + texts.StringResource(311) +
                                                              texts.StringResource(202) + L"/" + texts.StringResource(152)),
                  nullptr);
        host.close();
    }
}

TEST_F(InitSettingInOutPage, AStatusMessageFromAnotherThreadSetsTheBoardButtonsOnTheUiThread)
{
    m_machine.status(EFallowmere::Busy);
    Init_SettingInOut_Control* page = open();
    ASSERT_FALSE(page->Button_Board2UI_Get()->IsEnabled());
    // The status is set on the machine before the message is sent, so a page that asks the machine
    // and one that reads the message see the same value.
    const auto postFromThread = [this](EFallowmere status) {
        m_machine.status(status);
        // The thread owns a copy of the status, and the address it passes points into that copy.
        // The join makes sure that the message has been posted before the test goes on.
        std::thread([status] { CM_Helper::post_message(EBrannochId::Fallowmere_Changed, &status, sizeof(status)); }).join();
    };
    postFromThread(EFallowmere::Ready);
    // The page switches its buttons on the UI thread, after the posting thread has ended, so the
    // state is waited for and not checked at once.
    EXPECT_TRUE(UiTestKit::waitUntil([page] {
        return page->Button_Board2UI_Get()->IsEnabled() && page->Button_UI2Board_Get()->IsEnabled();
    }));
    // Printing is not Busy, yet the buttons must go off as well: it is being Ready that switches
    // them on.
    postFromThread(EFallowmere::Printing);
    EXPECT_TRUE(UiTestKit::waitUntil([page] {
        return !page->Button_Board2UI_Get()->IsEnabled() && !page->Button_UI2Board_Get()->IsEnabled();
    }));
    EXPECT_TRUE(page->Button_File2UI_Get()->IsEnabled());

    // Gone: a status message reaches nothing of it.
    m_host.root()->Remove(page);
    // Lets work still queued for the removed page run out before the next message is sent. The
    // test then passes if that message touches nothing of the page.
    UiTestKit::pump();
    postFromThread(EFallowmere::Ready);
    UiTestKit::pump();
}

TEST_F(InitSettingInOutPage, SavingAppendsDatUnlessPresentAndKeepsThePath)
{
    Init_SettingInOut_Control* page = open();
    fs::create_directories(Folder());
    // The second name shows that the extension is recognised whatever its case: init.DAT is kept,
    // where a case-sensitive check would have produced init.DAT.dat.
    const struct
    {
        const char* chosen;
        const char* written;
    } rows[] = {{"init", "init.dat"}, {"init.DAT", "init.DAT"}};
    for (const auto& row : rows)
    {
        m_events.clear();
        Answer(Folder() / row.chosen);
        ASSERT_TRUE(UiTestKit::click(page->Button_UI2File_Get()));
        EXPECT_TRUE(fs::is_regular_file(Folder() / row.written)) << row.chosen;
        EXPECT_EQ(m_events, std::vector<std::string>{"text 432"}) << "no action: the settings did not change";
        // The remembered path is the one really written, with the added extension, and not the
        // name typed in the dialog.
        EXPECT_EQ(GC_Helper::GeneralConfig().PreviousFilePath(), (Folder() / row.written).wstring());
    }
    EXPECT_FALSE(fs::exists(Folder() / "init.DAT.dat"));
}

TEST_F(InitSettingInOutPage, LoadingTheSavedFileRestoresTheSettingsAndTellsTheOwnerFirst)
{
    Init_SettingInOut_Control* page = open();
    fs::create_directories(Folder());
    // 321.5 can be held exactly by a float, so the comparison after the way through the file needs
    // no tolerance.
    XMove_Set(321.5f);
    Answer(Folder() / "init");
    ASSERT_TRUE(UiTestKit::click(page->Button_UI2File_Get()));
    XMove_Set(1.0f);
    // Removes the success text of the save, so the list below holds the events of the load alone.
    m_events.clear();
    Answer(Folder() / "init.dat");
    ASSERT_TRUE(UiTestKit::click(page->Button_File2UI_Get()));
    // The order matters: the owner hears of the changed settings before the operator reads that
    // the load succeeded.
    EXPECT_EQ(m_events, (std::vector<std::string>{"action 1", "text 432"}));
    // Reads the settings files again, so the value checked is the stored one and not one merely
    // held in memory.
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_EQ(XMove(), 321.5f);
}

TEST_F(InitSettingInOutPage, AFileThatIsNoDocumentOrThatTheCheckRefusesStoresNothing)
{
    Init_SettingInOut_Control* page = open();
    fs::create_directories(Folder());
    XMove_Set(321.5f);
    Answer(Folder() / "init");
    ASSERT_TRUE(UiTestKit::click(page->Button_UI2File_Get()));
    // The same document with a speed of 0, which no machine takes.
    const std::string saved = InitPage_Read(Folder() / "init.dat");
    // Replaces the first speed alone, so a single bad profile among good ones must be enough to
    // refuse the file.
    const std::string zeroSpeed = std::regex_replace(saved, std::regex("<speed>[0-9-]+</speed>"), "<speed>0</speed>",
                                                     std::regex_constants::format_first_only);
    // Guards the test itself: if the pattern matched nothing, the "refused" file would be a valid
    // one.
    ASSERT_NE(zeroSpeed, saved);
    // The stream is a temporary and is closed at the end of the statement, so the file is complete
    // before the page opens it.
    std::ofstream(Folder() / "refused.dat", std::ios::binary) << zeroSpeed;
    std::ofstream(Folder() / "text.dat", std::ios::binary) << "no settings here\n";
    // The refused document carries 321.5, so any part of it stored before the refusal would
    // replace this 1.0.
    XMove_Set(1.0f);
    for (const char* name : {"refused.dat", "text.dat"})
    {
        m_events.clear();
        const CErrorLogMark errors;
        Answer(Folder() / name);
        // The handler is called directly because its return value is wanted, which a click on the
        // button does not give.
        EXPECT_FALSE(page->m_button_Param_File2UI_clicked()) << name;
        EXPECT_TRUE(errors.Has("failure")) << name;
        // A refused file brings neither the action nor a text on the bus; the error log is where
        // it shows.
        EXPECT_TRUE(m_events.empty()) << name;
        UiTestKit::UiMachine::reloadSettings();
        EXPECT_EQ(XMove(), 1.0f) << name;
    }
}

TEST_F(InitSettingInOutPage, ACancelledDialogDoesNothingAndARefusedPathStoreStopsBeforeTheFile)
{
    Init_SettingInOut_Control* page = open();
    fs::create_directories(Folder());
    UiTestKit::expectModal(UiTestKit::EModalKind::FileDialog, UiTestKit::cancelAnswer());
    // Cancelling counts as handled and not as a failure, hence true, with no event and no file.
    EXPECT_TRUE(page->m_button_Param_UI2File_clicked());
    UiTestKit::expectModal(UiTestKit::EModalKind::FileDialog, UiTestKit::cancelAnswer());
    EXPECT_TRUE(page->m_button_Param_File2UI_clicked());
    EXPECT_TRUE(m_events.empty());
    EXPECT_TRUE(fs::is_empty(Folder()));

    // The remembered path cannot be stored: nothing is written, nothing read.
    Answer(Folder() / "init");
    ASSERT_TRUE(UiTestKit::click(page->Button_UI2File_Get()));
    ASSERT_TRUE(fs::exists(Folder() / "init.dat"));
    // The saved file gets another name, so the load below has a valid document to read and can
    // fail for no reason other than the path.
    fs::rename(Folder() / "init.dat", Folder() / "kept.dat");
    XMove_Set(77.0f);
    m_events.clear();
    // This record holds the remembered path. It is stored before the file is touched, so refusing
    // it must stop both operations.
    wendlecot_test::RecordSet_Refuse("SUIRestoreData");
    {
        const CErrorLogMark errors;
        Answer(Folder() / "other");
        EXPECT_FALSE(page->m_button_Param_UI2File_clicked());
        EXPECT_TRUE(errors.Has("failure"));
        // The name is checked with the extension, as that is the file a save would have created.
        EXPECT_FALSE(fs::exists(Folder() / "other.dat"));
    }
    {
        const CErrorLogMark errors;
        Answer(Folder() / "kept.dat");
        EXPECT_FALSE(page->m_button_Param_File2UI_clicked());
        EXPECT_TRUE(errors.Has("failure"));
    }
    wendlecot_test::RecordSet_Refuse("");
    EXPECT_TRUE(m_events.empty());
    UiTestKit::UiMachine::reloadSettings();
    // The saved document was written before 77 was set, so reading it would have brought the
    // earlier value back.
    EXPECT_EQ(XMove(), 77.0f) << "the file was not read";
}

TEST_F(InitSettingInOutPage, TreeGeometryAndShots)
{
    for (const EFallowmere status : {EFallowmere::Ready, EFallowmere::Busy})
    {
        m_machine.status(status);
        // Each status has its own name, because the disabled buttons give a different tree and
        // picture.
        const std::string name =
            status == EFallowmere::Ready ? "Init_SettingInOut_Control" : "Init_SettingInOut_Control_notReady";
        EXPECT_UI_TREE_GOLDEN(name, [](DuiLib::CPaintManagerUI& pm) { return new Init_SettingInOut_Control(&pm); });
        // The tree comparison above builds a page of its own; geometry and picture need one that
        // is shown in a window.
        UiTestKit::HostWindow host;
        auto* page = new Init_SettingInOut_Control(host.pmp());
        host.add(page);
        host.show();
        UiTestKit::expectGeometryValid(page);
        UiTestKit::shot(page, name);
        host.close();
    }
}
