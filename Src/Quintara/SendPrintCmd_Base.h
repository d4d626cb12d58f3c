#pragma once
// What every sender shares: the job's input, the record in hand, the atomic-operation flag, the child
// procedure, the band counter, the objects that send band data and band commands, and the shared steps
// the state machines of both families are built from. The sender thread owns every member; only the
// request operations run on other threads and touch nothing but atomics and the printer status.
#include <atomic>
#include <cstdint>
#include <thread>

#include "CustomThreadBase.h"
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
    // waits on the board gives up ("board not answering").
    static constexpr uint32_t BoardSilence_ms = 10000;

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

    SInParam m_param;
    BandInfo_Base* m_currentBandInfo = nullptr;
    std::atomic<bool> m_isInAtomicOperation{false};
    CustomThreadBase* m_childProcedure = nullptr;
    int32_t m_bandIndex = 0;
    CSendPrintData m_sendPrintData;
    Data_2_Channel_All* m_data2ChannelAll = nullptr;
    BandInfo_SendProcedure* m_bandInfoSendProcedure = nullptr;
    int32_t m_xAccDis_pixel = 0;
    int32_t m_xLimitPosition_pixel = 0;
    CustomThreadBase* m_capturePrintStartSignal = nullptr;
    MoveBandProcedure m_moveBandProcedure;
    bool m_isOriginAtRight = true;
};
