#pragma once
// Board's answer to a register read (flag 8, 24 bytes): the register address and the value read.
#include "Packet_Base.h"

class Packet_RReg_Reply : public Packet_Base
{
public:
    bool Create(const SRegInfo_Read& info, unsigned int value);
    bool Create(EBoardType boardType, unsigned char boardIndex, unsigned int address, unsigned int value);

    // At least 24 bytes, flag 8, and the same board type (byte 12), board index (byte 13) and address
    // (bytes 16-19); takes all received bytes, the value read standing at bytes 20-23. False before
    // Create.
    bool Match(const unsigned char* data, int length) override;

    // The register value at bytes 20-23; 0 before Create or Match.
    unsigned int RegValue_Get() const { return PacketHeader().regInfo.value; }

    const SPacketHeader_WReg& PacketHeader() const { return Header_As<SPacketHeader_WReg>(); }
    static unsigned short PacketFlag() { return 8; }
};
