// The firmware update page against the boards' versions: on the packet link of the emulated printer
// (the main board's word gives version 1, a head board's 2) and on the USB link of the whole stack,
// where the version word stays 0. Equal versions start at once, others only when confirmed.
#include <gtest/gtest.h>

#include <filesystem>

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CEmuPrinter.h"
#include "CSerialize_DPOption.h"
#include "CadwallowTestFiles.h"
#include "ComboUI_Custom.h"
#include "DDL_Helper.h"
#include "DravikFixture.h"
#include "EditUI_Custom.h"
#include "FWUpdate_Control.h"
#include "GC_Helper.h"
#include "MessageBoxUI.h"
#include "PacketDefine.h"
#include "ProgressUI_Custom.h"
#include "SettingsDialogTest.h"
#include "SettingsTestSupport.h"
#include "StringUtils.h"
#include "UF_Helper.h"
#include "UiMachine.h"
#include "UiMachineStack.h"
#include "UiTestKit.h"

namespace
{
using settingstest::CErrorLogMark;

constexpr unsigned FWStack_Wait_ms = 20000;

// The question the page asks for the two versions.
std::wstring FWStack_Question(int current, int file)
{
    const CSerialize_LocalString& texts = CC_LocalString();
    return texts.StringConnect({487, 273}) + L"\n" + texts.StringResource(88) + L" = " + std::to_wstring(current) + L"\n" +
           texts.StringResource(160) + L" = " + std::to_wstring(file) + L"\n" + texts.StringResource(79) + L"?";
}

// The confirmation box's buttons: OK and Cancel by their texts, the close button by its name.
const std::wstring FWStack_Ok = CC_LocalString().StringResource(297);
const std::wstring FWStack_Cancel = CC_LocalString().StringResource(52);
const std::wstring FWStack_Close = L"MessageBoxUI_Close";

// The confirmation box answered with the button; its text kept.
void FWStack_ExpectQuestion(const std::wstring& button, std::wstring& text)
{
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [button, &text](UiTestKit::ModalContext& modal) {
        auto* box = dynamic_cast<MessageBoxUI*>(modal.window());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->Param_Get().title, L"Tips");
        text = box->Param_Get().text;
        EXPECT_TRUE(modal.clickButton(button));
    });
}

void FWStack_Finish()
{
    UF_Helper::Hold_Test_Set(false);
    EXPECT_TRUE(UF_Helper::Cadwallow_WaitExit(FWStack_Wait_ms));
}

UpdateFWProcedure::SInParam FWStack_Request(int32_t type, int32_t headBoard, const std::wstring& path)
{
    UpdateFWProcedure::SInParam param;
    param.channelIndex = 0;
    param.boardType = type;
    param.headBoardIndex = headBoard;
    param.filePath = path;
    return param;
}

class FWUpdatePacketBoards : public draviktest::DravikStackTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Stack_Start(ECommunicationType::NetWork, 1, 2));
        ASSERT_TRUE(GC_Helper::DPOption().HeadBoardLocation_list_Set({{0, 0}, {0, 1}}, false));
        m_host = std::make_unique<UiTestKit::HostWindow>();
        m_page = new FWUpdate_Control(m_host->pmp());
        ASSERT_TRUE(m_page->Initialized());
        m_host->add(m_page);
        m_host->show();
    }
    void TearDown() override
    {
        FWStack_Finish();
        m_host.reset();
        draviktest::DravikStackTest::TearDown();
    }
    void path(const std::wstring& file) { EditUI_Custom::str_2_EditUI(file, m_page->PathEdit_Get()); }

    UiTestKit::UiMachine m_machine{"packet-link"};
    UiTestKit::BusRecorder m_bus;
    std::unique_ptr<UiTestKit::HostWindow> m_host;
    FWUpdate_Control* m_page = nullptr;
};
} // namespace

TEST_F(FWUpdatePacketBoards, EqualVersionsStartAtOnceWithTheTargetOfTheControls)
{
    const std::wstring main = cadwallowtest::UpdateFile_Write("Main_V01_A.dat", BoardType_Main);
    path(main);
    m_page->Progress_Get()->SetValue(70, 2);
    UF_Helper::Hold_Test_Set(true);
    // Called straight, so that no progress of the update has reached the UI thread yet.
    ASSERT_TRUE(m_page->m_button_startUpdate_clicked());
    EXPECT_EQ(m_page->Progress_Get()->value(), 0.0f);
    EXPECT_TRUE(UiTestKit::modalsSeen().empty());
    EXPECT_EQ(UF_Helper::Started_Test_Get(), std::vector{FWStack_Request(BoardType_Main, 0, main)});
    EXPECT_FALSE(m_page->StartButton_Get()->IsEnabled());
    EXPECT_TRUE(m_page->SecondButton_Get()->IsEnabled());
    ASSERT_TRUE(UF_Helper::Hold_Test_WaitReached(FWStack_Wait_ms));
    FWStack_Finish();

    // The version is BCD in bits 8-15: 0x23 is 23.
    CEmuPrinter::Instance().PacketReg_Set(0, BoardType_Main, 0, RegMain_EEprom_HardwareVersion, 0x2300u);
    // Leaving the path box with the update ended offers the start again.
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_page->PathEdit_Get(), cadwallowtest::UpdateFile_Write("Main_V23_A.dat", BoardType_Main)));
    ASSERT_TRUE(UiTestKit::click(m_page->StartButton_Get()));
    EXPECT_TRUE(UiTestKit::modalsSeen().empty());
    EXPECT_EQ(UF_Helper::Started_Test_Get().size(), 2u);
}

