#pragma once
// What every sender shares: the job's input, the record in hand, the atomic-operation flag, the child
// procedure, the band counter, the objects that send band data and band commands, and the shared steps
// the state machines of both families are built from. The sender thread owns every member; only the
// request operations run on other threads and touch nothing but atomics and the printer status.
#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>

#include "BoardWatch.h"
#include "CBandBudget.h"
#include "CustomThreadBase.h"
#include "EDirectionGeneral.h"
#include "EMotorId.h"
#include "ISendPrintCmd.h"
#include "MoveBandProcedure.h"
#include "SendPrintData.h"

class BandInfo_Base;
class BandInfo_SendProcedure;
class Data_2_Channel_All;

class CSendPrintCmd_Base : public CustomThreadBase, public ISendPrintCmd
{
public:
    // Clock time without a successful board read after which a step or helper thread that retries or
    // waits on the board gives up ("board not answering"); the motion procedures keep the same limit.
    static constexpr uint32_t BoardSilence_ms = BoardWatch::BoardSilence_ms;
    // Tells the operator that the print ends because the board is lost (a text message); every thread
    // of a print that gives up on the board calls it once.
    static void BoardLost_Tell();

    CSendPrintCmd_Base();
    // Stops and joins the sender thread first, then frees what it held.
    ~CSendPrintCmd_Base() override;

    // ISendPrintCmd
    bool I_Create(const SInParam& param) override;
    bool I_Wait_Exit(unsigned int ms) override;
    bool I_Print_Abort() override;
    bool I_Print_Pause() override;
    bool I_Print_Resume() override;
    bool I_joinable() override;

    // Requests, taken over by the sender thread between two steps.
    virtual bool Print_Pause() = 0;
    virtual bool Print_Abort() = 0;
    virtual bool Print_Resume() = 0;

protected:
    bool Create(const SInParam& param);
    bool IsInAtomicOperation_Get() const;
    void IsInAtomicOperation_Set(bool value);
    static bool Report_MediaExist(bool present);
    static bool Report_PrintStartSignal(bool present);
    bool SpecialParam_Init();
    bool SpecialParam_Release();
    bool PrintData_2_Channel_Create();
    bool PrintData_2_Channel_Release();
    bool BandInfo_SendProcedure_Create();
    bool BandInfo_SendProcedure_Release();

    // ---- shared steps (job start and end, motion parameters, checks, one band of each kind) ----
    // Every step returns true when the job can go on. A check's ok says whether the sender may go on
    // now; a check that returns true with ok false has handled the situation and is called again.

    // Job start and end.
    bool Do_Initialize();
    bool Do_JobComplete_2_DeviceOutput();
    bool Do_Notify_Job_Complete();
    bool Do_Last_Procedure();

    // Preparation of the job.
    bool Do_PrepareParam_AccDistance();
    bool Do_PrepareParam_Y();
    bool Do_PrepareParam_Step_Motor_Option();
    bool Do_PrepareParam_Spit_Close();
    bool Do_Check_EmergencyStop();

    // Checks before a band.
    bool Do_Band_Check_Relative(bool& ok);
    bool Do_CheckSensor_Media(bool& ok);
    bool Do_CheckSensor_InkExist(bool& ok);
    bool Do_CheckSensor_Emergency(bool& ok);
    bool Do_CheckSensor_Warning(bool& ok);
    bool Do_CheckSensor_YLimit(bool& ok);
    bool Do_Check_BandCmdQueue(bool& ok);
    bool Do_BandData_Send_Wait(bool& done);

