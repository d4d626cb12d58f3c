// The configuration tool's page buttons: which exist, their grid, and the pages they open.
#include "Tolvar_ConfigTool.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QPushButton>

#include <boost/filesystem.hpp>

#include "CCustomBoostLog.h"
#include "ColorDensity_Control.h"
#include "EFallowmere.h"
#include "GC_Helper.h"
#include "GeneralSensorConfig_Control.h"
#include "HeadPlugConfigControl.h"
#include "InkChannelConfig_Control.h"
#include "InkSensorConfigControl.h"
#include "LumbrelText.h"
#include "MotorSettingControl.h"
#include "MotorVerify_Control.h"
#include "NetworkConfig_Control.h"
#include "OtherSettingControl.h"
#include "PageRules.h"
#include "PeripheralVerify_Control.h"
#include "PrintColorGroup_Control.h"
#include "PrintWayListConfig_Control.h"
#include "PS_Helper.h"
#include "PWCConfigTool_Control.h"
#include "ReadyParam_Control.h"
#include "RegisterMonitor_Control.h"
#include "Serialize_HeadDataChannel.h"
#include "Serialize_InkChannel.h"
#include "SettingImportExport_Control.h"
#include "Spit_Nozzle_Line_Control.h"
#include "StaticHelper_QT.h"
#include "TestControl.h"
#include "TolvUIHelper.h"
#include "Tolvar_Waveform_Control.h"
#include "WhiteInk_Stir.h"
#include "WhiteInkAssistControl.h"

namespace
{
// A page that reads its settings in Initialize: shown when that went, else dropped and the refusal told.
template <class TPage>
void Tolvar_ConfigTool_InitializedPage_Show(TPage* page, QWidget* tool)
{
    // The settings are read before anything is shown, so a page that could not read them never
    // appears. A refused page was not handed to Window_Open, so it is deleted here; left alone, it
    // would stay a child of the tool until the tool goes. The box takes the tool as its parent
    // because the page is already gone.
    if (!page->Initialize())
    {
        delete page;
        TolvUIHelper::MsgBox_Failure(tool);
        return;
    }
    PageRules::Window_Open(page, tool);
}
} // namespace

// Relative to the start folder, which Initialize_Control_Button_Test puts in front. Only the
// file's existence counts; its content is not read.
const char* Tolvar_ConfigTool::DebugFlagFile_Name()
{
    return "AssemblyData/Debug/TestButton.flag";
}

// The tool is the button's Qt parent and deletes it. Qt drops a slot's return value on a click, so
// the bool of the page slots is seen only by a direct caller.
QPushButton* Tolvar_ConfigTool::Button_Make(const QString& text, bool (Tolvar_ConfigTool::*slot)())
{
    auto* button = new QPushButton(text, this);
    connect(button, &QPushButton::clicked, this, slot);
    return button;
}

