/*
 * Assembles the reduced main window and lets its print commands through according to the printer
 * status. The inherited Initialize, started from the constructor, drives the overrides:
 * Initialize_Control groups the widgets into boxes, and Initialize_Layout then places the finished
 * boxes. Printing adds the selected jobs one by one to the queue that Osmiral hands out, pause and
 * resume go to Mirrowen, and cancel goes either to a running cleaning or to the queue. The job
 * list stays hidden but still supplies the current and the selected jobs.
 */
#include "Tolvar_MainWindow.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSplitter>
#include <QVBoxLayout>

#include "BottomStatus_Control.h"
#include "CCustomBoostLog.h"
#include "EFallowmere.h"
#include "EPrintElementStatus.h"
#include "Mirrowen.h"
#include "Osmiral.h"
#include "PS_Helper.h"
#include "PWC_Helper.h"
#include "PrintElement_Base.h"
#include "PrintJobInfo_Control.h"
#include "PrintJobListControl.h"
#include "PrintPreview_Control.h"
#include "PrintQueueManager_Base.h"
#include "QCustom_Container_File.h"
#include "QCustom_FolderBrowser.h"
#include "QCustom_NavigateBar.h"
#include "QCustom_RipFileInfo.h"
#include "QCustom_RipFileListView.h"
#include "QCustom_StatusLamp.h"
#include "QCustom_ToolBar.h"

// The address of a reference, so it is not null; the queue belongs to Osmiral and callers must not
// delete it.
PrintQueueManager_Base* Tolvar_MainWindow::QueueManager_Get() const
{
    return &Osmiral::PrintQueueManager_get();
}

Tolvar_MainWindow::Tolvar_MainWindow(QWidget* parent) : MainWnd_Base(parent)
{
    Initialize();
}

Tolvar_MainWindow::~Tolvar_MainWindow()
{
    UnInitialize();
}

void Tolvar_MainWindow::UnInitialize()
{
    KLOG_SCOPE();
    // The stack's queue goes on; only the window's connections to it end here.
    UnInitialize_Base();
}

void Tolvar_MainWindow::Initialize_Actions()
{
    MainWnd_Base::Initialize_Actions();
    connect(action_Cancel, &QAction::triggered, this, &Tolvar_MainWindow::action_Cancel_triggered);
    connect(action_Pause, &QAction::triggered, this, &Tolvar_MainWindow::action_Pause_triggered);
    connect(action_Resume, &QAction::triggered, this, &Tolvar_MainWindow::action_Resume_triggered);
}

bool Tolvar_MainWindow::Initialize_Control()
{
    KLOG_SCOPE();
    m_centralWidget = new QWidget(this);
    setCentralWidget(m_centralWidget);
    m_toolBar = new QCustom_ToolBar(m_centralWidget);
    HotParamBar_Make(m_centralWidget);
    // Both bars have to exist by now, because the helper moves them into a common box.
    if (!Initialize_layout_ToolBar_importantSettingControl())
    {
        KLOG(Error) << "failure: the tool bar box is not laid out";
        return false;
    }
    m_navigateBar = new QCustom_NavigateBar(m_centralWidget);
    m_statusLamp = new QCustom_StatusLamp(m_centralWidget);
    if (!Initialize_layout_NavigateBar_StatusLamp())
    {
        KLOG(Error) << "failure: the navigation box is not laid out";
        return false;
    }
    if (!Initialize_container_file())
    {
        KLOG(Error) << "failure: the file container is not built";
        return false;
    }
    // Made and wired, but placed in no layout of this window.
    Initialize_JobPanels(this);
    // Qt shows child widgets together with their window unless they were hidden explicitly.
    // Without these two calls the panels, which no layout places, would appear on top of the other
    // widgets.
    m_splitter_Preview_Info->hide();
    m_jobList->hide();
    JobPanels_PrintElement_Set(m_jobList->CurrentPrintElement_Get());
    Initialize_BottomStatus(m_centralWidget);
    if (!Initialize_Control_PrintQueueManager())
    {
        KLOG(Error) << "failure: the print queue is not set up";
        return false;
    }
    return true;
}

bool Tolvar_MainWindow::Initialize_layout_ToolBar_importantSettingControl()
{
    // The box lets Initialize_Layout treat the two bars as one cell. It becomes their parent, so
    // they move and are destroyed with it.
    m_toolBarBox = new QWidget(m_centralWidget);
    auto* box = new QVBoxLayout(m_toolBarBox);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    m_toolBar->setParent(m_toolBarBox);
    m_hotParamBar->setParent(m_toolBarBox);
    box->addWidget(m_toolBar);
    box->addWidget(m_hotParamBar);
    return true;
}

bool Tolvar_MainWindow::Initialize_layout_NavigateBar_StatusLamp()
{
    m_navigateBox = new QWidget(m_centralWidget);
    auto* box = new QVBoxLayout(m_navigateBox);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    m_navigateBar->setParent(m_navigateBox);
    m_statusLamp->setParent(m_navigateBox);
    box->addWidget(m_navigateBar);
    box->addWidget(m_statusLamp);
    return true;
}

