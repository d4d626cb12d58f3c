// Creation table of the head boards.
#include "HeadBoardFactory.h"

std::unique_ptr<CHeadBoardDefault> HeadBoard_Create(EHeadBoardType type, bool divideWave, bool g5iWave)
{
    (void)type;
    auto board = std::make_unique<CHeadBoardDefault>();
    board->DivideWave_Set(divideWave);
    board->NewWaveNameMode_Set(g5iWave);
    return board;
}