// Has to run before Create_Layout_Button, which lays out the pointers set here. The Test button is
// optional and has no say in the result.
bool Tolvar_ConfigTool::Initialize_Control_Button()
{
    KLOG_SCOPE();
    m_button_MotorSetting = Button_Make(LumbrelText::Join({267, 381}), &Tolvar_ConfigTool::button_MotorSetting_clicked);
    m_button_CleanConfig = Button_Make(LumbrelText::Join({57, 71}), &Tolvar_ConfigTool::m_button_CleanConfig_clicked);
    m_button_SensorConfig =
        Button_Make(LumbrelText::Join({375, 71}), &Tolvar_ConfigTool::m_button_SensorConfig_clicked);
    m_button_MotionTest = Button_Make(LumbrelText::Join({268, 418}), &Tolvar_ConfigTool::m_button_MotionTest_clicked);
    m_button_PeripheralTest =
        Button_Make(LumbrelText::Join({312, 418}), &Tolvar_ConfigTool::m_button_PeripheralTest_clicked);
    m_button_NetworkConfig =
        Button_Make(LumbrelText::Join({277, 71}), &Tolvar_ConfigTool::button_NetworkConfig_clicked);
    m_button_ReadyParam = Button_Make(LumbrelText::Join({350, 301}), &Tolvar_ConfigTool::m_button_ReadyParam_clicked);
    m_button_InkTankSensor =
        Button_Make(LumbrelText::Join({208, 375}), &Tolvar_ConfigTool::button_InkTankSensor_clicked);
    m_button_Waveform_Epson = Button_Make(LumbrelText::Text(468), &Tolvar_ConfigTool::m_button_Waveform_Epson_clicked);
    m_button_ColorDensity =
        Button_Make(LumbrelText::Join({64, 100}), &Tolvar_ConfigTool::m_button_ColorDensity_clicked);
    m_button_PrintWay = Button_Make(LumbrelText::Join({329, 265}), &Tolvar_ConfigTool::m_button_PrintWay_clicked);
    m_button_PrintColorGroup =
        Button_Make(LumbrelText::Join({329, 64, 176}), &Tolvar_ConfigTool::m_button_PrintColorGroup_clicked);
    m_button_Register = Button_Make(LumbrelText::Text(354), &Tolvar_ConfigTool::m_button_Register_clicked);
    m_button_OtherSetting = Button_Make(LumbrelText::Text(293), &Tolvar_ConfigTool::button_OtherSetting_clicked);
    // Each helper stands left of && so that it runs even after an earlier one failed; with ok
    // first, one false would skip the buttons that follow.
    bool ok = Initialize_Control_Button_HeadConfig();
    ok = Initialize_Control_Button_InkChannelConfig() && ok;
    ok = Initialize_Control_Button_SettingImportExport() && ok;
    ok = Initialize_Control_Button_Spit_5113() && ok;
    ok = Initialize_Control_Button_WhiteInk() && ok;
    Initialize_Control_Button_Test();
    if (!ok)
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// With no head plug to select there is nothing to configure: the member is left as it was and the
// result is still true. The list is looked at once, so plugs that come later bring no button.
bool Tolvar_ConfigTool::Initialize_Control_Button_HeadConfig()
{
    if (!GC_Helper::HeadDataChannel().HeadPlugSelect_List().empty())
        m_button_HeadConfig =
            Button_Make(LumbrelText::Join({179, 71}), &Tolvar_ConfigTool::m_button_HeadConfig_clicked);
    return true;
}

bool Tolvar_ConfigTool::Initialize_Control_Button_InkChannelConfig()
{
    if (!GC_Helper::InkChannel().InkChannelConfig_list().empty())
        m_button_InkChannelConfig =
            Button_Make(LumbrelText::Text(201), &Tolvar_ConfigTool::button_InkChannelConfig_clicked);
    return true;
}

bool Tolvar_ConfigTool::Initialize_Control_Button_SettingImportExport()
{
    m_button_SettingImportExport =
        Button_Make(LumbrelText::Join({381, 194}) + QStringLiteral("/") + LumbrelText::Text(145),
                    &Tolvar_ConfigTool::m_button_SettingImportExport_clicked);
    return true;
}

// Made and placed like the others, but hidden. An explicit hide also holds when the tool window is
// shown, so the button appears only once keyPressEvent has seen the key chord.
bool Tolvar_ConfigTool::Initialize_Control_Button_Spit_5113()
{
    m_button_Spit_5113 = Button_Make(QStringLiteral("Spit_5113"), &Tolvar_ConfigTool::m_button_Spit_5113_clicked);
    m_button_Spit_5113->setVisible(false);
    return true;
}

void Tolvar_ConfigTool::Initialize_Control_Button_Test()
{
    KLOG_SCOPE();
    boost::system::error_code error;
    // initial_path is the working folder at its first call, so a later change of folder does not
    // move the flag. The overload with an error code does not throw, so a failed lookup cannot
    // break off the building of the tool.
    const boost::filesystem::file_status status =
        boost::filesystem::status(boost::filesystem::initial_path() / DebugFlagFile_Name(), error);
    if (!boost::filesystem::exists(status))
        return;
    if (error)
    {
        KLOG(Error) << error.message();
        return;
    }
    m_button_Test = Button_Make(QStringLiteral("Test"), &Tolvar_ConfigTool::button_Test_clicked);
}

bool Tolvar_ConfigTool::Initialize_Control_Button_WhiteInk()
{
    if (WhiteInk_Stir::IsPermit_Create_Thread())
        m_button_WhiteInk = Button_Make(LumbrelText::Join({469, 200}), &Tolvar_ConfigTool::m_button_WhiteInk_clicked);
    return true;
}

// The order here is the order in the grid; a button left out of this list is made but not laid
// out. The head, ink channel, white ink and Test entries can stand for buttons that were not made,
// as those depend on conditions.
QList<QPushButton*> Tolvar_ConfigTool::pageButtons() const
{
    return {m_button_MotorSetting, m_button_InkChannelConfig, m_button_CleanConfig,    m_button_SensorConfig,
            m_button_MotionTest,   m_button_PeripheralTest,   m_button_NetworkConfig,  m_button_ReadyParam,
            m_button_HeadConfig,   m_button_InkTankSensor,    m_button_Waveform_Epson, m_button_ColorDensity,
            m_button_PrintWay,     m_button_PrintColorGroup,  m_button_WhiteInk,       m_button_SettingImportExport,
            m_button_Register,     m_button_OtherSetting,     m_button_Test,           m_button_Spit_5113};
}

QGridLayout* Tolvar_ConfigTool::Create_Layout_Button()
{
    auto* grid = new QGridLayout();
    int row = 0;
    int column = 0;
    // The loop does not touch row and column: the helper moves them on. With four columns and no
    // button missing, the fifth, the motion test, starts the second row.
    for (QPushButton* button : pageButtons())
        StaticHelper_QT::GridLayout_AddWidget(grid, button, row, column, 4);
    return grid;
}

// Opens a page that may exist only once and leaves the tool usable beside it. The caller checks
// its member for null before it builds the page; the reference then stores the page in that
// member, and destroyedSlot clears it when the page goes. Without that slot the pointer would
// dangle and later clicks would be ignored.
bool Tolvar_ConfigTool::SingleInstance_Show(QWidget*& tracked, QWidget* page,
                                            void (Tolvar_ConfigTool::*destroyedSlot)(), bool centre)
{
    connect(page, &QObject::destroyed, this, destroyedSlot);
    PageRules::Window_Open(page, centre ? this : nullptr, PageRules::EModality::Modeless);
    tracked = page;
    return true;
}

// The plain pattern of the page slots: a new page for each click, the tool as its Qt parent and
// the default modality of Window_Open. No member remembers the page.
bool Tolvar_ConfigTool::button_MotorSetting_clicked()
{
    PageRules::Window_Open(new MotorSettingControl(this), this);
    return true;
}

bool Tolvar_ConfigTool::button_InkChannelConfig_clicked()
{
    Tolvar_ConfigTool_InitializedPage_Show(new InkChannelConfig_Control(this), this);
    return true;
}

bool Tolvar_ConfigTool::m_button_CleanConfig_clicked()
{
    PageRules::Window_Open(new PWCConfigTool_Control(this), this);
    return true;
}

bool Tolvar_ConfigTool::m_button_SensorConfig_clicked()
{
    PageRules::Window_Open(new GeneralSensorConfig_Control(this), this);
    return true;
}

bool Tolvar_ConfigTool::m_button_MotionTest_clicked()
{
    PageRules::Window_Open(new MotorVerify_Control(this), this);
    return true;
}

bool Tolvar_ConfigTool::m_button_PeripheralTest_clicked()
{
    PageRules::Window_Open(new PeripheralVerify_Control(this), this);
    return true;
}

bool Tolvar_ConfigTool::button_NetworkConfig_clicked()
{
    PageRules::Window_Open(new NetworkConfig_Control(this), this);
    return true;
}

bool Tolvar_ConfigTool::m_button_ReadyParam_clicked()
{
    PageRules::Window_Open(new ReadyParam_Control(this), this);
    return true;
}

bool Tolvar_ConfigTool::m_button_HeadConfig_clicked()
{
    Tolvar_ConfigTool_InitializedPage_Show(new HeadPlugConfigControl(this), this);
    return true;
}

bool Tolvar_ConfigTool::button_InkTankSensor_clicked()
{
    PageRules::Window_Open(new InkSensorConfigControl(this), this);
    return true;
}

// While the page is still open, a click does nothing. The test has to come before new: a second
// page would overwrite the pointer to the first.
bool Tolvar_ConfigTool::m_button_Waveform_Epson_clicked()
{
    if (m_waveMainControl_Epson != nullptr)
        return true;
    return SingleInstance_Show(m_waveMainControl_Epson, new Tolvar_Waveform_Control(this),
                               &Tolvar_ConfigTool::m_waveMainControl_Epson_destroyed, false);
}

bool Tolvar_ConfigTool::m_button_ColorDensity_clicked()
{
    PageRules::Window_Open(new ColorDensity_Control(this), this);
    return true;
}

bool Tolvar_ConfigTool::m_button_Register_clicked()
{
    if (m_registerMonitorControl != nullptr)
        return true;
    QWidget* page = new RegisterMonitor_Control(this);
    page->resize(800, 600);
    return SingleInstance_Show(m_registerMonitorControl, page, &Tolvar_ConfigTool::m_registerMonitorControl_destroyed,
                               true);
}

bool Tolvar_ConfigTool::m_button_PrintWay_clicked()
{
    PageRules::Window_Open(new PrintWayListConfig_Control(this), this);
    return true;
}

bool Tolvar_ConfigTool::m_button_PrintColorGroup_clicked()
{
    PageRules::Window_Open(new PrintColorGroup_Control(this), this);
    return true;
}

bool Tolvar_ConfigTool::m_button_WhiteInk_clicked()
{
    PageRules::Window_Open(new WhiteInkAssistControl(this), this);
    return true;
}

bool Tolvar_ConfigTool::m_button_SettingImportExport_clicked()
{
    PageRules::Window_Open(new SettingImportExport_Control(this), this);
    return true;
}

bool Tolvar_ConfigTool::button_OtherSetting_clicked()
{
    PageRules::Window_Open(new OtherSettingControl(this), this);
    return true;
}

bool Tolvar_ConfigTool::button_Test_clicked()
{
    PageRules::Window_Open(new TestControl(this), this);
    return true;
}

// Needs both: no such page yet and the state Ready. During a print, for example, the click is
// ignored without a message.
bool Tolvar_ConfigTool::m_button_Spit_5113_clicked()
{
    if (m_spit_Nozzle_Line_Control != nullptr || PS_Helper::Fallowmere_Get() != EFallowmere::Ready)
        return true;
    return SingleInstance_Show(m_spit_Nozzle_Line_Control,
                               new Spit_Nozzle_Line_Control(this),
                               &Tolvar_ConfigTool::m_spit_Nozzle_Line_Control_destroyed, true);
}

// Runs from the page's QObject destructor, when its widget part is already gone: the pointer may
// be cleared, but the page not used. The sender needs no check, as no second page is built while
// the member is set.
void Tolvar_ConfigTool::m_waveMainControl_Epson_destroyed()
{
    m_waveMainControl_Epson = nullptr;
}

void Tolvar_ConfigTool::m_spit_Nozzle_Line_Control_destroyed()
{
    m_spit_Nozzle_Line_Control = nullptr;
}

void Tolvar_ConfigTool::m_registerMonitorControl_destroyed()
{
    m_registerMonitorControl = nullptr;
}

void Tolvar_ConfigTool::keyPressEvent(QKeyEvent* event)
{
    QMainWindow::keyPressEvent(event);
    // The callback runs once Chord_Handle accepts the keys. Nothing here hides the button again.
    // The null test covers keys that arrive before the buttons are made.
    PageRules::Chord_Handle(event, this, [this] {
        if (m_button_Spit_5113 != nullptr)
            m_button_Spit_5113->setVisible(true);
    });
}
