#pragma once
// Power-on contents of the main board's register space for each register map. The map is the place
// to give a register its power-on value; behaviour on access belongs in hooks.
#include <array>
#include <cstdint>

#include "CEmuPrinter.h"
#include "EmuWire.h"

using EmuRegisterFile = std::array<uint8_t, EmuWire::Register_Count>;

// Fills regs with the power-on values of the given map.
void EmuRegisterMap_Load(EEmuRegisterMap map, EmuRegisterFile& regs);
