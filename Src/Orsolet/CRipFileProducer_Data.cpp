#include "CRipFileProducer_Data.h"

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

#include "CBandData.h"
#include "CBitOperator.h"
#include "CCustomBoostLog.h"
#include "CTiberonClock.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "RipFileProducer_Common.h"
#include "StaticHelper.h"

namespace
{
std::atomic<int> g_ripFileProducerData_testHeight{0};
} // namespace

CRipFileProducer_Data::CRipFileProducer_Data()
{
    m_header.Magic = uint32_t(m_headerType);
    m_header.XResolution = 360;
    m_header.YResolution = 3600;
    m_header.Width = GC_Helper::mm_2_pixel(600.0f, m_header.XResolution);
    m_header.ColorCount = 4;
    m_header.BitsPerPixel = 2;
    m_header.BytesPerLine = int32_t(
        StaticHelper::AlignBytesByBits(LineAlignBytes_Get(), int64_t(m_header.BitsPerPixel) * m_header.Width));
    const int testHeight = g_ripFileProducerData_testHeight.load();
    m_header.Height = testHeight > 0 ? testHeight : GC_Helper::mm_2_pixel(400.0f, m_header.YResolution) / 3 * 3;
}

CRipFileProducer_Data::~CRipFileProducer_Data()
{
    // The thread writes through the stream and reads the bands: end it before they go.
    StopAndWaitExit(CTiberonClock::Infinite);
    m_srcBand.reset();
    for (auto& band : m_furtherBands)
        band.reset();
    do_RipFile_release(false);
}

void CRipFileProducer_Data::Height_Test_Set(int height)
{
    g_ripFileProducerData_testHeight = height > 0 ? height : 0;
}

void CRipFileProducer_Data::FurtherBand_Test_Set(int slot, std::unique_ptr<CBandData> band)
{
    if (slot >= 1 && slot <= int(m_furtherBands.size()))
        m_furtherBands[size_t(slot - 1)] = std::move(band);
}

bool CRipFileProducer_Data::Create(const std::wstring& path)
{
    m_path = path;
    return ripfile_producer::Thread_Start(*this, "CRipFileProducer_Data", m_path);
}

bool CRipFileProducer_Data::Usage()
{
    return ripfile_producer::Usage_Run<CRipFileProducer_Data>("test.prn");
}

bool CRipFileProducer_Data::Create_Rip_File()
{
    return ripfile_producer::Usage_Run<CRipFileProducer_Data>("dump/test.prn");
}

bool CRipFileProducer_Data::Prepare()
{
    return ripfile_producer::Prepare_Enter(CustomThreadBase::Prepare(), m_processState, 1);
}

void CRipFileProducer_Data::Finally()
{
    CustomThreadBase::Finally();
}

bool CRipFileProducer_Data::OneLoop()
{
    KLOG_SCOPE();
    // States 1 to 11; 1 only moves on to 2.
    using P = CRipFileProducer_Data;
    static constexpr std::array<ripfile_producer::Step<P>, 11> steps = {
        nullptr, &P::RipFile_create, &P::WriteRip_Header, &P::GenerateSrcBand, &P::WriteRip_Content_1,
        &P::WriteRip_Content_2, &P::WriteRip_Content_3, &P::WriteRip_Content_4, &P::WriteRip_Content_5,
        &P::RipFile_release, &P::Last_Procedure};
    return ripfile_producer::Loop_Run(*this, m_processState, 1, steps);
}

bool CRipFileProducer_Data::RipFile_create()
{
    KLOG_SCOPE();
    if (!do_RipFile_create())
    {
        KLOG(Error) << "failure: the output file " << FileHelper::native_path_get(m_path);
        return false;
    }
    m_processState = 3;
    return true;
}

bool CRipFileProducer_Data::do_RipFile_create()
{
    KLOG_SCOPE();
    if (m_stream)
    {
        KLOG(Error) << "failure: an output stream exists already";
        return false;
    }
    int error = 0;
    m_stream = ripfile_producer::Stream_Open(m_path, error);
    if (!m_stream->good())
    {
        KLOG(Error) << "failure: open of " << FileHelper::native_path_get(m_path) << ": "
                    << ripfile_producer::StreamError_Text(error);
        return false;
    }
    return true;
}

