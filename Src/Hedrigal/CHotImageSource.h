#pragma once
// Internal to the image decoders: the image file, read through a buffered stream from a descriptor
// that was opened only once it proved to be a regular file (never through a link).
#include <cstdint>
#include <cstdio>
#include <string>

#include "CHotImage.h"

class CHotImage::CSource
{
public:
    CSource() = default;
    CSource(const CSource&) = delete;
    CSource& operator=(const CSource&) = delete;
    ~CSource();

    // False with the reason when the path cannot be opened for reading or is not a regular file.
    bool Open(const std::wstring& path, std::string& reason);
    // Reads the file open at fd (the caller's descriptor stays open and its own), from its start.
    bool Open(int fd, std::string& reason);
    std::FILE* File() const { return m_file; }
    // The file's size when it was opened.
    int64_t Size() const { return m_size; }
    // Reads exactly n bytes; false at the end of the file or on an error.
    bool Read(void* data, size_t n);
    bool Seek(int64_t offset);

private:
    std::FILE* m_file = nullptr;
    int64_t m_size = 0;
};
