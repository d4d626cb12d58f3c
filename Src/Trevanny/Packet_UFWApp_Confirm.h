#pragma once
// Board's confirmation of a firmware-application packet (flag 3, 7 bytes): head and the low three
// bytes of the packet information.
#include "Packet_Base.h"

class Packet_UFWApp_Confirm : public Packet_Base
{
public:
    static constexpr int PacketSize = 7;

    bool Create(const SUFWAppPacketInfo& info);

    // Any packet of at least 7 bytes whose byte 2 is 3; the information is not compared. Takes all
    // received bytes.
    bool Match(const unsigned char* data, int length) override;

    // The head record is 8 bytes of which 7 are sent; the eighth is kept zero in the buffer so the
    // whole record can be read.
    const SPacketHeader_UFWApp& PacketHeader() const { return Header_As<SPacketHeader_UFWApp>(PacketSize); }
    static unsigned short PacketFlag() { return 3; }

private:
    bool Tail_Pad();
};