bool CRipFileProducer_Data::WriteRip_Header()
{
    KLOG_SCOPE();
    if (!Stream_Write(&m_header, sizeof m_header, "the header"))
        return false;
    m_processState = 4;
    return true;
}

bool CRipFileProducer_Data::GenerateSrcBand()
{
    KLOG_SCOPE();
    const int width = m_header.Width;
    const int bits = m_header.BitsPerPixel;
    // 20 mm at the X resolution, and 0.5 mm at the Y resolution raised to a multiple of 6 lines.
    const int a = int(std::lround(float(m_header.XResolution) * 0.78740156f));
    int b = int(std::lround(double(m_header.YResolution) * 0.019685039665718374));
    if (b % 6 != 0)
        b += 6 - b % 6;
    auto band = std::make_unique<CBandData>();
    if (b <= 0 || !band->Create(width, 6 * b, bits, LineAlignBytes_Get()))
    {
        KLOG(Error) << "failure: source band of " << width << " x " << 6 * b;
        return false;
    }
    const int64_t bytesPerLine = band->BytesPerLine();
    const std::vector<uint8_t> ones(size_t(bytesPerLine), 0xFF);
    // Staircase: line i (b + 1) set from x = i a to the end of the line.
    for (int i = 0; i < 6; ++i)
    {
        const int64_t line = int64_t(i) * (b + 1);
        const int64_t x = int64_t(i) * a;
        if (line < band->Height() && x < width)
            CBitOperator::BitCopy(ones.data(), 0, band->m_buffer + line * bytesPerLine, x * bits, (width - x) * bits,
                                  bytesPerLine);
    }
    // Vertical lines every 100 mm, a pitch of d + 1 pixels.
    const int64_t d = std::lround(float(m_header.XResolution) * 3.937008f);
    for (int64_t line = 0; line < band->Height(); ++line)
        for (int64_t x = 0; x < width; x += d + 1)
            CBitOperator::BitCopy(ones.data(), 0, band->m_buffer + line * bytesPerLine, x * bits, bits, bytesPerLine);
    band->WriteTiffFile_Custom_Debug("srcBand");
    m_srcBand = std::move(band);
    m_processState = 5;
    return true;
}

bool CRipFileProducer_Data::WriteRip_Content_1()
{
    KLOG_SCOPE();
    const int64_t bytesPerLine = m_header.BytesPerLine;
    const int64_t colorCount = m_header.ColorCount;
    if (!m_srcBand || m_srcBand->Height() <= 0 || m_srcBand->BytesPerLine() < bytesPerLine || colorCount <= 0)
    {
        KLOG(Error) << "failure: no source band that holds lines of " << bytesPerLine << " bytes";
        return false;
    }
    // One image line is the band line in every colour plane: assembled once per line, written at once.
    std::vector<uint8_t> imageLine(size_t(bytesPerLine * colorCount));
    const int bandHeight = m_srcBand->Height();
    for (int y = 0; y < m_header.Height; ++y)
    {
        const uint8_t* source = m_srcBand->m_buffer + int64_t(y % bandHeight) * m_srcBand->BytesPerLine();
        for (int64_t plane = 0; plane < colorCount; ++plane)
            std::memcpy(imageLine.data() + plane * bytesPerLine, source, size_t(bytesPerLine));
        if (!Stream_Write(imageLine.data(), imageLine.size(), "an image line"))
        {
            KLOG(Error) << "failure: image line " << y;
            return false;
        }
    }
    m_processState = 6;
    return true;
}

bool CRipFileProducer_Data::WriteRip_Content_2()
{
    m_processState = 7;
    return true;
}

bool CRipFileProducer_Data::WriteRip_Content_3()
{
    m_processState = 8;
    return true;
}

bool CRipFileProducer_Data::WriteRip_Content_4()
{
    m_processState = 9;
    return true;
}

bool CRipFileProducer_Data::WriteRip_Content_5()
{
    m_processState = 10;
    return true;
}

