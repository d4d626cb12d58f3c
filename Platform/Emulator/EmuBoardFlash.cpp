/*
 * Emulates paged flash memories behind two CEmuPrinter hooks: one decodes flash commands and
 * changes or reads pages, the other shapes what a read of the work status register returns. The
 * hooks, setters and accessors share the one state object from Flash(), under its mutex. An erase
 * or page write stores a busy deadline per channel, which the status hook later compares with
 * CTiberonClock. Injected faults are counters in that state, spent as commands and status reads
 * arrive. Install resets it all, so contents, busy time and faults have to be set afterwards.
 */
#include "EmuBoardFlash.h"
#include "EmuRecords.h"

#include <algorithm>
#include <array>
#include <map>
#include <mutex>
#include <tuple>
#include <utility>

#include "CEmuPrinter.h"
#include "CTiberonClock.h"
#include "EmuPacketWire.h"

namespace
{
namespace W = EmuPacketWire;

constexpr uint32_t PageSize = 256;
constexpr uint32_t BlockSize = 65536;
constexpr uint32_t AddressMask = 0xFFFFFFu;
constexpr uint32_t FlashReplySize = 268;
constexpr uint32_t FlashReplyData = 12;
constexpr uint16_t Flag_FlashReply = 5;
constexpr uint32_t Bit_Updating = 0x4;

using Page = std::array<uint8_t, PageSize>;

struct SFlash
{
    std::mutex lock;
    // (channel, board type) -> page address -> page; a missing page is erased.
    std::map<std::pair<int, uint8_t>, std::map<uint32_t, Page>> boards;
    std::map<int, int64_t> busyUntil;  // channel -> clock ms
    std::vector<SEmuFlashCommand> commands;
    bool replyFirst = false;
    uint32_t busyMs = 2;
    uint32_t dropped = 0;
    uint32_t late = 0;
    uint32_t lateMs = 0;
    // The key carries neither channel nor board type, so reads from different boards spend the
    // same count.
    std::map<uint32_t, uint32_t> readWrong;  // page address -> count
    uint32_t eraseLeavesOffset = 0;
    uint32_t eraseLeaves = 0;
    uint32_t statusLost = 0;
    std::map<int, bool> programmed;  // channel -> an erase or page write came since the last status read
};

SFlash& Flash()
{
    static SFlash flash;
    return flash;
}

// Operations come in threes per board, in the order of EEmuFlashOp, so reordering that enum
// changes the decoding. Top byte 5 gives index 4: 4 / 3 = 1 is the motion board, 4 % 3 = 1 is
// Erase.
bool Decode(uint32_t code, uint8_t& boardType, EEmuFlashOp& op)
{
    const uint32_t top = code >> 24;
    if (top < 1 || top > 9)
        return false;
    static constexpr uint8_t Boards[3] = {W::Board_Main, W::Board_Motion, W::Board_Head};
    boardType = Boards[(top - 1) / 3];
    op = static_cast<EEmuFlashOp>((top - 1) % 3);
    return true;
}

// The deadline itself counts as idle: with a deadline of 102, the channel is busy at 101 and free
// at 102.
bool Busy(const SFlash& f, int channel)
{
    const auto at = f.busyUntil.find(channel);
    return at != f.busyUntil.end() && CTiberonClock::Now_ms() < at->second;
}

void Busy_Start(SFlash& f, int channel)
{
    // A zero busy time starts nothing, but a deadline set earlier on the channel stays in force.
    if (f.busyMs == 0)
        return;
    f.busyUntil[channel] = f.busyMs == CTiberonClock::Infinite ? INT64_MAX : CTiberonClock::Now_ms() + f.busyMs;
}

// Returns a copy, so a caller that changes the page has to store it back. The caller holds the
// lock, as the lookup may add an empty map for a new board.
Page Page_Get(SFlash& f, int channel, uint8_t board, uint32_t page)
{
    const auto& pages = f.boards[{channel, board}];
    const auto at = pages.find(page);
    if (at != pages.end())
        return at->second;
    Page erased;
    erased.fill(0xFF);
    return erased;
}

std::vector<SEmuSidePacket> Command(int channel, uint32_t code, const std::vector<uint8_t>& payload)
{
    uint8_t board = 0;
    EEmuFlashOp op = EEmuFlashOp::Read;
    if (!Decode(code, board, op))
        return {};
    SFlash& f = Flash();
    std::lock_guard<std::mutex> hold(f.lock);
    const uint32_t address = code & AddressMask;
    // Recorded before the command acts, so the busy flag tells of earlier work. A busy channel
    // does not stop the command from being carried out.
    if (EmuRecords::Kept())
        f.commands.push_back({channel, board, op, address, Busy(f, channel)});
    auto& pages = f.boards[{channel, board}];
    switch (op)
    {
    case EEmuFlashOp::Write: {
        // A payload of another size changes no page and starts no busy time, though the command is
        // already on record.
        if (payload.size() != PageSize)
            return {};
        Page page;
        std::copy(payload.begin(), payload.end(), page.begin());
        pages[address & ~(PageSize - 1)] = page;
        Busy_Start(f, channel);
        f.programmed[channel] = true;
        return {};
    }
    case EEmuFlashOp::Erase: {
        const uint32_t block = address & ~(BlockSize - 1);
        // Missing pages read as 0xFF, so erasing means removing them. Address 0x012345 gives block
        // 0x010000 and removes pages 0x010000 to 0x01FF00; the upper bound 0x020000 is excluded.
        pages.erase(pages.lower_bound(block), pages.lower_bound(block + BlockSize));
        if (f.eraseLeaves > 0)
        {
            --f.eraseLeaves;
            const uint32_t at = block + (f.eraseLeavesOffset % BlockSize);
            // The block is already empty here, so the page comes back as 0xFF with one byte then
            // zeroed. Offset 0x203 lands in the block's page 0x200, byte 3.
            Page page = Page_Get(f, channel, board, at & ~(PageSize - 1));
            page[at % PageSize] = 0x00;
            pages[at & ~(PageSize - 1)] = page;
        }
        Busy_Start(f, channel);
        f.programmed[channel] = true;
        return {};
    }
    case EEmuFlashOp::Read:
    default:
        break;
    }
    const uint32_t pageAddress = address & ~(PageSize - 1);
    Page page = Page_Get(f, channel, board, pageAddress);
    auto wrong = f.readWrong.find(pageAddress);
    if (wrong != f.readWrong.end())
    {
        // Only the copy is inverted; the stored page keeps its value.
        page[0] = static_cast<uint8_t>(~page[0]);
        if (--wrong->second == 0)
            f.readWrong.erase(wrong);
    }
    // Comes after the wrong-read count and before the late count: a dropped reply can still spend
    // the former but never the latter.
    if (f.dropped > 0)
    {
        --f.dropped;
        return {};
    }
    SEmuSidePacket reply;
    reply.Bytes.assign(FlashReplySize, 0);
    W::Head_Put(reply.Bytes.data(), FlashReplySize, Flag_FlashReply);
    std::copy(page.begin(), page.end(), reply.Bytes.begin() + FlashReplyData);
    reply.BeforeReply = f.replyFirst;
    if (f.late > 0)
    {
        --f.late;
        reply.DelayMs = f.lateMs;
        // A delayed reply cannot lead the command reply, so this overrides replyFirst.
        reply.BeforeReply = false;
    }
    return {std::move(reply)};
}
uint32_t Status_Read(int channel, uint32_t stored)
{
    SFlash& f = Flash();
    bool lost = false;
    uint32_t value = stored;
    {
        // The lock ends with this block, so the flash mutex is not held while the printer is
        // called below.
        std::lock_guard<std::mutex> hold(f.lock);
        // The bit goes only into the returned value, so it vanishes by itself once the deadline
        // passes.
        value = Busy(f, channel) ? stored | Bit_Updating : stored;
        // A count is spent only on the first status read after an erase or page write, since the
        // flag is cleared below on every read.
        if (f.statusLost > 0 && f.programmed[channel])
        {
            --f.statusLost;
            lost = true;
        }
        f.programmed[channel] = false;
    }
    // The reply of this very read is queued after the hook returns, so a fault injected now drops it.
    if (lost)
        CEmuPrinter::Instance().Fault_Inject(
            SEmuPacketFault{EEmuPacketFaultKind::ReplyDropped, channel, -1, 1, 0});
    return value;
}
} // namespace

