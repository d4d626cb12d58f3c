#pragma once
// Firmware-application data (flag 3): 8-byte head (length, flag, packet information), then the data.
// The board confirms with a Packet_UFWApp_Confirm.
#include "Packet_Base.h"

class Packet_UFWApp : public Packet_Base
{
public:
    // A packet of length + 8 bytes. False (logged) for a negative length, null data with a positive
    // length, or a buffer that cannot be sized. Throws boost::numeric::positive_overflow for more
    // than 65529 data bytes.
    bool Create(const SUFWAppPacketInfo& info, const unsigned char* data, int length);

    // A packet of at least 8 bytes whose byte 2 is 3 (only the low byte of the flag is tested);
    // takes all its bytes.
    bool Match(const unsigned char* data, int length) override;

    const SPacketHeader_UFWApp& PacketHeader() const { return Header_As<SPacketHeader_UFWApp>(); }
    static unsigned short PacketFlag() { return 3; }
};
