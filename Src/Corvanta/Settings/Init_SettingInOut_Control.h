#pragma once
// The initial-parameter panel at the end of the machine-initialisation pages: moves the initial
// parameters as one set between a file the operator picks ("InitParam.dat" proposed), the current
// settings and the main board's machine-initialisation block (InitMachBlock.h). The two board buttons
// work only while the printer is Ready. After the settings changed from a file or the board, the page
// asks its owner to refresh the initialisation pages (action RefreshAll of its run-action signal).
#include <string>

#include "ICustomNotifier.h"
#include "ISignal_RunAction_T.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class ButtonUI_Custom;
enum class EBrannochId : int32_t;

enum class EActionType_Init_SettingInOut_Control : int
{
    None = 0,
    // The current settings of the initialisation pages changed: refresh them (parameter null).
    RefreshAll = 1,
};

class Init_SettingInOut_Control
    : public DuiLib::CVerticalLayoutUI,
      public DuiLib::INotifyUI,
      public ICustomNotifier,
      public ISignal_RunAction_T<EActionType_Init_SettingInOut_Control, Init_SettingInOut_Control*, void*>
{
public:
    // Builds the page (Initialize); a failure there is logged.
    explicit Init_SettingInOut_Control(DuiLib::CPaintManagerUI* pm);
    ~Init_SettingInOut_Control() override;

    bool Initialize();
    // The bus callback first (it waits for one running), then the notifications; when the callback
    // cannot be removed the notifications stay registered and false is returned.
    bool UnInitialize();

    // "click" on one of the four buttons; everything else is ignored.
    void Notify(DuiLib::TNotifyUI& msg) override;
    bool Notify_Click(DuiLib::CControlUI* sender);

    // File to settings: open dialog, the file read and applied whole, the owner told, text 432.
    bool m_button_Param_File2UI_clicked();
    // Board to settings (Ready only): the block read and decoded; text 432 (the owner told first) or 155.
    bool m_button_Param_Board2UI_clicked();
    // Settings to file: save dialog (".dat" appended unless the name has it in any case), text 432.
    bool m_button_Param_UI2File_clicked();

    // The current settings as the block, written to the board's initialisation flash.
    bool PrepareParamForSend();
    // The block read from the board and stored into the settings; false when the read fails or the
    // bytes hold no block (nothing stored then).
    bool ApplyParamFromBoard();

    // Runs on the posting thread: a printer-status change (message 1) hands the board buttons' enable
    // state to the UI thread.
    static bool BrannochProc(void* context, EBrannochId id, const unsigned char* data, unsigned int length);

    ButtonUI_Custom* Button_File2UI_Get() const { return m_button_Param_File2UI; }
    ButtonUI_Custom* Button_UI2Board_Get() const { return m_button_Param_UI2Board; }
    ButtonUI_Custom* Button_Board2UI_Get() const { return m_button_Param_Board2UI; }
    ButtonUI_Custom* Button_UI2File_Get() const { return m_button_Param_UI2File; }

private:
    bool Initialize_Control();
    bool Initialize_Layout();
    void BoardButtons_Enable(bool enable);
    // The operator's pick of a file, the previous folder and "InitParam.dat" proposed: picked false
    // when the dialog was cancelled; false ("failure") when an empty path came back.
    bool File_Pick(bool save, std::wstring& path, bool& picked);
    // Text 432 (or another) to the bus as the operator's message.
    static bool Text_Post(int stringId);

    DuiLib::CPaintManagerUI* m_pm;
    DuiLib::CLabelUI* m_title = nullptr;
    ButtonUI_Custom* m_button_Param_File2UI = nullptr;
    ButtonUI_Custom* m_button_Param_UI2Board = nullptr;
    ButtonUI_Custom* m_button_Param_Board2UI = nullptr;
    ButtonUI_Custom* m_button_Param_UI2File = nullptr;
};
