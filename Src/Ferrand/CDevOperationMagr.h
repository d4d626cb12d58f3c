/*
 * Turns tables of operation descriptions into the static functions through which exported calls
 * reach the USB device or one of the two boards. A routed row carries the signature, the target
 * object, the simulated answer and the final call, so editing the row changes the operation and
 * its export together. Initialize has to run first: outside simulation an operation needs the
 * object that start-up builds, and fails while that pointer is still null. The operations share
 * the three owning pointers and the simulation flag, so Initialize, unInitialize and
 * MainBoardType_Change must not overlap with an operation that is still running.
 */
#pragma once
// The operations manager of the USB generation: static state only. It owns the USB device, the main
// board and the head board, builds them at start-up from the configured kinds, and routes every device
// operation to one of them by one rule:
//   1. in simulation mode answer the operation's fixed result at once, touching nothing;
//   2. without the object the operation needs, log "failure" and answer false (0);
//   3. otherwise answer the object's result (some operations log "failure" when it is false).
// It takes no lock: the exports of DLM_Helper serialise their callers. Objects' exceptions pass through
// to those exports.
//
// The forwarding operations are listed once below; the lists generate both the manager's operations
// and DLM_Helper's exports of them.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CSerialize_CommonBasic.h"
#include "CUSBDeviceVirtual.h"
#include "EHeadBoardType.h"
#include "EMainBoardType.h"
#include "ESensorTriggerType.h"

// An incomplete type is enough here, because this header just stores, returns and passes pointers
// or references to the board. unique_ptr::get compiles with it, but creating, resetting or
// destroying the owned board needs the full class, so the source that does so must include its
// header. An inline function here that called a board method would not compile.
class CMainBoardDefault;
// The calls in the Head rows, such as DeviceSetDpi(dpi), are dropped when the lists are expanded
// in this header. They are checked against this class only where a function body is generated from
// them, so a misspelt call shows up as an error there and not here.
class CHeadBoardDefault;

