#pragma once
// The sender of printer style 7. For a job it overlaps the slow work before the first band: a capture
// thread latches the print-start signal from the board job start on, and after Z, cleaning, tray and
// wiper a motor-preparation thread positions carriage and medium while the sender takes the first
// record and sends its data through the single-channel thread. Then it waits for the preparation, takes
// the start signal (latched or live) and sends the first band's command; the band loop follows with
// the second record. Other print types run none of this.
#include <functional>
#include <memory>

#include "SendPrintCmd_VeMachine.h"

class CPrepareMotorForPrintJob_Ve7;

class CSendPrintCmd_Ve7 : public CSendPrintCmd_VeMachine
{
public:
    CSendPrintCmd_Ve7();
    // Ends the sender thread, then stops and awaits a motor preparation still held.
    ~CSendPrintCmd_Ve7() override;

    static std::span<const SStateRow> Table();
    static constexpr int AbortThreshold = 53;
    // What its shared steps do differently: a failed base initialisation ends the job; for a job the
    // print-start signal is always required, and one the capture thread latched counts.
    static SVariant Variant_Get();

    // The motor preparation of the running job (null before state 27, after state 32 and for patterns).
    CPrepareMotorForPrintJob_Ve7* PrepareMotor_Get() const { return m_prepareMotorForPrintJob.get(); }
    // Test hook: called on the sender thread with each motor preparation just made, before it starts.
    void PrepareMotorHook_Set(std::function<void(CPrepareMotorForPrintJob_Ve7&)> hook);

private:
    // Cancel: the motor preparation is stopped and awaited first, so the cancel procedure never moves
    // an axis beside it.
    bool CancelJob_Start();
    bool CapturePrintStartSignal_Start();
    bool PrepareMotorForPrintJob_Start();
    // Slots {a job's first record, a pattern (record or not), a job whose pool ended empty}.
    bool Before_PrintFirstBand();
    bool FirstBand_SendBandData_Start();
    bool FirstBand_SendBandData_Wait();
    bool PrepareMotorForPrintJob_Wait();
    // Slots {judge the signal, a job without any record: completion}.
    bool CapturePrintStartSignal_Wait();
    // Slots {a job, any other print type}.
    bool PrintType_Judge();
    bool FirstBand_PrepareBandCmd_PrintData();
    bool FirstBand_ProcessBandCmd();
    bool FirstBand_ReleaeBandInfo();

    // Stops and awaits the motor preparation (X is stopped; a Y move under way completes) and deletes it.
    void PrepareMotor_End();

    std::unique_ptr<CPrepareMotorForPrintJob_Ve7> m_prepareMotorForPrintJob;
    std::function<void(CPrepareMotorForPrintJob_Ve7&)> m_prepareMotorHook;
    // The job's pool was complete without any record when the first record was awaited.
    bool m_jobWithoutRecord = false;
};
