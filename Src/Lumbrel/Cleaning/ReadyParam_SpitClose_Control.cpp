#include "ReadyParam_SpitClose_Control.h"

#include <QGridLayout>

#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_BasicConfig.h"
#include "GC_Helper.h"
#include "PWCParam_Tray_Pos_Control.h"
#include "PWCParam_Z_Pos_Control.h"

ReadyParam_SpitClose_Control::ReadyParam_SpitClose_Control(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    const CSerialize_AxisParam& axes = GC_Helper::AxisParam();
    if (axes.AxisCommon_z().zEnable)
    {
        m_readyParam_Z_Control = new PWCParam_Z_Pos_Control(this);
        connect(m_readyParam_Z_Control, &PWCParam_Z_Pos_Control::UIData_Changed, this,
                &ReadyParam_SpitClose_Control::Invoke_UIData_Changed);
    }
    if (axes.AxisCommon_tray().motor_exist)
    {
        m_readyParam_Tray_Control = new PWCParam_Tray_Pos_Control(this);
        connect(m_readyParam_Tray_Control, &PWCParam_Tray_Pos_Control::UIData_Changed, this,
                &ReadyParam_SpitClose_Control::Invoke_UIData_Changed);
    }
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(4);
    if (m_readyParam_Tray_Control != nullptr)
        grid->addWidget(m_readyParam_Tray_Control, grid->rowCount(), 0);
    if (m_readyParam_Z_Control != nullptr)
        grid->addWidget(m_readyParam_Z_Control, grid->rowCount(), 0);
}

void ReadyParam_SpitClose_Control::Invoke_UIData_Changed()
{
    emit UIData_Changed();
}

bool ReadyParam_SpitClose_Control::DataParam_Get(PWCParam_Ready_SpitClose& record)
{
    KLOG_SCOPE();
    if (m_readyParam_Tray_Control != nullptr && !m_readyParam_Tray_Control->DataParam_Get(record.m_tray))
    {
        KLOG(Error) << "failure: PWCParam_Tray_Pos_Control::DataParam_Get";
        return false;
    }
    if (m_readyParam_Z_Control != nullptr && !m_readyParam_Z_Control->DataParam_Get(record.m_z))
    {
        KLOG(Error) << "failure: PWCParam_Z_Pos_Control::DataParam_Get";
        return false;
    }
    return true;
}

bool ReadyParam_SpitClose_Control::DataParam_Set(const PWCParam_Ready_SpitClose& record)
{
    KLOG_SCOPE();
    if (m_readyParam_Tray_Control != nullptr && !m_readyParam_Tray_Control->DataParam_Set(record.pwcParam_Tray_Pos()))
    {
        KLOG(Error) << "failure: PWCParam_Tray_Pos_Control::DataParam_Set";
        return false;
    }
    if (m_readyParam_Z_Control != nullptr && !m_readyParam_Z_Control->DataParam_Set(record.pwcParam_Z_Pos()))
    {
        KLOG(Error) << "failure: PWCParam_Z_Pos_Control::DataParam_Set";
        return false;
    }
    return true;
}
