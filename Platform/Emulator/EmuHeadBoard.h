#pragma once
// The head boards behind the main board's fibre links (EmuHeadBoard.cpp): register blocks f = 0-3 at
// 0x4100 + 0x100 * f, each with its pass-done acknowledgement, its waveform memory and its jet-car
// position latch. Shared by the emulator's source files only; every function runs with the
// emulator's lock held.
#include <array>
#include <cstdint>
#include <memory>

#include "EmuRegisterMap.h"

struct SEmuHeadBoard
{
    static constexpr int Fibres = 4;
    static constexpr int Banks = 8;                  // one per bit of the bank-select byte
    static constexpr uint32_t WaveMemorySize = 16384;
    using WaveBank = std::array<uint8_t, WaveMemorySize>;

    // Reads of the pass-done flag that still show it set after a fire start (Never: it stays set).
    std::array<uint32_t, Fibres> AckReads{};
    std::array<uint32_t, Fibres> AckLeft{};
    // Waveform memory per fibre and bank, allocated at the first write.
    std::array<std::array<std::unique_ptr<WaveBank>, Banks>, Fibres> WaveMemory;
};

namespace EmuHeadBoard
{
void Reset(SEmuHeadBoard& board);
// The value a wire read answers (value: what the main board's machine made of the stored byte).
uint8_t Read(SEmuHeadBoard& board, EmuRegisterFile& regs, uint16_t address, uint8_t value);
// Reacts to a wire write (the byte is already stored; old is the byte before).
void Written(SEmuHeadBoard& board, EmuRegisterFile& regs, uint16_t address, uint8_t old, uint8_t value);
} // namespace EmuHeadBoard
