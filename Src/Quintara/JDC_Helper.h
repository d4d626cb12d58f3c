#pragma once
// The job-sending library's facade: started and stopped with the stack, and read by the front ends for
// the printing time of the current job.

class JDC_Helper
{
public:
    JDC_Helper() = default;
    ~JDC_Helper() = default;
    JDC_Helper& operator=(const JDC_Helper&) = default;

    // Creates the library's state (and logs the version line); a second call keeps the running timer
    // and returns true. False with "failure" when the version text is unavailable.
    static bool Initialize();
    // Deletes the library's state. Always true.
    static bool UnInitialize();
    // Printing time of the current job in whole milliseconds (pauses left out, rounded down); INT_MAX
    // once it no longer fits an int; 0 with "failure" outside Initialize..UnInitialize.
    static int PrintUsedTime_ms();
};
