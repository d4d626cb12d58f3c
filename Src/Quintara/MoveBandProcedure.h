#pragma once
// The band-move thread: carries out queued medium and carriage move records in the background while
// the sender goes on with band data. The sender hands it copies of records through a queue of 10 (the
// procedure owns and deletes them), marks the stream complete after the last one, and the thread ends
// by itself once the stream is complete and every record has been carried out. Records are carried
// out strictly in the order added; a failing move is tried again every 100 ms until it succeeds or the
// owner stops the thread. A record this procedure can never carry out (a type other than a move, X to
// its origin or the before-end move; a move of a motor other than X, Y or Y2) is dropped with "failure"
// and the procedure ends marked failed (IsFailed).
#include <atomic>
#include <cstdint>
#include <memory>

#include "CRyxPtrQueue.h"
#include "CustomThreadBase.h"

class BandInfo_Base;

class MoveBandProcedure : public CustomThreadBase
{
public:
    static constexpr int QueueCapacity = 10;

    MoveBandProcedure();
    // Stops and joins the thread, then deletes the records left, a child procedure and the record
    // in hand.
    ~MoveBandProcedure() override;

    // Starts the thread "MoveBandProcedure" with an empty queue; false with "failure" while a
    // previous run is still joinable or when the thread cannot start.
    bool Create();
    // Hands one record over (the procedure owns it from then on). False without a log when the queue
    // has no room within 100 ms (the caller keeps the record); false with "failure" for a null record
    // or a refused push (the caller keeps it too).
    bool BandData_Add(BandInfo_Base* bandInfo);
    // True when the queue has room within ms.
    bool BandData_wait_push(uint32_t ms);
    // Marks the stream complete; records already queued are still carried out. Always true.
    bool BandData_Complete();
    // Deletes the records still waiting (not the one being carried out); the count withdrawn.
    int BandData_Withdraw();
    // Records waiting in the queue (not counting the one in hand).
    int BandData_Waiting() const { return m_bandQueue->element_count(); }

    bool IsInAtomicOperation_Get() const { return m_isInAtomicOperation.load(); }
    void IsInAtomicOperation_Set(bool value) { m_isInAtomicOperation.store(value); }
    // True once a record that can never be carried out was dropped (the thread then ended).
    bool IsFailed() const { return m_isFailed.load(); }

protected:
    bool OneLoop() override;
    bool Prepare() override;

    bool Input_Get();
    bool Judge_Complete_Flag();
    bool Process();
    bool Input_Release();
    bool Do_BandCmd_Process(const BandInfo_Base& record);
    bool ProcessOneBand_Move(const BandInfo_Base& record);
    bool ProcessOneBand_GotoOrigin_X();
    bool Call_GotoOrigin_X();
    bool ProcessOneBand_ProcessBeforeEndMove();

private:
    // Runs a motion procedure already started in the child slot to its end; a stop of this thread
    // stops it too (a move the board has started still completes), so a board that stopped answering
    // cannot hold the thread for ever. False when stopped.
    bool Child_Run(CustomThreadBase* procedure);
    // False (with the reason logged) for a record no retry can ever carry out.
    static bool Record_IsExecutable(const BandInfo_Base& record);

    std::atomic<int> m_processState{0};
    std::unique_ptr<CRyxPtrQueue<BandInfo_Base>> m_bandQueue;
    BandInfo_Base* m_currentBandInfo = nullptr;
    std::atomic<bool> m_isInAtomicOperation{false};
    // The motion procedure under way (Child_Run); empty between records.
    CustomThreadBase* m_childProcedure = nullptr;
    std::atomic<bool> m_isFailed{false};
};
