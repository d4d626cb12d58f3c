// The main window's handlers of bus messages on a settings machine: the texts (20, 21, 22), the
// progress prompts (26, 44) and the prompt window, the questions (31, 63, 64, 69) and the clean
// request's length, a text box during a question, and a close inside a question's loop.
#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

#include "BottomStatus_Control.h"
#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CM_Helper.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_DPConfig.h"
#include "DoubleYStartPosCfgUI.h"
#include "EFallowmere.h"
#include "FrameFixture.h"
#include "GC_Helper.h"
#include "MessageBoxUI.h"
#include "MessageBoxUI_Emergency.h"
#include "Prompt_Control.h"
#include "SettingsTestSupport.h"
#include "UIServices.h"
#include "UiShot.h"

namespace corvantatest
{
namespace
{
class Handlers : public FrameTest
{
protected:
    void SetUp() override { CSerialize_LocalString::IdText_Set(true); }
    void TearDown() override
    {
        CM_Helper::PostRefused_Set(false);
        if (m_machine)
            m_machine->status(EFallowmere::Ready);
        FrameTest::TearDown();
        CSerialize_LocalString::IdText_Set(false);
    }
};

// The text boxes that are open without a modal loop, in creation order.
std::vector<MessageBoxUI*> handlers_modeless()
{
    std::vector<MessageBoxUI*> boxes;
    const std::vector<DuiLib::CWindowWnd*> modal = DuiLib::TestHooks::ModalWindows_list();
    for (DuiLib::CWindowWnd* window : DuiLib::TestHooks::Windows_list())
    {
        auto* box = dynamic_cast<MessageBoxUI*>(window);
        if (box && box->GetHWND() && std::find(modal.begin(), modal.end(), window) == modal.end())
            boxes.push_back(box);
    }
    return boxes;
}

std::vector<std::wstring> handlers_modelessTexts()
{
    std::vector<std::wstring> texts;
    for (MessageBoxUI* box : handlers_modeless())
        texts.push_back(box->Param_Get().text);
    return texts;
}

std::vector<std::u16string> handlers_posted(const UiTestKit::BusRecorder& bus, EBrannochId id)
{
    std::vector<std::u16string> texts;
    for (const SBrannochMessage& message : bus.messages())
        if (message.id == id)
            texts.push_back(message.Text_Get());
    return texts;
}

std::vector<int32_t> handlers_answers(const UiTestKit::BusRecorder& bus)
{
    std::vector<int32_t> answers;
    for (const SBrannochMessage& message : bus.messages())
    {
        if (message.id != EBrannochId::PrintOrigin_Z_Answer)
            continue;
        int32_t value = -1;
        if (message.payload.size() == 4)
            std::memcpy(&value, message.payload.data(), 4);
        answers.push_back(value);
    }
    return answers;
}

void handlers_post(EBrannochId id, const void* data = nullptr, int length = 0)
{
    ASSERT_TRUE(CM_Helper::post_message(id, data, length));
}

std::wstring handlers_promptText(MainFrameWnd* frame)
{
    Prompt_Control* prompt = frame->Prompt_Get();
    return prompt && prompt->Label_Get() ? prompt->Label_Get()->GetText().str() : L"<none>";
}

// Scripts a confirmation box: its text is kept, then the button (OK, Cancel or the close button).
enum class EAnswer
{
    Ok,
    Cancel,
    CloseButton,
};
void handlers_answer(EAnswer answer, std::wstring* text = nullptr, std::wstring* title = nullptr)
{
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [answer, text, title](UiTestKit::ModalContext& modal) {
        auto* box = dynamic_cast<MessageBoxUI*>(modal.window());
        ASSERT_NE(box, nullptr);
        if (text)
            *text = box->Param_Get().text;
        if (title)
            *title = box->Param_Get().title;
        const std::wstring button = answer == EAnswer::Ok       ? box->Param_Get().okText
                                    : answer == EAnswer::Cancel ? box->Param_Get().cancelText
                                                                : std::wstring(L"MessageBoxUI_Close");
        EXPECT_TRUE(modal.clickButton(button));
    });
}
} // namespace

