#pragma once
// The main window's toolbar buttons that have a record in the data-processing settings
// (CSerialize_DPConfig::ToolbarButtonParam_Get). The values are the store's; later buttons join here.
#include <cstdint>

enum class EToolbarButton : int32_t
{
    None = 0,
    Left = 2,        // X jog towards the left
    Right = 3,       // X jog towards the right
    Origin_X = 4,    // X to its origin (a fixed button, no record)
    SpitPos_X = 5,   // X to the spit position
    Up = 6,          // Y jog up
    Down = 7,        // Y jog down
    Up_Z = 9,
    Down_Z = 10,
    SetAsOrigin_X = 11, // the current X position as the X print origin
    GotoOrigin_Y = 12,
    GotoOrigin_Z = 13,
    Up_Y2 = 14, // the second Y axis' jogs
    Down_Y2 = 15,
};
