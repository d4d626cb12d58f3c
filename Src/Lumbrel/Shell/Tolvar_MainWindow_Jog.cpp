// The reduced window's jogs and origin commands: it runs the motion library itself (no jog buttons
// of its own) and keeps the operator panel's move-key flag around the keys' jogs.
#include "Tolvar_MainWindow.h"

#include "CCustomBoostLog.h"
#include "DCC_Helper.h"
#include "EFallowmere.h"
#include "MainWnd_HotParamBar.h"
#include "PS_Helper.h"
#include "TarnovelHelper.h"

bool Tolvar_MainWindow::Move_X_Left2Right_Start()
{
    return Jog_Motor(EJog::X_Left2Right, true, {EFallowmere::Ready, EFallowmere::Printing_Pause});
}

bool Tolvar_MainWindow::Move_X_Right2Left_Start()
{
    return Jog_Motor(EJog::X_Right2Left, true, {EFallowmere::Ready, EFallowmere::Printing_Pause});
}

bool Tolvar_MainWindow::Move_Y_Up2Down_Start()
{
    return Jog_Motor(EJog::Y_Up2Down, true, {EFallowmere::Ready});
}

bool Tolvar_MainWindow::Move_Y_Down2Up_Start()
{
    return Jog_Motor(EJog::Y_Down2Up, true, {EFallowmere::Ready});
}

bool Tolvar_MainWindow::Move_Z_Up2Down_Start(bool switchStatus)
{
    return Jog_Motor(EJog::Z_Up2Down, switchStatus, {EFallowmere::Ready});
}

bool Tolvar_MainWindow::Move_Z_Down2Up_Start(bool switchStatus)
{
    return Jog_Motor(EJog::Z_Down2Up, switchStatus, {EFallowmere::Ready});
}

// The Z buttons leave the panel's flag alone.
bool Tolvar_MainWindow::JogButton_Pressed(EJog jog)
{
    if (jog == EJog::Z_Down2Up)
        return Move_Z_Down2Up_Start(true);
    if (jog == EJog::Z_Up2Down)
        return Move_Z_Up2Down_Start(true);
    return Jog_Start(jog, false);
}

void Tolvar_MainWindow::JogButton_Released(EJog jog)
{
    if (Jog_Axis(jog) == EJogAxis::Z)
        TarnovelHelper::MotorMoveStop_Z();
    else
        Jog_Stop(Jog_Axis(jog), false);
}

bool Tolvar_MainWindow::Jog_Start(EJog jog, bool fromPanel)
{
    // The keys hold the panel's move-key flag while they jog; the panel's own commands do not.
    if (!fromPanel)
        Move_Flag_Set(true);
    switch (jog)
    {
    case EJog::X_Right2Left:
        return Move_X_Right2Left_Start();
    case EJog::X_Left2Right:
        return Move_X_Left2Right_Start();
    case EJog::Y_Down2Up:
        return Move_Y_Down2Up_Start();
    case EJog::Y_Up2Down:
        return Move_Y_Up2Down_Start();
    case EJog::Z_Down2Up:
        return Move_Z_Down2Up_Start(!fromPanel);
    case EJog::Z_Up2Down:
        return Move_Z_Up2Down_Start(!fromPanel);
    case EJog::Y2_Down2Up:
        return Move_Y2_Down2Up_Start();
    case EJog::Y2_Up2Down:
        return Move_Y2_Up2Down_Start();
    }
    return false;
}

void Tolvar_MainWindow::Jog_Stop(EJogAxis axis, bool fromPanel)
{
    if (!fromPanel)
        Move_Flag_Set(false);
    switch (axis)
    {
    case EJogAxis::X:
        TarnovelHelper::MotorMoveStop_X();
        break;
    case EJogAxis::Y:
        TarnovelHelper::MotorMoveStop_Y();
        break;
    case EJogAxis::Z:
        TarnovelHelper::MotorMoveStop_Z();
        break;
    }
}

bool Tolvar_MainWindow::GotoOrigin_X()
{
    return GotoOrigin_X_Motor();
}

bool Tolvar_MainWindow::SetAsOrigin_X()
{
    KLOG_SCOPE();
    if (PS_Helper::Fallowmere_Get() != EFallowmere::Ready)
        return false;
    float position_mm = 0.0f;
    if (!DCC_Helper::MotorPos_X_Get_mm(position_mm))
    {
        KLOG(Error) << "failure: the X position is not read";
        return false;
    }
    // Shown as read: this window stores nothing and subtracts no reference.
    m_hotParamBar->Origin_X_Set(position_mm);
    return GotoOrigin_X_Motor();
}
