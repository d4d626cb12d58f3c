#pragma once
// The main board of the USB generation: every operation is a short sequence of reads and writes of its
// one-byte registers (16-bit addresses, wider values little-endian) through the bound USB device.
// CMainBoardDefault is both the interface the operations manager calls and the default board's
// implementation; CMainBoardDoubleFiber overrides most operations with its own register map.
//
// The order of the virtual operations is part of the interface (the manager and the variants rely on
// it): do not reorder, insert or remove any. Operations returning bool answer true on success; a failing
// step logs "failure" and answers false. Motor sequences raise CDeviceException, carrying the name the
// board gives the wait, when a wait for the motor runs out; a lost link during a wait is a failure.
//
// Motor status operations (IsMotorBusy_X, IsMotorBusy_Z, the run-status reads) answer true while the
// motor is AT REST, whatever their names say; the manager negates them.
#include <cstdint>
#include <functional>
#include <vector>

#include "CBoardRegisterSteps.h"
#include "CUSBDeviceVirtual.h"
#include "ESensorTriggerType.h"

class CMainBoardDefault : protected CBoardRegisterSteps
{
public:
    // Acceleration word and rate value of a motor speed profile.
    struct SMotorRate
    {
        uint16_t AccelerationWord = 0;  // the acceleration truncated toward zero, low 16 bits
        uint32_t RateValue = 0;         // sqrt(acc) * 50e6 * 65536 / speed / 255, truncated, low 32 bits
    };
    // Shared by every motor of both board variants. Refuses (logging "failure") a speed <= 0 or not
    // finite, a negative or non-finite acceleration, and results that do not fit int64.
    static bool MotorRate_Compute(double speed, double acceleration, SMotorRate& rate);

    CMainBoardDefault() = default;
    CMainBoardDefault(const CMainBoardDefault&) = delete;
    CMainBoardDefault& operator=(const CMainBoardDefault&) = delete;

