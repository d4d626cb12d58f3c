// The factory password page: a password the access lock accepts is told once to the owner; the change
// mode stores a new password, only hashed and never empty; no typed text reaches a log or the file.
#include <gtest/gtest.h>

#include <filesystem>

#include "BI_Helper.h"
#include "BLW_Helper.h"
#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CSerialize_CommonBasic.h"
#include "CheckBoxUI_Custom.h"
#include "EditUI_Custom.h"
#include "FactoryInfo_Password_Control.h"
#include "Fendrake.h"
#include "MessageBoxUI.h"
#include "SettingsTestSupport.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

namespace
{
namespace fs = std::filesystem;
using settingstest::File_Read;

std::string FactoryPw_File()
{
    return File_Read(fs::path(UiTestKit::UiMachine::settingsFolder()) / "CommonBasic.xml");
}

// The text of the file's Password element.
std::string FactoryPw_StoredPassword()
{
    const std::string file = FactoryPw_File();
    const size_t start = file.find("<Password>");
    const size_t end = file.find("</Password>");
    if (start == std::string::npos || end == std::string::npos || end < start)
        return {};
    return file.substr(start + 10, end - start - 10);
}

// Every log file of the run, flushed first (removing the sinks closes the files).
std::string FactoryPw_AllLogs()
{
    BLW_Helper::UnInitialize();
    std::string text;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(settingstest::StartFolder() / "Log", error))
        if (entry.is_regular_file())
            text += File_Read(entry.path());
    BLW_Helper::Initialize();
    return text;
}

class FactoryPasswordPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SCB_CommonData record = Fendrake::CommonBasic().CommonData();
        record.Password = L"586";
        record.IsDebugMode = true;
        ASSERT_TRUE(Fendrake::CommonBasic().CommonData(record, true));
        m_stored = Fendrake::CommonBasic().CommonData();
        BI_Helper::SoftPassword_get().Level_Test_Reset();
    }
    FactoryInfo_Password_Control* open()
    {
        auto* page = new FactoryInfo_Password_Control(m_host.pmp());
        page->connect_RunAction([this](EActionType_FactoryInfo_Password action, FactoryInfo_Password_Control* sender, void* param) {
            m_actions.push_back({action, sender, param});
            return true;
        });
        m_host.add(page);
        m_host.show();
        return page;
    }
    // The box the page shows next, answered with OK; which one it was.
    void expectBox(std::wstring& text)
    {
        UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [&text](UiTestKit::ModalContext& modal) {
            auto* box = dynamic_cast<MessageBoxUI*>(modal.window());
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->Param_Get().title, L"Tips");
            text = box->Param_Get().text;
            modal.close(1);
        });
    }
    static void settle() { ASSERT_TRUE(UiTestKit::waitUntil([] { return UiTestKit::modalsPending() == 0; })); }
    // Typed as the operator does; an empty text is the box emptied (typing nothing would leave it).
    static void type(EditUI_Custom* edit, const std::wstring& text)
    {
        if (text.empty())
        {
            EditUI_Custom::str_2_EditUI(text, edit);
            return;
        }
        ASSERT_TRUE(UiTestKit::typeAndLeave(edit, text));
    }
    // Saves with the change box ticked: the password typed, the new one typed; the box it showed.
    std::wstring save(FactoryInfo_Password_Control* page, const std::wstring& password, const std::wstring& newPassword)
    {
        if (!page->ChangeCheck_Get()->GetCheck())
        {
            EXPECT_TRUE(UiTestKit::toggle(page->ChangeCheck_Get()));
        }
        type(page->PasswordEdit_Get(), password);
        type(page->NewPasswordEdit_Get(), newPassword);
        std::wstring text;
        expectBox(text);
        EXPECT_TRUE(UiTestKit::click(page->SaveButton_Get()));
        settle();
        return text;
    }
    static std::wstring failure() { return CC_LocalString().StringResource(155); }

    struct SAction
    {
        EActionType_FactoryInfo_Password action;
        FactoryInfo_Password_Control* sender;
        void* param;
    };
    UiTestKit::UiMachine m_machine{"usb3-default"};
    UiTestKit::HostWindow m_host;
    std::vector<SAction> m_actions;
    SCB_CommonData m_stored;
};
} // namespace

