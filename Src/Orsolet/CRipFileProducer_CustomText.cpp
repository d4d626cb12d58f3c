#include "CRipFileProducer_CustomText.h"

#include <cerrno>
#include <cstdint>
#include <fstream>
#include <limits>
#include <system_error>

#include "BLW_Helper.h"
#include "CBandData.h"
#include "CCustomBoostLog.h"
#include "CSorbanel.h"
#include "CTiberonClock.h"
#include "FileHelper.h"
#include "SBufferData.h"

CRipFileProducer_CustomText::CRipFileProducer_CustomText() = default;

CRipFileProducer_CustomText::~CRipFileProducer_CustomText()
{
    // The thread writes through the stream and reads the band: end it before either goes.
    StopAndWaitExit(CTiberonClock::Infinite);
    m_textBand.reset();
    if (m_stream)
    {
        m_stream->close(); // after a failure, already reported
        m_stream.reset();
    }
}

bool CRipFileProducer_CustomText::Create(std::wstring path)
{
    m_path = std::move(path);
    return Start("RipFileProducer");
}

bool CRipFileProducer_CustomText::Usage()
{
    KLOG_SCOPE();
    const std::wstring path = FileHelper::wide_path_get(FileHelper::fs_path(BLW_Helper::StartFolder_Get()) / "test.prt");
    CRipFileProducer_CustomText producer;
    if (producer.Create(path))
        producer.Wait_Exit(CTiberonClock::Infinite);
    return true;
}

bool CRipFileProducer_CustomText::Prepare()
{
    KLOG_SCOPE();
    if (!CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure: prepare of the thread";
        return false;
    }
    m_processState = 0;
    return true;
}

bool CRipFileProducer_CustomText::OneLoop()
{
    KLOG_SCOPE();
    bool done = false;
    switch (m_processState)
    {
    case 0:
        m_processState = 1;
        done = true;
        break;
    case 1: done = OpenRipFile(); break;
    case 2: done = GenerateTextBand(); break;
    case 3: done = WriteRip_Header(); break;
    case 4: done = WriteRip_Content_1(); break;
    case 5: done = WriteRip_Content_2(); break;
    case 6: done = WriteRip_Content_3(); break;
    case 7: done = WriteRip_Content_4(); break;
    case 8: done = WriteRip_Content_5(); break;
    case 9:
        if (CloseRipFile())
        {
            // Only a file written and closed whole counts.
            CustomSuccess_Set(true);
            return true;
        }
        break;
    default: break;
    }
    if (done)
        return true;
    Stop();
    KLOG(Error) << "m_processState = " << m_processState;
    return false;
}

bool CRipFileProducer_CustomText::OpenRipFile()
{
    KLOG_SCOPE();
    errno = 0;
    m_stream = std::make_unique<std::ofstream>(FileHelper::fs_path(m_path), std::ios::binary | std::ios::trunc);
    m_openError = m_stream->is_open() ? 0 : errno;
    m_processState = 2;
    return true;
}

std::wstring CRipFileProducer_CustomText::Text_Get()
{
    std::wstring block;
    for (int i = 0; i < 9; ++i)
        block += L"123";
    block += L'\n';
    for (int i = 0; i < 7; ++i)
        block += L"456";
    block += L'\n';
    for (int i = 0; i < 5; ++i)
        block += L"789";
    block += L'\n';
    block += L"abc\n";
    for (int i = 0; i < 8; ++i)
        block += L"DEF";
    block += L'\n';
    std::wstring text;
    for (int i = 0; i < 4; ++i)
        text += block;
    return text;
}

bool CRipFileProducer_CustomText::GenerateTextBand()
{
    KLOG_SCOPE();
    m_textBand = std::make_unique<CBandData>();
    SText2BandParam param;
    param.text = Text_Get();
    param.fontFamily = L"\u5B8B\u4F53"; // the family "宋体"; fontconfig picks the face it has for it
    param.pixelSize = 184;
    param.rotation = 0;
    param.lineAlignBits = 16;
    param.mirrorHorizontally = true;
    param.mirrorVertically = true;
    param.keepPolarity = false;
    if (!CSorbanel::Text_2_Band(param, *m_textBand))
    {
        KLOG(Error) << "failure: rendering of the text block";
        return false;
    }
    m_processState = 3;
    return true;
}

