#pragma once
// Register read request (flag 7, 20 bytes). Recognised again only when it comes back unchanged.
#include "Packet_Base.h"

class Packet_RReg_Request : public Packet_Base
{
public:
    bool Create(const SRegInfo_Read& info);
    bool Create(EBoardType boardType, unsigned char boardIndex, unsigned int address);

    // True only for a byte-for-byte copy of this packet (same length); copies nothing.
    bool Match(const unsigned char* data, int length) override;

    const SPacketHeader_RReg& PacketHeader() const { return Header_As<SPacketHeader_RReg>(); }
    static unsigned short PacketFlag() { return 7; }
};
