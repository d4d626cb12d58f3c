/*
 * Edits one job's print region through a check box and four length boxes, converting between
 * millimetres in the job and the operator's unit on the page. Initialize builds the controls, lays
 * them out and then loads the job, so the boxes exist before JobElement_set fills them. From then
 * on a change of the check box or of a length box runs On_UIData_Changed, which reads the whole
 * page, clamps it, stores it in the job, announces it and saves the job list. The link between
 * both directions is m_job, and without it nothing is stored.
 */
#include "RegionConfig_Control.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>

#include <algorithm>

#include "Belcaster.h"
#include "CCustomBoostLog.h"
#include "GeneralUnitHelper.h"
#include "JobInformation.h"
#include "PrintElement_Job.h"
#include "StaticHelper_QT.h"

RegionConfig_Control::RegionConfig_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {}

RegionConfig_Control::~RegionConfig_Control() = default;

// A failure to build the controls or to load the job is logged but not returned: the result is
// true in either case. The later steps therefore have to cope with controls that are still null.
bool RegionConfig_Control::Initialize(PrintElement_Job* job)
{
    KLOG_SCOPE();
    if (!Initialize_Control())
        KLOG(Error) << "failure";
    Initialize_Layout();
    JobElement_set(job);
    return true;
}

QDoubleSpinBox* RegionConfig_Control::Length_Create()
{
    auto* box = StaticHelper_QT::doubleSpinBox_create(this);
    box->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // The range counts in the operator's unit, not in millimetres. Its minimum of 0 matters,
    // because On_UIData_Changed clamps only against the upper edge of the image.
    box->setRange(0.0, 999999.0);
    box->setDecimals(2);
    connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &RegionConfig_Control::On_UIData_Changed);
    return box;
}

bool RegionConfig_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_RegionConfig::DisplayData_get(m_displayData))
    {
        // Leaving here happens before the first widget is made, so every control pointer stays
        // null together. That is why Initialize_Layout can test the check box alone for all nine.
        KLOG(Error) << "failure";
        return false;
    }
    m_enable_CheckBox = StaticHelper_QT::CheckBox_Create(m_displayData.regionEnableLabel, this);
    connect(m_enable_CheckBox, &QCheckBox::stateChanged, this, &RegionConfig_Control::On_UIData_Changed);
    m_x_Label = StaticHelper_QT::label_create(m_displayData.regionXLabel, this);
    m_x_SpinBox = Length_Create();
    m_y_Label = StaticHelper_QT::label_create(m_displayData.regionYLabel, this);
    m_y_SpinBox = Length_Create();
    m_width_Label = StaticHelper_QT::label_create(m_displayData.regionWidthLabel, this);
    m_width_SpinBox = Length_Create();
    m_height_Label = StaticHelper_QT::label_create(m_displayData.regionHeightLabel, this);
    m_height_SpinBox = Length_Create();
    for (QWidget* widget : {static_cast<QWidget*>(m_x_Label), static_cast<QWidget*>(m_x_SpinBox),
                            static_cast<QWidget*>(m_y_Label), static_cast<QWidget*>(m_y_SpinBox),
                            static_cast<QWidget*>(m_width_Label), static_cast<QWidget*>(m_width_SpinBox),
                            static_cast<QWidget*>(m_height_Label), static_cast<QWidget*>(m_height_SpinBox)})
    {
        // The toggled signal reports changes only, so the starting state is set by hand before the
        // connection takes over.
        widget->setEnabled(m_enable_CheckBox->isChecked());
        connect(m_enable_CheckBox, &QCheckBox::toggled, widget, &QWidget::setEnabled);
    }
    return true;
}

bool RegionConfig_Control::Initialize_Layout()
{
    auto* grid = new QGridLayout(this);
    if (m_enable_CheckBox == nullptr)
        return true;
    grid->addWidget(m_enable_CheckBox, 0, 0, 1, 2);
    grid->addWidget(m_x_Label, 1, 0);
    grid->addWidget(m_x_SpinBox, 1, 1);
    grid->addWidget(m_y_Label, 1, 2);
    grid->addWidget(m_y_SpinBox, 1, 3);
    grid->addWidget(m_width_Label, 2, 0);
    grid->addWidget(m_width_SpinBox, 2, 1);
    grid->addWidget(m_height_Label, 2, 2);
    grid->addWidget(m_height_SpinBox, 2, 3);
    return true;
}

