// The initial-parameter page's board buttons on the emulated printer: the settings written as the
// main board's initialisation flash image after the operator confirmed, and the block read back from
// the registers into the settings; a packet-link machine, whose read fills nothing, changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CEmuPrinter.h"
#include "CM_Helper.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_MotorParam.h"
#include "CUSBDeviceVirtual.h"
#include "Communication_Usb.h"
#include "DravikFixture.h"
#include "EFallowmere.h"
#include "GC_Helper.h"
#include "InitMachBlock.h"
#include "Init_SettingInOut_Control.h"
#include "MessageBoxUI.h"
#include "UiMachine.h"
#include "UiMachineStack.h"
#include "UiTestKit.h"

namespace
{
// What the page told its owner and the operator, in order.
struct SInitStackEvents
{
    // Owner actions and bus texts go into the same list, so one comparison checks their order as
    // well as their number.
    std::vector<std::string> list;
    static bool Bus(void* context, EBrannochId id, const unsigned char* data, unsigned int length)
    {
        if (id != EBrannochId::Text_Message)
            return true;
        std::wstring text;
        // Puts the characters together from two bytes each, low byte first, and leaves out a
        // single byte at the end.
        for (unsigned int i = 0; i + 1 < length; i += 2)
            text.push_back(static_cast<wchar_t>(data[i] | (data[i + 1] << 8)));
        const CSerialize_LocalString& texts = CC_LocalString();
        static_cast<SInitStackEvents*>(context)->list.push_back(
            text == texts.StringResource(432) ? "text 432" : text == texts.StringResource(155) ? "text 155" : "another text");
        return true;
    }
};

// The events object is kept by reference in the handler and by address on the bus. It must outlive
// the page, and the caller has to take it off the bus again with Callback_Remove.
Init_SettingInOut_Control* InitStack_Open(UiTestKit::HostWindow& host, SInitStackEvents& events)
{
    auto* page = new Init_SettingInOut_Control(host.pmp());
    page->connect_RunAction([&events](EActionType_Init_SettingInOut_Control action, Init_SettingInOut_Control*, void*) {
        events.list.push_back("action " + std::to_string(static_cast<int>(action)));
        return true;
    });
    host.add(page);
    host.show();
    EXPECT_TRUE(CM_Helper::Callback_Add(&events, &SInitStackEvents::Bus));
    return page;
}

// The confirmation is answered with its OK or Cancel button, or closed; the box shown after it with OK.
void InitStack_Confirm(int answer, std::wstring* boxText)
{
    // Both expectations are queued before the click and are met in the order in which they were
    // queued. The handlers run after this function has returned, so they hold the answer and the
    // pointer by value; the string behind the pointer must live until the click is done.
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [answer](UiTestKit::ModalContext& modal) {
        auto* box = dynamic_cast<MessageBoxUI*>(modal.window());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->Param_Get().title, L"Tips");
        EXPECT_EQ(box->Param_Get().text, CC_LocalString().StringConnect({480, 42, 207, 311}) + L"?");
        // The button is found by the caption the box itself carries, so the test does not depend
        // on the language.
        if (answer == MessageBoxUI::Result_Ok)
            EXPECT_TRUE(modal.clickButton(box->Param_Get().okText));
        else if (answer == MessageBoxUI::Result_Cancel)
            EXPECT_TRUE(modal.clickButton(box->Param_Get().cancelText));
        else
            modal.close(0); // the close button: no button's result
    });
    // Without a place for the text no second box is expected, which fits the answers that stop the
    // operation.
    if (boxText == nullptr)
        return;
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [boxText](UiTestKit::ModalContext& modal) {
        auto* box = dynamic_cast<MessageBoxUI*>(modal.window());
        ASSERT_NE(box, nullptr);
        *boxText = box->Param_Get().text;
        modal.close(1);
    });
}

float InitStack_XMove()
{
    return GC_Helper::AxisParam().simulatePrintParam().x_moveDis_mm;
}

void InitStack_XMove_Set(float mm)
{
    // The whole record is read and stored again so that its other fields are not reset.
    SSimulatePrintParam simulate = GC_Helper::AxisParam().simulatePrintParam();
    simulate.x_moveDis_mm = mm;
    ASSERT_TRUE(GC_Helper::AxisParam().simulatePrintParam_Set(simulate, true));
}

