/*
 * Runs the main window from building to closing and ties its parts together. Initialize builds
 * actions, menus and panels, connects the window's bus signal and only then registers
 * BrannochProc; from there a bus message is copied, emitted as Signal_Brannoch and sorted by
 * On_Brannoch. The job list feeds the selected job to the preview, information and parameter
 * panels, while the print queue feeds the status panel through a locked target. Closing goes
 * through closeEvent, which cancels the jobs and waits for the print. UnInitialize_Base cuts the
 * links that could still call into the window.
 */
#include "MainWnd_Base.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QMoveEvent>
#include <QScreen>
#include <QSplitter>
#include <QWindow>

#include <boost/filesystem/operations.hpp>
#include <boost/signals2/connection.hpp>

#include <cstring>
#include <initializer_list>
#include <mutex>
#include <sstream>

#include "Add_JobQueue_Control.h"
#include "AutoReportValue.h"
#include "BottomStatus_Control.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CHotFolderSearch.h"
#include "CM_Helper.h"
#include "EBrannochId.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_ConfigType.h"
#include "CSerialize_GeneralConfig.h"
#include "CSerialize_HeadBoardName.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_PrinterProperty.h"
#include "CSerialize_Resolution.h"
#include "CTiberonClock.h"
#include "DLM_Helper.h"
#include "EFallowmere.h"
#include "ELocationType_X.h"
#include "EPrintElementStatus.h"
#include "Enum_2_String.h"
#include "FallowmereControl.h"
#include "Fendrake.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "JobInformation.h"
#include "LumbrelText.h"
#include "Mirrowen.h"
#include "NavigationButtonControl.h"
#include "Notify_PrintQueueManager.h"
#include "Osmiral.h"
#include "PS_Helper.h"
#include "PWC_Helper.h"
#include "MainWnd_HotParamBar.h"
#include "Pemberlin.h"
#include "PrintElementManager.h"
#include "PrintElement_Job.h"
#include "PrintJobInfo_Control.h"
#include "PrintJobListControl.h"
#include "PrintPreview_Control.h"
#include "PrintQueueManager_Base.h"
#include "Prompt_Control.h"
#include "StaticHelper_QT.h"
#include "TolvUIHelper.h"

namespace
{
constexpr const char* MainWnd_Base_SplitterStyle = "QSplitter::handle { background-color: darkGray }";
// The run of spaces between the machine's pieces of the title and the start-up folder.
constexpr int MainWnd_Base_TitleGap = 34;
// Closing waits for the print procedure this many times, a second apart.
constexpr int MainWnd_Base_ExitPolls = 10;
constexpr uint32_t MainWnd_Base_ExitPoll_ms = 1000;
// The prompt window's entries.
constexpr int32_t MainWnd_Base_Prompt_MediaNotExist = 1;
constexpr int32_t MainWnd_Base_Prompt_WaitPrintStartSignal = 2;

// An empty payload counts as a first byte of zero, so for the two prompt messages it means that
// the signal is missing.
bool MainWnd_Base_FirstByteSet(const QByteArray& payload)
{
    return !payload.isEmpty() && payload.at(0) != 0;
}

// A USB machine the stack has not linked yet starts as if its board had just been plugged in: the
// stack arms the machine's start-up sequence and waits for the front end's word once its main window
// exists. A board already linked (by an earlier window) is left as it is.
void MainWnd_Base_UsbArrival_AtStart()
{
    if (Fendrake::CommonBasic().CommonData().CommunicationType == ECommunicationType::NetWork || DLM_Helper::GetUsbLinkStatus())
        return;
    if (!CM_Helper::post_message(EBrannochId::UsbDevice_Arrival, nullptr, 0))
        KLOG(Error) << "failure: the board's arrival is not posted";
}

std::wstring MainWnd_Base_Texts(std::initializer_list<int32_t> ids)
{
    return LumbrelText::Join(ids).toStdWString();
}

// A static inside the function is built at its first use, so a maker can be registered even while
// other files' static objects are still being set up. Until one is set, the function object is
// empty and tests as false.
MainWnd_Base::HotParamBar_Maker& MainWnd_Base_HotParamMaker()
{
    static MainWnd_Base::HotParamBar_Maker maker;
    return maker;
}

MainWnd_Base::Panel_Maker& MainWnd_Base_NavigateMaker()
{
    static MainWnd_Base::Panel_Maker maker;
    return maker;
}

bool MainWnd_Base_StatusIn(EFallowmere status, std::initializer_list<EFallowmere> statuses)
{
    for (const EFallowmere one : statuses)
        if (one == status)
            return true;
    return false;
}

// Where the add-job dialog opens: the folder of the file chosen last time. Qt's dialog shows nothing
// in a file given as its folder, and the computer's drives for none: with nothing stored it opens in
// the start folder, where the jobs of a new start folder lie.
QString MainWnd_Base_AddJob_Folder(const std::wstring& stored)
{
    // A stored file gives its folder even when the file itself is gone, as the path is only cut:
    // for D:/jobs/a.prn that is D:/jobs. A stored folder is used as it is while it exists; once
    // removed it no longer counts as a folder and its parent is taken.
    if (stored.empty())
        return QString::fromStdWString(FileHelper::wide_path_get(boost::filesystem::initial_path().native()));
    const QFileInfo chosen(QString::fromStdWString(stored));
    return chosen.isDir() ? chosen.absoluteFilePath() : chosen.absolutePath();
}

// The length is given in 16-bit units, so the payload needs no closing zero and an odd last byte
// is dropped: 7 bytes give 3 units.
QString MainWnd_Base_Utf16(const QByteArray& payload)
{
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(payload.constData()), payload.size() / 2);
}
} // namespace