// Operations routed by the rule to one object and its call.
// F(export lock: D device / S serial / N none, object: Main / Head / Usb, simulation answer: True /
//   False / None (no shortcut), log a false answer, operation, parameters, arguments, the object's call)
#define DEVOP_ROUTED(F)                                                                                              \
    F(D, Main, True, true, SetUSB3SerialPortExchang, (int on), (on), SetUSB3SerialPortExchang(on))                 \
    F(D, Main, True, false, GetDevPowerUPIndex, (unsigned char& index), (index), GetPowerUpIndex(index))            \
    F(D, Main, True, false, SetDevPowerUPIndex, (), (), SetPowerUpIndex())                                          \
    F(D, Main, True, false, GetSDRAMAvailableMemory, (unsigned int* available, unsigned int n), (available, n),     \
      GetSDRAMAvailableMemory(available, n))                                                                        \
    F(D, Main, True, false, GetDDrDataReadWriteAddr, (unsigned int* first, unsigned int* second), (first, second), \
      GetDDrDataReadWriteAddr(first, second))                                                                       \
    F(D, Main, True, false, UVIOStatusSwitch, (bool on), (on), UVIOStatusSwitch(on))                                \
    F(D, Main, True, false, UVEffectiveRange_Set, (unsigned int a, unsigned int b, unsigned int c, unsigned int d), \
      (a, b, c, d), UVEffectiveRange_Set(a, b, c, d))                                                               \
    F(D, Main, True, false, DeviceBreaker4SW_Uv0, (bool on), (on), DeviceBreaker4SW_Uv0(on))                        \
    F(D, Main, True, false, DeviceBreaker5SW_Uv1, (bool on), (on), DeviceBreaker5SW_Uv1(on))                        \
    F(D, Main, True, false, MB_DeviceIOControl, (unsigned short io, unsigned char state), (io, state),             \
      MB_DeviceIOControl(io, state))                                                                                \
    F(D, Main, True, false, DeviceWhiteInkstir, (int first, int second), (first, second),                          \
      DeviceWhiteInkstir(first, second))                                                                            \
    F(D, Main, True, false, DeviceWhiteInkloop, (int first, int second, bool on), (first, second, on),             \
      DeviceWhiteInkloop(first, second, on))                                                                        \
    F(D, Main, True, false, GetZTestHighValue, (unsigned int* value), (value), GetZTestHighValue(value))            \
    F(D, Main, True, false, DeviceEnableZHeightSensor, (bool on), (on), DeviceEnableZHeightSensor(on))              \
    F(D, Main, True, false, DeviceMotoZSensorType_Set, (unsigned char type), (type), DeviceMotoZSensorType_Set(type)) \
    F(D, Main, True, false, GetLinkAndStartPrintSignle, (unsigned char& link, unsigned char& start), (link, start), \
      GetLinkAndStartPrintSignle(&link, &start))                                                                    \
    F(D, Main, True, false, HeadBoardExchang_doublefirber, (int index), (index), HeadBoardExchang_doublefirber(index)) \
    F(D, Main, True, true, InPutIO_polar_set, (int io, ESensorTriggerType type), (io, type),                       \
      InPutIO_polar_set(io, type))                                                                                  \
    F(D, Main, True, true, InPutIO_status_get, (int io, unsigned char& state), (io, state),                        \
      InPutIO_status_get(io, state))                                                                                \
    F(D, Main, True, true, InPutIO_inkbagstatus_get, (unsigned short& state), (state), InPutIO_inkbagstatus_get(state)) \
    F(D, Main, True, true, InPutIO_inkbagAlarm_clear, (), (), InPutIO_inkbagAlarm_clear())                          \
    F(D, Main, True, true, DeviceSetAutoOfferInk, (bool on), (on), DeviceSetAutoOfferInk(on))                       \
    F(D, Main, True, false, GetMBLogicVersion, (unsigned char* buffer), (buffer), GetMBLogicVersion(buffer))        \
    F(D, Main, True, false, MotoY0GetRunPluseCount, (unsigned int* count), (count), MotoY0GetRunPluseCount(count))  \
    F(D, Main, True, false, MotoYTotalPlusClear, (), (), MotoYTotalPlusClear())                                     \
    F(D, Main, True, false, MotorZGetPos, (unsigned int* position), (position), MotorZGetPos(position))             \
    F(D, Main, False, false, Triggered_Emergency_Get, (), (), IsXMotoHitWaring())                                   \
    F(D, Main, False, false, Triggered_Emergency_clear, (), (), ClearXMotoHitWaring())                              \
    F(D, Main, True, false, Triggered_Emergency_close, (), (), CloseXMotoHitWaring())                               \
    F(D, Main, True, false, IsMediaExist, (), (), IsThePaperExist())                                                \
    F(D, Main, True, false, MotoGetRunCount_X, (unsigned int* count), (count), MotoXGetRunCount(count))             \
    F(D, Main, True, false, MotoGetRunCount_moto0, (unsigned int* count), (count), PB_Olk_Moto0GetRunCount(count))  \
    F(D, Main, True, false, MotoY0PosClear, (bool clear), (clear), PB_MotoY0PosClear(clear))                        \
    F(D, Main, True, false, MotoSetRunLimit_Y, (bool limit), (limit), PB_MotoY0SetRunLimit(limit))                  \
    F(D, Main, True, false, MotolimitPolarity_Set_Z, (unsigned char polarity), (polarity),                         \
      PB_Olk_MotoZlimitPolarity_Set(polarity))                                                                      \
    F(D, Main, True, false, MotolimitPolarity_Get_Z, (unsigned char& polarity), (polarity),                        \
      PB_Olk_MotoZlimitPolarity_Get(polarity))                                                                      \
    F(D, Main, True, false, MotoYHadrwareCtrl, (bool on), (on), MotoYHadrwareCtrl(on))                              \
    F(D, Main, False, false, IsMotoYHardwareCtrlStop, (), (), IsMotoYHardwareCtrlStop())                            \
    F(D, Main, True, false, Flash_Read, (unsigned int address, unsigned char* buffer, int length),                 \
      (address, buffer, length), Flash_Read(address, buffer, length))                                               \
    F(D, Main, True, false, Flash_Write, (unsigned int address, unsigned char* data, int length),                  \
      (address, data, length), Flash_Write(address, data, length, true))                                            \
    F(D, Main, None, false, GetControlPanelKeyCode, (unsigned char* keyCode, unsigned char* valid), (keyCode, valid), \
      GetControlPanelKeyCode(keyCode, valid))                                                                       \
    F(D, Main, False, false, IsMacSimulatePrinting, (), (), IsMacSimulatePrinting())                                \
    F(D, Main, False, false, IsNeglectMacInitialing, (), (), IsNeglectMacInitialing())                              \
    F(D, Main, False, false, IsTheCheckHighSensorTriggerOn, (), (), IsTheCheckHighSensorTriggerOn())                \
    F(D, Main, True, false, CameraTrigger_Set, (unsigned char selector, int value), (selector, value),             \
      SetTrigger(selector, value))                                                                                  \
    F(N, Usb, True, false, DataWrite, (unsigned char* data, unsigned int length), (data, length),                  \
      USB_DataWrite(data, static_cast<int>(length)))                                                                \
    F(N, Usb, True, false, DataWriteEx, (unsigned char* data, unsigned int length), (data, length),                \
      USB_DataWriteEx(data, static_cast<int>(length)))                                                              \
    F(D, Usb, True, false, RegBytesWrite, (std::vector<SAddrInfo> & batch), (batch), USB_RegBytesWrite(batch))      \
    F(D, Usb, True, false, RegBytesRead, (unsigned short address, unsigned char* buffer, int count),               \
      (address, buffer, count), USB_RegBytesRead(address, buffer, count))                                           \
    F(N, Usb, True, true, GetMBFirmwareVersion, (unsigned char* buffer, int length), (buffer, length),             \
      USB_GetMBFirmware(buffer, length))                                                                            \
    F(D, Usb, None, false, USB_GetMBFirmware, (unsigned char* buffer, int length), (buffer, length),               \
      USB_GetMBFirmware(buffer, length))                                                                            \
    F(D, Head, True, false, HeadsExchang_HB, (int board, int mode), (board, mode), HeadsExchang_HB(board, mode))    \
    F(D, Head, True, false, DeviceResetGrating, (), (), DeviceResetGrating())                                       \
    F(D, Head, True, false, DeviceSetDataChannel, (unsigned short channel), (channel), DeviceSetDataChannel(channel)) \
    F(D, Head, True, false, DeviceGetHBLogic, (unsigned char* buffer), (buffer), DeviceGetHBLogic(buffer))          \
    F(D, Head, True, true, MotoXGetJetcarPos, (int* p1, int* p2, int* p3, int* p4), (p1, p2, p3, p4),              \
      MotoXGetJetcarPosi(p1, p2, p3, p4))                                                                           \
    F(D, Head, True, true, MotoXGetJetcarPosi_Cur, (int* p1, int* p2, int* p3, int* p4), (p1, p2, p3, p4),         \
      MotoXGetJetcarPosi_Cur(p1, p2, p3, p4))                                                                       \
    F(D, Head, True, false, DeviceSetDpi, (unsigned int dpi), (dpi), DeviceSetDpi(dpi))                             \
    F(D, Head, True, false, GetHBFiberLinkStatus, (unsigned char* status), (status), DeviceGetFiberLinkStatus(status)) \
    F(D, Head, True, false, DeviceSetMicroRange, (unsigned short start, unsigned short end), (start, end),         \
      DeviceSetMicroRange(start, end))                                                                              \
    F(D, Head, True, false, CloseMicroSpit, (), (), CloseMicroSpit())                                               \
    F(D, Head, True, false, IsMicroSpitStop, (), (), IsMicroSpitStop())                                             \
    F(D, Head, False, false, IsMicroSpitOpen, (), (), IsMicroSpitOpen())                                            \
    F(D, Head, True, false, SetPrintHeadOffsetVoltage, (int index, int32_t* value, int upper, int lower),          \
      (index, value, upper, lower), SetPrintHeadOffsetVoltage(index, value, upper, lower))                          \
    F(D, Head, True, false, DeviceSetPrintData, (bool valid, unsigned int first, unsigned int second),             \
      (valid, first, second), DeviceSetData(valid, first, second))                                                  \
    F(D, Head, True, false, DeviceSetPrintData,                                                                     \
      (unsigned int dpi, bool valid, unsigned int first, unsigned int second), (dpi, valid, first, second),         \
      DeviceSetData(dpi, valid, first, second))                                                                     \
    F(D, Head, True, false, DeviceSetPrintData,                                                                     \
      (unsigned int dpi, bool valid, unsigned int first, unsigned int second, unsigned char combine),              \
      (dpi, valid, first, second, combine), DeviceSetData(dpi, valid, first, second, combine))                     \
    F(D, Head, True, false, DeviceSetDataCombinDir, (unsigned char direction), (direction),                        \
      DeviceSetDataCombinDir(direction))                                                                            \
    F(D, Head, True, false, Cmd_Print_fireStart, (bool first, bool second), (first, second),                       \
      DeviceSetStart(first, second))                                                                                \
    F(D, Head, True, false, DeviceGetPassDone, (), (), DeviceGetPassDone())                                         \
    F(D, Head, True, false, DeviceGetFireColumnsCount, (unsigned int* count), (count), DeviceGetFireColumnsCount(count)) \
    F(D, Head, True, false, DeviceGetJetoutTotal, (unsigned int* total), (total), DeviceGetJetoutTotal(total))       \
    F(D, Head, True, false, DeviceInitOrFreePower, (unsigned char rail, unsigned char on), (rail, on),              \
      DeviceInitOrFreePower(rail, on))                                                                              \
    F(D, Head, None, false, PrintHead_WriteWaveData,                                                                \
      (unsigned short head, unsigned int wave, int c, bool flag, bool extra), (head, wave, c, flag, extra),        \
      WriteWaveData(head, wave, c, flag, extra))                                                                    \
    F(D, Head, True, false, HeadBoardWaveDDr_Choose, (int bank), (bank), JetSetEpsonVoltage_2Amplifier_HEAD(bank))  \
    F(D, Head, True, false, Posi_unit_len_set, (int length), (length), Posi_unit_len_set(length))                   \
    F(D, Head, True, false, Posi_unit_num_set, (int number), (number), Posi_unit_num_set(number))                   \
    F(D, Head, True, false, SetToshibaPointMode, (unsigned char mode), (mode), SetToshibaPointMode(mode))           \
    F(D, Head, True, false, SetToshibaDataSequent, (unsigned char sequence), (sequence),                           \
      SetToshibaDataSequent(sequence))                                                                              \
    F(D, Head, True, false, SetToshibaHeadIndexForReadVoltOrTemp, (unsigned char head), (head),                    \
      SetToshibaHeadIndexForReadVoltOrTemp(head))                                                                   \
    F(D, Head, True, false, DeviceSetToshibaFireWaveTime, (unsigned short time), (time),                           \
      DeviceSetToshibaFireWaveTime(time))                                                                           \
    F(D, Head, True, false, DeviceSetToshibaWaveSel, (unsigned char* table), (table), DeviceSetToshibaWaveSel(table)) \
    F(D, Head, True, false, DeviceGetToshibaCfgNo, (unsigned char* status, unsigned short* number), (status, number), \
      DeviceGetToshibaCfgNo(status, number))                                                                        \
    F(D, Head, True, false, DeviceSetToshibaDryRun, (bool on), (on), DeviceSetToshibaDryRun(on))                    \
    F(D, Head, True, false, DeviceSetToshiBaWaveValue, (unsigned short index, unsigned char* bytes, bool write),    \
      (index, bytes, write), DeviceSetToshiBaWaveValue(index, bytes, write))                                        \
    F(D, Head, True, false, DeviceGetToshiBaWaveValue, (unsigned short index, unsigned char* bytes), (index, bytes), \
      DeviceGetToshiBaWaveValue(index, bytes))                                                                      \
    F(D, Head, True, false, ToshiBaWhitePointType_set, (unsigned char* values, int count), (values, count),        \
      ToshiBaWhitePointType_set(values, count))

