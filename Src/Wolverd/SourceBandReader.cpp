/*
 * Runs the thread that reads the copy region of a job's raster file in bands and repeats it across
 * and down the print with blank intervals, from the top row down or the bottom row up. Create
 * checks the layout, opens the file, seeks to the first row and starts the thread; OneLoop then
 * walks a state machine that takes an empty band from the output pool, fills it, numbers it and
 * pushes it back for the next stage. The position lives in three counters that every band carries
 * on from: the next file row, the blank rows due before it and the copies left in Y. Regions that
 * start on a byte boundary are read straight into the band, others go through a buffer and a bit
 * copy. The job's first band may be read in pieces by several readers at once.
 */
#include "SourceBandReader.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <filesystem>

#include "BufferFaultIn.h"
#include "CBandBudget.h"
#include "CBitOperator.h"
#include "CCustomBoostLog.h"
#include "CFirstBandHold.h"
#include "FirstBandParts.h"
#include "CRipParserPlug_Base.h"
#include "CSerialize_DPOption.h"
#include "GC_Helper.h"
#include "RipPlug_Factory.h"
#include "CTiberonClock.h"
#include "CM_Helper.h"
#include "CPrintDataStream.h"
#include "EBrannochId.h"
#include "FileHelper.h"

namespace
{
// Longest single wait on the output pool. An empty_pop that times out is tried again by the same
// state of OneLoop, while a full_push that times out ends the stage.
constexpr uint32_t kPoolWait_ms = 100;
constexpr int kFaultInParts = 4;
// Pause between two tries for rows that the file does not hold yet.
constexpr uint32_t kFileWait_ms = 100;
constexpr uint32_t kExitWait_ms = 5000;
// Every band of the chain: lines aligned to 16 bits.
constexpr int kLineAlignBytes = 2;

// Rounds a line up to whole 16-bit units: 100 pixels of 1 bit are 100 bits, (100 + 15) / 16 = 7
// units, so 14 bytes. Works in 64 bits, so that Layout_Check can measure a line before it is known
// to fit an int.
int64_t AlignedLineBytes(int64_t width, int64_t bitsPerPixel)
{
    const int64_t bits = width * bitsPerPixel;
    return (bits + kLineAlignBytes * 8 - 1) / (kLineAlignBytes * 8) * kLineAlignBytes;
}
} // namespace

// Gives the reader back through the factory that made it; it is deleted here only when the factory
// reports failure, since nobody else would free it then.
void SourceBandReader::SPlugRelease::operator()(CRipParserPlug_Base* plug) const
{
    if (!RipPlug_Factory::Plug_Release(plug))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: the raster file does not close";
        delete plug;
    }
}

SourceBandReader::SourceBandReader() = default;

// The thread uses the members freed below, so it must have ended first: after the logged timeout
// the second wait has no limit.
SourceBandReader::~SourceBandReader()
{
    KLOG_SCOPE();
    Stop();
    if (!Wait_Exit(kExitWait_ms))
    {
        KLOG(Error) << "failure: \"" << ThreadName() << "\" still runs after " << kExitWait_ms << " ms";
        Wait_Exit(CTiberonClock::Infinite);
    }
    // A band taken from the pool and not pushed belongs to this stage.
    delete m_curBand;
    m_curBand = nullptr;
    // The flags are set by Init_Param right after the matching Job_Begin, so a Create that failed
    // earlier ends nothing it did not begin.
    if (m_budgetOpen)
        CBandBudget::Road().Job_End();
    if (m_holdOpen)
        CFirstBandHold::Road().Job_End();
}

void SourceBandReader::Stop()
{
    // The stop request comes before the wake: the held thread tests IsStop when it wakes, and
    // woken first it could find no request and go on waiting.
    CustomThreadBase::Stop();
    // A reader held before its second band looks at its stop at once.
    CFirstBandHold::Road().Wake();
}

// Refuses while a thread exists, because Init_Param replaces the parameters and the file reader
// that a running thread works with. The thread starts last, when everything it reads is set.
bool SourceBandReader::Create(const SInParam& param)
{
    KLOG_SCOPE();
    if (joinable() || !Init_Param(param))
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!Start("SourceBandReader"))
    {
        KLOG(Error) << "failure: the thread does not start";
        return false;
    }
    return true;
}

