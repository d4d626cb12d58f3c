// The dialogs of the tour: one row per dialog class of the main program (every class derived from
// WindowImplBase_Custom, WindowImplBase_layered, MessageBoxUI or MenuWnd_Custom), saying how a user or
// the system opens it, its shot and how it is closed. Tour.EveryDialogHasARow reads the classes from
// the sources: a dialog class added later fails it until it has its row here, so that every dialog
// joins the tour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "BottomStatus_Control.h"
#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CM_Helper.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_ColorGroup.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_PWCConfigTool.h"
#include "CSerialize_PrintHistory.h"
#include "CSerialize_RegisterMonitor.h"
#include "CWriteWaveViewUI.h"
#include "ConfigTypeEdit_Control.h"
#include "CustomColorConfig_Control.h"
#include "DoubleYStartPosCfgUI.h"
#include "File_TaskManagerUI.h"
#include "GC_Helper.h"
#include "Info_RegisterMonitor.h"
#include "InkQuantity_Main_Control.h"
#include "Input_Control.h"
#include "JobProperty_Control.h"
#include "JobViewListUI.h"
#include "JobViewManagerUI.h"
#include "MainFrameWnd.h"
#include "MainWnd_HotParamBar.h"
#include "MainWnd_Toolbar.h"
#include "MessageBoxUI.h"
#include "MessageBoxUI_Emergency.h"
#include "OpRegValue_Control.h"
#include "PWCConfigTool_Control.h"
#include "PWCParam_Steps.h"
#include "Preference_Control.h"
#include "PrintJobHistory_Wnd.h"
#include "PrintTaskItemUI.h"
#include "PrintTaskListUI.h"
#include "PrintWayConfig_Control.h"
#include "ProgressUI_Custom.h"
#include "Prompt_Control.h"
#include "PwcConfigEdit_Control.h"
#include "PwcCopyCleanParam_Control.h"
#include "PwcEdit_Common.h"
#include "PwcOperationEdit_Control.h"
#include "PwcOperationSingle_Control.h"
#include "PwcOperationType_Control.h"
#include "RegisterMonitor_Board_Control.h"
#include "RipParam_Template_Control.h"
#include "SPrintHistoryRecord.h"
#include "Serialize_UVParam.h"
#include "Serialize_Waveform_Ricoh.h"
#include "SettingsTestSupport.h"
#include "ToolbarButtonUI.h"
#include "TourSupport.h"
#include "UVDistanceSet_Control.h"
#include "UVSetting_Control.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"
#include "Wave_Main_Control.h"

