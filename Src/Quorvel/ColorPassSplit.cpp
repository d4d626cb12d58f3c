#include "ColorPassSplit.h"

#include <vector>

#include "CCustomBoostLog.h"
#include "CMaskData_Base.h"
#include "CSerialize_DPDetail.h"
#include "GC_Helper.h"
#include "PassLayout.h"
#include "PassSplitRules.h"
#include "StageFailure.h"
#include "YPassProcess.h"

namespace
{
bool MiniStepTable_Read(const CMaskData_Base& mask, std::vector<std::vector<int>>& table)
{
    KLOG_SCOPE();
    if (!GC_Helper::DPDetail().passMiniStepManager().passMiniStep_get(mask.XResPass(), mask.YResPass(), table))
    {
        KLOG(Error) << "failure: no mini-step table for XResPass = " << mask.XResPass()
                    << ", YResPass = " << mask.YResPass();
        return false;
    }
    return PassSplitRules::MiniStepTable_Check(table, mask.XResPass(), mask.YResPass());
}
} // namespace

ColorPassSplit::ColorPassSplit() = default;

ColorPassSplit::~ColorPassSplit()
{
    KLOG_SCOPE();
    Stop();
    // Each thread object joins its own thread first; the Y pass goes before the layout it reads from.
    m_yPassProcess.reset();
    m_passLayout.reset();
}

bool ColorPassSplit::Create(const SInParam& param)
{
    KLOG_SCOPE();
    if (m_passLayout || m_yPassProcess)
    {
        KLOG(Error) << "failure: already created";
        return false;
    }
    if (!PassSplitRules::Mask_Check(param.maskData) || !Create_PassLayout(param) || !Create_YPassProcess(param))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool ColorPassSplit::Create_PassLayout(const SInParam& param)
{
    KLOG_SCOPE();
    PassLayout::SInParam in;
    in.virtualJobHeight = param.virtualJobHeight;
    in.maskData = param.maskData;
    in.input = param.input;
    in.stageThreads = param.colorCount;
    if (!MiniStepTable_Read(*param.maskData, in.miniStepTable))
        return false;
    m_passLayout = std::make_unique<PassLayout>();
    return m_passLayout->Create(in);
}

bool ColorPassSplit::Create_YPassProcess(const SInParam& param)
{
    KLOG_SCOPE();
    YPassProcess::SInParam in;
    in.input = m_passLayout->OutputProcessor_Get();
    in.maskData = param.maskData;
    in.virtualJobHeight = param.virtualJobHeight;
    in.yAxisFlag = param.yAxisFlag;
    in.stepMode = param.stepMode;
    in.stageThreads = param.colorCount;
    // The layout's bands are views of its ring.
    in.ring = m_passLayout->Ring_Get();
    if (!MiniStepTable_Read(*param.maskData, in.miniStepTable))
        return false;
    m_yPassProcess = std::make_unique<YPassProcess>();
    return m_yPassProcess->Create(in);
}

CBandDataQueueBuffer* ColorPassSplit::OutputProcessor_Get()
{
    return m_yPassProcess ? m_yPassProcess->OutputProcessor_Get() : nullptr;
}

void ColorPassSplit::Stop()
{
    if (m_yPassProcess)
        m_yPassProcess->Stop();
    if (m_passLayout)
        m_passLayout->Stop();
}

bool ColorPassSplit::WaitExit(uint32_t ms)
{
    bool ended = true;
    if (m_yPassProcess)
        ended = m_yPassProcess->Wait_Exit(ms) && ended;
    if (m_passLayout)
        ended = m_passLayout->Wait_Exit(ms) && ended;
    return ended;
}

ColorPassSplit::SFootprint ColorPassSplit::Footprint_Get() const
{
    SFootprint footprint;
    if (m_passLayout)
    {
        const PassLayout::SFootprint part = m_passLayout->Footprint_Get();
        footprint.bands += part.bands;
        footprint.bytes += part.bytes;
    }
    if (m_yPassProcess)
    {
        const YPassProcess::SFootprint part = m_yPassProcess->Footprint_Get();
        footprint.bands += part.bands;
        footprint.bytes += part.bytes;
    }
    return footprint;
}

bool ColorPassSplit::StageFailure_Get(std::string& stage) const
{
    if (m_yPassProcess &&
        StageFailure::Stage_EndedIncomplete(m_yPassProcess.get(), m_yPassProcess->OutputProcessor_Get()))
    {
        stage = "YPassProcess";
        return true;
    }
    if (m_passLayout && StageFailure::Stage_EndedIncomplete(m_passLayout.get(), m_passLayout->OutputProcessor_Get()))
    {
        stage = "PassLayout";
        return true;
    }
    return false;
}
