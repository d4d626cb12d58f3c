// Readers, factory and holder on tiny files written by the test itself.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <memory>
#include <vector>

#include "CAutoRipParser.h"
#include "CBandData.h"
#include "CRipParser_Factory.h"
#include "CRipParser_Formats.h"
#include "ExpandBuffer.h"
#include "FileHelper.h"
#include "Ostraval.h"
#include "RasterTestFile.h"

using namespace rastertest;

namespace
{
struct ReaderDeleter
{
    void operator()(CRipParser_Base* reader) const { CRipParser_Factory::RipParser_Release(reader); }
};
using ReaderPtr = std::unique_ptr<CRipParser_Base, ReaderDeleter>;

ReaderPtr Reader_Open(const std::wstring& path)
{
    return ReaderPtr(CRipParser_Factory::RipParser_Create(path));
}

// Row `row` of the band holds line `line`, plane `plane` of the file, zero behind the file's line.
void ExpectRow(const CBandData& band, int row, int line, int plane, int bytesPerLine)
{
    const uint8_t* data = band.m_buffer + int64_t(row) * band.BytesPerLine();
    for (int b = 0; b < band.BytesPerLine(); ++b)
    {
        const uint8_t expected = b < bytesPerLine ? BodyByte(line, plane, b) : 0;
        ASSERT_EQ(data[b], expected) << "row " << row << " line " << line << " plane " << plane << " byte " << b;
    }
}

struct SFormatCase
{
    const char* name;
    uint32_t magic;
    int headerSize;
    bool hasPassAndDirection; // QH and QOVA carry them in the header
};

void PrintTo(const SFormatCase& c, std::ostream* os)
{
    *os << c.name;
}

class RipFormatTest : public ::testing::TestWithParam<SFormatCase>
{
protected:
    SRasterShape Shape() const
    {
        SRasterShape shape;
        shape.magic = GetParam().magic;
        shape.width = 1001; // 2002 bits: 251 bytes, padded to 256 in the file and the band row
        shape.bitsPerPixel = 2;
        shape.bytesPerLine = 253;
        shape.colorCount = 4;
        shape.height = 6;
        shape.printDirection = 7;
        return shape;
    }
};
} // namespace

TEST_P(RipFormatTest, FactoryPicksTheFormatAndReadsTheRecord)
{
    const SRasterShape shape = Shape();
    ReaderPtr reader = Reader_Open(Raster_Write("job.prt", shape));
    ASSERT_TRUE(reader);
    EXPECT_EQ(uint32_t(reader->RipFileHeadType()), shape.magic);
    const SRipJobInfo& job = reader->JobInfo();
    EXPECT_EQ(job.Width, 1001);
    EXPECT_EQ(job.Height, 6);
    EXPECT_EQ(job.BitsPerPixel, 2);
    EXPECT_EQ(job.XResolution, 720);
    EXPECT_EQ(job.YResolution, 600);
    EXPECT_EQ(job.ColorCount, 4);
    EXPECT_EQ(job.BytesPerLine, 253);
    EXPECT_EQ(job.HeaderInfoSize, GetParam().headerSize);
    if (GetParam().hasPassAndDirection)
    {
        EXPECT_EQ(job.PassNum, 4);
        EXPECT_EQ(job.PrintDirection, 7);
        EXPECT_EQ(job.HeaderByte53, 0x5A);
    }
    else
    {
        EXPECT_EQ(job.PassNum, shape.magic == 0x6D626F71 ? 4 : 1);
        EXPECT_EQ(job.PrintDirection, 3);
        EXPECT_EQ(job.HeaderByte53, 0);
    }
    EXPECT_EQ(reader->CurLineIndex(), 0);
    EXPECT_EQ(reader->CurColorIndexInRipData(), 0);
    EXPECT_EQ(reader->RestLineCount(), 6);
    EXPECT_TRUE(reader->IsContentComplete());

    ExpandBuffer header;
    ASSERT_TRUE(reader->FileHeaderInfo_Get(header));
    EXPECT_EQ(header.m_validLen, GetParam().headerSize);
    const auto fileHeader = Header_Make(shape);
    EXPECT_EQ(std::vector<uint8_t>(header.m_buffer, header.m_buffer + header.m_validLen), fileHeader);
}

