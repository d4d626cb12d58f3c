#pragma once
// Creates the head-board object of the configured head-board type: the class, head type ID, head count,
// divide flag and G5i flag of the creation table. The caller then loads the waveform description
// (LoadWaveInfo) and binds the USB device (SetUsbDriver). A type outside the table gets the default board.
#include <memory>

#include "CHeadBoardDefault.h"
#include "EHeadBoardType.h"

std::unique_ptr<CHeadBoardDefault> HeadBoard_Create(EHeadBoardType type, bool divideWave, bool g5iWave);
