/*
 * Edits the copy counts and gaps of a job through four spin boxes. Initialize builds them, binds
 * the job and fills them. After that a change in any box runs On_UIData_Changed, which makes a new
 * copy record from all four boxes, gives it to the job, announces the change and saves. Gaps are
 * kept in millimetres but shown in the current length unit, so they are converted in both
 * directions.
 */
#include "CopyConfig_Control.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

#include "Belcaster.h"
#include "CCustomBoostLog.h"
#include "GeneralUnitHelper.h"
#include "JobInformation.h"
#include "PrintElement_Job.h"
#include "Serialize_JobInformation.h"
#include "StaticHelper_QT.h"

CopyConfig_Control::CopyConfig_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {}

CopyConfig_Control::~CopyConfig_Control() = default;

QSpinBox* CopyConfig_Control::Count_Create()
{
    auto* box = StaticHelper_QT::spinBox_create(this);
    box->setAlignment(Qt::AlignCenter);
    // Set before the connection, since raising the minimum to 1 can move the value and emit a
    // change, which would reach the slot while no job is bound.
    box->setRange(1, 999999);
    connect(box, qOverload<int>(&QSpinBox::valueChanged), this, &CopyConfig_Control::On_UIData_Changed);
    return box;
}

QDoubleSpinBox* CopyConfig_Control::Space_Create()
{
    auto* box = StaticHelper_QT::doubleSpinBox_create(this);
    box->setAlignment(Qt::AlignCenter);
    // Two decimals limit what a gap can hold: with millimetres as the unit, a stored 1.236 is
    // shown as 1.24, and the next change of any box stores 1.24.
    box->setDecimals(2);
    box->setRange(0.0, 999999.0);
    connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &CopyConfig_Control::On_UIData_Changed);
    return box;
}

// Creates the labels and boxes without placing them. The texts are fetched first, so on failure no
// widget has been made and the pointers remain null.
bool CopyConfig_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_CopyConfig::DisplayData_get(m_displayData))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_xCopyCount_Label = StaticHelper_QT::label_create(m_displayData.xCopyCountLabel, this);
    m_xCopyCount_SpinBox = Count_Create();
    m_yCopyCount_Label = StaticHelper_QT::label_create(m_displayData.yCopyCountLabel, this);
    m_yCopyCount_SpinBox = Count_Create();
    m_xCopySpace_Label = StaticHelper_QT::label_create(m_displayData.xCopySpaceLabel, this);
    m_xCopySpace_SpinBox = Space_Create();
    m_yCopySpace_Label = StaticHelper_QT::label_create(m_displayData.yCopySpaceLabel, this);
    m_yCopySpace_SpinBox = Space_Create();
    return true;
}

bool CopyConfig_Control::Initialize(PrintElement_Job* job)
{
    KLOG_SCOPE();
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure";
        return false;
    }
    auto* grid = new QGridLayout(this);
    int row = 0;
    int column = 0;
    // The casts give the braced list one element type, which the loop needs because labels and
    // boxes are different classes. Each label stands directly before its box so that the two land
    // in neighbouring cells.
    for (QWidget* widget : {static_cast<QWidget*>(m_xCopyCount_Label), static_cast<QWidget*>(m_xCopyCount_SpinBox),
                            static_cast<QWidget*>(m_xCopySpace_Label), static_cast<QWidget*>(m_xCopySpace_SpinBox),
                            static_cast<QWidget*>(m_yCopyCount_Label), static_cast<QWidget*>(m_yCopyCount_SpinBox),
                            static_cast<QWidget*>(m_yCopySpace_Label), static_cast<QWidget*>(m_yCopySpace_SpinBox)})
        StaticHelper_QT::GridLayout_AddWidget(grid, widget, row, column, 4);
    m_job = job;
    if (m_job == nullptr || !m_job->JobInformation_Get())
    {
        // Without a job there is nothing to show or store: the values stay locked.
        KLOG(Error) << "failure";
        setEnabled(false);
        return false;
    }
    const SCopyConfig& copy = m_job->JobInformation_Get()->CopyConfig();
    StaticHelper_QT::int32_2_spinBox(copy.xCopyCount, m_xCopyCount_SpinBox);
    StaticHelper_QT::int32_2_spinBox(copy.yCopyCount, m_yCopyCount_SpinBox);
    StaticHelper_QT::float_2_doubleSpinBox(GeneralUnitHelper::Millimeter_2_CurrentUnitValue(copy.xCopySpace_mm),
                                           m_xCopySpace_SpinBox);
    StaticHelper_QT::float_2_doubleSpinBox(GeneralUnitHelper::Millimeter_2_CurrentUnitValue(copy.yCopySpace_mm),
                                           m_yCopySpace_SpinBox);
    return true;
}

bool CopyConfig_Control::On_UIData_Changed()
{
    KLOG_SCOPE();
    if (m_job == nullptr || !m_job->JobInformation_Get())
    {
        KLOG(Error) << "failure";
        return false;
    }
    SCopyConfig copy;
    copy.xCopyCount = StaticHelper_QT::spinBox_2_int32(m_xCopyCount_SpinBox, 0);
    copy.yCopyCount = StaticHelper_QT::spinBox_2_int32(m_yCopyCount_SpinBox, 0);
    // Converted back before storing, so the record does not depend on the unit in use. If that
    // were centimetres, 1.50 in the box would be stored as 15 mm.
    copy.xCopySpace_mm = GeneralUnitHelper::CurrentUnitValue_2_Millimeter(
        StaticHelper_QT::doubleSpinBox_2_float(m_xCopySpace_SpinBox, 0.0f));
    copy.yCopySpace_mm = GeneralUnitHelper::CurrentUnitValue_2_Millimeter(
        StaticHelper_QT::doubleSpinBox_2_float(m_yCopySpace_SpinBox, 0.0f));
    m_job->JobInformation_Get()->CopyConfig(copy);
    // Announced after the record is replaced, so listeners that read the job find the new values.
    // The save comes last, and its result is what the slot returns.
    m_job->invoke_DataChanged();
    return Belcaster::Serialize_JobInformation().Serialize();
}