TEST_P(RipFormatTest, ForwardBackwardAndAllColourReads)
{
    const SRasterShape shape = Shape();
    ReaderPtr reader = Reader_Open(Raster_Write("job.prn", shape));
    ASSERT_TRUE(reader);
    CBandData band;

    // Each plane downwards, from line 0 each time; rows are 256 bytes, the 3 bytes behind 253 zero.
    for (int plane : {1, 3, 0, 2})
    {
        ASSERT_TRUE(reader->CurLineIndex(0));
        ASSERT_TRUE(reader->BandData_Read_Forward(plane, 6, band));
        ASSERT_EQ(band.Height(), 6);
        ASSERT_EQ(band.BytesPerLine(), 256);
        for (int row = 0; row < 6; ++row)
            ExpectRow(band, row, row, plane, 253);
        EXPECT_EQ(reader->CurLineIndex(), 5);
        EXPECT_EQ(reader->RestLineCount(), 1);
        EXPECT_EQ(reader->CurColorIndexInRipData(), plane);
    }
    // At the last line: 2 lines fail, 1 line gives the last line again.
    EXPECT_FALSE(reader->BandData_Read_Forward(2, 2, band));
    ASSERT_TRUE(reader->BandData_Read_Forward(2, 1, band));
    ExpectRow(band, 0, 5, 2, 253);

    // Upwards from the last line: the band holds the image upside down.
    ASSERT_TRUE(reader->CurLineIndex(5));
    ASSERT_TRUE(reader->BandData_Read_Backward(3, 6, band));
    for (int row = 0; row < 6; ++row)
        ExpectRow(band, row, 5 - row, 3, 253);
    EXPECT_EQ(reader->CurLineIndex(), 0);
    ASSERT_TRUE(reader->BandData_Read_Backward(3, 1, band));
    ExpectRow(band, 0, 0, 3, 253);

    // All colours: back to plane 0, then 2 lines + 4 lines downwards, then upwards.
    ASSERT_TRUE(reader->Seek_2_Color(0));
    ASSERT_TRUE(reader->AC_BandData_Read_Forward(2, band));
    ASSERT_EQ(band.Height(), 8);
    for (int row = 0; row < 8; ++row)
        ExpectRow(band, row, row / 4, row % 4, 253);
    ASSERT_TRUE(reader->AC_BandData_Read_Forward(4, band));
    for (int row = 0; row < 16; ++row)
        ExpectRow(band, row, 2 + row / 4, row % 4, 253);
    EXPECT_EQ(reader->CurLineIndex(), 5);
    ASSERT_TRUE(reader->AC_BandData_Read_Backward(3, band));
    for (int row = 0; row < 12; ++row)
        ExpectRow(band, row, 5 - row / 4, row % 4, 253);
    EXPECT_EQ(reader->CurLineIndex(), 2);

    // The byte-buffer read returns the lines exactly as they lie in the file.
    ExpandBuffer buffer;
    ASSERT_TRUE(reader->CurLineIndex(3));
    ASSERT_TRUE(reader->AC_BandData_Read_Forward_try(3));
    EXPECT_FALSE(reader->AC_BandData_Read_Forward_try(4));
    ASSERT_TRUE(reader->AC_BandData_Read_Forward(3, buffer));
    ASSERT_EQ(buffer.m_validLen, 3 * 4 * 253);
    for (int i = 0; i < buffer.m_validLen; ++i)
        ASSERT_EQ(buffer.m_buffer[i], BodyByte(3 + i / (4 * 253), (i / 253) % 4, i % 253)) << i;
    EXPECT_EQ(reader->CurLineIndex(), 5);
    EXPECT_FALSE(reader->AC_BandData_Read_Forward(2, buffer)); // past the job's lines
}

TEST_P(RipFormatTest, CompleteAtExactSizeNotOneByteShort)
{
    const SRasterShape shape = Shape();
    ReaderPtr full = Reader_Open(Raster_Write("full.prt", shape));
    ASSERT_TRUE(full);
    EXPECT_TRUE(full->IsContentComplete());
    EXPECT_EQ(full->ContentSize(), GetParam().headerSize + 6 * 4 * 253);

    // One byte short: still opens (a file that is still arriving), but the last plane cannot be read.
    ReaderPtr shorter = Reader_Open(Raster_Write("short.prt", shape, 1));
    ASSERT_TRUE(shorter);
    EXPECT_FALSE(shorter->IsContentComplete());
    CBandData band;
    EXPECT_TRUE(shorter->BandData_Read_Forward(3, 5, band));
    EXPECT_FALSE(shorter->BandData_Read_Forward(3, 1, band));
}

