// The complete window's jog buttons (press and hold), its jog keys and panel jogs, and its origin
// commands: X and Y go through the toolbar procedures (which keep the panel's move-key flag), Z
// through the procedures facade.
#include "Tolvar_MainApp.h"

#include <QPixmap>
#include <QToolButton>

#include <boost/filesystem/operations.hpp>

#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_NoneImportProperty.h"
#include "EFallowmere.h"
#include "EToolbarButton.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "Info_Toolbar.h"
#include "Kelmarsh.h"
#include "LumbrelText.h"
#include "MainWnd_HotParamBar.h"
#include "Osmiral.h"
#include "SToolbarButtonParam.h"
#include "TarnovelHelper.h"

namespace
{
// The axis of a button row. ToolButton_Make uses it to decide which axis setting must allow the
// button and whether the record's own label may replace the standard tip.
enum class Tolvar_MainApp_JogAxis
{
    X,
    Y,
    Z,
    Y2,
};
} // namespace

// One row describes one jog button: the window field that receives it, its tool-bar record, its
// text and picture, and its handlers. A row fills either pressed and released or the two Y2
// handlers and leaves the other pair null.
struct Tolvar_MainApp::SJogButton
{
    QToolButton* Tolvar_MainApp::*member;
    EToolbarButton record;
    Tolvar_MainApp_JogAxis axis;
    int32_t fallbackText;
    const char* suffix;
    const char* icon;
    void (Tolvar_MainApp::*pressed)();
    void (Tolvar_MainApp::*released)();
    // The Y2 handlers need fields of their own: they are bool methods of MainWnd_Base, and a
    // pointer to member carries the return type, so they do not fit the void fields above.
    bool (MainWnd_Base::*pressedY2)();
    bool (MainWnd_Base::*releasedY2)();
};

// Makes the button of one row. False means only that the record is absent; an axis that is not
// there or a hidden record returns true with no button made, so a caller cannot take true as proof
// that the field was set.
bool Tolvar_MainApp::ToolButton_Make(const SJogButton& button)
{
    KLOG_SCOPE();
    // Both axis tests come before the record lookup, so a machine without Z or Y2 needs no records
    // for those buttons and logs nothing about them.
    if (button.axis == Tolvar_MainApp_JogAxis::Z && !GC_Helper::AxisParam().AxisCommon_z().zEnable)
        return true;
    if (button.axis == Tolvar_MainApp_JogAxis::Y2 && !GC_Helper::AxisParam().AxisCommon_y2().motor_exist)
        return true;
    SToolbarButtonParam record;
    if (!GC_Helper::DPConfig().ToolbarButtonParam_Get(button.record, record))
    {
        KLOG(Error) << "failure: no tool-bar record " << static_cast<int32_t>(button.record);
        return false;
    }
    if (!record.visible)
        return true;
    auto* made = new QToolButton(this);
    // Stores the button in the field the row names, for example m_button_Move_X_Left for the first
    // row. Initialize_ToolButton and Fallowmere_Enable_Jog later find the button through that
    // field.
    this->*button.member = made;
    // The standard text, for example Text(274) followed by "(Y)" for the Y-up button. The X rows
    // have an empty suffix because their texts are used alone.
    const QString fallback = LumbrelText::Text(button.fallbackText) + QString::fromLatin1(button.suffix);
    QString tip = fallback;
    // The X and Y buttons take the record's own text in the UI language when it has one.
    if (button.axis == Tolvar_MainApp_JogAxis::X || button.axis == Tolvar_MainApp_JogAxis::Y)
    {
        // A label that is empty in the current language keeps the standard text, so the tip does
        // not turn blank.
        const std::wstring own = record.label.String_Get(Kelmarsh::NoneImportProperty().LanguageType_Get());
        if (!own.empty())
            tip = QString::fromStdWString(own);
    }
    made->setToolTip(tip);
    // Only the X-left record may name a picture of its own.
    const std::string file =
        button.record == EToolbarButton::Left && !record.iconFile.empty() ? record.iconFile : std::string(button.icon);
    // The path starts at the directory recorded by initial_path, not at the current one, so a
    // later change of the working directory does not lose the pictures.
    const boost::filesystem::path icon = boost::filesystem::initial_path() / "AssemblyData" / "Image" / file;
    made->setIcon(QIcon(QPixmap(QString::fromStdWString(FileHelper::wide_path_get(icon.native())))));
    // A null pressed marks a Y2 row. A new row must fill one complete pair, since the release
    // handler is connected without a test of its own.
    if (button.pressed != nullptr)
    {
        connect(made, &QToolButton::pressed, this, button.pressed);
        connect(made, &QToolButton::released, this, button.released);
    }
    else
    {
        connect(made, &QToolButton::pressed, this, button.pressedY2);
        connect(made, &QToolButton::released, this, button.releasedY2);
    }
    return true;
}

