#pragma once
// The firmware-update library stand-in: its start and release only (the update itself runs through the
// device facade). Both always succeed and count their calls, so a test can show the stack start-up
// called them.
class UF_Helper
{
public:
    UF_Helper() = delete;
    static bool Initialize();
    static bool UnInitialize();

    // Test hooks: calls since the process started.
    static int InitializeCount_Get();
    static int UnInitializeCount_Get();
};
