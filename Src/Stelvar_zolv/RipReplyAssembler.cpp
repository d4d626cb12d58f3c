#include "RipReplyAssembler.h"

bool CRipReplyAssembler::Prepare()
{
    return m_buffer.buffer_valid_len(0) && m_buffer.buffer_capacity(Reserve_Bytes);
}

CRipReplyAssembler::EChunk CRipReplyAssembler::Chunk_Add(const uint8_t* data, size_t n)
{
    if (n == 0)
        return EChunk::More;
    const bool last = data[n - 1] == 0;
    const size_t taken = last ? n - 1 : n;
    // Sizes in 64 bits before the buffer is asked: an int could wrap.
    if (uint64_t(m_buffer.m_validLen) + taken > uint64_t(Max_Bytes))
        return EChunk::TooLong;
    if (taken > 0 && !m_buffer.buffer_add(data, static_cast<int>(taken)))
        return EChunk::AppendFailed;
    return last ? EChunk::Complete : EChunk::More;
}

std::string CRipReplyAssembler::Text() const
{
    if (m_buffer.m_validLen <= 0 || !m_buffer.m_buffer)
        return std::string();
    return std::string(reinterpret_cast<const char*>(m_buffer.m_buffer), static_cast<size_t>(m_buffer.m_validLen));
}
