#include "CMergeRipFile_Processor.h"

#include <cstring>
#include <iomanip>
#include <sstream>
#include <vector>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CRipParser_Base.h"
#include "CRipParser_Factory.h"
#include "CSerialize_DPOption.h"
#include "CTiberonClock.h"
#include "CustomAsioHelper.h"
#include "ExpandBuffer.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "RipFormatRules.h"
#include "StringUtils.h"

struct CMergeRipFile_Processor::SConnection
{
    boost::asio::io_context context;
    std::unique_ptr<boost::asio::ip::tcp::socket> socket;
};

namespace
{
// Offsets of the fields the merge rewrites, per header layout.
struct SMergeHeaderLayout
{
    int headerSize;
    int colorCountOffset;
    int bytesPerLineOffset;
    int bitsPerPixelOffset; // -1: kept as it is
};

// Formats whose merged header can be written; 0xFFFF, 0x6D626F71 and 0x0004531B cannot.
bool MergeHeaderLayout_Get(ERipFileHeadType type, SMergeHeaderLayout& layout)
{
    switch (type)
    {
    case ERipFileHeadType_QH:
    case ERipFileHeadType_QOVA:
        layout = {RipHeaderSize_84, 16, 36, -1};
        return true;
    case ERipFileHeadType_0x00000000:
    case ERipFileHeadType_0x00005555:
        layout = {RipHeaderSize_48, 28, 12, -1};
        return true;
    case ERipFileHeadType_0x18022502:
        layout = {RipHeaderSize_48, 28, 12, 40};
        return true;
    default:
        return false;
    }
}

void Put32(uint8_t* header, int offset, int32_t value)
{
    std::memcpy(header + offset, &value, sizeof value);
}

// Posts an operator text (message 6); logs "failure" when the bus refuses it.
bool Text_Post(const std::wstring& text)
{
    if (CM_Helper::post_message_Text(text))
        return true;
    KLOG(Error) << "failure: post of message 6";
    return false;
}

std::wstring UnsupportedFormat_Text()
{
    return CC_LocalString().StringConnect({169, 273});
}
} // namespace

CMergeRipFile_Processor::CMergeRipFile_Processor() = default;

CMergeRipFile_Processor::~CMergeRipFile_Processor()
{
    // The thread uses every member below: end it first.
    StopAndWaitExit(CTiberonClock::Infinite);
    m_job1.reset();
    m_job2.reset();
    m_out.reset();
    ClientSocket_Relase();
    m_connection.reset();
}

bool CMergeRipFile_Processor::Create(const SMergeRipParam& param)
{
    KLOG_SCOPE();
    for (const std::wstring* path : {&param.Job_1_FilePath, &param.Job_2_FilePath})
    {
        if (!FileHelper::path_exists(*path))
        {
            KLOG(Error) << "failure: " << FileHelper::native_path_get(*path) << " does not exist";
            return false;
        }
    }
    m_param = param;
    if (!Start("CMergeRipFile_Processor"))
    {
        KLOG(Error) << "failure: start of the thread";
        return false;
    }
    return true;
}

bool CMergeRipFile_Processor::Prepare()
{
    KLOG_SCOPE();
    KLOG(Info) << "Start";
    if (!CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure: prepare of the thread";
        return false;
    }
    m_processState = 1;
    return true;
}

bool CMergeRipFile_Processor::OneLoop()
{
    KLOG_SCOPE();
    bool done = false;
    switch (m_processState)
    {
    case 1:
        done = Initialize();
        break;
    case 2:
        done = Check_Param();
        break;
    case 3:
        done = Write_HeaderInfo();
        break;
    case 4:
        done = Write_LineData();
        break;
    case 5:
        done = Last_Procedure();
        break;
    default:
        break;
    }
    if (done)
        return true;
    KLOG(Error) << "m_processState = " << m_processState;
    Stop();
    return false;
}

void CMergeRipFile_Processor::Finally()
{
    CustomThreadBase::Finally();
    KLOG_SCOPE();
    KLOG(Info) << "End";
}

