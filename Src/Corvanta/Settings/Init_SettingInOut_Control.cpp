#include "Init_SettingInOut_Control.h"

#include <vector>

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CSerialize_GeneralConfig.h"
#include "CUSBDeviceVirtual.h"
#include "DCC_Helper.h"
#include "DUI_Helper.h"
#include "DatFileDialog.h"
#include "EBrannochId.h"
#include "EFallowmere.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "InitMachBlock.h"
#include "MessageBoxUI.h"
#include "PS_Helper.h"
#include "Serialize_InitParam.h"
#include "UiThread.h"

namespace
{
bool InitSettingInOut_Ready()
{
    return PS_Helper::Fallowmere_Get() == EFallowmere::Ready;
}

} // namespace

Init_SettingInOut_Control::Init_SettingInOut_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    if (!Initialize())
        KLOG(Error) << "failure: the initial-parameter page was not built";
}

Init_SettingInOut_Control::~Init_SettingInOut_Control()
{
    UnInitialize();
}

bool Init_SettingInOut_Control::Initialize()
{
    KLOG_SCOPE();
    m_title = nullptr;
    m_button_Param_File2UI = nullptr;
    m_button_Param_UI2Board = nullptr;
    m_button_Param_Board2UI = nullptr;
    m_button_Param_UI2File = nullptr;
    if (!Initialize_Control() || !Initialize_Layout())
    {
        KLOG(Error) << "failure: the page's controls";
        return false;
    }
    if (!Notifier_Add())
    {
        KLOG(Error) << "failure: notifier";
        return false;
    }
    if (!CM_Helper::Callback_Add(this, &Init_SettingInOut_Control::BrannochProc))
    {
        KLOG(Error) << "failure: bus callback";
        return false;
    }
    return true;
}

bool Init_SettingInOut_Control::UnInitialize()
{
    KLOG_SCOPE();
    if (!CM_Helper::Callback_Remove(this, &Init_SettingInOut_Control::BrannochProc))
    {
        KLOG(Error) << "failure: the bus callback was not removed";
        return false;
    }
    return Notifier_Remove();
}

bool Init_SettingInOut_Control::Initialize_Control()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    m_title = DUI_Helper::configTitle_create(
        m_pm, texts.StringResource(207) + texts.StringResource(311) + texts.StringResource(202) + L"/" +
                  texts.StringResource(152));
    m_button_Param_File2UI = ButtonUI_Custom::create_instance(m_pm, texts.StringConnect({300, 207}));
    m_button_Param_UI2Board = ButtonUI_Custom::create_instance(m_pm, texts.StringConnect({502, 207}));
    m_button_Param_Board2UI = ButtonUI_Custom::create_instance(m_pm, texts.StringConnect({362, 42}));
    m_button_Param_UI2File = ButtonUI_Custom::create_instance(m_pm, texts.StringConnect({152, 207}));
    if (!m_title || !m_button_Param_File2UI || !m_button_Param_UI2Board || !m_button_Param_Board2UI ||
        !m_button_Param_UI2File)
    {
        KLOG(Error) << "failure: a control was not made";
        return false;
    }
    BoardButtons_Enable(InitSettingInOut_Ready());
    return true;
}

bool Init_SettingInOut_Control::Initialize_Layout()
{
    KLOG_SCOPE();
    DUI_Helper::SetBkImage_Common_Setting_Control(this);
    auto* grid = new GridLayoutUI(1);
    grid->Spacing(4, 4);
    grid->Margins(8, 8, 8, 8);
    grid->AddData(m_title, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    for (ButtonUI_Custom* button : {m_button_Param_File2UI, m_button_Param_UI2Board, m_button_Param_Board2UI,
                                    m_button_Param_UI2File})
        grid->AddData(button, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    Add(grid);
    DUI_Helper::set_fixed_size(this, grid->PreferredContainerSize());
    return true;
}

void Init_SettingInOut_Control::BoardButtons_Enable(bool enable)
{
    if (m_button_Param_UI2Board)
        m_button_Param_UI2Board->SetEnabled(enable);
    if (m_button_Param_Board2UI)
        m_button_Param_Board2UI->SetEnabled(enable);
}

void Init_SettingInOut_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.pSender != nullptr && msg.sType == DUI_MSGTYPE_CLICK)
        Notify_Click(msg.pSender);
}