// The order matters: the job information gives the image size that Layout_Check tests against, and
// the figures derived below rely on a checked layout to stay in range.
bool SourceBandReader::Init_Param(const SInParam& param)
{
    KLOG_SCOPE();
    m_param = param;
    if (m_param.bandLineCount < 1)
    {
        KLOG(Error) << "failure: bandLineCount " << m_param.bandLineCount;
        return false;
    }
    if (!Init_JobInfo() || !Layout_Check())
        return false;
    const SCopyRegionConfig_Pixel& layout = m_param.copyRegion;
    // Mirroring and print direction 2 each turn the reading order round, so both together cancel
    // out: forward for neither or both, backward for just one of them.
    m_isForward = (m_param.mirror_Y == (m_param.yPrintDirection == 2));
    m_layoutEmpty = layout.copyCount_X == 0 || layout.copyCount_Y == 0 || layout.regionWidth == 0 ||
                    layout.regionHeight == 0;
    // With a region of 50 rows from row 100, a forward job starts at row 100 and a backward one at
    // row 149.
    m_curLineIndex = m_isForward ? layout.regionStart_Y : layout.regionStart_Y + layout.regionHeight - 1;
    // An empty layout reads nothing, and its first row may lie past the image.
    if (!m_layoutEmpty && !Seek(m_curLineIndex))
        return false;
    m_blankLineCount = 0;
    // Intervals lie only between copies: 3 copies of 1000 pixels with an interval of 20 print 3000
    // + 2 * 20 = 3040 pixels. Layout_Check has made sure that the result fits an int.
    m_printWidth = m_layoutEmpty ? 0
                                 : layout.copyCount_X * layout.regionWidth +
                                       (layout.copyCount_X - 1) * layout.copyInterval_X;
    // Values for the direct read, which needs a first pixel on a byte boundary. With 2 bits per
    // pixel, a start at pixel 8 is bit 16, so 2 bytes of each file line are skipped; a start at
    // pixel 6 is bit 12 and takes the buffered way. A width of 101 pixels is 202 bits: 26 bytes
    // are taken, and the mask 0xC0 keeps the 2 bits of the last byte that belong to the region.
    const int64_t startBit = int64_t(layout.regionStart_X) * m_jobInfo.BitsPerPixel;
    const int64_t regionBits = int64_t(layout.regionWidth) * m_jobInfo.BitsPerPixel;
    m_direct = !m_layoutEmpty && startBit % 8 == 0;
    m_directSkip = startBit / 8;
    m_directTake = (regionBits + 7) / 8;
    m_directLastMask = regionBits % 8 == 0 ? 0xFF : uint8_t(0xFF << (8 - regionBits % 8));
    if (!Create_OutputProcessor())
        return false;
    // The road's budget counts in this job's source bands (a refused setting keeps the default).
    if (!m_budgetOpen)
    {
        const int64_t bandBytes =
            AlignedLineBytes(m_printWidth, m_jobInfo.BitsPerPixel) * m_jobInfo.ColorCount * m_param.bandLineCount;
        CBandBudget::Road().Job_Begin(bandBytes, GC_Helper::DPOption().Common().RoadBudget_SourceBands());
        m_budgetOpen = true;
    }
    if (!m_holdOpen)
    {
        CFirstBandHold::Road().Job_Begin();
        m_holdOpen = true;
    }
    // The first band's parts run on workers made now, before any band's memory is faulted in.
    FirstBandParts::Workers_Start();
    return true;
}

bool SourceBandReader::Init_JobInfo()
{
    KLOG_SCOPE();
    m_ripPlug.reset(RipPlug_Factory::Plug_Create(m_param.jobFilePath, true));
    if (!m_ripPlug)
    {
        KLOG(Error) << "failure: no reader accepts the raster file";
        return false;
    }
    m_jobInfo = m_ripPlug->JobInfo();
    return true;
}

