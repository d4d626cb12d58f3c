/*
 * Passes a pattern's print type unchanged to the base class's store.
 */
#include "PrintElement_Pattern.h"

void PrintElement_Pattern::PrintType_Set(EPrintType type)
{
    PrintElement_Base::PrintType_Set(type);
}
