// The caption bar: the logo's size, the generated and the custom title, the close button by printer
// status with the machine-ready byte, the window buttons, and its tree, geometry and shots.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CC_LocalString.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_ConfigType.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_HeadBoardName.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_NoneImportProperty.h"
#include "CSerialize_PrinterProperty.h"
#include "CSerialize_Resolution.h"
#include "DLM_Helper.h"
#include "EFallowmere.h"
#include "ELanguageType.h"
#include "ELocationType_X.h"
#include "Fendrake.h"
#include "FrameFixture.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "Kelmarsh.h"
#include "MainWnd_CaptionBar.h"
#include "MessageBoxUI.h"
#include "SettingsTestSupport.h"
#include "UiShot.h"
#include "UiTree.h"

namespace corvantatest
{
namespace
{
namespace fs = std::filesystem;

// Fixture for the tests that need the bar inside the real main frame. Each of them opens the frame
// first and stores its settings afterwards, so the bar already exists when the values change; a
// test then asks for the title anew or calls UpdateTitle to see them.
class CaptionBar : public FrameTest
{
protected:
    void SetUp() override
    {
        // Texts come out as ids such as "S325" from here on, so a message can be compared without
        // depending on the language in use. The switch is static and outlives the fixture object,
        // hence the reset at the end of TearDown.
        CSerialize_LocalString::IdText_Set(true);
        // Taken from the current directory because the generated title ends with this folder in
        // brackets.
        m_startFolder = fs::current_path().wstring();
    }
    void TearDown() override
    {
        // A test may end with the machine still Initializing, a status in which the bar refuses to
        // close. Ready is put back before the base class takes the frame down.
        if (m_machine)
            m_machine->status(EFallowmere::Ready);
        FrameTest::TearDown();
        CSerialize_LocalString::IdText_Set(false);
    }

    // Head board "A" (one printer type) in use, printer type "B", X 720, origin 1, decrypt off,
    // no configuration set, an empty custom title generated automatically.
    static void captionBar_machine()
    {
        // ASSERT_ macros need a function that returns void, and a failing one leaves only this
        // helper: the calling test carries on with its own checks.
        const fs::path settings = UiTestKit::UiMachine::settingsFolder();
        fs::create_directories(settings / "A" / "T");
        std::ofstream(settings / "A" / "T" / "ActualHeadLayout.xml") << settingstest::SettingsXml("");
        // Each stream here is a temporary that is destroyed at the end of its statement, so the
        // file is written out and closed before Deserialize reads it on the next line.
        std::ofstream(settings / "HeadBoardName.xml") << settingstest::SettingsXml("<HBName_Current>A</HBName_Current><HBName_Next></HBName_Next>");
        ASSERT_TRUE(Fendrake::HeadBoardName().Deserialize());
        // The machine's own configuration sets left out.
        std::ofstream(settings / "ConfigType.xml") << settingstest::SettingsXml("<ConfigType><Items></Items><Current></Current></ConfigType>");
        ASSERT_TRUE(GC_Helper::ConfigType().Deserialize());
        // A current set name would add its own suffix to the title (the "_N" of a later step), so
        // the expected texts hold only while this name is empty.
        ASSERT_EQ(GC_Helper::ConfigType().Current_Name_Get(), L"");
        ASSERT_TRUE(GC_Helper::PrinterProperty().PrinterType_Current_Set(L"B", true));
        ASSERT_TRUE(GC_Helper::Resolution().XPrinterResolution_Max_Set(720, true));
        // The record is read, changed in X alone and stored whole, which keeps the values of its
        // other members.
        SMotorOriginType origin = GC_Helper::MotorParam().MotorOriginType();
        origin.X = ELocationType_X::Left;
        ASSERT_TRUE(GC_Helper::MotorParam().MotorOriginType_Set(origin, true));
        ASSERT_TRUE(GC_Helper::DPConfig().titleInfo_Set(STitleInfo{}, true));
    }

    // Needs an opened frame, as it goes through m_frame at once. EXPECT_ is used since ASSERT_
    // does not compile in a function returning a value; after a false result the text is still
    // returned, so the caller's comparison reports as well.
    std::wstring captionBar_title()
    {
        std::wstring text;
        EXPECT_TRUE(m_frame->CaptionBar_Get()->title_info_generate(text));
        return text;
    }

