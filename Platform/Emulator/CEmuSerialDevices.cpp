#include "CEmuSerialDevices.h"
#include "EmuRecords.h"

#include <algorithm>

#include "CEmuPrinter.h"

namespace
{
void Le16_Put(std::vector<uint8_t>& frame, size_t at, uint16_t value)
{
    frame[at] = static_cast<uint8_t>(value & 0xFF);
    frame[at + 1] = static_cast<uint8_t>(value >> 8);
}

std::array<uint8_t, 8> Data_Get(const std::vector<uint8_t>& frame, size_t at)
{
    std::array<uint8_t, 8> data{};
    std::copy(frame.begin() + static_cast<std::ptrdiff_t>(at), frame.begin() + static_cast<std::ptrdiff_t>(at + 8),
              data.begin());
    return data;
}

// The value kept under key, nullopt when none is.
template <class Map>
std::optional<typename Map::mapped_type> Kept_Get(const Map& map, const typename Map::key_type& key)
{
    const auto at = map.find(key);
    if (at == map.end())
        return std::nullopt;
    return at->second;
}

// The 16-byte answer of the old protocol: complemented magic, the request's bytes 3-5, data.
std::vector<uint8_t> OldAnswer(const std::vector<uint8_t>& request, const std::array<uint8_t, 8>& data)
{
    std::vector<uint8_t> answer(16, 0);
    answer[0] = 0xAE;
    answer[1] = 0x5A;
    answer[2] = 0x4E;
    answer[3] = request[3];
    answer[4] = request[4];
    answer[5] = request[5];
    std::copy(data.begin(), data.end(), answer.begin() + 6);
    return answer;
}
} // namespace

// ---- shared part --------------------------------------------------------------------------------------------
CEmuAnsweringPeer::CEmuAnsweringPeer(std::vector<std::vector<uint8_t>> prefixes) : m_prefixes(std::move(prefixes))
{
}

std::vector<std::vector<uint8_t>> CEmuAnsweringPeer::Received_Get() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

void CEmuAnsweringPeer::Received_Clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_received.clear();
}

size_t CEmuAnsweringPeer::Frame_MatchLength(const std::vector<uint8_t>& frame) const
{
    size_t best = 0;
    for (const auto& prefix : m_prefixes)
        if (frame.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), frame.begin()))
            best = std::max(best, prefix.size());
    return best;
}

void CEmuAnsweringPeer::Frame_Receive(const std::vector<uint8_t>& frame)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (EmuRecords::Kept())
        m_received.push_back(frame);
    m_pending = Answer_Make(frame);
    if (m_pending)
        CEmuScriptedSerialPeer::Checksum_Apply(*m_pending, Check_Get());
}

std::optional<SEmuSerialReply> CEmuAnsweringPeer::Reply_Take(uint32_t)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_pending)
        return std::nullopt;
    SEmuSerialReply reply{std::move(*m_pending), std::nullopt};
    m_pending.reset();
    return reply;
}

bool CEmuAnsweringPeer::Check_Holds(const std::vector<uint8_t>& frame, size_t checkedLength) const
{
    if (checkedLength > frame.size() || checkedLength < 2)
        return false;
    std::vector<uint8_t> copy(frame.begin(), frame.begin() + static_cast<std::ptrdiff_t>(checkedLength));
    CEmuScriptedSerialPeer::Checksum_Apply(copy, Check_Get());
    return std::equal(copy.begin(), copy.end(), frame.begin());
}

// ---- standard panel -------------------------------------------------------------------------------------------
CEmuPanelPeer::CEmuPanelPeer() : CEmuAnsweringPeer({{0x51, 0x5A}}) {}

std::vector<uint8_t> CEmuPanelPeer::Text_Get() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_text;
}

int CEmuPanelPeer::Language_Get() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_language;
}

uint32_t CEmuPanelPeer::Connect_Count() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_connects;
}

