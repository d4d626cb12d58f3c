#include "PWC_Helper.h"

#include "CBLogFuncStartEnd.h"
#include "CCustomBoostLog.h"
#include "CTimeCounter.h"
#include "CUmbrisk_Global.h"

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

bool PWC_Helper::MultipleOperation(const CMultipleOperation::SInParam&, bool)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool PWC_Helper::MultipleOperation(bool, EPwcCleanType, int, EFallowmere, bool)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool PWC_Helper::MultipleOperation(bool switchStatus, const SCleanItemParam& item, bool async)
{
    return MultipleOperation(switchStatus, item.cleanType, item.index, item.runStatus, async);
}

bool PWC_Helper::MultipleOperation(bool, const std::wstring&, EFallowmere, bool)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool PWC_Helper::SingleOperation(bool, const PWCParam_Base&, bool)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool PWC_Helper::SingleOperation(bool, EPwcCleanType, int, int, bool)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool PWC_Helper::SingleOperation(bool, const std::wstring&, EPwcCleanType, int, int, bool)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool PWC_Helper::CleanProcessor_Abort()
{
    CUmbrisk_Global* global = CUmbrisk_Global::instance_ensure();
    return global == nullptr || global->CleanProcessor_Abort();
}

float PWC_Helper::clean_percent_get()
{
    CUmbrisk_Global* global = CUmbrisk_Global::instance_ensure();
    return global == nullptr ? 0.0f : global->clean_percent_get();
}

bool PWC_Helper::clean_percent_set(float percent)
{
    CUmbrisk_Global* global = CUmbrisk_Global::instance_ensure();
    return global == nullptr || global->clean_percent_set(percent);
}

bool PWC_Helper::Spit(bool, const PWCParam_Spit&, bool)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool PWC_Helper::Spit_Simple(bool, const CPWCParam_Spit_Simple&, bool)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool PWC_Helper::Print_Complete(const SPrinterCompleteParam&, bool)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool PWC_Helper::Print_Resume(int, bool, bool)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool PWC_Helper::AutoClean_StartJob(int)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool PWC_Helper::AutoClean_CompleteOnePass(EScanDirection_X)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

CHeadProtect_Ve1& PWC_Helper::HeadProtect_Get()
{
    return CUmbrisk_Global::instance_ensure()->HeadProtect_Get();
}

bool PWC_Helper::HeadProtect_Enable_Get()
{
    return false;
}

void PWC_Helper::HeadProtect_Enable_Set(bool)
{
}

bool PWC_Helper::HeadProtect_Start()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool PWC_Helper::HeadProtect_Stop()
{
    return true;
}

bool PWC_Helper::HeadProtect_Restart()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool PWC_Helper::HeadProtect_IsRunning()
{
    return false;
}

bool PWC_Helper::HeadProtect_IsStop()
{
    return false;
}

WhiteInk_Stir& PWC_Helper::WhiteInkStir_Process_Get()
{
    return CUmbrisk_Global::instance_ensure()->WhiteInkStir_Get();
}

WhiteInk_Loop& PWC_Helper::WhiteInkLoop_Process_Get()
{
    return CUmbrisk_Global::instance_ensure()->WhiteInkLoop_Get();
}

bool PWC_Helper::loadInk_release()
{
    KLOG_SCOPE();
    CUmbrisk_Global* global = CUmbrisk_Global::instance_ensure();
    if (global == nullptr || !global->loadInk_release())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool PWC_Helper::loadInk_isRunning()
{
    CUmbrisk_Global* global = CUmbrisk_Global::instance_ensure();
    return global != nullptr && global->loadInk_get() != nullptr;
}
