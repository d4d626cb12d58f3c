// The link's backend over raw Ethernet (AF_PACKET): one socket per channel, bound to the channel's
// interface; one receive thread polls them all, one send thread writes the queued sets. The framing
// rules are in StrathenBackend.h.
#include <linux/if_packet.h>
#include <net/ethernet.h>
#include <net/if.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <arpa/inet.h>

#include <array>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

#include "CCustomBoostLog.h"
#include "CSerialize_NetworkCommon.h"
#include "CTiberonClock.h"
#include "ConstValue.h"
#include "DDL_Helper.h"
#include "ExpandBuffer.h"
#include "GC_Helper.h"
#include "Property_Board.h"
#include "StrathenBackend.h"
#include "StrathenFrame.h"

namespace
{
// Includes the set being sent: one on the wire and one ready to follow it.
constexpr size_t Raw_SetsQueuedPerChannel = 2;
constexpr int ReceiveBufferBytes = 4 * 1024 * 1024;
// With 1 ms of sleep per retry, one packet can hold its sender for 200 ms or somewhat more.
constexpr int SendRetries = 200;  // a full transmit queue is waited out 1 ms at a time

// Link of one channel. The other fields mean something once Fd is 0 or more; from then on the
// entry stays as it is until the destructor.
struct SRawChannel
{
    int Fd = -1;
    int IfIndex = 0;
    uint8_t Board[6] = {};
    std::string Interface;
};

// Two locks that this class does not nest: m_channelMutex for the channel table, m_mutex for the
// queue, the flags and the thread start. Sending a packet takes the first one briefly, so it does
// not hold up submitters.
class CStrathenRawBackend : public IStrathenBackend
{
public:
    ~CStrathenRawBackend() override
    {
        // The threads must be joined before the descriptors they poll and write are closed. Stop
        // alone leaves the sockets open, so channels stay open across a Stop and a new Start.
        Stop();
        for (SRawChannel& ch : m_channels)
            if (ch.Fd >= 0)
                ::close(ch.Fd);
        if (m_wakeFd >= 0)
            ::close(m_wakeFd);
    }

    const char* Name() const override { return "raw Ethernet"; }

    bool Start(StrathenReceive receive) override
    {
        KLOG_SCOPE();
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_receiveThread.joinable())
            return false;
        // Made once and kept for later starts. It is non-blocking, so reading it cannot stall the
        // receive thread.
        if (m_wakeFd < 0)
            m_wakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        if (m_wakeFd < 0)
        {
            KLOG(Error) << "failure: eventfd: " << std::strerror(errno);
            return false;
        }
        m_receive = std::move(receive);
        // Both loops lock m_mutex before they look at m_stop, so they get no further than that
        // until Start has finished and released it.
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
        // Ends the receive thread's poll at once instead of after its 200 ms. The joins come after
        // the lock is released, since both loops need it to see m_stop.
        Wake();
        m_receiveThread.join();
        m_sendThread.join();
    }

