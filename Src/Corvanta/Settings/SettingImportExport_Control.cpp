#include "SettingImportExport_Control.h"

#include <cstring>
#include <filesystem>
#include <vector>

#include "BLW_Helper.h"
#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CSerialize_CommonBasic.h"
#include "CSerialize_GeneralConfig.h"
#include "ConfigFileInOut.h"
#include "DCC_Helper.h"
#include "DUI_Helper.h"
#include "DatFileDialog.h"
#include "ExpandBuffer.h"
#include "Fendrake.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "MessageBoxUI.h"
#include "ProgressUI_Custom.h"
#include "SettingTransfer_Holder.h"
#include "StringUtils.h"
#include "UiThread.h"

namespace
{
bool SettingImportExport_Text(const std::vector<int>& ids)
{
    if (!CM_Helper::post_message_Text(CC_LocalString().StringConnect(ids)))
    {
        KLOG(Error) << "failure: the operator text was not posted";
        return false;
    }
    return true;
}

bool SettingImportExport_UsbMachine()
{
    return Fendrake::CommonBasic().CommonData().CommunicationType != ECommunicationType::NetWork;
}
} // namespace

SettingImportExport_Control::SettingImportExport_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    m_initialized = Initialize();
}

SettingImportExport_Control::~SettingImportExport_Control()
{
    UnInitialize();
}

bool SettingImportExport_Control::Initialize()
{
    KLOG_SCOPE();
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure: the page's controls";
        return false;
    }
    Initialize_Layout();
    if (!CM_Helper::Callback_Add(this, &SettingImportExport_Control::BrannochProc))
    {
        KLOG(Error) << "failure: bus callback";
        return false;
    }
    m_callbackAdded = true;
    return Notifier_Add();
}

bool SettingImportExport_Control::UnInitialize()
{
    KLOG_SCOPE();
    Notifier_Remove();
    if (!m_callbackAdded)
        return true;
    m_callbackAdded = false;
    if (!CM_Helper::Callback_Remove(this, &SettingImportExport_Control::BrannochProc))
    {
        KLOG(Error) << "failure: the bus callback was not removed";
        return false;
    }
    return true;
}

bool SettingImportExport_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_SettingImportExport::DisplayData_get(m_display))
    {
        KLOG(Error) << "failure: texts";
        return false;
    }
    m_title = DUI_Helper::configTitle_create(m_pm, m_display.title);
    m_button_Config_Current_2_File = ButtonUI_Custom::create_instance(m_pm, m_display.exportFileText);
    m_button_Config_File_2_Current = ButtonUI_Custom::create_instance(m_pm, m_display.importFileText);
    m_button_Config_Current_2_EEprom = ButtonUI_Custom::create_instance(m_pm, m_display.exportBoardText);
    m_button_Config_EEprom_2_Current = ButtonUI_Custom::create_instance(m_pm, m_display.importBoardText);
    m_note = DUI_Helper::label_create(m_pm, m_display.tipText, true);
    m_note->SetAttribute(L"align", L"center");
    m_progress = ProgressUI_Custom::create_instance(m_pm, ProgressUI_Custom::inParam_create());
    return true;
}

bool SettingImportExport_Control::Initialize_Layout()
{
    KLOG_SCOPE();
    DUI_Helper::SetBkImage_Common_Setting_Control(this);
    m_grid = new GridLayoutUI(2);
    m_grid->Spacing(4, 4);
    m_grid->Margins(8, 8, 8, 0);
    constexpr int fill = GridLayoutHAlignment_Fill;
    constexpr int vfill = GridLayoutVAlignment_Fill;
    m_grid->AddData(m_title, fill, vfill, true, false, 2, 1);
    m_grid->AddData(m_button_Config_Current_2_File, fill, vfill, true, false);
    m_grid->AddData(m_button_Config_File_2_Current, fill, vfill, true, false);
    m_grid->AddData(m_button_Config_Current_2_EEprom, fill, vfill, true, false);
    m_grid->AddData(m_button_Config_EEprom_2_Current, fill, vfill, true, false);
    m_grid->AddData(m_note, fill, vfill, true, false, 2, 1);
    m_progress->SetFixedHeight(4);
    m_grid->AddData(m_progress, fill, vfill, true, false, 2, 1);
    Add(m_grid);
    DUI_Helper::set_fixed_size(this, m_grid->PreferredContainerSize());
    return true;
}

ButtonUI_Custom* SettingImportExport_Control::Button_Get(int number) const
{
    switch (number)
    {
    case 1:
        return m_button_Config_Current_2_File;
    case 2:
        return m_button_Config_File_2_Current;
    case 3:
        return m_button_Config_Current_2_EEprom;
    case 4:
        return m_button_Config_EEprom_2_Current;
    default:
        return nullptr;
    }
}

void SettingImportExport_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.pSender != nullptr && msg.sType == DUI_MSGTYPE_CLICK)
        Notify_Click(msg.pSender);
}

