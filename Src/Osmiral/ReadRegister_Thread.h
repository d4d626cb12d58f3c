#pragma once
// One pass over a board's registers for a register monitor page ("ReadRegister_Thread"): each register
// of the list in turn read over the packet link (2000 ms bound), logged, and announced to the page
// through RunAction with its index, 100 ms apart. The page owns the object, connects its slot, starts
// a pass with Create and stops one with StopAndWaitExit; a new Create after the end reads again.
//
// The thread alone writes the values and read results of its copy of the record; a slot runs on the
// thread and copies what it needs from regParam_Board() at once. The destructor stops the pass and
// waits for it (at most the read in flight, bounded by its time-out) before the record and the signal
// go, since the thread base joins only after them.
#include <boost/signals2/signal.hpp>
#include <cstdint>
#include <memory>

#include "CustomThreadBase.h"
#include "SRegParam_Board.h"

class ReadRegister_Thread : public CustomThreadBase
{
public:
    enum class EActionType : int32_t
    {
        None = 0,
        Register_Read = 1, // one register has just been read; the index follows
    };
    using RunAction_t = boost::signals2::signal<bool(EActionType, int)>;

    ReadRegister_Thread();
    ~ReadRegister_Thread() override;

    // Copies the record and starts a pass; "failure" and false while a pass runs or an ended one was not
    // joined (the running pass and its record untouched), or when the thread cannot start.
    bool Create(const SRegParam_Board& param);
    boost::signals2::connection connect_RunAction(const RunAction_t::slot_type& slot);
    // Fires RunAction with the type and the current register index; true.
    bool invoke_RunAction(EActionType type);
    // The thread's copy, with the values read so far.
    const SRegParam_Board& regParam_Board() const { return m_regParam_Board; }

protected:
    bool Prepare() override;
    bool OneLoop() override;

    // The steps of states 1 to 6.
    bool Initialize();
    bool Judge_Complete_Flag(bool& more);
    bool Input_Get();
    bool Process();
    bool Input_Release();
    bool Last_Procedure();

private:
    int32_t m_processState = 0;
    SRegParam_Board m_regParam_Board;
    int32_t m_regIndex = 0;
    std::unique_ptr<RunAction_t> m_RunAction;
};