TEST_F(Handlers, TheOriginAndJobWidthAndTheRestartTextsArriveAsTextMessagesOrAModelessBox)
{
    ASSERT_NE(Frame_Open(), nullptr);
    UiTestKit::BusRecorder bus;
    handlers_post(EBrannochId::InvalidValue_Origin_JobWidth);
    ASSERT_TRUE(UiTestKit::waitUntil([] { return handlers_modeless().size() == 1; }));
    EXPECT_EQ(handlers_posted(bus, EBrannochId::Text_Message), std::vector<std::u16string>{u"S227 S485 : S302, S229 S499\n(X S146 S257 S328)"});
    EXPECT_EQ(handlers_modelessTexts(), std::vector<std::wstring>{L"S227 S485 : S302, S229 S499\n(X S146 S257 S328)"});

    // 21 shows its tip at once, beside the first box.
    handlers_post(EBrannochId::ConfigChanged_Tip);
    ASSERT_TRUE(UiTestKit::waitUntil([] { return handlers_modeless().size() == 2; }));
    EXPECT_EQ(handlers_modelessTexts().back(), L"S325 S373 S19");

    // The shot, of the main window opened again in the operator's words with the same two boxes (the
    // texts above read the ids).
    for (MessageBoxUI* box : handlers_modeless())
        box->Close(1);
    ASSERT_TRUE(UiTestKit::waitUntil([] { return handlers_modeless().empty(); }));
    Frame_Close();
    const UiTestKit::WordsShown words;
    ASSERT_NE(Frame_Open(), nullptr);
    handlers_post(EBrannochId::InvalidValue_Origin_JobWidth);
    ASSERT_TRUE(UiTestKit::waitUntil([] { return handlers_modeless().size() == 1; }));
    handlers_post(EBrannochId::ConfigChanged_Tip);
    ASSERT_TRUE(UiTestKit::waitUntil([] { return handlers_modeless().size() == 2; }));
    // The boxes are windows of their own: each is shot, and the window behind them at its size.
    int box = 0;
    for (MessageBoxUI* shown : handlers_modeless())
        UiTestKit::shot(shown->GetHWND(), "MessageBoxUI", "text_box_" + std::to_string(++box));
    Frame_Shot("MainFrameWnd", "text_boxes");
}

TEST_F(Handlers, RestartPostsItsTextThenAsksToCloseARefusedPostKeepsTheWindowWithoutQuestion)
{
    ASSERT_NE(Frame_Open(), nullptr);
    {
        settingstest::CErrorLogMark mark;
        CM_Helper::PostRefused_Set(true);
        EXPECT_FALSE(m_frame->On_Please_Restart_Printer());
        CM_Helper::PostRefused_Set(false);
        UiTestKit::advance(500);
        EXPECT_TRUE(mark.Has("failure: the text was not posted; the window stays"));
        EXPECT_TRUE(Frame_Exists());
        EXPECT_TRUE(handlers_modeless().empty());
    }
    UiTestKit::BusRecorder bus;
    std::wstring asked;
    size_t textsWhenAsked = 0;
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [&](UiTestKit::ModalContext& modal) {
        auto* box = dynamic_cast<MessageBoxUI*>(modal.window());
        ASSERT_NE(box, nullptr);
        asked = box->Param_Get().text;
        textsWhenAsked = handlers_posted(bus, EBrannochId::Text_Message).size();
        EXPECT_TRUE(modal.clickButton(box->Param_Get().cancelText));
    });
    handlers_post(EBrannochId::Please_Restart_Printer);
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return !asked.empty(); }));
    EXPECT_EQ(asked, L"S149 S19 ?");
    EXPECT_EQ(textsWhenAsked, 1u);
    EXPECT_EQ(handlers_posted(bus, EBrannochId::Text_Message), std::vector<std::u16string>{u"S325 S373 S19"});
}

