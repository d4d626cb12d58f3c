// The full main window's menu bar and tool bar, and the commands only it has: the media-height
// measurement, the mask clean-up, its "Test_1", its manual-clean start and its developer file paths.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include <boost/filesystem/operations.hpp>

#include <initializer_list>

#include "CCustomBoostLog.h"
#include "CPrintParamGlobal.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_GeneralConfig.h"
#include "EFallowmere.h"
#include "FileHelper.h"
#include "FolderJobInfo.h"
#include "GC_Helper.h"
#include "Info_Toolbar.h"
#include "LumbrelText.h"
#include "MainWnd_Base_Commands.h"
#include "MainWnd_HotParamBar.h"
#include "MeasureHeightControl.h"
#include "Osmiral.h"
#include "PS_Helper.h"
#include "PWCParam_Base.h"
#include "PrintElementManager.h"
#include "PrintJobListControl.h"
#include "PrintQueueManager_Base.h"
#include "QToolBar_Custom.h"
#include "Tessaline.h"
#include "TolvUIHelper.h"
#include "Tolvar_MainApp.h"

namespace
{
constexpr const wchar_t* Tolvar_MainApp_Test1_Folder = L"y:/temp/";

// Adds the actions in order, skipping the ones not made; a null entry stands for a separator.
void Tolvar_MainApp_Menu_Fill(QMenu* menu, std::initializer_list<QAction*> entries,
                              std::initializer_list<int> separatorsAfter)
{
    int index = 0;
    for (QAction* action : entries)
    {
        if (action != nullptr)
            menu->addAction(action);
        for (const int after : separatorsAfter)
            if (after == index)
                menu->addSeparator();
        ++index;
    }
}

QMenu* Tolvar_MainApp_Menu_Make(QMainWindow* window, const char* name, const QString& title)
{
    auto* menu = new QMenu(title, window);
    menu->setObjectName(QString::fromLatin1(name));
    window->menuBar()->addMenu(menu);
    return menu;
}
} // namespace

void Tolvar_MainApp::Initialize_Menus()
{
    Initialize_ToolBar();
    Initialize_Menu_File();
    Initialize_Menu_Tool();
    Initialize_Menu_Option();
    Initialize_Menu_Help();
    Initialize_Menu_Debug();
    Initialize_Menu_Test();
}

void Tolvar_MainApp::Initialize_ToolBar()
{
    m_toolBar = new QToolBar_Custom(this);
    addToolBar(m_toolBar);
    const int side = GC_Helper::GeneralConfig().uiToolBar().iconSize;
    m_toolBar->setIconSize(QSize(side, side));
    for (QAction* action : {action_AddJob, action_RemoveCurrentJob, action_CheckNozzle, action_Cancel, action_PrintJob,
                            action_Pause, action_Resume})
        if (action != nullptr)
            m_toolBar->addAction(action);
    // The jog buttons are widgets, the origin commands actions, axis by axis.
    const auto addButton = [this](QToolButton* button) {
        if (button != nullptr)
            m_toolBar->addWidget(button);
    };
    const auto addAction = [this](QAction* action) {
        if (action != nullptr)
            m_toolBar->addAction(action);
    };
    addButton(m_button_Move_X_Left);
    addButton(m_button_Move_X_Right);
    addAction(action_GotoOrigin_X);
    addAction(action_SetAsOrigin_X);
    addButton(m_button_Move_Y_Up);
    addButton(m_button_Move_Y_Down);
    addAction(action_GotoOrigin_Y);
    addButton(m_button_Move_Z_Up);
    addButton(m_button_Move_Z_Down);
    addAction(action_GotoOrigin_Z);
    addButton(m_button_Move_Y2_Up);
    addButton(m_button_Move_Y2_Down);
    addAction(action_AutoMediaPosition);
    addAction(action_Clean);
    addAction(m_action_CustomFunction);
}

