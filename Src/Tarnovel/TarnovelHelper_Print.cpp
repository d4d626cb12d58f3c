// The motion API's band printing, pause, cancel and simulated print.
#include <memory>

#include "CCustomBoostLog.h"
#include "CPrint_Band.h"
#include "CPrint_Pause.h"
#include "CSimulatePrint.h"
#include "CTarnovel_Global.h"
#include "Tarnovel.h"
#include "TarnovelHelper.h"

bool TarnovelHelper::PrintOneBand(bool async, const CPrint_Band::SInParam& input, const SBandInfo_PrintData& band)
{
    KLOG_SCOPE();
    auto procedure = std::make_shared<CPrint_Band>();
    if (!procedure->Create(input, band))
    {
        KLOG(Error) << "failure";
        return false;
    }
    CustomThreadBaseHelper::Run(procedure, async);
    // Asynchronous: the band's outcome is not known yet.
    return async || procedure->CustomSuccess_Get();
}

bool TarnovelHelper::Print_Pause(bool async, bool flag)
{
    KLOG_SCOPE();
    auto procedure = std::make_shared<CPrint_Pause>();
    if (!procedure->Create(flag))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return CustomThreadBaseHelper::Run(procedure, async);
}

bool TarnovelHelper::Print_Cancel(bool async, bool flag)
{
    KLOG_SCOPE();
    auto procedure = std::make_shared<CPrint_Cancel>();
    if (!procedure->Create(flag))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return CustomThreadBaseHelper::Run(procedure, async);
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
    if (global->SimulatePrint_Get() != nullptr)
    {
        KLOG(Error) << "failure";
        return false;
    }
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
    if (running->StopAndWaitExit(wait_ms))
    {
        delete running;
        global->SimulatePrint_Set(nullptr);
    }
    return true;
}
