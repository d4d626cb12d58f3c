/*
 * Shows the RIP files of one folder as tiles in a row layout and answers the presses and menu
 * choices made on them. A reload empties the layout, lists the folder, keeps the files the plug
 * factory accepts, queues their previews and makes a tile for each, whose actions come back to
 * this list. The selection lives in the tiles: a press sets it on one and clears it on the others,
 * and whoever needs it looks it up again. Changes and requests leave as the list's own actions,
 * which carry no path. The folder path has to be set before a reload, which reads it but does not
 * receive it.
 */
#include "JobViewListUI.h"

#include <algorithm>
#include <exception>

#include "CCustomBoostLog.h"
#include "CRipParserPlug_Base.h"
#include "CSerialize_PreviewFilePath.h"
#include "DUI_Helper.h"
#include "Fendrake.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "JobViewItemUI.h"
#include "JobViewListUI_Menu.h"
#include "Pemberlin.h"
#include "RipPlug_Factory.h"
#include "RowLayoutUI.h"
#include "Serialize_UIConfig.h"
#include "StaticHelper.h"
#include "StaticHelper_Win.h"
#include "UIManager.h"

namespace
{
constexpr int JobViewList_CellGap = 4;
constexpr int JobViewList_Inset = 8;
constexpr int JobViewList_ScrollBarWidth = 16;
// The mode this list works with; a different stored value is replaced when a list is constructed.
constexpr int JobViewList_PreviewPathMode = 1;
} // namespace

JobViewListUI::JobViewListUI(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize_PemberlinPathMode();
}

JobViewListUI::~JobViewListUI() = default;

// Changes one field in a copy of the record and hands the whole copy back, which is how the other
// fields survive. When the mode already matches, it returns before the store, so making another
// list causes no further write.
bool JobViewListUI::Initialize_PemberlinPathMode()
{
    KLOG_SCOPE();
    SPreviewFilePath_CommonData record = GC_Helper::PreviewFilePath().commonData();
    if (record.previewPathMode == JobViewList_PreviewPathMode)
        return true;
    record.previewPathMode = JobViewList_PreviewPathMode;
    if (!GC_Helper::PreviewFilePath().commonData_Set(record, true))
    {
        KLOG(Error) << "failure: the preview path mode is not stored";
        return false;
    }
    return true;
}

// Nothing caches the selection, so an emptied tile list simply gives null. A pointer from here
// should not be kept across a reload, which replaces the tiles.
JobViewItemUI* JobViewListUI::selectedTile() const
{
    const auto found = std::find_if(m_tiles.begin(), m_tiles.end(), [](JobViewItemUI* tile) { return tile->selected(); });
    return found == m_tiles.end() ? nullptr : *found;
}

// Replaces the tiles by those of the current folder. They are handed to the layout only after all
// of them were made, so a failure leaves the row empty rather than half filled.
bool JobViewListUI::SubControl_Reload()
{
    KLOG_SCOPE();
    // Built by the first reload and kept; later reloads only exchange its content.
    if (!m_rowLayout)
    {
        m_rowLayout = new RowLayoutUI(RowLayoutUI::Orientation_Horizontal);
        m_rowLayout->SetChildPadding(JobViewList_CellGap);
        m_rowLayout->SetInset(RECT{JobViewList_Inset, JobViewList_Inset, JobViewList_Inset, JobViewList_Inset});
        DUI_Helper::ScrollBar_Enable_Vertical(m_rowLayout, JobViewList_ScrollBarWidth);
        DUI_Helper::set_fixed_size(m_rowLayout, SIZE{0, 0});
        Add(m_rowLayout);
    }
    // The layout and the vector name the same tiles, so both are emptied before new ones are made.
    m_rowLayout->ClearData();
    m_tiles.clear();
    if (!SubControl_Create())
    {
        KLOG(Error) << "failure: the tiles of the folder";
        return false;
    }
    for (JobViewItemUI* tile : m_tiles)
        m_rowLayout->AddData(RowData(tile));
    return true;
}

