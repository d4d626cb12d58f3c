/*
 * Turns the header of each supported raster format into the common job record. ReadFileHeaderInfo
 * first compares the file's magic and goes on only on a match; the second step then hands
 * Header_Parse the reader's own m_header and a lambda that maps its fields to the record. Two
 * shared helpers do that mapping for the 84-byte and the 48-byte layouts, while the 90-byte format
 * maps its fields itself. The image kept in m_header is what FileHeaderInfo_Get copies out later.
 */
#include "CRipParser_Formats.h"

#include "CCustomBoostLog.h"
#include "RipFormatRules.h"

namespace
{
void JobInfo_From_84(const SRipFileHeadInfo_84& h, SRipJobInfo& j)
{
    j.Width = h.Width;
    j.Height = h.Height;
    j.ColorCount = h.ColorCount;
    j.BitsPerPixel = h.BitsPerPixel;
    j.XResolution = h.XResolution;
    j.YResolution = h.YResolution;
    j.BytesPerLine = h.BytesPerLine;
    j.PrintDirection = h.PrintDirection;
    j.PassNum = h.PassNum;
    j.HeaderByte53 = h.HeaderByte53;
    j.HeaderInfoSize = RipHeaderSize_84;
}

// The 48-byte layouts share the first 36 bytes but for the bits per pixel.
template <class THeader> void JobInfo_From_48(const THeader& h, int32_t bitsPerPixel, int32_t passNum, SRipJobInfo& j)
{
    j.XResolution = h.XResolution;
    j.YResolution = h.YResolution;
    j.BytesPerLine = h.BytesPerLine;
    j.Height = h.Height;
    j.Width = h.Width;
    j.ColorCount = h.ColorCount;
    // Both values come from the caller because they are not always the stated ones: 0x18022502
    // passes corrected bits, and only 0x6D626F71 takes its pass number from the header.
    j.BitsPerPixel = bitsPerPixel;
    j.PassNum = passNum;
    // This and the print direction are fixed here, so they are the same for each file with a
    // 48-byte header.
    j.HeaderByte53 = 0;
    j.PrintDirection = 3;
    j.HeaderInfoSize = RipHeaderSize_48;
}
} // namespace

// ---- QH and QOVA (84 bytes) ----

bool CRipParser_QH_1::ReadFileHeaderInfo()
{
    KLOG_SCOPE();
    // A foreign magic ends the test before Failure_Report, so trying this reader on another format
    // stays silent. Once the magic matches, a refused header is logged twice: as the job record by
    // the inner call, then as the header here.
    return Magic_Check(RipFileHeadType()) == EMagicCheck::Match &&
           Failure_Report(ReadFileHeaderInfo_KRWE_1(), "QH header");
}

bool CRipParser_QH_1::ReadFileHeaderInfo_KRWE_1()
{
    KLOG_SCOPE();
    // The lambda runs inside Header_Parse after the bytes have been read into m_header, so it sees
    // the file's fields and not the initial ones.
    return Failure_Report(
        Header_Parse(&m_header, sizeof m_header, [this](SRipJobInfo& j) { JobInfo_From_84(m_header, j); }),
        "QH job record");
}

bool CRipParser_QH_1::FileHeaderInfo_Get(ExpandBuffer& out)
{
    return HeaderImage_Copy(out, &m_header, sizeof m_header);
}

bool CRipParser_QOVA_1::ReadFileHeaderInfo()
{
    KLOG_SCOPE();
    return Magic_Check(RipFileHeadType()) == EMagicCheck::Match &&
           Failure_Report(ReadFileHeaderInfo_QOVA(), "QOVA header");
}

bool CRipParser_QOVA_1::ReadFileHeaderInfo_QOVA()
{
    KLOG_SCOPE();
    return Failure_Report(
        Header_Parse(&m_header, sizeof m_header, [this](SRipJobInfo& j) { JobInfo_From_84(m_header, j); }),
        "QOVA job record");
}

bool CRipParser_QOVA_1::FileHeaderInfo_Get(ExpandBuffer& out)
{
    return HeaderImage_Copy(out, &m_header, sizeof m_header);
}

// ---- Mervok layout (48 bytes) under 0x5555, 0xFFFF and 0 ----

bool CRipParser_0x00005555_1::ReadFileHeaderInfo()
{
    KLOG_SCOPE();
    return Magic_Check(RipFileHeadType()) == EMagicCheck::Match && ReadFileHeaderInfo_Mervok_1();
}

bool CRipParser_0x00005555_1::ReadFileHeaderInfo_Mervok_1()
{
    KLOG_SCOPE();
    return Header_Parse(&m_header, sizeof m_header,
                        [this](SRipJobInfo& j) { JobInfo_From_48(m_header, m_header.BitsPerPixel, 1, j); });
}

bool CRipParser_0x00005555_1::FileHeaderInfo_Get(ExpandBuffer& out)
{
    return HeaderImage_Copy(out, &m_header, sizeof m_header);
}

bool RipParser_0x0000FFFF::ReadFileHeaderInfo()
{
    KLOG_SCOPE();
    return Magic_Check(RipFileHeadType()) == EMagicCheck::Match && ReadFileHeaderInfo_Mervok_1();
}