namespace tourtest
{
namespace
{
using Item = MainWnd_Center::EItemType;

struct SDialogRow
{
    const char* dialog;
    const char* openedBy; // the button, menu or bus message that opens it
    const char* shot;
    const char* closedBy;
    // The modals the row's way shows, its own the last (0: an overlay or a window without a modal
    // loop).
    size_t modals = 1;
    // Texts of the "failure" entries the row's way logs, separated by '|' (a finding each).
    const char* failures = "";
    // Not opened by the tour, with the reason; null for a row the tour opens.
    const char* notOpened = nullptr;
};

// A dialog class that lands later makes Tour.EveryDialogHasARow fail until it gets its row here.
const SDialogRow g_tourDialogs[] = {
    {"MainFrameWnd", "the program's start (the tour's window itself)", "main",
     "the caption's close, the exit question answered", 0},
    {"MessageBoxUI", "the caption's close: the exit question", "dialog_exit_question", "its cancel"},
    {"TipWndBeforeExitApp", "the program's main() once the main window has closed, while the libraries are released",
     "dialog_exit_tip", "the release's end", 0, "",
     "only main() opens it, after the main window's modal loop ended (Src/Corvanta/main.cpp); no action in the "
     "main window does, and the tour's window runs without main(): photographed by the frame tests' TipWindowTest"},
    {"MessageBoxUI_Emergency", "bus message 31 (the emergency stop), as the boards' side posts it", "dialog_emergency",
     "its OK (not printing: the emergency cleared, the carriage left where it is)"},
    {"Prompt_Control", "bus message 26 (no medium), as the boards' side posts it", "dialog_prompt",
     "message 26 again with the medium back: it closes itself", 0},
    {"Input_Control", "the RIP page's template save button (the name of the new template)", "dialog_input",
     "its cancel"},
    {"PrintJobHistory_Wnd", "the status bar's job history button", "dialog_job_history", "its close"},
    // A finding of the job property window: the seeded job has no preview picture (no RIP preview
    // was made), and the region selector logs that as a failure each time it lays out.
    {"JobProperty_Control", "a double click on a print task", "dialog_job_property", "its cancel", 1,
     "SelectImageRegion_Control.cpp"},
    {"Menu_PrintTask", "a right click on a print task", "menu_print_task", "dismissed"},
    {"JobViewListUI_Menu", "a right click on the file page's tiles", "menu_file_tiles", "dismissed"},
    {"InkQuantity_Main_Control", "the job property window's ink quantity button", "dialog_ink_quantity",
     "its close, then the job property's cancel", 2, "SelectImageRegion_Control.cpp"},
    {"CustomColorConfig_Control", "the job property window's print way page: a custom colour button",
     "dialog_custom_colour", "its cancel, then the job property's cancel", 2, "SelectImageRegion_Control.cpp"},
    // The settings' general entry: the walk's finding of its combos, whose stored value lies outside
    // their lists (item -1).
    {"ConfigTypeEdit_Control", "the preference page's edit button of the configuration types (settings, general entry)",
     "dialog_config_type", "its close", 1, "UIEdit.cpp"},
    {"DoubleYStartPosCfgUI",
     "the hot-parameter bar's Y start positions button (it posts bus message 58), on a machine with the double-Y "
     "feature and its start positions in use",
     "overlay_double_y_start", "its close button", 0},
    // Packet-link has no board on its tier: the window's end switches the lamps off in vain.
    {"UVDistanceSet_Control",
     "the UV page's lamp distance button (settings, general entry), on a machine with UV lamps", "dialog_uv_distance",
     "its close", 1, "UIEdit.cpp|UVDistanceSet_Control.cpp|UVDistanceReg_Control.cpp"},
    {"OpRegValue_Control", "the register monitor's edit button (advanced, register entry; network machines)",
     "dialog_register_value", "its close"},
    {"CleanMenu_Control", "the toolbar's cleaning button", "menu_clean", "dismissed"},
    {"PwcOperationType_Control", "the cleaning tool's add-step button (advanced, cleaning entry)",
     "dialog_clean_step_type", "its cancel"},
    {"PwcOperationSingle_Control", "a double click on a step of the cleaning tool (advanced, cleaning entry)",
     "dialog_clean_step", "its cancel"},
    {"PwcCopyCleanParam_Control", "the cleaning tool's copy button of a cleaning programme (advanced, cleaning entry)",
     "dialog_clean_copy", "its cancel"},
    {"Wave_Ricoh_Menu_Head_Control", "the waveform editor's copy button (advanced, waveform entry; a waveform file)",
     "menu_wave_head", "dismissed"},
    {"Wave_Ricoh_Menu_Channel_Control", "the copy menu's first head, opened by the keyboard (down, right)",
     "menu_wave_channel", "dismissed"},
    // Message 53 is the request to write the waveforms: in Ready on the stack the machine's initialiser
    // writes them from the head board's waveform description and posts the result (54). The packet
    // machine's initialiser answers no such request: there the test posts the progress as the writer
    // does.
    {"CWriteWaveViewUI", "bus message 53 (the waveform write request), its result in 54", "overlay_write_wave",
     "a success hides itself 2 s later, a failure by its close button", 0},
    {"Menu_HotParamBar", "a right click on the hot-parameter bar's print speed label", "menu_hot_param_bar",
     "dismissed"},
};

// The "failure" entries of a log text that neither the rows so far (allowed: texts separated by '|')
// nor the tour expect.
std::string Dialogs_UnexpectedFailures(const std::string& log, const std::string& allowed)
{
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::vector<std::string> expected;
    std::stringstream listed(allowed);
    for (std::string text; std::getline(listed, text, '|');)
        if (!text.empty())
            expected.push_back(text);
    std::string unexpected;
    for (const std::string& entry : Log_FailureEntries(log))
    {
        bool known = Failure_Expected(test, entry);
        for (const std::string& text : expected)
            known = known || entry.find(text) != std::string::npos;
        if (!known)
            unexpected += entry;
    }
    return unexpected;
}

// The machine the dialogs need on any profile, set before the window is built: UV lamps and the
// double-Y feature with two start positions in use (their pages exist only then), custom colours in every print colour
// group (the print way page's buttons), cleaning programmes with a step (the cleaning tool's rows, the cleaning menu's
// items), a waveform file (the advanced page's waveform editor), two records of the print history and a board of the
// register monitor.
void Dialogs_MachineSetUp()
{
    SUVCommonParam uv = GC_Helper::UVParam().UVCommonParam();
    uv.uvExist = true;
    ASSERT_TRUE(GC_Helper::UVParam().UVCommonParam_Set(uv, true));

    SDPConfig_Common dp = GC_Helper::DPConfig().CommonData();
    dp.DoubleY_Enable = true;
    dp.DoubleY_Print = true;
    ASSERT_TRUE(GC_Helper::DPConfig().CommonData_Set(dp, true));
    SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
    y.posBeforePrintDYC.list = {{true, 100.0f}, {false, 450.5f}};
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(y, true));

