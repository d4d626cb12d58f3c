#include "CEmuSerialPeer.h"
#include "EmuRecords.h"

#include <algorithm>
#include <boost/crc.hpp>

CEmuScriptedSerialPeer::CEmuScriptedSerialPeer(std::vector<uint8_t> addressPrefix) : m_prefix(std::move(addressPrefix))
{
}

uint16_t CEmuScriptedSerialPeer::Crc16_Get(const uint8_t* data, size_t length)
{
    // CRC-16/MODBUS.
    boost::crc_optimal<16, 0x8005, 0xFFFF, 0, true, true> crc;
    crc.process_bytes(data, length);
    return static_cast<uint16_t>(crc.checksum());
}

void CEmuScriptedSerialPeer::Checksum_Apply(std::vector<uint8_t>& frame, EEmuChecksum checksum)
{
    const size_t n = frame.size();
    if ((checksum == EEmuChecksum::Sum || checksum == EEmuChecksum::BadSum) && n >= 1)
    {
        uint8_t sum = 0;
        for (size_t i = 0; i + 1 < n; ++i)
            sum = static_cast<uint8_t>(sum + frame[i]);
        frame[n - 1] = static_cast<uint8_t>(sum + (checksum == EEmuChecksum::BadSum ? 1 : 0));
    }
    else if ((checksum == EEmuChecksum::Crc || checksum == EEmuChecksum::BadCrc) && n >= 2)
    {
        const uint16_t crc = Crc16_Get(frame.data(), n - 2);
        frame[n - 2] = static_cast<uint8_t>((crc & 0xFF) + (checksum == EEmuChecksum::BadCrc ? 1 : 0));
        frame[n - 1] = static_cast<uint8_t>(crc >> 8);
    }
}

void CEmuScriptedSerialPeer::Reply_Queue(std::vector<uint8_t> frame, EEmuChecksum checksum,
                                         std::optional<uint8_t> lengthByte)
{
    Checksum_Apply(frame, checksum);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_replies.push_back(SEmuSerialReply{std::move(frame), lengthByte});
}

void CEmuScriptedSerialPeer::Silence_Queue()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_replies.push_back(std::nullopt);
}

std::vector<std::vector<uint8_t>> CEmuScriptedSerialPeer::Received_Get() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

size_t CEmuScriptedSerialPeer::Frame_MatchLength(const std::vector<uint8_t>& frame) const
{
    if (m_prefix.empty() || frame.size() < m_prefix.size() || !std::equal(m_prefix.begin(), m_prefix.end(), frame.begin()))
        return 0;
    return m_prefix.size();
}

void CEmuScriptedSerialPeer::Frame_Receive(const std::vector<uint8_t>& frame)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (EmuRecords::Kept())
        m_received.push_back(frame);
}

std::optional<SEmuSerialReply> CEmuScriptedSerialPeer::Reply_Take(uint32_t)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_replies.empty())
        return std::nullopt;
    // A scripted gap (no reply) is an empty entry.
    std::optional<SEmuSerialReply> entry;
    entry.swap(m_replies.front());
    m_replies.pop_front();
    return entry;
}
