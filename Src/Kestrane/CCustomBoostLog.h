#pragma once
// The light logging header that every library includes. boost.log itself stays inside Kestrane.
//
// Usage, in every function of any weight:
//     KLOG_SCOPE();                                  // named scope: signature, file, line
//     KLOG(Error) << "failure: open " << path;       // one record on the channel of its severity
#include <cstdint>
#include <sstream>
#include <string>

enum class ESeverityLevel : int32_t
{
    None = 0,
    Info = 1,
    Error = 2,
    Board = 3,
};

// Severity name as printed in the log ("None", "Info", "Error", "Board", else the decimal number).
std::string SeverityLevel_Name(ESeverityLevel level);

class custom_ostream
{
};

class CCustomBoostLog
{
public:
    static custom_ostream& custom_ostream_get();
    static bool Initialize() { return true; }
    static bool UnInitialize() { return true; }

    // True when a record of this severity would reach a file (sinks installed, severity above None).
    static bool Record_IsWritten(ESeverityLevel level);
    // Writes one record with the calling thread's current scopes.
    static void Record_Push(ESeverityLevel level, const std::string& message);
    // Named scopes of the calling thread; the texts must outlive the scope (string literals).
    static void Scope_Push(const char* function, const char* file, int line);
    static void Scope_Pop();

    static custom_ostream m_custom_ostream;
};

namespace kestrane_detail
{
class CLogScope
{
public:
    CLogScope(const char* function, const char* file, int line) { CCustomBoostLog::Scope_Push(function, file, line); }
    ~CLogScope() { CCustomBoostLog::Scope_Pop(); }
    CLogScope(const CLogScope&) = delete;
    CLogScope& operator=(const CLogScope&) = delete;
};

class CLogRecord
{
public:
    explicit CLogRecord(ESeverityLevel level) : m_level(level) {}
    ~CLogRecord() { CCustomBoostLog::Record_Push(m_level, m_stream.str()); }
    CLogRecord(const CLogRecord&) = delete;
    CLogRecord& operator=(const CLogRecord&) = delete;
    std::ostream& stream() { return m_stream; }

private:
    ESeverityLevel m_level;
    std::ostringstream m_stream;
};
} // namespace kestrane_detail

#define KLOG_CONCAT_INNER(a, b) a##b
#define KLOG_CONCAT(a, b) KLOG_CONCAT_INNER(a, b)
// Opens a named scope for the rest of the enclosing block.
#define KLOG_SCOPE() \
    ::kestrane_detail::CLogScope KLOG_CONCAT(kestrane_scope_, __LINE__)(__PRETTY_FUNCTION__, __FILE__, __LINE__)
// Streams one record at the given severity (None, Info, Error, Board); nothing is formatted when the
// record would reach no file.
// (A one-pass loop rather than if/else, so "if (x) KLOG(...) << ...;" needs no braces.)
#define KLOG(level)                                                                           \
    for (bool kestrane_written_ = CCustomBoostLog::Record_IsWritten(ESeverityLevel::level);    \
         kestrane_written_; kestrane_written_ = false)                                        \
        ::kestrane_detail::CLogRecord(ESeverityLevel::level).stream()
