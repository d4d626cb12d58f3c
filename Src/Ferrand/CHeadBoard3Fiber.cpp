// The three-fibre head board: the multi-fibre bodies over three blocks, with its layout.
#include "CHeadBoard3Fiber.h"

CHeadBoard3Fiber::CHeadBoard3Fiber(uint32_t headTypeId, uint32_t headCount)
    : CHeadBoardDoubleFiber(headTypeId, headCount)
{
}