    std::wstring m_startFolder;
};

// Clicks the caption bar's close button and answers the exit question (when there is one).
void captionBar_close(MainFrameWnd* frame, bool expectQuestion, bool ok, const std::function<void()>& whileOpen = {})
{
    if (expectQuestion)
    {
        // Registered before the click, because the question can open while the click is still
        // being handled and code after the click would come too late to answer it. Both values are
        // captured by copy: the handler may run after this function has returned.
        UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [ok, whileOpen](UiTestKit::ModalContext& modal) {
            auto* box = dynamic_cast<MessageBoxUI*>(modal.window());
            ASSERT_NE(box, nullptr);
            // While the question is open the byte tells the status bar's tick to send no heartbeat.
            EXPECT_EQ(DLM_Helper::MachReadyStatus_get(), 255);
            if (whileOpen)
                whileOpen();
            // The button is found by its text, read from the box's own parameters, so the helper
            // works with ids and with words alike.
            EXPECT_TRUE(modal.clickButton(ok ? box->Param_Get().okText : box->Param_Get().cancelText));
        });
    }
    EXPECT_TRUE(UiTestKit::click(frame->CaptionBar_Get()->CloseButton_Get()));
}
} // namespace

// The smaller of the two ratios scales both sides. 1000x100 gives 0.4 for the width and 0.3 for
// the height, so 300x30; 100x10 gives 4 and 3 and is enlarged to 300x30. 800x60 gives 0.5 twice.
// 401x30 is limited by its width, and the height of 29.9 must come out as 30, not cut down to 29.
TEST(CaptionBarLogo, ScaledToFitFourHundredByThirtyTheHeightDecidingOnEqualRatios)
{
    const struct
    {
        SIZE image;
        SIZE shown;
    } cases[] = {
        {{1000, 100}, {300, 30}}, {{400, 20}, {400, 20}}, {{100, 10}, {300, 30}}, {{800, 60}, {400, 30}}, {{401, 30}, {400, 30}}};
    for (const auto& c : cases)
    {
        SIZE shown{0, 0};
        ASSERT_TRUE(MainWnd_CaptionBar::LogoSize_Fit(c.image, SIZE{400, 30}, shown)) << c.image.cx << "x" << c.image.cy;
        EXPECT_EQ(shown.cx, c.shown.cx) << c.image.cx << "x" << c.image.cy;
        EXPECT_EQ(shown.cy, c.shown.cy) << c.image.cx << "x" << c.image.cy;
    }
    // A width of 0 gives no ratio to scale by. The 7 is a marker: a refused fit must return false
    // without writing to the result.
    SIZE untouched{7, 7};
    EXPECT_FALSE(MainWnd_CaptionBar::LogoSize_Fit(SIZE{0, 10}, SIZE{400, 30}, untouched));
    EXPECT_EQ(untouched.cx, 7);
}

TEST(CaptionBarLogo, AnImageFileIsShownAtItsFittedSizeAnUndecodableOneLeavesTheLabelUnsized)
{
    // Neither frame nor printer settings are involved: the host window supplies the paint manager
    // that the bar's constructor takes.
    UiTestKit::HostWindow host(1200, 80);
    auto* bar = new MainWnd_CaptionBar(host.pmp());
    host.add(bar);
    host.show();
    const fs::path folder = fs::current_path() / "logos";
    fs::create_directories(folder);
    UiTestKit::RenderedImage wide;
    wide.width = 1000;
    wide.height = 100;
    wide.argb.assign(1000 * 100, 0xFF2060A0);
    ASSERT_TRUE(wide.savePng((folder / "wide.png").string()));
    EXPECT_TRUE(bar->Logo_Update((folder / "wide.png").wstring()));
    EXPECT_EQ(bar->Logo_Get()->GetFixedWidth(), 300);
    EXPECT_EQ(bar->Logo_Get()->GetFixedHeight(), 30);
    // The bad file comes after the good one on purpose. The label holds 300 by 30 at this point,
    // so the zeros below prove that the old size is cleared rather than never having been set.
    std::ofstream(folder / "broken.png") << "not an image";
    EXPECT_FALSE(bar->Logo_Update((folder / "broken.png").wstring()));
    EXPECT_EQ(bar->Logo_Get()->GetFixedWidth(), 0);
    EXPECT_EQ(bar->Logo_Get()->GetFixedHeight(), 0);
    host.close();
}

