/*
 * Owns the single job-parameter object and passes front-end requests on to it. Initialize must
 * come before PrintParam and PrintDataCache_Clear, which use the object without testing for it;
 * Bidir_Left2Right_Set tests first and reports failure.
 */
#include "Tessaline.h"

#include <exception>
#include <memory>

#include "CBLogFuncStartEnd.h"
#include "CCustomBoostLog.h"
#include "CPrintDataCache.h"
#include "CPrintParamGlobal.h"
#include "CTimeCounter.h"

namespace
{
std::unique_ptr<CPrintParamGlobal> g_printParam;
}

bool Tessaline::Initialize()
{
    if (!g_printParam)
        g_printParam = std::make_unique<CPrintParamGlobal>();
    return true;
}

bool Tessaline::UnInitialize()
{
    CBLogFuncStartEnd trace("Tessaline::UnInitialize");
    CTimeCounter timer("Tessaline::UnInitialize", "ms", 1000);
    g_printParam.reset();
    return true;
}

CPrintParamGlobal& Tessaline::PrintParam()
{
    return *g_printParam;
}

bool Tessaline::Initialized()
{
    return g_printParam != nullptr;
}

bool Tessaline::Bidir_Left2Right_Set(float value)
{
    KLOG_SCOPE();
    if (!Initialized())
    {
        KLOG(Error) << "failure: no job parameters";
        return false;
    }
    try
    {
        CPrintParamGlobal& param = PrintParam();
        // Other print types and scan modes return success here, and the value is then not written
        // to the settings either.
        if (param.PrintType() != EPrintType::Job_Scanning || param.XScanMode() != EScanMode_X::Bidirection)
            return true;
        if (!param.UnitInfo_Horizon().Bidir_Left2Right(value))
        {
            KLOG(Error) << "failure";
            return false;
        }
        return true;
    }
    catch (const std::exception& error)
    {
        KLOG(Error) << "failure: " << error.what();
        return false;
    }
}

bool Tessaline::PrintDataCache_Clear()
{
    // The cache may be absent, in which case there is nothing to clear and the call still
    // succeeds.
    if (CPrintDataCache* cache = PrintParam().PrintDataCache())
        cache->Clear_AllCache();
    return true;
}
