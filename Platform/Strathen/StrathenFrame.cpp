/*
 * Puts the two addresses in front of an outgoing packet and finds the packet in a received frame,
 * keeping no state between calls.
 */
#include "StrathenFrame.h"

#include <algorithm>
#include <cstring>

namespace StrathenFrame
{
bool Build(const uint8_t destination[6], const uint8_t source[6], const uint8_t* packet, size_t length,
           size_t maxFrame, std::vector<uint8_t>& frame)
{
    // length is compared on its own first so that the sum cannot wrap. With maxFrame 1496 the
    // longest packet is 1484 bytes: 12 + 1484 = 1496.
    if (packet == nullptr || length < 4 || length > maxFrame || AddressBytes + length > maxFrame)
        return false;
    frame.assign(std::max(AddressBytes + length, MinimumFrame), 0);
    std::memcpy(frame.data(), destination, 6);
    std::memcpy(frame.data() + 6, source, 6);
    std::memcpy(frame.data() + AddressBytes, packet, length);
    return true;
}

bool Cut(const uint8_t* frame, size_t size, const uint8_t to[6], const uint8_t from[6], const uint8_t*& packet,
         uint32_t& length)
{
    if (frame == nullptr || size < AddressBytes + 4)
        return false;
    if (std::memcmp(frame, to, 6) != 0 || std::memcmp(frame + 6, from, 6) != 0)
        return false;
    // Big-endian: bytes 0x00 0x12 give 18, so the packet has 20 bytes and the frame needs at least
    // 32. Padding behind them is left out.
    const size_t lengthField = (static_cast<size_t>(frame[AddressBytes]) << 8) | frame[AddressBytes + 1];
    const size_t packetSize = lengthField + 2;
    if (packetSize < 4 || AddressBytes + packetSize > size)
        return false;
    packet = frame + AddressBytes;
    length = static_cast<uint32_t>(packetSize);
    return true;
}
} // namespace StrathenFrame
