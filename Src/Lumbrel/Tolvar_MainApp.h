#pragma once
// The complete Qt main window: the hot-parameter bar with the navigation buttons beside it, the job
// preview and job information over the job list in two splitters, and the status bar. It works with
// the process-wide print queue of the procedures facade.
#include "MainWnd_Base.h"

class Tolvar_MainApp : public MainWnd_Base
{
    Q_OBJECT

public:
    explicit Tolvar_MainApp(QWidget* parent = nullptr);
    ~Tolvar_MainApp() override;

    PrintQueueManager_Base* QueueManager_Get() const override;
    QWidget* NavigateButtons_Get() const { return m_navigateButtons; }
    QSplitter* Splitter_JobList_PreviewInfo_Get() const { return m_splitter_JobList_PreviewInfo; }

public slots:
    bool action_PrintJob_triggered() override;
    bool action_Pause_triggered();
    bool action_Resume_triggered();
    bool action_Cancel_triggered();
    bool splitter_PrintJobList_JobInfoPreview_splitterMoved(int pos, int index);

protected:
    void Initialize_Actions() override;
    bool Initialize_Control() override;
    void Initialize_Layout() override;
    void Initialize_Focus() override;
    bool Pause_Run() override;
    bool Resume_Run() override;
    bool Cancel_Run() override;

private:
    bool UnInitialize();

    QWidget* m_navigateButtons = nullptr;
    QSplitter* m_splitter_JobList_PreviewInfo = nullptr;
};