    bool Channel_Open(int channel) override
    {
        KLOG_SCOPE();
        if (channel < 0 || channel >= DDL_Helper::MaxDevices)
            return false;
        // Held for the whole opening, so two callers cannot both make a socket for the same
        // channel.
        std::lock_guard<std::mutex> lock(m_channelMutex);
        SRawChannel& ch = m_channels[channel];
        if (ch.Fd >= 0)
            return true;
        const std::vector<SMacChannel>& list = GC_Helper::NetworkCommon().MacChannel_list();
        if (static_cast<size_t>(channel) >= list.size())
        {
            KLOG(Error) << "failure: channel " << channel << " is not among the " << list.size()
                        << " data channels of the network settings";
            return false;
        }
        const SMacChannel& entry = list[channel];
        unsigned char number = 0;
        // The selector is checked before it is used to look up an address; entries outside Mac_1
        // to Mac_9 leave the channel closed.
        if (entry.MacAddress < EMacAddress::Mac_1 || entry.MacAddress > EMacAddress::Mac_9)
        {
            KLOG(Error) << "failure: channel " << channel << " names no board (address selector "
                        << static_cast<int>(entry.MacAddress) << ")";
            return false;
        }
        CProperty_Board::MacAddress_2_ByteValue(entry.MacAddress, number);
        ExpandBuffer board;
        // Exactly 6 bytes are required because that many are copied into ch.Board below.
        if (!CProperty_Board::MacData_Get(entry.MacAddress, board) || board.m_validLen != 6)
            return false;
        const unsigned ifIndex = ::if_nametoindex(entry.Interface.c_str());
        if (ifIndex == 0)
        {
            KLOG(Error) << "failure: interface \"" << entry.Interface << "\" of channel " << channel << ": "
                        << std::strerror(errno);
            return false;
        }
        // Non-blocking, because Channel_Drain reads until nothing is left and Packet_Send does its
        // own waiting. ETH_P_ALL also delivers copies of outgoing frames, which Channel_Drain
        // skips.
        const int fd = ::socket(AF_PACKET, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, htons(ETH_P_ALL));
        if (fd < 0)
        {
            KLOG(Error) << "failure: socket(AF_PACKET, SOCK_RAW) for channel " << channel << ": "
                        << std::strerror(errno);
            return false;
        }
        sockaddr_ll address{};
        address.sll_family = AF_PACKET;
        address.sll_protocol = htons(ETH_P_ALL);
        // Binding to one interface limits reception to it and also gives send() its way out, as
        // Packet_Send passes no address.
        address.sll_ifindex = static_cast<int>(ifIndex);
        // Without the membership the network card may filter out frames sent to the group address.
        // The kernel drops it when the socket is closed.
        packet_mreq group{};
        group.mr_ifindex = static_cast<int>(ifIndex);
        group.mr_type = PACKET_MR_MULTICAST;
        group.mr_alen = 6;
        std::memcpy(group.mr_address, CProperty_PC::MacData_Get(), 6);
        int bytes = ReceiveBufferBytes;
        if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            ::setsockopt(fd, SOL_PACKET, PACKET_ADD_MEMBERSHIP, &group, sizeof(group)) != 0)
        {
            // Logged before the close, which could overwrite errno.
            KLOG(Error) << "failure: binding channel " << channel << " to \"" << entry.Interface
                        << "\": " << std::strerror(errno);
            ::close(fd);
            return false;
        }
        // SO_RCVBUFFORCE may exceed the system's limit but needs CAP_NET_ADMIN; without it the
        // plain option is used, which the kernel caps at that limit. A smaller buffer does not
        // fail the opening.
        if (::setsockopt(fd, SOL_SOCKET, SO_RCVBUFFORCE, &bytes, sizeof(bytes)) != 0)
            ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof(bytes));
        // The entry is filled in after the last step that can fail. An earlier failure leaves Fd
        // at -1, so a later call tries again from the start.
        ch.Fd = fd;
        ch.IfIndex = static_cast<int>(ifIndex);
        std::memcpy(ch.Board, board.m_buffer, 6);
        ch.Interface = entry.Interface;
        KLOG(Info) << "channel " << channel << " on \"" << entry.Interface << "\" to board " << int(number);
        Wake();  // the receive thread polls the new socket from now on
        return true;
    }

    bool Packet_Send(int channel, const uint8_t* packet, uint32_t length) override
    {
        int fd = -1;
        uint8_t board[6];
        {
            // Descriptor and address are copied so that the lock is not held through the retries
            // below. The descriptor stays valid because open sockets are closed in the destructor
            // alone.
            std::lock_guard<std::mutex> lock(m_channelMutex);
            if (channel < 0 || channel >= DDL_Helper::MaxDevices || m_channels[channel].Fd < 0)
                return false;
            fd = m_channels[channel].Fd;
            std::memcpy(board, m_channels[channel].Board, 6);
        }
        std::vector<uint8_t> frame;
        // A negative limit would turn into a huge size_t; as 0 it makes Build refuse the packet.
        const size_t maxFrame = static_cast<size_t>(std::max(ConstValue::packet_max_size(), 0));
        if (!StrathenFrame::Build(board, CProperty_PC::MacData_Get(), packet, length, maxFrame, frame))
        {
            KLOG_SCOPE();
            KLOG(Error) << "failure: a packet of " << length << " bytes does not fit a frame of " << maxFrame
                        << " bytes; not sent";
            return false;
        }
        // One first try plus up to SendRetries more. A cancel does not cut this short, so
        // Set_Cancel may have to wait for the packet in hand.
        for (int attempt = 0;; ++attempt)
        {
            const ssize_t sent = ::send(fd, frame.data(), frame.size(), 0);
            if (sent == static_cast<ssize_t>(frame.size()))
                return true;
            // Kept at once, since later calls may change errno.
            const int error = errno;
            if (sent < 0 && (error == EAGAIN || error == ENOBUFS || error == EINTR) && attempt < SendRetries)
            {
                CTiberonClock::Sleep_ms(1);
                continue;
            }
            KLOG_SCOPE();
            KLOG(Error) << "failure: sending on channel " << channel << ": "
                        << (sent < 0 ? std::strerror(error) : "short write");
            return false;
        }
    }

    bool Set_Submit(int channel, SStrathenSet set, uint32_t timeoutMs) override
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The lock is given up while waiting. Returning true means queued, not sent: the buffer
        // must stay readable until Completed runs or a cancel or stop has returned.
        const bool room = CTiberonClock::Wait_ms(m_cv, lock, timeoutMs, [&] {
            return m_stop || Queued(channel) < Raw_SetsQueuedPerChannel;
        });
        if (!room || m_stop)
            return false;
        m_queue.push_back({channel, std::move(set)});
        m_cv.notify_all();
        return true;
    }

    void Set_Cancel(int channel) override
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // Sets not yet started are dropped here, without their Completed.
        for (auto it = m_queue.begin(); it != m_queue.end();)
            it = it->Channel == channel ? m_queue.erase(it) : it + 1;
        m_cancel[channel] = true;
        // The set being sent is beyond the queue's reach; Send_Loop sees the flag before its next
        // packet and then clears m_busyChannel.
        m_cv.wait(lock, [&] { return m_busyChannel != channel; });
        m_cancel[channel] = false;
        // Submitters wait on the same variable and may now find room.
        m_cv.notify_all();
    }

