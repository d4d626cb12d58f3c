/*
 * Both process hooks do nothing and report success when called.
 */
#include "Kelmarsh.h"

bool Kelmarsh::Initialize()
{
    return true;
}

bool Kelmarsh::UnInitialize()
{
    return true;
}
