#pragma once
// One cleaning run: a list of steps executed one after the other, each as a procedure thread of its own
// (wait, spit, absorb, wipe, purge, homing, jogs, continuous move) or as a drive-output switch. The run
// closes the heads' idle spitting, remembers where Y stands, reports the progress after every step
// (clean percent of the maintenance global and bus message 1), brings Y back when the Y settings ask for
// it and marks itself successful when it reached its end. With the switch flag it shows its run status
// for the whole list and restores the old one at its end.
//
// States: 1 RunAbort, 2 Abort_WaitSubThread, 3 Initialize, 4 Spit_Close, 5 Y_Position_Save, 6 Input_Get,
// 7 SubOperation_Start, 8 SubOperation_WaitExit, 9 Input_Release, 10 Y_Position_Restore, 11 Y_Move_Start,
// 12 Y_Move_Wait, 13 Complete, 14 Last_Procedure. Abort (from any thread) jumps to 1.
//
// Outputs switched on by purge and drive-output steps (kinds 7 and 19) are remembered; a run that ends
// without reaching Complete (abort, failed step, tray fault) switches them off again by name.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CRyxPtrQueue.h"
#include "CRyxQueue.h"
#include "CustomThreadBase.h"
#include "EFallowmere.h"
#include "PWCParam_Base.h"
#include "EMotorId.h"
#include "SMotorParam.h"
#include "MotionStep.h"

class CMultipleOperation : public CustomThreadBase
{
public:
    enum class ETS : int32_t
    {
        None = 0,
        Abort = 1,
    };

    struct SInParam
    {
        bool switchStatus = false;
        std::vector<PWCParam_Base*> vecPwcParam; // the caller keeps them; the run clones them in Create
        EFallowmere runStatus = EFallowmere::Clean;
        EMotorParamType motorParamType_X = EMotorParamType::X_Clean;
    };

    CMultipleOperation();
    // Stops (without limit) and deletes a step procedure still held; the steps not yet taken go with
    // the step queue.
    ~CMultipleOperation() override;

    // Admission (printer Ready, Printing or Paused), copy of the steps (which also clears the tray's
    // X-block flag, so that a run after a tray fault can retry the homing), thread "CMultipleOperation".
    bool Create(const SInParam& param);
    // Any thread: posts the abort command; the run takes it at its next loop.
    void Abort();

    static bool IsMatchFallowmere();
    static bool IsMatchFallowmere(EFallowmere status);

    bool OneLoop() override;
    bool Prepare() override;
    void Finally() override;

    // Test hook: runs on the run's thread at the start of Finally (null: none), so a test can hold a
    // run in its end for as long as it needs.
    static void Finally_Hook_Set(std::function<void()> hook);

private:
    bool Step_Copy();
    bool State_Run();
    bool RunAbort_Step();
    bool Spit_Close_Step();
    bool Y_Position_Save_Step();
    bool Input_Get_Step();
    bool SubOperation_Start_Step();
    bool Y_Position_Restore_Step();
    bool Y_Move_Start_Step();
    // The jog steps 13 to 17.
    bool Jog_Start();
    // Waits up to 100 ms for the held procedure; deletes it and goes to nextState once it has ended.
    bool SubProcedure_Wait(int32_t nextState);
    // Stops the held procedure (a continuous move's axis first).
    void SubProcedure_Stop();
    // The current step as its record class; null with "failure" for another class.
    template <class Record> const Record* Step_As() const;
    static bool TrayFault();
    void Outputs_Remember(const std::vector<std::string>& names);
    void Outputs_Forget(const std::vector<std::string>& names);
    void Outputs_Close();

    int32_t m_processState = 0;
    std::unique_ptr<CRyxQueue<ETS>> m_commandQueue;
    bool m_switchStatus = false;
    std::vector<PWCParam_Base*> m_vecPwcParam;
    EFallowmere m_runStatus = EFallowmere::Clean;
    EMotorParamType m_motorParamType_X = EMotorParamType::X_Clean;
    EFallowmere m_oldFallowmere = EFallowmere::Offline;
    int32_t m_stepTotal = 0;
    std::unique_ptr<CRyxPtrQueue<PWCParam_Base>> m_stepQueue;
    std::unique_ptr<PWCParam_Base> m_curStep;
    std::unique_ptr<CustomThreadBase> m_subProcedure;
    uint32_t m_yPreviousPos_pulse = 0;
    // The continuous-move step's axis, so an abort can stop that move first (None: no such step held).
    EMotorId m_continueMotor = EMotorId(0);
    bool m_completed = false;
    motion_step::CStatusHold m_statusHold; // the run status, given back at the end
    std::vector<std::string> m_openedOutputs;
};
