#pragma once
// The print-parameter library: the process-wide job parameters (CPrintParamGlobal) between Initialize
// and UnInitialize.
class CPrintParamGlobal;

class Tessaline
{
public:
    // Creates the job parameters when none exist (a second call keeps the first object); true.
    static bool Initialize();
    // Deletes them when they exist; true.
    static bool UnInitialize();
    // Valid between Initialize and UnInitialize only.
    static CPrintParamGlobal& PrintParam();
    // Whether the job parameters exist (PrintParam may be called).
    static bool Initialized();
    // Hands a new bidirectional correction to the job's horizontal unit info while a bidirectional RIP
    // job is set up; otherwise true without change. Called from the front ends' threads: never throws.
    static bool Bidir_Left2Right_Set(float value);
    static bool PrintDataCache_Clear();
};
