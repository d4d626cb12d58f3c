// The main windows' commands that do more than open a page: the custom functions and the manual clean
// programmes behind their context menus, the nozzle check, the automatic media positioning, the ink
// quantity of the current job, the calibration-information switch and the motion-board verification.
#include <QAction>
#include "InkQuantityMainControl.h"
#include "PageRules.h"
#include "PaperProperty_Ve82_Control.h"
#include <QCursor>
#include <QMenu>
#include <QTimer>

#include <functional>
#include <limits>
#include <memory>

#include "CCustomBoostLog.h"
#include "CMoveByDir_Base.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_NoneImportProperty.h"
#include "CSerialize_PWCConfigTool.h"
#include "EDirectionGeneral.h"
#include "EFallowmere.h"
#include "EMotorId.h"
#include "GC_Helper.h"
#include "JobInformation.h"
#include "Kelmarsh.h"
#include "MainWnd_Base_Commands.h"
#include "MainWnd_HotParamBar.h"
#include "Osmiral.h"
#include "PS_Helper.h"
#include "PWCParam_Base.h"
#include "PrintElement_Job.h"
#include "PrintJobListControl.h"
#include "SMotorParam.h"
#include "TarnovelHelper.h"
#include "TolvUIHelper.h"

namespace
{
// The property each context-menu entry carries: its index in the list it was built from.
constexpr const char* MainWnd_Base_Tools_IndexProperty = "Integer";
// Manual cleaning lists the programmes of the second clean list.
constexpr EPwcCleanType MainWnd_Base_Tools_CleanType = EPwcCleanType::Operator_2;

// The custom function kinds.
enum class EMainWnd_Base_CustomFunction : int32_t
{
    Home_Y = 1,
    Run_ByProfile_A = 2,
    Home_Y2 = 3,
    Run_ByProfile_B = 4,
    ReadySpit_On = 5,
    ReadySpit_Off = 6,
    PaperProperty = 7,
};
// The motor profiles kinds 2 and 4 run by.
constexpr EMotorParamType MainWnd_Base_Tools_RunProfile_A = EMotorParamType(6);
constexpr EMotorParamType MainWnd_Base_Tools_RunProfile_B = EMotorParamType(19);

// The verification's moves: one tray and one wiper move per cycle.
constexpr int32_t MainWnd_Base_Tools_Verify_MaxFreq = 20000;
constexpr int32_t MainWnd_Base_Tools_Verify_MinFreq = 50;
constexpr int32_t MainWnd_Base_Tools_Verify_Pulses = 10000;
constexpr int32_t MainWnd_Base_Tools_Verify_Acc_ms = 400;
constexpr const char* MainWnd_Base_Tools_VerifyRunning = "MainWnd_Base_VerifyRunning";

SParam_MoveByDir MainWnd_Base_Tools_VerifyMove(EMotorId motor)
{
    SParam_MoveByDir request;
    request.motorParam = {motor, MainWnd_Base_Tools_Verify_MaxFreq, MainWnd_Base_Tools_Verify_MinFreq,
                          MainWnd_Base_Tools_Verify_Pulses, MainWnd_Base_Tools_Verify_Acc_ms};
    request.motorIds = {motor};
    request.generalDir = EDirectionGeneral::Positive;
    request.switchStatus = false;
    request.prepareMove = true;
    return request;
}

bool MainWnd_Base_Tools_RunByProfile(EMotorParamType type)
{
    KLOG_SCOPE();
    SMotorParam profile;
    if (!GC_Helper::MotorParam().MotorParam_Get(type, profile))
    {
        KLOG(Error) << "failure: no motor profile " << static_cast<int32_t>(type);
        return false;
    }
    SParam_MoveByDir request;
    request.motorParam = profile;
    // Runs until stopped: the longest move a profile can ask for.
    request.motorParam.pulseCount = std::numeric_limits<int32_t>::max();
    request.motorIds = {profile.motor};
    request.generalDir = EDirectionGeneral::Positive;
    request.switchStatus = true;
    request.prepareMove = true;
    if (!TarnovelHelper::Move_Dir(request, true))
    {
        KLOG(Error) << "failure: the axis does not start";
        return false;
    }
    return true;
}

bool MainWnd_Base_Tools_ReadySpit(bool enable)
{
    KLOG_SCOPE();
    CPWCParam_Ready ready = GC_Helper::BasicConfig().pwcParam_Ready();
    ready.m_enable_spit = enable;
    if (!GC_Helper::BasicConfig().pwcParam_Ready_Set(ready, true))
    {
        KLOG(Error) << "failure: spitting when ready is not stored";
        return false;
    }
    return true;
}

bool MainWnd_Base_Tools_Home(EMotorId motor)
{
    KLOG_SCOPE();
    if (!TarnovelHelper::Motor2Origin(motor, true, true))
    {
        KLOG(Error) << "failure: the axis is not homed";
        return false;
    }
    return true;
}

// The index the context-menu entry that sent the signal carries; -1 without one.
int MainWnd_Base_Tools_SenderIndex(QObject* sender)
{
    const auto* action = qobject_cast<QAction*>(sender);
    if (action == nullptr)
        return -1;
    bool ok = false;
    const int index = action->property(MainWnd_Base_Tools_IndexProperty).toInt(&ok);
    return ok ? index : -1;
}
} // namespace

