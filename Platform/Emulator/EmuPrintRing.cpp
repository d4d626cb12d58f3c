/*
 * Works out a ring's write and read addresses from the clock whenever they are needed, with no
 * timer of its own. Arriving data first settle the reader's progress through Update, then advance
 * Write and Pending; a register read settles it too, then stores both shown addresses in the
 * register file. Register writes go the other way and preset or empty the ring. Pending holds the
 * unread amount because equal addresses could mean empty or full.
 */
#include "EmuPrintRing.h"

#include <algorithm>

#include "CTiberonClock.h"

namespace
{
constexpr uint16_t Ring_Control0 = 0x4008;
constexpr uint8_t DataClearBit = 0x40;

struct SRingRegisters
{
    uint16_t Write;
    uint16_t Read;
};

SRingRegisters Registers_Of(EEmuRegisterMap map)
{
    return map == EEmuRegisterMap::Default ? SRingRegisters{0x4040, 0x4044} : SRingRegisters{0x404C, 0x405C};
}

void Dword_Store(EmuRegisterFile& regs, uint16_t address, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        regs[address + i - EmuWire::Register_First] = static_cast<uint8_t>(value >> (8 * i));
}

uint32_t Dword_Load(const EmuRegisterFile& regs, uint16_t address)
{
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | regs[address + i - EmuWire::Register_First];
    return value;
}

// The words the read address may still take: up to the write address as shown.
uint64_t Readable(const SEmuPrintRing& ring)
{
    return ring.Pending > ring.Lag ? ring.Pending - ring.Lag : 0;
}
} // namespace

namespace EmuPrintRing
{
void Reset(SEmuPrintRing& ring, EEmuRegisterMap map)
{
    // Banks and Rate return to their defaults here, whereas Clear keeps them.
    ring = SEmuPrintRing{};
    ring.Map = map;
    ring.Last_ms = CTiberonClock::Now_ms();
}

uint64_t Size(const SEmuPrintRing& ring)
{
    return static_cast<uint64_t>(ring.Banks) * SEmuPrintRing::BankWords;
}

void Update(SEmuPrintRing& ring)
{
    const int64_t now = CTiberonClock::Now_ms();
    // A clock that stepped back counts as no time passed.
    const uint64_t elapsed = now > ring.Last_ms ? static_cast<uint64_t>(now - ring.Last_ms) : 0;
    ring.Last_ms = now;
    const uint64_t readable = Readable(ring);
    uint64_t words = readable;
    if (ring.Rate != CEmuPrinter::PrintRing_ReadAtOnce)
    {
        // Rate times elapsed may not fit 64 bits. At 1500 words per second with plenty readable, 1
        // ms moves one word and leaves 500 in Remainder; the next makes 2000 and moves two.
        const unsigned __int128 credit = static_cast<unsigned __int128>(ring.Rate) * elapsed + ring.Remainder;
        if (credit / 1000 < readable)
        {
            words = static_cast<uint64_t>(credit / 1000);
            ring.Remainder = static_cast<uint64_t>(credit % 1000);
        }
        else
            ring.Remainder = 0;  // a caught-up reader saves no credit for later data
    }
    // Leaving before the modulo keeps a preset Read beyond the ring as it was set.
    if (words == 0)
        return;
    ring.Pending -= words;
    ring.Read = static_cast<uint32_t>((ring.Read % Size(ring) + words) % Size(ring));
}

uint32_t WriteShown(const SEmuPrintRing& ring)
{
    if (ring.Lag == 0)
        return ring.Write;
    const uint64_t size = Size(ring);
    // Adding the size first keeps the unsigned difference from wrapping: with one bank, Write 2
    // and Lag 5 show 0x3FFFFFD.
    return static_cast<uint32_t>((ring.Write % size + size - ring.Lag % size) % size);
}

uint32_t ReadShown(const SEmuPrintRing& ring)
{
    return ring.Read;
}

void Preset(SEmuPrintRing& ring, uint32_t write, uint32_t read)
{
    const uint64_t size = Size(ring);
    ring.Write = write;
    ring.Read = read;
    // Equal addresses count as empty; with one bank, write 2 and read 0x3FFFFFE give 4 pending
    // words.
    ring.Pending = (write % size + size - read % size) % size;
    ring.Lag = ring.LagToCome = 0;
    ring.Remainder = 0;
    ring.Last_ms = CTiberonClock::Now_ms();
}

void Clear(SEmuPrintRing& ring)
{
    ring.Write = 0;
    ring.Read = 0;
    ring.Pending = 0;
    ring.Lag = ring.LagToCome = 0;
    ring.Remainder = 0;
    ring.Last_ms = CTiberonClock::Now_ms();
    ++ring.Clears;
}

void Data_Taken(SEmuPrintRing& ring, uint64_t bytes)
{
    Update(ring);  // the reader's credit up to now belongs to the data before these
    const uint64_t words = bytes / 2;
    ring.Write = static_cast<uint32_t>((ring.Write % Size(ring) + words) % Size(ring));
    ring.Pending += words;
    // With LagToCome 10, a transfer of 8 bytes leaves LagToCome 6 and raises Lag by 4, so the
    // shown write address stands still.
    const uint64_t lost = std::min(words, ring.LagToCome);
    ring.LagToCome -= lost;
    ring.Lag += lost;
}

void Lag_Set(SEmuPrintRing& ring, uint32_t words)
{
    ring.LagToCome = words;
}

void Read(SEmuPrintRing& ring, EmuRegisterFile& regs, uint16_t address)
{
    const SRingRegisters at = Registers_Of(ring.Map);
    if (address != at.Write && address != at.Read)
        return;
    Update(ring);
    Dword_Store(regs, at.Write, WriteShown(ring));
    Dword_Store(regs, at.Read, ReadShown(ring));
}

void Written(SEmuPrintRing& ring, const EmuRegisterFile& regs, uint16_t address, uint8_t old, uint8_t value)
{
    if (address == Ring_Control0 && (old & DataClearBit) == 0 && (value & DataClearBit) != 0)
        Clear(ring);
    const SRingRegisters at = Registers_Of(ring.Map);
    const auto within = [address](uint16_t first) { return address >= first && address < first + 4; };
    // Every byte written presets at once, so a four-byte write passes through mixed addresses
    // until its last byte.
    if (within(at.Write) || within(at.Read))
        Preset(ring, Dword_Load(regs, at.Write), Dword_Load(regs, at.Read));
}
} // namespace EmuPrintRing
