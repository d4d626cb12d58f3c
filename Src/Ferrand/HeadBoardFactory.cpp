// Creation table of the head boards: class, head type ID and head count by head-board type.
#include "HeadBoardFactory.h"

#include "HeadBoard3Fiber_I3200_24H.h"
#include "HeadBoard4Fiber_I3200.h"
#include "HeadBoardDoubleFiber_G5i.h"
#include "HeadBoardDoubleFiber_I1600.h"
#include "HeadBoardDoubleFiber_I3200.h"
#include "HeadBoardDoubleFiber_I3200_16H.h"
#include "HeadBoard_G5i.h"
#include "HeadBoard_I3200.h"
#include "HeadBoard_Toshiba_CE4.h"
#include "HeadBoard_Tx800.h"

namespace
{
// Maps a board type number to a concrete class, whose constructor sets head type and head count,
// and gives the caller sole ownership. HeadBoard_Create runs this switch first and then puts both
// wave flags on the result, whichever class it is, so they are in place before the caller loads a
// waveform description or applies a selection.
std::unique_ptr<CHeadBoardDefault> Board_New(int32_t type)
{
    switch (type)
    {
    case 18: case 20: case 24: case 34: case 35: case 36: case 40:
        return std::make_unique<HeadBoard_Tx800>();
    case 117: case 130: case 131: case 132: case 162: case 163: case 164: case 165: case 168:
        return std::make_unique<HeadBoard_I3200>();
    case 136:
    {
        auto board = std::make_unique<HeadBoard_I3200>();
        // HeadBoard_I3200 starts with four heads and its divide-mode selection loops over the head
        // count, so without this heads 4-7 would get no node.
        board->SetHeadNums(8);
        return board;
    }
    case 121:
        return std::make_unique<HeadBoardDoubleFiber_I1600>();
    case 137:
        return std::make_unique<HeadBoardDoubleFiber_I3200>();  // 8 heads
    case 145:
        return std::make_unique<HeadBoardDoubleFiber_I3200_16H>();  // 16 heads
    case 458:
        return std::make_unique<HeadBoardDoubleFiber_G5i>();  // 12 heads
    case 144:
        return std::make_unique<HeadBoard4Fiber_I3200>();  // 16 heads
    case 146:
        return std::make_unique<HeadBoard3Fiber_I3200_24H>();  // 24 heads
    case 193: case 194: case 198: case 202:
        return std::make_unique<HeadBoard_G5i>();
    case 209:
        return std::make_unique<HeadBoard_Toshiba_CE4>();
    default:
        return std::make_unique<CHeadBoardDefault>();
    }
}
} // namespace

std::unique_ptr<CHeadBoardDefault> HeadBoard_Create(EHeadBoardType type, bool divideWave, bool g5iWave)
{
    std::unique_ptr<CHeadBoardDefault> board = Board_New(static_cast<int32_t>(type));
    if (board)
    {
        // HeadBoard_I3200 reads this flag at each selection to choose between one node per head
        // and one selection for the whole board.
        board->DivideWave_Set(divideWave);
        board->NewWaveNameMode_Set(g5iWave);
    }
    return board;
}