TEST_F(Handlers, MediumAndRipProgressShareOnePromptWindowEachLineByItsKind)
{
    ASSERT_NE(Frame_Open(), nullptr);
    const unsigned char absent = 0;
    const unsigned char present = 1;
    const float ten = 10.0f;
    handlers_post(EBrannochId::Media_Exist_Signal, &absent, 1);
    handlers_post(EBrannochId::RipFile_Generating, &ten, 4);
    UiTestKit::pump();
    Prompt_Control* prompt = m_frame->Prompt_Get();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(handlers_promptText(m_frame), L"S492...\nRip... 10.00\n");

    // A new progress replaces its own line in place.
    const float progress = 37.5f;
    handlers_post(EBrannochId::RipFile_Generating, &progress, 4);
    UiTestKit::pump();
    EXPECT_EQ(m_frame->Prompt_Get(), prompt);
    EXPECT_EQ(handlers_promptText(m_frame), L"S492...\nRip... 37.50\n");

    handlers_post(EBrannochId::Media_Exist_Signal, &present, 1);
    UiTestKit::pump();
    EXPECT_EQ(handlers_promptText(m_frame), L"Rip... 37.50\n");

    // The last line gone, the window goes; the next progress opens a new one.
    const float done = 100.0f;
    handlers_post(EBrannochId::RipFile_Generating, &done, 4);
    UiTestKit::pump();
    EXPECT_EQ(m_frame->Prompt_Get(), nullptr);
    ASSERT_TRUE(UiTestKit::waitUntil([] {
        for (DuiLib::CWindowWnd* window : DuiLib::TestHooks::Windows_list())
            if (dynamic_cast<Prompt_Control*>(window))
                return false;
        return true;
    }));
    handlers_post(EBrannochId::RipFile_Generating, &ten, 4);
    UiTestKit::pump();
    ASSERT_NE(m_frame->Prompt_Get(), nullptr);
    EXPECT_EQ(handlers_promptText(m_frame), L"Rip... 10.00\n");

    // Closed by the operator: the window's own end clears the pointer, the next prompt opens anew.
    prompt = m_frame->Prompt_Get();
    prompt->Close(1);
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return m_frame->Prompt_Get() == nullptr; }));
    handlers_post(EBrannochId::RipFile_Generating, &progress, 4);
    UiTestKit::pump();
    ASSERT_NE(m_frame->Prompt_Get(), nullptr);
    EXPECT_EQ(handlers_promptText(m_frame), L"Rip... 37.50\n");

    // The shots, of the main window opened again in the operator's words with the same lines (the
    // lines above read the ids).
    Frame_Close();
    const UiTestKit::WordsShown words;
    ASSERT_NE(Frame_Open(), nullptr);
    handlers_post(EBrannochId::Media_Exist_Signal, &absent, 1);
    handlers_post(EBrannochId::RipFile_Generating, &ten, 4);
    UiTestKit::pump();
    ASSERT_NE(m_frame->Prompt_Get(), nullptr);
    UiTestKit::shot(m_frame->Prompt_Get()->GetHWND(), "Prompt_Control", "two_lines");
    handlers_post(EBrannochId::RipFile_Generating, &progress, 4);
    handlers_post(EBrannochId::Media_Exist_Signal, &present, 1);
    UiTestKit::pump();
    ASSERT_NE(m_frame->Prompt_Get(), nullptr);
    UiTestKit::shot(m_frame->Prompt_Get()->GetHWND(), "Prompt_Control", "one_line");
}

