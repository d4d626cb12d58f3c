#pragma once
// Status values of the boards for every other library: positions, sensors, busy flags and the panel
// keys. Each operation but the three panel-key ones forwards to the status-values object of the
// running device stack; before Initialize and after UnInitialize it logs "failure" and answers 0, 0.0
// or false (a busy test then reads idle). The panel-key operations choose their source by the link type
// of the common basic settings at each call.
#include <vector>

#include "AutoPacket_Parser.h"
#include "EMotorId.h"
#include "ESensorPositionType.h"
#include "SLcdKeyStatus.h"
#include "SSensorParam_Key.h"

// X(result, name, params, args): the operations that forward to the status-values object.
#define AUTOREPORT_OPERATIONS(X) \
    X(unsigned, MotorPos_x, (int* x1, int* x2, int* x3, int* x4), (x1, x2, x3, x4)) \
    X(unsigned, MotorPos_x_realtime, (), ()) \
    X(float, MotorPos_x_mm, (), ()) \
    X(unsigned, MotorPos_y, (), ()) \
    X(float, MotorPos_y_mm, (), ()) \
    X(unsigned, MotorPos_z, (), ()) \
    X(float, MotorPos_z_mm, (), ()) \
    X(bool, Sensor_IsHigh, (const SSensorParam_Key& key), (key)) \
    X(unsigned, MainBoardSensor, (), ()) \
    X(bool, MainBoardSensor_IsHigh, (int bit), (bit)) \
    X(bool, HeadBoardSensor_IsHigh, (int bit), (bit)) \
    X(bool, IsTriggered_Motor_Sensor, (EMotorId motor, ESensorPositionType position, bool& triggered), (motor, position, triggered)) \
    X(bool, IsTriggered_M2_Origin, (bool& triggered), (triggered)) \
    X(bool, IsTriggered_M2_Limit, (bool& triggered), (triggered)) \
    X(bool, IsTriggered_ExistInk, (), ()) \
    X(bool, IsTriggered_Emergency, (), ()) \
    X(bool, IsTriggered_StepLimit, (EMotorId motor), (motor)) \
    X(bool, IsMediaExist, (), ()) \
    X(bool, is_short_InitControl, (), ()) \
    X(bool, IsInitCompleted, (), ()) \
    X(bool, ExistHeadBoard, (), ()) \
    X(bool, IsFull_BandCmdQueue, (), ()) \
    X(bool, IsMotorBusy, (EMotorId motor), (motor)) \
    X(bool, IsMotorBusy, (std::vector<EMotorId>& motors), (motors)) \
    X(bool, IsMotorBusy_X, (), ()) \
    X(bool, IsMotorBusy_Y, (), ()) \
    X(bool, IsMotorBusy_Z, (), ()) \
    X(bool, IsMotorBusy_Y2, (), ()) \
    X(bool, ExistWarning_Temperature, (), ())

class AutoReportValue_Help
{
public:
    AutoReportValue_Help() = default;
    ~AutoReportValue_Help() = default;
    AutoReportValue_Help& operator=(const AutoReportValue_Help&) = default;

#define AUTOREPORT_DECLARE(result, name, params, args) static result name params;
    AUTOREPORT_OPERATIONS(AUTOREPORT_DECLARE)
#undef AUTOREPORT_DECLARE

    // True while a device stack's status values run (between its Initialize and UnInitialize), so that
    // a caller can tell a reported 0 from no report at all.
    static bool Source_Exists();

    // Panel keys: the network link registers with the report parser; a USB link with the panel key
    // thread. A refused registration, or none of them (outside the started span), logs "failure", false.
    static bool LCDKeyStatusChanged_Callback_Add(void* context, AutoPacket_Parser::LCDKeyStatusChanged_Callback callback);
    static bool LCDKeyStatusChanged_Callback_Remove(void* context, AutoPacket_Parser::LCDKeyStatusChanged_Callback callback);
    // The parser's key state on the network link, the panel key thread's word on a USB link; outside
    // the started span every key released, no key code.
    static SLcdKeyStatus key_status_Get();
};
