#include "UnitData2BoardData_Pattern.h"

#include "CCustomBoostLog.h"

UnitData2BoardData_Pattern::UnitData2BoardData_Pattern(EDotSizeMode dotSizeMode)
    : UnitData2BoardData_Base(dotSizeMode)
{
}

UnitData2BoardData_Pattern::~UnitData2BoardData_Pattern()
{
    Thread_End();
}

bool UnitData2BoardData_Pattern::OneLoop()
{
    return false;
}

bool UnitData2BoardData_Pattern::Prepare()
{
    return UnitData2BoardData_Base::Prepare();
}

void UnitData2BoardData_Pattern::Finally()
{
    UnitData2BoardData_Base::Finally();
}

bool UnitData2BoardData_Pattern::AddInkStripe_U_Left(CBandData& band)
{
    return UnitData2BoardData_Base::AddInkStripe_U_Left(band);
}

bool UnitData2BoardData_Pattern::AddInkStripe_U_Right(CBandData& band)
{
    return UnitData2BoardData_Base::AddInkStripe_U_Right(band);
}

bool UnitData2BoardData_Pattern::Create(InputQueue& inputQueue)
{
    KLOG_SCOPE();
    m_inputQueue = &inputQueue;
    KLOG(Error) << "failure: not built yet";
    return false;
}
