#pragma once
// The thread both unit rotations share: takes each unit band from its input pool, turns it into an
// output band of its own pool (two bands, so that this stage and its consumer overlap) and gives the unit
// band back; marks its pool complete once the input is complete and drained. What a turn makes of a band
// is the derived stage's.
#include <memory>
#include <utility>

#include "CBandDataQueueBuffer.h"
#include "CustomThreadBase.h"

class URotate_Base : public CustomThreadBase
{
public:
    struct SInParam
    {
        CBandDataQueueBuffer* input = nullptr; // not owned
        int yDirection = 1;
        int mirrorX = 0; // carried only; the rotation does not depend on it
    };

    // One band, re-created per input band: the stage runs in lock step with its consumer.
    static constexpr int kOutputBandCount = 1;

    // Frees the held band and the pool; the derived destructor has ended the thread (Thread_End).
    ~URotate_Base() override;
    URotate_Base(const URotate_Base&) = delete;
    URotate_Base& operator=(const URotate_Base&) = delete;

    bool OneLoop() override;
    bool Prepare() override;
    // Gives held bands back to their pools.
    void Finally() override;

    bool Create(const SInParam& param);
    CBandDataQueueBuffer* OutputProcessor_Get() { return m_output.get(); }

protected:
    // The name of the thread, of the output pool and of the log lines.
    explicit URotate_Base(const char* name);
    // Stops and joins the thread; a derived destructor calls it first, since the thread calls Band_Turn.
    void Thread_End();
    // Allocates `output` for `input` and turns it; false with "failure".
    virtual bool Band_Turn(const CBandData& input, CBandData& output) const = 0;
    // Which of the four rotations the band's scan direction, the group's Y direction and the unit's
    // direction select: {rows from the end, columns from the end}.
    std::pair<bool, bool> Rotation_Get(const CBandData& source) const;

private:
    bool Input_Get();
    bool Judge_Complete_Flag() const;
    bool Judge_OutputBuffer();
    bool Process();
    bool Input_Release();
    bool Last_Procedure();
    bool OutputProcessor_Create();
    void OutputProcessor_Release();

    const char* m_name;
    int m_processState = 0;
    SInParam m_inParam;
    std::unique_ptr<CBandDataQueueBuffer> m_output;
    CBandData* m_inputBand = nullptr;
    CBandData* m_outputBand = nullptr; // taken in state 4, pushed in state 5
};