TEST_F(CaptionBar, TheGeneratedTitleOfTheMachinesSetUpWithDecryptSetNameAndOriginNames)
{
    ASSERT_NE(Frame_Open(), nullptr);
    captionBar_machine();
    // The generated title keeps 34 spaces between the settings part and the start folder, and the
    // comparison is exact, so a change of this gap in the bar has to be made here too.
    const std::wstring gap(34, L' ');
    EXPECT_EQ(captionBar_title(), L"(A)(B)(X = 720)(XOrigin =Left)" + gap + L"(" + m_startFolder + L")");

    // Only Decrypt changes; the other common parameters are written back as read. In the title the
    // flag appears as a bare "(Decrypt)" after the origin, and the set name follows it with an
    // underscore and no brackets.
    SBasicCommonParam common = GC_Helper::BasicConfig().BasicCommonParam();
    common.Decrypt = true;
    ASSERT_TRUE(GC_Helper::BasicConfig().BasicCommonParam_Set(common, true));
    ASSERT_TRUE(GC_Helper::ConfigType().item_name_Add(L"N"));
    ASSERT_TRUE(GC_Helper::ConfigType().Current_Name_Set(L"N"));
    EXPECT_EQ(captionBar_title(), L"(A)(B)(X = 720)(XOrigin =Left)(Decrypt)_N" + gap + L"(" + m_startFolder + L")");

    // 0 and 7 both show "None", and only the log tells them apart: 0 is a regular value, while 7
    // has no name, falls back to "None" and must leave a failure entry.
    const struct
    {
        int type;
        const wchar_t* name;
        bool failure;
    } origins[] = {{2, L"Right", false}, {0, L"None", false}, {7, L"None", true}};
    for (const auto& o : origins)
    {
        SMotorOriginType origin = GC_Helper::MotorParam().MotorOriginType();
        origin.X = static_cast<ELocationType_X>(o.type);
        ASSERT_TRUE(GC_Helper::MotorParam().MotorOriginType_Set(origin, false));
        // Created after the setting has been stored, so the check concerns what building the title
        // logs, and anew in each round, so one round's entry does not count for the next.
        settingstest::CErrorLogMark mark;
        EXPECT_NE(captionBar_title().find(std::wstring(L"(XOrigin =") + o.name + L")"), std::wstring::npos) << o.type;
        EXPECT_EQ(mark.Has("failure"), o.failure) << o.type;
    }
}

TEST_F(CaptionBar, ACustomTitleOfTheCurrentLanguageWinsWithoutOneAutoDecidesBetweenGeneratedAndEmpty)
{
    ASSERT_NE(Frame_Open(), nullptr);
    captionBar_machine();
    const ELanguageType current = Kelmarsh::NoneImportProperty().LanguageType_Get();
    // Picks a language that differs from the one in use, whichever that is, so the last case stays
    // valid on a machine set to English as well as on one that is not.
    const ELanguageType other = current == ELanguageType::English ? ELanguageType::Chinese_Simplified : ELanguageType::English;
    // The order of decision: a custom text in the current language wins whatever the auto flag
    // says; without one, the flag chooses between the generated title and an empty one. A text
    // stored for another language counts as none.
    const struct
    {
        const char* what;
        ELanguageType language;
        const wchar_t* custom;
        bool autoGenerate;
        bool generated; // else the title is custom
    } cases[] = {
        {"custom, auto on", current, L"T", true, false},
        {"custom, auto off", current, L"T", false, false},
        {"none, auto off", current, L"", false, false},
        {"only another language's, auto on", other, L"T", true, true},
    };
    for (const auto& c : cases)
    {
        STitleInfo title{.m_autoGenerate = c.autoGenerate};
        title.m_customInfo.String_Set(c.language, c.custom);
        ASSERT_TRUE(GC_Helper::DPConfig().titleInfo_Set(title, true));
        // For a generated title only the start is compared below: rfind with position 0 can match
        // nowhere but at the beginning, so a result of 0 means "starts with".
        const std::wstring text = captionBar_title();
        if (c.generated)
            EXPECT_EQ(text.rfind(L"(A)(B)(X = 720)", 0), 0u) << c.what;
        else
            EXPECT_EQ(text, c.language == current ? c.custom : L"") << c.what;
        // The label follows, an empty title too.
        m_frame->CaptionBar_Get()->Title_Get()->SetText(L"stale");
        // The label was set to "stale" just before, so an UpdateTitle that skipped the label would
        // fail the comparison, above all in the case whose title is empty.
        EXPECT_TRUE(m_frame->CaptionBar_Get()->UpdateTitle()) << c.what;
        EXPECT_EQ(m_frame->CaptionBar_Get()->Title_Get()->GetText().str(), text) << c.what;
    }
}

