#pragma once
// What the Lo classes do differently in the job start: preparation moves and checks, print parameters
// and the print-start signal; one field per row of those difference tables.
#include <cstdint>

struct SLoDiff_Prepare
{
    // Fields added with the preparation steps.
    int32_t reserved = 0;
};
