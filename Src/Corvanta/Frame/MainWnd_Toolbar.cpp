/*
 * Builds the toolbar's buttons, keeps them in step with the printer status and turns clicks and
 * jog presses into commands. Creation runs in two steps that share the cell list: the controls are
 * made and listed first, then the layout places that list in one row with separators between.
 * Clicks arrive through Notify, while the jog buttons report press and release through their own
 * event delegate. Status changes arrive as bus messages or are picked up by a timer tick; both end
 * in Update_Button_Enable, which sets the whole row from one status reading.
 */
#include "MainWnd_Toolbar.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_NoneImportProperty.h"
#include "CSerialize_PrinterProperty.h"
#include "CleanMenu_Control.h"
#include "DUI_Helper.h"
#include "EFallowmere.h"
#include "ELCDDataType.h"
#include "EMotorId.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "Info_Toolbar.h"
#include "Kelmarsh.h"
#include "MessageBoxUI.h"
#include "Osmiral.h"
#include "PS_Helper.h"
#include "SToolbarButtonParam.h"
#include "StringUtils.h"
#include "TarnovelHelper.h"
#include "ToolbarButtonUI.h"

namespace
{
// A linear search over the few statuses listed at the call; an empty list gives false.
bool toolbar_statusIn(EFallowmere status, std::initializer_list<EFallowmere> allowed)
{
    for (const EFallowmere one : allowed)
        if (status == one)
            return true;
    return false;
}

// Accepts null because jog and Z buttons may not exist: a hidden record or a missing Z axis leaves
// their pointers null, and the status update still passes them here.
void toolbar_enable(DuiLib::CControlUI* button, bool enabled)
{
    if (button)
        button->SetEnabled(enabled);
}
} // namespace

MainWnd_Toolbar::MainWnd_Toolbar(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm)
{
    SetName(L"MainWnd_Toolbar");
    Initialize();
}

// The timer was set with this bar as its control, so it has to be killed while the paint manager
// still exists; a later tick would otherwise reach a destroyed control.
MainWnd_Toolbar::~MainWnd_Toolbar()
{
    Notifier_Remove();
    if (paintManager_get())
        paintManager_get()->KillTimer(this, TimerId);
}

// The order matters: Initialize_Control fills the cell list that Initialize_Layout reads. A
// failure in either step returns before the delegates are attached and before the bar joins the
// notifier.
bool MainWnd_Toolbar::Initialize()
{
    KLOG_SCOPE();
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure: the toolbar's buttons";
        return false;
    }
    const RECT corner{10, 10, 10, 10};
    SetBkImage(DUI_Helper::image_path_combine_str(L"ToolBar/bk.png", false, false, nullptr, &corner).c_str());
    if (!Initialize_Layout())
    {
        KLOG(Error) << "failure: the toolbar's layout";
        return false;
    }
    // Jog buttons need the press as well as the release, and a click notification comes only once,
    // so these six are watched through OnEvent. Buttons whose record hides them are null here.
    for (ToolbarButtonUI* jog : {m_left, m_right, m_down, m_up, m_zDown, m_zUp})
    {
        if (jog)
            jog->OnEvent += DuiLib::MakeDelegate(this, &MainWnd_Toolbar::OnHandleButtonEvent);
    }
    // Joined last, so a bus message that updates the buttons finds all of them already made.
    Notifier_Add();
    return true;
}

// One image stem yields both the control's name and its state images. With L"Print" the name is
// MainWnd_Toolbar_Print and the normal image ToolBar/Print_Normal.png. The pushed state reuses the
// hot image, so a new button needs three files: Normal, Hot and Disable.
ToolbarButtonUI* MainWnd_Toolbar::Button_Create(const std::wstring& label, const wchar_t* image, const std::wstring& tooltip)
{
    const std::wstring base = std::wstring(L"ToolBar/") + image;
    auto* button = new ToolbarButtonUI(paintManager_get());
    button->SetName((L"MainWnd_Toolbar_" + std::wstring(image)).c_str());
    ToolbarButtonUI::SParam param;
    param.showText = 1;
    param.text = label;
    param.normalImage = base + L"_Normal.png";
    param.hotImage = base + L"_Hot.png";
    param.pushedImage = base + L"_Hot.png";
    param.disabledImage = base + L"_Disable.png";
    button->Param_Set(param);
    button->SetToolTip(tooltip.c_str());
    return button;
}