class InitSettingInOutUsb : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Has to come before the machine is built with the Stack tier. That is why the machine is
        // a pointer filled here and not a plain member, which would be constructed before SetUp.
        UiTestKit::UiMachineStack_Install();
        m_machine = std::make_unique<UiTestKit::UiMachine>("usb3-default", UiTestKit::UiMachine::ETier::Stack);
        ASSERT_TRUE(m_machine->stackUp());
        SMotorParam yInit{.motor = CMotorParamHelper::MotorParamType_2_MotorId(EMotorParamType::Y_Init)};
        GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::Y_Init, yInit);
        // With 10000 and 20000 the speed survives the way through the slope register exactly, so
        // the read test can compare without a tolerance.
        yInit.accTime_ms = 10000;
        yInit.maxFreq = 20000;
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::Y_Init, yInit, true));
        // Three decimals are chosen so that a value from the block, 45.67, can be told from the
        // stored 45.678.
        InitStack_XMove_Set(45.678f);
        m_page = InitStack_Open(m_host, m_events);
    }
    void TearDown() override
    {
        // The recorder leaves the bus first, then the window with the page closes, and the machine
        // goes last because the page works on it.
        CM_Helper::Callback_Remove(&m_events, &SInitStackEvents::Bus);
        m_host.close();
        m_machine.reset();
    }
    // Returns the 4096 bytes from the start of the image area, so a comparison with an image also
    // checks that the image has that length.
    static std::vector<uint8_t> Flash()
    {
        return CEmuPrinter::Instance().Flash_Get(Communication_Usb::FlashAddress_InitMach, 4096);
    }

    std::unique_ptr<UiTestKit::UiMachine> m_machine;
    UiTestKit::HostWindow m_host;
    SInitStackEvents m_events;
    Init_SettingInOut_Control* m_page = nullptr;
};

class InitSettingInOutPacket : public draviktest::DravikStackTest
{
protected:
    UiTestKit::UiMachine m_machine{"packet-link"};
};
} // namespace

TEST_F(InitSettingInOutUsb, ConfirmedTheSettingsReachTheBoardsFlashAsTheirImage)
{
    // The expected image is made from the current settings with the same two steps, rows first and
    // then the flash layout. The contents of the rows have their own tests; this one checks that
    // they arrive.
    std::vector<SAddrInfo> list;
    ASSERT_TRUE(InitMachBlock_Encode(list));
    std::vector<unsigned char> image;
    ASSERT_TRUE(Communication_Usb::InitMach_FlashImage(list, image));
    // Filled with 0x77 beforehand, so a byte that the write leaves out stays visible and old
    // contents cannot pass for a success.
    CEmuPrinter::Instance().Flash_Set(Communication_Usb::FlashAddress_InitMach, std::vector<uint8_t>(4096, 0x77));
    std::wstring text;
    InitStack_Confirm(MessageBoxUI::Result_Ok, &text);
    // The click comes back after the confirmation and the result box have both been answered, so
    // the text and the flash can be checked at once.
    ASSERT_TRUE(UiTestKit::click(m_page->Button_UI2Board_Get()));
    EXPECT_EQ(text, CC_LocalString().StringResource(432)) << "the success box";
    EXPECT_EQ(Flash(), image);
}

TEST_F(InitSettingInOutUsb, CancelledOrClosedNothingIsWritten)
{
    // Counting flash commands also catches an erase or a write that would leave the same bytes
    // behind.
    const uint32_t commands = CEmuPrinter::Instance().Flash_CommandCount();
    for (const int answer : {MessageBoxUI::Result_Cancel, MessageBoxUI::Result_None})
    {
        InitStack_Confirm(answer, nullptr);
        ASSERT_TRUE(UiTestKit::click(m_page->Button_UI2Board_Get()));
        // Nothing is left waiting, so the confirmation really appeared and was answered; without
        // this check a click that did nothing would pass.
        EXPECT_EQ(UiTestKit::modalsPending(), 0u);
    }
    EXPECT_EQ(CEmuPrinter::Instance().Flash_CommandCount(), commands);
}

TEST_F(InitSettingInOutUsb, AWriteTheBoardRefusesShowsTheFailureAndChangesNoSetting)
{
    // The large count keeps the fault from being used up by the first command, so a later attempt
    // does not succeed unexpectedly.
    CEmuPrinter::Instance().Fault_Inject(SEmuFault{.Kind = EEmuFaultKind::Fail, .Count = 100000});
    std::wstring text;
    InitStack_Confirm(MessageBoxUI::Result_Ok, &text);
    ASSERT_TRUE(UiTestKit::click(m_page->Button_UI2Board_Get()));
    EXPECT_EQ(text, CC_LocalString().StringResource(155)) << "the failure box";
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_EQ(InitStack_XMove(), 45.678f);
}

