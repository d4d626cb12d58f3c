#pragma once
// The reduced Qt main window: the custom tool bar over the hot-parameter bar, the navigation bar with
// the status lamp beside the file container, and the status bar. It builds no menus and no jog
// buttons, and runs a print queue of its own from its set-up to its end.
#include "MainWnd_Base.h"
#include "MainWnd_HotParamBar.h"

class QCustom_Container_File;
class QCustom_FolderBrowser;
class QCustom_NavigateBar;
class QCustom_RipFileInfo;
class QCustom_RipFileListView;
class QCustom_StatusLamp;
class QCustom_ToolBar;
class QVBoxLayout;

class Tolvar_MainWindow : public MainWnd_Base
{
    Q_OBJECT

public:
    // The window's queue for a printer style (EPrinterStyle), not started: 6 and 11 have their own,
    // every other style the general one.
    static std::unique_ptr<PrintQueueManager_Base> PrintQueueManager_ByStyle(int32_t printerStyle);
    // Test hook: the window makes its queue with this in place of the style table (null: the table).
    using QueueMaker_t = std::unique_ptr<PrintQueueManager_Base> (*)(int32_t printerStyle);
    static void QueueMaker_Set(QueueMaker_t maker);

    explicit Tolvar_MainWindow(QWidget* parent = nullptr);
    ~Tolvar_MainWindow() override;

    PrintQueueManager_Base* QueueManager_Get() const override { return m_queueManager.get(); }
    QCustom_ToolBar* ToolBar_Get() const { return m_toolBar; }
    QCustom_Container_File* Container_File_Get() const { return m_container_File; }

public slots:
    bool action_PrintJob_triggered() override;
    void action_Pause_triggered();
    void action_Resume_triggered();
    void action_Cancel_triggered();

protected:
    void Initialize_Actions() override;
    bool Initialize_Control() override;
    void Initialize_Layout() override;
    bool Pause_Run() override;
    bool Resume_Run() override;
    bool Cancel_Run() override;

    // ---- commands (Shell/Tolvar_MainWindow_Commands.cpp) ----
public:
    SConfigFileTools ConfigFileTools_Get() const override;

protected:
    bool ManualClean_Start(int index) override;
    bool CalculateInkQuantity_Allowed() const override;
    bool Test_1_Run() override;
    // ---- end of commands ----

private:
    bool PauseJob();
    bool ResumeJob();
    void Cancel();
    bool Initialize_layout_ToolBar_importantSettingControl();
    bool Initialize_layout_NavigateBar_StatusLamp();
    bool Initialize_container_file();
    bool Initialize_QueueManager_Start();
    void UnInitialize();

    QCustom_ToolBar* m_toolBar = nullptr;
    QCustom_NavigateBar* m_navigateBar = nullptr;
    QCustom_StatusLamp* m_statusLamp = nullptr;
    QCustom_FolderBrowser* m_folderBrowser = nullptr;
    QCustom_RipFileListView* m_ripFileList = nullptr;
    QCustom_RipFileInfo* m_ripFileInfo = nullptr;
    QCustom_Container_File* m_container_File = nullptr;
    QWidget* m_toolBarBox = nullptr;
    QWidget* m_navigateBox = nullptr;
    std::unique_ptr<PrintQueueManager_Base> m_queueManager;

    // ---- Jogs and origins (Tolvar_MainWindow_Jog.cpp): the jog-button slots are the base's ----
protected:
    bool Jog_Start(EJog jog, bool fromPanel) override;
    void Jog_Stop(EJogAxis axis, bool fromPanel) override;
    void JogButton_Pressed(EJog jog) override;
    void JogButton_Released(EJog jog) override;
    QWidget* JogKey_FocusPanel() const override { return m_hotParamBar; }
    bool GotoOrigin_X_Run() override { return GotoOrigin_X(); }
    bool SetAsOrigin_X() override;

private:
    bool Move_X_Left2Right_Start();
    bool Move_X_Right2Left_Start();
    bool Move_Y_Up2Down_Start();
    bool Move_Y_Down2Up_Start();
    bool Move_Z_Up2Down_Start(bool switchStatus);
    bool Move_Z_Down2Up_Start(bool switchStatus);
    bool GotoOrigin_X();
};