TEST_F(CaptionBar, MessageOneRebuildsTheTitle)
{
    ASSERT_NE(Frame_Open(), nullptr);
    captionBar_machine();
    DuiLib::CLabelUI* title = m_frame->CaptionBar_Get()->Title_Get();
    title->SetText(L"stale");
    const int32_t ready = static_cast<int32_t>(EFallowmere::Ready);
    // The payload is the status as a 32-bit integer, hence the length of 4. The message is posted,
    // not handled on the spot, so the label is read only after the pump.
    CM_Helper::post_message(EBrannochId::Fallowmere_Changed, &ready, 4);
    UiTestKit::pump();
    EXPECT_EQ(title->GetText().str().rfind(L"(A)(B)(X = 720)(XOrigin =Left)", 0), 0u);
}

// A title wider than the window (a custom one here, a long start folder in use) is cut: the window
// buttons stay inside the bar and take the click.
TEST_F(CaptionBar, ATitleWiderThanTheWindowLeavesTheButtonsInside)
{
    ASSERT_NE(Frame_Open(), nullptr);
    STitleInfo title{.m_autoGenerate = false};
    // The text is stored for the language in use; under another language it would count as no
    // custom title and the bar would show an empty one.
    title.m_customInfo.String_Set(Kelmarsh::NoneImportProperty().LanguageType_Get(), std::wstring(400, L'W'));
    ASSERT_TRUE(GC_Helper::DPConfig().titleInfo_Set(title, true));
    MainWnd_CaptionBar* bar = m_frame->CaptionBar_Get();
    ASSERT_TRUE(bar->UpdateTitle());
    // Positions are valid only once the pending messages have laid out the bar with its new text.
    UiTestKit::pump();
    EXPECT_LE(bar->Title_Get()->GetPos().right, bar->CloseButton_Get()->GetPos().left);
    EXPECT_LE(bar->CloseButton_Get()->GetPos().right, bar->GetPos().right);
    // The two checks above would also pass with a title squeezed to nothing, so its width must
    // stay above zero.
    EXPECT_GT(bar->Title_Get()->GetPos().right, bar->Title_Get()->GetPos().left) << "the title keeps a width";
    UiTestKit::expectGeometryValid(bar);
}

TEST_F(CaptionBar, CloseWhileInitialisingIsRefusedWithItsTextAndLeavesTheByteAt255)
{
    ASSERT_NE(Frame_Open(), nullptr);
    // Starts from a value other than 255, so the 255 read at the end can only have been set during
    // the test.
    DLM_Helper::MachReadyStatus_set(1);
    m_machine->status(EFallowmere::Initializing);
    std::vector<EActionType_MainWnd_CaptionBar> actions;
    m_frame->CaptionBar_Get()->connect_RunAction([&](EActionType_MainWnd_CaptionBar action, MainWnd_CaptionBar*, void*) {
        actions.push_back(action);
        return true;
    });
    // Started after the status change and just before the click, so the texts it holds belong to
    // the refused close. The loop below keeps the last one.
    UiTestKit::BusRecorder bus;
    captionBar_close(m_frame, false, false);
    UiTestKit::pump();
    EXPECT_TRUE(actions.empty());
    EXPECT_EQ(DLM_Helper::MachReadyStatus_get(), 255);
    std::u16string posted;
    for (const SBrannochMessage& message : bus.messages())
        if (message.id == EBrannochId::Text_Message)
            posted = message.Text_Get();
    EXPECT_EQ(posted, u"S325 S491 S207 S229 S297");
    EXPECT_TRUE(Frame_Exists());
}

