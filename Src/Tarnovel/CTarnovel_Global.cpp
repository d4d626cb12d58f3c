#include "CTarnovel_Global.h"

#include <memory>

#include "CBLogFuncStartEnd.h"
#include "CCustomBoostLog.h"
#include "CMotorMoveStart.h"
#include "CMotorMoveStart_X.h"
#include "CMotorMoveStart_Y.h"
#include "CSimulatePrint.h"
#include "CTiberonClock.h"
#include "DCC_Helper.h"
#include "MotionThread.h"
#include "MotorMoveStart_Tray.h"

namespace
{
// The common part of every start: a new procedure and its Create; then registered through store
// (async) or waited for and deleted (sync). False when Create refused (that procedure is deleted) and
// for a synchronous run that gave the board up.
template <class TProcedure, class TStore>
bool Procedure_Start(bool async, const SMotorParam& param, EDirectionGeneral direction, bool switchStatus,
                     TStore store)
{
    CMotionThread::SyncRun_Note(false);
    auto procedure = std::make_unique<TProcedure>();
    if (!procedure->Create(param, direction, switchStatus))
        return false;
    if (async)
    {
        store(procedure.release());
        return true;
    }
    procedure->Wait_Exit(CTiberonClock::Infinite);
    CMotionThread::SyncRun_Note(procedure->BoardLost());
    return !procedure->BoardLost();
}

// The stop of the kinds that end by their own abort step: Abort (a full queue is logged by Abort),
// an unbounded wait, delete.
template <class TProcedure> void Aborted_Delete(TProcedure*& procedure)
{
    procedure->Abort();
    procedure->Wait_Exit(CTiberonClock::Infinite);
    delete procedure;
    procedure = nullptr;
}

// Release of one slot at shutdown. A stop request ends a procedure without its abort step, so the
// axis of a move gets its stop command here first: nothing would be left to stop it afterwards.
template <class TProcedure> void Slot_Release(TProcedure*& procedure, bool axisStop)
{
    KLOG_SCOPE();
    if (!procedure)
        return;
    if (axisStop && !DCC_Helper::Cmd_Move_Stop(procedure->Motor_Get()))
        KLOG(Error) << "failure";
    procedure->StopAndWaitExit(CTiberonClock::Infinite);
    delete procedure;
    procedure = nullptr;
}
} // namespace

CTarnovel_Global::~CTarnovel_Global()
{
    KLOG_SCOPE();
    Slot_Release(m_motorMoveStart, false); // the generic move sends no motor command of its own
    Slot_Release(m_motorMoveStart_X, true);
    Slot_Release(m_motorMoveStart_Y, true);
    Slot_Release(m_motorMoveStart_Tray, true);
    Slot_Release(m_motorMoveStart_Z, true);
    Slot_Release(m_motorMoveStart_Y2, true);
    if (m_simulatePrint)
    {
        m_simulatePrint->StopAndWaitExit(CTiberonClock::Infinite);
        delete m_simulatePrint;
        m_simulatePrint = nullptr;
    }
}

// ---- starts ----

