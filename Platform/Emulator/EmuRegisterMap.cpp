#include "EmuRegisterMap.h"

namespace
{
void Byte_Set(EmuRegisterFile& regs, uint16_t address, uint8_t value)
{
    regs[address - EmuWire::Register_First] = value;
}

void Bytes_Set(EmuRegisterFile& regs, uint16_t address, uint32_t value, int width)
{
    for (int i = 0; i < width; ++i)
        Byte_Set(regs, static_cast<uint16_t>(address + i), static_cast<uint8_t>(value >> (8 * i)));
}

void LogicVersion_Set(EmuRegisterFile& regs, uint16_t address, const char (&version)[17])
{
    for (uint16_t i = 0; i < 16; ++i)
        Byte_Set(regs, static_cast<uint16_t>(address + i), static_cast<uint8_t>(version[i]));
}

// Blocks common to both maps.
void Common_Load(EmuRegisterFile& regs)
{
    // 0x4000-0x400F status and control. 0x4008 control 0: bit 4 = board initialisation done.
    Byte_Set(regs, 0x4008, 0x10);
    // 0x400C main-board fibre link status, 0x410C head-board fibre link status: linked. A USB2 board
    // reads both before every register write.
    Byte_Set(regs, 0x400C, 0x01);
    Byte_Set(regs, 0x410C, 0x01);
    // 0x400E status: bit 5 (default map) or bit 6 (double fibre) medium present; none at power-on.
    // 0x40F0-0x40FF main-board and 0x41F0-0x41FF head-board logic versions, 16 bytes of text each
    // (a head board read as zeros would show a version no board has).
    LogicVersion_Set(regs, 0x40F0, "EMU-MB-LOGIC-1.0");
    LogicVersion_Set(regs, 0x41F0, "EMU-HB-LOGIC-1.0");
}
} // namespace

void EmuRegisterMap_Load(EEmuRegisterMap map, EmuRegisterFile& regs)
{
    regs.fill(0);
    Common_Load(regs);
    if (map == EEmuRegisterMap::Default)
    {
        // 0x4040 / 0x4044 print-data memory write and read addresses (dwords): memory empty.
        Bytes_Set(regs, 0x4040, 0, 4);
        Bytes_Set(regs, 0x4044, 0, 4);
        // 0x4004 power-up marker: index 0 until the workstation writes 1.
        Byte_Set(regs, 0x4004, 0x00);
        // Motor status, all at rest: 0x400F status register 3 (X or tray: bit 0 with field 1 in
        // bits 1-3), 0x40A0 Y0, 0x40A2 Y1, 0x40B3 Z or wiper (bit 0).
        Byte_Set(regs, 0x400F, 0x03);
        Byte_Set(regs, 0x40A0, 0x01);
        Byte_Set(regs, 0x40A2, 0x01);
        Byte_Set(regs, 0x40B3, 0x01);
    }
    else
    {
        // Double fibre: 0x404C / 0x405C print-data write and read pointers (dwords).
        Bytes_Set(regs, 0x404C, 0, 4);
        Bytes_Set(regs, 0x405C, 0, 4);
        // 0x409A head-board selector of the fibre links, one-hot: head board 0.
        Byte_Set(regs, 0x409A, 0x01);
        // 0x4003 power-up marker: 0x55 (index 0) until the workstation writes 1.
        Byte_Set(regs, 0x4003, 0x55);
        // Motor status, all at rest: 0x4092 X or tray (bit 0 with field 1 in bits 1-3), 0x4094 Y0,
        // 0x4096 Y1, 0x4099 Z or wiper (bit 0).
        Byte_Set(regs, 0x4092, 0x03);
        Byte_Set(regs, 0x4094, 0x01);
        Byte_Set(regs, 0x4096, 0x01);
        Byte_Set(regs, 0x4099, 0x01);
    }
}