// The six axes of the motor operations.
#define DEVOP_AXES(F) F(X) F(Y) F(Y2) F(Tray) F(Z) F(Wiper)

// Direction and length of each axis: F(axis, main-board direction operation, main-board length operation).
#define DEVOP_AXIS_SETTINGS(F)                                          \
    F(X, MotoXSetRunDir, MotoXSetRunLength)                             \
    F(Y, PB_MotoY0SetRunDir, PB_MotoY0SetRunLength)                     \
    F(Y2, PB_MotoY1SetRunDir, PB_MotoY1SetRunLength)                    \
    F(Tray, PB_Olk_Moto0SetRunDir, PB_Olk_Moto0SetRunLength)            \
    F(Z, PB_Olk_MotoZSetRunDir, PB_Olk_MotoZSetRunLength)               \
    F(Wiper, PB_Olk_Moto1SetRunDir, PB_Olk_Moto1SetRunLength)

// Axes whose rate registers take the speed as unsigned 32 bits and the acceleration as unsigned 16.
#define DEVOP_AXIS_CONVERTED_RATES(F)            \
    F(Y, PB_MotoY0SetRunRate)                    \
    F(Y2, PB_MotoY1SetRunRate)                   \
    F(Tray, PB_Olk_Moto0SetRunRate)              \
    F(Z, PB_Olk_MotoZSetRunRate)                 \
    F(Wiper, PB_Olk_Moto1SetRunRate)

