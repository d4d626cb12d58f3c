/*
 * Builds a job's basic settings from the rows the machine settings allow and writes edits back to
 * the job. Initialize creates the allowed widgets, lays them out and hands the job to
 * JobElement_set, which binds and shows it. A row that is not allowed keeps a null pointer, and
 * layout and display rely on that null to leave it out. Most change slots copy the job's common
 * record, alter one field, put it back and save; the print count is set on the job information
 * directly. Origins are shown in the current length unit and stored in millimetres.
 */
#include "JobBasicConfig_Control.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>

#include "Belcaster.h"
#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_DPConfig.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "JobInformation.h"
#include "PrintElement_Job.h"
#include "Serialize_JobInformation.h"
#include "StaticHelper_QT.h"
#include "TolvUIHelper.h"

JobBasicConfig_Control::JobBasicConfig_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {}

JobBasicConfig_Control::~JobBasicConfig_Control() = default;

// The box is returned unconnected because each axis has its own slot. Its range starts at 0, so a
// negative origin cannot be entered.
QDoubleSpinBox* JobBasicConfig_Control::Origin_Create()
{
    auto* box = StaticHelper_QT::doubleSpinBox_create(this);
    box->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    box->setDecimals(2);
    box->setRange(0.0, 99999.0);
    return box;
}

// Only creates and connects widgets; placing them is left to Initialize_Layout. If the texts
// cannot be fetched it returns before the first widget, so every widget pointer is still null.
bool JobBasicConfig_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_JobBasicConfig::DisplayData_get(m_displayData))
    {
        KLOG(Error) << "failure";
        return false;
    }
    const SDPConfig_Common& dp = GC_Helper::DPConfig().CommonData();
    // The two Y searches are switched separately, so either check box can exist without the other.
    if (dp.FindGlobalOriginY_Enable)
    {
        m_findGlobalOrigin_Y_Control = StaticHelper_QT::CheckBox_Create(m_displayData.findGlobalOriginYLabel, this);
        connect(m_findGlobalOrigin_Y_Control, &QCheckBox::toggled, this,
                &JobBasicConfig_Control::m_findGlobalOrigin_Y_Control_toggled);
    }
    if (dp.FindGlobalLimitY_Enable)
    {
        m_findGlobalLimit_Y_Control = StaticHelper_QT::CheckBox_Create(m_displayData.findGlobalLimitYLabel, this);
        connect(m_findGlobalLimit_Y_Control, &QCheckBox::toggled, this,
                &JobBasicConfig_Control::m_findGlobalLimit_Y_Control_toggled);
    }
    const CSerialize_AxisPrint& axisPrint = GC_Helper::AxisPrint();
    if (axisPrint.AxisPrint_x().JobOrigin)
    {
        m_xOrigin_Label = StaticHelper_QT::label_create(m_displayData.xOriginLabel, this);
        m_xOrigin_Control = Origin_Create();
        connect(m_xOrigin_Control, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
                &JobBasicConfig_Control::m_xOrigin_Control_valueChanged);
    }
    if (axisPrint.AxisPrint_y().JobOrigin)
    {
        m_yOrigin_Label = StaticHelper_QT::label_create(m_displayData.yOriginLabel, this);
        m_yOrigin_Control = Origin_Create();
        connect(m_yOrigin_Control, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
                &JobBasicConfig_Control::m_yOrigin_Control_valueChanged);
    }
    // With fewer than two motors there is nothing to choose, so the row is left out and the page
    // does not touch the job's stored motor.
    if (GC_Helper::AxisParam().StepMotorInfo_list().size() > 1)
    {
        m_stepMotor_Label = StaticHelper_QT::label_create(m_displayData.stepMotorLabel, this);
        m_stepMotor_Control = StaticHelper_QT::comboBox_create(m_displayData.stepMotorList, this);
        StaticHelper_QT::ComboBox_AdjustItemWidth(m_stepMotor_Control);
        connect(m_stepMotor_Control, &QComboBox::currentTextChanged, this,
                &JobBasicConfig_Control::m_stepMotor_Control_currentTextChanged);
    }
    m_printTimes_Label = StaticHelper_QT::label_create(m_displayData.extraText1, this);
    m_printTimes_Control = StaticHelper_QT::spinBox_create(this);
    m_printTimes_Control->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_printTimes_Control->setRange(1, 999999);
    connect(m_printTimes_Control, qOverload<int>(&QSpinBox::valueChanged), this,
            &JobBasicConfig_Control::m_printTimes_Control_valueChanged);
    return true;
}

