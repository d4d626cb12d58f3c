/*
 * Runs the shared 16-bit interleaving as its band generation; the destructor ends the thread while
 * that override can still be called.
 */
#include "Unit2Board_Lo2_Pattern.h"

#include "CCustomBoostLog.h"

Unit2Board_Lo2_Pattern::Unit2Board_Lo2_Pattern(EDotSizeMode dotSizeMode) : UnitData2BoardData_Pattern(dotSizeMode) {}

Unit2Board_Lo2_Pattern::~Unit2Board_Lo2_Pattern()
{
    Thread_End();
}

bool Unit2Board_Lo2_Pattern::GenerateBandData()
{
    if (GenerateBandData_Lo2())
        return true;
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}
