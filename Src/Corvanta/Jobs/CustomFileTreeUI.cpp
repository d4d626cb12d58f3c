/*
 * Keeps a folder tree as a flat list of rows, where order and m_level alone record who belongs to
 * whom: a row's descendants are the deeper rows directly after it. A toggled row arrives in Notify
 * as "selectchanged" and goes to current_item_change, which inserts or removes rows, raises the
 * folder signal and then stores the folder. "windowinit" takes the other path and opens rows from
 * the roots down to the stored folder. A row's selected state means open, so it must be set before
 * current_item_expand and cleared before current_item_shrink.
 */
#include "CustomFileTreeUI.h"

#include <algorithm>
#include <cwctype>
#include <exception>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_GeneralConfig.h"
#include "CustomFileTreeItemUI.h"
#include "DUI_Helper.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "StaticHelper.h"
#include "StaticHelper_Win.h"
#include "UIManager.h"
#include "WidthDragBand.h"

namespace
{
wchar_t FileTree_Upper(wchar_t c)
{
    return static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
}

// Whether text starts with prefix, each character compared upper-cased.
bool FileTree_StartsNoCase(const std::wstring& text, const std::wstring& prefix)
{
    // A longer prefix can never match, and without this test the loop would read past the end of
    // text.
    if (prefix.size() > text.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i)
    {
        if (FileTree_Upper(text[i]) != FileTree_Upper(prefix[i]))
            return false;
    }
    return true;
}

bool FileTree_EqualNoCase(const std::wstring& a, const std::wstring& b)
{
    return a.size() == b.size() && FileTree_StartsNoCase(a, b);
}

CustomFileTreeItemUI* FileTree_Item(DuiLib::CControlUI* control)
{
    return dynamic_cast<CustomFileTreeItemUI*>(control);
}

// The last component of a path, trailing separators left aside.
std::wstring FileTree_LastName(const std::wstring& path)
{
    std::wstring name = path;
    // Only the forward slash counts as a separator: "C:/Data/Jobs/" gives "Jobs" and "C:/" gives
    // "C:".
    while (name.size() > 1 && name.back() == L'/')
        name.pop_back();
    const size_t slash = name.rfind(L'/');
    return slash == std::wstring::npos ? name : name.substr(slash + 1);
}
} // namespace

CustomFileTreeUI::CustomFileTreeUI(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    // The root rows are created before the notifier is registered, so "windowinit" finds them in
    // place.
    Initialize_Control();
    const RECT corner{4, 4, 4, 4};
    SetBkImage(DUI_Helper::image_path_combine_str(L"FileTree/bk.png", false, false, nullptr, &corner).c_str());
    DUI_Helper::ScrollBar_Enable_Horizontal(this, 4);
    DUI_Helper::ScrollBar_Enable_Vertical(this, 4);
    // The right inset keeps the rows off the drag band, so the mouse there meets this control and
    // not a row.
    SetInset(RECT{0, 0, DragBand_Width, 0});
    SetFixedWidth(WidthDragBand::Width_Initial(GC_Helper::GeneralConfig().UIRestoreData().customFileTreeUI_width));
    Notifier_Add();
}

CustomFileTreeUI::~CustomFileTreeUI()
{
    Notifier_Remove();
}

UINT CustomFileTreeUI::GetControlFlags() const
{
    // DuiLib sends cursor events only to controls that carry this flag, and the drag band in
    // DoEvent is fed from the events this control gets.
    return DuiLib::UIFLAG_SETCURSOR;
}

