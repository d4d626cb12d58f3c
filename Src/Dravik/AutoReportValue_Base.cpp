#include "AutoReportValue_Base.h"

#include "AutoPacket_Parser.h"
#include "AutoReportValue.h"

AutoPacket_Parser& AutoReportValue_Base::AutoPacket_Parser_Get() { return AutoReportValue::AutoPacket_Parser_Get(); }
SLcdKeyStatus AutoReportValue_Base::key_status_Get() { return AutoReportValue::AutoPacket_Parser_Get().key_status_Get(); }
unsigned AutoReportValue_Base::MotorPos_x(int*, int*, int*, int*) { return AutoReportValue::MotorPos_x(); }
unsigned AutoReportValue_Base::MotorPos_x_realtime() { return 0; }
float AutoReportValue_Base::MotorPos_x_mm() { return AutoReportValue::MotorPos_x_mm(); }
unsigned AutoReportValue_Base::MotorPos_y() { return AutoReportValue::MotorPos_y(); }
float AutoReportValue_Base::MotorPos_y_mm() { return AutoReportValue::MotorPos_y_mm(); }
unsigned AutoReportValue_Base::MotorPos_z() { return AutoReportValue::MotorPos_z(); }
float AutoReportValue_Base::MotorPos_z_mm() { return AutoReportValue::MotorPos_z_mm(); }
bool AutoReportValue_Base::Sensor_IsHigh(const SSensorParam_Key& key) { return AutoReportValue::Sensor_IsHigh(key); }
unsigned AutoReportValue_Base::MainBoardSensor() { return AutoReportValue::MainBoardSensor(); }
bool AutoReportValue_Base::MainBoardSensor_IsHigh(int bit) { return AutoReportValue::MainBoardSensor_IsHigh(bit); }
bool AutoReportValue_Base::HeadBoardSensor_IsHigh(int bit) { return AutoReportValue::HeadBoardSensor_IsHigh(bit); }
bool AutoReportValue_Base::IsTriggered_Motor_Sensor(EMotorId motor, ESensorPositionType position, bool& triggered)
{
    return AutoReportValue::IsTriggered_Motor_Sensor(motor, position, triggered);
}
bool AutoReportValue_Base::IsTriggered_M2_Origin(bool& triggered) { return AutoReportValue::IsTriggered_M2_Origin(triggered); }
bool AutoReportValue_Base::IsTriggered_M2_Limit(bool& triggered) { return AutoReportValue::IsTriggered_M2_Limit(triggered); }
bool AutoReportValue_Base::IsTriggered_ExistInk() { return AutoReportValue::IsTriggered_ExistInk(); }
bool AutoReportValue_Base::IsTriggered_Emergency() { return AutoReportValue::IsTriggered_Emergency(); }
bool AutoReportValue_Base::IsTriggered_StepLimit(EMotorId motor) { return AutoReportValue::IsTriggered_StepLimit(motor); }
bool AutoReportValue_Base::IsMediaExist() { return AutoReportValue::IsMediaExist(); }
bool AutoReportValue_Base::is_short_InitControl() { return AutoReportValue::is_short_InitControl(); }
bool AutoReportValue_Base::IsInitCompleted() { return AutoReportValue::IsInitCompleted(); }
bool AutoReportValue_Base::ExistHeadBoard() { return AutoReportValue::ExistHeadBoard(); }
bool AutoReportValue_Base::IsFull_BandCmdQueue() { return AutoReportValue::IsFull_BandCmdQueue(); }
bool AutoReportValue_Base::IsMotorBusy(EMotorId motor) { return AutoReportValue::IsMotorBusy(motor); }
bool AutoReportValue_Base::IsMotorBusy(std::vector<EMotorId>& motors) { return AutoReportValue::IsMotorBusy(motors); }
bool AutoReportValue_Base::IsMotorBusy_X() { return AutoReportValue::IsMotorBusy_X(); }
bool AutoReportValue_Base::IsMotorBusy_Y() { return AutoReportValue::IsMotorBusy_Y(); }
bool AutoReportValue_Base::IsMotorBusy_Z() { return AutoReportValue::IsMotorBusy_Z(); }
bool AutoReportValue_Base::IsMotorBusy_Y2() { return AutoReportValue::IsMotorBusy_Y2(); }
bool AutoReportValue_Base::ExistWarning_Temperature() { return AutoReportValue::ExistWarning_Temperature(); }