    std::vector<CColorGroupInfo> groups = GC_Helper::ColorGroup().ItemInfo_list();
    for (CColorGroupInfo& group : groups)
        if (group.Key != CColorGroupInfo::Key_Pattern_Layout() &&
            group.Key != CColorGroupInfo::Key_InkStripe_Layout() && group.CustomColors.empty())
            group.CustomColors = {EColorCode::W, EColorCode::V};
    ASSERT_TRUE(GC_Helper::ColorGroup().ItemInfo_list_Set(groups, true));

    CPWCParam_Wait wait;
    wait.duration_ms(500);
    CPWCConfigCleanData_Sub programme;
    programme.NameKey_Set(L"Tour");
    programme.Step_Add(wait);
    CPWCConfigCleanData lists;
    lists.m_cleanType = EPwcCleanType::Operator_2;
    lists.m_programmes = {programme};
    CSerialize_PWCConfigTool& tool = GC_Helper::PWCConfigTool();
    ASSERT_TRUE(tool.CleanData_list_Set({lists}, true));
    SPwcConfigToolCommon common = tool.PwcConfigToolCommon_Get();
    common.cleanType = EPwcCleanType::Operator_2;
    ASSERT_TRUE(tool.PwcConfigToolCommon_Set(common));

    using Wave = Serialize_Waveform_Ricoh;
    Wave::SParam_Segment segment;
    segment.dot_list = {{0.2f, 20}, {0.6f, 20}, {0.4f, 20}};
    const Wave::SParam_Channel c1{L"C1", 0, 20.0f, 0, {segment}};
    const Wave::SParam_Channel c2{L"C2", 0, 18.0f, 0, {segment}};
    Wave waveform;
    waveform.commonData() = {.sample_period_ns = 50, .waveform_index = 0, .head_index = 0, .channel_index = 0};
    waveform.wave_list() = {
        Wave::SParam_Wave{L"W1", {Wave::SParam_Head{L"H1", 0, {c1, c2}}, Wave::SParam_Head{L"H2", 0, {c1}}}}};
    ASSERT_TRUE(waveform.Serialize());

    // Two prints of the tour's job in the print history, the second cancelled.
    std::vector<SPrintHistoryRecord> history(2);
    for (size_t i = 0; i < history.size(); ++i)
    {
        history[i].printTime(L"2026-12-01 10:0" + std::to_wstring(i) + L":00");
        history[i].jobFullPath((centretest::JobsFolder() / "tour_job.prn").wstring());
        history[i].passNum(4);
        history[i].jobCancel(i == 1);
        history[i].printedArea_m2(i == 1 ? 0.8f : 2.5f);
        history[i].printedLength_m(i == 1 ? 4.0f : 12.0f);
        history[i].copyCount_all(2);
        history[i].copyCount_complete(i == 1 ? 1 : 2);
    }
    ASSERT_TRUE(GC_Helper::PrintHistory().printHistory_list_Set(history, true));

    // A main board (type 1) of the first channel with two registers.
    CSerialize_RegisterMonitor monitor;
    ASSERT_TRUE(monitor.RegParam_Board_list_Set(
        {SRegParam_Board{"Main", 0, 1, 0, {{"R0", 0x10, 0, false}, {"R1", 0x14, 0, false}}}}, true));
}

// The shot of a dialog's window, which must show more than one colour.
void Dialogs_Shot(HWND window, const std::string& name)
{
    const UiTestKit::RenderedImage picture = UiTestKit::render(window);
    ASSERT_GT(picture.argb.size(), 0u) << name;
    EXPECT_TRUE(std::any_of(picture.argb.begin(), picture.argb.end(),
                            [&picture](uint32_t pixel) { return pixel != picture.argb.front(); }))
        << name << ": one colour";
    EXPECT_FALSE(UiTestKit::shot(picture, name).empty());
}

// A modal layer window photographed, with the geometry invariants checked: every control of it has
// a size and lies inside its parent, so nothing is cut off.
void Dialogs_Photograph(UiTestKit::ModalContext& modal, const std::string& shot)
{
    ASSERT_NE(modal.window(), nullptr);
    Dialogs_Shot(modal.window()->GetHWND(), shot);
    ASSERT_NE(modal.root(), nullptr);
    const std::vector<std::string> faults = UiTestKit::geometryViolations(modal.root());
    EXPECT_TRUE(faults.empty()) << shot << ": " << faults.size()
                                << " geometry faults, the first: " << (faults.empty() ? "" : faults.front());
}

bool Dialogs_Shown(DuiLib::CControlUI* control)
{
    for (; control; control = control->GetParent())
        if (!control->IsVisible())
            return false;
    return true;
}

template <class T> T* Dialogs_ShownOf(DuiLib::CControlUI* root)
{
    for (T* control : UiTestKit::findAll<T>(root))
        if (Dialogs_Shown(control))
            return control;
    return nullptr;
}
} // namespace

