#include "CPrintProcedure.h"

#include <malloc.h>

#include <cstdlib>
#include <exception>
#include <mutex>
#include <thread>

#include "CBLogFuncStartEnd.h"
#include "CCustomBoostLog.h"
#include "CSerialize_DPOption.h"
#include "GC_Helper.h"
#include "PatternProcessors.h"
#include "Print_Process_Base.h"
#include "RipFile_Process_Lo1.h"
#include "RipFile_Process_Lo2.h"
#include "RipFile_Process_Normal.h"
#include "CPrintParamGlobal.h"
#include "Tessaline.h"

namespace
{
using ProcedureLock = std::lock_guard<boost::recursive_mutex>;

// Made when the library loads, so it outlives every print its callers begin.
CPrintProcedure g_printProcedure;

// A program may leave main while a print runs. The procedure itself goes only after everything made
// since the library loaded (the logging, the settings, the bus), which that print's thread still uses;
// a handler registered at the first print runs before those go and ends the print there.
// The exiting thread's own thread-local state (the log's scope stack) is gone by then, so the release
// runs on a thread of its own.
void PrintProcedure_AtExit()
{
    try
    {
        std::thread([] { CPrintProcedure::Instance().Process_Release(); }).join();
    }
    catch (const std::exception&)
    {
        CPrintProcedure::Instance().Process_Release();
    }
}

void PrintProcedure_AtExit_Register()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (std::atexit(&PrintProcedure_AtExit) != 0)
        {
            KLOG_SCOPE();
            KLOG(Error) << "failure: atexit";
        }
    });
}

Print_Process_Base* PatternProcess_New(EPrintType type)
{
    switch (type)
    {
    case EPrintType::Pattern_Test: return new CPatternTest_Processor();
    case EPrintType::Pattern_CheckNozzle: return new CPatternCheckNozzle_Processor();
    case EPrintType::Pattern_SurfaceParallel: return new CPatternSurfaceParallel_Processor();
    case EPrintType::Pattern_HeadVertical_HLine: return new CPatternHeadVertical_Processor();
    case EPrintType::Pattern_Step_Prepare: return new CPatternStepPrepare_Processor();
    case EPrintType::Pattern_Step_Basic: return new CPatternStepBasic_Processor();
    case EPrintType::Pattern_Step_Normal: return new CPatternStepNormal_Processor();
    case EPrintType::Pattern_Step_Verify: return new CPatternStepVerify_Processor();
    case EPrintType::Pattern_Horizontal: return new CPatternHorizon_Processor();
    case EPrintType::Pattern_Bidirection: return new CPatternBidirection_Processor();
    case EPrintType::Pattern_Horion_Verify: return new CPatternHorizonVerify_Processor();
    case EPrintType::Pattern_Test_HorizontalLadder: return new CPatternTest_HorizontalLadder_Processor();
    case EPrintType::Pattern_ColorAlignment: return new CPatternColorAlignment_Processor();
    case EPrintType::Pattern_HeadAlignmentH: return new CPatternHeadAlignmentH_Processor();
    case EPrintType::Pattern_HeadAlignmentV: return new CPatternHeadAlignmentV_Processor();
    case EPrintType::Pattern_NozzleAbandon: return new CPatternNozzleAbandon_Processor();
    case EPrintType::Pattern_LineLocation: return new CPatternLineLocation_Processor();
    case EPrintType::Pattern_HeadOverlap: return new CPatternHeadOverlap_Processor();
    case EPrintType::Pattern_OnePassLine: return new CPatternOnePassLine_Processor();
    case EPrintType::Pattern_OnePass_VHeadPos: return new PatternOnePassVHeadPos_Processor();
    case EPrintType::Pattern_HeadOverlap_Verify: return new CPatternHeadOverlap_Verify_Processor();
    case EPrintType::Pattern_ColorPosition: return new PatternColorPosition_Processor();
    case EPrintType::Pattern_LadderLine: return new PatternLadderLine_Processor();
    case EPrintType::Pattern_UVLampPosition: return new PatternUVLampPosition_Processor();
    default: return nullptr;
    }
}
} // namespace

