#pragma once
// The program's main window: the frame with its rows (the caption bar, the toolbar, the hot-parameter
// bar, the centre and the bottom status bar), the hand-over of bus
// messages to the UI thread as user message 2028, their handlers (progress prompts, text boxes, the
// questions library threads ask, the emergency box, the waveform-write overlay of messages 53 and 54),
// the watch that turns a board plugged in or out into bus messages 51 and 52, the question before
// exit, and the jogs of the toolbar, the keyboard (Ctrl with an arrow key) and the operator panel's
// keys (MainFrameWnd_Jog.cpp).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "WindowImplBase_Custom.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class BottomStatus_Control;
class CWriteWaveViewUI;
class CyPresenceWatch;
class DoubleYStartPosCfgUI;
class ExpandBuffer;
class GridLayoutUI;
class MainFrameWnd_BusQueue;
class MainWnd_CaptionBar;
class MainWnd_Center;
class MainWnd_HotParamBar;
class MainWnd_Toolbar;
class PrintElement_Base;
class PrintTaskListUI;
class CHotFolderSearch;
class Prompt_Control;
enum class EActionType_MainWnd_CaptionBar : int;
enum class EBrannochId : int32_t;
enum class EJobTaskRemove : int32_t;

class MainFrameWnd : public WindowImplBase_Custom
{
public:
    // The window message that carries bus messages to the UI thread.
    static constexpr UINT WM_USER_BRANNOCH = 2028;
    // Path kinds in byte 0 of its wParam.
    static constexpr uint8_t Kind_Inline = 2;
    static constexpr uint8_t Kind_Buffered = 3;
    // How long a posting thread waits for room in the bus queue, twice at most.
    static constexpr uint32_t QueueWait_ms = 100;
    // Prompt kinds.
    static constexpr int Prompt_Media = 1;
    static constexpr int Prompt_Rip = 3;
    // The device-interface record a board's arrival and removal carry (class of the boards' driver).
    static const DEV_BROADCAST_DEVICEINTERFACE_W& DeviceInterface_Record();

    // selfDelete: as the program creates it, freed on its final message.
    explicit MainFrameWnd(bool selfDelete = true);
    ~MainFrameWnd() override;

    bool Initialize();
    bool UnInitialize();

