#pragma once
// Board command (flag 9): 16-byte head (length, flag, sequence number, zero word, command code), then
// the payload. Answered by a Packet_Cmd_Reply with the same sequence and code; the request itself
// recognises nothing.
#include "Packet_Base.h"

class Packet_Cmd_Request : public Packet_Base
{
public:
    // False (logged) for a negative payload length, a null payload with a positive length, or a
    // buffer that cannot be sized. Throws boost::numeric::positive_overflow for a payload above
    // 65521 bytes, the most the 16-bit length field can describe.
    bool Create(int sequence, EPc2Board_Cmd command, const unsigned char* payload, int payloadLength);
    // The same with the buffer's bytes; a null buffer means no payload.
    bool Create(int sequence, EPc2Board_Cmd command, const ExpandBuffer* payload);

    const SPacketHeader_Cmd& PacketHeader() const { return Header_As<SPacketHeader_Cmd>(); }
    static unsigned short PacketFlag() { return 9; }
};
