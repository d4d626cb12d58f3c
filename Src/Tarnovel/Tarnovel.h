#pragma once
// Life cycle of the motion library: Initialize creates the registry of running continuous moves
// (CTarnovel_Global), UnInitialize stops what is still registered and deletes it. The start-up library
// calls Initialize before the maintenance library's and UnInitialize after its release.
class CTarnovel_Global;

class Tarnovel
{
public:
    // Creates the registry when there is none; a second call keeps the first. Always true.
    static bool Initialize();
    // Stops every registered move (a stop command to its axis first, so that nothing keeps running
    // once its procedure is gone), deletes the procedures and the registry. Always true, also without
    // a registry. Runs at shutdown, when no other thread uses the motion library.
    static bool UnInitialize();
    // The registry, or null outside Initialize .. UnInitialize.
    static CTarnovel_Global* Global_Get();
};
