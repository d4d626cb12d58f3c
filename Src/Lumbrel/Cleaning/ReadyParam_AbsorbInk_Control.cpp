/*
 * Edits the ink absorbing of the ready state. Changes of the controls meet in On_UIData_Changed,
 * which emits UIData_Changed and then brings the enabled states into line with the switch.
 * DataParam_Get collects the controls into a record and DataParam_Set shows one without emitting.
 * If the display data cannot be read no control is created, and a null m_enable_CheckBox marks
 * that state for the methods that test it.
 */
#include "ReadyParam_AbsorbInk_Control.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>

#include "CCustomBoostLog.h"
#include "CSerialize_BasicConfig.h"
#include "PwcPurgeInk_Control.h"
#include "StaticHelper_QT.h"

ReadyParam_AbsorbInk_Control::ReadyParam_AbsorbInk_Control(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    if (Initialize_Control())
        Initialize_Layout();
}

bool ReadyParam_AbsorbInk_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_ReadyParam_AbsorbInk::DisplayData_get(m_displayData))
    {
        KLOG(Error) << "failure: Info_ReadyParam_AbsorbInk::DisplayData_get";
        return false;
    }
    // The range is set before the signal is connected, so setting up a box reports no change.
    const auto spinBox = [this](int maximum) {
        auto* box = StaticHelper_QT::spinBox_create(this);
        box->setAlignment(Qt::AlignCenter);
        box->setRange(0, maximum);
        box->setSingleStep(1);
        connect(box, qOverload<int>(&QSpinBox::valueChanged), this, &ReadyParam_AbsorbInk_Control::On_UIData_Changed);
        return box;
    };
    m_enable_CheckBox = StaticHelper_QT::CheckBox_Create(m_displayData.enableText, this);
    connect(m_enable_CheckBox, &QCheckBox::toggled, this, &ReadyParam_AbsorbInk_Control::On_UIData_Changed);
    m_duration_Label = StaticHelper_QT::label_create(m_displayData.durationText, this);
    m_duration_SpinBox = spinBox(999999);
    m_pwcPurgeInk_Control = new PwcPurgeInk_Control(this);
    // The purge part reports by callback instead of a Qt signal of its own, so its changes are
    // turned into this widget's signal here.
    m_pwcPurgeInk_Control->connect_RunAction([this](ISignal_RunAction::EActionType action) {
        if (action == ISignal_RunAction::EActionType_DataChanged)
            On_UIData_Changed();
        return true;
    });
    m_interval_Label = StaticHelper_QT::label_create(m_displayData.intervalText, this);
    m_interval_SpinBox = spinBox(99999);
    // Runs last because it uses the purge and interval controls, which have to exist by then.
    Enable_Apply();
    return true;
}

void ReadyParam_AbsorbInk_Control::Initialize_Layout()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(4);
    int row = 0;
    int column = 0;
    // The same row and column variables run through these calls, so their order is the order on
    // the page.
    StaticHelper_QT::GridLayout_AddWidget(grid, m_enable_CheckBox, row, column, 2, 1, 2);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_duration_Label, row, column, 2);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_duration_SpinBox, row, column, 2);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_pwcPurgeInk_Control, row, column, 2, 1, 2);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_interval_Label, row, column, 2);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_interval_SpinBox, row, column, 2);
    grid->setColumnStretch(1, 1);
}

void ReadyParam_AbsorbInk_Control::Enable_Apply()
{
    const bool enabled = m_enable_CheckBox->isChecked();
    m_pwcPurgeInk_Control->setEnabled(enabled);
    m_interval_Label->setEnabled(enabled);
    m_interval_SpinBox->setEnabled(enabled);
}

bool ReadyParam_AbsorbInk_Control::On_UIData_Changed()
{
    // The signal goes out first, so directly connected receivers can rely on the new values but
    // still see the old enabled states.
    emit UIData_Changed();
    if (m_enable_CheckBox != nullptr)
        Enable_Apply();
    return true;
}

bool ReadyParam_AbsorbInk_Control::DataParam_Get(PWCParam_Ready_AbsorbInk& record)
{
    KLOG_SCOPE();
    if (m_enable_CheckBox == nullptr)
    {
        KLOG(Error) << "failure: the page has no controls";
        return false;
    }
    // The units go into a local record first, so a failure here leaves the caller's record
    // untouched.
    CPWCParam_PurgeInk purge;
    if (!m_pwcPurgeInk_Control->Param_Get(&purge))
    {
        KLOG(Error) << "failure: PwcPurgeInk_Control::Param_Get";
        return false;
    }
    record.m_enable = StaticHelper_QT::checkBox_2_bool(m_enable_CheckBox);
    record.m_interval_s = StaticHelper_QT::spinBox_2_int32(m_interval_SpinBox, 0);
    record.m_purge = purge;
    record.m_duration_ms = StaticHelper_QT::spinBox_2_int32(m_duration_SpinBox, 0);
    return true;
}

bool ReadyParam_AbsorbInk_Control::DataParam_Set(const PWCParam_Ready_AbsorbInk& record)
{
    KLOG_SCOPE();
    if (m_enable_CheckBox == nullptr)
    {
        KLOG(Error) << "failure: the page has no controls";
        return false;
    }
    {
        // The blockers last to the end of this block and then put the earlier state back. Without
        // them a receiver of UIData_Changed could read the page while it is half filled.
        const QSignalBlocker enableBlock(m_enable_CheckBox);
        const QSignalBlocker intervalBlock(m_interval_SpinBox);
        const QSignalBlocker durationBlock(m_duration_SpinBox);
        StaticHelper_QT::bool_2_checkBox(record.enable(), m_enable_CheckBox);
        StaticHelper_QT::int32_2_spinBox(record.interval_s(), m_interval_SpinBox);
        StaticHelper_QT::int32_2_spinBox(record.duration_ms(), m_duration_SpinBox);
    }
    // The blocked switch did not run the slot, so the enabled states are set directly.
    Enable_Apply();
    // Needs no blocker here, as the purge part blocks its own check boxes while showing.
    if (!m_pwcPurgeInk_Control->Param_Set(&record.pwcParam_PurgeInk()))
    {
        KLOG(Error) << "failure: PwcPurgeInk_Control::Param_Set";
        return false;
    }
    return true;
}
