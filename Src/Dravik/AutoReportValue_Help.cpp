#include "AutoReportValue_Help.h"

#include "AutoReportValue_Base.h"
#include "CCustomBoostLog.h"
#include "Dravik_Global.h"
#include "Fendrake.h"
#include "LCDKey_UsbParser.h"

namespace
{
bool Link_IsNetwork()
{
    return Fendrake::CommonBasic().CommonData().CommunicationType == ECommunicationType::NetWork;
}
} // namespace

#define AUTOREPORT_DEFINE(result, name, params, args)              \
    result AutoReportValue_Help::name params                       \
    {                                                              \
        AutoReportValue_Base* object = Dravik_Global::AutoReportValue_Get(); \
        if (object == nullptr)                                     \
        {                                                          \
            KLOG_SCOPE();                                          \
            KLOG(Error) << "failure";                              \
            return result{};                                       \
        }                                                          \
        return object->name args;                                  \
    }
AUTOREPORT_OPERATIONS(AUTOREPORT_DEFINE)
#undef AUTOREPORT_DEFINE

bool AutoReportValue_Help::Source_Exists()
{
    return Dravik_Global::AutoReportValue_Get() != nullptr;
}

// A USB link registers with the panel key thread, the network link with the report parser of the
// status-values object; each needs the started stack.
bool AutoReportValue_Help::LCDKeyStatusChanged_Callback_Add(void* context,
                                                            AutoPacket_Parser::LCDKeyStatusChanged_Callback callback)
{
    KLOG_SCOPE();
    bool added = false;
    if (!Link_IsNetwork())
    {
        LCDKey_UsbParser* parser = Dravik_Global::LCDKeyParser_Get();
        added = parser != nullptr && parser->LCDKeyStatusChanged_Callback_Add(context, callback);
    }
    else if (AutoReportValue_Base* object = Dravik_Global::AutoReportValue_Get())
        added = object->AutoPacket_Parser_Get().LCDKeyStatusChanged_Callback_Add(context, callback);
    if (!added)
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool AutoReportValue_Help::LCDKeyStatusChanged_Callback_Remove(void* context,
                                                               AutoPacket_Parser::LCDKeyStatusChanged_Callback callback)
{
    KLOG_SCOPE();
    bool removed = false;
    if (!Link_IsNetwork())
    {
        LCDKey_UsbParser* parser = Dravik_Global::LCDKeyParser_Get();
        removed = parser != nullptr && parser->LCDKeyStatusChanged_Callback_Remove(context, callback);
    }
    else if (AutoReportValue_Base* object = Dravik_Global::AutoReportValue_Get())
        removed = object->AutoPacket_Parser_Get().LCDKeyStatusChanged_Callback_Remove(context, callback);
    if (!removed)
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// Outside the started span (or with no panel key thread) every key reads released, no key code.
SLcdKeyStatus AutoReportValue_Help::key_status_Get()
{
    if (!Link_IsNetwork())
    {
        LCDKey_UsbParser* parser = Dravik_Global::LCDKeyParser_Get();
        return parser != nullptr ? parser->key_status_Get() : SLcdKeyStatus{};
    }
    AutoReportValue_Base* object = Dravik_Global::AutoReportValue_Get();
    if (object == nullptr)
        return SLcdKeyStatus{};
    return object->AutoPacket_Parser_Get().key_status_Get();
}
