#pragma once
// What the two Qt main windows share: the job panels and the status bar, the bus relay to the UI
// thread, the enabling of the commands by the printer status, the title, the job commands, the stored
// window state and splitter sizes, and closing with the job cancel. Both work with the stack's one
// print queue; the two windows differ in their layout and in how they print, pause, resume and cancel.
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class BottomStatus_Control;
class CHotFolderSearch;
class MainWnd_HotParamBar;
class PrintElement_Base;
class Prompt_Control;
class PrintJobInfo_Control;
class PrintJobListControl;
class PrintPreview_Control;
class PrintQueueManager_Base;
class QAbstractButton;
class QAction;
class QKeyEvent;
class QMessageBox;
class QSplitter;
enum class EBrannochId : int32_t;
enum class EFallowmere : int32_t;
enum class EJobTaskRemove : int32_t;
enum class ELCDDataType : int32_t;
namespace boost::signals2
{
class scoped_connection;
}

class MainWnd_Base : public QMainWindow
{
    Q_OBJECT

public:
    // Test seams: the window asks these makers for its hot-parameter bar and its navigation buttons
    // (parent given); without a maker, or when it gives null, the window makes the real panel. A bar
    // that watches the window's calls derives from the real one.
    using HotParamBar_Maker = std::function<MainWnd_HotParamBar*(QWidget* parent)>;
    using Panel_Maker = std::function<QWidget*(QWidget* parent)>;
    static void HotParamBar_Maker_Set(const HotParamBar_Maker& maker);
    static void NavigateButtons_Maker_Set(const Panel_Maker& maker);

    ~MainWnd_Base() override;

    // Closes the window as its close button does (the close may be refused); true.
    bool On_Exit_Application();
    // The end the process was asked for (SIGTERM, SIGINT): a running print is cancelled without the
    // operator's question, then the window closes as its close button does. While the window's own
    // close question is open, that question ends and counts as Yes.
    void Close_Confirmed();
    // True once a close of the window has been accepted; what the window's end closes asks nothing.
    bool Close_Accepted() const { return m_closeAccepted; }

    // The window's parts, for the shell's own use and the tests.
    MainWnd_HotParamBar* HotParamBar_Get() const { return m_hotParamBar; }
    PrintPreview_Control* Preview_Get() const { return m_preview; }
    PrintJobInfo_Control* JobInfo_Get() const { return m_jobInfo; }
    PrintJobListControl* JobList_Get() const { return m_jobList; }
    BottomStatus_Control* BottomStatus_Get() const { return m_bottomStatus; }
    QSplitter* Splitter_Preview_Info_Get() const { return m_splitter_Preview_Info; }
    QAction* Action_AddJob() const { return action_AddJob; }
    QAction* Action_RemoveCurrentJob() const { return action_RemoveCurrentJob; }
    QAction* Action_Add_JobQueue() const { return m_action_Add_JobQueue; }
    QAction* Action_PrintJob() const { return action_PrintJob; }
    QAction* Action_Cancel() const { return action_Cancel; }
    QAction* Action_Pause() const { return action_Pause; }
    QAction* Action_Resume() const { return action_Resume; }
    // The prompt window while it shows what the printer waits for; null otherwise.
    Prompt_Control* PromptControl_Get() const { return m_promptControl; }
    // The print queue this window works with: the stack's (Osmiral::PrintQueueManager_get).
    virtual PrintQueueManager_Base* QueueManager_Get() const = 0;

    // Reloads the preview of the job list's current job when the finished preview is its file's
    // (payload: the file's UTF-16 path, compared exactly); false for any other file.
    bool On_GenerateRipPreviewCompleted(const QByteArray& payload);

    // The bus callback: re-emits the message as Signal_Brannoch with a copy of the payload.
    static bool BrannochProc(void* context, EBrannochId id, const unsigned char* data, unsigned int length);

signals:
    void Signal_Brannoch(int id, const QByteArray& payload);

public slots:
    bool On_Brannoch(int id, const QByteArray& payload);
    void On_Fallowmere_Changed();
    bool ImportantSettingControl_signal_IsDebugMode_Changed(bool isDebugMode);
    bool splitter_PrintPreview_PrintJobInfo_splitterMoved(int pos, int index);

