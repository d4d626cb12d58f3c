/*
 * Executes queued move records one at a time on its own thread. A producer adds records and
 * finally sets the complete flag; the thread takes a record, runs it, deletes it and fetches the
 * next, ending once the flag is set and the queue is empty. Motor moves and X homing run as child
 * procedures that Child_Run awaits and deletes. A record that fails is retried, while one that can
 * never work ends the thread with m_isFailed set. Create must precede each run, because it renews
 * the queue.
 */
#include "MoveBandProcedure.h"

#include <climits>
#include <cstdlib>
#include <vector>

#include "AutoReportValue_Help.h"
#include "BandInfo_Base.h"
#include "CCustomBoostLog.h"
#include "CMotor2Origin_X.h"
#include "CMoveByDir_Base.h"
#include "CPrintParamGlobal.h"
#include "CSerialize_MotorParam.h"
#include "CTiberonClock.h"
#include "DCC_Helper.h"
#include "GC_Helper.h"
#include "SendStep.h"
#include "TarnovelHelper.h"
#include "Tessaline.h"

namespace
{
enum EState : int
{
    State_Start = 1,
    State_Input_Get = 2,
    State_Judge_Complete = 3,
    State_Process = 4,
    State_Input_Release = 5,
    State_End = 6,
};

// Must match the choice of procedure in ProcessOneBand_Move: a motor admitted here without a
// branch there would be driven as Y.
bool Motor_IsMovable(EMotorId motor)
{
    return motor == EMotorId::X || motor == EMotorId::Y || motor == EMotorId::Y2;
}
} // namespace

MoveBandProcedure::MoveBandProcedure() : m_bandQueue(std::make_unique<CRyxPtrQueue<BandInfo_Base>>(QueueCapacity)) {}

MoveBandProcedure::~MoveBandProcedure()
{
    // The join comes first because the running thread still uses the child, the record in hand and
    // the queue released below.
    StopAndWaitExit(CTiberonClock::Infinite);
    if (m_childProcedure)
    {
        m_childProcedure->StopAndWaitExit(CTiberonClock::Infinite);
        delete m_childProcedure;
        m_childProcedure = nullptr;
    }
    delete m_currentBandInfo;
    m_currentBandInfo = nullptr;
    m_bandQueue.reset();
}

bool MoveBandProcedure::Create()
{
    KLOG_SCOPE();
    // Tested before anything is replaced: a running thread would lose its queue and current record
    // under its feet.
    if (joinable())
    {
        KLOG(Error) << "failure: the thread is still joinable";
        return false;
    }
    // A fresh queue: the records of an earlier run go, and so does its stream-complete flag, which a
    // queue cannot take back.
    m_bandQueue = std::make_unique<CRyxPtrQueue<BandInfo_Base>>(QueueCapacity);
    delete m_currentBandInfo;
    m_currentBandInfo = nullptr;
    m_isFailed = false;
    m_processState = 0;
    if (!Start("MoveBandProcedure"))
    {
        KLOG(Error) << "failure: start the thread";
        return false;
    }
    return true;
}

// After true the record belongs to the queue and is deleted once executed or withdrawn. After
// false nothing here has deleted it.
bool MoveBandProcedure::BandData_Add(BandInfo_Base* bandInfo)
{
    KLOG_SCOPE();
    if (!bandInfo)
    {
        KLOG(Error) << "failure: no record";
        return false;
    }
    // A queue still full after 100 ms is an ordinary result, so it returns without a log line.
    if (!m_bandQueue->room_event_wait(100))
        return false;
    if (!m_bandQueue->push(bandInfo))
    {
        KLOG(Error) << "failure: push";
        return false;
    }
    return true;
}

bool MoveBandProcedure::BandData_wait_push(uint32_t ms)
{
    return m_bandQueue->room_event_wait(ms);
}

// Records already queued are still executed, since the flag is consulted only after a fetch comes
// back empty.
bool MoveBandProcedure::BandData_Complete()
{
    KLOG_SCOPE();
    KLOG(Info) << "BandData_Complete";
    m_bandQueue->complete_flag_set();
    return true;
}

