#include "LCDKey_UsbParser.h"

#include <algorithm>

#include "CCustomBoostLog.h"
#include "CSerialize_LCDConfig.h"
#include "CTiberonClock.h"
#include "DLM_Helper.h"
#include "GC_Helper.h"

namespace
{
constexpr int Mode_None = static_cast<int>(ELcdMode::None);
constexpr int Mode_3 = static_cast<int>(ELcdMode::Panel_3);
constexpr int Mode_Serial = static_cast<int>(ELcdMode::Panel_Serial);
constexpr int Mode_Extended = static_cast<int>(ELcdMode::Panel_Extended);
constexpr uint8_t Code_Released = 0xFF;
constexpr uint32_t ConnectInterval_ms = 3000;

int Mode_Get()
{
    return static_cast<int>(GC_Helper::LCDConfig().current_lcd_mode());
}

uint64_t Tick_Get()
{
    return static_cast<uint64_t>(CTiberonClock::Now_ms());
}

// The flag bit of a key code, -1 for a code without a flag.
int FlagBit_Of(int mode, uint8_t code)
{
    switch (code)
    {
    case 1: return 11;
    case 2: return 9;
    case 3: return 8;
    case 4: return 2;
    case 5: return 5;
    case 6: return 6;
    case 7: return 0;
    case 8: return mode == Mode_Extended ? 8 : -1;
    case 9: return 10;
    case 10: return 4;
    case 11: return 1;
    case 14: return mode == Mode_3 ? 4 : 7;
    case 15: return 3;
    default: return -1;
    }
}

// Bits 12 to 19 become the code, bits 0 to 11 stay, bits 20 to 31 are cleared.
uint32_t CodeField_Set(uint32_t status, uint8_t code)
{
    return (status & 0x00000FFFu) | (static_cast<uint32_t>(code) << 12);
}

bool IsFieldCode(int mode, uint8_t code)
{
    return mode == Mode_Extended && (code == 12 || code == 13);
}
} // namespace

LCDKey_UsbParser::LCDKey_UsbParser()
    : m_reportLock(std::make_unique<std::recursive_mutex>())
{
}

LCDKey_UsbParser::~LCDKey_UsbParser()
{
    m_connecting.store(false);
    StopAndWaitExit(CTiberonClock::Infinite);
}

