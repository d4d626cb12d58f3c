#pragma once
// The device facade: the one static door to the printer's boards. Every operation of DCC_Operations.h
// reads the communication object that Initialize created for the machine's board generation; without
// one it logs "failure" (Error, in its own scope) and answers false (0, 0.0, an empty text, nothing,
// EDirectionGeneral::None) with its out-values untouched; with one it calls the object's operation of
// the same name with the same arguments and answers its result. The facade takes no lock and adds
// nothing on that path; exceptions of the layers below (boost's numeric-conversion errors) reach the
// caller unchanged.
#include "Communication_Base.h"
#include "EMoveStart.h"

class DCC_Helper
{
public:
    // Starts the device stack of the family that the common basic settings' CommunicationType names.
    static bool Initialize();
    // Releases it again, backwards; traced and timed.
    static bool UnInitialize();

    // The panel key thread's panel-connecting flag (USB family only; otherwise "failure", false).
    static bool Initialize_UsbLCDConnecting();
    static bool UnInitialize_UsbLCDConnecting();

    // Cmd_Motor2Origin with a profile, its outcome typed: on the USB family a profile that the board layer
    // refuses before anything is sent (ProfileRefused) is told from a refusal that may pass on a later
    // try (Refused); the packet family answers as its Cmd_Motor2Origin with a profile does. Without a
    // communication object: "failure", Refused.
    static EMoveStart Motor2Origin_Start(EMotorId motor, const SMotorParam& profile);

#define DCC_DECLARE_STATIC(kind, result, name, params, args, forwarded, usb) DCC_WIRED_##kind(static result name params;)
    DCC_OPERATIONS(DCC_DECLARE_STATIC)
#undef DCC_DECLARE_STATIC
};
