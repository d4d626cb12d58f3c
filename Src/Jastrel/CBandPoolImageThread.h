#pragma once
// A thread that takes the bands of a pool's full list one by one, merges each into one stacked image
// and gives it back, until the producer marks the pool complete and nothing more comes; the image is
// then handed to the debug image hook. Derived classes give the merge.
#include <memory>
#include <string>

#include "CustomThreadBase.h"

class CBandData;
class CBandDataQueueBuffer;

class CBandPoolImageThread : public CustomThreadBase
{
public:
    ~CBandPoolImageThread() override;

protected:
    // mergeState is the state number of the merge step, as the logs of each writer show it.
    explicit CBandPoolImageThread(int mergeState);

    // Keeps the pool and starts the thread.
    bool Start_WithInput(CBandDataQueueBuffer* input, const std::string& threadName);

    bool OneLoop() override;
    bool Prepare() override;
    void Finally() override;

    // Merges m_band into m_image and gives m_band back to the pool.
    virtual bool Process() = 0;
    // Where the finished image goes: the band's debug image hook.
    virtual void StackedImage_Output(const CBandData& image, const std::string& name);

    // Gives m_band back to the input's empty list ("failure" and false when it does not take it).
    bool Band_Return();

    CBandDataQueueBuffer* m_input = nullptr; // not owned
    CBandData* m_band = nullptr;              // borrowed from the pool while it is merged
    std::unique_ptr<CBandData> m_image;       // the image built so far

private:
    // Takes the next band; ended is true once the pool is complete and nothing more comes.
    bool Input_Get(bool& ended);

    const int m_mergeState;
    int m_processState = 0;
};