class TourDialog : public TourTest
{
protected:
    void SetUp() override
    {
        TourTest::SetUp();
        m_machineSetUp = [] { Dialogs_MachineSetUp(); };
    }
    // Opens the rows of the table the profile has, each photographed while open and closed again;
    // the rows not opened are listed with their reason.
    void Dialogs_Walk(const std::string& profile);
    // The main window's counts just before the row's opening action: once the dialog is closed they
    // are the same (a dialog leaves no notifier, filter or control behind).
    void Open_Mark()
    {
        m_beforeOpen = UiTestKit::liveCounts(m_frame->GetPaintManager());
        m_marked = true;
    }
    // The kept pages (the print and file pages) built and the file page shown: the state the walk
    // starts and ends in.
    UiTestKit::SLiveCounts Home_Counts()
    {
        EXPECT_TRUE(Item_Choose(Item::EItemType_Print));
        EXPECT_TRUE(Item_Choose(Item::EItemType_File));
        UiTestKit::advance(200);
        return UiTestKit::liveCounts(m_frame->GetPaintManager());
    }
    UiTestKit::SLiveCounts m_beforeOpen;
    bool m_marked = false;
    // A bus message posted from another thread, as the boards' side posts it; returns once the main
    // window has handled it (a modal it opens answered meanwhile).
    void Bus_Post(EBrannochId id, const void* data, int length)
    {
        const size_t handled = m_frame->HandledIds_Get().size();
        std::thread poster([id, data, length] { EXPECT_TRUE(CM_Helper::post_message(id, data, length)); });
        poster.join();
        // Its own id among those handled since (the stack posts messages of its own meanwhile).
        ASSERT_TRUE(UiTestKit::waitUntil([this, handled, id] {
            const std::vector<int32_t>& ids = m_frame->HandledIds_Get();
            return std::find(ids.begin() + static_cast<std::ptrdiff_t>(handled), ids.end(), static_cast<int32_t>(id)) !=
                   ids.end();
        })) << "bus message "
            << static_cast<int32_t>(id) << " not handled";
    }
    // Chooses the item and its navigation entry of that text (as the operator reads it), then each
    // tab of the entry's page in turn until a shown page of type T is there; null when none is. An
    // empty entry: each entry in turn.
    template <class T> T* Page_Reach(Item item, const std::wstring& entry = L"")
    {
        if (!Item_Choose(item))
            return nullptr;
        UiTestKit::advance(200);
        return Page_Search<T>(centre()->currentContent(), 0, {}, entry);
    }
    template <class T>
    T* Page_Search(DuiLib::CControlUI* root, int depth, std::vector<std::wstring> skip, const std::wstring& entry = L"")
    {
        if (T* found = Dialogs_ShownOf<T>(root))
            return found;
        const SNavigation nav = Navigation_Find(root, skip);
        if (depth > 1 || nav.options.empty())
            return nullptr;
        skip.push_back(nav.group);
        for (DuiLib::COptionUI* option : nav.options)
        {
            if (!entry.empty() && option->GetText().str() != entry)
                continue;
            if (!option->IsSelected() && !UiTestKit::click(option))
                return nullptr;
            UiTestKit::advance(200);
            if (T* found = Page_Search<T>(nav.content ? nav.content : root, depth + 1, skip))
                return found;
        }
        return nullptr;
    }
    // A layer window of type T answered with its shot and its close (a box: its cancel button);
    // inside, before the close, what the row does in the window.
    template <class T>
    static UiTestKit::ModalAnswer Dialog_Answer(const std::string& shot, std::function<void(T&)> inside = {})
    {
        return [shot, inside](UiTestKit::ModalContext& modal) {
            auto* window = dynamic_cast<T*>(modal.window());
            ASSERT_NE(window, nullptr) << "another window than the row's";
            Dialogs_Photograph(modal, shot);
            if (inside)
                inside(*window);
            if (auto* box = dynamic_cast<MessageBoxUI*>(modal.window()))
                EXPECT_TRUE(modal.clickButton(box->Param_Get().cancelText));
            else
                modal.close(IDCANCEL);
        };
    }
    static UiTestKit::ModalAnswer Menu_Answer(const std::string& shot)
    {
        return [shot](UiTestKit::ModalContext& modal) {
            EXPECT_FALSE(UiTestKit::shotPopup(shot).empty());
            modal.close(0);
        };
    }
    // The job property window of the print list's first task, opened by its double click; inside
    // runs while it is open.
    void JobProperty_Open(const std::string& shot, std::function<void(JobProperty_Control&)> inside)
    {
        ASSERT_TRUE(Item_Choose(Item::EItemType_Print));
        ASSERT_FALSE(taskList()->rows_get().empty());
        UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow,
                               Dialog_Answer<JobProperty_Control>(shot, std::move(inside)));
        Open_Mark();
        ASSERT_TRUE(UiTestKit::doubleClick(taskList()->rows_get().front()));
    }
};

