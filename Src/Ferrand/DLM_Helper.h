#pragma once
// The device API of the USB generation: static exports only. Each takes its lock (the device-operation
// mutex around register operations, the link-status mutex around the link flag and the machine-ready
// byte, the serial mutex around panel and head-controller frames; never two at once), calls the
// operations manager and answers its result. No exception leaves an export: every one runs through one
// boundary that releases the lock, logs "failure" with the exception's text and answers false (0).
//
// A caller that runs a sequence of serial exchanges, or the two Ricoh target writes that take no lock,
// holds the mutex SerMutex() returns for the sequence; while holding it, it calls only exports that take
// no lock or the device-operation mutex. A caller that holds it through a DLM_Helper::SerSequence may
// call the serial exports too: they run inside the held section (a head-board selection and the
// reads that belong to it stay one critical section).
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "CDevOperationMagr.h"

class DLM_Helper
{
public:
    DLM_Helper() = default;
    DLM_Helper& operator=(const DLM_Helper&) { return *this; }
    ~DLM_Helper() = default;

    // ---- start-up, objects, locks ----
    static bool Initialize(const std::string& headBoardName, ECommunicationType link, EMainBoardType mainBoard,
                           EHeadBoardType headBoard, bool divideWave, bool simulate, bool newWaveNameMode);
    static bool unInitialize();
    static std::mutex& SerMutex();
    // Holds SerMutex() while it lives; the exports this thread calls meanwhile that take the serial
    // mutex do not take it again (other threads wait as for any serial exchange). A second guard of
    // the same thread inside the first adds nothing.
    class SerSequence
    {
    public:
        SerSequence();
        ~SerSequence();
        SerSequence(const SerSequence&) = delete;
        SerSequence& operator=(const SerSequence&) = delete;

    private:
        bool m_owner = false;
    };
    static bool IsDevInitializeDone();
    static EHeadBoardType GetHeadBoardIndex();
    static bool MainBoardType_Change(int type);

    // ---- USB link and device services ----
    static bool USB_CheckDeviceIsExist();
    static bool USB_RetStart_0();
    static bool USB_RetStart_HeartSkip();
    static bool USB_SetFastCmd();
    static unsigned char USB_GetUsbInterfaceType();
    static void SetUsbLinkStatus(bool linked);
    static bool GetUsbLinkStatus();
    static bool GetUSBAutoReline();
    static void SetUSBAutoReline(bool relink);
    static void MachReadyStatus_set(unsigned char status);
    static unsigned char MachReadyStatus_get();
    static bool ExistBoardPacket();
    static void ExistBoardPacket_Set(bool exist);
    static unsigned short CRC(unsigned char* data, int count);
    static unsigned int GetSingleDDrSize();
    static bool ControlPanelKeyCode_clear();
    static ESensorTriggerType TrayLimit_polar_get();
    static unsigned int GetHeadNums();
    static int GetHeadBoradDDrNums();

    // ---- operations that forward to the manager ----
#define DLM_DECLARE_ROUTED(lock, object, sim, log, name, params, args, call) static bool name params;
    DEVOP_ROUTED(DLM_DECLARE_ROUTED)
#undef DLM_DECLARE_ROUTED
#define DLM_DECLARE_OWN(lock, result, fail, name, params, args) static result name params;
    DEVOP_OWN(DLM_DECLARE_OWN)
#undef DLM_DECLARE_OWN

    // ---- motors: busy (true while moving), stops, starts, parameters ----
#define DLM_DECLARE_AXIS(axis)                                                           \
    static bool IsMotorBusy_##axis();                                                    \
    static bool Move_Stop_##axis();                                                      \
    static bool MotorParam_Set_##axis(int length, double speed, double acceleration);    \
    static bool Cmd_Move_Start_##axis(int dir);
    DEVOP_AXES(DLM_DECLARE_AXIS)
#undef DLM_DECLARE_AXIS
#define DLM_DECLARE_PARAM_START(axis, selector, params, args, call) static bool Cmd_Move_Start_##axis params;
    DEVOP_AXIS_PARAM_STARTS(DLM_DECLARE_PARAM_START)
#undef DLM_DECLARE_PARAM_START
    // Whether the main board turns this speed and acceleration into its rate registers, the first thing
    // every start with a profile does, before it sends anything: a start refused here is refused again
    // on every try. The refusal is logged; no device access, no lock; true in simulation mode, where
    // the starts touch nothing either.
    static bool MotorRate_Check(double speed, double acceleration);

    // ---- waveform and micro-spit ----
    static bool PrintHead_SetWave(unsigned short* waves);
    static bool SetMicroSpit(unsigned short* waves, unsigned short value);
    static bool SetMicroSpit(unsigned short value);

    // ---- Toshiba heads ----
    // Two bits per head position over the first count / 2 entries (both set: not selected); a count of 8
    // also marks positions 4-7 unselected.
    static bool ToshibaHeadSeleted(bool* selected, int count);
    // Up to five reads of the configuration check, 20 ms apart, until number 0xFFFF with status bits 1
    // and 2 set.
    static bool ToshibaCheckPrintheadInfo();
    // The head index, then the frame; the serial mutex is held across both, the device-operation
    // mutex only around the index write, so no other thread switches the head in between.
    static bool ToshibaHeadInfo_Set(unsigned char head, unsigned char type, unsigned char* data);
    static bool ToshibaHeadInfo_Get(unsigned char head, unsigned char type, unsigned char* data);
    // Four 16-bit values of head 1-4, scaled by type, into values[4 (head - 1) .. + 3].
    static bool ReadToshibaTEMPInfo(unsigned char head, unsigned char type, double* values);
    // Builds the waveform image of the ink from the ink table and downloads it in 8-byte chunks.
    static bool SetToshibaWave_Printting(bool fixedSize, unsigned char inkIndex, bool option);

    // ---- thermistor conversions (no device) ----
    // Tenths of a degree Celsius, -400 to 1250.
    static short THM_JET_ResToTmp(uint32_t resistance);
    // The resistance value of a whole-degree temperature; 0 outside -40 to 125.
    static short THM_JET_TmpToRes(short temperature);
};