// Shared by the window and the callback on the queue's thread. The callback holds its own
// shared_ptr, so the lock outlives the window, and a null status tells it that the panel may no
// longer be used.
struct MainWnd_Base::SQueueTarget
{
    std::mutex lock;
    FallowmereControl* status = nullptr;
};

// Has to be called before Initialize, since a bar already made is not replaced. A maker that gives
// null falls back to the stock bar.
void MainWnd_Base::HotParamBar_Maker_Set(const HotParamBar_Maker& maker)
{
    MainWnd_Base_HotParamMaker() = maker;
}

void MainWnd_Base::NavigateButtons_Maker_Set(const Panel_Maker& maker)
{
    MainWnd_Base_NavigateMaker() = maker;
}

// Builds no content: the window has no actions, panels or bus messages until Initialize is called.
MainWnd_Base::MainWnd_Base(QWidget* parent) : QMainWindow(parent) {}

MainWnd_Base::~MainWnd_Base()
{
    // A variant that already released its parts leaves nothing to do here; its teardown has sent the
    // stops of held jogs (their stops are the variant's, gone by now).
    m_jogHeld = {};
    UnInitialize_Base();
}

// The order counts: the menus and the layout use what was made before them, and the signals need
// the panels to exist. The result is false only when the bus registration fails; the window is
// then built but hears no messages.
bool MainWnd_Base::Initialize()
{
    KLOG_SCOPE();
    UpdateTitle();
    const uint32_t background = GC_Helper::GeneralConfig().UIColorConfig().Color_Get(0);
    StaticHelper_QT::set_background_QWidget(this, QColor::fromRgb(background));
    const boost::filesystem::path icon = boost::filesystem::initial_path() / "AssemblyData" / "Image" / "AppTitle.ico";
    setWindowIcon(QIcon(QString::fromStdWString(FileHelper::wide_path_get(icon.native()))));
    Initialize_Actions();
    Initialize_Action_Commands();
    Initialize_Menus();
    Initialize_Control();
    Initialize_Layout();
    // Two receivers of one signal: the window acts on a message first, then the parameter bar, as
    // Qt calls slots in the order they were connected.
    connect(this, &MainWnd_Base::Signal_Brannoch, this, &MainWnd_Base::On_Brannoch);
    connect(this, &MainWnd_Base::Signal_Brannoch, m_hotParamBar, &MainWnd_HotParamBar::On_Brannoch);
    // No status message has come yet, so the enabled state of the actions is set once by hand.
    On_Fallowmere_Changed();
    // Registered after the connections, as a message emitted before them would reach no slot. The
    // arrival is posted later still, so that what it sets off can be heard.
    if (!CM_Helper::Callback_Add(this, &MainWnd_Base::BrannochProc))
    {
        KLOG(Error) << "failure: the window is not registered with the message bus";
        return false;
    }
    m_callbackAdded = true;
    MainWnd_Base_UsbArrival_AtStart();
    // The state is set from the stored record, so the change event it causes finds nothing new to
    // store.
    const int stored = GC_Helper::GeneralConfig().UIRestoreData().windowState;
    setWindowState(Qt::WindowStates(stored));
    // The desktop's size is the area the window manager leaves to windows; the frame's corner at its
    // corner. Before the first show the frame is not known: the size is fitted once it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
    {
        const QRect area = screen->availableGeometry();
        resize(area.size());
        move(area.topLeft());
    }
    Initialize_Focus();
    return true;
}

// Stops whatever may still call into the window, in an order that keeps the window usable until
// each caller is gone. It can run twice, from a variant's teardown and again from the destructor:
// the second run finds the lists empty and the registration flag cleared, and returns true.
bool MainWnd_Base::UnInitialize_Base()
{
    KLOG_SCOPE();
    // A jog still held would run on once the window is gone.
    JogHeld_StopAll();
    // The prompt windows go while the window is whole: their end reaches its slot.
    for (Prompt_Control* prompt : findChildren<Prompt_Control*>(QString(), Qt::FindDirectChildrenOnly))
    {
        disconnect(prompt, nullptr, this, nullptr);
        delete prompt;
    }
    m_promptControl = nullptr;
    // No notification of the queue may reach the window once it goes.
    m_queueConnections.clear();
    HotFolder_Disconnect();
    if (m_queueTarget)
    {
        const std::lock_guard lock(m_queueTarget->lock);
        m_queueTarget->status = nullptr;
    }
    if (!m_callbackAdded)
        return true;
    // Cleared before the removal, so a removal that fails is reported once and not tried again by
    // the destructor.
    m_callbackAdded = false;
    if (!CM_Helper::Callback_Remove(this, &MainWnd_Base::BrannochProc))
    {
        KLOG(Error) << "failure: the window's message bus registration is not removed";
        return false;
    }
    return true;
}

