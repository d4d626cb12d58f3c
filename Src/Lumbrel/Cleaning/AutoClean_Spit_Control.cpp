/*
 * Hosts the spit step editor without margins and relays between it and the owning page. Records
 * pass straight through to the editor, and its data-changed action is raised again as this
 * widget's own; other actions stop here.
 */
#include "AutoClean_Spit_Control.h"

#include <QGridLayout>

#include "PWCParam_Spit_Control.h"

AutoClean_Spit_Control::AutoClean_Spit_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    m_pwcParam_Spit_Control = new PWCParam_Spit_Control(this);
    m_pwcParam_Spit_Control->connect_RunAction([this](EActionType action) {
        if (action == EActionType_DataChanged)
            invoke_RunAction(EActionType_DataChanged);
        return true;
    });
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(m_pwcParam_Spit_Control, 0, 0);
}

// The editor writes into the caller's record, so the caller fills it with the stored step first,
// as Values_Get does.
bool AutoClean_Spit_Control::Param_Get(PWCParam_Base* record)
{
    return m_pwcParam_Spit_Control->Param_Get(record);
}

bool AutoClean_Spit_Control::Param_Set(const PWCParam_Base* record)
{
    return m_pwcParam_Spit_Control->Param_Set(record);
}