void TourDialog::Dialogs_Walk(const std::string& profile)
{
    ASSERT_NE(Tour_Open(profile), nullptr);
    const UiTestKit::SLiveCounts home = Home_Counts();
    const bool network = profile == "packet-link";
    // The entries of the settings and advanced hosts the rows go to, by their texts.
    const CSerialize_LocalString& texts = CC_LocalString();
    const std::wstring general = texts.StringConnect({175});
    const std::wstring cleaning = texts.StringConnect({60, 74});
    const std::wstring waveform = texts.StringResource(495);
    Info_RegisterMonitor::SDisplayData registers;
    Info_RegisterMonitor::DisplayData_get(registers);
    const auto pwcTool = [this, cleaning]() -> PWCConfigTool_Control* {
        return Page_Reach<PWCConfigTool_Control>(Item::EItemType_Advanced, cleaning);
    };
    const std::map<std::string, std::function<void(const std::string& shot)>> openers{
        {"MainFrameWnd", [this](const std::string& shot) { State_Check(shot); }},
        {"MessageBoxUI",
         [this](const std::string& shot) {
             UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, Dialog_Answer<MessageBoxUI>(shot));
             Open_Mark();
             m_frame->Close(1);
             UiTestKit::pump();
             EXPECT_TRUE(Frame_Exists()) << "cancelled: the window stays";
         }},
        {"MessageBoxUI_Emergency",
         [this](const std::string& shot) {
             UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [shot](UiTestKit::ModalContext& modal) {
                 auto* box = dynamic_cast<MessageBoxUI_Emergency*>(modal.window());
                 ASSERT_NE(box, nullptr);
                 Dialogs_Photograph(modal, shot);
                 EXPECT_TRUE(modal.clickButton(box->Param_Get().okText));
             });
             Open_Mark();
             Bus_Post(EBrannochId::Emergency_Stop, nullptr, 0);
         }},
        {"Prompt_Control",
         [this](const std::string& shot) {
             const unsigned char none = 0;
             Open_Mark();
             Bus_Post(EBrannochId::Media_Exist_Signal, &none, 1);
             Prompt_Control* prompt = m_frame->Prompt_Get();
             ASSERT_NE(prompt, nullptr);
             ASSERT_TRUE(UiTestKit::waitUntil([prompt] { return prompt->IsWindowVisible(); }));
             Dialogs_Shot(prompt->GetHWND(), shot);
             const unsigned char back = 1;
             Bus_Post(EBrannochId::Media_Exist_Signal, &back, 1);
             EXPECT_EQ(m_frame->Prompt_Get(), nullptr) << "the medium back closes the prompt";
             UiTestKit::advance(200);
         }},
        {"Input_Control",
         [this](const std::string& shot) {
             auto* page = Page_Reach<RipParam_Template_Control>(Item::EItemType_Rip);
             ASSERT_NE(page, nullptr) << "no RIP template page in the RIP item";
             UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, Dialog_Answer<Input_Control>(shot));
             Open_Mark();
             ASSERT_TRUE(UiTestKit::click(page->saveButton()));
         }},
        {"PrintJobHistory_Wnd",
         [this](const std::string& shot) {
             ASSERT_NE(m_frame->BottomStatus_Get(), nullptr);
             UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, Dialog_Answer<PrintJobHistory_Wnd>(shot));
             Open_Mark();
             ASSERT_TRUE(UiTestKit::click(m_frame->BottomStatus_Get()->HistoryButton_Get()));
         }},
        {"Menu_PrintTask",
         [this](const std::string& shot) {
             ASSERT_TRUE(Item_Choose(Item::EItemType_Print));
             ASSERT_FALSE(taskList()->rows_get().empty());
             UiTestKit::expectModal(UiTestKit::EModalKind::Menu, Menu_Answer(shot));
             Open_Mark();
             ASSERT_TRUE(UiTestKit::rightClick(taskList()->rows_get().front()));
         }},
        {"JobProperty_Control", [this](const std::string& shot) { JobProperty_Open(shot, {}); }},
        {"InkQuantity_Main_Control",
         [this](const std::string& shot) {
             JobProperty_Open(shot + "_owner", [shot](JobProperty_Control& property) {
                 UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow,
                                        Dialog_Answer<InkQuantity_Main_Control>(shot));
                 EXPECT_TRUE(UiTestKit::click(property.InkButton_Get()));
             });
         }},
        {"CustomColorConfig_Control",
         [this](const std::string& shot) {
             JobProperty_Open(shot + "_owner", [shot](JobProperty_Control& property) {
                 const std::vector<DuiLib::CButtonUI*>& colours = property.PrintWayPage_Get()->ColorButtons_Get();
                 ASSERT_FALSE(colours.empty()) << "no custom colour button on the print way page";
                 UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow,
                                        Dialog_Answer<CustomColorConfig_Control>(shot));
                 EXPECT_TRUE(UiTestKit::click(colours.front()));
             });
         }},
        {"JobViewListUI_Menu",
         [this](const std::string& shot) {
             ASSERT_TRUE(Item_Choose(Item::EItemType_File));
             UiTestKit::expectModal(UiTestKit::EModalKind::Menu, Menu_Answer(shot));
             Open_Mark();
             ASSERT_TRUE(UiTestKit::rightClick(filePage()->manager()->list()));
         }},
        {"ConfigTypeEdit_Control",
         [this, general](const std::string& shot) {
             auto* page = Page_Reach<Preference_Control>(Item::EItemType_Setting, general);
             ASSERT_NE(page, nullptr) << "no preference page in the settings";
             UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, Dialog_Answer<ConfigTypeEdit_Control>(shot));
             Open_Mark();
             ASSERT_TRUE(UiTestKit::click(page->ConfigTypeButton_Get()));
         }},
        {"DoubleYStartPosCfgUI",
         [this](const std::string& shot) {
             DoubleYStartPosCfgUI* overlay = m_frame->DoubleYStartPosCfgUI_Get();
             ASSERT_NE(overlay, nullptr) << "the machine has the double-Y feature";
             DuiLib::CButtonUI* button = m_frame->HotParamBar_Get()->m_origin_y_StartPos_Button;
             ASSERT_NE(button, nullptr);
             ASSERT_TRUE(button->IsEnabled()) << "the start positions are in use";
             Open_Mark();
             ASSERT_TRUE(UiTestKit::click(button));
             ASSERT_TRUE(UiTestKit::waitUntil([overlay] { return overlay->IsVisible(); }));
             EXPECT_EQ(overlay->Rows_Get().size(), 2u) << "a row per stored start position";
             State_Check(shot);
             ASSERT_TRUE(UiTestKit::click(overlay->CloseButton_Get()));
             UiTestKit::advance(200);
             EXPECT_FALSE(overlay->IsVisible()) << "its close hides it";
         }},
        // Packet-link has no board on its tier: the window's end switches the lamps off in vain.
        {"UVDistanceSet_Control",
         [this, general](const std::string& shot) {
             auto* page = Page_Reach<UVSetting_Control>(Item::EItemType_Setting, general);
             ASSERT_NE(page, nullptr) << "no UV page in the settings";
             UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, Dialog_Answer<UVDistanceSet_Control>(shot));
             Open_Mark();
             ASSERT_TRUE(UiTestKit::click(page->UVDistanceButton_Get()));
         }},
        {"OpRegValue_Control",
         [this, registers](const std::string& shot) {
             auto* page = Page_Reach<RegisterMonitor_Board_Control>(Item::EItemType_Advanced, registers.title);
             ASSERT_NE(page, nullptr) << "no register monitor in the advanced page";
             UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, Dialog_Answer<OpRegValue_Control>(shot));
             Open_Mark();
             ASSERT_TRUE(UiTestKit::click(page->EditButton_Get()));
         }},
        {"CleanMenu_Control",
         [this](const std::string& shot) {
             UiTestKit::expectModal(UiTestKit::EModalKind::Menu, Menu_Answer(shot));
             Open_Mark();
             ASSERT_TRUE(UiTestKit::click(m_frame->Toolbar_Get()->CleanButton_Get()));
         }},
        {"PwcOperationType_Control",
         [this, pwcTool](const std::string& shot) {
             PWCConfigTool_Control* tool = pwcTool();
             ASSERT_NE(tool, nullptr) << "no cleaning tool in the advanced page";
             UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, Dialog_Answer<PwcOperationType_Control>(shot));
             Open_Mark();
             ASSERT_TRUE(UiTestKit::click(tool->OperationEdit_Get()->Buttons_Get().at(PwcEdit_Common::Button_Add)));
         }},
        {"PwcOperationSingle_Control",
         [this, pwcTool](const std::string& shot) {
             PWCConfigTool_Control* tool = pwcTool();
             ASSERT_NE(tool, nullptr) << "no cleaning tool in the advanced page";
             DuiLib::CListUI* steps = tool->OperationEdit_Get()->List_Get();
             ASSERT_GT(steps->GetCount(), 0) << "no step in the cleaning programme";
             UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow,
                                    Dialog_Answer<PwcOperationSingle_Control>(shot));
             Open_Mark();
             ASSERT_TRUE(UiTestKit::doubleClick(steps->GetItemAt(0)));
         }},
        {"PwcCopyCleanParam_Control",
         [this, pwcTool](const std::string& shot) {
             PWCConfigTool_Control* tool = pwcTool();
             ASSERT_NE(tool, nullptr) << "no cleaning tool in the advanced page";
             ASSERT_GE(tool->ConfigEdit_Get()->CurSel_Get(), 0) << "no cleaning programme selected";
             UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, Dialog_Answer<PwcCopyCleanParam_Control>(shot));
             Open_Mark();
             ASSERT_TRUE(UiTestKit::click(tool->ConfigEdit_Get()->Buttons_Get().at(PwcEdit_Common::Button_Copy)));
         }},
        {"Wave_Ricoh_Menu_Head_Control",
         [this, waveform](const std::string& shot) {
             auto* page = Page_Reach<Wave_Main_Control>(Item::EItemType_Advanced, waveform);
             ASSERT_NE(page, nullptr) << "no waveform editor in the advanced page";
             UiTestKit::expectModal(UiTestKit::EModalKind::Menu, Menu_Answer(shot));
             Open_Mark();
             ASSERT_TRUE(UiTestKit::click(page->copy_get()));
         }},
        {"Wave_Ricoh_Menu_Channel_Control",
         [this, waveform](const std::string& shot) {
             auto* page = Page_Reach<Wave_Main_Control>(Item::EItemType_Advanced, waveform);
             ASSERT_NE(page, nullptr) << "no waveform editor in the advanced page";
             const HWND window = m_frame->GetHWND();
             UiTestKit::expectModal(UiTestKit::EModalKind::Menu, [shot, window](UiTestKit::ModalContext& modal) {
                 // The keyboard goes to the open menu: the first head, then its channels.
                 EXPECT_TRUE(UiTestKit::key(window, VK_DOWN));
                 EXPECT_TRUE(UiTestKit::key(window, VK_RIGHT));
                 EXPECT_FALSE(UiTestKit::shotPopup(shot).empty());
                 modal.close(0);
             });
             Open_Mark();
             ASSERT_TRUE(UiTestKit::click(page->copy_get()));
         }},
        {"Menu_HotParamBar",
         [this](const std::string& shot) {
             MainWnd_HotParamBar* bar = m_frame->HotParamBar_Get();
             ASSERT_NE(bar, nullptr);
             ASSERT_NE(bar->m_printSpeed_Label, nullptr);
             UiTestKit::expectModal(UiTestKit::EModalKind::Menu, Menu_Answer(shot));
             Open_Mark();
             ASSERT_TRUE(UiTestKit::rightClick(bar->m_printSpeed_Label));
         }},
        {"CWriteWaveViewUI",
         [this, network](const std::string& shot) {
             CWriteWaveViewUI* overlay = m_frame->WriteWaveViewUI_Get();
             ASSERT_NE(overlay, nullptr);
             Open_Mark();
             Bus_Post(EBrannochId::Waveform_Write_Start, nullptr, 0);
             ASSERT_TRUE(overlay->IsVisible());
             const std::wstring success = CC_LocalString().StringConnect({502, 432});
             const std::wstring failure = CC_LocalString().StringConnect({502, 155});
             if (!network)
             {
                 // In Ready the USB machine's initialiser writes the waveforms and posts its progress
                 // and result: the profile's waveform description writes.
                 ASSERT_TRUE(UiTestKit::waitUntil(
                     [overlay, &success, &failure] {
                         const std::wstring text = overlay->Progress_Get()->GetText().str();
                         return text == success || text == failure;
                     },
                     30000))
                     << "the write's result";
                 EXPECT_EQ(overlay->Progress_Get()->GetText().str(), success) << "the waveforms written";
             }
             else
             {
                 // The packet machine's initialiser answers no write request: the progress and the
                 // end as the writer posts them.
                 for (const int32_t value : {50, CWriteWaveViewUI::Value_Success})
                     Bus_Post(EBrannochId::Waveform_Write_Progress, &value, sizeof(value));
             }
             ASSERT_TRUE(overlay->IsVisible());
             State_Check(shot);
             if (overlay->Progress_Get()->GetText().str() == success)
             {
                 UiTestKit::advance(CWriteWaveViewUI::HideTimer_ms);
                 EXPECT_FALSE(overlay->IsVisible()) << "hidden 2 s after the write's success";
             }
             else
             {
                 // A failed write stays until the operator closes it.
                 ASSERT_TRUE(UiTestKit::click(overlay->CloseButton_Get()));
                 EXPECT_FALSE(overlay->IsVisible()) << "its close hides it";
             }
         }},
    };
    // Only a network machine has the register monitor.
    const std::set<std::string> networkOnly{"OpRegValue_Control"};
    std::string left;
    // A row's expected failures stay expected for the rows after it: a thread it started (the
    // waveform write, say) may log after the row has ended.
    std::string allowed;
    for (const SDialogRow& row : g_tourDialogs)
    {
        if (row.notOpened)
        {
            left += std::string("\n  ") + row.dialog + ": " + row.notOpened;
            continue;
        }
        if (networkOnly.count(row.dialog) && !network)
            continue;
        const auto opener = openers.find(row.dialog);
        if (opener == openers.end())
        {
            ADD_FAILURE() << row.dialog << ": a row to open without its opener";
            continue;
        }
        SCOPED_TRACE(row.dialog);
        m_marked = false;
        const settingstest::CErrorLogMark mark;
        const size_t seen = UiTestKit::modalsSeen().size();
        opener->second(profile + "_90_" + row.shot);
        UiTestKit::advance(200);
        ASSERT_TRUE(UiTestKit::waitUntil([] { return UiTestKit::modalsPending() == 0; }))
            << "a modal of the row did not come";
        EXPECT_EQ(UiTestKit::modalsSeen().size() - seen, row.modals) << "the modals of the row";
        EXPECT_TRUE(Frame_Exists());
        if (m_marked)
        {
            // A closed window is freed once its handlers have returned: waited for.
            UiTestKit::waitUntil([this] { return UiTestKit::liveCounts(m_frame->GetPaintManager()) == m_beforeOpen; });
            const UiTestKit::SLiveCounts after = UiTestKit::liveCounts(m_frame->GetPaintManager());
            EXPECT_EQ(after.notifiers, m_beforeOpen.notifiers)
                << "notifiers of the main window after the dialog closed";
            EXPECT_EQ(after.filters, m_beforeOpen.filters)
                << "message filters of the main window after the dialog closed";
            EXPECT_EQ(after.controls, m_beforeOpen.controls) << "live controls after the dialog closed";
        }
        allowed += std::string(row.failures) + "|";
        const std::string unexpected = Dialogs_UnexpectedFailures(mark.Text(), allowed);
        EXPECT_TRUE(unexpected.empty()) << "failures the row does not expect:\n" << unexpected;
    }
    // Back where the walk started: the pages the rows went to were freed with everything they held.
    const UiTestKit::SLiveCounts end = Home_Counts();
    EXPECT_EQ(end.notifiers, home.notifiers) << "notifiers at the walk's start and end";
    EXPECT_EQ(end.filters, home.filters) << "message filters at the walk's start and end";
    EXPECT_EQ(end.controls, home.controls) << "live controls at the walk's start and end";
    if (!left.empty())
        std::cout << "[ tour ] dialogs the tour does not open:" << left << "\n";
}

