#pragma once
// White-ink circulation "CWhiteInkLoop_Process": runs the circulation output in every printer status
// but Offline and Printing. Param_Update posts 7: the output goes off and a new cycle starts.
#include "WhiteInk_Base.h"

class WhiteInk_Loop : public WhiteInk_Base
{
public:
    // Commands of the pending word.
    enum ETS : int
    {
        ETS_None = 0,
        ETS_Condition_Judge = 2,
        ETS_Param_Update = 7,
    };

    WhiteInk_Loop();
    ~WhiteInk_Loop() override;

protected:
    const char* ThreadName_Get() const override { return "CWhiteInkLoop_Process"; }
    SWhiteInk_Drive Record_Get() const override;
    bool IsMatched_Status(EFallowmere status) const override;
    int ParamUpdate_Command() const override { return ETS_Param_Update; }
    bool Command_IsAccepted(int command) const override;
    bool Output_On() override { return work_process_start(); }
    bool Output_Off() override { return work_process_stop(); }

private:
    bool work_process_start();
    bool work_process_stop();
};
