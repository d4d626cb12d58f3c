#include "FWUpdate_Control.h"

#include <cstring>
#include <filesystem>

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CSerialize_GeneralConfig.h"
#include "ComboUI_Custom.h"
#include "DCC_Helper.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "FileDialog.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "Info_FWUpdate.h"
#include "MainKetterbyOperate.h"
#include "MessageBoxUI.h"
#include "ProgressUI_Custom.h"
#include "StaticHelper.h"
#include "StringUtils.h"
#include "UF_Helper.h"
#include "UiThread.h"

namespace
{
// Whether anything (of any kind) exists at the path; a path the file system cannot even ask counts
// as nothing.
bool fwUpdate_PathExists(const std::wstring& path)
{
    try
    {
        std::error_code error;
        const auto status = std::filesystem::symlink_status(FileHelper::fs_path(path), error);
        return !error && status.type() != std::filesystem::file_type::not_found;
    }
    catch (const std::exception&)
    {
        return false;
    }
}

} // namespace

FWUpdate_Control::FWUpdate_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    m_initialized = Initialize();
}

FWUpdate_Control::~FWUpdate_Control()
{
    UnInitialize();
}

bool FWUpdate_Control::Initialize()
{
    KLOG_SCOPE();
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure: the firmware page's controls";
        return false;
    }
    Initialize_Layout();
    if (!CM_Helper::Callback_Add(this, &FWUpdate_Control::Bus_Callback))
    {
        KLOG(Error) << "failure: bus callback";
        return false;
    }
    m_callbackAdded = true;
    return Notifier_Add();
}

bool FWUpdate_Control::UnInitialize()
{
    KLOG_SCOPE();
    Notifier_Remove();
    if (!m_callbackAdded)
        return true;
    m_callbackAdded = false;
    if (!CM_Helper::Callback_Remove(this, &FWUpdate_Control::Bus_Callback))
    {
        KLOG(Error) << "failure: the bus callback was not removed";
        return false;
    }
    return true;
}

bool FWUpdate_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_FWUpdate::DisplayData_get(m_display))
    {
        KLOG(Error) << "failure: texts";
        return false;
    }
    m_title = DUI_Helper::configTitle_create(m_pm, m_display.title);
    m_notice = DUI_Helper::label_create(m_pm, m_display.noteText, false);
    m_notice->SetTextColor(0xFFFF0000);
    m_notice->SetAttribute(L"align", L"center");
    DUI_Helper::Update_FixedSize_by_Text(m_pm, m_notice);
    m_srcFile_Label = DUI_Helper::label_create(m_pm, m_display.fileLabel, false);
    DUI_Helper::Update_FixedSize_by_Text(m_pm, m_srcFile_Label);
    m_srcFile = DUI_Helper::editBox_create(m_pm, false);
    m_srcFile->SetFixedWidth(400);
    m_srcFile_Browser = ButtonUI_Custom::create_instance(m_pm, m_display.browseText);
    m_channelIndex_Label = DUI_Helper::label_create(m_pm, m_display.channelLabel, false);
    DUI_Helper::Update_FixedSize_by_Text(m_pm, m_channelIndex_Label);
    m_channelIndex = ComboUI_Custom::create_instance_int(m_pm, m_display.channelList);
    if (m_channelIndex->GetCount() > 0)
        m_channelIndex->SelectItem(0, false, false);
    if (!Initialize_Control_headBoardIndex())
    {
        KLOG(Error) << "failure: the head boards of the channel";
        return false;
    }
    m_barcode_Label = DUI_Helper::label_create(m_pm, CC_LocalString().StringResource(32), false);
    DUI_Helper::Update_FixedSize_by_Text(m_pm, m_barcode_Label);
    m_barcode = EditUI_Custom::create_instance(m_pm);
    m_barcode->SetReadOnly(true);
    m_barcode_Read = ButtonUI_Custom::create_instance(m_pm, CC_LocalString().StringResource(362));
    m_progress_Label = DUI_Helper::label_create(m_pm, m_display.progressLabel, false);
    DUI_Helper::Update_FixedSize_by_Text(m_pm, m_progress_Label);
    m_progress = ProgressUI_Custom::create_instance(m_pm, ProgressUI_Custom::inParam_create());
    m_progress->SetValue(0, 2);
    m_button_startUpdate = ButtonUI_Custom::create_instance(m_pm, m_display.buttonText1);
    // A page made while an update runs must not offer a second one on the board being written.
    m_button_startUpdate->SetEnabled(UF_Helper::Cadwallow_WaitExit(0));
    m_button_second = ButtonUI_Custom::create_instance(m_pm, m_display.buttonText2);
    return true;
}

