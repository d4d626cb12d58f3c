/*
 * A small state machine on a thread of its own: Prepare sets state 1, the first pass with the link
 * up moves to 2, and from then on 2 and 3 take turns, with 3 doing the send. State changes happen
 * on the way through OneLoop, one step a pass.
 */
#include "SendSerTicktockCmd_U.h"

#include "CCustomBoostLog.h"
#include "CTiberonClock.h"
#include "DLM_Helper.h"

SendSerTicktockCmd_U::~SendSerTicktockCmd_U()
{
    StopAndWaitExit(CTiberonClock::Infinite);
}

bool SendSerTicktockCmd_U::Create()
{
    KLOG_SCOPE();
    Start("SendSerTicktockCmd_U");
    return true;
}

bool SendSerTicktockCmd_U::Prepare()
{
    KLOG_SCOPE();
    if (!CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_sendState.store(1);
    return true;
}

bool SendSerTicktockCmd_U::OneLoop()
{
    // While the link is down the state is left alone, so sending resumes where it stopped. The
    // short wait keeps the loop from spinning and ends the pass early.
    if (!DLM_Helper::GetUsbLinkStatus())
    {
        WaitStop(10);
        return true;
    }
    switch (m_sendState.load())
    {
    case 1:
        Initialize();
        break;
    case 2:
        PrepareForSend();
        break;
    case 3:
        SendserCmd();
        break;
    default:
        break;
    }
    return true;
}

void SendSerTicktockCmd_U::Finally()
{
    CustomThreadBase::Finally();
}

bool SendSerTicktockCmd_U::Initialize()
{
    m_sendState.store(2);
    return true;
}

bool SendSerTicktockCmd_U::PrepareForSend()
{
    m_sendState.store(3);
    return true;
}

bool SendSerTicktockCmd_U::SendserCmd()
{
    // The panel answers nothing useful to the heartbeat; a lost one is made up 60 ms later.
    DLM_Helper::DeviceSetPanelConnecting_QNRB();
    WaitStop(60);
    m_sendState.store(2);
    return true;
}

bool SendSerTicktockCmd_U::UnInitialize()
{
    return true;
}
