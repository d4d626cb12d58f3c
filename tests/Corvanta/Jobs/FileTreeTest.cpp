// The file panel's folder tree over a folder tree in the test's own folder (relative paths, so that
// the goldens hold on every run): opening and closing, the restore of the remembered folder at
// "windowinit", the width band, and an item's layout.
#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "CC_LocalString.h"
#include "CSerialize_GeneralConfig.h"
#include "CustomFileTreeItemUI.h"
#include "CustomFileTreeUI.h"
#include "GCSerialize_Base.h"
#include "GC_Helper.h"
#include "SettingsTestSupport.h"
#include "StaticHelper_Win.h"
#include "UiMachine.h"
#include "UiScreen.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

namespace fs = std::filesystem;
using settingstest::CErrorLogMark;

namespace
{
using FileTreeActions = std::vector<std::pair<int, std::wstring>>;

// Fixture shared by the tests below: SetUp builds the folders and points the desktop and disk
// roots at them, open() puts a tree into a host window, and m_actions collects what the tree
// reports. The static helpers read the items, send events or read back the saved folder.
class FileTree : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // With ids in place of texts the desktop root's label can be compared as "S108".
        CSerialize_LocalString::IdText_Set(true);
        // The folders cover the special cases: "Jobs" is a plain-text prefix of "Jobs2",
        // "OnlyHidden" has nothing but a dot folder, "Desktop" lies below a disk and is a root as
        // well, and "Locked" has a sub-folder that must not show up.
        for (const char* folder : {"disk/Jobs/A/deep", "disk/Jobs/B", "disk/Jobs/.hidden", "disk/Jobs2/A",
                                   "disk/OnlyHidden/.x", "disk/Desktop/Work", "disk/Locked/inner", "disk2/X"})
            fs::create_directories(folder);
        // Comes after the loop, because "inner" could not be created in a folder without
        // permissions.
        fs::permissions("disk/Locked", fs::perms::none);
        StaticHelper_Win::DeskTopPath_Test_Set(L"disk/Desktop");
        StaticHelper_Win::DiskRootDirList_Test_Set({L"disk", L"disk2"});
    }
    void TearDown() override
    {
        // Gives the owner access again, so that the folder can be listed and removed after the
        // test.
        fs::permissions("disk/Locked", fs::perms::owner_all);
        StaticHelper_Win::DeskTopPath_Test_Set(L"", false);
        StaticHelper_Win::DiskRootDirList_Test_Set({}, false);
        CSerialize_LocalString::IdText_Set(false);
    }

    // The action is connected before the window is shown, since restoring a remembered folder
    // already raises actions while the window starts up. The callback captures the fixture, which
    // outlives the host each test keeps as a local.
    CustomFileTreeUI* open(UiTestKit::HostWindow& host)
    {
        auto* tree = new CustomFileTreeUI(host.pmp());
        tree->connect_RunAction([this](int action, CustomFileTreeUI*, const std::wstring& path) {
            m_actions.emplace_back(action, path);
            return true;
        });
        host.add(tree);
        host.show();
        // Lets the start-up messages run, so that callers find the roots and a restored folder in
        // place as soon as this returns.
        UiTestKit::pump();
        return tree;
    }

    // The items' paths in list order, "+" before an open one.
    static std::vector<std::wstring> items(CustomFileTreeUI* tree)
    {
        std::vector<std::wstring> list;
        for (int i = 0; i < tree->GetCount(); ++i)
        {
            auto* item = dynamic_cast<CustomFileTreeItemUI*>(tree->GetItemAt(i));
            // An item of another type is kept as "<other>", so an unexpected entry fails the
            // comparison instead of dropping out of it.
            list.push_back(item ? (item->IsSelected() ? L"+" : L"") + item->m_fullPath : L"<other>");
        }
        return list;
    }
    // Returns the first match in list order. Once "disk" is open, "disk/Desktop" is listed twice,
    // and this finds the root. A miss records a failure but doesn't end the test; the null it
    // returns must not be dereferenced.
    static CustomFileTreeItemUI* item(CustomFileTreeUI* tree, const std::wstring& path)
    {
        for (int i = 0; i < tree->GetCount(); ++i)
        {
            auto* found = dynamic_cast<CustomFileTreeItemUI*>(tree->GetItemAt(i));
            if (found && found->m_fullPath == path)
                return found;
        }
        ADD_FAILURE() << "no item for the path";
        return nullptr;
    }
    // Hands the event straight to the tree, with no window message or hit test in between, so a
    // test can also send points outside the tree, as the drag to the far left does.
    static void event(CustomFileTreeUI* tree, int type, POINT point)
    {
        DuiLib::TEventUI e;
        e.Type = type;
        e.pSender = tree;
        e.ptMouse = point;
        tree->DoEvent(e);
    }
    // Five pixels inside the right edge, the middle of the ten-pixel band. Taken from the current
    // position, so a point fetched before a resize still refers to the old edge.
    static POINT band(CustomFileTreeUI* tree) { return POINT{tree->GetPos().right - 5, tree->GetPos().top + 20}; }

    // Reloads the store first, so the answer is what was really saved and not just a value held in
    // memory.
    static std::wstring remembered()
    {
        EXPECT_TRUE(GC_Helper::Store_Reload());
        return GC_Helper::GeneralConfig().file_tree_folder_path();
    }

    // As a member it is constructed before SetUp runs and destroyed after TearDown, so both work
    // with the machine in place.
    UiTestKit::UiMachine m_machine{"usb3-default"};
    // Action number and path in the order raised. Tests clear it when only the later actions
    // matter.
    FileTreeActions m_actions;
};

