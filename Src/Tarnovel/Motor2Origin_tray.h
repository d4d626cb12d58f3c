#pragma once
// Homing of the ink tray. When the tray already reports its origin and the lift check is on, the tray
// is first lifted (up to four times while its input does not change); then it is sent to its origin
// and the input is checked again. The outcome is kept in the tray settings' trayFault, which stops the
// carriage procedures: set when the input never changed or the origin was never reported (after the
// first homing command and three repeats), cleared otherwise and in debug mode. Its own steps on the
// one-axis procedure base (its waits and confirmations, frame, status hold and motor list).
#include <cstdint>
#include <memory>
#include <string>

#include "CMotorMoveBase.h"

class MoveByDir_Tray;

class Motor2Origin_tray : public CMotorMoveBase
{
public:
    // Homing commands sent again after the first while the tray does not report its origin.
    static constexpr int HomingRepeat_Max = 3;

    Motor2Origin_tray();
    ~Motor2Origin_tray() override;

    // False while the printer is Offline; true without starting when the tray does not exist or, not
    // forced, is already at its origin by input and position.
    bool Create(bool switchStatus, bool force);
    // Sends the tray stop command (not to a board given up), then requests the end of the loop.
    void Stop() override;
    void Finally() override;

protected:
    // States: 1 start, 2 idle wait, 3 lift, 4 its end and the input check, 5 homing profile, 6/7 idle
    // wait and confirmation, 8 homing command, 9/10 idle wait and confirmation, 11 judgement, 12 end.
    bool Step() override;
    bool Initialize() override;
    bool Process() override;
    EFallowmere Target_Fallowmere() override;

private:
    bool Tray_MoveUp();
    bool ConfirmMotorIdle_BeforeMoveUp();
    bool HomingProfile_Set();
    bool Judge_Motor_Status();
    bool IsMotorAtOrigin_Tray();
    bool TrayFault_Store(bool fault);
    void TrayWarning_Post();
    // A fresh reading of the tray input; on main-board type 3 it also becomes the reference.
    bool TrayInput_Unchanged();

    uint8_t m_trayInput = 0;
    int m_liftCount = 0;
    int m_homingRepeats = 0;
    std::wstring m_warningText;
    std::unique_ptr<MoveByDir_Tray> m_childProcedure;
};