TEST_F(CaptionBar, AnsweringTheExitQuestionOkClosesTheWindowWithTheByteAt255)
{
    ASSERT_NE(Frame_Open(), nullptr);
    DLM_Helper::MachReadyStatus_set(1);
    std::vector<EActionType_MainWnd_CaptionBar> actions;
    // The recorder is connected in addition to the frame's own handling: the window still closes
    // although this handler does nothing but note the action.
    m_frame->CaptionBar_Get()->connect_RunAction([&](EActionType_MainWnd_CaptionBar action, MainWnd_CaptionBar*, void*) {
        actions.push_back(action);
        return true;
    });
    captionBar_close(m_frame, true, true);
    // The window goes away through its message loop, so its end is waited for. Clearing m_open
    // then tells the fixture that there is no window left to close.
    EXPECT_TRUE(UiTestKit::waitUntil([&] { return !Frame_Exists(); }));
    m_open = false;
    EXPECT_EQ(actions, std::vector<EActionType_MainWnd_CaptionBar>{EActionType_MainWnd_CaptionBar::Close});
    EXPECT_EQ(DLM_Helper::MachReadyStatus_get(), 255);
}

TEST_F(CaptionBar, AnExitQuestionAnsweredCancelPutsTheByteBackUnlessItWasSetMeanwhile)
{
    // The 3 shows that the earlier value comes back and not a fixed 1. In the last row the byte is
    // set to 0 while the question is open, and that newer value must survive the cancel.
    const struct
    {
        EFallowmere status;
        unsigned char before;
        int setMeanwhile; // below 0: nothing
        unsigned char after;
    } cases[] = {
        {EFallowmere::Ready, 1, -1, 1},
        {EFallowmere::Printing, 1, -1, 1},
        {EFallowmere::Ready, 3, -1, 3},
        {EFallowmere::Ready, 1, 0, 0},
    };
    ASSERT_NE(Frame_Open(), nullptr);
    for (const auto& c : cases)
    {
        m_machine->status(c.status);
        DLM_Helper::MachReadyStatus_set(c.before);
        bool asked = false;
        captionBar_close(m_frame, true, false, [&] {
            asked = true;
            if (c.setMeanwhile >= 0)
                DLM_Helper::MachReadyStatus_set(static_cast<unsigned char>(c.setMeanwhile));
        });
        // Waits until the question has been seen and no expected modal is outstanding. The pump
        // after it lets the code behind the question finish, which is where the byte is put back.
        ASSERT_TRUE(UiTestKit::waitUntil([&] { return asked && UiTestKit::modalsPending() == 0; }));
        UiTestKit::pump();
        EXPECT_TRUE(Frame_Exists());
        // Both casts make the message print numbers: an unsigned char would be written as a
        // character.
        EXPECT_EQ(DLM_Helper::MachReadyStatus_get(), c.after) << static_cast<int>(c.status) << " " << int(c.before);
    }
    // A close the bar did not ask for (message 45) leaves the byte alone.
    DLM_Helper::MachReadyStatus_set(255);
    m_machine->status(EFallowmere::Ready);
    bool asked = false;
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [&](UiTestKit::ModalContext& modal) {
        asked = true;
        EXPECT_TRUE(modal.clickButton(dynamic_cast<MessageBoxUI*>(modal.window())->Param_Get().cancelText));
    });
    CM_Helper::post_message(EBrannochId::MainWindow_Close, nullptr, 0);
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return asked; }));
    UiTestKit::pump();
    EXPECT_EQ(DLM_Helper::MachReadyStatus_get(), 255);
}

