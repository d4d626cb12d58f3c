#include "CM_Helper.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>

#include "CCustomBoostLog.h"
#include "CTiberonClock.h"
#include "StringUtils.h"

namespace
{
struct SEntry
{
    void* context;
    BrannochCallback callback;
    bool removed = false; // guarded by the bus lock
    int active = 0;       // calls running now; guarded by the bus lock
};

class CBus
{
public:
    static CBus& Instance_Get()
    {
        static CBus bus;
        return bus;
    }

    std::mutex m_lock;
    std::condition_variable m_idle;
    std::vector<std::shared_ptr<SEntry>> m_entries;
    bool m_recording = false;
    std::vector<SBrannochMessage> m_recorded;
    std::atomic<bool> m_refused{false};
    std::atomic<bool> m_addRefused{false};
};

// Entries whose callbacks the current thread is running, so a callback may remove itself.
thread_local std::vector<const SEntry*> t_inside;

bool Text_Post(EBrannochId id, const std::wstring& text)
{
    const std::u16string utf16 = StringUtils::wstring_2_u16string(text);
    const uint64_t bytes = uint64_t(utf16.size()) * sizeof(char16_t);
    if (bytes > uint64_t(INT32_MAX))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: text of " << bytes << " bytes is too long for message " << static_cast<int32_t>(id);
        return false;
    }
    return CM_Helper::post_message(id, utf16.data(), static_cast<int>(bytes));
}
} // namespace

std::u16string SBrannochMessage::Text_Get() const
{
    std::u16string text(payload.size() / sizeof(char16_t), u'\0');
    if (!text.empty())
        std::memcpy(text.data(), payload.data(), text.size() * sizeof(char16_t));
    return text;
}

namespace
{
std::atomic<int> g_brannochInitializeCount{0};
std::atomic<int> g_brannochUnInitializeCount{0};
} // namespace

bool CM_Helper::Initialize()
{
    CBus::Instance_Get();
    ++g_brannochInitializeCount;
    return true;
}

bool CM_Helper::UnInitialize()
{
    ++g_brannochUnInitializeCount;
    return true;
}

int CM_Helper::InitializeCount_Get()
{
    return g_brannochInitializeCount.load();
}

int CM_Helper::UnInitializeCount_Get()
{
    return g_brannochUnInitializeCount.load();
}

bool CM_Helper::post_message(EBrannochId id, const void* data, int length)
{
    KLOG_SCOPE();
    if (length < 0 || (length > 0 && !data))
    {
        KLOG(Error) << "failure: message " << static_cast<int32_t>(id) << " with invalid payload, length " << length;
        return false;
    }
    CBus& bus = CBus::Instance_Get();
    if (bus.m_refused.load())
    {
        KLOG(Error) << "failure: message " << static_cast<int32_t>(id) << " refused by the test hook";
        return false;
    }
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::vector<std::shared_ptr<SEntry>> receivers;
    {
        std::lock_guard<std::mutex> lock(bus.m_lock);
        receivers = bus.m_entries;
        if (bus.m_recording)
            bus.m_recorded.push_back(SBrannochMessage{id, std::vector<uint8_t>(bytes, bytes + length)});
    }
    bool taken = true;
    for (const auto& entry : receivers)
    {
        {
            std::lock_guard<std::mutex> lock(bus.m_lock);
            if (entry->removed)
                continue;
            ++entry->active;
        }
        t_inside.push_back(entry.get());
        bool result = false;
        try
        {
            result = entry->callback(entry->context, id, bytes, static_cast<unsigned int>(length));
        }
        catch (const std::exception& exception)
        {
            KLOG(Error) << "failure: callback of message " << static_cast<int32_t>(id) << " threw: " << exception.what();
        }
        catch (...)
        {
            KLOG(Error) << "failure: callback of message " << static_cast<int32_t>(id) << " threw";
        }
        t_inside.pop_back();
        {
            std::lock_guard<std::mutex> lock(bus.m_lock);
            --entry->active;
        }
        bus.m_idle.notify_all();
        taken = taken && result;
    }
    return taken;
}

bool CM_Helper::post_message_Text(const std::wstring& text)
{
    return Text_Post(EBrannochId::Text_Message, text);
}

bool CM_Helper::post_message_StepInfo(const std::wstring& text)
{
    return Text_Post(EBrannochId::Step_Info, text);
}

bool CM_Helper::Callback_Add(void* context, BrannochCallback callback)
{
    KLOG_SCOPE();
    if (!callback)
    {
        KLOG(Error) << "failure: null callback";
        return false;
    }
    CBus& bus = CBus::Instance_Get();
    if (bus.m_addRefused.load())
    {
        KLOG(Error) << "failure: callback refused by the test hook";
        return false;
    }
    std::lock_guard<std::mutex> lock(bus.m_lock);
    for (const auto& entry : bus.m_entries)
    {
        if (entry->context == context && entry->callback == callback)
            return true;
    }
    auto entry = std::make_shared<SEntry>();
    entry->context = context;
    entry->callback = callback;
    bus.m_entries.push_back(std::move(entry));
    return true;
}

bool CM_Helper::Callback_Remove(void* context, BrannochCallback callback)
{
    KLOG_SCOPE();
    CBus& bus = CBus::Instance_Get();
    std::unique_lock<std::mutex> lock(bus.m_lock);
    const auto found = std::find_if(bus.m_entries.begin(), bus.m_entries.end(), [&](const auto& entry)
    { return entry->context == context && entry->callback == callback; });
    if (found == bus.m_entries.end())
    {
        KLOG(Error) << "failure: callback to remove is not registered";
        return false;
    }
    const std::shared_ptr<SEntry> entry = *found;
    bus.m_entries.erase(found);
    entry->removed = true;
    // Calls of this thread are further up its own stack; wait only for the other threads'.
    const int own = static_cast<int>(std::count(t_inside.begin(), t_inside.end(), entry.get()));
    CTiberonClock::Wait_ms(bus.m_idle, lock, CTiberonClock::Infinite, [&] { return entry->active <= own; });
    return true;
}

bool CM_Helper::is_message_send(EBrannochId id)
{
    switch (id)
    {
    case EBrannochId::Text_Message:
    case EBrannochId::Print_Start_Request:
    case EBrannochId::Clean_Request:
    case EBrannochId::RipPreview_Completed:
    case EBrannochId::HotFolderFile_Received:
    case EBrannochId::RipFile_Add_2_TaskList:
    case EBrannochId::RipFile_Delete_from_Disk:
    case EBrannochId::Origin_Display:
    case EBrannochId::Spit_Question:
    case EBrannochId::Z_Homing_Question:
    case EBrannochId::Step_Info:
        return true;
    default:
        return false;
    }
}

void CM_Helper::Recorder_Start()
{
    CBus& bus = CBus::Instance_Get();
    std::lock_guard<std::mutex> lock(bus.m_lock);
    bus.m_recording = true;
    bus.m_recorded.clear();
}

void CM_Helper::Recorder_Stop()
{
    CBus& bus = CBus::Instance_Get();
    std::lock_guard<std::mutex> lock(bus.m_lock);
    bus.m_recording = false;
}

std::vector<SBrannochMessage> CM_Helper::Recorded_Get()
{
    CBus& bus = CBus::Instance_Get();
    std::lock_guard<std::mutex> lock(bus.m_lock);
    return bus.m_recorded;
}

void CM_Helper::PostRefused_Set(bool refused)
{
    CBus::Instance_Get().m_refused.store(refused);
}

void CM_Helper::CallbackAddRefused_Set(bool refused)
{
    CBus::Instance_Get().m_addRefused.store(refused);
}