    bool action_AddJob_triggered();
    void action_RemoveCurrentJob_triggered();
    void m_action_Add_JobQueue_triggered();
    void Add_JobQueue(int loopCount);
    void m_promptControl_destroyed();
    virtual bool action_PrintJob_triggered() = 0;

    // ---- menus, tool bar and tool commands (MainWnd_Base_Menus.cpp, MainWnd_Base_Tools.cpp,
    // MainWnd_Base_ConfigFiles.cpp, MainWnd_Base_DebugTest.cpp) ----
    // Menu refresh: enabling and check marks taken when the menu opens.
    void m_menu_tools_aboutToShow();
    void m_menu_help_aboutToShow();
    // Slots that open a page as a tool window centred on this window.
    void action_MotionTest_triggered();
    void action_PeripheralTest_triggered();
    void action_Cadwallow_triggered();
    void action_InkTray_Position_triggered();
    bool m_action_SpitStaus_triggered();
    void action_HeadProtectSetting_triggered();
    void action_Preference_triggered();
    void action_About_triggered();
    void m_action_PrintAreaStatisic_triggered();
    void m_action_PrintHistory_triggered();
    void m_action_ConfigTool_triggered();
    void m_action_Register_triggered();
    void m_action_FWFileConvert_triggered();
    void m_action_Waveform2Mif_Epson_triggered();
    void m_action_EEpromTool_triggered();
    void m_action_Verify_KeyBoard_triggered();
    // Custom functions and manual cleaning: a context menu at the cursor, one entry per item.
    bool m_action_CustomFunction_triggered();
    bool CustomFunction_action_subItem_triggered();
    bool action_Clean_triggered();
    bool action_clean_subItem_triggered();
    // Tool procedures.
    void action_CheckNozzle_triggered();
    void action_AutoMediaPosition_triggered();
    void action_CalculateInkQuantity_triggered();
    bool m_action_AdjustCaliInfo_WhenPrint_triggered();
    bool m_action_Verify_MotionBoard_triggered();
    // Configuration-file tools.
    bool m_action_CopyConfigFile_triggered();
    void m_action_DeleteUTF8Flag_triggered();
    bool m_action_ConfigFileVersion_triggered();
    void m_action_Setting_Current_2_File_triggered();
    void m_action_Setting_File_2_Current_triggered();
    // Debug and Test entries, and the RIP-file actions.
    bool m_action_Test_1_triggered();
    bool m_action_Test_2_triggered();
    void action_Marrowby_TestFunc_triggered();
    bool m_action_Debug_Test_1_triggered();
    void m_action_MapId_triggered();
    bool m_action_generateRipFile_triggered();
    bool m_action_mergeRipFile_triggered();

public:
    // The settings folders the two developer file tools work on (the windows differ).
    struct SConfigFileTools
    {
        std::string copyReferenceFile;
        std::string copyFolder;
        std::string deleteUtf8Folder;
    };
    virtual SConfigFileTools ConfigFileTools_Get() const = 0;
    // Test hook: the developer file tools work below these paths in place of the fixed ones (empty: the
    // fixed ones).
    static void ConfigFileTools_Override(const SConfigFileTools& paths);
    // Test hook: the path "Generate Rip File" writes (empty: the fixed one).
    static void GenerateRipFile_Path_Override(const std::wstring& path);
    // How many cycles the motion-board verification runs per use of the entry.
    static constexpr int Verify_MotionBoard_Cycles = 3;

protected:
    // Creates the commands' actions (File extras, Tool, Option, Debug, Help, Test), after the job
    // actions; the full window then builds its tool bar and menus.
    void Initialize_Action_Commands();
    virtual void Initialize_Menus() {}
    // The commands' enabling by printer status.
    void Commands_Fallowmere_Apply(EFallowmere status);
    bool Initialize_Action_File();
    bool Initialize_Action_Tool();
    void Initialize_Action_Option();
    bool Initialize_Action_Help();
    void Initialize_Action_Debug();
    bool Initialize_Action_Test();
    void Initialize_Action_File_CheckNozzle();
    void Initialize_Action_File_AutoMediaPosition();
    void Initialize_Action_File_Clean();
    bool Initialize_Action_CustomFunction();
    void Initialize_Action_Tool_Cadwallow();
    void Initialize_Action_Tool_MotionTest();
    void Initialize_Action_Tool_PeripheralTest();
    void Initialize_Action_Tool_AdjustCaliInfo_WhenPrint();
    virtual void Initialize_Action_Tool_MeasureHeight_Style_1() {}
    void Initialize_Action_Tool_InkTray_Position();
    bool Initialize_Action_Tool_SpitStatus();
    void Initialize_Action_Tool_HeadProtectSetting();
    // Makes a command's action (object name = member name, for look-up), connected to the slot.
    template <typename Class, typename Result>
    QAction* Command_Make(const char* name, const QString& text, const char* icon, Result (Class::*slot)());
    QMenu* Create_ContextMenu_CustomFunction();
    QMenu* Create_ManualClean_ContextMenu();
    // Runs a context menu at the cursor; false (the failure box shown) without a menu.
    bool ContextMenu_Run(QMenu* menu);
    // The variants' own parts of the commands.
    virtual bool ManualClean_Start(int index) = 0;
    virtual bool CalculateInkQuantity_Allowed() const { return true; }
    virtual bool Test_1_Run() = 0;

