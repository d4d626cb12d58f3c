#include "CMainBoardDefault.h"

#include "CCustomBoostLog.h"

bool CMainBoardDefault::GetLinkAndStartPrintSignle(unsigned char* link, unsigned char* startPrint)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::SetUsbDriver(CUSBDeviceVirtual* device)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::IsDeviceInitializeDone()
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::GetFiberLinkStatus(unsigned char* status)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::GetOrgAtRight(bool* atRight)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::DeviceSetAutoOfferInk(bool on)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::SetUSBLoopback(int on)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::SetUSB3SerialPortExchang(int on)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::GetControlPanelKeyCode(unsigned char* keyCode, unsigned char* valid)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::ControlPanelKeyCode_clear()
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::DeviceBreaker4SW_Uv0(bool on)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::DeviceBreaker5SW_Uv1(bool on)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::MB_DeviceIOControl(unsigned short ioNumber, unsigned char on)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::IsThePaperExist()
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::IsTheCheckHighSensorTriggerOn()
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::IsMacSimulatePrinting()
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::IsNeglectMacInitialing()
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::HeadBoardExchang_doublefirber(int index)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::GetPaperStatus(bool* present)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::GetPaperStatus2(bool* present)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::GetSDRAMAvailableMemory(unsigned int* freeBytes, unsigned int memoryCount)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::GetSDRAMReadAddr(unsigned int* address)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::GetSDRAMWriteAddr(unsigned int* address)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::GetDDrDataReadWriteAddr(unsigned int* writeAddress, unsigned int* readAddress)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::GetRegMBStatus3Value(unsigned char* value)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::GetRegMBCtrl3Value(unsigned char* value)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::GetMBRegGroupInfo(unsigned char* buffer, int count)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::GetRegMBCtrl0Value(unsigned char* value)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::SetControlPanelOnLineOrOffLine(unsigned char state)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::GetZHeightFromHardware(unsigned int* height)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::SetZHeightFromHardware(unsigned int height)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::EnableZHeightSensor(bool on)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::SetWhiteInkCycling(unsigned short first, unsigned short second, unsigned short third)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::DeviceWhiteInkstir(int first, int second)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::DeviceWhiteInkloop(int first, int second, bool on)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::WhiteInkloop_get()
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::DeviceBeginWhiteInkLoopEx(int first, int second, int third)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::UVIOStatusSwitch(bool on)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::UVEffectiveRange_Set(unsigned int a, unsigned int b, unsigned int c, unsigned int d)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::DeviceGetInitializeStatus(unsigned char* done)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::GetMBLogicVersion(unsigned char* version)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::GetExtraRegKeyValue(unsigned char* value)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::DeviceEnableTestMode(bool on, float frequency)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::GetSDRAMSizeIndex(unsigned char* index)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::DataClear()
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::DDrDataRead(unsigned char* buffer, unsigned int length)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::DDrDataReadFast(unsigned char* buffer, unsigned int length)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::MotoXSetRunDir(int dir)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::MotoXSetRunRate(double speed, double acceleration)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::MotoXSetRunLength(unsigned int length)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::MotoXGetRunLength(unsigned int* length)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::MotoXGetRunCount(unsigned int* count)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::ClearXStartCmdIndex()
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::MotoXSetRunStart(int dir, int length, double speed, double acceleration)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::MotoXSetRunStart()
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::MotoXSetRunStop()
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::IsMotorBusy_X()
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::ClearYStartCmdIndex()
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_MotoY0PosClear(bool on)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_MotoY0SetRunDir(int dir)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_MotoY0GetBackLimit(int* limit)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_MotoY0GetFrontLimit(int* limit)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_MotoY0SetRunLimit(bool on)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_MotoY0SetRunRate(unsigned int speed, unsigned short acceleration)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_MotoY0SetRunLength(unsigned int length)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_MotoY0GetRunLength(unsigned int* length)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_MotoY0GetRunCount(unsigned int* count)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_MotoY0GetRunStatus()
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_MotoY0SetRunStop()
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_MotoY0GetStopType(int* type)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::MotoY0GetRunPluseCount(unsigned int* count)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_MotoY1SetRunDir(int dir)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_MotoY1GetBackLimit(int* limit)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_MotoY1GetFrontLimit(int* limit)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_MotoY1SetRunLimit(int on, int unused)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_MotoY1SetRunRate(unsigned int speed, unsigned short acceleration)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_MotoY1SetRunLength(unsigned int length)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_MotoY1GetRunLength(unsigned int* length)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_MotoY1GetRunCount(unsigned int* count)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_MotoY1GetRunStatus()
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_MotoYSetRunStart(unsigned char selector, int dir, int length, double speed, double acceleration, bool noWait)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_MotoYSetRunStart(unsigned char selector)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_MotoY0SetRunStart(int dir, int length, double speed, double acceleration, bool noWait)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_MotoY1SetRunStart(int dir, int length, double speed, double acceleration, bool noWait)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_MotoYSetRunStop()
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::MotoYTotalPlusClear()
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::IsMotoYHardwareCtrlStop()
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::MotoYHadrwareCtrl(bool on)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_Olk_MotoZSetRunDir(int dir)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_Olk_MotoZSetRunLimit(int on, int unused)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_Olk_MotoZSetRunRate(unsigned int speed, unsigned short acceleration)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_Olk_MotoZSetRunLength(unsigned int length)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_Olk_MotoZGetRunLength(unsigned int* length)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_Olk_MotoZGetRunCount(unsigned int* count)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_Olk_MotoZGetRunCount(unsigned int* count, unsigned int* unused)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::IsMotorBusy_Z()
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_Olk_MotoZRunStart(int dir, int length, double speed, double acceleration)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_Olk_MotoZRunStart()
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_Olk_MotoZSetRunStop()
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_Olk_MotoZlimitPolarity_Set(unsigned char polarity)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_Olk_MotoZlimitPolarity_Get(unsigned char& polarity)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_Olk_MotoZGetRegCtrl(unsigned char& value)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::Olk_GetY0AndY1DirPol(unsigned char* y0, unsigned char* y1)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::Moto_Olk_SetSelXN0(bool tray)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::Moto_Olk_GetSelXN0(bool* tray)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::Moto_Olk_SetSelZN1(bool wiper)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::Moto_Olk_GetSelZN1(bool* wiper)
{
    KLOG_SCOPE();
    return false;
}