bool FWUpdate_Control::Initialize_Control_headBoardIndex()
{
    KLOG_SCOPE();
    m_headBoardIndex_Label = DUI_Helper::label_create(m_pm, m_display.headBoardLabel, false);
    DUI_Helper::Update_FixedSize_by_Text(m_pm, m_headBoardIndex_Label);
    Info_OptionList boards;
    if (!Info_FWUpdate::HeadBoardIndex_vs_Name_list(ComboUI_Custom::selected_int(m_channelIndex), boards))
    {
        KLOG(Error) << "failure: head-board list";
        return false;
    }
    m_headBoardIndex = ComboUI_Custom::create_instance_int(m_pm, boards);
    m_headBoardIndex->SetEnabled(false);
    Reload_Control_HeadBoardIndex();
    m_headBoardIndex_Refresh = ButtonUI_Custom::create_instance(m_pm, m_display.headBoardButtonText);
    return true;
}

bool FWUpdate_Control::Reload_Control_HeadBoardIndex()
{
    if (!m_headBoardIndex)
        return false;
    KLOG_SCOPE();
    Info_OptionList boards;
    if (!Info_FWUpdate::HeadBoardIndex_vs_Name_list(ComboUI_Custom::selected_int(m_channelIndex), boards))
    {
        KLOG(Error) << "failure: head-board list";
        return false;
    }
    ComboUI_Custom::reload_int(m_headBoardIndex, boards);
    if (m_headBoardIndex->GetCount() > 0)
        m_headBoardIndex->SelectItem(0, false, false);
    return true;
}

bool FWUpdate_Control::Initialize_Layout()
{
    KLOG_SCOPE();
    DUI_Helper::SetBkImage_Common_Setting_Control(this);
    m_mainGrid = new GridLayoutUI(3);
    m_mainGrid->SetChildPadding(8);
    m_mainGrid->SetInset(RECT{8, 8, 8, 8});
    m_mainGrid->gridLayout_get().IsSameSize_RowHeight(true);
    constexpr int fill = GridLayoutHAlignment_Fill;
    constexpr int vfill = GridLayoutVAlignment_Fill;
    m_mainGrid->AddData(m_title, fill, vfill, true, false, 3, 1);
    m_mainGrid->AddData(m_notice, GridLayoutHAlignment_Center, vfill, true, false, 3, 1);
    m_mainGrid->AddData(m_srcFile_Label, fill, vfill, false, false);
    m_mainGrid->AddData(m_srcFile, fill, vfill, true, false);
    m_mainGrid->AddData(m_srcFile_Browser, fill, vfill, false, false);
    m_mainGrid->AddData(m_channelIndex_Label, fill, vfill, false, false);
    m_mainGrid->AddData(m_channelIndex, fill, vfill, true, false, 2, 1);
    m_mainGrid->AddData(m_headBoardIndex_Label, fill, vfill, false, false);
    m_mainGrid->AddData(m_headBoardIndex, fill, vfill, true, false);
    m_mainGrid->AddData(m_headBoardIndex_Refresh, fill, vfill, false, false);
    m_mainGrid->AddData(m_barcode_Label, fill, vfill, false, false);
    m_mainGrid->AddData(m_barcode, fill, vfill, true, false);
    m_mainGrid->AddData(m_barcode_Read, fill, vfill, false, false);
    m_mainGrid->AddData(m_progress_Label, fill, vfill, false, false);
    m_mainGrid->AddData(m_progress, fill, vfill, true, false, 2, 1);
    m_buttonGrid = new GridLayoutUI(2);
    m_buttonGrid->SetChildPadding(8);
    m_buttonGrid->SetInset(RECT{0, 0, 0, 0});
    m_buttonGrid->gridLayout_get().IsSameSize_ColumnWidth(true);
    m_buttonGrid->AddData(m_button_startUpdate, fill, vfill, true, false);
    m_buttonGrid->AddData(m_button_second, fill, vfill, true, false);
    DUI_Helper::set_fixed_size(m_buttonGrid, m_buttonGrid->PreferredContainerSize());
    m_mainGrid->AddData(m_buttonGrid, fill, vfill, true, false, 3, 1);
    Add(m_mainGrid);
    DUI_Helper::set_fixed_size(this, m_mainGrid->PreferredContainerSize());
    return true;
}