    UINT GetClassStyle() const override;
    LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;
    void InitWindow() override;
    void Notify(DuiLib::TNotifyUI& msg) override;
    LRESULT OnClose(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled) override;
    // The caption bar follows the zoomed state; the root grid takes the whole client area.
    LRESULT OnSize(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled) override;
    LRESULT OnSysCommand(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled) override;
    // Ctrl with an arrow key starts that arrow's jog; the arrow's release ends it, Ctrl or not.
    LRESULT OnKeyDown(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled) override;
    LRESULT OnKeyUp(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    // Losing the activation releases the arrow keys whose jogs still run: their release would go to
    // another window.
    LRESULT OnNcActivate(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled) override;

    // The bus side (any thread).
    static bool BrannochProc(void* context, EBrannochId id, const unsigned char* data, unsigned int length);
    bool BrannochProc_Internal(EBrannochId id, const unsigned char* data, unsigned int length);
    bool Process_Brannoch_post_1(EBrannochId id, const unsigned char* data, unsigned int length);
    bool Process_Brannoch_post_2(EBrannochId id, const unsigned char* data, unsigned int length);

    // The UI side.
    bool On_UserMessage(uint64_t wParam, int64_t lParam);
    bool On_Brannoch_post_1(uint64_t wParam, int64_t lParam);
    bool On_Brannoch_post_2(uint64_t wParam, int64_t lParam);
    bool On_Fallowmere(const unsigned char* payload, unsigned int length);
    bool On_Message(const unsigned char* payload, unsigned int length);
    bool MsgBox_Modeless(const std::wstring& text);
    bool On_Print_Cancel();
    bool On_InvalidValue_Origin_JobWidth();
    bool On_ConfigChanged_Tip();
    bool On_Please_Restart_Printer();
    bool On_MediaExistSignal(const unsigned char* payload, unsigned int length);
    bool On_RipFile_Generating(const unsigned char* payload, unsigned int length);
    bool On_Clean(const unsigned char* payload, unsigned int length);
    // Buffered message 59: the origin an outside command stored, shown in the bar's X or Y box.
    bool On_Origin_Display(const unsigned char* payload, unsigned int length);
    // The modal questions (31, 69, 63, 64). Each stops when a close inside its box's loop took the
    // window; 69 still answers 0 then, so that the waiting queue thread goes on.
    bool On_EmergencyStop();
    bool On_PrintOrigin_Z_Question();
    bool On_Spit_Question();
    bool On_Z_Homing_Question();

    // The prompt window: an item per kind, created on the first one, closed with the last one.
    bool Prompt_Show(int kind, const std::wstring& text);
    bool Prompt_Hide(int kind);
    bool On_Prompt_RunAction(int action, WindowImplBase_Custom* sender, void* param);

    bool MainWnd_CaptionBar_RunAction(EActionType_MainWnd_CaptionBar action, MainWnd_CaptionBar* sender, void* param);
    // The toolbar's actions 1 to 16; others are true at once.
    bool MainWnd_Toolbar_RunAction(int action, MainWnd_Toolbar* sender, void* param);

    // The jogs of the four arrow buttons and the two Z buttons: each reads its button's record and
    // runs the motion the record maps it to. A record that cannot be read moves nothing (false).
    bool On_Move_Left_ButtonDown();
    bool On_Move_Left_ButtonUp();
    bool On_Move_Right_ButtonDown();
    bool On_Move_Right_ButtonUp();
    bool On_Move_Up_ButtonDown();
    bool On_Move_Up_ButtonUp();
    bool On_Move_Down_ButtonDown();
    bool On_Move_Down_ButtonUp();
    bool On_Move_Z_Down2Up_ButtonDown();
    bool On_Move_Z_Up2Down_ButtonDown();
    // Bus message 39: the operator panel's key in the payload's first 4 bytes (fewer: false).
    bool On_LcdKeyNotify(const unsigned char* payload, unsigned int length);
    // The panel's moves: 1000 X pulses in a direction, continuous Z, and the current X position as
    // the new X origin. The Z starts' flag is not read.
    bool Move_X_Right2Left_Distance();
    bool Move_X_Left2Right_Distance();
    bool Move_Z_Up2Down_Start(bool flag);
    bool Move_Z_Down2Up_Start(bool flag);
    bool SetAsOrigin_X();
    // The arrow keys whose press started a jog that has not been released yet.
    const std::vector<int>& JogKeys_Held() const { return m_jogKeys; }

    bool BottomStatus_Control_RunAction(int action, BottomStatus_Control* sender, void* param);
    // Cancels every job and stops the print queue for good; only on exit.
    bool Exe_Cancel_Print();
    // The job commands: print the checked jobs, remove and add a file's task rows, add a job
    // through the file dialog (print files directly, images through the RIP library).
    bool Print_Current_Job();
    bool Task_Remove(const std::wstring& path);
    bool Add_Task(const std::wstring& path);
    bool Add_Job_by_FileDialog();
    // The print task list: by reference without a page switch; without argument the Print page is
    // selected first (null when a link is missing).
    bool PrintTaskListUI_get(PrintTaskListUI*& list);
    PrintTaskListUI* PrintTaskListUI_get();

    // Buffered messages 33, 42 and 43.
    bool On_GenerateRipPreviewCompleted(const unsigned char* payload, unsigned int length);
    bool On_RipFile_Add_2_TaskList(const unsigned char* payload, unsigned int length);
    bool On_RipFile_Delete_from_Disk(const unsigned char* payload, unsigned int length);
    // Hot-folder printing: message 40 takes one file of the hot folder, 41 one named file inside it;
    // the completion slot runs on the queue thread and hands over to the UI thread.
    bool On_HotFolderFile_Search();
    bool On_HotFolderFile_Received(const unsigned char* payload, unsigned int length);
    bool On_HotFolderFilePrintCompleted(const std::shared_ptr<PrintElement_Base>& element, EJobTaskRemove how);
    bool Check_LanguageCount();
    // Closes as if the operator had answered OK to the exit question: a running print is cancelled
    // first (the program's answer to SIGTERM and SIGINT). Safe only on the UI thread.
    void Close_Confirmed();
    // Called once the window has its first layout (the program's test shot hangs here).
    void FirstLayout_Hook_Set(std::function<void(MainFrameWnd&)> hook) { m_firstLayoutHook = std::move(hook); }

    BottomStatus_Control* BottomStatus_Get() const { return m_bottomStatus; }
    MainWnd_CaptionBar* CaptionBar_Get() const { return m_captionBar; }
    MainWnd_Toolbar* Toolbar_Get() const { return m_toolbar; }
    MainWnd_Center* Center_Get() const { return m_center; }
    MainWnd_HotParamBar* HotParamBar_Get() const { return m_hotParamBar; }
    // The window's lifetime token: posts from other threads run only while the window exists.
    std::weak_ptr<const void> lifetime_get() const { return m_lifetime; }
    Prompt_Control* Prompt_Get() const { return m_prompt; }
    CyPresenceWatch* PresenceWatch_Get() const { return m_presenceWatch.get(); }
    GridLayoutUI* RootGrid_Get() const { return m_rootGrid; }
    // The double-Y start-position overlay; null on a machine without the double-Y feature.
    CWriteWaveViewUI* WriteWaveViewUI_Get() const { return m_writeWaveViewUI; }
    DoubleYStartPosCfgUI* DoubleYStartPosCfgUI_Get() const { return m_doubleYStartPosCfgUI; }
    MainFrameWnd_BusQueue& BusQueue_Get() { return *m_busQueue; }
    bool BusCallback_Registered() const { return m_busCallbackAdded; }
    // Buffered messages handled and refused (their buffer was no longer queued), for the checks.
    int BufferedHandled_Get() const { return m_bufferedHandled; }
    int BufferedRefused_Get() const { return m_bufferedRefused; }
    // The ids of bus messages handed to the handlers, in order (both paths).
    const std::vector<int32_t>& HandledIds_Get() const { return m_handledIds; }

    // A text or path payload: UTF-16LE code units without terminator.
    static std::wstring Payload_Text(const unsigned char* payload, unsigned int length);
    // wParam of a buffered message: kind, id and the buffer's sequence number.
    static uint64_t WParam_Buffered(EBrannochId id, uint32_t sequence);

private:
    bool Initialize_Control();
    bool Initialize_Layout();
    bool Initialize_CaptionBar();
    bool Initialize_BottomStatus();
    bool Initialize_Toolbar();
    // The hot-parameter bar's part of an inline message (true without the bar).
    bool HotParamBar_Brannoch_post(uint64_t wParam, int64_t lParam);
    // Shows a new X origin (mm) in the hot-parameter bar's X box.
    void HotParamBar_XOrigin_Show(float origin_mm);
    bool Move_X_Distance(bool rightToLeft);
    bool Move_Z_Start(bool upToDown);
    // The release of an arrow key: its button's release handler.
    void JogKey_Release(int virtualKey);
    bool Connect_HotFolderFilePrintCompleted();
    // The hot-folder search, made on first need; it remembers the files it passes over while unchanged
    // (printed files that could not be deleted among them).
    CHotFolderSearch& HotFolder_Search_Get();
    // Lists the job in the task list and queues it; listRefused tells a refused row from a refused
    // queue entry.
    bool HotFolder_Add_And_Queue(const std::wstring& path, bool* listRefused = nullptr);
    bool Post_2028(uint64_t wParam, int64_t lParam);
    void PresenceWatch_Start();
    void DeviceChange(WPARAM wParam, LPARAM lParam);

    MainWnd_CaptionBar* m_captionBar = nullptr;
    MainWnd_Toolbar* m_toolbar = nullptr;
    GridLayoutUI* m_topBlock = nullptr;
    DuiLib::CLabelUI* m_spacer = nullptr;
    MainWnd_HotParamBar* m_hotParamBar = nullptr;
    MainWnd_Center* m_center = nullptr;
    BottomStatus_Control* m_bottomStatus = nullptr;
    GridLayoutUI* m_rootGrid = nullptr;
    CWriteWaveViewUI* m_writeWaveViewUI = nullptr;
    DoubleYStartPosCfgUI* m_doubleYStartPosCfgUI = nullptr;
    std::unique_ptr<CyPresenceWatch> m_presenceWatch;
    Prompt_Control* m_prompt = nullptr;
    // This window for the prompt window's slot, emptied by the destructor.
    std::shared_ptr<MainFrameWnd*> m_self;
    // Expires first in the destructor: the hot-folder completion posts nothing to a window gone.
    std::shared_ptr<const int> m_lifetime;
    // The hot-folder search and what it passes over (made on first need; MainFrameWnd_Jobs.cpp).
    std::shared_ptr<CHotFolderSearch> m_hotFolderSearch;
    std::unique_ptr<MainFrameWnd_BusQueue> m_busQueue;
    bool m_busCallbackAdded = false;
    bool m_initialized = false;
    bool m_closeConfirmed = false;
    bool m_firstLayoutDone = false;
    std::function<void(MainFrameWnd&)> m_firstLayoutHook;
    int m_bufferedHandled = 0;
    int m_bufferedRefused = 0;
    std::vector<int32_t> m_handledIds;
    std::vector<int> m_jogKeys;
};
