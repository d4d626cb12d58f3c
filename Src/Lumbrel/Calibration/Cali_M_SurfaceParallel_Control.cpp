/*
 * Keeps the surface-parallelism page and its stored values in step in both directions. A change of
 * speed, resolution or loop count runs On_UIData_Changed, which saves the three inputs and then
 * reloads the page, and the reload brings in the new job width. The reload itself must not look
 * like an edit, so signals are blocked where it sets the spin boxes. Print saves once more before
 * it queues the pattern.
 */
#include "Cali_M_SurfaceParallel_Control.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>

#include "ApplyPrintButtonControl.h"
#include "CCustomBoostLog.h"
#include "Cali_M_Page_Common.h"
#include "EPrintType.h"
#include "Osmiral.h"
#include "PrintQueueManager_Base.h"
#include "StaticHelper_QT.h"

Cali_M_SurfaceParallel_Control::Cali_M_SurfaceParallel_Control(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    Initialize_Control();
    Cali_M_Page_Common::Layout_Rows(this,
                                    {{m_speed_Label, m_speed_Control},
                                     {m_resolution_Label, m_resolution_Control},
                                     {m_loopCount_Label, m_loopCount_Control},
                                     {m_jobWidth_Label, m_jobWidth_Control}},
                                    m_applyPrintButtonControl);
}

Cali_M_SurfaceParallel_Control::~Cali_M_SurfaceParallel_Control() = default;

// Unlike pages that create widgets with stored values, this one creates them with start values,
// connects them and then loads the stored values over them. The load comes last because it writes
// to all four boxes.
bool Cali_M_SurfaceParallel_Control::Initialize_Control()
{
    KLOG_SCOPE();
    Info_Cali_M_SurfaceParallel::DisplayData_get(m_displayData);
    m_speed_Label = StaticHelper_QT::label_create(m_displayData.speedModeLabel, this);
    m_speed_Control = StaticHelper_QT::comboBox_create(m_displayData.speedModeList, this);
    m_resolution_Label = StaticHelper_QT::label_create(m_displayData.xFireResolutionLabel, this);
    m_resolution_Control = StaticHelper_QT::comboBox_create(m_displayData.xFireResolutionList, this);
    m_loopCount_Label = StaticHelper_QT::label_create(m_displayData.loopCountLabel, this);
    // The 1 is only a start value until Update_ConfigFile_2_UI replaces it; the same goes for the
    // width of 0 below.
    m_loopCount_Control = Cali_M_Page_Common::SpinBox_Create(this, 1, 999999, 1);
    m_jobWidth_Label = StaticHelper_QT::label_create(m_displayData.jobWidthLabel, this);
    m_jobWidth_Control = Cali_M_Page_Common::JobWidth_Create(this, 0.0f);
    m_applyPrintButtonControl = Cali_M_Page_Common::PrintButton_Create(this);
    // The three inputs share one slot, since a change to one of them saves the whole set.
    connect(m_speed_Control, &QComboBox::currentTextChanged, this, &Cali_M_SurfaceParallel_Control::On_UIData_Changed);
    connect(m_resolution_Control, &QComboBox::currentTextChanged, this,
            &Cali_M_SurfaceParallel_Control::On_UIData_Changed);
    connect(m_loopCount_Control, qOverload<int>(&QSpinBox::valueChanged), this,
            &Cali_M_SurfaceParallel_Control::On_UIData_Changed);
    connect(m_applyPrintButtonControl, &ApplyPrintButtonControl::clicked_Print, this,
            &Cali_M_SurfaceParallel_Control::m_applyPrintButtonControl_clicked_Print);
    return Update_ConfigFile_2_UI();
}

// Shows the stored values, including the job width, which the operator cannot edit.
bool Cali_M_SurfaceParallel_Control::Update_ConfigFile_2_UI()
{
    Info_Cali_M_SurfaceParallel::SCommonData data;
    Info_Cali_M_SurfaceParallel::CommonData_get(data);
    StaticHelper_QT::ComboBox_SetValue_int(m_speed_Control, data.speedMode);
    StaticHelper_QT::ComboBox_SetValue_int(m_resolution_Control, data.xFireResolution);
    // Without the blocker a changed loop count would emit valueChanged, run On_UIData_Changed and
    // save and reload again from inside this reload. Both blockers last until the method returns
    // and then restore the earlier signal state.
    const QSignalBlocker loopBlocker(m_loopCount_Control);
    m_loopCount_Control->setValue(data.loopCount);
    const QSignalBlocker widthBlocker(m_jobWidth_Control);
    m_jobWidth_Control->setValue(data.jobWidth);
    return true;
}

// Fills in only the three inputs. The job width is left out because the page displays it as a
// result and never supplies it.
bool Cali_M_SurfaceParallel_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    Info_Cali_M_SurfaceParallel::SCommonData data;
    data.speedMode = StaticHelper_QT::comboBox_2_int32(m_speed_Control, 0);
    data.xFireResolution = StaticHelper_QT::comboBox_2_int32(m_resolution_Control, 0);
    data.loopCount = m_loopCount_Control->value();
    if (!Info_Cali_M_SurfaceParallel::CommonData_set(data))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Cali_M_SurfaceParallel_Control::On_UIData_Changed()
{
    KLOG_SCOPE();
    // A failed save returns before the reload, so the operator's entries stay on the page instead
    // of being replaced by the stored ones.
    if (!Update_UI_2_ConfigFile())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return Update_ConfigFile_2_UI();
}

bool Cali_M_SurfaceParallel_Control::m_applyPrintButtonControl_clicked_Print()
{
    KLOG_SCOPE();
    // The || stops at a failed save, so the queue is not called then. A refused save and a refused
    // print end in the same log line and the same false result.
    if (!Update_UI_2_ConfigFile() ||
        !Osmiral::PrintQueueManager_get().PrintPattern(EPrintType::Pattern_SurfaceParallel))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}