void EmuBoardFlash_Install()
{
    {
        SFlash& f = Flash();
        std::lock_guard<std::mutex> hold(f.lock);
        f.boards.clear();
        f.busyUntil.clear();
        f.commands.clear();
        f.replyFirst = false;
        f.busyMs = 2;
        f.dropped = f.late = f.lateMs = 0;
        f.readWrong.clear();
        f.eraseLeaves = f.eraseLeavesOffset = 0;
        f.statusLost = 0;
        f.programmed.clear();
    }
    CEmuPrinter::Instance().PacketCommand_Hook_Set(&Command);
    CEmuPrinter::Instance().PacketReg_HookRead_Set(W::Board_Main, W::Reg_WorkStatus,
                                                   [](int channel, uint8_t, uint32_t stored) {
                                                       return Status_Read(channel, stored);
                                                   });
}

void EmuBoardFlash_Uninstall()
{
    // Removes the hooks only; flash contents, records and faults stay until the next install.
    CEmuPrinter::Instance().PacketCommand_Hook_Set(nullptr);
    CEmuPrinter::Instance().PacketReg_HookRead_Set(W::Board_Main, W::Reg_WorkStatus, nullptr);
}

void EmuBoardFlash_ReplyFirst_Set(bool first)
{
    std::lock_guard<std::mutex> hold(Flash().lock);
    Flash().replyFirst = first;
}

