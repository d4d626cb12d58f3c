/*
 * Resets the shared parser's words at start and empties its callback list at release.
 */
#include "Gorlestan.h"

#include "AutoPacket_Parser.h"
#include "CCustomBoostLog.h"

bool Gorlestan::Initialize()
{
    KLOG_SCOPE();
    AutoPacket_Parser::Instance().Clear();
    return true;
}

bool Gorlestan::UnInitialize()
{
    KLOG_SCOPE();
    AutoPacket_Parser::Instance().LCDKeyStatusChanged_Callback_Clear();
    return true;
}