void CEmuPanelPeer::TextStatus_Set(uint8_t status)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_textStatus = status;
}

std::optional<std::vector<uint8_t>> CEmuPanelPeer::Answer_Make(const std::vector<uint8_t>& frame)
{
    // QZ, length, 0x20, command, ..., sum
    if (frame.size() < 6 || frame[2] != frame.size() || frame[3] != 0x20 || !Check_Holds(frame, frame.size()))
        return std::nullopt;
    uint8_t status = 0;
    switch (frame[4])
    {
    case 0x00:
        ++m_connects;
        break;
    case 0x80:
        // 0x00, a, b, text length, text
        if (frame.size() < 10 || frame[8] + 10u != frame.size())
            return std::nullopt;
        m_text.assign(frame.begin() + 9, frame.end() - 1);
        status = m_textStatus;
        break;
    case 0x3C:
        m_language = frame[5];
        break;
    default:
        return std::nullopt;
    }
    std::vector<uint8_t> answer(16, 0);
    answer[0] = 0x51;
    answer[1] = 0x5A;
    answer[2] = 0x10;
    answer[3] = 0x20;
    answer[4] = status;
    answer[5] = frame[4];
    return answer;
}

// ---- alternative panel ------------------------------------------------------------------------------------------
CEmuAltPanelPeer::CEmuAltPanelPeer() : CEmuAnsweringPeer({{0x08}, {0x01}}) {}

void CEmuAltPanelPeer::Key_Set(uint8_t key)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_key = key;
}

std::optional<uint16_t> CEmuAltPanelPeer::Register_Get(uint8_t address, uint16_t reg) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return Kept_Get(m_registers, {address, reg});
}

std::optional<std::vector<uint8_t>> CEmuAltPanelPeer::Answer_Make(const std::vector<uint8_t>& frame)
{
    // address, function, register, value, CRC, one trailing byte
    if (frame.size() != 9 || !Check_Holds(frame, 8))
        return std::nullopt;
    const uint8_t address = frame[0];
    const uint16_t reg = static_cast<uint16_t>((frame[2] << 8) | frame[3]);
    const uint16_t value = static_cast<uint16_t>((frame[4] << 8) | frame[5]);
    if (frame[1] == 0x06)
    {
        m_registers[{address, reg}] = value;
        if (address == 0x08 && reg == 0x0002 && value == 0x0001)
            m_key = 0xFF;  // acknowledged
        return std::vector<uint8_t>(frame.begin(), frame.begin() + 8);
    }
    if (frame[1] == 0x04 && address == 0x08 && reg == 0x0001 && value == 0x0001)
        return std::vector<uint8_t>{0x08, 0x04, 0x02, 0x00, m_key, 0x00, 0x00};
    return std::nullopt;
}

// ---- head controllers -----------------------------------------------------------------------------------------------
CEmuHeadControllerPeer::CEmuHeadControllerPeer() : CEmuAnsweringPeer({{0x51, 0x5A, 0x4E}, {0x4E, 0x5A, 0x51}}) {}

void CEmuHeadControllerPeer::Temperature_Set(uint8_t head, uint16_t raw)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_temperature[head] = raw;
}

void CEmuHeadControllerPeer::Voltage_Set(uint8_t head, uint16_t raw)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_voltage[head] = raw;
}

void CEmuHeadControllerPeer::Info_Set(const std::array<uint8_t, 8>& bytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_info = bytes;
}

std::optional<std::array<uint8_t, 8>> CEmuHeadControllerPeer::RicohTargets_Get(uint8_t itemOrCommand, bool mode1) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return Kept_Get(m_targets, {mode1, itemOrCommand});
}

std::optional<std::vector<uint8_t>> CEmuHeadControllerPeer::Answer_Make(const std::vector<uint8_t>& frame)
{
    if (frame.size() < 8 || !Check_Holds(frame, frame.size()))
        return std::nullopt;
    return frame[0] == 0x51 ? OldAnswer_Make(frame) : Mode1Answer_Make(frame);
}

