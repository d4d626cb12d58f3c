#include "CParserRipFile_Processor.h"


#include "CBandData.h"
#include "CCustomBoostLog.h"
#include "CRipParser_Base.h"
#include "CRipParser_Factory.h"
#include "CTiberonClock.h"
#include "FileHelper.h"

namespace
{
std::function<void(int32_t)> g_bandWrittenHook;
} // namespace

CParserRipFile_Processor::CParserRipFile_Processor() = default;

void CParserRipFile_Processor::BandWritten_Hook_Set(std::function<void(int32_t band)> hook)
{
    g_bandWrittenHook = std::move(hook);
}

CParserRipFile_Processor::~CParserRipFile_Processor()
{
    // The thread uses the reader: end it before the reader goes.
    StopAndWaitExit(CTiberonClock::Infinite);
    m_parser.reset();
}

bool CParserRipFile_Processor::Create(const SParserRipParam& param)
{
    KLOG_SCOPE();
    if (param.ripColorIndex < 0 || param.oneBandHeight <= 0)
    {
        KLOG(Error) << "failure: ripColorIndex = " << param.ripColorIndex << ", oneBandHeight = " << param.oneBandHeight;
        return false;
    }
    if (!FileHelper::path_exists(param.path))
    {
        KLOG(Error) << "failure: the path does not exist";
        return false;
    }
    m_path = param.path;
    m_ripColorIndex = param.ripColorIndex;
    m_oneBandHeight = param.oneBandHeight;
    KLOG(Info) << "ripColorIndex = " << m_ripColorIndex << ", oneBandHeight = " << m_oneBandHeight;
    if (!Start("CParserRipFile_Processor"))
    {
        KLOG(Error) << "failure: start of the thread";
        return false;
    }
    return true;
}

bool CParserRipFile_Processor::Prepare()
{
    KLOG_SCOPE();
    KLOG(Info) << "Start";
    if (!CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure: prepare of the thread";
        return false;
    }
    m_processState = 1;
    return true;
}

bool CParserRipFile_Processor::OneLoop()
{
    KLOG_SCOPE();
    bool done = false;
    switch (m_processState)
    {
    case 1:
        done = Initialize();
        break;
    case 2:
        done = Process();
        break;
    default:
        break;
    }
    if (done)
        return true;
    KLOG(Error) << "m_processState = " << m_processState;
    Stop();
    return false;
}

void CParserRipFile_Processor::Finally()
{
    CustomThreadBase::Finally();
    KLOG_SCOPE();
    KLOG(Info) << "End";
}

bool CParserRipFile_Processor::Initialize()
{
    KLOG_SCOPE();
    m_parser.reset(CRipParser_Factory::RipParser_Create(m_path));
    if (!m_parser)
    {
        KLOG(Error) << "failure: no reader for the file";
        return false;
    }
    if (!m_parser->IsContentComplete())
    {
        KLOG(Error) << "failure: the file is shorter than its header announces";
        return false;
    }
    m_bandCount = 0;
    m_processState = 2;
    return true;
}

bool CParserRipFile_Processor::Process()
{
    KLOG_SCOPE();
    if (!m_parser)
    {
        KLOG(Error) << "failure: no reader";
        return false;
    }
    const int rest = m_parser->JobInfo().Height - m_parser->CurLineIndex();
    const int lines = m_oneBandHeight < rest ? m_oneBandHeight : rest;
    CBandData band;
    if (!m_parser->BandData_Read_Forward(m_ripColorIndex, lines, band))
    {
        KLOG(Error) << "failure: read of band " << m_bandCount;
        return false;
    }
    band.Property_1().Index = m_bandCount;
    band.Property_1().ColorIndex = m_ripColorIndex;
    ++m_bandCount;
    band.WriteTiffFile_Custom("Band");
    if (g_bandWrittenHook)
        g_bandWrittenHook(band.Property_1().Index);
    if (lines == rest)
        Stop();
    return true;
}