bool MainWnd_Base::ContextMenu_Run(QMenu* menu)
{
    if (menu == nullptr)
    {
        TolvUIHelper::MsgBox_Failure(this);
        return false;
    }
    menu->exec(QCursor::pos());
    return true;
}

QMenu* MainWnd_Base::Create_ContextMenu_CustomFunction()
{
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const ELanguageType language = Kelmarsh::NoneImportProperty().LanguageType_Get();
    const std::vector<SCustomFunctionInfo>& functions = GC_Helper::DPOption().CustomFunctionInfo_list();
    for (size_t i = 0; i < functions.size(); ++i)
    {
        auto* entry = new QAction(QString::fromStdWString(functions[i].name.String_Get(language)), menu);
        entry->setProperty(MainWnd_Base_Tools_IndexProperty, static_cast<int>(i));
        connect(entry, &QAction::triggered, this, &MainWnd_Base::CustomFunction_action_subItem_triggered);
        menu->addAction(entry);
    }
    return menu;
}

bool MainWnd_Base::m_action_CustomFunction_triggered()
{
    return ContextMenu_Run(Create_ContextMenu_CustomFunction());
}

bool MainWnd_Base::CustomFunction_action_subItem_triggered()
{
    KLOG_SCOPE();
    const int index = MainWnd_Base_Tools_SenderIndex(sender());
    // The list is read again: it may have changed since the menu was built.
    const std::vector<SCustomFunctionInfo> functions = GC_Helper::DPOption().CustomFunctionInfo_list();
    if (index < 0 || static_cast<size_t>(index) >= functions.size())
    {
        KLOG(Error) << "failure: no custom function " << index;
        TolvUIHelper::MsgBox_Failure(this);
        return false;
    }
    using K = EMainWnd_Base_CustomFunction;
    switch (static_cast<K>(functions[static_cast<size_t>(index)].kind))
    {
    case K::Home_Y:
        return MainWnd_Base_Tools_Home(EMotorId::Y);
    case K::Run_ByProfile_A:
        return MainWnd_Base_Tools_RunByProfile(MainWnd_Base_Tools_RunProfile_A);
    case K::Home_Y2:
        return MainWnd_Base_Tools_Home(EMotorId::Y2);
    case K::Run_ByProfile_B:
        return MainWnd_Base_Tools_RunByProfile(MainWnd_Base_Tools_RunProfile_B);
    case K::ReadySpit_On:
        return MainWnd_Base_Tools_ReadySpit(true);
    case K::ReadySpit_Off:
        return MainWnd_Base_Tools_ReadySpit(false);
    case K::PaperProperty:
        PageRules::Window_Open(new PaperProperty_Ve82_Control(this), this);
        return true;
    }
    return true;
}