TEST_F(Handlers, PayloadsOfTheWrongLengthAreRefusedAndTheRipProgressStopsTheChain)
{
    ASSERT_NE(Frame_Open(), nullptr);
    const unsigned char bytes[13] = {1, 0, 0, 0, 0, 0, 0, 0, 21, 0, 0, 0, 0};
    const struct
    {
        EBrannochId id;
        int length;
        const char* failure;
    } cases[] = {
        {EBrannochId::Media_Exist_Signal, 2, "failure: a medium flag of 2 bytes"},
        {EBrannochId::RipFile_Generating, 3, "failure: inline bus message 44"},
        {EBrannochId::Clean_Request, 11, "failure: a clean request of 11 bytes"},
        {EBrannochId::Clean_Request, 13, "failure: a clean request of 13 bytes"},
    };
    for (const auto& c : cases)
    {
        settingstest::CErrorLogMark mark;
        handlers_post(c.id, bytes, c.length);
        UiTestKit::pump();
        EXPECT_TRUE(mark.Has(c.failure)) << static_cast<int>(c.id) << " " << c.length << mark.Text();
        EXPECT_EQ(m_frame->Prompt_Get(), nullptr);
    }
    // The Part's own failures of the RIP progress, a missing payload too.
    EXPECT_FALSE(m_frame->On_RipFile_Generating(nullptr, 4));
    EXPECT_FALSE(m_frame->On_MediaExistSignal(nullptr, 1));
}

TEST_F(Handlers, TheZOriginQuestionAnswersTenForOkAndZeroOtherwiseWithTheOriginAsAFloat)
{
    ASSERT_NE(Frame_Open(), nullptr);
    SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
    z.printOrigin_mm = 12.5f;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(z, false));
    UiTestKit::BusRecorder bus;
    std::wstring text;
    std::wstring title;
    for (const EAnswer answer : {EAnswer::Ok, EAnswer::Cancel, EAnswer::CloseButton})
    {
        handlers_answer(answer, &text, &title);
        handlers_post(EBrannochId::PrintOrigin_Z_Question);
        ASSERT_TRUE(UiTestKit::waitUntil([&] { return UiTestKit::modalsPending() == 0; }));
        UiTestKit::pump();
    }
    EXPECT_EQ(handlers_answers(bus), (std::vector<int32_t>{10, 0, 0}));
    // The origin follows the joined texts directly, as the Part builds it.
    EXPECT_EQ(text, L"Z S18912.5mm,S325 S75 S74 S297 S79 S339?");
    EXPECT_EQ(title, L"Tip");
}

TEST_F(Handlers, TheSpitQuestionTogglesAndSavesOnOkAndKeepsTheSettingOnCancel)
{
    ASSERT_NE(Frame_Open(), nullptr);
    const bool before = GC_Helper::BasicConfig().enable_spit();
    std::wstring text;
    std::wstring title;
    for (int round = 1; round <= 2; ++round)
    {
        handlers_answer(EAnswer::Ok, &text, &title);
        handlers_post(EBrannochId::Spit_Question);
        ASSERT_TRUE(UiTestKit::waitUntil([&] { return UiTestKit::modalsPending() == 0; }));
        UiTestKit::pump();
        EXPECT_EQ(text, round == 1 ? (before ? L"S147 S66 S413 ?" : L"S147 S300 S413 ?") : (before ? L"S147 S300 S413 ?" : L"S147 S66 S413 ?"));
        // Saved: a fresh store reads it from the file.
        UiTestKit::UiMachine::reloadSettings();
        EXPECT_EQ(GC_Helper::BasicConfig().enable_spit(), round == 1 ? !before : before) << round;
    }
    EXPECT_EQ(title, L"Tips");
    handlers_answer(EAnswer::Cancel);
    handlers_post(EBrannochId::Spit_Question);
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return UiTestKit::modalsPending() == 0; }));
    UiTestKit::pump();
    EXPECT_EQ(GC_Helper::BasicConfig().enable_spit(), before);
}

TEST_F(Handlers, TheZHomingQuestionAnsweredCancelStartsNothing)
{
    ASSERT_NE(Frame_Open(), nullptr);
    std::wstring text;
    settingstest::CErrorLogMark mark;
    handlers_answer(EAnswer::Cancel, &text);
    handlers_post(EBrannochId::Z_Homing_Question);
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return UiTestKit::modalsPending() == 0; }));
    UiTestKit::pump();
    EXPECT_EQ(text, L"S325 S75 S54 S302 S328?");
    EXPECT_FALSE(mark.Has("Z homing"));
}

