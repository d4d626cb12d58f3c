// The file panel over a folder tree of the test's own (relative paths, so that the goldens hold on
// every run): the folder chosen in the tree reaching the RIP file list, the tiles and their previews
// in the preview queue, the context menu through the modal answerer, the selected file's header
// values, and the requests passed up to the page's owner.
#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "CC_LocalString.h"
#include "CConfigContentConvert.h"
#include "CSerialize_PreviewFilePath.h"
#include "CustomFileTreeItemUI.h"
#include "CustomFileTreeUI.h"
#include "DUI_Helper.h"
#include "Fendrake.h"
#include "FileHelper.h"
#include "File_TaskManagerUI.h"
#include "GCSerialize_Base.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "ImageCenter_Control.h"
#include "JobPagesTestSupport.h"
#include "JobViewInfoUI.h"
#include "JobViewItemUI.h"
#include "JobViewListUI.h"
#include "JobViewListUI_Menu.h"
#include "JobViewManagerUI.h"
#include "Pemberlin.h"
#include "RasterTestFile.h"
#include "RipPlug_Factory.h"
#include "Serialize_UIConfig.h"
#include "SettingsTestSupport.h"
#include "StaticHelper_Win.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

namespace fs = std::filesystem;
using settingstest::CErrorLogMark;

namespace
{
const std::vector<std::wstring> FilePanel_JobsTiles = {L"disk/Jobs/a.prt", L"disk/Jobs/b.prn", L"disk/Jobs/c.PRN"};
const std::vector<std::wstring> FilePanel_MenuTexts = {L"S365 S160", L"S365 S337(S16)", L"S365 S337(S88)", L"S104 S88 S160",
                                                      L"S339",      L"S9",             L"S300 S113"};

// A RIP file of widthPx x heightPx at xDpi x yDpi.
void FilePanel_Rip(const fs::path& path, int widthPx = 40, int heightPx = 5, int xDpi = 720, int yDpi = 600)
{
    rastertest::SRasterShape shape;
    shape.width = widthPx;
    shape.height = heightPx;
    shape.bytesPerLine = (widthPx * shape.bitsPerPixel + 7) / 8;
    shape.xResolution = xDpi;
    shape.yResolution = yDpi;
    fs::create_directories(path.parent_path());
    rastertest::File_Write(path, rastertest::File_Make(shape));
}

void FilePanel_Text(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A preview picture of one colour beside the RIP file.
void FilePanel_Preview(const std::wstring& ripPath, uint32_t colour)
{
    UiTestKit::RenderedImage picture;
    picture.width = 60;
    picture.height = 40;
    picture.argb.assign(60 * 40, colour);
    ASSERT_TRUE(picture.savePng(FileHelper::native_path_get(ripPath + L".png")));
}

std::vector<std::wstring> FilePanel_Paths(JobViewListUI* list)
{
    std::vector<std::wstring> paths;
    for (JobViewItemUI* tile : list->tiles())
        paths.push_back(tile->ripFileFullPath());
    return paths;
}

// The colour at the centre of the tile's picture, as the tile paints now.
uint32_t FilePanel_PictureCentre(JobViewItemUI* tile)
{
    UiTestKit::pump();
    const UiTestKit::RenderedImage image = UiTestKit::render(tile);
    const RECT& picture = tile->image()->GetPos();
    const RECT& pos = tile->GetPos();
    return image.pixel((picture.left + picture.right) / 2 - pos.left, (picture.top + picture.bottom) / 2 - pos.top);
}

// The five values of the information area.
std::vector<std::wstring> FilePanel_Values(JobViewInfoUI* info)
{
    std::vector<std::wstring> values;
    for (const auto& row : info->rows())
        values.push_back(row.second->GetText().str());
    return values;
}

const std::vector<std::wstring> FilePanel_NoValues(5);

class FilePanel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CSerialize_LocalString::IdText_Set(true);
        for (const std::wstring& path : FilePanel_JobsTiles)
            FilePanel_Rip(FileHelper::fs_path(path));
        FilePanel_Text("disk/Jobs/notes.txt", "not a raster file");
        FilePanel_Text("disk/Jobs/broken.prn", "too short for a header");
        FilePanel_Rip("disk/Jobs/Sub/deeper.prn");
        FilePanel_Rip("disk/Jobs2/other.prn");
        // Six files of one shape: made once, copied five times.
        FilePanel_Rip("disk/Six/job1.prn", 7200, 1000, 720, 360);
        for (int i = 2; i <= 6; ++i)
            fs::copy_file("disk/Six/job1.prn", "disk/Six/job" + std::to_string(i) + ".prn");
        fs::create_directories("disk/Desktop");
        fs::create_directories("disk/Locked/inner");
        fs::permissions("disk/Locked", fs::perms::none);
        StaticHelper_Win::DeskTopPath_Test_Set(L"disk/Desktop");
        StaticHelper_Win::DiskRootDirList_Test_Set({L"disk"});
        StaticHelper_Win::Folder_Open_Test_Record(true);
        Pemberlin::Queue_Clear();
    }
    void TearDown() override
    {
        fs::permissions("disk/Locked", fs::perms::owner_all);
        Pemberlin::Queue_Clear();
        Pemberlin::QueueRefused_Set(false);
        RipPlug_Factory::Release_Test_Refuse(false);
        StaticHelper_Win::Folder_Open_Test_Record(false);
        StaticHelper_Win::DeskTopPath_Test_Set(L"", false);
        StaticHelper_Win::DiskRootDirList_Test_Set({}, false);
        CSerialize_LocalString::IdText_Set(false);
    }