// Accepts a layout only if the region lies inside the image and the sizes derived from it fit an
// int. The sums run in 64 bits, so the checks themselves do not overflow. A zero size or copy
// count passes as an empty job, which makes no bands.
bool SourceBandReader::Layout_Check() const
{
    KLOG_SCOPE();
    const SCopyRegionConfig_Pixel& l = m_param.copyRegion;
    const int64_t startX = l.regionStart_X, startY = l.regionStart_Y;
    const int64_t width = l.regionWidth, height = l.regionHeight;
    if (startX < 0 || startY < 0 || width < 0 || height < 0 || startX + width > m_jobInfo.Width ||
        startY + height > m_jobInfo.Height)
    {
        KLOG(Error) << "failure: region " << width << " x " << height << " from (" << startX << ", " << startY
                    << ") outside the image of " << m_jobInfo.Width << " x " << m_jobInfo.Height;
        return false;
    }
    if (l.copyCount_X < 0 || l.copyCount_Y < 0 || l.copyInterval_X < 0 || l.copyInterval_Y < 0)
    {
        KLOG(Error) << "failure: copies " << l.copyCount_X << " x " << l.copyCount_Y << ", intervals "
                    << l.copyInterval_X << " x " << l.copyInterval_Y;
        return false;
    }
    if (l.copyCount_X == 0 || l.copyCount_Y == 0 || width == 0 || height == 0)
        return true;
    const int64_t printWidth = int64_t(l.copyCount_X) * width + int64_t(l.copyCount_X - 1) * l.copyInterval_X;
    if (printWidth > INT_MAX)
    {
        KLOG(Error) << "failure: printed width " << printWidth << " does not fit an int";
        return false;
    }
    // The copy interval in Y widens each copy; the highest band is bounded by the whole printed height.
    const int64_t printHeight = int64_t(l.copyCount_Y) * height + int64_t(l.copyCount_Y - 1) * l.copyInterval_Y;
    const int64_t rows = std::min<int64_t>(m_param.bandLineCount, printHeight);
    const int64_t bandBytes = AlignedLineBytes(printWidth, m_jobInfo.BitsPerPixel) * m_jobInfo.ColorCount * rows;
    // The buffered read fetches whole file lines, however narrow the region, so its size is
    // bounded apart from that of the band.
    const int64_t readBytes = int64_t(m_jobInfo.BytesPerLine) * m_jobInfo.ColorCount * std::min(rows, height);
    if (bandBytes > INT_MAX || readBytes > INT_MAX || printHeight > INT_MAX)
    {
        KLOG(Error) << "failure: a band of " << rows << " rows takes " << bandBytes << " bytes (" << readBytes
                    << " read); printed height " << printHeight;
        return false;
    }
    return true;
}

bool SourceBandReader::Create_OutputProcessor()
{
    KLOG_SCOPE();
    m_outputProcessor = std::make_unique<CBandDataQueueBuffer>();
    if (!m_outputProcessor->Create_Growing("SourceBandReader", kPoolBandCount))
    {
        KLOG(Error) << "failure: output pool";
        m_outputProcessor.reset();
        return false;
    }
    return true;
}

bool SourceBandReader::Seek(int line)
{
    KLOG_SCOPE();
    if (!m_ripPlug->CurLineIndex(line))
    {
        KLOG(Error) << "failure: row " << line;
        return false;
    }
    return true;
}

bool SourceBandReader::Prepare()
{
    KLOG_SCOPE();
    const bool prepared = CustomThreadBase::Prepare();
    if (!prepared)
        KLOG(Error) << "failure";
    m_processState = 1;
    return prepared;
}

void SourceBandReader::Finally()
{
    CustomThreadBase::Finally();
}

// Rows still due for the current copy, with the blank rows in front of it. For 50 rows from row
// 100: at row 120 with no blanks, 30 are left; at the start of a later copy with 10 blanks, 60.
int SourceBandReader::RestLineCount_CurCopy_Forward() const
{
    const SCopyRegionConfig_Pixel& l = m_param.copyRegion;
    return m_blankLineCount + l.regionStart_Y + l.regionHeight - m_curLineIndex;
}

// The same count for reading upwards: m_curLineIndex is the next row to read, so at row 149 of a
// region from row 100 all 50 rows are left, hence the + 1.
int SourceBandReader::RestLineCount_CurCopy_Backward() const
{
    return m_curLineIndex + m_blankLineCount - m_param.copyRegion.regionStart_Y + 1;
}

// Rows of the next band: what is left of this copy and of all later ones, at most bandLineCount.
// With bandLineCount 64, rest 30, height 50 and interval 10, two copies left give 30 + 60 = 90, so
// 64 rows; one copy left gives a last band of 30. A band may thus span several copies.
int SourceBandReader::RestLineCount_CurBand(int rest) const
{
    const SCopyRegionConfig_Pixel& l = m_param.copyRegion;
    const int64_t left = int64_t(rest) + (int64_t(l.regionHeight) + l.copyInterval_Y) * (m_copyRestCount - 1);
    return static_cast<int>(std::min<int64_t>(m_param.bandLineCount, left));
}

