/*
 * Reads a list of board registers one after another on a thread of its own and tells connected
 * slots after each read. Create copies the record and starts the thread; from then on OneLoop runs
 * one state per call, with m_processState choosing the step and m_regIndex the register. States 2
 * to 5 repeat until the index reaches the end of the list, and a step that returns false stops the
 * thread.
 */
#include "ReadRegister_Thread.h"

#include <cstdio>
#include <string>

#include "CCustomBoostLog.h"
#include "CTiberonClock.h"
#include "DDL_Helper.h"
#include "EBoardType_Names.h"

namespace
{
// The bound of one register read, and the pause between two registers.
constexpr unsigned RegRead_Timeout_ms = 2000;
constexpr uint32_t RegRead_Interval_ms = 100;
} // namespace

ReadRegister_Thread::ReadRegister_Thread() : m_RunAction(std::make_unique<RunAction_t>())
{
}

ReadRegister_Thread::~ReadRegister_Thread()
{
    // A read in flight ends by its own time-out; the record and the signal must outlive it.
    StopAndWaitExit(CTiberonClock::Infinite);
}

bool ReadRegister_Thread::Create(const SRegParam_Board& param)
{
    KLOG_SCOPE();
    if (joinable() && !Wait_Exit(0))
    {
        KLOG(Error) << "failure: a pass is still running";
        return false;
    }
    if (joinable())
    {
        KLOG(Error) << "failure: the ended pass was not joined";
        return false;
    }
    // Copied only here, after the two checks: earlier, a running thread could still be reading and
    // writing this record.
    m_regParam_Board = param;
    if (!Start("ReadRegister_Thread"))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

boost::signals2::connection ReadRegister_Thread::connect_RunAction(const RunAction_t::slot_type& slot)
{
    return m_RunAction->connect(slot);
}

bool ReadRegister_Thread::invoke_RunAction(EActionType type)
{
    (*m_RunAction)(type, m_regIndex);
    return true;
}

bool ReadRegister_Thread::Prepare()
{
    KLOG_SCOPE();
    if (!CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure";
        return false;
    }
    // A finished pass leaves state 6 behind; without this a second pass would go straight to
    // Last_Procedure.
    m_processState = 1;
    return true;
}

bool ReadRegister_Thread::OneLoop()
{
    KLOG_SCOPE();
    bool ok = false;
    // For two registers the states run 1, 2, 3, 4, 5, 2, 3, 4, 5, 2, 6.
    switch (m_processState)
    {
    case 1:
        ok = Initialize();
        if (ok)
            m_processState = 2;
        break;
    case 2:
    {
        bool more = false;
        ok = Judge_Complete_Flag(more);
        if (ok)
            m_processState = more ? 3 : 6;
        break;
    }
    case 3:
        ok = Input_Get();
        if (ok)
            m_processState = 4;
        break;
    case 4:
        ok = Process();
        if (ok)
            m_processState = 5;
        break;
    case 5:
        ok = Input_Release();
        if (ok)
            m_processState = 2;
        break;
    case 6:
        ok = Last_Procedure();
        if (ok)
            return true;
        break;
    // An unknown state leaves ok false and so ends the thread below.
    default:
        break;
    }
    if (!ok)
    {
        KLOG(Error) << "m_processState = " << m_processState;
        Stop();
        return false;
    }
    return true;
}

bool ReadRegister_Thread::Initialize()
{
    m_regIndex = 0;
    return true;
}

bool ReadRegister_Thread::Judge_Complete_Flag(bool& more)
{
    // An empty list gives 0 < 0, so the pass ends without an event.
    more = m_regIndex < static_cast<int64_t>(m_regParam_Board.regParam_list.size());
    return true;
}

bool ReadRegister_Thread::Input_Get()
{
    KLOG_SCOPE();
    if (m_regIndex < 0 || m_regIndex >= static_cast<int64_t>(m_regParam_Board.regParam_list.size()))
    {
        KLOG(Error) << "failure: register index " << m_regIndex << " outside the list";
        return false;
    }
    return true;
}

bool ReadRegister_Thread::Process()
{
    KLOG_SCOPE();
    SRegParam& reg = m_regParam_Board.regParam_list[static_cast<size_t>(m_regIndex)];
    const EBoardType board = static_cast<EBoardType>(m_regParam_Board.boardType);
    // The read goes into a local value, so a failed one leaves the row's previous value in place
    // beside readOk = false.
    unsigned value = reg.value;
    // A failed read is no failure of the pass: the row shows it and the next register follows.
    reg.readOk = DDL_Helper::Reg_Read(m_regParam_Board.deviceIndex, board, m_regParam_Board.boardIndex, reg.address,
                                      value, RegRead_Timeout_ms);
    if (reg.readOk)
        reg.value = value;
    char numbers[64];
    std::snprintf(numbers, sizeof numbers, "0x%04X = %u(%X), ", reg.address, reg.value, reg.value);
    KLOG(Info) << EnumHelper::Enum2String_Eng(board) << " : " << numbers << reg.name << "," << (reg.readOk ? 1 : 0);
    // Announced after a failed read too, so a slot has to look at readOk before it uses the value.
    invoke_RunAction(EActionType::Register_Read);
    WaitStop(RegRead_Interval_ms);
    return true;
}

bool ReadRegister_Thread::Input_Release()
{
    ++m_regIndex;
    return true;
}

bool ReadRegister_Thread::Last_Procedure()
{
    Stop();
    return true;
}