bool CTarnovel_Global::MotorMoveStart(bool async, const SMotorParam& param, EDirectionGeneral direction,
                                      bool switchStatus)
{
    KLOG_SCOPE();
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (MotorMoveStart_Get())
    {
        MotorMoveStop();
        if (MotorMoveStart_Get())
        {
            KLOG(Error) << "failure";
            return false;
        }
    }
    if (!Procedure_Start<CMotorMoveStart>(async, param, direction, switchStatus,
                                          [this](CMotorMoveStart* p) { MotorMoveStart_Set(p); }))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CTarnovel_Global::MotorMoveStart_X(bool async, const SMotorParam& param, EDirectionGeneral direction,
                                        bool switchStatus)
{
    KLOG_SCOPE();
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (MotorMoveStart_X_Get())
    {
        if (!MotorMoveStop_X())
        {
            KLOG(Error) << "failure";
            return false;
        }
        if (MotorMoveStart_X_Get())
        {
            KLOG(Error) << "failure";
            return false;
        }
    }
    if (!Procedure_Start<CMotorMoveStart_X>(async, param, direction, switchStatus,
                                            [this](CMotorMoveStart_X* p) { MotorMoveStart_X_Set(p); }))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CTarnovel_Global::MotorMoveStart_Y(bool async, const SMotorParam& param, EDirectionGeneral direction,
                                        bool switchStatus)
{
    KLOG_SCOPE();
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (MotorMoveStart_Y_Get())
    {
        MotorMoveStop_Y();
        if (MotorMoveStart_Y_Get())
            return false;
    }
    if (!Procedure_Start<CMotorMoveStart_Y>(async, param, direction, switchStatus,
                                            [this](CMotorMoveStart_Y* p) { MotorMoveStart_Y_Set(p); }))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CTarnovel_Global::MotorMoveStart_Tray(bool async, const SMotorParam& param, EDirectionGeneral direction,
                                           bool switchStatus)
{
    KLOG_SCOPE();
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (MotorMoveStart_Tray_Get())
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!Procedure_Start<::MotorMoveStart_Tray>(async, param, direction, switchStatus,
                                                [this](::MotorMoveStart_Tray* p) { MotorMoveStart_Tray_Set(p); }))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CTarnovel_Global::MotorMoveStart_Z(bool async, const SMotorParam& param, EDirectionGeneral direction,
                                        bool switchStatus)
{
    KLOG_SCOPE();
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_motorMoveStart_Z)
        Aborted_Delete(m_motorMoveStart_Z);
    if (!Procedure_Start<::MotorMoveStart_Z>(async, param, direction, switchStatus,
                                             [this](::MotorMoveStart_Z* p) { MotorMoveStart_Z_Set(p); }))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CTarnovel_Global::MotorMoveStart_Y2(bool async, const SMotorParam& param, EDirectionGeneral direction,
                                         bool switchStatus)
{
    KLOG_SCOPE();
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (MotorMoveStart_Y2_Get())
    {
        MotorMoveStop_Y2();
        if (MotorMoveStart_Y2_Get())
        {
            KLOG(Error) << "failure";
            return false;
        }
    }
    if (!Procedure_Start<::MotorMoveStart_Y2>(async, param, direction, switchStatus,
                                              [this](::MotorMoveStart_Y2* p) { MotorMoveStart_Y2_Set(p); }))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// ---- stops ----

bool CTarnovel_Global::MotorMoveStop()
{
    KLOG_SCOPE();
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!m_motorMoveStart)
        return true;
    m_motorMoveStart->StopAndWaitExit(CTiberonClock::Infinite);
    delete m_motorMoveStart;
    m_motorMoveStart = nullptr;
    return true;
}

bool CTarnovel_Global::MotorMoveStop_X()
{
    KLOG_SCOPE();
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    CBLogFuncStartEnd trace("CTarnovel_Global::MotorMoveStop_X");
    KLOG(Info) << "Stop Move X";
    if (!m_motorMoveStart_X)
        return true;
    KLOG(Info) << "Abort()";
    m_motorMoveStart_X->Abort();
    KLOG(Info) << "Wait_Exit()";
    if (!m_motorMoveStart_X->Wait_Exit(CTiberonClock::Infinite))
    {
        KLOG(Error) << "processor->Wait_Exit() == false";
        return false;
    }
    KLOG(Info) << "boost::checked_delete()";
    delete m_motorMoveStart_X;
    m_motorMoveStart_X = nullptr;
    return true;
}

bool CTarnovel_Global::MotorMoveStop_Y()
{
    KLOG_SCOPE();
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_motorMoveStart_Y)
        Aborted_Delete(m_motorMoveStart_Y);
    return true;
}

bool CTarnovel_Global::MotorMoveStop_Tray()
{
    KLOG_SCOPE();
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_motorMoveStart_Tray)
        Aborted_Delete(m_motorMoveStart_Tray);
    return true;
}

bool CTarnovel_Global::MotorMoveStop_Z()
{
    KLOG_SCOPE();
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_motorMoveStart_Z)
        Aborted_Delete(m_motorMoveStart_Z);
    return true;
}

bool CTarnovel_Global::MotorMoveStop_Y2()
{
    KLOG_SCOPE();
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_motorMoveStart_Y2)
        Aborted_Delete(m_motorMoveStart_Y2);
    return true;
}

// ---- slot accessors ----

#define TARNOVEL_SLOT_ACCESSORS(Type, Name, member)                  \
    Type* CTarnovel_Global::Name##_Get()                             \
    {                                                                \
        std::lock_guard<std::recursive_mutex> lock(m_mutex);         \
        return member;                                               \
    }                                                                \
    void CTarnovel_Global::Name##_Set(Type* procedure)               \
    {                                                                \
        std::lock_guard<std::recursive_mutex> lock(m_mutex);         \
        member = procedure;                                          \
    }

TARNOVEL_SLOT_ACCESSORS(CMotorMoveStart, MotorMoveStart, m_motorMoveStart)
TARNOVEL_SLOT_ACCESSORS(CMotorMoveStart_X, MotorMoveStart_X, m_motorMoveStart_X)
TARNOVEL_SLOT_ACCESSORS(CMotorMoveStart_Y, MotorMoveStart_Y, m_motorMoveStart_Y)
TARNOVEL_SLOT_ACCESSORS(::MotorMoveStart_Tray, MotorMoveStart_Tray, m_motorMoveStart_Tray)
TARNOVEL_SLOT_ACCESSORS(::MotorMoveStart_Z, MotorMoveStart_Z, m_motorMoveStart_Z)
TARNOVEL_SLOT_ACCESSORS(::MotorMoveStart_Y2, MotorMoveStart_Y2, m_motorMoveStart_Y2)
TARNOVEL_SLOT_ACCESSORS(CSimulatePrint, SimulatePrint, m_simulatePrint)
#undef TARNOVEL_SLOT_ACCESSORS
