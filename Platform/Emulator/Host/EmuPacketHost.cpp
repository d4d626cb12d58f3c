// Serves the emulated boards of the packet generation over raw Ethernet frames.
//
//   EmuPacketHost [--clock F] [--heads N] IFACE[=BOARD] ...
//
// Interface k carries data channel k; its board answers to EmuPacketWire::BoardMac with byte 5 =
// BOARD (default k + 1). Frames are addressed as EmuPacketWire.h describes; frames of other addresses,
// shorter than their length field, or our own outgoing copies are dropped. --clock speeds up the
// emulator's clock; --heads sets the head boards behind each main board. Prints "ready" once every
// socket is open; on SIGTERM or SIGINT prints "protocol-errors N" and one "band" line per recorded
// band ("band CHANNEL BAND FRAMECOUNT PACKETS"), then exits 0. It runs in a temporary folder of its
// own (its launcher of the same name starts it from bin/work/), where its log begins.
#include <linux/if_packet.h>
#include <net/ethernet.h>
#include <net/if.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <arpa/inet.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "CEmuPrinter.h"
#include "CTiberonClock.h"
#include "CommandLine.h"
#include "EmuPacketWire.h"

namespace
{
namespace W = EmuPacketWire;

std::atomic<bool> g_stop{false};

void OnSignal(int)
{
    g_stop = true;
}

struct SHostChannel
{
    std::string Interface;
    int Fd = -1;
    uint8_t Board[6] = {};
};

int Socket_Open(SHostChannel& ch)
{
    const unsigned ifIndex = ::if_nametoindex(ch.Interface.c_str());
    if (ifIndex == 0)
    {
        std::fprintf(stderr, "EmuPacketHost: interface %s: %s\n", ch.Interface.c_str(), std::strerror(errno));
        return -1;
    }
    const int fd = ::socket(AF_PACKET, SOCK_RAW | SOCK_CLOEXEC, htons(ETH_P_ALL));
    if (fd < 0)
    {
        std::fprintf(stderr, "EmuPacketHost: socket(AF_PACKET, SOCK_RAW): %s\n", std::strerror(errno));
        return -1;
    }
    sockaddr_ll address{};
    address.sll_family = AF_PACKET;
    address.sll_protocol = htons(ETH_P_ALL);
    address.sll_ifindex = static_cast<int>(ifIndex);
    // The board's own address is a unicast address other than the interface's: listen to all frames.
    packet_mreq promiscuous{};
    promiscuous.mr_ifindex = static_cast<int>(ifIndex);
    promiscuous.mr_type = PACKET_MR_PROMISC;
    int bytes = 4 * 1024 * 1024;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::setsockopt(fd, SOL_PACKET, PACKET_ADD_MEMBERSHIP, &promiscuous, sizeof(promiscuous)) != 0)
    {
        std::fprintf(stderr, "EmuPacketHost: binding to %s: %s\n", ch.Interface.c_str(), std::strerror(errno));
        ::close(fd);
        return -1;
    }
    if (::setsockopt(fd, SOL_SOCKET, SO_RCVBUFFORCE, &bytes, sizeof(bytes)) != 0)
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof(bytes));
    return fd;
}

// The packet of a frame addressed to the board from the workstation, cut to the packet's length.
bool Frame_Cut(const SHostChannel& ch, const uint8_t* frame, size_t size, const uint8_t*& packet, uint32_t& length)
{
    if (size < W::Frame_AddressBytes + W::HeadSize)
        return false;
    if (std::memcmp(frame, ch.Board, 6) != 0 || std::memcmp(frame + 6, W::PcMac, 6) != 0)
        return false;
    const size_t packetSize = static_cast<size_t>(W::Length_Get(frame + W::Frame_AddressBytes)) + 2;
    if (packetSize < W::HeadSize || W::Frame_AddressBytes + packetSize > size)
        return false;
    packet = frame + W::Frame_AddressBytes;
    length = static_cast<uint32_t>(packetSize);
    return true;
}

void Receive_Loop(std::vector<SHostChannel>& channels)
{
    std::vector<uint8_t> frame(65536);
    std::vector<pollfd> fds;
    for (const SHostChannel& ch : channels)
        fds.push_back({ch.Fd, POLLIN, 0});
    while (!g_stop)
    {
        if (::poll(fds.data(), fds.size(), 100) <= 0)
            continue;
        bool received = false;
        for (size_t c = 0; c < fds.size(); ++c)
        {
            if ((fds[c].revents & POLLIN) == 0)
            {
                if (fds[c].revents & (POLLERR | POLLHUP | POLLNVAL))
                {
                    int error = 0;
                    socklen_t size = sizeof(error);
                    ::getsockopt(fds[c].fd, SOL_SOCKET, SO_ERROR, &error, &size);
                }
                continue;
            }
            received = true;
            sockaddr_ll from{};
            socklen_t fromLength = sizeof(from);
            const ssize_t n = ::recvfrom(fds[c].fd, frame.data(), frame.size(), MSG_DONTWAIT | MSG_TRUNC,
                                         reinterpret_cast<sockaddr*>(&from), &fromLength);
            if (n <= 0 || from.sll_pkttype == PACKET_OUTGOING)
                continue;
            const uint8_t* packet = nullptr;
            uint32_t length = 0;
            if (Frame_Cut(channels[c], frame.data(), std::min(static_cast<size_t>(n), frame.size()), packet, length))
                CEmuPrinter::Instance().Packet_Receive(static_cast<int>(c), packet, length);
        }
        if (!received)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));  // errors only: do not spin
    }
}

