// Offers arbitrary bytes, as a board would send them, to every reply, report, request and frame
// recogniser and to the waiters, then reads what a match kept. The input is copied into a heap block
// of exactly its size, so any read past the bytes is caught by the address sanitizer.
#include "Frame_Ser_Write.h"
#include "MonitorF_Base.h"
#include "MonitorP_Base.h"
#include "Packet_AutoReport.h"
#include "Packet_Cmd_Reply.h"
#include "Packet_Flash_Reply.h"
#include "Packet_Print_Request.h"
#include "Packet_RReg_Reply.h"
#include "Packet_RReg_Request.h"
#include "Packet_UFWApp.h"
#include "Packet_UFWApp_Confirm.h"
#include "Packet_WReg_Request.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace
{
// Expected values are taken from the input itself where it is long enough, so that the fuzzer can
// reach the matching paths as well as the refusals.
uint32_t Word(const uint8_t* data, size_t size, size_t at)
{
    uint32_t v = 0;
    if (size >= at + 4)
        std::memcpy(&v, data + at, 4);
    return v;
}

uint8_t Byte(const uint8_t* data, size_t size, size_t at)
{
    return size > at ? data[at] : 0;
}

volatile uint32_t g_sink;

void Touch(const ExpandBuffer& buffer)
{
    uint32_t sum = 0;
    for (int i = 0; i < buffer.m_validLen; ++i)
        sum += buffer.m_buffer[i];
    g_sink = sum;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size)
{
    if (size > 1u << 20)
        return 0;
    std::unique_ptr<uint8_t[]> exact(new uint8_t[size]);
    if (size > 0)
        std::memcpy(exact.get(), input, size);
    const uint8_t* data = exact.get();
    const int length = static_cast<int>(size);

    SRegInfo_Read reg;
    reg.boardType = Byte(data, size, 12);
    reg.boardIndex = Byte(data, size, 13);
    reg.address = Word(data, size, 16);
    const auto sequence = static_cast<int>(Word(data, size, 4));
    const auto command = static_cast<EPc2Board_Cmd>(Word(data, size, 12));

    {
        Packet_Cmd_Reply reply;
        if (reply.Create(sequence, command) && reply.Match(data, length))
            g_sink = static_cast<uint32_t>(reply.PacketHeader().sequence);
        Packet_RReg_Reply read;
        if (read.Create(reg, 0) && read.Match(data, length))
            g_sink = read.RegValue_Get();
        Packet_Flash_Reply flash;
        ExpandBuffer page;
        if (flash.Match(data, length) && flash.FlashData_Get(page))
            Touch(page);
        Packet_UFWApp_Confirm confirm;
        if (confirm.Create(SUFWAppPacketInfo{Word(data, size, 4)}) && confirm.Match(data, length))
            g_sink = confirm.PacketHeader().info.info;
        Packet_AutoReport report;
        if (report.Match(data, length))
        {
            g_sink = report.PacketHeader().status[39];
            Touch(report);
        }
    }
    {
        Packet_Print_Request print;
        if (print.Match(data, length))
            g_sink = print.PacketHeader().bandIndex;
        Packet_WReg_Request write;
        if (write.Create(reg, 0) && write.Match(data, length))
            g_sink = write.RegInfo_Write()->value;
        Packet_RReg_Request readRequest;
        if (readRequest.Create(reg))
            g_sink = readRequest.Match(data, length);
        Packet_UFWApp firmware;
        if (firmware.Match(data, length))
            g_sink = firmware.PacketHeader().info.info;
    }
    {
        // The waiters, offered the bytes twice: the second offer must be ignored.
        MonitorP_Cmd_Reply cmd;
        MonitorP_RReg_Reply read;
        MonitorP_Flash_Reply flash;
        MonitorP_UFWApp_Confirm confirm;
        if (cmd.Create(sequence, command) && read.Create(reg) && flash.Create() && confirm.Create(SUFWAppPacketInfo{}))
        {
            for (int pass = 0; pass < 2; ++pass)
            {
                for (MonitorP_Base* waiter : std::initializer_list<MonitorP_Base*>{&cmd, &read, &flash, &confirm})
                    if (waiter->Match(data, static_cast<unsigned int>(size)) && pass == 1)
                        __builtin_trap();
            }
            ExpandBuffer page;
            if (flash.Packet_Get().FlashData_Get(page))
                Touch(page);
            g_sink = read.Packet_Get().RegValue_Get();
        }
    }
    {
        // A serial request whose head bytes and reply length come from the input.
        std::vector<uint8_t> payload(Byte(data, size, 10), 0x5A);
        SSerData_Write request;
        request.headByte1 = Byte(data, size, 8);
        request.headByte2 = Byte(data, size, 9);
        request.payloadLength = Byte(data, size, 10);
        request.replyLength = Byte(data, size, 11);
        request.payload = payload.data();
        MonitorF_Ser_Reply serial;
        if (serial.Create(request))
        {
            serial.Match(data, static_cast<unsigned int>(size));
            std::vector<uint8_t> value(request.replyLength);
            serial.Packet_Get().GetSerValue(value.data());
            g_sink = value.empty() ? 0 : value.back();
        }
    }
    return 0;
}
