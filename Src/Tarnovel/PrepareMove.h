#pragma once
// Move preparation: before the carriage (PrepareMove_X) or the medium (CPrepareMove_Y) moves,
// spitting is switched off, the tray and the wiper are homed and Z is brought to its print height,
// each part only where the settings ask for it. Children (the homings, the Z jog) run on their own
// threads and are polled every 100 ms; a stop request leaves a running child to the destructor. A board
// given up, by the preparation or by a child (CMotionThread), ends the preparation as a failure.
// States: 1 Initialize, 2 Spit_Close, 3-5 tray (judge, start, wait), 6-8 wiper, 9-11 Z, 12 end.
#include <memory>

#include "CustomThreadBase.h"
#include "EFallowmere.h"
#include "MotionThread.h"

class CPrepareMove_Base : public CMotionThread
{
public:
    ~CPrepareMove_Base() override;

    // Stores the flag and starts the thread; false ("failure") when it does not start.
    bool Create(bool switchStatus);
    bool OneLoop() override;

protected:
    CPrepareMove_Base(const char* threadName, EFallowmere moving);
    bool Prepare() override;
    void Finally() override;
    void Thread_End();

    virtual bool Spit_Close();
    virtual bool Motor2Origin_Tray_Judge() = 0;
    virtual bool Motor2Origin_Wiper_Judge() = 0;
    virtual bool Motor2PrintOrigin_Z_Judge() = 0;
    virtual bool Motor2PrintOrigin_Z_Start() = 0;
    bool Motor2Origin_Tray_Start();
    bool Motor2Origin_Wiper_Start();
    bool Child_Wait(int32_t nextState);
    // Starts a Z jog of |target - current| pulses toward target; false ("failure") when refused.
    bool Z_Jog_Start(int target, int current, bool prepareFlag);

    int32_t m_processState = 0;
    bool m_switchStatus = false;
    std::unique_ptr<CustomThreadBase> m_stepProcedure;

private:
    const char* m_threadName;
    EFallowmere m_moving;
    bool m_statusSwitched = false;
};

class PrepareMove_X : public CPrepareMove_Base
{
public:
    PrepareMove_X();
    ~PrepareMove_X() override;

protected:
    bool Motor2Origin_Tray_Judge() override;
    bool Motor2Origin_Wiper_Judge() override;
    bool Motor2PrintOrigin_Z_Judge() override;
    bool Motor2PrintOrigin_Z_Start() override;
};

class CPrepareMove_Y : public CPrepareMove_Base
{
public:
    CPrepareMove_Y();
    ~CPrepareMove_Y() override;

protected:
    bool Motor2Origin_Tray_Judge() override;
    bool Motor2Origin_Wiper_Judge() override;
    bool Motor2PrintOrigin_Z_Judge() override;
    bool Motor2PrintOrigin_Z_Start() override;
};
