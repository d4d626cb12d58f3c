#pragma once
// The emulator's records switch (CEmuPrinter::Records_Keep_Set), read wherever a record of the wire or
// of the machine is made. One for the process, as the emulated printer is.
namespace EmuRecords
{
bool Kept();
void Kept_Set(bool keep);
} // namespace EmuRecords
