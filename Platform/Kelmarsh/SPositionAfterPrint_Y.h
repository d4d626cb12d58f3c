#pragma once
// Where the medium goes when a job ends, and the space it leaves before a job: a position kind
// (EAxisPosition; defined with its names by the data-processing library, only carried here) and three
// lengths in millimetres.
#include <cstdint>

enum class EAxisPosition : int32_t;

struct SPositionAfterPrint_Y
{
    EAxisPosition positionAfterPrint = EAxisPosition(0);
    // The job space of the kinds Space and Space_Without_Backward, left before a job.
    float spaceLength_mm = 0.0f;
    // The Y move after the last band of the kind Distance.
    float distance_mm = 0.0f;
    // The Y target after the last band of the kind TargetPosition.
    float targetPos_mm = 0.0f;
    bool operator==(const SPositionAfterPrint_Y&) const = default;
};
