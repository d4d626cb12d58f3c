// The printer configuration page without a board: the stored choices for the next start, each behind
// its check box, stored at once, told by the configuration-changed box and followed by the request to
// close the main window; a status change from another thread shows the stored values again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "CC_LocalString.h"
#include "CM_Helper.h"
#include "CSerialize_HeadBoardName.h"
#include "CSerialize_PrinterProperty.h"
#include "CheckBoxUI_Custom.h"
#include "DUI_Helper.h"
#include "ComboUI_Custom.h"
#include "EBrannochId.h"
#include "EFallowmere.h"
#include "EditUI_Custom.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "MessageBoxUI.h"
#include "PrinterConfigFolders.h"
#include "PrinterConfig_Control.h"
#include "SettingsTestSupport.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

namespace
{
namespace fs = std::filesystem;
using settingstest::CErrorLogMark;

class PrinterPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PrinterConfigFolders_Seed();
        CM_Helper::Recorder_Start();
    }
    void TearDown() override
    {
        CM_Helper::Recorder_Stop();
        CM_Helper::PostRefused_Set(false);
        wendlecot_test::Serialize_Refuse(L"");
    }

    PrinterConfig_Control* open()
    {
        auto* page = new PrinterConfig_Control(m_host.pmp());
        EXPECT_TRUE(page->Initialize());
        m_host.add(page);
        m_host.show();
        m_checks = UiTestKit::findAll<CheckBoxUI_Custom>(page);
        m_combos = UiTestKit::findAll<ComboUI_Custom>(page);
        EXPECT_EQ(m_checks.size(), 2u);
        EXPECT_EQ(m_combos.size(), 2u);
        return page;
    }
    static size_t closeRequests()
    {
        size_t count = 0;
        for (const SBrannochMessage& message : CM_Helper::Recorded_Get())
            count += message.id == EBrannochId::MainWindow_Close ? 1 : 0;
        return count;
    }
    // The box the page shows, answered with OK; its title and text kept.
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
    static std::vector<std::wstring> items(ComboUI_Custom* combo)
    {
        std::vector<std::wstring> texts;
        for (int i = 0; i < combo->GetCount(); ++i)
            texts.push_back(combo->GetItemText(i).str());
        return texts;
    }

    UiTestKit::UiMachine m_machine{"usb3-default"};
    UiTestKit::HostWindow m_host;
    std::vector<CheckBoxUI_Custom*> m_checks;
    std::vector<ComboUI_Custom*> m_combos;
};
} // namespace

TEST_F(PrinterPage, BuiltLockedWithTheStoredChoicesAndNoBoardsType)
{
    PrinterConfig_Control* page = open();
    ASSERT_EQ(m_combos.size(), 2u);
    const auto edits = UiTestKit::findAll<EditUI_Custom>(page);
    ASSERT_EQ(edits.size(), 1u);
    EXPECT_TRUE(edits[0]->IsReadOnly());
    EXPECT_EQ(edits[0]->GetText().str(), GC_Helper::HeadBoardType_Value_2_Name(0) + L"(0H)") << "no head board answers";
    for (size_t i = 0; i < 2; ++i)
    {
        EXPECT_FALSE(m_checks[i]->GetCheck());
        EXPECT_FALSE(m_combos[i]->IsEnabled());
    }
    EXPECT_EQ(m_combos[0]->GetText().str(), L"A");
    // The settings' own "Machine Data" is no choice; another spelling of it is.
    EXPECT_EQ(items(m_combos[1]), (std::vector<std::wstring>{L"PT_A2", L"machine data"}));
}

TEST_F(PrinterPage, EachCheckBoxUnlocksOnlyItsChooser)
{
    open();
    ASSERT_EQ(m_checks.size(), 2u);
    ASSERT_TRUE(UiTestKit::click(m_checks[0]));
    EXPECT_TRUE(m_combos[0]->IsEnabled());
    EXPECT_FALSE(m_combos[1]->IsEnabled());
    ASSERT_TRUE(UiTestKit::click(m_checks[0]));
    EXPECT_FALSE(m_combos[0]->IsEnabled());
    EXPECT_FALSE(m_combos[1]->IsEnabled());
}

TEST_F(PrinterPage, APickedPrinterTypeIsStoredToldAndClosesTheMainWindow)
{
    open();
    ASSERT_EQ(m_checks.size(), 2u);
    ASSERT_TRUE(UiTestKit::click(m_checks[1]));
    std::wstring text;
    expectBox(text);
    ASSERT_TRUE(UiTestKit::pickItem(m_combos[1], L"machine data"));
    // The pick is handled by the page's own message, after the combo's processing.
    ASSERT_TRUE(UiTestKit::waitUntil([] { return UiTestKit::modalsPending() == 0; }));
    UiTestKit::pump();
    EXPECT_EQ(text, CC_LocalString().StringConnect({325, 373, 19}));
    EXPECT_EQ(closeRequests(), 1u);
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_EQ(GC_Helper::PrinterProperty().PrinterType_Next(), L"machine data");
}

