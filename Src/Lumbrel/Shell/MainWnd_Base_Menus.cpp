// The commands of the main windows' menus and tool bar: their actions, the enabling by printer status
// and by the menus' refresh, and the pages they open as tool windows centred on the window.
#include <QAction>
#include "About_Control.h"
#include "InkTrayPositionControl.h"
#include "PageRules.h"
#include "Waveform2Mif_Epson.h"
#include <QMenu>

#include "CCustomBoostLog.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_PWCConfigTool.h"
#include "CSerialize_SensorConfig.h"
#include "ConfigTypeEdit_Control.h"
#include "EFallowmere.h"
#include "ESensorTriggerType.h"
#include "FWUpdate_Control.h"
#include "GC_Helper.h"
#include "HeadProtectConfigControl.h"
#include "KeyBoardTestControl.h"
#include "LumbrelText.h"
#include "MainWnd_Base_Commands.h"
#include "MotorVerify_Control.h"
#include "PS_Helper.h"
#include "PeripheralVerify_Control.h"
#include "Preference_Control.h"
#include "PrintAreaStatisticsControl.h"
#include "PrintJobHistory_Control.h"
#include "RegisterMonitor_Control.h"
#include "SpitStatusControl.h"
#include "TolvUIHelper.h"
#include "Tolvar_ConfigTool.h"
#include "Tolvar_EEprom.h"
#include "Tolvar_FWFileConvert.h"

namespace
{
// The register page and the panel-key test page open at this size.
const QSize MainWnd_Base_Menus_LargePage{800, 600};

void MainWnd_Base_Menus_Enable(QAction* action, bool enabled)
{
    if (action != nullptr)
        action->setEnabled(enabled);
}
} // namespace

void MainWnd_Base::Initialize_Action_Commands()
{
    Initialize_Action_File();
    Initialize_Action_Tool();
    Initialize_Action_Option();
    Initialize_Action_Debug();
    Initialize_Action_Help();
    Initialize_Action_Test();
}

bool MainWnd_Base::Initialize_Action_File()
{
    action_Exit = Command_Make("action_Exit", LumbrelText::Text(142), nullptr, &QWidget::close);
    Initialize_Action_File_CheckNozzle();
    if (GC_Helper::SensorConfig().AutoMediaPositionParam_Get().sensorType != ESensorTriggerType::None)
        Initialize_Action_File_AutoMediaPosition();
    Initialize_Action_File_Clean();
    Initialize_Action_CustomFunction();
    action_CalculateInkQuantity = Command_Make("action_CalculateInkQuantity", LumbrelText::Join({48, 206}), nullptr,
                                               &MainWnd_Base::action_CalculateInkQuantity_triggered);
    m_action_mergeRipFile = Command_Make("m_action_mergeRipFile", LumbrelText::Join({153, 255}), nullptr,
                                         &MainWnd_Base::m_action_mergeRipFile_triggered);
    return true;
}

void MainWnd_Base::Initialize_Action_File_CheckNozzle()
{
    action_CheckNozzle =
        Command_Make("action_CheckNozzle", LumbrelText::Join({54, 284}), "AssemblyData/Image/Toolbar_CheckNozzle.png",
                     &MainWnd_Base::action_CheckNozzle_triggered);
}

void MainWnd_Base::Initialize_Action_File_AutoMediaPosition()
{
    action_AutoMediaPosition = Command_Make("action_AutoMediaPosition", LumbrelText::Join({27, 377, 251, 318}),
                                            "AssemblyData/Image/Toolbar_AutoMediaPosition.png",
                                            &MainWnd_Base::action_AutoMediaPosition_triggered);
}

void MainWnd_Base::Initialize_Action_File_Clean()
{
    // The cleaning editor's common record decides whether manual cleaning is offered.
    if (!GC_Helper::PWCConfigTool().PwcConfigToolCommon_Get().flag)
        return;
    action_Clean = Command_Make("action_Clean", LumbrelText::Text(57), "AssemblyData/Image/Toolbar_Clean.png",
                                &MainWnd_Base::action_Clean_triggered);
}

bool MainWnd_Base::Initialize_Action_CustomFunction()
{
    if (GC_Helper::DPOption().CustomFunctionInfo_list().empty())
        return true;
    m_action_CustomFunction =
        Command_Make("m_action_CustomFunction", LumbrelText::Text(85), "AssemblyData/Image/Toolbar_CustomFunction.png",
                     &MainWnd_Base::m_action_CustomFunction_triggered);
    return true;
}

