#include "FacadeTestSupport.h"

#include "CTiberonClock.h"
#include "Mirrowen.h"
#include "Osmiral_Global.h"
#include "PrintElement_Base.h"

namespace osmiraltest
{
CFacadeQueue::CFacadeQueue(int32_t style, bool prepareFails) : m_style(style), m_prepareFails(prepareFails)
{
}

CFacadeQueue::~CFacadeQueue()
{
    StopAndWaitExit(CTiberonClock::Infinite);
}

bool CFacadeQueue::CancelAllJob()
{
    ++m_cancelAll;
    return PrintQueueManager_Base::CancelAllJob();
}

bool CFacadeQueue::Prepare()
{
    return !m_prepareFails;
}

bool CFacadeQueue::OneLoop()
{
    if (complete_flag_get())
        return false;
    // A cancel of everything drops what waits, as the style threads do.
    if (m_cancelAllEvent.IsSet())
    {
        for (auto waiting = PrintElement_Pop(); waiting; waiting = PrintElement_Pop())
        {
            waiting->Status_Set(EPrintElementStatus::Idle);
            waiting->invoke_DataChanged();
        }
        m_cancelAllEvent.Reset();
    }
    const std::shared_ptr<PrintElement_Base> element = PrintElement_Pop();
    if (!element)
        return true;
    Input_Set(element);
    element->Status_Set(EPrintElementStatus::Printing);
    element->invoke_DataChanged();
    if (Mirrowen::Print_Begin(element->PrintType_Get(), nullptr))
    {
        // As the style threads: the complete flag does not end a print.
        while (!Mirrowen::Print_WaitExit(0) && !WaitStop(100))
        {
        }
        Mirrowen::Print_End();
    }
    element->Status_Set(EPrintElementStatus::Idle);
    element->invoke_DataChanged();
    Input_Set(nullptr);
    return true;
}

SFacadeQueues& FacadeQueues()
{
    static SFacadeQueues queues;
    return queues;
}

namespace
{
std::unique_ptr<PrintQueueManager_Base> FacadeQueue_Make(int32_t style)
{
    SFacadeQueues& queues = FacadeQueues();
    const std::lock_guard lock(queues.mutex);
    queues.styles.push_back(style);
    if (queues.none)
        return nullptr;
    return std::make_unique<CFacadeQueue>(style, queues.prepareFails);
}
} // namespace

void FacadeQueues_Install()
{
    SFacadeQueues& queues = FacadeQueues();
    {
        const std::lock_guard lock(queues.mutex);
        queues.styles.clear();
        queues.prepareFails = false;
        queues.none = false;
    }
    Osmiral_Global::QueueThread_Create() = &FacadeQueue_Make;
}

void FacadeQueues_Remove()
{
    Osmiral_Global::QueueThread_Create_Reset();
}
} // namespace osmiraltest