private:
    struct SQueued
    {
        int Channel = 0;
        SStrathenSet Set;
    };

    // Adds to the eventfd's counter, so several wakes before a read merge into one. Does nothing
    // before the first Start, when a channel may already be opened; Receive_Loop then finds its
    // socket on its first pass.
    void Wake()
    {
        if (m_wakeFd >= 0)
        {
            const uint64_t one = 1;
            [[maybe_unused]] ssize_t n = ::write(m_wakeFd, &one, sizeof(one));
        }
    }

    // Sets of the channel that hold a slot, the one being sent included. Needs m_mutex held.
    size_t Queued(int channel) const
    {
        size_t n = m_busyChannel == channel ? 1 : 0;
        for (const SQueued& q : m_queue)
            n += q.Channel == channel ? 1 : 0;
        return n;
    }

    bool Stopping()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_stop;
    }

    void Receive_Loop()
    {
        // One buffer for all channels, reused for each frame.
        std::vector<uint8_t> frame(65536);
        while (!Stopping())
        {
            // fds and channelOf run in parallel, with the wake descriptor at index 0. With
            // channels 0 and 2 open, channelOf is {-1, 0, 2}, so fds[2] belongs to channel 2. Both
            // are rebuilt on each pass, which is how a newly opened channel joins.
            std::vector<pollfd> fds{{m_wakeFd, POLLIN, 0}};
            std::vector<int> channelOf{-1};
            {
                std::lock_guard<std::mutex> lock(m_channelMutex);
                for (int c = 0; c < DDL_Helper::MaxDevices; ++c)
                    if (m_channels[c].Fd >= 0)
                    {
                        fds.push_back({m_channels[c].Fd, POLLIN, 0});
                        channelOf.push_back(c);
                    }
            }
            // A time-out or an interrupted poll just goes round again, which also checks for a
            // stop.
            if (::poll(fds.data(), fds.size(), 200) <= 0)
                continue;
            if (fds[0].revents & POLLIN)
            {
                uint64_t count = 0;
                // Resets the counter to 0; left unread, it would make each following poll return
                // at once.
                [[maybe_unused]] ssize_t n = ::read(m_wakeFd, &count, sizeof(count));
            }
            bool received = false;
            for (size_t i = 1; i < fds.size(); ++i)
            {
                if (fds[i].revents & POLLIN)
                {
                    Channel_Drain(channelOf[i], fds[i].fd, frame);
                    received = true;
                }
                else if (fds[i].revents & (POLLERR | POLLHUP | POLLNVAL))
                {
                    // An interface gone down reports an error until it is read; do not spin on it.
                    int error = 0;
                    socklen_t size = sizeof(error);
                    ::getsockopt(fds[i].fd, SOL_SOCKET, SO_ERROR, &error, &size);
                }
            }
            // When nothing but error events came, poll could return again immediately, so a short
            // pause keeps the loop from using a whole core.
            if (!received && (fds[0].revents & POLLIN) == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    // Reads every frame waiting on the channel's socket and hands on the packets of our board.
    void Channel_Drain(int channel, int fd, std::vector<uint8_t>& frame)
    {
        uint8_t board[6];
        {
            std::lock_guard<std::mutex> lock(m_channelMutex);
            std::memcpy(board, m_channels[channel].Board, 6);
        }
        for (;;)
        {
            sockaddr_ll from{};
            socklen_t fromLength = sizeof(from);
            // With MSG_TRUNC the result is the frame's real length even if the buffer was too
            // small: 70000 bytes would be reported with 65536 stored, hence the min below.
            const ssize_t n = ::recvfrom(fd, frame.data(), frame.size(), MSG_TRUNC,
                                         reinterpret_cast<sockaddr*>(&from), &fromLength);
            if (n < 0)
                return;  // drained (EAGAIN) or an error the next poll shows again
            if (from.sll_pkttype == PACKET_OUTGOING)
                continue;  // our own copy
            const size_t size = std::min(static_cast<size_t>(n), frame.size());  // a truncated giant is cut
            const uint8_t* packet = nullptr;
            uint32_t length = 0;
            // packet points into the shared buffer, which the next recvfrom overwrites, so the
            // receiver has to use or copy it before it returns. Frames that Cut rejects are
            // dropped without a log line.
            if (StrathenFrame::Cut(frame.data(), size, CProperty_PC::MacData_Get(), board, packet, length))
                m_receive(channel, packet, length);
        }
    }

    // One thread sends the sets of all channels in the order they were queued, so a long set on
    // one channel delays those behind it on others.
    void Send_Loop()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;)
        {
            m_cv.wait(lock, [&] { return m_stop || !m_queue.empty(); });
            if (m_stop)
                return;
            SQueued item = std::move(m_queue.front());
            m_queue.pop_front();
            // Done under the same lock as the pop, so a cancel sees the set either queued or busy.
            m_busyChannel = item.Channel;
            lock.unlock();
            bool cancelled = false;
            // Steps by whole packets: Size 2800 and PacketSize 1400 give offsets 0 and 1400.
            for (uint32_t offset = 0; offset + item.Set.PacketSize <= item.Set.Size; offset += item.Set.PacketSize)
            {
                if (Cancel_Requested(item.Channel))
                {
                    cancelled = true;
                    break;
                }
                // A frame the link loses shows in the board's frame count, which the sender resends from.
                Packet_Send(item.Channel, item.Set.Buffer + offset, item.Set.PacketSize);
            }
            // The second check catches a cancel that came during the last packet. One that comes
            // after it still waits for Completed to return, because m_busyChannel is set until
            // then.
            if (!cancelled && !Cancel_Requested(item.Channel))
                item.Set.Completed();
            lock.lock();
            m_busyChannel = -1;
            m_cv.notify_all();
        }
    }

    // Locks m_mutex, so Send_Loop calls it with its own lock released. A stop counts as a cancel
    // for whichever channel is being sent.
    bool Cancel_Requested(int channel)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_cancel[channel] || m_stop;
    }

    std::mutex m_channelMutex;
    std::array<SRawChannel, DDL_Helper::MaxDevices> m_channels;
    // Eventfd that interrupts the receive thread's poll for a stop or a new channel.
    int m_wakeFd = -1;

    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_stop = false;
    std::deque<SQueued> m_queue;
    int m_busyChannel = -1;
    // Set while a Set_Cancel of that channel waits for the set in hand.
    std::array<bool, DDL_Helper::MaxDevices> m_cancel{};
    // Written in Start before the threads exist and read by the receive thread without a lock.
    StrathenReceive m_receive;
    std::thread m_receiveThread;
    std::thread m_sendThread;
};
} // namespace

std::unique_ptr<IStrathenBackend> StrathenBackend_MakeRaw()
{
    return std::make_unique<CStrathenRawBackend>();
}
