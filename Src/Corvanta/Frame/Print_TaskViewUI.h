#pragma once
// The print panel's right side: the preview of the current task above its job information.
#include <memory>
#include <string>

#include "ICustomNotifier.h"
#include "UIContainer.h"

class GridLayoutUI;
class PrintElement_Base;
class PrintJobInfo_Control;
class PrintPreview_Control;

class Print_TaskViewUI : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit Print_TaskViewUI(DuiLib::CPaintManagerUI* pm);
    ~Print_TaskViewUI() override;

    void Notify(DuiLib::TNotifyUI& msg) override;
    // Shows the element (empty: none) in the preview, then in the job information.
    bool JobElement_set(const std::shared_ptr<PrintElement_Base>& element);
    // The preview is drawn again when the path is the shown job's file (exactly, case counts).
    bool On_GenerateRipPreviewCompleted(const std::wstring& ripFilePath);

    const std::shared_ptr<PrintElement_Base>& JobElement_get() const { return m_element; }
    PrintPreview_Control* preview() const { return m_preview; }
    PrintJobInfo_Control* jobInfo() const { return m_jobInfo; }
    // How often a generated preview had the preview drawn again.
    int PreviewRedraws_get() const { return m_previewRedraws; }

private:
    bool Initialize_Control();
    bool Initialize_Layout();

    DuiLib::CPaintManagerUI* m_pm;
    std::shared_ptr<PrintElement_Base> m_element;
    PrintPreview_Control* m_preview = nullptr;
    PrintJobInfo_Control* m_jobInfo = nullptr;
    GridLayoutUI* m_grid = nullptr;
    int m_previewRedraws = 0;
};
