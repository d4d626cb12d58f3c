#pragma once
// The network-board machines' station protocol without its transport: one 32-bit code in, an 8-byte
// reply (the code, then the result), silence, or the end of the connection out. The server thread and
// the fuzz target both drive it.
#include <array>
#include <cstddef>
#include <cstdint>

class CStationProtocol_Net
{
public:
    static constexpr size_t ReplySize = 8;

    enum class EOutcome
    {
        Send,   // send the reply; the connection stays when it went out whole
        Silent, // no reply; the connection stays (the station pairs requests and replies)
        Drop,   // no reply; the connection is dropped
    };

    struct SResult
    {
        EOutcome outcome = EOutcome::Drop;
        std::array<uint8_t, ReplySize> reply{};
    };

    static SResult Request_Handle(uint32_t code);
};
