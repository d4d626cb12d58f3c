// The head boards' registers, per fibre block f (register r of block 0 is r + 0x100 * f on fibre f);
// the block map is in EmuWire.h. Every register is plain storage but these:
//   - pass done: a rising fire start (0x410B bit 0) sets 0x410E bit 0; it reads 1 for the fibre's
//     acknowledgement count of reads of 0x410E and is then cleared (a count of 0 clears it at once,
//     HeadPass_Never keeps it set);
//   - waveform memory: a write of 0x41C2 stores the byte at the address held in 0x41C0-0x41C1 of the
//     bank chosen by the lowest set bit of 0x41C3 (bank 0 when none), a read of 0x41C2 answers from
//     there; addresses past the 16 KiB of a bank are ignored and read 0. The register file and the
//     access record keep every write as it came;
//   - jet-car position latch: a rising 0x4108 bit 3 copies the current position 0x413C (dword) into
//     0x417C.
// Read-backs that differ from what was written (power switches, verify faults) are per-address hooks.
#include "EmuHeadBoard.h"

#include <algorithm>
#include <mutex>

#include "EmuPrinterState.h"
#include "EmuWire.h"

namespace
{
uint8_t& Head_Reg(EmuRegisterFile& regs, uint32_t address)
{
    return regs[address - EmuWire::Register_First];
}

// The fibre whose block holds the address, and the address's offset in the block; false outside.
bool Block_Find(uint16_t address, int& fibre, uint16_t& offset)
{
    if (address < EmuWire::HeadBlock_First || address >= EmuWire::HeadBlock_First + SEmuHeadBoard::Fibres * EmuWire::HeadBlock_Size)
        return false;
    fibre = (address - EmuWire::HeadBlock_First) / EmuWire::HeadBlock_Size;
    offset = static_cast<uint16_t>((address - EmuWire::HeadBlock_First) % EmuWire::HeadBlock_Size);
    return true;
}

uint32_t Block_Base(int fibre)
{
    return EmuWire::HeadBlock_First + EmuWire::HeadBlock_Size * static_cast<uint32_t>(fibre);
}

int Bank_Get(EmuRegisterFile& regs, int fibre)
{
    const uint8_t select = Head_Reg(regs, Block_Base(fibre) + EmuWire::Head_WaveBank);
    for (int bank = 0; bank < SEmuHeadBoard::Banks; ++bank)
        if (select & (1u << bank))
            return bank;
    return 0;
}

uint32_t WaveAddress_Get(EmuRegisterFile& regs, int fibre)
{
    const uint32_t base = Block_Base(fibre) + EmuWire::Head_WaveAddress;
    return Head_Reg(regs, base) | (Head_Reg(regs, base + 1) << 8);
}
} // namespace

namespace EmuHeadBoard
{
void Reset(SEmuHeadBoard& board)
{
    board.AckReads.fill(0);
    board.AckLeft.fill(0);
    for (auto& banks : board.WaveMemory)
        for (auto& bank : banks)
            bank.reset();
}

uint8_t Read(SEmuHeadBoard& board, EmuRegisterFile& regs, uint16_t address, uint8_t value)
{
    int fibre = 0;
    uint16_t offset = 0;
    if (!Block_Find(address, fibre, offset))
        return value;
    if (offset == EmuWire::Head_PassDone && board.AckLeft[fibre] != 0)
    {
        if (board.AckLeft[fibre] != CEmuPrinter::HeadPass_Never && --board.AckLeft[fibre] == 0)
            Head_Reg(regs, address) &= static_cast<uint8_t>(~0x01);  // this read still shows it set
        return value;
    }
    if (offset == EmuWire::Head_WaveData)
    {
        const auto& bank = board.WaveMemory[fibre][Bank_Get(regs, fibre)];
        const uint32_t at = WaveAddress_Get(regs, fibre);
        return bank && at < SEmuHeadBoard::WaveMemorySize ? (*bank)[at] : 0;
    }
    return value;
}

void Written(SEmuHeadBoard& board, EmuRegisterFile& regs, uint16_t address, uint8_t old, uint8_t value)
{
    int fibre = 0;
    uint16_t offset = 0;
    if (!Block_Find(address, fibre, offset))
        return;
    const uint32_t base = Block_Base(fibre);
    if (offset == EmuWire::Head_Control3 && (old & 0x01) == 0 && (value & 0x01) != 0)
    {
        uint8_t& passDone = Head_Reg(regs, base + EmuWire::Head_PassDone);
        board.AckLeft[fibre] = board.AckReads[fibre];
        passDone = board.AckLeft[fibre] == 0 ? (passDone & ~0x01) : (passDone | 0x01);
    }
    else if (offset == EmuWire::Head_WaveData)
    {
        const uint32_t at = WaveAddress_Get(regs, fibre);
        if (at >= SEmuHeadBoard::WaveMemorySize)
            return;
        auto& bank = board.WaveMemory[fibre][Bank_Get(regs, fibre)];
        if (!bank)
            bank = std::make_unique<SEmuHeadBoard::WaveBank>(SEmuHeadBoard::WaveBank{});
        (*bank)[at] = value;
    }
    else if (offset == EmuWire::Head_Control0 && (old & 0x08) == 0 && (value & 0x08) != 0)
    {
        for (uint32_t i = 0; i < 4; ++i)
            Head_Reg(regs, base + EmuWire::Head_PositionLatched + i) = Head_Reg(regs, base + EmuWire::Head_PositionCurrent + i);
    }
}
} // namespace EmuHeadBoard

// ---- the test face of the head boards ------------------------------------------------------------------------
void CEmuPrinter::HeadPass_AckReads_Set(int fibre, uint32_t reads)
{
    if (fibre < 0 || fibre >= SEmuHeadBoard::Fibres)
        return;
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    m_state->HeadBoard.AckReads[size_t(fibre)] = reads;
}

std::vector<uint8_t> CEmuPrinter::WaveMemory_Get(int fibre, int bank) const
{
    std::vector<uint8_t> out(SEmuHeadBoard::WaveMemorySize, 0);
    if (fibre < 0 || fibre >= SEmuHeadBoard::Fibres || bank < 0 || bank >= SEmuHeadBoard::Banks)
        return out;
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    const auto& memory = m_state->HeadBoard.WaveMemory[size_t(fibre)][size_t(bank)];
    if (memory)
        std::copy(memory->begin(), memory->end(), out.begin());
    return out;
}