// Also the list expected whenever everything has been closed again.
const std::vector<std::wstring> FileTreeRoots = {L"disk/Desktop", L"disk", L"disk2"};
} // namespace

TEST_F(FileTree, RootsAreTheDesktopThenTheDisks)
{
    UiTestKit::HostWindow host;
    CustomFileTreeUI* tree = open(host);
    EXPECT_EQ(items(tree), FileTreeRoots);
    ASSERT_EQ(tree->rootItems().size(), 3u);
    EXPECT_EQ(std::wstring(tree->rootItems()[0]->GetText().GetData()), L"S108");
    EXPECT_EQ(tree->rootItems()[0]->m_kind, CustomFileTreeItemUI::Kind_Desktop);
    EXPECT_EQ(std::wstring(tree->rootItems()[1]->GetText().GetData()), L"disk");
    EXPECT_EQ(tree->rootItems()[2]->m_kind, CustomFileTreeItemUI::Kind_Drive);
    EXPECT_EQ(tree->GetFixedWidth(), 240);
    // DuiLib passes the set-cursor event only to controls with this flag; without it the resize
    // cursor over the band would not appear.
    EXPECT_EQ(tree->GetControlFlags(), DuiLib::UIFLAG_SETCURSOR);
    EXPECT_TRUE(m_actions.empty());
}

TEST_F(FileTree, NoDesktopPathLeavesTheTreeEmpty)
{
    // Replaces the path from SetUp before the tree exists. The disk roots are still set, yet they
    // are missing from the list too.
    StaticHelper_Win::DeskTopPath_Test_Set(L"");
    const CErrorLogMark mark;
    UiTestKit::HostWindow host;
    CustomFileTreeUI* tree = open(host);
    EXPECT_EQ(tree->GetCount(), 0);
    EXPECT_TRUE(tree->rootItems().empty());
    EXPECT_TRUE(mark.Has("failure")) << mark.Text();
}