// The main board's at-rest report of each axis (an expression over the board b).
#define DEVOP_AXIS_AT_REST(F)                   \
    F(X, b.IsMotorBusy_X())                     \
    F(Y, b.PB_MotoY0GetRunStatus())             \
    F(Y2, b.PB_MotoY1GetRunStatus())            \
    F(Tray, Tray_AtRest(b))                     \
    F(Z, b.IsMotorBusy_Z())                     \
    F(Wiper, b.PB_Olk_Moto1GetRunStatus())

// Stops and plain starts: F(axis, selector before the call, stop call, start call). The tray shares
// the X motor's registers and the wiper the Z motor's; the selector puts the right one on them.
#define DEVOP_AXIS_STOP_START(F)                                                              \
    F(X, XN0_Off, MotoXSetRunStop(), MotoXSetRunStart())                                       \
    F(Y, None, PB_MotoYSetRunStop(), PB_MotoYSetRunStart(0))                                   \
    F(Y2, None, PB_MotoY0SetRunStop(), PB_MotoYSetRunStart(1))                                 \
    F(Tray, XN0_On, PB_Olk_Moto0SetRunStop(), PB_Olk_Moto0RunStart())                          \
    F(Z, ZN1_Off, PB_Olk_MotoZSetRunStop(), PB_Olk_MotoZRunStart())                            \
    F(Wiper, ZN1_On, PB_Olk_Moto1SetRunStop(), PB_Olk_Moto1RunStart())

