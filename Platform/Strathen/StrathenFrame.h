#pragma once
// Raw Ethernet framing of the packet link (the rules are written in StrathenBackend.h): building the
// frame of a packet, and cutting a received frame back to its packet.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace StrathenFrame
{
constexpr size_t AddressBytes = 12;  // destination, source
constexpr size_t MinimumFrame = 60;  // Ethernet minimum without the checksum; shorter frames are padded

// The frame of a packet from source to destination, padded to the Ethernet minimum. False (frame
// untouched) when the packet is shorter than its 4-byte head or the frame would exceed maxFrame.
bool Build(const uint8_t destination[6], const uint8_t source[6], const uint8_t* packet, size_t length,
           size_t maxFrame, std::vector<uint8_t>& frame);

// The packet inside a received frame: true when the frame is addressed to `to`, comes from `from` and
// holds at least as many bytes as its length field says (and a whole 4-byte packet head); packet and
// length then point into the frame, cut to the packet's own length. Reads nothing outside the frame.
bool Cut(const uint8_t* frame, size_t size, const uint8_t to[6], const uint8_t from[6], const uint8_t*& packet,
         uint32_t& length);
} // namespace StrathenFrame