TEST_F(CaptionBar, TheWindowButtonsMaximiseRestoreAndMinimiseAndOnlyOneOfMaximiseAndRestoreShows)
{
    // Declared before the frame opens, so the window is built with words instead of ids, which the
    // shot needs. It has to live until the end of the test.
    const UiTestKit::WordsShown words;
    ASSERT_NE(Frame_Open(), nullptr);
    MainWnd_CaptionBar* bar = m_frame->CaptionBar_Get();
    // "windowinit" asked for a maximised window.
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return m_frame->IsZoomed(); }));
    UiTestKit::pump();
    EXPECT_TRUE(bar->RestoreButton_Get()->IsVisible());
    EXPECT_FALSE(bar->MaximizeButton_Get()->IsVisible());
    std::vector<EActionType_MainWnd_CaptionBar> actions;
    bar->connect_RunAction([&](EActionType_MainWnd_CaptionBar action, MainWnd_CaptionBar*, void*) {
        actions.push_back(action);
        return true;
    });
    EXPECT_TRUE(UiTestKit::click(bar->RestoreButton_Get()));
    // The click only starts the change of the window's state. The state is waited for first, then
    // the pump lets the bar swap its two buttons.
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return !m_frame->IsZoomed(); }));
    UiTestKit::pump();
    EXPECT_TRUE(bar->MaximizeButton_Get()->IsVisible());
    EXPECT_FALSE(bar->RestoreButton_Get()->IsVisible());
    UiTestKit::shot(m_frame->GetHWND(), "MainFrameWnd", "restored");
    EXPECT_TRUE(UiTestKit::click(bar->MaximizeButton_Get()));
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return m_frame->IsZoomed(); }));
    UiTestKit::pump();
    EXPECT_TRUE(bar->RestoreButton_Get()->IsVisible());
    EXPECT_TRUE(UiTestKit::click(bar->MinimizeButton_Get()));
    EXPECT_TRUE(UiTestKit::waitUntil([&] { return m_frame->IsIconic(); }));
    using A = EActionType_MainWnd_CaptionBar;
    // The list must hold exactly one entry per click, in order. The extra brackets keep the macro
    // from splitting the list at its commas.
    EXPECT_EQ(actions, (std::vector<A>{A::Restore, A::Maximize, A::Minimize}));
    // An action the window does not know changes nothing and counts as handled.
    EXPECT_TRUE(m_frame->MainWnd_CaptionBar_RunAction(static_cast<A>(5), bar, nullptr));
    UiTestKit::pump();
    EXPECT_TRUE(m_frame->IsIconic());
    EXPECT_TRUE(Frame_Exists());
}

TEST_F(CaptionBar, TreeGeometryAndShotsNormalMaximisedAndCustom)
{
    // Undoes the id mode of SetUp for the golden and the shots; TearDown sets the same value again
    // without effect.
    CSerialize_LocalString::IdText_Set(false);
    {
        // The generated title holds the test's own start folder: the golden takes a custom one.
        UiTestKit::UiMachine machine("usb3-default");
        // This machine lives only inside the braces and is gone before Frame_Open. The golden
        // builds a bar of its own from a paint manager, without a frame, so the fixed title must
        // be stored before that bar is constructed.
        STitleInfo fixed{.m_autoGenerate = false};
        fixed.m_customInfo.String_Set(Kelmarsh::NoneImportProperty().LanguageType_Get(), L"Line 7");
        ASSERT_TRUE(GC_Helper::DPConfig().titleInfo_Set(fixed, false));
        EXPECT_UI_TREE_GOLDEN("MainWnd_CaptionBar", [](DuiLib::CPaintManagerUI& pm) { return new MainWnd_CaptionBar(&pm); });
    }
    ASSERT_NE(Frame_Open(), nullptr);
    captionBar_machine();
    MainWnd_CaptionBar* bar = m_frame->CaptionBar_Get();
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return m_frame->IsZoomed(); }));
    // The settings were stored after the frame had opened, so the label has to be rebuilt before
    // geometry and shot are taken.
    ASSERT_TRUE(bar->UpdateTitle());
    UiTestKit::advance(100);
    // The bar's own geometry: the offscreen screen is narrower than the toolbar below it.
    UiTestKit::expectGeometryValid(bar);
    // The buttons sit at the bar's right end.
    EXPECT_EQ(bar->CloseButton_Get()->GetPos().right + 8 >= bar->GetPos().right, true);
    UiTestKit::shot(bar, "MainWnd_CaptionBar", "maximised");
    EXPECT_TRUE(UiTestKit::click(bar->RestoreButton_Get()));
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return !m_frame->IsZoomed(); }));
    UiTestKit::advance(100);
    // The same bar again at its smaller width, where title and buttons have less room to share.
    UiTestKit::expectGeometryValid(bar);
    UiTestKit::shot(bar, "MainWnd_CaptionBar", "normal");
    STitleInfo custom{.m_autoGenerate = false};
    custom.m_customInfo.String_Set(Kelmarsh::NoneImportProperty().LanguageType_Get(), L"Line 7 - flatbed UV");
    ASSERT_TRUE(GC_Helper::DPConfig().titleInfo_Set(custom, true));
    ASSERT_TRUE(bar->UpdateTitle());
    UiTestKit::advance(100);
    UiTestKit::shot(bar, "MainWnd_CaptionBar", "custom");
}
} // namespace corvantatest
