#pragma once
// The devices on the main board's serial lines as the workstation meets them: the standard operator
// panel, the alternative panel, the head controllers (old "QZN" and mode-1 "NZQ" protocol) and the
// Toshiba head controller. Each answers exactly the requests listed at its class, completes the check
// bytes of its answer with the scripted peer's sum or CRC, keeps what it was told, and stays silent
// on anything else (a frame it does not know, a bad check byte). Every frame received is recorded.
//
// Wire formats (bytes from 0; 16-bit values low byte first unless said otherwise):
//   standard panel  request  "QZ" len 0x20 cmd params... sum      cmd 0x00 connect, 0x80 text, 0x3C language
//                   answer   "QZ" 0x10 0x20 status cmd 0... sum  (16 bytes; status 0 = accepted)
//   alt. panel      request  addr fn reg(hi,lo) value(hi,lo) crc(lo,hi) 0x00   addr 0x08 panel, 0x01 ink status
//                   fn 0x06  answer: the first 8 bytes echoed
//                   fn 0x04  register 0x0001 (key): addr 0x04 0x02 0x00 key crc(lo,hi)
//   head, old       request  "QZN" unit item access data[8] 0 sum
//                   answer   0xAE 0x5A 0x4E unit item access data[8] 0 sum
//                   unit 0, item 0x03 / 0x08: raw temperatures / voltages of heads 0-3
//                   unit 'G', access 0x33: Ricoh targets of the item kept; any other request: the info bytes
//   head, mode 1    request  "NZQ" 0x01 len cmd param|data[8] ... sum   (len 0x08 or 0x10)
//                   answer   0xB1 0x5A 0xAE 0x01 0x10 cmd 0 value(lo,hi) ... sum (16 bytes)
//                   cmd 0x10 version (info bytes from byte 6), 0x13 temperature, 0x14 voltage of head param;
//                   a 16-byte frame keeps its data as the Ricoh targets of cmd
//   Toshiba         request  "QZN7" item access data[8] 0 sum   access 0x77 read, 0x33 write
//                   answer   0xAE 0x5A 0x4E 0x37 item access data[8] 0 sum
//                   8-byte blocks per (head, item); the head (0-3 for heads 1-4) is what the low two bits
//                   of head-board register 0x411F hold when the frame arrives; reads of items 0xA0-0xA6,
//                   writes of items 0x01-0x04.
#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "CEmuSerialPeer.h"

// The shared part: address prefixes, the record of frames and the one pending answer.
class CEmuAnsweringPeer : public IEmuSerialPeer
{
public:
    std::vector<std::vector<uint8_t>> Received_Get() const;
    void Received_Clear();

    size_t Frame_MatchLength(const std::vector<uint8_t>& frame) const override;
    void Frame_Receive(const std::vector<uint8_t>& frame) override;
    std::optional<SEmuSerialReply> Reply_Take(uint32_t count) override;

protected:
    explicit CEmuAnsweringPeer(std::vector<std::vector<uint8_t>> prefixes);
    // The answer to a frame (check bytes still to be completed), nullopt for silence. Runs under the
    // peer's lock.
    virtual std::optional<std::vector<uint8_t>> Answer_Make(const std::vector<uint8_t>& frame) = 0;
    // The check that completes the peer's answers and tests its requests.
    virtual EEmuChecksum Check_Get() const { return EEmuChecksum::Sum; }
    // True when the frame's trailing check bytes are right.
    bool Check_Holds(const std::vector<uint8_t>& frame, size_t checkedLength) const;

    mutable std::mutex m_mutex;

private:
    std::vector<std::vector<uint8_t>> m_prefixes;
    std::vector<std::vector<uint8_t>> m_received;
    std::optional<std::vector<uint8_t>> m_pending;
};

// Standard operator panel: connect, text, language. It keeps the last text and language.
class CEmuPanelPeer : public CEmuAnsweringPeer
{
public:
    CEmuPanelPeer();
    std::vector<uint8_t> Text_Get() const;
    int Language_Get() const;  // -1 until set
    uint32_t Connect_Count() const;
    // The status byte of the text answer (0: accepted).
    void TextStatus_Set(uint8_t status);

protected:
    std::optional<std::vector<uint8_t>> Answer_Make(const std::vector<uint8_t>& frame) override;

private:
    std::vector<uint8_t> m_text;
    int m_language = -1;
    uint32_t m_connects = 0;
    uint8_t m_textStatus = 0;
};

// Alternative panel at Modbus addresses 0x08 (panel) and 0x01 (ink status): register writes kept, the
// key register read. The key reads 0xFF once the workstation acknowledged it (register 0x0002 = 1).
class CEmuAltPanelPeer : public CEmuAnsweringPeer
{
public:
    CEmuAltPanelPeer();
    void Key_Set(uint8_t key);
    // Last value written to (address, register); nullopt when never written.
    std::optional<uint16_t> Register_Get(uint8_t address, uint16_t reg) const;

protected:
    std::optional<std::vector<uint8_t>> Answer_Make(const std::vector<uint8_t>& frame) override;
    EEmuChecksum Check_Get() const override { return EEmuChecksum::Crc; }

private:
    uint8_t m_key = 0xFF;
    std::map<std::pair<uint8_t, uint16_t>, uint16_t> m_registers;
};

// Head controllers in both protocols.
class CEmuHeadControllerPeer : public CEmuAnsweringPeer
{
public:
    CEmuHeadControllerPeer();
    void Temperature_Set(uint8_t head, uint16_t raw);
    void Voltage_Set(uint8_t head, uint16_t raw);
    // The bytes a version or information request answers (from byte 6).
    void Info_Set(const std::array<uint8_t, 8>& bytes);
    // Targets last written with the old-protocol item or the mode-1 command; nullopt when never.
    std::optional<std::array<uint8_t, 8>> RicohTargets_Get(uint8_t itemOrCommand, bool mode1) const;

protected:
    std::optional<std::vector<uint8_t>> Answer_Make(const std::vector<uint8_t>& frame) override;

private:
    std::optional<std::vector<uint8_t>> OldAnswer_Make(const std::vector<uint8_t>& frame);
    std::optional<std::vector<uint8_t>> Mode1Answer_Make(const std::vector<uint8_t>& frame);

    std::map<uint8_t, uint16_t> m_temperature;
    std::map<uint8_t, uint16_t> m_voltage;
    std::array<uint8_t, 8> m_info{};
    std::map<std::pair<bool, uint8_t>, std::array<uint8_t, 8>> m_targets;
};

// Toshiba head controller: 8-byte blocks per head and item.
class CEmuToshibaControllerPeer : public CEmuAnsweringPeer
{
public:
    static constexpr uint16_t HeadIndexRegister = 0x411F;

    CEmuToshibaControllerPeer();
    // head: 0-3, as register 0x411F selects heads 1-4.
    void Block_Set(uint8_t head, uint8_t item, const std::array<uint8_t, 8>& block);
    std::optional<std::array<uint8_t, 8>> Block_Get(uint8_t head, uint8_t item) const;

protected:
    std::optional<std::vector<uint8_t>> Answer_Make(const std::vector<uint8_t>& frame) override;

private:
    std::map<std::pair<uint8_t, uint8_t>, std::array<uint8_t, 8>> m_blocks;
};
