#pragma once
// White-ink stirring "CWhiteInkStir_Process": runs the stirring output while the printer is Ready,
// Printing or Printing_Pause. Param_Update posts 2: the next pass tests the run condition again
// (switching the output off first when it is on).
#include "WhiteInk_Base.h"

class WhiteInk_Stir : public WhiteInk_Base
{
public:
    // Commands of the pending word.
    enum ETS : int
    {
        ETS_None = 0,
        ETS_Condition_Judge = 2,
    };

    WhiteInk_Stir();
    ~WhiteInk_Stir() override;

protected:
    const char* ThreadName_Get() const override { return "CWhiteInkStir_Process"; }
    SWhiteInk_Drive Record_Get() const override;
    bool IsMatched_Status(EFallowmere status) const override;
    int ParamUpdate_Command() const override { return ETS_Condition_Judge; }
    bool Command_IsAccepted(int command) const override;
    bool Output_On() override { return run_stir_start(); }
    bool Output_Off() override { return run_stir_stop(); }

private:
    bool run_stir_start();
    bool run_stir_stop();
};
