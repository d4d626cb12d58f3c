// The raw Ethernet backend against the raw-frame host of the emulated boards. The test forks before
// any thread starts; the child takes a private network namespace (inside a user namespace when not
// root), makes one veth pair per channel, starts the host on one end of each and drives the link on the
// other. Nothing touches the machine's network, and parallel runs cannot collide.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <arpa/inet.h>
#include <linux/if_ether.h>

#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "CSerialize_NetworkCommon.h"
#include "CustomConditionVariable.h"
#include "DDL_Helper.h"
#include "GC_Helper.h"
#include "MonitorP_Base.h"
#include "Packet_Cmd_Request.h"

namespace
{
// Exit status Child returns when the system refuses namespaces or raw sockets; the parent turns it
// into a skip. It must differ from 0 (passed) and 1 (failed).
constexpr int ExitSkip = 77;
// Host_Start and the channel list in Child spell out the interface names for two channels, so a
// change here needs both of them changed too.
constexpr int Channels = 2;

// The child's report to the parent, one line per message, through a pipe.
int g_report = -1;
// Counted in the forked child's own memory, so the parent learns of it only through the exit
// status and the report text.
int g_failures = 0;

void Report(const char* format, ...)
{
    char line[512];
    va_list args;
    va_start(args, format);
    // vsnprintf returns the length the full text would have had, or a negative value on error,
    // hence the clamp below. A 700-character message gives n = 700, is cut to 510 characters and
    // leaves as 511 bytes with its newline.
    const int n = std::vsnprintf(line, sizeof(line) - 1, format, args);
    va_end(args);
    std::string text(line, static_cast<size_t>(std::clamp(n, 0, static_cast<int>(sizeof(line) - 2))));
    text += '\n';
    [[maybe_unused]] ssize_t w = ::write(g_report, text.data(), text.size());
}

// Stands in for the gtest macros, whose results would stay in the child. A failed check is counted
// and reported, and the run goes on, so the host is still stopped at the end.
#define CHILD_CHECK(condition)                                                                                \
    do                                                                                                          \
    {                                                                                                           \
        if (!(condition))                                                                                       \
        {                                                                                                       \
            ++g_failures;                                                                                       \
            Report("%s:%d: check failed: %s", __FILE__, __LINE__, #condition);                                  \
        }                                                                                                       \
    } while (0)

int Threads_Count()
{
    int n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task"))
        ++n;
    return n;
}

bool File_Write(const std::string& path, const std::string& text)
{
    std::ofstream out(path);
    out << text;
    // The flush hands the buffered text to the kernel here, so a refused write shows in the
    // result; a file that did not open gives false as well.
    return static_cast<bool>(out.flush());
}

// Private network namespace; a user namespace first when not root. False: the call is named in the report.
bool Namespace_Enter()
{
    // Both ids are read before unshare, because inside a new user namespace they have no mapping
    // until the map files are written.
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (uid != 0)
    {
        // With both flags in one call the kernel makes the user namespace first, so the network
        // namespace belongs to it and the child may configure interfaces there.
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0)
        {
            Report("skip: unshare(CLONE_NEWUSER | CLONE_NEWNET): %s", std::strerror(errno));
            return false;
        }
        // Without privilege the kernel accepts a gid_map only once setgroups is denied, so this
        // write comes first.
        File_Write("/proc/self/setgroups", "deny");
        // Each map holds a single id: for uid 1000 the line is "0 1000 1", which makes that user
        // root inside the namespace.
        if (!File_Write("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !File_Write("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
        {
            Report("skip: writing the user namespace's id maps refused");
            return false;
        }
        return true;
    }
    if (::unshare(CLONE_NEWNET) != 0)
    {
        Report("skip: unshare(CLONE_NEWNET): %s", std::strerror(errno));
        return false;
    }
    return true;
}

bool Run(const std::string& command)
{
    // system returns a wait status, not the bare exit code: a command that exits with 1 is
    // reported as 256.
    const int status = std::system((command + " >/dev/null 2>&1").c_str());
    if (status != 0)
        Report("`%s` failed (status %d)", command.c_str(), status);
    return status == 0;
}

struct SHost
{
    pid_t Pid = -1;
    int Out = -1;  // the host's standard output

    // Reads the host's output until a line starting with prefix, or until ms have passed.
    std::string Line_Wait(const std::string& prefix, int ms)
    {
        std::string text;
        char c = 0;
        while (true)
        {
            // One byte is read at a time, so nothing after the matching line is consumed and a
            // later call carries on from there. poll gets ms afresh for each byte.
            pollfd fd{Out, POLLIN, 0};
            // A timeout, an error and the end of the output all give an empty string; a line begun
            // but not finished is dropped.
            if (::poll(&fd, 1, ms) <= 0 || ::read(Out, &c, 1) != 1)
                return {};
            if (c != '\n')
            {
                text += c;
                continue;
            }
            if (text.rfind(prefix, 0) == 0)
                return text;
            Lines += text + "\n";
            text.clear();
        }
    }
    // The complete lines Line_Wait passed over; the line it returns is not among them.
    std::string Lines;
};

bool Host_Start(SHost& host)
{
    int pipeFds[2];
    // Both pipe ends close when the host is executed, but the copy dup2 makes on standard output
    // does not carry the flag and stays open.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        return false;
    host.Pid = ::fork();
    if (host.Pid == 0)
    {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);  // never outlives the test's child
        ::dup2(pipeFds[1], STDOUT_FILENO);
        ::close(pipeFds[0]);
        ::execl(EMU_PACKET_HOST, EMU_PACKET_HOST, "--heads", "1", "emu0", "emu1", static_cast<char*>(nullptr));
        // Reached only when execl fails. The exit closes the last write end of the pipe, so
        // Line_Wait sees the end of the output and does not sit out its 10 s.
        _exit(127);
    }
    ::close(pipeFds[1]);
    host.Out = pipeFds[0];
    if (host.Pid < 0 || host.Line_Wait("ready", 10000).empty())
    {
        Report("the raw-frame host did not come up");
        return false;
    }
    return true;
}

// True only when request and reply could both be built and the exchange succeeded; the reply is
// created with the request's sequence and code.
bool Command(int device, int sequence, EPc2Board_Cmd code, const std::vector<uint8_t>& payload, unsigned ms)
{
    Packet_Cmd_Request request;
    MonitorP_Cmd_Reply reply;
    return request.Create(sequence, code, payload.data(), static_cast<int>(payload.size())) &&
           reply.Create(sequence, code) && DDL_Helper::Packet_SendWaitReply(device, request, reply, ms);
}

// The link's checks, with the host serving both channels.
void Link_Check()
{
    // A register write and read on a head board.
    CHILD_CHECK(DDL_Helper::Reg_Write(0, BoardType_Head, 0, RegHead_Spit_Interval, 1234u));
    unsigned value = 0;
    CHILD_CHECK(DDL_Helper::Reg_Read(0, BoardType_Head, 0, RegHead_Spit_Interval, value, 2000));
    CHILD_CHECK(value == 1234u);
    CHILD_CHECK(DDL_Helper::Reg_Read(1, BoardType_Main, 0, RegMain_EEprom_EmulationMarker, value));
    CHILD_CHECK(value == 0x12345678u);

    // A command.
    CHILD_CHECK(Command(0, 1, Pc2Board_Print_Job_Start, {}, 2000));

    // One band over both channels: 40 frames of 1124-byte packets each (1136-byte frames).
    constexpr int Frames = 40;
    constexpr int PacketSize = 1124;
    for (int channel = 0; channel < Channels; ++channel)
    {
        // Band index 7 and the frame count, in host byte order; the same index goes into each
        // packet below and is read back from the board at the end.
        int32_t header[2] = {7, Frames};
        std::vector<uint8_t> payload(8);
        std::memcpy(payload.data(), header, 8);
        CHILD_CHECK(Command(channel, 10 + channel, Pc2Board_Print_Band_Data_Start, payload, 2000));
    }
    // Each channel's frames lie back to back in one buffer of 40 * 1124 = 44960 bytes, so a resend
    // only needs a later start address. The buffers outlive all the sends.
    std::vector<std::vector<uint8_t>> buffers(Channels, std::vector<uint8_t>(Frames * PacketSize, 0));
    for (int channel = 0; channel < Channels; ++channel)
    {
        for (int32_t k = 0; k < Frames; ++k)
        {
            uint8_t* p = buffers[channel].data() + static_cast<size_t>(k) * PacketSize;
            // Big-endian count of the bytes after this two-byte field: 1124 - 2 = 1122 = 0x0462,
            // stored as 0x04, 0x62. The frame and band numbers that follow are in host order.
            p[0] = static_cast<uint8_t>((PacketSize - 2) >> 8);
            p[1] = static_cast<uint8_t>(PacketSize - 2);
            const int32_t band = 7;
            std::memcpy(p + 4, &k, 4);
            std::memcpy(p + 8, &band, 4);
            // k stays below 64, so the fill is 0 to 39 on channel 0 and 64 to 103 on channel 1,
            // and no two frames share a value.
            std::memset(p + 12, channel * 64 + k, PacketSize - 12);
        }
    }
    for (int channel = 0; channel < Channels; ++channel)
    {
        unsigned held = 0;
        int next = 0;
        for (int attempt = 0; attempt < 10 && held < static_cast<unsigned>(Frames); ++attempt)
        {
            SParam_PacketBufferSend set;
            // Sending resumes at the frame whose index is the board's count: with 25 held, the set
            // starts at byte 28100 and covers the remaining 15 frames, 16860 bytes.
            set.buffer = buffers[channel].data() + static_cast<size_t>(next) * PacketSize;
            set.bufferSize = (Frames - next) * PacketSize;
            set.packetSize = PacketSize;
            // A new event for each attempt, so the completion of an earlier set cannot end this
            // wait.
            set.completeEvent = std::make_shared<CustomConditionVariable_Manual>();
            CHILD_CHECK(DDL_Helper::PacketSet_Add(channel, set, 2000));
            // The count is read only after the set has completed; read earlier, it could miss
            // frames still being sent and cause needless resends.
            CHILD_CHECK(set.completeEvent->WaitOne(10000));
            CHILD_CHECK(DDL_Helper::Reg_Read(channel, BoardType_Main, 0, RegMain_FrameCount_Cur, held));
            next = static_cast<int>(held);  // a frame the link lost is sent again
        }
        CHILD_CHECK(held == static_cast<unsigned>(Frames));
        CHILD_CHECK(DDL_Helper::Reg_Read(channel, BoardType_Main, 0, RegMain_BandIndex_Data, value));
        CHILD_CHECK(value == 7u);
    }

    // A lost reply: a head board the host lacks never answers.
    value = 55;
    // The host was started with "--heads 1", so board 3 does not exist and the read has to run
    // into its 300 ms limit.
    CHILD_CHECK(!DDL_Helper::Reg_Read(1, BoardType_Head, 3, RegHead_Version, value, 300));
    // The 55 set beforehand shows that a failed read leaves the caller's value alone.
    CHILD_CHECK(value == 55u);
    // A packet larger than a frame is refused, not sent.
    std::vector<uint8_t> payload(1500, 0);
    // 1500 bytes of payload already fill a standard Ethernet frame, leaving no room for the
    // command's own fields.
    CHILD_CHECK(!Command(0, 20, Pc2Board_LCDControl, payload, 300));
    // The boards' automatic reports arrive through the group address.
    CHILD_CHECK(DDL_Helper::ExistBoardPacket(2000));
}

int Child()
{
    if (!Namespace_Enter())
        return ExitSkip;
    // Probed inside the new namespace, where the link will open its sockets; a refusal here
    // becomes a skip, not a failure.
    const int probe = ::socket(AF_PACKET, SOCK_RAW, htons(ETH_P_ALL));
    if (probe < 0)
    {
        Report("skip: socket(AF_PACKET, SOCK_RAW): %s", std::strerror(errno));
        return ExitSkip;
    }
    ::close(probe);
    for (int k = 0; k < Channels; ++k)
    {
        const std::string pc = "pc" + std::to_string(k), emu = "emu" + std::to_string(k);
        if (!Run("ip link add " + pc + " type veth peer name " + emu) || !Run("ip link set " + pc + " up") ||
            !Run("ip link set " + emu + " up"))
            return 1;
    }
    SHost host;
    // The early return leaves a host that did start to the parent-death signal it asked for, which
    // ends it when this process exits.
    if (!Host_Start(host))
        return 1;

    std::filesystem::create_directories("AssemblyData/Variable");
    CHILD_CHECK(GC_Helper::NetworkCommon().MacChannel_list_Set(
        {{EMacAddress::Mac_1, "pc0"}, {EMacAddress::Mac_2, "pc1"}}, false));
    CHILD_CHECK(DDL_Helper::Backend_Select(EStrathenBackendKind::RawEthernet));
    if (DDL_Helper::Initialize())
    {
        Link_Check();
        CHILD_CHECK(DDL_Helper::UnInitialize());
    }
    else
    {
        // Counted by hand and not returned at once, so the host is still stopped and reaped below.
        ++g_failures;
        Report("the raw link does not start");
    }

    ::kill(host.Pid, SIGTERM);
    // The host's closing line is read before waitpid, so a full pipe cannot keep it from exiting.
    // If the line does not come, the string is empty and the comparison below fails.
    const std::string errors = host.Line_Wait("protocol-errors", 10000);
    int status = 0;
    ::waitpid(host.Pid, &status, 0);
    CHILD_CHECK(errors == "protocol-errors 0");
    // The host must handle SIGTERM and exit with 0; being killed by the signal fails WIFEXITED.
    CHILD_CHECK(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return g_failures == 0 ? 0 : 1;
}
} // namespace

TEST(StrathenRawTest, RegistersACommandATwoChannelBandAndALostReplyOverVethPairs)
{
    // fork copies only the calling thread, so a lock held by another would stay locked in the
    // child for good.
    ASSERT_EQ(Threads_Count(), 1) << "the test must fork before any thread starts";
    int pipeFds[2];
    // Close-on-exec keeps the host from inheriting the report pipe; a copy held there would delay
    // the end of file the read loop below waits for.
    ASSERT_EQ(::pipe2(pipeFds, O_CLOEXEC), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0) << std::strerror(errno);
    if (child == 0)
    {
        ::close(pipeFds[0]);
        g_report = pipeFds[1];
        // _exit keeps the child from returning into the gtest runner and from running the exit
        // handlers it inherited.
        _exit(Child());
    }
    ::close(pipeFds[1]);
    std::string report;
    char buffer[512];
    ssize_t n = 0;
    // The report is drained before waitpid, since a child blocked on a full pipe would never exit.
    // The loop ends when the child's write end closes.
    while ((n = ::read(pipeFds[0], buffer, sizeof(buffer))) > 0)
        report.append(buffer, static_cast<size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child ended by a signal has no exit status to read; the report then shows how far it got.
    ASSERT_TRUE(WIFEXITED(status)) << report;
    if (WEXITSTATUS(status) == ExitSkip)
        GTEST_SKIP() << report;
    EXPECT_EQ(WEXITSTATUS(status), 0) << report;
}