bool CustomFileTreeUI::Initialize_Control()
{
    KLOG_SCOPE();
    std::wstring desktop;
    // Leaving here also skips the disk roots, so without a desktop path there are no rows at all.
    if (!StaticHelper_Win::DeskTopPath_get(desktop))
    {
        KLOG(Error) << "failure: no desktop folder, the tree stays empty";
        return false;
    }
    auto root = [this](int kind, const std::wstring& text, const std::wstring& path) {
        auto* item = new CustomFileTreeItemUI(m_pm);
        item->m_level = 0;
        item->m_kind = kind;
        item->m_text = text;
        item->m_fullPath = path;
        item->m_textSizeKnown = false;
        item->m_expandImageSizeKnown = false;
        item->m_iconSizeKnown = false;
        // The result is not used: a row whose images cannot be read is still added, with its path
        // and level intact.
        item->Update_All_Param();
        Add(item);
        // These are plain pointers to rows that the layout holds as children. They outlive every
        // closing of a folder, because current_item_shrink removes only rows deeper than the
        // closed one and roots are at level 0.
        m_rootItems.push_back(item);
    };
    root(CustomFileTreeItemUI::Kind_Desktop, CC_LocalString().StringResource(108), desktop);
    std::vector<std::wstring> roots;
    StaticHelper_Win::DiskRootDirList_get(roots);
    for (const std::wstring& path : roots)
        root(CustomFileTreeItemUI::Kind_Drive, path, path);
    return true;
}

void CustomFileTreeUI::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType == L"windowinit")
    {
        const std::wstring folder = GC_Helper::GeneralConfig().file_tree_folder_path();
        // A copy: the restore changes the child list, not the roots, but keep the walk plain.
        const std::vector<CustomFileTreeItemUI*> roots = m_rootItems;
        for (CustomFileTreeItemUI* root : roots)
        {
            // The walk does not stop at the first match: when the desktop and its drive are both
            // prefixes of the folder, both branches are opened.
            if (FileTree_StartsNoCase(folder, root->m_fullPath))
                restore_folder_path(folder, *root);
        }
    }
    else if (msg.sType == L"selectchanged")
    {
        // Selection changes of controls elsewhere in the window can arrive here too; only direct
        // children of this list have an index.
        if (GetItemIndex(msg.pSender) < 0)
            return;
        if (CustomFileTreeItemUI* item = FileTree_Item(msg.pSender))
            current_item_change(*item);
    }
}

bool CustomFileTreeUI::restore_folder_path(const std::wstring& folder, CustomFileTreeItemUI& item)
{
    KLOG_SCOPE();
    // A row that is already open has its sub-folders listed below it; expanding it again would
    // insert them twice.
    if (!item.IsSelected())
    {
        // Selected without raising a notification, so the expansion is called by hand. It must
        // follow the selection, since current_item_expand refuses a row that is not selected.
        item.Selected(true, false);
        current_item_expand(item);
    }
    // The end of the descent: the signal goes out once the folder itself is reached, and the
    // stored folder is not written again.
    if (FileTree_EqualNoCase(item.m_fullPath, folder))
    {
        invoke_RunAction(Action_FolderChanged, this, item.m_fullPath);
        return true;
    }
    // For a row that is not in the list GetItemIndex gives -1, index starts at 0 and the loop does
    // not run.
    for (int index = GetItemIndex(&item) + 1; index > 0 && index < GetCount(); ++index)
    {
        CustomFileTreeItemUI* child = FileTree_Item(GetItemAt(index));
        // Only direct sub-folders are looked at. A row of another level ends the walk, be it the
        // next sibling of item or the first row that a just opened child has gained.
        if (child == nullptr || child->m_level != item.m_level + 1)
            break;
        if (FileTree_StartsNoCase(folder, child->m_fullPath))
            restore_folder_path(folder, *child);
    }
    return true;
}

bool CustomFileTreeUI::current_item_change(CustomFileTreeItemUI& item)
{
    KLOG_SCOPE();
    // The notification comes after the toggle, so the state read here is the new one: selected
    // means the row has to be filled now.
    if (item.IsSelected())
    {
        if (!current_item_expand(item))
        {
            KLOG(Error) << "failure: the folder does not open";
            return false;
        }
    }
    else if (!current_item_shrink(item))
    {
        KLOG(Error) << "failure: the folder does not close";
        return false;
    }
    // The copy keeps the path valid for both calls below, even if a listener of the signal removes
    // the row. A failed open or close has returned before this, so it is neither reported nor
    // stored.
    const std::wstring path = item.m_fullPath;
    invoke_RunAction(Action_FolderChanged, this, path);
    if (!GC_Helper::GeneralConfig().file_tree_folder_path(path, true))
    {
        KLOG(Error) << "failure: the folder is not remembered";
        return false;
    }
    return true;
}

