#pragma once
// One client of the compression component: its compressed bytes come from a source, a worker thread
// inflates them into a ring of at most Ahead_Max plain bytes and stops taking input while the ring is
// full, and the server reads the plain bytes out. Close is safe from any thread at any time.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <ios>
#include <memory>
#include <mutex>
#include <thread>

// Where a client's compressed bytes come from.
class IVisionSource
{
public:
    virtual ~IVisionSource() = default;
    // > 0: bytes read into dst; 0: none at the moment; -1: none will come any more (the peer's end,
    // a failure or a shutdown).
    virtual std::streamsize Receive(char* dst, std::streamsize n) = 0;
    // Returns when Receive may have something to give, or soon after Shutdown.
    virtual void Readable_Wait() = 0;
    // From any thread: Receive and Readable_Wait return at once from now on.
    virtual void Shutdown() = 0;
};

class CInflateStream
{
public:
    // Plain bytes inflated ahead of the reader at the most.
    static constexpr size_t Ahead_Max = size_t(4) << 20;

    explicit CInflateStream(std::unique_ptr<IVisionSource> source, size_t aheadBytes = Ahead_Max);
    // Closes, then joins the worker.
    ~CInflateStream();
    CInflateStream(const CInflateStream&) = delete;
    CInflateStream& operator=(const CInflateStream&) = delete;

    // Starts the worker thread (once).
    void Start();
    // Plain bytes Read can give now; 0 once closed.
    int64_t Available();
    // Copies exactly n plain bytes, waiting while more can come; false when they cannot all come.
    bool Read(void* dst, int64_t n);
    // EVisionClientError: 0 while more can come.
    int64_t Error();
    bool IsClosed();
    void Close();

private:
    void Worker();

    std::unique_ptr<IVisionSource> m_source;
    const size_t m_capacity;
    std::unique_ptr<char[]> m_ring;
    std::mutex m_readMutex; // one reader at a time
    std::mutex m_mutex;     // the ring's counters and the flags below
    std::condition_variable m_cv;
    size_t m_head = 0;  // first unread byte
    size_t m_count = 0; // unread bytes
    bool m_closed = false;
    int64_t m_error = 0;
    std::thread m_worker;
};
