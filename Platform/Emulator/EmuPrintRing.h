#pragma once
// The main board's print-data memory as the workstation sees it: a ring of banks x 0x4000000 16-bit
// words known only by its write address (where the next data go) and its read address (where printing
// reads). No memory is held: data on the data OUT endpoint advance the write address by length / 2
// modulo the ring; the read address follows at a rate of words per second of clock time and never
// passes the write address as shown. A rising 0x4008 bit 6 (print-data clear) empties the ring.
// Shared by the emulator's source files only; every function runs with the emulator's lock held.
#include <cstdint>

#include "CEmuPrinter.h"
#include "EmuRegisterMap.h"

struct SEmuPrintRing
{
    static constexpr uint32_t BankWords = 0x4000000;

    EEmuRegisterMap Map = EEmuRegisterMap::Default;
    uint32_t Banks = 1;
    // Addresses as the data arrived and as printing read them, modulo the ring once they moved (a preset
    // value stays as it was set until then).
    uint32_t Write = 0;
    uint32_t Read = 0;
    uint64_t Pending = 0;  // words arrived and not yet read (may exceed the ring when it is overrun)
    uint64_t Lag = 0;        // the shown write address stays this many words behind the data
    uint64_t LagToCome = 0;  // words of the coming data that will not move the shown write address
    uint64_t Rate = 0;     // words per second the read address follows; PrintRing_ReadAtOnce: at once
    int64_t Last_ms = 0;   // clock time the read address was last brought up to date
    uint64_t Remainder = 0;  // word-milliseconds not yet worth a whole word
    uint32_t Clears = 0;
};

namespace EmuPrintRing
{
void Reset(SEmuPrintRing& ring, EEmuRegisterMap map);
uint64_t Size(const SEmuPrintRing& ring);
// Brings the read address up to the clock.
void Update(SEmuPrintRing& ring);
uint32_t WriteShown(const SEmuPrintRing& ring);
uint32_t ReadShown(const SEmuPrintRing& ring);
void Preset(SEmuPrintRing& ring, uint32_t write, uint32_t read);
void Clear(SEmuPrintRing& ring);
// Bytes taken on the data OUT endpoint.
void Data_Taken(SEmuPrintRing& ring, uint64_t bytes);
// The next words of data leave the shown write address behind, until the next clear or preset.
void Lag_Set(SEmuPrintRing& ring, uint32_t words);
// A wire read of the map's address registers: the first byte of either dword refreshes both from the
// ring, so the four bytes of one dword read belong together.
void Read(SEmuPrintRing& ring, EmuRegisterFile& regs, uint16_t address);
// A write from the wire or a test (already stored; old is the byte before): the clear bit, and a byte
// of the address registers, which then preset the ring as they now read.
void Written(SEmuPrintRing& ring, const EmuRegisterFile& regs, uint16_t address, uint8_t old, uint8_t value);
} // namespace EmuPrintRing
