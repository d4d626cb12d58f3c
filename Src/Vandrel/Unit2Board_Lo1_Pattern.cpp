/*
 * Ends the generator thread while the object is still a Unit2Board_Lo1_Pattern.
 */
#include "Unit2Board_Lo1_Pattern.h"

Unit2Board_Lo1_Pattern::Unit2Board_Lo1_Pattern(EDotSizeMode dotSizeMode) : UnitData2BoardData_Pattern(dotSizeMode) {}

Unit2Board_Lo1_Pattern::~Unit2Board_Lo1_Pattern()
{
    Thread_End();
}
