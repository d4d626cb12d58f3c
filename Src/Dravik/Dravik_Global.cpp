#include "Dravik_Global.h"

#include <atomic>

#include "AutoReportValue_Base.h"
#include "AutoReportValue_Usb.h"
#include "CCustomBoostLog.h"
#include "CSerialize_HeadBoardName.h"
#include "CSerialize_PrinterProperty.h"
#include "Communication_Base.h"
#include "Communication_Usb.h"
#include "DDL_Helper.h"
#include "DLM_Helper.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "Gorlestan.h"
#include "LCDKey_UsbParser.h"
#include "StringUtils.h"

namespace
{
std::atomic<Communication_Base*> g_communication{nullptr};
std::atomic<AutoReportValue_Base*> g_autoReport{nullptr};
std::atomic<LCDKey_UsbParser*> g_lcdKey{nullptr};
// The family the last successful Initialize chose; UnInitialize releases that one.
std::atomic<bool> g_packetFamily{true};

Dravik_Global::SLayerCalls Layers_Real()
{
    return {&Gorlestan::Initialize,  &Gorlestan::UnInitialize, &DDL_Helper::Initialize,
            &DDL_Helper::UnInitialize, &DLM_Helper::Initialize,   &DLM_Helper::unInitialize};
}

Dravik_Global::SLayerCalls g_layers = Layers_Real();

// Both log in the scope of Dravik_Global::Initialize, which opens it.
bool Packet_Initialize()
{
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

bool Usb_Initialize(const SCB_CommonData& data)
{
    const std::string headBoardName =
        StringUtils::wstring_2_string(Fendrake::HeadBoardName().HBName_Current(), CCharSetName::GBK);
    const CSerialize_PrinterProperty& property = GC_Helper::PrinterProperty();
    if (!g_layers.DLM_Initialize(headBoardName, data.CommunicationType, property.EMainBoardType_Get(),
                                 property.EHeadBoardType_Get(), property.IsDividWaveMode(), data.IsDebugMode,
                                 property.IsNewWaveNameMode()))
    {
        KLOG(Error) << "failure";
        return false;
    }
    g_packetFamily.store(false);
    g_communication.store(new Communication_Usb(), std::memory_order_release);
    g_autoReport.store(new AutoReportValue_Usb(), std::memory_order_release);
    auto* parser = new LCDKey_UsbParser();
    parser->Connecting_Set(false);
    g_lcdKey.store(parser, std::memory_order_release);
    // Starts the thread only when a panel is configured; a thread that cannot start leaves the
    // machine usable without its panel, so the start-up goes on.
    parser->Create();
    return true;
}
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

LCDKey_UsbParser* Dravik_Global::LCDKeyParser_Get()
{
    return g_lcdKey.load(std::memory_order_acquire);
}

bool Dravik_Global::Initialize()
{
    KLOG_SCOPE();
    // A second start (the stack start run again while it is up) keeps the layers that run: making them
    // anew would leave the first ones, and their panel thread, running unowned.
    if (Communication_Get() != nullptr)
    {
        KLOG(Info) << "the device facade is up already";
        return true;
    }
    const SCB_CommonData data = Fendrake::CommonBasic().CommonData();
    if (data.CommunicationType == ECommunicationType::NetWork)
        return Packet_Initialize();
    return Usb_Initialize(data);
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
    else
    {
        // The thread stops and is joined before the layer it reads goes away.
        delete g_lcdKey.exchange(nullptr, std::memory_order_acq_rel);
        if (!g_layers.DLM_unInitialize())
        {
            KLOG(Error) << "failure";
            return false;
        }
    }
    delete g_communication.exchange(nullptr, std::memory_order_acq_rel);
    delete g_autoReport.exchange(nullptr, std::memory_order_acq_rel);
    return true;
}