bool Tolvar_MainApp::Initialize_ToolButton()
{
    KLOG_SCOPE();
    using A = Tolvar_MainApp_JogAxis;
    using B = EToolbarButton;
    using W = Tolvar_MainApp;
    const SJogButton buttons[] = {
        {&W::m_button_Move_X_Left, B::Left, A::X, 271, "", "Toolbar_MoveLeft.png", &W::m_button_Move_X_Left_pressed,
         &W::m_button_Move_X_Left_released, nullptr, nullptr},
        {&W::m_button_Move_X_Right, B::Right, A::X, 272, "", "Toolbar_MoveRight.png", &W::m_button_Move_X_Right_pressed,
         &W::m_button_Move_X_Right_released, nullptr, nullptr},
        {&W::m_button_Move_Y_Up, B::Up, A::Y, 274, "(Y)", "Toolbar_MoveUp_Y.png", &W::m_button_Move_Y_Up_pressed,
         &W::m_button_Move_Y_Up_released, nullptr, nullptr},
        {&W::m_button_Move_Y_Down, B::Down, A::Y, 270, "(Y)", "Toolbar_MoveDown_Y.png",
         &W::m_button_Move_Y_Down_pressed, &W::m_button_Move_Y_Down_released, nullptr, nullptr},
        {&W::m_button_Move_Z_Up, B::Up_Z, A::Z, 274, "(Z)", "Toolbar_MoveUp_Z.png", &W::m_button_Move_Z_Up_pressed,
         &W::m_button_Move_Z_Up_released, nullptr, nullptr},
        {&W::m_button_Move_Z_Down, B::Down_Z, A::Z, 270, "(Z)", "Toolbar_MoveDown_Z.png",
         &W::m_button_Move_Z_Down_pressed, &W::m_button_Move_Z_Down_released, nullptr, nullptr},
    };
    // The results are dropped on purpose of the loop's independence: a missing X, Y or Z record is
    // logged by ToolButton_Make, the next button is still made, and the return value of this
    // method is not affected.
    for (const SJogButton& button : buttons)
        ToolButton_Make(button);
    const SJogButton y2Down{&W::m_button_Move_Y2_Down,
                            B::Down_Y2,
                            A::Y2,
                            270,
                            "(Y2)",
                            "Toolbar_MoveDown_Y2.png",
                            nullptr,
                            nullptr,
                            &MainWnd_Base::m_button_Move_Y2_Down_pressed,
                            &MainWnd_Base::m_button_Move_Y2_Down_released};
    const SJogButton y2Up{&W::m_button_Move_Y2_Up,
                          B::Up_Y2,
                          A::Y2,
                          274,
                          "(Y2)",
                          "Toolbar_MoveUp_Y2.png",
                          nullptr,
                          nullptr,
                          &MainWnd_Base::m_button_Move_Y2_Up_pressed,
                          &MainWnd_Base::m_button_Move_Y2_Up_released};
    // The && stops at the first failure: without a Down_Y2 record the up button is not attempted.
    // Without a Y2 motor both calls return true, so a machine that lacks the axis still
    // initializes successfully.
    const bool y2 = ToolButton_Make(y2Down) && ToolButton_Make(y2Up);
    // A held button that is hidden or disabled may get no release: the window stops its jog itself.
    const std::pair<QToolButton*, EJog> held[] = {
        {m_button_Move_X_Left, EJog::X_Right2Left}, {m_button_Move_X_Right, EJog::X_Left2Right},
        {m_button_Move_Y_Up, EJog::Y_Down2Up},      {m_button_Move_Y_Down, EJog::Y_Up2Down},
        {m_button_Move_Z_Up, EJog::Z_Down2Up},      {m_button_Move_Z_Down, EJog::Z_Up2Down},
        {m_button_Move_Y2_Up, EJog::Y2_Down2Up},    {m_button_Move_Y2_Down, EJog::Y2_Up2Down},
    };
    // Must follow all the ToolButton_Make calls, because the table above copies the pointers as
    // they are at that moment.
    for (const auto& [button, jog] : held)
        JogButton_Watch(button, jog);
    // Tested only now, so that a missing Y2 record does not keep the other buttons from being
    // watched.
    if (!y2)
    {
        KLOG(Error) << "failure: the Y2 jog buttons are not made";
        return false;
    }
    return true;
}

// The base call sets the origin actions; the rest sets the jog buttons by axis.
void Tolvar_MainApp::Fallowmere_Enable_Jog(EFallowmere status)
{
    MainWnd_Base::Fallowmere_Enable_Jog(status);
    using S = EFallowmere;
    const bool ready = status == S::Ready;
    // An axis keeps its buttons while it moves itself, since disabling a held button could lose
    // its release. With Moving_Y only the Y buttons stay enabled; with Printing_Pause only the X
    // ones.
    const bool x = ready || status == S::Moving_X || status == S::Printing_Pause;
    const bool y = ready || status == S::Moving_Y;
    const bool z = ready || status == S::Moving_Z;
    const bool y2 = ready || status == S::Moving_Y2;
    const std::pair<QToolButton*, bool> rules[] = {
        {m_button_Move_X_Left, x}, {m_button_Move_X_Right, x}, {m_button_Move_Y_Up, y},   {m_button_Move_Y_Down, y},
        {m_button_Move_Z_Up, z},   {m_button_Move_Z_Down, z},  {m_button_Move_Y2_Up, y2}, {m_button_Move_Y2_Down, y2},
    };
    for (const auto& [button, enabled] : rules)
        if (button != nullptr)
            button->setEnabled(enabled);
}