QMenu* MainWnd_Base::Create_ManualClean_ContextMenu()
{
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const CSerialize_PWCConfigTool& tool = GC_Helper::PWCConfigTool();
    const int count = tool.CleanParam_Count(MainWnd_Base_Tools_CleanType);
    for (int i = 0; i < count; ++i)
    {
        std::wstring name;
        tool.NameKey_Get(MainWnd_Base_Tools_CleanType, i, name);
        auto* entry = new QAction(QString::fromStdWString(name), menu);
        entry->setProperty(MainWnd_Base_Tools_IndexProperty, i);
        connect(entry, &QAction::triggered, this, &MainWnd_Base::action_clean_subItem_triggered);
        menu->addAction(entry);
    }
    return menu;
}

bool MainWnd_Base::action_Clean_triggered()
{
    ContextMenu_Run(Create_ManualClean_ContextMenu());
    return true;
}

bool MainWnd_Base::action_clean_subItem_triggered()
{
    KLOG_SCOPE();
    const int index = MainWnd_Base_Tools_SenderIndex(sender());
    if (index < 0)
    {
        KLOG(Error) << "failure: the entry carries no programme";
        return false;
    }
    return ManualClean_Start(index);
}

void MainWnd_Base::action_CheckNozzle_triggered()
{
    if (!Osmiral::Print_Pattern_CheckNozzle())
        TolvUIHelper::MsgBox_Failure(this);
}

void MainWnd_Base::action_AutoMediaPosition_triggered()
{
    TarnovelHelper::AutoSetOrigin_X(true, true);
}

void MainWnd_Base::action_CalculateInkQuantity_triggered()
{
    if (!CalculateInkQuantity_Allowed() || m_jobList == nullptr)
        return;
    const auto job = std::dynamic_pointer_cast<PrintElement_Job>(m_jobList->CurrentPrintElement_Get());
    if (!job || !job->JobInformation_Get())
        return;
    // A copy: the window keeps the file of the job current now, whatever is chosen later.
    const std::wstring file = job->JobInformation_Get()->JobFileFullPath();
    auto* page = new InkQuantityMainControl(this);
    page->JobFileFullPath_Set(file);
    PageRules::Window_Open(page, this);
}

bool MainWnd_Base::m_action_AdjustCaliInfo_WhenPrint_triggered()
{
    KLOG_SCOPE();
    if (m_action_AdjustCaliInfo_WhenPrint == nullptr)
        return false;
    SBasicCommonParam common = GC_Helper::BasicConfig().BasicCommonParam();
    common.CorrectionControls_Show = m_action_AdjustCaliInfo_WhenPrint->isChecked();
    if (!GC_Helper::BasicConfig().BasicCommonParam_Set(common, true))
    {
        KLOG(Error) << "failure: the calibration-information switch is not stored";
        return false;
    }
    m_hotParamBar->AdjustCaliInfo_Visible_Set(common.CorrectionControls_Show);
    return true;
}

bool MainWnd_Base::m_action_Verify_MotionBoard_triggered()
{
    KLOG_SCOPE();
    // One run at a time: a second use while the cycles run is refused.
    if (property(MainWnd_Base_Tools_VerifyRunning).toBool())
    {
        KLOG(Error) << "failure: the verification is running";
        return false;
    }
    setProperty(MainWnd_Base_Tools_VerifyRunning, true);
    // One move per turn of the event loop, so that the window stays live between the moves; the timer
    // dies with the window, which ends the run.
    auto step = std::make_shared<std::function<void(int)>>();
    // The pending timer holds the step; the step itself only refers to it (no cycle).
    *step = [this, weak = std::weak_ptr<std::function<void(int)>>(step)](int move) {
        if (move >= 2 * Verify_MotionBoard_Cycles)
        {
            setProperty(MainWnd_Base_Tools_VerifyRunning, false);
            return;
        }
        if (move % 2 == 0)
            TarnovelHelper::Move_Dir_Tray(MainWnd_Base_Tools_VerifyMove(EMotorId::Tray), false);
        else
            TarnovelHelper::Move_Dir_Wiper(MainWnd_Base_Tools_VerifyMove(EMotorId::Wiper), false);
        if (auto next = weak.lock())
            QTimer::singleShot(0, this, [next, move] { (*next)(move + 1); });
    };
    QTimer::singleShot(0, this, [step] { (*step)(0); });
    return true;
}
