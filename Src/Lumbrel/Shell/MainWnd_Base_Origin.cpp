// The origin commands both Qt main windows share: go to the X, Y or Z origin and take the current
// position as the X, Y or Z print origin. Homing runs on the motion library's threads; no command
// shows a message box, a failure is a log line.
#include "MainWnd_Base.h"

#include <QAction>
#include <QPixmap>
#include <QToolButton>

#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_MotorParam.h"
#include "DCC_Helper.h"
#include "EFallowmere.h"
#include "EToolbarButton.h"
#include "GC_Helper.h"
#include "LumbrelText.h"
#include "MainWnd_HotParamBar.h"
#include "PS_Helper.h"
#include "SMotorParam.h"
#include "SToolbarButtonParam.h"
#include "TarnovelHelper.h"

namespace
{
// Whether the entry's record lets it be made: absent logs "failure" (false), hidden makes nothing.
bool MainWnd_Base_Origin_Visible(EToolbarButton button, bool& visible)
{
    SToolbarButtonParam record;
    // Cleared before the lookup, so a caller that reads the flag after a false return sees hidden
    // rather than a stale value.
    visible = false;
    if (!GC_Helper::DPConfig().ToolbarButtonParam_Get(button, record))
    {
        KLOG(Error) << "failure: no tool-bar record " << static_cast<int32_t>(button);
        return false;
    }
    visible = record.visible;
    return true;
}
} // namespace

// The window is the action's parent and deletes it. The text is the translated one with the axis
// appended as it stands, so id 174 and "(X)" give Text(174) followed by "(X)". The icon path is
// relative to the current directory; a picture that does not load leaves the action without an
// icon but still usable.
QAction* MainWnd_Base::Origin_Action_Make(int32_t textId, const char* axis, const char* icon)
{
    auto* action = new QAction(LumbrelText::Text(textId) + QString::fromLatin1(axis), this);
    action->setIcon(QIcon(QPixmap(QString::fromLatin1(icon))));
    return action;
}

// The results of the makers are not looked at: an entry whose record is absent logs its line and
// the remaining ones are still made.
void MainWnd_Base::Initialize_Actions_Origin()
{
    Initialize_Action_File_GotoOrigin_X();
    Initialize_Action_File_SetAsOrigin_X();
    Initialize_Action_File_GotoOrigin_Y();
    Initialize_Action_File_GotoOrigin_Z();
}

// Made without asking for a tool-bar record, unlike the other origin entries, so the X homing
// action exists in each window that runs this.
void MainWnd_Base::Initialize_Action_File_GotoOrigin_X()
{
    action_GotoOrigin_X = Origin_Action_Make(174, "(X)", "AssemblyData/Image/Toolbar_GotoOrigin_X.png");
    connect(action_GotoOrigin_X, &QAction::triggered, this, &MainWnd_Base::action_GotoOrigin_X_triggered);
}

// False means only that the record is absent. A hidden entry counts as success and leaves
// action_SetAsOrigin_X unassigned, which is why Fallowmere_Enable_Jog tests its pointers.
bool MainWnd_Base::Initialize_Action_File_SetAsOrigin_X()
{
    KLOG_SCOPE();
    bool visible = false;
    if (!MainWnd_Base_Origin_Visible(EToolbarButton::SetAsOrigin_X, visible))
        return false;
    if (!visible)
        return true;
    action_SetAsOrigin_X = Origin_Action_Make(380, "(X)", "AssemblyData/Image/Toolbar_SetAsOrigin_X.png");
    connect(action_SetAsOrigin_X, &QAction::triggered, this, &MainWnd_Base::action_SetAsOrigin_X_triggered);
    return true;
}

bool MainWnd_Base::Initialize_Action_File_SetAsOrigin_Y()
{
    // The window has no set-as-origin entry for Y.
    return true;
}

bool MainWnd_Base::Initialize_Action_File_GotoOrigin_Y()
{
    KLOG_SCOPE();
    // Asked before the record is read, so a machine whose Y origin is not editable needs no
    // GotoOrigin_Y record and logs no failure for it.
    if (!GC_Helper::AxisParam().AxisCommon_y().originEditable)
        return true;
    bool visible = false;
    if (!MainWnd_Base_Origin_Visible(EToolbarButton::GotoOrigin_Y, visible))
        return false;
    if (!visible)
        return true;
    action_GotoOrigin_Y = Origin_Action_Make(174, "(Y)", "AssemblyData/Image/Toolbar_GotoOrigin_Y.png");
    connect(action_GotoOrigin_Y, &QAction::triggered, this, &MainWnd_Base::action_GotoOrigin_Y_triggered);
    return true;
}

