#pragma once
// Starts the library stack on the start-up thread: process() runs DLLP_Helper::Initialize with the
// copied start parameter, keeps the result and signals finished.
#include <QObject>

#include "SDLLP_Param.h"

class ModuleInit_Worker : public QObject
{
    Q_OBJECT

public:
    ModuleInit_Worker() = default;
    // Written before the thread starts.
    void Param_Set(const SDLLP_Param& param) { m_param = param; }
    // Written before finished; read after the thread has ended.
    bool Success_Get() const { return m_success; }

public slots:
    void process();

signals:
    void finished();

private:
    SDLLP_Param m_param{};
    bool m_success = false;
};
