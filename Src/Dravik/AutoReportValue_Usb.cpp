#include "AutoReportValue_Usb.h"

#include "CCustomBoostLog.h"
#include "DLM_Helper.h"
#include "GC_Helper.h"

SLcdKeyStatus AutoReportValue_Usb::key_status_Get()
{
    return SLcdKeyStatus{0xFFFFFFFFu};
}

unsigned AutoReportValue_Usb::MotorPos_x(int* x1, int* x2, int* x3, int* x4)
{
    int first = 0;
    DLM_Helper::MotoXGetJetcarPos(&first, x2, x3, x4);
    if (x1 != nullptr)
        *x1 = first;
    return static_cast<unsigned>(first);
}

unsigned AutoReportValue_Usb::MotorPos_x_realtime()
{
    int first = 0;
    DLM_Helper::MotoXGetJetcarPosi_Cur(&first, nullptr, nullptr, nullptr);
    return static_cast<unsigned>(first);
}

float AutoReportValue_Usb::MotorPos_x_mm()
{
    return GC_Helper::pixel_2_mm_X(static_cast<int>(MotorPos_x(nullptr, nullptr, nullptr, nullptr)));
}

unsigned AutoReportValue_Usb::MotorPos_y()
{
    unsigned position = 0;
    if (!DLM_Helper::MotoY0GetRunPluseCount(&position))
        return 0;
    return position;
}

float AutoReportValue_Usb::MotorPos_y_mm()
{
    return GC_Helper::pulse_2_mm_Y(static_cast<int>(MotorPos_y()));
}

unsigned AutoReportValue_Usb::MotorPos_z()
{
    unsigned position = 0;
    DLM_Helper::MotorZGetPos(&position);
    return position;
}

float AutoReportValue_Usb::MotorPos_z_mm()
{
    return GC_Helper::pulse_2_mm_Z(static_cast<int>(MotorPos_z()));
}

bool AutoReportValue_Usb::Sensor_IsHigh(const SSensorParam_Key&) { return false; }
unsigned AutoReportValue_Usb::MainBoardSensor() { return 0; }
bool AutoReportValue_Usb::MainBoardSensor_IsHigh(int) { return false; }
bool AutoReportValue_Usb::HeadBoardSensor_IsHigh(int) { return false; }
bool AutoReportValue_Usb::IsTriggered_Motor_Sensor(EMotorId, ESensorPositionType, bool&) { return true; }
bool AutoReportValue_Usb::IsTriggered_M2_Origin(bool&) { return true; }
bool AutoReportValue_Usb::IsTriggered_M2_Limit(bool&) { return true; }
bool AutoReportValue_Usb::IsTriggered_ExistInk() { return true; }
bool AutoReportValue_Usb::IsTriggered_Emergency() { return false; }
bool AutoReportValue_Usb::IsTriggered_StepLimit(EMotorId) { return true; }
bool AutoReportValue_Usb::IsMediaExist() { return DLM_Helper::IsMediaExist(); }
bool AutoReportValue_Usb::is_short_InitControl() { return false; }
bool AutoReportValue_Usb::IsInitCompleted() { return DLM_Helper::IsDevInitializeDone(); }

bool AutoReportValue_Usb::ExistHeadBoard()
{
    unsigned char status = 0;
    if (!DLM_Helper::GetHBFiberLinkStatus(&status))
        return false;
    return (status & 0x08) != 0;
}

bool AutoReportValue_Usb::IsFull_BandCmdQueue() { return false; }

bool AutoReportValue_Usb::IsMotorBusy(EMotorId motor)
{
    switch (motor)
    {
    case EMotorId::X: return IsMotorBusy_X();
    case EMotorId::Y: return IsMotorBusy_Y();
    case EMotorId::Tray: return DLM_Helper::IsMotorBusy_Tray();
    case EMotorId::Z: return IsMotorBusy_Z();
    case EMotorId::Wiper: return DLM_Helper::IsMotorBusy_Wiper();
    case EMotorId::Y2: return IsMotorBusy_Y2();
    default:
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: motor " << static_cast<int>(motor);
        return true;
    }
    }
}

bool AutoReportValue_Usb::IsMotorBusy(std::vector<EMotorId>& motors)
{
    for (const EMotorId motor : motors)
        if (IsMotorBusy(motor))
            return true;
    return false;
}

bool AutoReportValue_Usb::IsMotorBusy_X() { return DLM_Helper::IsMotorBusy_X(); }
bool AutoReportValue_Usb::IsMotorBusy_Y() { return DLM_Helper::IsMotorBusy_Y(); }
bool AutoReportValue_Usb::IsMotorBusy_Z() { return DLM_Helper::IsMotorBusy_Z(); }
bool AutoReportValue_Usb::IsMotorBusy_Y2() { return DLM_Helper::IsMotorBusy_Y2(); }
bool AutoReportValue_Usb::ExistWarning_Temperature() { return false; }
