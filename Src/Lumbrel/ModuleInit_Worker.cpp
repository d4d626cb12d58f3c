/*
 * Starts the library stack and stores the outcome before finished is emitted, on success and
 * failure alike.
 */
#include "ModuleInit_Worker.h"

#include "CCustomBoostLog.h"
#include "DLLP_Helper.h"

void ModuleInit_Worker::process()
{
    KLOG_SCOPE();
    const bool success = DLLP_Helper::Initialize(m_param);
    if (!success)
        KLOG(Error) << "failure";
    m_success = success;
    emit finished();
}