// Starts with parameters: F(axis, selector, parameters, arguments, call). The wiper's selects itself.
#define DEVOP_AXIS_PARAM_STARTS(F)                                                                          \
    F(X, XN0_Off, (int dir, int length, double speed, double acceleration), (dir, length, speed, acceleration), \
      MotoXSetRunStart(dir, length, speed, acceleration))                                                   \
    F(Y, None, (int dir, int length, double speed, double acceleration, bool noWait),                     \
      (dir, length, speed, acceleration, noWait), PB_MotoYSetRunStart(0, dir, length, speed, acceleration, noWait)) \
    F(Y2, None, (int dir, int length, double speed, double acceleration, bool noWait),                    \
      (dir, length, speed, acceleration, noWait), PB_MotoYSetRunStart(1, dir, length, speed, acceleration, noWait)) \
    F(Tray, XN0_On, (int dir, int length, double speed, double acceleration),                             \
      (dir, length, speed, acceleration), PB_Olk_Moto0RunStart(dir, length, speed, acceleration))           \
    F(Z, ZN1_Off, (int dir, int length, double speed, double acceleration), (dir, length, speed, acceleration), \
      PB_Olk_MotoZRunStart(dir, length, speed, acceleration))                                               \
    F(Wiper, None, (int dir, int length, double speed, double acceleration),                              \
      (dir, length, speed, acceleration), PB_Olk_Moto1RunStart(dir, length, speed, acceleration))

// Operations with bodies of their own whose DLM_Helper export only forwards:
// F(export lock, result type, result on failure, operation, parameters, arguments)
#define DEVOP_OWN(F)                                                                                         \
    F(D, bool, false, OpenUsbDevice, (unsigned char index), (index))                                          \
    F(D, bool, false, IsMachOrigenAtRight, (), ())                                                            \
    F(D, bool, false, MotoYGetJetPosi, (int32_t * first, int32_t* second), (first, second))                  \
    F(N, bool, false, DataTail_Send, (unsigned char* data), (data))                                           \
    F(D, bool, false, Cmd_Print_Data_Clear, (), ())                                                           \
    F(D, bool, false, DeviceSetDpiEx, (unsigned short a, unsigned short b, bool flag, bool apply), (a, b, flag, apply)) \
    F(D, bool, false, DeviceFireOffset_Set, (), ())                                                           \
    F(N, int, 0, GetBaseVolaget_WaveForm, (int index), (index))                                               \
    F(D, bool, false, UpdateFlashForOriginRevise, (int delta), (delta))                                       \
    F(S, bool, false, DevLCD_ShowInfo, (const unsigned char* text, int length, unsigned char a, unsigned char b), \
      (text, length, a, b))                                                                                   \
    F(S, bool, false, DeviceSetPanelConnecting, (), ())                                                       \
    F(S, bool, false, DeviceSetPanelLanguage, (int language, unsigned char n), (language, n))                 \
    F(S, bool, false, DeviceSetPanelConnecting_QNRB, (), ())                                                  \
    F(S, bool, false, DeviceGetPanelKey_ser, (unsigned char* key), (key))                                     \
    F(S, bool, false, DeviceSetCtrlPanelStatus_QNRB, (unsigned char* status, unsigned char n), (status, n))   \
    F(S, bool, false, DeviceSetCtrlPanelInkStatus_QNRB, (unsigned short status), (status))                    \
    F(S, bool, false, DeviceSetCtrlPanel_CleanStatus_QNRB, (unsigned char* data, unsigned char n), (data, n)) \
    F(S, bool, false, PrintHeadMcuInfo_OldMode_Get,                                                           \
      (unsigned char a, unsigned char b, unsigned char* answer, unsigned char* request, unsigned char c),     \
      (a, b, answer, request, c))                                                                             \
    F(S, bool, false, DeviceGetFourHeadsVoltage_oldmode, (float& volt1, float& volt2, float& volt3, float& volt4), \
      (volt1, volt2, volt3, volt4))                                                                           \
    F(S, bool, false, DeviceGetFourHeadsTemperature_oldmode,                                                  \
      (unsigned int limit, float& temp1, float& temp2, float& temp3, float& temp4), (limit, temp1, temp2, temp3, temp4)) \
    F(N, bool, false, PrintHeadTemperature_Richo_Mode0_Set, (int heads, unsigned char* data, unsigned char item), \
      (heads, data, item))                                                                                    \
    F(N, bool, false, PrintHeadTemperature_Richo_Mode1_Set, (unsigned char* data, unsigned char command),    \
      (data, command))                                                                                        \
    F(S, bool, false, PrintHeadMcuInfo_Mode1_Get, (unsigned char* answer, unsigned char* request, unsigned char command), \
      (answer, request, command))                                                                             \
    F(S, bool, false, GetMcuInfo_VersionNum_3200, (unsigned char* answer), (answer))                          \
    F(S, bool, false, DeviceGetHeadTemperature, (int head, float& t), (head, t))                              \
    F(S, bool, false, DeviceGetHeadTemperatureEx, (int head, unsigned char* answer), (head, answer))          \
    F(S, bool, false, DeviceGetHeadsVoltageEx, (int head, unsigned char* answer), (head, answer))             \
    F(S, bool, false, DeviceGetSingleHeadVoltage, (int head, float& v), (head, v))                            \
    F(S, bool, false, ToshibaHeadInfo_Set, (unsigned char type, unsigned char* data), (type, data))           \
    F(S, bool, false, ToshibaHeadInfo_Get, (unsigned char type, unsigned char* data), (type, data))

