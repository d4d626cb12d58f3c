#include "ReadyParam_SpitOpen_Control.h"

#include <QGridLayout>

#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_BasicConfig.h"
#include "GC_Helper.h"
#include "PWCParam_Tray_Pos_Control.h"
#include "PWCParam_Z_Pos_Control.h"
#include "ReadyParam_AbsorbInk_Control.h"
#include "ReadyParam_Spit_Control.h"

ReadyParam_SpitOpen_Control::ReadyParam_SpitOpen_Control(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    const CSerialize_AxisParam& axes = GC_Helper::AxisParam();
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(4);
    m_readyParam_Spit_Control = new ReadyParam_Spit_Control(this);
    connect(m_readyParam_Spit_Control, &ReadyParam_Spit_Control::UIData_Changed, this,
            &ReadyParam_SpitOpen_Control::m_readyParam_Spit_Control_UIData_Changed);
    grid->addWidget(m_readyParam_Spit_Control, grid->rowCount(), 0);
    if (axes.AxisCommon_z().zEnable)
    {
        m_readyParam_Z_Control = new PWCParam_Z_Pos_Control(this);
        connect(m_readyParam_Z_Control, &PWCParam_Z_Pos_Control::UIData_Changed, this,
                &ReadyParam_SpitOpen_Control::m_readyParam_Z_Control_UIData_Changed);
        grid->addWidget(m_readyParam_Z_Control, grid->rowCount(), 0);
    }
    if (axes.AxisCommon_tray().motor_exist)
    {
        m_readyParam_Tray_Control = new PWCParam_Tray_Pos_Control(this);
        connect(m_readyParam_Tray_Control, &PWCParam_Tray_Pos_Control::UIData_Changed, this,
                &ReadyParam_SpitOpen_Control::m_readyParam_Tray_Control_UIData_Changed);
        grid->addWidget(m_readyParam_Tray_Control, grid->rowCount(), 0);
    }
    m_readyParam_AbsorbInk_Control = new ReadyParam_AbsorbInk_Control(this);
    connect(m_readyParam_AbsorbInk_Control, &ReadyParam_AbsorbInk_Control::UIData_Changed, this,
            &ReadyParam_SpitOpen_Control::m_readyParam_AbsorbInk_Control_UIData_Changed);
    grid->addWidget(m_readyParam_AbsorbInk_Control, grid->rowCount(), 0);
    grid->setRowStretch(grid->rowCount(), 1);
}

bool ReadyParam_SpitOpen_Control::m_readyParam_Spit_Control_UIData_Changed()
{
    emit UIData_Changed();
    return true;
}

bool ReadyParam_SpitOpen_Control::m_readyParam_Z_Control_UIData_Changed()
{
    emit UIData_Changed();
    return true;
}

bool ReadyParam_SpitOpen_Control::m_readyParam_Tray_Control_UIData_Changed()
{
    emit UIData_Changed();
    return true;
}

bool ReadyParam_SpitOpen_Control::m_readyParam_AbsorbInk_Control_UIData_Changed()
{
    emit UIData_Changed();
    return true;
}

bool ReadyParam_SpitOpen_Control::DataParam_Get(PWCParam_Ready_SpitOpen& spitOpen, PWCParam_Ready_AbsorbInk& absorbInk)
{
    KLOG_SCOPE();
    if (!m_readyParam_Spit_Control->DataParam_Get(spitOpen.m_spit))
    {
        KLOG(Error) << "failure: ReadyParam_Spit_Control::DataParam_Get";
        return false;
    }
    if (m_readyParam_Tray_Control != nullptr && !m_readyParam_Tray_Control->DataParam_Get(spitOpen.m_tray))
    {
        KLOG(Error) << "failure: PWCParam_Tray_Pos_Control::DataParam_Get";
        return false;
    }
    if (m_readyParam_Z_Control != nullptr && !m_readyParam_Z_Control->DataParam_Get(spitOpen.m_z))
    {
        KLOG(Error) << "failure: PWCParam_Z_Pos_Control::DataParam_Get";
        return false;
    }
    if (!m_readyParam_AbsorbInk_Control->DataParam_Get(absorbInk))
    {
        KLOG(Error) << "failure: ReadyParam_AbsorbInk_Control::DataParam_Get";
        return false;
    }
    return true;
}

bool ReadyParam_SpitOpen_Control::DataParam_Set(const PWCParam_Ready_SpitOpen& spitOpen,
                                                const PWCParam_Ready_AbsorbInk& absorbInk)
{
    KLOG_SCOPE();
    if (!m_readyParam_Spit_Control->DataParam_Set(spitOpen.pwcParam_Ready_Spit()))
    {
        KLOG(Error) << "failure: ReadyParam_Spit_Control::DataParam_Set";
        return false;
    }
    if (m_readyParam_Tray_Control != nullptr && !m_readyParam_Tray_Control->DataParam_Set(spitOpen.pwcParam_Tray_Pos()))
    {
        KLOG(Error) << "failure: PWCParam_Tray_Pos_Control::DataParam_Set";
        return false;
    }
    if (m_readyParam_Z_Control != nullptr && !m_readyParam_Z_Control->DataParam_Set(spitOpen.pwcParam_Z_Pos()))
    {
        KLOG(Error) << "failure: PWCParam_Z_Pos_Control::DataParam_Set";
        return false;
    }
    if (!m_readyParam_AbsorbInk_Control->DataParam_Set(absorbInk))
    {
        KLOG(Error) << "failure: ReadyParam_AbsorbInk_Control::DataParam_Set";
        return false;
    }
    return true;
}
