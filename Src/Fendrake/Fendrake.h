#pragma once
// The first-level settings: each accessor returns the one process-wide object of its settings
// class, created and loaded on first use, valid until UnInitialize.
#include "CSerialize_CommonBasic.h"
#include "CSerialize_HeadBoardName.h"
#include "Serialize_CaliDescription.h"
#include "Serialize_UIConfig.h"

class Fendrake
{
public:
    static bool Initialize();
    static bool UnInitialize();
    // Each settings object is read from its file anew at its next use; references taken before stay
    // valid (and keep the old values) until UnInitialize, so threads reading meanwhile are safe.
    static bool Reload();

    static CSerialize_CommonBasic& CommonBasic();
    static Serialize_UIConfig& UIConfig();
    static CSerialize_HeadBoardName& HeadBoardName();
    static Serialize_CaliDescription& CaliDescription();

    static bool Test() { return true; }
};
