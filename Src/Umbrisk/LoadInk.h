#pragma once
// Ink loading: the carriage goes home, the tray rises to the heads' absorb height, the drive outputs of
// the chosen purge units go on and stay on until the stop signal, then go off again. The maintenance
// global holds the one running instance (loadInk_create / loadInk_release).
#include <cstdint>
#include <string>
#include <vector>

#include "CPWCParam_PurgeInk.h"
#include "CustomConditionVariable.h"
#include "CustomThreadBase.h"
#include "MotionStep.h"

class LoadInk : public CustomThreadBase
{
public:
    struct SInParam
    {
        // Ready -> Load_Ink for the run and back at its end.
        bool switchStatus = false;
        // Its purge-unit names choose the outputs; must not be empty.
        CPWCParam_PurgeInk purgeInk;
    };

    LoadInk();
    ~LoadInk() override;

    // Refused ("printer status = <name>") outside Ready and ("none item is selected.") without purge
    // units. Clears the stop signal, so a stop given from here on ends the run once the outputs are on.
    bool Create(const SInParam& input);
    // Signals the stop; the outputs go off within one 100 ms poll of the wait state. Always true.
    bool loadInk_stop();

    int32_t ProcessState_Get() const { return m_processState; }

protected:
    bool OneLoop() override;
    bool Prepare() override;
    // Restores the status and switches off, by name, whatever outputs this run left on.
    void Finally() override;

private:
    bool Initialize();
    bool Spit_Close();
    bool Motor_2_Origin_X();
    bool Motor_2_DstPos_Tray();
    bool Device_Drive_Start();
    bool Wait_Stop_Signal();
    bool Device_Drive_Stop();
    bool Last_Procedure();

    // 2 when cleaning list 2 has programmes, else 1.
    static int pwcCleanType_get();
    // The tray height of the first absorb-ink-of-head step of those lists; false when there is none.
    static bool trayHeight_absorb_get(int& height_pulse);
    bool DriveNames_Get(std::vector<std::string>& driveNames) const;

    int32_t m_processState = 0;
    SInParam m_inParam;
    CustomConditionVariable_Manual m_stopSignal;
    motion_step::CStatusHold m_statusHold; // the status switched for the run, given back at its end
    // Outputs switched on by this run and not yet switched off.
    std::vector<std::string> m_openDrives;
};
