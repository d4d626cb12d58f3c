/*
 * Decides when an automatic cleaning is due at job start and after a printed pass, and runs it
 * while the caller waits. Both entry points read their settings record anew on each call and pass
 * it to one shared routine that picks the kind of cleaning. The pass count ties them together: a
 * job start clears it, passes raise it, and a cleaning followed by a successful tray homing clears
 * it again.
 */
#include "CAutoClean_Procedure.h"

#include "BandEnums.h"
#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_PWCAutoClean.h"
#include "ELocationType_X.h"
#include "GC_Helper.h"
#include "PWC_Helper.h"
#include "PWCParam_Steps.h"
#include "TarnovelHelper.h"

namespace
{
// The machine prints both ways by default.
constexpr int32_t ScanMode_Bidirection = 3;
} // namespace

CAutoClean_Procedure::CAutoClean_Procedure() = default;
CAutoClean_Procedure::~CAutoClean_Procedure() = default;

int32_t CAutoClean_Procedure::PassCount_Get() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_passCount;
}

bool CAutoClean_Procedure::Clean_Run(EAutoCleanType type, const PWCParam_Spit& spit, int subItemIndex)
{
    switch (type)
    {
    case EAutoCleanType::Spit: return PWC_Helper::Spit(false, spit, false);
    case EAutoCleanType::CleanList:
        return PWC_Helper::MultipleOperation(false, EPwcCleanType::Auto, subItemIndex, EFallowmere::Clean, false);
    default: return true;
    }
}

bool CAutoClean_Procedure::StartJob(int jobIndex)
{
    KLOG_SCOPE();
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_passCount = 0;
    // With cleaning enabled and an interval of 3, jobs 0, 3 and 6 are due; job 0 is due at any
    // positive interval.
    const PWCParam_Clean_BeforePrint record = GC_Helper::PWCAutoClean().pwcParam_Clean_BeforePrint();
    // An interval of 0 or less never makes a job due (a remainder by 0 has no meaning).
    if (!record.enable() || record.jobInterval() <= 0 || jobIndex % record.jobInterval() != 0)
        return true;
    if (!Clean_Run(record.autoCleanType(), record.pwcParam_Spit(), record.clean_SubItemIndex()))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CAutoClean_Procedure::CompleteOnePass(EScanDirection_X direction)
{
    KLOG_SCOPE();
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const PWCParam_Clean_WhenPrint record = GC_Helper::PWCAutoClean().pwcParam_Clean_WhenPrint();
    if (!record.enable() || record.passInterval() <= 0)
        return true;
    // The count may run past the interval: with an interval of 4 on a two-way machine, pass 4
    // ending away from the origin leaves it at 4 without cleaning, and pass 5, ending at the
    // origin, cleans.
    ++m_passCount;
    if (m_passCount < record.passInterval())
        return true;

    bool endsAtOrigin = false;
    switch (static_cast<int>(GC_Helper::MotorParam().MotorOriginType().X))
    {
    case 1: endsAtOrigin = direction == EScanDirection_X::Right2Left; break;
    case 2: endsAtOrigin = direction == EScanDirection_X::Left2Right; break;
    default: KLOG(Error) << "failure"; break;
    }
    if (!endsAtOrigin && GC_Helper::BasicConfig().BasicCommonParam().ScanMode == ScanMode_Bidirection)
        return true;

    if (!Clean_Run(record.autoCleanType(), record.pwcParam_Spit(), record.clean_SubItemIndex()))
    {
        if (GC_Helper::AxisParam().AxisCommon_tray().trayFault)
        {
            // The tray cannot be trusted: try again after the next pass and let the job go on.
            --m_passCount;
            return true;
        }
        return false;
    }
    // The count is cleared only once the tray is home, so a failed homing leaves the cleaning due.
    if (!TarnovelHelper::Motor2Origin_Tray(false, false))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_passCount = 0;
    return true;
}
