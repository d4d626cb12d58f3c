/*
 * Shows a small box with a title bar, a label, a framed text field and two buttons, and leaves the
 * outcome in result. InitWindow calls Initialize, which makes the controls and then places them,
 * and afterwards fits the window to the main grid. Clicks on the two buttons arrive in Notify,
 * while the title bar's close button comes through its own signal; both ways end in Close. The
 * grids are filled from the inside out, because an outer one takes its size from what it already
 * holds.
 */
#include "Input_Control.h"

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CommonDlgTitle_Control.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "Fendrake.h"
#include "GridLayoutUI.h"
#include "MessageBoxUI.h"

// The base gets false for self-deletion, so the object outlives its window and the caller can
// still read result.
Input_Control::Input_Control() : WindowImplBase_Custom(false), title(CC_LocalString().StringResource(221)) {}

Input_Control::~Input_Control() = default;

void Input_Control::InitWindow()
{
    KLOG_SCOPE();
    DuiLib::CControlUI* root = m_pm.GetRoot();
    if (!root)
        return;
    if (!Initialize())
        KLOG(Error) << "failure: the input dialog's controls";
    m_pm.SetRoundCorner(m_roundCorner.cx, m_roundCorner.cy);
    // A size box of zeros leaves no border zone in which the mouse could resize the window.
    RECT noSizeBox{0, 0, 0, 0};
    m_pm.SetSizeBox(noSizeBox);
    // Comes after Initialize, because it works from the size m_mainGrid gets at the end of
    // Initialize_Layout.
    MessageBoxUI::Window_FitToGrid(*this, m_pm, m_mainGrid);
}

bool Input_Control::Initialize()
{
    KLOG_SCOPE();
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure: the input dialog's controls";
        return false;
    }
    if (!Initialize_Layout())
    {
        KLOG(Error) << "failure: the input dialog's layout";
        return false;
    }
    return true;
}

bool Input_Control::Initialize_Control()
{
    DuiLib::CPaintManagerUI* pm = &m_pm;
    const CSerialize_LocalString& texts = CC_LocalString();
    m_titleBar = new CommonDlgTitle_Control(pm, title);
    m_titleBar->connect_RunAction([this](int action, CommonDlgTitle_Control* sender, void* param) {
        return CommonDlgTitle_Control_RunAction(action, sender, param);
    });
    m_label = DUI_Helper::label_create(texts.StringResource(285));
    edit = EditUI_Custom::create_instance(pm);
    m_okButton = ButtonUI_Custom::create_instance(pm, texts.StringResource(297));
    m_cancelButton = ButtonUI_Custom::create_instance(pm, texts.StringResource(52));
    return true;
}

bool Input_Control::Initialize_Layout()
{
    const SUIData& look = Fendrake::UIConfig().SUIData_get();
    m_mainGrid = new GridLayoutUI(1);
    m_mainGrid->Spacing(8, 8);
    m_mainGrid->SetInset(RECT{10, 10, 10, 10});
    m_mainGrid->SetBorderSize(2);
    m_mainGrid->SetBorderRound(m_roundCorner);
    m_mainGrid->SetBorderColor(look.common_Dlg.color_border);
    DUI_Helper::SetBkImage(m_mainGrid, L"Common/PopDlg/bk.png", false, false);

    m_mainGrid->AddData(m_titleBar, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);

    m_rowGrid = new GridLayoutUI(1);
    m_rowGrid->SetChildPadding(8);
    // The label needs its size before the row's preferred size is asked for below.
    DUI_Helper::Update_FixedSize_by_Text(&m_pm, m_label);
    m_rowGrid->AddData(m_label);
    edit->SetFixedWidth(240);
    // The toolkit's field covers the edit's own border, and its white ground is the dialog's: a
    // frame of the dialog's border colour around it shows the operator where to type.
    m_editFrame = new DuiLib::CContainerUI();
    m_editFrame->SetBorderColor(look.common_Dlg.color_border);
    m_editFrame->SetBorderSize(1);
    m_editFrame->SetInset(RECT{1, 1, 1, 1});
    m_editFrame->Add(edit);
    // The 2 pixels are the frame's inset, one on either side: an edit 240 wide gives a frame 242
    // wide.
    DUI_Helper::set_fixed_size(m_editFrame, SIZE{edit->GetFixedWidth() + 2, edit->GetFixedHeight() + 2});
    m_rowGrid->AddData(m_editFrame, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    // The grid was made with one column; setting the count to the number of cells puts the label
    // and the framed edit side by side.
    m_rowGrid->ColumnCount(m_rowGrid->DataCount());
    DUI_Helper::set_fixed_size(m_rowGrid, m_rowGrid->PreferredContainerSize());
    m_mainGrid->AddData(m_rowGrid, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, true);

    m_buttonGrid = new GridLayoutUI(1);
    m_buttonGrid->SetChildPadding(8);
    m_buttonGrid->AddData(m_okButton);
    m_buttonGrid->AddData(m_cancelButton);
    m_buttonGrid->ColumnCount(2);
    DUI_Helper::set_fixed_size(m_buttonGrid, m_buttonGrid->PreferredContainerSize());
    m_mainGrid->AddData(m_buttonGrid, GridLayoutHAlignment_Right, GridLayoutVAlignment_Bottom, true, false);

    DUI_Helper::set_fixed_size(m_mainGrid, m_mainGrid->PreferredContainerSize());
    return true;
}

bool Input_Control::CommonDlgTitle_Control_RunAction(int action, CommonDlgTitle_Control*, void*)
{
    if (action == CommonDlgTitle_Control::Action_Close)
        Close(1);
    return true;
}

void Input_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType != DUI_MSGTYPE_CLICK || !msg.pSender)
        return;
    if (msg.pSender == m_okButton)
    {
        // Set before Close, so that the caller finds the answer in place when the modal loop
        // returns.
        result = Result_Ok;
        Close(1);
    }
    else if (msg.pSender == m_cancelButton)
    {
        result = Result_Cancel;
        Close(1);
    }
}
