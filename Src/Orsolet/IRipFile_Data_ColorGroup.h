#pragma once
// The colour-group thread as the RIP-file data processor drives it: one object per colour group of a
// job, created by the printer style, then Create with the group's key, its records read from the output
// pool, I_Wait_Exit, and deletion.
#include <string>

class BandInfo_Base;
template <class T>
class CRyxPtrQueueBuffer;

class IRipFile_Data_ColorGroup
{
public:
    virtual ~IRipFile_Data_ColorGroup() = default;
    // Prepares the colour group, builds its pipeline and output pool and starts the thread; false at
    // the first step that fails (what was built stays for the destructor).
    virtual bool Create(const std::wstring& colorGroupKey) = 0;
    // True when the thread has ended within ms (or never started).
    virtual bool I_Wait_Exit(unsigned ms) = 0;
    // Asks the thread and its pipeline to stop; does not wait.
    virtual void I_Stop() = 0;
    // The colour group's band records; null before Create has made the pool.
    virtual CRyxPtrQueueBuffer<BandInfo_Base>* I_OutputProcessor_Get() = 0;
};