CPrintProcedure::CPrintProcedure() = default;

CPrintProcedure::~CPrintProcedure()
{
    ProcedureLock lock(m_mutex);
    m_process.reset();
}

CPrintProcedure& CPrintProcedure::Instance()
{
    return g_printProcedure;
}

bool CPrintProcedure::Print(EPrintType type, void* param)
{
    KLOG_SCOPE();
    ProcedureLock lock(m_mutex);
    // A process never ended goes without a wait; its destructor stops and joins a thread that runs.
    m_process.reset();
    if (!Tessaline::PrintParam().PrintType(type))
        KLOG(Error) << "failure: PrintType " << int(type);
    if (!PrintController_Create_Job(type, param))
        PrintController_Create_Pattern(type, param);
    if (m_process == nullptr)
    {
        KLOG(Error) << "failure: no process for the print type " << int(type);
        return false;
    }
    PrintProcedure_AtExit_Register();
    if (!m_process->Create())
    {
        KLOG(Error) << "failure: the process's Create";
        return false;
    }
    return true;
}

bool CPrintProcedure::Pause()
{
    KLOG_SCOPE();
    ProcedureLock lock(m_mutex);
    if (m_process == nullptr)
    {
        KLOG(Error) << "failure: no print process";
        return false;
    }
    return m_process->Print_Pause();
}

bool CPrintProcedure::Resume()
{
    KLOG_SCOPE();
    ProcedureLock lock(m_mutex);
    if (m_process == nullptr)
    {
        KLOG(Error) << "failure: no print process";
        return false;
    }
    return m_process->Print_Resume();
}

bool CPrintProcedure::Print_End()
{
    KLOG_SCOPE();
    {
        ProcedureLock lock(m_mutex);
        if (m_process == nullptr)
            return true;
        if (!m_process->Wait_Exit(1000))
        {
            KLOG(Error) << "failure: the print thread still runs after 1000 ms";
            return false;
        }
        m_process.reset();
    }
    // The print's buffers are all freed now; a large job's would otherwise stay resident in the
    // allocator's heap until a job as large comes again. Outside the lock, which pause and abort need.
    malloc_trim(0);
    return true;
}

bool CPrintProcedure::PrintController_Create_Job(EPrintType type, void*)
{
    KLOG_SCOPE();
    ProcedureLock lock(m_mutex);
    if (m_process != nullptr)
    {
        KLOG(Error) << "failure: a print process is held already";
        return true;
    }
    if (type == EPrintType::Job_Scanning)
    {
        const int kind = GC_Helper::DPOption().Common().DataProcedureKind();
        if (kind == 11 || kind == 13 || kind == 14)
            m_process = std::make_unique<RipFile_Process_Lo1>();
        else if (kind == 12)
            m_process = std::make_unique<RipFile_Process_Lo2>();
        else
            m_process = std::make_unique<RipFile_Process_Normal>();
    }
    return m_process != nullptr;
}

bool CPrintProcedure::PrintController_Create_Pattern(EPrintType type, void*)
{
    KLOG_SCOPE();
    ProcedureLock lock(m_mutex);
    if (m_process != nullptr)
    {
        KLOG(Error) << "failure: a print process is held already";
        return true;
    }
    m_process.reset(PatternProcess_New(type));
    if (m_process == nullptr)
        KLOG(Error) << "printType = " << int(type);
    return m_process != nullptr;
}

void CPrintProcedure::Process_Release()
{
    ProcedureLock lock(m_mutex);
    m_process.reset();
}

bool CPrintProcedure::Process_Abort()
{
    ProcedureLock lock(m_mutex);
    if (m_process == nullptr)
        return true;
    CBLogFuncStartEnd trace("CPrintProcedure::Abort");
    return m_process->Print_Abort();
}

bool CPrintProcedure::Process_IsAbort()
{
    ProcedureLock lock(m_mutex);
    return m_process == nullptr || m_process->Print_IsAbort();
}

bool CPrintProcedure::Process_WaitExit(uint32_t ms)
{
    ProcedureLock lock(m_mutex);
    return m_process == nullptr || m_process->Wait_Exit(ms);
}