    // ---- status, panel, outputs (slots 0-19) ----
    virtual bool GetLinkAndStartPrintSignle(unsigned char* link, unsigned char* startPrint);
    virtual bool SetUsbDriver(CUSBDeviceVirtual* device);
    virtual bool IsDeviceInitializeDone();
    virtual bool GetFiberLinkStatus(unsigned char* status);
    virtual bool GetOrgAtRight(bool* atRight);
    virtual bool DeviceSetAutoOfferInk(bool on);
    virtual bool SetUSBLoopback(int on);
    virtual bool SetUSB3SerialPortExchang(int on);
    virtual bool GetControlPanelKeyCode(unsigned char* keyCode, unsigned char* valid);
    virtual bool ControlPanelKeyCode_clear();
    virtual bool DeviceBreaker4SW_Uv0(bool on);
    virtual bool DeviceBreaker5SW_Uv1(bool on);
    virtual bool MB_DeviceIOControl(unsigned short ioNumber, unsigned char on);
    virtual bool IsThePaperExist();
    virtual bool IsTheCheckHighSensorTriggerOn();
    virtual bool IsMacSimulatePrinting();
    virtual bool IsNeglectMacInitialing();
    virtual bool HeadBoardExchang_doublefirber(int index);
    virtual bool GetPaperStatus(bool* present);
    virtual bool GetPaperStatus2(bool* present);
    // ---- print-data memory, registers, white ink, UV (slots 20-46) ----
    virtual bool GetSDRAMAvailableMemory(unsigned int* freeBytes, unsigned int memoryCount);
    virtual bool GetSDRAMReadAddr(unsigned int* address);
    virtual bool GetSDRAMWriteAddr(unsigned int* address);
    virtual bool GetDDrDataReadWriteAddr(unsigned int* writeAddress, unsigned int* readAddress);
    virtual bool GetRegMBStatus3Value(unsigned char* value);
    virtual bool GetRegMBCtrl3Value(unsigned char* value);
    virtual bool GetMBRegGroupInfo(unsigned char* buffer, int count);
    virtual bool GetRegMBCtrl0Value(unsigned char* value);
    virtual bool SetControlPanelOnLineOrOffLine(unsigned char state);
    virtual bool GetZHeightFromHardware(unsigned int* height);
    virtual bool SetZHeightFromHardware(unsigned int height);
    virtual bool EnableZHeightSensor(bool on);
    virtual bool SetWhiteInkCycling(unsigned short first, unsigned short second, unsigned short third);
    virtual bool DeviceWhiteInkstir(int first, int second);
    virtual bool DeviceWhiteInkloop(int first, int second, bool on);
    virtual bool WhiteInkloop_get();
    virtual bool DeviceBeginWhiteInkLoopEx(int first, int second, int third);
    virtual bool UVIOStatusSwitch(bool on);
    virtual bool UVEffectiveRange_Set(unsigned int a, unsigned int b, unsigned int c, unsigned int d);
    virtual bool DeviceGetInitializeStatus(unsigned char* done);
    virtual bool GetMBLogicVersion(unsigned char* version);
    virtual bool GetExtraRegKeyValue(unsigned char* value);
    virtual bool DeviceEnableTestMode(bool on, float frequency);
    virtual bool GetSDRAMSizeIndex(unsigned char* index);
    virtual bool DataClear();
    virtual bool DDrDataRead(unsigned char* buffer, unsigned int length);
    virtual bool DDrDataReadFast(unsigned char* buffer, unsigned int length);
    // ---- X motor (slots 47-56) ----
    virtual bool MotoXSetRunDir(int dir);
    virtual bool MotoXSetRunRate(double speed, double acceleration);
    virtual bool MotoXSetRunLength(unsigned int length);
    virtual bool MotoXGetRunLength(unsigned int* length);
    virtual bool MotoXGetRunCount(unsigned int* count);
    virtual bool ClearXStartCmdIndex();
    virtual bool MotoXSetRunStart(int dir, int length, double speed, double acceleration);
    virtual bool MotoXSetRunStart();
    virtual bool MotoXSetRunStop();
    virtual bool IsMotorBusy_X();
    // ---- Y motors (slots 57-87) ----
    virtual bool ClearYStartCmdIndex();
    virtual bool PB_MotoY0PosClear(bool on);
    virtual bool PB_MotoY0SetRunDir(int dir);
    virtual bool PB_MotoY0GetBackLimit(int* limit);
    virtual bool PB_MotoY0GetFrontLimit(int* limit);
    virtual bool PB_MotoY0SetRunLimit(bool on);
    virtual bool PB_MotoY0SetRunRate(unsigned int speed, unsigned short acceleration);
    virtual bool PB_MotoY0SetRunLength(unsigned int length);
    virtual bool PB_MotoY0GetRunLength(unsigned int* length);
    virtual bool PB_MotoY0GetRunCount(unsigned int* count);
    virtual bool PB_MotoY0GetRunStatus();
    virtual bool PB_MotoY0SetRunStop();
    virtual bool PB_MotoY0GetStopType(int* type);
    virtual bool MotoY0GetRunPluseCount(unsigned int* count);
    virtual bool PB_MotoY1SetRunDir(int dir);
    virtual bool PB_MotoY1GetBackLimit(int* limit);
    virtual bool PB_MotoY1GetFrontLimit(int* limit);
    virtual bool PB_MotoY1SetRunLimit(int on, int unused);
    virtual bool PB_MotoY1SetRunRate(unsigned int speed, unsigned short acceleration);
    virtual bool PB_MotoY1SetRunLength(unsigned int length);
    virtual bool PB_MotoY1GetRunLength(unsigned int* length);
    virtual bool PB_MotoY1GetRunCount(unsigned int* count);
    virtual bool PB_MotoY1GetRunStatus();
    virtual bool PB_MotoYSetRunStart(unsigned char selector, int dir, int length, double speed, double acceleration,
                                     bool noWait);
    virtual bool PB_MotoYSetRunStart(unsigned char selector);
    virtual bool PB_MotoY0SetRunStart(int dir, int length, double speed, double acceleration, bool noWait);
    virtual bool PB_MotoY1SetRunStart(int dir, int length, double speed, double acceleration, bool noWait);
    virtual bool PB_MotoYSetRunStop();
    virtual bool MotoYTotalPlusClear();
    virtual bool IsMotoYHardwareCtrlStop();
    virtual bool MotoYHadrwareCtrl(bool on);
    // ---- Z motor and selectors (slots 88-106) ----
    virtual bool PB_Olk_MotoZSetRunDir(int dir);
    virtual bool PB_Olk_MotoZSetRunLimit(int on, int unused);
    virtual bool PB_Olk_MotoZSetRunRate(unsigned int speed, unsigned short acceleration);
    virtual bool PB_Olk_MotoZSetRunLength(unsigned int length);
    virtual bool PB_Olk_MotoZGetRunLength(unsigned int* length);
    virtual bool PB_Olk_MotoZGetRunCount(unsigned int* count);
    virtual bool PB_Olk_MotoZGetRunCount(unsigned int* count, unsigned int* unused);
    virtual bool IsMotorBusy_Z();
    virtual bool PB_Olk_MotoZRunStart(int dir, int length, double speed, double acceleration);
    virtual bool PB_Olk_MotoZRunStart();
    virtual bool PB_Olk_MotoZSetRunStop();
    virtual bool PB_Olk_MotoZlimitPolarity_Set(unsigned char polarity);
    virtual bool PB_Olk_MotoZlimitPolarity_Get(unsigned char& polarity);
    virtual bool PB_Olk_MotoZGetRegCtrl(unsigned char& value);
    virtual bool Olk_GetY0AndY1DirPol(unsigned char* y0, unsigned char* y1);
    virtual bool Moto_Olk_SetSelXN0(bool tray);
    virtual bool Moto_Olk_GetSelXN0(bool* tray);
    virtual bool Moto_Olk_SetSelZN1(bool wiper);
    virtual bool Moto_Olk_GetSelZN1(bool* wiper);
    // ---- tray motor (slots 107-117) ----
    virtual unsigned char PB_Olk_Moto0GetDirPol();
    virtual unsigned char PB_Olk_Moto0GetStatusBit();
    virtual bool PB_Olk_Moto0SetRunDir(int dir);
    virtual bool PB_Olk_Moto0SetRunRate(unsigned int speed, unsigned short acceleration);
    virtual bool PB_Olk_Moto0SetRunLength(unsigned int length);
    virtual bool PB_Olk_Moto0GetRunLength(unsigned int* length);
    virtual bool PB_Olk_Moto0GetRunCount(unsigned int* count);
    virtual bool PB_Olk_Moto0GetRunStatus(unsigned char& field);
    virtual bool PB_Olk_Moto0RunStart(int dir, int length, double speed, double acceleration);
    virtual bool PB_Olk_Moto0RunStart();
    virtual bool PB_Olk_Moto0SetRunStop();
    // ---- wiper motor (slots 118-126) ----
    virtual bool PB_Olk_Moto1SetRunDir(int dir);
    virtual bool PB_Olk_Moto1SetRunRate(unsigned int speed, unsigned short acceleration);
    virtual bool PB_Olk_Moto1SetRunLength(unsigned int length);
    virtual bool PB_Olk_Moto1GetRunLength(unsigned int* length);
    virtual bool PB_Olk_Moto1GetRunCount(unsigned int* count);
    virtual bool PB_Olk_Moto1GetRunStatus();
    virtual bool PB_Olk_Moto1RunStart(int dir, int length, double speed, double acceleration);
    virtual bool PB_Olk_Moto1RunStart();
    virtual bool PB_Olk_Moto1SetRunStop();
    // ---- sensors, warnings, automatic run (slots 127-140) ----
    virtual bool GetPowerUpIndex(unsigned char& index);
    virtual bool SetPowerUpIndex();
    virtual bool GetZTestHighValue(unsigned int* height);
    virtual bool DeviceEnableZHeightSensor(bool on);
    virtual bool DeviceMotoZSensorType_Set(unsigned char type);
    virtual bool IsXMotoHitWaring();
    virtual bool ClearXMotoHitWaring();
    virtual bool CloseXMotoHitWaring();
    virtual bool _MotoYSetAutoRun(bool on);
    virtual bool DeviceClearStatus();
    virtual bool DeviceSetAutoRunCtrlMode(bool on, unsigned char unused);
    virtual bool DeviceClearAutoRunCtrlDoneStatus();
    virtual bool DeviceGetAutoRunCtrlStatus(unsigned char* status);
    virtual bool IsDoubleFiber();
    // ---- flash and input lines (slots 141-147) ----
    virtual bool Flash_Read(unsigned int address, unsigned char* buffer, int length);
    virtual bool Flash_Write(unsigned int address, unsigned char* data, int length, bool flag);
    virtual ESensorTriggerType TrayLimit_polar_get();
    virtual bool InPutIO_polar_set(int input, ESensorTriggerType type);
    virtual bool InPutIO_status_get(int input, unsigned char& state);
    virtual bool InPutIO_inkbagstatus_get(unsigned short& status);
    virtual bool InPutIO_inkbagAlarm_clear();
    // ---- simulation and counters (slots 148-163) ----
    virtual bool SetOsimulWidth(unsigned short width);
    virtual bool GetIaroundTimesAndEvenFlag(unsigned int* value);
    virtual bool GetSimulStatus(bool* first, bool* second);
    virtual bool GetSimulIOStatus(bool* on);
    virtual bool DevClearEvenFlag();
    virtual bool SetYMarginPos(unsigned int position);
    virtual bool SetDevAutoPrintDir(bool dir);
    virtual bool ClearDevCounter(bool on);
    virtual bool HardwarePicStart(bool start);
    virtual bool WriteCurPassNumToHardware(unsigned short pass);
    virtual bool DeviceGetLogicPrintPassCount(unsigned short* count);
    virtual bool Check4010PrintEnd();
    virtual bool GetUniformSpeedTime(unsigned int* time);
    virtual bool GetAccDistancTimes(unsigned int* distance);
    virtual bool MotoYGetJetPosi(long* first, long* second);
    virtual bool MotorZGetPos(unsigned int* position);
    // ---- stop signals (slots 164-175) ----
    virtual bool MotoXSetStopSigh();
    virtual bool MotoXClrStopSigh();
    virtual bool Moto0SetStopSigh();
    virtual bool Moto0ClrStopSigh();
    virtual bool Moto1SetStopSigh();
    virtual bool Moto1ClrStopSigh();
    virtual bool PB_MotoY0SetStopSigh();
    virtual bool PB_MotoY0ClrStopSigh();
    virtual bool PB_MotoY1SetStopSigh();
    virtual bool PB_MotoY1ClrStopSigh();
    virtual bool PB_MotoZSetStopSigh();
    virtual bool PB_MotoZClrStopSigh();