INSTANTIATE_TEST_SUITE_P(AllFactoryFormats, RipFormatTest,
                         ::testing::Values(SFormatCase{"QH", 0x4557524B, 84, true},
                                           SFormatCase{"QOVA", 0x41564F51, 84, true},
                                           SFormatCase{"M5555", 0x5555, 48, false},
                                           SFormatCase{"MFFFF", 0xFFFF, 48, false},
                                           SFormatCase{"M0000", 0x0, 48, false},
                                           SFormatCase{"qobm", 0x6D626F71, 48, false},
                                           SFormatCase{"F18022502", 0x18022502, 48, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RipParser, Format0004531BOnlyByItsOwnReader)
{
    SRasterShape shape;
    shape.magic = 0x0004531B;
    shape.width = 40;
    shape.bitsPerPixel = 2;
    shape.bytesPerLine = 10;
    shape.xResolution = 0xFFFF;
    shape.yResolution = 360;
    const std::wstring path = Raster_Write("f90.prt", shape);
    EXPECT_EQ(CRipParser_Factory::RipParser_Create(path), nullptr);

    CRipParser_0004531B_1 reader;
    ASSERT_TRUE(reader.Open(path));
    EXPECT_EQ(reader.JobInfo().ColorCount, 4);
    EXPECT_EQ(reader.JobInfo().BitsPerPixel, 2);
    EXPECT_EQ(reader.JobInfo().XResolution, -1);
    EXPECT_EQ(reader.JobInfo().YResolution, 360);
    EXPECT_EQ(reader.JobInfo().HeaderInfoSize, 90);
    EXPECT_EQ(reader.RipFileHeadInfo_0004531B().ColorCount, 4);
    EXPECT_EQ(reader.RipFileHeadInfo_0004531B().BitsPerPixel, 2);
    CBandData band;
    ASSERT_TRUE(reader.BandData_Read_Forward(2, 5, band));
    for (int row = 0; row < 5; ++row)
        ExpectRow(band, row, row, 2, 10);
}

TEST(RipParser, LineLengthBoundariesAndTheirRefusalLine)
{
    struct SCase
    {
        uint32_t magic;
        int width, bits, bytesPerLine;
        const char* refusal; // the one Error line of a refused header; null when it is taken
    } cases[] = {
        {0x4557524B, 1001, 2, 250, "bytesPerLine = 250,minBytes = 251,maxBytes = 256,"},
        {0x4557524B, 1001, 2, 251, nullptr},
        {0x4557524B, 1001, 2, 256, nullptr},
        {0x4557524B, 1001, 2, 257, "bytesPerLine = 257,minBytes = 251,maxBytes = 256,"},
        {0x4557524B, 1024, 2, 255, "bytesPerLine = 255,minBytes = 256,maxBytes = 256,"},
        {0x4557524B, 1024, 2, 256, nullptr},
        {0x4557524B, 1024, 2, 257, "bytesPerLine = 257,minBytes = 256,maxBytes = 256,"},
        {0x5555, 1000, 1, 125, nullptr},
        {0x5555, 1000, 1, 124, "bytesPerLine = 124,minBytes = 125,maxBytes = 128,"},
        {0x5555, 1000, 1, 128, nullptr},
        {0x5555, 1000, 1, 129, "bytesPerLine = 129,minBytes = 125,maxBytes = 128,"},
        // 0x18022502 corrects a stated bit depth that does not fit the line length, and validates the
        // corrected one.
        {0x18022502, 1000, 2, 125, nullptr},
        {0x18022502, 1000, 1, 250, nullptr},
        {0x18022502, 1000, 1, 100, "bytesPerLine = 100,minBytes = 125,maxBytes = 128,"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << std::hex << c.magic << std::dec << " " << c.width << " x " << c.bits
                                          << " bpl " << c.bytesPerLine);
        SRasterShape shape;
        shape.magic = c.magic;
        shape.width = c.width;
        shape.bitsPerPixel = c.bits;
        shape.bytesPerLine = c.bytesPerLine;
        shape.height = 2;
        const std::string mark = ErrorLog_Mark();
        ReaderPtr reader = Reader_Open(Raster_Write("len.prt", shape));
        const std::string logged = ErrorLog_After(mark);
        EXPECT_EQ(!reader, c.refusal != nullptr);
        EXPECT_EQ(Text_Count(logged, "bytesPerLine = "), c.refusal ? 1u : 0u) << logged;
        if (c.refusal)
        {
            EXPECT_EQ(Text_Count(logged, std::string(c.refusal) + "\n"), 1u) << logged;
        }
        EXPECT_EQ(Text_Count(logged, "header refused"), 0u) << logged;
    }

    SRasterShape shape;
    shape.magic = 0x18022502;
    shape.width = 1000;
    shape.bitsPerPixel = 2;
    shape.bytesPerLine = 125;
    ReaderPtr reader = Reader_Open(Raster_Write("corr.prt", shape));
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->JobInfo().BitsPerPixel, 1);
}

TEST(RipParser, HeaderValuesOutsideTheServableRangeAreRefused)
{
    struct SCase
    {
        const char* what;
        int width, height, colours, bits, bytesPerLine;
    } cases[] = {
        {"width 0", 0, 5, 4, 2, 0},         {"negative width", -8, 5, 4, 2, 0},
        {"negative height", 40, -1, 4, 2, 10}, {"no colour", 40, 5, 0, 2, 10},
        {"81 colours", 40, 5, 81, 2, 10},   {"3 bits", 40, 5, 4, 3, 15},
        {"8 bits", 40, 5, 4, 8, 40},
    };
    for (const auto& c : cases)
    {
        SRasterShape shape;
        shape.width = c.width;
        shape.height = c.height;
        shape.colorCount = c.colours;
        shape.bitsPerPixel = c.bits;
        shape.bytesPerLine = c.bytesPerLine;
        EXPECT_FALSE(Reader_Open(Raster_Write("bad.prt", shape))) << c.what;
    }
    EXPECT_TRUE(ErrorLog_Contains("failure: header refused"));

    // 80 colours and a height of 0 are fine.
    SRasterShape edge;
    edge.colorCount = 80;
    EXPECT_TRUE(Reader_Open(Raster_Write("80.prt", edge)));
    edge.colorCount = 1;
    edge.height = 0;
    EXPECT_TRUE(Reader_Open(Raster_Write("h0.prt", edge)));
}

TEST(RipParser, BodiesBeyondFourGiBAreDescribedButBandsMustFitAnInt)
{
    // Only the header is on disk: the file is incomplete, but its geometry is valid.
    SRasterShape shape;
    shape.width = 1 << 27; // 2^28 bits: 32 MiB a line
    shape.bitsPerPixel = 2;
    shape.bytesPerLine = 1 << 25;
    shape.colorCount = 80;
    shape.height = 100;
    File_Write("huge.prt", Header_Make(shape));
    ReaderPtr reader = Reader_Open(std::filesystem::absolute("huge.prt").wstring());
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->ContentSize(), 84 + int64_t(1 << 25) * 80 * 100);
    EXPECT_FALSE(reader->IsContentComplete());
    CBandData band;
    EXPECT_FALSE(reader->BandData_Read_Forward(0, 64, band)); // a 2 GiB band: refused before allocating
    EXPECT_FALSE(reader->AC_BandData_Read_Forward(1, band));  // 80 planes of 32 MiB
    ExpandBuffer buffer;
    EXPECT_FALSE(reader->AC_BandData_Read_Forward(1, buffer));
    EXPECT_EQ(buffer.m_validLen, 0);
    EXPECT_TRUE(ErrorLog_Contains("does not fit an int"));
}