bool SettingImportExport_Control::Notify_Click(DuiLib::CControlUI* sender)
{
    KLOG_SCOPE();
    if (sender == m_button_Config_Current_2_File)
    {
        if (!Setting_Current_2_File(m_pm->GetPaintWindow()))
            KLOG(Error) << "failure: the settings were not exported to a file";
    }
    else if (sender == m_button_Config_File_2_Current)
    {
        if (!Setting_File_2_Current(m_pm->GetPaintWindow()))
            KLOG(Error) << "failure: the settings file was not imported";
    }
    else if (sender == m_button_Config_Current_2_EEprom)
        m_button_Config_Current_2_EEprom_clicked();
    else if (sender == m_button_Config_EEprom_2_Current)
        m_button_Config_EEprom_2_Current_clicked();
    return true;
}

bool SettingImportExport_Control::Setting_Current_2_File(HWND__* owner)
{
    KLOG_SCOPE();
    std::wstring path;
    bool picked = false;
    if (!DatFileDialog::Pick(owner, true, L"Tolvar.dat", path, picked))
        return false;
    if (!picked)
        return true;
    path = DatFileDialog::WithDatExtension(path);
    if (!GC_Helper::GeneralConfig().PreviousFilePath(path, true))
    {
        KLOG(Error) << "failure: the previous file path was not stored";
        return false;
    }
    if (!ConfigFileInOut::Setting_Current_2_File(path))
    {
        KLOG(Error) << "failure: the export file " << FileHelper::native_path_get(path);
        return false;
    }
    MessageBoxUI::MsgBox_Success(owner);
    return true;
}

bool SettingImportExport_Control::Setting_File_2_Current(HWND__* owner)
{
    KLOG_SCOPE();
    std::wstring path;
    bool picked = false;
    if (!DatFileDialog::Pick(owner, false, L"Tolvar.dat", path, picked))
        return false;
    if (!picked)
        return true;
    if (!GC_Helper::GeneralConfig().PreviousFilePath(path, true))
    {
        KLOG(Error) << "failure: the previous file path was not stored";
        return false;
    }
    if (!Info_SettingImportExport::Setting_File_2_Current(path))
    {
        KLOG(Error) << "failure: import of " << FileHelper::native_path_get(path);
        return false;
    }
    return true;
}

bool SettingImportExport_Control::m_button_Config_Current_2_EEprom_clicked()
{
    KLOG_SCOPE();
    if (!SettingTransfer_Holder::Start("the settings to the board", &SettingImportExport_Control::Setting_Current_2_EEprom))
    {
        KLOG(Error) << "failure: the settings were not sent to the board";
        return false;
    }
    return true;
}

bool SettingImportExport_Control::m_button_Config_EEprom_2_Current_clicked()
{
    KLOG_SCOPE();
    if (!SettingTransfer_Holder::Start("the board's settings", &SettingImportExport_Control::Setting_EEprom_2_Current))
    {
        KLOG(Error) << "failure: the board's settings were not fetched";
        return false;
    }
    return true;
}

std::wstring SettingImportExport_Control::TempFile_Path()
{
    return FileHelper::wide_path_get(FileHelper::fs_path(BLW_Helper::StartFolder_Get()) / "Temp" / "temp.dat");
}

bool SettingImportExport_Control::Setting_Current_2_Payload(ExpandBuffer& payload)
{
    return Info_SettingImportExport::Setting_Current_2_Payload(TempFile_Path(), payload);
}

bool SettingImportExport_Control::Setting_Current_2_EEprom()
{
    KLOG_SCOPE();
    if (SettingImportExport_UsbMachine())
        return Setting_Current_2_EEprom_U();
    ExpandBuffer payload;
    if (!Setting_Current_2_Payload(payload) || !Info_SettingImportExport::Payload_2_Register(payload))
        return false;
    return SettingImportExport_Text({432});
}

bool SettingImportExport_Control::Setting_Current_2_EEprom_U()
{
    KLOG_SCOPE();
    ExpandBuffer payload;
    if (!Setting_Current_2_Payload(payload))
        return false;
    std::wstring message;
    if (!Info_SettingImportExport::Payload_2_Flash(payload, message))
    {
        // Only a refused page has a text for the operator.
        if (!message.empty() && !CM_Helper::post_message_Text(message))
            KLOG(Error) << "failure: the operator text was not posted";
        return false;
    }
    return SettingImportExport_Text({432});
}

bool SettingImportExport_Control::Setting_EEprom_2_Current()
{
    KLOG_SCOPE();
    const std::wstring path = TempFile_Path();
    if (!FileHelper::create_directory_by_file_path(path))
    {
        KLOG(Error) << "failure: the folder of " << FileHelper::native_path_get(path);
        return false;
    }
    std::wstring message;
    if (!Info_SettingImportExport::Setting_EEPROM_2_File(path, message))
    {
        if (!CM_Helper::post_message_Text(message))
            KLOG(Error) << "failure: the operator text was not posted";
        KLOG(Error) << "failure: the board's image";
        return false;
    }
    return Info_SettingImportExport::Setting_File_2_Current(path);
}

bool SettingImportExport_Control::BrannochProc(void* context, EBrannochId id, const unsigned char* data, unsigned int length)
{
    if (context == nullptr || id != EBrannochId::Progress_Value || data == nullptr || length < sizeof(float))
        return true;
    float value = 0;
    std::memcpy(&value, data, sizeof(value));
    // On the poster's thread: the bar is set on the UI thread, and only while the page lives.
    auto* page = static_cast<SettingImportExport_Control*>(context);
    UiThread::post(page->lifetime_get(), [page, value] {
        if (page->m_progress)
            page->m_progress->SetValue(value, 2);
    });
    return true;
}
