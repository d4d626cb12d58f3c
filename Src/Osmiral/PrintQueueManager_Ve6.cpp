/*
 * Builds the print queue thread of a printer that positions Y before a job is printed. The common
 * steps come from the machine base; the methods here are the extra ones, and the state table binds
 * them into the cycle. A step picks the next state with State_Next and returns true, or returns
 * false to fail. The Y steps form a loop of direction, move and sensor reading that ends when both
 * sensors are clear. They share m_yPrintDir and m_jobOriginMoves, and YJobOrigin_Begin has to run
 * first so that the count starts at zero.
 */
#include "PrintQueueManager_Ve6.h"

#include "AutoReportValue_Help.h"
#include "CCustomBoostLog.h"
#include "CTiberonClock.h"
#include "JobInformation.h"
#include "PrintElement_Job.h"
#include "TarnovelHelper.h"

static_assert(int32_t(PrintQueueManager_Ve6::ETS::ETS_PrintPercent_Update) ==
              int32_t(PrintQueueManager_Machine::EEvent::PrintPercent_Update));
static_assert(int32_t(PrintQueueManager_Ve6::ETS::ETS_RemoveAllRestPrintElement) ==
              int32_t(PrintQueueManager_Machine::EEvent::RemoveAllRestPrintElement));

PrintQueueManager_Ve6::PrintQueueManager_Ve6() : PrintQueueManager_Machine(Table(), Style_Get())
{
}

PrintQueueManager_Ve6::~PrintQueueManager_Ve6()
{
    StopAndWaitExit(CTiberonClock::Infinite);
}

std::span<const PrintQueueManager_Machine::SStateRow> PrintQueueManager_Ve6::Table()
{
    using V = PrintQueueManager_Ve6;
    // The braces in a row hold the states that State_Next(0), (1) and (2) lead to, and N marks an
    // unused exit: from 13, State_Next(1) leads to 18. The steps declared in this class need
    // static_cast<Step>, because a pointer to a derived member does not convert to the base's
    // pointer type by itself.
    constexpr int N = None;
    // A job: 5, 9, 10, 13, 11, 14, 15, 16 (back to 14 after each turn of the print way), 18, 19, 20, 22,
    // 21, 23; each further print from 10 again; then 24, 25, 27, 28. Any other element: 5, 9, 10, 13,
    // 18, 19, 20, 22, 21, 23, 24, 25, 26, 28.
    static constexpr SStateRow table[] = {
        {3, &V::Initialize, {4, N, N}, "Initialize"},
        {4, &V::PrepareParam_HotFolder, {5, N, N}, "PrepareParam_HotFolder"},
        {5, &V::Input_Apply, {9, 6, N}, "Input_Apply"},
        {6, &V::Judge_Complete_Flag, {29, 7, N}, "Judge_Complete_Flag"},
        {7, &V::HotFolder_Scan, {5, 8, N}, "HotFolder_Scan"},
        {8, &V::Input_Empty, {5, N, N}, "Input_Empty"},
        {9, &V::PrepareBeforePrint, {10, N, N}, "PrepareBeforePrint"},
        {10, static_cast<Step>(&V::YJobOrigin_Begin), {13, N, N}, "YJobOrigin_Begin"},
        {13, static_cast<Step>(&V::Judge_PrintElement_Kind), {11, 18, N}, "Judge_PrintElement_Type"},
        {11, static_cast<Step>(&V::Y_Find_Global_Origin_Start), {14, N, N}, "Y_Find_Global_Origin_Start"},
        {14, static_cast<Step>(&V::Y_PrintDir_Get), {15, N, N}, "Y_PrintDir_Get"},
        {15, static_cast<Step>(&V::JobOrigin_Current_Find), {16, N, N}, "JobOrigin_Current_Find"},
        {16, static_cast<Step>(&V::Judge_Y_Sensor_Origin_And_Limit), {14, 18, N}, "Judge_Y_Sensor_Origin_And_Limit"},
        {18, static_cast<Step>(&V::YJobOrigin_End), {19, N, N}, "YJobOrigin_End"},
        {19, &V::StartPrint, {20, 21, N}, "StartPrint"},
        {20, &V::WaitOneJobPrintComplete, {22, N, N}, "WaitOneJobPrintComplete"},
        {22, &V::Job_PrintHistory, {21, N, N}, "Job_PrintHistory"},
        {21, &V::UpdatePrintElementFlag, {23, N, N}, "UpdatePrintElementFlag"},
        {23, &V::PrintTimes_Completed, {24, 10, N}, "PrintTimes_Completed"},
        {24, &V::Motor_2_Origin_X, {25, N, N}, "Motor_2_Origin_X"},
        {25, &V::PrintElement_Judge, {27, 26, N}, "PrintElement_Judge"},
        {26, &V::PrintElement_Pattern_Release, {28, N, N}, "PrintElement_Pattern_Release"},
        {27, &V::PrintElement_Job_DeleteFile, {28, N, N}, "PrintElement_Job_DeleteFile"},
        {28, &V::Input_Reset, {5, N, N}, "Input_Reset"},
        {29, &V::Last_Procedure, {N, N, N}, "Last_Procedure"},
    };
    return table;
}