TEST(RipParser, AFileCutShortWhileOpenFailsEveryReadPastItsNewEnd)
{
    // 4 planes of 1000 bytes a line: the body spans several pages, so a cut leaves whole pages behind
    // the new end.
    SRasterShape shape;
    shape.width = 4000;
    shape.bytesPerLine = 1000;
    shape.height = 8;
    enum EKind
    {
        Forward,
        Backward,
        AllForward,
        AllBackward,
        AllToBuffer,
        LinesForward,
        LinesBackward
    };
    const struct
    {
        EKind kind;
        int fromLine, lines;
    } reads[] = {{Forward, 0, 4},     {Backward, 7, 8},     {AllForward, 5, 2},   {AllBackward, 7, 3},
                 {AllToBuffer, 4, 2}, {LinesForward, 3, 5}, {LinesBackward, 6, 4}};
    for (const int64_t keep : {int64_t(84 + 4000), int64_t(0)})
        for (const auto& r : reads)
        {
            const std::wstring path = Raster_Write("cut.prt", shape);
            ReaderPtr reader = Reader_Open(path);
            ASSERT_TRUE(reader);
            ASSERT_TRUE(reader->CurLineIndex(r.fromLine));
            std::filesystem::resize_file("cut.prt", uintmax_t(keep));
            CBandData band;
            ExpandBuffer buffer;
            std::vector<uint8_t> rows(size_t(r.lines) * 4 * 1000, 0xEE);
            bool read = true;
            switch (r.kind)
            {
            case Forward: read = reader->BandData_Read_Forward(2, r.lines, band); break;
            case Backward: read = reader->BandData_Read_Backward(3, r.lines, band); break;
            case AllForward: read = reader->AC_BandData_Read_Forward(r.lines, band); break;
            case AllBackward: read = reader->AC_BandData_Read_Backward(r.lines, band); break;
            case AllToBuffer: read = reader->AC_BandData_Read_Forward(r.lines, buffer); break;
            case LinesForward:
            case LinesBackward:
                read = reader->AC_Lines_Read(r.lines, r.kind == LinesForward, rows.data(), int64_t(rows.size()), 1000,
                                             0, 1000);
                EXPECT_EQ(rows, std::vector<uint8_t>(rows.size(), 0xEE));
                break;
            }
            EXPECT_FALSE(read) << "kept " << keep << ", read kind " << r.kind;
            EXPECT_EQ(buffer.m_validLen, 0);
            EXPECT_FALSE(reader->IsContentComplete());
            // What is left of the file still reads (through a new reader: after a failed read the
            // old one stands nowhere in particular).
            if (keep > 0)
            {
                ReaderPtr again = Reader_Open(path);
                ASSERT_TRUE(again);
                ASSERT_TRUE(again->BandData_Read_Forward(0, 1, band));
                ExpectRow(band, 0, 0, 0, 1000);
            }
        }
    EXPECT_TRUE(ErrorLog_Contains("failure"));
}

