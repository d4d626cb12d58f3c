#pragma once
// The writer behind one plug-in handle: writes the raster stream unchanged to the print file, works
// out from the stream's first 1024 bytes how large the file will be, and posts the progress as bus
// message 44 (a 4-byte float percentage): 0 when the file is open, a new value whenever it has grown
// by at least one point, 100 when the file is closed.
//
// Beyond the plain reading of its steps:
// - every chunk reaches the file before write returns (no buffering, short writes continued); a write
//   the system refuses fails with the path and the system's message logged, and so does every later
//   write, since the file is cut;
// - a header whose fields give no size (a field of 0 or below, a product beyond 64 bits) leaves the
//   size unknown: no progress between 0 and 100, the writes still succeed;
// - no value above 100 is posted before the end (a stream longer than its header says).
#include <cstdint>
#include <string>

#include "ExpandBuffer.h"

// The print file as an open descriptor: unbuffered, so that what write accepted is in the file.
class RipOutputFile
{
public:
    RipOutputFile() = default;
    RipOutputFile(const RipOutputFile&) = delete;
    RipOutputFile& operator=(const RipOutputFile&) = delete;
    ~RipOutputFile();

    // Opens for writing, creating or truncating the file; false with the system's message.
    bool open(const std::string& nativePath, std::string& reason);
    // Writes all count bytes, continuing short writes; written receives the bytes that reached the
    // file. False with the system's message when the system refuses.
    bool write(const void* data, int64_t count, int64_t& written, std::string& reason);
    // False with the system's message when the close reports an error; closed afterwards either way.
    bool close(std::string& reason);
    bool is_open() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

class RipData2File
{
public:
    static constexpr int32_t HeaderLimit = 1024;

    // Creates the folders of the path, opens the file (truncated) and posts 0. False ("failure") when
    // the folders or the file cannot be made.
    bool start(const std::wstring& path);
    // Writes the chunk and follows the progress. False ("failure") for a refused write (this and every
    // later one), a header buffer that cannot grow, or a header of an unknown magic (this and every
    // later write, each chunk still written).
    bool write(const void* data, int64_t count);
    // Works out the expected file size from the 1024 collected bytes; false ("failure") with fewer or
    // an unknown magic.
    bool parse_file_size();
    // Closes the file and posts 100; a failed job's file is deleted (a regular file or a link itself;
    // anything else there "remove failure : " with the system's message, and false). False too when the
    // close reports an error.
    bool complete(bool success);

private:
    void Progress_Post(float percent);

    std::wstring m_filePath;
    RipOutputFile m_outFile;
    ExpandBuffer m_header;
    int64_t m_writtenSize = 0;
    float m_progress = 0.0f;
    int64_t m_fileSize = 0;
    bool m_fileSizeKnown = false;
    int32_t m_headerLimit = HeaderLimit;
    // The header was read and gives no size: no progress until the end, the writes succeed.
    bool m_fileSizeUnknowable = false;
    // A write was refused: the file is cut, every later write fails.
    bool m_writeFailed = false;
};