// The axis members get their names by token pasting: MotoSetRunDir_ and Tray give
// MotoSetRunDir_Tray. A text search for the full name therefore misses the declaration; search for
// the prefix or the list instead. A new axis needs a row in each list whose operations it
// supports: settings, converted rates, at-rest, stop and start, and parameter starts. If a row is
// left out, that one member is not declared, and its callers fail to compile.
class CDevOperationMagr
{
public:
    // The data members are all static, so an object would hold nothing of its own and two objects
    // would share the same devices. Deleting the constructor makes an accidental variable of this
    // type a compile error; callers write CDevOperationMagr::Name(...) instead.
    CDevOperationMagr() = delete;

    // Start-up: stores the kinds and flags, tears down what an earlier start-up built, then creates the
    // USB device by link kind, the main board by type and the head board from the head-board factory
    // (the new wave-name flag is its G5i flag), loads its waveform description and binds both boards.
    // A failure leaves the objects created before the failing step.
    static bool Initialize(const std::string& headBoardName, ECommunicationType link, EMainBoardType mainBoard,
                           EHeadBoardType headBoard, bool divideWave, bool simulate, bool newWaveNameMode);
    // Deletes the USB device, the main board and the head board, in this order; always true.
    static bool unInitialize();
    // Like the other declarations written out above the list expansions, this one has no row in a
    // list. A change to its signature must be carried by hand into its definition and its callers,
    // whereas a listed operation changes in one place.
    static bool IsDeviceInitializeDone();
    // Replaces the main board by a double-fibre one (type nonzero, stored as 3) or a default one (0).
    static bool MainBoardType_Change(int type);
    // Number of waveform memory banks (4 in simulation); 0 without a head board.
    static int GetHeadBoardWaveDDrNums();
    // Written by hand because X has no row in DEVOP_AXIS_CONVERTED_RATES; its rate does not go
    // through the conversion to 32-bit speed and 16-bit acceleration used by the other five axes.
    // For those an acceleration has to fit 0 to 65535, a limit that must not be assumed for X.
    // Adding an X row to that list would declare this same member a second time, which a class
    // does not allow.
    static bool MotoSetRunRate_X(double speed, double acceleration);
    // Waveform selection per head and the micro-spit frequency (the device API adds a log of its own).
    static bool PrintHead_SetWave(unsigned short* waves);
    // The parameter is 16 bits wide, so a caller's larger value is reduced modulo 65536 before the
    // call: 70000 arrives as 4464. The matching stop and state queries are rows of the routed
    // list. In simulation IsMicroSpitStop answers true and IsMicroSpitOpen false, so the two agree
    // that no spitting is going on, even after this operation has been called.
    static bool SetMicroSpit(unsigned short frequency);
    // The head-selection word (every head board writes it).
    static bool ToshibaHeadSeleted(unsigned short word);

// Takes the eight columns of a routed row but uses just name and params; the others matter where
// bodies and exports are generated. The parameter list is one macro argument because its own
// parentheses shield the commas, and those same parentheses become the function's. For example,
// the row of GetDevPowerUPIndex becomes: static bool GetDevPowerUPIndex (unsigned char& index); A
// column added to the list must be added to each macro that is passed to it, in the same position.
// Each helper macro is undefined after use, so its name is free for another expansion.
#define DEVOP_DECLARE_ROUTED(lock, object, sim, log, name, params, args, call) static bool name params;
    // Three rows share the name DeviceSetPrintData and become overloads with 3, 4 and 5
    // parameters, so the number of arguments picks the one that is called. A routed operation
    // returns bool; one with another result type belongs in DEVOP_OWN, which has a column for it,
    // as GetBaseVolaget_WaveForm does with int and 0. The simulation column decides what callers
    // see without hardware: GetMBFirmwareVersion answers true and leaves the buffer unfilled,
    // while USB_GetMBFirmware, which makes the same device call, has None and so still needs the
    // USB object.
    DEVOP_ROUTED(DEVOP_DECLARE_ROUTED)
#undef DEVOP_DECLARE_ROUTED
#define DEVOP_DECLARE_OWN(lock, result, fail, name, params, args) static result name params;
    DEVOP_OWN(DEVOP_DECLARE_OWN)
#undef DEVOP_DECLARE_OWN
#define DEVOP_DECLARE_SETTINGS(axis, dirOp, lengthOp)          \
    static bool MotoSetRunDir_##axis(int dir);                 \
    static bool MotoSetRunLength_##axis(unsigned int length);
    DEVOP_AXIS_SETTINGS(DEVOP_DECLARE_SETTINGS)
#undef DEVOP_DECLARE_SETTINGS
#define DEVOP_DECLARE_RATE(axis, rateOp) static bool MotoSetRunRate_##axis(double speed, double acceleration);
    DEVOP_AXIS_CONVERTED_RATES(DEVOP_DECLARE_RATE)
#undef DEVOP_DECLARE_RATE
#define DEVOP_DECLARE_BUSY(axis, atRest) static bool IsMotorBusy_##axis();
    DEVOP_AXIS_AT_REST(DEVOP_DECLARE_BUSY)
#undef DEVOP_DECLARE_BUSY
#define DEVOP_DECLARE_STOP_START(axis, selector, stopCall, startCall) \
    static bool Move_Stop_##axis();                                   \
    static bool MotoSetRunStart_##axis();
    DEVOP_AXIS_STOP_START(DEVOP_DECLARE_STOP_START)
#undef DEVOP_DECLARE_STOP_START
#define DEVOP_DECLARE_PARAM_START(axis, selector, params, args, call) static bool MotoSetRunStart_##axis params;
    DEVOP_AXIS_PARAM_STARTS(DEVOP_DECLARE_PARAM_START)
#undef DEVOP_DECLARE_PARAM_START

