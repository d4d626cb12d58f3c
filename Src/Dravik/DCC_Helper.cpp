/*
 * Routes the facade's static calls to the communication object that Dravik_Global holds. Most
 * bodies are generated at the end by expanding DCC_OPERATIONS with one forwarding macro per kind.
 * The bodies written by hand come first: they start and stop the stack, switch the panel key
 * parser's flag, or give an answer that plain forwarding could not. The object is looked up anew
 * on every forwarded call and no pointer is kept here, so Initialize has to run before the device
 * operations.
 */
#include "DCC_Helper.h"

#include <type_traits>

#include "CBLogFuncStartEnd.h"
#include "CCustomBoostLog.h"
#include "CTimeCounter.h"
#include "Communication_Usb.h"
#include "Dravik_Global.h"
#include "LCDKey_UsbParser.h"

namespace
{
// The answer of an operation called without a communication object: false, 0, 0.0, an empty text,
// EDirectionGeneral::None, or nothing.
template <class T>
T Answer_Without_Object()
{
    // For a void operation the return is dropped at compile time, so one template serves every
    // result type in the list.
    if constexpr (!std::is_void_v<T>)
        return T{};
}
} // namespace

bool DCC_Helper::Initialize()
{
    return Dravik_Global::Initialize();
}

bool DCC_Helper::UnInitialize()
{
    CBLogFuncStartEnd trace("DCC_Helper::UnInitialize");
    bool result = false;
    {
        // The inner block ends the timer's life before the result is handed to the trace, so the
        // timer spans the release alone.
        CTimeCounter timer("DCC_Helper::UnInitialize", "ms", 1000);
        result = Dravik_Global::UnInitialize();
    }
    trace.SetReturnValue(result);
    return result;
}

// The panel key thread exists only in the USB family, while the stack is started.
bool DCC_Helper::Initialize_UsbLCDConnecting()
{
    LCDKey_UsbParser* parser = Dravik_Global::LCDKeyParser_Get();
    if (parser == nullptr)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure";
        return false;
    }
    parser->Connecting_Set(true);
    return true;
}

bool DCC_Helper::UnInitialize_UsbLCDConnecting()
{
    LCDKey_UsbParser* parser = Dravik_Global::LCDKeyParser_Get();
    if (parser == nullptr)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure";
        return false;
    }
    parser->Connecting_Set(false);
    return true;
}

// Resets the USB family's cached motor states; the answer carries no status.
bool DCC_Helper::ResetUsbMotorStatus()
{
    Communication_Base* object = Dravik_Global::Communication_Get();
    if (object == nullptr)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure";
        return false;
    }
    // The object's own answer is dropped: this operation returns false whether or not an object
    // exists.
    object->ResetUsbMotorStatus();
    return false;
}

EMoveStart DCC_Helper::Motor2Origin_Start(EMotorId motor, const SMotorParam& profile)
{
    Communication_Base* object = Dravik_Global::Communication_Get();
    if (object == nullptr)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure";
        return EMoveStart::Refused;
    }
    // The overload with a typed outcome belongs to Communication_Usb and is not a virtual of the
    // base, hence the cast. Its bool adds nothing to the outcome and is ignored.
    if (auto* usb = dynamic_cast<Communication_Usb*>(object))
    {
        EMoveStart outcome = EMoveStart::Refused;
        usb->Cmd_Motor2Origin(motor, profile, outcome);
        return outcome;
    }
    // With just a bool to go by, false can only become Refused, never ProfileRefused.
    return object->Cmd_Motor2Origin(motor, profile) ? EMoveStart::Started : EMoveStart::Refused;
}

// The log scope is opened inside the null branch, so a normal call logs nothing here. Returning
// the call directly also compiles for void operations.
#define DCC_FORWARD(result, name, params, args)                            \
    result DCC_Helper::name params                                         \
    {                                                                      \
        Communication_Base* object = Dravik_Global::Communication_Get();   \
        if (object == nullptr)                                             \
        {                                                                  \
            KLOG_SCOPE();                                                  \
            KLOG(Error) << "failure";                                      \
            return Answer_Without_Object<result>();                        \
        }                                                                  \
        return object->name args;                                          \
    }
#define DCC_FORWARD_DLL(result, name, params, args) DCC_FORWARD(result, name, params, args)
#define DCC_FORWARD_DDL(result, name, params, args) DCC_FORWARD(result, name, params, args)
#define DCC_FORWARD_ALWAYS_TRUE(result, name, params, args) DCC_FORWARD(result, name, params, args)
#define DCC_FORWARD_ALWAYS_FALSE(result, name, params, args) DCC_FORWARD(result, name, params, args)
#define DCC_FORWARD_NOTHING(result, name, params, args) DCC_FORWARD(result, name, params, args)
#define DCC_FORWARD_POSITIVE(result, name, params, args) DCC_FORWARD(result, name, params, args)
// Empty because ResetUsbMotorStatus has its body above; forwarding it too would define it twice.
#define DCC_FORWARD_RESET(result, name, params, args)
// Empty because pending entries have no declaration that a body could belong to.
#define DCC_FORWARD_PENDING(result, name, params, args)

// The kind is pasted onto the macro name, so DLL picks DCC_FORWARD_DLL; a new kind in the list
// needs its own macro here or the expansion does not compile.
#define DCC_DEFINE_FORWARD(kind, result, name, params, args, forwarded, usb) DCC_FORWARD_##kind(result, name, params, args)
DCC_OPERATIONS(DCC_DEFINE_FORWARD)
#undef DCC_DEFINE_FORWARD
