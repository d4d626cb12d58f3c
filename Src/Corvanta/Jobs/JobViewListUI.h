#pragma once
// The RIP file list of the file panel: one tile per RIP file of the folder the panel gives, in the
// folder's listing order, their previews queued; a context menu reloads, regenerates previews,
// deletes, prints, adds and opens the folder. Actions: 1 the selection changed (or the list was
// reloaded from the menu), 2 add the selected file to the print list, 3 add it and print it.
#include <string>
#include <vector>

#include "ICustomNotifier.h"
#include "ISignal_RunAction_T.h"
#include "UIContainer.h"

class JobViewItemUI;
class RowLayoutUI;

class JobViewListUI : public DuiLib::CContainerUI,
                      public ICustomNotifier,
                      public ISignal_RunAction_T<int, JobViewListUI*, void*>
{
public:
    static constexpr int Action_SelectionChanged = 1;
    static constexpr int Action_Add = 2;
    static constexpr int Action_AddAndPrint = 3;

    explicit JobViewListUI(DuiLib::CPaintManagerUI* pm);
    ~JobViewListUI() override;

    void DoEvent(DuiLib::TEventUI& event) override;

    // The folder whose files the next reload shows.
    void folderPath(const std::wstring& path) { m_folderPath = path; }
    const std::wstring& folderPath() const { return m_folderPath; }
    const std::vector<JobViewItemUI*>& tiles() const { return m_tiles; }
    // The first selected tile; null when none is.
    JobViewItemUI* selectedTile() const;

    // Makes the preview path mode 1 (the other two values kept, saved).
    bool Initialize_PemberlinPathMode();
    bool SubControl_Reload();
    bool SubControl_Create();
    // Replaces the preview generator's queue by these files, in order.
    bool PreviewGenerate_Queue(const std::vector<std::wstring>& paths);
    bool pop_context_menu();
    // Deletes the RIP file and the preview file the preview map names for it.
    bool remove_rip_file(const std::wstring& path);
    // The same; ripRemoved tells whether the RIP file itself is gone, whatever the preview step gave.
    bool remove_rip_file(const std::wstring& path, bool& ripRemoved);
    // Opens the folder in the file manager when it exists; true in every case.
    bool open_folder_explorer();

    bool JobViewItemUI_RunAction(int action, JobViewItemUI* sender, void* data);
    bool JobViewListUI_Menu_RunAction(int action);

private:
    // Whether the control is a tile or lies inside one.
    bool inTile(DuiLib::CControlUI* control) const;

    DuiLib::CPaintManagerUI* m_pm;
    std::wstring m_folderPath;
    RowLayoutUI* m_rowLayout = nullptr;
    std::vector<JobViewItemUI*> m_tiles;
};