TEST(RipParser, BandReadsOverwriteEveryByteOfAReusedBand)
{
    // Band rows as long as the file's lines (1024 pixels of 2 bits: 256 bytes, one read a band) and
    // longer (253 of 256: the 3 bytes behind each line cleared), into a band left full of other bytes.
    for (const int bytesPerLine : {256, 253})
    {
        SCOPED_TRACE(bytesPerLine);
        SRasterShape shape;
        shape.width = bytesPerLine == 256 ? 1024 : 1001;
        shape.bytesPerLine = bytesPerLine;
        shape.height = 7;
        ReaderPtr reader = Reader_Open(Raster_Write("reuse.prt", shape));
        ASSERT_TRUE(reader);
        CBandData band;
        auto dirty = [&band] {
            ASSERT_TRUE(band.Create(1024, 40, 2, 16));
            std::memset(band.m_buffer, 0xA5, size_t(band.m_validLen));
        };
        ASSERT_NO_FATAL_FAILURE(dirty());
        ASSERT_TRUE(reader->AC_BandData_Read_Forward(5, band));
        ASSERT_EQ(band.Height(), 20);
        for (int row = 0; row < 20; ++row)
            ExpectRow(band, row, row / 4, row % 4, bytesPerLine);
        ASSERT_NO_FATAL_FAILURE(dirty());
        ASSERT_TRUE(reader->AC_BandData_Read_Backward(4, band)); // from line 5 up to line 2
        for (int row = 0; row < 16; ++row)
            ExpectRow(band, row, 5 - row / 4, row % 4, bytesPerLine);
        EXPECT_EQ(reader->CurLineIndex(), 1);
        ASSERT_NO_FATAL_FAILURE(dirty());
        ASSERT_TRUE(reader->BandData_Read_Forward(2, 6, band)); // from line 1 down to the last
        for (int row = 0; row < 6; ++row)
            ExpectRow(band, row, 1 + row, 2, bytesPerLine);
        EXPECT_EQ(reader->CurLineIndex(), 6);
        ASSERT_NO_FATAL_FAILURE(dirty());
        ASSERT_TRUE(reader->BandData_Read_Backward(2, 7, band));
        for (int row = 0; row < 7; ++row)
            ExpectRow(band, row, 6 - row, 2, bytesPerLine);
        EXPECT_EQ(reader->CurLineIndex(), 0);
    }
}