// The window owns the action. Without an icon name it shows only its text; the icon path is
// relative to the current working folder.
QAction* MainWnd_Base::Action_Make(const QString& text, const char* icon)
{
    auto* action = new QAction(text, this);
    if (icon != nullptr)
        action->setIcon(QIcon(QPixmap(QString::fromLatin1(icon))));
    return action;
}

void MainWnd_Base::Initialize_Action_File_AddJob()
{
    action_AddJob = Action_Make(LumbrelText::Join({9, 220}), "AssemblyData/Image/Toolbar_AddJob.png");
    connect(action_AddJob, &QAction::triggered, this, &MainWnd_Base::action_AddJob_triggered);
}

void MainWnd_Base::Initialize_Action_File_RemoveJob()
{
    action_RemoveCurrentJob = Action_Make(LumbrelText::Join({355, 220}), "AssemblyData/Image/Toolbar_RemoveJob.png");
    connect(action_RemoveCurrentJob, &QAction::triggered, this, &MainWnd_Base::action_RemoveCurrentJob_triggered);
}

void MainWnd_Base::Initialize_Action_Add_JobQueue()
{
    m_action_Add_JobQueue = Action_Make(LumbrelText::Join({9, 220, 347}), nullptr);
    connect(m_action_Add_JobQueue, &QAction::triggered, this, &MainWnd_Base::m_action_Add_JobQueue_triggered);
}

void MainWnd_Base::Initialize_Action_File_PrintJob()
{
    action_PrintJob = Action_Make(LumbrelText::Text(329), "AssemblyData/Image/Toolbar_PrintJob.png");
    connect(action_PrintJob, &QAction::triggered, this, &MainWnd_Base::action_PrintJob_triggered);
}

// Makes the action only. Its trigger is not connected here, and the same holds for Pause and
// Resume, unlike the add, remove and print actions.
void MainWnd_Base::Initialize_Action_File_CancelPrintJob()
{
    action_Cancel = Action_Make(LumbrelText::Text(50), "AssemblyData/Image/Toolbar_CancelJob.png");
}

void MainWnd_Base::Initialize_Action_File_Pause()
{
    action_Pause = Action_Make(LumbrelText::Text(306), "AssemblyData/Image/Toolbar_PauseJob.png");
}

void MainWnd_Base::Initialize_Action_File_Resume()
{
    action_Resume = Action_Make(LumbrelText::Text(360), "AssemblyData/Image/Toolbar_ResumeJob.png");
}

// Runs before the commands and the menus are set up, as these find the actions by their members.
void MainWnd_Base::Initialize_Actions()
{
    Initialize_Action_File_AddJob();
    Initialize_Action_File_RemoveJob();
    Initialize_Action_Add_JobQueue();
    Initialize_Action_File_PrintJob();
    Initialize_Action_File_CancelPrintJob();
    Initialize_Action_File_Pause();
    Initialize_Action_File_Resume();
    Initialize_Actions_Origin();
}

QSplitter* MainWnd_Base::Splitter_Make(Qt::Orientation orientation, QWidget* parent)
{
    auto* splitter = new QSplitter(orientation, parent);
    splitter->setStyleSheet(QString::fromLatin1(MainWnd_Base_SplitterStyle));
    return splitter;
}

// A registered maker goes first, and the stock bar steps in when there is none or it gives null.
// The member is therefore set afterwards, which Initialize and Initialize_JobPanels rely on when
// they connect to it.
void MainWnd_Base::HotParamBar_Make(QWidget* parent)
{
    if (MainWnd_Base_HotParamMaker())
        m_hotParamBar = MainWnd_Base_HotParamMaker()(parent);
    if (m_hotParamBar == nullptr)
        m_hotParamBar = new MainWnd_HotParamBar(parent);
    connect(m_hotParamBar, &MainWnd_HotParamBar::signal_IsDebugMode_Changed, this,
            &MainWnd_Base::ImportantSettingControl_signal_IsDebugMode_Changed);
}

QWidget* MainWnd_Base::NavigateButtons_Make(QWidget* parent)
{
    QWidget* buttons = nullptr;
    if (MainWnd_Base_NavigateMaker())
        buttons = MainWnd_Base_NavigateMaker()(parent);
    if (buttons == nullptr)
        buttons = new NavigationButtonControl(parent);
    return buttons;
}