TEST_F(FactoryPasswordPage, BuiltMaskedInTheEnteringMode)
{
    FactoryInfo_Password_Control* page = open();
    EXPECT_TRUE(page->PasswordEdit_Get()->IsPasswordMode());
    EXPECT_TRUE(page->NewPasswordEdit_Get()->IsPasswordMode());
    EXPECT_TRUE(page->PasswordEdit_Get()->IsEnabled());
    EXPECT_TRUE(page->OkButton_Get()->IsEnabled());
    EXPECT_FALSE(page->ChangeCheck_Get()->GetCheck());
    EXPECT_FALSE(page->NewPasswordEdit_Get()->IsEnabled());
    EXPECT_FALSE(page->SaveButton_Get()->IsEnabled());
}

// OK and Enter submit alike: the accepted password hides the box and is told once.
TEST_F(FactoryPasswordPage, TheAcceptedPasswordIsToldOnceByOkOrEnter)
{
    for (const bool enter : {false, true})
    {
        SCOPED_TRACE(enter ? "Enter" : "OK");
        m_actions.clear();
        BI_Helper::SoftPassword_get().Level_Test_Reset();
        FactoryInfo_Password_Control* page = open();
        if (enter)
        {
            ASSERT_TRUE(UiTestKit::typeAndReturn(page->PasswordEdit_Get(), L"586"));
        }
        else
        {
            type(page->PasswordEdit_Get(), L"586");
            ASSERT_TRUE(UiTestKit::click(page->OkButton_Get()));
        }
        EXPECT_FALSE(page->PasswordEdit_Get()->IsVisible());
        ASSERT_EQ(m_actions.size(), 1u);
        EXPECT_EQ(m_actions[0].action, EActionType_FactoryInfo_Password_Accepted);
        EXPECT_EQ(m_actions[0].sender, page);
        EXPECT_EQ(m_actions[0].param, nullptr);
        EXPECT_TRUE(UiTestKit::modalsSeen().empty());
        m_host.root()->Remove(page);
        UiTestKit::pump();
    }
}

TEST_F(FactoryPasswordPage, ARefusedPasswordShowsTheFailureAndKeepsTheText)
{
    FactoryInfo_Password_Control* page = open();
    for (const std::wstring typed : {L"58", L""})
    {
        type(page->PasswordEdit_Get(), typed);
        std::wstring text;
        expectBox(text);
        ASSERT_TRUE(UiTestKit::click(page->OkButton_Get()));
        settle();
        EXPECT_EQ(text, failure());
        EXPECT_EQ(page->PasswordEdit_Get()->GetText().str(), typed);
        EXPECT_TRUE(page->PasswordEdit_Get()->IsVisible());
    }
    EXPECT_TRUE(m_actions.empty());
}

TEST_F(FactoryPasswordPage, TheCheckBoxSwitchesModesAndEnterStillSubmits)
{
    FactoryInfo_Password_Control* page = open();
    ASSERT_TRUE(UiTestKit::toggle(page->ChangeCheck_Get()));
    EXPECT_FALSE(page->OkButton_Get()->IsEnabled());
    EXPECT_TRUE(page->NewPasswordEdit_Get()->IsEnabled());
    EXPECT_TRUE(page->SaveButton_Get()->IsEnabled());
    ASSERT_TRUE(UiTestKit::toggle(page->ChangeCheck_Get()));
    EXPECT_TRUE(page->OkButton_Get()->IsEnabled());
    EXPECT_FALSE(page->NewPasswordEdit_Get()->IsEnabled());
    EXPECT_FALSE(page->SaveButton_Get()->IsEnabled());

    ASSERT_TRUE(UiTestKit::toggle(page->ChangeCheck_Get()));
    ASSERT_TRUE(UiTestKit::typeAndReturn(page->PasswordEdit_Get(), L"586"));
    EXPECT_EQ(m_actions.size(), 1u);
}

