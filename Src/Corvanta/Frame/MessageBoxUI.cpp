/*
 * Builds a modal message box out of nested grids and returns what the user chose. Creating the
 * window leads to InitWindow, which makes the controls, arranges them as title, content and button
 * rows, and sizes the window to the result. A click stores the result and closes the window, which
 * ends the modal loop in the static helper that opened the box. Most of the building steps are
 * static and take their controls as arguments, so other dialogs can use them without deriving from
 * this class.
 */
#include "MessageBoxUI.h"

#include <algorithm>
#include <cmath>

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "DUI_Helper.h"
#include "Fendrake.h"
#include "GridLayoutUI.h"

namespace
{
// The lower limit for the content's width, so that a short text does not shrink the box to a
// sliver.
constexpr int MessageBox_MinContentWidth = 300;
constexpr int MessageBox_Corner = 10;

// Sizes from text metrics are whole pixels, halves away from zero.
int messageBox_round(double value)
{
    return static_cast<int>(std::lround(value));
}

// Fetched at each call and not kept, so a box takes the colours in force when it is built.
const SUIData& messageBox_look()
{
    return Fendrake::UIConfig().SUIData_get();
}

// Fixes a grid to the size its cells need.
void messageBox_fixToPreferred(GridLayoutUI* grid)
{
    DUI_Helper::set_fixed_size(grid, grid->PreferredContainerSize());
}
} // namespace

// Every text starts from the string table and both buttons start as shown, so a caller sets only
// what differs from a plain OK and Cancel box.
MessageBoxUI::SParam::SParam()
    : title(CC_LocalString().StringResource(446)), text(CC_LocalString().StringResource(78)),
      okText(CC_LocalString().StringResource(297)), cancelText(CC_LocalString().StringResource(52))
{
}

MessageBoxUI::MessageBoxUI(const SParam& param, bool selfDelete) : WindowImplBase_Custom(selfDelete), m_param(param) {}

MessageBoxUI::~MessageBoxUI() = default;

// Resets the result and sets the corner before building, since the root grid's border and later
// the window's own rounding both use that corner.
bool MessageBoxUI::Initialize()
{
    KLOG_SCOPE();
    m_result = Result_None;
    m_corner = SIZE{MessageBox_Corner, MessageBox_Corner};
    Initialize_Control();
    if (!Initialize_Layout())
    {
        KLOG(Error) << "failure: the message box's layout";
        return false;
    }
    return true;
}

bool MessageBoxUI::Initialize_Control()
{
    DuiLib::CPaintManagerUI* pm = &m_pm;
    Initialize_Control_title(pm, m_param.title, m_titleLabel, m_closeButton, m_separator);
    m_closeButton->SetName(L"MessageBoxUI_Close");

    Initialize_Control_body(pm, m_param, m_textLabel, m_okButton, m_cancelButton);
    return true;
}

// A button that is not asked for is not created and its pointer is left as it came in. The members
// start as null, and the layout and click code rely on that to recognise an absent button.
void MessageBoxUI::Initialize_Control_body(DuiLib::CPaintManagerUI* pm, const SParam& param, DuiLib::CLabelUI*& textLabel, ButtonUI_Custom*& okButton,
                                           ButtonUI_Custom*& cancelButton)
{
    textLabel = DUI_Helper::label_create(pm, param.text, true);
    if (param.showOk)
    {
        okButton = ButtonUI_Custom::create_instance(pm, param.okText);
        okButton->SetFocus();
    }
    if (param.showCancel)
        cancelButton = ButtonUI_Custom::create_instance(pm, param.cancelText);
}