bool CMergeRipFile_Processor::Initialize()
{
    KLOG_SCOPE();
    for (auto [path, job] : {std::pair{&m_param.Job_1_FilePath, &m_job1}, std::pair{&m_param.Job_2_FilePath, &m_job2}})
    {
        job->reset(CRipParser_Factory::RipParser_Create(*path));
        if (!*job)
        {
            KLOG(Error) << "failure: no reader for " << FileHelper::native_path_get(*path);
            return false;
        }
        if (!(*job)->IsContentComplete())
        {
            KLOG(Error) << "failure: " << FileHelper::native_path_get(*path) << " is shorter than its header announces";
            return false;
        }
    }
    m_lineCount = 0;
    if (m_param.IsSendToServer)
    {
        // The print-data server takes no 0x0-format stream: refuse before connecting.
        if (m_job1->RipFileHeadType() == ERipFileHeadType_0x00000000)
        {
            Text_Post(UnsupportedFormat_Text());
            KLOG(Error) << "failure: the print-data server does not take the 0x0 header format";
            return false;
        }
        if (!Connect_Server())
            return false;
        m_processState = 2;
        return true;
    }
    m_out = std::make_unique<std::ofstream>(FileHelper::fs_path(m_param.Output_FilePath),
                                            std::ios::binary | std::ios::trunc);
    if (!*m_out)
    {
        KLOG(Error) << "failure: open " << FileHelper::native_path_get(m_param.Output_FilePath);
        return false;
    }
    m_processState = 2;
    return true;
}

bool CMergeRipFile_Processor::Connect_Server()
{
    KLOG_SCOPE();
    ClientSocket_Relase();
    m_connection = std::make_unique<SConnection>();
    m_connection->socket = std::make_unique<boost::asio::ip::tcp::socket>(m_connection->context);
    // The server listens on the port of the data-processing options.
    const int port = GC_Helper::DPOption().Common().PrintDataServer_Port();
    boost::system::error_code error;
    if (port <= 0 || port > 0xFFFF)
        error = boost::asio::error::invalid_argument;
    else
    {
        const boost::asio::ip::tcp::endpoint endpoint(boost::asio::ip::address_v4::loopback(), uint16_t(port));
        if (!m_connection->socket->is_open())
            m_connection->socket->open(endpoint.protocol(), error);
        if (!error)
            m_connection->socket->connect(endpoint, error);
    }
    if (!error && m_connection->socket->is_open())
        return true;
    KLOG(Error) << error.message() << " (port " << port << ")";
    Text_Post(CC_LocalString().StringResource(155) + L" : Connect Server!");
    return false;
}

bool CMergeRipFile_Processor::Check_Param()
{
    KLOG_SCOPE();
    const SRipJobInfo& a = m_job1->JobInfo();
    const SRipJobInfo& b = m_job2->JobInfo();
    const struct
    {
        const char* name;
        int64_t first, second;
    } fields[] = {
        {"bitsPerPixel", a.BitsPerPixel, b.BitsPerPixel}, {"bytesPerLine", a.BytesPerLine, b.BytesPerLine},
        {"height", a.Height, b.Height},                   {"width", a.Width, b.Width},
        {"xResolution", a.XResolution, b.XResolution},    {"yResolution", a.YResolution, b.YResolution},
    };
    std::wostringstream text;
    for (const auto& field : fields)
    {
        if (field.first == field.second)
            continue;
        text << L"Job_1." << field.name << L" = " << field.first << L"\nJob_2." << field.name << L" = "
             << field.second;
        break;
    }
    if (text.str().empty() && m_job1->RipFileHeadType() != m_job2->RipFileHeadType())
        text << std::uppercase << std::hex << std::setfill(L'0') << L"Job_1.RipFileHeadType = 0x" << std::setw(8)
             << uint32_t(m_job1->RipFileHeadType()) << L"\nJob_2.RipFileHeadType = 0x" << std::setw(8)
             << uint32_t(m_job2->RipFileHeadType());
    if (text.str().empty())
    {
        m_processState = 3;
        return true;
    }
    if (Text_Post(text.str()))
        KLOG(Error) << StringUtils::wstring_2_string(text.str(), CCharSetName::GBK);
    return false;
}

