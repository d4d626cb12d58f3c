/*
 * Edits the ready-state record and saves it on each reported change. Initialize_Control loads the
 * stored record into the spit switch and the two parts. A later change reaches On_UIData_Changed,
 * which merges the controls into a freshly read record, stores it, updates the enabled states and
 * emits UIData_Changed. There is no separate save step, so showing a record must not emit
 * anything. If the display data cannot be read, the window has no controls and saving fails.
 */
#include "ReadyParam_Control.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QVBoxLayout>

#include "CCustomBoostLog.h"
#include "ReadyParam_SpitClose_Control.h"
#include "ReadyParam_SpitOpen_Control.h"
#include "StaticHelper_QT.h"

ReadyParam_Control::ReadyParam_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    if (Initialize_Control())
        Initialize_Layout();
}

bool ReadyParam_Control::Initialize_Control()
{
    KLOG_SCOPE();
    // A second call does nothing, since the controls exist and would otherwise be created twice.
    if (m_enableSpit_CheckBox != nullptr)
        return true;
    if (!Info_ReadyParam::DisplayData_get(m_displayData))
    {
        KLOG(Error) << "failure: Info_ReadyParam::DisplayData_get";
        return false;
    }
    setWindowTitle(QString::fromStdWString(m_displayData.title));
    m_enableSpit_CheckBox = StaticHelper_QT::CheckBox_Create(m_displayData.spitText, this);
    connect(m_enableSpit_CheckBox, &QCheckBox::toggled, this, &ReadyParam_Control::On_UIData_Changed);
    m_readyParam_SpitOpen_Control = new ReadyParam_SpitOpen_Control(this);
    connect(m_readyParam_SpitOpen_Control, &ReadyParam_SpitOpen_Control::UIData_Changed, this,
            &ReadyParam_Control::On_UIData_Changed);
    m_readyParam_SpitClose_Control = new ReadyParam_SpitClose_Control(this);
    connect(m_readyParam_SpitClose_Control, &ReadyParam_SpitClose_Control::UIData_Changed, this,
            &ReadyParam_Control::On_UIData_Changed);

    // Every setter below shows with its signals blocked: loading stores nothing.
    Info_ReadyParam::SCommonData record;
    (void)Info_ReadyParam::CommonData_get(record);
    StaticHelper_QT::bool_2_checkBox(record.enable_spit(), m_enableSpit_CheckBox);
    (void)m_readyParam_SpitOpen_Control->DataParam_Set(record.pwcParam_Ready_SpitOpen(), record.pwcParam_Ready_AbsorbInk());
    (void)m_readyParam_SpitClose_Control->DataParam_Set(record.pwcParam_Ready_SpitClose());
    // The blocked switch did not reach the slot, so the parts get their enabled states here.
    Enable_Apply();
    return true;
}

void ReadyParam_Control::Initialize_Layout()
{
    auto* left = new QVBoxLayout();
    left->setContentsMargins(8, 8, 8, 8);
    left->setSpacing(4);
    left->addWidget(m_enableSpit_CheckBox);
    left->addWidget(m_readyParam_SpitClose_Control);
    left->addStretch(1);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setSpacing(4);
    int row = 0;
    int column = 0;
    StaticHelper_QT::GridLayout_AddLayout(grid, left, row, column, 2, Qt::AlignLeft | Qt::AlignTop);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_readyParam_SpitOpen_Control, row, column, 2);
}

void ReadyParam_Control::Enable_Apply()
{
    // One part is enabled at a time: spit-open with the switch on, spit-close with it off.
    // DataParam_Get still reads the disabled part, so its values are saved too.
    const bool spit = m_enableSpit_CheckBox->isChecked();
    m_readyParam_SpitOpen_Control->setEnabled(spit);
    m_readyParam_SpitClose_Control->setEnabled(!spit);
}

bool ReadyParam_Control::DataParam_Get(CPWCParam_Ready& record)
{
    KLOG_SCOPE();
    if (m_enableSpit_CheckBox == nullptr)
    {
        KLOG(Error) << "failure: the window has no controls";
        return false;
    }
    // The record is filled part by part, so after a failure it may be partly overwritten; the
    // caller must drop it then, as Update_UI_2_ConfigFile does.
    record.m_enable_spit = StaticHelper_QT::checkBox_2_bool(m_enableSpit_CheckBox);
    if (!m_readyParam_SpitOpen_Control->DataParam_Get(record.m_spitOpen, record.m_absorbInk))
    {
        KLOG(Error) << "failure: ReadyParam_SpitOpen_Control::DataParam_Get";
        return false;
    }
    if (!m_readyParam_SpitClose_Control->DataParam_Get(record.m_spitClose))
    {
        KLOG(Error) << "failure: ReadyParam_SpitClose_Control::DataParam_Get";
        return false;
    }
    return true;
}

// Reading the stored record has to come before DataParam_Get; the other way round, the stored
// values would replace what the controls show.
bool ReadyParam_Control::CommonData_get(Info_ReadyParam::SCommonData& data)
{
    KLOG_SCOPE();
    // The stored record first, so that a save keeps what no widget here edits (the carriage spit
    // position, the spit range, the position of an axis this machine lacks).
    if (!Info_ReadyParam::CommonData_get(data) || !DataParam_Get(data))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool ReadyParam_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    Info_ReadyParam::SCommonData record;
    // Storing waits until both the reading and the merging have succeeded, so a failure up to here
    // leaves the stored record as it was.
    if (!CommonData_get(record))
    {
        KLOG(Error) << "failure: CommonData_get";
        return false;
    }
    if (!Info_ReadyParam::CommonData_set(record))
    {
        KLOG(Error) << "failure: Info_ReadyParam::CommonData_set";
        return false;
    }
    return true;
}

bool ReadyParam_Control::On_UIData_Changed()
{
    KLOG_SCOPE();
    // Saving comes before the signal, so a receiver that reads the stored record finds the new
    // values. After a failed save the enabled states stay as they were and no signal is sent.
    if (!Update_UI_2_ConfigFile())
    {
        KLOG(Error) << "failure";
        return false;
    }
    Enable_Apply();
    emit UIData_Changed();
    return true;
}
