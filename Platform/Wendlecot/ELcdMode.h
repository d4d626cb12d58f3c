#pragma once
// The kind of operator panel fitted to the machine. 0 is no panel; 1 to 4 report one flag per key;
// 5 is the alternative panel read over the extended serial channel, whose keys arrive as a code; 6 has
// the extended key set.
enum class ELcdMode : int
{
    None = 0,
    Panel_1 = 1,
    Panel_2 = 2,
    Panel_3 = 3,
    Panel_4 = 4,
    Panel_Serial = 5,
    Panel_Extended = 6,
};