unsigned char CMainBoardDefault::PB_Olk_Moto0GetDirPol()
{
    KLOG_SCOPE();
    return 0;
}

unsigned char CMainBoardDefault::PB_Olk_Moto0GetStatusBit()
{
    KLOG_SCOPE();
    return 0;
}

bool CMainBoardDefault::PB_Olk_Moto0SetRunDir(int dir)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_Olk_Moto0SetRunRate(unsigned int speed, unsigned short acceleration)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_Olk_Moto0SetRunLength(unsigned int length)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_Olk_Moto0GetRunLength(unsigned int* length)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_Olk_Moto0GetRunCount(unsigned int* count)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_Olk_Moto0GetRunStatus(unsigned char& field)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_Olk_Moto0RunStart(int dir, int length, double speed, double acceleration)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_Olk_Moto0RunStart()
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_Olk_Moto0SetRunStop()
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_Olk_Moto1SetRunDir(int dir)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_Olk_Moto1SetRunRate(unsigned int speed, unsigned short acceleration)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_Olk_Moto1SetRunLength(unsigned int length)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_Olk_Moto1GetRunLength(unsigned int* length)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_Olk_Moto1GetRunCount(unsigned int* count)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_Olk_Moto1GetRunStatus()
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_Olk_Moto1RunStart(int dir, int length, double speed, double acceleration)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_Olk_Moto1RunStart()
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_Olk_Moto1SetRunStop()
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::GetPowerUpIndex(unsigned char& index)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::SetPowerUpIndex()
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::GetZTestHighValue(unsigned int* height)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::DeviceEnableZHeightSensor(bool on)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::DeviceMotoZSensorType_Set(unsigned char type)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::IsXMotoHitWaring()
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::ClearXMotoHitWaring()
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::CloseXMotoHitWaring()
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::_MotoYSetAutoRun(bool on)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::DeviceClearStatus()
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::DeviceSetAutoRunCtrlMode(bool on, unsigned char unused)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::DeviceClearAutoRunCtrlDoneStatus()
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::DeviceGetAutoRunCtrlStatus(unsigned char* status)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::IsDoubleFiber()
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::Flash_Read(unsigned int address, unsigned char* buffer, int length)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::Flash_Write(unsigned int address, unsigned char* data, int length, bool flag)
{
    KLOG_SCOPE();
    return false;
}

ESensorTriggerType CMainBoardDefault::TrayLimit_polar_get()
{
    KLOG_SCOPE();
    return ESensorTriggerType::None;
}

bool CMainBoardDefault::InPutIO_polar_set(int input, ESensorTriggerType type)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::InPutIO_status_get(int input, unsigned char& state)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::InPutIO_inkbagstatus_get(unsigned short& status)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::InPutIO_inkbagAlarm_clear()
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::SetOsimulWidth(unsigned short width)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::GetIaroundTimesAndEvenFlag(unsigned int* value)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::GetSimulStatus(bool* first, bool* second)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::GetSimulIOStatus(bool* on)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::DevClearEvenFlag()
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::SetYMarginPos(unsigned int position)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::SetDevAutoPrintDir(bool dir)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::ClearDevCounter(bool on)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::HardwarePicStart(bool start)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::WriteCurPassNumToHardware(unsigned short pass)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::DeviceGetLogicPrintPassCount(unsigned short* count)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::Check4010PrintEnd()
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::GetUniformSpeedTime(unsigned int* time)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::GetAccDistancTimes(unsigned int* distance)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::MotoYGetJetPosi(long* first, long* second)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::MotorZGetPos(unsigned int* position)
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::MotoXSetStopSigh()
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::MotoXClrStopSigh()
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::Moto0SetStopSigh()
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::Moto0ClrStopSigh()
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::Moto1SetStopSigh()
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::Moto1ClrStopSigh()
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_MotoY0SetStopSigh()
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_MotoY0ClrStopSigh()
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_MotoY1SetStopSigh()
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_MotoY1ClrStopSigh()
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_MotoZSetStopSigh()
{
    KLOG_SCOPE();
    return false;
}

bool CMainBoardDefault::PB_MotoZClrStopSigh()
{
    KLOG_SCOPE();
    return false;
}

CMainBoardDefault::~CMainBoardDefault() = default;

bool CMainBoardDefault::MotorRate_Compute(double, double, SMotorRate&) { return false; }
bool CMainBoardDefault::SetTrigger(unsigned char, int) { return false; }
