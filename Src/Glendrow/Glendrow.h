#pragma once
// The RIP library wrapper: runs jobs of the outside RIP library ("stvrip.so" of the driver folder,
// DLL_STVRip.h) inside the process. The library is loaded at the first use and stays loaded until
// UnInitialize; without it every use posts the not-usable text (bus message 6).
#include <string>

#include "Serialize_result_queryMode.h"

class Glendrow
{
public:
    // Creates the holder; loads nothing. True.
    static bool Initialize();
    // Joins the asynchronous jobs still running, then destroys the holder and unloads the library
    // (the next use loads it again). True, also without a use before.
    static bool UnInitialize();

    // Asks the library for the print modes of a driver file and reads its answer into answer (after
    // answer.Init()). False ("failure") for a driver file that does not exist (the library is not
    // touched), a library that is not usable, no answer or one that does not read.
    static bool queryMode(const std::wstring& driverFile, Serialize_result_queryMode& answer);
    // Starts one RIP job (Stelvar_Command_rip.h). Asynchronous: returns once the job's thread runs,
    // the job held by the library until it ends; otherwise returns after the job has ended, its reports
    // posted. False when the job cannot start; the job's outcome arrives on the bus.
    static bool rip(bool async, const std::wstring& input, const std::wstring& output);
};

// Exported beside the facade; nothing uses them.
int fnGlendrow();
extern int nGlendrow;
