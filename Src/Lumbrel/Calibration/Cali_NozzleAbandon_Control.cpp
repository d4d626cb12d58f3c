/*
 * Builds the print tab and the setting tab as children of this widget and puts both into one tab
 * widget; Qt's parent ownership frees them, so nothing is deleted here.
 */
#include "Cali_NozzleAbandon_Control.h"

#include "CaliSection_Tabs.h"
#include "Cali_NozzleAbandon_Print_Control.h"
#include "Cali_NozzleAbandon_Setting_Control.h"

Cali_NozzleAbandon_Control::Cali_NozzleAbandon_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    m_print = new Cali_NozzleAbandon_Print_Control(this, Qt::WindowFlags());
    m_setting = new Cali_NozzleAbandon_Setting_Control(this, Qt::WindowFlags());
    m_tabWidget = CaliSection_Tabs::Make(this, m_print, m_setting);
}

Cali_NozzleAbandon_Control::~Cali_NozzleAbandon_Control() = default;
