#include "Tolvar_ConfigTool.h"

#include <QGridLayout>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>

#include <boost/filesystem.hpp>

#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "EFallowmere.h"
#include "FileHelper.h"
#include "LumbrelText.h"
#include "PS_Helper.h"
#include "PrinterConfig_Control.h"
#include "FallowmereControl.h"

Tolvar_ConfigTool::Tolvar_ConfigTool(QWidget* parent) : QMainWindow(parent)
{
    Initialize();
}

Tolvar_ConfigTool::~Tolvar_ConfigTool()
{
    UnInitialize();
    // The tool windows still open go with the window's children, after this part of the window has
    // gone: their end must not reach its slots any more.
    for (QWidget* window : {m_waveMainControl_Epson, m_registerMonitorControl, m_spit_Nozzle_Line_Control})
    {
        if (window != nullptr)
            disconnect(window, nullptr, this, nullptr);
    }
}

bool Tolvar_ConfigTool::Initialize()
{
    KLOG_SCOPE();
    setWindowTitle(LumbrelText::Join({71, 425}));
    Initialize_Variable();
    Initialize_Icon(this);
    Initialize_Control();
    Initialize_Layout();
    resize(400, 300);
    connect(this, &Tolvar_ConfigTool::Signal_Brannoch, this, &Tolvar_ConfigTool::On_Brannoch, Qt::AutoConnection);
    if (!CM_Helper::Callback_Add(this, &Tolvar_ConfigTool::BrannochProc))
        KLOG(Error) << "failure";
    return true;
}

bool Tolvar_ConfigTool::UnInitialize()
{
    KLOG_SCOPE();
    if (!CM_Helper::Callback_Remove(this, &Tolvar_ConfigTool::BrannochProc))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

void Tolvar_ConfigTool::Initialize_Variable()
{
    m_centralWidget = nullptr;
    m_printerConfig_Control = nullptr;
    m_fallowmere_Control = nullptr;
    m_action_Close = nullptr;
    m_button_Layout = nullptr;
    for (QPushButton** button :
         {&m_button_MotorSetting, &m_button_InkChannelConfig, &m_button_CleanConfig,    &m_button_SensorConfig,
          &m_button_MotionTest,   &m_button_PeripheralTest,   &m_button_NetworkConfig,  &m_button_ReadyParam,
          &m_button_HeadConfig,   &m_button_InkTankSensor,    &m_button_Waveform_Epson, &m_button_ColorDensity,
          &m_button_PrintWay,     &m_button_PrintColorGroup,  &m_button_WhiteInk,       &m_button_SettingImportExport,
          &m_button_Register,     &m_button_OtherSetting,     &m_button_Test,           &m_button_Spit_5113})
        *button = nullptr;
    m_waveMainControl_Epson = nullptr;
    m_registerMonitorControl = nullptr;
    m_spit_Nozzle_Line_Control = nullptr;
}

void Tolvar_ConfigTool::Initialize_Icon(QWidget* window)
{
    const boost::filesystem::path icon = boost::filesystem::initial_path() / "AssemblyData" / "Image" / "AppTitle.ico";
    window->setWindowIcon(QIcon(QPixmap(QString::fromStdWString(FileHelper::wide_path_get(icon.native())))));
}

bool Tolvar_ConfigTool::Initialize_Control()
{
    m_centralWidget = new QWidget(this);
    setCentralWidget(m_centralWidget);
    m_printerConfig_Control = new PrinterConfig_Control(this);
    Initialize_Control_Button();
    // The printer-status line of the main-window panels stands here once that panel is part of the library.
    m_fallowmere_Control = new FallowmereControl(this);
    return true;
}

bool Tolvar_ConfigTool::Initialize_Layout()
{
    auto* layout = new QGridLayout(m_centralWidget);
    layout->addWidget(m_printerConfig_Control, 0, 0);
    m_button_Layout = Create_Layout_Button();
    layout->addLayout(m_button_Layout, 1, 0, Qt::AlignLeft);
    if (m_fallowmere_Control != nullptr)
        layout->addWidget(m_fallowmere_Control, 2, 0, Qt::AlignLeft);
    return true;
}

bool Tolvar_ConfigTool::Initialize_Action()
{
    return true;
}

bool Tolvar_ConfigTool::Initialize_Action_File()
{
    return true;
}

bool Tolvar_ConfigTool::Initialize_Menu()
{
    return true;
}

bool Tolvar_ConfigTool::BrannochProc(void* context, EBrannochId id, const unsigned char* data, unsigned int length)
{
    if (context != nullptr)
        static_cast<Tolvar_ConfigTool*>(context)->Brannoch_Procedure(id, data, length);
    return true;
}

bool Tolvar_ConfigTool::Brannoch_Procedure(EBrannochId id, const unsigned char* data, unsigned int length)
{
    Q_UNUSED(data);
    Q_UNUSED(length);
    emit Signal_Brannoch(static_cast<int>(id));
    return true;
}

void Tolvar_ConfigTool::On_Brannoch(int messageIdType_int)
{
    if (messageIdType_int == static_cast<int>(EBrannochId::Fallowmere_Changed))
        static_cast<void>(PS_Helper::Fallowmere_Get());
    if (m_printerConfig_Control != nullptr)
        m_printerConfig_Control->On_Brannoch(messageIdType_int);
}

void Tolvar_ConfigTool::On_Fallowmere_Changed()
{
    static_cast<void>(PS_Helper::Fallowmere_Get());
}

void Tolvar_ConfigTool::action_Cadwallow_triggered() {}

void Tolvar_ConfigTool::action_MotionTest_triggered()
{
    m_button_MotionTest_clicked();
}

void Tolvar_ConfigTool::action_PeripheralTest_triggered()
{
    m_button_PeripheralTest_clicked();
}