    // After the 176 slots, so their order stays; the double-fibre board is deleted through this class.
    virtual ~CMainBoardDefault();

    // Camera-trigger setting (not part of the virtual interface): selectors 0-3 write the mode byte,
    // 6-8 the trigger values; any other selector writes nothing and answers false.
    bool SetTrigger(unsigned char selector, int value);
    // Size of one DDR print-data memory.
    uint32_t SingleDDRSize_Get() const { return m_nSingleDDRSize; }

protected:
    // How a bounded wait ended.
    enum class EWaitEnd : uint8_t
    {
        Reached,
        LinkLost,
        TimedOut,
    };

    // Logs "failure" and answers false when no USB device is bound.
    bool Device_Check() const;

    // The single accesses, RegBit_Change and the batch steps are CBoardRegisterSteps'.
    // True when the read succeeds and any bit of mask is set.
    bool RegBit_Test(uint16_t address, uint8_t mask) const;
    // Clears the mask bits when any is set; writes nothing (and answers true) when all are clear.
    bool RegBit_ClearIfSet(uint16_t address, uint8_t mask) const;
    // One read, then the byte with mask set and again with it clear (hold_ms apart on the clock);
    // answers the second write. A failed read or first write logs "failure" and stops.
    bool RegBit_Pulse(uint16_t address, uint8_t mask, uint32_t hold_ms = 0) const;