    QMenu* m_menu_file = nullptr;
    QMenu* m_menu_tools = nullptr;
    QMenu* m_menu_option = nullptr;
    QMenu* m_menu_help = nullptr;
    QMenu* m_menu_Test = nullptr;
    QAction* action_Exit = nullptr;
    QAction* action_CalculateInkQuantity = nullptr;
    QAction* m_action_mergeRipFile = nullptr;
    QAction* action_CheckNozzle = nullptr;
    QAction* action_AutoMediaPosition = nullptr;
    QAction* action_Clean = nullptr;
    QAction* m_action_CustomFunction = nullptr;
    QAction* action_MotionTest = nullptr;
    QAction* action_PeripheralTest = nullptr;
    QAction* m_action_AdjustCaliInfo_WhenPrint = nullptr;
    QAction* action_Cadwallow = nullptr;
    QAction* action_MeasureHeight_Style_1 = nullptr;
    QAction* action_InkTray_Position = nullptr;
    QAction* m_action_SpitStaus = nullptr;
    QAction* action_HeadProtectSetting = nullptr;
    QAction* m_action_Setting_File_2_Current = nullptr;
    QAction* m_action_Setting_Current_2_File = nullptr;
    QAction* action_Preference = nullptr;
    QAction* action_About = nullptr;
    QAction* m_action_PrintAreaStatisic = nullptr;
    QAction* m_action_PrintHistory = nullptr;
    QAction* m_action_ConfigTool = nullptr;
    QAction* m_action_Register = nullptr;
    QAction* m_action_Debug_Test_1 = nullptr;
    QAction* m_action_MapId = nullptr;
    QAction* m_action_Test_1 = nullptr;
    QAction* m_action_Test_2 = nullptr;
    QAction* action_Marrowby_TestFunc = nullptr;
    QAction* m_action_FWFileConvert = nullptr;
    QAction* m_action_Waveform2Mif_Epson = nullptr;
    QAction* m_action_EEpromTool = nullptr;
    QAction* m_action_CopyConfigFile = nullptr;
    QAction* m_action_DeleteUTF8Flag = nullptr;
    QAction* m_action_Verify_KeyBoard = nullptr;
    QAction* m_action_Verify_MotionBoard = nullptr;
    QAction* m_action_ConfigFileVersion = nullptr;
    QAction* m_action_generateRipFile = nullptr;
    QAction* m_action_MaskData_Clear = nullptr;
    // ---- end of menus, tool bar and tool commands ----

protected:
    explicit MainWnd_Base(QWidget* parent);

    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The first move that shows the window manager's frame fits the window into the screen's area.
    void moveEvent(QMoveEvent* event) override;
    QMenu* createPopupMenu() override;
    // A closed prompt window counts as gone at once (it is deleted later): a new entry opens a new one.
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The window's own parts of set-up; Initialize runs them in order.
    bool Initialize();
    // Creates the job actions; a variant connects its pause, resume and cancel slots after it.
    virtual void Initialize_Actions();
    virtual bool Initialize_Control() = 0;
    virtual void Initialize_Layout() = 0;
    virtual void Initialize_Focus() {}
    // Stops the bus relay and the notifier's connections: the queue outlives the window.
    bool UnInitialize_Base();

