#pragma once
// The status-values object of USB-linked machines: every value is read from the boards at the moment
// of the call through the USB device API (each read one transfer under its device lock), or answered
// with a fixed value where the USB boards have no such value. Nothing is cached.
#include "AutoReportValue_Base.h"

class AutoReportValue_Usb : public AutoReportValue_Base
{
public:
    SLcdKeyStatus key_status_Get() override;  // every bit set: the panel key thread holds the word
    // The latched positions, one per fibre link; the first is returned and stored in x1 when given.
    // A failed read answers what was delivered, 0 when nothing was.
    unsigned MotorPos_x(int* x1, int* x2, int* x3, int* x4) override;
    unsigned MotorPos_x_realtime() override;
    float MotorPos_x_mm() override;
    unsigned MotorPos_y() override;  // 0 when the read fails
    float MotorPos_y_mm() override;
    unsigned MotorPos_z() override;
    float MotorPos_z_mm() override;
    bool Sensor_IsHigh(const SSensorParam_Key& key) override;
    unsigned MainBoardSensor() override;
    bool MainBoardSensor_IsHigh(int bit) override;
    bool HeadBoardSensor_IsHigh(int bit) override;
    bool IsTriggered_Motor_Sensor(EMotorId motor, ESensorPositionType position, bool& triggered) override;
    bool IsTriggered_M2_Origin(bool& triggered) override;
    bool IsTriggered_M2_Limit(bool& triggered) override;
    bool IsTriggered_ExistInk() override;
    bool IsTriggered_Emergency() override;
    bool IsTriggered_StepLimit(EMotorId motor) override;
    bool IsMediaExist() override;
    bool is_short_InitControl() override;
    bool IsInitCompleted() override;
    bool ExistHeadBoard() override;  // bit 3 of the head board's fibre-link status; false when unread
    bool IsFull_BandCmdQueue() override;
    // An identifier outside X to Y2 logs "failure" and answers busy.
    bool IsMotorBusy(EMotorId motor) override;
    bool IsMotorBusy(std::vector<EMotorId>& motors) override;
    bool IsMotorBusy_X() override;
    bool IsMotorBusy_Y() override;
    bool IsMotorBusy_Z() override;
    bool IsMotorBusy_Y2() override;
    bool ExistWarning_Temperature() override;
};