bool MainWnd_Base::Initialize_Action_Tool()
{
    Initialize_Action_Tool_Cadwallow();
    Initialize_Action_Tool_MotionTest();
    Initialize_Action_Tool_PeripheralTest();
    Initialize_Action_Tool_AdjustCaliInfo_WhenPrint();
    Initialize_Action_Tool_MeasureHeight_Style_1();
    Initialize_Action_Tool_InkTray_Position();
    Initialize_Action_Tool_SpitStatus();
    Initialize_Action_Tool_HeadProtectSetting();
    return true;
}

void MainWnd_Base::Initialize_Action_Tool_Cadwallow()
{
    action_Cadwallow = Command_Make("action_Cadwallow", LumbrelText::Join({454, 41}), nullptr,
                                    &MainWnd_Base::action_Cadwallow_triggered);
}

void MainWnd_Base::Initialize_Action_Tool_MotionTest()
{
    action_MotionTest = Command_Make("action_MotionTest", LumbrelText::Join({268, 418}), nullptr,
                                     &MainWnd_Base::action_MotionTest_triggered);
}

void MainWnd_Base::Initialize_Action_Tool_PeripheralTest()
{
    action_PeripheralTest = Command_Make("action_PeripheralTest", LumbrelText::Join({312, 418}), nullptr,
                                         &MainWnd_Base::action_PeripheralTest_triggered);
}

void MainWnd_Base::Initialize_Action_Tool_AdjustCaliInfo_WhenPrint()
{
    const QString text =
        LumbrelText::Join({12, 49, 198}) + QStringLiteral("(") + LumbrelText::Text(339) + QStringLiteral(")");
    m_action_AdjustCaliInfo_WhenPrint = Command_Make("m_action_AdjustCaliInfo_WhenPrint", text, nullptr,
                                                     &MainWnd_Base::m_action_AdjustCaliInfo_WhenPrint_triggered);
    m_action_AdjustCaliInfo_WhenPrint->setCheckable(true);
}

void MainWnd_Base::Initialize_Action_Tool_InkTray_Position()
{
    action_InkTray_Position = Command_Make("action_InkTray_Position", LumbrelText::Join({209, 318}), nullptr,
                                           &MainWnd_Base::action_InkTray_Position_triggered);
}

bool MainWnd_Base::Initialize_Action_Tool_SpitStatus()
{
    m_action_SpitStaus = Command_Make("m_action_SpitStaus", LumbrelText::Join({395, 404}), nullptr,
                                      &MainWnd_Base::m_action_SpitStaus_triggered);
    return true;
}

void MainWnd_Base::Initialize_Action_Tool_HeadProtectSetting()
{
    // Named as the page's own switch, so that the entry reads as what it opens.
    action_HeadProtectSetting = Command_Make("action_HeadProtectSetting", LumbrelText::Join({179, 266}), nullptr,
                                             &MainWnd_Base::action_HeadProtectSetting_triggered);
}

void MainWnd_Base::Initialize_Action_Option()
{
    m_action_Setting_File_2_Current = Command_Make("m_action_Setting_File_2_Current", LumbrelText::Join({381, 194}),
                                                   nullptr, &MainWnd_Base::m_action_Setting_File_2_Current_triggered);
    m_action_Setting_Current_2_File = Command_Make("m_action_Setting_Current_2_File", LumbrelText::Join({381, 145}),
                                                   nullptr, &MainWnd_Base::m_action_Setting_Current_2_File_triggered);
    action_Preference =
        Command_Make("action_Preference", LumbrelText::Text(324), nullptr, &MainWnd_Base::action_Preference_triggered);
}

bool MainWnd_Base::Initialize_Action_Help()
{
    action_About = Command_Make("action_About", LumbrelText::Text(3), nullptr, &MainWnd_Base::action_About_triggered);
    m_action_PrintAreaStatisic = Command_Make("m_action_PrintAreaStatisic", LumbrelText::Text(330), nullptr,
                                              &MainWnd_Base::m_action_PrintAreaStatisic_triggered);
    m_action_PrintHistory = Command_Make("m_action_PrintHistory", LumbrelText::Join({329, 186}), nullptr,
                                         &MainWnd_Base::m_action_PrintHistory_triggered);
    return true;
}

