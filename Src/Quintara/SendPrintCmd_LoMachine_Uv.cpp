#include "SendPrintCmd_LoMachine.h"

#include "CCustomBoostLog.h"

bool SendPrintCmd_LoMachine::Uv_Device_Set(bool on)
{
    (void)on;
    return false;
}

bool SendPrintCmd_LoMachine::UV_Rang_Set_Mode2(EDirectionGeneral direction, int first, int second)
{
    (void)direction;
    (void)first;
    (void)second;
    return false;
}

bool SendPrintCmd_LoMachine::UV_Rang_Set(EDirectionGeneral direction, int first, int second)
{
    (void)direction;
    (void)first;
    (void)second;
    return false;
}
