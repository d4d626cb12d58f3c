#pragma once
// The thread base of the motion procedures: CustomThreadBase with the watch on a board that stops
// answering (BoardWatch, the job senders' rule). A procedure asks Board_Answering() at the top of every
// loop round; the waits for motors at rest read the last reported status, which says busy for ever once
// the board falls silent mid-move, so without the watch such a wait would only end on a stop from
// another thread. A board silent for BoardWatch::BoardSilence_ms of clock time, or a link that is down,
// ends the run as a failure: logged, the success flag false, BoardLost() true. On its way out the run
// sends that board nothing (each request would only wait out its reply time); the printer status is
// given back as on any other failure. A board that answers, busy or not, keeps the run going.
#include <atomic>
#include <cstdint>

#include "BoardWatch.h"
#include "CustomThreadBase.h"

class CMotionThread : public CustomThreadBase
{
public:
    // True once the run gave the board up; readable from any thread, also after the end.
    bool BoardLost() const { return m_boardLostAt_ms.load() >= 0; }
    // Clock time the run gave the board up; -1 while it did not.
    int64_t BoardLostAt_ms() const { return m_boardLostAt_ms.load(); }
    // BoardLost of a procedure of this library; false for any other thread object and for null.
    static bool BoardLost_Of(const CustomThreadBase* procedure);
    // The synchronous runs of the motion API (TarnovelRun.h, the registry) note here, for the calling
    // thread, whether the procedure they ran gave the board up (false as each run begins).
    static void SyncRun_Note(bool boardLost);

protected:
    // One round's watch, on the procedure's thread. False when the link is down ("failure: link down")
    // or the board has not been heard for the silence limit ("failure: board not answering for n ms"):
    // the run is then marked lost and the caller ends it.
    bool Board_Answering();
    // The link check alone, for a check after a step: false, with the run marked lost and "failure: link
    // down" logged, when the link is down.
    bool Board_LinkUp();
    // A board read of the procedure's own succeeded: no probe is needed for a while.
    void Board_Heard() { m_boardWatch.Read_Succeeded(); }
    // Marks the run as ended by a lost board (the caller has logged what it saw): success flag false.
    void Board_Lost_Set();
    // After a child procedure has ended: true, with the run marked lost and logged, when the child gave
    // the board up; the caller then ends the run.
    bool Board_LostBy(const CustomThreadBase* child);
    // After a synchronous motion-API call made on this procedure's thread failed: true, with the run
    // marked lost and logged, when the procedure that call ran gave the board up (true too when the
    // run was lost already).
    bool Board_LostByCall();
    // On the way out of a run that gave the board up (nothing otherwise): a child procedure still
    // running takes the loss over, so that it sends the board nothing either, and is stopped and joined
    // before the run gives its printer status back. Null is nothing.
    void Child_EndLost(CustomThreadBase* child);

private:
    BoardWatch m_boardWatch;
    std::atomic<int64_t> m_boardLostAt_ms{-1};
};
