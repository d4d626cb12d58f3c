/*
 * Runs the library start on its own thread while a modal dialog keeps the calling thread's events
 * flowing, then collects the result; the destructor shuts the stack down.
 */
#include "ModuleInit_Procedure.h"

#include <QThread>

#include "CCustomBoostLog.h"
#include "DLLP_Helper.h"
#include "ModuleInit_WaitWidget.h"
#include "ModuleInit_Worker.h"

ModuleInit_Procedure::~ModuleInit_Procedure()
{
    KLOG_SCOPE();
    if (!DLLP_Helper::UnInitialize())
        KLOG(Error) << "failure";
}

bool ModuleInit_Procedure::run(const SDLLP_Param& param)
{
    KLOG_SCOPE();
    auto* thread = new QThread();
    auto* worker = new ModuleInit_Worker();
    worker->Param_Set(param);
    worker->moveToThread(thread);
    QObject::connect(thread, &QThread::started, worker, &ModuleInit_Worker::process);
    QObject::connect(worker, &ModuleInit_Worker::finished, thread, &QThread::quit);

    auto* dialog = new ModuleInit_WaitWidget();
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(QStringLiteral("Tolvar"));
    // The permission first: both reach the dialog in connection order.
    QObject::connect(worker, &ModuleInit_Worker::finished, dialog, &ModuleInit_WaitWidget::Close_Allow);
    QObject::connect(worker, &ModuleInit_Worker::finished, dialog, &QDialog::close);

    thread->start(QThread::InheritPriority);
    dialog->exec(); // deletes the dialog when it returns

    // The thread object belongs to the calling thread, so quit is queued there ahead of the
    // dialog's two slots and has been handled when exec returns. Waiting then guarantees that the
    // worker is idle before it is read and deleted.
    thread->wait();
    const bool success = worker->Success_Get();
    delete worker;
    delete thread;
    return success;
}
