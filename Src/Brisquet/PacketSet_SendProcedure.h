#pragma once
// The send thread of one data channel. Its pool holds one PrintDataPrepare: the owner takes the free
// item, fills it with a band and queues it; the thread announces the band (command 33, registers 16
// and 17), sends the packets in sets through the link, reads register 18 after every set, resends from
// the first frame the board lacks, and returns the item once the board holds every frame. The item's
// return tells the owner that the channel has finished the band.
//
// A run that ends with a set still queued on the link cancels it (PacketSet_Cancel) before the item's
// buffer can be reused or freed.
#include <cstdint>
#include <memory>

#include "CRyxPtrQueueBuffer.h"
#include "CustomThreadBase.h"
#include "DDL_Helper.h"
#include "PrintDataPrepare.h"

class CustomConditionVariable_Manual;

class PacketSet_SendProcedure : public CustomThreadBase
{
public:
    PacketSet_SendProcedure();
    ~PacketSet_SendProcedure() override;

    // Stores the channel and creates the pool with its one item; once, before Start.
    bool Create(int channel);
    int Channel() const { return m_channel; }

    // The pool, for the owner.
    bool PacketBuffer_empty_pop(PrintDataPrepare*& item, unsigned ms);
    bool PacketBuffer_empty_push(PrintDataPrepare* item, unsigned ms);
    bool PacketBuffer_full_push(PrintDataPrepare* item, unsigned ms);
    // True when the free item is back within ms (the channel has finished its band).
    bool PacketBuffer_send_completed(unsigned ms);

    void Stop() override;

    // Developer example: starts a procedure on channel 0 that gets no band, waits at most 30 s of clock
    // time for it, then stops it; always false (the procedure never ends by itself).
    static bool Usage();

    // The set rule: n = min(available / packet, maxStep); the rest r goes whole when n >= r, else
    // min(n, r / 2) packets.
    static int32_t StepPacketCount(int32_t availableSize, int32_t packetSize, int32_t maxStepPacketCount,
                                   int32_t allFrameCount, int32_t nextFrameIndex);
    // Lays out the next set: stepCount packets of packetSize from frame nextFrameIndex of start (null
    // stays null, which the layer refuses), with a reset completion event.
    static void PacketSet_Prepare(SParam_PacketBufferSend& set, const unsigned char* start, int32_t nextFrameIndex,
                                  int32_t stepCount, int32_t packetSize,
                                  const std::shared_ptr<CustomConditionVariable_Manual>& completeEvent);

protected:
    bool OneLoop() override;
    bool Prepare() override;
    void Finally() override;

private:
    bool queuePacketBuffer_Init();
    bool Input_Get();
    bool Query_Result(int& nextState);
    bool Input_Release();
    void Set_CancelOutstanding();

    int32_t m_processState = 0;
    int32_t m_channel = 0;
    std::unique_ptr<CRyxPtrQueueBuffer<PrintDataPrepare>> m_queuePacketBuffer;
    PrintDataPrepare* m_input = nullptr;
    int32_t m_nextFrameIndex = 0;
    int32_t m_stepPacketCount = 0;
    int32_t m_boardAvailableSize = 0;
    SParam_PacketBufferSend m_packetBufferSend;
    std::shared_ptr<CustomConditionVariable_Manual> m_completeEvent;
    int32_t m_frameCount_Cur = 0;
    bool m_setOutstanding = false; // a set the link took and has not completed
};