void EmuBoardFlash_BusyTime_Set(uint32_t ms)
{
    std::lock_guard<std::mutex> hold(Flash().lock);
    // Applies to later erases and writes; a deadline already running keeps its time.
    Flash().busyMs = ms;
}

std::vector<uint8_t> EmuBoardFlash_Get(int channel, uint8_t boardType, uint32_t address, uint32_t length)
{
    SFlash& f = Flash();
    std::lock_guard<std::mutex> hold(f.lock);
    std::vector<uint8_t> out;
    out.reserve(length);
    for (uint32_t i = 0; i < length; ++i)
    {
        // Addresses wrap at 16 MiB: four bytes from 0xFFFFFE come from 0xFFFFFE, 0xFFFFFF, 0 and
        // 1.
        const uint32_t at = (address + i) & AddressMask;
        out.push_back(Page_Get(f, channel, boardType, at & ~(PageSize - 1))[at % PageSize]);
    }
    return out;
}

void EmuBoardFlash_Set(int channel, uint8_t boardType, uint32_t address, const std::vector<uint8_t>& bytes)
{
    SFlash& f = Flash();
    std::lock_guard<std::mutex> hold(f.lock);
    for (size_t i = 0; i < bytes.size(); ++i)
    {
        const uint32_t at = (address + static_cast<uint32_t>(i)) & AddressMask;
        // Loads the whole page first, so neighbouring bytes survive. This path records no command
        // and raises no busy time.
        Page page = Page_Get(f, channel, boardType, at & ~(PageSize - 1));
        page[at % PageSize] = bytes[i];
        f.boards[{channel, boardType}][at & ~(PageSize - 1)] = page;
    }
}

std::vector<SEmuFlashCommand> EmuBoardFlash_Commands()
{
    std::lock_guard<std::mutex> hold(Flash().lock);
    return Flash().commands;
}

void EmuBoardFlash_Commands_Clear()
{
    std::lock_guard<std::mutex> hold(Flash().lock);
    Flash().commands.clear();
}

void EmuBoardFlash_Fault_ReplyDropped(uint32_t count)
{
    std::lock_guard<std::mutex> hold(Flash().lock);
    // Replaces what was left of an earlier count; 0 cancels the fault.
    Flash().dropped = count;
}

void EmuBoardFlash_Fault_ReplyLate(uint32_t count, uint32_t delayMs)
{
    std::lock_guard<std::mutex> hold(Flash().lock);
    Flash().late = count;
    Flash().lateMs = delayMs;
}

void EmuBoardFlash_Fault_ReadWrong(uint32_t address, uint32_t count)
{
    std::lock_guard<std::mutex> hold(Flash().lock);
    // A stored zero would wrap when Command decrements it and keep inverting reads, so zero
    // removes the entry.
    if (count == 0)
        Flash().readWrong.erase(address & ~(PageSize - 1));
    else
        Flash().readWrong[address & ~(PageSize - 1)] = count;
}

void EmuBoardFlash_Fault_EraseLeaves(uint32_t offset, uint32_t count)
{
    std::lock_guard<std::mutex> hold(Flash().lock);
    Flash().eraseLeavesOffset = offset;
    Flash().eraseLeaves = count;
}

void EmuBoardFlash_Fault_StatusLost(uint32_t count)
{
    std::lock_guard<std::mutex> hold(Flash().lock);
    // One count serves all channels, whichever has a qualifying status read first.
    Flash().statusLost = count;
}
