#include "DLLP_Helper.h"

#include <malloc.h>

#include <array>
#include <limits>
#include <mutex>

#include "BI_Helper.h"
#include "BoostXmlSerialize_Base.h"
#include "Belcaster.h"
#include "CBLogFuncStartEnd.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CPrintParamGlobal.h"
#include "CSerialize_PrinterProperty.h"
#include "CTiberonClock.h"
#include "CTimeCounter.h"
#include "DCC_Helper.h"
#include "EPrintType.h"
#include "Fendrake.h"
#include "FileHelper.h"
#include "FirstBandParts.h"
#include "GC_Helper.h"
#include "JDC_Helper.h"
#include "JobInformation.h"
#include "Kelmarsh.h"
#include "MachineInitialize_Processor.h"
#include "Marrowby.h"
#include "Mirrowen.h"
#include "Morvayne.h"
#include "Osmiral.h"
#include "PS_Helper.h"
#include "PWC_Helper.h"
#include "Pemberlin.h"
#include "Ravenholt.h"
#include "Server_ExternalCommunicate.h"
#include "Server_ExternalCommunicate_Usb.h"
#include "Server_ExternalRip_Global.h"
#include "Tarnovel.h"
#include "TarnovelHelper.h"
#include "Tessaline.h"
#include "ToolInitialize_Processor.h"
#include "Trevanny.h"
#include "UF_Helper.h"
#include "Wendlecot.h"

// The command server steps of the tables, which call the helper's private operations.
struct DLLP_Helper_Steps
{
    static bool Server_Start(const SDLLP_Param&) { return DLLP_Helper::Server_ExternalCommunicate_Start(); }
    static bool Server_Exit(const SDLLP_Param&) { return DLLP_Helper::Server_ExternalCommunicate_Exit(); }
};

