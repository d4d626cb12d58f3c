#pragma once
// The common steps of a procedure operation of TarnovelHelper: a fresh shared procedure, its Create,
// then the run step (joined, or detached for an asynchronous call). False when Create refused or the
// run step failed; the operation logs that in its own scope.
#include <memory>

#include "CustomThreadBase.h"

namespace tarnovel_run
{
template <class Procedure, class CreateCall> bool Procedure_Run(bool async, CreateCall create)
{
    auto procedure = std::make_shared<Procedure>();
    if (!create(*procedure))
        return false;
    return CustomThreadBaseHelper::Run(procedure, async);
}
} // namespace tarnovel_run
