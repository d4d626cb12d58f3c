// The jogs both Qt main windows share: the keyboard (Ctrl with the arrow and page keys, and the
// Ctrl+Alt+Shift+P that reveals the Debug menu), the Y2 jogs and the fixed X step of the operator
// panel. The variants decide which procedure a key's jog runs.
#include "MainWnd_Base.h"

#include <QKeyEvent>
#include <QMenu>

#include "BandEnums.h"
#include "CCustomBoostLog.h"
#include "CMoveByDir_Base.h"
#include "CSerialize_MotorParam.h"
#include "EDirectionGeneral.h"
#include "EFallowmere.h"
#include "ELocationType_X.h"
#include "EScanDirection_Y.h"
#include "EScanDirection_Z.h"
#include "GC_Helper.h"
#include "Morvayne.h"
#include "PS_Helper.h"
#include "SMotorParam.h"
#include "TarnovelHelper.h"

namespace
{
// The length of the panel's fixed X step.
constexpr int32_t MainWnd_Base_Jog_Step_pulses = 1000;

struct MainWnd_Base_Jog_Row
{
    EMotorParamType record;
    EDirectionGeneral direction;
    bool (*start)(bool, const SMotorParam&, EDirectionGeneral, bool);
};

MainWnd_Base_Jog_Row MainWnd_Base_Jog_RowOf(int jog)
{
    using D = CMotorParamHelper;
    switch (jog)
    {
    case 0:
        return {EMotorParamType::X_Origin, D::Dir_2_General(EScanDirection_X::Right2Left),
                &TarnovelHelper::MotorMoveStart_X};
    case 1:
        return {EMotorParamType::X_Origin, D::Dir_2_General(EScanDirection_X::Left2Right),
                &TarnovelHelper::MotorMoveStart_X};
    case 2:
        return {EMotorParamType::Y_Move, D::Dir_2_General(EScanDirection_Y::Down2Up),
                &TarnovelHelper::MotorMoveStart_Y};
    case 3:
        return {EMotorParamType::Y_Move, D::Dir_2_General(EScanDirection_Y::Up2Down),
                &TarnovelHelper::MotorMoveStart_Y};
    case 4:
        return {EMotorParamType::Z_Move, D::Dir_2_General(EScanDirection_Z::Down2Up),
                &TarnovelHelper::MotorMoveStart_Z};
    case 5:
        return {EMotorParamType::Z_Move, D::Dir_2_General(EScanDirection_Z::Up2Down),
                &TarnovelHelper::MotorMoveStart_Z};
    case 6:
        return {EMotorParamType::Y2_Origin, D::Dir_2_General(EScanDirection_Y::Down2Up),
                &TarnovelHelper::MotorMoveStart_Y2};
    default:
        return {EMotorParamType::Y2_Origin, D::Dir_2_General(EScanDirection_Y::Up2Down),
                &TarnovelHelper::MotorMoveStart_Y2};
    }
}

// The panel's fixed X step; it runs backwards when the origin stands on the side it goes to.
bool MainWnd_Base_Jog_Step_X(ELocationType_X towards)
{
    KLOG_SCOPE();
    SMotorParam profile{};
    if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::X_Origin, profile))
    {
        KLOG(Error) << "failure: no X manual-move record";
        return false;
    }
    profile.pulseCount = MainWnd_Base_Jog_Step_pulses;
    // A step away from the origin is positive.
    const ELocationType_X origin = GC_Helper::MotorParam().MotorOriginType().X;
    SParam_MoveByDir step{profile, {profile.motor}, EDirectionGeneral::Positive, true, true};
    if (origin == towards)
        step.generalDir = EDirectionGeneral::Negative;
    TarnovelHelper::Move_Dir(step, true);
    return true;
}

bool MainWnd_Base_Jog_CtrlOnly(const QKeyEvent* event)
{
    const Qt::KeyboardModifiers held = event->modifiers();
    return held.testFlag(Qt::ControlModifier) && !held.testFlag(Qt::AltModifier) && !held.testFlag(Qt::ShiftModifier);
}
} // namespace

void MainWnd_Base::Move_Flag_Set(bool pressed)
{
    Morvayne::LcdCurrentData_Get().is_move_pressed_set(pressed);
}

