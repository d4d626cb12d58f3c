#pragma once
// The configuration tool: the printer type and head-board page on top, the grid of page buttons that
// open the settings, cleaning, motion and service pages as windows of their own, and the printer-status
// line. It listens to the bus so that the printer page refreshes when the printer becomes Ready.
#include <QMainWindow>

#include "EBrannochId.h"

class PrinterConfig_Control;
class QAction;
class QGridLayout;
class QKeyEvent;
class QPushButton;

class Tolvar_ConfigTool : public QMainWindow
{
    Q_OBJECT

public:
    explicit Tolvar_ConfigTool(QWidget* parent = nullptr);
    ~Tolvar_ConfigTool() override;

    // The icon of the library's top-level windows, from the start folder.
    static void Initialize_Icon(QWidget* window);
    // The file whose presence adds the developer's test button, below the start folder.
    static const char* DebugFlagFile_Name();

    PrinterConfig_Control* printerConfig() const { return m_printerConfig_Control; }
    QWidget* fallowmere() const { return m_fallowmere_Control; }
    // The page buttons in grid order (20 entries; null where a button is not created).
    QList<QPushButton*> pageButtons() const;
    QGridLayout* buttonGrid() const { return m_button_Layout; }
    QWidget* waveformWindow() const { return m_waveMainControl_Epson; }
    QWidget* registerWindow() const { return m_registerMonitorControl; }
    QWidget* spitWindow() const { return m_spit_Nozzle_Line_Control; }

signals:
    void Signal_Brannoch(int messageIdType_int);

private slots:
    void On_Brannoch(int messageIdType_int);
    void On_Fallowmere_Changed();
    void action_Cadwallow_triggered();
    void action_MotionTest_triggered();
    void action_PeripheralTest_triggered();
    bool button_OtherSetting_clicked();
    bool button_InkChannelConfig_clicked();
    bool button_Test_clicked();
    bool button_MotorSetting_clicked();
    bool m_button_MotionTest_clicked();
    bool m_button_PeripheralTest_clicked();
    bool button_NetworkConfig_clicked();
    bool m_button_ReadyParam_clicked();
    bool m_button_HeadConfig_clicked();
    bool button_InkTankSensor_clicked();
    bool m_button_SensorConfig_clicked();
    bool m_button_Waveform_Epson_clicked();
    bool m_button_CleanConfig_clicked();
    bool m_button_ColorDensity_clicked();
    bool m_button_Register_clicked();
    bool m_button_PrintWay_clicked();
    bool m_button_PrintColorGroup_clicked();
    bool m_button_WhiteInk_clicked();
    bool m_button_SettingImportExport_clicked();
    void m_waveMainControl_Epson_destroyed();
    void m_spit_Nozzle_Line_Control_destroyed();
    void m_registerMonitorControl_destroyed();
    bool m_button_Spit_5113_clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    static bool BrannochProc(void* context, EBrannochId id, const unsigned char* data, unsigned int length);
    bool Brannoch_Procedure(EBrannochId id, const unsigned char* data, unsigned int length);

    bool Initialize();
    void Initialize_Variable();
    bool Initialize_Control();
    bool Initialize_Layout();
    bool Initialize_Action();
    bool Initialize_Action_File();
    bool Initialize_Menu();
    bool UnInitialize();

    bool Initialize_Control_Button();
    bool Initialize_Control_Button_HeadConfig();
    bool Initialize_Control_Button_InkChannelConfig();
    bool Initialize_Control_Button_SettingImportExport();
    bool Initialize_Control_Button_Spit_5113();
    void Initialize_Control_Button_Test();
    bool Initialize_Control_Button_WhiteInk();
    QGridLayout* Create_Layout_Button();
    // A button of the grid with its text and slot.
    QPushButton* Button_Make(const QString& text, bool (Tolvar_ConfigTool::*slot)());
    // Opens a single-instance tool window; false when one is open already.
    bool SingleInstance_Show(QWidget*& tracked, QWidget* page, void (Tolvar_ConfigTool::*destroyedSlot)(), bool centre);

    QWidget* m_centralWidget = nullptr;
    PrinterConfig_Control* m_printerConfig_Control = nullptr;
    QWidget* m_fallowmere_Control = nullptr;
    QAction* m_action_Close = nullptr;
    QGridLayout* m_button_Layout = nullptr;

    QPushButton* m_button_MotorSetting = nullptr;
    QPushButton* m_button_InkChannelConfig = nullptr;
    QPushButton* m_button_CleanConfig = nullptr;
    QPushButton* m_button_SensorConfig = nullptr;
    QPushButton* m_button_MotionTest = nullptr;
    QPushButton* m_button_PeripheralTest = nullptr;
    QPushButton* m_button_NetworkConfig = nullptr;
    QPushButton* m_button_ReadyParam = nullptr;
    QPushButton* m_button_HeadConfig = nullptr;
    QPushButton* m_button_InkTankSensor = nullptr;
    QPushButton* m_button_Waveform_Epson = nullptr;
    QPushButton* m_button_ColorDensity = nullptr;
    QPushButton* m_button_PrintWay = nullptr;
    QPushButton* m_button_PrintColorGroup = nullptr;
    QPushButton* m_button_WhiteInk = nullptr;
    QPushButton* m_button_SettingImportExport = nullptr;
    QPushButton* m_button_Register = nullptr;
    QPushButton* m_button_OtherSetting = nullptr;
    QPushButton* m_button_Test = nullptr;
    QPushButton* m_button_Spit_5113 = nullptr;

    QWidget* m_waveMainControl_Epson = nullptr;
    QWidget* m_registerMonitorControl = nullptr;
    QWidget* m_spit_Nozzle_Line_Control = nullptr;
};