// Deletes what is still waiting and returns how many that was. The record in hand is not touched
// and may still be executing.
int MoveBandProcedure::BandData_Withdraw()
{
    KLOG_SCOPE();
    int withdrawn = 0;
    BandInfo_Base* record = nullptr;
    while (m_bandQueue->pop(record))
    {
        delete record;
        ++withdrawn;
    }
    KLOG(Info) << "BandData_Withdraw: " << withdrawn;
    return withdrawn;
}

bool MoveBandProcedure::Prepare()
{
    KLOG_SCOPE();
    if (!CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure: CustomThreadBase::Prepare";
        return false;
    }
    m_processState = State_Start;
    return true;
}

bool MoveBandProcedure::OneLoop()
{
    switch (m_processState.load())
    {
    case State_Start:
        m_processState = State_Input_Get;
        return true;
    case State_Input_Get:
        return Input_Get();
    case State_Judge_Complete:
        return Judge_Complete_Flag();
    case State_Process:
        return Process();
    case State_Input_Release:
        return Input_Release();
    case State_End:
        Stop();
        return true;
    default:
        break;
    }
    KLOG_SCOPE();
    KLOG(Error) << "m_processState = " << m_processState.load();
    Stop();
    return false;
}

bool MoveBandProcedure::Input_Get()
{
    BandInfo_Base* record = nullptr;
    if (m_bandQueue->pop(record, 100) && record)
    {
        m_currentBandInfo = record;
        m_processState = State_Process;
    }
    else
    {
        m_processState = State_Judge_Complete;
    }
    return true;
}

bool MoveBandProcedure::Judge_Complete_Flag()
{
    // The flag is read before the queue. In the opposite order, a record added and completed
    // between the two reads would be left behind.
    const bool complete = m_bandQueue->complete_flag_get();
    m_processState = (complete && !m_bandQueue->item_event_wait(0)) ? State_End : State_Input_Get;
    return true;
}

bool MoveBandProcedure::Process()
{
    KLOG_SCOPE();
    if (!m_currentBandInfo)
    {
        KLOG(Error) << "failure: no record in hand";
        m_processState = State_Input_Get;
        return true;
    }
    if (!Record_IsExecutable(*m_currentBandInfo))
    {
        // No retry can carry it out: drop it and end, marked failed, instead of trying for ever.
        KLOG(Error) << "failure: record dropped; the band moves end";
        delete m_currentBandInfo;
        m_currentBandInfo = nullptr;
        m_isFailed = true;
        // Records still queued stay there until BandData_Withdraw or the next Create.
        Stop();
        return false;
    }
    if (Do_BandCmd_Process(*m_currentBandInfo))
    {
        m_processState = State_Input_Release;
        return true;
    }
    // The state stays at State_Process, so the same record runs again after the pause, with no
    // limit on attempts. A move cut short by a stop also arrives here; its record stays in hand
    // until the destructor or the next Create deletes it.
    WaitStop(100);
    return true;
}

bool MoveBandProcedure::Input_Release()
{
    delete m_currentBandInfo;
    m_currentBandInfo = nullptr;
    m_processState = State_Input_Get;
    return true;
}

// Separates lasting faults from passing ones: type, motor and distance are the record's own
// values, so retrying could not change the outcome.
bool MoveBandProcedure::Record_IsExecutable(const BandInfo_Base& record)
{
    KLOG_SCOPE();
    switch (record.type())
    {
    case EBandInfoType::Move:
        if (!Motor_IsMovable(record.motorId()))
        {
            KLOG(Error) << "motorId = " << static_cast<int>(record.motorId()) << " failure";
            return false;
        }
        // Its absolute value is the pulse count, which an int cannot hold for INT_MIN.
        if (record.distance() == INT_MIN)
        {
            KLOG(Error) << "distance = " << record.distance() << " failure";
            return false;
        }
        return true;
    case EBandInfoType::GotoOrigin_X:
    case EBandInfoType::ProcessBeforeEndMove:
        return true;
    default:
        KLOG(Error) << "bandInfoType = " << static_cast<int>(record.type()) << " failure";
        return false;
    }
}

