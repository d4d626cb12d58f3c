#include "UnitData2BoardData_Base.h"

#include "CCustomBoostLog.h"
#include "CPrintUnitDataMap_Base.h"
#include "CTiberonClock.h"

namespace
{
constexpr uint32_t kExitWait_ms = 5000;
} // namespace

UnitData2BoardData_Base::UnitData2BoardData_Base(EDotSizeMode dotSizeMode) : m_dotSizeMode(dotSizeMode) {}

UnitData2BoardData_Base::~UnitData2BoardData_Base()
{
    Thread_End();
}

void UnitData2BoardData_Base::Thread_End()
{
    KLOG_SCOPE();
    if (!StopAndWaitExit(kExitWait_ms))
    {
        KLOG(Error) << "failure: the generator still runs after " << kExitWait_ms << " ms";
        Wait_Exit(CTiberonClock::Infinite);
    }
}

bool UnitData2BoardData_Base::Prepare()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

void UnitData2BoardData_Base::Finally()
{
    CustomThreadBase::Finally();
}

bool UnitData2BoardData_Base::GenerateBandData()
{
    return GenerateBandData_MultipleThread();
}

int UnitData2BoardData_Base::OutputBufferCount_Get()
{
    return kOutputBandCount;
}

bool UnitData2BoardData_Base::AddInkStripe_U_Left(CBandData&)
{
    return true;
}

bool UnitData2BoardData_Base::AddInkStripe_U_Right(CBandData&)
{
    return true;
}

bool UnitData2BoardData_Base::Interleave_Band(const CBandData&, int, int, int, int, bool, bool, CBandData&)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool UnitData2BoardData_Base::OutputProcessor_Create()
{
    return false;
}

bool UnitData2BoardData_Base::Run_Input_2_UnitData()
{
    return false;
}

bool UnitData2BoardData_Base::UnitData_Combine(const CBandData&, CBandData&)
{
    return false;
}

bool UnitData2BoardData_Base::Run_UnitData_Combine()
{
    return false;
}

bool UnitData2BoardData_Base::Run_UnitId_2_MapId()
{
    return false;
}

bool UnitData2BoardData_Base::Run_Input_Release()
{
    return false;
}

bool UnitData2BoardData_Base::Delete_Input()
{
    return false;
}

bool UnitData2BoardData_Base::Initialize_InkStripePrepare()
{
    return true;
}

bool UnitData2BoardData_Base::Run_PrepareData_RestUnitId()
{
    return true;
}

bool UnitData2BoardData_Base::OutputBand_Create()
{
    return false;
}

bool UnitData2BoardData_Base::GenerateBandData_MultipleThread()
{
    return false;
}

bool UnitData2BoardData_Base::GenerateBandData_Lo2()
{
    return false;
}

bool UnitData2BoardData_Base::DataRegion_Get(const CBandData&, int64_t&, int64_t&)
{
    return false;
}

bool UnitData2BoardData_Base::BoardLength_Set(CBandData&, int64_t)
{
    return false;
}

bool UnitData2BoardData_Base::GenerateBandData_Lo2_Origin2End(int)
{
    return false;
}

bool UnitData2BoardData_Base::GenerateBandData_Lo2_End2Origin(int)
{
    return false;
}

int UnitData2BoardData_Base::Lo2_FrameCount() const
{
    return m_lo2FrameCount;
}
