#pragma once
// Reader of one RIP raster file: opens it read-only, parses its header into the job record and hands
// the image out in bands of one colour plane or of all planes, downwards or upwards. The derived class
// of each header format only parses its header.
//
// Position invariant between operations: the mapping's read position is the start of plane
// CurColorIndexInRipData() of line CurLineIndex(), that is
// HeaderInfoSize + (line * ColorCount + plane) * BytesPerLine. Every offset is 64-bit.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <sys/uio.h>

#include "RipFileFormats.h"

class CBandData;
class CFile_Mapping;
class ExpandBuffer;

class CRipParser_Base
{
public:
    CRipParser_Base();
    CRipParser_Base(const CRipParser_Base&) = delete;
    CRipParser_Base& operator=(const CRipParser_Base&) = delete;

    virtual ~CRipParser_Base();
    virtual bool Open(const std::wstring& path);
    virtual bool Close();
    // Off: Open refuses a file that is missing, no raster file or has a header the rules refuse
    // without a word (a caller that only looks at files, such as the preview drawing); on by default.
    void Report_Set(bool report) { m_report = report; }
    virtual bool BandData_Read_Forward(int colourPlane, int lineCount, CBandData& band);
    virtual bool BandData_Read_Backward(int colourPlane, int lineCount, CBandData& band);
    // The extension with its dot; compared without regard to case.
    virtual bool IsSupportFileExtName(const std::wstring& extension);
    // The extension IsSupportFileExtName is asked about for a path: the last dot of the file name and
    // what follows it ("a.prt.2" gives ".2"), empty when there is none.
    static std::wstring FileExtName_Get(const std::wstring& path);
    // The header image as the reader holds it.
    virtual bool FileHeaderInfo_Get(ExpandBuffer& out) = 0;
    virtual ERipFileHeadType RipFileHeadType() const = 0;

    const SRipJobInfo& JobInfo() const { return m_jobInfo; }
    bool Seek_2_Color(int colourPlane);
    int CurLineIndex() const { return m_curLineIndex; }
    bool CurLineIndex(int line);
    int CurColorIndexInRipData() const { return m_curColorIndex; }
    int RestLineCount() const { return m_jobInfo.Height - m_curLineIndex; }
    // File at least header + body long (extra bytes are ignored).
    bool IsContentComplete();
    // Header + body size the job record announces.
    int64_t ContentSize() const;

    // All colour planes of each line (planes of a line in plane order); used from plane 0.
    bool AC_BandData_Read_Forward(int lineCount, CBandData& band);
    bool AC_BandData_Read_Forward(int lineCount, ExpandBuffer& out);
    bool AC_BandData_Read_Backward(int lineCount, CBandData& band);
    bool AC_BandData_Read_Forward_try(int lineCount);
    // All colour planes of lineCount lines straight into the caller's rows, moving down (forward) or up
    // as the band reads above do: bytes [skip, skip + take) of each plane's line go to target +
    // row * targetStride, rows in reading order (the lines in the order read, the planes of a line in
    // plane order). The rows lie within targetBytes bytes and do not overlap; their bytes past take are
    // not touched. The rows are filled by as few reads as the layout allows (one for whole lines into
    // rows as long as the file's). False (logged; the reader stays where it was) when fewer lines are
    // left, the rows do not fit or the file does not hold the lines (yet).
    bool AC_Lines_Read(int lineCount, bool forward, uint8_t* target, int64_t targetBytes, int64_t targetStride,
                       int64_t skip, int64_t take);

protected:
    virtual bool ReadFileHeaderInfo() { return true; }
    // Validates and stores the record; the reader's record is unchanged on refusal.
    virtual bool JobInfo_Set(SRipJobInfo& jobInfo);

    enum class EMagicCheck
    {
        Match,
        Other,  // another format: refused silently
        Failure // logged
    };
    // Reads the first 4 bytes and compares them with the magic.
    EMagicCheck Magic_Check(uint32_t magic);
    // Reads the whole header from offset 0 into image (the position ends at the header's end), lets
    // fill build the job record from it and validates and stores the record.
    bool Header_Parse(void* image, int64_t size, const std::function<void(SRipJobInfo&)>& fill);
    bool HeaderImage_Copy(ExpandBuffer& out, const void* image, int size);
    // ok; when it is false and reports are on, "failure: <what>" is logged.
    bool Failure_Report(bool ok, const char* what) const;

private:
    void CurLineIndex_Set_Internal(int line) { m_curLineIndex = line; }
    // Copies lineCount lines of `planes` consecutive planes (1, or ColorCount from plane 0) into the
    // band's rows, moving down or up, and keeps the position invariant.
    bool Lines_Copy(int lineCount, int planes, bool forward, CBandData& band);
    // A read of lineCount lines from the current one: false (logged) when fewer are left.
    bool Lines_Left_Check(int lineCount, bool forward);
    // The file holds what a read of lineCount lines of `planes` planes from the position takes
    // (downwards: up to the planes of the last line asked for; upwards: those of the current line).
    bool Lines_Held_Check(int lineCount, int planes, bool forward);
    // After both checks: bytes [skip, skip + take) of each plane's line to target + row * targetStride,
    // rows in reading order; one scattered read where the bytes passed over are few, else one read a
    // line. Keeps the position invariant.
    bool Lines_Read(int lineCount, int planes, bool forward, uint8_t* target, int64_t targetStride, int64_t skip,
                    int64_t take);

    std::unique_ptr<CFile_Mapping> m_mapping;
    bool m_report = true;
    SRipJobInfo m_jobInfo;
    int m_curColorIndex = 0;
    int m_curLineIndex = 0;
    std::unique_ptr<std::vector<std::wstring>> m_extensions;
    // The segments of a scattered read and the scratch that takes the bytes it passes over; kept from
    // read to read.
    std::vector<struct iovec> m_segments;
    std::vector<uint8_t> m_skipped;
};
