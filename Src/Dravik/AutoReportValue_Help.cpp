#include "AutoReportValue_Help.h"

#include "AutoReportValue_Base.h"
#include "CCustomBoostLog.h"
#include "Dravik_Global.h"
#include "Fendrake.h"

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

bool AutoReportValue_Help::LCDKeyStatusChanged_Callback_Add(void* context,
                                                            AutoPacket_Parser::LCDKeyStatusChanged_Callback callback)
{
    KLOG_SCOPE();
    AutoReportValue_Base* object = Dravik_Global::AutoReportValue_Get();
    if (!Link_IsNetwork() || object == nullptr)
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!object->AutoPacket_Parser_Get().LCDKeyStatusChanged_Callback_Add(context, callback))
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
    AutoReportValue_Base* object = Dravik_Global::AutoReportValue_Get();
    if (!Link_IsNetwork() || object == nullptr)
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!object->AutoPacket_Parser_Get().LCDKeyStatusChanged_Callback_Remove(context, callback))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

SLcdKeyStatus AutoReportValue_Help::key_status_Get()
{
    AutoReportValue_Base* object = Dravik_Global::AutoReportValue_Get();
    if (!Link_IsNetwork() || object == nullptr)
        return SLcdKeyStatus{};
    return object->AutoPacket_Parser_Get().key_status_Get();
}
