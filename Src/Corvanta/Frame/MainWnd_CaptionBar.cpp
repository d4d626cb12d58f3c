/*
 * Builds the main window's caption bar from a logo, a title and four window buttons, and turns
 * clicks on those buttons into actions for whoever listens. The constructor creates the controls,
 * lays them out in nested grids and only then registers for notifications. The window's init
 * message maximizes the window and fills in the title, whose measured width SetPos later uses to
 * trim it. A click on the close button marks the machine-ready byte and remembers its old value,
 * which Close_Kept puts back if the window stays.
 */
#include "MainWnd_CaptionBar.h"

#include <algorithm>

#include <boost/filesystem/operations.hpp>

#include <cmath>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_ConfigType.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_HeadBoardName.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_NoneImportProperty.h"
#include "CSerialize_PrinterProperty.h"
#include "CSerialize_Resolution.h"
#include "DLM_Helper.h"
#include "DUI_Helper.h"
#include "EFallowmere.h"
#include "ELocationType_X.h"
#include "Fendrake.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "Kelmarsh.h"
#include "PS_Helper.h"

namespace
{
// The byte the close button leaves while the exit question is open: no heartbeat goes meanwhile.
constexpr unsigned char CaptionBar_ReadyClosing = 255;

// One name yields both the control's name and its three pictures: Close gives
// MainWnd_CaptionBar_Close and CaptionBar/Close_Normal.png, Close_Hot.png and Close_Pushed.png.
DuiLib::CButtonUI* captionBar_button(const wchar_t* name, SIZE size)
{
    const std::wstring base = std::wstring(L"CaptionBar/") + name;
    auto* button = new DuiLib::CButtonUI();
    button->SetName((L"MainWnd_CaptionBar_" + std::wstring(name)).c_str());
    button->SetNormalImage((base + L"_Normal.png").c_str());
    button->SetHotImage((base + L"_Hot.png").c_str());
    button->SetPushedImage((base + L"_Pushed.png").c_str());
    DUI_Helper::set_fixed_size(button, size);
    return button;
}
} // namespace

MainWnd_CaptionBar::MainWnd_CaptionBar(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm)
{
    Initialize();
}

MainWnd_CaptionBar::~MainWnd_CaptionBar()
{
    Notifier_Remove();
}

bool MainWnd_CaptionBar::Initialize()
{
    KLOG_SCOPE();
    // These values must be set before the controls are created, because the logo is fitted and the
    // buttons are sized from them.
    m_logoPath = L"Logo/Logo.png";
    m_logoMaxWidth = 400;
    m_logoMaxHeight = 30;
    m_buttonSize = SIZE{34, 26};
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure: the caption bar's controls";
        return false;
    }
    if (!Initialize_Layout())
    {
        KLOG(Error) << "failure: the caption bar's layout";
        return false;
    }
    // Registered last, so that notifications find all the controls in place. After a failure
    // above, the bar is not registered.
    Notifier_Add();
    return true;
}

bool MainWnd_CaptionBar::LogoSize_Fit(SIZE imageSize, SIZE maxSize, SIZE& fitted)
{
    // Rules out a division by zero below; fitted is left untouched in that case.
    if (imageSize.cx <= 0 || imageSize.cy <= 0 || maxSize.cx <= 0 || maxSize.cy <= 0)
        return false;
    // The larger ratio marks the side that limits the size. With a maximum of 400 x 30, an image
    // of 800 x 40 has ratios 2 and 1.33 and becomes 400 x 20, while 200 x 60 has 0.5 and 2 and
    // becomes 100 x 30. Smaller images are enlarged: 100 x 10 becomes 300 x 30.
    const float ratioX = static_cast<float>(imageSize.cx) / static_cast<float>(maxSize.cx);
    const float ratioY = static_cast<float>(imageSize.cy) / static_cast<float>(maxSize.cy);
    // Equal ratios: the height decides.
    if (ratioX > ratioY)
        fitted = SIZE{maxSize.cx, static_cast<LONG>(std::lround(static_cast<float>(imageSize.cy) / ratioX))};
    else
        fitted = SIZE{static_cast<LONG>(std::lround(static_cast<float>(imageSize.cx) / ratioY)), maxSize.cy};
    return true;
}

bool MainWnd_CaptionBar::Logo_Update(const std::wstring& file)
{
    if (!m_logo)
        return false;
    m_logo->SetBkImage(file.c_str());
    SIZE image{0, 0};
    SIZE fitted{0, 0};
    if (!DUI_Helper::ImageSize_get(file, image) || !LogoSize_Fit(image, SIZE{m_logoMaxWidth, m_logoMaxHeight}, fitted))
    {
        // A picture that cannot be measured shrinks the label to nothing, so it takes no room in
        // the bar. Initialize_Control ignores the result, and the bar is built without a logo.
        DUI_Helper::set_fixed_size(m_logo, SIZE{0, 0});
        return false;
    }
    return DUI_Helper::set_fixed_size(m_logo, fitted);
}

