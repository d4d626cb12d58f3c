// The queue machine's steps of one element: from the Z print-origin prompt to the release of the element.
#include "PrintQueueManager_Machine.h"

#include <cmath>

#include "Belcaster.h"
#include "CCustomBoostLog.h"
#include "CPrintDataCache.h"
#include "CPrintParamGlobal.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_Feather.h"
#include "DCC_Helper.h"
#include "EDualTubeSensorMode.h"
#include "ELoopMode.h"
#include "GC_Helper.h"
#include "JobInformation.h"
#include "Mirrowen.h"
#include "PWC_Helper.h"
#include "PrintElement_Job.h"
#include "Quintara_Global.h"
#include "Tessaline.h"

namespace
{
// The feathering nozzle type that prints with twice the passes.
constexpr int32_t QueueDoublePass_NozzleType = 4;
} // namespace

// A step's failure: logged in the step's own scope (the caller's KLOG_SCOPE), false.
#define QUEUE_STEP_FAIL(text)                \
    do                                       \
    {                                        \
        KLOG(Error) << "failure: " << text;  \
        return false;                        \
    } while (false)

bool PrintQueueManager_Machine::Judge_PrintElement_Type()
{
    if (!m_style.zOriginPrompt)
    {
        State_Next(0);
        return true;
    }
    switch (m_printConfirm.load())
    {
    case 0:
        // Waiting for the operator's answer (message 70); events are still handled between calls.
        WaitStop(100);
        return true;
    case 1:
        CancelAllJob();
        State_Next(1);
        return true;
    default:
        State_Next(0);
        return true;
    }
}

bool PrintQueueManager_Machine::PrepareBeforePrint()
{
    KLOG_SCOPE();
    const std::shared_ptr<PrintElement_Base> element = CurElement_Get();
    if (!element)
        QUEUE_STEP_FAIL("no current element");
    element->PrintTimes_Completed_Set(0);
    const SAxisCommon_Z& z = GC_Helper::AxisParam().AxisCommon_z();
    if (m_style.dualTube && z.dualTube_PrintOnly)
        DCC_Helper::DualTubeSensorMode_Z(static_cast<EDualTubeSensorMode>(z.dualTubeSensorMode));
    if (!PWC_Helper::HeadProtect_Stop())
        QUEUE_STEP_FAIL("head protection not stopped");
    if (m_style.printingSignal && !PrintingSignal_Switch(true))
        QUEUE_STEP_FAIL("printing-signal output not switched on");
    State_Next(0);
    return true;
}

bool PrintQueueManager_Machine::FeedPaper_BeforePrint()
{
    KLOG_SCOPE();
    const SPreStepParam& feed = GC_Helper::BasicConfig().preStepParam();
    if (!FeedPaper(static_cast<EPreStepMode>(feed.beforePrint_mode), feed.beforePrint_forward_mm, feed.beforePrint_back_mm))
        QUEUE_STEP_FAIL("before-print feed");
    State_Next(0);
    return true;
}

bool PrintQueueManager_Machine::StartPrint()
{
    KLOG_SCOPE();
    const std::shared_ptr<PrintElement_Base> element = CurElement_Get();
    if (!element)
        QUEUE_STEP_FAIL("no current element");
    // The print time reads zero, stopped, from the element's printing status on, until its sender's
    // first band starts it: the front ends store it while the status says printing.
    Quintara_Global::JobTimer_Restart();
    Quintara_Global::JobTimer_Stop();
    CPrintParamGlobal& param = Tessaline::PrintParam();
    if (!param.JobIndex_Increase())
        QUEUE_STEP_FAIL("job index");
    if (element->PrintType_Get() == EPrintType::Job_Scanning && m_style.jobElementRequired && m_curJob == nullptr)
        QUEUE_STEP_FAIL("a job print without a job element");
    if (m_curJob != nullptr)
    {
        const int32_t nozzleType = static_cast<int32_t>(GC_Helper::Feather().FeatherNozzleTypeInfo().CurValue);
        switch (m_style.passMultiple)
        {
        case EPassMultiple::NozzleType: param.passNum_multiple(nozzleType == QueueDoublePass_NozzleType ? 2 : 1); break;
        case EPassMultiple::NozzleTypeAndFeatherMode:
            param.passNum_multiple(
                nozzleType == QueueDoublePass_NozzleType && static_cast<int32_t>(GC_Helper::Feather().FeatherModeInfo().CurValue) != 0 ? 2 : 1);
            break;
        case EPassMultiple::None: break;
        }
        param.JobInformation(m_curJob->JobInformation_Get());
    }
    if (std::fabs(element->print_progress()) >= 0.01F)
        element->print_progress(0.0F, false);
    // The print's own progress: a print that ends before its first band reports 0, not the last one's.
    param.PrintPercent_Set(0.0F);
    element->Status_Set(EPrintElementStatus::Printing);
    element->invoke_DataChanged();
    // A cancel made since the element was taken: no print is begun, the element ends as after a
    // refused begin and PrintTimes_Completed names the cancel.
    if (m_cancelCurEvent.IsSet() || m_cancelAllEvent.IsSet())
    {
        KLOG(Info) << "cancelled before its print began: no print";
        State_Next(1);
        return true;
    }
    m_printAbandoned = false;
    if (Mirrowen::Print_Begin(element->PrintType_Get(), nullptr))
    {
        State_Next(0);
        return true;
    }
    KLOG(Info) << "Print_Begin refused";
    if (m_style.refusedBeginCancelsAll)
        CancelAllJob();
    State_Next(1);
    return true;
}

