#pragma once
// The boards' flash on the packet face: one flash per (channel, board type) of 16 MiB, kept in 256-byte
// pages, erased in 64 KB blocks to 0xFF. A command whose top byte is a flash operation (1-3 main board,
// 4-6 motion board, 7-9 head board: write, erase, read) acts on it; the commands carry no board index,
// so a head-board command reaches head board 0. A page read answers with a 268-byte flash reply (flag 5,
// page in bytes 12-267) beside the command reply. After an erase or a page write, bit 2 of main-board
// register 19 is raised for a settable clock time. Installed as hooks, so a CEmuPrinter::Reset also
// removes it: install after every reset.
#include <cstdint>
#include <vector>

enum class EEmuFlashOp : uint8_t
{
    Write,
    Erase,
    Read,
};

struct SEmuFlashCommand
{
    int Channel = 0;
    uint8_t BoardType = 0;
    EEmuFlashOp Op = EEmuFlashOp::Read;
    uint32_t Address = 0;
    bool BusyAtArrival = false;  // the updating bit was still raised when the command came
};

// Installs the hooks; clears every flash (all 0xFF), the record and the faults; busy time 2 ms, the flash
// reply behind the command reply.
void EmuBoardFlash_Install();
void EmuBoardFlash_Uninstall();

// The flash reply goes out ahead of the command reply (true) or behind it.
void EmuBoardFlash_ReplyFirst_Set(bool first);
// Clock time bit 2 stays raised after an erase or a page write; 0 never raises it, CTiberonClock::Infinite
// holds it for ever.
void EmuBoardFlash_BusyTime_Set(uint32_t ms);

std::vector<uint8_t> EmuBoardFlash_Get(int channel, uint8_t boardType, uint32_t address, uint32_t length);
void EmuBoardFlash_Set(int channel, uint8_t boardType, uint32_t address, const std::vector<uint8_t>& bytes);
std::vector<SEmuFlashCommand> EmuBoardFlash_Commands();
void EmuBoardFlash_Commands_Clear();

// Faults.
// The next count flash replies are never sent.
void EmuBoardFlash_Fault_ReplyDropped(uint32_t count);
// The next count flash replies leave delayMs of clock time after their command.
void EmuBoardFlash_Fault_ReplyLate(uint32_t count, uint32_t delayMs);
// The next count reads of the page at address (any board) answer its byte 0 inverted.
void EmuBoardFlash_Fault_ReadWrong(uint32_t address, uint32_t count);
// The next count reads of register 19 behind an erase or a page write go unanswered (the link lost
// while the board programs).
void EmuBoardFlash_Fault_StatusLost(uint32_t count);
// The next count erases leave byte offset (within the block) at 0x00.
void EmuBoardFlash_Fault_EraseLeaves(uint32_t offset, uint32_t count);
