#pragma once
// The single-instance check of the Qt front end.
#include <string>

class CGavrossin
{
public:
    // True when another live process holds name. False leaves this process holding name until it
    // ends (a later call of this process is false again). The hold is a lock file named after name in
    // $XDG_RUNTIME_DIR, else in the start folder; a holder that died holds nothing.
    static bool exist_previous_instance(const std::wstring& name);
    // The lock file of name: every character outside letters, digits, '_' and '-' is written as "%"
    // and its UTF-8 bytes in hexadecimal, so that no name leaves the folder.
    static std::wstring LockFilePath_Get(const std::wstring& name);
};