// Buffered way: copies the region's bits out of each source line to the place of every copy in X.
// rowOffset counts image rows, and each row is colorCount lines. Pixels between the copies are not
// written and keep the zeros the band was made with. The source must hold srcLines lines of
// srcBytesPerLine bytes.
bool SourceBandReader::AC_Assign_2_BandData(const uint8_t* source, int64_t srcBytesPerLine, int64_t srcLines,
                                            const SCopyRegionConfig_Pixel& layout, int colorCount,
                                            int64_t rowOffset, CBandData& band)
{
    KLOG_SCOPE();
    const int64_t dstBytesPerLine = band.BytesPerLine();
    const int64_t firstLine = rowOffset * colorCount;
    if (firstLine < 0 || firstLine + srcLines > band.Height())
    {
        KLOG(Error) << "failure: " << srcLines << " lines from line " << firstLine << " of a band of "
                    << band.Height();
        return false;
    }
    const int64_t bpp = band.BitsPerPixel();
    // With 2 bits per pixel, a region of 101 pixels from pixel 6 and an interval of 20, 202 bits
    // are taken from bit 12 on, and copy k lands at bit k * 242.
    const int64_t srcBit = bpp * layout.regionStart_X;
    const int64_t bits = bpp * layout.regionWidth;
    const int64_t step = bpp * (int64_t(layout.regionWidth) + layout.copyInterval_X);
    const uint8_t* from = source;
    uint8_t* to = band.m_buffer + firstLine * dstBytesPerLine;
    for (int64_t line = 0; line < srcLines; ++line, from += srcBytesPerLine, to += dstBytesPerLine)
    {
        for (int k = 0; k < layout.copyCount_X; ++k)
        {
            if (!CBitOperator::BitCopy(from, srcBit, to, k * step, bits, dstBytesPerLine))
            {
                KLOG(Error) << "failure: line " << line << " copy " << k;
                return false;
            }
        }
    }
    return true;
}

// Gives m_curBand the geometry for this many rows. The filling steps rely on it: they write image
// and blank rows but leave the gaps between copies alone, so those must be zero on return.
bool SourceBandReader::Band_Prepare(int rows)
{
    KLOG_SCOPE();
    const int height = rows * m_jobInfo.ColorCount;
    CBandData& band = *m_curBand;
    // A pooled band of this geometry is all zero but for the copies of its rows, which every row
    // overwrites (blank rows are cleared where they fall): it needs no new zero fill.
    if (band.Width() == m_printWidth && band.Height() == height && band.BitsPerPixel() == m_jobInfo.BitsPerPixel &&
        band.AlignBytesPerLine() == kLineAlignBytes &&
        band.BytesPerLine() == AlignedLineBytes(m_printWidth, m_jobInfo.BitsPerPixel) &&
        band.m_validLen == int64_t(height) * band.BytesPerLine())
        return true;
    // Read straight in, one copy covers the line but for its last bytes: those are cleared as each line
    // is read (every other byte is read over or lies in a blank row, which is cleared where it falls).
    const bool readOver = m_direct && m_param.copyRegion.copyCount_X == 1;
    // A capacity that changes in the call below tells newly allocated memory from a buffer the
    // pooled band already had; only the former is worth faulting in.
    const int oldCapacity = band.buffer_capacity_get();
    if (!(readOver ? band.Create_Uncleared(m_printWidth, height, m_jobInfo.BitsPerPixel, kLineAlignBytes)
                   : band.Create(m_printWidth, height, m_jobInfo.BitsPerPixel, kLineAlignBytes)))
    {
        KLOG(Error) << "failure: band of " << rows << " rows";
        return false;
    }
    // Fresh memory (a band's first use) is faulted in on several threads before the read fills it:
    // the job's first source band is on the first band's way, and one thread alone takes 1-1.5 ms a MB
    // of it on a virtual machine.
    // The job's first band is read in pieces on as many threads, which fault its rows in as they go.
    if (readOver && m_bandIndex != 0 && band.buffer_capacity_get() != oldCapacity)
        FirstBandParts::Buffer_FaultIn(band, kFaultInParts);
    return true;
}