void Tolvar_MainApp::Initialize_Menu_File()
{
    m_menu_file = Tolvar_MainApp_Menu_Make(this, "m_menu_file", LumbrelText::Text(153));
    Tolvar_MainApp_Menu_Fill(m_menu_file,
                             {action_AddJob, action_RemoveCurrentJob, m_action_Add_JobQueue,
                              action_CalculateInkQuantity, m_action_mergeRipFile, action_PrintJob, action_Cancel,
                              action_Exit},
                             {2, 4, 6});
    connect(m_menu_file, &QMenu::aboutToShow, this, &Tolvar_MainApp::m_menu_file_aboutToShow);
}

void Tolvar_MainApp::Initialize_Menu_Tool()
{
    m_menu_tools = Tolvar_MainApp_Menu_Make(this, "m_menu_tools", LumbrelText::Text(425));
    Tolvar_MainApp_Menu_Fill(m_menu_tools,
                             {action_MotionTest, action_PeripheralTest, m_action_AdjustCaliInfo_WhenPrint,
                              action_Cadwallow, action_MeasureHeight_Style_1},
                             {2, 4});
    QMenu* faq = m_menu_tools->addMenu(QStringLiteral("FAQ"));
    faq->setObjectName(QStringLiteral("m_menu_faq"));
    Tolvar_MainApp_Menu_Fill(faq, {action_InkTray_Position, m_action_SpitStaus, action_HeadProtectSetting}, {});
    connect(m_menu_tools, &QMenu::aboutToShow, this, &MainWnd_Base::m_menu_tools_aboutToShow);
}

void Tolvar_MainApp::Initialize_Menu_Option()
{
    m_menu_option = Tolvar_MainApp_Menu_Make(this, "m_menu_option", LumbrelText::Text(291));
    Tolvar_MainApp_Menu_Fill(
        m_menu_option, {m_action_Setting_File_2_Current, m_action_Setting_Current_2_File, action_Preference}, {1});
}

void Tolvar_MainApp::Initialize_Menu_Help()
{
    m_menu_help = Tolvar_MainApp_Menu_Make(this, "m_menu_help", LumbrelText::Text(181));
    Tolvar_MainApp_Menu_Fill(m_menu_help, {action_About, m_action_PrintAreaStatisic, m_action_PrintHistory}, {});
    connect(m_menu_help, &QMenu::aboutToShow, this, &MainWnd_Base::m_menu_help_aboutToShow);
}

void Tolvar_MainApp::Initialize_Menu_Debug()
{
    m_menu_Debug = Tolvar_MainApp_Menu_Make(this, "m_menu_Debug", LumbrelText::Text(92));
    m_menu_Debug->menuAction()->setVisible(GC_Helper::DPConfig().CommonData_2().IsDebugMode);
    Tolvar_MainApp_Menu_Fill(m_menu_Debug,
                             {m_action_ConfigTool, m_action_Register, m_action_Debug_Test_1, m_action_MapId}, {});
}

bool Tolvar_MainApp::Initialize_Menu_Test()
{
    if (!GC_Helper::Is_Emulate_Debug())
        return true;
    m_action_MaskData_Clear = Command_Make("m_action_MaskData_Clear", QStringLiteral("MaskData_Clear"), nullptr,
                                           &Tolvar_MainApp::m_action_MaskData_Clear_triggered);
    m_menu_Test = menuBar()->addMenu(QStringLiteral("Test"));
    m_menu_Test->setObjectName(QStringLiteral("m_menu_Test"));
    Tolvar_MainApp_Menu_Fill(m_menu_Test,
                             {m_action_Test_1, m_action_Test_2, action_Marrowby_TestFunc, m_action_ConfigTool,
                              m_action_FWFileConvert, m_action_Waveform2Mif_Epson, m_action_EEpromTool,
                              m_action_CopyConfigFile, m_action_DeleteUTF8Flag, m_action_Verify_KeyBoard,
                              m_action_Verify_MotionBoard, m_action_ConfigFileVersion, m_action_Register,
                              m_action_Debug_Test_1, m_action_generateRipFile, m_action_MaskData_Clear},
                             {2});
    return true;
}

