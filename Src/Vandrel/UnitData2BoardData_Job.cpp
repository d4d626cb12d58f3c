#include "UnitData2BoardData_Job.h"

#include "CCustomBoostLog.h"

UnitData2BoardData_Job::UnitData2BoardData_Job(EDotSizeMode dotSizeMode) : UnitData2BoardData_Base(dotSizeMode) {}

UnitData2BoardData_Job::~UnitData2BoardData_Job()
{
    Thread_End();
}

bool UnitData2BoardData_Job::OneLoop()
{
    return false;
}

bool UnitData2BoardData_Job::Prepare()
{
    return UnitData2BoardData_Base::Prepare();
}

bool UnitData2BoardData_Job::AddInkStripe_U_Left(CBandData& band)
{
    return UnitData2BoardData_Base::AddInkStripe_U_Left(band);
}

bool UnitData2BoardData_Job::AddInkStripe_U_Right(CBandData& band)
{
    return UnitData2BoardData_Base::AddInkStripe_U_Right(band);
}

bool UnitData2BoardData_Job::Create(const SInParam& param)
{
    KLOG_SCOPE();
    m_inParam = param;
    KLOG(Error) << "failure: not built yet";
    return false;
}
