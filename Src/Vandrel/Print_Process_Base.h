#pragma once
// The print process of one print: the thread "CPrint_Processor_Base" between the print's data processor
// and the sender of the printer style. It creates the sender, moves each band record of the data
// processor into its own pool of three, drops or acts on the colour-group flag records, prepares print
// bands for the board, inserts the extra varnish passes, logs each record and queues it to the sender;
// at the end it marks its output complete and waits for the data processor and the sender.
//
// Pause, resume and abort come from other threads. The sender and data-processor pointers are set,
// read and cleared only under the request mutex, so such a call never reaches an object that Finally
// is deleting; a call after Finally finds none.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "BandInfo_Base.h"
#include "CRyxPtrQueueBuffer.h"
#include "CustomThreadBase.h"
#include "EPrinterStyle.h"
#include "ExpandBuffer.h"

class ISendPrintCmd;
class Print_Data_Base;
class VarnishExtraPass;

class Print_Process_Base : public CustomThreadBase
{
public:
    // Pending request from another thread.
    enum ETS : int
    {
        ETS_None = 0,
        ETS_Abort = 1,
    };

    static constexpr int kOutputRecordCount = 3;
    static constexpr uint32_t kPoolWait_ms = 100;
    static constexpr uint32_t kSenderExitWait_ms = 3600000;

    Print_Process_Base();
    Print_Process_Base(const Print_Process_Base&) = delete;
    Print_Process_Base& operator=(const Print_Process_Base&) = delete;

    // Ends the thread, then deletes a data processor still held (stopped and joined first), the records
    // still held, the sender, the planner and the output pool. Derived destructors call Thread_End
    // first, since the thread runs their overrides.
    ~Print_Process_Base() override;

    bool OneLoop() override;
    // Posts message 13 (print process started); state 4.
    bool Prepare() override;
    // Ends the data processor and the sender (aborting them first when the thread did not end through
    // its last state), deletes both, frees the job's memory, posts message 14.
    void Finally() override;

    // Makes and starts the data processor, the output pool and the thread; false with "failure".
    bool Create();
    // Forward to the sender; without one, or refused: "failure", false.
    bool Print_Pause();
    bool Print_Resume();
    // Posts message 71, aborts the sender and stops the data processor (those that exist), and leaves
    // the abort request for the thread; true.
    bool Print_Abort();
    // True while the data processor exists and its thread is stopping.
    bool Print_IsAbort();

    // ---- test hooks ----
    // Replaces the sender factory (SendPrintCmd_Create) for every process; an empty function restores
    // it. Production never sets it.
    using SendPrintCmd_Factory = std::function<ISendPrintCmd*(EPrinterStyle)>;
    static void SendPrintCmd_Factory_Set(SendPrintCmd_Factory factory);
    // Called on the process thread before each step with the state it runs (after a pending request
    // was taken); it may block to hold the thread in that state.
    void StateHook_Set(std::function<void(int state)> hook) { m_stateHook = std::move(hook); }

protected:
    // Virtual slots after the thread base's, in this order.
    virtual bool Init_Param();
    // Creates the data processor into m_dataProcessor; each derived process supplies its own.
    virtual bool New_DataProcessor() = 0;
    virtual int XOrigin_Get();
    virtual bool PrepareBand_PrintData(BandInfo_Base& band);
    virtual bool PrepareBand_PrintData_speed_x(BandInfo_Base& band);
    virtual bool PrepareBand_PrintData_XStartPrintPos(BandInfo_Base& band);
    virtual bool PrepareBand_PrintData_JumpWhite_X(BandInfo_Base& band);
    virtual bool AdjustCurBand_ByNextBandStartPos(BandInfo_Base& current, const BandInfo_Base& next);