void RegionConfig_Control::Rectangle_Enable(bool enable)
{
    for (QWidget* widget : {static_cast<QWidget*>(m_x_Label), static_cast<QWidget*>(m_x_SpinBox),
                            static_cast<QWidget*>(m_y_Label), static_cast<QWidget*>(m_y_SpinBox),
                            static_cast<QWidget*>(m_width_Label), static_cast<QWidget*>(m_width_SpinBox),
                            static_cast<QWidget*>(m_height_Label), static_cast<QWidget*>(m_height_SpinBox)})
        if (widget != nullptr)
            widget->setEnabled(enable);
}

bool RegionConfig_Control::JobElement_set(PrintElement_Job* job)
{
    KLOG_SCOPE();
    // Stored before the check, so passing null detaches the page from its former job and later
    // edits are refused instead of going to that job.
    m_job = job;
    if (m_job == nullptr || !m_job->JobInformation_Get())
    {
        KLOG(Error) << "failure: no job";
        return false;
    }
    const SRegionConfig& region = m_job->JobInformation_Get()->RegionConfig();
    StaticHelper_QT::bool_2_checkBox(region.Enable, m_enable_CheckBox);
    StaticHelper_QT::float_2_doubleSpinBox(GeneralUnitHelper::Millimeter_2_CurrentUnitValue(region.X_mm), m_x_SpinBox);
    StaticHelper_QT::float_2_doubleSpinBox(GeneralUnitHelper::Millimeter_2_CurrentUnitValue(region.Y_mm), m_y_SpinBox);
    StaticHelper_QT::float_2_doubleSpinBox(GeneralUnitHelper::Millimeter_2_CurrentUnitValue(region.Width_mm), m_width_SpinBox);
    StaticHelper_QT::float_2_doubleSpinBox(GeneralUnitHelper::Millimeter_2_CurrentUnitValue(region.Height_mm), m_height_SpinBox);
    // If the new job has the same Enable as the one shown before, the check box does not toggle
    // and the connections made in Initialize_Control stay silent, so the state is set directly.
    Rectangle_Enable(region.Enable);
    return true;
}

bool RegionConfig_Control::On_UIData_Changed()
{
    KLOG_SCOPE();
    if (m_job == nullptr || !m_job->JobInformation_Get())
    {
        KLOG(Error) << "failure: no job to store the region into";
        return false;
    }
    JobInformation& info = *m_job->JobInformation_Get();
    const float imageWidth = info.Width_mm_Get();
    const float imageHeight = info.Height_mm_Get();
    const auto mm = [](QDoubleSpinBox* box) {
        return GeneralUnitHelper::CurrentUnitValue_2_Millimeter(StaticHelper_QT::doubleSpinBox_2_float(box, 0.0f));
    };
    // A complete region is built from the page each time, so the rectangle is stored even while
    // the check box is off.
    SRegionConfig region;
    region.Enable = StaticHelper_QT::checkBox_2_bool(m_enable_CheckBox);
    // Each position must be clamped before its size, since the size may only use what is left
    // beyond it. With an image 1000 mm wide, X 800 and width 500 give X 800 and width min(200,
    // 500) = 200; X 1200 becomes 1000 and leaves a width of 0.
    region.X_mm = std::min(imageWidth, mm(m_x_SpinBox));
    region.Width_mm = std::min(imageWidth - region.X_mm, mm(m_width_SpinBox));
    region.Y_mm = std::min(imageHeight, mm(m_y_SpinBox));
    region.Height_mm = std::min(imageHeight - region.Y_mm, mm(m_height_SpinBox));
    if (!info.RegionConfig(region))
    {
        KLOG(Error) << "failure: the job refused the region";
        return false;
    }
    // Announced only once the job has accepted the region, and before the save. If the save then
    // fails, the result is false although the job in memory already holds the new region.
    m_job->invoke_DataChanged();
    if (!Belcaster::Serialize_JobInformation().Serialize())
    {
        KLOG(Error) << "failure: the job list was not saved";
        return false;
    }
    return true;
}