// Reads n rows into the band from row rowOffset on, skipping m_directSkip bytes of each file line
// and taking m_directTake. The counters stay untouched, so after a false the forward caller can
// ask for the same rows again.
bool SourceBandReader::Rows_Read_Direct(int n, bool forward, int rowOffset)
{
    CBandData& band = *m_curBand;
    const int64_t bpl = band.BytesPerLine();
    const int64_t firstLine = int64_t(rowOffset) * m_jobInfo.ColorCount;
    const int64_t lines = int64_t(n) * m_jobInfo.ColorCount;
    if (firstLine < 0 || firstLine + lines > band.Height() || m_directTake > bpl)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: " << lines << " lines from line " << firstLine << " of a band of " << band.Height();
        return false;
    }
    uint8_t* rows = band.m_buffer + firstLine * bpl;
    // Room from the first target line to the end of the band's valid bytes, handed on as the limit
    // of the read.
    const int64_t bytes = int64_t(band.m_validLen) - firstLine * bpl;
    // The first band in pieces; a forward read whose rows are not all in the file yet is tried whole,
    // so that it waits as it always did.
    const int parts = m_bandIndex == 0 ? std::min(kFirstBandReadParts, n) : 1;
    // The split needs at least two rows, since the number of pieces is capped at n. A backward
    // read is split without the probe for rows still to come.
    if (parts > 1 && (!forward || m_ripPlug->AC_BandData_Read_Forward_try(n)))
        return Rows_Read_Parts(n, forward, parts, rows, bytes);
    if (!m_ripPlug->AC_Lines_Read(n, forward, rows, bytes, bpl, m_directSkip, m_directTake))
        return false;
    // One band may take several reads when it spans copies; the highest thread count of them is
    // kept.
    if (m_bandIndex == 0)
        m_firstBandThreads = std::max(m_firstBandThreads, 1);
    return Lines_Finish(rows, lines);
}

// Turns lines that hold just the raw bytes of the first copy into finished ones. It reads members
// but changes only the given lines, so the pieces of the first band can run it at the same time on
// their own rows.
bool SourceBandReader::Lines_Finish(uint8_t* rows, int64_t lines) const
{
    const int64_t bpl = m_curBand->BytesPerLine();
    const SCopyRegionConfig_Pixel& layout = m_param.copyRegion;
    const int64_t bpp = m_jobInfo.BitsPerPixel;
    const int64_t bits = bpp * layout.regionWidth;
    const int64_t step = bpp * (int64_t(layout.regionWidth) + layout.copyInterval_X);
    // One copy leaves the line's last bytes unread: cleared here, by the thread that reads the line, so
    // that a fresh band's memory is touched first by its piece's thread.
    const int64_t rest = layout.copyCount_X == 1 ? bpl - m_directTake : 0;
    for (int64_t line = 0; line < lines; ++line)
    {
        uint8_t* row = rows + line * bpl;
        // Drops the pixels right of the region that share its last byte. This must come before the
        // other copies are made: with 202 bits and no interval, copy 1 begins at bit 202, inside
        // byte 25, and masking that byte later would wipe the copy's first 6 bits.
        row[m_directTake - 1] &= m_directLastMask;
        if (rest > 0)
            std::memset(row + m_directTake, 0, size_t(rest));
        for (int k = 1; k < layout.copyCount_X; ++k)
        {
            if (!CBitOperator::BitCopy(row, 0, row, k * step, bits, bpl))
            {
                KLOG_SCOPE();
                KLOG(Error) << "failure: line " << line << " copy " << k;
                return false;
            }
        }
    }
    return true;
}

