#pragma once
// The band-command thread of a job: the sender queues one band command per board data channel and
// then a completion item; the thread takes them in order, checks that the carriage travel of the band
// stays inside the X axis, waits while the channel's band-command queue on the board is full, and sends
// each command with DCC_Helper::Cmd_Print_Band. Reaching the completion item sets the completion event:
// every command queued before it is then on the board.
//
// States: 1 start, 2 take the oldest item, 3 wait for one, 4 item kind, 5 completion item, 6 X travel
// check, 7 board queue room, 8 board record, 9 send, 10 item back to the pool, 11 end after a fault.
//
// The thread ends marked failed (IsFailed(), completion event set, so a waiting sender wakes at once)
// when a band runs outside the X travel (bus message 20), when a command carries a byte field outside
// 0-255 (the packet layer refuses it for ever), and when the board stops answering for
// CSendPrintCmd_Base::BoardSilence_ms while the thread waits on it (bus message 18). A board that
// answers with a full queue is waited on without limit.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "BoardWatch.h"
#include "CPrint_Band.h"  // SBandInfo_PrintData
#include "CustomConditionVariable.h"
#include "CustomThreadBase.h"

struct SBandInfo_Board;
template <typename T>
class CRyxPtrQueueBuffer;

class BandInfo_SendProcedure : public CustomThreadBase
{
public:
    struct SInParam
    {
        int32_t channelCount = 0;          // board data channels (entries of the MAC channel list)
        int32_t xAccDis_pixel = 0;         // carriage run-up before and after the printed part
        int32_t xLimitPosition_pixel = 0;  // the carriage stays within 0 to this
        int32_t frequencyDivision = 0;     // X pixels per fire
    };

    // One queue item: a band command, or (completeEvent set) the completion item of a band.
    struct SItemParam
    {
        SBandInfo_PrintData printData{};
        CustomConditionVariable_Manual* completeEvent = nullptr;
    };

    // Why the thread ended on its own.
    enum class EFailure : uint8_t
    {
        None,
        TravelOutside,  // the band's carriage travel leaves 0 .. X limit
        ByteField,      // frames per fire, X direction, frequency division or Y direction outside 0-255
        BoardSilent,    // the board stopped answering while a command waited on it
        Internal,       // no item in hand, or an item could not go back to the pool
    };

    // Waits of BandInfo_push, complete_signal_add and the idle and flow-control polls.
    static constexpr uint32_t Poll_ms = 100;

    BandInfo_SendProcedure();
    // Requests stop and joins the thread, then frees the item in hand, the pool and its items.
    ~BandInfo_SendProcedure() override;

    // Copies the parameters, builds the pool of channelCount + 1 items ("BandInfo") and starts the
    // thread "BandInfo_SendProcedure".
    bool Create(const SInParam& param);
    // Queues one band command (sender's thread). False when no item was free within Poll_ms, the queue
    // refused it, or the thread has ended.
    bool BandInfo_push(const SBandInfo_PrintData& printData);
    // Resets the completion event and queues the completion item behind the commands of the band.
    bool complete_signal_add();
    // Takes back everything not yet sent (the queue emptied, the item in hand returned to the pool)
    // and sets the completion event, so that nothing queued reaches the board after a cancel. The
    // thread goes on idling. Safe from the sender's thread while the procedure runs.
    bool Withdraw();

    // True once the thread ended on a fault of its own (see EFailure).
    bool IsFailed() const { return m_failure.load() != EFailure::None; }
    EFailure Failure_Get() const { return m_failure.load(); }
    int32_t ProcessState_Get() const { return m_processState.load(); }
    const SInParam& Param_Get() const { return m_param; }

    bool OneLoop() override;
    bool Prepare() override;

    // Set when the procedure reaches a completion item (or fails, or withdraws); the senders wait on it.
    CustomConditionVariable_Manual m_completeEvent;

private:
    bool QueueBandInfo_Create(int32_t count);
    bool Item_Queue(SItemParam* item);
    // Steps; each may ask for a pause (clock ms) taken outside the item lock.
    bool Step_Take(uint32_t& pause_ms);
    bool Check_Type();
    bool CheckParam();
    bool Judge_BandCmdQueue(uint32_t& pause_ms);
    bool BandInfo_Board_Prepare();
    bool Process();
    bool Input_Release();
    bool Fail(EFailure why);

    std::atomic<int32_t> m_processState{0};
    SInParam m_param{};
    std::unique_ptr<CRyxPtrQueueBuffer<SItemParam>> m_pool;
    SItemParam* m_currentItem = nullptr;
    std::unique_ptr<SBandInfo_Board> m_bandBoard;
    std::atomic<EFailure> m_failure{EFailure::None};
    // Held by each step and by Withdraw: the item in hand and the queue change under it only.
    std::mutex m_itemMutex;
    BoardWatch m_watch;
};
