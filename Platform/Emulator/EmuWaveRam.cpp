/*
 * Keeps a point array for each channel and head board and serves it through two register hooks of
 * the emulator. A write to register 11 fills the array or moves the read address that the next
 * read of register 12 answers from. The hooks and the test functions share one static state and
 * take its mutex.
 */
#include "EmuWaveRam.h"

#include <array>
#include <map>
#include <mutex>
#include <utility>

#include "CEmuPrinter.h"

namespace
{
constexpr uint8_t Board_Head = 3;
constexpr uint32_t Reg_Address = 11;
constexpr uint32_t Reg_Read = 12;
constexpr uint32_t Points = 2048;

struct SBoardRam
{
    std::array<uint32_t, Points> point{};
    uint32_t readAddress = 0;
};

struct SWaveRam
{
    std::mutex lock;
    std::map<std::pair<int, uint8_t>, SBoardRam> boards;
    uint32_t addressBitMissing = 0;
};

SWaveRam& Ram()
{
    static SWaveRam ram;
    return ram;
}
} // namespace

void EmuWaveRam_Install()
{
    {
        std::lock_guard<std::mutex> hold(Ram().lock);
        Ram().boards.clear();
        Ram().addressBitMissing = 0;
    }
    CEmuPrinter::Instance().PacketReg_HookWrite_Set(Board_Head, Reg_Address, [](int channel, uint8_t board, uint32_t value) {
        std::lock_guard<std::mutex> hold(Ram().lock);
        // The first access creates the board with zeroed points and read address 0.
        SBoardRam& ram = Ram().boards[{channel, board}];
        // The mask keeps the address below Points, so it needs no range check. Example: 0x80050123
        // stores 0x123 at address 5, 0x00050000 makes 5 the read address.
        const uint32_t address = (value >> 16) & 0x7FFu;
        if (value & 0x80000000u)
            ram.point[address] = value & 0x7FFu;
        else
            ram.readAddress = address;
    });
    CEmuPrinter::Instance().PacketReg_HookRead_Set(Board_Head, Reg_Read, [](int channel, uint8_t board, uint32_t) {
        std::lock_guard<std::mutex> hold(Ram().lock);
        SBoardRam& ram = Ram().boards[{channel, board}];
        uint32_t field = ram.readAddress << 16;
        if (Ram().addressBitMissing > 0 && field != 0)
        {
            --Ram().addressBitMissing;
            // Ends because field is not 0. Example: read address 5 gives 0x50000, top stops at
            // 0x40000, and the reply carries address 1.
            uint32_t top = 0x80000000u;
            while ((field & top) == 0)
                top >>= 1;
            field &= ~top;
        }
        return ram.point[ram.readAddress] | field;
    });
}

void EmuWaveRam_Uninstall()
{
    CEmuPrinter::Instance().PacketReg_HookWrite_Set(Board_Head, Reg_Address, nullptr);
    CEmuPrinter::Instance().PacketReg_HookRead_Set(Board_Head, Reg_Read, nullptr);
}

uint32_t EmuWaveRam_Point(int channel, uint8_t headBoard, uint32_t address)
{
    std::lock_guard<std::mutex> hold(Ram().lock);
    const auto at = Ram().boards.find({channel, headBoard});
    return at == Ram().boards.end() || address >= Points ? 0 : at->second.point[address];
}

void EmuWaveRam_Fault_AddressBitMissing(uint32_t count)
{
    std::lock_guard<std::mutex> hold(Ram().lock);
    Ram().addressBitMissing = count;
}
