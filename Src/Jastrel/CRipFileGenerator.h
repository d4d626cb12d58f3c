#pragma once
// Writes one raster file of the 84-byte "KRWE" format: the caller's header, then the line data it
// hands over, plane after plane and line after line. The file is created at its final size.
#include <memory>
#include <string>

#include "RipFileFormats.h"

class CFile_Mapping;

class CRipFileGenerator
{
public:
    CRipFileGenerator();
    CRipFileGenerator(const CRipFileGenerator&) = delete;
    CRipFileGenerator& operator=(const CRipFileGenerator&) = delete;
    ~CRipFileGenerator();

    // Creates the folders and the file of 84 + BytesPerLine × ColorCount × Height bytes (64-bit) and
    // writes the header; the write position is then 84. False with "failure" when a size field is
    // negative or a step fails.
    bool Open(const SRipFileHeadInfo_QH_0x4557524B_1& header, const std::wstring& path);
    // Writes length bytes at the write position; false with "failure" past the end of the file or
    // without an open file.
    bool AddLineData(void* data, int length);
    bool Close();
    static bool Usage() { return true; }

private:
    SRipFileHeadInfo_QH_0x4557524B_1 m_header{};
    std::wstring m_path;
    std::unique_ptr<CFile_Mapping> m_file;
};