    // Checks `reached` once; when it does not hold, polls up to `polls` times: before each poll the wait
    // ends when endEarly (if given) answers true (counted as reached) or the link flag is clear; then it
    // pauses period_ms on the Tiberon clock and checks `reached` again.
    EWaitEnd State_Wait(const std::function<bool()>& reached, int polls, uint32_t period_ms,
                        const std::function<bool()>& endEarly = {}) const;
    // A motor sequence's wait: true when reached; a lost link logs "failure" and answers false. On a
    // time-out it runs cleanup (a failing cleanup logs "failure" and answers false), then throws
    // CDeviceException(timeoutText), or answers true (the sequence goes on) when timeoutText is null.
    bool Motor_Wait(const std::function<bool()>& reached, int polls, uint32_t period_ms, const char* timeoutText,
                    const std::function<bool()>& cleanup = {}, const std::function<bool()>& endEarly = {}) const;

    // Flash through a command block at blockBase: +0 command, +1 chunk length - 1 (16 bits), +3 flash
    // address (24 bits), +6 bit 0 busy; data window at 0x5000, chunks of at most 4096 bytes. Every busy
    // wait has a deadline on the clock; a read chunk waits for the board before reading the window.
    bool FlashBlock_Read(uint16_t blockBase, unsigned int address, unsigned char* buffer, int length) const;
    bool FlashBlock_Write(uint16_t blockBase, unsigned int address, unsigned char* data, int length,
                          bool flag) const;

    // Writes the acceleration word, a second word when extraWordAddress is not 0 (the double-fibre X
    // channel wants 255 there), then the rate value; a refused profile writes nothing.
    bool RateRegisters_Write(uint16_t wordAddress, uint16_t rateAddress, double speed, double acceleration,
                             uint16_t extraWordAddress = 0, uint16_t extraWordValue = 0) const;

    // Shared register addresses of the flash blocks, the window and the deadline of one busy wait.
    static constexpr uint16_t FlashWindow = 0x5000;
    static constexpr int FlashChunk = 4096;
    static constexpr uint32_t FlashBusyDeadline_ms = 2000;

    uint32_t m_nSingleDDRSize = 0x4000000;      // one DDR print-data memory, 64 MiB

private:
    bool FlashBusy_Wait(uint16_t statusAddress) const;
    // The parameterised start of the Z or wiper motor (they differ in the selector and the direction byte).
    bool ZChannel_RunStart(bool wiper, int dir, int length, double speed, double acceleration);
    // The plain start of the Z or wiper motor.
    bool ZChannel_RunStartLoaded();
    // The Y0 or Y1 move with parameters.
    bool YMotor_RunStart(bool y1, int dir, int length, double speed, double acceleration, bool noWait);
};
