#pragma once
// Joins the chunks of one RIP service reply as they are received. A chunk whose last byte is NUL
// ends the reply (that NUL is not kept); a NUL anywhere else stays in the reply. The buffer starts
// with Reserve_Bytes and grows as needed up to Max_Bytes; a reply that would grow beyond, or an
// append that fails, is refused whole.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ExpandBuffer.h"

class CRipReplyAssembler
{
public:
    static constexpr int Reserve_Bytes = 102400;
    static constexpr int Max_Bytes = 8 * 1024 * 1024;

    enum class EChunk
    {
        More,         // taken; the reply goes on
        Complete,     // taken; the reply is whole
        TooLong,      // the reply would exceed Max_Bytes; nothing of the chunk taken
        AppendFailed, // the buffer could not take the chunk
    };

    // Empties the reply and reserves its first bytes; false when that memory cannot be had.
    bool Prepare();
    EChunk Chunk_Add(const uint8_t* data, size_t n);
    // The reply's bytes so far.
    std::string Text() const;
    int Length() const { return m_buffer.m_validLen; }

private:
    ExpandBuffer m_buffer;
};
