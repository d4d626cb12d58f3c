#pragma once
// The communication object of the USB family: every operation of the device facade, carried out through
// the USB device API (DLM_Helper) or by the object itself. What the USB boards do not offer answers true
// without touching anything, out-values as the caller set them; the kind of each body is the "usb"
// column of DCC_Operations.h, so that list is the one place that says which operations are supported.
//
// The object keeps a current speed profile that the per-field setters fill and the moves use, and counts
// the tray and wiper positions itself (the boards have no counter for them). Operations that store into
// these members and read them back run under one recursive lock, as they call one another.
#include <mutex>
#include <string>
#include <vector>

#include "Communication_Base.h"
#include "EMoveStart.h"

class Communication_Usb : public Communication_Base
{
public:
    Communication_Usb() = default;

#define DCC_USB_DECLARE(kind, result, name, params, args, forwarded, usb) \
    DCC_WIRED_##kind(result name params override;)
    DCC_OPERATIONS(DCC_USB_DECLARE)
#undef DCC_USB_DECLARE

    // The homing start with a profile, whose outcome tells a profile the board layer refuses before
    // anything is sent from a refusal that may pass later; true when the move started.
    bool Cmd_Motor2Origin(EMotorId motor, const SMotorParam& profile, EMoveStart& outcome);

    // Switches the named outputs (the main board's IO table); names outside the table are skipped.
    bool DriveOutputEx(const std::vector<std::string>& names, unsigned char on);

    // The 4096-byte flash image of a machine-initialisation list; false (image untouched) when the
    // list does not fit it or an entry's byte count exceeds the value's four bytes.
    static bool InitMach_FlashImage(const std::vector<SAddrInfo>& list, std::vector<unsigned char>& image);

    static constexpr int TrayPos_Start = 3;
    static constexpr int WiperPos_Start = 4;
    static constexpr unsigned FlashAddress_InitMach = 0x1B1000;
    static constexpr int FlashImage_Size = 4096;
    static constexpr int FlashImage_MaxRegisterBytes = 1017;

private:
    // The board's direction number of a move: 1 positive, 0 negative; a negative count reverses it.
    static int Board_Direction(EDirectionGeneral direction, int pulseCount);
    EMoveStart Move_Start_Locked(EMotorId motor, EDirectionGeneral direction, const SMotorParam& profile, bool flag);
    bool Origin_Pulses(EMotorId motor, EDirectionGeneral& direction, bool fromBoardY);

    std::recursive_mutex m_mutex;
    SMotorParam m_curMotorParam{};
    int m_trayPos = TrayPos_Start;
    int m_wiperPos = WiperPos_Start;
    int m_xLimit_pixel = 0;
    EDirectionGeneral m_moveDir = EDirectionGeneral::None;
};
