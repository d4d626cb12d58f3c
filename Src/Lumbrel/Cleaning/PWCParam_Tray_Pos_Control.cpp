#include "PWCParam_Tray_Pos_Control.h"

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>

#include <limits>

#include "CCustomBoostLog.h"
#include "CSerialize_BasicConfig.h"
#include "PwcPosition_Common.h"
#include "StaticHelper_QT.h"

PWCParam_Tray_Pos_Control::PWCParam_Tray_Pos_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    Info_PWCParam_Tray_Pos::DisplayData_get(m_displayData);
    m_moveStyle_Label = StaticHelper_QT::label_create(m_displayData.positionText, this);
    m_moveStyle_Control = PwcPosition_Common::MoveStyle_Create(m_displayData.moveStyles, this);
    connect(m_moveStyle_Control, &QComboBox::currentTextChanged, this, &PWCParam_Tray_Pos_Control::On_UIData_Changed);
    m_targetPos_Label = StaticHelper_QT::label_create(m_displayData.targetPositionText, this);
    m_targetPos_Control = StaticHelper_QT::spinBox_create(this);
    m_targetPos_Control->setAlignment(Qt::AlignCenter);
    m_targetPos_Control->setRange(0, std::numeric_limits<int32_t>::max());
    m_targetPos_Control->setEnabled(PwcPosition_Common::MoveStyle_Get(m_moveStyle_Control) ==
                                    PwcPosition_Common::TargetPosition);
    connect(m_targetPos_Control, qOverload<int>(&QSpinBox::valueChanged), this,
            &PWCParam_Tray_Pos_Control::On_UIData_Changed);
    PwcPosition_Common::Layout(this, m_moveStyle_Label, m_moveStyle_Control, m_targetPos_Label, m_targetPos_Control);
}

bool PWCParam_Tray_Pos_Control::On_UIData_Changed()
{
    emit UIData_Changed();
    m_targetPos_Control->setEnabled(PwcPosition_Common::MoveStyle_Get(m_moveStyle_Control) ==
                                    PwcPosition_Common::TargetPosition);
    return true;
}

bool PWCParam_Tray_Pos_Control::DataParam_Set(const PWCParam_Tray_Pos& record)
{
    PwcPosition_Common::MoveStyle_Show(m_moveStyle_Control, static_cast<int32_t>(record.moveStyle()));
    StaticHelper_QT::int32_2_spinBox(record.targetPos_pulse(), m_targetPos_Control);
    m_targetPos_Control->setEnabled(static_cast<int32_t>(record.moveStyle()) == PwcPosition_Common::TargetPosition);
    return true;
}

bool PWCParam_Tray_Pos_Control::DataParam_Get(PWCParam_Tray_Pos& record)
{
    record.m_moveStyle = static_cast<EAxisPosition>(PwcPosition_Common::MoveStyle_Get(m_moveStyle_Control));
    record.m_targetPos_pulse = StaticHelper_QT::spinBox_2_int32(m_targetPos_Control, 0);
    return true;
}

bool PWCParam_Tray_Pos_Control::Param_Get(PWCParam_Base*)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: the tray position is no step record";
    return false;
}

bool PWCParam_Tray_Pos_Control::Param_Set(const PWCParam_Base*)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: the tray position is no step record";
    return false;
}