bool CRipFileProducer_Data::RipFile_release()
{
    KLOG_SCOPE();
    if (!do_RipFile_release(true))
        return false;
    m_processState = 11;
    return true;
}

bool CRipFileProducer_Data::do_RipFile_release(bool report)
{
    return ripfile_producer::Stream_Close(m_stream, m_path, report);
}

bool CRipFileProducer_Data::Last_Procedure()
{
    // Reached only after the whole file was written and closed.
    CustomSuccess_Set(true);
    Stop();
    return true;
}

bool CRipFileProducer_Data::GenerateSrcBand_Common()
{
    KLOG_SCOPE();
    auto band = std::make_unique<CBandData>();
    if (!band->Create(m_header.Width, 1, m_header.BitsPerPixel, LineAlignBytes_Get()))
    {
        KLOG(Error) << "failure: source band of " << m_header.Width << " x 1";
        return false;
    }
    std::memset(band->m_buffer, 0xFF, size_t(band->BytesPerLine()));
    m_srcBand = std::move(band);
    return true;
}

bool CRipFileProducer_Data::GenerateSrcBand_Grid()
{
    KLOG_SCOPE();
    const int width = m_header.Width;
    const int height = m_header.Height;
    const int bits = m_header.BitsPerPixel;
    auto band = std::make_unique<CBandData>();
    if (!band->Create(width, height, bits, LineAlignBytes_Get()))
    {
        KLOG(Error) << "failure: source band of " << width << " x " << height;
        return false;
    }
    const int64_t bytesPerLine = band->BytesPerLine();
    if (height > 0)
        std::memset(band->m_buffer + int64_t(height / 2) * bytesPerLine, 0xFF, size_t(bytesPerLine));
    const int m = GC_Helper::mm_2_pixel(10.0f, 720);
    const int64_t pitch = int64_t(m / 2) * 2 + 1;
    // As long as BitCopy's widest load, which the compiler cannot rule out here.
    uint8_t ones[16];
    std::memset(ones, 0xFF, sizeof ones);
    for (int64_t line = 0; line < height; ++line)
        for (int64_t x = pitch; x < width; x += pitch)
            CBitOperator::BitCopy(ones, 0, band->m_buffer + line * bytesPerLine, x * bits, bits, bytesPerLine);
    band->WriteTiffFile_Custom_Debug("srcBand");
    m_srcBand = std::move(band);
    return true;
}

bool CRipFileProducer_Data::WriteRip_Content_Custom_1()
{
    KLOG_SCOPE();
    const int64_t bytesPerLine = m_header.BytesPerLine;
    for (size_t slot = 0; slot < m_furtherBands.size(); ++slot)
    {
        const CBandData* band = m_furtherBands[slot].get();
        if (band == nullptr || band->Height() <= 0)
        {
            KLOG(Error) << "failure: band slot " << slot + 1 << " is empty";
            return false;
        }
        if (band->Height() < m_furtherBands[0]->Height() || band->BytesPerLine() < bytesPerLine)
        {
            KLOG(Error) << "failure: band slot " << slot + 1 << " holds " << band->Height() << " lines of "
                        << band->BytesPerLine() << " bytes; " << m_furtherBands[0]->Height() << " lines of "
                        << bytesPerLine << " bytes are read";
            return false;
        }
    }
    static constexpr size_t planeSlots[4] = {1, 0, 2, 3};
    const int bandHeight = m_furtherBands[0]->Height();
    for (int y = 0; y < m_header.Height; ++y)
    {
        for (size_t slot : planeSlots)
        {
            const CBandData& band = *m_furtherBands[slot];
            if (!Stream_Write(band.m_buffer + int64_t(y % bandHeight) * band.BytesPerLine(), size_t(bytesPerLine),
                              "an image plane"))
            {
                KLOG(Error) << "failure: image line " << y << " from band slot " << slot + 1;
                return false;
            }
        }
    }
    return true;
}

bool CRipFileProducer_Data::Stream_Write(const void* data, size_t bytes, const char* what)
{
    return ripfile_producer::Stream_Write(m_stream.get(), m_path, data, bytes, what, "no output stream");
}
