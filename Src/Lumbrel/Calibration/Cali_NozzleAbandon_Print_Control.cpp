/*
 * Fills the page with one centred button whose click asks the shared print queue for the
 * nozzle-abandon pattern.
 */
#include "Cali_NozzleAbandon_Print_Control.h"

#include <QGridLayout>
#include <QPushButton>

#include "CCustomBoostLog.h"
#include "EPrintType.h"
#include "Osmiral.h"
#include "PrintQueueManager_Base.h"
#include "StaticHelper_QT.h"

Cali_NozzleAbandon_Print_Control::Cali_NozzleAbandon_Print_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    Initialize_Control();
}

Cali_NozzleAbandon_Print_Control::~Cali_NozzleAbandon_Print_Control() = default;

void Cali_NozzleAbandon_Print_Control::Initialize_Control()
{
    KLOG_SCOPE();
    auto* grid = new QGridLayout(this);
    // Without display data the page keeps its empty grid and m_print_Button stays null, so callers
    // of PrintButton() have to expect null.
    if (!Info_Cali_NozzleAbandon_Print::DisplayData_get(m_displayData))
    {
        KLOG(Error) << "failure";
        return;
    }
    m_print_Button = StaticHelper_QT::button_create(m_displayData.buttonText, this);
    connect(m_print_Button, &QPushButton::clicked, this, &Cali_NozzleAbandon_Print_Control::m_print_Button_clicked);
    grid->addWidget(m_print_Button, 0, 0, Qt::AlignCenter);
}

// The queue's answer is not passed on: a refused click leaves this page unchanged.
void Cali_NozzleAbandon_Print_Control::m_print_Button_clicked()
{
    // The queue refuses it unless the printer is Ready and nothing waits; it logs that itself.
    Osmiral::PrintQueueManager_get().PrintPattern(EPrintType::Pattern_NozzleAbandon);
}
