#pragma once
// The packet face's entry for the rest of the emulator: CEmuPrinter::Reset brings it to power-on.
#include "CEmuPrinter.h"

void EmuPacketFace_Reset(const SEmuPersonality& personality);
