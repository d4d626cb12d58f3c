// The raw receive path of the packet link, with arbitrary frames: the frame cut (address, length and
// padding rules), then what a received packet meets on both ends: the report parser and a device's
// matcher on the workstation, the emulated boards' decoder on the far end. The input is copied into a
// heap block of exactly its size, so any read past the frame is caught by the address sanitizer.
#include <cstdint>
#include <cstring>
#include <memory>

#include "AutoPacket_Parser.h"
#include "CAddRemove_MonitorFrame.h"
#include "CEmuPrinter.h"
#include "MonitorP_Base.h"
#include "PacketMatchProcedure.h"
#include "StrathenFrame.h"
#include "StrathenRegLines.h"

namespace
{
const uint8_t Pc[6] = {0xA1, 0xB1, 0xC1, 0xD1, 0xE1, 0x11};
const uint8_t Board[6] = {0xA0, 0xB0, 0xC0, 0xD0, 0xE0, 0x01};
volatile uint32_t g_sink;

bool Boards_Ready()
{
    SEmuPersonality personality;
    personality.Controller = EEmuController::PacketLink;
    personality.PacketChannels = 1;
    personality.PacketHeadBoards = 2;
    CEmuPrinter::Instance().Reset(personality);
    CEmuPrinter::Instance().PrintFrames_CountOnly_Set(true);
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size)
{
    static const bool ready = Boards_Ready();
    (void)ready;
    if (size > 1u << 16)
        return 0;
    // The first byte chooses whether the frame is addressed to the workstation or to the board, so both
    // directions reach the cut's accepting path.
    const bool toBoard = size > 0 && (input[0] & 1) != 0;
    std::unique_ptr<uint8_t[]> frame(new uint8_t[size]);
    if (size > 0)
        std::memcpy(frame.get(), input, size);
    if (size >= 12)
    {
        std::memcpy(frame.get(), toBoard ? Board : Pc, 6);
        std::memcpy(frame.get() + 6, toBoard ? Pc : Board, 6);
    }

    const uint8_t* packet = nullptr;
    uint32_t length = 0;
    if (!StrathenFrame::Cut(frame.get(), size, toBoard ? Board : Pc, toBoard ? Pc : Board, packet, length))
        return 0;
    if (toBoard)
    {
        CEmuPrinter& emu = CEmuPrinter::Instance();
        emu.Packet_Receive(0, packet, length);
        int channel = 0;
        std::vector<uint8_t> reply;
        while (emu.Packet_Next(channel, reply, 0))
            g_sink = static_cast<uint32_t>(reply.size());
        if (emu.ProtocolErrors_Get().size() > 1000)
            emu.PacketRecords_Clear();
        return 0;
    }
    AutoPacket_Parser parser;
    parser.Parse(packet, static_cast<int>(length));
    PacketMatchProcedure matcher;
    MonitorP_RReg_Reply reg;
    MonitorP_Flash_Reply flash;
    reg.Create(SRegInfo_Read{1, 0, {0, 0}, 18});
    flash.Create();
    CAddRemove_MonitorFrame a, b;
    a.Create(matcher, &reg);
    b.Create(matcher, &flash);
    g_sink = static_cast<uint32_t>(matcher.Match(packet, static_cast<int>(length))) + parser.MotorPos_x();
    // A register reply also meets the register lines, with a write waiting and others owed.
    const uint16_t flag = length >= 4 ? static_cast<uint16_t>(packet[2] | (packet[3] << 8)) : 0;
    if (length >= 24 && (flag == 8 || flag == 11))
    {
        static CStrathenRegLines lines;
        int64_t deadline = 0;
        const uint64_t ticket = lines.Open(0, SStrathenRegKey{true, 1, 0, 74}, 0, 2000, deadline);
        g_sink = static_cast<uint32_t>(lines.Reply(0, packet, length).Ticket);
        lines.Close(ticket, false);
    }
    return 0;
}
