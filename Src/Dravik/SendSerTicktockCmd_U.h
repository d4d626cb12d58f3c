#pragma once
// The alternative panel's heartbeat: while the USB link is up, the panel's connecting message goes out
// every other pass, each send followed by 60 ms. The band-data writer runs one for the life of a job
// (unless the panel mode is the alternative panel's own, 5) and stops it before deleting it.
#include <atomic>

#include "CustomThreadBase.h"

class SendSerTicktockCmd_U : public CustomThreadBase
{
public:
    SendSerTicktockCmd_U() = default;
    // Stops and joins the thread if its owner has not: a loop must never outlive the object.
    ~SendSerTicktockCmd_U() override;

    // Starts the thread as "SendSerTicktockCmd_U"; true whatever the start returned.
    bool Create();

    bool Prepare() override;
    bool OneLoop() override;
    void Finally() override;

private:
    bool Initialize();
    bool PrepareForSend();
    bool SendserCmd();
    bool UnInitialize();

    // 1 starting, 2 waiting, 3 send.
    std::atomic<int> m_sendState{0};
};
