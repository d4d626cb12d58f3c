#pragma once
// Serial-data write through a board (request flag 2) and recognition of the serial reply that
// answers it (flag 512).
#include "Frame_Base.h"

#include <cstdint>
#include <vector>

struct SSerData_Write
{
    uint8_t headByte1 = 0;     // frame byte 8, repeated by the answer
    uint8_t headByte2 = 0;     // frame byte 9, repeated by the answer
    uint8_t payloadLength = 0; // bytes of payload
    uint8_t replyLength = 0;   // reply data bytes expected
    const unsigned char* payload = nullptr; // owned by the caller, read only during Create
    uint32_t word = 0;         // sent big-endian at frame bytes 4-7
};

class Frame_Ser_Write : public Frame_Base
{
public:
    // Request frame of 12 + P bytes, P the payload length rounded up to a multiple of 4 (zero
    // padded). False (logged) for a null payload with a positive length or a buffer that cannot be
    // sized.
    bool Create(const SSerData_Write& request);

    // An answer of at least 24 and at least reply length + 12 bytes, flag 512, whose bytes 8 to 11
    // repeat this request's; keeps its reply data. The frame's own bytes do not change. False before
    // Create.
    bool Match(const unsigned char* data, int length) override;

    // Writes reply-length bytes to out: the matched reply data, zeros if none came. False (logged)
    // only for a null out with a reply expected.
    bool GetSerValue(unsigned char* out) const;

    const SSerData_Write& Request_Get() const { return m_request; }

    // The flag of the answer.
    static unsigned short PacketFlag() { return 512; }

private:
    SSerData_Write m_request;
    std::vector<uint8_t> m_reply;
};
