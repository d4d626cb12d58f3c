#pragma once
// The main board of the double-fibre machines (main-board types 3, 4 and 5). Same 176 operations as
// CMainBoardDefault, on another register map: every motor has its own control byte (bit 7 start,
// bit 6 stop signal, bit 4 direction, bit 1 run limit, bit 0 direction polarity), status byte (bit 0
// at rest) and parameter block in 0x4090-0x40DF. The tray shares the X channel and the wiper the Z
// channel; a selector bit chooses which motor a channel drives (0x4091 bit 5, 0x4098 bit 5).
//
// Operations that behave exactly as on the default board (panel key latch, drive outputs, whole-register
// reads, pass and timing counters, the simulation markers, the hit-warning read, the Y start dispatcher)
// are inherited.
#include <cstdint>
#include <functional>
#include <vector>

#include "CMainBoardDefault.h"

class CMainBoardDoubleFiber : public CMainBoardDefault
{
public:
    CMainBoardDoubleFiber() = default;
    ~CMainBoardDoubleFiber() override = default;

    // ---- status, panel, outputs ----
    bool GetLinkAndStartPrintSignle(unsigned char* link, unsigned char* startPrint) override;
    bool DeviceSetAutoOfferInk(bool on) override;
    bool DeviceBreaker4SW_Uv0(bool on) override;
    bool DeviceBreaker5SW_Uv1(bool on) override;
    bool IsThePaperExist() override;
    bool HeadBoardExchang_doublefirber(int index) override;
    // ---- print-data memory, white ink, UV ----
    bool GetSDRAMAvailableMemory(unsigned int* freeBytes, unsigned int memoryCount) override;
    bool GetSDRAMReadAddr(unsigned int* address) override;
    bool GetSDRAMWriteAddr(unsigned int* address) override;
    bool GetDDrDataReadWriteAddr(unsigned int* writeAddress, unsigned int* readAddress) override;
    bool GetZHeightFromHardware(unsigned int* height) override;
    bool EnableZHeightSensor(bool on) override;
    bool SetWhiteInkCycling(unsigned short first, unsigned short second, unsigned short third) override;
    bool DeviceWhiteInkstir(int first, int second) override;
    bool DeviceBeginWhiteInkLoopEx(int first, int second, int third) override;
    bool UVIOStatusSwitch(bool on) override;
    bool UVEffectiveRange_Set(unsigned int a, unsigned int b, unsigned int c, unsigned int d) override;
    // ---- X motor ----
    bool MotoXSetRunDir(int dir) override;
    bool MotoXSetRunRate(double speed, double acceleration) override;
    bool MotoXSetRunLength(unsigned int length) override;
    bool MotoXGetRunLength(unsigned int* length) override;
    bool MotoXGetRunCount(unsigned int* count) override;
    bool ClearXStartCmdIndex() override;
    bool MotoXSetRunStart(int dir, int length, double speed, double acceleration) override;
    bool MotoXSetRunStart() override;
    bool MotoXSetRunStop() override;
    bool IsMotorBusy_X() override;
    // ---- Y motors ----
    bool ClearYStartCmdIndex() override;
    bool PB_MotoY0PosClear(bool on) override;
    bool PB_MotoY0SetRunDir(int dir) override;
    bool PB_MotoY0GetBackLimit(int* limit) override;
    bool PB_MotoY0GetFrontLimit(int* limit) override;
    bool PB_MotoY0SetRunLimit(bool on) override;
    bool PB_MotoY0SetRunRate(unsigned int speed, unsigned short acceleration) override;
    bool PB_MotoY0SetRunLength(unsigned int length) override;
    bool PB_MotoY0GetRunLength(unsigned int* length) override;
    bool PB_MotoY0GetRunCount(unsigned int* count) override;
    bool PB_MotoY0GetRunStatus() override;
    bool PB_MotoY0SetRunStop() override;
    bool PB_MotoY0GetStopType(int* type) override;
    bool MotoY0GetRunPluseCount(unsigned int* count) override;
    bool PB_MotoY1SetRunDir(int dir) override;
    bool PB_MotoY1GetBackLimit(int* limit) override;
    bool PB_MotoY1GetFrontLimit(int* limit) override;
    bool PB_MotoY1SetRunLimit(int on, int unused) override;
    bool PB_MotoY1SetRunRate(unsigned int speed, unsigned short acceleration) override;
    bool PB_MotoY1SetRunLength(unsigned int length) override;
    bool PB_MotoY1GetRunLength(unsigned int* length) override;
    bool PB_MotoY1GetRunCount(unsigned int* count) override;
    bool PB_MotoY1GetRunStatus() override;
    using CMainBoardDefault::PB_MotoYSetRunStart;  // the dispatcher with parameters is the default board's
    bool PB_MotoYSetRunStart(unsigned char selector) override;
    bool PB_MotoY0SetRunStart(int dir, int length, double speed, double acceleration, bool noWait) override;
    bool PB_MotoY1SetRunStart(int dir, int length, double speed, double acceleration, bool noWait) override;
    bool PB_MotoYSetRunStop() override;
    bool MotoYTotalPlusClear() override;
    bool IsMotoYHardwareCtrlStop() override;
    bool MotoYHadrwareCtrl(bool on) override;
    // ---- Z motor and selectors ----
    bool PB_Olk_MotoZSetRunDir(int dir) override;
    bool PB_Olk_MotoZSetRunLimit(int on, int unused) override;
    bool PB_Olk_MotoZSetRunRate(unsigned int speed, unsigned short acceleration) override;
    bool PB_Olk_MotoZSetRunLength(unsigned int length) override;
    bool PB_Olk_MotoZGetRunLength(unsigned int* length) override;
    bool PB_Olk_MotoZGetRunCount(unsigned int* count) override;
    bool PB_Olk_MotoZGetRunCount(unsigned int* count, unsigned int* unused) override;
    bool IsMotorBusy_Z() override;
    bool PB_Olk_MotoZRunStart(int dir, int length, double speed, double acceleration) override;
    bool PB_Olk_MotoZRunStart() override;
    bool PB_Olk_MotoZSetRunStop() override;
    bool PB_Olk_MotoZGetRegCtrl(unsigned char& value) override;
    bool Olk_GetY0AndY1DirPol(unsigned char* y0, unsigned char* y1) override;
    bool Moto_Olk_SetSelXN0(bool tray) override;
    bool Moto_Olk_GetSelXN0(bool* tray) override;
    bool Moto_Olk_SetSelZN1(bool wiper) override;
    bool Moto_Olk_GetSelZN1(bool* wiper) override;
    // ---- tray motor (X channel) ----
    unsigned char PB_Olk_Moto0GetDirPol() override;
    unsigned char PB_Olk_Moto0GetStatusBit() override;
    bool PB_Olk_Moto0SetRunDir(int dir) override;
    bool PB_Olk_Moto0SetRunRate(unsigned int speed, unsigned short acceleration) override;
    bool PB_Olk_Moto0SetRunLength(unsigned int length) override;
    bool PB_Olk_Moto0GetRunLength(unsigned int* length) override;
    bool PB_Olk_Moto0GetRunCount(unsigned int* count) override;
    bool PB_Olk_Moto0GetRunStatus(unsigned char& field) override;
    bool PB_Olk_Moto0RunStart(int dir, int length, double speed, double acceleration) override;
    bool PB_Olk_Moto0RunStart() override;
    bool PB_Olk_Moto0SetRunStop() override;
    // ---- wiper motor (Z channel) ----
    bool PB_Olk_Moto1SetRunDir(int dir) override;
    bool PB_Olk_Moto1SetRunRate(unsigned int speed, unsigned short acceleration) override;
    bool PB_Olk_Moto1SetRunLength(unsigned int length) override;
    bool PB_Olk_Moto1GetRunLength(unsigned int* length) override;
    bool PB_Olk_Moto1GetRunCount(unsigned int* count) override;
    bool PB_Olk_Moto1GetRunStatus() override;
    bool PB_Olk_Moto1RunStart(int dir, int length, double speed, double acceleration) override;
    bool PB_Olk_Moto1RunStart() override;
    bool PB_Olk_Moto1SetRunStop() override;
    // ---- sensors, warnings, automatic run ----
    bool GetPowerUpIndex(unsigned char& index) override;
    bool SetPowerUpIndex() override;
    bool DeviceEnableZHeightSensor(bool on) override;
    bool DeviceMotoZSensorType_Set(unsigned char type) override;
    bool ClearXMotoHitWaring() override;
    bool CloseXMotoHitWaring() override;
    bool _MotoYSetAutoRun(bool on) override;
    bool DeviceClearStatus() override;
    bool DeviceSetAutoRunCtrlMode(bool on, unsigned char unused) override;
    bool DeviceClearAutoRunCtrlDoneStatus() override;
    bool DeviceGetAutoRunCtrlStatus(unsigned char* status) override;
    bool IsDoubleFiber() override;
    // ---- flash and input lines ----
    bool Flash_Read(unsigned int address, unsigned char* buffer, int length) override;
    bool Flash_Write(unsigned int address, unsigned char* data, int length, bool flag) override;
    bool InPutIO_polar_set(int input, ESensorTriggerType type) override;
    bool InPutIO_status_get(int input, unsigned char& state) override;
    // ---- simulation and counters ----
    bool SetOsimulWidth(unsigned short width) override;
    bool GetIaroundTimesAndEvenFlag(unsigned int* value) override;
    bool GetSimulStatus(bool* first, bool* second) override;
    bool GetSimulIOStatus(bool* on) override;
    bool DevClearEvenFlag() override;
    bool SetDevAutoPrintDir(bool dir) override;
    bool ClearDevCounter(bool on) override;
    bool HardwarePicStart(bool start) override;
    bool MotoYGetJetPosi(long* first, long* second) override;
    // ---- stop signals ----
    bool MotoXSetStopSigh() override;
    bool MotoXClrStopSigh() override;
    bool Moto0SetStopSigh() override;
    bool Moto0ClrStopSigh() override;
    bool Moto1SetStopSigh() override;
    bool Moto1ClrStopSigh() override;
    bool PB_MotoY0SetStopSigh() override;
    bool PB_MotoY0ClrStopSigh() override;
    bool PB_MotoY1SetStopSigh() override;
    bool PB_MotoY1ClrStopSigh() override;
    bool PB_MotoZSetStopSigh() override;
    bool PB_MotoZClrStopSigh() override;

private:
    // What a start with parameters does when the motor never leaves rest after the start value.
    enum class EStartTimeout : uint8_t
    {
        Raise,         // throw the start-wait text; the start bit stays set
        ReleaseTrue,   // write the release value and report success (a move too short to be seen)
        ReleaseFalse,  // write the release value and report "failure"
    };