void Frame_Send(const SHostChannel& ch, const std::vector<uint8_t>& packet)
{
    if (W::Frame_AddressBytes + packet.size() > W::Frame_MaxSize)
        return;
    std::vector<uint8_t> frame(std::max<size_t>(W::Frame_AddressBytes + packet.size(), 60), 0);
    std::memcpy(frame.data(), W::PcMac, 6);
    std::memcpy(frame.data() + 6, ch.Board, 6);
    std::memcpy(frame.data() + W::Frame_AddressBytes, packet.data(), packet.size());
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        if (::send(ch.Fd, frame.data(), frame.size(), 0) == static_cast<ssize_t>(frame.size()))
            return;
        if (errno != EAGAIN && errno != ENOBUFS && errno != EINTR)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
} // namespace

int main(int argc, char** argv)
{
    commandline::CCommandLine line({
        .program = "EmuPacketHost",
        .forms = {"[--clock F] [--heads N] IFACE[=BOARD] ..."},
        .options = {{"clock", "F", "the emulator's clock factor, above 0 (default 1)"},
                    {"heads", "N", "head boards behind each main board, 0 to 255 (default 1)"}},
        .fewest = 1,
        .most = 255,
        .about = "Serves the emulated boards of the packet generation over raw Ethernet frames: interface k carries\n"
                 "data channel k, its board answers with byte 5 = BOARD (1 to 9, default k + 1).",
    });
    if (!line.Read(argc, argv))
        return line.Status();
    double clock = 1.0;
    int heads = 1;
    if (!line.Number("clock", 1e-6, 1e6, clock) || !line.Integer("heads", 0, 255, heads))
        return line.Refuse("--clock takes a factor above 0, --heads 0 to 255");
    std::vector<SHostChannel> channels;
    for (const std::string& arg : line.Arguments())
    {
        SHostChannel ch;
        const size_t eq = arg.find('=');
        ch.Interface = arg.substr(0, eq);
        const int board = eq == std::string::npos ? static_cast<int>(channels.size()) + 1 : std::atoi(arg.c_str() + eq + 1);
        if (ch.Interface.empty() || board < 1 || board > 9)
            return line.Refuse("IFACE[=BOARD] takes an interface and a board from 1 to 9: " + arg);
        std::memcpy(ch.Board, W::BoardMac, 6);
        ch.Board[5] = static_cast<uint8_t>(board);
        channels.push_back(ch);
    }
    for (SHostChannel& ch : channels)
        if ((ch.Fd = Socket_Open(ch)) < 0)
            return 1;

    std::signal(SIGTERM, OnSignal);
    std::signal(SIGINT, OnSignal);
    CTiberonClock::SpeedFactor_Set(clock);
    SEmuPersonality personality;
    personality.Controller = EEmuController::PacketLink;
    personality.PacketChannels = static_cast<uint8_t>(channels.size());
    personality.PacketHeadBoards = static_cast<uint8_t>(heads);
    CEmuPrinter& emu = CEmuPrinter::Instance();
    emu.Reset(personality);
    emu.PrintFrames_CountOnly_Set(true);

    std::thread receiver([&] { Receive_Loop(channels); });
    std::printf("ready\n");
    std::fflush(stdout);
    while (!g_stop)
    {
        int channel = 0;
        std::vector<uint8_t> packet;
        if (emu.Packet_Next(channel, packet, 100) && channel >= 0 && channel < static_cast<int>(channels.size()))
            Frame_Send(channels[channel], packet);
    }
    receiver.join();

    const auto errors = emu.ProtocolErrors_Get();
    std::printf("protocol-errors %zu\n", errors.size());
    for (const std::string& e : errors)
        std::fprintf(stderr, "EmuPacketHost: %s\n", e.c_str());
    for (size_t c = 0; c < channels.size(); ++c)
        for (const SEmuPrintBand& band : emu.PrintBands_Get(static_cast<int>(c)))
            std::printf("band %zu %d %u %llu\n", c, band.Band, band.FrameCount,
                        static_cast<unsigned long long>(band.PacketsReceived));
    std::fflush(stdout);
    for (SHostChannel& ch : channels)
        ::close(ch.Fd);
    return 0;
}