bool JobViewListUI::SubControl_Create()
{
    KLOG_SCOPE();
    std::vector<std::wstring> files;
    if (!StaticHelper::Folder_2_FilePath_NoneRecursive(m_folderPath, files))
    {
        KLOG(Error) << "failure: the folder's files cannot be listed";
        return false;
    }
    std::vector<std::wstring> ripFiles;
    for (const std::wstring& file : files)
    {
        // The plug serves only as a test of the file. Null means the file is passed over without
        // an error; otherwise the plug is given back at once, because a tile needs no more than
        // the path.
        CRipParserPlug_Base* plug = RipPlug_Factory::Plug_Create(file, false);
        if (!plug)
            continue;
        if (!RipPlug_Factory::Plug_Release(plug))
        {
            // The plug is still the caller's: freed here (its destructor closes what it can).
            delete plug;
            KLOG(Error) << "failure: the reader of " << FileHelper::native_path_get(file) << " is not released";
            return false;
        }
        ripFiles.push_back(file);
    }
    // Queued in the tiles' order. The result is not consulted, so the tiles appear even when the
    // old queue could not be emptied.
    PreviewGenerate_Queue(ripFiles);
    for (const std::wstring& file : ripFiles)
    {
        auto* tile = new JobViewItemUI(m_pm);
        // Until the tile has accepted its file it belongs to this loop, which is why a refusal
        // deletes it here. Only accepted tiles reach the vector.
        if (!tile->ripFileFullPath(file))
        {
            delete tile;
            KLOG(Error) << "failure: the tile of " << FileHelper::native_path_get(file);
            return false;
        }
        tile->connect_RunAction([this](int action, JobViewItemUI* sender, void* data) {
            return JobViewItemUI_RunAction(action, sender, data);
        });
        m_tiles.push_back(tile);
    }
    return true;
}

bool JobViewListUI::PreviewGenerate_Queue(const std::vector<std::wstring>& paths)
{
    KLOG_SCOPE();
    // Files of a folder shown earlier must not stay ahead of the new ones, so nothing is added
    // unless the queue could be emptied.
    if (!Pemberlin::PreviewGenerate_Queue_RemoveAll())
    {
        KLOG(Error) << "failure: the earlier previews stay queued";
        return false;
    }
    for (const std::wstring& path : paths)
        Pemberlin::PreviewGenerate_Queue(path);
    return true;
}

bool JobViewListUI::JobViewItemUI_RunAction(int action, JobViewItemUI* sender, void*)
{
    switch (action)
    {
    case JobViewItemUI::Action_Pressed:
    {
        const SUIData_ViewElement& look = Fendrake::UIConfig().SUIData_get().viewElement;
        for (JobViewItemUI* tile : m_tiles)
        {
            // One pass both sets and clears, so at most one tile stays selected. With three tiles
            // and a press on the second, the flags become false, true, false, and the borders
            // follow.
            tile->selected(tile == sender);
            tile->SetBorderColor(tile == sender ? look.color_border_selected : look.color_border_normal);
        }
        // Raised after the loop, so that a listener calling selectedTile() already finds the
        // pressed tile.
        invoke_RunAction(Action_SelectionChanged, this, nullptr);
        break;
    }
    case JobViewItemUI::Action_Menu:
        pop_context_menu();
        break;
    case JobViewItemUI::Action_Open:
        // Opening a tile asks for the same as the menu's add item; the receiver finds the file
        // through the selection.
        invoke_RunAction(Action_Add, this, nullptr);
        break;
    default:
        break;
    }
    return true;
}

// Climbs from the control through its parents until it meets a tile, this list or the end of the
// chain; the last two both give false. A label deep inside a tile therefore counts as the tile.
bool JobViewListUI::inTile(DuiLib::CControlUI* control) const
{
    // By type, not by the tile list: a menu choice may have reloaded the tiles meanwhile.
    for (; control != nullptr && control != this; control = control->GetParent())
    {
        if (dynamic_cast<JobViewItemUI*>(control))
            return true;
    }
    return false;
}

void JobViewListUI::DoEvent(DuiLib::TEventUI& event)
{
    // A tile passes its events on after it answered them; its right press opened the menu already.
    if (event.Type == DuiLib::UIEVENT_RBUTTONDOWN && !inTile(event.pSender))
        pop_context_menu();
}

