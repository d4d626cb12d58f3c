#pragma once
// The one print process of the data-processing side: made for each print by its print type (a RIP-job
// process for a job, a pattern process for a pattern), started, paused and resumed, and released once
// its thread has ended. Every operation on the process holds the recursive mutex for its whole length.
#include <cstdint>
#include <memory>

#include <boost/thread/recursive_mutex.hpp>

#include "EPrintType.h"

class Print_Process_Base;

class CPrintProcedure
{
public:
    CPrintProcedure();
    // Deletes a process still held (its destructor ends its thread).
    ~CPrintProcedure();
    CPrintProcedure(const CPrintProcedure&) = delete;
    CPrintProcedure& operator=(const CPrintProcedure&) = delete;

    // The process-wide procedure, made when the library loads.
    static CPrintProcedure& Instance();

    // Replaces a held process by the one of the type and starts it; false with "failure" when the
    // type has none or its Create fails (that process stays held).
    bool Print(EPrintType type, void* param);
    bool Pause();
    bool Resume();
    // True without a process or once its thread has ended within 1000 ms (then it is released).
    bool Print_End();
    // The creators Print uses; neither reads param. True when a process is held afterwards.
    bool PrintController_Create_Job(EPrintType type, void* param);
    bool PrintController_Create_Pattern(EPrintType type, void* param);

    // The interface's direct operations on the process, under the lock.
    bool Process_Abort();
    bool Process_IsAbort();
    bool Process_WaitExit(uint32_t ms);
    // Deletes a held process at once (its destructor ends and joins a running thread).
    void Process_Release();

    // The lock, for callers that must hold it across several operations (tests look at the process).
    boost::recursive_mutex& Mutex() { return m_mutex; }
    // The held process; read it under the lock.
    Print_Process_Base* Process_Get() { return m_process.get(); }

private:
    std::unique_ptr<Print_Process_Base> m_process;
    boost::recursive_mutex m_mutex;
};
