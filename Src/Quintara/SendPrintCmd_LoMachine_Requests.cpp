#include "SendPrintCmd_LoMachine.h"

#include "CCustomBoostLog.h"

bool SendPrintCmd_LoMachine::Print_Emergency_Start()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::Print_Emergency_Wait()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::Print_Emergency_After()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::Print_Emergency_After_Action()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::Print_Pause_After()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::Print_Abort_Start()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::Print_Abort_Wait()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::Print_Abort_After()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::Print_Pause()
{
    return false;
}

bool SendPrintCmd_LoMachine::Print_Abort()
{
    return false;
}

bool SendPrintCmd_LoMachine::Print_Resume()
{
    return false;
}

int SendPrintCmd_LoMachine::ProcessState_Wait_Get() const
{
    return m_processState_Wait->load();
}

void SendPrintCmd_LoMachine::ProcessState_Wait_Set(int value)
{
    m_processState_Wait->exchange(value);
}

bool SendPrintCmd_LoMachine::PreprocessState()
{
    return true;
}

bool SendPrintCmd_LoMachine::BrannochProc(void* context, EBrannochId id, const unsigned char* data,
                                          unsigned int length)
{
    return static_cast<SendPrintCmd_LoMachine*>(context)->BrannochProc_Internal(id, data, length);
}

bool SendPrintCmd_LoMachine::BrannochProc_Internal(EBrannochId id, const unsigned char* data, unsigned int length)
{
    (void)id;
    (void)data;
    (void)length;
    return true;
}
