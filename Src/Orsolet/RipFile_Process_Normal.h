#pragma once
// The print process of a RIP job: the kernel's process with the RIP-file data processor. The print
// procedure makes this class, or one of the two below it for the flatbed data procedures, by the data
// procedure kind.
#include "Print_Process_Base.h"

class RipFile_Process_Normal : public Print_Process_Base
{
public:
    RipFile_Process_Normal();
    // Ends the thread first (it runs this class's overrides).
    ~RipFile_Process_Normal() override;

protected:
    // The kernel's start step; false with "failure".
    bool Prepare() override;
    // The kernel's end step, then a data processor it left (set and cleared under the kernel's request
    // mutex, so one it has deleted is never deleted again).
    void Finally() override;
    // A CRipFile_Data_Normal as the data processor.
    bool New_DataProcessor() override;
};
