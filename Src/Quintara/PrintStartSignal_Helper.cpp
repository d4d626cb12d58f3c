/*
 * Provides the print-start steps that a calling state machine plugs into its own rows. Each step
 * does its work first and calls next only when that succeeded, so a false return leaves the
 * caller's machine in the row it was in. Judge picks the way on, Wait is called repeatedly until
 * the signal is there, and Process switches the output. Nothing is stored between calls.
 */
#include "PrintStartSignal_Helper.h"

#include <cstdint>
#include <string>

#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CPrintParamGlobal.h"
#include "CustomThreadBase.h"
#include "DCC_Helper.h"
#include "EBrannochId.h"
#include "GC_Helper.h"
#include "Serialize_DeviceDrive.h"
#include "Tessaline.h"

bool PrintStartSignal_Helper::Report(bool present)
{
    KLOG_SCOPE();
    const uint8_t payload = present ? 1 : 0;
    if (!CM_Helper::post_message(EBrannochId::PrintStart_Signal, &payload, 1))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool PrintStartSignal_Helper::Output_Switch()
{
    KLOG_SCOPE();
    const std::string& name = GC_Helper::DeviceDrive().DD_CommonData().PrintStartSignal_OutputName;
    SDeviceDriveParam param;
    // No output configured under that name: nothing is switched.
    if (name.empty() || !GC_Helper::DeviceDrive().Drive_Name_2_Param(name, param))
        return true;
    // The whole word: that one output on, the device's others off.
    const uint32_t word = 1u << (static_cast<uint32_t>(param.Bit) % 32u);
    // Bit 5 gives the word 0x20. The remainder by 32 keeps the shift within the width of the word,
    // so Bit 35 gives the same word as Bit 3.
    if (!DCC_Helper::DriveOutput(param.DeviceIndex, word))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool PrintStartSignal_Helper::Judge(bool needed, const Next& next)
{
    if (!needed)
    {
        next(0);
        return true;
    }
    // A signal that is already there goes straight to slot 1 without a report to the front end.
    if (Tessaline::PrintParam().IsEnable_PrintStartSignal())
    {
        next(1);
        return true;
    }
    if (!Report(false))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure";
        return false;
    }
    next(2);
    return true;
}

bool PrintStartSignal_Helper::Wait(CustomThreadBase& waiter, uint32_t retry_ms, const Next& next)
{
    if (!Tessaline::PrintParam().IsEnable_PrintStartSignal())
    {
        // Returns true without calling next, so the machine stays in its row and runs this step
        // again.
        waiter.WaitStop(retry_ms);
        return true;
    }
    if (!Report(true))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure";
        return false;
    }
    next(0);
    return true;
}

bool PrintStartSignal_Helper::Process(const Next& next)
{
    if (!Output_Switch())
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure";
        return false;
    }
    next(0);
    return true;
}
