#include "SendPrintData_U.h"

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "BLW_Helper.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CSerialize_LCDConfig.h"
#include "CSerialize_PrinterProperty.h"
#include "CTiberonClock.h"
#include "DCC_Helper.h"
#include "DLM_Helper.h"
#include "Fendrake.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "SendSerTicktockCmd_U.h"

namespace
{
// The operator text shown when a band does not fit into the whole ring.
constexpr EStringResourceId Text_BandLargerThanRing = 437;
constexpr uint64_t RewriteAfter_ms = 3000;
constexpr uint32_t DrainWait_ms = 10000;

std::string Format(const char* format, ...)
{
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}

uint64_t Tick()
{
    return static_cast<uint64_t>(CTiberonClock::Now_ms());
}

bool IsDebugMode()
{
    return Fendrake::CommonBasic().CommonData().IsDebugMode;
}
} // namespace

SendPrintData_U::~SendPrintData_U()
{
    // A loop still running would call into the parts destroyed below.
    StopAndWaitExit(CTiberonClock::Infinite);
    delete m_outputBuffer;
    m_outputBuffer = nullptr;
    if (m_ticktockThread != nullptr)
    {
        m_ticktockThread->StopAndWaitExit(CTiberonClock::Infinite);
        delete m_ticktockThread;
        m_ticktockThread = nullptr;
    }
}