// Opening lists the visible sub-folders one level deeper; a folder whose sub-folders are all hidden
// opens with no children and no mark, its indent kept; closing a root removes every deeper item.
TEST_F(FileTree, OpenAndCloseReportAndRememberTheFolder)
{
    UiTestKit::HostWindow host;
    CustomFileTreeUI* tree = open(host);
    // "disk" lists its five sub-folders between itself and "disk2". "disk/Desktop" now appears
    // both as a root and as a child.
    ASSERT_TRUE(UiTestKit::click(item(tree, L"disk")));
    EXPECT_EQ(items(tree), (std::vector<std::wstring>{L"disk/Desktop", L"+disk", L"disk/Desktop", L"disk/Jobs",
                                                      L"disk/Jobs2", L"disk/Locked", L"disk/OnlyHidden", L"disk2"}));
    EXPECT_EQ(m_actions, (FileTreeActions{{1, L"disk"}}));
    EXPECT_EQ(remembered(), L"disk");

    ASSERT_TRUE(UiTestKit::click(item(tree, L"disk/Jobs")));
    ASSERT_TRUE(UiTestKit::click(item(tree, L"disk/Jobs/A")));
    CustomFileTreeItemUI* hiddenOnly = item(tree, L"disk/OnlyHidden");
    ASSERT_TRUE(UiTestKit::click(hiddenOnly));
    EXPECT_EQ(items(tree), (std::vector<std::wstring>{L"disk/Desktop", L"+disk", L"disk/Desktop", L"+disk/Jobs",
                                                      L"+disk/Jobs/A", L"disk/Jobs/A/deep", L"disk/Jobs/B", L"disk/Jobs2",
                                                      L"disk/Locked", L"+disk/OnlyHidden", L"disk2"}));
    // The folder clicked last is remembered, not the deepest open one.
    EXPECT_EQ(remembered(), L"disk/OnlyHidden");
    // No mark without visible sub-folders, the icon where a sibling with a mark has it.
    EXPECT_STREQ(hiddenOnly->GetNormalImage(), L"");
    CustomFileTreeItemUI* jobs2 = item(tree, L"disk/Jobs2");
    EXPECT_STRNE(jobs2->GetNormalImage(), L"");
    // Both items are on level 1, so the icons line up only if the space of the missing mark is
    // kept.
    EXPECT_EQ(hiddenOnly->m_iconRect.left, jobs2->m_iconRect.left);
    EXPECT_EQ(hiddenOnly->m_level, 1);
    // Levels count from 0 at the root: disk 0, Jobs 1, A 2, deep 3.
    EXPECT_EQ(item(tree, L"disk/Jobs/A/deep")->m_level, 3);

    m_actions.clear();
    // Closing the root removes the items below it, so the item pointers fetched above must not be
    // used from here on.
    ASSERT_TRUE(UiTestKit::click(item(tree, L"disk")));
    EXPECT_EQ(items(tree), FileTreeRoots);
    // Closing reports the same action number as opening, with the path of the clicked folder.
    EXPECT_EQ(m_actions, (FileTreeActions{{1, L"disk"}}));
    EXPECT_EQ(remembered(), L"disk");
}

// Selected and deselected: each change raises the action and saves the folder; a refused save is a
// failure after the action.
TEST_F(FileTree, EachChangeSavesTheFolder)
{
    UiTestKit::HostWindow host;
    CustomFileTreeUI* tree = open(host);
    // The first round opens "disk2", the second closes it, which is why only the roots are left at
    // the end.
    for (int round = 0; round < 2; ++round)
    {
        ASSERT_TRUE(UiTestKit::click(item(tree, L"disk2")));
        EXPECT_EQ(m_actions.size(), static_cast<size_t>(round + 1));
        EXPECT_EQ(m_actions.back(), (std::pair<int, std::wstring>{1, L"disk2"}));
        EXPECT_EQ(remembered(), L"disk2");
        // Overwrites the saved folder, so that finding "disk2" in the second round proves a new
        // save and not a leftover of the first.
        ASSERT_TRUE(GC_Helper::GeneralConfig().file_tree_folder_path(L"elsewhere", true));
    }
    EXPECT_EQ(items(tree), FileTreeRoots);
}

