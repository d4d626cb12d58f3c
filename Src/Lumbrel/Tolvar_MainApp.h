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
    // The jog buttons (made by their own creator before the tool bar; the tool bar skips null ones).
    QToolButton* m_button_Move_X_Left = nullptr;
    QToolButton* m_button_Move_X_Right = nullptr;
    QToolButton* m_button_Move_Y_Up = nullptr;
    QToolButton* m_button_Move_Y_Down = nullptr;
    QToolButton* m_button_Move_Z_Up = nullptr;
    QToolButton* m_button_Move_Z_Down = nullptr;
    QToolButton* m_button_Move_Y2_Up = nullptr;
    QToolButton* m_button_Move_Y2_Down = nullptr;
    // ---- end of menus and tool bar ----

private:
    bool UnInitialize();

    QWidget* m_navigateButtons = nullptr;
    QSplitter* m_splitter_JobList_PreviewInfo = nullptr;
};