bool MainWnd_CaptionBar::Initialize_Control()
{
    m_logo = new DuiLib::CLabelUI();
    m_logo->SetName(L"MainWnd_CaptionBar_Logo");
    Logo_Update(m_logoPath);

    m_title = DUI_Helper::label_create(paintManager_get(), L"", true);
    m_title->SetName(L"MainWnd_CaptionBar_Title");
    m_title->SetAttribute(L"align", L"left");

    m_minimize = captionBar_button(L"Minimize", m_buttonSize);
    m_maximize = captionBar_button(L"Maximize", m_buttonSize);
    // The pictures of this button carry the name Reduce, not Restore.
    m_restore = captionBar_button(L"Reduce", m_buttonSize);
    m_close = captionBar_button(L"Close", m_buttonSize);
    m_close->SetToolTip(CC_LocalString().StringResource(66).c_str());
    return true;
}

bool MainWnd_CaptionBar::Initialize_Layout()
{
    DUI_Helper::SetBkImage(this, L"CaptionBar/bk.png", false, false);
    m_mainGrid = new GridLayoutUI(1);
    if (!m_mainGrid)
        return false;
    m_mainGrid->Spacing(8, 8);
    m_mainGrid->AddData(m_logo, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    m_mainGrid->AddData(m_title, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);

    m_buttonGrid = new GridLayoutUI(1);
    for (DuiLib::CButtonUI* button : {m_minimize, m_maximize, m_restore, m_close})
        m_buttonGrid->AddData(button);
    // As many columns as items puts all the buttons in one row; the main grid does the same below.
    // The count is therefore set after the last AddData.
    m_buttonGrid->ColumnCount(m_buttonGrid->DataCount());
    DUI_Helper::set_fixed_size(m_buttonGrid, m_buttonGrid->PreferredContainerSize());

    m_mainGrid->AddData(m_buttonGrid, GridLayoutHAlignment_Right, GridLayoutVAlignment_Center, false, false);
    m_mainGrid->ColumnCount(m_mainGrid->DataCount());
    // The bar's height follows from its content, so the button grid needs its fixed size before
    // this is measured.
    SetFixedHeight(m_mainGrid->PreferredContainerHeight());
    Add(m_mainGrid);
    return true;
}

void MainWnd_CaptionBar::SetPos(RECT rc, bool bNeedInvalidate)
{
    CContainerUI::SetPos(rc, bNeedInvalidate);
    if (m_mainGrid && m_mainGrid->IsVisible())
    {
        const RECT inset = GetInset();
        // A long title (a long start folder) is cut rather than pushing the window buttons out.
        if (m_title && m_titleTextWidth > 0)
        {
            // The width of everything but the title. If the grid prefers 1700 with a title of
            // 1200, the others need 500; a bar of 1000 then leaves the title 500. On the next call
            // the title's current width is subtracted again, so the result stays right after a
            // cut.
            const int others = m_mainGrid->PreferredContainerWidth() - m_title->GetFixedWidth();
            const int room = static_cast<int>(rc.right - rc.left - inset.left - inset.right) - others;
            // The upper limit is the full text width, so a cut title grows back when the window
            // widens. The test for a width above 0 keeps the limits in order, as std::clamp
            // requires.
            m_title->SetFixedWidth(std::clamp(room, 1, m_titleTextWidth));
        }
        m_mainGrid->SetPos(RECT{rc.left + inset.left, rc.top + inset.top, rc.right - inset.right, rc.bottom - inset.bottom}, false);
    }
}

bool MainWnd_CaptionBar::update_Layout_button()
{
    KLOG_SCOPE();
    if (!m_buttonGrid)
    {
        KLOG(Error) << "failure: no button grid";
        return false;
    }
    // The grid has to be laid out again first, so that the size taken next reflects which buttons
    // are visible.
    m_buttonGrid->Layout();
    return DUI_Helper::set_fixed_size(m_buttonGrid, m_buttonGrid->PreferredContainerSize());
}

bool MainWnd_CaptionBar::update_button_zoomed(bool zoomed)
{
    if (m_maximize)
        m_maximize->SetVisible(!zoomed);
    if (m_restore)
        m_restore->SetVisible(zoomed);
    if (m_buttonGrid && m_mainGrid)
    {
        // Hiding one button and showing the other changes the grid's content, so it is resized
        // first and the main grid is told afterwards.
        update_Layout_button();
        m_mainGrid->UpdateData(m_buttonGrid);
    }
    return true;
}

bool MainWnd_CaptionBar::title_info_generate(std::wstring& text)
{
    text.clear();
    const STitleInfo& title = GC_Helper::DPConfig().titleInfo();
    // The store keeps no empty entries: a language without a custom title reads as an empty one.
    text = title.customInfo().String_Get(Kelmarsh::NoneImportProperty().LanguageType_Get());
    if (!text.empty() || !title.auto_generate())
        return true;

    std::wstring generated;
    generated += L"(" + Fendrake::HeadBoardName().HBName_Current() + L")";
    generated += L"(" + GC_Helper::PrinterProperty().PrinterType_Current() + L")";
    generated += L"(X = " + std::to_wstring(GC_Helper::Resolution().XPrinterResolution_Max_Get()) + L")";
    generated += L"(XOrigin =" + EnumHelper::Enum2WString_Eng(GC_Helper::MotorParam().MotorOriginType().X) + L")";
    if (GC_Helper::BasicConfig().BasicCommonParam().Decrypt)
        generated += L"(Decrypt)";
    const std::wstring& set = GC_Helper::ConfigType().Current_Name_Get();
    if (!set.empty())
        generated += L"_" + set;
    generated += std::wstring(TitleGap, L' ');
    // initial_path returns the working folder as it was at its first call, so later changes of
    // folder do not show in the title.
    generated += L"(" + FileHelper::wide_path_get(boost::filesystem::initial_path().native()) + L")";
    text = generated;
    return true;
}

bool MainWnd_CaptionBar::UpdateTitle()
{
    KLOG_SCOPE();
    if (!m_title)
        return true;
    std::wstring text;
    if (!title_info_generate(text))
    {
        KLOG(Error) << "failure: the title could not be built";
        return false;
    }
    m_title->SetText(text.c_str());
    DUI_Helper::Update_FixedSize_by_Text(paintManager_get(), m_title);
    // The full width is kept apart because SetPos overwrites the control's fixed width when it
    // cuts the title.
    m_titleTextWidth = m_title->GetFixedWidth();
    return true;
}

void MainWnd_CaptionBar::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType == DUI_MSGTYPE_WINDOWINIT)
    {
        // The window starts maximized, so the buttons are switched to match at once: restore is
        // shown and maximize hidden.
        RunAction_Raise(EActionType_MainWnd_CaptionBar::Maximize);
        update_button_zoomed(true);
        UpdateTitle();
    }
    else if (msg.sType == DUI_MSGTYPE_CLICK && msg.pSender)
        Notify_Click(msg.pSender);
}