// Needs the parameter bar to exist already. One selection in the job list reaches preview,
// information and bar through the same signal, so the three show the same job without knowing of
// each other.
void MainWnd_Base::Initialize_JobPanels(QWidget* parent)
{
    m_preview = new PrintPreview_Control(parent);
    m_jobInfo = new PrintJobInfo_Control(parent);
    m_splitter_Preview_Info = Splitter_Make(Qt::Horizontal, parent);
    m_splitter_Preview_Info->addWidget(m_preview);
    m_splitter_Preview_Info->addWidget(m_jobInfo);
    // The preview takes three quarters of the room beyond the panels' own widths.
    m_splitter_Preview_Info->setStretchFactor(0, 3);
    // Factors 3 and 1 share spare width only: of 400 extra pixels the preview gets 300 and the
    // information panel 100.
    m_splitter_Preview_Info->setStretchFactor(1, 1);
    connect(m_splitter_Preview_Info, &QSplitter::splitterMoved, this,
            &MainWnd_Base::splitter_PrintPreview_PrintJobInfo_splitterMoved);
    m_jobList = new PrintJobListControl(parent);
    connect(m_jobList, &PrintJobListControl::Selected_PrintElement_Changed, m_preview, &PrintPreview_Control::PrintElement_Set);
    connect(m_jobList, &PrintJobListControl::Selected_PrintElement_Changed, m_jobInfo, &PrintJobInfo_Control::PrintElement_Set);
    connect(m_jobList, &PrintJobListControl::Selected_PrintElement_Changed, m_hotParamBar,
            &MainWnd_HotParamBar::PrintElement_Set);
    // Print from the list's own menu ends in the same slot as the toolbar's action, so both follow
    // one path.
    connect(m_jobList, &PrintJobListControl::signal_m_action_PrintJob_triggerd, this, &MainWnd_Base::action_PrintJob_triggered);
}

// Gives the job to the same three panels as a selection does, but by direct calls and without
// changing the selection. The panels must have been made.
void MainWnd_Base::JobPanels_PrintElement_Set(const std::shared_ptr<PrintElement_Base>& element)
{
    m_hotParamBar->PrintElement_Set(element);
    m_preview->PrintElement_Set(element);
    m_jobInfo->PrintElement_Set(element);
}

void MainWnd_Base::Initialize_BottomStatus(QWidget* parent)
{
    m_bottomStatus = new BottomStatus_Control(parent);
}

// Has to follow the making of the status panel and the job list, since it links both to the queue.
// A window without a queue gives false and leaves them unlinked. A missing status panel only skips
// its own link.
bool MainWnd_Base::Initialize_Control_PrintQueueManager()
{
    KLOG_SCOPE();
    PrintQueueManager_Base* manager = QueueManager_Get();
    if (manager == nullptr)
    {
        KLOG(Error) << "failure: the window has no print queue";
        return false;
    }
    FallowmereControl* status = m_bottomStatus != nullptr ? m_bottomStatus->FallowmereControl_Get() : nullptr;
    if (status != nullptr)
    {
        // The callback captures the shared target and not the window, so it holds no pointer to
        // the window that could outlive it.
        m_queueTarget = std::make_shared<SQueueTarget>();
        m_queueTarget->status = status;
        // The status panel takes the element on the queue thread itself.
        m_queueConnections.push_back(std::make_unique<boost::signals2::scoped_connection>(
            manager->Notify_Get().connect_CurPrintElementChanged(
                [target = m_queueTarget](const std::shared_ptr<PrintElement_Base>& element) {
                    const std::lock_guard lock(target->lock);
                    if (target->status != nullptr)
                        target->status->PrintElement_Set(element);
                })));
    }
    HotFolder_Connect(*manager);
    // The queue is asked for at each cancel and not kept, so a queue that is gone is simply
    // skipped. The direct connection runs the cancel in the emitting thread, before the signal
    // returns to the list.
    connect(m_jobList, &PrintJobListControl::CancelPrintJob, this,
            [this](const std::shared_ptr<PrintElement_Base>& element) {
                if (PrintQueueManager_Base* queue = QueueManager_Get())
                    queue->CancelJob(element);
            },
            Qt::DirectConnection);
    return true;
}

// The static entry point for the bus; context is the window given at registration. The bytes are
// copied because the signal may be queued to the window's thread and handled after the caller's
// buffer is gone.
bool MainWnd_Base::BrannochProc(void* context, EBrannochId id, const unsigned char* data, unsigned int length)
{
    if (context == nullptr)
        return true;
    emit static_cast<MainWnd_Base*>(context)->Signal_Brannoch(static_cast<int>(id), TolvUIHelper::BusPayload_Copy(data, length));
    return true;
}