TEST_F(Handlers, TheEmergencyBoxOkWhilePrintingPostsThirtyTwoAndLeavesTheWatchFlag)
{
    ASSERT_NE(Frame_Open(), nullptr);
    m_machine->status(EFallowmere::Printing);
    BottomStatus_Control* bar = m_frame->BottomStatus_Get();
    bar->m_emergencyArmed = false;
    UiTestKit::BusRecorder bus;
    std::wstring text;
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [&](UiTestKit::ModalContext& modal) {
        auto* box = dynamic_cast<MessageBoxUI_Emergency*>(modal.window());
        ASSERT_NE(box, nullptr);
        text = box->Param_Get().text;
        EXPECT_EQ(box->Param_Get().title, L"Tip");
        EXPECT_TRUE(modal.clickButton(box->Param_Get().okText));
    });
    handlers_post(EBrannochId::Emergency_Stop);
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return UiTestKit::modalsPending() == 0; }));
    UiTestKit::pump();
    EXPECT_EQ(text, L"S61 S133?");
    EXPECT_EQ(bus.count(EBrannochId::Emergency_Continue), 1u);
    EXPECT_FALSE(bar->m_emergencyArmed);
}

TEST_F(Handlers, OnALo03PrinterARefusedImpactAlarmSwitchOffFailsTheEmergencyPath)
{
    ASSERT_NE(Frame_Open(), nullptr);
    SDPConfig_Common common = GC_Helper::DPConfig().CommonData();
    common.PrinterStyle = 15;
    ASSERT_TRUE(GC_Helper::DPConfig().CommonData_Set(common, false));
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [](UiTestKit::ModalContext& modal) {
        EXPECT_TRUE(modal.clickButton(L"MessageBoxUI_Emergency_Close"));
    });
    // No board answers on this machine: the output cannot be switched.
    settingstest::CErrorLogMark mark;
    handlers_post(EBrannochId::Emergency_Stop);
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return UiTestKit::modalsPending() == 0; }));
    UiTestKit::pump();
    EXPECT_TRUE(mark.Has("failure: the impact-alarm output was not switched off")) << mark.Text();
    EXPECT_TRUE(mark.Has("failure: inline bus message 31")) << mark.Text();
    EXPECT_TRUE(m_frame->BottomStatus_Get()->m_emergencyArmed);
}

TEST_F(Handlers, ATextMessageDuringTheZOriginQuestionOpensItsOwnBoxAndBothTakeInput)
{
    const UiTestKit::WordsShown words;
    ASSERT_NE(Frame_Open(), nullptr);
    UiTestKit::BusRecorder bus;
    size_t answersWhileOpen = 99;
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [&](UiTestKit::ModalContext& modal) {
        auto* box = dynamic_cast<MessageBoxUI*>(modal.window());
        ASSERT_NE(box, nullptr);
        const std::u16string text = u"medium low";
        handlers_post(EBrannochId::Text_Message, text.data(), static_cast<int>(text.size() * 2));
        ASSERT_TRUE(UiTestKit::waitUntil([] { return handlers_modeless().size() == 1; }));
        MessageBoxUI* textBox = handlers_modeless().front();
        EXPECT_EQ(textBox->Param_Get().text, L"medium low");
        // The text box is a window of its own beside the question: shot itself, and the window
        // behind both at its size.
        UiTestKit::shot(textBox->GetHWND(), "MessageBoxUI", "text_during_question");
        Frame_Shot("MainFrameWnd", "z_origin_question_and_text");
        // The text box takes its click while the question is open.
        EXPECT_TRUE(UiTestKit::click(textBox->OkButton_Get()));
        EXPECT_TRUE(UiTestKit::waitUntil([] { return handlers_modeless().empty(); }));
        answersWhileOpen = handlers_answers(bus).size();
        UiTestKit::shot(box->GetHWND(), "MessageBoxUI", "z_origin_question");
        EXPECT_TRUE(modal.clickButton(box->Param_Get().okText));
    });
    handlers_post(EBrannochId::PrintOrigin_Z_Question);
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return UiTestKit::modalsPending() == 0; }));
    UiTestKit::pump();
    EXPECT_EQ(answersWhileOpen, 0u);
    EXPECT_EQ(handlers_answers(bus), std::vector<int32_t>{10});
}

