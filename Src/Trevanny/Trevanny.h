#pragma once
// Entry points of the packet classes library. It keeps no state to set up or release.
class Trevanny
{
public:
    static bool Initialize();
    static bool UnInitialize();
};
