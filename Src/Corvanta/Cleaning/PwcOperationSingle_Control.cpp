#include "PwcOperationSingle_Control.h"

#include <map>

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CommonDlgTitle_Control.h"
#include "DUI_Helper.h"
#include "Enum_2_String.h"
#include "GridLayoutUI.h"
#include "IPwcBase_Control.h"
#include "PWCParam_Steps.h"
#include "PwcEdit_Common.h"
#include "PwcOperationControl_Table.h"

namespace
{
std::map<EPwcOperationType, PwcOperationSingle_Control::EditorCreator>& pwcSingle_testRows()
{
    static std::map<EPwcOperationType, PwcOperationSingle_Control::EditorCreator> rows;
    return rows;
}
} // namespace

PwcOperationSingle_Control::PwcOperationSingle_Control(EPwcOperationType type) : WindowImplBase_Custom(false), m_type(type) {}

PwcOperationSingle_Control::~PwcOperationSingle_Control() = default;

LPCTSTR PwcOperationSingle_Control::GetWindowClassName() const
{
    return L"PwcOperationSingle_Control";
}

void PwcOperationSingle_Control::EditorRow_Test_Set(EPwcOperationType type, EditorCreator creator)
{
    if (creator)
        pwcSingle_testRows()[type] = std::move(creator);
    else
        pwcSingle_testRows().erase(type);
}

IPwcBase_Control* PwcOperationSingle_Control::PwcOperationControl_Create(EPwcOperationType type, DuiLib::CPaintManagerUI* pm)
{
    if (const auto test = pwcSingle_testRows().find(type); test != pwcSingle_testRows().end())
        return test->second(pm);
    for (const SPwcOperationControl_Row& row : PwcOperationControl_Table())
    {
        if (row.type == type)
            return row.create(pm);
    }
    return nullptr;
}

void PwcOperationSingle_Control::InitWindow()
{
    KLOG_SCOPE();
    if (!m_pm.GetRoot())
        return;
    if (!Initialize())
        KLOG(Error) << "failure: the step dialog's controls";
    PwcEdit_Common::Dialog_Finish(*this, m_pm, m_mainGrid, m_corner);
}

bool PwcOperationSingle_Control::Initialize()
{
    KLOG_SCOPE();
    if (!Initialize_Control() || !Initialize_Layout())
    {
        KLOG(Error) << "failure: the step dialog";
        return false;
    }
    return true;
}

bool PwcOperationSingle_Control::Initialize_Control()
{
    const CSerialize_LocalString& texts = CC_LocalString();
    m_titleBar = new CommonDlgTitle_Control(&m_pm, Enum_2_String::from_EPWCOperationType(m_type));
    m_titleBar->connect_RunAction([this](int action, CommonDlgTitle_Control* sender, void* param) {
        return CommonDlgTitle_Control_RunAction(action, sender, param);
    });
    m_editor = PwcOperationControl_Create(m_type, &m_pm);
    m_okButton = ButtonUI_Custom::create_instance(&m_pm, texts.StringResource(297));
    m_cancelButton = ButtonUI_Custom::create_instance(&m_pm, texts.StringResource(52));
    return true;
}

bool PwcOperationSingle_Control::Initialize_Layout()
{
    m_mainGrid = PwcEdit_Common::DialogGrid_Create(m_corner);
    m_mainGrid->AddData(m_titleBar, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    if (DuiLib::CControlUI* page = m_editor ? m_editor->Widget_Get() : nullptr)
        m_mainGrid->AddData(page, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    m_buttonRow = PwcEdit_Common::DialogButtons_Create(m_okButton, m_cancelButton);
    m_mainGrid->AddData(m_buttonRow, GridLayoutHAlignment_Right, GridLayoutVAlignment_Fill, true, true);
    DUI_Helper::set_fixed_size(m_mainGrid, m_mainGrid->PreferredContainerSize());
    return true;
}

bool PwcOperationSingle_Control::PWCParam_Set(const PWCParam_Base* step)
{
    KLOG_SCOPE();
    if (!step)
    {
        KLOG(Error) << "failure: no step to show";
        return false;
    }
    if (m_editor)
        m_editor->Param_Set(step);
    return true;
}

bool PwcOperationSingle_Control::PWCParam_Get(PWCParam_Base*& out)
{
    KLOG_SCOPE();
    out = PWCParam_New(m_type);
    if (!out)
    {
        KLOG(Error) << "failure: no record of step type " << static_cast<int>(m_type);
        return false;
    }
    if (m_editor && !m_editor->Param_Get(out))
    {
        KLOG(Error) << "failure: the editor of step type " << static_cast<int>(m_type);
        return false;
    }
    return true;
}

bool PwcOperationSingle_Control::CommonDlgTitle_Control_RunAction(int action, CommonDlgTitle_Control*, void*)
{
    if (action == CommonDlgTitle_Control::Action_Close)
        Close(1);
    return true;
}

void PwcOperationSingle_Control::Notify(DuiLib::TNotifyUI& msg)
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