bool CRipFileProducer_CustomText::WriteRip_Header()
{
    KLOG_SCOPE();
    if (!m_stream || !m_stream->is_open())
    {
        KLOG(Error) << "failure: " << FileHelper::native_path_get(m_path) << " is not open: "
                    << std::error_code(m_openError, std::generic_category()).message();
        return false;
    }
    if (int64_t(m_textBand->Height()) * 5 > std::numeric_limits<int32_t>::max())
    {
        KLOG(Error) << "failure: a text band of " << m_textBand->Height() << " lines is too high for the header";
        return false;
    }
    m_header = SRipFileHeadInfo_QH_0x4557524B_1{};
    m_header.Magic = ERipFileHeadType_QH;
    m_header.Reserved_4 = 1; // the version
    m_header.Width = m_textBand->Width();
    m_header.Height = 5 * m_textBand->Height();
    m_header.ColorCount = 4;
    m_header.BitsPerPixel = 1;
    m_header.XResolution = 360;
    m_header.YResolution = 1200;
    m_header.BytesPerLine = m_textBand->BytesPerLine();
    m_header.PassNum = 2;
    if (!Stream_Write(&m_header, sizeof m_header, "the header"))
        return false;
    m_processState = 4;
    return true;
}

bool CRipFileProducer_CustomText::WriteRip_Content_1()
{
    return WriteRip_Content(0, 5);
}

bool CRipFileProducer_CustomText::WriteRip_Content_2()
{
    return WriteRip_Content(1, 6);
}

bool CRipFileProducer_CustomText::WriteRip_Content_3()
{
    return WriteRip_Content(2, 7);
}

bool CRipFileProducer_CustomText::WriteRip_Content_4()
{
    return WriteRip_Content(3, 8);
}

bool CRipFileProducer_CustomText::WriteRip_Content_5()
{
    return WriteRip_Content(-1, 9);
}

bool CRipFileProducer_CustomText::WriteRip_Content(int textPlane, int nextState)
{
    KLOG_SCOPE();
    const int bytesPerLine = m_textBand->BytesPerLine();
    SBufferData<unsigned char> zeros;
    if (!zeros.AllocateBuffer(bytesPerLine, true))
        return false;
    for (int i = 0; i < m_textBand->Height(); ++i)
    {
        const uint8_t* text = m_textBand->m_buffer + int64_t(i) * bytesPerLine;
        for (int plane = 0; plane < 4; ++plane)
        {
            const uint8_t* line = (textPlane < 0 || plane == textPlane) ? text : zeros.m_data;
            if (!Stream_Write(line, size_t(bytesPerLine), "an image line"))
            {
                KLOG(Error) << "failure: line " << i << ", plane " << plane;
                return false;
            }
        }
    }
    m_processState = nextState;
    return true;
}

bool CRipFileProducer_CustomText::CloseRipFile()
{
    KLOG_SCOPE();
    bool closed = true;
    if (m_stream)
    {
        errno = 0;
        m_stream->close();
        const int error = errno;
        closed = !m_stream->fail();
        m_stream.reset();
        if (!closed)
        {
            KLOG(Error) << "failure: close of " << FileHelper::native_path_get(m_path) << ": "
                        << (error != 0 ? std::error_code(error, std::generic_category()).message()
                                       : std::string("the stream reported an error"));
        }
    }
    Stop();
    return closed;
}

bool CRipFileProducer_CustomText::Stream_Write(const void* data, size_t bytes, const char* what)
{
    errno = 0;
    if (m_stream && m_stream->write(static_cast<const char*>(data), std::streamsize(bytes)))
        return true;
    const int error = errno;
    KLOG_SCOPE();
    KLOG(Error) << "failure: write of " << what << " (" << bytes << " bytes) to "
                << FileHelper::native_path_get(m_path) << ": "
                << (error != 0 ? std::error_code(error, std::generic_category()).message()
                               : std::string("the stream reported an error"));
    return false;
}
