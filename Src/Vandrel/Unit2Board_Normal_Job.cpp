/*
 * Keeps the inherited line-thread mapping and ends the thread on destruction.
 */
#include "Unit2Board_Normal_Job.h"

Unit2Board_Normal_Job::Unit2Board_Normal_Job(EDotSizeMode dotSizeMode) : UnitData2BoardData_Job(dotSizeMode) {}

Unit2Board_Normal_Job::~Unit2Board_Normal_Job()
{
    Thread_End();
}
