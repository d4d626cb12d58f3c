#pragma once
// Small helpers of the packet tests: hex byte lists and a packet's bytes as a vector.
#include "ExpandBuffer.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

// "00 0E 09 00" -> {0x00, 0x0E, 0x09, 0x00}
inline Bytes Hex(const std::string& text)
{
    Bytes out;
    std::istringstream in(text);
    std::string item;
    while (in >> item)
        out.push_back(static_cast<uint8_t>(std::stoul(item, nullptr, 16)));
    return out;
}

inline Bytes BytesOf(const ExpandBuffer& buffer)
{
    if (buffer.m_validLen <= 0)
        return {};
    return Bytes(buffer.m_buffer, buffer.m_buffer + buffer.m_validLen);
}

inline Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// A received packet: the common head (length = size - 2 big-endian, flag little-endian) and zeros.
inline Bytes Received(int size, uint16_t flag)
{
    Bytes out(static_cast<size_t>(size), 0);
    if (size >= 4)
    {
        out[0] = static_cast<uint8_t>((size - 2) >> 8);
        out[1] = static_cast<uint8_t>(size - 2);
        out[2] = static_cast<uint8_t>(flag);
        out[3] = static_cast<uint8_t>(flag >> 8);
    }
    return out;
}

inline void Put32LE(Bytes& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}
