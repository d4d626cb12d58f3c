#pragma once
// The sender of printer style 8: the style-2 sender in every state and body, except that its Y move to
// the print origin always moves Y, to the job's Y origin by the Y axis's millimetre conversion.
#include "SendPrintCmd_Ve2.h"

class SendPrintCmd_Ve08 : public CSendPrintCmd_Ve2
{
public:
    SendPrintCmd_Ve08();
    ~SendPrintCmd_Ve08() override;

    static std::span<const SStateRow> Table();
    static constexpr int AbortThreshold = CSendPrintCmd_Ve2::AbortThreshold;

protected:
    // Y to the job's Y origin (jobs with both Y flags only), whatever the step motor.
    bool Motor2PrintOrigin_Y_Start_JobOrigin();
};
