#pragma once
// A file with a current position, read and written at that position. 64-bit sizes and positions
// (files over 4 GiB). A position equal to the file size counts as inside.
//
// Another program may grow, cut or rewrite a file while it is open here. Reads therefore copy through
// the file (pread) rather than from a memory mapping: a mapped page whose bytes were cut away kills the
// process on access, while a read of bytes that are no longer there simply fails. A reader follows the
// file: read, read_try, CurPos and file_size see bytes appended after the open, and a read past a new,
// shorter end fails.
#include <cstdint>
#include <string>

#include <sys/types.h>
#include <sys/uio.h>

class CFile_Mapping
{
public:
    CFile_Mapping() = default;
    CFile_Mapping(const CFile_Mapping&) = delete;
    CFile_Mapping& operator=(const CFile_Mapping&) = delete;
    virtual ~CFile_Mapping();

    // Opens an existing regular file for reading; position 0. False when it cannot be opened.
    bool Open_4Read(const std::wstring& path);
    // Creates (or truncates) the file at size bytes for writing; position 0.
    bool Open_4Write(const std::wstring& path, int64_t size);
    void Close();
    bool IsOpen() const { return m_fd >= 0; }

    // Sets the position; false (position unchanged) outside 0 … file_size().
    bool CurPos(int64_t position);
    int64_t CurPos() const { return m_pos; }
    // Moves the position by offset; false (unchanged) when it would leave the file.
    bool CurPos_MoveByOffset(int64_t offset);
    // Copies n bytes at the position to target and advances; false when fewer remain (position
    // unchanged; target untouched unless the file was cut short during the copy).
    bool read(void* target, int64_t n);
    // Copies the bytes at the position into the segments in turn (segment k takes the bytes that follow
    // those of segment k - 1), as one read of their total length: false when fewer remain (position
    // unchanged; the segments untouched unless the file was cut short during the copy). Segments may
    // share one scratch area to pass over bytes that are not wanted.
    bool read_scatter(const struct iovec* segments, int64_t count);
    // Copies n bytes from source to the position and advances; false when the write would pass the
    // size the file was created with.
    bool write(const void* source, int64_t n);
    // True when n bytes remain from the position (the size is looked at anew).
    bool read_try(int64_t n);
    // Current size of the file (looked at anew for a file opened for reading).
    int64_t file_size();
    bool flush();

private:
    // Takes the file's current size; false (size unchanged) when it cannot be read.
    bool Size_Refresh();
    // Logs a read that ended early (got 0: the file was cut short, so its size is read again) or
    // failed (got < 0, errno); returns false.
    bool Read_Failed(int64_t n, ssize_t got);
    // True when end lies within the file; a reader looks at the size anew when end lies beyond the
    // size it saw last.
    bool Size_Covers(int64_t end);

    int m_fd = -1;
    bool m_writable = false;
    // The size last seen (a reader's file may have changed since); the created size for a writer.
    int64_t m_size = 0;
    int64_t m_pos = 0;
};