// Even root meets the mode bits once this (the UI) thread gives up its capabilities; each test runs
// in a process of its own.
TEST_F(FileTree, AFolderThatCannotBeListedStaysSelectedWithoutChildren)
{
    // Pid 0 means the calling thread, and the zeroed sets drop every capability for good. Version
    // 3 of the call takes two data structs, hence the array. TearDown can still reset the folder's
    // mode, as an owner needs no capability for that.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    ASSERT_EQ(::syscall(SYS_capset, &header, data), 0);
    UiTestKit::HostWindow host;
    CustomFileTreeUI* tree = open(host);
    ASSERT_TRUE(UiTestKit::click(item(tree, L"disk")));
    // Opening "disk" raised an action of its own, which would hide whether the locked folder
    // raises one.
    m_actions.clear();
    const CErrorLogMark mark;
    CustomFileTreeItemUI* locked = item(tree, L"disk/Locked");
    ASSERT_TRUE(UiTestKit::click(locked));
    EXPECT_TRUE(mark.Has("failure")) << mark.Text();
    EXPECT_TRUE(m_actions.empty());
    EXPECT_TRUE(locked->IsSelected());
    const int at = tree->GetItemIndex(locked);
    // "OnlyHidden" is the next sibling of "Locked", so finding it directly behind shows that no
    // child was inserted.
    EXPECT_EQ(item(tree, L"disk/OnlyHidden"), tree->GetItemAt(at + 1));
    // The failed listing ends the change before the action and the save, so the parent opened
    // earlier stays remembered.
    EXPECT_EQ(remembered(), L"disk");
}

