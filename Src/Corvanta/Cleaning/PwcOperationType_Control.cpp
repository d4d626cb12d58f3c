#include "PwcOperationType_Control.h"

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CSerialize_PWCConfigTool.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "MessageBoxUI.h"
#include "PwcEdit_Common.h"

PwcOperationType_Control::PwcOperationType_Control() : WindowImplBase_Custom(false) {}

PwcOperationType_Control::~PwcOperationType_Control() = default;

LPCTSTR PwcOperationType_Control::GetWindowClassName() const
{
    return L"opTypeControl";
}

void PwcOperationType_Control::InitWindow()
{
    KLOG_SCOPE();
    if (!m_pm.GetRoot())
        return;
    if (!Initialize())
        KLOG(Error) << "failure: the step type chooser's controls";
    PwcEdit_Common::Dialog_Finish(*this, m_pm, m_mainGrid, m_corner);
}

bool PwcOperationType_Control::Initialize()
{
    KLOG_SCOPE();
    if (!Initialize_Control() || !Initialize_Layout())
    {
        KLOG(Error) << "failure: the step type chooser";
        return false;
    }
    return true;
}

bool PwcOperationType_Control::Initialize_Control()
{
    const CSerialize_LocalString& texts = CC_LocalString();
    // The title row of every dialog of the program: label in font 3, centred, the close button's
    // three images and the separator line in the dialog colours.
    MessageBoxUI::Initialize_Control_title(&m_pm, texts.StringConnect({391, 459}), m_titleLabel, m_closeButton, m_separator);
    m_closeButton->SetName(L"opTypeControl_Close");
    m_typeLabel = DUI_Helper::label_create(texts.StringResource(459));
    std::vector<std::pair<int, std::wstring>> items;
    for (const EPwcOperationType type : GC_Helper::PWCConfigTool().AvailableOperationList_Get())
        items.emplace_back(static_cast<int>(type), Enum_2_String::from_EPWCOperationType(type));
    m_typeCombo = ComboUI_Custom::create_instance_int(&m_pm, items);
    m_okButton = ButtonUI_Custom::create_instance(&m_pm, texts.StringResource(297));
    m_cancelButton = ButtonUI_Custom::create_instance(&m_pm, texts.StringResource(52));
    return true;
}

bool PwcOperationType_Control::Initialize_Layout()
{
    m_mainGrid = PwcEdit_Common::DialogGrid_Create(m_corner);
    m_titleBlock = MessageBoxUI::Initialize_Layout_title(m_titleLabel, m_closeButton, m_separator);
    m_mainGrid->AddData(m_titleBlock, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);

    m_typeRow = new GridLayoutUI(2);
    m_typeRow->SetChildPadding(8);
    DUI_Helper::Update_FixedSize_by_Text(&m_pm, m_typeLabel);
    m_typeRow->AddData(m_typeLabel);
    m_typeRow->AddData(m_typeCombo, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, true);
    DUI_Helper::set_fixed_size(m_typeRow, m_typeRow->PreferredContainerSize());
    m_mainGrid->AddData(m_typeRow, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);

    m_buttonRow = PwcEdit_Common::DialogButtons_Create(m_okButton, m_cancelButton);
    m_mainGrid->AddData(m_buttonRow, GridLayoutHAlignment_Right, GridLayoutVAlignment_Fill, true, true);
    DUI_Helper::set_fixed_size(m_mainGrid, m_mainGrid->PreferredContainerSize());
    return true;
}

void PwcOperationType_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType != DUI_MSGTYPE_CLICK || !msg.pSender)
        return;
    if (msg.pSender == m_closeButton)
        Close(1);
    else if (msg.pSender == m_okButton)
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
