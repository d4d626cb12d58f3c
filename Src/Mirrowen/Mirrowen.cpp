#include "Mirrowen.h"

#include <atomic>

#include "CAutoRipParserPlug.h"
#include "CConfigContentConvert.h"
#include "CCustomBoostLog.h"
#include "CPrintProcedure.h"
#include "CRipFileProducer_Data.h"
#include "CRipParserPlug_Base.h"
#include "CTiberonClock.h"
#include "EnumHelper.h"
#include "IMirrowen_Print.h"

namespace
{
std::atomic<IMirrowen_Print*> g_printStandIn{nullptr};
} // namespace

void Mirrowen::PrintStandIn_Test_Set(IMirrowen_Print* standIn)
{
    g_printStandIn = standIn;
}

bool Mirrowen::Print_Begin(EPrintType type, void* param)
{
    if (IMirrowen_Print* standIn = g_printStandIn.load())
        return standIn->Print_Begin(type, param);
    KLOG_SCOPE();
    if (!Check_JobWidth(type))
    {
        KLOG(Error) << "failure: Check_JobWidth";
        return false;
    }
    if (!Check_JobHeight(type))
    {
        KLOG(Error) << "failure: Check_JobHeight";
        return false;
    }
    KLOG(Info) << "PrintType = " << EnumHelper::Enum2String_Eng(type) << "(" << int(type) << ")";
    return CPrintProcedure::Instance().Print(type, param);
}

bool Mirrowen::Print_Abort()
{
    if (IMirrowen_Print* standIn = g_printStandIn.load())
        return standIn->Print_Abort();
    return CPrintProcedure::Instance().Process_Abort();
}

bool Mirrowen::Print_IsAbort_Get()
{
    if (IMirrowen_Print* standIn = g_printStandIn.load())
        return standIn->Print_IsAbort_Get();
    return CPrintProcedure::Instance().Process_IsAbort();
}

bool Mirrowen::Print_Pause()
{
    if (IMirrowen_Print* standIn = g_printStandIn.load())
        return standIn->Print_Pause();
    return CPrintProcedure::Instance().Pause();
}

bool Mirrowen::Print_Resume()
{
    if (IMirrowen_Print* standIn = g_printStandIn.load())
        return standIn->Print_Resume();
    return CPrintProcedure::Instance().Resume();
}

bool Mirrowen::Print_WaitExit(uint32_t ms)
{
    if (IMirrowen_Print* standIn = g_printStandIn.load())
        return standIn->Print_WaitExit(ms);
    return CPrintProcedure::Instance().Process_WaitExit(ms);
}

bool Mirrowen::Print_End()
{
    if (IMirrowen_Print* standIn = g_printStandIn.load())
        return standIn->Print_End();
    return CPrintProcedure::Instance().Print_End();
}

bool Mirrowen::IsValidRipFile(const std::wstring& path)
{
    CAutoRipParserPlug plug;
    return plug.Open(path);
}

bool Mirrowen::IsContentComplete(const wchar_t* path)
{
    KLOG_SCOPE();
    if (path == nullptr)
    {
        KLOG(Error) << "failure: no path";
        return false;
    }
    CAutoRipParserPlug plug;
    if (!plug.Open(path))
    {
        KLOG(Error) << "failure: the file does not open";
        return false;
    }
    return plug.ParserPlug().IsContentComplete();
}

bool Mirrowen::RipColorInfoList_Get(std::wstring path, std::vector<EColorCode>& colors)
{
    KLOG_SCOPE();
    CAutoRipParserPlug plug;
    if (!plug.Open(path))
    {
        KLOG(Error) << "failure: the file does not open";
        return false;
    }
    colors = plug.ColorInfoList();
    return true;
}

bool Mirrowen::CreateRipFile(const std::wstring& path)
{
    KLOG_SCOPE();
    CRipFileProducer_Data producer;
    if (!producer.Create(path))
    {
        KLOG(Error) << "failure: the producer does not start";
        return false;
    }
    producer.Wait_Exit(CTiberonClock::Infinite);
    // The producer reports success only for a whole file that it closed without error.
    if (!producer.CustomSuccess_Get())
    {
        KLOG(Error) << "failure: the file was not written whole";
        return false;
    }
    return true;
}

bool Mirrowen::Initialize()
{
    return true;
}

bool Mirrowen::UnInitialize()
{
    return true;
}

bool Mirrowen::TestFunc(int)
{
    (void)CConfigContentConvert::Double_2_String(-1.0, 7, 11);
    return true;
}