// The record is filled before its visible flag is tested, so a caller that gets true can go on to
// read the label from it. A missing record is logged, a hidden button is not, yet both give false.
bool MainWnd_Toolbar::Record_Shown(int key, SToolbarButtonParam& record)
{
    KLOG_SCOPE();
    if (!GC_Helper::DPConfig().ToolbarButtonParam_Get(static_cast<EToolbarButton>(key), record))
    {
        KLOG(Error) << "failure: no record of toolbar button " << key;
        return false;
    }
    return record.visible;
}

// The label comes from the record in the current language; only an empty one falls back to the
// string table. The same text serves as the tooltip.
ToolbarButtonUI* MainWnd_Toolbar::JogButton_Create(int key, int fallbackStringId, const wchar_t* image)
{
    SToolbarButtonParam record;
    if (!Record_Shown(key, record))
        return nullptr;
    std::wstring label = record.label.String_Get(Kelmarsh::NoneImportProperty().LanguageType_Get());
    if (label.empty())
        label = CC_LocalString().StringResource(fallbackStringId);
    return Button_Create(label, image, label);
}

// Unlike the X and Y jogs, the record decides only whether the button is shown: its label is not
// used. The text is taken from the string table, and the tooltip adds (Z) to tell it from the Y
// jogs.
ToolbarButtonUI* MainWnd_Toolbar::ZButton_Create(int key, int stringId, const wchar_t* image)
{
    SToolbarButtonParam record;
    if (!Record_Shown(key, record))
        return nullptr;
    const std::wstring label = CC_LocalString().StringResource(stringId);
    return Button_Create(label, image, label + L"(Z)");
}

// Skipping null here keeps a hidden button from leaving a gap or a doubled separator in the row.
void MainWnd_Toolbar::Cell_Add(DuiLib::CControlUI* cell)
{
    if (cell)
        m_cells.push_back(cell);
}

// The order of the Cell_Add calls is the order of the buttons on screen. Only the jog and Z
// buttons can be null afterwards.
bool MainWnd_Toolbar::Initialize_Control()
{
    const CSerialize_LocalString& texts = CC_LocalString();
    const auto plain = [&](int id, const wchar_t* image) { return Button_Create(texts.StringResource(id), image, texts.StringResource(id)); };
    m_addJob = plain(9, L"AddJob");
    Cell_Add(m_addJob);
    m_print = plain(339, L"Print");
    Cell_Add(m_print);
    m_pause = plain(316, L"Pause");
    m_resume = plain(374, L"Resume");
    // Pause and resume share one cell; resume shows only while a print is paused.
    auto* pauseCell = new DuiLib::CContainerUI();
    pauseCell->SetName(L"MainWnd_Toolbar_PauseResume");
    // The shared cell is fixed to the pause button's size, so swapping the two buttons does not
    // shift the rest of the row.
    DUI_Helper::set_fixed_size(pauseCell, m_pause->ButtonSize_Get());
    pauseCell->Add(m_pause);
    pauseCell->Add(m_resume);
    // Hidden from the start, because no status has been read yet and both buttons would otherwise
    // show in the one cell.
    m_resume->SetVisible(false);
    Cell_Add(pauseCell);
    m_cancel = plain(52, L"Cancel");
    Cell_Add(m_cancel);
    m_checkNozzle = plain(451, L"CheckNozzle");
    Cell_Add(m_checkNozzle);
    m_clean = plain(60, L"Clean");
    Cell_Add(m_clean);
    m_spit = plain(413, L"Spit");
    Cell_Add(m_spit);
    m_left = JogButton_Create(static_cast<int>(EToolbarButton::Left), 280, L"MoveLeft");
    Cell_Add(m_left);
    m_right = JogButton_Create(static_cast<int>(EToolbarButton::Right), 281, L"MoveRight");
    Cell_Add(m_right);
    m_homeX = plain(452, L"HomeX");
    Cell_Add(m_homeX);
    m_up = JogButton_Create(static_cast<int>(EToolbarButton::Up), 283, L"MoveUp");
    Cell_Add(m_up);
    m_down = JogButton_Create(static_cast<int>(EToolbarButton::Down), 279, L"MoveDown");
    Cell_Add(m_down);
    // Without a Z axis its records are not read.
    if (GC_Helper::AxisParam().AxisCommon_z().zEnable)
    {
        m_zDown = ZButton_Create(static_cast<int>(EToolbarButton::Down_Z), 178, L"Z_Down");
        Cell_Add(m_zDown);
        m_zUp = ZButton_Create(static_cast<int>(EToolbarButton::Up_Z), 179, L"Z_Up");
        Cell_Add(m_zUp);
    }
    return true;
}

