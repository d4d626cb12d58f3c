#pragma once
// A board packet is a growable byte buffer: its bytes are the buffer's data, its size the valid
// length. Packets are built by a class's Create, or filled by a successful Match against received
// bytes, and sent unchanged. Copies copy the bytes.
#include "ExpandBuffer.h"
#include "PacketDefine.h"

class Packet_Base : public ExpandBuffer
{
public:
    Packet_Base() = default;
    Packet_Base(const Packet_Base&) = default;
    Packet_Base& operator=(const Packet_Base&) = default;
    ~Packet_Base() override;

    // True when the received bytes are this packet's kind (and, for replies, answer this request);
    // the packet then takes what its class keeps. Reads nothing outside data[0..length), and leaves
    // the packet unchanged when it answers false. The base recognises nothing.
    virtual bool Match(const unsigned char* data, int length);

protected:
    // The packet's first bytes viewed as a head record, once at least needed bytes exist; before
    // that (nothing built or received yet), a zeroed record, so a reader never runs off the bytes.
    template <class THeader>
    const THeader& Header_As(int needed = static_cast<int>(sizeof(THeader))) const
    {
        static const THeader empty{};
        if (m_buffer == nullptr || m_validLen < needed || buffer_capacity_get() < static_cast<int>(sizeof(THeader)))
            return empty;
        return *reinterpret_cast<const THeader*>(m_buffer);
    }
};
