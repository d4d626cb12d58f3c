#pragma once
// The USB machines' station protocol without its transport: one 309-byte request in, the reply (or none)
// and whether the connection stays out, with the request's actions run on the printer (prints, moves,
// margins, files, camera trigger). Beside it the three sources of unsolicited packets: the emergency's
// rising edge, the end of the moves a station started (report 19) and the bus messages 71 and 72
// (report 20). The server thread and the fuzz target both drive it; it never touches a socket.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "EBrannochId.h"
#include "SSocketPacketData.h"

class CStationProtocol_Usb
{
public:
    enum class EOutcome
    {
        Send,     // send the packet; the connection stays when it went out whole
        SendKeep, // send the packet; the connection stays whatever the send gave
        Drop,     // no reply; the connection is dropped
    };

    struct SResult
    {
        EOutcome outcome = EOutcome::Drop;
        SSocketPacketData packet;
    };

    // A watched move gives up after this many whole seconds.
    static constexpr int64_t MoveWatch_Limit_s = 60;

    // prepareLock is held while an X move is prepared (the server's m_lock).
    explicit CStationProtocol_Usb(std::mutex& prepareLock);

    // One request: the reply starts as its copy and the handler overwrites what the command names.
    SResult Request_Handle(const SSocketPacketData& request);

    // One read of the emergency: true with the report when it has been raised since the last read that
    // saw it down. Nothing is read (false) while the USB device is not open and linked.
    bool Emergency_Poll(SSocketPacketData& report);

    // Report 19 of every watched move that has ended, X, then Y, then Z; a move watched for more than a
    // minute is given up without a report.
    void Watch_Poll(std::vector<SSocketPacketData>& reports);
    // Forgets the watched moves (a new run of the server).
    void Watch_Clear();

    // Report 20 of a bus message: 71 gives index 2, 72 index 1; false for any other message.
    static bool BusReport_Get(EBrannochId id, SSocketPacketData& report);

    // The last request (cmd 0xFF before any).
    const SSocketPacketData& LastRequest_Get() const { return m_command; }
    bool TriggerAxisY_Get() const { return m_triggerAxisY; }
    // Watched moves given up after a minute.
    int WatchGiveUps_Get() const { return m_giveUps.load(); }
    // Whether the add-file path (bytes 9-308 of a request) would be posted: absolute, lossless GBK, no
    // "." or ".." component, an existing regular file inside the hot folder. why says what refused it.
    static bool AddFile_Path_Accept(const SSocketPacketData& request, std::wstring& path, std::string& why);

private:
    enum EAxisWait
    {
        Wait_X,
        Wait_Y,
        Wait_Z,
        Wait_Count,
    };

    bool Process_Print_Start(SSocketPacketData& reply);
    void Process_Print_Control(SSocketPacketData& reply, bool done);
    SResult Process_Move(const SSocketPacketData& request, bool absolute);
    void Process_Move_Stop(SSocketPacketData& reply);
    void Process_Motor_Position(SSocketPacketData& reply);
    void Process_Fallowmere(SSocketPacketData& reply);
    bool Process_Home(SSocketPacketData& reply);
    void Process_Machine_Status(SSocketPacketData& reply);
    bool Process_SetMargin(SSocketPacketData& reply);
    void Process_GetMargin(SSocketPacketData& reply);
    void Process_AddFile(SSocketPacketData& reply);
    void Process_SetTrigger(SSocketPacketData& reply);
    void PrepareMove_X_Run();
    void Wait_Begin(EAxisWait axis);

    std::mutex& m_lock;
    SSocketPacketData m_command;
    bool m_triggerAxisY = false;
    std::atomic<bool> m_emergencyReported{false};
    std::atomic<bool> m_wait[Wait_Count];
    // Clock ms of the start of each watched move, written before its wait flag is raised.
    std::atomic<int64_t> m_startTime_ms[Wait_Count];
    std::atomic<int> m_giveUps{0};
};
