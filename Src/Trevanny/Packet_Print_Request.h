#pragma once
// Print data to the board (flag 0): 12-byte head (length, flag, frame number, band index), then the
// data area.
#include "Packet_Base.h"

class Packet_Print_Request : public Packet_Base
{
public:
    // A packet of packetDataSize + 12 bytes carrying dataLength bytes of data, the rest of the data
    // area zero. The header's length and flag are ignored. False (logged) for a negative length or
    // size, data longer than packetDataSize, null data with a positive length, or a buffer that
    // cannot be sized. Throws boost::numeric::positive_overflow when packetDataSize exceeds 65525,
    // the most the 16-bit length field can describe.
    bool Create(const SPacketHeader_Print& header, const unsigned char* data, int dataLength, int packetDataSize);

    // Any received packet of at least 12 bytes with flag 0; takes all its bytes.
    bool Match(const unsigned char* data, int length) override;

    const SPacketHeader_Print& PacketHeader() const { return Header_As<SPacketHeader_Print>(); }
    static unsigned short PacketFlag() { return 0; }
};
