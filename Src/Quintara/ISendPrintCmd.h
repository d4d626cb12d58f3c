#pragma once
// The one interface through which the data-processing kernel starts, pauses, resumes, aborts and awaits
// the sender of a job without knowing its class.
#include <cstdint>

#include "EPrinterStyle.h"

class BandInfo_Base;
template <typename T>
class CRyxPtrQueueBuffer;

class ISendPrintCmd
{
public:
    struct SInParam
    {
        // X pixels per fire: the maximum X printer resolution divided by the job's fire resolution.
        int32_t frequencyDivision = 0;
        // The kernel's output pool of band records; not owned, alive until the sender has exited.
        CRyxPtrQueueBuffer<BandInfo_Base>* bandInfoQueue = nullptr;
    };

    virtual ~ISendPrintCmd() = default;
    virtual bool I_Create(const SInParam& param) = 0;
    // True when the sender thread has ended, waiting at most ms.
    virtual bool I_Wait_Exit(unsigned int ms) = 0;
    // False when the sender did not take it (its job not begun yet): the caller may ask again.
    virtual bool I_Print_Abort() = 0;
    virtual bool I_Print_Pause() = 0;
    virtual bool I_Print_Resume() = 0;
    // True while the sender thread exists (started and not yet joined).
    virtual bool I_joinable() = 0;
};

// The sender of a printer style, new and not started; the caller owns it and deletes it through the
// interface. A style without a sender class of its own (one outside the enum too) gets the default one.
ISendPrintCmd* SendPrintCmd_Create(EPrinterStyle style);
