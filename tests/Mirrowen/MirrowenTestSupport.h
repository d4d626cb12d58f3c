#pragma once
// Test support around the print interface, for its own tests and for those of its callers:
// - CScriptedPrint: stands in for the print procedure behind Mirrowen (installed while it lives) with a
//   scripted print: n bands on the clock, each posting message 11, then 14; a refused begin; a print
//   that runs until aborted; a print refusing abort, pause and resume.
// - TestSender_Install: a sender factory of quiet senders that take every record of the process's pool
//   and end once it is complete (or on an abort), for prints that need no board.
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "EPrintType.h"
#include "IMirrowen_Print.h"
#include "Mirrowen.h"

// The interface's private checks, for tests.
struct Mirrowen_TestAccess
{
    static bool Check_JobWidth(EPrintType type) { return Mirrowen::Check_JobWidth(type); }
    static bool Check_JobHeight(EPrintType type) { return Mirrowen::Check_JobHeight(type); }
    static bool Check_ErrorCode() { return Mirrowen::Check_ErrorCode(); }
};

namespace mirrowentest
{
enum class EScriptForm
{
    Bands,          // n bands, one every band_ms of the clock, each posting 11, then 14
    RefusedBegin,   // Print_Begin returns false, nothing runs
    UntilAborted,   // runs until Print_Abort, then posts 14
    RefusedControl, // like UntilAborted, but abort, pause and resume are refused (end it with Finish)
};

class CScriptedPrint : public IMirrowen_Print
{
public:
    explicit CScriptedPrint(EScriptForm form, int bands = 3, uint32_t band_ms = 100);
    // Ends a print still running and removes itself from the interface.
    ~CScriptedPrint() override;

    bool Print_Begin(EPrintType type, void* param) override;
    bool Print_Pause() override;
    bool Print_Resume() override;
    bool Print_Abort() override;
    bool Print_IsAbort_Get() override;
    bool Print_WaitExit(uint32_t ms) override;
    bool Print_End() override;

    // Ends the print of any form (as an operator's abort would, without the refusals).
    void Finish();
    int Begins() const;
    int Pauses() const;
    int Resumes() const;
    EPrintType LastType() const;
    bool Paused() const;

private:
    void Run();

    const EScriptForm m_form;
    const int m_bands;
    const uint32_t m_band_ms;
    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    std::thread m_thread;
    bool m_running = false;
    bool m_ended = false;
    bool m_abort = false;
    bool m_paused = false;
    bool m_closing = false; // the destructor runs: waits return, no new print begins
    int m_begins = 0;
    int m_pauses = 0;
    int m_resumes = 0;
    EPrintType m_type = EPrintType::None;
};

// Installs the quiet sender factory for every print process until TestSender_Remove.
void TestSender_Install();
void TestSender_Remove();
// While held, the quiet senders take no record, so a print with more records than its pools hold
// runs until released or aborted.
void TestSender_Hold(bool hold);
// The progress each record the quiet senders took carried, in the order taken, since the install.
std::vector<float> TestSender_Progress();
} // namespace mirrowentest
