#pragma once
// The camera station's command server of USB machines: the "ReportStatus" thread, one client at a time
// on the port of the printer properties (0: off), 309-byte requests each answered before the next is
// read, and unsolicited reports between them: the emergency's rising edge (read once per step), the end
// of every move the station started (the watch thread, a std::thread owned here, started by step 1 and
// told to end and joined when the server thread ends for any reason, by Stop and by the destructor), and the bus messages 71 and 72, which the bus callback only queues
// so that a poster never touches the socket; the watch thread sends them within its 10 ms cycle.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "CStationProtocol_Usb.h"
#include "CStationServer_Base.h"
#include "EBrannochId.h"

class Server_ExternalCommunicate_Usb : public CStationServer_Base
{
public:
    // Report 20s waiting for the watch thread at most; one more is dropped and logged.
    static constexpr size_t BusReports_Max = 64;
    static constexpr uint32_t Watch_Cycle_ms = 10;

    // Registers the bus callback; port 0 (off) until Port_Set.
    Server_ExternalCommunicate_Usb();
    ~Server_ExternalCommunicate_Usb() override;

    void Stop() override;
    bool OneLoop() override;
    void Finally() override;

    // ---- test hooks ----
    // Watch threads started since construction.
    int WatchStarts_Get() const { return m_watchStarts.load(); }
    // Report 20s dropped for want of a client or of room in the queue.
    int BusReportsDropped_Get() const { return m_busDropped.load(); }
    int WatchGiveUps_Get() const { return m_protocol.WatchGiveUps_Get(); }
    // True while a watch thread exists that has not been joined.
    bool WatchJoinable_Get() const;

private:
    static bool MessageBus_Proc(void* context, EBrannochId id, const unsigned char* data, unsigned int length);
    bool Step_Prepared();
    bool Step_Execute();
    void Process_WaitDone();
    void Watch_Join();
    // Tells the watch thread to end and joins it; m_watchMutex held.
    void Watch_End_Locked();
    bool SendResult(const SSocketPacketData& packet);
    void Connection_End() override;

    CStationProtocol_Usb m_protocol;
    SSocketPacketData m_request;

    mutable std::mutex m_watchMutex; // the watch thread object: started by step 1, joined at the run's end
    std::thread m_watch;
    std::atomic<bool> m_waitDoneExit{true};
    std::mutex m_cycleMutex; // the bus report queue and the watch thread's sleep
    std::condition_variable m_cycle;
    std::deque<SSocketPacketData> m_busReports;
    std::atomic<int> m_watchStarts{0};
    std::atomic<int> m_busDropped{0};
};