bool FWUpdate_Control::m_channelIndex_Control_currentTextChanged()
{
    KLOG_SCOPE();
    if (!Reload_Control_HeadBoardIndex())
    {
        KLOG(Error) << "failure: the head boards of channel " << ComboUI_Custom::selected_int(m_channelIndex);
        return false;
    }
    return true;
}

bool FWUpdate_Control::Text_Post(const std::wstring& text)
{
    KLOG_SCOPE();
    if (!CM_Helper::post_message_Text(text))
    {
        KLOG(Error) << "failure: the operator text was not posted";
        return false;
    }
    return true;
}

bool FWUpdate_Control::EBoardType_From_FWFile(EBoardType& type, std::wstring& error)
{
    KLOG_SCOPE();
    const std::wstring path = EditUI_Custom::EditUI_2_str(m_srcFile);
    if (!fwUpdate_PathExists(path))
    {
        error = CC_LocalString().StringConnect({289, 160}) + L" : " + path;
        KLOG(Error) << "failure: " << StringUtils::wstring_2_string(error);
        return false;
    }
    if (!FirmwareFileConverter::UpdateFile2BoardType(path, type))
    {
        error = L"Get board type failure.";
        KLOG(Error) << "failure: " << StringUtils::wstring_2_string(error);
        return false;
    }
    return true;
}

bool FWUpdate_Control::Board_FWVersion_Get(int& version)
{
    KLOG_SCOPE();
    EBoardType type = BoardType_None;
    std::wstring error;
    if (!EBoardType_From_FWFile(type, error))
    {
        KLOG(Error) << "failure: board type of the file";
        return false;
    }
    const int channel = ComboUI_Custom::selected_int(m_channelIndex);
    const int headBoard = ComboUI_Custom::selected_int(m_headBoardIndex);
    unsigned raw = 0;
    if (type == BoardType_Main)
    {
        if (!DCC_Helper::Version_Hardware_Main(channel, raw))
        {
            KLOG(Error) << "failure: main board version of channel " << channel;
            return false;
        }
    }
    else if (type == BoardType_Head)
    {
        if (!DCC_Helper::Version_Hardware_Head(channel, headBoard, raw, 2000))
        {
            KLOG(Error) << "failure: version of head board " << headBoard << " of channel " << channel;
            return false;
        }
    }
    else
    {
        KLOG(Error) << "failure: board type " << static_cast<int>(type) << " has no version to compare";
        return false;
    }
    version = StaticHelper::BCD_2_Normal(static_cast<uint8_t>((raw >> 8) & 0xFF));
    return true;
}

bool FWUpdate_Control::FWVersion_from_FileName(int& version)
{
    KLOG_SCOPE();
    const std::wstring path = EditUI_Custom::EditUI_2_str(m_srcFile);
    if (!fwUpdate_PathExists(path))
    {
        KLOG(Error) << "file not exist : " << StringUtils::wstring_2_string(path);
        return false;
    }
    return Info_FWUpdate::FileVersion_Get(path, version);
}

bool FWUpdate_Control::Check_Version_Current_vs_File()
{
    KLOG_SCOPE();
    int current = 0;
    if (!Board_FWVersion_Get(current))
    {
        KLOG(Error) << "failure: the board's version";
        return false;
    }
    int file = 0;
    if (!FWVersion_from_FileName(file))
    {
        Text_Post(L"FWVersion_from_FileName(...) failure.");
        return false;
    }
    if (current == file)
        return true;
    const CSerialize_LocalString& texts = CC_LocalString();
    const std::wstring question = texts.StringConnect({487, 273}) + L"\n" + texts.StringResource(88) + L" = " +
                                  std::to_wstring(current) + L"\n" + texts.StringResource(160) + L" = " +
                                  std::to_wstring(file) + L"\n" + texts.StringResource(79) + L"?";
    return MessageBoxUI::MsgBox_Confirm(m_pm->GetPaintWindow(), question, L"Tips") == 1;
}