    // The page in the host, its actions and its manager's recorded.
    File_TaskManagerUI* open(UiTestKit::HostWindow& host)
    {
        auto* page = new File_TaskManagerUI(host.pmp());
        page->connect_RunAction([this](int action, File_TaskManagerUI*, void*) {
            m_pageActions.push_back(action);
            return true;
        });
        page->manager()->connect_RunAction([this](int action, JobViewManagerUI*, void*) {
            m_managerActions.push_back(action);
            return true;
        });
        page->manager()->list()->connect_RunAction([this](int action, JobViewListUI*, void*) {
            m_listActions.push_back(action);
            return true;
        });
        host.add(page);
        host.show();
        UiTestKit::pump();
        return page;
    }

    static CustomFileTreeItemUI* folderItem(File_TaskManagerUI* page, const std::wstring& path)
    {
        CustomFileTreeUI* tree = page->tree();
        for (int i = 0; i < tree->GetCount(); ++i)
        {
            auto* item = dynamic_cast<CustomFileTreeItemUI*>(tree->GetItemAt(i));
            if (item && item->m_fullPath == path)
                return item;
        }
        ADD_FAILURE() << "no tree item for " << FileHelper::native_path_get(path);
        return nullptr;
    }
    // Opens the folders of the path in the tree, level by level ("disk", then "disk/Jobs").
    static void choose(File_TaskManagerUI* page, const std::vector<std::wstring>& folders)
    {
        for (const std::wstring& folder : folders)
        {
            CustomFileTreeItemUI* item = folderItem(page, folder);
            ASSERT_TRUE(item);
            ASSERT_TRUE(UiTestKit::click(item));
        }
        UiTestKit::pump();
    }
    static JobViewListUI* list(File_TaskManagerUI* page) { return page->manager()->list(); }
    static JobViewInfoUI* info(File_TaskManagerUI* page) { return page->manager()->info(); }
    static JobViewItemUI* tile(File_TaskManagerUI* page, size_t index)
    {
        const auto& tiles = list(page)->tiles();
        if (index >= tiles.size())
        {
            ADD_FAILURE() << "no tile " << index;
            return nullptr;
        }
        return tiles[index];
    }

    // Opens the list's menu with a right press on the control and chooses the item of that text.
    static void menuChoose(DuiLib::CControlUI* at, const std::wstring& text)
    {
        UiTestKit::expectModal(UiTestKit::EModalKind::Menu, [text](UiTestKit::ModalContext& modal) { EXPECT_TRUE(modal.chooseMenuItem(text)); });
        ASSERT_TRUE(UiTestKit::rightClick(at));
        ASSERT_TRUE(UiTestKit::waitUntil([] { return UiTestKit::modalsPending() == 0; }));
        UiTestKit::pump();
    }

    UiTestKit::UiMachine m_machine{"usb3-default"};
    std::vector<int> m_pageActions;
    std::vector<int> m_managerActions;
    std::vector<int> m_listActions;
};
} // namespace

// A tile's own actions per event; every event goes on to the container's handling afterwards.
TEST_F(FilePanel, ATileRaisesItsActionsPerEvent)
{
    UiTestKit::HostWindow host;
    auto* item = new JobViewItemUI(host.pmp());
    host.add(item);
    EXPECT_EQ(item->image()->ImagePath_Get(), L".png");
    ASSERT_TRUE(item->ripFileFullPath(L"disk/Jobs/a.prt"));
    std::vector<std::pair<int, void*>> raised;
    item->connect_RunAction([&](int action, JobViewItemUI* sender, void* data) {
        EXPECT_EQ(sender, item);
        raised.emplace_back(action, data);
        return true;
    });
    const struct
    {
        int event;
        WPARAM wParam;
        std::vector<std::pair<int, void*>> actions;
    } cases[] = {
        {DuiLib::UIEVENT_BUTTONDOWN, 0, {{1, nullptr}}},
        {DuiLib::UIEVENT_RBUTTONDOWN, 0, {{1, nullptr}, {2, nullptr}}},
        {DuiLib::UIEVENT_DBLCLICK, 0, {{3, nullptr}}},
        {DuiLib::UIEVENT_SCROLLWHEEL, 1, {{4, reinterpret_cast<void*>(1)}}},
        {DuiLib::UIEVENT_MOUSEMOVE, 0, {}},
    };
    for (const auto& c : cases)
    {
        raised.clear();
        DuiLib::TEventUI event;
        event.Type = c.event;
        event.pSender = item;
        event.wParam = c.wParam;
        item->DoEvent(event);
        EXPECT_EQ(raised, c.actions) << c.event;
    }
    EXPECT_EQ(item->previewImagePath(), L"disk/Jobs/a.prt.png");
    EXPECT_EQ(item->image()->ImagePath_Get(), L"disk/Jobs/a.prt.png");

    // A preview that cannot be deleted (a folder with content in its place): its error, nothing queued.
    fs::create_directories("disk/Jobs/a.prt.png/inner");
    const CErrorLogMark mark;
    EXPECT_FALSE(item->refresh_preview());
    EXPECT_TRUE(mark.Has("Directory not empty")) << mark.Text();
    EXPECT_TRUE(Pemberlin::Queued_Get().empty());
}

