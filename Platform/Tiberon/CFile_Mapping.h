#pragma once
// A file mapped into memory with a current position. 64-bit sizes and positions (files over 4 GiB).
// A position equal to the file size counts as inside. read, read_try and file_size see bytes
// appended after the file was mapped: a request past the mapped end re-checks the size and remaps.
#include <cstdint>
#include <string>

class CFile_Mapping
{
public:
    CFile_Mapping() = default;
    CFile_Mapping(const CFile_Mapping&) = delete;
    CFile_Mapping& operator=(const CFile_Mapping&) = delete;
    virtual ~CFile_Mapping();

    // Maps an existing file for reading; position 0. False when it cannot be opened or mapped.
    bool Open_4Read(const std::wstring& path);
    // Creates (or truncates) the file at size bytes and maps it for writing; position 0.
    bool Open_4Write(const std::wstring& path, int64_t size);
    void Close();
    bool IsOpen() const { return m_fd >= 0; }

    // Sets the position; false (position unchanged) outside 0 … file_size().
    bool CurPos(int64_t position);
    int64_t CurPos() const { return m_pos; }
    // Moves the position by offset; false (unchanged) when it would leave the file.
    bool CurPos_MoveByOffset(int64_t offset);
    // Copies n bytes at the position to target and advances; false (nothing copied) when fewer remain.
    bool read(void* target, int64_t n);
    // Copies n bytes from source at the position and advances; false when fewer remain.
    bool write(const void* source, int64_t n);
    // True when n bytes remain from the position.
    bool read_try(int64_t n);
    // Current size of the file (re-checked for a file opened for reading).
    int64_t file_size();
    // Pointer to the mapped byte at the position, valid until the next call that may remap.
    const uint8_t* data_at_pos() const { return m_data ? m_data + m_pos : nullptr; }
    bool flush();

private:
    // True when needEnd bytes are mapped, after re-checking the size of a file opened for reading.
    bool Remap_IfGrown(int64_t needEnd);
    // Maps exactly size bytes of the open file (nothing for 0); the old mapping survives a failure.
    bool Mapping_Resize(int64_t size);

    int m_fd = -1;
    bool m_writable = false;
    uint8_t* m_data = nullptr;
    int64_t m_mappedSize = 0;
    int64_t m_pos = 0;
};
