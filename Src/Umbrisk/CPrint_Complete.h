#pragma once
// The work at the end of a job, on a thread of its own: the carriage (X) and the medium or table (Y)
// to their after-print positions, then the after-print paper-cut and cleaning programmes. The creator
// makes the procedure with new, calls Create, polls Wait_Exit and deletes it; nothing reports a result
// (a failed step is visible in the log only) and the printer status is never changed.
//  - CPrint_Complete (Ve styles, Lo01, Lo02, Lo04): waits while the band-command queue is full and for
//    X and the medium motor to rest, X to its origin (packet link) or spit position (USB link) or by a
//    jog to its target, Y to its limit, by a distance or to its target, then paper cut and cleaning.
//    States: 1 choose the X setting, 2 band queue, 3/4 idle wait and confirmation, 5 X rule,
//    6/7 X home and its wait, 8/9 X jog and its wait, 10 X done, 11 Y rule, 12 Y limit,
//    13 Y distance, 14 Y target, 15 Y done, 16 paper cut, 17 after-print cleaning, 18 end.
//  - CPrint_Complete_Lo3 (flatbed style Lo03), in CPrint_Complete_Lo3.h.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "CustomThreadBase.h"
#include "EDirectionGeneral.h"
#include "EMotorId.h"
#include "EPrintType.h"
#include "SMotorParam.h"
#include "SPositionAfterPrint_X.h"

// The input of CPrint_Complete, filled from the job's parameters.
struct SPrinterCompleteParam
{
    EPrintType printType = EPrintType(0);     // only Job_Scanning (a real job) uses the after-print settings
    EMotorId stepMotorId = EMotorId(0);       // the medium motor of the job (Y or Y2)
    EDirectionGeneral yPrintDir = EDirectionGeneral(0); // Y print direction of the first colour group
};
static_assert(sizeof(SPrinterCompleteParam) == 12);

// What both completion procedures share: the state number, the owned X sub-procedure, the chosen X
// after-print setting, the idle wait of X and the medium motor, and the end of a run on a failed step.
class CPrint_Complete_Base : public CustomThreadBase
{
public:
    // Test hook: called on the procedure's thread after each step with the state that step ran.
    // Empty: none.
    static void StepHook_Set(std::function<void(int32_t state)> hook);

    // Stops and deletes a sub-procedure still held. Derived destructors end the thread first.
    ~CPrint_Complete_Base() override;

protected:
    CPrint_Complete_Base() = default;

    bool Prepare() override;

    // Runs the hook, and on a failed step logs the state, stops and returns false.
    bool Step_End(int32_t state, bool ok);
    // The first X after-print setting, or the second one for printer style Ve06 with a Y print
    // direction other than Positive.
    void XPositionAfterPrint_Init(EDirectionGeneral yPrintDir);
    // X or the medium motor moving.
    bool IsMotorBusy(EMotorId stepMotorId);
    bool WaitMotorIdle_BeforeMove(EMotorId stepMotorId, int32_t next);
    bool ConfirmMotorIdle_BeforeMove(EMotorId stepMotorId, int32_t back, int32_t next);
    // Wait_Exit(100) on the sub-procedure; once it has ended it is deleted and the state is next.
    bool SubProcedure_Wait(int32_t next);
    // Ends the thread and then a sub-procedure still held; leaf destructors call it first.
    void Thread_End();

    // A jog of the medium through the motion API with the stored profile `type`, the switch-status flag
    // off; false ("failure") when the profile is missing or the jog is refused.
    static bool Y_Jog(EMotorParamType type, int64_t pulses, EDirectionGeneral direction, std::vector<EMotorId> motors,
                      bool prepareMove, bool async);
    // The reported carriage position (pixels) and medium position (pulses).
    static int32_t CurrentX();
    static int32_t CurrentY();

    int32_t m_processState = 0;
    std::unique_ptr<CustomThreadBase> m_subProcedure;
    SPositionAfterPrint_X m_positionAfterPrint_X{};
};

class CPrint_Complete : public CPrint_Complete_Base
{
public:
    CPrint_Complete() = default;
    ~CPrint_Complete() override;

    // Copies the input and starts "CPrint_Complete"; false with "failure" when it cannot start.
    bool Create(const SPrinterCompleteParam& param);

protected:
    bool OneLoop() override;

private:
    bool Initialize();
    bool Wait_BandCmdQueue_Empty();
    bool X_Process_Prepare();
    bool Motor2Origin_X_Start();
    bool Motor2Origin_X_Wait();
    bool X_Move_Start();
    bool X_Move_Wait();
    bool X_Process_Complete();
    bool Y_Process_Prepare();
    bool Y_Move_2_Limit();
    bool Y_Move_2_Distance();
    bool Y_Move_2_TargetPos();
    bool Y_Process_Complete();
    bool CutPaper();
    bool AfterPrint_AutoClean();

    SPrinterCompleteParam m_param{};
};