// Reads n rows as parts pieces side by side, each with a file reader of its own because a reader
// has a single row position. No piece is empty, as parts is at most n: 10 rows in 4 pieces begin
// at 0, 2, 5 and 7. Read backward from row 149, these pieces seek to rows 149, 147, 144 and 142.
bool SourceBandReader::Rows_Read_Parts(int n, bool forward, int parts, uint8_t* rows, int64_t bytes)
{
    KLOG_SCOPE();
    // Taken before the pieces run, as the last one moves this reader; every piece's first row is
    // counted from here.
    const int start = m_ripPlug->CurLineIndex();
    const int64_t bpl = m_curBand->BytesPerLine();
    const int64_t rowBytes = bpl * m_jobInfo.ColorCount;
    if (int(m_partPlugs.size()) < parts - 1)
        m_partPlugs.resize(size_t(parts - 1));
    // Piece p: rows first(p) ... first(p + 1) - 1 of the read, file rows start +- first(p) on.
    const auto first = [&](int p) { return int(int64_t(n) * p / parts); };
    const auto piece = [&](CRipParserPlug_Base& plug, int p) {
        const int from = first(p);
        const int count = first(p + 1) - from;
        uint8_t* target = rows + from * rowBytes;
        // From user space, before the read: a fault inside the read's copy waits on the process's memory
        // map behind every thread that maps memory meanwhile (the road's stages start then).
        Bytes_FaultIn(target, std::min<int64_t>(int64_t(count) * rowBytes, bytes - from * rowBytes));
        return plug.CurLineIndex(forward ? start + from : start - from) &&
               plug.AC_Lines_Read(count, forward, target, bytes - from * rowBytes, bpl, m_directSkip, m_directTake) &&
               Lines_Finish(target, int64_t(count) * m_jobInfo.ColorCount);
    };
    // Opened here: a reader's opening reads the settings, which are this thread's to read.
    for (auto& plug : m_partPlugs)
        if (!plug)
        {
            plug.reset(RipPlug_Factory::Plug_Create(m_param.jobFilePath, true));
            if (!plug)
            {
                KLOG(Error) << "failure: the file does not open for a piece of the first band";
                m_partPlugs.clear();
                return false;
            }
        }
    // The last piece on this stage's own reader, which so ends where the whole read ends.
    const bool ok = FirstBandParts::Run(
        parts, [&](int p) { return piece(p + 1 < parts ? *m_partPlugs[size_t(p)] : *m_ripPlug, p); });
    if (!ok)
    {
        KLOG(Error) << "failure: " << n << " rows from row " << start << " in " << parts << " pieces";
        // Any piece may have failed while the last one moved the stage's reader on, so it is set
        // back to where m_curLineIndex still points and a repeated read begins at the right row.
        Seek(start);
        return false;
    }
    m_firstBandThreads = std::max(m_firstBandThreads, parts);
    return true;
}

// Needed for every blank row: a reused band still holds old image rows there, and a band made by
// Create_Uncleared holds anything.
void SourceBandReader::BlankRows_Clear(int rowOffset, int rows)
{
    const int64_t rowBytes = int64_t(m_curBand->BytesPerLine()) * m_jobInfo.ColorCount;
    std::memset(m_curBand->m_buffer + rowOffset * rowBytes, 0, static_cast<size_t>(rows * rowBytes));
}

// Sets the two counters that states 7 and 8 count down across calls of OneLoop: rows left in the
// current copy, blanks included, and rows left to fill in this band.
bool SourceBandReader::OneBand_Forward_InitParam()
{
    KLOG_SCOPE();
    m_copyRestLineCount = RestLineCount_CurCopy_Forward();
    m_bandRestLineCount = RestLineCount_CurBand(m_copyRestLineCount);
    return Band_Prepare(m_bandRestLineCount);
}

// Decides the next step for the band: done, blank rows or image rows. After clearing blanks it
// stays in state 7 and is asked again, since the band may be full or the copy's rows may now be
// due. The blanks leave all three counters, because the copy's count includes them.
void SourceBandReader::OneBand_Forward_Judge()
{
    if (m_bandRestLineCount <= 0)
    {
        m_processState = 9;
        return;
    }
    if (m_blankLineCount >= 1)
    {
        const int d = std::min(m_bandRestLineCount, m_blankLineCount);
        BlankRows_Clear(BandRowCount() - m_bandRestLineCount, d);
        m_blankLineCount -= d;
        m_bandRestLineCount -= d;
        m_copyRestLineCount -= d;
        return;
    }
    m_processState = 8;
}

// Goes on to the next copy in Y: the interval becomes the blank rows due and the reader returns to
// the region's first row in reading order. After the last copy there is no seek and no interval,
// so the print does not end in blank rows.
bool SourceBandReader::Copy_Finished()
{
    KLOG_SCOPE();
    const SCopyRegionConfig_Pixel& l = m_param.copyRegion;
    --m_copyRestCount;
    if (m_copyRestCount < 1)
        return true;
    m_blankLineCount = l.copyInterval_Y;
    m_curLineIndex = m_isForward ? l.regionStart_Y : l.regionStart_Y + l.regionHeight - 1;
    return Seek(m_curLineIndex);
}

