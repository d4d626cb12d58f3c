#pragma once
// The data processor of one print: a thread that turns the print's data into band records and queues
// them in its own pool, which the print process (Print_Process_Base) reads. Each print kind derives its
// own; this base only fixes what the print process and the band preparation ask of it.
#include "BandEnums.h"
#include "CRyxPtrQueueBuffer.h"
#include "CustomThreadBase.h"
#include "EPrintSpeedMode.h"
#include "EWaveformMode.h"

class BandInfo_Base;

class Print_Data_Base : public CustomThreadBase
{
public:
    Print_Data_Base(const Print_Data_Base&) = delete;
    Print_Data_Base& operator=(const Print_Data_Base&) = delete;

    // Every derived destructor ends the thread first (Thread_End), since the thread runs its overrides.
    ~Print_Data_Base() override;

    bool OneLoop() override = 0;

    // Virtual slots after the thread base's, in this order.
    // Sets up and starts the data-processing thread.
    virtual bool Create() = 0;
    // The pool into which the data processor queues its band records; it owns the pool.
    virtual CRyxPtrQueueBuffer<BandInfo_Base>* OutputProcessor_Get() = 0;
    virtual int BitsPerPixel() = 0;
    virtual int XJobResolution_Get() = 0;
    // X resolution at which the heads fire.
    virtual int XFireResolution_Get() = 0;
    virtual EPrintSpeedMode XSpeed_Get() = 0;
    virtual EWaveformMode WaveformMode_Get() = 0;
    virtual EDotSizeMode DotSizeMode_Get() = 0;
    virtual int StepValue_Of_PrepareJobSpace_Y() = 0;
    virtual bool JobInfo_2_PrintParamGlobal() = 0;
    virtual bool JumpWhite_X() = 0;
    // JobInfo_2_PrintParamGlobal; false with "failure".
    virtual bool Init_Param();

protected:
    Print_Data_Base() = default;
    // Stops and joins the thread (without limit); a no-op when it never ran or was joined already.
    void Thread_End();
};
