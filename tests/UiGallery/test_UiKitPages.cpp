// The page-facing parts of the UI test kit: the tree dump and its goldens, the geometry checks, the
// pictures, and the scripted screen behind the platform helpers.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "DUI_Helper.h"
#include "FileDialog.h"
#include "GridLayoutUI.h"
#include "RowLayoutUI.h"
#include "StaticHelper_Win.h"
#include "UiScreen.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using namespace DuiLib;

namespace
{
// Reads the whole file in binary mode, so that two reads can be compared byte for byte. A file
// that can't be opened gives an empty string, which makes the searches of the callers fail.
std::string KitFile_Read(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A small settings page: a titled grid of labelled fields, as the settings pages build them.
CControlUI* KitSample_Make(CPaintManagerUI& pm, int buttonWidth)
{
    // Cells are filled row by row in the order of the AddData calls, so moving one call shifts the
    // cell(column,row) values the tests below expect.
    auto* grid = new GridLayoutUI(2);
    grid->Spacing(4, 6);
    grid->Margins(8, 8, 8, 0);
    CLabelUI* title = DUI_Helper::configTitle_create(&pm, L"Print settings");
    // The span of two columns fills row 0 by itself, so the next control starts row 1 at
    // cell(0,1).
    grid->AddData(title, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false, 2, 1);

    CLabelUI* name = DUI_Helper::label_create(L"Job name");
    DUI_Helper::Update_FixedSize_by_Text(&pm, name); // a size from the text: "~" in goldens
    grid->AddData(name, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center);
    auto* edit = new CEditUI();
    // The quotes inside the text are there for the dump, which has to write them escaped.
    edit->SetText(L"poster \"A\"");
    edit->SetReadOnly(true);
    edit->SetFixedHeight(24);
    grid->AddData(edit, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);

    auto* check = new CCheckBoxUI();
    check->SetName(L"mirror");
    check->SetText(L"Mirror");
    check->SetFixedWidth(120);
    check->SetFixedHeight(24);
    grid->AddData(check);
    auto* hidden = new CButtonUI();
    hidden->SetText(L"Hidden");
    // Hidden before the layout, so it takes no cell: the option after it lands in cell(1,2),
    // beside the check box, and the button in cell(0,3).
    hidden->SetVisible(false);
    grid->AddData(hidden);

    auto* option = new COptionUI();
    option->SetText(L"Fast");
    option->SetGroup(L"Speed");
    option->SetFixedWidth(80);
    option->SetFixedHeight(24);
    option->Selected(true, false);
    grid->AddData(option);
    auto* button = new CButtonUI();
    button->SetText(L"Apply");
    button->SetEnabled(false);
    button->SetFixedWidth(buttonWidth);
    button->SetFixedHeight(24);
    grid->AddData(button, GridLayoutHAlignment_Right, GridLayoutVAlignment_Bottom);

    // Has to follow the last AddData, as the size is summed from the cells. The width is margins 8
    // + 8, columns 120 (check box) and 80 (option) and spacing 4, which makes the 220 the golden
    // test looks for.
    DUI_Helper::set_fixed_size(grid, grid->PreferredContainerSize()); // from the texts too
    return grid;
}

// Each test writes its golden into the working directory before comparing with it, so no stored
// golden is needed. The environment variable belongs to the whole process, hence it is cleared on
// both sides of a test: a value set outside would turn comparisons into writes, and one left
// behind by a test would reach the next.
class KitGoldens : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = std::filesystem::current_path() / "goldens";
        ::unsetenv("UI_GOLDEN_UPDATE");
    }
    void TearDown() override { ::unsetenv("UI_GOLDEN_UPDATE"); }
    std::filesystem::path m_folder;
};
} // namespace

