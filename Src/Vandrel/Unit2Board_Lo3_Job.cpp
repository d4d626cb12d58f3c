#include "Unit2Board_Lo3_Job.h"

#include "CCustomBoostLog.h"

Unit2Board_Lo3_Job::Unit2Board_Lo3_Job(EDotSizeMode dotSizeMode) : UnitData2BoardData_Job(dotSizeMode) {}

Unit2Board_Lo3_Job::~Unit2Board_Lo3_Job()
{
    Thread_End();
}

bool Unit2Board_Lo3_Job::GenerateBandData()
{
    return false;
}
