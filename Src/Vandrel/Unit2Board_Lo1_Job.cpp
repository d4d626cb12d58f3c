#include "Unit2Board_Lo1_Job.h"

Unit2Board_Lo1_Job::Unit2Board_Lo1_Job(EDotSizeMode dotSizeMode) : UnitData2BoardData_Job(dotSizeMode) {}

Unit2Board_Lo1_Job::~Unit2Board_Lo1_Job()
{
    Thread_End();
}
