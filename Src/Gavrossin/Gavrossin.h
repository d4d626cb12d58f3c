#pragma once
// Static entry points of the single-instance feature. Nothing in the system calls them; they keep
// their place in the library's interface.
#include <string>

class Gavrossin
{
public:
    // Both return true and do nothing else.
    static bool runAppInSingletonMode_apply(const std::wstring& name);
    static bool runAppInSingletonMode_release();
};
