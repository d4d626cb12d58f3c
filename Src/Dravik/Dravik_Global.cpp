#include "Dravik_Global.h"

#include <atomic>

#include "AutoReportValue_Base.h"
#include "CCustomBoostLog.h"
#include "Communication_Base.h"
#include "DDL_Helper.h"
#include "Fendrake.h"
#include "Gorlestan.h"

namespace
{
std::atomic<Communication_Base*> g_communication{nullptr};
std::atomic<AutoReportValue_Base*> g_autoReport{nullptr};
// The family the last successful Initialize chose; UnInitialize releases that one.
std::atomic<bool> g_packetFamily{true};

Dravik_Global::SLayerCalls Layers_Real()
{
    return {&Gorlestan::Initialize, &Gorlestan::UnInitialize, &DDL_Helper::Initialize, &DDL_Helper::UnInitialize};
}

Dravik_Global::SLayerCalls g_layers = Layers_Real();
} // namespace

Dravik_Global::SLayerCalls& Dravik_Global::Layers()
{
    return g_layers;
}

void Dravik_Global::Layers_Reset()
{
    g_layers = Layers_Real();
}

Communication_Base* Dravik_Global::Communication_Get()
{
    return g_communication.load(std::memory_order_acquire);
}

AutoReportValue_Base* Dravik_Global::AutoReportValue_Get()
{
    return g_autoReport.load(std::memory_order_acquire);
}

bool Dravik_Global::Initialize()
{
    KLOG_SCOPE();
    const SCB_CommonData data = Fendrake::CommonBasic().CommonData();
    if (data.CommunicationType != ECommunicationType::NetWork)
    {
        KLOG(Error) << "failure: communication type " << static_cast<int>(data.CommunicationType)
                    << " needs the USB family, which this build does not have";
        return false;
    }
    if (!g_layers.Gorlestan_Initialize())
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!g_layers.DDL_Initialize(false))
    {
        KLOG(Error) << "failure";
        return false;
    }
    g_packetFamily.store(true);
    g_communication.store(new Communication_Base(), std::memory_order_release);
    g_autoReport.store(new AutoReportValue_Base(), std::memory_order_release);
    return true;
}

bool Dravik_Global::UnInitialize()
{
    KLOG_SCOPE();
    if (g_packetFamily.load())
    {
        if (!g_layers.DDL_UnInitialize())
        {
            KLOG(Error) << "failure";
            return false;
        }
        if (!g_layers.Gorlestan_UnInitialize())
        {
            KLOG(Error) << "failure";
            return false;
        }
    }
    delete g_communication.exchange(nullptr, std::memory_order_acq_rel);
    delete g_autoReport.exchange(nullptr, std::memory_order_acq_rel);
    return true;
}