TEST(UiKitPages, TreeDumpShowsClassTextStatesCellsAndSizes)
{
    UiTestKit::HostWindow host;
    CControlUI* page = KitSample_Make(host.pm(), 60);
    host.add(page);
    host.show();
    const std::string dump = UiTestKit::treeDump(page);
    std::istringstream lines(dump);
    std::vector<std::string> line;
    for (std::string l; std::getline(lines, l);)
        line.push_back(l);
    // The grid and its seven children, the hidden one included, give a line each. This has to stop
    // the test on a mismatch, because the checks below index up to line[7].
    ASSERT_EQ(line.size(), 8u) << dump;
    EXPECT_TRUE(line[0].starts_with("GridLayoutUI ")) << line[0];
    EXPECT_NE(line[0].find(" columns=2 spacing=4,6 margins=8,8,8,0"), std::string::npos) << line[0];
    // The align numbers follow from the AddData calls: left is 1, centre 2, right or bottom 3,
    // fill 4. The check box and the option are added without an alignment and show 1,2, that is
    // left and centre.
    EXPECT_NE(line[1].find("\"Print settings\" cell(0,0) span=2x1 align=4,4 grab=x"), std::string::npos) << line[1];
    EXPECT_TRUE(line[2].starts_with("  CLabelUI \"Job name\" cell(0,1) align=1,2 fixed=")) << line[2];
    EXPECT_TRUE(line[3].starts_with("  CEditUI \"poster \\\"A\\\"\" readonly cell(1,1) align=4,2 grab=x fixed=0x24")) << line[3];
    // Compared as a whole up to the size, so an unexpected state word, such as "checked" on an
    // untouched box, fails here where a search for a part would miss it.
    EXPECT_EQ(line[4].substr(0, line[4].find(" fixed=")), "  CCheckBoxUI #mirror \"Mirror\" cell(0,2) align=1,2");
    EXPECT_NE(line[5].find("CButtonUI \"Hidden\" hidden cell(-)"), std::string::npos) << line[5];
    EXPECT_NE(line[6].find("COptionUI \"Fast\" selected group=Speed cell(1,2) align=1,2 fixed=80x24"), std::string::npos) << line[6];
    EXPECT_NE(line[7].find("CButtonUI \"Apply\" disabled cell(0,3) align=3,3 fixed=60x24"), std::string::npos) << line[7];
}

TEST_F(KitGoldens, NumbersFromTextAreMaskedAndAChangedPageFails)
{
    // The inner lambda holds its own copy of the width, since the parameter of the outer call is
    // gone by the time the golden helper builds the page.
    const auto make = [](int width) { return [width](CPaintManagerUI& pm) { return KitSample_Make(pm, width); }; };
    ::setenv("UI_GOLDEN_UPDATE", "1", 1);
    // With the variable set this call writes the golden; the same call further down, with it
    // cleared, compares.
    UiTestKit::expectTreeGolden(m_folder.string(), "KitSample", make(60));
    const std::string golden = KitFile_Read(m_folder / "KitSample.txt");
    // The measured label's size and the grid's height came from text (the grid's width is that of
    // its widest literal cells, whatever the font); the literal sizes stay.
    EXPECT_NE(golden.find("GridLayoutUI fixed=220x~"), std::string::npos) << golden;
    EXPECT_NE(golden.find("\"Job name\" cell(0,1) align=1,2 fixed=~x~"), std::string::npos) << golden;
    EXPECT_NE(golden.find("fixed=80x24"), std::string::npos) << golden;
    EXPECT_NE(golden.find("fixed=60x24"), std::string::npos) << golden;
    // The edit has only a fixed height; its unset width is written as 0 and not masked.
    EXPECT_NE(golden.find("fixed=0x24"), std::string::npos) << golden;

    ::unsetenv("UI_GOLDEN_UPDATE");
    UiTestKit::expectTreeGolden(m_folder.string(), "KitSample", make(60));
    // One pixel more on the button changes only its own line: it shares a column with the 120 wide
    // check box, so the grid stays at 220. The macro demands exactly one non-fatal failure, with
    // the given text in its message.
    EXPECT_NONFATAL_FAILURE(UiTestKit::expectTreeGolden(m_folder.string(), "KitSample", make(61)), "fixed=61x24");
    // Without a golden the comparison fails and names the variable that would write one. No test
    // may write a golden called "Missing", or this stops failing.
    EXPECT_NONFATAL_FAILURE(UiTestKit::expectTreeGolden(m_folder.string(), "Missing", make(60)), "UI_GOLDEN_UPDATE=1");
    EXPECT_EQ(KitFile_Read(m_folder / "KitSample.txt"), golden);  // a failure rewrites nothing
}

