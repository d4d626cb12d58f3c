/*
 * Turns each edit of the circulation values into a store followed by a parameter update of the
 * circulation process. The widgets' signals meet in one slot that emits DataChanged, and the
 * page's connection to its own signal runs the store. Since every edit passes through that one
 * signal, blocking the page's signals is enough to silence a fill, although the widgets themselves
 * still emit.
 */
#include "WhiteInk_Loop_Control.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>

#include "CCustomBoostLog.h"
#include "GC_Helper.h"
#include "LumbrelText.h"
#include "PWC_Helper.h"
#include "WhiteInk_Loop.h"

WhiteInk_Loop_Control::WhiteInk_Loop_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    connect(this, &WhiteInk_Loop_Control::DataChanged, this, &WhiteInk_Loop_Control::DataChanged_Process);
    m_common.Create(this, LumbrelText::Join({469, 200, 238}), LumbrelText::Join({238, 420}));
    connect(m_common.m_enable_CheckBox, &QCheckBox::toggled, this, &WhiteInk_Loop_Control::Invoke_Event_DataChanged);
    connect(m_common.m_interval_SpinBox, qOverload<int>(&QSpinBox::valueChanged), this,
            &WhiteInk_Loop_Control::Invoke_Event_DataChanged);
    connect(m_common.m_runTime_SpinBox, qOverload<int>(&QSpinBox::valueChanged), this,
            &WhiteInk_Loop_Control::Invoke_Event_DataChanged);
    connect(m_common.m_drive_ComboBox, &QComboBox::currentTextChanged, this,
            &WhiteInk_Loop_Control::Invoke_Event_DataChanged);
}

bool WhiteInk_Loop_Control::Update_ConfigFile_2_UI(const SWhiteInk_loop& record)
{
    // The former state is kept and put back, so a fill made while the page is already blocked does
    // not unblock it early.
    const bool blocked = blockSignals(true);
    m_common.Show(record);
    blockSignals(blocked);
    return true;
}

void WhiteInk_Loop_Control::Invoke_Event_DataChanged()
{
    emit DataChanged();
}

bool WhiteInk_Loop_Control::DataChanged_Process()
{
    KLOG_SCOPE();
    if (!Config_UI_2_File())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool WhiteInk_Loop_Control::Config_UI_2_File()
{
    KLOG_SCOPE();
    SWhiteInk_loop record;
    static_cast<SWhiteInk_Drive&>(record) = m_common.Read();
    if (!GC_Helper::DeviceDrive().WhiteInk_loop_Set(record, true))
    {
        KLOG(Error) << "failure: WhiteInk_loop_Set";
        return false;
    }
    // Reached only after a successful store, so the process is not told to update for values that
    // were refused.
    PWC_Helper::WhiteInkLoop_Process_Get().Param_Update();
    return true;
}