// The new password is stored hashed with every other field as it was; the page stays as it is.
TEST_F(FactoryPasswordPage, SavingStoresTheNewPasswordHashedAndKeepsThePage)
{
    FactoryInfo_Password_Control* page = open();
    EXPECT_EQ(save(page, L"586", L"777"), CC_LocalString().StringResource(432)) << "the success box";
    // Only the hashed form is stored (its hex digits may hold "777" by chance: the element is judged).
    const std::string stored = FactoryPw_StoredPassword();
    EXPECT_EQ(stored.rfind("pbkdf2-sha256$", 0), 0u) << stored;
    EXPECT_NE(stored, "777");
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_TRUE(Fendrake::CommonBasic().Password_Verify(L"777"));
    SCB_CommonData now = Fendrake::CommonBasic().CommonData();
    now.Password = m_stored.Password;
    EXPECT_EQ(now, m_stored) << "only the password changed";

    EXPECT_EQ(page->PasswordEdit_Get()->GetText().str(), L"586");
    EXPECT_EQ(page->NewPasswordEdit_Get()->GetText().str(), L"777");
    EXPECT_TRUE(page->PasswordEdit_Get()->IsVisible());
    EXPECT_TRUE(page->ChangeCheck_Get()->GetCheck());
    EXPECT_TRUE(m_actions.empty());
    EXPECT_TRUE(BI_Helper::SoftPassword_get().Validate_Password(L"777"));
    EXPECT_FALSE(BI_Helper::SoftPassword_get().Validate_Password(L"586"));
}

// A wrong password, an empty new one and a refused store each show the failure box and leave the
// stored password as it was.
TEST_F(FactoryPasswordPage, ARefusedSaveShowsTheFailureAndStoresNothing)
{
    FactoryInfo_Password_Control* page = open();
    const struct
    {
        const wchar_t* password;
        const wchar_t* newPassword;
        bool refuseStore;
    } cases[] = {{L"58", L"777", false}, {L"586", L"", false}, {L"586", L"777", true}};
    const fs::path settings = UiTestKit::UiMachine::settingsFolder();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(&c - cases));
        const std::string file = FactoryPw_File();
        // A folder, not empty, where the file belongs: the write fails whoever runs the test.
        if (c.refuseStore)
        {
            fs::rename(settings / "CommonBasic.xml", settings / "CommonBasic.kept");
            fs::create_directories(settings / "CommonBasic.xml" / "in-the-way");
        }
        EXPECT_EQ(save(page, c.password, c.newPassword), failure());
        if (c.refuseStore)
        {
            fs::remove_all(settings / "CommonBasic.xml");
            fs::rename(settings / "CommonBasic.kept", settings / "CommonBasic.xml");
        }
        EXPECT_EQ(FactoryPw_File(), file);
        UiTestKit::UiMachine::reloadSettings();
        EXPECT_TRUE(Fendrake::CommonBasic().Password_Verify(L"586"));
    }
    EXPECT_TRUE(m_actions.empty());
}

TEST_F(FactoryPasswordPage, NoTypedTextReachesALogOrTheSettingsFile)
{
    FactoryInfo_Password_Control* page = open();
    save(page, L"Wrong-Pw-3318", L"Never-Kept-4471");
    save(page, L"586", L"Kept-Hashed-5902");
    type(page->PasswordEdit_Get(), L"Refused-Pw-6623");
    std::wstring text;
    expectBox(text);
    ASSERT_TRUE(UiTestKit::typeAndReturn(page->PasswordEdit_Get(), L"Refused-Pw-6623"));
    settle();
    const std::string logs = FactoryPw_AllLogs() + FactoryPw_File();
    for (const char* typed : {"Wrong-Pw-3318", "Never-Kept-4471", "Kept-Hashed-5902", "Refused-Pw-6623"})
        EXPECT_EQ(logs.find(typed), std::string::npos) << typed;
}

TEST_F(FactoryPasswordPage, TreeGeometryAndShots)
{
    EXPECT_UI_TREE_GOLDEN("FactoryInfo_Password_Control",
                          [](DuiLib::CPaintManagerUI& pm) { return new FactoryInfo_Password_Control(&pm); });
    EXPECT_UI_TREE_GOLDEN(
        "FactoryInfo_Password_Control_changing",
        [](DuiLib::CPaintManagerUI& pm) { return new FactoryInfo_Password_Control(&pm); },
        [](DuiLib::CControlUI* control) {
            auto* page = dynamic_cast<FactoryInfo_Password_Control*>(control);
            ASSERT_NE(page, nullptr);
            ASSERT_TRUE(UiTestKit::toggle(page->ChangeCheck_Get()));
        });
    FactoryInfo_Password_Control* page = open();
    UiTestKit::expectGeometryValid(page);
    UiTestKit::shot(page, "FactoryInfo_Password_Control");
    ASSERT_TRUE(UiTestKit::toggle(page->ChangeCheck_Get()));
    type(page->PasswordEdit_Get(), L"586");
    UiTestKit::expectGeometryValid(page);
    UiTestKit::shot(page, "FactoryInfo_Password_Control", "changing");
}