namespace
{
// One step of the start or the release: its number, the call's name, when it runs and the call. The
// line is where the step is written, for the failure record.
struct SDllpStep
{
    int number;
    const char* name;
    bool (*condition)(const SDLLP_Param&);
    bool (*call)(const SDLLP_Param&);
    int line;
};

// The machine kind, read from the settings as they are now: nothing is cached.
bool Dllp_UsbMachine()
{
    return Fendrake::CommonBasic().CommonData().CommunicationType != ECommunicationType::NetWork;
}

bool Dllp_ToolMode()
{
    return Fendrake::CommonBasic().CommonData().UsbInitType == EUsbInitType::Tool;
}

bool Dllp_Always(const SDLLP_Param&)
{
    return true;
}

bool Dllp_NotToolMode(const SDLLP_Param&)
{
    return !Dllp_ToolMode();
}

bool Dllp_NetworkOnly(const SDLLP_Param&)
{
    return !Dllp_UsbMachine();
}

bool Dllp_UsbOnly(const SDLLP_Param&)
{
    return Dllp_UsbMachine();
}

bool Dllp_DataServerAsked(const SDLLP_Param& param)
{
    return param.startDataServer;
}

// The start-up object of the mode set now: tool mode takes the tool object's place.
MachineInitialize_Processor& Dllp_StartupObject()
{
    if (Dllp_ToolMode())
        return ToolInitialize_Processor_get();
    return MachineInitialize_Processor_get();
}

std::mutex g_dllpObserverMutex;
DLLP_Helper::StepObserver g_dllpObserver;

// Runs the steps in table order; false at the first failing step, whose failure is logged.
template <size_t N>
bool Dllp_Steps_Run(DLLP_Helper::EStepPhase phase, const std::array<SDllpStep, N>& steps, const SDLLP_Param& param)
{
    KLOG_SCOPE();
    for (const SDllpStep& step : steps)
    {
        if (!step.condition(param))
            continue;
        DLLP_Helper::StepObserver observer;
        {
            const std::lock_guard<std::mutex> hold(g_dllpObserverMutex);
            observer = g_dllpObserver;
        }
        if ((observer && !observer(phase, step.number, step.name)) || !step.call(param))
        {
            KLOG(Error) << "failure: " << (phase == DLLP_Helper::EStepPhase::Start ? "start" : "release") << " step "
                        << step.number << " " << step.name << " (" << __FILE__ << ":" << step.line << ")";
            return false;
        }
    }
    return true;
}

// The start, in its fixed order.
const std::array<SDllpStep, 21> g_dllpStartSteps = {{
    {1, "Kelmarsh::Initialize", Dllp_Always, [](const SDLLP_Param&) { return Kelmarsh::Initialize(); }, __LINE__},
    {2, "Fendrake::Initialize", Dllp_Always, [](const SDLLP_Param&) { return Fendrake::Initialize(); }, __LINE__},
    {3, "Wendlecot::Initialize", Dllp_Always, [](const SDLLP_Param&) { return Wendlecot::Initialize(); }, __LINE__},
    {4, "Trevanny::Initialize", Dllp_Always, [](const SDLLP_Param&) { return Trevanny::Initialize(); }, __LINE__},
    {5, "CM_Helper::Initialize", Dllp_Always, [](const SDLLP_Param&) { return CM_Helper::Initialize(); }, __LINE__},
    {6, "DCC_Helper::Initialize", Dllp_Always, [](const SDLLP_Param&) { return DCC_Helper::Initialize(); }, __LINE__},
    {7, "PS_Helper::Initialize", Dllp_Always,
     [](const SDLLP_Param& param) { return PS_Helper::Initialize(param.statusParam); }, __LINE__},
    {8, "Pemberlin::Initialize", Dllp_Always, [](const SDLLP_Param&) { return Pemberlin::Initialize(); }, __LINE__},
    {9, "Belcaster::Initialize", Dllp_Always, [](const SDLLP_Param&) { return Belcaster::Initialize(); }, __LINE__},
    {10, "BI_Helper::Initialize", Dllp_Always, [](const SDLLP_Param&) { return BI_Helper::Initialize(); }, __LINE__},
    {11, "Tarnovel::Initialize", Dllp_Always, [](const SDLLP_Param&) { return Tarnovel::Initialize(); }, __LINE__},
    {12, "PWC_Helper::Initialize", Dllp_NotToolMode, [](const SDLLP_Param&) { return PWC_Helper::Initialize(); },
     __LINE__},
    {13, "DLLP_Helper::Server_ExternalCommunicate_Start", Dllp_Always, DLLP_Helper_Steps::Server_Start, __LINE__},
    {14, "Tessaline::Initialize", Dllp_Always, [](const SDLLP_Param&) { return Tessaline::Initialize(); }, __LINE__},
    {15, "Morvayne::Initialize", Dllp_Always, [](const SDLLP_Param&) { return Morvayne::Initialize(); }, __LINE__},
    {16, "UF_Helper::Initialize", Dllp_NetworkOnly, [](const SDLLP_Param&) { return UF_Helper::Initialize(); },
     __LINE__},
    {17, "JDC_Helper::Initialize", Dllp_Always, [](const SDLLP_Param&) { return JDC_Helper::Initialize(); }, __LINE__},
    {18, "Ravenholt::Initialize", Dllp_DataServerAsked, [](const SDLLP_Param&) { return Ravenholt::Initialize(); },
     __LINE__},
    {19, "Osmiral::Initialize", Dllp_NotToolMode, [](const SDLLP_Param&) { return Osmiral::Initialize(); }, __LINE__},
    {20, "MachineInitialize_Processor::Initialize", Dllp_UsbOnly,
     [](const SDLLP_Param&) { return Dllp_StartupObject().Initialize(); }, __LINE__},
    {21, "Server_ExternalRip_Global::Initialize", Dllp_Always,
     [](const SDLLP_Param&) {
         Server_ExternalRip_Global::Initialize();
         return true;
     },
     __LINE__},
}};

// The release: an order of its own, not the start's reverse.
const std::array<SDllpStep, 21> g_dllpReleaseSteps = {{
    {1, "Server_ExternalRip_Global::UnInitialize", Dllp_Always,
     [](const SDLLP_Param&) {
         Server_ExternalRip_Global::UnInitialize();
         return true;
     },
     __LINE__},
    {2, "MachineInitialize_Processor::UnInitialize", Dllp_UsbOnly,
     [](const SDLLP_Param&) { return Dllp_StartupObject().UnInitialize(); }, __LINE__},
    {3, "Osmiral::UnInitialize", Dllp_NotToolMode, [](const SDLLP_Param&) { return Osmiral::UnInitialize(); }, __LINE__},
    // Whatever startDataServer was: the server's release succeeds on a server never started.
    {4, "Ravenholt::UnInitialize", Dllp_Always, [](const SDLLP_Param&) { return Ravenholt::UnInitialize(); }, __LINE__},
    // The road is down with the job sending: the first band's workers, which its first job started,
    // are ended and joined with it.
    {5, "JDC_Helper::UnInitialize", Dllp_Always,
     [](const SDLLP_Param&) {
         if (!JDC_Helper::UnInitialize())
             return false;
         FirstBandParts::Workers_Stop();
         return true;
     },
     __LINE__},
    {6, "UF_Helper::UnInitialize", Dllp_NetworkOnly, [](const SDLLP_Param&) { return UF_Helper::UnInitialize(); },
     __LINE__},
    {7, "Morvayne::UnInitialize", Dllp_Always, [](const SDLLP_Param&) { return Morvayne::UnInitialize(); }, __LINE__},
    {8, "Tessaline::UnInitialize", Dllp_Always, [](const SDLLP_Param&) { return Tessaline::UnInitialize(); },
     __LINE__},
    {9, "PWC_Helper::UnInitialize", Dllp_NotToolMode, [](const SDLLP_Param&) { return PWC_Helper::UnInitialize(); },
     __LINE__},
    {10, "Tarnovel::UnInitialize", Dllp_Always, [](const SDLLP_Param&) { return Tarnovel::UnInitialize(); }, __LINE__},
    {11, "BI_Helper::UnInitialize", Dllp_Always, [](const SDLLP_Param&) { return BI_Helper::UnInitialize(); },
     __LINE__},
    {12, "Belcaster::UnInitialize", Dllp_Always, [](const SDLLP_Param&) { return Belcaster::UnInitialize(); },
     __LINE__},
    {13, "Pemberlin::UnInitialize", Dllp_Always, [](const SDLLP_Param&) { return Pemberlin::UnInitialize(); },
     __LINE__},
    {14, "PS_Helper::UnInitialize", Dllp_Always, [](const SDLLP_Param&) { return PS_Helper::UnInitialize(); },
     __LINE__},
    {15, "DLLP_Helper::Server_ExternalCommunicate_Exit", Dllp_Always, DLLP_Helper_Steps::Server_Exit, __LINE__},
    {16, "DCC_Helper::UnInitialize", Dllp_Always, [](const SDLLP_Param&) { return DCC_Helper::UnInitialize(); },
     __LINE__},
    {17, "CM_Helper::UnInitialize", Dllp_Always, [](const SDLLP_Param&) { return CM_Helper::UnInitialize(); },
     __LINE__},
    {18, "Trevanny::UnInitialize", Dllp_Always, [](const SDLLP_Param&) { return Trevanny::UnInitialize(); }, __LINE__},
    {19, "Wendlecot::UnInitialize", Dllp_Always, [](const SDLLP_Param&) { return Wendlecot::UnInitialize(); },
     __LINE__},
    {20, "Fendrake::UnInitialize", Dllp_Always, [](const SDLLP_Param&) { return Fendrake::UnInitialize(); }, __LINE__},
    {21, "Kelmarsh::UnInitialize", Dllp_Always, [](const SDLLP_Param&) { return Kelmarsh::UnInitialize(); }, __LINE__},
}};
} // namespace