bool RipParser_0x0000FFFF::ReadFileHeaderInfo_Mervok_1()
{
    KLOG_SCOPE();
    return Header_Parse(&m_header, sizeof m_header,
                        [this](SRipJobInfo& j) { JobInfo_From_48(m_header, m_header.BitsPerPixel, 1, j); });
}

bool RipParser_0x0000FFFF::FileHeaderInfo_Get(ExpandBuffer& out)
{
    return HeaderImage_Copy(out, &m_header, sizeof m_header);
}

bool CRipParser_0x00000000_1::ReadFileHeaderInfo()
{
    KLOG_SCOPE();
    return Magic_Check(RipFileHeadType()) == EMagicCheck::Match && ReadFileHeaderInfo_00_00_00_00();
}

bool CRipParser_0x00000000_1::ReadFileHeaderInfo_00_00_00_00()
{
    KLOG_SCOPE();
    return Header_Parse(&m_header, sizeof m_header,
                        [this](SRipJobInfo& j) { JobInfo_From_48(m_header, m_header.BitsPerPixel, 1, j); });
}

bool CRipParser_0x00000000_1::FileHeaderInfo_Get(ExpandBuffer& out)
{
    return HeaderImage_Copy(out, &m_header, sizeof m_header);
}

// ---- 0x6D626F71 (48 bytes) ----

bool CRipParser_0x6D626F71_1::ReadFileHeaderInfo()
{
    KLOG_SCOPE();
    return Magic_Check(RipFileHeadType()) == EMagicCheck::Match && ReadFileHeaderInfo_716F626D();
}

bool CRipParser_0x6D626F71_1::ReadFileHeaderInfo_716F626D()
{
    KLOG_SCOPE();
    // The system's own writer of this format stores the pass number at offset 36; other writers may
    // leave it 0, which means one pass.
    return Header_Parse(&m_header, sizeof m_header, [this](SRipJobInfo& j) {
        // Only the record gets the replacement: m_header keeps the stored 0 or negative number,
        // and FileHeaderInfo_Get copies that out.
        JobInfo_From_48(m_header, m_header.BitsPerPixel, m_header.PassNum > 0 ? m_header.PassNum : 1, j);
    });
}

bool CRipParser_0x6D626F71_1::FileHeaderInfo_Get(ExpandBuffer& out)
{
    return HeaderImage_Copy(out, &m_header, sizeof m_header);
}

// ---- 0x18022502 (48 bytes, bits per pixel corrected) ----

int32_t RipParser_0x18022502::BitsPerPixel_Correct(int32_t width, int32_t stated, int32_t bytesPerLine)
{
    // Both bounds are taken at the stated depth. If the minimum for 800 pixels at 2 bits is 200
    // bytes, a line of 100 bytes with 2 stated gives 1. Any other stated depth, or a mismatch in
    // the other direction, is returned as it stands.
    const int64_t minBytes = RipFormatRules::LineBytes_Min(width, stated);
    const int64_t maxBytes = RipFormatRules::LineBytes_Max(width, stated);
    if (bytesPerLine < minBytes && stated == 2)
        return 1;
    if (bytesPerLine > maxBytes && stated == 1)
        return 2;
    return stated;
}

bool RipParser_0x18022502::ReadFileHeaderInfo()
{
    KLOG_SCOPE();
    return Magic_Check(RipFileHeadType()) == EMagicCheck::Match && ReadFileHeaderInfo_18022502();
}

bool RipParser_0x18022502::ReadFileHeaderInfo_18022502()
{
    KLOG_SCOPE();
    return Header_Parse(&m_header, sizeof m_header, [this](SRipJobInfo& j) {
        // The correction goes into the job record alone; m_header still holds the stated depth.
        JobInfo_From_48(m_header, BitsPerPixel_Correct(m_header.Width, m_header.BitsPerPixel, m_header.BytesPerLine),
                        1, j);
    });
}

bool RipParser_0x18022502::FileHeaderInfo_Get(ExpandBuffer& out)
{
    return HeaderImage_Copy(out, &m_header, sizeof m_header);
}

// ---- 0x0004531B (90 bytes, always 4 colours at 2 bits) ----

bool CRipParser_0004531B_1::ReadFileHeaderInfo()
{
    KLOG_SCOPE();
    return Magic_Check(RipFileHeadType()) == EMagicCheck::Match && ReadFileHeaderInfo_0004531B();
}

bool CRipParser_0004531B_1::ReadFileHeaderInfo_0004531B()
{
    KLOG_SCOPE();
    return Header_Parse(&m_header, sizeof m_header, [this](SRipJobInfo& j) {
        // The image itself is overwritten here, so FileHeaderInfo_Get returns 4 colours and 2 bits
        // whatever the file holds in these two fields.
        m_header.ColorCount = 4;
        m_header.BitsPerPixel = 2;
        j.Width = m_header.Width;
        j.Height = m_header.Height;
        j.BitsPerPixel = 2;
        j.XResolution = m_header.XResolution;
        j.YResolution = m_header.YResolution;
        j.ColorCount = 4;
        j.BytesPerLine = m_header.BytesPerLine;
        j.PassNum = 1;
        j.HeaderByte53 = 0;
        j.PrintDirection = 3;
        j.HeaderInfoSize = RipHeaderSize_90;
    });
}

bool CRipParser_0004531B_1::FileHeaderInfo_Get(ExpandBuffer& out)
{
    return HeaderImage_Copy(out, &m_header, sizeof m_header);
}
