#include "CRipFileProducer.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <limits>
#include <system_error>

#include <boost/convert.hpp>
#include <boost/convert/strtol.hpp>

#include "CBitOperator.h"
#include "CCustomBoostLog.h"
#include "CTiberonClock.h"
#include "ExpandBuffer.h"
#include "FileHelper.h"
#include "RipFileProducer_Common.h"

CRipFileProducer::CRipFileProducer() = default;

CRipFileProducer::~CRipFileProducer()
{
    // The thread writes through the file and reads the band: end it before either goes.
    StopAndWaitExit(CTiberonClock::Infinite);
    if (m_file != nullptr)
    {
        std::fclose(m_file);
        m_file = nullptr;
    }
}

bool CRipFileProducer::Create(const std::wstring& path)
{
    m_path = path;
    return ripfile_producer::Thread_Start(*this, "CRipFileProducer", m_path);
}

bool CRipFileProducer::Usage()
{
    return ripfile_producer::Usage_Run<CRipFileProducer>("dump/test.prn");
}

bool CRipFileProducer::Prepare()
{
    return ripfile_producer::Prepare_Enter(CustomThreadBase::Prepare(), m_processState, 1);
}

bool CRipFileProducer::OneLoop()
{
    KLOG_SCOPE();
    // States 1 to 10.
    return ripfile_producer::TextProducer_Loop::Run(*this, m_processState, 1);
}

bool CRipFileProducer::OpenRipFile()
{
    KLOG_SCOPE();
    errno = 0;
    m_file = std::fopen(FileHelper::native_path_get(m_path).c_str(), "wb");
    if (m_file == nullptr)
    {
        const int error = errno;
        KLOG(Error) << "err = " << error << " (" << std::error_code(error, std::generic_category()).message()
                    << "): " << FileHelper::native_path_get(m_path);
        return false;
    }
    m_processState = 3;
    return true;
}

bool CRipFileProducer::GenerateTextBand()
{
    KLOG_SCOPE();
    std::wstring text;
    static const char* const textNames[8] = {"bandData_1", "bandData_2", "bandData_3", "bandData_4",
                                             "bandData_5", "bandData_6", "bandData_7", "bandData_8"};
    static const char* const pairNames[4] = {"bandData_1_2", "bandData_3_4", "bandData_5_6", "bandData_7_8"};
    CBandData texts[8];
    CBandData pairs[4];
    for (int n = 1; n <= 8; ++n)
    {
        int_2_str(n, 10, text);
        if (!ripfile_producer::Text_Render(text, 24, texts[n - 1]))
        {
            KLOG(Error) << "failure: rendering of the text " << n;
            return false;
        }
        texts[n - 1].WriteTiffFile_Custom_Debug(textNames[n - 1]);
        if (n % 2 == 0)
        {
            const int pair = n / 2 - 1;
            if (!bandData_combine_horizontal(texts[n - 2], texts[n - 1], pairs[pair]))
            {
                KLOG(Error) << "failure: column interleave of the texts " << n - 1 << " and " << n;
                return false;
            }
            pairs[pair].WriteTiffFile_Custom_Debug(pairNames[pair]);
        }
    }
    if (!bandData_combine_vertical(pairs[0], pairs[1], pairs[2], pairs[3], m_textBand))
    {
        KLOG(Error) << "failure: line interleave of the four pairs";
        return false;
    }
    m_textBand.WriteTiffFile_Custom_Debug("m_textBand");
    m_processState = 4;
    return true;
}

bool CRipFileProducer::WriteRip_Header()
{
    KLOG_SCOPE();
    if (!ripfile_producer::KrweHeader_Make(m_textBand, 720, m_header))
        return false;
    if (!File_Write(&m_header, sizeof m_header, "the header"))
        return false;
    m_processState = 5;
    return true;
}

bool CRipFileProducer::WriteRip_Content_1()
{
    return WriteRip_Content(0, 6);
}

bool CRipFileProducer::WriteRip_Content_2()
{
    return WriteRip_Content(1, 7);
}

bool CRipFileProducer::WriteRip_Content_3()
{
    return WriteRip_Content(2, 8);
}

bool CRipFileProducer::WriteRip_Content_4()
{
    return WriteRip_Content(3, 9);
}

bool CRipFileProducer::WriteRip_Content_5()
{
    return WriteRip_Content(-1, 10);
}

bool CRipFileProducer::WriteRip_Content(int textPlane, int nextState)
{
    KLOG_SCOPE();
    const int bytesPerLine = m_textBand.BytesPerLine();
    ExpandBuffer zeros;
    if (!zeros.buffer_valid_len(bytesPerLine, true, true))
    {
        KLOG(Error) << "failure: zero line of " << bytesPerLine << " bytes";
        return false;
    }
    const auto write = [this](const void* line, size_t bytes) { return File_Write(line, bytes, "an image line"); };
    if (!ripfile_producer::TextSection_Write(m_textBand, textPlane, zeros.m_buffer, write))
        return false;
    m_processState = nextState;
    return true;
}

