#pragma once
// The print history page: a title bar with a close button above a list of the printed jobs, newest
// first (time, file, passes, cancelled, area, length, copies done of all). Activating a row (double
// click or Enter) hands its file back to the print task list through the bus (message 42), or tells
// the operator through message 6 that the file is gone. The page reads the records only when it
// fills the list, and keeps the records of the rows it shows: a record the print queue appends
// meanwhile on its own thread never changes what a row stands for.
#include <memory>
#include <vector>

#include "ICustomNotifier.h"
#include "ISignal_RunAction_T.h"
#include "UIContainer.h"

namespace DuiLib
{
class CButtonUI;
class CLabelUI;
class CListUI;
} // namespace DuiLib
class GridLayoutUI;
class PrintJobHistory_Control;
class SPrintHistoryRecord;

enum class EActionType_PrintJobHistory_Control : int
{
    // The close button was clicked: the owner closes its window.
    Close = 1,
};

class PrintJobHistory_Control : public DuiLib::CContainerUI,
                                public DuiLib::INotifyUI,
                                public ICustomNotifier,
                                public ISignal_RunAction_T<EActionType_PrintJobHistory_Control, PrintJobHistory_Control*, void*>
{
public:
    explicit PrintJobHistory_Control(DuiLib::CPaintManagerUI* pm);
    ~PrintJobHistory_Control() override;

    bool Initialize();
    bool Initialize_Control();
    bool Initialize_ListUI();
    bool Initialize_Layout_main();
    bool Initialize_Layout_Title();
    // Refills the list from the stored history, newest first, and selects the newest row silently.
    bool Update_HistoryList();
    void Notify(DuiLib::TNotifyUI& msg) override;
    // The selected row's file into the task list (message 42), or the "file is gone" text (message 6);
    // false ("failure") only when that text cannot be posted.
    bool Notify_ItemActivate(DuiLib::CControlUI* sender);
    // Every toolkit event reaching the page itself is dropped.
    void DoEvent(DuiLib::TEventUI& event) override;

    DuiLib::CLabelUI* TitleLabel_Get() const { return m_titleLabel; }
    DuiLib::CButtonUI* CloseButton_Get() const { return m_closeButton; }
    DuiLib::CListUI* List_Get() const { return m_list; }

private:
    // The display texts of the page library and the records behind the rows.
    struct SState;

    DuiLib::CPaintManagerUI* m_pm;
    DuiLib::CLabelUI* m_titleLabel = nullptr;
    DuiLib::CButtonUI* m_closeButton = nullptr;
    GridLayoutUI* m_titleGrid = nullptr;
    DuiLib::CListUI* m_list = nullptr;
    GridLayoutUI* m_mainGrid = nullptr;
    std::unique_ptr<SState> m_state;
};