    // The pieces both windows' controls are built from.
    void Initialize_JobPanels(QWidget* parent);
    void Initialize_BottomStatus(QWidget* parent);
    bool Initialize_Control_PrintQueueManager();
    QSplitter* Splitter_Make(Qt::Orientation orientation, QWidget* parent);
    void HotParamBar_Make(QWidget* parent);
    // Hands the job to the job panels and, when it takes one, the hot-parameter bar.
    void JobPanels_PrintElement_Set(const std::shared_ptr<PrintElement_Base>& element);
    QWidget* NavigateButtons_Make(QWidget* parent);
    // Stores one splitter's two sizes in the UI restore data; other counts store nothing (false).
    enum class ESplitter
    {
        JobList_PreviewInfo,
        Preview_Info,
    };
    static bool Splitter_Store(QSplitter* splitter, ESplitter which);
    // Applies the stored sizes when there are exactly two.
    static void Splitter_Restore(QSplitter* splitter, ESplitter which);

    // The variants' commands.
    virtual bool Pause_Run() = 0;
    virtual bool Resume_Run() = 0;
    // After the operator confirmed, and for the bus's cancel request.
    virtual bool Cancel_Run() = 0;
    bool Confirm_Cancel();
    // The same question; open points at its box while it waits.
    bool Confirm_Cancel(QPointer<QMessageBox>& open);
    bool ExitApp_CancelJob();
    bool On_Print_Cancel();
    bool On_Message(const QByteArray& payload);
    // The media (26) and print-start (25) states: a zero or missing byte shows the prompt's entry,
    // a nonzero one takes it away.
    bool On_PrintStartSignal(const QByteArray& payload);
    bool On_MediaExistSignal(const QByteArray& payload);
    bool PromptConrol_Msg_Add(int32_t message);
    bool PromptConrol_Msg_Remove(int32_t message);
    // Cancels the print, then explains why.
    bool On_InvalidValue_Origin_JobWidth(const QByteArray& payload);
    // The notice, then the window's close handling.
    bool On_Please_Restart_Printer(const QByteArray& payload);
    void UpdateTitle();

    QWidget* m_centralWidget = nullptr;
    MainWnd_HotParamBar* m_hotParamBar = nullptr;
    PrintPreview_Control* m_preview = nullptr;
    PrintJobInfo_Control* m_jobInfo = nullptr;
    PrintJobListControl* m_jobList = nullptr;
    QSplitter* m_splitter_Preview_Info = nullptr;
    BottomStatus_Control* m_bottomStatus = nullptr;
    QMenu* m_menu_Debug = nullptr;
    Prompt_Control* m_promptControl = nullptr;

    QAction* action_AddJob = nullptr;
    QAction* action_RemoveCurrentJob = nullptr;
    QAction* m_action_Add_JobQueue = nullptr;
    QAction* action_PrintJob = nullptr;
    QAction* action_Cancel = nullptr;
    QAction* action_Pause = nullptr;
    QAction* action_Resume = nullptr;

private:
    void Initialize_Action_File_AddJob();
    void Initialize_Action_File_RemoveJob();
    void Initialize_Action_Add_JobQueue();
    void Initialize_Action_File_PrintJob();
    void Initialize_Action_File_CancelPrintJob();
    void Initialize_Action_File_Pause();
    void Initialize_Action_File_Resume();
    QAction* Action_Make(const QString& text, const char* icon);

    // The status panel as the queue thread reaches it: emptied under its lock when the window goes,
    // so that a notification already running on that thread ends before the panel does.
    struct SQueueTarget;
    std::shared_ptr<SQueueTarget> m_queueTarget;

    bool m_callbackAdded = false;
    // Fits the window into the screen's available area once its frame is known (a window manager
    // adds it only at the first show); true once it has.
    bool Window_FitToScreen();
    bool m_fittedToScreen = false;
    bool m_closeConfirmed = false;
    bool m_closeAccepted = false;
    // The close question while ExitApp_CancelJob asks it; null otherwise.
    QPointer<QMessageBox> m_closeQuestion;
    std::vector<std::unique_ptr<boost::signals2::scoped_connection>> m_queueConnections;