// Only the files a reader takes, in listing order, neither deeper files nor others; each load drops
// what the queue held and queues the new folder's files in that order.
TEST_F(FilePanel, TheListShowsTheFoldersRipFilesAndQueuesTheirPreviews)
{
    ASSERT_TRUE(Pemberlin::PreviewGenerate_Queue(L"elsewhere/old.prn"));
    UiTestKit::HostWindow host;
    File_TaskManagerUI* page = open(host);
    EXPECT_TRUE(list(page)->tiles().empty());
    EXPECT_EQ(list(page)->GetCount(), 0);
    choose(page, {L"disk", L"disk/Jobs"});
    EXPECT_EQ(list(page)->folderPath(), L"disk/Jobs");
    EXPECT_EQ(FilePanel_Paths(list(page)), FilePanel_JobsTiles);
    EXPECT_EQ(Pemberlin::Queued_Get(), FilePanel_JobsTiles);
    std::vector<std::wstring> captions;
    for (JobViewItemUI* item : list(page)->tiles())
    {
        captions.push_back(item->caption()->GetText().str());
        EXPECT_EQ(item->image()->ImagePath_Get(), item->ripFileFullPath() + L".png");
        EXPECT_FALSE(item->selected());
    }
    EXPECT_EQ(captions, (std::vector<std::wstring>{L"a.prt", L"b.prn", L"c.PRN"}));
    EXPECT_TRUE(m_listActions.empty());

    choose(page, {L"disk/Jobs2"});
    EXPECT_EQ(FilePanel_Paths(list(page)), std::vector<std::wstring>{L"disk/Jobs2/other.prn"});
    EXPECT_EQ(Pemberlin::Queued_Get(), std::vector<std::wstring>{L"disk/Jobs2/other.prn"});
}

// A refused queue changes nothing of the tiles.
TEST_F(FilePanel, ARefusedPreviewQueueMakesTheTilesAllTheSame)
{
    Pemberlin::QueueRefused_Set(true);
    UiTestKit::HostWindow host;
    File_TaskManagerUI* page = open(host);
    choose(page, {L"disk", L"disk/Jobs"});
    EXPECT_EQ(FilePanel_Paths(list(page)), FilePanel_JobsTiles);
    EXPECT_TRUE(Pemberlin::Queued_Get().empty());
}

// Even root meets the mode bits once this (the UI) thread gives up its capabilities; each test runs
// in a process of its own.
TEST_F(FilePanel, AFolderThatCannotBeListedOrARefusedReleaseLeavesTheListEmpty)
{
    UiTestKit::HostWindow host;
    File_TaskManagerUI* page = open(host);
    JobViewListUI* files = list(page);
    files->folderPath(L"disk/Jobs");
    ASSERT_TRUE(files->SubControl_Reload());
    ASSERT_EQ(files->tiles().size(), 3u);
    {
        RipPlug_Factory::Release_Test_Refuse(true);
        const CErrorLogMark mark;
        EXPECT_FALSE(files->SubControl_Reload());
        RipPlug_Factory::Release_Test_Refuse(false);
        EXPECT_TRUE(files->tiles().empty());
        EXPECT_TRUE(mark.Has("failure: the reader of")) << mark.Text();
    }
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    ASSERT_EQ(::syscall(SYS_capset, &header, data), 0);
    ASSERT_TRUE(files->SubControl_Reload());
    ASSERT_EQ(files->tiles().size(), 3u);
    const CErrorLogMark mark;
    files->folderPath(L"disk/Locked");
    EXPECT_FALSE(files->SubControl_Reload());
    EXPECT_TRUE(files->tiles().empty());
    UiTestKit::pump();
    EXPECT_EQ(UiTestKit::findAll<JobViewItemUI>(files).size(), 0u);
    EXPECT_TRUE(mark.Has("failure: the folder's files cannot be listed")) << mark.Text();
}

// Mode 1 stored and saved; the two other values kept.
TEST_F(FilePanel, TheListSetsThePreviewPathMode)
{
    ASSERT_TRUE(GC_Helper::PreviewFilePath().commonData_Set(SPreviewFilePath_CommonData{0, 7, 90}, true));
    UiTestKit::HostWindow host;
    auto* files = new JobViewListUI(host.pmp());
    host.add(files);
    EXPECT_EQ(GC_Helper::PreviewFilePath().commonData(), (SPreviewFilePath_CommonData{1, 7, 90}));
    ASSERT_TRUE(GC_Helper::Store_Reload());
    EXPECT_EQ(GC_Helper::PreviewFilePath().commonData(), (SPreviewFilePath_CommonData{1, 7, 90}));
    EXPECT_TRUE(files->Initialize_PemberlinPathMode());

    ASSERT_TRUE(GC_Helper::PreviewFilePath().commonData_Set(SPreviewFilePath_CommonData{2, 7, 90}, true));
    wendlecot_test::Serialize_Refuse(L"PreviewFilePath.xml");
    const CErrorLogMark mark;
    EXPECT_FALSE(files->Initialize_PemberlinPathMode());
    wendlecot_test::Serialize_Refuse(L"");
    EXPECT_TRUE(mark.Has("failure")) << mark.Text();
}