TEST_F(TourDialog, Shot_usb3_default)
{
    Dialogs_Walk("usb3-default");
}

TEST_F(TourDialog, Shot_packet_link)
{
    Dialogs_Walk("packet-link");
}

namespace
{
// Every class declared in the headers below folder with its direct bases.
std::map<std::string, std::vector<std::string>> Tour_ClassBases(const std::filesystem::path& folder)
{
    std::map<std::string, std::vector<std::string>> classes;
    const std::regex declaration(R"(\bclass\s+(\w+)\s*(?:final\s*)?:\s*([^{;]*)\{)");
    const std::regex base(R"((?:public|protected|private)\s+(?:virtual\s+)?([\w:]+))");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    {
        if (entry.path().extension() != ".h")
            continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string source = text.str();
        for (std::sregex_iterator it(source.begin(), source.end(), declaration), end; it != end; ++it)
        {
            const std::string bases = (*it)[2];
            std::vector<std::string>& list = classes[(*it)[1]];
            for (std::sregex_iterator b(bases.begin(), bases.end(), base); b != end; ++b)
            {
                std::string name = (*b)[1];
                const size_t colon = name.rfind("::");
                list.push_back(colon == std::string::npos ? name : name.substr(colon + 2));
            }
        }
    }
    return classes;
}
} // namespace