bool CRipFileProducer::CloseRipFile()
{
    KLOG_SCOPE();
    bool closed = true;
    if (m_file != nullptr)
    {
        errno = 0;
        closed = std::fclose(m_file) == 0;
        const int error = errno;
        m_file = nullptr;
        if (!closed)
            ripfile_producer::CloseFailure_Report(m_path, std::error_code(error, std::generic_category()).message());
    }
    Stop();
    return closed;
}

bool CRipFileProducer::File_Write(const void* data, size_t bytes, const char* what)
{
    if (bytes == 0)
        return true;
    errno = 0;
    if (m_file != nullptr && std::fwrite(data, 1, bytes, m_file) == bytes)
        return true;
    const int error = errno;
    const std::string reason = m_file == nullptr ? std::string("the file is not open")
                                                 : std::error_code(error, std::generic_category()).message();
    return ripfile_producer::WriteFailure_Report(what, bytes, m_path, reason);
}

bool CRipFileProducer::int_2_str(int number, int count, std::wstring& text)
{
    namespace arg = boost::cnv::parameter;
    boost::cnv::strtol converter;
    converter(arg::base = boost::cnv::base::dec)(arg::width = 1)(arg::fill = '0')(arg::adjust = boost::cnv::adjust::right);
    // Widened first: the converter negates a negative value in its own type, which INT_MIN overflows.
    const std::wstring digits =
        boost::convert<std::wstring>(static_cast<long long>(number), converter).value_or(std::to_wstring(number));
    text.clear();
    for (int i = 0; i < count; ++i)
        text += digits;
    return true;
}

bool CRipFileProducer::bandData_combine_horizontal(const CBandData& first, const CBandData& second, CBandData& out)
{
    KLOG_SCOPE();
    if (first.BitsPerPixel() != second.BitsPerPixel())
    {
        KLOG(Error) << "failure: bits per pixel " << first.BitsPerPixel() << " and " << second.BitsPerPixel();
        return false;
    }
    if (!first.Geometry_Check() || !second.Geometry_Check())
    {
        KLOG(Error) << "failure: a band's geometry does not fit its bytes";
        return false;
    }
    const int half = std::min(first.Width(), second.Width());
    const int height = std::min(first.Height(), second.Height());
    if (int64_t(half) * 2 > std::numeric_limits<int>::max() ||
        !out.Create(2 * half, height, first.BitsPerPixel(), first.AlignBytesPerLine()))
    {
        KLOG(Error) << "failure: output band of " << 2 * int64_t(half) << " x " << height;
        return false;
    }
    const int64_t bits = first.BitsPerPixel();
    const int64_t outBytes = out.BytesPerLine();
    for (int i = 0; i < height; ++i)
    {
        const uint8_t* a = first.m_buffer + int64_t(i) * first.BytesPerLine();
        const uint8_t* b = second.m_buffer + int64_t(i) * second.BytesPerLine();
        uint8_t* target = out.m_buffer + int64_t(i) * outBytes;
        for (int64_t j = 0; j < half; ++j)
        {
            CBitOperator::BitCopy(a, j * bits, target, 2 * j * bits, bits, outBytes);
            CBitOperator::BitCopy(b, j * bits, target, (2 * j + 1) * bits, bits, outBytes);
        }
    }
    return true;
}

bool CRipFileProducer::bandData_combine_vertical(const CBandData& band1, const CBandData& band2,
                                                 const CBandData& band3, const CBandData& band4, CBandData& out)
{
    KLOG_SCOPE();
    const CBandData* bands[4] = {&band1, &band2, &band3, &band4};
    int width = band1.Width();
    int height = band1.Height();
    for (const CBandData* band : bands)
    {
        // A line is copied byte for byte: a band of another depth would be read as the wrong pixels.
        if (band->BitsPerPixel() != band1.BitsPerPixel())
        {
            KLOG(Error) << "failure: bits per pixel " << band1.BitsPerPixel() << " and " << band->BitsPerPixel();
            return false;
        }
        if (!band->Geometry_Check())
        {
            KLOG(Error) << "failure: a band's geometry does not fit its bytes";
            return false;
        }
        width = std::min(width, band->Width());
        height = std::min(height, band->Height());
    }
    // Each output line takes the output's bytes per line from a band line: a shorter line would be read
    // past its end (past the buffer on its last line).
    const int outBytes = CBandData::CalculateBandDataSize(width, 1, band1.BitsPerPixel(), band1.AlignBytesPerLine());
    for (int k = 0; k < 4; ++k)
    {
        if (bands[k]->BytesPerLine() < outBytes)
        {
            KLOG(Error) << "failure: band " << k + 1 << " has " << bands[k]->BytesPerLine()
                        << " bytes per line, the output " << outBytes;
            return false;
        }
    }
    if (int64_t(height) * 4 > std::numeric_limits<int>::max() ||
        !out.Create(width, 4 * height, band1.BitsPerPixel(), band1.AlignBytesPerLine()) || out.BytesPerLine() != outBytes)
    {
        KLOG(Error) << "failure: output band of " << width << " x " << 4 * int64_t(height);
        return false;
    }
    for (int i = 0; i < height; ++i)
        for (int k = 0; k < 4; ++k)
            std::memcpy(out.m_buffer + (4 * int64_t(i) + k) * outBytes,
                        bands[k]->m_buffer + int64_t(i) * bands[k]->BytesPerLine(), size_t(outBytes));
    return true;
}
