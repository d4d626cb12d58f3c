#pragma once
// Register write (flag 11, 24 bytes). The board acknowledges with a packet of the same flag that
// repeats the register address; the acknowledgement's value is not compared.
#include "Packet_Base.h"

class Packet_WReg_Request : public Packet_Base
{
public:
    bool Create(const SRegInfo_Write& info);
    bool Create(EBoardType boardType, unsigned char boardIndex, unsigned int address, unsigned int value);
    bool Create(const SRegInfo_Read& info, unsigned int value);

    // An acknowledgement of at least 24 bytes, flag 11, whose bytes 12 to 19 equal this packet's;
    // takes all its bytes (so the packet then holds the board's value). False before Create.
    bool Match(const unsigned char* data, int length) override;

    // The register record at offset 12; null before Create.
    const SRegInfo_Write* RegInfo_Write() const;

    const SPacketHeader_WReg& PacketHeader() const { return Header_As<SPacketHeader_WReg>(); }
    static unsigned short PacketFlag() { return 11; }
};
