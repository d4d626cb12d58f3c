#include "ToolInitialize_Processor.h"

#include "CTiberonClock.h"

ToolInitialize_Processor::~ToolInitialize_Processor()
{
    // Stopped here, before the sequence's own destructor, so that no pass runs this OneLoop meanwhile.
    Stop();
    Wait_Exit(CTiberonClock::Infinite);
}

bool ToolInitialize_Processor::OneLoop() { return false; }
