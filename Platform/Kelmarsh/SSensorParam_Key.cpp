#include "SSensorParam_Key.h"

SSensorParam_Key::SSensorParam_Key() : boardType(EBoardType(1))
{
}

SSensorParam_Key::SSensorParam_Key(EBoardType boardType_, int32_t boardIndex_, int32_t bitNumber_)
    : boardType(boardType_), boardIndex(boardIndex_), bitNumber(bitNumber_)
{
}

SSensorParam_Key::~SSensorParam_Key() = default;