// The rows go into the one-column root grid from top to bottom, so title, content and buttons must
// be added in this order. The root is fixed last, when all its rows have their final sizes.
bool MessageBoxUI::Initialize_Layout()
{
    m_rootGrid = Grid_Root_create(m_corner);
    m_titleRow = Initialize_Layout_title(m_titleLabel, m_closeButton, m_separator);
    if (m_titleRow)
        m_rootGrid->AddData(m_titleRow, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    if (!Initialize_Layout_content())
        return false;
    m_buttonRow = Grid_Buttons_create({m_okButton, m_cancelButton});
    m_rootGrid->AddData(m_buttonRow, GridLayoutHAlignment_Center, GridLayoutVAlignment_Fill, true, true);
    messageBox_fixToPreferred(m_rootGrid);
    return true;
}

// The corner passed in should be the one given to the window in InitWindow, or the border and the
// window's edge would curve differently.
GridLayoutUI* MessageBoxUI::Grid_Root_create(SIZE corner)
{
    const SUIData& look = messageBox_look();
    auto* root = new GridLayoutUI(1);
    root->Spacing(8, 40);
    root->SetInset(RECT{10, 10, 10, 10});
    root->SetBorderColor(look.common_Dlg.color_border);
    root->SetBorderSize(2);
    root->SetBorderRound(corner);
    DUI_Helper::SetBkImage(root, L"Common/PopDlg/bk.png", false, false);
    return root;
}

// The order of the list is the order from left to right. Null entries are skipped, so a box
// without a cancel button has a one-column row and not an empty second cell.
GridLayoutUI* MessageBoxUI::Grid_Buttons_create(std::initializer_list<DuiLib::CControlUI*> buttons)
{
    auto* row = new GridLayoutUI(1);
    row->Spacing(8, 8);
    row->SetInset(RECT{0, 0, 0, 0});
    for (DuiLib::CControlUI* button : buttons)
    {
        if (button)
            row->AddData(button, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    }
    // With no button at all the count would be 0; the maximum keeps one column.
    row->ColumnCount(std::max(1, row->DataCount()));
    messageBox_fixToPreferred(row);
    return row;
}

GridLayoutUI* MessageBoxUI::Grid_Content_create(DuiLib::CPaintManagerUI* pm, DuiLib::CLabelUI* textLabel)
{
    auto* content = new GridLayoutUI(1);
    if (textLabel)
    {
        // The label is fitted to its text before the grid is measured, because the grid's
        // preferred size is built from its cells' sizes.
        DUI_Helper::Update_FixedSize_by_Text(pm, textLabel);
        content->AddData(textLabel, GridLayoutHAlignment_Center, GridLayoutVAlignment_Fill, true, true);
    }
    layout_content_adjust_size(content);
    return content;
}

bool MessageBoxUI::Initialize_Control_title(DuiLib::CPaintManagerUI* pm, const std::wstring& title, DuiLib::CLabelUI*& titleLabel,
                                            DuiLib::CButtonUI*& closeButton, DuiLib::CLabelUI*& separator)
{
    const SUIData& look = messageBox_look();
    titleLabel = DUI_Helper::label_create(pm, title, false);
    titleLabel->SetFont(3);
    titleLabel->SetAttribute(L"align", L"center");
    titleLabel->SetAttribute(L"valign", L"vcenter");
    titleLabel->SetTextColor(look.common.color_text);
    // Measured after the font is set, as the text's size depends on it. The height found here also
    // decides the size of the close button.
    DUI_Helper::Update_FixedSize_by_Text(pm, titleLabel);

    closeButton = new DuiLib::CButtonUI();
    closeButton->SetNormalImage(L"Common/PopDlg/Close_Normal.png");
    closeButton->SetHotImage(L"Common/PopDlg/Close_Hot.png");
    closeButton->SetPushedImage(L"Common/PopDlg/Close_Pushed.png");

    separator = new DuiLib::CLabelUI();
    separator->SetBkColor(look.common_Dlg.color_separator_line);
    separator->SetFixedHeight(1);
    return true;
}

// Built from the inside out: label and close button form a two-column grid fixed to its size, and
// that grid is stacked on the separator in a second one.
GridLayoutUI* MessageBoxUI::Initialize_Layout_title(DuiLib::CLabelUI* titleLabel, DuiLib::CButtonUI* closeButton, DuiLib::CLabelUI* separator)
{
    if (!titleLabel || !closeButton)
        return nullptr;
    auto* inner = new GridLayoutUI(1);
    inner->Spacing(0, 0);
    inner->Margins(0, 0, 0, 0);
    inner->AddData(titleLabel, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    // A label 24 high gives 19.2, rounded to a square of 19 pixels. The label must already have
    // its fixed height, or the button would come out without a size.
    const int side = messageBox_round(0.8 * titleLabel->GetFixedHeight());
    DUI_Helper::set_fixed_size(closeButton, SIZE{side, side});
    inner->AddData(closeButton, GridLayoutHAlignment_Center, GridLayoutVAlignment_Center, false, false);
    inner->ColumnCount(inner->DataCount());
    messageBox_fixToPreferred(inner);

    auto* row = new GridLayoutUI(1);
    row->Spacing(0, 8);
    row->SetInset(RECT{0, 0, 0, 0});
    row->AddData(inner, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    row->AddData(separator, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, true);
    messageBox_fixToPreferred(row);
    return row;
}

bool MessageBoxUI::Initialize_Layout_content()
{
    KLOG_SCOPE();
    m_content = Grid_Content_create(&m_pm, m_textLabel);
    if (!m_content)
    {
        KLOG(Error) << "failure: no content grid";
        return false;
    }
    m_rootGrid->AddData(m_content, GridLayoutHAlignment_Center, GridLayoutVAlignment_Fill, true, true);
    return true;
}

// Layout runs first so that the preferred size reflects the current cells. Only the width has a
// lower limit: a text 180 wide gives 300, one 420 wide stays at 420, and the height is taken as it
// is.
bool MessageBoxUI::layout_content_adjust_size(GridLayoutUI* content)
{
    content->Layout();
    SIZE size = content->PreferredContainerSize();
    size.cx = std::max<LONG>(size.cx, MessageBox_MinContentWidth);
    return DUI_Helper::set_fixed_size(content, size);
}

// The root control, the grid and the window all get the same size, so the grid fills the window
// with no margin left over.
void MessageBoxUI::Window_FitToGrid(WindowImplBase_Custom& window, DuiLib::CPaintManagerUI& pm, GridLayoutUI* grid)
{
    DuiLib::CControlUI* root = pm.GetRoot();
    if (!root || !grid)
        return;
    const SIZE size = grid->PreferredContainerSize();
    DUI_Helper::set_fixed_size(root, size);
    if (auto* container = dynamic_cast<DuiLib::CContainerUI*>(root))
        container->Add(grid);
    window.ChangeWindowSize(size.cx, size.cy);
}

void MessageBoxUI::InitWindow()
{
    DuiLib::CControlUI* root = m_pm.GetRoot();
    if (!root)
        return;
    // Has to come before the lines below: it sets m_corner, which is 0 by 0 until then, and
    // creates the root grid that the window is fitted to.
    Initialize();
    m_pm.SetRoundCorner(m_corner.cx, m_corner.cy);
    // The window is created with an overlapped style; an empty size box leaves DuiLib no edge by
    // which the user could resize it.
    RECT noSizeBox{0, 0, 0, 0};
    m_pm.SetSizeBox(noSizeBox);
    MessageBoxUI::Window_FitToGrid(*this, m_pm, m_rootGrid);
}

void MessageBoxUI::Notify(DuiLib::TNotifyUI& msg)
{
    Notify_Buttons(*this, msg, m_closeButton, m_okButton, m_cancelButton, m_result);
}

// The result is written before the window closes, because the caller reads it as soon as the modal
// loop ends. The close button writes nothing, so the value stays at what Initialize set.
void MessageBoxUI::Notify_Buttons(WindowImplBase_Custom& window, DuiLib::TNotifyUI& msg, DuiLib::CControlUI* closeButton,
                                  DuiLib::CControlUI* okButton, DuiLib::CControlUI* cancelButton, int& result)
{
    if (msg.sType == DUI_MSGTYPE_WINDOWINIT)
    {
        if (okButton)
            okButton->SetFocus();
        return;
    }
    if (msg.sType != DUI_MSGTYPE_CLICK || !msg.pSender)
        return;
    // The sender is known not to be null here, so a null closeButton simply never matches.
    if (msg.pSender == closeButton)
        window.Close(1);
    else if (okButton && msg.pSender == okButton)
    {
        result = Result_Ok;
        window.Close(1);
    }
    else if (cancelButton && msg.pSender == cancelButton)
    {
        result = Result_Cancel;
        window.Close(1);
    }
}

// Created with no size, since InitWindow sets the real one while the window is being made.
// Centring therefore comes after creation, when the size is final. Null means no window, and the
// box then still belongs to the caller.
HWND MessageBoxUI::Create_Box(WindowImplBase_Custom* box, HWND owner)
{
    HWND window = box->Create(owner, L"MessageBox", WS_VISIBLE | WS_OVERLAPPEDWINDOW, 0, 0, 0, 0, 0);
    if (window)
        box->CenterWindow();
    return window;
}

// The box frees itself with its window. When no window was created that never happens, so it is
// deleted by hand.
bool MessageBoxUI::Show(HWND owner, const SParam& param)
{
    auto* box = new MessageBoxUI(param, true);
    if (Create_Box(box, owner))
        box->ShowModal();
    else
        delete box;
    return true;
}

// Unlike Show, this reports through its return value whether the box appeared. The OK and Cancel
// captions keep their defaults.
bool MessageBoxUI::MsgBox(HWND owner, const std::wstring& text, const std::wstring& title)
{
    KLOG_SCOPE();
    SParam param;
    param.text = text;
    param.title = title;
    param.showCancel = false;
    auto* box = new MessageBoxUI(param, true);
    if (!Create_Box(box, owner))
    {
        delete box;
        KLOG(Error) << "failure: the message box could not be shown";
        return false;
    }
    // Blocks until the box is closed. The box has deleted itself by then, so the pointer must not
    // be used after this call.
    box->ShowModal();
    return true;
}

void MessageBoxUI::MsgBox_Success(HWND owner)
{
    MsgBox(owner, CC_LocalString().StringResource(432), L"Tips");
}

void MessageBoxUI::MsgBox_Failure(HWND owner)
{
    MsgBox(owner, CC_LocalString().StringResource(155), L"Tips");
}

void MessageBoxUI::MsgBox_ConfigChanged(HWND owner)
{
    MsgBox(owner, CC_LocalString().StringConnect({325, 373, 19}), L"Tips");
}

// The box is created without self-deletion, because its result is read after the window has gone.
// That makes this method its owner, and it deletes the box on both paths.
int MessageBoxUI::MsgBox_Confirm(HWND owner, const std::wstring& text, const std::wstring& title)
{
    KLOG_SCOPE();
    SParam param;
    param.text = text;
    param.title = title;
    auto* box = new MessageBoxUI(param, false);
    if (!Create_Box(box, owner))
    {
        delete box;
        KLOG(Error) << "failure: the confirmation box could not be shown";
        // The same value as for the close button, so a caller that tests for Result_Ok treats a
        // box that could not be shown as not confirmed.
        return Result_None;
    }
    box->ShowModal();
    // Copied before the box is deleted, as the value lives inside it.
    const int result = box->Result_Get();
    delete box;
    return result;
}