bool Init_SettingInOut_Control::Notify_Click(DuiLib::CControlUI* sender)
{
    KLOG_SCOPE();
    if (sender == nullptr)
        return true;
    if (sender == m_button_Param_Board2UI)
        m_button_Param_Board2UI_clicked();
    else if (sender == m_button_Param_File2UI)
        m_button_Param_File2UI_clicked();
    else if (sender == m_button_Param_UI2Board)
    {
        if (!InitSettingInOut_Ready())
            return true;
        const std::wstring text = CC_LocalString().StringConnect({480, 42, 207, 311}) + L"?";
        if (MessageBoxUI::MsgBox_Confirm(m_pm->GetPaintWindow(), text, L"Tips") != MessageBoxUI::Result_Ok)
            return true;
        if (PrepareParamForSend())
            MessageBoxUI::MsgBox_Success(m_pm->GetPaintWindow());
        else
            MessageBoxUI::MsgBox_Failure(m_pm->GetPaintWindow());
    }
    else if (sender == m_button_Param_UI2File)
        m_button_Param_UI2File_clicked();
    return true;
}

bool Init_SettingInOut_Control::File_Pick(bool save, std::wstring& path, bool& picked)
{
    return DatFileDialog::Pick(m_pm->GetPaintWindow(), save, L"InitParam.dat", path, picked);
}

bool Init_SettingInOut_Control::Text_Post(int stringId)
{
    if (!CM_Helper::post_message_Text(CC_LocalString().StringConnect({stringId})))
    {
        KLOG(Error) << "failure: text " << stringId << " was not posted";
        return false;
    }
    return true;
}

bool Init_SettingInOut_Control::m_button_Param_File2UI_clicked()
{
    KLOG_SCOPE();
    std::wstring path;
    bool picked = false;
    if (!File_Pick(false, path, picked))
        return false;
    if (!picked)
        return true;
    if (!GC_Helper::GeneralConfig().PreviousFilePath(path, true))
    {
        KLOG(Error) << "failure: the previous file path was not stored";
        return false;
    }
    Serialize_InitParam initParam;
    if (!initParam.Deserialize(path))
    {
        KLOG(Error) << "failure: the initial-parameter file was not read";
        return false;
    }
    if (!initParam.Local_2_File())
    {
        KLOG(Error) << "failure: the initial parameters were not applied";
        return false;
    }
    invoke_RunAction(EActionType_Init_SettingInOut_Control::RefreshAll, this, nullptr);
    return Text_Post(432);
}

bool Init_SettingInOut_Control::m_button_Param_Board2UI_clicked()
{
    KLOG_SCOPE();
    if (!InitSettingInOut_Ready())
        return false;
    int text = 155;
    if (ApplyParamFromBoard())
    {
        invoke_RunAction(EActionType_Init_SettingInOut_Control::RefreshAll, this, nullptr);
        text = 432;
    }
    return Text_Post(text);
}

bool Init_SettingInOut_Control::m_button_Param_UI2File_clicked()
{
    KLOG_SCOPE();
    std::wstring path;
    bool picked = false;
    if (!File_Pick(true, path, picked))
        return false;
    if (!picked)
        return true;
    path = DatFileDialog::WithDatExtension(path);
    if (!GC_Helper::GeneralConfig().PreviousFilePath(path, true))
    {
        KLOG(Error) << "failure: the previous file path was not stored";
        return false;
    }
    Serialize_InitParam initParam;
    if (!initParam.File_2_Local())
    {
        KLOG(Error) << "failure: the initial parameters were not gathered";
        return false;
    }
    if (!initParam.Serialize(path))
    {
        KLOG(Error) << "failure: the initial-parameter file was not written";
        return false;
    }
    return Text_Post(432);
}

bool Init_SettingInOut_Control::PrepareParamForSend()
{
    KLOG_SCOPE();
    std::vector<SAddrInfo> list;
    if (!InitMachBlock_Encode(list) || !DCC_Helper::InitMach_FlashWrite(list))
    {
        KLOG(Error) << "failure: the machine-initialisation block was not written";
        return false;
    }
    return true;
}

bool Init_SettingInOut_Control::ApplyParamFromBoard()
{
    KLOG_SCOPE();
    // Zeros stand where a read fills nothing, which the decoder refuses for the missing marker.
    std::vector<unsigned char> block(InitMachBlock_Length, 0);
    if (!DCC_Helper::RegBytesRead(InitMachBlock_Start, block.data(), InitMachBlock_Length))
    {
        KLOG(Error) << "failure: the machine-initialisation block was not read";
        return false;
    }
    return InitMachBlock_Decode(block.data(), block.size());
}

bool Init_SettingInOut_Control::BrannochProc(void* context, EBrannochId id, const unsigned char*, unsigned int)
{
    if (id != EBrannochId::Fallowmere_Changed || context == nullptr)
        return true;
    auto* page = static_cast<Init_SettingInOut_Control*>(context);
    const bool ready = InitSettingInOut_Ready();
    // The page removes this callback in its destructor, which waits for a running one: the page
    // lives while the post reads it.
    UiThread::post(page, [page, ready] { page->BoardButtons_Enable(ready); });
    return true;
}
