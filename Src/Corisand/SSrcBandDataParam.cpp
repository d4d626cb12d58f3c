/*
 * Stores the four values as given, without any range check.
 */
#include "SSrcBandDataParam.h"

SSrcBandDataParam::SSrcBandDataParam(int mapId_, int unitDir_, int bitCount_, void* customParam_)
    : mapId(mapId_), unitDir(unitDir_), bitCount(bitCount_), customParam(customParam_)
{
}