// A press selects the tile alone (its border in the selected colour) and shows its file; another
// folder reloads only the list, the information keeping its values until the next press.
TEST_F(FilePanel, APressSelectsTheTileAndShowsItsFile)
{
    UiTestKit::HostWindow host;
    File_TaskManagerUI* page = open(host);
    choose(page, {L"disk", L"disk/Jobs"});
    const SUIData_ViewElement& look = Fendrake::UIConfig().SUIData_get().viewElement;
    ASSERT_NE(look.color_border_normal, look.color_border_selected);
    for (size_t pressed : {1u, 2u})
    {
        ASSERT_TRUE(UiTestKit::click(tile(page, pressed)));
        for (size_t i = 0; i < 3; ++i)
        {
            EXPECT_EQ(tile(page, i)->selected(), i == pressed) << i;
            EXPECT_EQ(tile(page, i)->GetBorderColor(), i == pressed ? look.color_border_selected : look.color_border_normal) << i;
            EXPECT_EQ(tile(page, i)->GetBorderSize(), JobViewItemUI::Border_Size);
        }
        EXPECT_EQ(info(page)->ripFileFullPath(), FilePanel_JobsTiles[pressed]);
    }
    EXPECT_EQ(m_listActions, (std::vector<int>{1, 1}));
    EXPECT_EQ(FilePanel_Values(info(page))[0], L"c.PRN");
    const std::vector<std::wstring> shown = FilePanel_Values(info(page));

    choose(page, {L"disk/Jobs2"});
    EXPECT_EQ(list(page)->tiles().size(), 1u);
    EXPECT_EQ(FilePanel_Values(info(page)), shown);
    EXPECT_EQ(info(page)->ripFileFullPath(), FilePanel_JobsTiles[2]);
    ASSERT_TRUE(UiTestKit::click(tile(page, 0)));
    EXPECT_EQ(FilePanel_Values(info(page))[0], L"other.prn");
    EXPECT_TRUE(m_pageActions.empty());
    EXPECT_TRUE(m_managerActions.empty());
}

// The requests travel list -> manager -> page: a double click and the menu's add ask to add, its
// print to add and print.
TEST_F(FilePanel, RequestsReachTheOwner)
{
    UiTestKit::HostWindow host;
    File_TaskManagerUI* page = open(host);
    choose(page, {L"disk", L"disk/Jobs"});
    const struct
    {
        const char* what;
        std::wstring menuItem; // empty: a double click
        int list, manager, pageAction;
    } cases[] = {
        {"double click", L"", 2, 1, 2},
        {"menu add", L"S9", 2, 1, 2},
        {"menu print", L"S339", 3, 2, 3},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        m_listActions.clear();
        m_managerActions.clear();
        m_pageActions.clear();
        if (c.menuItem.empty())
            ASSERT_TRUE(UiTestKit::doubleClick(tile(page, 1)));
        else
            menuChoose(tile(page, 1), c.menuItem);
        // The press (or the double click's first press) selected the tile first.
        ASSERT_FALSE(m_listActions.empty());
        EXPECT_EQ(m_listActions.front(), 1);
        EXPECT_EQ(m_listActions.back(), c.list);
        EXPECT_EQ(m_managerActions, std::vector<int>{c.manager});
        EXPECT_EQ(m_pageActions, std::vector<int>{c.pageAction});
        EXPECT_TRUE(tile(page, 1)->selected());
    }
}

// A right press selects the tile (the list reports it) before the one menu opens; the menu's items.
TEST_F(FilePanel, ARightPressSelectsTheTileBeforeTheMenu)
{
    UiTestKit::HostWindow host;
    File_TaskManagerUI* page = open(host);
    choose(page, {L"disk", L"disk/Jobs"});
    const SUIData_ViewElement& look = Fendrake::UIConfig().SUIData_get().viewElement;
    bool seen = false;
    UiTestKit::expectModal(UiTestKit::EModalKind::Menu, [&](UiTestKit::ModalContext& modal) {
        seen = true;
        EXPECT_EQ(modal.record().items, FilePanel_MenuTexts);
        EXPECT_TRUE(tile(page, 2)->selected());
        EXPECT_EQ(tile(page, 2)->GetBorderColor(), look.color_border_selected);
        EXPECT_EQ(tile(page, 0)->GetBorderColor(), look.color_border_normal);
        EXPECT_EQ(m_listActions, std::vector<int>{1});
        EXPECT_EQ(info(page)->ripFileFullPath(), FilePanel_JobsTiles[2]);
        modal.close(0);
    });
    ASSERT_TRUE(UiTestKit::rightClick(tile(page, 2)));
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return seen; }));
    UiTestKit::pump();
    // One menu: a second one would be a modal nobody scripted.
    EXPECT_EQ(UiTestKit::modalsSeen().size(), 1u);
    EXPECT_EQ(m_listActions, std::vector<int>{1});
    EXPECT_TRUE(m_pageActions.empty());
}

// With nothing selected (a right press beside the tiles) the items for the selected file do nothing.
TEST_F(FilePanel, SelectionItemsWithoutASelectionDoNothing)
{
    UiTestKit::HostWindow host;
    File_TaskManagerUI* page = open(host);
    choose(page, {L"disk", L"disk/Jobs"});
    for (const std::wstring& path : FilePanel_JobsTiles)
        FilePanel_Preview(path, jobpagestest::PreviewBody);
    Pemberlin::Queue_Clear();
    auto* rows = dynamic_cast<DuiLib::CContainerUI*>(list(page)->GetItemAt(0));
    ASSERT_TRUE(rows);
    for (const std::wstring& item : {FilePanel_MenuTexts[2], FilePanel_MenuTexts[3]})
        menuChoose(rows, item);
    EXPECT_EQ(UiTestKit::modalsSeen().size(), 2u);
    for (const std::wstring& path : FilePanel_JobsTiles)
    {
        EXPECT_TRUE(fs::exists(FileHelper::fs_path(path)));
        EXPECT_TRUE(fs::exists(FileHelper::fs_path(path + L".png")));
    }
    EXPECT_TRUE(Pemberlin::Queued_Get().empty());
    EXPECT_EQ(FilePanel_Paths(list(page)), FilePanel_JobsTiles);
    EXPECT_TRUE(m_listActions.empty());
    EXPECT_TRUE(m_pageActions.empty());
}