// The remembered folder at "windowinit": each matching root walked down to it, by a plain-text prefix
// without regard to case.
TEST_F(FileTree, TheRememberedFolderIsOpenedAgain)
{
    // One row per remembered folder, with the list and the actions expected after start-up. An
    // action is raised only where a walk reaches the folder itself, with the path as the item
    // spells it: "DISK/jobs/a" reports "disk/Jobs/A", while "disk/Jobs/Gone/X" stops at Jobs and
    // reports nothing. "disk/Desktop/Work" is reached from two roots and reports twice.
    const struct
    {
        const char* what;
        std::wstring folder;
        // Removes A and B before the row runs. They are not created again, so rows after it must
        // not expect them.
        bool emptyJobs;
        std::vector<std::wstring> items;
        FileTreeActions actions;
    } cases[] = {
        {"down to A", L"DISK/jobs/a", false,
         {L"disk/Desktop", L"+disk", L"disk/Desktop", L"+disk/Jobs", L"+disk/Jobs/A", L"disk/Jobs/A/deep", L"disk/Jobs/B",
          L"disk/Jobs2", L"disk/Locked", L"disk/OnlyHidden", L"disk2"},
         {{1, L"disk/Jobs/A"}}},
        {"no longer there", L"disk/Jobs/Gone/X", false,
         {L"disk/Desktop", L"+disk", L"disk/Desktop", L"+disk/Jobs", L"disk/Jobs/A", L"disk/Jobs/B", L"disk/Jobs2",
          L"disk/Locked", L"disk/OnlyHidden", L"disk2"},
         {}},
        // "disk/Jobs" is a prefix of "disk/Jobs2/A": opened too, and its first sub-folder ends the walk.
        {"Jobs before Jobs2", L"disk/Jobs2/A", false,
         {L"disk/Desktop", L"+disk", L"disk/Desktop", L"+disk/Jobs", L"disk/Jobs/A", L"disk/Jobs/B", L"disk/Jobs2",
          L"disk/Locked", L"disk/OnlyHidden", L"disk2"},
         {}},
        {"Jobs before Jobs2, Jobs without visible folders", L"disk/Jobs2/A", true,
         {L"disk/Desktop", L"+disk", L"disk/Desktop", L"+disk/Jobs", L"+disk/Jobs2", L"+disk/Jobs2/A", L"disk/Locked",
          L"disk/OnlyHidden", L"disk2"},
         {{1, L"disk/Jobs2/A"}}},
        {"the desktop below a disk", L"disk/Desktop/Work", false,
         {L"+disk/Desktop", L"+disk/Desktop/Work", L"+disk", L"+disk/Desktop", L"+disk/Desktop/Work", L"disk/Jobs",
          L"disk/Jobs2", L"disk/Locked", L"disk/OnlyHidden", L"disk2"},
         {{1, L"disk/Desktop/Work"}, {1, L"disk/Desktop/Work"}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        if (c.emptyJobs)
        {
            fs::remove_all("disk/Jobs/A");
            fs::remove_all("disk/Jobs/B");
        }
        // Must be stored before open(), because the tree reads the remembered folder while the
        // window starts up.
        ASSERT_TRUE(GC_Helper::GeneralConfig().file_tree_folder_path(c.folder, true));
        m_actions.clear();
        UiTestKit::HostWindow host;
        CustomFileTreeUI* tree = open(host);
        EXPECT_EQ(items(tree), c.items);
        EXPECT_EQ(m_actions, c.actions);
        // The restore selects silently: nothing is saved over the remembered folder.
        EXPECT_EQ(remembered(), c.folder);
        // Closes this row's window before the next one opens its own.
        host.close();
    }
}

TEST_F(FileTree, TheBandDragsTheWidth)
{
    UiTestKit::HostWindow host;
    CustomFileTreeUI* tree = open(host);
    const POINT start = band(tree);
    const POINT middle{(tree->GetPos().left + tree->GetPos().right) / 2, start.y};
    const HCURSOR resize = ::LoadCursor(nullptr, IDC_SIZEWE);
    const HCURSOR arrow = ::LoadCursor(nullptr, IDC_ARROW);
    const HCURSOR hand = ::LoadCursor(nullptr, IDC_HAND);
    // SetCursor returns the cursor it replaces, so the second call tells which cursor the event
    // left. The hand set beforehand is one the tree doesn't use here; getting it back means the
    // event changed nothing.
    auto cursorAfter = [&](POINT at) {
        ::SetCursor(hand);
        event(tree, DuiLib::UIEVENT_SETCURSOR, at);
        return ::SetCursor(hand);
    };
    EXPECT_EQ(cursorAfter(start), resize);
    EXPECT_EQ(cursorAfter(POINT{tree->GetPos().right, start.y}), resize);
    // The band includes both of its ends: right - 10 still resizes, right - 11 doesn't.
    EXPECT_EQ(cursorAfter(POINT{tree->GetPos().right - 10, start.y}), resize);
    EXPECT_EQ(cursorAfter(POINT{tree->GetPos().right - 11, start.y}), arrow);
    EXPECT_EQ(cursorAfter(middle), arrow);

    // A press outside the band drags nothing.
    event(tree, DuiLib::UIEVENT_BUTTONDOWN, middle);
    event(tree, DuiLib::UIEVENT_MOUSEMOVE, POINT{middle.x + 100, middle.y});
    EXPECT_EQ(tree->GetFixedWidth(), 240);
    event(tree, DuiLib::UIEVENT_BUTTONUP, middle);

    event(tree, DuiLib::UIEVENT_BUTTONDOWN, start);
    // The width follows the distance from the press: 240 + 60 = 300.
    event(tree, DuiLib::UIEVENT_MOUSEMOVE, POINT{start.x + 60, start.y});
    EXPECT_EQ(tree->GetFixedWidth(), 300);
    // During the drag the cursor stays as it is.
    EXPECT_EQ(cursorAfter(middle), hand);
    // 240 - 500 would be negative; the width stops at its lower limit of 10.
    event(tree, DuiLib::UIEVENT_MOUSEMOVE, POINT{start.x - 500, start.y});
    EXPECT_EQ(tree->GetFixedWidth(), 10);
    event(tree, DuiLib::UIEVENT_BUTTONUP, start);
    // Were the drag still on, this move back to the starting point would give 240 again.
    event(tree, DuiLib::UIEVENT_MOUSEMOVE, POINT{start.x, start.y});
    EXPECT_EQ(tree->GetFixedWidth(), 10);
    ASSERT_TRUE(GC_Helper::Store_Reload());
    EXPECT_EQ(GC_Helper::GeneralConfig().UIRestoreData().customFileTreeUI_width, 10);

    // A refused save: "failure", the width set all the same.
    wendlecot_test::Serialize_Refuse(L"GeneralConfig.xml");
    const CErrorLogMark mark;
    EXPECT_FALSE(tree->update_fixedWidth(77));
    wendlecot_test::Serialize_Refuse(L"");
    EXPECT_EQ(tree->GetFixedWidth(), 77);
    EXPECT_TRUE(mark.Has("failure")) << mark.Text();
    // Read without a reload: the record in memory keeps 10 as well, although the tree now shows
    // 77.
    EXPECT_EQ(GC_Helper::GeneralConfig().UIRestoreData().customFileTreeUI_width, 10);
}

TEST_F(FileTree, TheRememberedWidthIsAtMostHalfTheDesktop)
{
    // 2000 is cut to half the desktop's width, 300 is taken as stored.
    for (const auto& [stored, shown] : {std::pair{2000, UiTestKit::DesktopWidth / 2}, std::pair{300, 300}})
    {
        // Changes a copy of the whole record, so the other restore values are written back as they
        // were.
        SUIRestoreData record = GC_Helper::GeneralConfig().UIRestoreData();
        record.customFileTreeUI_width = stored;
        ASSERT_TRUE(GC_Helper::GeneralConfig().UIRestoreData(record, true));
        UiTestKit::HostWindow host;
        EXPECT_EQ(open(host)->GetFixedWidth(), shown);
        host.close();
    }
}

// The item layout in pixels: mark and icon as high as the text, scaled by their images (16 x 16).
TEST_F(FileTree, AnItemIsLaidOutFromItsLevelAndText)
{
    UiTestKit::HostWindow host;
    CustomFileTreeUI* tree = open(host);
    // Opening "disk" provides an item on level 1, where the indent counts.
    ASSERT_TRUE(UiTestKit::click(item(tree, L"disk")));
    CustomFileTreeItemUI* jobs = item(tree, L"disk/Jobs");
    const int h = jobs->m_textSize.cy;
    ASSERT_GT(h, 0);
    // With a text height of 16 the mark spans 24 to 40, the icon 44 to 60, the text starts at 64
    // and the item is 24 high.
    EXPECT_EQ(jobs->m_expandRect.left, (h + 4) * 1 + 4);
    EXPECT_EQ(jobs->m_expandRect.right, jobs->m_expandRect.left + h);
    EXPECT_EQ(jobs->m_expandRect.bottom, 4 + h);
    EXPECT_EQ(jobs->m_iconRect.left, jobs->m_expandRect.right + 4);
    EXPECT_EQ(jobs->m_iconRect.right, jobs->m_iconRect.left + h);
    EXPECT_EQ(jobs->GetTextPadding().left, 4 + jobs->m_iconRect.right);
    EXPECT_EQ(jobs->GetFixedHeight(), 8 + h);
    EXPECT_EQ(jobs->GetMinWidth(), jobs->m_textSize.cx + 4 + 4 + jobs->m_iconRect.right);
    // Level 0 has no indent, which leaves only the margin of 4.
    EXPECT_EQ(item(tree, L"disk")->m_expandRect.left, 4);
}

// A skin copy without the expand image: the item's layout fails with "failure", the item stays.
TEST_F(FileTree, AMissingExpandImageFailsTheLayout)
{
    // Works on a copy in the test's own folder, so the shared skin keeps its image.
    fs::copy(fs::path(DuiLib::CPaintManagerUI::GetResourcePath().GetData()), "skin", fs::copy_options::recursive);
    fs::remove("skin/FileTree/Expand_Normal.png");
    DuiLib::CPaintManagerUI::SetResourcePath((fs::current_path() / "skin").wstring().c_str());
    UiTestKit::HostWindow host;
    CustomFileTreeUI* tree = open(host);
    UiTestKit::skinStyle_use(1);
    ASSERT_EQ(tree->GetCount(), 3);
    // Set after the tree is open, so only the explicit layout call below can supply the "failure".
    const CErrorLogMark mark;
    CustomFileTreeItemUI* disk = item(tree, L"disk");
    EXPECT_FALSE(disk->Update_All_Param());
    EXPECT_TRUE(mark.Has("failure")) << mark.Text();
    EXPECT_EQ(tree->GetItemAt(1), disk);
}

TEST_F(FileTree, TreesGeometryAndShots)
{
    const auto make = [](DuiLib::CPaintManagerUI& pm) -> DuiLib::CControlUI* { return new CustomFileTreeUI(&pm); };
    EXPECT_UI_TREE_GOLDEN("CustomFileTreeUI", make);
    // Run by the golden macro and again on the live tree for the shots. "disk" has to be opened
    // first, since item() finds only listed folders. A failed ASSERT in here leaves just the
    // lambda.
    const auto twoLevels = [](DuiLib::CControlUI* page) {
        auto* tree = dynamic_cast<CustomFileTreeUI*>(page);
        ASSERT_TRUE(tree);
        UiTestKit::click(item(tree, L"disk"));
        UiTestKit::click(item(tree, L"disk/Jobs"));
        // The next page starts with nothing remembered, as the first one did.
        GC_Helper::GeneralConfig().file_tree_folder_path(L"", true);
    };
    EXPECT_UI_TREE_GOLDEN("CustomFileTreeUI_open", make, twoLevels);
    // Widens the tree by 120, from 240 to 360 on a fresh page. Resetting the saved width
    // afterwards doesn't touch the tree on show, which keeps the dragged width for its golden or
    // shot.
    const auto dragged = [](DuiLib::CControlUI* page) {
        auto* tree = dynamic_cast<CustomFileTreeUI*>(page);
        ASSERT_TRUE(tree);
        const POINT start = band(tree);
        event(tree, DuiLib::UIEVENT_BUTTONDOWN, start);
        event(tree, DuiLib::UIEVENT_MOUSEMOVE, POINT{start.x + 120, start.y});
        event(tree, DuiLib::UIEVENT_BUTTONUP, start);
        UiTestKit::pump();
        // The next page starts from the width the first one had.
        SUIRestoreData record = GC_Helper::GeneralConfig().UIRestoreData();
        record.customFileTreeUI_width = 240;
        GC_Helper::GeneralConfig().UIRestoreData(record, true);
    };
    EXPECT_UI_TREE_GOLDEN("CustomFileTreeUI_dragged", make, dragged);

    const UiTestKit::WordsShown words;
    UiTestKit::HostWindow host(600, 400);
    CustomFileTreeUI* tree = open(host);
    UiTestKit::expectGeometryValid(host.root());
    UiTestKit::shot(tree, "CustomFileTreeUI", "roots");
    twoLevels(tree);
    // twoLevels does not pump by itself, so the new items are laid out here before the geometry is
    // checked; dragged pumps on its own.
    UiTestKit::pump();
    UiTestKit::expectGeometryValid(host.root());
    UiTestKit::shot(host.hwnd(), "CustomFileTreeUI", "open");
    // The tree still has both levels open, so this covers the wider tree together with nested
    // items.
    dragged(tree);
    UiTestKit::expectGeometryValid(host.root());
    UiTestKit::shot(host.hwnd(), "CustomFileTreeUI", "dragged");
}
