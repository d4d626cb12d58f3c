#include "CColorData2BoardData.h"

#include "CBandDataQueueBuffer.h"
#include "CCustomBoostLog.h"
#include "CPrintParamGlobal.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_DPOption.h"
#include "ColorData2UnitData.h"
#include "EColorCode.h"
#include "GC_Helper.h"
#include "StageFailure.h"
#include "Tessaline.h"
#include "Unit2Board_Lo2_Job.h"
#include "Unit2Board_Normal_Job.h"

namespace
{
// The data procedure whose board bands are interleaved frames.
constexpr int32_t kProcedureKind_Lo2 = 12;
} // namespace

CColorData2BoardData::CColorData2BoardData() = default;

bool CColorData2BoardData::StageFailure_Get(std::string& stage) const
{
    if (m_unitData2BoardData &&
        StageFailure::Stage_EndedIncomplete(m_unitData2BoardData.get(), m_unitData2BoardData->OutputProcessor_Get()))
    {
        stage = "UnitData2BoardData";
        return true;
    }
    std::string inner;
    if (m_colorData2UnitData_list)
        for (size_t i = 0; i < m_colorData2UnitData_list->size(); ++i)
            if ((*m_colorData2UnitData_list)[i]->StageFailure_Get(inner))
            {
                stage = "CColorData2UnitData " + std::to_string(i) + ": " + inner;
                return true;
            }
    if (m_colorPassSplit_list)
        for (size_t i = 0; i < m_colorPassSplit_list->size(); ++i)
            if ((*m_colorPassSplit_list)[i]->StageFailure_Get(inner))
            {
                stage = "ColorPassSplit " + std::to_string(i) + ": " + inner;
                return true;
            }
    return false;
}

CColorData2BoardData::~CColorData2BoardData()
{
    // Downstream first: each stage's own destructor ends a thread still running (the owner's WaitExit
    // may have timed out) and gives the bands it holds back to the pools of the stage before it, which
    // must still be there.
    m_unitData2BoardData.reset();
    ColorData2UnitData_Release();
    ColorPassSplit_Release();
}