// Two nested splitters fill the container: the folder browser on the left, and on the right the
// file list above the file information.
bool Tolvar_MainWindow::Initialize_container_file()
{
    m_container_File = new QCustom_Container_File(m_centralWidget);
    auto* files = Splitter_Make(Qt::Vertical, m_container_File);
    m_ripFileList = new QCustom_RipFileListView(files);
    m_ripFileInfo = new QCustom_RipFileInfo(files);
    files->addWidget(m_ripFileList);
    files->addWidget(m_ripFileInfo);
    auto* browser = Splitter_Make(Qt::Horizontal, m_container_File);
    m_folderBrowser = new QCustom_FolderBrowser(browser);
    browser->addWidget(m_folderBrowser);
    // Adding the inner splitter gives it a new parent, the outer one, in place of the container it
    // was made with.
    browser->addWidget(files);
    browser->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* grid = new QGridLayout(m_container_File);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(browser, 0, 0);
    return true;
}

void Tolvar_MainWindow::Initialize_Layout()
{
    auto* grid = new QGridLayout(m_centralWidget);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    // The fixed policy keeps the bars at their preferred size when the window grows.
    m_toolBarBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    grid->addWidget(m_toolBarBox, 0, 0, Qt::AlignTop);
    // Made without a parent, since addLayout hands the row to the grid, which then owns it.
    auto* row = new QHBoxLayout();
    row->setSizeConstraint(QLayout::SetMaximumSize);
    row->addWidget(m_navigateBox);
    // The stretch factor of 1 against the navigation box's 0 sends extra width to the file
    // container.
    row->addWidget(m_container_File, 1);
    grid->addLayout(row, 1, 0);
    grid->addWidget(m_bottomStatus, 2, 0, Qt::AlignBottom);
}

bool Tolvar_MainWindow::action_PrintJob_triggered()
{
    KLOG_SCOPE();
    const EFallowmere status = PS_Helper::Fallowmere_Get();
    // Jobs can also be added while a print runs or is paused. In any other status the call ends
    // without a log entry.
    if (status != EFallowmere::Ready && status != EFallowmere::Printing && status != EFallowmere::Printing_Pause)
        return false;
    const std::shared_ptr<PrintElement_Base> current = m_jobList->CurrentPrintElement_Get();
    // The Idle check covers the current job alone, not each selected one.
    if (!current || current->Status_Get() != EPrintElementStatus::Idle)
        return false;
    std::vector<std::shared_ptr<PrintElement_Base>> jobs;
    if (!m_jobList->SelectedPrintElement_Get(jobs) || jobs.empty())
    {
        KLOG(Error) << "failure: no job is selected";
        return false;
    }
    PrintQueueManager_Base* queue = QueueManager_Get();
    for (const auto& job : jobs)
    {
        if (!job)
            continue;
        // The first refusal ends the loop, and jobs added before it are not taken back. If the
        // second of three is refused, the first stays added and the third is never offered.
        if (!queue->PrintElement_Add(job))
        {
            KLOG(Error) << "failure: the print queue refuses a job";
            return false;
        }
    }
    return true;
}

bool Tolvar_MainWindow::PauseJob()
{
    KLOG_SCOPE();
    // With no print running there is nothing to pause, and that counts as success. Only a pause
    // that was tried and failed returns false.
    if (PS_Helper::Fallowmere_Get() != EFallowmere::Printing)
        return true;
    if (!Mirrowen::Print_Pause())
    {
        KLOG(Error) << "failure: the print is not paused";
        return false;
    }
    return true;
}

bool Tolvar_MainWindow::ResumeJob()
{
    KLOG_SCOPE();
    // The mirror of PauseJob: anything but a paused print returns true without calling Mirrowen.
    if (PS_Helper::Fallowmere_Get() != EFallowmere::Printing_Pause)
        return true;
    if (!Mirrowen::Print_Resume())
    {
        KLOG(Error) << "failure: the print is not resumed";
        return false;
    }
    return true;
}

void Tolvar_MainWindow::Cancel()
{
    // A cleaning is aborted through PWC_Helper and leaves the queue alone. In every other status,
    // idle included, all jobs of the queue are cancelled.
    if (PS_Helper::Fallowmere_Get() == EFallowmere::Clean)
        PWC_Helper::CleanProcessor_Abort();
    else
        QueueManager_Get()->CancelAllJob();
}

bool Tolvar_MainWindow::Pause_Run()
{
    return PauseJob();
}

bool Tolvar_MainWindow::Resume_Run()
{
    return ResumeJob();
}

// Cancel yields no result, so this hook always reports success. It also skips the question that
// action_Cancel_triggered asks first.
bool Tolvar_MainWindow::Cancel_Run()
{
    Cancel();
    return true;
}

void Tolvar_MainWindow::action_Pause_triggered()
{
    // The result can be dropped here because PauseJob has already logged a failure.
    PauseJob();
}

void Tolvar_MainWindow::action_Resume_triggered()
{
    ResumeJob();
}

void Tolvar_MainWindow::action_Cancel_triggered()
{
    if (Confirm_Cancel())
        Cancel();
}
