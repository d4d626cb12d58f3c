// The dialogs of the tour: one row per dialog class of the main program (every class derived from
// WindowImplBase_Custom, WindowImplBase_layered, MessageBoxUI or MenuWnd_Custom), saying how a user or
// the system opens it, its shot and how it is closed. Tour.EveryDialogHasARow reads the classes from
// the sources: a dialog class added later fails it until it has its row here, so that every dialog
// joins the tour.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "CM_Helper.h"
#include "CWriteWaveViewUI.h"
#include "File_TaskManagerUI.h"
#include "JobViewListUI.h"
#include "JobViewManagerUI.h"
#include "MainFrameWnd.h"
#include "MainWnd_HotParamBar.h"
#include "MessageBoxUI.h"
#include "PrintTaskItemUI.h"
#include "PrintTaskListUI.h"
#include "TourSupport.h"
#include "UiShot.h"
#include "UiTestKit.h"

namespace tourtest
{
namespace
{
struct SDialogRow
{
    const char* dialog;
    const char* openedBy; // the button, menu or bus message that opens it
    const char* shot;
    const char* closedBy;
};

class TourDialog : public TourTest
{
protected:
    // Opens each dialog of the table the tour can reach on this branch, photographs it while open
    // and closes it; the others are listed. Each row adds exactly its own modal.
    void Dialogs_Walk(const std::string& profile);
    // A layer window answered with a shot and its close (a box: its cancel button).
    UiTestKit::ModalAnswer Dialog_Answer(const std::string& shot)
    {
        return [shot](UiTestKit::ModalContext& modal) {
            ASSERT_NE(modal.window(), nullptr);
            EXPECT_FALSE(UiTestKit::shot(modal.window()->GetHWND(), shot).empty());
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
};

// A dialog class that lands later makes Tour.EveryDialogHasARow fail until it gets its row here.
const SDialogRow g_tourDialogs[] = {
    {"MainFrameWnd", "the program's start (the tour's window itself)", "main", "the caption's close, the exit question answered"},
    {"MessageBoxUI", "the caption's close: the exit question", "dialog_exit_question", "its cancel"},
    {"TipWndBeforeExitApp", "the program's exit while a job prints", "dialog_exit_tip", "its cancel"},
    {"MessageBoxUI_Emergency", "the emergency-stop bus message", "dialog_emergency", "its close"},
    {"Prompt_Control", "a prompt bus message", "dialog_prompt", "its close"},
    {"Input_Control", "the RIP parameter template page's new-template button", "dialog_input", "its cancel"},
    {"PrintJobHistory_Wnd", "the toolbar's job history button", "dialog_job_history", "its close"},
    {"JobProperty_Control", "a double click on a print task", "dialog_job_property", "its cancel"},
    {"Menu_PrintTask", "a right click on a print task", "menu_print_task", "dismissed"},
    {"JobViewListUI_Menu", "a right click on the file page's tiles", "menu_file_tiles", "dismissed"},
    {"InkQuantity_Main_Control", "the job property window's ink quantity button", "dialog_ink_quantity", "its close"},
    {"CustomColorConfig_Control", "the print way page's custom colour button", "dialog_custom_colour", "its cancel"},
    {"ConfigTypeEdit_Control", "the preference page's edit button of a configuration type", "dialog_config_type", "its cancel"},
    {"DoubleYStartPosCfgUI", "the main window's double-Y start position request", "overlay_double_y_start", "its close"},
    {"UVDistanceSet_Control", "the UV page's distance button", "dialog_uv_distance", "its cancel"},
    {"OpRegValue_Control", "the register monitor's value button", "dialog_register_value", "its cancel"},
    {"CleanMenu_Control", "the cleaning button of the toolbar", "menu_clean", "dismissed"},
    {"PwcOperationType_Control", "the cleaning step editor's add-step button", "dialog_clean_step_type", "its cancel"},
    {"PwcOperationSingle_Control", "the cleaning step editor's edit of one step", "dialog_clean_step", "its cancel"},
    {"PwcCopyCleanParam_Control", "the cleaning configuration tool's copy button", "dialog_clean_copy", "its cancel"},
    {"Wave_Ricoh_Menu_Head_Control", "a right click on a head of the waveform editor", "menu_wave_head", "dismissed"},
    {"Wave_Ricoh_Menu_Channel_Control", "the head menu's channel item", "menu_wave_channel", "dismissed"},
    {"CWriteWaveViewUI", "bus message 53 (a waveform write starts), then 54 with its progress", "overlay_write_wave",
     "54 with 100: it hides itself 2 s later"},
    {"Menu_HotParamBar", "a right click on the hot-parameter bar's print speed label", "menu_hot_param_bar", "dismissed"},
};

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

void TourDialog::Dialogs_Walk(const std::string& profile)
{
    ASSERT_NE(Tour_Open(profile), nullptr);
    using Item = MainWnd_Center::EItemType;
    // A bus message posted from another thread, as the boards' side posts it; returns once the main
    // window handled it.
    const auto post = [this](EBrannochId id, const void* data, int length) {
        const size_t handled = m_frame->HandledIds_Get().size();
        std::thread poster([id, data, length] { EXPECT_TRUE(CM_Helper::post_message(id, data, length)); });
        poster.join();
        ASSERT_TRUE(UiTestKit::waitUntil([this, handled] { return m_frame->HandledIds_Get().size() > handled; }));
    };
    const std::map<std::string, std::function<void(const std::string& shot)>> openers{
        {"MainFrameWnd", [this](const std::string& shot) { State_Check(shot); }},
        {"MessageBoxUI",
         [this](const std::string& shot) {
             UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, Dialog_Answer(shot));
             m_frame->Close(1);
             UiTestKit::pump();
             EXPECT_TRUE(Frame_Exists()) << "cancelled: the window stays";
         }},
        {"Menu_PrintTask",
         [this](const std::string& shot) {
             ASSERT_TRUE(Item_Choose(Item::EItemType_Print));
             ASSERT_FALSE(taskList()->rows_get().empty());
             UiTestKit::expectModal(UiTestKit::EModalKind::Menu, Menu_Answer(shot));
             ASSERT_TRUE(UiTestKit::rightClick(taskList()->rows_get().front()));
         }},
        {"JobProperty_Control",
         [this](const std::string& shot) {
             ASSERT_TRUE(Item_Choose(Item::EItemType_Print));
             ASSERT_FALSE(taskList()->rows_get().empty());
             UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, Dialog_Answer(shot));
             ASSERT_TRUE(UiTestKit::doubleClick(taskList()->rows_get().front()));
         }},
        {"JobViewListUI_Menu",
         [this](const std::string& shot) {
             ASSERT_TRUE(Item_Choose(Item::EItemType_File));
             UiTestKit::expectModal(UiTestKit::EModalKind::Menu, Menu_Answer(shot));
             ASSERT_TRUE(UiTestKit::rightClick(filePage()->manager()->list()));
         }},
        {"Menu_HotParamBar",
         [this](const std::string& shot) {
             MainWnd_HotParamBar* bar = m_frame->HotParamBar_Get();
             ASSERT_NE(bar, nullptr);
             ASSERT_NE(bar->m_printSpeed_Label, nullptr);
             UiTestKit::expectModal(UiTestKit::EModalKind::Menu, Menu_Answer(shot));
             ASSERT_TRUE(UiTestKit::rightClick(bar->m_printSpeed_Label));
         }},
        {"CWriteWaveViewUI",
         [this, &post](const std::string& shot) {
             CWriteWaveViewUI* overlay = m_frame->WriteWaveViewUI_Get();
             ASSERT_NE(overlay, nullptr);
             post(EBrannochId::Waveform_Write_Start, nullptr, 0);
             const int32_t half = 50;
             post(EBrannochId::Waveform_Write_Progress, &half, sizeof(half));
             ASSERT_TRUE(overlay->IsVisible());
             State_Check(shot);
             const int32_t done = 100;
             post(EBrannochId::Waveform_Write_Progress, &done, sizeof(done));
             UiTestKit::advance(2000);
             EXPECT_FALSE(overlay->IsVisible()) << "hidden 2 s after the write's end";
         }},
    };
    std::string left;
    for (const SDialogRow& row : g_tourDialogs)
    {
        const auto opener = openers.find(row.dialog);
        if (opener == openers.end())
        {
            left += std::string(" ") + row.dialog;
            continue;
        }
        SCOPED_TRACE(row.dialog);
        const size_t seen = UiTestKit::modalsSeen().size();
        opener->second(profile + "_90_" + row.shot);
        UiTestKit::advance(200);
        // The main window and the write overlay (a layer of the main window) are no modals.
        const size_t expected = std::string(row.dialog) == "MainFrameWnd" || std::string(row.dialog) == "CWriteWaveViewUI" ? 0u : 1u;
        EXPECT_EQ(UiTestKit::modalsSeen().size() - seen, expected) << "the modals of the row";
        EXPECT_EQ(UiTestKit::modalsPending(), 0u);
    }
    std::cout << "[ tour ] dialogs not opened by the tour yet:" << left << "\n";
}

TEST_F(TourDialog, Shot_usb3_default)
{
    Dialogs_Walk("usb3-default");
}

TEST_F(TourDialog, Shot_packet_link)
{
    Dialogs_Walk("packet-link");
}

TEST(Tour, EveryDialogHasARow)
{
    const auto classes = Tour_ClassBases(CORVANTA_SOURCES);
    ASSERT_GT(classes.size(), 100u) << "the sources were not found below " << CORVANTA_SOURCES;
    // The dialog classes: the four bases' descendants, to any depth.
    std::set<std::string> dialogs;
    const std::set<std::string> roots{"WindowImplBase_Custom", "WindowImplBase_layered", "MessageBoxUI", "MenuWnd_Custom"};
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
