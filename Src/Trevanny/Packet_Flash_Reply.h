#pragma once
// One flash page from the board (flag 5, exactly 268 bytes): 12-byte head, then 256 data bytes.
#include "Packet_Base.h"

class Packet_Flash_Reply : public Packet_Base
{
public:
    static constexpr int PageSize = 256;
    static constexpr int PacketSize = PageSize + 12;

    // Leaves the packet empty, ready to receive; true.
    bool Create();
    // A reply carrying the page; data must be non-null and exactly 256 bytes.
    bool Create(const unsigned char* data, int length);

    // A received packet of exactly 268 bytes with flag 5; takes its bytes. Any flash reply matches:
    // the board, page and address are not compared.
    bool Match(const unsigned char* data, int length) override;

    // The 256 page bytes into out; false (out unchanged) unless the packet is 268 bytes long.
    bool FlashData_Get(ExpandBuffer& out) const;

    const SPacketHeaderInfo& PacketHeader() const { return Header_As<SPacketHeaderInfo>(); }
    static unsigned short PacketFlag() { return 5; }
};