// X and Y run as their keys do; Z through the facade without the panel's flag, and the Z-down
// button's release stops the motor itself.
bool Tolvar_MainApp::JogButton_Pressed(EJog jog)
{
    // Z is caught before Jog_Start, which would set the move flag for it; JogButton_Released does
    // not clear that flag for Z.
    if (jog == EJog::Z_Down2Up)
        return Osmiral::Move_Z_Down2Up_Start(true);
    if (jog == EJog::Z_Up2Down)
        return Osmiral::Move_Z_Up2Down_Start(true);
    return Jog_Start(jog, false);
}

void Tolvar_MainApp::JogButton_Released(EJog jog)
{
    // The branches mirror JogButton_Pressed: a jog started past Jog_Start is also stopped past
    // Jog_Stop. Change the two methods together.
    if (jog == EJog::Z_Down2Up)
        Osmiral::Move_Z_Stop();
    else if (jog == EJog::Z_Up2Down)
        TarnovelHelper::MotorMoveStop_Z();
    else
        Jog_Stop(Jog_Axis(jog), false);
}

// Starts a jog and returns what the chosen start procedure reports. The stop must be called with
// the same fromPanel value, because it selects both the procedure and the handling of the move
// flag.
bool Tolvar_MainApp::Jog_Start(EJog jog, bool fromPanel)
{
    // The panel's jogs go to the facade itself, the keys' X and Y ones to the toolbar procedures.
    switch (jog)
    {
    case EJog::X_Right2Left:
        return fromPanel ? Osmiral::Move_X_Right2Left_Start() : Info_Toolbar::Move_X_Right2Left_Start();
    case EJog::X_Left2Right:
        return fromPanel ? Osmiral::Move_X_Left2Right_Start() : Info_Toolbar::Move_X_Left2Right_Start();
    case EJog::Y_Down2Up:
        return fromPanel ? Osmiral::Move_Y_Down2Up_Start() : Info_Toolbar::Move_Y_Down2Up_Start();
    case EJog::Y_Up2Down:
        return fromPanel ? Osmiral::Move_Y_Up2Down_Start() : Info_Toolbar::Move_Y_Up2Down_Start();
    case EJog::Z_Down2Up:
        // X and Y leave the flag to the toolbar procedures, but Z has none here, so a key jog sets
        // it itself before the motor starts. Jog_Stop for Z with fromPanel false clears it.
        if (!fromPanel)
            Move_Flag_Set(true);
        // The argument is the reverse of fromPanel: true for a key, false for the panel.
        return Osmiral::Move_Z_Down2Up_Start(!fromPanel);
    case EJog::Z_Up2Down:
        if (!fromPanel)
            Move_Flag_Set(true);
        return Osmiral::Move_Z_Up2Down_Start(!fromPanel);
    // Y2 has one procedure per direction, so fromPanel makes no difference to it.
    case EJog::Y2_Down2Up:
        return Move_Y2_Down2Up_Start();
    case EJog::Y2_Up2Down:
        return Move_Y2_Up2Down_Start();
    }
    // Each case returns, so this is reached only by a value that has no case above.
    return false;
}

void Tolvar_MainApp::Jog_Stop(EJogAxis axis, bool fromPanel)
{
    switch (axis)
    {
    case EJogAxis::X:
        if (fromPanel)
            Osmiral::Move_X_Stop();
        else
            Info_Toolbar::Move_X_Stop();
        break;
    case EJogAxis::Y:
        if (fromPanel)
            Osmiral::Move_Y_Stop();
        else
            Info_Toolbar::Move_Y_Stop();
        break;
    case EJogAxis::Z:
        // The counterpart of the flag set in Jog_Start. A panel jog did not set it there, so it is
        // left alone here.
        if (!fromPanel)
            Move_Flag_Set(false);
        Osmiral::Move_Z_Stop();
        break;
    }
}

// The X homing action's procedure for this window; it hands over to the facade instead of using
// the motor profile of GotoOrigin_X_Motor.
bool Tolvar_MainApp::GotoOrigin_X_Run()
{
    return Osmiral::GotoOrigin_X();
}

// The toolbar procedure takes the origin and hands back its value in millimetres. The bar is
// updated only after success, so a refusal does not overwrite the shown origin with the initial 0.
bool Tolvar_MainApp::SetAsOrigin_X()
{
    KLOG_SCOPE();
    float origin_mm = 0.0f;
    if (!Info_Toolbar::SetAsOrigin_X(origin_mm))
    {
        KLOG(Error) << "failure: the X origin is not taken";
        return false;
    }
    m_hotParamBar->Origin_X_Set(origin_mm);
    return true;
}
