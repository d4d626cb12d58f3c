#pragma once
// The global settings store's start and release. The settings objects are made on first use through
// GC_Helper and live with the process, so both always succeed; they count their calls, so a test can
// show the stack start-up called them.
class Wendlecot
{
public:
    Wendlecot() = delete;
    static bool Initialize();
    static bool UnInitialize();

    // Test hooks: calls since the process started.
    static int InitializeCount_Get();
    static int UnInitializeCount_Get();
};
