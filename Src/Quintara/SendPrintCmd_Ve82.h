#pragma once
// The sender of printer style 11. A job first finds its Y job origin with the Y-origin sensor (the
// board's search, command 7, unless the sensor's trigger flag is set and Y stands at or before the
// origin), then clears the flag; the Y move to the print origin runs in the background through the
// preparation and the first band's data, and is awaited only before the first band's command. The
// print-start signal is latched in the background from the board job start on.
#include "SendPrintCmd_VeMachine.h"

class CMoveByDir_Base;

class CSendPrintCmd_Ve82 : public CSendPrintCmd_VeMachine
{
public:
    CSendPrintCmd_Ve82();
    ~CSendPrintCmd_Ve82() override;

    static std::span<const SStateRow> Table();
    static constexpr int AbortThreshold = 53;
    static SVariant Variant_Get();

    // An abort during the job-origin search also stops Y at once.
    bool Print_Abort() override;

    // Writes 0 into the board's Y-origin sensor trigger flag (main-board register 74 of device 0).
    // Touches no sender; any thread may call it. False with "failure" when the board refuses the write.
    static bool Clear_YOrigin_Sensor_Trigger_Flag();
    // The trigger flag as the board holds it; false with "failure" when it cannot be read.
    static bool YOrigin_Sensor_Trigger_Flag_Get(unsigned& value);

private:
    bool CapturePrintStartSignal_Start();
    bool Y_Find_JobOrigin_Start();
    bool Y_Find_JobOrigin_Wait();
    bool Y_Find_JobOrigin_Complete();
    bool Motor2PrintOrigin_Y_Start_Background();
    bool FirstData_WaitBandInfo();
    bool FirstData_BandData_Judge();
    bool Motor2PrintOrigin_Y_Wait_Background();
    bool CapturePrintStartSignal_Wait();

    // The background Y move to the print origin (state 18); awaited at 35, deleted by the destructor.
    CMoveByDir_Base* m_moveByDir_Y = nullptr;
};
