#pragma once
// Operator-panel key state, one 32-bit word: bits 0-11 one flag per key (1 released, 0 pressed),
// bits 12-19 the key code (0xFF when none). The default is "every key released, no key code".
#include <cstdint>

struct SLcdKeyStatus
{
    uint32_t value = 0x000FFFFFu;

    bool operator==(const SLcdKeyStatus&) const = default;
};