bool MainWnd_Base::Initialize_Action_File_GotoOrigin_Z()
{
    KLOG_SCOPE();
    // The same order as for Y: with the Z axis switched off, a missing record is no failure.
    if (!GC_Helper::AxisParam().AxisCommon_z().zEnable)
        return true;
    bool visible = false;
    if (!MainWnd_Base_Origin_Visible(EToolbarButton::GotoOrigin_Z, visible))
        return false;
    if (!visible)
        return true;
    action_GotoOrigin_Z = Origin_Action_Make(174, "(Z)", "AssemblyData/Image/Toolbar_GotoOrigin_Z.png");
    connect(action_GotoOrigin_Z, &QAction::triggered, this, &MainWnd_Base::action_GotoOrigin_Z_triggered);
    return true;
}

// Homes X with the X_Origin motor profile. True means that the homing was accepted, not that the
// axis has arrived.
bool MainWnd_Base::GotoOrigin_X_Motor()
{
    KLOG_SCOPE();
    const EFallowmere status = PS_Helper::Fallowmere_Get();
    // X may also home while a print is paused, the same two states in which Fallowmere_Enable_Jog
    // enables the X action. Any other state is refused without a log line.
    if (status != EFallowmere::Ready && status != EFallowmere::Printing_Pause)
        return false;
    SMotorParam profile{};
    if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::X_Origin, profile))
    {
        KLOG(Error) << "failure: no X manual-move record";
        return false;
    }
    if (!TarnovelHelper::Motor2Origin_X(true, true, profile, true))
    {
        KLOG(Error) << "failure: X homing does not start";
        return false;
    }
    return true;
}

void MainWnd_Base::action_GotoOrigin_X_triggered()
{
    // The window's own X procedure decides how to home; in Tolvar_MainApp it is
    // Osmiral::GotoOrigin_X.
    GotoOrigin_X_Run();
}

void MainWnd_Base::action_GotoOrigin_Y_triggered()
{
    KLOG_SCOPE();
    // The status is read afresh at the click, because the action's enabled state only reflects the
    // last status given to Fallowmere_Enable_Jog.
    if (PS_Helper::Fallowmere_Get() != EFallowmere::Ready)
    {
        KLOG(Error) << "failure: Y homes only when the printer is ready";
        return;
    }
    TarnovelHelper::Motor2Origin_Y(true, true);
}

void MainWnd_Base::action_GotoOrigin_Z_triggered()
{
    KLOG_SCOPE();
    if (PS_Helper::Fallowmere_Get() != EFallowmere::Ready)
    {
        KLOG(Error) << "failure: Z homes only when the printer is ready";
        return;
    }
    TarnovelHelper::Motor2Origin_Z(true, true);
}

void MainWnd_Base::action_SetAsOrigin_X_triggered()
{
    SetAsOrigin_X();
}

// Takes the present Y motor position, in millimetres, as the Y print origin. The position is read
// before the bar is touched, so a failed read leaves the bar's Y origin as it was.
bool MainWnd_Base::action_SetAsOrigin_Y_triggered()
{
    KLOG_SCOPE();
    if (PS_Helper::Fallowmere_Get() != EFallowmere::Ready)
    {
        KLOG(Error) << "failure: the Y origin is taken only when the printer is ready";
        return false;
    }
    float position_mm = 0.0f;
    if (!DCC_Helper::MotorPos_Y_Get_mm(position_mm))
    {
        KLOG(Error) << "failure: the Y position is not read";
        return false;
    }
    m_hotParamBar->Origin_Y_Set(position_mm);
    return true;
}

// Unlike Y, no position is read here: the parameter bar does the whole step. A No from the
// operator therefore ends in the same log line and the same false as any other refusal by the bar.
bool MainWnd_Base::action_SetAsOrigin_Z_triggered()
{
    KLOG_SCOPE();
    if (PS_Helper::Fallowmere_Get() != EFallowmere::Ready)
    {
        KLOG(Error) << "failure: the Z origin is taken only when the printer is ready";
        return false;
    }
    // The bar asks the operator; No takes nothing.
    if (!m_hotParamBar->SetAsOrigin_Z())
    {
        KLOG(Error) << "failure: the Z origin is not taken";
        return false;
    }
    return true;
}

void MainWnd_Base::Fallowmere_Enable_Jog(EFallowmere status)
{
    const bool ready = status == EFallowmere::Ready;
    // Built on each call from the current pointers, so an entry that was not made is simply
    // skipped. With Printing_Pause the X homing action is enabled and the other three are
    // disabled; with Ready all four are enabled; with any other status none is.
    const std::pair<QAction*, bool> rules[] = {
        {action_GotoOrigin_X, ready || status == EFallowmere::Printing_Pause},
        {action_SetAsOrigin_X, ready},
        {action_GotoOrigin_Y, ready},
        {action_GotoOrigin_Z, ready},
    };
    for (const auto& [action, enabled] : rules)
        if (action != nullptr)
            action->setEnabled(enabled);
}