bool JobBasicConfig_Control::Initialize_Layout()
{
    auto* grid = new QGridLayout();
    int row = 0;
    int column = 0;
    for (QCheckBox* box : {m_findGlobalOrigin_Y_Control, m_findGlobalLimit_Y_Control})
        if (box)
            StaticHelper_QT::GridLayout_AddWidget(grid, box, row, column, 4, 1, 2);
    // Label and value are paired so that a row is added or left out as a whole. A skipped pair
    // does not advance the grid position: without the X origin, the Y origin takes the cells that
    // would have been its own.
    const std::pair<QWidget*, QWidget*> pairs[] = {{m_xOrigin_Label, m_xOrigin_Control},
                                                   {m_yOrigin_Label, m_yOrigin_Control},
                                                   {m_stepMotor_Label, m_stepMotor_Control},
                                                   {m_printTimes_Label, m_printTimes_Control}};
    for (const auto& [label, value] : pairs)
    {
        if (!label || !value)
            continue;
        StaticHelper_QT::GridLayout_AddWidget(grid, label, row, column, 4);
        StaticHelper_QT::GridLayout_AddWidget(grid, value, row, column, 4);
    }
    QGroupBox* group = StaticHelper_QT::groupBox_create(m_displayData.title, this);
    // The widgets were created as children of the page; setting the layout makes them children of
    // the group box.
    group->setLayout(grid);
    auto* outer = new QGridLayout(this);
    outer->addWidget(group, 0, 0);
    return true;
}

bool JobBasicConfig_Control::Initialize(PrintElement_Job* job)
{
    KLOG_SCOPE();
    m_findGlobalOrigin_Y_Control = m_findGlobalLimit_Y_Control = nullptr;
    m_xOrigin_Label = m_yOrigin_Label = m_stepMotor_Label = m_printTimes_Label = nullptr;
    m_xOrigin_Control = m_yOrigin_Control = nullptr;
    m_stepMotor_Control = nullptr;
    m_printTimes_Control = nullptr;
    // Without its texts the page stays empty but still binds the job.
    if (!Initialize_Control())
        KLOG(Error) << "failure";
    Initialize_Layout();
    return JobElement_set(job);
}

// Hands out the raw pointer while the job keeps ownership. The slots fetch it anew on each call
// and do not store it, so they work on the record the bound job holds at that moment.
JobInformation* JobBasicConfig_Control::JobInformation_get() const
{
    if (m_job == nullptr || !m_job->JobInformation_Get())
    {
        KLOG(Error) << "failure: no job";
        return nullptr;
    }
    return m_job->JobInformation_Get().get();
}

// Can be called again to show another job, since it changes values and creates no widgets. The job
// is bound even when it has no record; the change slots then get null and return without storing.
bool JobBasicConfig_Control::JobElement_set(PrintElement_Job* job)
{
    KLOG_SCOPE();
    m_job = job;
    JobInformation* info = JobInformation_get();
    if (info == nullptr)
    {
        KLOG(Error) << "failure";
        return false;
    }
    const SCommonJobInfo& common = info->CommonJobInfo();
    // The helpers block the widgets' signals: showing stores nothing.
    StaticHelper_QT::bool_2_checkBox(common.find_global_origin_y, m_findGlobalOrigin_Y_Control);
    StaticHelper_QT::bool_2_checkBox(common.find_global_limit_y, m_findGlobalLimit_Y_Control);
    StaticHelper_QT::float_2_doubleSpinBox(GeneralUnitHelper::Millimeter_2_CurrentUnitValue(common.X_Origin),
                                           m_xOrigin_Control);
    // With signals blocked the change slot does not run, so the colour has to be set here for the
    // value just shown. The result is not used: a stored origin that is too low appears red but is
    // not altered.
    xOrigin_Check();
    StaticHelper_QT::float_2_doubleSpinBox(GeneralUnitHelper::Millimeter_2_CurrentUnitValue(common.Y_Origin),
                                           m_yOrigin_Control);
    // When the stored motor cannot be selected, the first entry is shown instead. Blocking the
    // signals keeps that substitute out of the job, whose own motor stays stored until the
    // operator picks one.
    if (m_stepMotor_Control &&
        !StaticHelper_QT::int32_2_comboBox(static_cast<int>(common.StepMotor), m_stepMotor_Control))
    {
        const QSignalBlocker blocker(m_stepMotor_Control);
        m_stepMotor_Control->setCurrentIndex(0);
    }
    StaticHelper_QT::int32_2_spinBox(info->PrintTimes(), m_printTimes_Control);
    return true;
}

