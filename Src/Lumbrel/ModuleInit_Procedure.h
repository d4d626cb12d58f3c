#pragma once
// Brackets the started library stack: run() starts it on a worker thread behind the modal wait
// dialog; the destructor releases it (also when run never ran or failed, so whatever did start is
// released).
struct SDLLP_Param;

class ModuleInit_Procedure
{
public:
    ModuleInit_Procedure() = default;
    ~ModuleInit_Procedure();
    // One procedure releases the stack once: no copies; assignment changes nothing.
    ModuleInit_Procedure(const ModuleInit_Procedure&) = delete;
    ModuleInit_Procedure& operator=(const ModuleInit_Procedure&) { return *this; }

    // True when the stack is up. Runs the wait dialog's event loop on the calling (UI) thread.
    bool run(const SDLLP_Param& param);
};