// The inner grid holds the buttons and separators, and the outer grid keeps that row at the left
// of the bar.
bool MainWnd_Toolbar::Initialize_Layout()
{
    m_outerGrid = new GridLayoutUI(2);
    m_outerGrid->Spacing(8, 8);
    m_outerGrid->Margins(0, 0, 0, 0);
    m_rowGrid = new GridLayoutUI(1);
    m_rowGrid->Spacing(8, 8);
    m_rowGrid->Margins(8, 8, 8, 8);
    // A separator goes before each cell but the first, so n cells make 2n - 1 entries: 12 cells
    // without Z buttons give 23, and 14 cells give 27.
    for (size_t i = 0; i < m_cells.size(); ++i)
    {
        if (i > 0)
        {
            auto* separator = new DuiLib::CLabelUI();
            separator->SetBkImage(L"ToolBar/Separator.png");
            separator->SetFixedWidth(1);
            m_rowGrid->AddData(separator, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, true);
        }
        m_rowGrid->AddData(m_cells[i]);
    }
    // As many columns as entries puts everything in a single row. It has to be set before the
    // preferred size is read on the next step, since that size depends on the arrangement.
    m_rowGrid->ColumnCount(m_rowGrid->DataCount());
    DUI_Helper::set_fixed_size(m_rowGrid, m_rowGrid->PreferredContainerSize());
    m_outerGrid->AddData(GridData(m_rowGrid, GridLayoutHAlignment_Left, GridLayoutVAlignment_Fill, true, true));
    Add(m_outerGrid);
    SetFixedHeight(m_outerGrid->PreferredContainerHeight());
    return true;
}

// Reads the status once and derives every button from that copy, so the row cannot mix two
// statuses. In Printing_Pause, for example, resume replaces pause, cancel, clean and the X jogs
// are enabled, and print, spit, X home, the nozzle check and the Y jogs are disabled. Add job is
// not touched and stays usable in every status.
bool MainWnd_Toolbar::Update_Button_Enable()
{
    const EFallowmere s = PS_Helper::Fallowmere_Get();
    // Remembered so that Status_Follow can tell whether the buttons already match.
    m_buttonStatus = s;
    const bool paused = s == EFallowmere::Printing_Pause;
    toolbar_enable(m_print, s == EFallowmere::Ready);
    toolbar_enable(m_pause, s == EFallowmere::Printing);
    if (m_pause)
        m_pause->SetVisible(!paused);
    toolbar_enable(m_resume, paused);
    if (m_resume)
        m_resume->SetVisible(paused);
    toolbar_enable(m_cancel, toolbar_statusIn(s, {EFallowmere::Printing, EFallowmere::Printing_Pause, EFallowmere::Clean}));
    toolbar_enable(m_clean, toolbar_statusIn(s, {EFallowmere::Ready, EFallowmere::Printing_Pause}));
    toolbar_enable(m_spit, s == EFallowmere::Ready);
    toolbar_enable(m_homeX, s == EFallowmere::Ready);
    toolbar_enable(m_checkNozzle, s == EFallowmere::Ready);
    // X may also be jogged while a print is paused; Y may not. Each axis stays enabled during its
    // own movement, as the release of a held button must still get through.
    const bool x = toolbar_statusIn(s, {EFallowmere::Ready, EFallowmere::Moving_X, EFallowmere::Printing_Pause});
    toolbar_enable(m_left, x);
    toolbar_enable(m_right, x);
    const bool y = toolbar_statusIn(s, {EFallowmere::Ready, EFallowmere::Moving_Y});
    toolbar_enable(m_down, y);
    toolbar_enable(m_up, y);
    // In the Z mode that holds the print height Z moves only while ready or moving Z itself.
    const bool zMode = GC_Helper::AxisParam().AxisCommon_z().zAutoHeight;
    // Outside that mode the status does not matter, so the Z jogs are enabled even in Printing.
    const bool z = !zMode || toolbar_statusIn(s, {EFallowmere::Ready, EFallowmere::Moving_Z});
    toolbar_enable(m_zDown, z);
    toolbar_enable(m_zUp, z);
    return true;
}