TEST_F(KitGoldens, CellsThatTheTextWrapsElsewhereAreMaskedToo)
{
    const auto make = [](CPaintManagerUI& pm)
    {
        auto* row = new RowLayoutUI();
        row->Spacing(4, 4);
        // Only the width is fixed, so the buttons, as wide as their texts, break into rows at
        // places that depend on the font.
        row->SetFixedWidth(200);
        for (const wchar_t* text : {L"alpha", L"beta", L"gamma", L"delta", L"epsilon", L"zeta", L"eta"})
        {
            auto* button = new CButtonUI();
            button->SetText(text);
            DUI_Helper::Update_FixedSize_by_Text(&pm, button);
            row->AddData(button);
        }
        return row;
    };
    ::setenv("UI_GOLDEN_UPDATE", "1", 1);
    UiTestKit::expectTreeGolden(m_folder.string(), "KitWrapped", make);
    const std::string golden = KitFile_Read(m_folder / "KitWrapped.txt");
    // The first button is in cell(0,0) whatever the font, so its cell stays literal while its size
    // is masked.
    EXPECT_NE(golden.find("CButtonUI \"alpha\" cell(0,0) fixed=~x~"), std::string::npos) << golden;
    EXPECT_NE(golden.find("cell(~,~)"), std::string::npos) << golden;
    EXPECT_NE(golden.find("RowLayoutUI fixed=200x0"), std::string::npos) << golden;
    ::unsetenv("UI_GOLDEN_UPDATE");
    UiTestKit::expectTreeGolden(m_folder.string(), "KitWrapped", make);
}

TEST_F(KitGoldens, ActionsRunOnBothBuildsBeforeTheDump)
{
    ::setenv("UI_GOLDEN_UPDATE", "1", 1);
    // One call of the golden helper builds the page twice and runs the action on each build. An
    // action therefore has to work on a fresh page and must not rely on running once.
    int actions = 0;
    UiTestKit::expectTreeGolden(m_folder.string(), "KitSampleChecked", [](CPaintManagerUI& pm) { return KitSample_Make(pm, 60); },
                                [&](CControlUI* page)
                                {
                                    ++actions;
                                    EXPECT_TRUE(UiTestKit::toggle(UiTestKit::find<CCheckBoxUI>(page, L"mirror")));
                                });
    EXPECT_EQ(actions, 2);
    EXPECT_NE(KitFile_Read(m_folder / "KitSampleChecked.txt").find("#mirror \"Mirror\" checked"), std::string::npos);
}