// Unknown ids are ignored and count as handled. Only a clean request can give false here; the
// other steps log their own failures.
bool MainWnd_Base::On_Brannoch(int id, const QByteArray& payload)
{
    KLOG_SCOPE();
    switch (static_cast<EBrannochId>(id))
    {
    case EBrannochId::Fallowmere_Changed:
        On_Fallowmere_Changed();
        break;
    case EBrannochId::Text_Message:
        On_Message(payload);
        break;
    case EBrannochId::Print_Cancel:
        On_Print_Cancel();
        break;
    // The size must match exactly before the bytes are copied: a shorter payload would be read
    // past its end, and a longer one would not be this structure. Copying also avoids reading the
    // structure from an address it may not be aligned for.
    case EBrannochId::Clean_Request: {
        SCleanItemParam item;
        if (payload.size() != static_cast<int>(sizeof(item)))
        {
            KLOG(Error) << "failure: a clean list message of " << payload.size() << " bytes";
            return false;
        }
        std::memcpy(&item, payload.constData(), sizeof(item));
        if (!PWC_Helper::MultipleOperation(true, item, true))
        {
            KLOG(Error) << "failure: the clean list does not start";
            return false;
        }
        break;
    }
    case EBrannochId::InvalidValue_Origin_JobWidth:
        On_InvalidValue_Origin_JobWidth(payload);
        break;
    case EBrannochId::Please_Restart_Printer:
        On_Please_Restart_Printer(payload);
        break;
    case EBrannochId::PrintStart_Signal:
        On_PrintStartSignal(payload);
        break;
    case EBrannochId::Media_Exist_Signal:
        On_MediaExistSignal(payload);
        break;
    case EBrannochId::RipPreview_Completed:
        On_GenerateRipPreviewCompleted(payload);
        break;
    case EBrannochId::Clean_Abort:
        PWC_Helper::CleanProcessor_Abort();
        break;
    // An ordinary close, so closeEvent still asks the operator during a print; Close_Confirmed is
    // the way without that question.
    case EBrannochId::MainWindow_Close:
        close();
        break;
    case EBrannochId::LcdKey_Notify:
        On_LcdKeyNotify(payload);
        break;
    case EBrannochId::HotFolderFile_Search:
        On_HotFolderFile_Search(payload);
        break;
    case EBrannochId::HotFolderFile_Received:
        On_HotFolderFile_Received(payload);
        break;
    default:
        break;
    }
    return true;
}

bool MainWnd_Base::On_Message(const QByteArray& payload)
{
    std::wstring text = MainWnd_Base_Utf16(payload).toStdWString();
    // A text posted from inside the hot-folder search (a refused file's reason) waits until the search
    // has returned: a box's loop inside the search would hold back every later search request.
    if (m_hotFolderSearch && m_hotFolderSearch->Running())
    {
        m_textsHeld.push_back(std::move(text));
        return true;
    }
    TolvUIHelper::MsgBox(this, text);
    return true;
}

// The state is read anew and not taken from the message, so a late message still applies the
// current state. While printing, Cancel and Pause are enabled; while paused, Cancel and Resume;
// during a clean, Cancel alone; when ready, Print alone. In any other state all four are off.
void MainWnd_Base::On_Fallowmere_Changed()
{
    const EFallowmere status = PS_Helper::Fallowmere_Get();
    using S = EFallowmere;
    const std::pair<QAction*, bool> rules[] = {
        {action_PrintJob, status == S::Ready},
        {action_Cancel, MainWnd_Base_StatusIn(status, {S::Printing, S::Printing_Pause, S::Clean})},
        {action_Pause, status == S::Printing},
        {action_Resume, status == S::Printing_Pause},
    };
    for (const auto& [action, enabled] : rules)
        if (action != nullptr)
            action->setEnabled(enabled);
    Fallowmere_Enable_Jog(status);
    Commands_Fallowmere_Apply(status);
    UpdateTitle();
}

// Built anew from the current settings each time, but only at the start and when the status
// changes: a setting changed in between shows with the next status change. At a resolution of 600
// the third piece reads (X = 600).
void MainWnd_Base::UpdateTitle()
{
    std::wstring title = L"(" + Fendrake::HeadBoardName().HBName_Current() + L")";
    title += L"(" + GC_Helper::PrinterProperty().PrinterType_Current() + L")";
    title += L"(X = " + std::to_wstring(GC_Helper::Resolution().XPrinterResolution_Max_Get()) + L")";
    title += L"(XOrigin =" + EnumHelper::Enum2WString_Eng(GC_Helper::MotorParam().MotorOriginType().X) + L")";
    // The boards' report is only current while the printer is connected.
    if (PS_Helper::Fallowmere_Get() != EFallowmere::Offline && AutoReportValue::is_short_InitControl())
        title += L"(INI)";
    if (GC_Helper::BasicConfig().BasicCommonParam().Decrypt)
        title += L"(Decrypt)";
    if (const std::wstring& set = GC_Helper::ConfigType().Current_Name_Get(); !set.empty())
        title += L"_" + set;
    title.append(MainWnd_Base_TitleGap, L' ');
    title += L"(" + FileHelper::wide_path_get(boost::filesystem::initial_path().native()) + L")";
    setWindowTitle(QString::fromStdWString(title));
}

// Hides the menu's entry through its action, since hiding the menu itself would only close an open
// list. A window without a debug menu ignores the change.
bool MainWnd_Base::ImportantSettingControl_signal_IsDebugMode_Changed(bool isDebugMode)
{
    if (m_menu_Debug != nullptr)
        m_menu_Debug->menuAction()->setVisible(isDebugMode);
    return true;
}

// A move after the first show is the chance to fit the window, as by then the frame can be known.
void MainWnd_Base::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    Window_FitToScreen();
}

