#pragma once
// Debug aid: a thread that stacks the bands of a pool at their Y offsets into one image of the whole
// job or colour, and hands that image to the debug image hook when the pool's stream has ended.
#include "CBandPoolImageThread.h"

class CBandData2Tiff : public CBandPoolImageThread
{
public:
    CBandData2Tiff();
    ~CBandData2Tiff() override;

    // Keeps the pool (not owned) and starts the thread "CBandData2Tiff".
    bool Create(CBandDataQueueBuffer* input);

protected:
    bool Process() override;
};