bool PrintQueueManager_Machine::WaitOneJobPrintComplete()
{
    if (!Mirrowen::Print_WaitExit(0))
    {
        // An event that arrives meanwhile is handled at once.
        m_events->item_event_wait(100);
        return true;
    }
    KLOG_SCOPE();
    if (!Mirrowen::Print_End())
        QUEUE_STEP_FAIL("Print_End");
    State_Next(0);
    return true;
}

bool PrintQueueManager_Machine::Job_PrintHistory()
{
    KLOG_SCOPE();
    if (!UpdatePrintHistoryRelativeInfo())
        QUEUE_STEP_FAIL("print history");
    State_Next(0);
    return true;
}

bool PrintQueueManager_Machine::UpdatePrintElementFlag()
{
    KLOG_SCOPE();
    const std::shared_ptr<PrintElement_Base> element = CurElement_Get();
    if (!element)
        QUEUE_STEP_FAIL("no current element");
    element->Status_Set(EPrintElementStatus::Idle);
    if (m_curJob != nullptr && m_curJob->JobInformation_Get())
    {
        m_curJob->JobInformation_Get()->IsPrinted_Set(true);
        element->invoke_DataChanged();
        if (!Belcaster::Serialize_JobInformation().Serialize())
            KLOG(Error) << "failure: the job list was not saved";
    }
    else
    {
        element->invoke_DataChanged();
    }
    State_Next(0);
    return true;
}

bool PrintQueueManager_Machine::FeedPaper_AfterPrint()
{
    KLOG_SCOPE();
    if (m_style.afterPrintFeed == EAfterPrintFeed::EachPrint)
    {
        const SPreStepParam& feed = GC_Helper::BasicConfig().preStepParam();
        if (!FeedPaper(static_cast<EPreStepMode>(feed.afterPrint_mode), feed.afterPrint_forward_mm, feed.afterPrint_back_mm))
            QUEUE_STEP_FAIL("after-print feed");
    }
    State_Next(0);
    return true;
}

bool PrintQueueManager_Machine::PrintTimes_Completed()
{
    KLOG_SCOPE();
    const std::shared_ptr<PrintElement_Base> element = CurElement_Get();
    if (!element)
        QUEUE_STEP_FAIL("no current element");
    element->PrintTimes_Completed_Set(element->PrintTimes_Completed_Get() + 1);
    if (m_cancelCurEvent.IsSet())
    {
        KLOG(Info) << "Cancel Cur Job!";
        State_Next(0);
    }
    else if (m_cancelAllEvent.IsSet())
    {
        KLOG(Info) << "Cancel All Job!";
        State_Next(0);
    }
    else if (element->IsPrintTimes_Completed())
    {
        if (m_style.afterPrintFeed == EAfterPrintFeed::LastPrint)
        {
            const SPreStepParam& feed = GC_Helper::BasicConfig().preStepParam();
            if (!FeedPaper(static_cast<EPreStepMode>(feed.afterPrint_mode), feed.afterPrint_forward_mm,
                           feed.afterPrint_back_mm))
                QUEUE_STEP_FAIL("after-print feed");
        }
        if (CPrintDataCache* cache = Tessaline::PrintParam().PrintDataCache(); cache != nullptr && !cache->Clear_AllCache())
            KLOG(Error) << "failure: print-data cache not cleared";
        Report_PrintProgress(100.0F);
        State_Next(0);
    }
    else
    {
        // More prints of this element: the cache the first print filled is replayed, and the
        // printing signal stays on.
        if (m_style.loopModeReversal && m_curJob != nullptr && m_curJob->JobInformation_Get() &&
            GC_Helper::DPConfig().LoopModeInfo().CurValue == ELoopMode::Mode_3)
        {
            JobInformation& job = *m_curJob->JobInformation_Get();
            if (job.FirstColorGroup_YPrintDir() == EDirectionGeneral::Positive)
                job.PrintWay_2_Negative();
            else
                job.PrintWay_2_Positive();
        }
        State_Next(1);
        return true;
    }
    if (m_style.printingSignal && !PrintingSignal_Switch(false))
        QUEUE_STEP_FAIL("printing-signal output not switched off");
    return true;
}

bool PrintQueueManager_Machine::Motor_2_Origin_X()
{
    State_Next(0);
    return true;
}

bool PrintQueueManager_Machine::PrintElement_Judge()
{
    State_Next(CurPrintType() == EPrintType::Job_Scanning ? 0 : 1);
    return true;
}

bool PrintQueueManager_Machine::PrintElement_Pattern_Release()
{
    // The pointer is emptied, with its one notice to the pages, by Input_Reset.
    State_Next(0);
    return true;
}

bool PrintQueueManager_Machine::PrintElement_Job_DeleteFile()
{
    Do_DeleteJobFile();
    State_Next(0);
    return true;
}

bool PrintQueueManager_Machine::Input_Reset()
{
    KLOG_SCOPE();
    Input_Set(nullptr);
    if (m_style.dualTube && GC_Helper::AxisParam().AxisCommon_z().dualTube_PrintOnly &&
        !DCC_Helper::DualTubeSensorMode_Z(EDualTubeSensorMode::Mode_0))
        KLOG(Error) << "failure: dual-tube sensor mode not switched off";
    State_Next(0);
    return true;
}

bool PrintQueueManager_Machine::Last_Procedure()
{
    Stop();
    return true;
}

#undef QUEUE_STEP_FAIL
