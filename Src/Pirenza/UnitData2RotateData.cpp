#include "UnitData2RotateData.h"

#include "CCustomBoostLog.h"
#include "CPrintParamGlobal.h"
#include "CSerialize_DPOption.h"
#include "GC_Helper.h"
#include "JobInformation.h"
#include "Tessaline.h"
#include "URotate_Hardware.h"
#include "URotate_Software.h"
#include "UnitDataPrepare.h"

namespace
{
int DataProcedureKind()
{
    return GC_Helper::DPOption().Common().DataProcedureKind();
}

int YDirection()
{
    return static_cast<int>(Tessaline::PrintParam().ColorGroupInfo_Get().attribute().YPrintDir);
}
} // namespace

UnitData2RotateData::UnitData2RotateData() = default;

UnitData2RotateData::~UnitData2RotateData()
{
    // Downstream first; each stage stops and joins its own thread.
    m_rotateHardwareList.reset();
    m_rotateSoftwareList.reset();
    m_prepare.reset();
}

bool UnitData2RotateData::need_create()
{
    const int kind = DataProcedureKind();
    return kind >= 11 && kind <= 14;
}

bool UnitData2RotateData::Create(const SInParam& param)
{
    KLOG_SCOPE();
    const int kind = DataProcedureKind();
    if (kind < 11 || kind > 14)
    {
        KLOG(Error) << "failure: data procedure kind " << kind;
        return false;
    }
    m_inParam = param;
    if (m_inParam.inputs.empty())
    {
        KLOG(Error) << "failure: no unit pool";
        return false;
    }
    if (m_prepare)
    {
        KLOG(Error) << "failure: created already";
        return false;
    }
    m_prepare = std::make_unique<UnitDataPrepare>();
    if (!m_prepare->Create(m_inParam.inputs))
    {
        KLOG(Error) << "failure: preparation thread";
        return false;
    }
    const bool rotated = (kind == 11 || kind == 13) ? URotate_Hardware_Create() : URotate_Software_Create();
    if (!rotated)
    {
        KLOG(Error) << "failure: rotations";
        return false;
    }
    return true;
}

bool UnitData2RotateData::URotate_Hardware_Create()
{
    KLOG_SCOPE();
    if (m_rotateHardwareList)
    {
        KLOG(Error) << "failure: the hardware rotations exist already";
        return false;
    }
    m_rotateHardwareList = std::make_unique<std::vector<std::unique_ptr<URotate_Hardware>>>();
    const CPrintParamGlobal& print = Tessaline::PrintParam();
    const CColorGroupInfo& group = print.ColorGroupInfo_Get();
    for (CBandDataQueueBuffer* pool : m_inParam.inputs)
    {
        const SDataLocation& at = pool->DataLocation();
        SColorGroupUnitInfo unit;
        bool jobMirror = false;
        const auto& job = print.JobInformation();
        if (!group.ItemInfo_by_Index(at.colorIndex, at.headIndex, at.unitIndex, unit) || !job ||
            !job->IsMirror_X_Get(group.Key, jobMirror))
        {
            KLOG(Error) << "failure: unit or mirror of colour " << at.colorIndex << ", head " << at.headIndex
                        << ", unit " << at.unitIndex;
            return false;
        }
        URotate_Hardware::SInParam param;
        param.input = pool;
        param.yDirection = YDirection();
        param.mirrorX = (unit.mirrorX || jobMirror) ? 1 : 0;
        auto stage = std::make_unique<URotate_Hardware>();
        if (!stage->Create(param))
        {
            KLOG(Error) << "failure: hardware rotation";
            return false;
        }
        m_rotateHardwareList->push_back(std::move(stage));
    }
    return true;
}

bool UnitData2RotateData::URotate_Software_Create()
{
    KLOG_SCOPE();
    if (m_rotateSoftwareList)
    {
        KLOG(Error) << "failure: the software rotations exist already";
        return false;
    }
    m_rotateSoftwareList = std::make_unique<std::vector<std::unique_ptr<URotate_Software>>>();
    for (CBandDataQueueBuffer* pool : m_inParam.inputs)
    {
        URotate_Software::SInParam param;
        param.input = pool;
        param.yDirection = YDirection();
        auto stage = std::make_unique<URotate_Software>();
        if (!stage->Create(param))
        {
            KLOG(Error) << "failure: software rotation";
            return false;
        }
        m_rotateSoftwareList->push_back(std::move(stage));
    }
    return true;
}

bool UnitData2RotateData::OutputProcessor_Get(std::vector<CBandDataQueueBuffer*>& out) const
{
    out.clear();
    if (m_rotateHardwareList)
    {
        for (const auto& stage : *m_rotateHardwareList)
            out.push_back(stage->OutputProcessor_Get());
        return true;
    }
    if (m_rotateSoftwareList)
    {
        for (const auto& stage : *m_rotateSoftwareList)
            out.push_back(stage->OutputProcessor_Get());
        return true;
    }
    return false;
}

void UnitData2RotateData::Stop()
{
    if (m_prepare)
        m_prepare->Stop();
    if (m_rotateSoftwareList)
        for (const auto& stage : *m_rotateSoftwareList)
            stage->Stop();
    if (m_rotateHardwareList)
        for (const auto& stage : *m_rotateHardwareList)
            stage->Stop();
}

bool UnitData2RotateData::Wait_Exit(unsigned ms)
{
    if (m_prepare && !m_prepare->Wait_Exit(ms))
        return false;
    if (m_rotateSoftwareList)
        for (const auto& stage : *m_rotateSoftwareList)
            if (!stage->Wait_Exit(ms))
                return false;
    if (m_rotateHardwareList)
        for (const auto& stage : *m_rotateHardwareList)
            if (!stage->Wait_Exit(ms))
                return false;
    return true;
}
