/*
 * Edits the motor and direction of a continuous move through two combo boxes. Each item carries
 * its enum value as a number beside the display name. Param_Get turns the selected numbers back
 * into enum values, and Param_Set looks up the items by those numbers, so records do not depend on
 * the wording shown.
 */
#include "PwcMoveContinue_Control.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include "CCustomBoostLog.h"
#include "EDirectionGeneral.h"
#include "EMotorId.h"
#include "EnumHelper.h"
#include "Enum_2_String.h"
#include "LumbrelText.h"
#include "PWCParam_Steps.h"
#include "StaticHelper_QT.h"

PwcMoveContinue_Control::PwcMoveContinue_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    m_motorId_Label = new QLabel(LumbrelText::Join({267, 433}), this);
    // Adding the first item to an empty box makes it current, so a new editor starts on X and,
    // below, on Positive.
    m_motorId_Control = new QComboBox(this);
    // Z and Y2 do not move continuously in a cleaning step.
    for (const EMotorId motor : {EMotorId::X, EMotorId::Y, EMotorId::Tray, EMotorId::Wiper})
        m_motorId_Control->addItem(QString::fromStdWString(EnumHelper::Enum2WString_Eng(motor)),
                                   static_cast<int>(motor));
    m_direction_Label = new QLabel(LumbrelText::Text(105), this);
    m_direction_Control = new QComboBox(this);
    for (const EDirectionGeneral direction : {EDirectionGeneral::Positive, EDirectionGeneral::Negative})
        m_direction_Control->addItem(QString::fromStdWString(Enum_2_String::from_EDirectionGeneral(direction)),
                                     static_cast<int>(direction));
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_motorId_Label, 0, 0);
    grid->addWidget(m_motorId_Control, 0, 1);
    grid->addWidget(m_direction_Label, 1, 0);
    grid->addWidget(m_direction_Control, 1, 1);
    setWindowTitle(QString::fromStdWString(Enum_2_String::from_EPWCOperationType(EPwcOperationType::MoveContinue)));
}

bool PwcMoveContinue_Control::Param_Get(PWCParam_Base* record)
{
    KLOG_SCOPE();
    // The cast gives null for a null record as well as for another kind of step; either is refused
    // before a field is written.
    auto* move = dynamic_cast<CPWCParam_MoveContinue*>(record);
    if (move == nullptr)
    {
        KLOG(Error) << "failure: not a continuous move";
        return false;
    }
    // The casts back to the enums rely on the items' user data having been filled from these same
    // enums in the constructor.
    move->m_motorId = static_cast<EMotorId>(StaticHelper_QT::comboBox_2_int32(m_motorId_Control, 0));
    move->m_direction = static_cast<EDirectionGeneral>(StaticHelper_QT::comboBox_2_int32(m_direction_Control, 0));
    return true;
}

bool PwcMoveContinue_Control::Param_Set(const PWCParam_Base* record)
{
    KLOG_SCOPE();
    const auto* move = dynamic_cast<const CPWCParam_MoveContinue*>(record);
    if (move == nullptr)
    {
        KLOG(Error) << "failure: not a continuous move";
        return false;
    }
    // By value rather than by name: a motor number without a name (outside 0 to 6) simply has no item.
    StaticHelper_QT::ComboBox_SetValue_int(m_motorId_Control, static_cast<int>(move->motorId()));
    // Set independently of the motor: a record for Z with the negative direction finds no motor
    // item, yet the direction box still changes to negative.
    StaticHelper_QT::ComboBox_SetValue_int(m_direction_Control, static_cast<int>(move->direction()));
    return true;
}