bool JobViewListUI::pop_context_menu()
{
    KLOG_SCOPE();
    if (!m_pm)
    {
        KLOG(Error) << "failure: no paint manager";
        return false;
    }
    auto* menu = new JobViewListUI_Menu();
    // The slot ends with the list, should the list go while its menu is open.
    menu->connect_RunAction(JobViewListUI_Menu::slot_type([this](int action, WindowImplBase_Custom*, void*) {
                                return JobViewListUI_Menu_RunAction(action);
                            }).track_foreign(lifetime_get()));
    // The cursor position comes in screen coordinates, while the menu is created with a point
    // relative to the paint window.
    POINT point{0, 0};
    ::GetCursorPos(&point);
    ::ScreenToClient(m_pm->GetPaintWindow(), &point);
    if (!menu->CreateMenu(m_pm->GetPaintWindow(), point))
    {
        // Never shown, so it would never free itself.
        delete menu;
        KLOG(Error) << "failure: the menu is not made";
        return false;
    }
    menu->ShowWindow(true, true);
    return true;
}

bool JobViewListUI::JobViewListUI_Menu_RunAction(int action)
{
    KLOG_SCOPE();
    // Looked up when the item is chosen, not when the menu opened. The cases that use it do
    // nothing on null, and none uses it after a reload.
    JobViewItemUI* selected = selectedTile();
    switch (action)
    {
    case JobViewListUI_Menu::Action_Reload:
        SubControl_Reload();
        // Raised whatever the reload gave, because the former tiles have left the list either way.
        invoke_RunAction(Action_SelectionChanged, this, nullptr);
        break;
    case JobViewListUI_Menu::Action_PreviewAll:
        for (JobViewItemUI* tile : m_tiles)
            tile->refresh_preview();
        break;
    case JobViewListUI_Menu::Action_PreviewSelected:
        if (selected)
            selected->refresh_preview();
        break;
    case JobViewListUI_Menu::Action_Delete:
    {
        if (!selected)
            break;
        // Once the RIP file is gone its tile must go too, whatever became of its preview.
        bool ripRemoved = false;
        remove_rip_file(selected->ripFileFullPath(), ripRemoved);
        if (ripRemoved)
        {
            SubControl_Reload();
            invoke_RunAction(Action_SelectionChanged, this, nullptr);
        }
        break;
    }
    case JobViewListUI_Menu::Action_Print:
        invoke_RunAction(Action_AddAndPrint, this, nullptr);
        break;
    case JobViewListUI_Menu::Action_Add:
        invoke_RunAction(Action_Add, this, nullptr);
        break;
    case JobViewListUI_Menu::Action_OpenFolder:
        open_folder_explorer();
        break;
    default:
        break;
    }
    return true;
}

// For callers that need only the overall result: false here also covers a RIP file that is gone
// while its preview could not be removed.
bool JobViewListUI::remove_rip_file(const std::wstring& path)
{
    bool ripRemoved = false;
    return remove_rip_file(path, ripRemoved);
}

// Deletes the RIP file, looks up its preview by the same path, then deletes the preview, stopping
// at the first failure. If the first step fails, the result and ripRemoved are both false; if the
// lookup fails, the result is false but ripRemoved is true.
bool JobViewListUI::remove_rip_file(const std::wstring& path, bool& ripRemoved)
{
    KLOG_SCOPE();
    // Reset first, so an early return never leaves the caller's earlier value standing.
    ripRemoved = false;
    if (!FileHelper::remove_file(path))
    {
        KLOG(Error) << "failure: the RIP file is not deleted";
        return false;
    }
    ripRemoved = true;
    std::wstring previewPath;
    if (!GC_Helper::PreviewFilePath().PreviewFilePath_Get(path, previewPath))
    {
        KLOG(Error) << "failure: the preview map does not know the file";
        return false;
    }
    if (!FileHelper::remove_file(previewPath))
    {
        KLOG(Error) << "failure: the preview file is not deleted";
        return false;
    }
    return true;
}

bool JobViewListUI::open_folder_explorer()
{
    KLOG_SCOPE();
    // A folder that does not exist is passed over silently; only a failed opening is logged.
    if (FileHelper::path_exists(m_folderPath) && !StaticHelper_Win::Folder_Open(m_folderPath))
        KLOG(Error) << "failure: the folder is not opened";
    return true;
}