void MainWnd_Base::Commands_Fallowmere_Apply(EFallowmere status)
{
    using S = EFallowmere;
    MainWnd_Base_Menus_Enable(action_CheckNozzle, status == S::Ready);
    MainWnd_Base_Menus_Enable(action_AutoMediaPosition, status == S::Ready);
    MainWnd_Base_Menus_Enable(action_Clean, status == S::Ready || status == S::Printing_Pause);
    MainWnd_Base_Menus_Enable(m_action_CustomFunction, status == S::Ready);
}

void MainWnd_Base::m_menu_tools_aboutToShow()
{
    const bool online = PS_Helper::Fallowmere_Get() != EFallowmere::Offline;
    MainWnd_Base_Menus_Enable(action_MotionTest, online);
    MainWnd_Base_Menus_Enable(action_PeripheralTest, online);
    MainWnd_Base_Menus_Enable(action_Cadwallow, online);
    if (m_action_AdjustCaliInfo_WhenPrint != nullptr)
        m_action_AdjustCaliInfo_WhenPrint->setChecked(
            GC_Helper::BasicConfig().BasicCommonParam().CorrectionControls_Show);
}

void MainWnd_Base::m_menu_help_aboutToShow()
{
    MainWnd_Base_Menus_Enable(action_About, PS_Helper::Fallowmere_Get() != EFallowmere::Offline);
}

void MainWnd_Base::action_MotionTest_triggered()
{
    PageRules::Window_Open(new MotorVerify_Control(this), this);
}

void MainWnd_Base::action_PeripheralTest_triggered()
{
    PageRules::Window_Open(new PeripheralVerify_Control(this), this);
}

void MainWnd_Base::action_Cadwallow_triggered()
{
    PageRules::Window_Open(new FWUpdate_Control(this), this);
}

void MainWnd_Base::action_InkTray_Position_triggered()
{
    PageRules::Window_Open(new InkTrayPositionControl(this), this);
}

bool MainWnd_Base::m_action_SpitStaus_triggered()
{
    PageRules::Window_Open(new SpitStatusControl(this), this);
    return true;
}

void MainWnd_Base::action_HeadProtectSetting_triggered()
{
    PageRules::Window_Open(new HeadProtectConfigControl(this), this);
}

void MainWnd_Base::action_Preference_triggered()
{
    // Made before the page, the guard goes before it when the window itself goes: no box then.
    auto* guard = new QObject(this);
    auto* page = new Preference_Control(this);
    // Whatever the page changed takes effect at the next start; the operator is told once it closes.
    // A page that goes with the window's own end tells nobody: its box would hold that end.
    connect(
        page, &QObject::destroyed, guard,
        [this, guard] {
            guard->deleteLater();
            if (isVisible() && !Close_Accepted())
                TolvUIHelper::MsgBox_RestartApplication(this);
        },
        Qt::DirectConnection);
    PageRules::Window_Open(page, this);
}

void MainWnd_Base::action_About_triggered()
{
    PageRules::Window_Open(new About_Control(this), this);
}

void MainWnd_Base::m_action_PrintAreaStatisic_triggered()
{
    PageRules::Window_Open(new PrintAreaStatisticsControl(this), this);
}

void MainWnd_Base::m_action_PrintHistory_triggered()
{
    PageRules::Window_Open(new PrintJobHistory_Control(this), this);
}

void MainWnd_Base::m_action_ConfigTool_triggered()
{
    PageRules::Window_Open(new Tolvar_ConfigTool(this), this, PageRules::EModality::Modeless);
}

void MainWnd_Base::m_action_Register_triggered()
{
    PageRules::Window_Open(new RegisterMonitor_Control(this), this, PageRules::EModality::Modal, MainWnd_Base_Menus_LargePage);
}

void MainWnd_Base::m_action_FWFileConvert_triggered()
{
    PageRules::Window_Open(new Tolvar_FWFileConvert(this), this);
}

void MainWnd_Base::m_action_Waveform2Mif_Epson_triggered()
{
    PageRules::Window_Open(new Waveform2Mif_Epson(this), this);
}

void MainWnd_Base::m_action_EEpromTool_triggered()
{
    PageRules::Window_Open(new Tolvar_EEprom(this), this);
}

void MainWnd_Base::m_action_Verify_KeyBoard_triggered()
{
    PageRules::Window_Open(new KeyBoardTestControl(this), this, PageRules::EModality::Modal, MainWnd_Base_Menus_LargePage);
}
