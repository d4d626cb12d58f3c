#pragma once
// The file panel's folder tree: the desktop and the disk roots as root items, each opened folder's
// visible sub-folders following it one level deeper (a flat list). Every open or close raises action 1
// with the folder and remembers it; "windowinit" opens the tree down to the remembered folder again.
// The right 10 pixels are a band that drags the width, which is remembered too.
#include <string>
#include <vector>

#include "ICustomNotifier.h"
#include "ISignal_RunAction_T.h"
#include "UIContainer.h"
#include "WidthDragBand.h"

class CustomFileTreeItemUI;

class CustomFileTreeUI : public DuiLib::CVerticalLayoutUI,
                         public DuiLib::INotifyUI,
                         public ICustomNotifier,
                         public ISignal_RunAction_T<int, CustomFileTreeUI*, const std::wstring&>
{
public:
    // This folder was opened, closed or reached by the restore.
    static constexpr int Action_FolderChanged = 1;
    static constexpr int DragBand_Width = WidthDragBand::Band_Width;
    static constexpr int Width_Min = WidthDragBand::Width_Min;

    explicit CustomFileTreeUI(DuiLib::CPaintManagerUI* pm);
    ~CustomFileTreeUI() override;

    UINT GetControlFlags() const override;
    void DoEvent(DuiLib::TEventUI& event) override;
    void Notify(DuiLib::TNotifyUI& msg) override;

    bool Initialize_Control();
    bool current_item_expand(CustomFileTreeItemUI& item);
    bool current_item_shrink(CustomFileTreeItemUI& item);
    bool current_item_change(CustomFileTreeItemUI& item);
    bool add_one_folder(int index, const std::wstring& folderPath, int level);
    bool restore_folder_path(const std::wstring& folder, CustomFileTreeItemUI& item);
    // Sets the width and stores it in the restore data; a failed store is "failure", the width stays.
    bool update_fixedWidth(int width);

    const std::vector<CustomFileTreeItemUI*>& rootItems() const { return m_rootItems; }

private:
    DuiLib::CPaintManagerUI* m_pm = nullptr;
    std::vector<CustomFileTreeItemUI*> m_rootItems;
    WidthDragBand m_drag;
};