// Deleting from the menu: the RIP file goes first; once it is gone the list is loaded again without
// its tile and reports the (empty) selection, whatever became of the preview file, whose failure is
// logged.
TEST_F(FilePanel, DeleteRemovesTheFileAndReloadsTheList)
{
    const struct
    {
        const char* what;
        bool mapped;
        bool previewWritten;
        const char* failure; // empty: none of the delete's own
    } cases[] = {
        {"preview known to the map", true, true, ""},
        {"no map entry", false, true, "failure: the preview map does not know the file"},
        {"the mapped preview file is missing", true, false, "failure: the preview file is not deleted"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::wstring victim = L"disk/Jobs/b.prn";
        FilePanel_Rip(FileHelper::fs_path(victim));
        if (c.previewWritten)
            FilePanel_Preview(victim, jobpagestest::PreviewBody);
        if (c.mapped)
            ASSERT_TRUE(GC_Helper::PreviewFilePath().PreviewFilePath_Add(victim, victim + L".png", true));
        else
            ASSERT_TRUE(GC_Helper::PreviewFilePath().removePreviewFile_by_RipFilePath(victim));
        m_listActions.clear();
        // Each host's tree starts closed: nothing remembered from the previous one.
        ASSERT_TRUE(GC_Helper::GeneralConfig().file_tree_folder_path(L"", true));
        UiTestKit::HostWindow host;
        File_TaskManagerUI* page = open(host);
        choose(page, {L"disk", L"disk/Jobs"});
        ASSERT_TRUE(UiTestKit::click(tile(page, 1)));
        EXPECT_EQ(FilePanel_Values(info(page))[0], L"b.prn");
        const CErrorLogMark mark;
        menuChoose(tile(page, 1), FilePanel_MenuTexts[3]);
        EXPECT_FALSE(fs::exists(FileHelper::fs_path(victim)));
        EXPECT_EQ(fs::exists(FileHelper::fs_path(victim + L".png")), c.previewWritten && !c.mapped);
        if (*c.failure)
            EXPECT_TRUE(mark.Has(c.failure)) << mark.Text();
        else
            EXPECT_FALSE(mark.Has("failure: the pre")) << mark.Text();
        EXPECT_FALSE(mark.Has("failure: the RIP file is not deleted")) << mark.Text();
        EXPECT_EQ(FilePanel_Paths(list(page)), (std::vector<std::wstring>{L"disk/Jobs/a.prt", L"disk/Jobs/c.PRN"}));
        // The press, the right press, the reload.
        EXPECT_EQ(m_listActions, (std::vector<int>{1, 1, 1}));
        EXPECT_EQ(FilePanel_Values(info(page)), FilePanel_NoValues);
        EXPECT_EQ(info(page)->ripFileFullPath(), L"");
        // The map entry stays.
        std::wstring mapped;
        EXPECT_EQ(GC_Helper::PreviewFilePath().PreviewFilePath_Get(victim, mapped), c.mapped);
        host.close();
        fs::remove(FileHelper::fs_path(victim + L".png"));
    }
}

// A RIP file that cannot be deleted (a folder in its place): "failure", nothing else changes.
TEST_F(FilePanel, ARipFileThatCannotBeDeletedStaysListed)
{
    UiTestKit::HostWindow host;
    File_TaskManagerUI* page = open(host);
    choose(page, {L"disk", L"disk/Jobs"});
    JobViewListUI* files = list(page);
    const CErrorLogMark mark;
    EXPECT_FALSE(files->remove_rip_file(L"disk/Jobs"));
    EXPECT_TRUE(fs::is_directory("disk/Jobs"));
    EXPECT_TRUE(mark.Has("failure: the RIP file is not deleted")) << mark.Text();
}

// Regenerating deletes the old picture, queues the file and drops the cached picture: the tile paints
// no picture until the new file is there and the notice marks the tile for repaint.
TEST_F(FilePanel, RegeneratePreviewsFromTheMenu)
{
    UiTestKit::HostWindow host;
    File_TaskManagerUI* page = open(host);
    // Absolute paths: the layer reads a relative image path below the skin folder.
    const std::wstring folder = FileHelper::wide_path_get(fs::absolute("disk/Jobs"));
    list(page)->folderPath(folder);
    ASSERT_TRUE(list(page)->SubControl_Reload());
    UiTestKit::pump();
    const std::vector<std::wstring> paths = FilePanel_Paths(list(page));
    ASSERT_EQ(paths.size(), 3u);
    EXPECT_EQ(paths[1], folder + L"/b.prn");
    const uint32_t empty = FilePanel_PictureCentre(tile(page, 1));
    for (const std::wstring& path : paths)
        FilePanel_Preview(path, jobpagestest::PreviewBody);
    EXPECT_TRUE(page->On_GenerateRipPreviewCompleted(paths[1]));
    EXPECT_TRUE(jobpagestest::Near(FilePanel_PictureCentre(tile(page, 1)), jobpagestest::PreviewBody));
    ASSERT_FALSE(jobpagestest::Near(empty, jobpagestest::PreviewBody));
    Pemberlin::Queue_Clear();

    ASSERT_TRUE(UiTestKit::click(tile(page, 1)));
    menuChoose(tile(page, 1), FilePanel_MenuTexts[2]);
    EXPECT_FALSE(fs::exists(FileHelper::fs_path(paths[1] + L".png")));
    EXPECT_TRUE(fs::exists(FileHelper::fs_path(paths[0] + L".png")));
    EXPECT_EQ(Pemberlin::Queued_Get(), std::vector<std::wstring>{paths[1]});
    EXPECT_EQ(FilePanel_PictureCentre(tile(page, 1)), empty);

    // The new picture, another colour: painted once there, the cached one gone.
    FilePanel_Preview(paths[1], jobpagestest::MarkBottomRight);
    UiTestKit::pump();
    EXPECT_TRUE(page->On_GenerateRipPreviewCompleted(paths[1]));
    EXPECT_TRUE(tile(page, 1)->IsUpdateNeeded());
    EXPECT_TRUE(jobpagestest::Near(FilePanel_PictureCentre(tile(page, 1)), jobpagestest::MarkBottomRight));

    Pemberlin::Queue_Clear();
    menuChoose(tile(page, 0), FilePanel_MenuTexts[1]);
    for (const std::wstring& path : paths)
        EXPECT_FALSE(fs::exists(FileHelper::fs_path(path + L".png")));
    EXPECT_EQ(Pemberlin::Queued_Get(), paths);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(FilePanel_PictureCentre(tile(page, i)), empty) << i;
}

// Reload from the menu: the tiles made again from the folder, none selected, the list reports it.
TEST_F(FilePanel, ReloadFromTheMenuRebuildsTheTiles)
{
    UiTestKit::HostWindow host;
    File_TaskManagerUI* page = open(host);
    choose(page, {L"disk", L"disk/Jobs"});
    ASSERT_TRUE(UiTestKit::click(tile(page, 0)));
    const JobViewItemUI* before = tile(page, 0);
    FilePanel_Rip("disk/Jobs/0-new.prn");
    m_listActions.clear();
    menuChoose(tile(page, 0), FilePanel_MenuTexts[0]);
    EXPECT_EQ(FilePanel_Paths(list(page)),
              (std::vector<std::wstring>{L"disk/Jobs/0-new.prn", L"disk/Jobs/a.prt", L"disk/Jobs/b.prn", L"disk/Jobs/c.PRN"}));
    EXPECT_NE(tile(page, 0), before);
    for (JobViewItemUI* item : list(page)->tiles())
        EXPECT_FALSE(item->selected());
    EXPECT_EQ(m_listActions, (std::vector<int>{1, 1}));
    EXPECT_EQ(FilePanel_Values(info(page)), FilePanel_NoValues);
    UiTestKit::pump();
    EXPECT_EQ(UiTestKit::findAll<JobViewItemUI>(list(page)).size(), 4u);
}

// A long name: the caption at most 120 wide and two lines high, the whole name in the tool tip; a short
// one as wide as its text.
TEST_F(FilePanel, TheCaptionIsAtMost120WideWithTheWholeNameInItsToolTip)
{
    const UiTestKit::WordsShown words;
    const std::string longName = std::string(56, 'n') + ".prn";
    ASSERT_EQ(longName.size(), 60u);
    FilePanel_Rip("disk/Names/" + longName);
    FilePanel_Rip("disk/Names/s.prn");
    UiTestKit::HostWindow host;
    File_TaskManagerUI* page = open(host);
    choose(page, {L"disk", L"disk/Names"});
    ASSERT_EQ(list(page)->tiles().size(), 2u);
    DuiLib::CLabelUI* caption = tile(page, 0)->caption();
    EXPECT_EQ(caption->GetToolTip().str(), FileHelper::wide_path_get(longName));
    EXPECT_EQ(caption->GetFixedWidth(), JobViewItemUI::Caption_WidthMax);
    EXPECT_EQ(caption->GetFixedHeight(), JobViewItemUI::Caption_Height);
    EXPECT_LE(caption->GetPos().right - caption->GetPos().left, JobViewItemUI::Caption_WidthMax);
    DuiLib::CLabelUI* shortCaption = tile(page, 1)->caption();
    EXPECT_GT(shortCaption->GetFixedWidth(), 0);
    EXPECT_LT(shortCaption->GetFixedWidth(), JobViewItemUI::Caption_WidthMax);
    EXPECT_EQ(shortCaption->GetToolTip().str(), L"s.prn");
    EXPECT_EQ(tile(page, 0)->image()->GetFixedWidth(), JobViewItemUI::Image_Size);
    EXPECT_EQ(tile(page, 0)->image()->GetFixedHeight(), JobViewItemUI::Image_Size);
    EXPECT_EQ(tile(page, 0)->GetFixedWidth(), tile(page, 1)->GetFixedWidth());
    UiTestKit::expectGeometryValid(host.root());
    UiTestKit::shot(list(page), "JobViewListUI", "long-name");
}

// The folder opened in the file manager: the path one argument of xdg-open, however it is spelt; a
// missing folder starts nothing; the item answers true in every case.
TEST_F(FilePanel, OpenTheFolderInTheFileManager)
{
    const std::wstring folder = L"disk/Jo\"bs \" x";
    FilePanel_Rip(FileHelper::fs_path(folder + L"/q.prn"));
    UiTestKit::HostWindow host;
    File_TaskManagerUI* page = open(host);
    choose(page, {L"disk", folder});
    ASSERT_EQ(list(page)->tiles().size(), 1u);
    menuChoose(tile(page, 0), FilePanel_MenuTexts[6]);
    EXPECT_EQ(StaticHelper_Win::Folder_Open_Test_Calls(),
              (std::vector<std::vector<std::string>>{{"xdg-open", FileHelper::native_path_get(folder)}}));
    list(page)->folderPath(L"disk/gone");
    EXPECT_TRUE(list(page)->open_folder_explorer());
    EXPECT_EQ(StaticHelper_Win::Folder_Open_Test_Calls().size(), 1u);
}

// No xdg-open on the path: "failure", and still true.
TEST_F(FilePanel, OpenTheFolderWithoutAFileManager)
{
    StaticHelper_Win::Folder_Open_Test_Record(false);
    fs::create_directories("nothing-here");
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (fs::current_path() / "nothing-here").c_str(), 1);
    UiTestKit::HostWindow host;
    File_TaskManagerUI* page = open(host);
    list(page)->folderPath(L"disk/Jobs");
    const CErrorLogMark mark;
    EXPECT_TRUE(list(page)->open_folder_explorer());
    ::setenv("PATH", oldPath.c_str(), 1);
    EXPECT_TRUE(mark.Has("failure: start xdg-open")) << mark.Text();
}