void Tolvar_MainApp::m_menu_file_aboutToShow()
{
    if (m_action_Add_JobQueue != nullptr)
    {
        PrintQueueManager_Base* queue = QueueManager_Get();
        m_action_Add_JobQueue->setEnabled(PS_Helper::Fallowmere_Get() == EFallowmere::Ready &&
                                          !Osmiral::PrintElementManager_get().PrintElement_list().empty() &&
                                          (queue == nullptr || !queue->PrintElement_Exist(0)));
    }
    if (action_CalculateInkQuantity != nullptr)
        action_CalculateInkQuantity->setEnabled(m_jobList != nullptr &&
                                                m_jobList->CurrentPrintElement_Get() != nullptr);
}

void Tolvar_MainApp::Initialize_Action_Tool_MeasureHeight_Style_1()
{
    KLOG_SCOPE();
    std::wstring path;
    if (!TolvUIHelper::FileFullPath_MeasureHeight_Style_1_Get(path))
    {
        KLOG(Error) << "failure: no measure-height settings path";
        return;
    }
    boost::system::error_code error;
    if (!boost::filesystem::exists(boost::filesystem::path(FileHelper::native_path_get(path)), error) || error)
        return;
    if (!GC_Helper::AxisParam().AxisCommon_z().zEnable)
        return;
    action_MeasureHeight_Style_1 = Command_Make("action_MeasureHeight_Style_1", LumbrelText::Join({249, 182}), nullptr,
                                                &Tolvar_MainApp::action_MeasureHeight_Style_1_triggered);
}

void Tolvar_MainApp::action_MeasureHeight_Style_1_triggered()
{
    MeasureHeightControl_Popup(false);
}

bool Tolvar_MainApp::MeasureHeightControl_Popup(bool acceptVisible)
{
    MeasureHeightControl dialog(this);
    // The dialog's own switch for the button that ends it as accepted (hidden from the Tool menu).
    dialog.AcceptButton_Visible_Set(acceptVisible);
    // Every Z origin the dialog reports goes straight to the hot-parameter bar.
    connect(&dialog, &MeasureHeightControl::ZOrigin_pulse_Changed, m_hotParamBar,
            &MainWnd_HotParamBar::Origin_Z_pulse_Set);
    return dialog.exec() == QDialog::Accepted;
}

bool Tolvar_MainApp::m_action_MaskData_Clear_triggered()
{
    KLOG_SCOPE();
    if (!Tessaline::PrintParam().MaskDataStorage().MaskData_Clear())
    {
        KLOG(Error) << "failure: the masks are not cleared";
        return false;
    }
    return true;
}

bool Tolvar_MainApp::ManualClean_Start(int index)
{
    KLOG_SCOPE();
    if (!Info_Toolbar::Clean_Exec(EPwcCleanType::Operator_2, index))
    {
        KLOG(Error) << "failure: the clean programme " << index << " does not start";
        return false;
    }
    return true;
}

bool Tolvar_MainApp::Test_1_Run()
{
    KLOG_SCOPE();
    FolderJobInfo folder;
    if (!folder.Initialize(Tolvar_MainApp_Test1_Folder))
    {
        KLOG(Error) << "failure: the folder is not read";
        return false;
    }
    SPreview_JobInfo info;
    for (int i = 0; i < folder.JobInfo_Count(); ++i)
        folder.JobInfo_Get(i, info);
    return true;
}

MainWnd_Base::SConfigFileTools Tolvar_MainApp::ConfigFileTools_Get() const
{
    return {"Y:/Tolvar_ConfigFile/PreviewFilePath.xml", "e:/SRC/Repository/Tolvarwick/AssemblyData/Variable/",
            "e:\\SRC\\Repository\\Tolvarwick\\AssemblyData\\Variable\\"};
}
