#pragma once
// The common steps of a procedure operation of TarnovelHelper: a fresh shared procedure, its Create,
// then the run step (joined, or detached for an asynchronous call). False when Create refused or the
// run step failed, and for a synchronous call whose procedure (a motion procedure: CMotionThread) gave
// the board up; the operation logs that in its own scope.
#include <memory>

#include "CustomThreadBase.h"
#include "MotionThread.h"

namespace tarnovel_run
{
template <class Procedure, class CreateCall> bool Procedure_Run(bool async, CreateCall create)
{
    CMotionThread::SyncRun_Note(false);
    auto procedure = std::make_shared<Procedure>();
    if (!create(*procedure))
        return false;
    if (!CustomThreadBaseHelper::Run(procedure, async))
        return false;
    if (async)
        return true;
    const bool lost = CMotionThread::BoardLost_Of(procedure.get());
    CMotionThread::SyncRun_Note(lost);
    return !lost;
}
} // namespace tarnovel_run
