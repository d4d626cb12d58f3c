/*
 * Looks up step names in a table expanded from LO_STEPS, as the enum is, so indexes and names stay
 * aligned.
 */
#include "LoStep.h"

#include <array>
#include <cstddef>

const char* LoStep_Name(ELoStep step)
{
    static constexpr std::array<const char*, static_cast<size_t>(ELoStep::Count)> names = {
        "None",
#define LO_STEP_NAME(name) #name,
        LO_STEPS(LO_STEP_NAME)
#undef LO_STEP_NAME
    };
    const auto i = static_cast<size_t>(step);
    return i < names.size() ? names[i] : "?";
}