bool CustomFileTreeUI::current_item_expand(CustomFileTreeItemUI& item)
{
    KLOG_SCOPE();
    try
    {
        if (!item.IsSelected())
        {
            KLOG(Error) << "failure: the item to open is not selected";
            return false;
        }
        const int position = GetItemIndex(&item);
        if (position < 0)
        {
            KLOG(Error) << "failure: the item to open is not in the tree";
            return false;
        }
        std::vector<std::wstring> folders;
        // The listing is complete before the first row is inserted, so a failure here leaves the
        // tree as it was.
        if (!StaticHelper::Folder_2_FolderPath_NoneRecursive(item.m_fullPath, folders))
        {
            KLOG(Error) << "failure: the folder's sub-folders cannot be listed";
            return false;
        }
        // The index moves on with each inserted row, which keeps the order of the listing; a fixed
        // index would reverse it. For a row at 3 with three sub-folders, the second hidden, the
        // new rows land at 4 and 5.
        int insertAt = position + 1;
        for (const std::wstring& folder : folders)
        {
            if (StaticHelper_Win::FileOrFolder_Is_Hidden(folder))
                continue;
            add_one_folder(insertAt, folder, item.m_level + 1);
            ++insertAt;
        }
        return true;
    }
    catch (const std::exception& error)
    {
        KLOG(Error) << error.what();
    }
    catch (...)
    {
        KLOG(Error) << "failure: opening the folder";
    }
    return false;
}

bool CustomFileTreeUI::add_one_folder(int index, const std::wstring& folderPath, int level)
{
    KLOG_SCOPE();
    try
    {
        auto* item = new CustomFileTreeItemUI(m_pm);
        item->m_level = level;
        item->m_kind = CustomFileTreeItemUI::Kind_Folder;
        item->m_text = FileTree_LastName(folderPath);
        item->m_fullPath = folderPath;
        item->m_textSizeKnown = false;
        item->m_expandImageSizeKnown = false;
        item->m_iconSizeKnown = false;
        item->Update_All_Param();
        if (!AddAt(item, index))
        {
            // A refused row has not become a child of the layout, so it is still owned here and
            // must be deleted.
            delete item;
            KLOG(Error) << "failure: the folder's item is refused at " << index;
            return false;
        }
        return true;
    }
    catch (const std::exception& error)
    {
        KLOG(Error) << error.what();
    }
    catch (...)
    {
        KLOG(Error) << "failure: adding the folder's item";
    }
    return false;
}

bool CustomFileTreeUI::current_item_shrink(CustomFileTreeItemUI& item)
{
    KLOG_SCOPE();
    if (item.IsSelected())
    {
        KLOG(Error) << "failure: the item to close is still selected";
        return false;
    }
    const int position = GetItemIndex(&item);
    // The position stays fixed because each removal moves the next row up to position + 1. Closing
    // the first of rows with levels 1, 2, 3, 2, 1 removes three and stops at the last one. A row
    // not in the list has position -1, and nothing is removed.
    while (position >= 0 && position + 1 < GetCount())
    {
        CustomFileTreeItemUI* next = FileTree_Item(GetItemAt(position + 1));
        if (next == nullptr || next->m_level <= item.m_level)
            break;
        Remove(next);
    }
    return true;
}

bool CustomFileTreeUI::update_fixedWidth(int width)
{
    KLOG_SCOPE();
    SetFixedWidth(width);
    if (!WidthDragBand::Width_Remember(&SUIRestoreData::customFileTreeUI_width, width))
    {
        KLOG(Error) << "failure: the tree's width is not remembered";
        return false;
    }
    return true;
}

void CustomFileTreeUI::DoEvent(DuiLib::TEventUI& event)
{
    int width = 0;
    // The band sees each event before the layout does. width is read only for Resize, which still
    // passes the event on to the base, while Consumed ends the handling here.
    switch (m_drag.Event(*this, event, width))
    {
    case WidthDragBand::EOutcome::Resize: update_fixedWidth(width); break;
    case WidthDragBand::EOutcome::Consumed: return;
    default: break;
    }
    CVerticalLayoutUI::DoEvent(event);
}
