#pragma once
// One print-data connection, without its transport: the type word, the rest of the header, its
// conversion into the 84-byte raster header, the checks every header passes before anything is
// written or allocated, and the raster data cut into whole-line chunks of an output pool. The server
// variants and the fuzz target feed it through a byte source.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "CRyxPtrQueueBuffer.h"
#include "ExpandBuffer.h"
#include "RipFileFormats.h"

// Outcome of one exact read. Anything but Ok means that fewer bytes than asked for arrived.
enum class EStreamRead
{
    Ok,
    Closed,   // the peer closed (or the connection was closed locally) before the count was reached
    TimedOut, // nothing arrived for PrintDataStream_ReadTimeout_ms
    Error,    // any other transport error; the source logs its text
};

// Reads exactly n bytes into dst (n may be 0, which succeeds at once).
using PrintDataByteSource = std::function<EStreamRead(void* dst, size_t n)>;

using PrintDataPool = CRyxPtrQueueBuffer<ExpandBuffer>;

// A read that receives nothing for this long (CTiberonClock) fails: one silent peer must not hold the
// only service.
constexpr uint32_t PrintDataStream_ReadTimeout_ms = 30000;
// After the job's last byte, what the peer still sends is read and dropped until it closes or this
// long (CTiberonClock) passes without a byte: a spooler's further copies come back to back, and a
// sender that keeps its side open must not hold the port.
constexpr uint32_t PrintDataStream_DrainIdle_ms = 2000;
// Longest line a peer may announce: with 100 buffers the pool then stays within 100 MiB.
constexpr int32_t PrintDataStream_LineBytes_Max = 1 << 20;
// A chunk carries as many whole lines as fit here, and at least one.
constexpr int32_t PrintDataStream_ChunkBytes_Max = 256 * 1024;
// Buffers of one connection's pool.
constexpr int PrintDataStream_PoolBuffers = 100;
// Wait for an empty buffer, or for room in the full list.
constexpr uint32_t PrintDataStream_BufferWait_ms = 100;

enum class EHeaderReceive
{
    Accepted,    // converted and valid: Header_Form and the data counters are set
    ReadFailed,  // the type word or the header rest did not arrive whole (LastRead says why); logged
                 // as "header cut short after N bytes"
    UnknownType, // a type word outside the table; logged as "not a print file: type =  0x" and the word
    Refused,     // the header asks for what no job can be; logged as "header refused: " and the rule
};

enum class EChunkStep
{
    Ready,      // Chunk_Prepare: a buffer is held, sized to the next chunk
    NoBuffer,   // Chunk_Prepare: no empty buffer within the wait; call again
    Pushed,     // Chunk_Receive: the chunk is in the full list and data remains
    Done,       // Chunk_Receive: the chunk is in the full list and every announced byte has arrived
    ReadFailed, // Chunk_Receive: the read failed (LastRead says why); the buffer went back to the empty list
    Fault,      // a buffer could not be sized or the pool refused it; logged as "failure"
};

class CPrintDataStream
{
public:
    explicit CPrintDataStream(PrintDataByteSource source);
    ~CPrintDataStream();
    CPrintDataStream(const CPrintDataStream&) = delete;
    CPrintDataStream& operator=(const CPrintDataStream&) = delete;

    // Header: bytes the type names (84 or 48, type word included); 0 for a word outside the table.
    static int32_t HeaderLength_Get(uint32_t type);
    // Converts a received header (HeaderLength_Get(type) bytes, type word first) into form, whose
    // bytes the conversion does not set keep their value. False for a word outside the table.
    static bool Header_Convert(const uint8_t* received, SRipFileHeadInfo_QH_0x4557524B_1& form);
    // The raster readers' rules plus at most PrintDataStream_LineBytes_Max per line; logs "failure"
    // with the values of a refused form.
    static bool Header_Validate(const SRipFileHeadInfo_QH_0x4557524B_1& form);
    // Bytes of raster data the form announces: bytes per line x colour count x height, in 64 bits.
    static int64_t DataBytes_Get(const SRipFileHeadInfo_QH_0x4557524B_1& form);
    // Bytes of one chunk: as many whole lines as fit in PrintDataStream_ChunkBytes_Max, at least one.
    static int32_t ChunkBytes_Get(int32_t bytesPerLine);

    // Reads the type word and the header rest; on Accepted the form, the received bytes and the data
    // counters belong to this header. Any other outcome leaves the previous form untouched.
    EHeaderReceive Header_Receive();
    // The same in two steps, for a server that takes fewer types: the type word alone (HeaderType()
    // holds it when the read is Ok), then the rest of the header that word names.
    EStreamRead TypeWord_Receive();
    EHeaderReceive HeaderRest_Receive();
    // Logs "not a print file: type =  0x" and the word in 8 hexadecimal digits: a word the server
    // does not take.
    static void TypeWord_Refused_Log(uint32_t type);
    uint32_t HeaderType() const { return m_headerType; }
    int32_t HeaderLength() const { return m_headerLength; }
    // The header exactly as received (HeaderLength bytes): the content of the hot-folder file.
    const uint8_t* HeaderReceived() const { return m_received; }
    // The 84-byte form of the last accepted header; all zero before the first.
    const SRipFileHeadInfo_QH_0x4557524B_1& HeaderForm() const { return m_form; }

    int64_t RemainingBytes() const { return m_remainingBytes; }
    // Every byte the accepted header announced has been read (set before the last chunk is handed
    // on, so a consumer that has it sees this already); false again with the next accepted header.
    bool DataComplete() const { return m_dataComplete.load(); }
    // Logs what the peer sent after the job's data and was discarded, and what ended that: one Info
    // line with the byte count, the whole copies of the job that count makes, and whether the peer
    // closed or kept its side open (idle_ms: clock time from its last byte to the close). Nothing
    // when the peer closed right after its job.
    void Trailing_Log(int64_t bytes, EStreamRead ended, int64_t idle_ms) const;
    int32_t ChunkBytes() const { return m_chunkBytes; }
    EStreamRead LastRead() const { return m_lastRead; }

    // A new pool of PrintDataStream_PoolBuffers empty buffers under the name; null and "failure"
    // when it cannot be made.
    static std::shared_ptr<PrintDataPool> Pool_Create(const std::string& name);
    // Takes an empty buffer (up to PrintDataStream_BufferWait_ms) and sizes it to the next chunk.
    EChunkStep Chunk_Prepare(PrintDataPool& pool);
    // Reads the held buffer's chunk and puts it into the full list.
    EChunkStep Chunk_Receive(PrintDataPool& pool);
    // Gives a held buffer back to the pool's empty list (or frees it when the pool refuses it).
    void Chunk_Release(PrintDataPool& pool);

private:
    // Reads the header's bytes [from, to) one at a time, so that a cut says where it came.
    EStreamRead HeaderBytes_Read(size_t from, size_t to);
    void HeaderCut_Log(size_t got) const;

    PrintDataByteSource m_source;
    uint32_t m_headerType = 0;
    int32_t m_headerLength = 0;
    alignas(4) uint8_t m_pending[RipHeaderSize_84] = {}; // the header being received
    alignas(4) uint8_t m_received[RipHeaderSize_84] = {};
    SRipFileHeadInfo_QH_0x4557524B_1 m_form = {};
    int64_t m_remainingBytes = 0;
    int32_t m_chunkBytes = 0;
    EStreamRead m_lastRead = EStreamRead::Ok;
    std::atomic<bool> m_dataComplete{false};
    std::unique_ptr<ExpandBuffer> m_curBuffer;
};