bool MoveBandProcedure::Do_BandCmd_Process(const BandInfo_Base& record)
{
    KLOG_SCOPE();
    switch (record.type())
    {
    case EBandInfoType::Move:
        return ProcessOneBand_Move(record);
    case EBandInfoType::GotoOrigin_X:
        return ProcessOneBand_GotoOrigin_X();
    case EBandInfoType::ProcessBeforeEndMove:
        return ProcessOneBand_ProcessBeforeEndMove();
    // Record_IsExecutable already rejects these types. A new type needs a case in both switches;
    // added only there, it would be retried here endlessly.
    default:
        KLOG(Error) << "bandInfoType = " << static_cast<int>(record.type());
        return false;
    }
}

bool MoveBandProcedure::ProcessOneBand_Move(const BandInfo_Base& record)
{
    KLOG_SCOPE();
    const EMotorId motor = record.motorId();
    KLOG(Info) << "MoveBand: motorId = " << EnumHelper::Enum2String_Eng(motor) << " distance = " << record.distance();

    SParam_MoveByDir request;
    if (!send_step::MoveRelative_Request(motor, record.distance(), request))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Only X, Y and Y2 get this far, so the last branch means Y.
    CMoveByDir_Base* procedure = nullptr;
    if (motor == EMotorId::X)
        procedure = new CMoveByDir_X();
    else if (motor == EMotorId::Y2)
        procedure = new MoveByDir_Y2();
    else
        procedure = new CMoveByDir_Y();
    m_childProcedure = procedure;
    if (!procedure->Create_Dir(request))
    {
        KLOG(Error) << "failure";
        // Called for its clean-up: it waits for the procedure to exit and deletes it. The result
        // is ignored because this attempt has failed anyway, and a retry builds a new object.
        Child_Run(procedure);
        return false;
    }
    return Child_Run(procedure);
}

// Takes ownership of the procedure and deletes it on both paths. True means that it exited without
// this thread being stopped, not that its move succeeded.
bool MoveBandProcedure::Child_Run(CustomThreadBase* procedure)
{
    m_childProcedure = procedure;
    bool stopped = false;
    // Waiting in 100 ms slices lets a stop of this thread reach the child within about one slice.
    while (!procedure->Wait_Exit(100))
    {
        if (IsStop())
        {
            procedure->StopAndWaitExit(CTiberonClock::Infinite);
            stopped = true;
            break;
        }
    }
    m_childProcedure = nullptr;
    delete procedure;
    return !stopped;
}

bool MoveBandProcedure::ProcessOneBand_GotoOrigin_X()
{
    KLOG_SCOPE();
    if (!Call_GotoOrigin_X())
    {
        KLOG(Error) << "failure: Call_GotoOrigin_X";
        return false;
    }
    return true;
}

bool MoveBandProcedure::Call_GotoOrigin_X()
{
    KLOG_SCOPE();
    SMotorParam profile;
    if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::X_Origin, profile))
    {
        KLOG(Error) << "failure: motor profile 1";
        return false;
    }
    auto* homing = new CMotor2Origin_X();
    if (!homing->Create(false, profile, true))
    {
        KLOG(Error) << "failure: Motor2Origin_X";
        Child_Run(homing);
        return false;
    }
    if (!Child_Run(homing))
        return false;
    // Done only after the homing procedure has exited. A failure here makes Process repeat the
    // whole record, homing included.
    if (!TarnovelHelper::MotorMoveParam_2_Board(EMotorParamType::X_PrintReturn))
    {
        KLOG(Error) << "failure: MotorMoveParam_2_Board";
        return false;
    }
    return true;
}

bool MoveBandProcedure::ProcessOneBand_ProcessBeforeEndMove()
{
    KLOG_SCOPE();
    // Starts no child procedure; on false, Process asks again after 100 ms, which turns this step
    // into a poll.
    return send_step::BeforeEndMove_Ready(*this);
}
