// The jogs both Qt main windows share: the keyboard (Ctrl with the arrow and page keys, and the
// Ctrl+Alt+Shift+P that reveals the Debug menu), the Y2 jogs and the fixed X step of the operator
// panel. The variants decide which procedure a key's jog runs.
#include "MainWnd_Base.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMenu>

#include "BandEnums.h"
#include "CCustomBoostLog.h"
#include "CMoveByDir_Base.h"
#include "CSerialize_MotorParam.h"
#include "EDirectionGeneral.h"
#include "EFallowmere.h"
#include "ELCDDataType.h"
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

// The slot of an axis in the window's remembered jogs: X, Y, Z, Y2.
size_t MainWnd_Base_Jog_HeldSlot(int jog)
{
    return static_cast<size_t>(jog) / 2;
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
    JogButton_Press(EJog::Y2_Down2Up);
    return true;
}

bool MainWnd_Base::m_button_Move_Y2_Down_pressed()
{
    JogButton_Press(EJog::Y2_Up2Down);
    return true;
}

bool MainWnd_Base::m_button_Move_Y2_Up_released()
{
    JogButton_Release(EJog::Y2_Down2Up);
    return true;
}

bool MainWnd_Base::m_button_Move_Y2_Down_released()
{
    JogButton_Release(EJog::Y2_Up2Down);
    return true;
}

void MainWnd_Base::JogButton_Press(EJog jog)
{
    bool started = false;
    if (jog == EJog::Y2_Down2Up)
        started = Move_Y2_Down2Up_Start();
    else if (jog == EJog::Y2_Up2Down)
        started = Move_Y2_Up2Down_Start();
    else
        started = JogButton_Pressed(jog);
    if (started)
        JogHeld_Set(jog, EJogSource::Button);
}

void MainWnd_Base::JogButton_Release(EJog jog)
{
    // A release without a remembered jog still sends its stop.
    JogHeld_Forget(jog);
    if (jog == EJog::Y2_Down2Up || jog == EJog::Y2_Up2Down)
        Move_Y2_Stop();
    else
        JogButton_Released(jog);
}

void MainWnd_Base::JogKey_Start(EJog jog)
{
    if (Jog_Start(jog, false))
        JogHeld_Set(jog, EJogSource::Key);
}

void MainWnd_Base::JogHeld_Set(EJog jog, EJogSource source)
{
    m_jogHeld[MainWnd_Base_Jog_HeldSlot(static_cast<int>(jog))] = {source, jog};
}

void MainWnd_Base::JogHeld_Forget(EJog jog)
{
    m_jogHeld[MainWnd_Base_Jog_HeldSlot(static_cast<int>(jog))] = {};
}

void MainWnd_Base::JogHeld_Stop(EJog jog)
{
    const SJogHeld held = m_jogHeld[MainWnd_Base_Jog_HeldSlot(static_cast<int>(jog))];
    if (held.source == EJogSource::None)
        return;
    KLOG_SCOPE();
    KLOG(Info) << "the release of jog " << static_cast<int>(held.jog) << " did not come: stopped";
    // Exactly what the matching release does.
    if (held.source == EJogSource::Key)
    {
        JogHeld_Forget(held.jog);
        Jog_Stop(Jog_Axis(held.jog), false);
    }
    else
    {
        JogButton_Release(held.jog);
    }
}

void MainWnd_Base::JogHeld_StopAll()
{
    for (const EJog jog : {EJog::X_Right2Left, EJog::Y_Down2Up, EJog::Z_Down2Up, EJog::Y2_Down2Up})
        JogHeld_Stop(jog);
}

void MainWnd_Base::JogHeld_Panel(ELCDDataType code)
{
    using L = ELCDDataType;
    switch (code)
    {
    case L::Move_Right2Left_Start:
    case L::Move_Right2Left_Stop:
    case L::Move_Left2Right_Start:
    case L::Move_Left2Right_Stop:
        JogHeld_Forget(EJog::X_Right2Left);
        break;
    case L::Move_Down2Up_Start:
    case L::Move_Down2Up_Stop:
    case L::Move_Up2Down_Start:
    case L::Move_Up2Down_Stop:
        JogHeld_Forget(EJog::Y_Down2Up);
        break;
    case L::Move_Z_Down2Up_Start:
    case L::Move_Z_Down2Up_Stop:
    case L::Move_Z_Up2Down_Start:
    case L::Move_Z_Up2Down_Stop:
        JogHeld_Forget(EJog::Z_Down2Up);
        break;
    default:
        break;
    }
}

void MainWnd_Base::JogButton_Watch(QAbstractButton* button, EJog jog)
{
    if (button == nullptr)
        return;
    m_jogButtons.emplace_back(button, jog);
    button->installEventFilter(this);
}

void MainWnd_Base::JogButton_Gone(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Hide && event->type() != QEvent::EnabledChange)
        return;
    for (const auto& [button, jog] : m_jogButtons)
    {
        if (button != watched || (event->type() == QEvent::EnabledChange && button->isEnabled()))
            continue;
        const SJogHeld& held = m_jogHeld[MainWnd_Base_Jog_HeldSlot(static_cast<int>(jog))];
        if (held.source != EJogSource::Button || held.jog != jog)
            return;
        // The button lets go without its released signal, which would send the stop a second time.
        button->setDown(false);
        JogHeld_Stop(jog);
        return;
    }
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
        JogKey_Start(EJog::X_Right2Left);
        break;
    case Qt::Key_Right:
        JogKey_Start(EJog::X_Left2Right);
        break;
    case Qt::Key_Up:
        JogKey_Start(EJog::Y_Down2Up);
        break;
    case Qt::Key_Down:
        JogKey_Start(EJog::Y_Up2Down);
        break;
    case Qt::Key_PageUp:
        JogKey_Start(EJog::Z_Down2Up);
        break;
    case Qt::Key_PageDown:
        JogKey_Start(EJog::Z_Up2Down);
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
        JogHeld_Forget(EJog::X_Right2Left);
        Jog_Stop(EJogAxis::X, false);
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        JogHeld_Forget(EJog::Y_Down2Up);
        Jog_Stop(EJogAxis::Y, false);
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        JogHeld_Forget(EJog::Z_Down2Up);
        Jog_Stop(EJogAxis::Z, false);
        break;
    default:
        break;
    }
    QMainWindow::keyReleaseEvent(event);
}