TEST(RipParser, AllColourLinesStraightIntoTheCallersRows)
{
    SRasterShape shape;
    shape.width = 1001;
    shape.bytesPerLine = 253;
    shape.height = 6;
    ReaderPtr reader = Reader_Open(Raster_Write("rows.prt", shape));
    ASSERT_TRUE(reader);
    // Bytes [skip, skip + take) of each plane's line at the start of each row; the rest of a row untouched.
    auto expectRows = [](const std::vector<uint8_t>& rows, int64_t stride, int count, int firstLine, int lineStep,
                         int skip, int take) {
        for (int row = 0; row < count; ++row)
            for (int64_t b = 0; b < stride; ++b)
            {
                const uint8_t expected = b < take ? BodyByte(firstLine + lineStep * (row / 4), row % 4, skip + b) : 0xEE;
                ASSERT_EQ(rows[size_t(row * stride + b)], expected) << "row " << row << " byte " << b;
            }
    };
    struct SCase
    {
        const char* what;
        int fromLine, lines;
        bool forward;
        int64_t stride;
        int skip, take;
        int afterLine;
    } cases[] = {
        {"whole lines packed: one read", 0, 3, true, 253, 0, 253, 3},
        {"part of each line into longer rows, a few bytes passed over", 1, 5, true, 300, 10, 200, 5},
        {"upwards, the current line first", 5, 2, false, 256, 3, 250, 3},
        {"upwards to the first line", 3, 4, false, 253, 0, 253, 0},
        {"a few bytes of each line: one read a line", 2, 3, true, 16, 240, 12, 5},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        const int count = c.lines * 4;
        std::vector<uint8_t> rows(size_t((count - 1) * c.stride + c.take), 0xEE);
        rows.resize(size_t(count * c.stride), 0xEE); // untouched tail of the last row, checked as the others
        ASSERT_TRUE(reader->CurLineIndex(c.fromLine));
        ASSERT_TRUE(reader->AC_Lines_Read(c.lines, c.forward, rows.data(), int64_t(rows.size()), c.stride, c.skip,
                                          c.take));
        expectRows(rows, c.stride, count, c.fromLine, c.forward ? 1 : -1, c.skip, c.take);
        EXPECT_EQ(reader->CurLineIndex(), c.afterLine);
        // The reader reads on from where it stands.
        CBandData band;
        ASSERT_TRUE(reader->AC_BandData_Read_Forward(1, band));
        for (int row = 0; row < 4; ++row)
            ExpectRow(band, row, c.afterLine, row, 253);
    }

    // Refused before a byte is read: a target too small by a byte, rows that overlap, bytes outside the
    // line, no target, more lines than are left.
    std::vector<uint8_t> rows(4 * 2 * 253, 0xEE);
    const std::vector<uint8_t> untouched = rows;
    const struct
    {
        int lines;
        bool forward;
        uint8_t* target;
        int64_t bytes, stride, skip, take;
    } refused[] = {
        {2, true, rows.data(), int64_t(rows.size()) - 1, 253, 0, 253}, {2, true, rows.data(), int64_t(rows.size()), 252, 0, 253},
        {2, true, rows.data(), int64_t(rows.size()), 253, 1, 253},     {2, true, rows.data(), int64_t(rows.size()), 253, -1, 10},
        {2, true, nullptr, int64_t(rows.size()), 253, 0, 253},         {4, true, rows.data(), int64_t(rows.size()) * 2, 253, 0, 253},
        {5, false, rows.data(), int64_t(rows.size()) * 3, 253, 0, 253}, {0, true, rows.data(), int64_t(rows.size()), 253, 0, 253},
    };
    for (const auto& r : refused)
    {
        ASSERT_TRUE(reader->CurLineIndex(3));
        EXPECT_FALSE(reader->AC_Lines_Read(r.lines, r.forward, r.target, r.bytes, r.stride, r.skip, r.take))
            << r.lines << " lines, " << r.bytes << " bytes, stride " << r.stride << ", " << r.skip << " + " << r.take;
        EXPECT_EQ(rows, untouched);
        EXPECT_EQ(reader->CurLineIndex(), 3);
    }
    EXPECT_TRUE(ErrorLog_Contains("failure"));

    // A file still arriving: lines not there yet are not read, and the reader stays where it was.
    ReaderPtr shorter = Reader_Open(Raster_Write("arriving.prt", shape, 1));
    ASSERT_TRUE(shorter);
    ASSERT_TRUE(shorter->CurLineIndex(4));
    EXPECT_FALSE(shorter->AC_Lines_Read(2, true, rows.data(), int64_t(rows.size()), 253, 0, 253));
    EXPECT_EQ(rows, untouched);
    EXPECT_EQ(shorter->CurLineIndex(), 4);
    ASSERT_TRUE(shorter->AC_Lines_Read(1, true, rows.data(), int64_t(rows.size()), 253, 0, 253));
    expectRows(rows, 253, 4, 4, 1, 0, 253);
}