    // ---- state (read by DLM_Helper and by tests) ----
    static CUSBDeviceVirtual* Usb_Get() { return m_pUsb.get(); }
    // Returns a borrowed pointer that the caller must not delete or keep. It is null before the
    // board is built and after unInitialize, and it dangles once MainBoardType_Change or a new
    // Initialize has replaced the board, so fetch it again for each use. The class is only
    // forward-declared here; a caller that uses the pointer must include the board's header.
    static CMainBoardDefault* MainBoard_Get() { return m_pMainBoard.get(); }
    // Borrowed in the same way, and null until the last of the three creation steps has made the
    // board. A start-up that failed earlier can therefore give a valid main board while this is
    // still null, so test each pointer on its own. MainBoardType_Change swaps the main board and
    // not this object.
    static CHeadBoardDefault* HeadBoard_Get() { return m_pHeadBoard.get(); }
    // When this is true, most of what an operation reports is a constant of its row rather than a
    // device state. A true answer then proves neither that a board exists nor that an output
    // parameter was written: MotorZGetPos returns true and leaves *position as the caller set it.
    // Initialise such outputs before the call.
    static bool Simulate_Get() { return m_bSimulate; }
    // Gives the kind that start-up was asked for, not proof of a working link: it is stored before
    // the USB device is created, so it stays set when that creation fails. Test Usb_Get() to learn
    // whether a device object exists.
    static ECommunicationType CommunicationType_Get() { return m_eCommunicationType; }
    // Can differ from the kind given to Initialize, since MainBoardType_Change stores a value of
    // its own. After MainBoardType_Change(7) this returns the enumerator whose value is 3, not 7,
    // so do not compare it with the argument of that call.
    static EMainBoardType MainBoardType_Get() { return m_eMainBoardType; }
    // Set from the start-up argument before the head board is made. It can therefore name a kind
    // while HeadBoard_Get() is still null, and code that picks a cast or a branch by this value
    // must test the pointer as well.
    static EHeadBoardType HeadBoardType_Get() { return m_eHeadBoardType; }
    // Keeps the start-up argument for later readers. Changing the mode takes a new Initialize,
    // because the head board receives the flag when it is created.
    static bool NewWaveNameMode_Get() { return m_bNewWaveNameMode; }

