#pragma once
// Where the carriage goes when a job ends: a position kind (EAxisPosition; defined with its names by the
// data-processing library, only carried here) and, for a target position, where to in millimetres.
#include <cstdint>

enum class EAxisPosition : int32_t;

struct SPositionAfterPrint_X
{
    EAxisPosition positionAfterPrint = EAxisPosition(0);
    float targetPos_mm = 0.0f;
    bool operator==(const SPositionAfterPrint_X&) const = default;
};