TEST(RipParser, SizesAnnouncedByAShortFileAllocateNothing)
{
    // A header as the print-data server may receive it: its sizes are valid, the file does not hold
    // them. No read may size a buffer from the header before it knows the bytes are there.
    struct SCase
    {
        const char* what;
        int32_t width, bytesPerLine, colorCount, height, fileBytes, lines;
    } cases[] = {
        {"lines of 512 MiB in a 148-byte file", INT32_MAX, 1 << 29, 1, 3, 148, 1},
        {"a long job of which two lines arrived", 4000, 1000, 4, 1000000, 84 + 2 * 4000, 100000},
    };
    for (const auto& c : cases)
    {
        SRasterShape shape;
        shape.width = c.width;
        shape.bytesPerLine = c.bytesPerLine;
        shape.colorCount = c.colorCount;
        shape.height = c.height;
        std::vector<uint8_t> bytes = Header_Make(shape);
        bytes.resize(size_t(c.fileBytes), 0x11);
        File_Write("hostile.prt", bytes);
        ReaderPtr reader = Reader_Open(std::filesystem::absolute("hostile.prt").wstring());
        ASSERT_TRUE(reader) << c.what;
        CBandData band;
        EXPECT_FALSE(reader->BandData_Read_Forward(0, c.lines, band)) << c.what;
        EXPECT_FALSE(reader->AC_BandData_Read_Forward(c.lines, band)) << c.what;
        if (c.fileBytes < 84 + c.bytesPerLine)
        {
            EXPECT_FALSE(reader->BandData_Read_Backward(0, 1, band)) << c.what;
        }
        EXPECT_LT(band.buffer_capacity_get(), 1 << 20) << c.what;
        ExpandBuffer buffer;
        ASSERT_TRUE(buffer.buffer("abc", 3));
        EXPECT_FALSE(reader->AC_BandData_Read_Forward(c.lines, buffer)) << c.what;
        EXPECT_EQ(buffer.m_validLen, 3) << c.what;
        EXPECT_LT(buffer.buffer_capacity_get(), 1 << 20) << c.what;
    }
    // What has arrived of the long job reads.
    ReaderPtr reader = Reader_Open(std::filesystem::absolute("hostile.prt").wstring());
    ASSERT_TRUE(reader);
    ExpandBuffer buffer;
    EXPECT_TRUE(reader->AC_BandData_Read_Forward(2, buffer));
    EXPECT_EQ(buffer.m_validLen, 2 * 4000);
    EXPECT_TRUE(ErrorLog_Contains("failure"));
}

TEST(RipParser, SeeksStayInsideTheJob)
{
    SRasterShape shape;
    ReaderPtr reader = Reader_Open(Raster_Write("seek.prt", shape));
    ASSERT_TRUE(reader);
    EXPECT_TRUE(reader->Seek_2_Color(0)); // current plane: no move
    EXPECT_FALSE(reader->Seek_2_Color(-1));
    EXPECT_FALSE(reader->Seek_2_Color(4));
    EXPECT_FALSE(reader->CurLineIndex(5));
    EXPECT_FALSE(reader->CurLineIndex(-1));
    ASSERT_TRUE(reader->CurLineIndex(4));
    CBandData band;
    ASSERT_TRUE(reader->BandData_Read_Forward(3, 1, band));
    ExpectRow(band, 0, 4, 3, 10);
    EXPECT_FALSE(reader->BandData_Read_Backward(1, 6, band));
    EXPECT_FALSE(reader->BandData_Read_Forward(1, 0, band));
}