TEST(Tour, EveryDialogHasARow)
{
    const auto classes = Tour_ClassBases(CORVANTA_SOURCES);
    ASSERT_GT(classes.size(), 100u) << "the sources were not found below " << CORVANTA_SOURCES;
    // The dialog classes: the four bases' descendants, to any depth.
    std::set<std::string> dialogs;
    const std::set<std::string> roots{"WindowImplBase_Custom", "WindowImplBase_layered", "MessageBoxUI",
                                      "MenuWnd_Custom"};
    for (bool grew = true; grew;)
    {
        grew = false;
        for (const auto& [name, bases] : classes)
            for (const std::string& b : bases)
                if ((roots.count(b) || dialogs.count(b)) && dialogs.insert(name).second)
                    grew = true;
    }
    // The layered base is a building block of overlays, not an overlay of its own.
    dialogs.erase("WindowImplBase_layered");
    std::set<std::string> rows;
    for (const SDialogRow& row : g_tourDialogs)
        EXPECT_TRUE(rows.insert(row.dialog).second) << "two rows for " << row.dialog;
    for (const std::string& dialog : dialogs)
        EXPECT_TRUE(rows.count(dialog)) << dialog << " has no row in the tour's dialog table";
    for (const std::string& row : rows)
        EXPECT_TRUE(dialogs.count(row)) << row << " has a row but is no dialog class of the sources";
}
} // namespace tourtest
