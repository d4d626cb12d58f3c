#pragma once
// Debug aid: a thread that interleaves the lines of Y passes from a pool into one image (line i of a
// band goes to image line YOffset + i × row step) and hands the image to the debug image hook when
// the pool's stream has ended.
#include "CBandPoolImageThread.h"

class CYPass2Tiff : public CBandPoolImageThread
{
public:
    CYPass2Tiff();
    ~CYPass2Tiff() override;

    // Keeps the pool (not owned) and the row step (at least 1) and starts the thread "CYPass2Tiff".
    bool Create(CBandDataQueueBuffer* input, int rowStep);
    static bool Usage() { return true; }

protected:
    bool Process() override;

private:
    int m_rowStep = 1;
};
