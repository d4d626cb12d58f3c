#pragma once
// One axis moved in one direction with a stored speed profile and no length: the profile of the given
// type is loaded, the pulse count raised to the largest value, the axis started; the procedure then
// waits until the axis rests (a limit, or a stop sent by someone else through the device facade).
// X is held back while the tray is fitted and reported faulty: the procedure then waits, retrying
// every 100 ms, until its owner stops it.
#include "CMotorMoveBase.h"
#include "EDirectionGeneral.h"
#include "SMotorParam.h"

class CMotorContinueMove : public CMotorMoveBase
{
public:
    // Stores the type and direction and starts the base with the type's axis ("CMotorMoveBase").
    bool Create(EMotorParamType type, EDirectionGeneral direction, bool switchStatus);

    bool OneLoop() override;

protected:
    bool Initialize() override;
    bool Process() override;

    EMotorParamType m_motorParamType = EMotorParamType(0);
    EDirectionGeneral m_generalDir = EDirectionGeneral::None;

private:
    // A held-back or refused start is logged once per run, not on every 100 ms retry.
    bool m_trayFaultLogged = false;
    bool m_refusedLogged = false;
};
