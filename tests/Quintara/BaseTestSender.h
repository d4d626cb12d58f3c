#pragma once
// A sender with no state machine of its own: it exposes the shared steps of the base so that tests call
// them directly, counts the requests handed to it, and runs a loop the test chooses.
#include <atomic>
#include <functional>

#include "BandInfo_Base.h"
#include "CTiberonClock.h"
#include "SendPrintCmd_Base.h"

namespace basetest
{
class CTestSender : public CSendPrintCmd_Base
{
public:
    ~CTestSender() override { StopAndWaitExit(CTiberonClock::Infinite); }

    bool Print_Pause() override
    {
        ++pauses;
        return pauseResult;
    }
    bool Print_Abort() override
    {
        ++aborts;
        return abortResult;
    }
    bool Print_Resume() override
    {
        ++resumes;
        return resumeResult;
    }

    // Without a loop of its own the thread waits until stopped.
    bool OneLoop() override { return loop ? loop(*this) : !WaitStop(10); }

    using CSendPrintCmd_Base::AutoCleanAfterOnePass;
    using CSendPrintCmd_Base::BandInfo_IsExecutable;
    using CSendPrintCmd_Base::BandInfo_SendProcedure_Create;
    using CSendPrintCmd_Base::BandInfo_SendProcedure_Release;
    using CSendPrintCmd_Base::Call_GotoOrigin_X;
    using CSendPrintCmd_Base::Create;
    using CSendPrintCmd_Base::Do_Band_Check_Relative;
    using CSendPrintCmd_Base::Do_BandCmd_Process;
    using CSendPrintCmd_Base::Do_Check_Band_PrintArea;
    using CSendPrintCmd_Base::Do_Check_BandCmdQueue;
    using CSendPrintCmd_Base::Do_Check_EmergencyStop;
    using CSendPrintCmd_Base::Do_CheckSensor_Emergency;
    using CSendPrintCmd_Base::Do_Initialize;
    using CSendPrintCmd_Base::Do_JobComplete_2_DeviceOutput;
    using CSendPrintCmd_Base::Do_Last_Procedure;
    using CSendPrintCmd_Base::Do_Notify_Job_Complete;
    using CSendPrintCmd_Base::Do_PrepareBandCmd;
    using CSendPrintCmd_Base::Do_PrepareParam_AccDistance;
    using CSendPrintCmd_Base::Do_PrepareParam_Spit_Close;
    using CSendPrintCmd_Base::Do_PrepareParam_Step_Motor_Option;
    using CSendPrintCmd_Base::Do_PrepareParam_Y;
    using CSendPrintCmd_Base::IsInAtomicOperation_Get;
    using CSendPrintCmd_Base::IsInAtomicOperation_Set;
    using CSendPrintCmd_Base::motioncompensation_pixel_Get;
    using CSendPrintCmd_Base::PrintData_2_Channel_Create;
    using CSendPrintCmd_Base::PrintData_2_Channel_Release;
    using CSendPrintCmd_Base::ProcessOneBand_Move;
    using CSendPrintCmd_Base::ProcessOneBand_PrintData;
    using CSendPrintCmd_Base::ProcessOneBand_ProcessBeforeEndMove;
    using CSendPrintCmd_Base::Report_MediaExist;
    using CSendPrintCmd_Base::Report_PrintStartSignal;
    using CSendPrintCmd_Base::SpecialParam_Init;
    using CSendPrintCmd_Base::SpecialParam_Release;

    using CSendPrintCmd_Base::m_bandIndex;
    using CSendPrintCmd_Base::m_bandInfoSendProcedure;
    using CSendPrintCmd_Base::m_capturePrintStartSignal;
    using CSendPrintCmd_Base::m_childProcedure;
    using CSendPrintCmd_Base::m_currentBandInfo;
    using CSendPrintCmd_Base::m_data2ChannelAll;
    using CSendPrintCmd_Base::m_isOriginAtRight;
    using CSendPrintCmd_Base::m_param;
    using CSendPrintCmd_Base::m_xAccDis_pixel;
    using CSendPrintCmd_Base::m_xLimitPosition_pixel;

    std::function<bool(CTestSender&)> loop;
    std::atomic<int> pauses{0};
    std::atomic<int> aborts{0};
    std::atomic<int> resumes{0};
    bool pauseResult = true;
    bool abortResult = true;
    bool resumeResult = true;
};

// A thread that runs until stopped and tells when it was destroyed.
class CFlagProcedure : public CustomThreadBase
{
public:
    explicit CFlagProcedure(std::atomic<bool>& destroyed) : m_destroyed(destroyed) {}
    ~CFlagProcedure() override
    {
        StopAndWaitExit(CTiberonClock::Infinite);
        m_destroyed = true;
    }
    bool OneLoop() override { return !WaitStop(10); }

private:
    std::atomic<bool>& m_destroyed;
};

// A band record that tells when it was destroyed.
class CFlagRecord : public BandInfo_Base
{
public:
    explicit CFlagRecord(std::atomic<bool>& destroyed) : BandInfo_Base(EBandInfoType::Move), m_destroyed(destroyed) {}
    ~CFlagRecord() override { m_destroyed = true; }

private:
    std::atomic<bool>& m_destroyed;
};
} // namespace basetest
