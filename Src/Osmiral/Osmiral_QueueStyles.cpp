#include "Osmiral_Global.h"

#include "PrintQueueManager_Lo2.h"
#include "PrintQueueManager_Lo3.h"
#include "PrintQueueManager_Ve1.h"
#include "PrintQueueManager_Ve6.h"
#include "PrintQueueManager_Ve82.h"

std::unique_ptr<PrintQueueManager_Base> Osmiral_Global::QueueThread_ByStyle(int32_t printerStyle)
{
    // EPrinterStyle: 6 Ve06, 11 Ve82, 14 Lo02, 15 Lo03; every other value (None, outside the enum) the
    // default thread.
    switch (printerStyle)
    {
    case 6: return std::make_unique<PrintQueueManager_Ve6>();
    case 11: return std::make_unique<PrintQueueManager_Ve82>();
    case 14: return std::make_unique<PrintQueueManager_Lo2>();
    case 15: return std::make_unique<PrintQueueManager_Lo3>();
    default: return std::make_unique<PrintQueueManager_Ve1>();
    }
}