TEST_F(Handlers, AskedToCloseDuringTheZOriginQuestionTheWindowGoesAndTheQueueThreadGetsZero)
{
    ASSERT_NE(Frame_Open(), nullptr);
    UiTestKit::BusRecorder bus;
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [](UiTestKit::ModalContext&) {
        // Left open: the close below takes it with the window.
        handlers_post(EBrannochId::MainWindow_Close);
    });
    handlers_answer(EAnswer::Ok);
    handlers_post(EBrannochId::PrintOrigin_Z_Question);
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return !Frame_Exists(); }));
    m_open = false;
    UiTestKit::pump();
    EXPECT_EQ(handlers_answers(bus), std::vector<int32_t>{0});
    EXPECT_EQ(UiTestKit::modalsPending(), 0u);
}

TEST_F(Handlers, AConfirmedCloseDuringTheExitQuestionTakesTheWindowOnce)
{
    ASSERT_NE(Frame_Open(), nullptr);
    MainFrameWnd* frame = m_frame;
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [frame](UiTestKit::ModalContext&) { frame->Close_Confirmed(); });
    int finals = 0;
    m_frame->connect_RunAction([&finals](int action, WindowImplBase_Custom*, void*) {
        if (action == WindowImplBase_Custom::Action_FinalMessage)
            ++finals;
        return true;
    });
    m_frame->Close(1);
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return !Frame_Exists(); }));
    m_open = false;
    UiTestKit::advance(200);
    EXPECT_EQ(finals, 1);
}
// The double-Y start positions: built hidden after the root grid on a machine with the feature and
// shown by message 58 from any thread; without the feature there is nothing, and 58 answers true.
TEST_F(Handlers, DoubleYOverlayExistsOnlyWithTheFeatureAndMessage58ShowsItOverTheWorkArea)
{
    bool doubleY = true;
    m_beforeCreate = [&doubleY] {
        SDPConfig_Common dp = GC_Helper::DPConfig().CommonData();
        dp.DoubleY_Enable = doubleY;
        ASSERT_TRUE(GC_Helper::DPConfig().CommonData_Set(dp, true));
    };
    ASSERT_NE(Frame_Open(), nullptr);
    DoubleYStartPosCfgUI* overlay = m_frame->DoubleYStartPosCfgUI_Get();
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->IsVisible());
    auto* root = dynamic_cast<DuiLib::CContainerUI*>(m_frame->GetPaintManager().GetRoot());
    ASSERT_NE(root, nullptr);
    const int gridAt = root->GetItemIndex(m_frame->RootGrid_Get());
    ASSERT_GE(gridAt, 0);
    EXPECT_GT(root->GetItemIndex(overlay), gridAt);

    std::thread poster([] { EXPECT_TRUE(CM_Helper::post_message(EBrannochId::DoubleY_StartPos_Show, nullptr, 0)); });
    poster.join();
    ASSERT_TRUE(UiTestKit::waitUntil([overlay] { return overlay->IsVisible(); }));
    RECT work{0, 0, 0, 0};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    EXPECT_EQ(overlay->GetFixedWidth(), work.right - work.left);
    EXPECT_EQ(overlay->GetFixedHeight(), work.bottom - work.top);
    Frame_Close();

    doubleY = false;
    ASSERT_NE(Frame_Open(), nullptr);
    m_beforeCreate = nullptr;
    EXPECT_EQ(m_frame->DoubleYStartPosCfgUI_Get(), nullptr);
    EXPECT_TRUE(CM_Helper::post_message(EBrannochId::DoubleY_StartPos_Show, nullptr, 0));
    ASSERT_TRUE(UiTestKit::waitUntil([this] {
        const std::vector<int32_t>& ids = m_frame->HandledIds_Get();
        return !ids.empty() && ids.back() == static_cast<int32_t>(EBrannochId::DoubleY_StartPos_Show);
    }));
    EXPECT_TRUE(Frame_Exists());
}

} // namespace corvantatest