// The comparison comes first, so a tick with an unchanged status leaves the buttons alone; the
// update runs only on a difference and its result is passed on.
bool MainWnd_Toolbar::Status_Follow()
{
    return PS_Helper::Fallowmere_Get() == m_buttonStatus || Update_Button_Enable();
}

void MainWnd_Toolbar::DoEvent(DuiLib::TEventUI&)
{
}

void MainWnd_Toolbar::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType == DUI_MSGTYPE_WINDOWINIT)
    {
        // Started at window initialisation, because a DuiLib timer needs the window's handle.
        if (paintManager_get())
            paintManager_get()->SetTimer(this, TimerId, TimerPeriod_ms);
        return;
    }
    if (msg.sType == DUI_MSGTYPE_TIMER)
    {
        // Safety net: the buttons follow the status through bus message 1, which the status library
        // posts at every change; a full bus queue may still have been cleared, message 1 with it.
        if (msg.pSender == this && msg.wParam == TimerId)
            Status_Follow();
        return;
    }
    if (msg.sType != DUI_MSGTYPE_CLICK || !msg.pSender)
        return;
    Notify_Click(msg.pSender);
}

// Compares the sender with the button pointers. A sender that is none of these gives false; the
// jog buttons end up there too, as their work is done in OnHandleButtonEvent.
bool MainWnd_Toolbar::Notify_Click(DuiLib::CControlUI* sender)
{
    KLOG_SCOPE();
    if (sender == m_checkNozzle)
    {
        if (!Osmiral::Print_Pattern_CheckNozzle())
            MessageBoxUI::MsgBox_Failure(paintManager_get()->GetPaintWindow());
    }
    else if (sender == m_addJob)
        invoke_RunAction(Action_AddJob, this, nullptr);
    else if (sender == m_print)
        invoke_RunAction(Action_Print, this, nullptr);
    else if (sender == m_pause)
    {
        // Takes effect at once, ahead of any status change. Update_Button_Enable decides again
        // with the next status and enables cancel in Printing_Pause.
        m_cancel->SetEnabled(false);
        invoke_RunAction(Action_Pause, this, nullptr);
    }
    else if (sender == m_resume)
    {
        m_cancel->SetEnabled(true);
        invoke_RunAction(Action_Resume, this, nullptr);
    }
    else if (sender == m_cancel)
        Osmiral::cancel();
    else if (sender == m_spit)
        CM_Helper::post_message(EBrannochId::Spit_Question, nullptr, 0);
    else if (sender == m_clean)
        Pop_Context_Menu_Clean();
    else if (sender == m_homeX)
        HomeX();
    else
        return false;
    return true;
}

// Every communication type other than NetWork is treated as the USB case. The Y homing is an
// addition set in the printer's properties and is commanded after the X move, whichever target X
// has.
void MainWnd_Toolbar::HomeX()
{
    KLOG_SCOPE();
    // A board on a USB link parks at the spit position; the packet link's board homes to the origin.
    const bool usb = Fendrake::CommonBasic().CommonData().CommunicationType != ECommunicationType::NetWork;
    const bool withY = GC_Helper::PrinterProperty().IsYHomeWhenXHome();
    KLOG(Info) << "X home: " << (usb ? "to the spit position" : "to the origin") << (withY ? ", then Y homes" : "");
    if (usb)
        Info_Toolbar::GotoSpitPosition_X();
    else
        Info_Toolbar::GotoOrigin_X();
    if (withY)
        TarnovelHelper::Motor2Origin(EMotorId::Y, true, false);
}

