#pragma once
// The board's automatic status report (flag 4, 44 bytes or more), sent unasked. This library carries
// the bytes whole; the status words are decoded by the report parser.
#include "Packet_Base.h"

class Packet_AutoReport : public Packet_Base
{
public:
    static constexpr int PacketSize = 44;

    // The 44 bytes of the record with the head forced to 00 2A 04 00.
    bool Create(const SPacketHeader_AutoReport& report);

    // At least 44 bytes and flag 4; takes all received bytes, also beyond 44.
    bool Match(const unsigned char* data, int length) override;

    const SPacketHeader_AutoReport& PacketHeader() const { return Header_As<SPacketHeader_AutoReport>(); }
    static unsigned short PacketFlag() { return 4; }
};
