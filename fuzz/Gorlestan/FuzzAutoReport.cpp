// Offers arbitrary bytes, as a board would send them, to the automatic-report decoder and to a
// device's matcher with waiters registered, then reads every decoded word. The input is copied into a
// heap block of exactly its size, so any read past the bytes is caught by the address sanitizer.
#include <cstdint>
#include <cstring>
#include <memory>

#include "AutoPacket_Parser.h"
#include "CAddRemove_MonitorFrame.h"
#include "MonitorP_Base.h"
#include "PacketMatchProcedure.h"

namespace
{
volatile uint32_t g_sink;

bool OnKeys(void*, const SLcdKeyStatus& status)
{
    g_sink = status.value;
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size)
{
    if (size > 1u << 16)
        return 0;
    std::unique_ptr<uint8_t[]> exact(new uint8_t[size]);
    if (size > 0)
        std::memcpy(exact.get(), input, size);
    const int length = static_cast<int>(size);

    AutoPacket_Parser parser;
    parser.LCDKeyStatusChanged_Callback_Add(nullptr, OnKeys);
    parser.Parse(exact.get(), length);
    // A report cut short at every length, as a truncated frame would deliver it.
    for (int cut = 0; cut < length && cut < 48; ++cut)
        parser.Parse(exact.get(), cut);
    uint32_t sum = 0;
    for (int w = 0; w < AutoPacket_Parser::Word_Count; ++w)
        sum += parser.Word_Get(static_cast<AutoPacket_Parser::EWord>(w));
    g_sink = sum + parser.key_status_Get().value;

    PacketMatchProcedure matcher;
    MonitorP_Cmd_Reply command;
    MonitorP_RReg_Reply reg;
    MonitorP_UFWApp_Confirm confirm;
    SRegInfo_Read info{1, 0, {0, 0}, 16};
    command.Create(1, Pc2Board_Print_Band_Data_Start);
    reg.Create(info);
    confirm.Create(SUFWAppPacketInfo{});
    CAddRemove_MonitorFrame a, b, c;
    a.Create(matcher, &command);
    b.Create(matcher, &reg);
    c.Create(matcher, &confirm);
    g_sink = static_cast<uint32_t>(matcher.Match(exact.get(), length));
    return 0;
}