bool CMergeRipFile_Processor::Write_HeaderInfo()
{
    KLOG_SCOPE();
    const ERipFileHeadType type = m_job1->RipFileHeadType();
    SMergeHeaderLayout layout{};
    if (!MergeHeaderLayout_Get(type, layout))
    {
        Text_Post(UnsupportedFormat_Text());
        KLOG(Error) << "failure: no merge for header type 0x" << std::hex << uint32_t(type);
        return false;
    }
    if (m_job2->RipFileHeadType() != type)
    {
        KLOG(Error) << "failure: the jobs have different header formats";
        return false;
    }
    const SRipJobInfo& job1 = m_job1->JobInfo();
    const int32_t colorCount = job1.ColorCount + m_job2->JobInfo().ColorCount;
    // Our own readers would refuse a merged job with more planes than there are colour codes.
    if (colorCount > RipColorCount_Max)
    {
        KLOG(Error) << "failure: the merged job would have " << colorCount << " colour planes";
        return false;
    }
    ExpandBuffer header;
    if (!m_job1->FileHeaderInfo_Get(header) || header.m_validLen != layout.headerSize)
    {
        KLOG(Error) << "failure: header of Job_1";
        return false;
    }
    // The body rows follow the reader's bit depth (corrected for 0x18022502), so the header does too.
    Put32(header.m_buffer, layout.colorCountOffset, colorCount);
    Put32(header.m_buffer, layout.bytesPerLineOffset,
          int32_t(RipFormatRules::LineBytes_Max(job1.Width, job1.BitsPerPixel)));
    if (layout.bitsPerPixelOffset >= 0)
        Put32(header.m_buffer, layout.bitsPerPixelOffset, job1.BitsPerPixel);
    if (!Output_Data(header.m_buffer, header.m_validLen))
    {
        KLOG(Error) << "failure: output of the header";
        return false;
    }
    m_processState = 4;
    return true;
}

bool CMergeRipFile_Processor::Write_LineData()
{
    KLOG_SCOPE();
    for (CRipParser_Base* job : {m_job1.get(), m_job2.get()})
    {
        if (!job->AC_BandData_Read_Forward(1, m_band))
        {
            KLOG(Error) << "failure: read of line " << m_lineCount;
            return false;
        }
        if (!Output_Data(m_band.m_buffer, m_band.m_validLen))
        {
            KLOG(Error) << "failure: output of line " << m_lineCount;
            return false;
        }
    }
    ++m_lineCount;
    const bool last = m_lineCount >= m_job1->JobInfo().Height;
    // The last line's progress tells the operator the file is done: what is buffered reaches it first.
    if (last && m_out && !m_out->flush())
    {
        KLOG(Error) << "failure: flush of " << FileHelper::native_path_get(m_param.Output_FilePath);
        return false;
    }
    const float percent = float(m_lineCount * 100.0 / m_job1->JobInfo().Height);
    if (!CM_Helper::post_message(EBrannochId::Progress_Value, &percent, sizeof percent))
    {
        KLOG(Error) << "failure: post of the progress";
        return false;
    }
    if (last)
        m_processState = 5;
    return true;
}

bool CMergeRipFile_Processor::Last_Procedure()
{
    KLOG_SCOPE();
    if (!m_job1 || !m_job2)
    {
        KLOG(Error) << "failure: no readers";
        return false;
    }
    Stop();
    return true;
}

bool CMergeRipFile_Processor::Output_Data(const void* data, int length)
{
    KLOG_SCOPE();
    if (!data || length < 1)
        return true;
    if (m_param.IsSendToServer)
    {
        if (!m_connection || !m_connection->socket ||
            !CustomAsioHelper::write_buffer(*m_connection->socket, data, size_t(length)))
        {
            KLOG(Error) << "failure: send of " << length << " bytes";
            return false;
        }
        return true;
    }
    m_out->write(static_cast<const char*>(data), length);
    if (!*m_out)
    {
        KLOG(Error) << "failure: write of " << length << " bytes";
        return false;
    }
    return true;
}

void CMergeRipFile_Processor::ClientSocket_Close()
{
    KLOG_SCOPE();
    if (!m_connection || !m_connection->socket || !m_connection->socket->is_open())
        return;
    boost::system::error_code error;
    m_connection->socket->cancel(error);
    if (error)
        KLOG(Error) << error.message();
    m_connection->socket->close(error);
    if (error)
        KLOG(Error) << error.message();
}

void CMergeRipFile_Processor::ClientSocket_Relase()
{
    ClientSocket_Close();
    if (m_connection)
        m_connection->socket.reset();
}