TEST_F(InitSettingInOutUsb, TheRegistersBlockIsReadIntoTheSettingsAndTheOwnerToldOnce)
{
    std::vector<SAddrInfo> list;
    ASSERT_TRUE(InitMachBlock_Encode(list));
    // Puts the encoded rows into the emulated registers byte by byte, low byte first, as the board
    // would hold them after starting from its flash.
    for (const SAddrInfo& entry : list)
    {
        const uint32_t value = entry.dwValue;
        for (int32_t j = 0; j < entry.nLen; ++j)
            CEmuPrinter::Instance().Register_Set(static_cast<uint16_t>(entry.wAddr + j), static_cast<uint8_t>(value >> (8 * j)));
    }
    // Changed after the registers were filled, so the values found at the end must have come from
    // the registers.
    InitStack_XMove_Set(1.0f);
    SMotorParam yInit;
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::Y_Init, yInit));
    yInit.maxFreq = 5;
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::Y_Init, yInit, true));
    ASSERT_TRUE(UiTestKit::click(m_page->Button_Board2UI_Get()));
    // Reading asks for no confirmation. The owner is told once and before the success text,
    // although many records are stored.
    EXPECT_EQ(m_events.list, (std::vector<std::string>{"action 1", "text 432"}));
    UiTestKit::UiMachine::reloadSettings();
    // The registers keep hundredths, so the third decimal of 45.678 is gone.
    EXPECT_EQ(InitStack_XMove(), 45.67f);
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::Y_Init, yInit));
    EXPECT_EQ(yInit.maxFreq, 20000);
    EXPECT_EQ(yInit.accTime_ms, 10000);
}

TEST_F(InitSettingInOutUsb, NotReadyTheBoardButtonsAreOffAndAForcedClickTouchesNoBoard)
{
    m_machine->status(EFallowmere::Busy);
    const EFallowmere busy = EFallowmere::Busy;
    // The status was changed above without a message, so the living page has to be told before its
    // buttons switch.
    CM_Helper::post_message(EBrannochId::Fallowmere_Changed, &busy, sizeof(busy));
    ASSERT_TRUE(UiTestKit::waitUntil([this] {
        return !m_page->Button_UI2Board_Get()->IsEnabled() && !m_page->Button_Board2UI_Get()->IsEnabled();
    }));
    // Counted and cleared after the buttons went off, so the checks below see what the two forced
    // calls do and nothing earlier.
    const uint32_t commands = CEmuPrinter::Instance().Flash_CommandCount();
    CEmuPrinter::Instance().Records_Clear();
    // Goes past the disabled button straight to the page's handler: the page must check the status
    // itself and open no confirmation.
    EXPECT_TRUE(m_page->Notify_Click(m_page->Button_UI2Board_Get()));
    EXPECT_FALSE(m_page->m_button_Param_Board2UI_clicked());
    EXPECT_TRUE(UiTestKit::modalsSeen().empty());
    EXPECT_TRUE(m_events.list.empty());
    EXPECT_EQ(CEmuPrinter::Instance().Flash_CommandCount(), commands);
    // Other registers may be accessed in the meantime, so the check is limited to the 128
    // addresses of the block.
    for (const SEmuRegisterAccess& access : CEmuPrinter::Instance().RegisterAccess_Get())
        EXPECT_FALSE(access.Address >= InitMachBlock_Start && access.Address < InitMachBlock_Start + InitMachBlock_Length)
            << std::hex << access.Address;
}

TEST_F(InitSettingInOutPacket, TheBoardReadFillsNothingSoNothingIsStored)
{
    ASSERT_TRUE(Stack_Start(ECommunicationType::NetWork, 1));
    m_machine.status(EFallowmere::Ready);
    InitStack_XMove_Set(45.678f);
    UiTestKit::HostWindow host;
    SInitStackEvents events;
    Init_SettingInOut_Control* page = InitStack_Open(host, events);
    // The button is on, as the status is Ready; the missing block is noticed only when the read is
    // tried.
    ASSERT_TRUE(page->Button_Board2UI_Get()->IsEnabled());
    ASSERT_TRUE(UiTestKit::click(page->Button_Board2UI_Get()));
    // The failure is told as a text to the operator, and the owner gets no action because no
    // setting changed.
    EXPECT_EQ(events.list, std::vector<std::string>{"text 155"}) << "no action";
    // The events object is local to this test, so it must leave the bus before it goes out of
    // scope.
    CM_Helper::Callback_Remove(&events, &SInitStackEvents::Bus);
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_EQ(InitStack_XMove(), 45.678f);
    host.close();
}
