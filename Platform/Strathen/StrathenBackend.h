#pragma once
// The contract between the direct device layer (DDL_Helper.h) and its backends. A backend carries
// whole packets between the workstation and the boards, one link per channel (= device index); the
// layer above it keeps the matchers, the report parser, register exchanges and time-outs, identical
// for every backend.
//
// Backends: raw Ethernet through AF_PACKET (StrathenBackendRaw.cpp) and the emulated printer of this
// process (StrathenBackendEmulator.cpp).
//
// Raw Ethernet framing (channel k = entry k of CSerialize_NetworkCommon::MacChannel_list: its text
// names the interface, its EMacAddress the board, CProperty_Board::MacData_Get):
//   - a frame is the destination address (6 bytes), the source address (6 bytes), then the packet
//     unchanged; the packet's own big-endian length (size - 2) sits where IEEE 802.3 puts the length,
//     so a frame is 12 + packet size bytes and a frame of ConstValue::packet_max_size() (1496) fits
//     the 1500-byte MTU;
//   - the workstation sends to the board's address from the PC's address (CProperty_PC), a group
//     address that the channel's socket joins with PACKET_ADD_MEMBERSHIP; boards send to it;
//   - a received frame is cut to its packet's length (short frames arrive padded to 60 bytes);
//   - dropped on receipt: frames not addressed to the PC's address, frames not from the channel's board,
//     frames shorter than their length field says, and our own outgoing copies;
//   - a packet whose frame would exceed ConstValue::packet_max_size() is refused (not sent).
#include <cstdint>
#include <functional>
#include <memory>

// Called from a backend thread for every packet received, one call at a time.
using StrathenReceive = std::function<void(int channel, const uint8_t* packet, uint32_t length)>;

// One queued set: PacketSize-byte packets back to back. Completed runs on a backend thread once the
// last packet has gone out; it does not run for a cancelled set.
struct SStrathenSet
{
    const uint8_t* Buffer = nullptr;
    uint32_t Size = 0;
    uint32_t PacketSize = 0;
    std::function<void()> Completed;
};

class IStrathenBackend
{
public:
    // Stops the backend's threads if Stop was not called; no callback runs afterwards.
    virtual ~IStrathenBackend() = default;
    // Name for log lines.
    virtual const char* Name() const = 0;
    // Starts the backend's threads; every packet received afterwards goes to receive.
    virtual bool Start(StrathenReceive receive) = 0;
    // Cancels every queued set and stops the threads; no callback runs after it returns.
    virtual void Stop() = 0;
    // Opens the link of one channel (idempotent); false when the channel cannot be reached.
    virtual bool Channel_Open(int channel) = 0;
    // Sends one packet on an open channel as it stands; true when the link took it.
    virtual bool Packet_Send(int channel, const uint8_t* packet, uint32_t length) = 0;
    // Queues a non-empty set behind the channel's earlier sets; false when the link did not take it
    // within timeoutMs of clock time.
    virtual bool Set_Submit(int channel, SStrathenSet set, uint32_t timeoutMs) = 0;
    // Drops the channel's queued sets and returns once none of their buffers is read any more.
    virtual void Set_Cancel(int channel) = 0;
};

// The backends.
std::unique_ptr<IStrathenBackend> StrathenBackend_MakeRaw();
std::unique_ptr<IStrathenBackend> StrathenBackend_MakeEmulator();
