// The link's backend that talks to the emulated printer of this process. Single packets reach the
// emulator on the caller's thread; sets go out on the backend's send thread; what the boards send comes
// back from the backend's receive thread.
#include <array>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "CCustomBoostLog.h"
#include "CEmuPrinter.h"
#include "CTiberonClock.h"
#include "DDL_Helper.h"
#include "StrathenBackend.h"

namespace
{
// The set being sent counts too, so a channel has at most one set going out and one waiting behind
// it.
constexpr size_t SetsQueuedPerChannel = 2;

// m_mutex guards the queue and the flags. Submitters, cancellers and the send thread all wait on
// the one m_cv for different conditions, so changes are announced with notify_all.
class CStrathenEmuBackend : public IStrathenBackend
{
public:
    ~CStrathenEmuBackend() override { Stop(); }

    const char* Name() const override { return "emulated printer"; }

    bool Start(StrathenReceive receive) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A joinable thread means the backend is running. Stop joins it, after which Start works
        // again.
        if (m_receiveThread.joinable())
            return false;
        m_receive = std::move(receive);
        m_stop = false;
        m_receiveThread = std::thread([this] { Receive_Loop(); });
        m_sendThread = std::thread([this] { Send_Loop(); });
        return true;
    }

    void Stop() override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_receiveThread.joinable())
                return;
            m_stop = true;
            m_queue.clear();
            m_cv.notify_all();
        }
        // Wake and join with m_mutex released, because both loops lock it to see m_stop. The
        // callbacks run on these two threads, so Stop has to be called from another one, or it
        // would join itself.
        CEmuPrinter::Instance().Packet_Wake();
        m_receiveThread.join();
        m_sendThread.join();
    }

    bool Channel_Open(int channel) override { return channel >= 0 && channel < DDL_Helper::MaxDevices; }

    bool Packet_Send(int channel, const uint8_t* packet, uint32_t length) override
    {
        CEmuPrinter::Instance().Packet_Receive(channel, packet, length);
        // The emulator's call gives no result to pass on, so this reports success for whatever was
        // handed over.
        return true;
    }

    bool Set_Submit(int channel, SStrathenSet set, uint32_t timeoutMs) override
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        const bool room = CTiberonClock::Wait_ms(m_cv, lock, timeoutMs, [&] {
            return m_stop || Queued(channel) < SetsQueuedPerChannel;
        });
        if (!room || m_stop)
            return false;
        // Asked once there is room in this queue. Of the sets that are queued, one admitted as
        // anything but Taken is still sent, but its Completed is not called.
        const EEmuSetAdmission admission = CEmuPrinter::Instance().PacketSet_Admit(channel);
        if (admission == EEmuSetAdmission::Refused)
        {
            // The board's queue stays full for the whole wait.
            lock.unlock();
            // Sleeps with the lock released, so the send thread and other channels go on. The
            // caller gets the same false as after a time-out.
            CTiberonClock::Sleep_ms(timeoutMs);
            return false;
        }
        m_queue.push_back({channel, std::move(set), admission == EEmuSetAdmission::Taken});
        m_cv.notify_all();
        return true;
    }

    void Set_Cancel(int channel) override
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (auto it = m_queue.begin(); it != m_queue.end();)
            it = it->Channel == channel ? m_queue.erase(it) : it + 1;
        // The set in hand is no longer in the queue, so erasing cannot reach it. The flag makes
        // Send_Loop stop before its next packet, and the wait lasts until the buffer is out of
        // use.
        m_cancel[channel] = true;
        m_cv.wait(lock, [&] { return m_busyChannel != channel; });
        m_cancel[channel] = false;
        m_cv.notify_all();
    }

private:
    struct SQueued
    {
        int Channel = 0;
        SStrathenSet Set;
        bool Completes = true;
    };

    size_t Queued(int channel) const
    {
        // The set being sent has left m_queue but still takes a slot: one going out and one queued
        // give 2, and Set_Submit waits. Needs m_mutex held.
        size_t n = m_busyChannel == channel ? 1 : 0;
        for (const SQueued& q : m_queue)
            n += q.Channel == channel ? 1 : 0;
        return n;
    }

    void Receive_Loop()
    {
        CEmuPrinter& emu = CEmuPrinter::Instance();
        std::vector<uint8_t> packet;
        for (;;)
        {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                if (m_stop)
                    return;
            }
            int channel = 0;
            // Called without m_mutex, so the receiver may use methods that lock it.
            if (emu.Packet_Next(channel, packet, 50))
                m_receive(channel, packet.data(), static_cast<uint32_t>(packet.size()));
        }
    }

    void Send_Loop()
    {
        CEmuPrinter& emu = CEmuPrinter::Instance();
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;)
        {
            m_cv.wait(lock, [&] { return m_stop || !m_queue.empty(); });
            if (m_stop)
                return;
            SQueued item = std::move(m_queue.front());
            m_queue.pop_front();
            // Set before the lock is released, so Set_Cancel finds a set either in the queue or as
            // the busy one, with no gap between.
            m_busyChannel = item.Channel;
            lock.unlock();
            bool cancelled = false;
            // Whole packets only: Size 3000 with PacketSize 1000 sends offsets 0, 1000 and 2000; a
            // shorter rest at the end would not go out.
            for (uint32_t offset = 0; offset + item.Set.PacketSize <= item.Set.Size; offset += item.Set.PacketSize)
            {
                if (Cancel_Requested(item.Channel))
                {
                    cancelled = true;
                    break;
                }
                emu.Packet_Receive(item.Channel, item.Set.Buffer + offset, item.Set.PacketSize);
            }
            // A set the board never confirms simply stays without completion: its buffer is not read again.
            if (!cancelled && !Cancel_Requested(item.Channel) && item.Completes)
                item.Set.Completed();
            lock.lock();
            // Cleared after Completed has returned, so Set_Cancel also waits for a running
            // callback. Completed must therefore not cancel its own channel, as it would wait for
            // itself.
            m_busyChannel = -1;
            m_cv.notify_all();
        }
    }

    // Locks m_mutex itself; the caller must not hold it.
    bool Cancel_Requested(int channel)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_cancel[channel] || m_stop;
    }

    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_stop = false;
    std::deque<SQueued> m_queue;
    // Channel whose set Send_Loop has in hand, -1 for none.
    int m_busyChannel = -1;
    std::array<bool, DDL_Helper::MaxDevices> m_cancel{};
    StrathenReceive m_receive;
    std::thread m_receiveThread;
    std::thread m_sendThread;
};
} // namespace

std::unique_ptr<IStrathenBackend> StrathenBackend_MakeEmulator()
{
    return std::make_unique<CStrathenEmuBackend>();
}