    // ---- band preparation and white margins (bodies in Print_Process_Base_Prepare.cpp) ----
    // Every output record: print data (type 1) is prepared for the board, any other record passes
    // unchanged; false with "failure".
    bool PrepareBand(BandInfo_Base& band);
    // Job start: with X white skipping switched on, the job's waveform mode (when it names one) goes to
    // the heads; a refusal does not stop the job. Always true.
    bool Initialize_WaveformMode();
    // The forms of the Lo data procedures, which a derived process that serves them runs from its
    // PrepareBand_PrintData, PrepareBand_PrintData_JumpWhite_X and AdjustCurBand_ByNextBandStartPos.
    // Lo1 holds 8 / bitsPerPixel_actual fires in a line and cuts whole lines only; Lo2 keeps its data
    // whole and only moves the start; the held Lo pass gets extra carriage travel instead of blank fires.
    bool PrepareBand_PrintData_Lo1(BandInfo_Base& band);
    bool PrepareBand_PrintData_Lo2(BandInfo_Base& band);
    bool PrepareBand_PrintData_JumpWhite_X_Lo1(BandInfo_Base& band);
    bool PrepareBand_PrintData_JumpWhite_X_Lo2(BandInfo_Base& band);
    // The held pass extended with blank fires up to where the next pass, running the other way, begins.
    bool AdjustCurBand_fireCount_ByNextBandStartPos(BandInfo_Base& current, const BandInfo_Base& next);
    bool AdjustCurBand_xMoveDistance_ByNextBandStartPos(BandInfo_Base& current, const BandInfo_Base& next);

    // ---- sender and log ----
    // Makes the sender of the configured printer style (not started) into m_sendPrintCmd; "failure"
    // when one exists already or the factory gives none.
    bool New_SendPrintCmd();
    // One information line for a print-data (type 1) or move (type 2) record; nothing for others.
    static void Log_BandInfo(const BandInfo_Base& record);
    // Stops and joins the thread (without limit); a no-op when it never ran or was joined already.
    void Thread_End();
    // The sender, read under the request mutex (tests look at its class).
    ISendPrintCmd* SendPrintCmd_Get();

    // Members in this order.
    Print_Data_Base* m_dataProcessor = nullptr;
    int m_xStep = 0;
    ExpandBuffer m_workBuffer;
    int m_processState = 0;
    ETS m_processState_Wait = ETS_None;
    std::mutex m_processState_Wait_Mutex;
    int m_xOrigin_pixel = 0;
    int m_originType_X = 0;
    CRyxPtrQueueBuffer<BandInfo_Base>* m_inputProcessor = nullptr;
    BandInfo_Base* m_inputBandInfo = nullptr;
    std::unique_ptr<CRyxPtrQueueBuffer<BandInfo_Base>> m_outputProcessor;
    BandInfo_Base* m_outputBandInfo = nullptr;
    BandInfo_Base* m_previousBandInfo = nullptr;
    BandInfo_Base* m_varnishBandInfo = nullptr;
    int m_yStep_Save = 0;
    ISendPrintCmd* m_sendPrintCmd = nullptr;
    std::unique_ptr<VarnishExtraPass> m_varnishExtraPass;

private:
    ETS ProcessState_Wait_Get();
    void ProcessState_Wait_Set(ETS request);
    bool PreprocessState();
    // The step of a state; false for a state outside 1-35.
    bool Step(int state);

    // States 1-3: an abort only leads to the common end.
    bool Print_Abort_Start();
    bool Print_Abort_Wait();
    bool Print_Abort_After();
    bool Initialize();
    bool PrepareParam();
    bool SendPrintCmd_Create();
    bool PrepareJobSpace_Y();
    bool Input_Get();
    bool Judge_Complete_Flag();
    bool OutputBuffer_Get();
    bool Input_2_Output();
    bool Input_Release();
    bool FilterBand();
    bool PrepareOutput();
    bool SendOutput();
    bool ColorGroupEnd_Last_SendOutput();
    bool ColorGroupEnd_FlagBand_Send();
    bool Last_SendOutput();
    bool ALL_Band_Complete();
    bool Wait_SubThreadComplete();
    bool Last_Procedure();

    // Varnish extra passes.
    bool varnishExtraPass_create();
    bool VarnishExtraPass_Judge_Step();
    bool VarnishExtraPass_SendOutput_previous();
    bool VarnishExtraPass_SendOutput();
    bool VarnishExtraPass_calculate();
    bool VarnishExtraPass_judge_exist();
    bool VarnishExtraPass_output_buffer();
    bool VarnishExtraPass_output();
    bool VarnishExtraPass_complete();
    bool ColorGroupEnd_VarnishExtraPass_start();
    bool ColorGroupEnd_VarnishExtraPass_calculate();
    bool ColorGroupEnd_VarnishExtraPass_judge_exist();
    bool ColorGroupEnd_VarnishExtraPass_output_buffer();
    bool ColorGroupEnd_VarnishExtraPass_output();
    bool ColorGroupEnd_VarnishExtraPass_end();