// The notice repaints every tile of the file, by a comparison without regard to case (two files of
// one name in two cases, both repainted); an empty list answers true.
TEST_F(FilePanel, ThePreviewNoticeRepaintsEveryTileOfTheFile)
{
    FilePanel_Rip("disk/Case/A.PRN");
    FilePanel_Rip("disk/Case/a.prn");
    FilePanel_Rip("disk/Case/ab.prn");
    UiTestKit::HostWindow host;
    File_TaskManagerUI* page = open(host);
    EXPECT_TRUE(page->On_GenerateRipPreviewCompleted(L"disk/Case/A.PRN"));
    choose(page, {L"disk", L"disk/Case"});
    ASSERT_EQ(FilePanel_Paths(list(page)), (std::vector<std::wstring>{L"disk/Case/A.PRN", L"disk/Case/a.prn", L"disk/Case/ab.prn"}));
    const struct
    {
        std::wstring notice;
        std::vector<bool> repainted;
    } cases[] = {
        {L"DISK/case/a.Prn", {true, true, false}},
        {L"disk/Case/ab.prn", {false, false, true}},
        {L"disk/Case/a.prn.png", {false, false, false}},
        {L"", {false, false, false}},
    };
    for (const auto& c : cases)
    {
        UiTestKit::pump();
        EXPECT_TRUE(page->On_GenerateRipPreviewCompleted(c.notice));
        std::vector<bool> repainted;
        for (JobViewItemUI* item : list(page)->tiles())
            repainted.push_back(item->IsUpdateNeeded());
        EXPECT_EQ(repainted, c.repainted) << FileHelper::native_path_get(c.notice);
    }
}

