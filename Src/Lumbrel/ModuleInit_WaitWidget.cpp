/*
 * Shows a sweeping progress bar driven by a timer and refuses to close until Close_Allow has been
 * called. The bar measures nothing; both ways out, reject and closeEvent, test the same flag,
 * which is never set back.
 */
#include "ModuleInit_WaitWidget.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

namespace
{
std::function<void(ModuleInit_WaitWidget*)>& WaitWidget_ShownHook()
{
    // One hook shared by all dialogs, constructed on first use.
    static std::function<void(ModuleInit_WaitWidget*)> hook;
    return hook;
}
} // namespace

ModuleInit_WaitWidget::ModuleInit_WaitWidget(QWidget* parent) : QDialog(parent)
{
    auto* layout = new QHBoxLayout(this);
    m_label = new QLabel(QStringLiteral("Progress"), this);
    m_progressBar = new QProgressBar(this);
    m_progressBar->setMinimumWidth(400);
    m_progressBar->setTextVisible(false);
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    layout->addWidget(m_label);
    layout->addWidget(m_progressBar);
    m_timer = new QTimer(this);
    m_timer->setInterval(100);
    connect(m_timer, &QTimer::timeout, this, &ModuleInit_WaitWidget::Tick);
    m_timer->start();
}

ModuleInit_WaitWidget::~ModuleInit_WaitWidget() = default;

void ModuleInit_WaitWidget::Shown_TestHook_Set(std::function<void(ModuleInit_WaitWidget*)> hook)
{
    WaitWidget_ShownHook() = std::move(hook);
}

void ModuleInit_WaitWidget::Tick()
{
    // The bar passes through 101 values, 0 to 100, so at 100 ms a tick one sweep takes about 10
    // seconds.
    if (m_progressBar->value() == m_progressBar->maximum())
        m_progressBar->setValue(m_progressBar->minimum());
    else
        m_progressBar->setValue(m_progressBar->value() + 1);
}

void ModuleInit_WaitWidget::Close_Allow()
{
    m_closeAllowed = true;
}

void ModuleInit_WaitWidget::reject()
{
    // Esc and the close button end here; only the finished start lets the dialog go.
    if (m_closeAllowed)
        QDialog::reject();
}

void ModuleInit_WaitWidget::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A dialog that is hidden and shown again gets another show event, but the hook must run once
    // per dialog.
    if (!m_shownOnce)
    {
        m_shownOnce = true;
        if (WaitWidget_ShownHook())
            WaitWidget_ShownHook()(this);
    }
}

void ModuleInit_WaitWidget::closeEvent(QCloseEvent* event)
{
    if (!m_closeAllowed)
    {
        event->ignore();
        return;
    }
    // The base class closes a visible dialog by calling reject, so the permission has to be set
    // for that path too.
    QDialog::closeEvent(event);
}