// Reads one run of rows, limited by the end of the copy or of the band: 1 when read, 0 to try
// again, -1 on failure. Example: 20 rows left in the copy and 64 in the band read 20; after an
// interval of 10 the next run has 34 left to fill.
int SourceBandReader::OneBand_Forward_Read()
{
    KLOG_SCOPE();
    // State 7 has used up the blank rows by now, so m_copyRestLineCount counts image rows only.
    const int n = std::min(m_copyRestLineCount, m_bandRestLineCount);
    const int rowOffset = BandRowCount() - m_bandRestLineCount;
    if (m_direct ? !Rows_Read_Direct(n, true, rowOffset) : !m_ripPlug->AC_BandData_Read_Forward(n, m_readBuffer))
    {
        if (!FileWait_Go_On())
            return -1;
        KLOG(Error) << "Wait Rip File Data...";
        WaitStop(kFileWait_ms);
        return 0;
    }
    // Rows arrived, so the next wait starts a new period.
    m_fileWaitSince_ms = -1;
    m_curLineIndex += n;
    if (n == m_copyRestLineCount)
    {
        if (!Copy_Finished())
            return -1;
        if (m_copyRestCount >= 1)
            m_copyRestLineCount = m_param.copyRegion.copyInterval_Y + m_param.copyRegion.regionHeight;
    }
    else
    {
        m_copyRestLineCount -= n;
    }
    const int64_t lines = int64_t(n) * m_jobInfo.ColorCount;
    if (!m_direct && !AC_Assign_2_BandData(m_readBuffer.m_buffer, m_jobInfo.BytesPerLine, lines, m_param.copyRegion,
                                           m_jobInfo.ColorCount, rowOffset, *m_curBand))
    {
        KLOG(Error) << "failure";
        return -1;
    }
    m_bandRestLineCount -= n;
    return 1;
}

// Tells whether to keep waiting for a file that is still being written. The limit runs from the
// last change of the file's size, not from the first failed read, so a file that keeps growing is
// waited for however long it takes. A size that cannot be read counts as -1, a value like any
// other. At the limit the print is cancelled by message.
bool SourceBandReader::FileWait_Go_On()
{
    KLOG_SCOPE();
    std::error_code error;
    const auto size = std::filesystem::file_size(FileHelper::fs_path(m_param.jobFilePath), error);
    const int64_t held = error ? -1 : int64_t(size);
    const int64_t now = CTiberonClock::Now_ms();
    if (m_fileWaitSince_ms < 0 || held != m_fileWaitSize)
    {
        m_fileWaitSince_ms = now;
        m_fileWaitSize = held;
        return true;
    }
    if (now - m_fileWaitSince_ms < int64_t(PrintDataStream_ReadTimeout_ms))
        return true;
    KLOG(Error) << "failure: the job's file " << FileHelper::native_path_get(m_param.jobFilePath) << " has held "
                << held << " bytes for " << PrintDataStream_ReadTimeout_ms
                << " ms without the rows from row " << m_curLineIndex << "; the print is cancelled";
    if (!CM_Helper::post_message(EBrannochId::Print_Cancel, nullptr, 0))
        KLOG(Error) << "failure: message Print_Cancel refused";
    return false;
}

// Fills a whole band in one call, reading upwards, so that the lowest file row comes first. Unlike
// the forward way it does not wait for rows: a read that fails ends the stage. Example with 64
// rows per band, two copies of rows 100 to 149 and an interval of 10: rows 149 to 100, 10 blank
// rows, then 149 to 146; the next band goes on at row 145.
bool SourceBandReader::OneBand_Backward_Begin()
{
    KLOG_SCOPE();
    int rest = RestLineCount_CurCopy_Backward();
    int c = RestLineCount_CurBand(rest);
    if (!Band_Prepare(c))
        return false;
    const int rows = c;
    // A stop leaves the band part filled and still returns true; OneLoop then keeps it from being
    // pushed.
    while (c >= 1 && !IsStop())
    {
        if (m_blankLineCount >= 1)
        {
            const int d = std::min(c, m_blankLineCount);
            BlankRows_Clear(rows - c, d);
            m_blankLineCount -= d;
            c -= d;
            rest -= d;
            continue;
        }
        const int n = std::min(c, rest);
        if (m_direct ? !Rows_Read_Direct(n, false, rows - c) : !m_ripPlug->AC_BandData_Read_Backward(n, m_readBand))
        {
            KLOG(Error) << "failure: " << n << " rows up from row " << m_curLineIndex;
            return false;
        }
        m_curLineIndex -= n;
        if (n == rest)
        {
            if (!Copy_Finished())
                return false;
            // After the last copy this value is not used: c was limited to the rows left in all
            // copies, so it reaches 0 in this same pass.
            rest = m_param.copyRegion.copyInterval_Y + m_param.copyRegion.regionHeight;
        }
        else
        {
            rest -= n;
        }
        if (!m_direct && !AC_Assign_2_BandData(m_readBand.m_buffer, m_readBand.BytesPerLine(), m_readBand.Height(),
                                               m_param.copyRegion, m_jobInfo.ColorCount, rows - c, *m_curBand))
        {
            KLOG(Error) << "failure";
            return false;
        }
        c -= n;
    }
    return true;
}

