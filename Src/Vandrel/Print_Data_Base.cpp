/*
 * Joins the data thread on shutdown and turns a failed parameter setup into a logged false.
 */
#include "Print_Data_Base.h"

#include "CCustomBoostLog.h"
#include "CTiberonClock.h"

Print_Data_Base::~Print_Data_Base()
{
    Thread_End();
}

void Print_Data_Base::Thread_End()
{
    // Without this request first, the unlimited wait below could last forever.
    Stop();
    Wait_Exit(CTiberonClock::Infinite);
}

bool Print_Data_Base::Init_Param()
{
    KLOG_SCOPE();
    if (!JobInfo_2_PrintParamGlobal())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}