bool FWUpdate_Control::m_button_startUpdate_clicked()
{
    KLOG_SCOPE();
    // Also when the click comes past a disabled button: one update at a time on a board.
    if (!UF_Helper::Cadwallow_WaitExit(0))
    {
        KLOG(Error) << "failure: an update runs already";
        return false;
    }
    if (!Check_Version_Current_vs_File())
        return false;
    EBoardType type = BoardType_None;
    std::wstring error;
    if (!EBoardType_From_FWFile(type, error))
    {
        Text_Post(error);
        return false;
    }
    UpdateFWProcedure::SInParam param;
    param.channelIndex = ComboUI_Custom::selected_int(m_channelIndex);
    param.boardType = static_cast<int32_t>(type);
    param.headBoardIndex = ComboUI_Custom::selected_int(m_headBoardIndex);
    param.filePath = EditUI_Custom::EditUI_2_str(m_srcFile);
    if (!UF_Helper::Cadwallow_Start(param))
    {
        Text_Post(L"Start update failure.");
        return false;
    }
    m_button_startUpdate->SetEnabled(false);
    m_button_second->SetEnabled(true);
    m_progress->SetValue(0, 2);
    return true;
}

bool FWUpdate_Control::m_srcFile_Browser_clicked()
{
    KLOG_SCOPE();
    FileDialog dialog;
    dialog.hwndOwner(m_pm->GetPaintWindow());
    dialog.file_filter().filter_add(L"Data Files", {L"dat"});
    dialog.file_filter().filter_add(L"All Files", {L"*"});
    dialog.init_full_dir(GC_Helper::GeneralConfig().PreviousFilePath());
    dialog.init_file_name(L"FW.dat");
    std::wstring path;
    if (!dialog.Show(path) || path.empty())
        return false;
    if (!GC_Helper::GeneralConfig().PreviousFilePath(path, true))
    {
        KLOG(Error) << "failure: the previous file path was not stored";
        return false;
    }
    EditUI_Custom::str_2_EditUI(path, m_srcFile);
    m_progress->SetValue(0, 2);
    return true;
}

bool FWUpdate_Control::m_headBoardIndex_Refresh_clicked()
{
    KLOG_SCOPE();
    EBoardType type = BoardType_None;
    std::wstring error;
    if (!EBoardType_From_FWFile(type, error))
    {
        Text_Post(error);
        return false;
    }
    m_headBoardIndex->SetEnabled(type == BoardType_Head);
    return true;
}

bool FWUpdate_Control::m_barcode_Read_clicked()
{
    KLOG_SCOPE();
    std::wstring text;
    if (!MainKetterbyOperate::Barcode_get(text))
    {
        MessageBoxUI::MsgBox_Failure(m_pm->GetPaintWindow());
        return false;
    }
    EditUI_Custom::str_2_EditUI(text, m_barcode);
    return true;
}

void FWUpdate_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.pSender == nullptr)
        return;
    if (msg.sType == DUI_MSGTYPE_KILLFOCUS && msg.pSender == m_srcFile)
        m_button_startUpdate->SetEnabled(UF_Helper::Cadwallow_WaitExit(0));
    else if (msg.sType == DUI_MSGTYPE_ITEMSELECT && msg.pSender == m_channelIndex)
        m_channelIndex_Control_currentTextChanged();
    else if (msg.sType == DUI_MSGTYPE_CLICK)
    {
        if (msg.pSender == m_srcFile_Browser)
            m_srcFile_Browser_clicked();
        else if (msg.pSender == m_headBoardIndex_Refresh)
            m_headBoardIndex_Refresh_clicked();
        else if (msg.pSender == m_barcode_Read)
            m_barcode_Read_clicked();
        else if (msg.pSender == m_button_startUpdate)
            m_button_startUpdate_clicked();
        else if (msg.pSender == m_button_second)
            UF_Helper::Cadwallow_WaitExit(0);
    }
}

bool FWUpdate_Control::Bus_Callback(void* context, EBrannochId id, const unsigned char* data, unsigned int length)
{
    if (context == nullptr || id != EBrannochId::Progress_Value || data == nullptr || length < sizeof(float))
        return true;
    float value = 0;
    std::memcpy(&value, data, sizeof(value));
    // On the poster's thread: the bar is set on the UI thread, only while the page lives.
    auto* page = static_cast<FWUpdate_Control*>(context);
    UiThread::post(page->lifetime_get(), [page, value] {
        if (page->m_progress)
            page->m_progress->SetValue(value, 2);
    });
    return true;
}
