#include "ReadyParam_Spit_Control.h"

#include <QGridLayout>

#include "CSerialize_BasicConfig.h"
#include "SpitConfig_Control.h"

ReadyParam_Spit_Control::ReadyParam_Spit_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    m_spitConfig_Control = new SpitConfig_Control(this);
    m_spitConfig_Control->connect_RunAction([this](ISignal_RunAction::EActionType action) {
        if (action == ISignal_RunAction::EActionType_DataChanged)
            emit UIData_Changed();
        return true;
    });
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(8);
    grid->addWidget(m_spitConfig_Control, 0, 0);
}

bool ReadyParam_Spit_Control::DataParam_Get(PWCParam_Ready_Spit& record)
{
    return m_spitConfig_Control->DataParam_Get(record.m_spitParam);
}

bool ReadyParam_Spit_Control::DataParam_Set(const PWCParam_Ready_Spit& record)
{
    return m_spitConfig_Control->DataParam_Set(record.pwcParam_SpitParam());
}
