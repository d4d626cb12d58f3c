#pragma once
// Cleaning step kind 1: waits a set time in 100 ms polls, checking the board link on every loop. The only
// cleaning step that marks its thread successful; it never changes the printer status.
#include <cstdint>

#include "CTiberonTimer.h"
#include "CustomThreadBase.h"
#include "EFallowmere.h"
#include "PWCParam_Steps.h"

class CWait : public CustomThreadBase
{
public:
    CWait() = default;
    ~CWait() override;

    // The flag and the status have no effect. Starts the thread "CWait"; false with "failure" when it
    // does not start.
    bool Create(bool switchStatus, unsigned int duration_ms, EFallowmere status);

protected:
    bool OneLoop() override;
    bool Prepare() override;
    void Finally() override;

private:
    int32_t m_processState = 0;
    CPWCParam_Wait m_param;
    CTiberonTimer m_timer;
};
