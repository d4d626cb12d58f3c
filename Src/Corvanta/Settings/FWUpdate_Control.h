#pragma once
// The firmware update page: the operator picks a firmware file; the page reads which board it is made
// for (from the file) and its version (from the file's name), compares it with the version the board
// reports, asks when they differ, and hands the update to the firmware-update library, whose
// procedure writes the board on its own thread and posts its progress on the bus. It also shows the
// main board's barcode on request. Nothing of the file or the target is kept: every step reads the
// controls and the file afresh.
#include <cstdint>
#include <string>

#include "EBrannochId.h"
#include "ICustomNotifier.h"
#include "Info_FWUpdate.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class ButtonUI_Custom;
class ComboUI_Custom;
class EditUI_Custom;
class GridLayoutUI;
class ProgressUI_Custom;
enum EBoardType : int32_t;

class FWUpdate_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // Builds the page at once (Initialize); Initialized tells whether that succeeded.
    explicit FWUpdate_Control(DuiLib::CPaintManagerUI* pm);
    ~FWUpdate_Control() override;

    // Controls, layout, the bus callback of the progress, the notifier. False when the head boards of
    // the selected channel cannot be read (the page stays empty, no callback) or the callback cannot
    // be added (the controls stand, no progress).
    bool Initialize();
    // The notifier and the bus callback removed; a running update goes on in the library.
    bool UnInitialize();
    bool Initialized() const { return m_initialized; }

    bool Initialize_Control();
    bool Initialize_Control_headBoardIndex();
    // The head boards of the selected channel, the first selected; false (entries kept) when the list
    // cannot be read.
    bool Reload_Control_HeadBoardIndex();
    bool m_channelIndex_Control_currentTextChanged();

    // The button handlers.
    bool m_srcFile_Browser_clicked();
    bool m_headBoardIndex_Refresh_clicked();
    bool m_button_startUpdate_clicked();
    bool m_barcode_Read_clicked();

    // The board type of the file in the path box; on failure error holds the operator's text.
    bool EBoardType_From_FWFile(EBoardType& type, std::wstring& error);
    // The version the target board reports (bits 8-15 of its version word, BCD).
    bool Board_FWVersion_Get(int& version);
    // The version in the file's name: the first "_V<digits>_" of the name (any case), decimal.
    bool FWVersion_from_FileName(int& version);
    // True when the update may go ahead: versions equal, or the operator confirmed.
    bool Check_Version_Current_vs_File();

    void Notify(DuiLib::TNotifyUI& msg) override;

    // The controls, for the page's owner and its tests.
    EditUI_Custom* PathEdit_Get() const { return m_srcFile; }
    ButtonUI_Custom* BrowseButton_Get() const { return m_srcFile_Browser; }
    ComboUI_Custom* ChannelCombo_Get() const { return m_channelIndex; }
    ComboUI_Custom* HeadBoardCombo_Get() const { return m_headBoardIndex; }
    ButtonUI_Custom* RefreshButton_Get() const { return m_headBoardIndex_Refresh; }
    EditUI_Custom* BarcodeEdit_Get() const { return m_barcode; }
    ButtonUI_Custom* BarcodeButton_Get() const { return m_barcode_Read; }
    ProgressUI_Custom* Progress_Get() const { return m_progress; }
    ButtonUI_Custom* StartButton_Get() const { return m_button_startUpdate; }
    ButtonUI_Custom* SecondButton_Get() const { return m_button_second; }

private:
    static bool Bus_Callback(void* context, EBrannochId id, const unsigned char* data, unsigned int length);
    bool Initialize_Layout();
    static bool Text_Post(const std::wstring& text);

    DuiLib::CPaintManagerUI* m_pm;
    Info_FWUpdate::SDisplayData m_display;
    bool m_initialized = false;
    bool m_callbackAdded = false;
    DuiLib::CLabelUI* m_title = nullptr;
    DuiLib::CLabelUI* m_notice = nullptr;
    DuiLib::CLabelUI* m_srcFile_Label = nullptr;
    EditUI_Custom* m_srcFile = nullptr;
    ButtonUI_Custom* m_srcFile_Browser = nullptr;
    DuiLib::CLabelUI* m_channelIndex_Label = nullptr;
    ComboUI_Custom* m_channelIndex = nullptr;
    DuiLib::CLabelUI* m_headBoardIndex_Label = nullptr;
    ComboUI_Custom* m_headBoardIndex = nullptr;
    ButtonUI_Custom* m_headBoardIndex_Refresh = nullptr;
    DuiLib::CLabelUI* m_barcode_Label = nullptr;
    EditUI_Custom* m_barcode = nullptr;
    ButtonUI_Custom* m_barcode_Read = nullptr;
    DuiLib::CLabelUI* m_progress_Label = nullptr;
    ProgressUI_Custom* m_progress = nullptr;
    ButtonUI_Custom* m_button_startUpdate = nullptr;
    ButtonUI_Custom* m_button_second = nullptr;
    GridLayoutUI* m_mainGrid = nullptr;
    GridLayoutUI* m_buttonGrid = nullptr;
};
