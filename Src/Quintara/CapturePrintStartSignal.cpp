/*
 * Runs a three-state machine on its own thread: Prepare sets state 1, and each OneLoop call
 * carries out one state until state 3 requests the stop. A poll without a signal leaves state 2 in
 * place, so the next loop polls again. State and result are atomics, so another thread may read
 * the result while the loop runs.
 */
#include "CapturePrintStartSignal.h"

#include "CCustomBoostLog.h"
#include "CPrintParamGlobal.h"
#include "CTiberonClock.h"
#include "Tessaline.h"

CapturePrintStartSignal::CapturePrintStartSignal() = default;

CapturePrintStartSignal::~CapturePrintStartSignal()
{
    StopAndWaitExit(CTiberonClock::Infinite);
}

bool CapturePrintStartSignal::Create()
{
    KLOG_SCOPE();
    if (!Start("CapturePrintStartSignal"))
    {
        KLOG(Error) << "failure: start the thread";
        return false;
    }
    return true;
}

bool CapturePrintStartSignal::Prepare()
{
    KLOG_SCOPE();
    if (!CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure: CustomThreadBase::Prepare";
        return false;
    }
    m_processState = 1;
    return true;
}

void CapturePrintStartSignal::Finally()
{
    CustomThreadBase::Finally();
}

bool CapturePrintStartSignal::OneLoop()
{
    switch (m_processState.load())
    {
    case 1:
        return Initialize();
    case 2:
        return Judge_PrintStartSignal();
    case 3:
        return Last_Procedure();
    default:
        break;
    }
    // Any other value, such as the 0 held before Prepare, leads nowhere, so the thread ends
    // instead of spinning.
    KLOG_SCOPE();
    KLOG(Error) << "m_processState = " << m_processState.load();
    Stop();
    return false;
}

bool CapturePrintStartSignal::Initialize()
{
    m_processState = 2;
    return true;
}

bool CapturePrintStartSignal::Judge_PrintStartSignal()
{
    if (Tessaline::PrintParam().IsEnable_PrintStartSignal())
    {
        KLOG_SCOPE();
        KLOG(Info) << "print-start signal received";
        // Latched before the state moves on: a signal that drops later still counts.
        m_isReceived = true;
        m_processState = 3;
        return true;
    }
    WaitStop(100);
    return true;
}

bool CapturePrintStartSignal::Last_Procedure()
{
    Stop();
    return true;
}
