#include "Trevanny.h"

#include "CCustomBoostLog.h"

bool Trevanny::Initialize()
{
    KLOG_SCOPE();
    return true;
}

bool Trevanny::UnInitialize()
{
    KLOG_SCOPE();
    return true;
}
