/*
 * Builds the full main window on MainWnd_Base and turns its print, pause, resume and cancel
 * actions into calls on the Osmiral facade. The constructor hands over to the inherited
 * Initialize, and the overrides here supply actions, widgets, layout and focus. Initialize_Control
 * makes the widgets that Initialize_Layout and Initialize_Focus then use, so it has to run before
 * them. The action slots log a failure and return false, while the Run hooks only pass on the
 * facade's result.
 */
#include "Tolvar_MainApp.h"

#include <QAction>
#include <QGridLayout>
#include <QPushButton>
#include <QSplitter>

#include <memory>
#include <vector>

#include "BottomStatus_Control.h"
#include "CCustomBoostLog.h"
#include "MainWnd_HotParamBar.h"
#include "NavigationButtonControl.h"
#include "Osmiral.h"
#include "PrintJobInfo_Control.h"
#include "PrintJobListControl.h"
#include "PrintPreview_Control.h"
#include "PrintQueueManager_Base.h"

Tolvar_MainApp::Tolvar_MainApp(QWidget* parent) : MainWnd_Base(parent)
{
    // Called from this constructor because virtual calls reach the overrides of this class only
    // once the base constructor has finished.
    Initialize();
}

Tolvar_MainApp::~Tolvar_MainApp()
{
    UnInitialize();
}

bool Tolvar_MainApp::UnInitialize()
{
    return UnInitialize_Base();
}

PrintQueueManager_Base* Tolvar_MainApp::QueueManager_Get() const
{
    return &Osmiral::PrintQueueManager_get();
}

void Tolvar_MainApp::Initialize_Actions()
{
    // connect needs existing actions and nothing here creates them, so the base call has to stay
    // first.
    MainWnd_Base::Initialize_Actions();
    connect(action_Cancel, &QAction::triggered, this, &Tolvar_MainApp::action_Cancel_triggered);
    connect(action_Pause, &QAction::triggered, this, &Tolvar_MainApp::action_Pause_triggered);
    connect(action_Resume, &QAction::triggered, this, &Tolvar_MainApp::action_Resume_triggered);
    Initialize_ToolButton();
}

bool Tolvar_MainApp::Initialize_Control()
{
    KLOG_SCOPE();
    m_centralWidget = new QWidget(this);
    setCentralWidget(m_centralWidget);
    HotParamBar_Make(m_centralWidget);
    Initialize_JobPanels(m_centralWidget);
    m_splitter_JobList_PreviewInfo = Splitter_Make(Qt::Vertical, m_centralWidget);
    // The order of the two calls is the order on screen, preview and information above the job
    // list. The splitter also becomes the parent of both.
    m_splitter_JobList_PreviewInfo->addWidget(m_splitter_Preview_Info);
    m_splitter_JobList_PreviewInfo->addWidget(m_jobList);
    connect(m_splitter_JobList_PreviewInfo, &QSplitter::splitterMoved, this,
            &Tolvar_MainApp::splitter_PrintJobList_JobInfoPreview_splitterMoved);
    Splitter_Restore(m_splitter_JobList_PreviewInfo, ESplitter::JobList_PreviewInfo);
    Splitter_Restore(m_splitter_Preview_Info, ESplitter::Preview_Info);
    JobPanels_PrintElement_Set(m_jobList->CurrentPrintElement_Get());
    m_navigateButtons = NavigateButtons_Make(m_centralWidget);
    // The side panel's height-measuring button, where the machine has one, opens the same dialog as
    // the Tool menu.
    if (auto* buttons = qobject_cast<NavigationButtonControl*>(m_navigateButtons))
        if (QPushButton* measure = buttons->MeasureHeight_Button())
            connect(measure, &QPushButton::clicked, this, &Tolvar_MainApp::action_MeasureHeight_Style_1_triggered);
    Initialize_BottomStatus(m_centralWidget);
    // The queue is set up last, when the job panels and the status bar exist. On failure the
    // widgets stay as built and the return value reports it.
    if (!Initialize_Control_PrintQueueManager())
    {
        KLOG(Error) << "failure: the print queue is not set up";
        return false;
    }
    return true;
}

void Tolvar_MainApp::Initialize_Layout()
{
    // Passing the central widget installs the grid as its layout. The navigation buttons span rows
    // 0 and 1 of column 1, and the status bar spans both columns of row 2.
    auto* grid = new QGridLayout(m_centralWidget);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_hotParamBar, 0, 0);
    grid->addWidget(m_navigateButtons, 0, 1, 2, 1);
    grid->addWidget(m_splitter_JobList_PreviewInfo, 1, 0);
    grid->addWidget(m_bottomStatus, 2, 0, 1, 2, Qt::AlignBottom);
    // The job panels take the room the bars leave.
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(1, 1);
}

void Tolvar_MainApp::Initialize_Focus()
{
    m_jobList->setFocus();
}

bool Tolvar_MainApp::splitter_PrintJobList_JobInfoPreview_splitterMoved(int, int)
{
    return Splitter_Store(m_splitter_JobList_PreviewInfo, ESplitter::JobList_PreviewInfo);
}

bool Tolvar_MainApp::action_PrintJob_triggered()
{
    KLOG_SCOPE();
    std::vector<std::shared_ptr<PrintElement_Base>> jobs;
    // An empty selection is refused as well, so print_job gets at least one entry.
    if (!m_jobList->SelectedPrintElement_Get(jobs) || jobs.empty())
    {
        KLOG(Error) << "failure: no job is selected";
        return false;
    }
    return Osmiral::print_job(jobs);
}

// The Run hooks neither log nor ask; the action slots below add that.
bool Tolvar_MainApp::Pause_Run()
{
    return Osmiral::pause_job();
}

bool Tolvar_MainApp::Resume_Run()
{
    return Osmiral::resume_job();
}

bool Tolvar_MainApp::Cancel_Run()
{
    return Osmiral::cancel();
}

bool Tolvar_MainApp::action_Pause_triggered()
{
    KLOG_SCOPE();
    if (!Pause_Run())
    {
        KLOG(Error) << "failure: the print is not paused";
        return false;
    }
    return true;
}

bool Tolvar_MainApp::action_Resume_triggered()
{
    KLOG_SCOPE();
    if (!Resume_Run())
    {
        KLOG(Error) << "failure: the print is not resumed";
        return false;
    }
    return true;
}

bool Tolvar_MainApp::action_Cancel_triggered()
{
    KLOG_SCOPE();
    // A declined question returns false without a log entry, so false does not always mean a
    // failure.
    if (!Confirm_Cancel())
        return false;
    if (!Cancel_Run())
    {
        KLOG(Error) << "failure: the print is not cancelled";
        return false;
    }
    return true;
}
