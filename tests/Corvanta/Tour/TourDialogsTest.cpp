// The dialogs of the tour: one row per dialog class of the main program (every class derived from
// WindowImplBase_Custom, WindowImplBase_layered, MessageBoxUI or MenuWnd_Custom), saying how a user or
// the system opens it, its shot and how it is closed. Tour.EveryDialogHasARow reads the classes from
// the sources: a dialog class added later fails it until it has its row here, so that every dialog
// joins the tour.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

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