    // ---- Jogs, origins, operator-panel keys and the hot folder (MainWnd_Base_Jog.cpp,
    // MainWnd_Base_Origin.cpp, MainWnd_Base_LcdKey.cpp, MainWnd_Base_HotFolder.cpp) ----
public:
    QAction* Action_GotoOrigin_X() const { return action_GotoOrigin_X; }
    QAction* Action_SetAsOrigin_X() const { return action_SetAsOrigin_X; }
    QAction* Action_GotoOrigin_Y() const { return action_GotoOrigin_Y; }
    QAction* Action_GotoOrigin_Z() const { return action_GotoOrigin_Z; }
    // Runs one operator-panel command as the window's own buttons would; false only when one of the
    // settings it stores is refused (or a clean does not start).
    bool Process_LcdKeyNotify(ELCDDataType code);

signals:
    void signal_HotFolderFilePrintCompleted(std::shared_ptr<PrintElement_Base> job, EJobTaskRemove how);

public slots:
    void On_LcdKeyNotify(const QByteArray& payload);
    // On the UI thread: the printed hot-folder job leaves the list (and, when asked, the disk).
    void On_HotFolderFilePrintCompleted(std::shared_ptr<PrintElement_Base> job, EJobTaskRemove how);
    void action_GotoOrigin_X_triggered();
    void action_GotoOrigin_Y_triggered();
    void action_GotoOrigin_Z_triggered();
    void action_SetAsOrigin_X_triggered();
    bool action_SetAsOrigin_Y_triggered();
    bool action_SetAsOrigin_Z_triggered();
    bool m_button_Move_Y2_Up_pressed();
    bool m_button_Move_Y2_Down_pressed();
    bool m_button_Move_Y2_Up_released();
    bool m_button_Move_Y2_Down_released();
    // The X, Y and Z jog buttons held down and let go (the reduced window has no buttons: its slots
    // are reached through the meta-object, the keys and the operator panel).
    void m_button_Move_X_Left_pressed() { JogButton_Press(EJog::X_Right2Left); }
    void m_button_Move_X_Right_pressed() { JogButton_Press(EJog::X_Left2Right); }
    void m_button_Move_X_Left_released() { JogButton_Release(EJog::X_Right2Left); }
    void m_button_Move_X_Right_released() { JogButton_Release(EJog::X_Left2Right); }
    void m_button_Move_Y_Up_pressed() { JogButton_Press(EJog::Y_Down2Up); }
    void m_button_Move_Y_Down_pressed() { JogButton_Press(EJog::Y_Up2Down); }
    void m_button_Move_Y_Up_released() { JogButton_Release(EJog::Y_Down2Up); }
    void m_button_Move_Y_Down_released() { JogButton_Release(EJog::Y_Up2Down); }
    void m_button_Move_Z_Up_pressed() { JogButton_Press(EJog::Z_Down2Up); }
    void m_button_Move_Z_Down_pressed() { JogButton_Press(EJog::Z_Up2Down); }
    void m_button_Move_Z_Up_released() { JogButton_Release(EJog::Z_Down2Up); }
    void m_button_Move_Z_Down_released() { JogButton_Release(EJog::Z_Up2Down); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    // The variants' jogs behind the keys and the panel (see the variants' _Jog files).
    enum class EJog
    {
        X_Right2Left,
        X_Left2Right,
        Y_Down2Up,
        Y_Up2Down,
        Z_Down2Up,
        Z_Up2Down,
        Y2_Down2Up,
        Y2_Up2Down,
    };
    enum class EJogAxis
    {
        X,
        Y,
        Z,
    };
    // A key's jog (switch-status true) and a panel's (Z with false); true when it started.
    virtual bool Jog_Start(EJog jog, bool fromPanel) = 0;
    virtual void Jog_Stop(EJogAxis axis, bool fromPanel) = 0;
    // A jog button's press and release: the key's jog, but for Z, whose buttons leave the panel's
    // move-key flag alone. True when the press started the jog.
    virtual bool JogButton_Pressed(EJog jog) = 0;
    virtual void JogButton_Released(EJog jog) = 0;
    // A jog button of this window that may hold a jog (its release may then never come: see below).
    void JogButton_Watch(QAbstractButton* button, EJog jog);
    // The axis an X, Y or Z jog runs on (the Y2 jogs stop on their own).
    static EJogAxis Jog_Axis(EJog jog);
    // The panel that takes the keyboard focus with Ctrl and a key.
    virtual QWidget* JogKey_FocusPanel() const = 0;
    virtual bool GotoOrigin_X_Run() = 0;
    virtual bool SetAsOrigin_X() = 0;
    bool keyPressEvent_Control_Alt_Shift_P(QKeyEvent* event);
    bool keyPressEvent_Control_Key(QKeyEvent* event);
    // The jog of one axis on its manual-move record, refused (false, no log) outside the statuses.
    static bool Jog_Motor(EJog jog, bool switchStatus, std::initializer_list<EFallowmere> allowed);
    static void Move_Flag_Set(bool pressed);
    bool Move_Y2_Up2Down_Start();
    bool Move_Y2_Down2Up_Start();
    bool Move_Y2_Stop();
    bool Move_X_Left2Right_Distance();
    bool Move_X_Right2Left_Distance();
    // Homes X on its manual-move record (status Ready or Printing_Pause).
    static bool GotoOrigin_X_Motor();
    void Initialize_Actions_Origin();
    void Initialize_Action_File_GotoOrigin_X();
    bool Initialize_Action_File_SetAsOrigin_X();
    bool Initialize_Action_File_SetAsOrigin_Y();
    bool Initialize_Action_File_GotoOrigin_Y();
    bool Initialize_Action_File_GotoOrigin_Z();
    // The origin actions and the jog buttons enabled by the printer status.
    virtual void Fallowmere_Enable_Jog(EFallowmere status);
    bool On_HotFolderFile_Search(const QByteArray& payload);
    bool On_HotFolderFile_Received(const QByteArray& payload);
    void Invoke_HotFolderFilePrintCompleted(const std::shared_ptr<PrintElement_Base>& job, EJobTaskRemove how);
    void HotFolder_Connect(PrintQueueManager_Base& manager);
    void HotFolder_Disconnect();

    QAction* action_GotoOrigin_X = nullptr;
    QAction* action_SetAsOrigin_X = nullptr;
    QAction* action_GotoOrigin_Y = nullptr;
    QAction* action_GotoOrigin_Z = nullptr;
    QAction* action_SetAsOrigin_Y = nullptr;
    QAction* action_SetAsOrigin_Z = nullptr;

private:
    QAction* Origin_Action_Make(int32_t textId, const char* axis, const char* icon);
    // Why HotFolder_Take did not take a file.
    enum class EHotFolderRefusal
    {
        None,
        List,
        Queue,
        Closing,
    };
    // Lists the file and queues it; refusal tells a refused job-list entry from a refused queue entry
    // and from a window whose close was accepted.
    bool HotFolder_Take(const std::wstring& file, EHotFolderRefusal* refusal = nullptr);

    // The jog that this window's own key or button started on each axis (X, Y, Z, Y2) and that no stop
    // has ended since. Its release may never reach the window (the operator went to another window, a
    // box took the input, the button went away, the window closed): then the window sends that
    // release's stop itself, once. The operator panel's jogs are not the window's: their stop comes as
    // the panel's own message.
    enum class EJogSource
    {
        None,
        Key,
        Button,
    };
    struct SJogHeld
    {
        EJogSource source = EJogSource::None;
        EJog jog = EJog::X_Right2Left;
    };
    void JogKey_Start(EJog jog);
    void JogButton_Press(EJog jog);
    void JogButton_Release(EJog jog);
    void JogHeld_Set(EJog jog, EJogSource source);
    void JogHeld_Forget(EJog jog);
    // Sends the stop of the axis's remembered jog, if any, and forgets it.
    void JogHeld_Stop(EJog jog);
    void JogHeld_StopAll();
    // A panel jog start or stop: the axis's jog is no longer the window's.
    void JogHeld_Panel(ELCDDataType code);
    // A watched button that holds its jog is disabled or hidden.
    void JogButton_Gone(QObject* watched, QEvent* event);
    std::array<SJogHeld, 4> m_jogHeld{};
    std::vector<std::pair<QAbstractButton*, EJog>> m_jogButtons;
    // The window as the queue thread reaches it, emptied under its lock when the window goes.
    struct SHotFolderTarget;
    std::shared_ptr<SHotFolderTarget> m_hotFolderTarget;
    // The hot-folder search and the files it passes over while unchanged (made on first need).
    std::shared_ptr<CHotFolderSearch> m_hotFolderSearch;
    // Texts for the operator that came while the search ran, shown once it has returned.
    std::vector<std::wstring> m_textsHeld;
};
