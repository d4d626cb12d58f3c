#pragma once
// Devices on the main board's serial lines (operator panel, head controllers). The board relays a
// frame the workstation sends to the peer it is addressed to, and relays that peer's answer on the
// next serial read. A peer is addressed by a prefix of the frame's first bytes (a Modbus address byte,
// "QZ" for the panel, "QZN"/"NZQ" for head controllers); the longest matching prefix wins.
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

// One answer as the board relays it after the length byte.
struct SEmuSerialReply
{
    std::vector<uint8_t> Frame;
    // The length byte the board reports; unset: the frame's size.
    std::optional<uint8_t> LengthByte;
};

class IEmuSerialPeer
{
public:
    virtual ~IEmuSerialPeer() = default;
    // Number of leading frame bytes that address this peer; 0 when the frame is not for it.
    virtual size_t Frame_MatchLength(const std::vector<uint8_t>& frame) const = 0;
    // A frame the workstation sent to this peer.
    virtual void Frame_Receive(const std::vector<uint8_t>& frame) = 0;
    // The answer to a read of count bytes; nullopt when the peer stays silent.
    virtual std::optional<SEmuSerialReply> Reply_Take(uint32_t count) = 0;
};

// How a scripted reply's trailing check bytes are completed before it is queued.
enum class EEmuChecksum : uint8_t
{
    None,    // frame taken as given
    Sum,     // last byte = 8-bit sum of the bytes before it
    Crc,     // last two bytes = CRC-16/MODBUS of the bytes before them, low byte first
    BadSum,  // as Sum, plus one
    BadCrc,  // as Crc, low byte plus one
};

// A peer whose answers the test queues in advance; it records what it received.
class CEmuScriptedSerialPeer : public IEmuSerialPeer
{
public:
    explicit CEmuScriptedSerialPeer(std::vector<uint8_t> addressPrefix);

    // Queues one answer; lengthByte overrides the length byte the board reports.
    void Reply_Queue(std::vector<uint8_t> frame, EEmuChecksum checksum = EEmuChecksum::Sum,
                     std::optional<uint8_t> lengthByte = std::nullopt);
    // Queues one read that finds the peer silent.
    void Silence_Queue();
    // Frames received so far.
    std::vector<std::vector<uint8_t>> Received_Get() const;

    size_t Frame_MatchLength(const std::vector<uint8_t>& frame) const override;
    void Frame_Receive(const std::vector<uint8_t>& frame) override;
    std::optional<SEmuSerialReply> Reply_Take(uint32_t count) override;

    // The check bytes of a frame completed as asked.
    static void Checksum_Apply(std::vector<uint8_t>& frame, EEmuChecksum checksum);
    static uint16_t Crc16_Get(const uint8_t* data, size_t length);

private:
    mutable std::mutex m_mutex;
    std::vector<uint8_t> m_prefix;
    std::deque<std::optional<SEmuSerialReply>> m_replies;
    std::vector<std::vector<uint8_t>> m_received;
};
