#pragma once
// Jogs: one axis moved by a pulse count in a direction with a given profile, then watched until the
// board reports it (and the other named motors) idle. The board makes the relative move; the jog
// only starts it and waits, so a stop request ends the thread while the axis finishes its pulses. Every
// loop asks the board watch first (CMotionThread): a board given up ends the jog as a failure.
// One class per axis; every jog thread is named "CMoveByDir_Base". The owner deletes the object
// once Wait_Exit is true (at once for a jog whose Create_Dir started nothing).
//
// States of the tray, Z, wiper and Y2 jogs: 1 Initialize, 2/3 idle wait (100 ms polls) and
// confirmation, 4 Prepare_Param, 5 Process (start command), 6 a 100 ms pause, 7/8 idle wait and
// confirmation, 9 end. The X jog runs its move preparation (states 4 and 5) after the idle wait, the
// Y jog before it (states 2 and 3), and both therefore count two states more.
#include <memory>
#include <vector>

#include "CustomThreadBase.h"
#include "EDirectionGeneral.h"
#include "EFallowmere.h"
#include "EMotorId.h"
#include "MotionThread.h"
#include "SMotorParam.h"

// The jog request.
struct SParam_MoveByDir
{
    SMotorParam motorParam;           // motor, speeds, pulse count (the jog length)
    std::vector<EMotorId> motorIds;   // motors that must be idle; empty: the profile's motor
    EDirectionGeneral generalDir = EDirectionGeneral::None;
    bool switchStatus = false;        // show the axis's moving status while the jog runs
    bool prepareMove = false;         // X and Y: park tray, wiper and Z first
};

class CMoveByDir_Base : public CMotionThread
{
public:
    ~CMoveByDir_Base() override;

    // False: printer offline (nothing logged) or the thread did not start. True: started, or a pulse
    // count below 1 (nothing to do, nothing started).
    virtual bool Create_Dir(const SParam_MoveByDir& param);

protected:
    bool Prepare() override;
    void Finally() override;
    virtual EFallowmere Target_Fallowmere() = 0;
    // True when a motor of the list is busy (asked in list order).
    virtual bool IsMotorBusy();
    virtual bool IsMatch_MotorParamType(EMotorParamType type) = 0;
    // False only while the printer is offline.
    virtual bool isMatch_Fallowmere();

    // Axis classes call this first in their destructors: the loop calls their overrides.
    void Thread_End();

    // The table shared by tray, Z, wiper and Y2; Prepare_Param is the axis's own.
    bool OneLoop_Common();
    virtual bool Prepare_Param() = 0;
    // Steps shared by every axis. Each returns false to end the procedure.
    bool WaitMotorIdle_Step(int32_t idleState, uint32_t pollMs);
    bool ConfirmMotorIdle_BeforeMove_Step(int32_t busyState, int32_t idleState);
    bool ConfirmMotorIdle_AfterMove_Step(int32_t busyState, int32_t idleState);
    // Sends the start command; logs the result in the axis's way (long: with pulse count and
    // direction).
    bool Process(int32_t nextState, bool longLine);
    // Ends the procedure: logs the state, stops, returns false.
    bool Loop_Fail();

    EFallowmere m_statusSaved = EFallowmere::Offline;
    SMotorParam m_motorParam;
    std::vector<EMotorId> m_motorIds;
    EDirectionGeneral m_generalDir = EDirectionGeneral::None;
    bool m_switchStatus = false;
    bool m_prepareMove = false;
    std::unique_ptr<CustomThreadBase> m_prepareProcedure;
    int32_t m_processState = 0;

private:
    bool m_statusSwitched = false;
};

class CMoveByDir_X : public CMoveByDir_Base
{
public:
    ~CMoveByDir_X() override;
    bool OneLoop() override;

protected:
    bool Prepare() override;
    void Finally() override;
    EFallowmere Target_Fallowmere() override { return EFallowmere::Moving_X; }
    bool IsMatch_MotorParamType(EMotorParamType type) override;
    bool Prepare_Param() override;

private:
    bool PrepareMove_X_Start();
    bool PrepareMove_X_Wait();
};

class CMoveByDir_Y : public CMoveByDir_Base
{
public:
    ~CMoveByDir_Y() override;
    bool OneLoop() override;

protected:
    bool Prepare() override;
    void Finally() override;
    EFallowmere Target_Fallowmere() override { return EFallowmere::Moving_Y; }
    bool IsMatch_MotorParamType(EMotorParamType type) override;
    bool Prepare_Param() override;

private:
    bool PrepareMove_Y_Start();
    bool PrepareMove_Y_Wait();
    bool WaitMotorIdle_AfterMove();
};

class MoveByDir_Tray : public CMoveByDir_Base
{
public:
    ~MoveByDir_Tray() override;
    // True at once (nothing started) when no tray motor is fitted.
    bool Create_Dir(const SParam_MoveByDir& param) override;
    bool OneLoop() override;

protected:
    bool Prepare() override;
    void Finally() override;
    EFallowmere Target_Fallowmere() override { return EFallowmere::Moving_Tray; }
    bool IsMatch_MotorParamType(EMotorParamType type) override;
    bool Prepare_Param() override;
};

class MoveByDir_Z : public CMoveByDir_Base
{
public:
    ~MoveByDir_Z() override;
    // True at once (nothing started) while Z is busy.
    bool Create_Dir(const SParam_MoveByDir& param) override;
    bool OneLoop() override;

protected:
    bool Prepare() override;
    void Finally() override;
    EFallowmere Target_Fallowmere() override { return EFallowmere::Moving_Z; }
    bool IsMatch_MotorParamType(EMotorParamType type) override;
    bool Prepare_Param() override;
};

class MoveByDir_Wiper : public CMoveByDir_Base
{
public:
    ~MoveByDir_Wiper() override;
    // True at once (nothing started, nothing logged) unless the board has a wiper axis and the
    // wiper motor is fitted.
    bool Create_Dir(const SParam_MoveByDir& param) override;
    bool OneLoop() override;

protected:
    bool Prepare() override;
    void Finally() override;
    EFallowmere Target_Fallowmere() override { return EFallowmere::Moving_Wiper; }
    bool IsMatch_MotorParamType(EMotorParamType type) override;
    bool Prepare_Param() override;
};

class MoveByDir_Y2 : public CMoveByDir_Base
{
public:
    ~MoveByDir_Y2() override;
    // Checks the board link before every step: lost, it ends with "Network disconnect".
    bool OneLoop() override;

protected:
    bool Prepare() override;
    void Finally() override;
    EFallowmere Target_Fallowmere() override { return EFallowmere::Moving_Y2; }
    bool IsMatch_MotorParamType(EMotorParamType type) override;
    bool Prepare_Param() override;
};
