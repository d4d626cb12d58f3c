#pragma once
// The right side of the file panel: the RIP file list above the selected file's information. It
// shows the selection's information and passes the list's requests up: action 1 add the selected
// file to the print list, 2 add it and print it.
#include <string>

#include "ICustomNotifier.h"
#include "ISignal_RunAction_T.h"
#include "UIContainer.h"

class JobViewInfoUI;
class JobViewListUI;

class JobViewManagerUI : public DuiLib::CContainerUI,
                         public DuiLib::INotifyUI,
                         public ICustomNotifier,
                         public ISignal_RunAction_T<int, JobViewManagerUI*, void*>
{
public:
    static constexpr int Action_Add = 1;
    static constexpr int Action_AddAndPrint = 2;

    explicit JobViewManagerUI(DuiLib::CPaintManagerUI* pm);
    ~JobViewManagerUI() override;

    void Notify(DuiLib::TNotifyUI& msg) override;

    // Marks for repaint every tile of the file (compared without regard to case); false with
    // "failure" without a list.
    bool On_GenerateRipPreviewCompleted(const std::wstring& ripFilePath);
    bool JobViewListUI_RunAction(int action, JobViewListUI* sender);

    JobViewListUI* list() const { return m_list; }
    JobViewInfoUI* info() const { return m_info; }

private:
    bool Initialize_Control();

    DuiLib::CPaintManagerUI* m_pm;
    JobViewListUI* m_list = nullptr;
    JobViewInfoUI* m_info = nullptr;
};