    // One start with parameters on a channel: set-up batch, wait for rest, start value, wait until the
    // motor leaves rest, release value.
    struct SMoveStart
    {
        uint16_t Control = 0;
        std::vector<SAddrInfo> Batch;
        std::function<bool()> AtRest;
        uint32_t ReadyPeriod_ms = 5;
        int ReadyPolls = 1000;
        const char* ReadyTimeout = nullptr;
        std::function<bool()> ReadyCleanup;
        bool NoWait = false;  // return right after the batch
        uint8_t StartValue = 0;
        EStartTimeout StartTimeoutAction = EStartTimeout::Raise;
        const char* StartTimeout = nullptr;
        uint8_t ReleaseValue = 0;
    };
    bool Move_Start(SMoveStart& move);
    // The Y0 or Y1 start with parameters (one control byte per motor).
    bool Y_RunStart(bool y1, int dir, int length, double speed, double acceleration, bool noWait);

    // The restart of loaded X or Y moves: start bit cleared, the stop sequence, start bit set, wait
    // until the motor leaves rest, start bit cleared.
    bool Loaded_Restart(uint16_t control, bool (CMainBoardDoubleFiber::*stop)(),
                        const std::function<bool()>& atRest, const char* timeoutText);
    // A stop: the signal steps, a wait for rest (time-out: clear, then throw), the final clear.
    bool Stop_Sequence(std::initializer_list<bool (CMainBoardDoubleFiber::*)()> signalSteps,
                       const std::function<bool()>& atRest, bool (CMainBoardDoubleFiber::*clear)(),
                       const char* timeoutText);
    // The plain Z or wiper start on 0x4097: no wait for the motor.
    bool ZChannel_Restart();
    // Stop pulse of the tray and wiper: clear, set, clear bit 6 of the control byte.
    bool StopSignal_Toggle(uint16_t control);

    // A guarded change of one control bit, after the device check.
    bool ControlBit_Set(uint16_t address, uint8_t mask, bool set);
    // Limit getters: 1 when bit 1 of the control byte is set.
    bool Limit_Get(uint16_t control, int* limit);
    // Set-up batch entries of a rate; false (logged) for a refused speed profile.
    static bool RateBatch_Add(std::vector<SAddrInfo>& batch, uint16_t wordAddress, uint16_t rateAddress,
                              double speed, double acceleration);
    // A selector or bit read that stores one bit; a failed read logs "failure".
    bool Bit_Read(uint16_t address, uint8_t mask, bool& set);

    bool Reg16_Read(uint16_t address, unsigned short* value);
    bool Reg32_Read(uint16_t address, unsigned int* value);
    bool Reg32_Write(uint16_t address, uint32_t value);
};
