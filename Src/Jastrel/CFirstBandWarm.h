#pragma once
// A stage's first output band made and faulted in ahead of its input, on a thread of its own. Fresh
// memory costs the kernel a zero fill per page on whichever thread first touches it, and a stage's first
// band is made in fresh memory on the first band's way; a stage further down the road waits idle until
// then. The warm waits for the shape its input pool's producer tells (CBandDataQueueBuffer::
// Shape_Announce), works out the shape of its own first band from it, tells that on to its output pool
// (so that the next stage warms meanwhile too) and warms the bands through the pool
// (CBandDataQueueBuffer::Warm: within the pool's limit and the road's budget, never waiting), so the
// stage takes the warmed band as any other.
// The stage calls End before it takes its first output band (so that it never makes a band of its own
// beside the one being warmed), and at its end.
#include <functional>
#include <thread>

#include "CBandDataQueueBuffer.h"

class CFirstBandWarm
{
public:
    // The output band's shape for an input band's shape; not Known: nothing is warmed (a geometry that
    // the input's shape alone does not give). Runs on the warm's thread: it must own what it reads.
    using ShapeOf = std::function<SBandShape(const SBandShape& input)>;

    CFirstBandWarm() = default;
    // Ends the warm.
    ~CFirstBandWarm();
    CFirstBandWarm(const CFirstBandWarm&) = delete;
    CFirstBandWarm& operator=(const CFirstBandWarm&) = delete;

    // Starts the warm of count bands of output; false (nothing started) without pools, without a band
    // to warm or without a thread: the stage then makes its first band as any other.
    bool Start(CBandDataQueueBuffer* input, CBandDataQueueBuffer* output, int count, ShapeOf shapeOf);
    // Ends the wait for the input's shape (a shape that was coming has come once the stage has its first
    // input, and will not come once the stage ends) and joins; a band being warmed is finished first.
    void End();
    // Bands the last warm made ready, read after End.
    int Ready() const { return m_ready; }

private:
    std::thread m_thread;
    CBandDataQueueBuffer* m_input = nullptr;
    int m_ready = 0;
};
