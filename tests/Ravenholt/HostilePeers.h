#pragma once
// Peers that send garbage, cut their header or ask for what no job can be, for either server variant:
// TClient sends plain bytes (CClient) or one deflated stream (CDeflateClient).
#include "ServerTestSupport.h"

#include <limits>
#include <string>
#include <utility>

namespace servertest
{
using Peer = std::function<void(int port)>;

inline rastertest::SRasterShape Asking(int32_t width, int32_t height, int32_t colours, int32_t bits, int32_t bytesPerLine)
{
    auto shape = Shape(height, width, bytesPerLine);
    shape.colorCount = colours;
    shape.bitsPerPixel = bits;
    return shape;
}

template <class TClient>
Peer HeaderPeer(rastertest::SRasterShape shape, size_t cut = 0)
{
    return [shape, cut](int port) {
        TClient client(port);
        auto header = rastertest::Header_Make(shape);
        header.resize(header.size() - cut);
        client.Send(header);
        if (cut == 0)
            EXPECT_TRUE(client.ClosedByServer()) << "a refused header closes the connection";
    };
}

// Refused or broken before any file: (name, peer).
template <class TClient>
std::vector<std::pair<std::string, Peer>> RefusedPeers()
{
    constexpr int32_t Max = std::numeric_limits<int32_t>::max();
    constexpr int32_t MiB = 1 << 20;
    std::vector<std::pair<std::string, Peer>> peers = {
        {"garbage", [](int port) {
             TClient client(port);
             const std::string text = "GET / HTTP/1.1\r\nHost: x\r\n\r\n";
             client.Send(text.data(), text.size());
             EXPECT_TRUE(client.ClosedByServer());
         }},
        {"connect and close", [](int port) { TClient client(port); }},
        {"line of 2^31-1 bytes", HeaderPeer<TClient>(Asking(Max / 4 * 4, 1, 4, 2, Max))},
        {"line of 1 MiB + 1", HeaderPeer<TClient>(Asking(4 * MiB + 4, 1, 4, 2, MiB + 1))},
        {"negative height", HeaderPeer<TClient>(Asking(72, -1, 4, 2, 18))},
        {"no colours", HeaderPeer<TClient>(Asking(72, 1, 0, 2, 18))},
        {"81 colours", HeaderPeer<TClient>(Asking(72, 1, 81, 2, 18))},
        {"8 bits", HeaderPeer<TClient>(Asking(72, 1, 4, 8, 72))},
        {"no bytes per line", HeaderPeer<TClient>(Asking(72, 1, 4, 2, 0))},
        {"size past 64 bits", HeaderPeer<TClient>(Asking(Max / 4 * 4, Max, 80, 2, Max))},
    };
    for (uint32_t magic : {0x4557524Bu, 0x18022502u})
    {
        auto shape = Shape(2);
        shape.magic = magic;
        const size_t length = size_t(rastertest::HeaderSize(magic));
        for (size_t cut = 1; cut < length; ++cut)
            peers.emplace_back("cut " + std::to_string(length - cut), HeaderPeer<TClient>(shape, cut));
    }
    return peers;
}
} // namespace servertest
