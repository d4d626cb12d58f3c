/*
 * Edits the duration of a wait step: the base class builds the spin box, and Param_Get and
 * Param_Set copy its value to and from the record.
 */
#include "PwcWait_Control.h"

#include <QSpinBox>

#include "CCustomBoostLog.h"
#include "LumbrelText.h"
#include "PWCParam_Steps.h"

PwcWait_Control::PwcWait_Control(QWidget* parent, Qt::WindowFlags flags)
    : PwcValue_Editor(parent, flags, EPwcOperationType::Wait, LumbrelText::Text(465) + QStringLiteral("(ms)"), 0,
                      999999, 1000)
{
}

bool PwcWait_Control::Param_Get(PWCParam_Base* record)
{
    KLOG_SCOPE();
    auto* wait = dynamic_cast<CPWCParam_Wait*>(record);
    if (wait == nullptr)
    {
        KLOG(Error) << "failure: not a wait step";
        return false;
    }
    wait->duration_ms(m_value_Control->value());
    return true;
}

bool PwcWait_Control::Param_Set(const PWCParam_Base* record)
{
    KLOG_SCOPE();
    const auto* wait = dynamic_cast<const CPWCParam_Wait*>(record);
    if (wait == nullptr)
    {
        KLOG(Error) << "failure: not a wait step";
        return false;
    }
    // The spin box clamps to 0 to 999999, so a record of 2000000 ms is shown as 999999, and the
    // next Param_Get writes that value.
    m_value_Control->setValue(wait->duration_ms());
    return true;
}
