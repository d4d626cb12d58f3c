/*
 * Load and unload hooks that keep no state and report success.
 */
#include "Orsolet.h"

bool Orsolet_Initialize()
{
    return true;
}

bool Orsolet_UnInitialize()
{
    return true;
}