std::optional<std::vector<uint8_t>> CEmuHeadControllerPeer::OldAnswer_Make(const std::vector<uint8_t>& frame)
{
    if (frame.size() != 16)
        return std::nullopt;
    const uint8_t unit = frame[3];
    const uint8_t item = frame[4];
    const uint8_t access = frame[5];
    if (unit == 0x00 && (item == 0x03 || item == 0x08))
    {
        const auto& values = item == 0x03 ? m_temperature : m_voltage;
        std::vector<uint8_t> answer = OldAnswer(frame, {});
        for (uint8_t head = 0; head < 4; ++head)
        {
            Le16_Put(answer, 6 + 2 * head, Kept_Get(values, head).value_or(0));
        }
        return answer;
    }
    if (unit == 'G' && access == 0x33)
    {
        m_targets[{false, item}] = Data_Get(frame, 6);
        return OldAnswer(frame, m_targets[{false, item}]);
    }
    return OldAnswer(frame, m_info);
}

std::optional<std::vector<uint8_t>> CEmuHeadControllerPeer::Mode1Answer_Make(const std::vector<uint8_t>& frame)
{
    if (frame[3] != 0x01 || frame[4] != frame.size() || (frame.size() != 8 && frame.size() != 16))
        return std::nullopt;
    const uint8_t command = frame[5];
    std::vector<uint8_t> answer(16, 0);
    answer[0] = 0xB1;
    answer[1] = 0x5A;
    answer[2] = 0xAE;
    answer[3] = 0x01;
    answer[4] = 0x10;
    answer[5] = command;
    if (frame.size() == 16)
    {
        m_targets[{true, command}] = Data_Get(frame, 6);
        return answer;
    }
    const uint8_t head = frame[6];
    switch (command)
    {
    case 0x10:
        std::copy(m_info.begin(), m_info.end(), answer.begin() + 6);
        return answer;
    case 0x13:
    case 0x14:
    {
        const auto& values = command == 0x13 ? m_temperature : m_voltage;
        Le16_Put(answer, 7, Kept_Get(values, head).value_or(0));
        return answer;
    }
    default:
        return std::nullopt;
    }
}

// ---- Toshiba controller ------------------------------------------------------------------------------------------
CEmuToshibaControllerPeer::CEmuToshibaControllerPeer() : CEmuAnsweringPeer({{0x51, 0x5A, 0x4E, 0x37}}) {}

void CEmuToshibaControllerPeer::Block_Set(uint8_t head, uint8_t item, const std::array<uint8_t, 8>& block)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_blocks[{head, item}] = block;
}

std::optional<std::array<uint8_t, 8>> CEmuToshibaControllerPeer::Block_Get(uint8_t head, uint8_t item) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return Kept_Get(m_blocks, {head, item});
}

std::optional<std::vector<uint8_t>> CEmuToshibaControllerPeer::Answer_Make(const std::vector<uint8_t>& frame)
{
    if (frame.size() != 16 || !Check_Holds(frame, frame.size()))
        return std::nullopt;
    // The emulator calls peers outside its own lock, so the register can be read here.
    const uint8_t head = static_cast<uint8_t>(CEmuPrinter::Instance().Register_Get(HeadIndexRegister) & 0x03);
    const uint8_t item = frame[4];
    const uint8_t access = frame[5];
    if (access == 0x77 && item >= 0xA0 && item <= 0xA6)
    {
        return OldAnswer(frame, Kept_Get(m_blocks, {head, item}).value_or(std::array<uint8_t, 8>{}));
    }
    if (access == 0x33 && item >= 0x01 && item <= 0x04)
    {
        m_blocks[{head, item}] = Data_Get(frame, 6);
        return OldAnswer(frame, m_blocks[{head, item}]);
    }
    return std::nullopt;
}
