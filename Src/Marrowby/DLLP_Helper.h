#pragma once
// The one entry through which a front end brings the whole library stack up and takes it down again.
// The start runs its steps in a fixed order and ends at the first failing step, undoing nothing; the
// release has an order of its own (the hot-folder converter, the start-up object and the procedures
// first, the command server just before the device facade) and also ends at its first failing step.
// Each step's condition (network or USB machine, tool mode) is read anew from the common basic settings
// when it is reached. Neither call takes a lock: each front end calls Initialize once, then UnInitialize
// once, never both at the same time.
#include <functional>
#include <string>

#include "SDLLP_Param.h"

class DLLP_Helper
{
public:
    DLLP_Helper() = delete;

    // True when every step succeeded; a failing step logs "failure" with its number and line.
    static bool Initialize(const SDLLP_Param& param);
    // The same with startDataServer 1 and statusParam 1; logs "failure" when false.
    static bool Initialize();
    static bool UnInitialize();

    // Developer entry points; nothing in the system calls them. Usage_PrintJob prints the sample job
    // (SampleJob_Path) on the stack it brings up, once the printer is Ready, and releases the stack.
    static bool Usage_PrintJob();
    static bool TestFunc();
    static bool Problem_1();
    // "Sample/Usage_PrintJob.prn" below the start folder.
    static std::wstring SampleJob_Path();

    // ---- test hooks ----
    enum class EStepPhase : int
    {
        Start = 0,
        Release = 1,
    };
    // Sees each step that runs (its condition met) on the calling thread, just before its call. False
    // fails the step without calling it; an observer that blocks holds the step (and the whole start
    // or release) until it returns, so a test can look at a half-up stack. Empty: none.
    using StepObserver = std::function<bool(EStepPhase phase, int number, const std::string& name)>;
    static void StepObserver_Test_Set(StepObserver observer);
    // How long Usage_PrintJob waits for Ready (clock ms) and for the print (clock ms).
    static constexpr uint32_t UsageReady_Bound_ms = 120000;
    static constexpr uint32_t UsagePrint_Bound_ms = 600000;
    // How long the release waits for an aborted print of the print interface to end (clock ms).
    static constexpr uint32_t ReleasePrintEnd_Bound_ms = 30000;
    static constexpr uint32_t ReleasePrintAbort_Every_ms = 1000;

private:
    friend struct DLLP_Helper_Steps;
    static bool Server_ExternalCommunicate_Start();
    static bool Server_ExternalCommunicate_Exit();
    // Aborts a print begun through the print interface and waits for its end, then releases its process.
    static bool InterfacePrint_End();
};