    // Queues a record to the sender (logged, and added to the planner when it is print data).
    bool Output_BandInfo(BandInfo_Base& record);
    // The held record sent unadjusted (states 24 and 32); an ended sender aborts the print.
    bool HeldRecord_Send(int nextState);
    // An empty output record into `slot` (states 10, 20, 28); an ended sender aborts the print.
    bool OutputRecord_Take(BandInfo_Base*& slot, int nextState);
    // A record that the sender will never take: abort with "Print processor is Stop".
    void Sender_Ended_Abort();
    // Tells the sender to abort (the state lock held) and notes whether it took it.
    void Sender_Abort_Locked();
    // The sender still runs, has taken no abort yet and could take one now (the printer printing or
    // paused), the state lock held: states 1 and 34 ask again only then.
    bool Sender_AbortPending_Locked();
    // Turns the output record into a type-5 pass and queues it (states 21, 29).
    bool VarnishPass_Output(int nextState);

    // True once an abort reached the current sender and it took it; a later declined ask leaves it
    // set (New_SendPrintCmd clears it for a new sender).
    bool m_senderAborted = false;
    // An abort was asked of this print; a sender that had not begun its job then is asked again.
    bool m_abortAsked = false;
    // True once the thread has run its last state; otherwise Finally aborts what it waits for.
    bool m_lastProcedureDone = false;
    std::function<void(int)> m_stateHook;

    // ---- band preparation: the steps behind the virtual ones (Print_Process_Base_Prepare.cpp) ----
    // Speed, X start and white margins (all three virtual), in this order.
    bool PrepareBand_PrintData_Finish(BandInfo_Base& band);
    // Fire geometry by board layout (data option word 4) and printer bits (word 6).
    bool PrepareBand_PrintData_ByPixel(BandInfo_Base& band);
    bool PrepareBand_PrintData_ByUnit(BandInfo_Base& band);
    bool PrepareBand_PrintData_ByUnit_SupportPrinterBits_1(BandInfo_Base& band);
    bool PrepareBand_PrintData_ByUnit_SupportPrinterBits_2(BandInfo_Base& band);
    bool PrepareBand_PrintData_ByUnit_SupportPrinterBits_Multiple(BandInfo_Base& band);
    // 1-bit data widened to two bit-plane lines per fire, in the order of word 5.
    bool PrepareBand_PrintData_ByUnit_1Bit_To_2Bit(BandInfo_Base& band);
    // m_widenBand shaped for the widened source (twice its lines, 1 bit), its bytes not yet written.
    bool WidenBand_Shape(const CBandData::SProperty& source);
    bool CopyData_ByUnit_1Bit_To_2Bit_HighFirst(const ExpandBuffer& source, const CBandData::SProperty& geometry,
                                                CBandData& destination);
    bool CopyData_ByUnit_1Bit_To_2Bit_HighFirst(const CBandData& source, CBandData& destination);
    bool CopyData_ByUnit_1Bit_To_2Bit_LowFirst(const ExpandBuffer& source, const CBandData::SProperty& geometry,
                                               CBandData& destination);
    bool CopyData_ByUnit_1Bit_To_2Bit_LowFirst(const CBandData& source, CBandData& destination);
    // Lines 2i and 2i + 1 of the destination from source line i, by the job's dot size.
    bool BitPlanes_Copy(const ExpandBuffer& source, const CBandData::SProperty& geometry, CBandData& destination,
                        bool highFirst);
    // Keeps keptBytes of the data from skipBytes on (checked against its valid length first) and moves
    // the start by the white fires cut on the side of the pass's first fire.
    bool WhiteFires_Cut(BandInfo_Base& band, int64_t start, int64_t end, int64_t skipBytes, int64_t keptBytes,
                        int64_t keptFires);

    // The widened band, reused from record to record.
    CBandData m_widenBand;
};
