#pragma once
// The buttons of the second main window's navigation bar.
#include <cstdint>

enum class ENavigateButton : int32_t
{
    None = 0,
    Calibration = 1,
    Settings = 2,
    Cleaning = 3,
};
