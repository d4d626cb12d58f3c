#pragma once
// Read access to the latest automatic status report of the boards: motor positions (raw and in
// millimetres), sensor words, the configured sensors and whether each is triggered, the work-status
// flags, the short-initialisation flag and the temperature warning. Every call reads the process-wide
// parser afresh; nothing is cached, nothing is sent, no lock is taken.
#include <cstdint>
#include <vector>

#include "EMotorId.h"
#include "ESensorPositionType.h"
#include "SSensorParam_Key.h"

class AutoPacket_Parser;

class AutoReportValue
{
public:
    static unsigned MotorPos_x();
    static float MotorPos_x_mm();
    static unsigned MotorPos_y();
    static float MotorPos_y_mm();
    static unsigned MotorPos_z();
    static float MotorPos_z_mm();
    static unsigned MainBoardSensor();
    // Bit (bit modulo 32) of the sensor word.
    static bool MainBoardSensor_IsHigh(int bit);
    static bool HeadBoardSensor_IsHigh(int bit);
    // Level of the input the key names (main or head board); another board type logs "failure", false.
    static bool Sensor_IsHigh(const SSensorParam_Key& key);
    static AutoPacket_Parser& AutoPacket_Parser_Get();

    // True when the motor's sensor is configured with trigger type 1 or 2; triggered then holds it.
    static bool IsTriggered_Motor_Sensor(EMotorId motor, ESensorPositionType position, bool& triggered);
    static bool IsTriggered_M2_Origin(bool& triggered);
    static bool IsTriggered_M2_Limit(bool& triggered);
    static bool IsTriggered_ExistInk();
    static bool IsTriggered_Emergency();
    static bool IsMediaExist();
    static bool IsTriggered_StepLimit(EMotorId motor);

    static bool is_short_InitControl();
    static bool IsInitCompleted();
    static bool ExistHeadBoard();
    static bool IsFull_BandCmdQueue();
    // An unknown motor logs "failure" and reads as busy.
    static bool IsMotorBusy(EMotorId motor);
    static bool IsMotorBusy(std::vector<EMotorId>& motors);
    static bool IsMotorBusy_X();
    static bool IsMotorBusy_Y();
    static bool IsMotorBusy_Z();
    static bool IsMotorBusy_Y2();
    static bool ExistWarning_Temperature();
};
