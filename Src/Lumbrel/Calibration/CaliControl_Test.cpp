#include "CaliControl_Test.h"

#include <QGridLayout>

#include "ApplyPrintButtonControl.h"
#include "TolvUIHelper.h"

CaliControl_Test::CaliControl_Test(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    m_applyPrintButtonControl = new ApplyPrintButtonControl(this);
    m_applyPrintButtonControl->Initialize(false, true, false);
    connect(m_applyPrintButtonControl, &ApplyPrintButtonControl::clicked_Print, this,
            &CaliControl_Test::m_applyPrintButtonControl_clicked_Print);
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_applyPrintButtonControl, 0, 0);
}

CaliControl_Test::~CaliControl_Test() = default;

void CaliControl_Test::m_applyPrintButtonControl_clicked_Print()
{
    // Refused while the printer is not Ready or something waits in the queue.
    if (!TolvUIHelper::Print_Pattern_Test())
        TolvUIHelper::MsgBox_Failure(this);
}
