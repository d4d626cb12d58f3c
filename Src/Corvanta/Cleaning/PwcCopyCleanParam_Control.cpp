#include "PwcCopyCleanParam_Control.h"

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "ComboUI_Custom.h"
#include "CommonDlgTitle_Control.h"
#include "DUI_Helper.h"
#include "Enum_2_String.h"
#include "GridLayoutUI.h"
#include "PWCParam_Base.h"
#include "PwcEdit_Common.h"

PwcCopyCleanParam_Control::PwcCopyCleanParam_Control() : WindowImplBase_Custom(false) {}

PwcCopyCleanParam_Control::~PwcCopyCleanParam_Control() = default;

void PwcCopyCleanParam_Control::OnFinalMessage(HWND) {}

DuiLib::CDuiString PwcCopyCleanParam_Control::GetSkinFile()
{
    return L"xml/MainFrameWnd.xml";
}

LPCTSTR PwcCopyCleanParam_Control::GetWindowClassName() const
{
    return L"PwcCopyCleanParam_Control";
}

void PwcCopyCleanParam_Control::InitWindow()
{
    KLOG_SCOPE();
    if (!m_pm.GetRoot())
        return;
    if (!Initialize())
        KLOG(Error) << "failure: the copy dialog's controls";
    PwcEdit_Common::Dialog_Finish(*this, m_pm, m_outerGrid, m_corner);
}

bool PwcCopyCleanParam_Control::Initialize()
{
    KLOG_SCOPE();
    m_corner = SIZE{10, 10};
    m_titleBar = nullptr;
    m_cleanTypeLabel = nullptr;
    m_cleanTypeCombo = nullptr;
    m_cleanTypeRow = nullptr;
    m_okButton = m_cancelButton = nullptr;
    m_buttonRow = nullptr;
    m_outerGrid = nullptr;
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure: Initialize_Control";
        return false;
    }
    if (!Initialize_Layout())
    {
        KLOG(Error) << "failure: Initialize_Layout";
        return false;
    }
    return true;
}

bool PwcCopyCleanParam_Control::Initialize_Control()
{
    const CSerialize_LocalString& texts = CC_LocalString();
    m_titleBar = new CommonDlgTitle_Control(&m_pm, texts.StringConnect({82, 60}));
    m_titleBar->connect_RunAction([this](int action, CommonDlgTitle_Control* sender, void* param) {
        return CommonDlgTitle_Control_RunAction(action, sender, param);
    });
    if (!Initialize_Control_CleanType())
        return false;
    m_okButton = ButtonUI_Custom::create_instance(&m_pm, texts.StringResource(297));
    m_cancelButton = ButtonUI_Custom::create_instance(&m_pm, texts.StringResource(52));
    return true;
}

bool PwcCopyCleanParam_Control::Initialize_Control_CleanType()
{
    KLOG_SCOPE();
    m_cleanTypeLabel = DUI_Helper::label_create(CC_LocalString().StringResource(274));
    std::vector<std::pair<int, std::wstring>> items;
    for (const EPwcCleanType type : {EPwcCleanType::Operator_2, EPwcCleanType::Auto, EPwcCleanType::Operator_1})
        items.emplace_back(static_cast<int>(type), Enum_2_String::from_EPwcCleanType(type));
    m_cleanTypeCombo = ComboUI_Custom::create_instance_int(&m_pm, items);
    if (!ComboUI_Custom::value_2_comboBox(static_cast<int>(EPwcCleanType::Operator_2), m_cleanTypeCombo))
    {
        KLOG(Error) << "failure: select clean type 2";
        return false;
    }
    return true;
}

bool PwcCopyCleanParam_Control::Initialize_Layout()
{
    m_outerGrid = PwcEdit_Common::DialogGrid_Create(m_corner);
    m_outerGrid->AddData(m_titleBar, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);

    m_cleanTypeRow = new GridLayoutUI(1);
    m_cleanTypeRow->SetChildPadding(8);
    DUI_Helper::Update_FixedSize_by_Text(&m_pm, m_cleanTypeLabel);
    m_cleanTypeRow->AddData(GridData(m_cleanTypeLabel));
    m_cleanTypeRow->AddData(GridData(m_cleanTypeCombo));
    m_cleanTypeRow->ColumnCount(m_cleanTypeRow->DataCount());
    DUI_Helper::set_fixed_size(m_cleanTypeRow, m_cleanTypeRow->PreferredContainerSize());
    m_outerGrid->AddData(m_cleanTypeRow, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);

    m_buttonRow = PwcEdit_Common::DialogButtons_Create(m_okButton, m_cancelButton);
    m_outerGrid->AddData(m_buttonRow, GridLayoutHAlignment_Right, GridLayoutVAlignment_Fill, true, true);
    DUI_Helper::set_fixed_size(m_outerGrid, m_outerGrid->PreferredContainerSize());
    return true;
}

bool PwcCopyCleanParam_Control::CommonDlgTitle_Control_RunAction(int action, CommonDlgTitle_Control*, void*)
{
    if (action == CommonDlgTitle_Control::Action_Close)
        Close(1);
    return true;
}

void PwcCopyCleanParam_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType != DUI_MSGTYPE_CLICK || !msg.pSender)
        return;
    if (msg.pSender == m_okButton)
    {
        result = Result_Ok;
        Close(1);
    }
    else if (msg.pSender == m_cancelButton)
    {
        result = Result_Cancel;
        Close(1);
    }
}
