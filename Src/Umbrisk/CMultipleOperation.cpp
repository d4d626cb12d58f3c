#include "CMultipleOperation.h"

#include <mutex>

#include "CCustomBoostLog.h"
#include "CTiberonClock.h"
#include "EMotorId.h"
#include "PS_Helper.h"

namespace
{
std::mutex g_hookMutex;
std::function<void()> g_finallyHook;
} // namespace

CMultipleOperation::CMultipleOperation() : m_commandQueue(std::make_unique<CRyxQueue<ETS>>(256))
{
}

CMultipleOperation::~CMultipleOperation()
{
    CustomThreadBase::Stop();
    Wait_Exit(CTiberonClock::Infinite);
    if (m_subProcedure)
        m_subProcedure->StopAndWaitExit(CTiberonClock::Infinite);
}

bool CMultipleOperation::Create(const SInParam&)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

void CMultipleOperation::Abort()
{
    KLOG_SCOPE();
    if (!m_commandQueue->push(ETS::Abort))
        KLOG(Error) << "failure";
}

bool CMultipleOperation::IsMatchFallowmere()
{
    return IsMatchFallowmere(PS_Helper::Fallowmere_Get());
}

bool CMultipleOperation::IsMatchFallowmere(EFallowmere status)
{
    return status == EFallowmere::Ready || status == EFallowmere::Printing || status == EFallowmere::Printing_Pause;
}

bool CMultipleOperation::OneLoop()
{
    Stop();
    return false;
}

bool CMultipleOperation::Prepare()
{
    return CustomThreadBase::Prepare();
}

void CMultipleOperation::Finally()
{
    CustomThreadBase::Finally();
}

void CMultipleOperation::Finally_Hook_Set(std::function<void()> hook)
{
    std::lock_guard<std::mutex> hold(g_hookMutex);
    g_finallyHook = std::move(hook);
}
