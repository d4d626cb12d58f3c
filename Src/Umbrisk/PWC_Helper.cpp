#include "PWC_Helper.h"

#include <memory>
#include <vector>

#include "CAutoClean_Procedure.h"
#include "CBLogFuncStartEnd.h"
#include "CCustomBoostLog.h"
#include "CHeadProtect_Ve1.h"
#include "CPrint_Complete.h"
#include "CPrint_Resume.h"
#include "CSerialize_PWCConfigTool.h"
#include "CSpit.h"
#include "CSpit_Simple.h"
#include "CTiberonClock.h"
#include "CTimeCounter.h"
#include "CUmbrisk_Global.h"
#include "GC_Helper.h"
#include "StringUtils.h"
#include "TarnovelRun.h"
#include "WhiteInk_Loop.h"
#include "WhiteInk_Stir.h"

namespace
{
CUmbrisk_Global& Global()
{
    return *CUmbrisk_Global::instance_ensure();
}

// The core of the programme and step forms: a run of the given steps with X motor record 4.
bool Steps_Run(bool switchStatus, const std::vector<const PWCParam_Base*>& steps, EFallowmere runStatus, bool async)
{
    CMultipleOperation::SInParam param;
    param.switchStatus = switchStatus;
    for (const PWCParam_Base* step : steps)
        param.vecPwcParam.push_back(const_cast<PWCParam_Base*>(step));
    param.runStatus = runStatus;
    param.motorParamType_X = EMotorParamType::X_Clean;
    return PWC_Helper::MultipleOperation(param, async);
}

// A fetched step run as a run of one step.
bool Step_Run(bool switchStatus, const std::unique_ptr<PWCParam_Base>& step, bool async)
{
    if (!step)
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!PWC_Helper::SingleOperation(switchStatus, *step, async))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}
} // namespace