bool MainWnd_Toolbar::OnHandleButtonEvent(void* param)
{
    KLOG_SCOPE();
    auto* event = static_cast<DuiLib::TEventUI*>(param);
    if (!event)
    {
        KLOG(Error) << "failure: no event";
        return false;
    }
    // Pairs each jog button with its press action. The release is the next number, for example
    // Action_Left_Down 5 and Action_Left_Up 6, so the enum must keep each Up directly after its
    // Down.
    const struct
    {
        ToolbarButtonUI* button;
        int down;
    } jogs[] = {{m_left, Action_Left_Down},  {m_right, Action_Right_Down}, {m_down, Action_Down_Down},
                {m_up, Action_Up_Down},      {m_zDown, Action_ZDown_Down}, {m_zUp, Action_ZUp_Down}};
    // Hover, paint-related and other events pass through here as well. Returning true lets DuiLib
    // carry on with the button's normal handling.
    if (event->Type != DuiLib::UIEVENT_BUTTONDOWN && event->Type != DuiLib::UIEVENT_BUTTONUP)
        return true;
    for (const auto& jog : jogs)
    {
        if (jog.button && event->pSender == jog.button)
        {
            // The release code follows its press code.
            invoke_RunAction(event->Type == DuiLib::UIEVENT_BUTTONDOWN ? jog.down : jog.down + 1, this, nullptr);
            break;
        }
    }
    return true;
}

// True means the click was dealt with, which includes the case of no cleaning list; false is kept
// for a missing window or a menu that could not be created.
bool MainWnd_Toolbar::Pop_Context_Menu_Clean()
{
    KLOG_SCOPE();
    const HWND window = paintManager_get() ? paintManager_get()->GetPaintWindow() : nullptr;
    if (!window)
    {
        KLOG(Error) << "failure: no window for the cleaning menu";
        return false;
    }
    // Without a list of the active type the menu would have no items: the operator is told so in a
    // box of the main window instead.
    if (CleanMenu_Control::ActiveList_Count() == 0)
    {
        const std::wstring text = CC_LocalString().StringResource(NoCleaningList_Text);
        KLOG(Info) << "Clean: " << StringUtils::wstring_2_string(text);
        if (!CM_Helper::post_message_Text(text))
            KLOG(Error) << "failure: the text was not posted";
        return true;
    }
    auto* menu = new CleanMenu_Control(true);
    // The menu's top left corner goes to the button's bottom left one: a button with left 200 and
    // bottom 70 opens it at (200, 70).
    const RECT pos = m_clean->GetPos();
    m_cleanMenuPoint = POINT{pos.left, pos.bottom};
    if (!menu->CreateMenu(window, m_cleanMenuPoint))
    {
        // Never shown, so it would never free itself.
        delete menu;
        KLOG(Error) << "failure: the cleaning menu is not made";
        return false;
    }
    menu->ShowWindow(true);
    return true;
}

// Handles two message ids and answers true for all others. A spit setting that could not be saved
// is logged but still gives true.
bool MainWnd_Toolbar::On_Brannoch_post(uint64_t wParam, int64_t lParam)
{
    KLOG_SCOPE();
    // The id sits above the lowest eight bits of wParam, which are dropped: 0x2705 shifted right
    // by 8 is 0x27, message 39. The casts keep 32 bits and restore the sign.
    const auto id = static_cast<EBrannochId>(static_cast<int32_t>(static_cast<uint32_t>(wParam >> 8)));
    if (id == EBrannochId::Fallowmere_Changed)
    {
        if (!Update_Button_Enable())
        {
            KLOG(Error) << "failure: the buttons' states";
            return false;
        }
    }
    else if (id == EBrannochId::LcdKey_Notify)
    {
        // The panel key is in the low 32 bits of lParam. HeadSpit turns spitting on and
        // HeadSpit_Off turns it off, while other keys are ignored.
        const auto key = static_cast<ELCDDataType>(static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(lParam))));
        if (key == ELCDDataType::HeadSpit || key == ELCDDataType::HeadSpit_Off)
        {
            if (!GC_Helper::BasicConfig().enable_spit(key == ELCDDataType::HeadSpit, true))
                KLOG(Error) << "failure: the spit setting was not saved";
        }
    }
    return true;
}