namespace
{
// Arenas the allocator may make for the program's threads.
constexpr int DllpAllocator_Arenas = 2;

// Each print starts and ends its own threads (the print process, its data processor and stages, the
// sender, the band writer, the heartbeat; the print-data server's reader per connection), and the
// allocator gives a new thread an arena of its own, up to eight per core. What a print's threads free
// at its end stays resident in their arenas, and the next print's threads spread over them again:
// a day of prints grew the resident memory by some hundred kB a print, to no end. With two arenas
// the memory freed by one print is what the next one takes, and the print procedure hands what is
// left free back after each print (bench_soak measures both; the prints keep their pace). Set once,
// before the stack's first thread.
void DllpAllocator_ArenasLimit()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // A sanitizer's allocator takes no such setting; it keeps its own.
        if (mallopt(M_ARENA_MAX, DllpAllocator_Arenas) != 1)
            KLOG(Info) << "the allocator keeps its own number of arenas";
    });
}
} // namespace

bool DLLP_Helper::Initialize(const SDLLP_Param& param)
{
    KLOG_SCOPE();
    KLOG(Info) << "DLLP_Helper::Initialize start";
    DllpAllocator_ArenasLimit();
    // No rollback: the main program exits on a failed start, and the Qt front end releases.
    if (!Dllp_Steps_Run(EStepPhase::Start, g_dllpStartSteps, param))
        return false;
    KLOG(Info) << "DLLP_Helper::Initialize end";
    return true;
}

