#pragma once
// The main window's row of icon buttons: add job, print, pause or resume, cancel, nozzle check, the
// cleaning menu, spit, the X and Y jogs, X home and the Z jogs. Cancel, the nozzle check, the cleaning
// menu, the spit question and X home it does itself; add, print, pause, resume and every jog press and
// release it raises as an action for the main window. It enables and hides its buttons by printer
// status (bus message 1) and sets spitting from the panel's keys 29 and 30 (bus message 39). A
// one-second tick brings the buttons up to a status that changed without a message (a print's start and
// end, a cleaning run's status given back), and to the status at all before the first message.
#include <cstdint>
#include <vector>

#include "ICustomNotifier.h"
#include "ISignal_RunAction_T.h"
#include "UIContainer.h"

class GridLayoutUI;
enum class EFallowmere : int32_t;
class ToolbarButtonUI;
struct SToolbarButtonParam;

class MainWnd_Toolbar : public DuiLib::CContainerUI,
                        public DuiLib::INotifyUI,
                        public ICustomNotifier,
                        public ISignal_RunAction_T<int, MainWnd_Toolbar*, void*>
{
public:
    // The actions raised to the main window.
    enum EAction : int
    {
        Action_AddJob = 1,
        Action_Print = 2,
        Action_Pause = 3,
        Action_Resume = 4,
        Action_Left_Down = 5,
        Action_Left_Up = 6,
        Action_Right_Down = 7,
        Action_Right_Up = 8,
        Action_Down_Down = 9,
        Action_Down_Up = 10,
        Action_Up_Down = 11,
        Action_Up_Up = 12,
        Action_ZDown_Down = 13,
        Action_ZDown_Up = 14,
        Action_ZUp_Down = 15,
        Action_ZUp_Up = 16,
    };

    static constexpr UINT TimerId = 1;
    static constexpr UINT TimerPeriod_ms = 1000;
    // The string table's text of the box a Clean click shows without a cleaning list.
    static constexpr int32_t NoCleaningList_Text = 1200;

    explicit MainWnd_Toolbar(DuiLib::CPaintManagerUI* pm);
    ~MainWnd_Toolbar() override;

    bool Initialize();
    bool Initialize_Layout();
    // Enables and shows the buttons for the current printer status; always true.
    bool Update_Button_Enable();
    // The same, only when the status is not the one the buttons were set for: the one-second tick and
    // every status the status bar shows, a safety net beside bus message 1 (a cleared bus queue loses
    // the message); always true.
    bool Status_Follow();
    void Notify(DuiLib::TNotifyUI& msg) override;
    // The jog buttons' press and release (a DuiLib TEventUI*).
    bool OnHandleButtonEvent(void* param);
    // Opens the cleaning menu below the clean button; false without a window. Without a cleaning list
    // of the active type it opens nothing and posts text message 6 (NoCleaningList_Text), which the
    // main window shows in a box.
    bool Pop_Context_Menu_Clean();
    // An inline bus message (the user-message word and the inline payload).
    bool On_Brannoch_post(uint64_t wParam, int64_t lParam);
    // Events addressed to the bar itself are swallowed.
    void DoEvent(DuiLib::TEventUI& event) override;

    ToolbarButtonUI* CheckNozzleButton_Get() const { return m_checkNozzle; }
    ToolbarButtonUI* AddJobButton_Get() const { return m_addJob; }
    ToolbarButtonUI* PrintButton_Get() const { return m_print; }
    ToolbarButtonUI* PauseButton_Get() const { return m_pause; }
    ToolbarButtonUI* ResumeButton_Get() const { return m_resume; }
    ToolbarButtonUI* CancelButton_Get() const { return m_cancel; }
    ToolbarButtonUI* SpitButton_Get() const { return m_spit; }
    ToolbarButtonUI* CleanButton_Get() const { return m_clean; }
    ToolbarButtonUI* LeftButton_Get() const { return m_left; }
    ToolbarButtonUI* RightButton_Get() const { return m_right; }
    ToolbarButtonUI* HomeXButton_Get() const { return m_homeX; }
    ToolbarButtonUI* DownButton_Get() const { return m_down; }
    ToolbarButtonUI* UpButton_Get() const { return m_up; }
    ToolbarButtonUI* ZDownButton_Get() const { return m_zDown; }
    ToolbarButtonUI* ZUpButton_Get() const { return m_zUp; }
    GridLayoutUI* RowGrid_Get() const { return m_rowGrid; }
    const std::vector<DuiLib::CControlUI*>& Cells_Get() const { return m_cells; }
    // Where the cleaning menu last opened (window coordinates).
    POINT CleanMenuPoint_Get() const { return m_cleanMenuPoint; }

private:
    bool Initialize_Control();
    ToolbarButtonUI* Button_Create(const std::wstring& label, const wchar_t* image, const std::wstring& tooltip);
    // Reads a jog button's record: false when it is missing ("failure") or the button is not shown.
    static bool Record_Shown(int key, SToolbarButtonParam& record);
    // An X or Y jog button from its record: null when the record is missing ("failure") or not shown.
    ToolbarButtonUI* JogButton_Create(int key, int fallbackStringId, const wchar_t* image);
    // A Z jog button: null when its record is missing ("failure") or not shown.
    ToolbarButtonUI* ZButton_Create(int key, int stringId, const wchar_t* image);
    void Cell_Add(DuiLib::CControlUI* cell);
    bool Notify_Click(DuiLib::CControlUI* sender);
    void HomeX();

    ToolbarButtonUI* m_checkNozzle = nullptr;
    ToolbarButtonUI* m_addJob = nullptr;
    ToolbarButtonUI* m_print = nullptr;
    ToolbarButtonUI* m_pause = nullptr;
    ToolbarButtonUI* m_resume = nullptr;
    ToolbarButtonUI* m_cancel = nullptr;
    ToolbarButtonUI* m_spit = nullptr;
    ToolbarButtonUI* m_clean = nullptr;
    ToolbarButtonUI* m_left = nullptr;
    ToolbarButtonUI* m_right = nullptr;
    ToolbarButtonUI* m_homeX = nullptr;
    ToolbarButtonUI* m_down = nullptr;
    ToolbarButtonUI* m_up = nullptr;
    ToolbarButtonUI* m_zDown = nullptr;
    ToolbarButtonUI* m_zUp = nullptr;
    GridLayoutUI* m_rowGrid = nullptr;
    GridLayoutUI* m_outerGrid = nullptr;
    std::vector<DuiLib::CControlUI*> m_cells;
    POINT m_cleanMenuPoint{0, 0};
    // The printer status the buttons were last set for (0: none yet).
    EFallowmere m_buttonStatus{};
};
