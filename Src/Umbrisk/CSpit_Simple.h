#pragma once
// Cleaning step kind 3: hands the board the units that spit and the spit parameters, and leaves the board
// spitting (whoever comes next sets the spit count to 0).
#include <cstdint>

#include "CustomThreadBase.h"
#include "PWCParam_Steps.h"
#include "MotionStep.h"

class CSpit_Simple : public CustomThreadBase
{
public:
    CSpit_Simple() = default;
    ~CSpit_Simple() override;

    // Keeps the flag, copies the record, starts the thread "CSpit_Simple"; false with "failure" when it
    // does not start. With the flag the status goes from 4 (Ready) to 21 (Clean) and back; a printer that
    // is not Ready refuses the step in Prepare.
    bool Create(const CPWCParam_Spit_Simple& param, bool switchStatus);

protected:
    bool OneLoop() override;
    bool Prepare() override;
    void Finally() override;

private:
    bool Process();

    int32_t m_processState = 0;
    bool m_switchStatus = false;
    CPWCParam_Spit_Simple m_param;
    motion_step::CStatusHold m_statusHold; // the status switched for the run, given back at its end
};