bool SendPrintData_U::Create(CRyxPtrQueueBuffer<BandInfo_Base>* input)
{
    KLOG_SCOPE();
    if (input == nullptr)
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_inputBuffer = input;
    if (!OutputProcessor_Create())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool SendPrintData_U::UnInitialize()
{
    delete m_outputBuffer;
    m_outputBuffer = nullptr;
    return true;
}

bool SendPrintData_U::OutputProcessor_Create()
{
    KLOG_SCOPE();
    std::vector<BandInfo_Base*> records;
    for (int i = 0; i < OutputPoolRecords; ++i)
        records.push_back(new BandInfo_Base());
    auto* pool = new CRyxPtrQueueBuffer<BandInfo_Base>();
    if (!pool->Create(records, "SendPrintData_U", 0))
    {
        KLOG(Error) << "failure";
        delete pool;
        for (BandInfo_Base* record : records)
            delete record;
        return false;
    }
    delete m_outputBuffer;
    m_outputBuffer = pool;
    if (m_ticktockThread != nullptr)
    {
        m_ticktockThread->StopAndWaitExit(CTiberonClock::Infinite);
        delete m_ticktockThread;
        m_ticktockThread = nullptr;
    }
    m_outputPoolSize = m_outputBuffer->empty_element_count();
    // The alternative panel (mode 5) keeps its own connection; every other mode, none included, gets
    // the heartbeat.
    if (GC_Helper::LCDConfig().current_lcd_mode() != ELcdMode::Panel_Serial)
    {
        m_ticktockThread = new SendSerTicktockCmd_U();
        m_ticktockThread->Create();
    }
    return true;
}

bool SendPrintData_U::Prepare()
{
    KLOG_SCOPE();
    if (!CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 1;
    return true;
}

void SendPrintData_U::Finally()
{
    // A record still held goes back to the kernel's pool, whose owner deletes only what is listed.
    if (m_curBandInfo != nullptr && m_inputBuffer != nullptr)
    {
        if (!m_inputBuffer->empty_push(m_curBandInfo, 100))
        {
            KLOG_SCOPE();
            KLOG(Error) << "failure: the record held at the stop did not go back to the input pool";
        }
        m_curBandInfo = nullptr;
    }
    CustomThreadBase::Finally();
}

void SendPrintData_U::Initialize_variable()
{
    m_bandCount = 0;
    m_freeSize = 0;
    m_nWriteCacheLen = 0;
    m_sendLen = 0;
    m_pWriteData = nullptr;
    m_relink = false;
    m_wrReg = 0;
    m_lastWrReg = 0;
    m_rdReg = 0;
}

uint64_t SendPrintData_U::RingSize_Get() const
{
    const int banks = GC_Helper::PrinterProperty().DDRNums_Get();
    return static_cast<uint64_t>(DLM_Helper::GetSingleDDrSize()) * static_cast<uint64_t>(std::max(banks, 0));
}

bool SendPrintData_U::GetDDrInfo(unsigned int& wr, unsigned int& rd, unsigned int& freeSize)
{
    wr = 0;
    rd = 0;
    if (!DLM_Helper::GetDDrDataReadWriteAddr(&wr, &rd))
        return false;
    const uint64_t ring = RingSize_Get();
    const uint64_t free = wr < rd ? uint64_t(rd) - wr : ring - std::min<uint64_t>(ring, uint64_t(wr) - rd);
    freeSize = static_cast<unsigned int>(std::min<uint64_t>(free, UINT_MAX));
    return true;
}

int SendPrintData_U::BandLength() const
{
    return m_curBandInfo != nullptr ? m_curBandInfo->expandBuffer().m_validLen : 0;
}

uint8_t* SendPrintData_U::BandStart() const
{
    return m_curBandInfo != nullptr ? m_curBandInfo->expandBuffer().m_buffer : nullptr;
}

bool SendPrintData_U::BandInProgress() const
{
    return m_curBandInfo != nullptr && m_curBandInfo->type() == EBandInfoType::PrintData;
}

bool SendPrintData_U::OneLoop()
{
    if (!DLM_Helper::GetUsbLinkStatus() || DLM_Helper::MachReadyStatus_get() == 0)
    {
        WaitStop(10);
        m_relink = true;
        return true;
    }
    if (m_relink)
    {
        if (!GetDDrInfo(m_wrReg, m_rdReg, m_freeSize))
        {
            WaitStop(20);
            return true;
        }
        WaitStop(20);
        m_relink = false;
        // Only a band with data can have been cut by the lost link; between bands there is nothing to
        // write again, and the step stays where it was.
        if (BandInProgress())
        {
            m_processState = 9;
            ReSendData_wait();
        }
        return true;
    }
    switch (m_processState)
    {
    case 1:
        DataClear_Start();
        break;
    case 2:
        Input_Get();
        break;
    case 3:
        PrepareForSend();
        break;
    case 4:
        GetSdromValidSize();
        break;
    case 5:
        JustDispactAcion();
        break;
    case 6:
        SendData();
        break;
    case 7:
        SendData_end();
        break;
    case 8:
        ValidSendDataSize_check();
        break;
    case 9:
        ReSendData_wait();
        break;
    case 10:
        OutPut_Set();
        break;
    case 11:
        SendTailData();
        break;
    case 12:
        AllBandSendCompleted();
        break;
    default:
        break;
    }
    return true;
}

void SendPrintData_U::DataClear_Start()
{
    if (!DCC_Helper::Cmd_Print_Data_Clear())
        return;
    Initialize_variable();
    m_processState = 2;
}

void SendPrintData_U::Input_Get()
{
    KLOG_SCOPE();
    BandInfo_Base* record = nullptr;
    if (m_inputBuffer->full_pop(record, 100))
    {
        m_curBandInfo = record;
        const CBandData::SProperty_1& property = record->bandData_Property_1();
        KLOG(Info) << "Write-Band-Index = " << property.Index << ", accIndex = " << property.AccIndex;
        if (record->type() != EBandInfoType::PrintData)
        {
            m_processState = 10;
            return;
        }
        m_nWriteCacheLen = BandLength();
        KLOG(Info) << Format("m_nWriteCacheLen = 0x%x,", static_cast<unsigned int>(m_nWriteCacheLen));
        m_pWriteData = BandStart();
        SavePassDataToFile(m_pWriteData, static_cast<unsigned int>(std::max(m_nWriteCacheLen, 0)),
                           static_cast<unsigned int>(m_bandCount));
        ++m_bandCount;
        m_processState = 3;
        return;
    }
    if (m_inputBuffer->complete_flag_get() && m_inputBuffer->full_element_count() == 0)
    {
        KLOG(Info) << "U_SendBandData complete";
        m_processState = 11;
    }
}

void SendPrintData_U::PrepareForSend()
{
    KLOG_SCOPE();
    m_tickSendStart = Tick();
    if (!GetDDrInfo(m_wrReg, m_rdReg, m_freeSize) || !GetDDrInfo(m_wrReg, m_rdReg, m_freeSize))
        return;
    m_failCount = 0;
    m_lastWrReg = m_wrReg;
    KLOG(Info) << Format("Before-Send: sdr_wr_addr = %x,sdr_rd_addr=%x,", m_wrReg, m_rdReg);
    m_processState = 5;
    if (static_cast<uint64_t>(std::max(m_nWriteCacheLen, 0)) > RingSize_Get() * 2)
    {
        // The band can never be whole in the board: the operator is told and the print cancelled.
        if (!CM_Helper::post_message_Text(CC_LocalString().StringResource(Text_BandLargerThanRing)))
            KLOG(Error) << "failure";
        WaitStop(200);
        if (!CM_Helper::post_message(EBrannochId::Print_Cancel, nullptr, 0))
            KLOG(Error) << "failure";
    }
}

void SendPrintData_U::GetSdromValidSize()
{
    if (GetDDrInfo(m_wrReg, m_rdReg, m_freeSize))
        m_processState = 5;
}

void SendPrintData_U::JustDispactAcion()
{
    m_freeBlocks = static_cast<int>(m_freeSize >> BlockShift);
    if (m_freeBlocks >= 1 || IsDebugMode())
    {
        m_processState = 6;
        return;
    }
    WaitStop(20);
    m_processState = 4;
}

void SendPrintData_U::SendData()
{
    KLOG_SCOPE();
    const int chunk = std::clamp(m_nWriteCacheLen, 0, ChunkBytes);
    m_sendLen = chunk;
    if (DLM_Helper::DataWriteEx(m_pWriteData, static_cast<unsigned int>(chunk)))
    {
        m_pWriteData += chunk;
        m_nWriteCacheLen -= chunk;
        --m_freeBlocks;
        if (m_nWriteCacheLen <= 0)
            m_processState = 7;
        else if (m_freeBlocks <= 0)
            m_processState = 4;
        return;
    }
    KLOG(Info) << "Send Data failed ========= !!!!!!";
    if (!DLM_Helper::GetUsbLinkStatus() || !RelineToPrepareSend())
        return;
    m_processState = 4;
    if (++m_failCount == 5)
    {
        m_failCount = 0;
        DLM_Helper::USB_RetStart_0();
        KLOG(Info) << "Send Data USB RetStart !!!!!!";
        WaitStop(1000);
    }
}

bool SendPrintData_U::RelineToPrepareSend()
{
    KLOG_SCOPE();
    if (!DLM_Helper::DataTail_Send(m_pWriteData))
        return false;
    if (!GetDDrInfo(m_wrReg, m_rdReg, m_freeSize) || !GetDDrInfo(m_wrReg, m_rdReg, m_freeSize))
        return false;
    // Counted from the band's start: m_lastWrReg stays the address before the band, so a second refused
    // chunk and the check after the band both measure the whole band.
    const int64_t length = BandLength();
    int64_t missingWords = int64_t(m_lastWrReg) + length / 2 - int64_t(m_wrReg);
    if (m_wrReg < m_lastWrReg)
        missingWords -= static_cast<int64_t>(RingSize_Get());
    int64_t missingBytes = missingWords * 2;
    if (missingBytes < 0 || missingBytes > length)
    {
        // An address outside the band would put the next write outside its bytes.
        KLOG(Error) << "failure: write address " << m_wrReg << " after " << m_lastWrReg << " leaves "
                    << missingBytes << " of " << length << " bytes to write";
        missingBytes = std::clamp<int64_t>(missingBytes, 0, length);
    }
    m_pWriteData = BandStart() + (length - missingBytes);
    m_nWriteCacheLen = static_cast<int>(missingBytes);
    KLOG(Info) << "Reline WriteData: WrReg = " << m_wrReg << ",LastWrReg = " << m_lastWrReg
               << ",nWriteCacheLen = " << m_nWriteCacheLen << ",nOffsetWrBytes = " << missingWords << ";";
    return true;
}

void SendPrintData_U::SendData_end()
{
    KLOG_SCOPE();
    if (!DLM_Helper::DataTail_Send(m_pWriteData) || !GetDDrInfo(m_wrReg, m_rdReg, m_freeSize))
        return;
    KLOG(Info) << Format("After-Send: sdr_wr_addr = 0x%x,sdr_rd_addr = 0x%x,", m_wrReg, m_rdReg);
    const double size = BandLength() / 1048576.0;
    const uint64_t time = Tick() - m_tickSendStart;
    const double speed = time == 0 ? size * 1000 : size * 1000 / static_cast<double>(time);
    KLOG(Info) << Format("当前PASS数据大小=%.2f M,写到板卡速度=%.2f M/s,时间:%d ms;", size, speed,
                         static_cast<int>(std::min<uint64_t>(time, INT_MAX)));
    m_tickSendEnd = Tick();
    m_processState = 8;
}

void SendPrintData_U::ValidSendDataSize_check()
{
    KLOG_SCOPE();
    if (!GetDDrInfo(m_wrReg, m_rdReg, m_freeSize) || !GetDDrInfo(m_wrReg, m_rdReg, m_freeSize))
        return;
    if (IsDebugMode())
    {
        m_processState = 10;
        return;
    }
    // Modulo ring size + 1, as the board's makers count: a band that arrived whole reads one word short.
    const uint64_t ring = RingSize_Get();
    const uint64_t written = (uint64_t(m_wrReg) + ring - m_lastWrReg) % (ring + 1);
    const int64_t sent = BandLength() / 2;
    const int64_t difference = sent - static_cast<int64_t>(written);
    if (difference >= -1 && difference <= 1)
    {
        m_processState = 10;
        return;
    }
    if (Tick() - m_tickSendEnd > RewriteAfter_ms)
    {
        KLOG(Error) << "已写入板卡数据量=" << written << " 发送数据量=" << sent << " 相差=" << difference
                    << " GetSdromValidSize more than 3s 调用掉线程序重新检查数据后重发!";
        m_processState = 9;
        CM_Helper::post_message_StepInfo(L"S_U:Waiting to rewrite ddr data!");
        return;
    }
    // The board may still be taking the last chunk in; look again shortly.
    WaitStop(10);
}

void SendPrintData_U::ReSendData_wait()
{
    KLOG_SCOPE();
    // The rewrite clears every band in the board, so it waits until the sender has used all it was given.
    if (DLM_Helper::IsMotorBusy_X() || !m_outputBuffer->full_wait_empty(DrainWait_ms) ||
        m_outputBuffer->empty_element_count() != m_outputPoolSize)
    {
        WaitStop(10);
        return;
    }
    CM_Helper::post_message_StepInfo(L"S_U:Prepare to rewrite ddr data!");
    WaitStop(100);
    if (!DCC_Helper::Cmd_Print_Data_Clear())
        return;
    WaitStop(100);
    CM_Helper::post_message(EBrannochId::PrintData_Cleared, nullptr, 0);
    m_nWriteCacheLen = BandLength();
    m_pWriteData = BandStart();
    KLOG(Info) << Format("S_U:Prepare to rewrite ddr data: m_nWriteCacheLen = %x,",
                         static_cast<unsigned int>(m_nWriteCacheLen));
    m_processState = 3;
}

void SendPrintData_U::OutPut_Set()
{
    KLOG_SCOPE();
    BandInfo_Base* out = nullptr;
    if (!m_outputBuffer->empty_pop(out, 100))
        return;
    const BandInfo_Base& in = *m_curBandInfo;
    out->type(in.type());
    out->motorId(in.motorId());
    out->distance(in.distance());
    out->targetPosition(in.targetPosition());
    out->axisPosition(in.axisPosition());
    out->bandData_Property(in.bandData_Property());
    out->bandData_Property_1(in.bandData_Property_1());
    out->ByteCountOfEachFire_Set(in.ByteCountOfEachFire_Get());
    out->FireCount_Set(in.FireCount_Get());
    out->FrameCountOfEachFire_Set(in.FrameCountOfEachFire());
    out->XStartPrintPos_Set(in.XStartPrintPos_Get());
    out->speed_x(in.speed_x());
    out->x_increaseDistance(in.x_increaseDistance());
    out->Buffer_Valid_Len(in.expandBuffer().m_validLen);
    if (!m_outputBuffer->full_push(out, 100))
        KLOG(Error) << "failure: the output pool refused a record";
    if (!m_inputBuffer->empty_push(m_curBandInfo, 100))
        KLOG(Error) << "failure: the input pool refused a record";
    m_curBandInfo = nullptr;
    m_processState = 2;
}

void SendPrintData_U::SendTailData()
{
    if (DLM_Helper::DataTail_Send(m_pWriteData))
        m_processState = 12;
}

void SendPrintData_U::AllBandSendCompleted()
{
    m_outputBuffer->complete_flag_set();
    Stop();
}

void SendPrintData_U::SavePassDataToFile(const uint8_t* data, unsigned int length, unsigned int index)
{
    // A debugging aid: the dump is made only where a developer has created the folder.
    const std::filesystem::path folder = FileHelper::fs_path(BLW_Helper::StartFolder_Get()) / "MyPassData";
    std::error_code error;
    if (!std::filesystem::exists(folder, error))
        return;
    std::string name = "_";
    name += std::to_string(index);
    name += ".bin";
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    if (out && length > 0 && data != nullptr)
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(length));
}