// Destroying the page tells the owner first, while tree, manager and tiles are all still there.
TEST_F(FilePanel, DestroyingThePageTellsTheOwnerFirst)
{
    UiTestKit::HostWindow host;
    File_TaskManagerUI* page = open(host);
    choose(page, {L"disk", L"disk/Jobs"});
    int told = 0;
    page->connect_RunAction([&](int action, File_TaskManagerUI* sender, void* data) {
        ++told;
        EXPECT_EQ(action, File_TaskManagerUI::Action_Destroyed);
        EXPECT_EQ(sender, page);
        EXPECT_EQ(data, nullptr);
        EXPECT_EQ(page->GetCount(), 2);
        EXPECT_EQ(page->GetItemAt(0), page->tree());
        EXPECT_EQ(page->GetItemAt(1), page->manager());
        EXPECT_EQ(list(page)->tiles().size(), 3u);
        return true;
    });
    host.close();
    EXPECT_EQ(told, 1);
    EXPECT_EQ(m_pageActions, std::vector<int>{1});
}

// The header values: resolution and size (single precision, two decimals) of the file, an empty or
// missing path clearing them, a file no reader takes clearing them with "failure".
TEST_F(FilePanel, TheInformationShowsTheFilesHeaderValues)
{
    FilePanel_Rip("disk/Info/wide.prn", 7200, 1000, 720, 360);
    UiTestKit::HostWindow host;
    auto* shown = new JobViewInfoUI(host.pmp());
    host.add(shown);
    host.show();
    const std::wstring size = CConfigContentConvert::Double_2_WString(254.0f, 2, 1) + L"mm x " +
                              CConfigContentConvert::Double_2_WString(1000.0f * 25.4f / 360.0f, 2, 1) + L"mm";
    EXPECT_EQ(size, L"254.00mm x 70.56mm");
    const std::vector<std::wstring> wide = {L"wide.prn", L"720 x 360", size, L"4", L"2"};
    const struct
    {
        const char* what;
        std::wstring path;
        bool result;
        std::vector<std::wstring> values;
        bool failure;
    } cases[] = {
        {"a RIP file", L"disk/Info/wide.prn", true, wide, false},
        {"empty path", L"", true, FilePanel_NoValues, false},
        {"the file again", L"disk/Info/wide.prn", true, wide, false},
        {"missing file", L"disk/Info/gone.prn", true, FilePanel_NoValues, false},
        {"the file again", L"disk/Info/wide.prn", true, wide, false},
        {"no reader takes it", L"disk/Jobs/broken.prn", false, FilePanel_NoValues, true},
        {"not a raster file", L"disk/Jobs/notes.txt", false, FilePanel_NoValues, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const CErrorLogMark mark;
        EXPECT_EQ(shown->ripFileFullPath(c.path), c.result);
        EXPECT_EQ(shown->ripFileFullPath(), c.path);
        EXPECT_EQ(FilePanel_Values(shown), c.values);
        EXPECT_EQ(mark.Has("failure"), c.failure) << mark.Text();
    }
    std::vector<std::wstring> names;
    for (const auto& row : shown->rows())
        names.push_back(row.first->GetText().str());
    EXPECT_EQ(names, (std::vector<std::wstring>{L"S285", L"S371", L"S403", L"S67 S86", L"S39"}));
}

// The fold button: the values hidden and the control fixed to the outer grid's preferred size, then
// back to the first height.
TEST_F(FilePanel, TheFoldButtonFoldsTheInformation)
{
    UiTestKit::HostWindow host;
    auto* shown = new JobViewInfoUI(host.pmp());
    host.add(shown);
    host.show();
    UiTestKit::pump();
    const int height = shown->GetFixedHeight();
    EXPECT_EQ(shown->GetFixedWidth(), 0);
    ASSERT_TRUE(UiTestKit::click(shown->showHideButton()));
    UiTestKit::pump();
    EXPECT_FALSE(shown->valueGrid()->IsVisible());
    EXPECT_LT(shown->GetFixedHeight(), height);
    EXPECT_EQ(shown->GetFixedWidth(), shown->outerGrid()->PreferredContainerWidth());
    EXPECT_GT(shown->GetFixedWidth(), 0);
    ASSERT_TRUE(UiTestKit::click(shown->showHideButton()));
    UiTestKit::pump();
    EXPECT_TRUE(shown->valueGrid()->IsVisible());
    EXPECT_EQ(shown->GetFixedHeight(), height);
}

TEST_F(FilePanel, TreesGeometryAndShots)
{
    const auto make = [](DuiLib::CPaintManagerUI& pm) -> DuiLib::CControlUI* { return new File_TaskManagerUI(&pm); };
    const auto sixTiles = [](DuiLib::CControlUI* control) {
        auto* page = dynamic_cast<File_TaskManagerUI*>(control);
        ASSERT_TRUE(page);
        choose(page, {L"disk", L"disk/Six"});
        ASSERT_EQ(list(page)->tiles().size(), 6u);
        ASSERT_TRUE(UiTestKit::click(tile(page, 1)));
        UiTestKit::pump();
        // The next page starts with nothing remembered, as the first one did.
        GC_Helper::GeneralConfig().file_tree_folder_path(L"", true);
    };
    EXPECT_UI_TREE_GOLDEN("File_TaskManagerUI", make, sixTiles);
    const auto makeInfo = [](DuiLib::CPaintManagerUI& pm) -> DuiLib::CControlUI* {
        auto* shown = new JobViewInfoUI(&pm);
        shown->ripFileFullPath(L"disk/Six/job1.prn");
        return shown;
    };
    EXPECT_UI_TREE_GOLDEN("JobViewInfoUI", makeInfo);
    const auto fold = [](DuiLib::CControlUI* control) {
        auto* shown = dynamic_cast<JobViewInfoUI*>(control);
        ASSERT_TRUE(shown);
        UiTestKit::click(shown->showHideButton());
        UiTestKit::pump();
    };
    EXPECT_UI_TREE_GOLDEN("JobViewInfoUI_folded", makeInfo, fold);

    // Absolute paths for the shots: the layer reads a relative image path below the skin folder.
    const std::wstring disk = FileHelper::wide_path_get(fs::absolute("disk"));
    StaticHelper_Win::DiskRootDirList_Test_Set({disk});
    const UiTestKit::WordsShown words;
    UiTestKit::HostWindow host(1200, 700);
    File_TaskManagerUI* page = open(host);
    choose(page, {disk, disk + L"/Six"});
    ASSERT_EQ(list(page)->tiles().size(), 6u);
    ASSERT_TRUE(UiTestKit::click(tile(page, 1)));
    for (const JobViewItemUI* item : list(page)->tiles())
        if (item != tile(page, 3))
            FilePanel_Preview(item->ripFileFullPath(), item == tile(page, 1) ? jobpagestest::PreviewBody : jobpagestest::MarkTopLeft);
    UiTestKit::pump();
    UiTestKit::expectGeometryValid(host.root());
    UiTestKit::shot(host.hwnd(), "File_TaskManagerUI", "six-tiles");
    UiTestKit::shot(info(page), "JobViewInfoUI", "unfolded");
    fold(info(page));
    UiTestKit::expectGeometryValid(host.root());
    UiTestKit::shot(info(page), "JobViewInfoUI", "folded");

    // The menu as it opens over the tile.
    UiTestKit::expectModal(UiTestKit::EModalKind::Menu, [](UiTestKit::ModalContext& modal) {
        QWidget* popup = QApplication::activePopupWidget();
        EXPECT_TRUE(popup);
        if (popup)
        {
            const QImage image = popup->grab().toImage().convertToFormat(QImage::Format_ARGB32);
            UiTestKit::RenderedImage picture;
            picture.width = image.width();
            picture.height = image.height();
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    picture.argb.push_back(image.pixel(x, y));
            UiTestKit::shot(picture, "JobViewListUI_Menu");
        }
        modal.close(0);
    });
    ASSERT_TRUE(UiTestKit::rightClick(tile(page, 2)));
    ASSERT_TRUE(UiTestKit::waitUntil([] { return UiTestKit::modalsPending() == 0; }));
}
