// The motion API's band printing, pause, cancel and simulated print.
#include <memory>

#include "CCustomBoostLog.h"
#include "CPrint_Band.h"
#include "CPrint_Pause.h"
#include "CSimulatePrint.h"
#include "CTarnovel_Global.h"
#include "Tarnovel.h"
#include "TarnovelHelper.h"
#include "TarnovelRun.h"

// Written out instead of using Procedure_Run because the sender needs the band's own result,
// CustomSuccess_Get, and not just whether the board was lost.
bool TarnovelHelper::PrintOneBand(bool async, const CPrint_Band::SInParam& input, const SBandInfo_PrintData& band)
{
    KLOG_SCOPE();
    // Noted as false before Create, so that the refused and the asynchronous exits do not leave
    // the outcome of an earlier call behind.
    CMotionThread::SyncRun_Note(false);
    // Shared ownership: this call still reads the procedure after Run, and a detached run can go
    // on after this call has returned.
    auto procedure = std::make_shared<CPrint_Band>();
    if (!procedure->Create(input, band))
    {
        KLOG(Error) << "failure";
        return false;
    }
    CustomThreadBaseHelper::Run(procedure, async);
    if (async)
        return true;  // the band's outcome is not known yet
    // Reached only for a joined run, when the procedure has ended and its results no longer
    // change.
    CMotionThread::SyncRun_Note(procedure->BoardLost());
    return procedure->CustomSuccess_Get();
}

bool TarnovelHelper::Print_Pause(bool async, bool flag)
{
    KLOG_SCOPE();
    // The lambda may capture flag by reference because Procedure_Run calls it before returning,
    // even for an asynchronous run. False covers a refused Create, a failed run step and, for a
    // synchronous call, a lost board.
    if (!tarnovel_run::Procedure_Run<CPrint_Pause>(async, [&](CPrint_Pause& p) { return p.Create(flag); }))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool TarnovelHelper::Print_Cancel(bool async, bool flag)
{
    KLOG_SCOPE();
    if (!tarnovel_run::Procedure_Run<CPrint_Cancel>(async, [&](CPrint_Cancel& p) { return p.Create(flag); }))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool TarnovelHelper::SimulatePrint_Start(bool switchStatus)
{
    KLOG_SCOPE();
    CTarnovel_Global* global = Tarnovel::Global_Get();
    if (global == nullptr)
    {
        KLOG(Error) << "failure: motion library not initialised";
        return false;
    }
    if (CSimulatePrint* running = global->SimulatePrint_Get())
    {
        // A stop request and no waiting: a second start press ends a running simulated print.
        if (running->StopAndWaitExit(0))
        {
            delete running;
            global->SimulatePrint_Set(nullptr);
        }
    }
    // Still registered here means that the zero wait above was too short for the thread to end.
    // Starting another would overwrite the pointer to an object whose thread is still running.
    if (global->SimulatePrint_Get() != nullptr)
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Held by a unique_ptr until it runs, so a failed Create or Start frees it and the registry
    // stays empty.
    auto procedure = std::make_unique<CSimulatePrint>();
    if (!procedure->Create(switchStatus))
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!procedure->Start("Simulate_Print"))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Ownership passes to the registry as a raw pointer, only after Start has succeeded. From here
    // on, the object is deleted by the code that stops it and then clears the entry.
    global->SimulatePrint_Set(procedure.release());
    return true;
}

bool TarnovelHelper::SimulatePrint_Stop(unsigned int wait_ms)
{
    KLOG_SCOPE();
    CTarnovel_Global* global = Tarnovel::Global_Get();
    if (global == nullptr)
        return true;
    CSimulatePrint* running = global->SimulatePrint_Get();
    if (running == nullptr)
        return true;
    // The object may be deleted only once its thread has ended. After a timeout it stays
    // registered, so that a later start or stop can find it and finish the job.
    if (running->StopAndWaitExit(wait_ms))
    {
        delete running;
        global->SimulatePrint_Set(nullptr);
    }
    return true;
}

bool TarnovelHelper::SimulatePrint_Exist()
{
    CTarnovel_Global* global = Tarnovel::Global_Get();
    return global != nullptr && global->SimulatePrint_Get() != nullptr;
}
