#pragma once
// The operator-panel key thread of USB-linked machines. Once the machine start-up has switched the
// panel work on (Connecting_Set(true)), it tells the panel every 3000 ms that the computer is
// connected, polls the panel's key code, turns presses and releases into the key-status word and hands
// every change to the registered callbacks, on this thread, one at a time under the report lock.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "CustomThreadBase.h"
#include "SLcdKeyStatus.h"

class LCDKey_UsbParser : public CustomThreadBase
{
public:
    using Callback = bool (*)(void* user, const SLcdKeyStatus& status);

    LCDKey_UsbParser();
    // Switches the panel work off, stops the thread and waits for it without a limit.
    ~LCDKey_UsbParser() override;

    // Reads the panel mode: with no panel (mode 0) starts nothing and answers true. Otherwise switches
    // the panel work off, stops a running instance, and starts the thread anew; the first connect
    // message is due 3000 ms from now. False ("failure") only when the thread cannot start.
    bool Create();

    // A null callback is refused ("failure", false); a callback function already listed, whatever
    // its user pointer, is not added again ("duplicate hook sensor data", true).
    bool LCDKeyStatusChanged_Callback_Add(void* user, Callback callback);
    // Removes the first entry with both the callback and the user pointer; when none matches it logs
    // "can not find the callback" and still answers true.
    bool LCDKeyStatusChanged_Callback_Remove(void* user, Callback callback);
    // Applies the last key code read to the key-status word and notifies when the panel mode says so.
    bool Report_LCDKeyStatusChanged();

    // The panel-connecting switch, written by other threads and read once per pass.
    void Connecting_Set(bool on) { m_connecting.store(on); }
    bool Connecting_Get() const { return m_connecting.load(); }
    // The key-status word last stored, read under the report lock.
    SLcdKeyStatus key_status_Get() const;

protected:
    bool Prepare() override;
    bool OneLoop() override;
    void Finally() override;

private:
    // Applies a key code with the flag table of panel modes 1 to 4 and 6.
    void KeyCode_Apply(int mode, uint8_t code);
    void Notify();

    std::atomic<bool> m_connecting{false};
    std::atomic<uint64_t> m_lastConnectTick{0};
    int m_processState = 0;
    std::atomic<uint8_t> m_keyCode{0xFF};
    uint8_t m_keyCodePrev = 0xFF;
    std::unique_ptr<std::recursive_mutex> m_reportLock;
    std::atomic<bool> m_panelPresent{false};
    SLcdKeyStatus m_keyStatus{0x000FFFFFu};
    std::vector<std::pair<void*, Callback>> m_callbacks;
};
