#pragma once
// The head boards' wave-data RAM on the packet face: 2048 points per head board, each a 10-bit DA
// value with a channel-7 mark. Head register 11 stores a point when bit 31 is set (bits 0-10 the point,
// bits 16-26 its address), else sets the read address; register 12 answers the point at the read
// address with that address in bits 16-26. Installed as register hooks, so a CEmuPrinter::Reset (which
// drops hooks) also removes it: install after every reset.
#include <cstdint>

// Installs the hooks and clears every board's RAM and faults.
void EmuWaveRam_Install();
// Removes the hooks (registers 11 and 12 become plain registers again).
void EmuWaveRam_Uninstall();
// A point as stored (bits 0-10), 0 for one never written.
uint32_t EmuWaveRam_Point(int channel, uint8_t headBoard, uint32_t address);
// The next count replies of register 12 lack their highest address bit (none when the address is 0).
void EmuWaveRam_Fault_AddressBitMissing(uint32_t count);
