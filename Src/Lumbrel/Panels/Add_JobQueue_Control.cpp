/*
 * Asks for a loop count and hands it out through a signal. Open checks the printer, the job list
 * and the queue, then shows the dialog and returns it without waiting for an answer. The count
 * reaches the caller only through signal_Add_JobQueue.
 */
#include "Add_JobQueue_Control.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "EFallowmere.h"
#include "LumbrelText.h"
#include "Osmiral.h"
#include "PageRules.h"
#include "PS_Helper.h"
#include "PrintElementManager.h"
#include "PrintQueueManager_Base.h"
#include "StaticHelper_QT.h"
#include "TolvUIHelper.h"

Add_JobQueue_Control::Add_JobQueue_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    // The controls have to exist before the grid takes them in.
    Initialize_Control();
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_loopCount_Label, 0, 0);
    grid->addWidget(m_loopCount_SpinBox, 0, 1);
    grid->addWidget(m_print_Button, 1, 0, 1, 2, Qt::AlignRight);
}

Add_JobQueue_Control::~Add_JobQueue_Control() = default;

Add_JobQueue_Control* Add_JobQueue_Control::Open(QWidget* mainWindow)
{
    if (PS_Helper::Fallowmere_Get() != EFallowmere::Ready ||
        Osmiral::PrintElementManager_get().PrintElement_list().empty() ||
        Osmiral::PrintQueueManager_get().PrintElement_Exist(0))
    {
        TolvUIHelper::MsgBox_Failure(mainWindow);
        return nullptr;
    }
    auto* dialog = new Add_JobQueue_Control(mainWindow);
    // Window_Open only shows the dialog and does not wait, so the caller can connect
    // signal_Add_JobQueue before a click is handled.
    PageRules::Window_Open(dialog, mainWindow);
    return dialog;
}

void Add_JobQueue_Control::Initialize_Control()
{
    m_loopCount_Label = new QLabel(LumbrelText::Join({238, 81}), this);
    m_loopCount_SpinBox = StaticHelper_QT::spinBox_create(this);
    m_loopCount_SpinBox->setObjectName(QStringLiteral("Add_JobQueue_Control_LoopCount"));
    m_loopCount_SpinBox->setRange(1, 10000);
    m_loopCount_SpinBox->setAlignment(Qt::AlignCenter);
    m_loopCount_SpinBox->setValue(m_loopCount_SpinBox->minimum());
    m_print_Button = new QPushButton(LumbrelText::Text(329), this);
    m_print_Button->setObjectName(QStringLiteral("Add_JobQueue_Control_Print"));
    connect(m_print_Button, &QPushButton::clicked, this, &Add_JobQueue_Control::m_print_Button_clicked);
}

void Add_JobQueue_Control::m_print_Button_clicked()
{
    // The count goes out before close(), which starts the deletion of a dialog made by Open.
    emit signal_Add_JobQueue(m_loopCount_SpinBox->value());
    close();
}
