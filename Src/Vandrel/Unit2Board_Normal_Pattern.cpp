/*
 * Adds nothing to the inherited mapping but ending the thread on destruction.
 */
#include "Unit2Board_Normal_Pattern.h"

Unit2Board_Normal_Pattern::Unit2Board_Normal_Pattern(EDotSizeMode dotSizeMode) : UnitData2BoardData_Pattern(dotSizeMode) {}

Unit2Board_Normal_Pattern::~Unit2Board_Normal_Pattern()
{
    Thread_End();
}
