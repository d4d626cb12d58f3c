/*
 * Answers true unconditionally, whatever the name or the order of calls, and keeps no state.
 */
#include "Gavrossin.h"

bool Gavrossin::runAppInSingletonMode_apply(const std::wstring& /*name*/)
{
    return true;
}

bool Gavrossin::runAppInSingletonMode_release()
{
    return true;
}