// Fits the window once, so that with its frame it fills the free area of the screen. Each false
// leaves the flag unset, and the next move tries again. With an area of 1920 by 1040 and a frame
// of 8 left, 8 right, 31 top and 8 bottom, the content becomes 1904 by 1001.
bool MainWnd_Base::Window_FitToScreen()
{
    if (m_fittedToScreen)
        return true;
    const QScreen* screen = QGuiApplication::primaryScreen();
    // A maximised or full-screen window is the window manager's to place.
    if (!isVisible() || windowHandle() == nullptr || screen == nullptr ||
        (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) != 0)
        return false;
    const QMargins frame = windowHandle()->frameMargins();
    if (frame.isNull())
        return false;
    // Set before the move: the move brings another moveEvent, which would otherwise come back in
    // here.
    m_fittedToScreen = true;
    const QRect area = screen->availableGeometry();
    resize(area.width() - frame.left() - frame.right(), area.height() - frame.top() - frame.bottom());
    move(area.topLeft());
    return true;
}

// Qt gives null when the window has no toolbar or dock widget, hence the test. The first entry is
// the action that shows or hides the bar, so its text is replaced and its effect stays.
QMenu* MainWnd_Base::createPopupMenu()
{
    QMenu* menu = QMainWindow::createPopupMenu();
    if (menu != nullptr && !menu->actions().isEmpty())
        menu->actions().first()->setText(QStringLiteral("Toolbar"));
    return menu;
}

void MainWnd_Base::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // The release of a held key or button goes to the window that is active now.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        JogHeld_StopAll();
    if (event->type() != QEvent::WindowStateChange)
        return;
    // A copy of the whole record is changed in one field and stored, so the splitter sizes kept in
    // it survive. An unchanged state is not written again.
    SUIRestoreData record = GC_Helper::GeneralConfig().UIRestoreData();
    const int state = static_cast<int>(windowState());
    if (record.windowState == state)
        return;
    record.windowState = state;
    if (!GC_Helper::GeneralConfig().UIRestoreData(record, true))
        KLOG(Error) << "failure: the window state is not stored";
}

// Both splitters share one record: it is copied, one list replaced, and the whole stored. A
// missing splitter gives an empty list and, like any count other than two, ends without storing.
bool MainWnd_Base::Splitter_Store(QSplitter* splitter, ESplitter which)
{
    KLOG_SCOPE();
    const QList<int> sizes = splitter != nullptr ? splitter->sizes() : QList<int>();
    if (sizes.size() != 2)
        return false;
    SUIRestoreData record = GC_Helper::GeneralConfig().UIRestoreData();
    std::vector<int>& stored = which == ESplitter::JobList_PreviewInfo ? record.vecSize_Splitter_JobList_PreviewInfo
                                                                        : record.vecSize_Splitter_Preview_Info;
    stored = {sizes[0], sizes[1]};
    if (!GC_Helper::GeneralConfig().UIRestoreData(record, true))
    {
        KLOG(Error) << "failure: the splitter's sizes are not stored";
        return false;
    }
    return true;
}

// Without two stored sizes the splitter keeps the division from its stretch factors. Setting sizes
// by code does not emit splitterMoved, so restoring does not store them again.
void MainWnd_Base::Splitter_Restore(QSplitter* splitter, ESplitter which)
{
    const SUIRestoreData& record = GC_Helper::GeneralConfig().UIRestoreData();
    const std::vector<int>& stored = which == ESplitter::JobList_PreviewInfo ? record.vecSize_Splitter_JobList_PreviewInfo
                                                                              : record.vecSize_Splitter_Preview_Info;
    if (splitter != nullptr && stored.size() == 2)
        splitter->setSizes({stored[0], stored[1]});
}

bool MainWnd_Base::splitter_PrintPreview_PrintJobInfo_splitterMoved(int, int)
{
    return Splitter_Store(m_splitter_Preview_Info, ESplitter::Preview_Info);
}

bool MainWnd_Base::On_Exit_Application()
{
    close();
    return true;
}

// Ends the window without asking. The flag is set before the open question is ended, because
// ExitApp_CancelJob looks at it as soon as that question returns; set later, the close would count
// as refused.
void MainWnd_Base::Close_Confirmed()
{
    KLOG_SCOPE();
    m_closeConfirmed = true;
    // A close already under way waits in its own question, and Qt ignores a close during a close:
    // that question ends, and the close under it goes on as confirmed.
    if (m_closeQuestion)
    {
        KLOG(Info) << "the end is confirmed while the close question is open: it counts as Yes";
        m_closeQuestion->done(QMessageBox::Yes);
        return;
    }
    KLOG(Info) << "the window closes without the operator's question";
    close();
}

// Ignoring the event keeps the window open, and accepting it lets Qt close it. This is the one
// place where a close is decided, whether it comes from the frame, an action or the bus.
void MainWnd_Base::closeEvent(QCloseEvent* event)
{
    if (!ExitApp_CancelJob())
    {
        // A refused close leaves the window as it was: the next close asks again.
        m_closeConfirmed = false;
        event->ignore();
        return;
    }
    m_closeAccepted = true;
    event->accept();
}

bool MainWnd_Base::Confirm_Cancel()
{
    QPointer<QMessageBox> open;
    return Confirm_Cancel(open);
}

