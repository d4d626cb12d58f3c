/*
 * Joins the placeholder queue's thread before the derived part is destroyed.
 */
#include "PrintQueueManager_Inert.h"

#include "CTiberonClock.h"

PrintQueueManager_Inert::~PrintQueueManager_Inert()
{
    StopAndWaitExit(CTiberonClock::Infinite);
}
