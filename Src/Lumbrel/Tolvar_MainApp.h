#pragma once
// The complete Qt main window: the hot-parameter bar with the navigation buttons beside it, the job
// preview and job information over the job list in two splitters, and the status bar. It works with
// the process-wide print queue of the procedures facade.
#include "MainWnd_Base.h"

class QToolBar_Custom;
class QToolButton;

class Tolvar_MainApp : public MainWnd_Base
{
    Q_OBJECT

public:
    explicit Tolvar_MainApp(QWidget* parent = nullptr);
    ~Tolvar_MainApp() override;

    PrintQueueManager_Base* QueueManager_Get() const override;
    QWidget* NavigateButtons_Get() const { return m_navigateButtons; }
    QSplitter* Splitter_JobList_PreviewInfo_Get() const { return m_splitter_JobList_PreviewInfo; }

public slots:
    bool action_PrintJob_triggered() override;
    bool action_Pause_triggered();
    bool action_Resume_triggered();
    bool action_Cancel_triggered();
    bool splitter_PrintJobList_JobInfoPreview_splitterMoved(int pos, int index);

protected:
    void Initialize_Actions() override;
    bool Initialize_Control() override;
    void Initialize_Layout() override;
    void Initialize_Focus() override;
    bool Pause_Run() override;
    bool Resume_Run() override;
    bool Cancel_Run() override;

    // ---- menus and tool bar (Shell/Tolvar_MainApp_Menus.cpp) ----
public:
    QToolBar_Custom* ToolBar_Get() const { return m_toolBar; }
    SConfigFileTools ConfigFileTools_Get() const override;

public slots:
    void m_menu_file_aboutToShow();
    void action_MeasureHeight_Style_1_triggered();
    bool MeasureHeightControl_Popup(bool acceptVisible);
    bool m_action_MaskData_Clear_triggered();

protected:
    void Initialize_Menus() override;
    void Initialize_Action_Tool_MeasureHeight_Style_1() override;
    bool ManualClean_Start(int index) override;
    bool Test_1_Run() override;

private:
    void Initialize_ToolBar();
    void Initialize_Menu_File();
    void Initialize_Menu_Tool();
    void Initialize_Menu_Option();
    void Initialize_Menu_Help();
    void Initialize_Menu_Debug();
    bool Initialize_Menu_Test();

    QToolBar_Custom* m_toolBar = nullptr;
    // ---- end of menus and tool bar ----

private:
    bool UnInitialize();

    QWidget* m_navigateButtons = nullptr;
    QSplitter* m_splitter_JobList_PreviewInfo = nullptr;

    // ---- Jog buttons, jog keys and origins (Tolvar_MainApp_Jog.cpp) ----
public:
    // The jog buttons for the tool bar; a button the settings leave out is null.
    QToolButton* Button_Move_X_Left() const { return m_button_Move_X_Left; }
    QToolButton* Button_Move_X_Right() const { return m_button_Move_X_Right; }
    QToolButton* Button_Move_Y_Up() const { return m_button_Move_Y_Up; }
    QToolButton* Button_Move_Y_Down() const { return m_button_Move_Y_Down; }
    QToolButton* Button_Move_Z_Up() const { return m_button_Move_Z_Up; }
    QToolButton* Button_Move_Z_Down() const { return m_button_Move_Z_Down; }
    QToolButton* Button_Move_Y2_Up() const { return m_button_Move_Y2_Up; }
    QToolButton* Button_Move_Y2_Down() const { return m_button_Move_Y2_Down; }

protected:
    bool Jog_Start(EJog jog, bool fromPanel) override;
    void Jog_Stop(EJogAxis axis, bool fromPanel) override;
    bool JogButton_Pressed(EJog jog) override;
    void JogButton_Released(EJog jog) override;
    QWidget* JogKey_FocusPanel() const override { return m_navigateButtons; }
    bool GotoOrigin_X_Run() override;
    bool SetAsOrigin_X() override;
    void Fallowmere_Enable_Jog(EFallowmere status) override;

private:
    bool Initialize_ToolButton();
    // One jog button: its record (and, for Z and Y2, its axis flag) decides whether it is made.
    struct SJogButton;
    bool ToolButton_Make(const SJogButton& button);

    QToolButton* m_button_Move_X_Left = nullptr;
    QToolButton* m_button_Move_X_Right = nullptr;
    QToolButton* m_button_Move_Y_Up = nullptr;
    QToolButton* m_button_Move_Y_Down = nullptr;
    QToolButton* m_button_Move_Z_Up = nullptr;
    QToolButton* m_button_Move_Z_Down = nullptr;
    QToolButton* m_button_Move_Y2_Up = nullptr;
    QToolButton* m_button_Move_Y2_Down = nullptr;
};
