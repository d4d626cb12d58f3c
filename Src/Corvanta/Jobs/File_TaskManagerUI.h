#pragma once
// The File page of the main window's centre: the folder tree on the left, the RIP file list and the
// selected file's information on the right. Actions to its owner: 1 the page is being destroyed,
// 2 add the selected file to the print list, 3 add it and print it at once.
#include <string>
#include <vector>

#include "ICustomNotifier.h"
#include "ISignal_RunAction_T.h"
#include "UIContainer.h"

class CustomFileTreeUI;
class JobViewManagerUI;

class File_TaskManagerUI : public DuiLib::CHorizontalLayoutUI,
                           public DuiLib::INotifyUI,
                           public ICustomNotifier,
                           public ISignal_RunAction_T<int, File_TaskManagerUI*, void*>
{
public:
    static constexpr int Action_Destroyed = 1;
    static constexpr int Action_Add = 2;
    static constexpr int Action_AddAndPrint = 3;

    explicit File_TaskManagerUI(DuiLib::CPaintManagerUI* pm);
    ~File_TaskManagerUI() override;

    void Notify(DuiLib::TNotifyUI& msg) override;

    // The preview of the file was written: its tiles are painted again. False with "failure" when the
    // manager reports false.
    bool On_GenerateRipPreviewCompleted(const std::wstring& ripFilePath);

    bool CustomFileTreeUI_RunAction(int action, CustomFileTreeUI* sender, const std::wstring& folderPath);
    bool JobViewManagerUI_RunAction(int action, JobViewManagerUI* sender);

    CustomFileTreeUI* tree() const { return m_tree; }
    JobViewManagerUI* manager() const { return m_manager; }

private:
    bool Initialize_Control();

    DuiLib::CPaintManagerUI* m_pm;
    CustomFileTreeUI* m_tree = nullptr;
    JobViewManagerUI* m_manager = nullptr;
    std::vector<DuiLib::CControlUI*> m_children;
};