// The caller's pointer reaches the box while its loop runs, which lets Close_Confirmed end it.
// Only a click on Yes gives true; a box ended by code need not have a clicked button, so the
// caller looks at m_closeConfirmed again.
bool MainWnd_Base::Confirm_Cancel(QPointer<QMessageBox>& open)
{
    const QString question = QString::fromStdWString(
        CC_LocalString().StringConnect({LumbrelText::Text(50).toStdWString(), std::wstring(L"?")}));
    // As QMessageBox::question builds it (Yes, No, no default button), but reachable while it waits.
    QMessageBox box(QMessageBox::Question, QStringLiteral("Title"), question, QMessageBox::NoButton, this);
    box.addButton(QMessageBox::Yes);
    box.addButton(QMessageBox::No);
    open = &box;
    box.exec();
    open = nullptr;
    return box.standardButton(box.clickedButton()) == QMessageBox::Yes;
}

// First the question, then the cancel, then the wait; a false at any of them keeps the window
// open. The question comes only during a print, but the queue is cleared in every case, as jobs
// may wait without one running.
bool MainWnd_Base::ExitApp_CancelJob()
{
    KLOG_SCOPE();
    // A confirmed end that came while the question waited is the answer Yes.
    if (PS_Helper::Fallowmere_IsPrinting() && !m_closeConfirmed && !Confirm_Cancel(m_closeQuestion) && !m_closeConfirmed)
        return false;
    PrintQueueManager_Base* manager = QueueManager_Get();
    if (manager != nullptr && !manager->CancelAllJob())
    {
        KLOG(Error) << "failure: the print queue refuses to cancel its jobs";
        return false;
    }
    // Ten looks have nine pauses between them, since none follows the last. A print that ends
    // after 2.5 seconds is seen by the fourth look, at about 3 seconds; one still running after
    // about 9 seconds keeps the window open.
    for (int poll = 1; poll <= MainWnd_Base_ExitPolls; ++poll)
    {
        if (Mirrowen::Print_WaitExit(0))
            return true;
        if (poll < MainWnd_Base_ExitPolls)
            CTiberonClock::Sleep_ms(MainWnd_Base_ExitPoll_ms);
    }
    KLOG(Error) << "failure: the print does not end";
    return false;
}

// The path of the first file is stored before any job is added, and the next dialog opens in its
// folder. The files are then taken one by one, and the first failure ends the run without undoing
// the earlier ones: if the second of three is refused, the first stays in the list and the third
// is not tried.
bool MainWnd_Base::action_AddJob_triggered()
{
    KLOG_SCOPE();
    QFileDialog dialog(this, QString(), QString(), QString());
    dialog.setWindowTitle(LumbrelText::Text(290));
    dialog.setNameFilters({QStringLiteral("Rip File(*.prt *.prn)"), QStringLiteral("Any File(*)")});
    dialog.setDirectory(MainWnd_Base_AddJob_Folder(GC_Helper::GeneralConfig().PreviousFilePath()));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setViewMode(QFileDialog::Detail);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty())
        return false;
    if (!GC_Helper::GeneralConfig().PreviousFilePath(files.first().toStdWString(), true))
    {
        KLOG(Error) << "failure: the chosen file's path is not stored";
        return false;
    }
    for (const QString& file : files)
    {
        std::shared_ptr<PrintElement_Base> element;
        if (m_jobList == nullptr || !m_jobList->PrintElement_Add(file.toStdWString(), element))
        {
            KLOG(Error) << "failure: the job list refuses " << file.toStdString();
            return false;
        }
        // Queued only after the list took the job. The answer comes later as a bus message that
        // carries the path, and On_GenerateRipPreviewCompleted compares it with the current job.
        if (!Pemberlin::PreviewGenerate_Queue(file.toStdWString()))
        {
            KLOG(Error) << "failure: the preview of " << file.toStdString() << " is not queued";
            return false;
        }
    }
    return true;
}

void MainWnd_Base::action_RemoveCurrentJob_triggered()
{
    if (m_jobList != nullptr)
        m_jobList->action_RemoveCurrentJob_triggered();
}

void MainWnd_Base::m_action_Add_JobQueue_triggered()
{
    // Nothing may wait in the queue (the dialog looks at it again).
    PrintQueueManager_Base* manager = QueueManager_Get();
    if (manager == nullptr || manager->PrintElement_Exist(0))
    {
        TolvUIHelper::MsgBox_Failure(this);
        return;
    }
    // Open can give null, and then there is nothing to connect. The dialog's choice comes back
    // later through its signal, so this slot does not wait for it.
    Add_JobQueue_Control* dialog = Add_JobQueue_Control::Open(this);
    if (dialog != nullptr)
        connect(dialog, &Add_JobQueue_Control::signal_Add_JobQueue, this, &MainWnd_Base::Add_JobQueue);
}

// Takes the jobs as they stand when the signal comes, not when the dialog was opened, and hands
// the full list over with the loop count unchanged.
void MainWnd_Base::Add_JobQueue(int loopCount)
{
    if (PrintQueueManager_Base* manager = QueueManager_Get())
    {
        const std::vector<std::shared_ptr<PrintElement_Base>> jobs = Osmiral::PrintElementManager_get().PrintElement_list();
        manager->JobQueue_Add(jobs, loopCount);
    }
}

bool MainWnd_Base::On_Print_Cancel()
{
    KLOG_SCOPE();
    // A print that must stop takes the jobs waiting behind it along, as the window's Cancel does
    // (without its question): they would meet the same fault.
    if (!Cancel_Run())
    {
        KLOG(Error) << "failure: the print is not cancelled";
        return false;
    }
    return true;
}