TEST_F(PrinterPage, ARefusedStoreShowsTheFailureAndKeepsThePick)
{
    open();
    ASSERT_EQ(m_checks.size(), 2u);
    ASSERT_TRUE(UiTestKit::click(m_checks[1]));
    wendlecot_test::Serialize_Refuse(L"PrinterProperty.xml");
    std::wstring text;
    expectBox(text);
    ASSERT_TRUE(UiTestKit::pickItem(m_combos[1], L"PT_A2"));
    ASSERT_TRUE(UiTestKit::waitUntil([] { return UiTestKit::modalsPending() == 0; }));
    UiTestKit::pump();
    EXPECT_EQ(text, CC_LocalString().StringResource(155));
    EXPECT_EQ(closeRequests(), 0u);
    EXPECT_EQ(m_combos[1]->GetText().str(), L"PT_A2");
}

TEST_F(PrinterPage, AHeadBoardNameLocksThePrinterTypeOrFailsWithoutItsFolder)
{
    PrinterConfig_Control* page = open();
    ASSERT_EQ(m_checks.size(), 2u);
    // B's folder goes after the page listed it: the choice is refused, box 2 untouched.
    fs::rename(UiTestKit::UiMachine::settingsFolder() + "/B", UiTestKit::UiMachine::settingsFolder() + "/B_gone");
    ASSERT_TRUE(UiTestKit::click(m_checks[0]));
    ASSERT_TRUE(UiTestKit::click(m_checks[1]));
    std::wstring text;
    expectBox(text);
    ASSERT_TRUE(UiTestKit::pickItem(m_combos[0], L"B"));
    ASSERT_TRUE(UiTestKit::waitUntil([] { return UiTestKit::modalsPending() == 0; }));
    UiTestKit::pump();
    EXPECT_EQ(text, CC_LocalString().StringResource(155));
    EXPECT_EQ(closeRequests(), 0u);
    EXPECT_TRUE(m_checks[1]->GetCheck());

    // With its folder back: stored; the printer type locked for good; told; the close requested.
    fs::rename(UiTestKit::UiMachine::settingsFolder() + "/B_gone", UiTestKit::UiMachine::settingsFolder() + "/B");
    expectBox(text);
    EXPECT_TRUE(page->On_ConfigHeadBoardName_Changed());
    ASSERT_EQ(UiTestKit::modalsPending(), 0u);
    EXPECT_EQ(text, CC_LocalString().StringConnect({325, 373, 19}));
    EXPECT_FALSE(m_checks[1]->GetCheck());
    EXPECT_FALSE(m_checks[1]->IsEnabled());
    EXPECT_FALSE(m_combos[1]->IsEnabled());
    EXPECT_EQ(closeRequests(), 1u);
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_EQ(Fendrake::HeadBoardName().HBName_Next(), L"B");
}

TEST_F(PrinterPage, ARefusedCloseRequestIsLoggedAndTheChoiceStaysStored)
{
    PrinterConfig_Control* page = open();
    ASSERT_EQ(m_combos.size(), 2u);
    ASSERT_TRUE(DUI_Helper::str_2_comboBox_itemText(L"PT_A2", m_combos[1]));
    CM_Helper::PostRefused_Set(true);
    std::wstring text;
    expectBox(text);
    const CErrorLogMark errors;
    EXPECT_FALSE(page->On_ConfigPrinterType_Changed());
    EXPECT_TRUE(errors.Has("failure"));
    CM_Helper::PostRefused_Set(false);
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_EQ(GC_Helper::PrinterProperty().PrinterType_Next(), L"PT_A2");
}

TEST_F(PrinterPage, AStatusChangeFromAnotherThreadShowsTheStoredValuesAgain)
{
    PrinterConfig_Control* page = open();
    ASSERT_EQ(m_combos.size(), 2u);
    // A selection that was never stored.
    ASSERT_TRUE(DUI_Helper::str_2_comboBox_itemText(L"B", m_combos[0]));
    std::thread([] {
        const EFallowmere status = EFallowmere::Ready;
        CM_Helper::post_message(EBrannochId::Fallowmere_Changed, &status, sizeof(status));
    }).join();
    EXPECT_TRUE(UiTestKit::waitUntil([this] { return m_combos[0]->GetText().str() == L"A"; }));

    // Another value of the page's own message does nothing, and is taken.
    bool handled = false;
    EXPECT_EQ(page->MessageHandler(PrinterConfig_Control::WM_PrinterConfig, 7, 0, handled), 0);
    EXPECT_TRUE(handled);
    EXPECT_EQ(UiTestKit::modalsSeen().size(), 0u);

    // Gone: a status change reaches nothing of it.
    m_host.root()->Remove(page);
    UiTestKit::pump();
    std::thread([] {
        const EFallowmere status = EFallowmere::Offline;
        CM_Helper::post_message(EBrannochId::Fallowmere_Changed, &status, sizeof(status));
    }).join();
    UiTestKit::pump();
}

TEST_F(PrinterPage, TreeGeometryAndShots)
{
    EXPECT_UI_TREE_GOLDEN("PrinterConfig_Control", [](DuiLib::CPaintManagerUI& pm) {
        auto* page = new PrinterConfig_Control(&pm);
        page->Initialize();
        return page;
    });
    PrinterConfig_Control* page = open();
    UiTestKit::expectGeometryValid(page);
    UiTestKit::shot(page, "PrinterConfig_Control");
    ASSERT_TRUE(UiTestKit::click(m_checks[0]));
    UiTestKit::shot(page, "PrinterConfig_Control_unlocked");
}