bool PWC_Helper::Initialize()
{
    KLOG_SCOPE();
    if (!CUmbrisk_Global::instance_create())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool PWC_Helper::UnInitialize()
{
    KLOG_SCOPE();
    CBLogFuncStartEnd trace("PWC_Helper::UnInitialize");
    CTimeCounter timer("PWC_Helper::UnInitialize", "ms", 1000);
    if (!CUmbrisk_Global::instance_release())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool PWC_Helper::TestFunc()
{
    return true;
}

bool PWC_Helper::MultipleOperation(const CMultipleOperation::SInParam& param, bool async)
{
    KLOG_SCOPE();
    auto run = std::make_unique<CMultipleOperation>();
    if (!run->Create(param))
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (async)
    {
        CMultipleOperation* started = run.release();
        if (!Global().CleanProcessor_Set(started))
        {
            // Neither held nor released by anyone otherwise: this run is ended here, and the caller
            // learns that it did not run.
            KLOG(Error) << "failure";
            started->Abort();
            started->Wait_Exit(CTiberonClock::Infinite);
            delete started;
            return false;
        }
        return true;
    }
    if (!run->Wait_Exit(CTiberonClock::Infinite))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return run->CustomSuccess_Get();
}

bool PWC_Helper::MultipleOperation(bool switchStatus, EPwcCleanType type, int index, EFallowmere runStatus,
                                   bool async)
{
    KLOG_SCOPE();
    const CSerialize_PWCConfigTool& tool = GC_Helper::PWCConfigTool();
    if (index < 0 || index >= tool.CleanParam_Count(type))
    {
        KLOG(Error) << "failure";
        return false;
    }
    const std::vector<const PWCParam_Base*> steps = tool.CleanParam_Get(type, index);
    if (steps.empty())
        return true;
    return Steps_Run(switchStatus, steps, runStatus, async);
}

bool PWC_Helper::MultipleOperation(bool switchStatus, const SCleanItemParam& item, bool async)
{
    return MultipleOperation(switchStatus, item.cleanType, item.index, item.runStatus, async);
}

bool PWC_Helper::MultipleOperation(bool switchStatus, const std::wstring& file, EFallowmere runStatus, bool async)
{
    KLOG_SCOPE();
    KLOG(Info) << StringUtils::wstring_2_string(file, CCharSetName::GBK);
    CSerialize_PWCConfigTool tool;
    if (!tool.Deserialize(file))
    {
        KLOG(Error) << "failure";
        return false;
    }
    const std::vector<CPWCConfigCleanData>& types = tool.CleanData_list();
    if (types.size() != 1 || types.front().CleanParam_Count() != 1)
    {
        KLOG(Error) << "failure";
        return false;
    }
    // The run clones the steps in its Create, before this object goes.
    return Steps_Run(switchStatus, types.front().CleanParam_Get(0), runStatus, async);
}

bool PWC_Helper::SingleOperation(bool switchStatus, const PWCParam_Base& step, bool async)
{
    KLOG_SCOPE();
    std::unique_ptr<PWCParam_Base> copy(step.clone());
    return Steps_Run(switchStatus, {copy.get()}, EFallowmere::Clean, async);
}

bool PWC_Helper::SingleOperation(bool switchStatus, EPwcCleanType type, int programme, int step, bool async)
{
    KLOG_SCOPE();
    const CPWCConfigCleanData* data = GC_Helper::PWCConfigTool().PWCConfigCleanData_Get(type);
    const CPWCConfigCleanData_Sub* sub = data == nullptr ? nullptr : data->CleanData_Sub_Get(programme);
    std::unique_ptr<PWCParam_Base> record;
    if (sub == nullptr || !sub->PWCParam_Get(step, record))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return Step_Run(switchStatus, record, async);
}

bool PWC_Helper::SingleOperation(bool switchStatus, const std::wstring& file, EPwcCleanType type, int programme,
                                 int step, bool async)
{
    KLOG_SCOPE();
    std::unique_ptr<PWCParam_Base> record;
    if (!GC_Helper::GeneralConfigTool_OperationParam_Get_2(file, type, programme, step, record))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return Step_Run(switchStatus, record, async);
}

bool PWC_Helper::CleanProcessor_Abort()
{
    return Global().CleanProcessor_Abort();
}

float PWC_Helper::clean_percent_get()
{
    return Global().clean_percent_get();
}

bool PWC_Helper::clean_percent_set(float percent)
{
    return Global().clean_percent_set(percent);
}

bool PWC_Helper::Spit(bool switchStatus, const PWCParam_Spit& param, bool async)
{
    KLOG_SCOPE();
    if (!tarnovel_run::Procedure_Run<CSpit>(async, [&](CSpit& p) { return p.Create(param, switchStatus); }))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool PWC_Helper::Spit_Simple(bool switchStatus, const CPWCParam_Spit_Simple& param, bool async)
{
    KLOG_SCOPE();
    if (!tarnovel_run::Procedure_Run<CSpit_Simple>(async,
                                                   [&](CSpit_Simple& p) { return p.Create(param, switchStatus); }))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool PWC_Helper::Print_Complete(const SPrinterCompleteParam& param, bool async)
{
    KLOG_SCOPE();
    if (!tarnovel_run::Procedure_Run<CPrint_Complete>(async, [&](CPrint_Complete& p) { return p.Create(param); }))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool PWC_Helper::Print_Resume(int jobIndex, bool async, bool switchStatus)
{
    KLOG_SCOPE();
    if (!tarnovel_run::Procedure_Run<CPrint_Resume>(async,
                                                    [&](CPrint_Resume& p) { return p.Create(jobIndex, switchStatus); }))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool PWC_Helper::AutoClean_StartJob(int jobIndex)
{
    return Global().AutoClean_Get().StartJob(jobIndex);
}

bool PWC_Helper::AutoClean_CompleteOnePass(EScanDirection_X direction)
{
    return Global().AutoClean_Get().CompleteOnePass(direction);
}

CHeadProtect_Ve1& PWC_Helper::HeadProtect_Get()
{
    return Global().HeadProtect_Get();
}

bool PWC_Helper::HeadProtect_Enable_Get()
{
    return HeadProtect_Get().Enable_Get();
}

void PWC_Helper::HeadProtect_Enable_Set(bool enable)
{
    HeadProtect_Get().Enable_Set(enable);
}

bool PWC_Helper::HeadProtect_Start()
{
    KLOG_SCOPE();
    CHeadProtect_Ve1& protect = HeadProtect_Get();
    if (protect.joinable())
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!protect.Create())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool PWC_Helper::HeadProtect_Stop()
{
    KLOG_SCOPE();
    CHeadProtect_Ve1& protect = HeadProtect_Get();
    protect.Abort();
    if (!protect.Wait_Exit(CTiberonClock::Infinite))
        KLOG(Error) << "failure";
    return true;
}

bool PWC_Helper::HeadProtect_Restart()
{
    KLOG_SCOPE();
    if (!HeadProtect_Stop() || !HeadProtect_Start())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool PWC_Helper::HeadProtect_IsRunning()
{
    return HeadProtect_Get().joinable();
}

bool PWC_Helper::HeadProtect_IsStop()
{
    return HeadProtect_Get().IsStop();
}

WhiteInk_Stir& PWC_Helper::WhiteInkStir_Process_Get()
{
    return Global().WhiteInkStir_Get();
}

WhiteInk_Loop& PWC_Helper::WhiteInkLoop_Process_Get()
{
    return Global().WhiteInkLoop_Get();
}

bool PWC_Helper::loadInk_create(const LoadInk::SInParam& param)
{
    KLOG_SCOPE();
    if (!Global().loadInk_create(param))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool PWC_Helper::loadInk_release()
{
    KLOG_SCOPE();
    if (!Global().loadInk_release())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool PWC_Helper::loadInk_isRunning()
{
    return Global().loadInk_get() != nullptr;
}