TEST(RipParser, ExtensionFilter)
{
    SRasterShape shape;
    const std::vector<uint8_t> bytes = File_Make(shape);
    for (const char* name : {"a.prt", "b.PRN", "c.Prt", "d.prn"})
    {
        File_Write(name, bytes);
        EXPECT_TRUE(Reader_Open(std::filesystem::absolute(name).wstring())) << name;
    }
    for (const char* name : {"e.tif", "noext", "f.prt.bak", "g.prt.2", "h.prt2", "prt"})
    {
        File_Write(name, bytes);
        EXPECT_FALSE(Reader_Open(std::filesystem::absolute(name).wstring())) << name;
    }
}

// Users name files and folders in any script; the reader must reach them and read their bands.
TEST(RipParser, NonAsciiPathsOpenAndRead)
{
    std::filesystem::create_directories(std::filesystem::path("作业_Ü"));
    SRasterShape shape;
    for (const char* name : {"打印_ÄÖ.prt", "作业_Ü/打印_ÄÖ.PRN"})
    {
        SCOPED_TRACE(name);
        const std::wstring path = Raster_Write(name, shape);
        EXPECT_NE(path.find(L"打印_ÄÖ."), std::wstring::npos);
        ReaderPtr reader = Reader_Open(path);
        ASSERT_TRUE(reader);
        EXPECT_EQ(reader->JobInfo().Height, shape.height);
        CBandData band;
        ASSERT_TRUE(reader->BandData_Read_Forward(0, 2, band));
        ExpectRow(band, 1, 1, 0, shape.bytesPerLine);
        SRipJobInfo job;
        EXPECT_TRUE(Ostraval::JobInfo_Get_ByPath(path.c_str(), job));
        EXPECT_EQ(job.Width, shape.width);
    }
    EXPECT_FALSE(Reader_Open(FileHelper::wide_path_get(std::filesystem::absolute(std::filesystem::path("缺少.prt")))));
    EXPECT_TRUE(ErrorLog_Contains("file does not exist : " +
                                  std::filesystem::absolute(std::filesystem::path("缺少.prt")).string()));
}

TEST(RipParser, MissingOrUnreadablePathsFailQuietly)
{
    EXPECT_FALSE(Reader_Open(std::filesystem::absolute("missing.prt").wstring()));
    EXPECT_TRUE(ErrorLog_Contains("file does not exist : "));
    EXPECT_TRUE(ErrorLog_Contains("exist = 0, is_regular_file = 0"));
    // A name longer than the system allows makes the existence test throw; Open turns it into false.
    const std::wstring tooLong = std::filesystem::absolute(std::string(300, 'n') + ".prt").wstring();
    EXPECT_FALSE(Reader_Open(tooLong));
    EXPECT_TRUE(ErrorLog_Contains("failure: existence test of "));

    // Shorter than the header, and a magic of no known format.
    File_Write("tiny.prt", {0x4B, 0x52, 0x57, 0x45, 1, 2});
    EXPECT_FALSE(Reader_Open(std::filesystem::absolute("tiny.prt").wstring()));
    File_Write("other.prt", std::vector<uint8_t>(200, 0x77));
    EXPECT_FALSE(Reader_Open(std::filesystem::absolute("other.prt").wstring()));
}

TEST(RipParser, ZeroMagicIsTheMervokLayout)
{
    SRasterShape shape;
    shape.magic = 0;
    ReaderPtr reader = Reader_Open(Raster_Write("zero.prt", shape));
    ASSERT_TRUE(reader);
    EXPECT_NE(dynamic_cast<CRipParser_0x00000000_1*>(reader.get()), nullptr);
}

TEST(RipParser, HolderAndRelease)
{
    CRipParser_Base* none = nullptr;
    EXPECT_TRUE(CRipParser_Factory::RipParser_Release(none));
    {
        CAutoRipParser holder;
        EXPECT_FALSE(holder.Open(L"nothing.tif"));
    }
    SRasterShape shape;
    shape.magic = 0x41564F51;
    CAutoRipParser holder;
    ASSERT_TRUE(holder.Open(Raster_Write("q.prt", shape)));
    EXPECT_EQ(holder.JobInfo_Get().Width, 40);
    EXPECT_EQ(holder.ParserPlug_Get().RipFileHeadType(), ERipFileHeadType_QOVA);
    CRipParser_Base* reader = CRipParser_Factory::RipParser_Create(Raster_Write("q2.prt", shape));
    ASSERT_NE(reader, nullptr);
    EXPECT_TRUE(CRipParser_Factory::RipParser_Release(reader));
    EXPECT_EQ(reader, nullptr);
}