bool SourceBandReader::Process()
{
    KLOG_SCOPE();
    // Numbered before the push, because the consumer may take the band as soon as it is in the
    // pool.
    m_curBand->Index_Set(m_bandIndex++);
    if (!m_outputProcessor->full_push(m_curBand, kPoolWait_ms))
    {
        KLOG(Error) << "failure: band " << m_curBand->Index() << " not pushed";
        return false;
    }
    // The pool owns the band from here on. When the push fails the pointer stays set, and the
    // destructor frees the band.
    m_curBand = nullptr;
    // The first band's further readers are no more needed.
    m_partPlugs.clear();
    return true;
}

// Does one state per call. A forward band runs 3 to 7, then 7 and 8 in turn until it is full, then
// 9, 12 and 13; a backward band runs 3, 4 and 10 to 13. State 2 starts the next band or goes to
// 14. False ends the thread's work, after the last band as well as after a failure.
bool SourceBandReader::OneLoop()
{
    // The cases set the next state before the result is looked at, so the failing one is
    // remembered for the log.
    const int state = m_processState;
    bool ok = true;
    switch (m_processState)
    {
    case 1: // Initialize
        m_bandIndex = 0;
        // An empty layout has no copies left from the start, so state 2 goes straight to 14: no
        // band is pushed, but the job is still marked complete.
        m_copyRestCount = m_layoutEmpty ? 0 : m_param.copyRegion.copyCount_Y;
        m_processState = 2;
        break;
    case 2: // Judge_Input_Exist
        m_processState = m_copyRestCount > 0 ? 3 : 14;
        break;
    case 3: // Output_Get
        // Later bands wait until the first board band no longer needs the machine to itself (see
        // CFirstBandHold for what ends the hold and why it cannot deadlock).
        if (m_bandIndex >= 1 && CFirstBandHold::Road().Holding() &&
            !CFirstBandHold::Road().Wait([this] { return IsStop(); }))
            break;
        if (m_outputProcessor->empty_pop(m_curBand, kPoolWait_ms))
            m_processState = 4;
        break;
    case 4: // OneBand_Start
        m_processState = m_isForward ? 5 : 10;
        break;
    case 5: // OneBand_Forward_Begin
        m_processState = 6;
        break;
    case 6:
        ok = OneBand_Forward_InitParam();
        m_processState = 7;
        break;
    case 7:
        OneBand_Forward_Judge();
        break;
    case 8:
    {
        // A 0 means the rows are not in the file yet; the state stays 8 and the same read is tried
        // again.
        const int read = OneBand_Forward_Read();
        ok = read >= 0;
        if (read > 0)
            m_processState = 7;
        break;
    }
    case 9: // OneBand_Forward_End
        m_processState = 12;
        break;
    case 10:
        ok = OneBand_Backward_Begin();
        // A stop during the band leaves it unpushed.
        m_processState = IsStop() ? 10 : 11;
        break;
    case 11: // OneBand_Backward_End
        m_processState = 12;
        break;
    case 12: // OneBand_End
        m_processState = 13;
        break;
    case 13:
        ok = Process();
        m_processState = 2;
        break;
    case 14: // Last_Procedure
        // Set after the last band is pushed: SourceBandDispatcher ends its input once it sees this
        // flag and finds no more full bands, so an earlier flag could cut bands off.
        m_outputProcessor->complete_flag_set();
        Stop();
        return false;
    default:
        ok = false;
        break;
    }
    if (!ok)
    {
        KLOG_SCOPE();
        KLOG(Error) << "m_processState = " << state;
        Stop();
        return false;
    }
    return true;
}
