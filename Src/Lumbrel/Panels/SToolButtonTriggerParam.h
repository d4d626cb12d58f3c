#pragma once
// A tool button of the second main window's tool bar was triggered: which one, and its checked state
// after the trigger.
#include <cstdint>

struct SToolButtonTriggerParam
{
    int32_t buttonId = 0;
    bool checked = false;
};