// Checks the value now in the box, converted to millimetres because the axis limits are in
// millimetres. Without an X origin box there is nothing to check, and the result is true.
bool JobBasicConfig_Control::xOrigin_Check()
{
    if (!m_xOrigin_Control)
        return true;
    const float x_mm = GeneralUnitHelper::CurrentUnitValue_2_Millimeter(
        StaticHelper_QT::doubleSpinBox_2_float(m_xOrigin_Control, 0.0f));
    const SAxisCommon_X& axis = GC_Helper::AxisParam().AxisCommon_x();
    // The start position is the origin plus the axis distance, and reaching the minimum exactly is
    // allowed. With a distance of 20 and a minimum of 50, an origin of 29 gives 49 and fails,
    // while 30 gives 50 and passes.
    const bool valid = !(x_mm + axis.xDistance_mm < axis.xMinOriginPos_mm);
    m_xOrigin_Control->setStyleSheet(valid ? QStringLiteral("QDoubleSpinBox{ background-color: white;}")
                                           : QStringLiteral("QDoubleSpinBox{ background-color: red;}"));
    return valid;
}

bool JobBasicConfig_Control::m_findGlobalOrigin_Y_Control_toggled()
{
    KLOG_SCOPE();
    JobInformation* info = JobInformation_get();
    if (info == nullptr)
        return false;
    // The setter takes a whole record, so the current one is copied first; otherwise the other
    // common settings would fall back to defaults.
    SCommonJobInfo common = info->CommonJobInfo();
    common.find_global_origin_y = StaticHelper_QT::checkBox_2_bool(m_findGlobalOrigin_Y_Control);
    info->CommonJobInfo(common);
    Belcaster::Serialize_JobInformation().Serialize();
    return true;
}

bool JobBasicConfig_Control::m_findGlobalLimit_Y_Control_toggled()
{
    KLOG_SCOPE();
    JobInformation* info = JobInformation_get();
    if (info == nullptr)
        return false;
    // The copy is taken from the job at the moment of the change, so it includes what the other
    // slots have stored since the page was shown.
    SCommonJobInfo common = info->CommonJobInfo();
    common.find_global_limit_y = StaticHelper_QT::checkBox_2_bool(m_findGlobalLimit_Y_Control);
    info->CommonJobInfo(common);
    Belcaster::Serialize_JobInformation().Serialize();
    return true;
}

bool JobBasicConfig_Control::m_xOrigin_Control_valueChanged()
{
    KLOG_SCOPE();
    JobInformation* info = JobInformation_get();
    if (info == nullptr)
        return false;
    // Shown red and not stored: the operator corrects it.
    if (!xOrigin_Check())
        return false;
    SCommonJobInfo common = info->CommonJobInfo();
    // Until an entry passes the check, the record keeps the last accepted origin. With a distance
    // of 20 and a minimum of 50, entering 25 leaves the record as it is and 35 replaces it.
    common.X_Origin = GeneralUnitHelper::CurrentUnitValue_2_Millimeter(
        StaticHelper_QT::doubleSpinBox_2_float(m_xOrigin_Control, 0.0f));
    info->CommonJobInfo(common);
    Belcaster::Serialize_JobInformation().Serialize();
    return true;
}

bool JobBasicConfig_Control::m_yOrigin_Control_valueChanged()
{
    KLOG_SCOPE();
    JobInformation* info = JobInformation_get();
    if (info == nullptr)
        return false;
    SCommonJobInfo common = info->CommonJobInfo();
    common.Y_Origin = GeneralUnitHelper::CurrentUnitValue_2_Millimeter(
        StaticHelper_QT::doubleSpinBox_2_float(m_yOrigin_Control, 0.0f));
    info->CommonJobInfo(common);
    // The job's record already holds the new origin at this point. A failed save is reported to
    // the operator, and the value in memory is not rolled back.
    if (!Belcaster::Serialize_JobInformation().Serialize())
    {
        KLOG(Error) << "failure";
        TolvUIHelper::MsgBox_Failure(this);
        return false;
    }
    return true;
}

bool JobBasicConfig_Control::m_stepMotor_Control_currentTextChanged()
{
    KLOG_SCOPE();
    JobInformation* info = JobInformation_get();
    if (info == nullptr)
        return false;
    SCommonJobInfo common = info->CommonJobInfo();
    // The signal reports a text, but the record holds a motor id, so the slot takes a number from
    // the box and casts it. JobElement_set makes the opposite cast when it shows the job.
    common.StepMotor = static_cast<EMotorId>(StaticHelper_QT::comboBox_2_int32(m_stepMotor_Control, 0));
    info->CommonJobInfo(common);
    Belcaster::Serialize_JobInformation().Serialize();
    return true;
}

bool JobBasicConfig_Control::m_printTimes_Control_valueChanged()
{
    KLOG_SCOPE();
    JobInformation* info = JobInformation_get();
    if (info == nullptr)
        return false;
    info->PrintTimes(StaticHelper_QT::spinBox_2_int32(m_printTimes_Control, 1));
    // The only setting on this page announced through the job, and only after the new count is
    // set, so listeners can read it. The job pointer needs no test here, because
    // JobInformation_get returns a record only when a job is bound.
    m_job->invoke_DataChanged();
    Belcaster::Serialize_JobInformation().Serialize();
    return true;
}