void MainWnd_CaptionBar::RunAction_Raise(EActionType_MainWnd_CaptionBar action)
{
    invoke_RunAction(action, this, nullptr);
}

bool MainWnd_CaptionBar::Notify_Click(DuiLib::CControlUI* sender)
{
    KLOG_SCOPE();
    if (sender == m_close)
    {
        const unsigned char before = DLM_Helper::MachReadyStatus_get();
        DLM_Helper::MachReadyStatus_set(CaptionBar_ReadyClosing);
        // During start-up the close is refused with a message. The return comes before
        // m_closeAsked is set, so a later Close_Kept changes nothing.
        if (PS_Helper::Fallowmere_Get() == EFallowmere::Initializing)
        {
            // Refused; the start-up sequence sets the byte again at its end.
            const CSerialize_LocalString& texts = CC_LocalString();
            if (!CM_Helper::post_message_Text(texts.StringConnect({325, 491, 207, 229, 297})))
                KLOG(Error) << "failure: the refusal text was not posted";
            return true;
        }
        // Both are stored before the action is raised, so that Close_Kept finds them even if it is
        // called while the action is still running.
        m_closeAsked = true;
        m_readyBefore = before;
        RunAction_Raise(EActionType_MainWnd_CaptionBar::Close);
    }
    else if (sender == m_minimize)
        RunAction_Raise(EActionType_MainWnd_CaptionBar::Minimize);
    else if (sender == m_maximize)
    {
        RunAction_Raise(EActionType_MainWnd_CaptionBar::Maximize);
        update_button_zoomed(true);
        return true;
    }
    else if (sender == m_restore)
        RunAction_Raise(EActionType_MainWnd_CaptionBar::Restore);
    else
        return true;
    update_button_zoomed(false);
    return true;
}

void MainWnd_CaptionBar::Close_Kept()
{
    KLOG_SCOPE();
    if (!m_closeAsked)
        return;
    m_closeAsked = false;
    // The old value goes back only if the mark is still there. If the byte was 1 at the click, it
    // returns to 1; if something else wrote 0 in the meantime, that newer 0 stays.
    if (DLM_Helper::MachReadyStatus_get() != CaptionBar_ReadyClosing)
        return;
    DLM_Helper::MachReadyStatus_set(m_readyBefore);
    KLOG(Info) << "the window stays: machine-ready byte back to " << static_cast<int>(m_readyBefore);
}