    // One band.
    bool Do_PrepareBandCmd();
    bool Do_PrepareBandCmd_PrintData(BandInfo_Base* record);
    bool Do_PrepareBandCmd_GotoOrigin_X();
    bool Do_PrepareBandCmd_Move();
    bool Do_PrepareBandCmd_ProcessBeforeEndMove();
    bool Do_Check_Band_PrintArea(BandInfo_Base* record);
    bool Do_BandCmd_Process();
    // A repeated call for the same record does not queue its commands again: it only waits again,
    // and the success tail runs once per record.
    bool ProcessOneBand_PrintData(const BandInfo_Base& record);
    // A printed band is booked: the job's progress, bus message 11 and one pass of the automatic
    // cleaning's count. False when the progress or the message is refused (the caller logs it).
    static bool Band_Book(const BandInfo_Base& band);
    bool ProcessOneBand_Move(const BandInfo_Base& record);
    bool ProcessOneBand_GotoOrigin_X();
    bool ProcessOneBand_ProcessBeforeEndMove();
    bool Call_GotoOrigin_X(bool flag);
    bool AutoCleanAfterOnePass(const BandInfo_Base& record);
    int motioncompensation_pixel_Get(EDirectionGeneral dir) const;
    bool ProcessOneBand_PrintData_old(const BandInfo_Base& record);

    // True when the base can carry the record out: a type 1 to 4; a move of X, Y or Y2 by target
    // position or distance. A retrying state drops a record that can never be carried out.
    static bool BandInfo_IsExecutable(const BandInfo_Base& record);
    // The record's band data went to the board through the single-channel thread, not the splitter:
    // its band's channel-0 command carries the record's frames per fire (the splitter's list knows
    // nothing of that band). Holds for the record at the current band counter, until its band is done.
    void SingleChannelBand_Mark(const BandInfo_Base& record);

    // Lets a job-complete pulse still running end (stop true: cut short, outputs still switched off)
    // and joins its thread.
    void JobCompletePulse_Join(bool stop);

    // Gives up on a board that stopped answering: "board not answering", bus message 18 and the
    // operator's text; false.
    bool Board_GiveUp();

    // The watch of the board reads that the shared checks retry (the gate's emergency-stop and queue
    // reads); steps of the sender classes that retry board reads may share it.
    BoardWatch m_boardWatch;

private:
    bool Band_Check_Relative(bool& ok);
    bool Confirm_RegValue_Config2Board();
    bool MotorPos_get(EMotorId motor, int& position);
    // The success tail of a print-data band: progress, bus message 11, automatic cleaning, band counter.
    bool PrintData_Tail(const BandInfo_Base& record);
    // Waits (at most 5000 ms of clock time, ended early by a stop) for the band-command thread to reach
    // the completion item of the band.
    bool BandCmd_Complete_Wait();

protected:

    SInParam m_param;
    BandInfo_Base* m_currentBandInfo = nullptr;
    std::atomic<bool> m_isInAtomicOperation{false};
    CustomThreadBase* m_childProcedure = nullptr;
    int32_t m_bandIndex = 0;
    CSendPrintData m_sendPrintData;
    Data_2_Channel_All* m_data2ChannelAll = nullptr;
    // The packets of the splitter's channels on the road's budget: they hold a band's bytes while the
    // band itself has gone back to the generator.
    CBandBudget::CHold m_packetsHold{"sender packets"};
    BandInfo_SendProcedure* m_bandInfoSendProcedure = nullptr;
    int32_t m_xAccDis_pixel = 0;
    int32_t m_xLimitPosition_pixel = 0;
    CustomThreadBase* m_capturePrintStartSignal = nullptr;
    MoveBandProcedure m_moveBandProcedure;
    bool m_isOriginAtRight = true;

private:
    // The job-complete output pulse: the base owns its thread and joins it at the job's end.
    std::unique_ptr<CustomThreadBase> m_jobCompletePulse;
    // Progress of ProcessOneBand_PrintData on the record in hand, so that a repeated call neither
    // queues its commands twice nor runs the success tail twice.
    const BandInfo_Base* m_printDataRecord = nullptr;
    int32_t m_printDataIndex = 0;
    bool m_printDataQueued = false;
    // The band sent through the single-channel thread (SingleChannelBand_Mark).
    const BandInfo_Base* m_singleChannelRecord = nullptr;
    int32_t m_singleChannelIndex = -1;
    // The gate's last call ended on a failed board read (its watch stays open).
    bool m_gateReadFailed = false;
};
