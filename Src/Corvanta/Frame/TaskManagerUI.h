#pragma once
// The print panel's left column: the print task list in a rounded frame, its width dragged at the
// right edge and remembered (at most half the desktop when it opens).
#include <string>

#include "ICustomNotifier.h"
#include "UIContainer.h"
#include "WidthDragBand.h"

class PrintTaskListUI;

class TaskManagerUI : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit TaskManagerUI(DuiLib::CPaintManagerUI* pm);
    ~TaskManagerUI() override;

    bool Initialize();
    UINT GetControlFlags() const override;
    // Only the edge drag: every other event is dropped.
    void DoEvent(DuiLib::TEventUI& event) override;
    // Lays the list out and puts the edge band back over the right edge.
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;
    void Notify(DuiLib::TNotifyUI& msg) override;
    // Applies the width and stores it; a refused store is "failure", the width stays.
    bool update_fixedWidth(int width);
    // Refreshes the list's rows of that file.
    bool On_GenerateRipPreviewCompleted(const std::wstring& ripFilePath);

    PrintTaskListUI* taskList() const { return m_taskList; }
    bool dragging() const { return m_drag.dragging(); }
    DuiLib::CControlUI* edgeBand() const { return m_edge; }

private:
    DuiLib::CPaintManagerUI* m_pm;
    PrintTaskListUI* m_taskList = nullptr;
    DuiLib::CControlUI* m_edge = nullptr;
    WidthDragBand m_drag;
};
