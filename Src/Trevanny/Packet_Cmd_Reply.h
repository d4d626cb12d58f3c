#pragma once
// Board's answer to a command (flag 10, 16 bytes): repeats the sequence number and command code.
#include "Packet_Base.h"

class Packet_Cmd_Reply : public Packet_Base
{
public:
    // The expected reply for this sequence number and command.
    bool Create(int sequence, EPc2Board_Cmd command);

    // A received packet of at least this packet's size, flag 10, the same command code and the same
    // sequence number. The packet keeps its own bytes: a reply carries nothing beyond its head.
    // False before Create.
    bool Match(const unsigned char* data, int length) override;

    const SPacketHeader_Cmd& PacketHeader() const { return Header_As<SPacketHeader_Cmd>(); }
    static unsigned short PacketFlag() { return 10; }
};
