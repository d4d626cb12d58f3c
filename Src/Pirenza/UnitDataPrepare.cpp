#include "UnitDataPrepare.h"

#include "CCustomBoostLog.h"
#include "CPrintParamGlobal.h"
#include "CTiberonClock.h"
#include "PreMap_7610_to_5113_Ve1.h"
#include "Tessaline.h"

namespace
{
constexpr uint32_t kPoll_ms = 100;
constexpr uint32_t kExitWait_ms = 5000;
} // namespace

UnitDataPrepare::UnitDataPrepare() = default;

UnitDataPrepare::~UnitDataPrepare()
{
    KLOG_SCOPE();
    if (!StopAndWaitExit(kExitWait_ms))
    {
        KLOG(Error) << "failure: \"UnitDataPrepare\" still runs after " << kExitWait_ms << " ms";
        Wait_Exit(CTiberonClock::Infinite);
    }
    m_outputs.clear();
}

bool UnitDataPrepare::Create(const std::vector<CBandDataQueueBuffer*>& inputs)
{
    KLOG_SCOPE();
    for (CBandDataQueueBuffer* pool : inputs)
        if (pool == nullptr)
        {
            KLOG(Error) << "failure: a null unit pool";
            return false;
        }
    m_inputs = inputs;
    if (!OutputProcessor_Create())
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!Start("UnitDataPrepare"))
    {
        KLOG(Error) << "failure: the thread does not start";
        return false;
    }
    return true;
}

bool UnitDataPrepare::OutputProcessor_Create()
{
    KLOG_SCOPE();
    const CColorGroupInfo& group = Tessaline::PrintParam().ColorGroupInfo_Get();
    std::vector<int> srcUnitIds;
    for (const CBandDataQueueBuffer* pool : m_inputs)
    {
        const SDataLocation& at = pool->DataLocation();
        SColorGroupUnitInfo unit;
        if (!group.ItemInfo_by_Index(at.colorIndex, at.headIndex, at.unitIndex, unit))
        {
            KLOG(Error) << "failure: no unit at colour " << at.colorIndex << ", head " << at.headIndex << ", unit "
                        << at.unitIndex;
            return false;
        }
        srcUnitIds.push_back(unit.unitId);
    }
    std::vector<int> dstUnitIds;
    if (!PreMap_7610_to_5113_Ve1::SrcUnitId_2_DstUnitId(srcUnitIds, dstUnitIds))
    {
        KLOG(Error) << "failure: unit id map";
        return false;
    }
    if (!m_outputs.empty())
    {
        KLOG(Error) << "failure: the output pools exist already";
        return false;
    }
    for (size_t d = 0; d < dstUnitIds.size(); ++d)
    {
        auto pool = std::make_unique<CBandDataQueueBuffer>();
        if (!pool->Create_Growing("UnitDataPrepare", 1))
        {
            KLOG(Error) << "failure: pool of unit " << dstUnitIds[d];
            return false;
        }
        m_outputs.push_back(std::move(pool));
    }
    return true;
}

bool UnitDataPrepare::Prepare()
{
    KLOG_SCOPE();
    if (!CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 1;
    return true;
}

void UnitDataPrepare::Finally()
{
    CustomThreadBase::Finally();
}

bool UnitDataPrepare::OneLoop()
{
    const int state = m_processState;
    bool ok = true;
    switch (state)
    {
    case 1:
        ok = Initialize();
        m_processState = 2;
        break;
    case 2:
        // The rotation stages read the unit pools themselves; a band taken here would be lost to them.
        if (Judge_Complete_Flag())
            m_processState = 9;
        else
            WaitStop(kPoll_ms);
        break;
    case 9:
        return Last_Procedure();
    default:
        ok = false;
        break;
    }
    if (!ok)
    {
        KLOG_SCOPE();
        if (!IsStop())
            KLOG(Error) << "m_processState = " << state;
        Stop();
        return false;
    }
    return true;
}

bool UnitDataPrepare::Initialize()
{
    return true;
}

bool UnitDataPrepare::Judge_Complete_Flag() const
{
    for (CBandDataQueueBuffer* pool : m_inputs)
        if (!pool->complete_flag_get() || pool->full_wait_pop(0))
            return false;
    return true;
}

bool UnitDataPrepare::Last_Procedure()
{
    for (const auto& pool : m_outputs)
        pool->complete_flag_set();
    Stop();
    return false;
}
