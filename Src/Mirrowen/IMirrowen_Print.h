#pragma once
// What stands behind the print operations of Mirrowen. Production has none; a test installs one
// (Mirrowen::PrintStandIn_Test_Set) to script prints for the callers of the interface.
#include <cstdint>

#include "EPrintType.h"

class IMirrowen_Print
{
public:
    virtual ~IMirrowen_Print() = default;
    // In place of the checks and the print procedure's Print.
    virtual bool Print_Begin(EPrintType type, void* param) = 0;
    virtual bool Print_Pause() = 0;
    virtual bool Print_Resume() = 0;
    virtual bool Print_Abort() = 0;
    virtual bool Print_IsAbort_Get() = 0;
    virtual bool Print_WaitExit(uint32_t ms) = 0;
    virtual bool Print_End() = 0;
};
