#pragma once
// The communication object behind the device facade. This class is the packet family's object: each
// virtual operation's default body forwards to the packet generation's device API (DLL_Helper) or, for
// raw register access, to the direct device layer (DDL_Helper), with its arguments unchanged; the
// USB-only operations are harmless fixed answers (see DCC_Operations.h). No data members, no lock: the
// layers below serialise what needs it.
//
// The order of the virtual operations is part of the interface; it is the order of DCC_Operations.h.
#include <string>
#include <vector>

#include "CUSBDeviceVirtual.h"
#include "DCC_Operations.h"
#include "DLL_Helper.h"
#include "EDualTubeSensorMode.h"
#include "EMacAddress.h"

// Expands its arguments for an operation this build has, to nothing for a pending one.
#define DCC_WIRED_DLL(...) __VA_ARGS__
#define DCC_WIRED_DDL(...) __VA_ARGS__
#define DCC_WIRED_ALWAYS_TRUE(...) __VA_ARGS__
#define DCC_WIRED_ALWAYS_FALSE(...) __VA_ARGS__
#define DCC_WIRED_NOTHING(...) __VA_ARGS__
#define DCC_WIRED_POSITIVE(...) __VA_ARGS__
#define DCC_WIRED_RESET(...) __VA_ARGS__
#define DCC_WIRED_PENDING(...)

class Communication_Base
{
public:
    Communication_Base() = default;
    Communication_Base(const Communication_Base&) = delete;
    Communication_Base& operator=(const Communication_Base&) = delete;
    virtual ~Communication_Base() = default;

#define DCC_DECLARE_VIRTUAL(kind, result, name, params, args, forwarded, usb) \
    DCC_WIRED_##kind(virtual result name params;)
    DCC_OPERATIONS(DCC_DECLARE_VIRTUAL)
#undef DCC_DECLARE_VIRTUAL
};