bool CColorData2BoardData::Create(const std::vector<ColorPassSplit::SInParam>& params)
{
    KLOG_SCOPE();
    // Stages already made may be running on each other's pools: a second chain is never built over them.
    if (m_colorPassSplit_list || m_colorData2UnitData_list || m_unitData2BoardData)
    {
        KLOG(Error) << "failure: the chain exists already";
        return false;
    }
    if (!ColorPassSplit_Create(params) || !ColorData2UnitData_Create() || !UnitData2BoardData_Create())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

CRyxPtrQueueBuffer<CBandData>* CColorData2BoardData::OutputProcessor_Get()
{
    return m_unitData2BoardData ? m_unitData2BoardData->OutputProcessor_Get() : nullptr;
}

void CColorData2BoardData::Stop()
{
    if (m_unitData2BoardData)
        m_unitData2BoardData->Stop();
    if (m_colorData2UnitData_list)
        for (const auto& stage : *m_colorData2UnitData_list)
            stage->Stop();
    if (m_colorPassSplit_list)
        for (const auto& splitter : *m_colorPassSplit_list)
            splitter->Stop();
}

bool CColorData2BoardData::WaitExit(unsigned ms)
{
    KLOG_SCOPE();
    if (m_unitData2BoardData && !m_unitData2BoardData->Wait_Exit(ms))
    {
        KLOG(Error) << "failure: the generator still runs after " << ms << " ms";
        return false;
    }
    return ColorData2UnitData_WaitExit(ms) && ColorPassSplit_WaitExit(ms);
}

bool CColorData2BoardData::ColorPassSplit_Create(const std::vector<ColorPassSplit::SInParam>& params)
{
    KLOG_SCOPE();
    m_colorPassSplit_list = std::make_unique<std::vector<std::unique_ptr<ColorPassSplit>>>();
    m_colorPassSplit_list->reserve(params.size());
    for (size_t i = 0; i < params.size(); ++i)
    {
        auto splitter = std::make_unique<ColorPassSplit>();
        if (!splitter->Create(params[i]))
        {
            KLOG(Error) << "failure: pass splitter " << i << " of " << params.size();
            return false;
        }
        m_colorPassSplit_list->push_back(std::move(splitter));
    }
    return true;
}

bool CColorData2BoardData::ColorData2UnitData_Create()
{
    KLOG_SCOPE();
    m_colorData2UnitData_list = std::make_unique<std::vector<std::unique_ptr<CColorData2UnitData>>>();
    if (!m_colorPassSplit_list)
        return true;
    for (size_t i = 0; i < m_colorPassSplit_list->size(); ++i)
    {
        auto stage = std::make_unique<CColorData2UnitData>();
        if (!stage->Create((*m_colorPassSplit_list)[i]->OutputProcessor_Get()))
        {
            KLOG(Error) << "failure: colour-to-unit stage " << i;
            return false;
        }
        m_colorData2UnitData_list->push_back(std::move(stage));
    }
    return true;
}

bool CColorData2BoardData::ColorData2UnitData_Output_Get(std::vector<CBandDataQueueBuffer*>& pools)
{
    KLOG_SCOPE();
    pools.clear();
    if (!m_colorData2UnitData_list)
        return true;
    for (size_t i = 0; i < m_colorData2UnitData_list->size(); ++i)
    {
        std::vector<CBandDataQueueBuffer*> stagePools;
        if (!(*m_colorData2UnitData_list)[i]->OutputProcessor_Get(stagePools))
        {
            KLOG(Error) << "failure: colour-to-unit stage " << i << " has no output pools";
            return false;
        }
        pools.insert(pools.end(), stagePools.begin(), stagePools.end());
    }
    return true;
}

bool CColorData2BoardData::UnitData2BoardData_Create()
{
    KLOG_SCOPE();
    CPrintParamGlobal& global = Tessaline::PrintParam();
    UnitData2BoardData_Job::SInParam param;
    param.jumpWhite_Y = global.jumpWhite_Y();
    param.jumpWhite_X = global.jumpWhite_X();
    if (!ColorData2UnitData_Output_Get(param.inputProcessor_list))
    {
        KLOG(Error) << "failure";
        return false;
    }
    const CColorGroupInfo& group = global.ColorGroupInfo_Get();
    if (GC_Helper::ColorGroup_Contain_Color(group, EColorCode::V))
    {
        for (const SColorGroupUnitInfo& item : group.ItemInfo_list())
        {
            SCartUnit unit;
            if (GC_Helper::CartUnit().ItemInfo_by_UnitId(item.unitId, unit) && unit.colorCode == EColorCode::V)
                param.varnishUnitId_list.insert(item.unitId);
        }
    }
    const SDPOption_Common& words = GC_Helper::DPOption().Common();
    const auto dotSize = EDotSizeMode(words.Words[SDPOption_Common::Word_DotSizeMode]);
    if (words.DataProcedureKind() == kProcedureKind_Lo2)
        m_unitData2BoardData = std::make_unique<Unit2Board_Lo2_Job>(dotSize);
    else
        m_unitData2BoardData = std::make_unique<Unit2Board_Normal_Job>(dotSize);
    if (!m_unitData2BoardData->Create(param))
    {
        KLOG(Error) << "failure: the generator does not start";
        return false;
    }
    return true;
}

bool CColorData2BoardData::ColorPassSplit_WaitExit(unsigned ms)
{
    KLOG_SCOPE();
    if (!m_colorPassSplit_list)
        return true;
    for (size_t i = 0; i < m_colorPassSplit_list->size(); ++i)
        if (!(*m_colorPassSplit_list)[i]->WaitExit(ms))
        {
            KLOG(Error) << "failure: pass splitter " << i << " still runs after " << ms << " ms";
            return false;
        }
    return true;
}

bool CColorData2BoardData::ColorData2UnitData_WaitExit(unsigned ms)
{
    KLOG_SCOPE();
    if (!m_colorData2UnitData_list)
        return true;
    for (size_t i = 0; i < m_colorData2UnitData_list->size(); ++i)
        if (!(*m_colorData2UnitData_list)[i]->WaitExit(ms))
        {
            KLOG(Error) << "failure: colour-to-unit stage " << i << " still runs after " << ms << " ms";
            return false;
        }
    return true;
}

void CColorData2BoardData::ColorPassSplit_Release()
{
    m_colorPassSplit_list.reset();
}

void CColorData2BoardData::ColorData2UnitData_Release()
{
    m_colorData2UnitData_list.reset();
}
