/*
 * Wraps one labelled combo box of cleaning procedures and passes a change of its text on as a
 * data-changed run-action. The index goes in and out through the StaticHelper_QT conversions, so
 * the owning page needs no access to the combo box.
 */
#include "AutoClean_Clean_Control.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include "CCustomBoostLog.h"
#include "StaticHelper_QT.h"

AutoClean_Clean_Control::AutoClean_Clean_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    KLOG_SCOPE();
    if (!Info_AutoClean_Clean::DisplayData_get(m_displayData))
    {
        KLOG(Error) << "failure: Info_AutoClean_Clean::DisplayData_get";
        return;
    }
    m_label = StaticHelper_QT::label_create(m_displayData.cleanListText, this);
    m_mode_Control = StaticHelper_QT::comboBox_create(m_displayData.cleanLists, this);
    // Connected after the list is handed to comboBox_create, so filling the box there is not
    // reported as a change made by the user.
    connect(m_mode_Control, &QComboBox::currentTextChanged, this,
            &AutoClean_Clean_Control::m_mode_Control_currentTextChanged);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_label, 0, 0);
    grid->addWidget(m_mode_Control, 0, 1);
}

int AutoClean_Clean_Control::SubItemIndex_Get() const
{
    return StaticHelper_QT::comboBox_2_int32(m_mode_Control, 0);
}

void AutoClean_Clean_Control::SubItemIndex_Set(int index)
{
    StaticHelper_QT::int32_2_comboBox(index, m_mode_Control);
}

bool AutoClean_Clean_Control::m_mode_Control_currentTextChanged()
{
    return invoke_RunAction(EActionType_DataChanged);
}