bool MainWnd_Base::Jog_Motor(EJog jog, bool switchStatus, std::initializer_list<EFallowmere> allowed)
{
    KLOG_SCOPE();
    const EFallowmere status = PS_Helper::Fallowmere_Get();
    bool permitted = false;
    for (const EFallowmere one : allowed)
        permitted = permitted || one == status;
    if (!permitted)
        return false;
    const MainWnd_Base_Jog_Row row = MainWnd_Base_Jog_RowOf(static_cast<int>(jog));
    SMotorParam profile{};
    if (!GC_Helper::MotorParam().MotorParam_Get(row.record, profile))
    {
        KLOG(Error) << "failure: no motor record " << static_cast<int32_t>(row.record);
        return false;
    }
    if (!row.start(true, profile, row.direction, switchStatus))
    {
        KLOG(Error) << "failure: the jog " << static_cast<int>(jog) << " does not start";
        return false;
    }
    return true;
}

MainWnd_Base::EJogAxis MainWnd_Base::Jog_Axis(EJog jog)
{
    switch (jog)
    {
    case EJog::X_Right2Left:
    case EJog::X_Left2Right:
        return EJogAxis::X;
    case EJog::Y_Down2Up:
    case EJog::Y_Up2Down:
        return EJogAxis::Y;
    default:
        return EJogAxis::Z;
    }
}

bool MainWnd_Base::Move_Y2_Up2Down_Start()
{
    return Jog_Motor(EJog::Y2_Up2Down, true, {EFallowmere::Ready});
}

bool MainWnd_Base::Move_Y2_Down2Up_Start()
{
    return Jog_Motor(EJog::Y2_Down2Up, true, {EFallowmere::Ready});
}

bool MainWnd_Base::Move_Y2_Stop()
{
    TarnovelHelper::MotorMoveStop_Y2();
    return true;
}

bool MainWnd_Base::m_button_Move_Y2_Up_pressed()
{
    Move_Y2_Down2Up_Start();
    return true;
}

bool MainWnd_Base::m_button_Move_Y2_Down_pressed()
{
    Move_Y2_Up2Down_Start();
    return true;
}

bool MainWnd_Base::m_button_Move_Y2_Up_released()
{
    return Move_Y2_Stop();
}

bool MainWnd_Base::m_button_Move_Y2_Down_released()
{
    return Move_Y2_Stop();
}

bool MainWnd_Base::Move_X_Left2Right_Distance()
{
    return MainWnd_Base_Jog_Step_X(ELocationType_X::Right);
}

bool MainWnd_Base::Move_X_Right2Left_Distance()
{
    return MainWnd_Base_Jog_Step_X(ELocationType_X::Left);
}

bool MainWnd_Base::keyPressEvent_Control_Alt_Shift_P(QKeyEvent* event)
{
    const Qt::KeyboardModifiers held = event->modifiers();
    if (!held.testFlag(Qt::ControlModifier) || !held.testFlag(Qt::AltModifier) || !held.testFlag(Qt::ShiftModifier) ||
        event->key() != Qt::Key_P)
        return false;
    if (m_menu_Debug != nullptr)
        m_menu_Debug->menuAction()->setVisible(true);
    return true;
}

bool MainWnd_Base::keyPressEvent_Control_Key(QKeyEvent* event)
{
    if (!MainWnd_Base_Jog_CtrlOnly(event))
        return false;
    if (QWidget* panel = JogKey_FocusPanel())
        panel->setFocus();
    switch (event->key())
    {
    case Qt::Key_Left:
        Jog_Start(EJog::X_Right2Left, false);
        break;
    case Qt::Key_Right:
        Jog_Start(EJog::X_Left2Right, false);
        break;
    case Qt::Key_Up:
        Jog_Start(EJog::Y_Down2Up, false);
        break;
    case Qt::Key_Down:
        Jog_Start(EJog::Y_Up2Down, false);
        break;
    case Qt::Key_PageUp:
        Jog_Start(EJog::Z_Down2Up, false);
        break;
    case Qt::Key_PageDown:
        Jog_Start(EJog::Z_Up2Down, false);
        break;
    default:
        break;
    }
    return true;
}

void MainWnd_Base::keyPressEvent(QKeyEvent* event)
{
    QMainWindow::keyPressEvent(event);
    // A held key starts its jog once.
    if (event->isAutoRepeat())
        return;
    keyPressEvent_Control_Alt_Shift_P(event);
    keyPressEvent_Control_Key(event);
}

void MainWnd_Base::keyReleaseEvent(QKeyEvent* event)
{
    if (event->isAutoRepeat())
        return;
    // Whatever the modifiers: letting Ctrl go first must not leave the axis running.
    switch (event->key())
    {
    case Qt::Key_Left:
    case Qt::Key_Right:
        Jog_Stop(EJogAxis::X, false);
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        Jog_Stop(EJogAxis::Y, false);
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        Jog_Stop(EJogAxis::Z, false);
        break;
    default:
        break;
    }
    QMainWindow::keyReleaseEvent(event);
}
