#include "CaliControl_CheckNozzle.h"

#include "CaliControl_CheckNozzle_Setting.h"
#include "CaliSection_Tabs.h"
#include "Cali_CheckNozzle_Print_Control.h"

CaliControl_CheckNozzle::CaliControl_CheckNozzle(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    m_print = new Cali_CheckNozzle_Print_Control(this, Qt::WindowFlags());
    m_setting = new CaliControl_CheckNozzle_Setting(this, Qt::WindowFlags());
    m_tabWidget = CaliSection_Tabs::Make(this, m_print, m_setting);
}

CaliControl_CheckNozzle::~CaliControl_CheckNozzle() = default;