bool LCDKey_UsbParser::Prepare()
{
    KLOG_SCOPE();
    if (!CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 1;
    return true;
}

void LCDKey_UsbParser::Finally()
{
    CustomThreadBase::Finally();
}

bool LCDKey_UsbParser::Create()
{
    KLOG_SCOPE();
    const bool present = Mode_Get() != Mode_None;
    m_panelPresent.store(present);
    if (!present)
        return true;
    m_connecting.store(false);
    StopAndWaitExit(CTiberonClock::Infinite);
    m_lastConnectTick.store(Tick_Get());
    if (!Start("LCDKey_UsbParser"))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool LCDKey_UsbParser::OneLoop()
{
    if (!DLM_Helper::GetUsbLinkStatus() || DLM_Helper::MachReadyStatus_get() == 0)
    {
        WaitStop(100);
        return true;
    }
    if (!m_connecting.load())
    {
        WaitStop(200);
        return true;
    }
    const int mode = Mode_Get();
    if (m_panelPresent.load())
    {
        // The low 32 bits of the two ticks, their difference taken as signed.
        const uint64_t now = Tick_Get();
        const auto elapsed = static_cast<int32_t>(static_cast<uint32_t>(now) -
                                                  static_cast<uint32_t>(m_lastConnectTick.load()));
        if (elapsed >= static_cast<int32_t>(ConnectInterval_ms))
        {
            const bool sent = mode == Mode_Serial ? DLM_Helper::DeviceSetPanelConnecting_QNRB()
                                                  : DLM_Helper::DeviceSetPanelConnecting();
            // A failed send is tried again on the next pass.
            if (sent)
                m_lastConnectTick.store(Tick_Get());
        }
    }
    switch (m_processState)
    {
    case 1:
        m_processState = 2;
        WaitStop(10);
        return true;
    case 2:
    {
        WaitStop(40);
        unsigned char code = 0xFF;
        bool read = false;
        if (mode == Mode_Serial)
            read = DLM_Helper::DeviceGetPanelKey_ser(&code);
        else
        {
            unsigned char state = 1;
            read = DLM_Helper::GetControlPanelKeyCode(&code, &state);
        }
        if (read)
        {
            m_keyCode.store(code);
            m_processState = 3;
        }
        WaitStop(10);
        return true;
    }
    case 3:
        Report_LCDKeyStatusChanged();
        m_processState = 2;
        WaitStop(10);
        return true;
    default:
    {
        KLOG_SCOPE();
        KLOG(Error) << "m_processState = " << m_processState;
        Stop();
        WaitStop(10);
        return false;
    }
    }
}

bool LCDKey_UsbParser::LCDKeyStatusChanged_Callback_Add(void* user, Callback callback)
{
    KLOG_SCOPE();
    std::lock_guard<std::recursive_mutex> lock(*m_reportLock);
    if (callback == nullptr)
    {
        KLOG(Error) << "failure";
        return false;
    }
    const bool listed = std::any_of(m_callbacks.begin(), m_callbacks.end(),
                                    [callback](const auto& entry) { return entry.second == callback; });
    if (listed)
    {
        KLOG(Error) << "duplicate hook sensor data";
        return true;
    }
    m_callbacks.emplace_back(user, callback);
    return true;
}

bool LCDKey_UsbParser::LCDKeyStatusChanged_Callback_Remove(void* user, Callback callback)
{
    KLOG_SCOPE();
    std::lock_guard<std::recursive_mutex> lock(*m_reportLock);
    const auto it = std::find_if(m_callbacks.begin(), m_callbacks.end(), [user, callback](const auto& entry) {
        return entry.first == user && entry.second == callback;
    });
    if (it == m_callbacks.end())
    {
        KLOG(Error) << "can not find the callback";
        return true;
    }
    m_callbacks.erase(it);
    return true;
}

SLcdKeyStatus LCDKey_UsbParser::key_status_Get() const
{
    std::lock_guard<std::recursive_mutex> lock(*m_reportLock);
    return m_keyStatus;
}

void LCDKey_UsbParser::KeyCode_Apply(int mode, uint8_t code)
{
    uint32_t status = m_keyStatus.value;
    if (code == Code_Released)
    {
        if (IsFieldCode(mode, m_keyCodePrev))
            status = CodeField_Set(status, Code_Released);
        else if (const int bit = FlagBit_Of(mode, m_keyCodePrev); bit >= 0)
            status |= 1u << bit;
    }
    else if (code == 12 && mode == Mode_Extended)
        status = CodeField_Set(status, 0x0C);
    else if (code == 13 && mode == Mode_Extended)
        status = CodeField_Set(status, 0x0D);
    else if (const int bit = FlagBit_Of(mode, code); bit >= 0)
        status &= ~(1u << bit);
    m_keyStatus.value = status;
}

void LCDKey_UsbParser::Notify()
{
    std::lock_guard<std::recursive_mutex> lock(*m_reportLock);
    // A callback may add or remove entries on this thread: call from a copy of the list.
    const auto callbacks = m_callbacks;
    for (const auto& [user, callback] : callbacks)
        callback(user, m_keyStatus);
}

bool LCDKey_UsbParser::Report_LCDKeyStatusChanged()
{
    std::unique_lock<std::recursive_mutex> lock(*m_reportLock);
    const int mode = Mode_Get();
    const uint8_t code = m_keyCode.load();
    if (mode == Mode_Serial)
    {
        if (code != m_keyCodePrev)
        {
            m_keyStatus.value = CodeField_Set(m_keyStatus.value, code);
            m_keyCodePrev = code;
            Notify();
        }
    }
    else if (mode == Mode_Extended)
    {
        KeyCode_Apply(mode, code);
        m_keyCodePrev = code;
        Notify();
        // The pause does not hold the report lock: readers of the key status need not wait for it.
        lock.unlock();
        WaitStop(50);
    }
    else if (code != m_keyCodePrev)
    {
        KeyCode_Apply(mode, code);
        m_keyCodePrev = code;
        Notify();
    }
    return true;
}
