/*
 * Wraps the kernel's start and end steps and gives it the RIP-file data processor, which Finally
 * deletes if the kernel has not.
 */
#include "RipFile_Process_Normal.h"

#include "CCustomBoostLog.h"
#include "CRipFile_Data_Normal.h"

RipFile_Process_Normal::RipFile_Process_Normal() = default;

RipFile_Process_Normal::~RipFile_Process_Normal()
{
    Thread_End();
}

bool RipFile_Process_Normal::Prepare()
{
    KLOG_SCOPE();
    if (!Print_Process_Base::Prepare())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

void RipFile_Process_Normal::Finally()
{
    KLOG_SCOPE();
    Print_Process_Base::Finally();
    Print_Data_Base* left = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_processState_Wait_Mutex);
        left = m_dataProcessor;
        m_dataProcessor = nullptr;
    }
    // Deleted after the lock is released, so the destructor does not run under the mutex; null
    // does nothing.
    delete left;
}

bool RipFile_Process_Normal::New_DataProcessor()
{
    // The kernel calls this under its request mutex.
    m_dataProcessor = new CRipFile_Data_Normal();
    return true;
}
