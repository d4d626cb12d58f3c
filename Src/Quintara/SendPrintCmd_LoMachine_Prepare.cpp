#include "SendPrintCmd_LoMachine.h"

#include "CCustomBoostLog.h"

bool SendPrintCmd_LoMachine::Check_RepeatPrinting()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::AutoClean_BeforePrint()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::AutoClean_BeforePrint_CloseSpit()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::Motor2PrintOrigin_Z_Start()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::Motor2PrintOrigin_Z_Wait()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::Motor2Origin_Tray_Start()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::Motor2Origin_Tray_Wait()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::Motor2Origin_Wiper_Start()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::Motor2Origin_Wiper_Wait()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::Motor2Origin_Y_Start()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::Motor2Origin_Y_Wait()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::Motor2PrintOrigin_Y_Start()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::Motor2PrintOrigin_Y_Wait()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::BeforePrinting_findLimit_x_Start()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::BeforePrinting_findLimit_x_Wait()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::BeforePrinting_Move_y_Start()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::BeforePrinting_Wait_y_Start()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::BeforePrinting_Wait_y_Finish()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::DualTubeSensorMode_Check()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::DualTubeSensorMode_Check_Wait()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::PrepareParam()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::PrepareParam_XXXX()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::Check_startprint_io_status()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::PrintStartSignal_Judge()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::PrintStartSignal_Wait()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::PrintStartSignal_Process()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::PrintStartSignal_Complete()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::Before_PrintFirstBand()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::PrepareParam_DpiAndWave()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}