bool DLLP_Helper::Initialize()
{
    KLOG_SCOPE();
    SDLLP_Param param;
    param.startDataServer = true;
    param.statusParam.value = 1;
    if (!Initialize(param))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool DLLP_Helper::UnInitialize()
{
    KLOG_SCOPE();
    CBLogFuncStartEnd trace("DLLP_Helper::UnInitialize");
    // A print begun through the print interface runs on the job sender and the job parameters that the
    // steps free: it ends before any of them runs, or nothing is released.
    if (!InterfacePrint_End())
    {
        KLOG(Error) << "failure: a print of the print interface is still running, nothing released";
        return false;
    }
    // A client taken while the queue ends its print would be announced to a queue that is going.
    Ravenholt::Stop_Begin();
    return Dllp_Steps_Run(EStepPhase::Release, g_dllpReleaseSteps, SDLLP_Param{});
}

bool DLLP_Helper::InterfacePrint_End()
{
    KLOG_SCOPE();
    if (!Mirrowen::Print_WaitExit(0))
    {
        KLOG(Info) << "a print of the print interface runs at the release: aborted";
        // Asked again each second: an abort that came while the print was still making its sender does
        // not reach that sender, which would wait for ever.
        bool ended = false;
        for (uint32_t waited = 0; !ended && waited < ReleasePrintEnd_Bound_ms; waited += ReleasePrintAbort_Every_ms)
        {
            Mirrowen::Print_Abort();
            ended = Mirrowen::Print_WaitExit(ReleasePrintAbort_Every_ms);
        }
        if (!ended)
        {
            KLOG(Error) << "failure: the aborted print has not ended within " << ReleasePrintEnd_Bound_ms << " ms";
            return false;
        }
    }
    if (!Mirrowen::Print_End())
    {
        KLOG(Error) << "failure: the print process is not released";
        return false;
    }
    return true;
}

bool DLLP_Helper::Server_ExternalCommunicate_Start()
{
    KLOG_SCOPE();
    if (!Dllp_UsbMachine())
    {
        Server_ExternalCommunicate& server = Server_ExternalCommunicate_get();
        if (server.joinable())
        {
            KLOG(Error) << "failure: the network command server runs already";
            return false;
        }
        if (!server.Start("ReportStatus"))
        {
            KLOG(Error) << "failure: the network command server does not start";
            return false;
        }
        return true;
    }
    Server_ExternalCommunicate_Usb& server = Server_ExternalCommunicate_Usb_get();
    if (server.joinable())
    {
        KLOG(Error) << "failure: the USB command server runs already";
        return false;
    }
    const int port = GC_Helper::PrinterProperty().SocketPort_Get();
    if (port < 0 || port > int(std::numeric_limits<uint16_t>::max()))
    {
        // A port no socket can have: the server stays off rather than listen somewhere unexpected.
        KLOG(Error) << "failure: command server port " << port << " out of range, the server stays off";
        server.Port_Set(0);
    }
    else
        server.Port_Set(uint16_t(port));
    if (!server.Start("ReportStatus"))
    {
        KLOG(Error) << "failure: the USB command server does not start";
        return false;
    }
    return true;
}

bool DLLP_Helper::Server_ExternalCommunicate_Exit()
{
    KLOG_SCOPE();
    CBLogFuncStartEnd trace("DLLP_Helper::Server_ExternalCommunicate_Exit");
    CTimeCounter timer("Server_ExternalCommunicate_Exit", "ms", 1000);
    CStationServer_Base& server = Dllp_UsbMachine() ? static_cast<CStationServer_Base&>(Server_ExternalCommunicate_Usb_get())
                                                    : static_cast<CStationServer_Base&>(Server_ExternalCommunicate_get());
    if (!server.StopAndWaitExit(10000))
    {
        KLOG(Error) << "failure: the command server has not ended within 10000 ms";
        return false;
    }
    return true;
}

void DLLP_Helper::StepObserver_Test_Set(StepObserver observer)
{
    const std::lock_guard<std::mutex> hold(g_dllpObserverMutex);
    g_dllpObserver = std::move(observer);
}

bool DLLP_Helper::TestFunc()
{
    return true;
}

bool DLLP_Helper::Problem_1()
{
    KLOG_SCOPE();
    // A short band from the carriage's low end: a fixed sample, not a real job's values.
    CPrint_Band::SInParam input;
    input.channelCount = 1;
    input.xAccDis_pixel = 200;
    input.xLimitPosition_pixel = 20000;
    input.freqDiv = 1;
    SBandInfo_PrintData band;
    band.channel = 0;
    band.index = 0;
    band.frameCountOfFire = 1;
    band.fireCount = 1000;
    band.xDir = EScanDirection_X::Left2Right;
    band.xStartPos = 1000;
    band.speed = 1;
    band.yStep = 0;
    TarnovelHelper::Print_Pause(false, false);
    PWC_Helper::Print_Resume(0, false, false);
    TarnovelHelper::PrintOneBand(false, input, band);
    return true;
}

std::wstring DLLP_Helper::SampleJob_Path()
{
    return FileHelper::wide_path_get(FileHelper::fs_path(BoostXmlHelper::StartFolder_Get()) / "Sample" /
                                     "Usage_PrintJob.prn");
}

bool DLLP_Helper::Usage_PrintJob()
{
    KLOG_SCOPE();
    if (!Initialize())
    {
        KLOG(Error) << "failure: the stack does not start";
        return false;
    }
    bool printed = false;
    const int64_t readyDeadline = CTiberonClock::Now_ms() + UsageReady_Bound_ms;
    while (PS_Helper::Fallowmere_Get() != EFallowmere::Ready && CTiberonClock::Now_ms() < readyDeadline)
        CTiberonClock::Sleep_ms(100);
    if (PS_Helper::Fallowmere_Get() != EFallowmere::Ready)
        KLOG(Error) << "failure: the printer is not Ready within " << UsageReady_Bound_ms << " ms";
    else if (const std::shared_ptr<JobInformation> job = Belcaster::JobInformation_Add(SampleJob_Path(), false); !job)
        KLOG(Error) << "failure: the sample job " << FileHelper::native_path_get(SampleJob_Path()) << " is refused";
    else
    {
        Tessaline::PrintParam().PrintType(EPrintType::Job_Scanning);
        if (!Tessaline::PrintParam().JobInformation(job))
            KLOG(Error) << "failure: the job parameters refuse the sample job";
        else if (!Mirrowen::Print_Begin(EPrintType::Job_Scanning, nullptr))
            KLOG(Error) << "failure: the sample job does not begin";
        else
        {
            const int64_t printDeadline = CTiberonClock::Now_ms() + UsagePrint_Bound_ms;
            while (!(printed = Mirrowen::Print_WaitExit(0)) && CTiberonClock::Now_ms() < printDeadline)
                CTiberonClock::Sleep_ms(100);
            if (!printed)
            {
                KLOG(Error) << "failure: the sample job has not ended within " << UsagePrint_Bound_ms << " ms";
                Mirrowen::Print_Abort();
                Mirrowen::Print_WaitExit(UsagePrint_Bound_ms);
            }
            Mirrowen::Print_End();
        }
    }
    if (!UnInitialize())
    {
        KLOG(Error) << "failure: the stack release";
        return false;
    }
    return printed;
}
