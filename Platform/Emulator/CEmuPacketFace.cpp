// The packet face of the emulated printer: the boards of the packet generation.
#include "CEmuPrinter.h"
#include "EmuPacketFace.h"
#include "EmuPacketWire.h"

void EmuPacketFace_Reset(const SEmuPersonality&) {}
void CEmuPrinter::Packet_Receive(int, const uint8_t*, uint32_t) {}
bool CEmuPrinter::Packet_Next(int&, std::vector<uint8_t>&, uint32_t) { return false; }
void CEmuPrinter::Packet_Wake() {}
bool CEmuPrinter::PacketSet_Admit(int) { return true; }
bool CEmuPrinter::PacketSet_Completes(int) { return true; }
uint32_t CEmuPrinter::PacketReg_Get(int, uint8_t, uint8_t, uint32_t) const { return 0; }
void CEmuPrinter::PacketReg_Set(int, uint8_t, uint8_t, uint32_t, uint32_t) {}
void CEmuPrinter::PacketReg_HookRead_Set(uint8_t, uint32_t, PacketReadHook) {}
void CEmuPrinter::PacketReg_HookWrite_Set(uint8_t, uint32_t, PacketWriteHook) {}
void CEmuPrinter::Report_Word_Set(EEmuReportWord, uint32_t) {}
uint32_t CEmuPrinter::Report_Word_Get(EEmuReportWord) const { return 0; }
uint64_t CEmuPrinter::Report_Count() const { return 0; }
std::vector<SEmuPacketRegAccess> CEmuPrinter::PacketRegAccess_Get() const { return {}; }
std::vector<SEmuPacketCommand> CEmuPrinter::PacketCommands_Get() const { return {}; }
void CEmuPrinter::PrintFrames_CountOnly_Set(bool) {}
std::vector<SEmuPrintBand> CEmuPrinter::PrintBands_Get(int) const { return {}; }
std::vector<std::string> CEmuPrinter::ProtocolErrors_Get() const { return {}; }
uint64_t CEmuPrinter::FirmwarePackets_Count() const { return 0; }
void CEmuPrinter::PacketRecords_Clear() {}
void CEmuPrinter::Fault_Inject(const SEmuPacketFault&) {}