TEST(UiKitPages, GeometryChecksFindEmptyStrayAndOverlappingCells)
{
    UiTestKit::HostWindow host;
    auto* row = new CHorizontalLayoutUI();
    auto* stack = new CContainerUI(); // children of a plain container lie on each other by design
    auto* scrolled = new CVerticalLayoutUI();
    CLabelUI* labels[4];
    // A reference to the array element, so that the loop fills labels for the moves made further
    // down.
    for (CLabelUI*& label : labels)
    {
        label = DUI_Helper::label_create(L"cell");
        label->SetFixedWidth(60);
        row->Add(label);
    }
    for (int i = 0; i < 2; ++i)
        stack->Add(DUI_Helper::label_create(L"layer"));
    // The lines need 20 x 30 = 600 pixels of height in a column that scrolls; lines beyond its
    // visible part must not count as faults.
    for (int i = 0; i < 20; ++i)
    {
        CLabelUI* line = DUI_Helper::label_create(L"line");
        line->SetFixedHeight(30);
        scrolled->Add(line);
    }
    row->Add(stack);
    row->Add(scrolled);
    scrolled->EnableScrollBar(true, false);
    host.add(row);
    host.show();
    // The untouched layout has to be free of faults, otherwise the ones found later could not be
    // put down to the moves.
    ASSERT_EQ(UiTestKit::geometryViolations(host.root()), std::vector<std::string>{});

    // Faults made by hand after the layout (the next layout would mend them).
    const RECT first = labels[0]->GetPos();
    // Shifted by 10 from a label 60 wide, it covers 50 pixels of it. The next two moves give a
    // label of zero width and one that starts 50 above its row.
    labels[1]->SetPos({first.left + 10, first.top, first.right + 10, first.bottom}, false);
    labels[2]->SetPos({first.left, first.top, first.left, first.bottom}, false);
    labels[3]->SetPos({first.left, first.top - 50, first.right, first.bottom}, false);
    const std::vector<std::string> faults = UiTestKit::geometryViolations(host.root());
    // Joined into one text, so the searches don't depend on the order or the number of the faults.
    std::string all;
    for (const std::string& fault : faults)
        all += fault + "\n";
    EXPECT_NE(all.find("overlaps"), std::string::npos) << all;
    EXPECT_NE(all.find("without a size"), std::string::npos) << all;
    EXPECT_NE(all.find("reaches outside its parent"), std::string::npos) << all;
    EXPECT_EQ(all.find("layer"), std::string::npos) << all;
    EXPECT_EQ(all.find("line"), std::string::npos) << all;

    // One fault left, one failure.
    const RECT second = {first.right, first.top, first.right + 60, first.bottom};
    // Labels 1 to 3 are set edge to edge after the first: from first.left they start at 60, 120
    // and 180. Shared edges are no overlap, which leaves the bottom of 5000 as the one fault the
    // macro allows.
    labels[1]->SetPos(second, false);
    labels[2]->SetPos({second.right, first.top, second.right + 60, first.bottom}, false);
    labels[3]->SetPos({second.right + 60, first.top, second.right + 120, 5000}, false);
    EXPECT_NONFATAL_FAILURE(UiTestKit::expectGeometryValid(host.root()), "reaches outside its parent");

    // A hidden control has no place to check.
    labels[2]->SetVisible(false);
    labels[2]->SetPos({first.left, first.top, first.left, first.bottom}, false);
    // Asked of the label alone, since labels[3] still reaches outside and would be reported from
    // the root. The same empty rectangle was a fault above while the label was visible.
    EXPECT_EQ(UiTestKit::geometryViolations(labels[2]), std::vector<std::string>{});
}

TEST(UiKitPages, PicturesGoBesideTheBuildNamedAfterPageAndState)
{
    UiTestKit::HostWindow host(320, 200);
    host.add(KitSample_Make(host.pm(), 60));
    host.show();
    const std::string path = UiTestKit::shot(host.hwnd(), "KitSample", "Disabled-Apply");
    EXPECT_TRUE(path.ends_with("/ui-shots/uigallery_tests/KitSample_Disabled-Apply.png")) << path;
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
    // A control can be given in place of the window handle; without a state the name has no
    // underscore part.
    EXPECT_TRUE(UiTestKit::shot(host.root(), "KitSample").ends_with("/KitSample.png"));
    // Page and state become part of a file name, so a path separator, an empty page or a space is
    // refused with a failure.
    EXPECT_NONFATAL_FAILURE(UiTestKit::shot(host.hwnd(), "../KitSample"), "not a plain page");
    EXPECT_NONFATAL_FAILURE(UiTestKit::shot(host.hwnd(), ""), "not a plain page");
    EXPECT_NONFATAL_FAILURE(UiTestKit::shot(host.hwnd(), "KitSample", "a b"), "not a plain page");
}

