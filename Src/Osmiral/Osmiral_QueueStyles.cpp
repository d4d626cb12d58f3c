#include "Osmiral_Global.h"

#include "CCustomBoostLog.h"
#include "PrintQueueManager_Base.h"

std::unique_ptr<PrintQueueManager_Base> Osmiral_Global::QueueThread_ByStyle(int32_t printerStyle)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: no queue thread class for the printer style " << printerStyle;
    return nullptr;
}
