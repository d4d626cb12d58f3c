#pragma once
// The printer configuration page (factory settings): the head-board type the first head board
// reports, and, each behind its check box, the head-board name and the printer type for the next
// start. A stored choice is told to the operator and closes the main window (message 45), so that
// the program starts again with it.
#include "ICustomNotifier.h"
#include "Info_PrinterConfig.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class CheckBoxUI_Custom;
class ComboUI_Custom;
class EditUI_Custom;
enum class EBrannochId : int32_t;

class PrinterConfig_Control : public DuiLib::CVerticalLayoutUI,
                              public DuiLib::INotifyUI,
                              public DuiLib::IMessageFilterUI,
                              public ICustomNotifier
{
public:
    // The page's own window message: wParam 1 the printer type was picked, 2 the head-board name,
    // 3 show the stored values again.
    static constexpr UINT WM_PrinterConfig = 2025;

    explicit PrinterConfig_Control(DuiLib::CPaintManagerUI* pm);
    ~PrinterConfig_Control() override;

    bool Initialize();
    // The bus callback first (it waits for one running), then the notifications.
    bool UnInitialize();

    void Notify(DuiLib::TNotifyUI& msg) override;
    LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;

    bool On_ConfigPrinterType_Changed();
    bool On_ConfigHeadBoardName_Changed();
    bool Update_CommonData_2_UI();
    // Runs on the posting thread: only asks the UI thread to show the values again.
    static bool On_Bus_Message(void* context, EBrannochId id, const unsigned char* data, unsigned int length);

private:
    bool Initialize_Control();
    bool Initialize_Layout();
    // The stored choice told, then the main window asked to close.
    bool ConfigChanged_Announce();

    DuiLib::CPaintManagerUI* m_pm;
    DuiLib::CLabelUI* m_title = nullptr;
    DuiLib::CLabelUI* m_label = nullptr;
    EditUI_Custom* m_edit = nullptr;
    CheckBoxUI_Custom* m_check_HeadBoardName = nullptr;
    ComboUI_Custom* m_combo_HeadBoardName = nullptr;
    CheckBoxUI_Custom* m_check_PrinterType = nullptr;
    ComboUI_Custom* m_combo_PrinterType = nullptr;
    Info_PrinterConfig::SDisplayData m_display;
    bool m_callbackAdded = false;
};