// Every image of the skin's list, in each spelling the pages use, leads the layer to the file.
TEST(UiKitPages, EverySpellingOfASkinImageFindsItsFile)
{
    std::ifstream list(PRINTER_SKIN_LIST);
    ASSERT_TRUE(list);
    const std::wstring folder = CPaintManagerUI::GetResourcePath().str();
    // Kept from one line to the next: an alias line is checked against the last file line before
    // it, so aliases must follow their file in the list.
    std::wstring canonical;
    size_t spellings = 0;
    for (std::string line; std::getline(list, line);)
    {
        if (line.empty() || line[0] == '#')
            continue;
        const bool alias = line.starts_with("alias ");
        // An alias is all that follows the six characters of "alias "; a file line counts up to
        // its first space, or whole if it has none.
        const std::string path = alias ? line.substr(6) : line.substr(0, line.find(' '));
        // Widens character by character, which is right for plain ASCII paths only.
        const std::wstring wide(path.begin(), path.end());
        if (!alias)
            canonical = wide;
        const std::wstring found = CPaintManagerUI::FindResourceFile(wide.c_str()).str();
        EXPECT_TRUE(found.ends_with(L"/" + canonical)) << path << " -> " << std::string(found.begin(), found.end());
        EXPECT_TRUE(found.starts_with(folder)) << path;
        ++spellings;
    }
    // Keeps a list that is cut short or holds only comments from passing with nothing checked.
    EXPECT_GT(spellings, 240u);
}

TEST(UiKitPages, PlatformHelpersSeeTheScriptedScreen)
{
    int width = 0, height = 0;
    ASSERT_TRUE(StaticHelper_Win::DesktopSize(width, height));
    EXPECT_EQ(width, UiTestKit::DesktopWidth);
    EXPECT_EQ(height, UiTestKit::DesktopHeight);
    // The layer's work area (what a full-window overlay covers, where a window without an owner is
    // centred) is that desktop too, as is the screen Qt places windows and combo lists on.
    RECT work{};
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
    EXPECT_EQ(work.left, 0);
    EXPECT_EQ(work.top, 0);
    EXPECT_EQ(work.right, UiTestKit::DesktopWidth);
    EXPECT_EQ(work.bottom, UiTestKit::DesktopHeight);
    {
        UiTestKit::HostWindow centred(400, 300, L"Centred");
        centred.window().CenterWindow();
        const RECT placed = centred.window().GetWindowRect();
        // Uses the size the window really has, not the 400 x 300 asked for; the tolerance of 1
        // absorbs the rounding of the halving.
        EXPECT_NEAR(placed.left, (UiTestKit::DesktopWidth - (placed.right - placed.left)) / 2, 1);
        EXPECT_NEAR(placed.top, (UiTestKit::DesktopHeight - (placed.bottom - placed.top)) / 2, 1);
    }
    std::vector<std::wstring> fonts;
    ASSERT_TRUE(StaticHelper_Win::FontNameList_get(fonts));
    EXPECT_EQ(fonts.front(), L"DejaVu Sans");

    // A page's file dialog is the layer's, answered from the test's script.
    const std::filesystem::path job = std::filesystem::current_path() / "poster.prn";
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before the dialog is answered with it.
    std::ofstream(job) << "job";
    UiTestKit::HostWindow host;
    host.show();
    std::wstring chosen;
    // The answer has to be queued before Show, which returns only once the dialog is answered. The
    // scripted path must win over the suggested RipFile.prn.
    UiTestKit::expectModal(UiTestKit::EModalKind::FileDialog, UiTestKit::acceptFilesAnswer({job.wstring()}));
    FileDialog dialog;
    dialog.hwndOwner(host.hwnd());
    dialog.file_filter().filter_add(L"Print files", {L"prn", L"prt"});
    dialog.file_filter().filter_add_all_type();
    dialog.init_file_name(L"RipFile.prn");
    ASSERT_TRUE(dialog.Show(chosen));
    EXPECT_EQ(chosen, job.wstring());
    ASSERT_EQ(UiTestKit::modalsSeen().size(), 1u);
    EXPECT_EQ(UiTestKit::modalsSeen()[0].kind, UiTestKit::EModalKind::FileDialog);

    UiTestKit::expectModal(UiTestKit::EModalKind::FileDialog, UiTestKit::cancelAnswer());
    // A marker value: a cancelled dialog has to return false and leave the caller's string as it
    // was.
    chosen = L"kept";
    EXPECT_FALSE(dialog.Show(chosen));
    EXPECT_EQ(chosen, L"kept");
}
