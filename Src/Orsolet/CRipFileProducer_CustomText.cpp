#include "CRipFileProducer_CustomText.h"

#include <fstream>
#include <system_error>

#include "CBandData.h"
#include "CCustomBoostLog.h"
#include "CTiberonClock.h"
#include "FileHelper.h"
#include "RipFileProducer_Common.h"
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
    return ripfile_producer::Usage_Run<CRipFileProducer_CustomText>("test.prt");
}

bool CRipFileProducer_CustomText::Prepare()
{
    return ripfile_producer::Prepare_Enter(CustomThreadBase::Prepare(), m_processState, 0);
}

bool CRipFileProducer_CustomText::OneLoop()
{
    KLOG_SCOPE();
    // States 0 to 9.
    return ripfile_producer::TextProducer_Loop::Run(*this, m_processState, 0);
}

bool CRipFileProducer_CustomText::OpenRipFile()
{
    KLOG_SCOPE();
    m_stream = ripfile_producer::Stream_Open(m_path, m_openError);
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
    if (!ripfile_producer::Text_Render(Text_Get(), 184, *m_textBand))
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
    if (!ripfile_producer::KrweHeader_Make(*m_textBand, 360, m_header))
        return false;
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
    const auto write = [this](const void* line, size_t bytes) { return Stream_Write(line, bytes, "an image line"); };
    if (!ripfile_producer::TextSection_Write(*m_textBand, textPlane, zeros.m_data, write))
        return false;
    m_processState = nextState;
    return true;
}

bool CRipFileProducer_CustomText::CloseRipFile()
{
    KLOG_SCOPE();
    const bool closed = ripfile_producer::Stream_Close(m_stream, m_path, true);
    Stop();
    return closed;
}

bool CRipFileProducer_CustomText::Stream_Write(const void* data, size_t bytes, const char* what)
{
    // Without a stream errno tells nothing either: the stream's own words.
    return ripfile_producer::Stream_Write(m_stream.get(), m_path, data, bytes, what, "the stream reported an error");
}
