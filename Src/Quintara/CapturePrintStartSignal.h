#pragma once
// Latches the external print-start signal while the sender is still busy with its preparation moves:
// polls the job parameters' start signal every 100 ms and ends by itself once it has seen it. The
// sender stops and joins the thread at its start-signal step and then asks IsReceived.
#include <atomic>

#include "CustomThreadBase.h"

class CapturePrintStartSignal : public CustomThreadBase
{
public:
    CapturePrintStartSignal();
    // Stops and joins the thread before the object goes.
    ~CapturePrintStartSignal() override;

    // Starts the thread "CapturePrintStartSignal"; false with "failure" when it cannot start (also
    // while a previous run is still joinable).
    bool Create();
    // True once the signal was seen; set once, never cleared.
    bool IsReceived() const { return m_isReceived.load(); }

protected:
    bool OneLoop() override;
    bool Prepare() override;
    void Finally() override;

    // One poll of the signal; true.
    bool Judge_PrintStartSignal();
    // State 2: polling.
    bool Initialize();
    // Requests the own thread's stop; true.
    bool Last_Procedure();

private:
    std::atomic<int> m_processState{0};
    std::atomic<bool> m_isReceived{false};
};
