#pragma once
// The main board's machine-initialisation block: 128 register bytes from 0x4A50 (and the copy of the Z
// factor at 0x4074) that the board applies by itself when it starts. Built from the current settings as
// the ordered register list the device facade writes, and decoded from the 128 bytes read back into the
// settings. Neither touches a board, so the initial-parameter page and tests share them.
#include <cstddef>
#include <cstdint>
#include <vector>

struct SAddrInfo;

// The block as the board holds it.
inline constexpr uint16_t InitMachBlock_Start = 0x4A50;
inline constexpr int InitMachBlock_Length = 128;

// The rows in the board's write order, each value's low nLen bytes: the marker bytes 0xBC at
// 0x4ACC-0x4ACF, the flag bytes, the simulated-print distances in hundredths of a millimetre, the two
// print ramps, the Z distances and factor, the rebounds, the Y2 block value, the tray positions and the
// initialisation ramp (slope, acceleration) of Z, Y2, Y, X, tray and wiper. A motor type without a stored
// profile is sent as speed and acceleration 0. Always true.
bool InitMachBlock_Encode(std::vector<SAddrInfo>& list);

// Stores what the block holds into the settings, each record with save; a record whose store is refused
// is logged and the rest are still stored. A block shorter than InitMachBlock_Length, or one without the
// four marker bytes (never written, or a read that returned nothing), is refused whole ("failure",
// false) and nothing is stored.
bool InitMachBlock_Decode(const unsigned char* block, size_t length);

// slope = sqrt(acceleration) x 50,000,000 x 65,536 / speed / 255 in double precision, truncated toward
// zero to 64 bits, the low 32 kept; 0 for speed 0. The decoder's speed is the same formula with the
// slope (taken unsigned) in place of the speed.
uint32_t InitMachBlock_Slope(int64_t acceleration, int64_t speed);
