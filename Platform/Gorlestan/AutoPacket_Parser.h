#pragma once
// The process-wide parser of the boards' automatic status report (flag 4, 44 bytes or more). The link
// feeds it every flag-4 packet it receives; readers take one word at a time, each word atomic, so a
// reader never sees a torn word (two words read one after the other may come from two reports).
//
// Layout of the report (all words 32-bit little-endian):
//   bytes 0-1   length (size - 2), big-endian        bytes 2-3  flag 4
//   bytes 4-7   X carriage position, pixels          bytes 8-11  Y position, motor pulses
//   bytes 12-15 Z position, motor pulses             bytes 16-19 main-board sensor word (bit n: input n)
//   bytes 20-23 head-board sensor word               bytes 24-27 work-status word (register 19's bits)
//   bytes 28-31 warning word (low 8 bits: temperature warnings)
//   bytes 32-35 initialisation-control word (bit 0: short initialisation)
//   bytes 36-39 panel key state (SLcdKeyStatus)      bytes 40-43 reserved, zero
// Bytes beyond 44 are ignored.
#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

#include "SLcdKeyStatus.h"

class AutoPacket_Parser
{
public:
    // Word offsets of the report, as laid out above.
    enum EWord : int
    {
        Word_MotorPos_x = 0,
        Word_MotorPos_y,
        Word_MotorPos_z,
        Word_MainBoardSensor,
        Word_HeadBoardSensor,
        Word_WorkStatus,
        Word_Warning,
        Word_InitControl,
        Word_KeyStatus,
        Word_Reserved,
        Word_Count,
    };
    static constexpr int ReportSize = 44;
    static constexpr int WordOffset(EWord word) { return 4 + 4 * static_cast<int>(word); }

    // Called with the report and the new key state whenever a report changes the key state.
    using LCDKeyStatusChanged_Callback = bool (*)(void* user, const SLcdKeyStatus& status);

    // The one parser of the process.
    static AutoPacket_Parser& Instance();

    AutoPacket_Parser();
    AutoPacket_Parser(const AutoPacket_Parser&) = delete;
    AutoPacket_Parser& operator=(const AutoPacket_Parser&) = delete;

    // Decodes one received packet. False (nothing changed) unless data holds at least 44 bytes with
    // flag 4; reads nothing outside data[0..length).
    bool Parse(const unsigned char* data, int length);
    // Back to "no report yet": every word 0, keys released.
    void Clear();
    // Reports decoded since the last Clear.
    uint64_t ReportCount() const { return m_reports.load(); }

    uint32_t MotorPos_x() const { return Word_Get(Word_MotorPos_x); }
    uint32_t MotorPos_y() const { return Word_Get(Word_MotorPos_y); }
    uint32_t MotorPos_z() const { return Word_Get(Word_MotorPos_z); }
    uint32_t MainBoardSensor() const { return Word_Get(Word_MainBoardSensor); }
    uint32_t HeadBoardSensor() const { return Word_Get(Word_HeadBoardSensor); }
    uint32_t work_status_get() const { return Word_Get(Word_WorkStatus); }
    uint32_t warning_status() const { return Word_Get(Word_Warning); }
    uint32_t InitControl() const { return Word_Get(Word_InitControl); }
    SLcdKeyStatus key_status_Get() const { return SLcdKeyStatus{Word_Get(Word_KeyStatus)}; }
    uint32_t Word_Get(EWord word) const;

    // Key-change callbacks. Add: null callback fails; a callback already listed is kept once (true).
    // Remove: drops the first entry with both the same user and callback; true either way.
    // Callbacks run on the receiving thread, one at a time.
    bool LCDKeyStatusChanged_Callback_Add(void* user, LCDKeyStatusChanged_Callback callback);
    bool LCDKeyStatusChanged_Callback_Remove(void* user, LCDKeyStatusChanged_Callback callback);
    void LCDKeyStatusChanged_Callback_Clear();

private:
    std::array<std::atomic<uint32_t>, Word_Count> m_words;
    std::atomic<uint64_t> m_reports{0};
    std::recursive_mutex m_callbackMutex;
    std::vector<std::pair<void*, LCDKeyStatusChanged_Callback>> m_callbacks;
};
