#pragma once
// The status-values object of the packet family: every value comes from the latest automatic status
// report of the boards (AutoReportValue); nothing is sent, cached or locked. The USB family's object
// derives from it. The order of the virtual operations is part of the interface.
#include <vector>

#include "EMotorId.h"
#include "ESensorPositionType.h"
#include "SLcdKeyStatus.h"
#include "SSensorParam_Key.h"

class AutoPacket_Parser;

class AutoReportValue_Base
{
public:
    AutoReportValue_Base() = default;
    AutoReportValue_Base(const AutoReportValue_Base&) = delete;
    AutoReportValue_Base& operator=(const AutoReportValue_Base&) = delete;
    virtual ~AutoReportValue_Base() = default;

    virtual AutoPacket_Parser& AutoPacket_Parser_Get();
    virtual SLcdKeyStatus key_status_Get();
    // The report's X position; the per-fibre out-values are never written in this family.
    virtual unsigned MotorPos_x(int* x1, int* x2, int* x3, int* x4);
    virtual unsigned MotorPos_x_realtime();  // 0: no real-time position in this family
    virtual float MotorPos_x_mm();
    virtual unsigned MotorPos_y();
    virtual float MotorPos_y_mm();
    virtual unsigned MotorPos_z();
    virtual float MotorPos_z_mm();
    virtual bool Sensor_IsHigh(const SSensorParam_Key& key);
    virtual unsigned MainBoardSensor();
    virtual bool MainBoardSensor_IsHigh(int bit);
    virtual bool HeadBoardSensor_IsHigh(int bit);
    virtual bool IsTriggered_Motor_Sensor(EMotorId motor, ESensorPositionType position, bool& triggered);
    virtual bool IsTriggered_M2_Origin(bool& triggered);
    virtual bool IsTriggered_M2_Limit(bool& triggered);
    virtual bool IsTriggered_ExistInk();
    virtual bool IsTriggered_Emergency();
    virtual bool IsTriggered_StepLimit(EMotorId motor);
    virtual bool IsMediaExist();
    virtual bool is_short_InitControl();
    virtual bool IsInitCompleted();
    virtual bool ExistHeadBoard();
    virtual bool IsFull_BandCmdQueue();
    virtual bool IsMotorBusy(EMotorId motor);
    virtual bool IsMotorBusy(std::vector<EMotorId>& motors);
    virtual bool IsMotorBusy_X();
    virtual bool IsMotorBusy_Y();
    virtual bool IsMotorBusy_Z();
    virtual bool IsMotorBusy_Y2();
    virtual bool ExistWarning_Temperature();
};
