#include "PwcMoveWiper_Control.h"

#include <QSpinBox>

#include <cmath>
#include <limits>

#include "CCustomBoostLog.h"
#include "LumbrelText.h"
#include "PWCParam_Steps.h"

PwcMoveWiper_Control::PwcMoveWiper_Control(QWidget* parent, Qt::WindowFlags flags)
    : PwcValue_Editor(parent, flags, EPwcOperationType::Move_Wiper, LumbrelText::Text(107) + QStringLiteral("(pulse)"),
                      std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), 0)
{
}

bool PwcMoveWiper_Control::Param_Get(PWCParam_Base* record)
{
    KLOG_SCOPE();
    auto* move = dynamic_cast<PWCParam_Move_Wiper*>(record);
    if (move == nullptr)
    {
        KLOG(Error) << "failure: not a wiper move";
        return false;
    }
    move->m_distance_pulse = static_cast<float>(m_value_Control->value());
    return true;
}

bool PwcMoveWiper_Control::Param_Set(const PWCParam_Base* record)
{
    KLOG_SCOPE();
    const auto* move = dynamic_cast<const PWCParam_Move_Wiper*>(record);
    if (move == nullptr)
    {
        KLOG(Error) << "failure: not a wiper move";
        return false;
    }
    // Converting a float beyond the int range is undefined: clamp first (a stored NaN shows 0).
    const double distance = std::trunc(static_cast<double>(move->distance_pulse()));
    int32_t shown = 0;
    if (distance >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        shown = std::numeric_limits<int32_t>::max();
    else if (distance <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        shown = std::numeric_limits<int32_t>::min();
    else if (!std::isnan(distance))
        shown = static_cast<int32_t>(distance);
    m_value_Control->setValue(shown);
    return true;
}