    // Set through DLM_Helper; read and written under different locks or none.
    static std::atomic<bool> m_bExistBoardPacket;
    // Each of the two atomics can be read and written without a lock and without torn values, but
    // they are not updated as a pair. A reader may see the new value of one next to the old value
    // of the other, so do not derive a joint state from two separate loads. The range is 0 to 255.
    static std::atomic<uint8_t> m_nMachReadyStatus;

private:
    // First creation step. It takes no argument and relies on the stored link kind, so
    // m_eCommunicationType must be set before the call. A false result ends start-up with both
    // boards still null, since the earlier ones have been torn down by then; operations routed to
    // Main or Head then log a failure.
    static bool Initialize_Usb();
    // Second step, driven by the stored main-board type in the same way. If it fails, the USB
    // device from the step before stays in place: DataWrite can still reach the device while
    // UVIOStatusSwitch finds no board and answers false. Call unInitialize, or Initialize again,
    // to leave that half-built state.
    static bool Initialize_MainBoard();
    // Last step. The board name and the divide-wave flag come in as parameters because no member
    // keeps them; a later rebuild of the head board needs them from its caller again. Binding the
    // boards needs the main board to exist already, which is why this step cannot be moved ahead
    // of Initialize_MainBoard.
    static bool Initialize_HeadBoard(const std::string& headBoardName, bool divideWave);
    // Supplies the tray's entry in DEVOP_AXIS_AT_REST, where the other axes use one direct call on
    // the board. It is private, so that list can be expanded to its expressions only inside
    // members of this class. It takes a reference and cannot be told that there is no board: the
    // caller must test m_pMainBoard for null before it dereferences it.
    static bool Tray_AtRest(CMainBoardDefault& board);

    // Must be written before Initialize_Usb runs, since that function has no other source for the
    // link kind. Writing it later does not change a device that already exists.
    static ECommunicationType m_eCommunicationType;
    // Has to match the object in m_pMainBoard: it selects the class at start-up, and
    // MainBoardType_Change updates it when it swaps the board. Code that replaces one without the
    // other makes MainBoardType_Get report a board that is not there.
    static EMainBoardType m_eMainBoardType;
    // Describes the board that m_pHeadBoard is meant to hold. Set it only together with a rebuild
    // of that board, or readers of HeadBoardType_Get will treat the old object as the new kind.
    static EHeadBoardType m_eHeadBoardType;
    // Sole owner of the device, and the pointer that Usb rows test before calling. The concrete
    // class depends on the link kind and is deleted through this base type, so the base needs a
    // virtual destructor. What unInitialize has not deleted is destroyed at program exit, in an
    // order that follows the definitions of these statics and not the order used by unInitialize.
    static std::unique_ptr<CUSBDeviceVirtual> m_pUsb;
    // Sole owner of the main board, which also drives the motors. X and Tray share registers, so
    // the selector and the call after it must stay together: MotoSetRunStart_Tray needs XN0_On and
    // then PB_Olk_Moto0RunStart(), MotoSetRunStart_X needs XN0_Off and then MotoXSetRunStart(). If
    // another axis call slipped in between, the start would reach the wrong motor. Z and Wiper are
    // paired in the same way through ZN1_Off and ZN1_On.
    static std::unique_ptr<CMainBoardDefault> m_pMainBoard;
    // Sole owner of the head board that the factory made. An operation that needs this board is
    // refused while the pointer is null, and GetHeadBoardWaveDDrNums then gives 0, so a caller
    // that divides by the number of banks or loops over it has to allow for 0.
    static std::unique_ptr<CHeadBoardDefault> m_pHeadBoard;
    // Tested before the object pointers, so a simulated operation can succeed with all three of
    // them null. Rows marked None skip this test and go on to the pointer check. It is a plain
    // bool, not an atomic: it must not be written while another thread may be reading it, and that
    // includes operations exported without a lock, such as DataWrite.
    static bool m_bSimulate;
    // Stored before the head board is built, as creating the board uses it. Like the simulation
    // flag it is not atomic, so it may change only during start-up, when no other call is reading
    // it.
    static bool m_bNewWaveNameMode;
};