TEST_F(FWUpdatePacketBoards, OtherVersionsStartOnlyWhenConfirmed)
{
    const std::wstring main = cadwallowtest::UpdateFile_Write("Main_V23_A.dat", BoardType_Main);
    path(main);
    for (const std::wstring& refusal : {FWStack_Cancel, FWStack_Close})
    {
        std::wstring text;
        FWStack_ExpectQuestion(refusal, text);
        EXPECT_FALSE(m_page->m_button_startUpdate_clicked());
        EXPECT_EQ(text, FWStack_Question(1, 23));
        EXPECT_TRUE(UF_Helper::Started_Test_Get().empty()) << refusal.size();
        EXPECT_TRUE(m_page->StartButton_Get()->IsEnabled());
    }
    std::wstring text;
    FWStack_ExpectQuestion(FWStack_Ok, text);
    EXPECT_TRUE(m_page->m_button_startUpdate_clicked());
    EXPECT_EQ(UF_Helper::Started_Test_Get(), std::vector{FWStack_Request(BoardType_Main, 0, main)});
}

// A head-board file is written on the combo's board even while refresh never enabled the combo.
TEST_F(FWUpdatePacketBoards, AHeadBoardFileUsesTheHeadBoardShown)
{
    const std::wstring head = cadwallowtest::UpdateFile_Write("Head_V02_A.dat", BoardType_Head);
    path(head);
    ASSERT_FALSE(m_page->HeadBoardCombo_Get()->IsEnabled());
    EXPECT_TRUE(m_page->m_button_startUpdate_clicked());
    EXPECT_TRUE(UiTestKit::modalsSeen().empty());
    EXPECT_EQ(UF_Helper::Started_Test_Get(), std::vector{FWStack_Request(BoardType_Head, 0, head)});
    FWStack_Finish();

    ASSERT_TRUE(ComboUI_Custom::select_int(1, m_page->HeadBoardCombo_Get()));
    EXPECT_TRUE(m_page->m_button_startUpdate_clicked());
    EXPECT_EQ(UF_Helper::Started_Test_Get().back(), FWStack_Request(BoardType_Head, 1, head));
}

TEST_F(FWUpdatePacketBoards, WhatStopsTheStartIsToldOrLogged)
{
    const struct
    {
        std::string file;
        bool refuseStart;
        std::u16string notice;
    } cases[] = {
        {"Main_V01_B.dat", true, u"Start update failure."},
        {"Main_A.dat", false, u"FWVersion_from_FileName(...) failure."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.file);
        path(cadwallowtest::UpdateFile_Write(c.file, BoardType_Main));
        if (c.refuseStart)
            UF_Helper::NextStart_Test_Fail();
        const UiTestKit::BusRecorder bus;
        EXPECT_FALSE(m_page->m_button_startUpdate_clicked());
        EXPECT_EQ(settingsdialogtest::Notices_Of(bus), std::vector{c.notice});
        EXPECT_TRUE(m_page->StartButton_Get()->IsEnabled());
    }
    // The board does not answer: logged only, nothing asked or started.
    {
        SEmuPacketFault fault{.Kind = EEmuPacketFaultKind::RegReadUnanswered, .Channel = 0, .Count = 100};
        fault.Register = RegMain_EEprom_HardwareVersion;
        CEmuPrinter::Instance().Fault_Inject(fault);
        path(cadwallowtest::UpdateFile_Write("Main_V01_A.dat", BoardType_Main));
        const UiTestKit::BusRecorder bus;
        const CErrorLogMark errors;
        EXPECT_FALSE(m_page->m_button_startUpdate_clicked());
        EXPECT_TRUE(errors.Has("failure"));
        EXPECT_TRUE(settingsdialogtest::Notices_Of(bus).empty());
    }
    EXPECT_TRUE(UF_Helper::Started_Test_Get().empty());
    EXPECT_TRUE(UiTestKit::modalsSeen().empty());
}

// On the USB link the main board's version word stays 0.
TEST(FWUpdateUsbStack, TheUsbLinkComparesWithVersionZero)
{
    UiTestKit::UiMachineStack_Install();
    UiTestKit::UiMachine machine("usb3-default", UiTestKit::UiMachine::ETier::Stack);
    ASSERT_TRUE(machine.stackUp());
    UiTestKit::HostWindow host;
    auto* page = new FWUpdate_Control(host.pmp());
    host.add(page);
    host.show();
    EditUI_Custom::str_2_EditUI(cadwallowtest::UpdateFile_Write("Main_V00_A.dat", BoardType_Main), page->PathEdit_Get());
    EXPECT_TRUE(page->Check_Version_Current_vs_File());
    EXPECT_TRUE(UiTestKit::modalsSeen().empty());
    EditUI_Custom::str_2_EditUI(cadwallowtest::UpdateFile_Write("Main_V23_A.dat", BoardType_Main), page->PathEdit_Get());
    std::wstring text;
    FWStack_ExpectQuestion(FWStack_Cancel, text);
    EXPECT_FALSE(page->Check_Version_Current_vs_File());
    EXPECT_EQ(text, FWStack_Question(0, 23));
    host.close();
}
