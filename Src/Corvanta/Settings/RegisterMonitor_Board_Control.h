#pragma once
// The register monitor's page of one board: the board's configured registers in a five-column table
// (name, address, value in decimal and hexadecimal, outcome of the last access), and Edit (the
// register value dialog), Read row, Read all (one pass on the polling thread), Stop and, in debug
// emulation, Test. The table always shows the page's copy of the board's registers; the polling
// thread's slot replaces that copy and asks the UI thread, by the page's own window message, to show
// it.
#include <memory>
#include <mutex>

#include "ICustomNotifier.h"
#include "Info_RegisterMonitor_Board.h"
#include "OpRegValue_Control.h"
#include "ReadRegister_Thread.h"
#include "SRegParam_Board.h"
#include "UIContainer.h"

namespace DuiLib
{
class CListUI;
} // namespace DuiLib
class ButtonUI_Custom;
class GridLayoutUI;

class RegisterMonitor_Board_Control : public DuiLib::CVerticalLayoutUI,
                                      public DuiLib::INotifyUI,
                                      public DuiLib::IMessageFilterUI,
                                      public ICustomNotifier
{
public:
    // The page's window message: wParam the page, lParam the row to show and select.
    static constexpr UINT WM_RegisterMonitor_Board = 2027;
    static constexpr uint32_t Stop_Wait_ms = 3000;
    static constexpr uint32_t Destroy_Wait_ms = 2000;
    // The row the Test button selects.
    static constexpr int Test_Row = 10;

    explicit RegisterMonitor_Board_Control(DuiLib::CPaintManagerUI* pm);
    // Off the notifications, then the polling thread stopped and joined before anything goes.
    ~RegisterMonitor_Board_Control() override;

    bool Initialize(const SRegParam_Board& board);
    bool Initialize_Control();

    void Notify(DuiLib::TNotifyUI& msg) override;
    LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;

    // The buttons' actions; each false when refused (the failure box shown) or failed.
    bool ReadAll_Start();
    bool ReadRow();
    bool Stop();
    bool OpRegValue_Show();
    bool Test();

    // A copy of the page's registers, taken under the page's lock.
    SRegParam_Board RegParam_get() const;
    DuiLib::CListUI* List_Get() const { return m_list; }
    ButtonUI_Custom* EditButton_Get() const { return m_button_Edit; }
    ButtonUI_Custom* ReadRowButton_Get() const { return m_button_ReadRow; }
    ButtonUI_Custom* ReadAllButton_Get() const { return m_button_ReadAll; }
    ButtonUI_Custom* StopButton_Get() const { return m_button_Stop; }
    ButtonUI_Custom* TestButton_Get() const { return m_button_Test; }
    const ReadRegister_Thread* Thread_Get() const { return m_thread.get(); }

private:
    bool Initialize_Control_thread();
    bool Initialize_Control_list();
    bool Initialize_Layout_button();
    // The table from the page's copy: rows refreshed in place when their count matches, else made
    // anew; then `row`, clamped to the rows, selected without focus or event. False without a table.
    bool Update_RegParam_2_UI(int row);
    // On the polling thread after each register read.
    bool On_ReadRegister_RunAction(ReadRegister_Thread::EActionType action, int index);
    // On the UI thread inside the dialog's click.
    bool On_OpRegValue_RunAction(OpRegValue_Control::EActionType action, SOpRegParam param);
    void Row_Post(int row);

    DuiLib::CPaintManagerUI* m_pm;
    // Guards m_regParam_Board and m_postWindow, shared with the polling thread's slot; never held
    // across a device call or a UI call.
    mutable std::mutex m_mutex;
    SRegParam_Board m_regParam_Board;
    HWND m_postWindow = nullptr;
    Info_RegisterMonitor_Board::SDisplayData m_display;
    std::unique_ptr<ReadRegister_Thread> m_thread;
    DuiLib::CListUI* m_list = nullptr;
    ButtonUI_Custom* m_button_Edit = nullptr;
    ButtonUI_Custom* m_button_ReadRow = nullptr;
    ButtonUI_Custom* m_button_ReadAll = nullptr;
    ButtonUI_Custom* m_button_Stop = nullptr;
    ButtonUI_Custom* m_button_Test = nullptr;
    GridLayoutUI* m_buttonGrid = nullptr;
    GridLayoutUI* m_grid = nullptr;
};