// Refreshes the preview only when the finished file is the job selected now. No selection, or a
// selected element that is not a file job, is normal and gives false without a log entry; a
// message without a path is logged.
bool MainWnd_Base::On_GenerateRipPreviewCompleted(const QByteArray& payload)
{
    KLOG_SCOPE();
    if (m_jobList == nullptr)
        return false;
    const std::shared_ptr<PrintElement_Base> current = m_jobList->CurrentPrintElement_Get();
    if (!current)
        return false;
    if (payload.isEmpty())
    {
        KLOG(Error) << "failure: a preview message without a path";
        return false;
    }
    const auto* job = dynamic_cast<const PrintElement_Job*>(current.get());
    if (job == nullptr || !job->JobInformation_Get())
        return false;
    // Exactly the job's path: previews of other files leave the panel alone.
    if (MainWnd_Base_Utf16(payload) != QString::fromStdWString(job->JobInformation_Get()->JobFileFullPath()))
        return false;
    m_preview->PrintElement_Set(current);
    return true;
}

// The first message makes the prompt window and later ones join it. The window deletes itself on
// closing, so m_promptControl must be cleared then: eventFilter does it at the close, and the
// destroyed slot covers an end without one. The flags are set before the show, as changing them
// hides a visible window.
bool MainWnd_Base::PromptConrol_Msg_Add(int32_t message)
{
    KLOG_SCOPE();
    if (m_promptControl == nullptr)
    {
        m_promptControl = new Prompt_Control(this);
        connect(m_promptControl, &QObject::destroyed, this, &MainWnd_Base::m_promptControl_destroyed);
        m_promptControl->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        m_promptControl->setAttribute(Qt::WA_DeleteOnClose);
        m_promptControl->installEventFilter(this);
        m_promptControl->show();
    }
    if (!m_promptControl->Msg_Add(message))
    {
        KLOG(Error) << "failure: the prompt " << message << " is not shown";
        return false;
    }
    return true;
}

// Without a prompt window the message is not on show either, so there is nothing to remove and the
// result is true.
bool MainWnd_Base::PromptConrol_Msg_Remove(int32_t message)
{
    KLOG_SCOPE();
    if (m_promptControl == nullptr)
        return true;
    if (!m_promptControl->Msg_Remove(message))
    {
        KLOG(Error) << "failure: the prompt " << message << " is not taken away";
        return false;
    }
    return true;
}

bool MainWnd_Base::eventFilter(QObject* watched, QEvent* event)
{
    // Cleared at the close and not at the deletion, which Qt puts off until later. A message that
    // arrives in between then makes a new window and is not added to the dying one.
    if (watched == m_promptControl && m_promptControl != nullptr && event->type() == QEvent::Close)
        m_promptControl = nullptr;
    JogButton_Gone(watched, event);
    return QMainWindow::eventFilter(watched, event);
}

void MainWnd_Base::m_promptControl_destroyed()
{
    // Only the window it stands for: an earlier, closed one may go after a new one came.
    if (sender() == m_promptControl)
        m_promptControl = nullptr;
}

// A first byte other than zero means the signal has come and takes the prompt away; zero or an
// empty payload shows it. The media message follows the same rule with its own entry.
bool MainWnd_Base::On_PrintStartSignal(const QByteArray& payload)
{
    if (MainWnd_Base_FirstByteSet(payload))
        PromptConrol_Msg_Remove(MainWnd_Base_Prompt_WaitPrintStartSignal);
    else
        PromptConrol_Msg_Add(MainWnd_Base_Prompt_WaitPrintStartSignal);
    return true;
}

bool MainWnd_Base::On_MediaExistSignal(const QByteArray& payload)
{
    if (MainWnd_Base_FirstByteSet(payload))
        PromptConrol_Msg_Remove(MainWnd_Base_Prompt_MediaNotExist);
    else
        PromptConrol_Msg_Add(MainWnd_Base_Prompt_MediaNotExist);
    return true;
}

bool MainWnd_Base::On_InvalidValue_Origin_JobWidth(const QByteArray&)
{
    KLOG_SCOPE();
    // The print stops before the operator reads why.
    Cancel_Run();
    std::wostringstream text;
    text << MainWnd_Base_Texts({218, 459}) << L" : " << MainWnd_Base_Texts({292}) << L", " << MainWnd_Base_Texts({220, 472})
         << L"\n(" << CC_LocalString().StringConnect({std::wstring(L"X"), MainWnd_Base_Texts({139}), MainWnd_Base_Texts({248}),
                                                      MainWnd_Base_Texts({318})})
         << L")";
    TolvUIHelper::MsgBox(this, text.str());
    return true;
}

// The text comes first and the close after it. The close takes the usual way, so a running print
// still brings the operator's question, and a No there leaves the window open.
bool MainWnd_Base::On_Please_Restart_Printer(const QByteArray&)
{
    TolvUIHelper::MsgBox(this, MainWnd_Base_Texts({315, 359, 19}));
    close();
    return true;
}
