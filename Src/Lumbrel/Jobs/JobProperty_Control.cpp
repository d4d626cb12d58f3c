/*
 * Assembles a dialog from four settings pages that work on the same job. Initialize stores the job
 * before it builds the pages, because each page is given the job as soon as it is created, and
 * then adds them to one grid in a fixed order. If the dialog's texts cannot be fetched, no page is
 * created.
 */
#include "JobProperty_Control.h"

#include <QGridLayout>

#include "CCustomBoostLog.h"
#include "CopyConfig_Control.h"
#include "JobBasicConfig_Control.h"
#include "PrintElement_Job.h"
#include "PrintWayConfig_Control.h"
#include "RegionConfig_Control.h"
#include "StaticHelper_QT.h"

JobProperty_Control::JobProperty_Control(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) {}

JobProperty_Control::~JobProperty_Control() = default;

bool JobProperty_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_JobProperty::DisplayData_get(m_displayData))
    {
        KLOG(Error) << "failure";
        return false;
    }
    setWindowTitle(QString::fromStdWString(m_displayData.title));
    m_jobBasic = new JobBasicConfig_Control(this);
    // A page's result does not stop the dialog: without a usable job this page is still laid out,
    // and the copy page locks itself.
    m_jobBasic->Initialize(m_job);
    m_copyConfig = new CopyConfig_Control(this);
    m_copyConfig->Initialize(m_job);
    // Held by its own type until it is initialized, since the member is a plain widget pointer.
    auto* region = new RegionConfig_Control(this);
    region->Initialize(m_job);
    m_regionConfig = region;
    auto* printWay = new PrintWayConfig_Control(this);
    printWay->JobElement_set(m_job);
    m_printWayConfig = printWay;
    return true;
}

bool JobProperty_Control::Initialize(PrintElement_Job* job)
{
    KLOG_SCOPE();
    m_job = job;
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure";
        return false;
    }
    auto* grid = new QGridLayout(this);
    int row = 0;
    int column = 0;
    for (QWidget* page : {static_cast<QWidget*>(m_jobBasic), static_cast<QWidget*>(m_copyConfig), m_regionConfig,
                          static_cast<QWidget*>(m_printWayConfig)})
        StaticHelper_QT::GridLayout_AddWidget(grid, page, row, column, 1);
    return true;
}
