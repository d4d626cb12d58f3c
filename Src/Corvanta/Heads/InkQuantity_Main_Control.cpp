/*
 * Opens a modal dialog that stacks a title bar over the tab control and hands it the RIP file path
 * and the number of copies. Show creates the window, InitWindow has Initialize build the content
 * and then fits the window to it, and the title bar's close action ends the dialog.
 */
#include "InkQuantity_Main_Control.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CommonDlgTitle_Control.h"
#include "DUI_Helper.h"
#include "Fendrake.h"
#include "GridLayoutUI.h"
#include "InkQuantity_Tab_Control.h"
#include "MessageBoxUI.h"

InkQuantity_Main_Control::InkQuantity_Main_Control(const SInParam& param)
    : WindowImplBase_Custom(true), m_ripFilePath(param.ripFilePath), m_copies(param.copies)
{
}

InkQuantity_Main_Control::~InkQuantity_Main_Control() = default;

UINT InkQuantity_Main_Control::Show(HWND owner, const SInParam& param)
{
    KLOG_SCOPE();
    auto* dialog = new InkQuantity_Main_Control(param);
    if (!dialog->Create(owner, WindowName, WS_VISIBLE | WS_OVERLAPPEDWINDOW, 0))
    {
        KLOG(Error) << "failure: the ink estimate dialog's window";
        // No window exists to free the object with its final message, so it is deleted here; after
        // ShowModal it must not be touched any more.
        delete dialog;
        return 0;
    }
    dialog->CenterWindow();
    // Frees itself after its final message.
    return dialog->ShowModal();
}

void InkQuantity_Main_Control::InitWindow()
{
    KLOG_SCOPE();
    if (!m_pm.GetRoot())
        return;
    // A failure is only logged and the dialog still opens. The two calls below need Initialize
    // first, as it sets the corner size and creates the layout.
    if (!Initialize())
        KLOG(Error) << "failure: the ink estimate dialog";
    m_pm.SetRoundCorner(m_cornerSize.cx, m_cornerSize.cy);
    MessageBoxUI::Window_FitToGrid(*this, m_pm, m_layout);
}

bool InkQuantity_Main_Control::Initialize()
{
    KLOG_SCOPE();
    m_cornerSize = SIZE{10, 10};
    DuiLib::CPaintManagerUI* pm = &m_pm;
    const CSerialize_LocalString& texts = CC_LocalString();
    m_titleBar = new CommonDlgTitle_Control(pm, texts.StringConnect({214, 423}));
    m_titleBar->connect_RunAction([this](int action, CommonDlgTitle_Control* sender, void* param) {
        return CommonDlgTitle_Control_RunAction(action, sender, param);
    });
    m_tab = new InkQuantity_Tab_Control(pm);
    // Has to precede the tab control's Initialize, so the path and copies are in place when the
    // tabs are built.
    m_tab->InParam_Set(m_ripFilePath, m_copies);
    const bool tabs = m_tab->Initialize();
    // Does not return yet: the layout is still built, so the dialog keeps a title bar to close it
    // with.
    if (!tabs)
        KLOG(Error) << "failure: the dialog's tabs";

    const SUIData& look = Fendrake::UIConfig().SUIData_get();
    m_layout = new GridLayoutUI(1);
    m_layout->Spacing(4, 4);
    m_layout->Margins(10, 10, 10, 10);
    m_layout->SetBorderSize(2);
    m_layout->SetBorderRound(m_cornerSize);
    m_layout->SetBorderColor(look.common_Dlg.color_border);
    DUI_Helper::SetBkImage(m_layout, L"Common/PopDlg/bk.png", false, false);
    m_layout->AddData(m_titleBar, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);
    m_layout->AddData(m_tab, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    DUI_Helper::set_fixed_size(m_layout, m_layout->PreferredContainerSize());
    return tabs;
}

void InkQuantity_Main_Control::Notify(DuiLib::TNotifyUI&) {}

// Every action other than close is accepted without effect.
bool InkQuantity_Main_Control::CommonDlgTitle_Control_RunAction(int action, CommonDlgTitle_Control*, void*)
{
    if (action == CommonDlgTitle_Control::Action_Close)
        Close(1);
    return true;
}
