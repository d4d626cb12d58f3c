#include "Brisquet_Global.h"

#include "CCustomBoostLog.h"
#include "CTiberonClock.h"
#include "DDL_Helper.h"
#include "MonitorP_Base.h"
#include "Packet_Cmd_Request.h"
#include "Packet_WReg_Request.h"

namespace
{
// Constant-initialised: usable from load, whatever the order of static construction.
std::mutex g_cmdLock;
int32_t g_sequence = 0; // guarded by g_cmdLock

constexpr unsigned ReadTimeoutMs = 2000;
constexpr unsigned ReplyTimeoutMs = 2000;
constexpr uint32_t EEpromSettleMs = 70;
constexpr int EEpromAttempts = 3;
} // namespace

std::mutex& CBrisquet_Global::CmdLock()
{
    return g_cmdLock;
}

int32_t CBrisquet_Global::Sequence_Next()
{
    std::lock_guard<std::mutex> lock(g_cmdLock);
    g_sequence = static_cast<int32_t>(static_cast<uint32_t>(g_sequence) + 1u);
    return g_sequence;
}

void CBrisquet_Global::Sequence_Set(int32_t value)
{
    std::lock_guard<std::mutex> lock(g_cmdLock);
    g_sequence = value;
}

bool CBrisquet_Global::EEprom_Get(int device, int boardIndex, EBoardType board, unsigned address, unsigned& value)
{
    std::lock_guard<std::mutex> lock(g_cmdLock);
    return DDL_Helper::Reg_Read(device, board, boardIndex, address, value, ReadTimeoutMs);
}

bool CBrisquet_Global::EEprom_Set(int device, int boardIndex, EBoardType board, unsigned address, unsigned value)
{
    KLOG_SCOPE();
    unsigned current = 0;
    {
        std::lock_guard<std::mutex> lock(g_cmdLock);
        if (!DDL_Helper::Reg_Read(device, board, boardIndex, address, current, ReadTimeoutMs))
        {
            KLOG(Error) << "failure: read EEPROM 0x" << std::hex << address << " of board " << std::dec << board
                        << "/" << boardIndex << " on device " << device;
            return false;
        }
    }
    if (current == value)
        return true;

    std::lock_guard<std::mutex> lock(g_cmdLock);
    SRegInfo_Read info;
    info.boardType = static_cast<uint8_t>(board);
    info.boardIndex = static_cast<uint8_t>(boardIndex);
    info.address = address;
    Packet_WReg_Request request;
    if (!request.Create(info, value))
    {
        KLOG(Error) << "failure: build the EEPROM write request";
        return false;
    }
    if (!DDL_Helper::Packet_Add(device, request))
    {
        KLOG(Error) << "failure: send the EEPROM write request";
        return false;
    }
    for (int attempt = 1;; ++attempt)
    {
        CTiberonClock::Sleep_ms(EEpromSettleMs);
        unsigned readBack = value + 1; // a read that stores nothing never compares equal
        if (DDL_Helper::Reg_Read(device, info, readBack, ReadTimeoutMs) && readBack == value)
            return true;
        if (attempt >= EEpromAttempts)
            break;
        if (!DDL_Helper::Packet_Add(device, request))
        {
            KLOG(Error) << "failure: resend the EEPROM write request";
            return false;
        }
    }
    KLOG(Error) << "failure: EEPROM 0x" << std::hex << address << " did not take 0x" << value << std::dec
                << " after " << EEpromAttempts << " writes";
    return false;
}

bool CBrisquet_Global::Cmd_Exec(int device, EPc2Board_Cmd command, const unsigned char* payload, int length)
{
    KLOG_SCOPE();
    const int32_t sequence = Sequence_Next();
    if (!Cmd_Exec(device, sequence, command, payload, length))
    {
        KLOG(Error) << "failure: command " << static_cast<uint32_t>(command) << " sequence " << sequence
                    << " on device " << device;
        return false;
    }
    return true;
}

bool CBrisquet_Global::Cmd_Exec(int device, int sequence, EPc2Board_Cmd command, const unsigned char* payload,
                                int length)
{
    KLOG_SCOPE();
    std::lock_guard<std::mutex> lock(g_cmdLock);
    MonitorP_Cmd_Reply waiter;
    if (!waiter.Create(sequence, command))
    {
        KLOG(Error) << "failure: prepare the reply waiter";
        return false;
    }
    Packet_Cmd_Request request;
    if (!request.Create(sequence, command, payload, length))
    {
        KLOG(Error) << "failure: build the command request";
        return false;
    }
    return DDL_Helper::Packet_SendWaitReply(device, request, waiter, ReplyTimeoutMs);
}