const PrintQueueManager_Machine::SStyle& PrintQueueManager_Ve6::Style_Get()
{
    static const SStyle style{
        .carriageHeight = false,
        .zOriginPrompt = false,
        .dualTube = false,
        .parking = EParking::Plain,
        .scan = EHotFolderScan::Always,
        .passMultiple = EPassMultiple::None,
        .refusedBeginCancelsAll = false,
        .jobElementRequired = true,
        .afterPrintFeed = EAfterPrintFeed::None,
        .loopModeReversal = false,
        .printingSignal = false,
        .failureMessageSource = "PrintQueueManager_Ve6",
    };
    return style;
}

bool PrintQueueManager_Ve6::YJobOrigin_Begin()
{
    // State 10 is entered again for each further print, so the limit on moves counts per print and
    // not per job.
    m_jobOriginMoves = 0;
    State_Next(0);
    return true;
}

bool PrintQueueManager_Ve6::Judge_PrintElement_Kind()
{
    KLOG_SCOPE();
    if (CurPrintType() != EPrintType::Job_Scanning)
    {
        State_Next(1);
        return true;
    }
    // The Y steps after this one work on the job's information, so a job print without it is
    // refused before Y moves.
    if (m_curJob == nullptr || !m_curJob->JobInformation_Get())
    {
        KLOG(Error) << "failure: a job print without a job element";
        return false;
    }
    State_Next(0);
    return true;
}

bool PrintQueueManager_Ve6::Y_Find_Global_Origin_Start()
{
    KLOG_SCOPE();
    // The conditions are tested in order, so Y homes only when the job has find_global_origin_y
    // set; without it the step passes on without a move.
    if (m_curJob != nullptr && m_curJob->JobInformation_Get() &&
        m_curJob->JobInformation_Get()->CommonJobInfo().find_global_origin_y &&
        !TarnovelHelper::Motor2Origin_Y(false, false))
    {
        KLOG(Error) << "failure: Y homing";
        return false;
    }
    State_Next(0);
    return true;
}

bool PrintQueueManager_Ve6::Y_PrintDir_Get()
{
    KLOG_SCOPE();
    if (m_curJob == nullptr || !m_curJob->JobInformation_Get())
    {
        KLOG(Error) << "failure: no current job";
        return false;
    }
    // Read again in each round: Judge_Y_Sensor_Origin_And_Limit may have turned the print way, and
    // the old direction would send Y to the same side once more.
    m_yPrintDir = m_curJob->JobInformation_Get()->FirstColorGroup_YPrintDir();
    State_Next(0);
    return true;
}

bool PrintQueueManager_Ve6::JobOrigin_Current_Find()
{
    KLOG_SCOPE();
    ++m_jobOriginMoves;
    if (!TarnovelHelper::Motor2JobOrigin_Y(false, m_yPrintDir, false))
    {
        KLOG(Error) << "failure: Y to the job origin";
        return false;
    }
    State_Next(0);
    return true;
}

bool PrintQueueManager_Ve6::Judge_Y_Sensor_Origin_And_Limit()
{
    KLOG_SCOPE();
    if (m_curJob == nullptr || !m_curJob->JobInformation_Get())
    {
        KLOG(Error) << "failure: no current job";
        return false;
    }
    JobInformation& job = *m_curJob->JobInformation_Get();
    bool triggered = false;
    if (!AutoReportValue_Help::IsTriggered_M2_Origin(triggered))
    {
        KLOG(Error) << "failure: Y origin sensor not read";
        return false;
    }
    // Keeps the origin reading, since triggered is overwritten when the limit sensor is read,
    // which happens only while the origin sensor is clear.
    const bool origin = triggered;
    if (!origin)
    {
        if (!AutoReportValue_Help::IsTriggered_M2_Limit(triggered))
        {
            KLOG(Error) << "failure: Y limit sensor not read";
            return false;
        }
        if (!triggered)
        {
            // Both sensors are clear: exit 1 leaves the loop for state 18 and the print.
            State_Next(1);
            return true;
        }
    }
    KLOG(Info) << (origin ? "IsTriggered_M2_Origin" : "IsTriggered_M2_Limit");
    // A sensor that stays triggered whatever the side (stuck, or a job longer than the travel) would
    // move Y back and forth for ever.
    if (m_jobOriginMoves >= JobOriginMoves_Max)
    {
        // With a limit of 4, a sensor triggered after moves 1, 2 and 3 turns the print way and
        // moves again; after move 4 the step fails.
        KLOG(Error) << "failure: a Y sensor is still triggered after " << m_jobOriginMoves << " job-origin moves";
        return false;
    }
    // The origin sensor asks for the positive print way and the limit sensor for the negative one;
    // without a turn, another round would repeat the same move.
    if (!(origin ? job.PrintWay_2_Positive() : job.PrintWay_2_Negative()))
    {
        KLOG(Error) << "failure: no print way " << (origin ? "positive" : "negative") << " for the job";
        return false;
    }
    State_Next(0);
    return true;
}

bool PrintQueueManager_Ve6::YJobOrigin_End()
{
    // State 18 is where both ways meet: a job after its Y loop and any other element straight from
    // state 13.
    State_Next(0);
    return true;
}
