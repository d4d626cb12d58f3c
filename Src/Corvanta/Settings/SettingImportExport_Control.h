#pragma once
// The settings import and export page: the whole configuration saved to an export file and loaded
// back behind file dialogs on the UI thread, and stored as the compressed settings image in the main
// board and brought back on a worker (registers on the packet link, two flash copies on USB
// machines). The bar follows every progress message on the bus; outcomes reach the operator as bus
// texts, and the page's own success box after an export to file. One board transfer runs at a time
// in the whole program (SettingTransfer_Holder), whichever page started it.
#include <cstdint>
#include <string>

#include "EBrannochId.h"
#include "ICustomNotifier.h"
#include "Info_SettingImportExport.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class ButtonUI_Custom;
class ExpandBuffer;
class GridLayoutUI;
class ProgressUI_Custom;
struct HWND__;

class SettingImportExport_Control : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit SettingImportExport_Control(DuiLib::CPaintManagerUI* pm);
    ~SettingImportExport_Control() override;

    bool Initialize();
    bool UnInitialize();
    bool Initialized() const { return m_initialized; }

    void Notify(DuiLib::TNotifyUI& msg) override;
    bool Notify_Click(DuiLib::CControlUI* sender);

    // The file operations (UI thread): true also when the dialog was cancelled.
    static bool Setting_Current_2_File(HWND__* owner);
    static bool Setting_File_2_Current(HWND__* owner);
    // The board buttons: a transfer on the worker; false ("failure") while one runs anywhere.
    bool m_button_Config_Current_2_EEprom_clicked();
    bool m_button_Config_EEprom_2_Current_clicked();

    // The board transfers (worker thread): the current settings to the board, in the register form
    // or, on USB machines, the flash form; and the board's image into the current settings.
    static bool Setting_Current_2_EEprom();
    static bool Setting_Current_2_EEprom_U();
    static bool Setting_EEprom_2_Current();
    // The temporary file of both directions, "Temp/temp.dat" below the start folder.
    static std::wstring TempFile_Path();

    static bool BrannochProc(void* context, EBrannochId id, const unsigned char* data, unsigned int length);

    const Info_SettingImportExport::SDisplayData& DisplayData_Get() const { return m_display; }
    ButtonUI_Custom* Button_Get(int number) const;
    ProgressUI_Custom* Progress_Get() const { return m_progress; }

private:
    bool Initialize_Control();
    bool Initialize_Layout();
    // The settings written to the temporary file and compressed.
    static bool Setting_Current_2_Payload(ExpandBuffer& payload);

    DuiLib::CPaintManagerUI* m_pm;
    Info_SettingImportExport::SDisplayData m_display;
    bool m_initialized = false;
    bool m_callbackAdded = false;
    DuiLib::CLabelUI* m_title = nullptr;
    ButtonUI_Custom* m_button_Config_Current_2_File = nullptr;
    ButtonUI_Custom* m_button_Config_File_2_Current = nullptr;
    ButtonUI_Custom* m_button_Config_Current_2_EEprom = nullptr;
    ButtonUI_Custom* m_button_Config_EEprom_2_Current = nullptr;
    DuiLib::CLabelUI* m_note = nullptr;
    ProgressUI_Custom* m_progress = nullptr;
    GridLayoutUI* m_grid = nullptr;
};
