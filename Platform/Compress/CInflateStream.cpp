#include "CInflateStream.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

#include <boost/iostreams/filter/zlib.hpp>

#include "CCustomBoostLog.h"
#include "VisionInterface.h"

namespace io = boost::iostreams;

namespace
{
// Compressed bytes taken from the source at a time.
constexpr std::streamsize InputChunk = 64 * 1024;
// Plain bytes made visible to the reader at a time, at the most.
constexpr size_t OutputStep = 64 * 1024;

} // namespace

CInflateStream::CInflateStream(std::unique_ptr<IVisionSource> source, size_t aheadBytes)
    : m_source(std::move(source)), m_capacity(std::max<size_t>(aheadBytes, 1)), m_ring(new char[m_capacity])
{
}

CInflateStream::~CInflateStream()
{
    Close();
    if (m_worker.joinable())
        m_worker.join();
}

void CInflateStream::Start()
{
    if (!m_worker.joinable())
        m_worker = std::thread([this] { Worker(); });
}

int64_t CInflateStream::Available()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_closed ? 0 : int64_t(m_count);
}

int64_t CInflateStream::Error()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_closed ? VisionClient_Closed : m_error;
}

bool CInflateStream::IsClosed()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_closed;
}

void CInflateStream::Close()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_closed)
            return;
        m_closed = true;
    }
    m_cv.notify_all();
    m_source->Shutdown();
}

bool CInflateStream::Read(void* dst, int64_t n)
{
    if (n < 0)
        return false;
    std::lock_guard<std::mutex> readLock(m_readMutex);
    char* out = static_cast<char*>(dst);
    int64_t done = 0;
    std::unique_lock<std::mutex> lock(m_mutex);
    while (done < n)
    {
        m_cv.wait(lock, [&] { return m_closed || m_count > 0 || m_error != 0; });
        // Bytes that can no longer all come are not taken: the caller sees the failure at once.
        if (m_closed || (m_error != 0 && int64_t(m_count) < n - done))
            return false;
        const size_t take = size_t(std::min<int64_t>(n - done, int64_t(std::min(m_count, m_capacity - m_head))));
        const char* from = m_ring.get() + m_head;
        // Only this reader takes from the filled part, only the worker writes the free part.
        lock.unlock();
        std::memcpy(out + done, from, take);
        lock.lock();
        m_head = (m_head + take) % m_capacity;
        m_count -= take;
        done += int64_t(take);
        m_cv.notify_all();
    }
    return true;
}

void CInflateStream::Worker()
{
    // The zlib filter's own step, driven here rather than through a stream: a stream calls it only
    // when new input has come, and inflate may still owe output (a copy cut short by a full ring)
    // after all input is taken. Made from parameters: that constructor also clears its end flag.
    io::zlib_params params;
    params.window_bits = io::zlib::default_window_bits;
    io::zlib_decompressor inflater(params, 1);
    auto& step = inflater.filter();
    std::unique_ptr<char[]> input(new char[InputChunk]);
    const char* in = input.get();
    const char* inEnd = in;
    bool endSeen = false;
    int64_t end = VisionClient_Lost;
    for (;;)
    {
        char* at = nullptr;
        size_t room = 0;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_cv.wait(lock, [&] { return m_closed || m_count < m_capacity; });
            if (m_closed)
                break;
            const size_t tail = (m_head + m_count) % m_capacity;
            room = std::min({m_capacity - m_count, m_capacity - tail, OutputStep});
            at = m_ring.get() + tail;
        }
        const char* inBefore = in;
        char* out = at;
        bool more = true;
        int badData = 0;
        try
        {
            more = step.filter(in, inEnd, out, at + room, false);
        }
        catch (const io::zlib_error& e)
        {
            // No progress possible (Z_BUF_ERROR) asks for input; anything else is not a stream zlib
            // can inflate. The step has moved `in` and `out` past what it did before it threw.
            if (e.error() != Z_BUF_ERROR)
                badData = e.error();
        }
        catch (const std::exception&)
        {
            badData = Z_MEM_ERROR;
        }
        if (out > at)
        {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_count += size_t(out - at);
            }
            m_cv.notify_all();
        }
        if (badData != 0)
        {
            end = VisionClient_BadData;
            if (!IsClosed())
            {
                KLOG_SCOPE();
                KLOG(Error) << "failure: inflate error " << badData;
            }
            break;
        }
        if (!more)
        {
            end = VisionClient_Ended;
            break;
        }
        if (out > at || in > inBefore)
            continue;
        if (in != inEnd || endSeen)
            break; // the stream stopped short of its end: lost
        const std::streamsize got = m_source->Receive(input.get(), InputChunk);
        if (got > 0)
        {
            in = input.get();
            inEnd = in + got;
        }
        else if (got == 0)
        {
            m_source->Readable_Wait();
        }
        else
        {
            endSeen = true; // one more step drains what inflate still owes
        }
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_error = m_closed ? VisionClient_Closed : end;
    }
    m_cv.notify_all();
}
