/*
 * One slot carries the capture through a job: Start fills it, and Stop joins the thread but leaves
 * the pointer set, so a later Start has to free the old object.
 */
#include "SendPrintCmd_VeCapture.h"

#include "BandInfo_Base.h"
#include "CCustomBoostLog.h"
#include "CPrintParamGlobal.h"
#include "CTiberonClock.h"
#include "CapturePrintStartSignal.h"
#include "EPrintType.h"
#include "Tessaline.h"

namespace ve_capture
{
bool Start(CustomThreadBase*& slot)
{
    // Success with the slot untouched, so an earlier job's capture may still be in it.
    if (Tessaline::PrintParam().PrintType() != EPrintType::Job_Scanning)
        return true;
    KLOG_SCOPE();
    // A slot left from an earlier run of the same sender goes first: only one capture per job.
    if (slot != nullptr)
    {
        // Joined before the delete, since the thread runs on this object.
        slot->StopAndWaitExit(CTiberonClock::Infinite);
        delete slot;
        slot = nullptr;
    }
    auto* capture = new CapturePrintStartSignal();
    // Stored before Create, so a failed start leaves no unowned object.
    slot = capture;
    if (!capture->Create())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Stop(CustomThreadBase* slot)
{
    if (slot == nullptr)
        return true;
    if (!slot->StopAndWaitExit(CTiberonClock::Infinite))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool FirstRecord_IsBandData(const BandInfo_Base* record)
{
    // A null record fails too and is logged as -1.
    if (record != nullptr && record->type() == EBandInfoType::PrintData)
        return true;
    KLOG_SCOPE();
    KLOG(Error) << "failure: the first record of the job carries no band data (bandInfoType = "
                << (record ? static_cast<int>(record->type()) : -1) << ")";
    return false;
}
} // namespace ve_capture
