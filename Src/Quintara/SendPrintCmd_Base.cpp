#include "SendPrintCmd_Base.h"

#include "BandInfo_Base.h"
#include "CCustomBoostLog.h"

CSendPrintCmd_Base::CSendPrintCmd_Base() = default;

CSendPrintCmd_Base::~CSendPrintCmd_Base()
{
    StopAndWaitExit(0xFFFFFFFFu);
}

bool CSendPrintCmd_Base::I_Create(const SInParam& param)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool CSendPrintCmd_Base::I_Wait_Exit(unsigned int ms)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool CSendPrintCmd_Base::I_Print_Abort()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool CSendPrintCmd_Base::I_Print_Pause()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool CSendPrintCmd_Base::I_Print_Resume()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool CSendPrintCmd_Base::I_joinable()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool CSendPrintCmd_Base::Create(const SInParam& param)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool CSendPrintCmd_Base::IsInAtomicOperation_Get() const
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

void CSendPrintCmd_Base::IsInAtomicOperation_Set(bool value)
{
    KLOG_SCOPE();
}

bool CSendPrintCmd_Base::Report_MediaExist(bool present)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool CSendPrintCmd_Base::Report_PrintStartSignal(bool present)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool CSendPrintCmd_Base::SpecialParam_Init()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool CSendPrintCmd_Base::SpecialParam_Release()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool CSendPrintCmd_Base::PrintData_2_Channel_Create()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool CSendPrintCmd_Base::PrintData_2_Channel_Release()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool CSendPrintCmd_Base::BandInfo_SendProcedure_Create()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool CSendPrintCmd_Base::BandInfo_SendProcedure_Release()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool CSendPrintCmd_Base::Do_Initialize()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool CSendPrintCmd_Base::Do_JobComplete_2_DeviceOutput()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool CSendPrintCmd_Base::Do_Notify_Job_Complete()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool CSendPrintCmd_Base::Do_Last_Procedure()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool CSendPrintCmd_Base::Do_PrepareParam_AccDistance()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool CSendPrintCmd_Base::Do_PrepareParam_Y()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool CSendPrintCmd_Base::Do_PrepareParam_Step_Motor_Option()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool CSendPrintCmd_Base::Do_PrepareParam_Spit_Close()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool CSendPrintCmd_Base::Do_Check_EmergencyStop()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool CSendPrintCmd_Base::Do_Band_Check_Relative(bool& ok)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool CSendPrintCmd_Base::Do_CheckSensor_Media(bool& ok)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool CSendPrintCmd_Base::Do_CheckSensor_InkExist(bool& ok)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool CSendPrintCmd_Base::Do_CheckSensor_Emergency(bool& ok)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool CSendPrintCmd_Base::Do_CheckSensor_Warning(bool& ok)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool CSendPrintCmd_Base::Do_CheckSensor_YLimit(bool& ok)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool CSendPrintCmd_Base::Do_Check_BandCmdQueue(bool& ok)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool CSendPrintCmd_Base::Do_BandData_Send_Wait(bool& done)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool CSendPrintCmd_Base::Do_PrepareBandCmd()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool CSendPrintCmd_Base::Do_PrepareBandCmd_PrintData(BandInfo_Base* record)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool CSendPrintCmd_Base::Do_PrepareBandCmd_GotoOrigin_X()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool CSendPrintCmd_Base::Do_PrepareBandCmd_Move()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool CSendPrintCmd_Base::Do_PrepareBandCmd_ProcessBeforeEndMove()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool CSendPrintCmd_Base::Do_Check_Band_PrintArea(BandInfo_Base* record)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool CSendPrintCmd_Base::Do_BandCmd_Process()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool CSendPrintCmd_Base::ProcessOneBand_PrintData(const BandInfo_Base& record)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool CSendPrintCmd_Base::ProcessOneBand_Move(const BandInfo_Base& record)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool CSendPrintCmd_Base::ProcessOneBand_GotoOrigin_X()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool CSendPrintCmd_Base::ProcessOneBand_ProcessBeforeEndMove()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool CSendPrintCmd_Base::Call_GotoOrigin_X(bool flag)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool CSendPrintCmd_Base::AutoCleanAfterOnePass(const BandInfo_Base& record)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

int CSendPrintCmd_Base::motioncompensation_pixel_Get(EDirectionGeneral dir) const
{
    KLOG_SCOPE();
    return 0;
}

bool CSendPrintCmd_Base::ProcessOneBand_PrintData_old(const BandInfo_Base& record)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool CSendPrintCmd_Base::BandInfo_IsExecutable(const BandInfo_Base& record)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

void CSendPrintCmd_Base::JobCompletePulse_Join(bool stop)
{
    KLOG_SCOPE();
}

bool CSendPrintCmd_Base::Confirm_RegValue_Config2Board()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool CSendPrintCmd_Base::MotorPos_get(EMotorId motor, int& position)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}
