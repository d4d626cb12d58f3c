/*
 * Runs the main window: builds its bars and pages, carries bus messages to the UI thread, acts on
 * them, and decides whether a close may go ahead. BrannochProc receives a bus message and posts it
 * in one of two forms: up to 8 bytes packed into lParam, or a copied buffer that waits in
 * m_busQueue until On_Brannoch_post_2 takes it. On_UserMessage reads the form from the low byte of
 * wParam and picks the handler. The window can go while a modal box is open, so code that touches
 * it afterwards tests GetHWND first.
 */
#include "MainFrameWnd.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "BottomStatus_Control.h"
#include "CBLogFuncStartEnd.h"
#include "CC_LocalString.h"
#include "CConfigContentConvert.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_DPConfig.h"
#include "CTiberonClock.h"
#include "CWriteWaveViewUI.h"
#include "CyPresenceWatch.h"
#include "DCC_Helper.h"
#include "DLM_Helper.h"
#include "DUI_Helper.h"
#include "DoubleYStartPosCfgUI.h"
#include "EFallowmere.h"
#include "ExpandBuffer.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "MainFrameWnd_BusQueue.h"
#include "MainWnd_CaptionBar.h"
#include "MainWnd_Center.h"
#include "MainWnd_HotParamBar.h"
#include "MainWnd_Toolbar.h"
#include "MessageBoxUI.h"
#include "MessageBoxUI_Emergency.h"
#include "Mirrowen.h"
#include "Osmiral.h"
#include "PS_Helper.h"
#include "PWC_Helper.h"
#include "PrintJobHistory_Wnd.h"
#include "PrintQueueManager_Base.h"
#include "Prompt_Control.h"
#include "Serialize_DeviceDrive.h"
#include "TarnovelHelper.h"

namespace
{
// Must change together with the language table: Check_LanguageCount warns the operator at any
// other size, since the texts are fetched by number.
constexpr int MainFrameWnd_LanguageCount = 511;
// The printer style whose emergency ends with the impact-alarm output switched off.
constexpr int32_t MainFrameWnd_Style_Lo03 = 15;

// Has static lifetime because PresenceWatch_Start posts its address as an lParam, and the message
// is read after the posting callback has returned.
const DEV_BROADCAST_DEVICEINTERFACE_W MainFrameWnd_DeviceInterface{
    .dbcc_size = sizeof(DEV_BROADCAST_DEVICEINTERFACE_W),
    .dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE,
    .dbcc_reserved = 0,
    .dbcc_classguid = {0xAE18AA60, 0x7F6A, 0x11D4, {0x97, 0xDD, 0x00, 0x01, 0x02, 0x29, 0xB9, 0x59}},
    .dbcc_name = {0}};

// Puts the word together byte by byte, lowest first, so neither alignment nor the processor's byte
// order matters: 0A 01 00 00 gives 266. The caller must have made sure that four bytes are there.
uint32_t mainFrame_word(const unsigned char* payload)
{
    return static_cast<uint32_t>(payload[0]) | (static_cast<uint32_t>(payload[1]) << 8) | (static_cast<uint32_t>(payload[2]) << 16) |
           (static_cast<uint32_t>(payload[3]) << 24);
}

const wchar_t* const MainFrameWnd_VScrollBar =
    L"width=\"8\" showbutton1=\"false\" showbutton2=\"false\" thumbnormalimage=\"file='Common/ScrollBar/vscrollbar.png' source='0,60,8,100' corner='0,4,0,4'\" thumbhotimage=\"file='Common/ScrollBar/vscrollbar.png' source='8,60,16,100' corner='0,4,0,4'\" thumbpushedimage=\"file='Common/ScrollBar/vscrollbar.png' source='16,60,24,100' corner='0,4,0,4'\" railnormalimage=\"\" railhotimage=\"\" railpushedimage=\"\" raildisabledimage=\"\" bknormalimage=\"file='Common/ScrollBar/vscrollbar.png' source='0,0,8,60' corner='0,4,0,4'\" bkhotimage=\"\" bkpushedimage=\"\" bkdisabledimage=\"\" ";
const wchar_t* const MainFrameWnd_HScrollBar =
    L"height=\"8\" showbutton1=\"false\" showbutton2=\"false\" thumbnormalimage=\"file='Common/ScrollBar/hscrollbar.png' source='0,0,32,8' corner='4,0,4,0'\" thumbhotimage=\"file='Common/ScrollBar/hscrollbar.png' source='0,8,32,16' corner='4,0,4,0'\" thumbpushedimage=\"file='Common/ScrollBar/hscrollbar.png' source='0,16,32,24' corner='4,0,4,0'\" railnormalimage=\"\" railhotimage=\"\" railpushedimage=\"\" raildisabledimage=\"\" bknormalimage=\"file='Common/ScrollBar/hscrollbar.png' source='0,0,32,8' corner='4,0,4,0'\" bkhotimage=\"\" bkpushedimage=\"\" bkdisabledimage=\"\" ";

} // namespace

// Reads 16-bit characters stored low byte first: 41 00 42 00 gives "AB". An odd last byte is
// dropped, and a null payload gives an empty text.
std::wstring MainFrameWnd::Payload_Text(const unsigned char* payload, unsigned int length)
{
    std::wstring text;
    for (unsigned int i = 0; payload && i + 1 < length; i += 2)
        text.push_back(static_cast<wchar_t>(payload[i] | (payload[i + 1] << 8)));
    return text;
}

// m_self is a shared cell holding this window's address. The prompt's slot keeps a copy of the
// pointer to that cell, and finds null in it once the destructor has run.
MainFrameWnd::MainFrameWnd(bool selfDelete)
    : WindowImplBase_Custom(selfDelete), m_presenceWatch(std::make_unique<CyPresenceWatch>()), m_self(std::make_shared<MainFrameWnd*>(this)),
      m_lifetime(std::make_shared<const int>(0)), m_busQueue(std::make_unique<MainFrameWnd_BusQueue>())
{
}

MainFrameWnd::~MainFrameWnd()
{
    // No arrival or removal is posted once the bus callback is gone.
    m_presenceWatch->Stop();
    m_lifetime.reset();
    *m_self = nullptr;
    // Comes before the queue is dropped: a bus callback still registered would reach
    // Process_Brannoch_post_2, which uses m_busQueue.
    UnInitialize();
    // The queue deletes every buffer still waiting; their messages never arrive, the window is gone.
    m_busQueue.reset();
}

bool MainFrameWnd::Initialize()
{
    KLOG_SCOPE();
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure: the main window's controls";
        return false;
    }
    if (!Initialize_Layout())
    {
        KLOG(Error) << "failure: the main window's layout";
        return false;
    }
    // Added last, when the controls exist, so that a message coming in finds the bars it is meant
    // for.
    if (!CM_Helper::Callback_Add(this, &MainFrameWnd::BrannochProc))
    {
        KLOG(Error) << "failure: the bus callback could not be added";
        return false;
    }
    m_busCallbackAdded = true;
    return true;
}

bool MainFrameWnd::UnInitialize()
{
    KLOG_SCOPE();
    // The flag makes a second call do nothing, and skips the removal when Initialize never got as
    // far as adding the callback. It is cleared before the removal, so a refused removal is not
    // tried again.
    if (!m_busCallbackAdded)
        return true;
    m_busCallbackAdded = false;
    if (!CM_Helper::Callback_Remove(this, &MainFrameWnd::BrannochProc))
    {
        KLOG(Error) << "failure: the bus refused to remove the callback";
        return false;
    }
    return true;
}

UINT MainFrameWnd::GetClassStyle() const
{
    return CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
}

const DEV_BROADCAST_DEVICEINTERFACE_W& MainFrameWnd::DeviceInterface_Record()
{
    return MainFrameWnd_DeviceInterface;
}

// Makes the controls without placing them; Initialize_Layout fills the grid and InitWindow adds
// the overlays. The toolbar has to exist before the status bar is made, because
// Initialize_BottomStatus ties the toolbar's refresh to it.
bool MainFrameWnd::Initialize_Control()
{
    Initialize_CaptionBar();
    Initialize_Toolbar();
    m_spacer = DUI_Helper::label_create(L"");
    m_hotParamBar = new MainWnd_HotParamBar(&m_pm);
    m_center = new MainWnd_Center(&m_pm);
    m_writeWaveViewUI = new CWriteWaveViewUI(&m_pm);
    // The double-Y start positions exist only on machines with the double-Y feature.
    if (GC_Helper::DPConfig().CommonData().DoubleY_Enable)
        m_doubleYStartPosCfgUI = new DoubleYStartPosCfgUI(&m_pm);
    Connect_HotFolderFilePrintCompleted();
    return Initialize_BottomStatus();
}

bool MainFrameWnd::Initialize_CaptionBar()
{
    m_captionBar = new MainWnd_CaptionBar(&m_pm);
    m_captionBar->connect_RunAction([this](EActionType_MainWnd_CaptionBar action, MainWnd_CaptionBar* sender, void* param) {
        return MainWnd_CaptionBar_RunAction(action, sender, param);
    });
    return true;
}

bool MainFrameWnd::MainWnd_CaptionBar_RunAction(EActionType_MainWnd_CaptionBar action, MainWnd_CaptionBar*, void*)
{
    switch (action)
    {
    // The size commands are posted rather than carried out here, so the caption bar's slot returns
    // before the window changes. Close leads to OnClose, where the operator is asked.
    case EActionType_MainWnd_CaptionBar::Minimize: PostMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0); break;
    case EActionType_MainWnd_CaptionBar::Maximize: PostMessage(WM_SYSCOMMAND, SC_MAXIMIZE, 0); break;
    case EActionType_MainWnd_CaptionBar::Restore: PostMessage(WM_SYSCOMMAND, SC_RESTORE, 0); break;
    case EActionType_MainWnd_CaptionBar::Close: Close(1); break;
    default: break;
    }
    return true;
}

bool MainFrameWnd::Initialize_Toolbar()
{
    m_toolbar = new MainWnd_Toolbar(&m_pm);
    m_toolbar->connect_RunAction([this](int action, MainWnd_Toolbar* sender, void* param) { return MainWnd_Toolbar_RunAction(action, sender, param); });
    return true;
}

bool MainFrameWnd::Initialize_BottomStatus()
{
    m_bottomStatus = new BottomStatus_Control(&m_pm);
    m_bottomStatus->connect_RunAction([this](int action, BottomStatus_Control* sender, void* param) {
        return BottomStatus_Control_RunAction(action, sender, param);
    });
    // The toolbar's buttons follow the status the status bar shows as well as bus message 1: a safety
    // net for a message lost with a cleared bus queue.
    if (m_toolbar)
        m_bottomStatus->StatusShown_Set([toolbar = m_toolbar, alive = m_toolbar->lifetime_get()] {
            // The lambda keeps a plain pointer to the toolbar and tests its lifetime token first,
            // so a status shown after the toolbar was destroyed touches nothing.
            if (alive.lock())
                toolbar->Status_Follow();
        });
    return true;
}

bool MainFrameWnd::Initialize_Layout()
{
    const SUIData& look = Fendrake::UIConfig().SUIData_get();
    m_rootGrid = new GridLayoutUI(1);
    const RECT margins = DUI_Helper::rect_from_hex(look.mainFrameWnd.margin_hex);
    m_rootGrid->Margins(margins.left, margins.top, margins.right, margins.bottom);
    m_rootGrid->SetChildPadding(0);
    DUI_Helper::SetBkImage(m_rootGrid, L"MainWnd/bk.png", false, false);

    m_topBlock = new GridLayoutUI(1);
    const RECT corner{10, 10, 10, 10};
    m_topBlock->SetBkImage(DUI_Helper::image_path_combine_str(L"MainWnd/bk_captionBar_toolBar.png", false, false, nullptr, &corner).c_str());
    m_topBlock->AddData(m_captionBar, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    m_topBlock->AddData(m_toolbar, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    m_topBlock->SetFixedHeight(m_topBlock->PreferredContainerHeight());

    m_spacer->SetFixedHeight(look.mainFrameWnd.distance_ToolBar2HotParamBar);
    m_rootGrid->AddData(m_topBlock, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    m_rootGrid->AddData(GridData(m_spacer, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false));
    m_rootGrid->AddData(m_hotParamBar, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    m_rootGrid->AddData(m_center, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    m_rootGrid->AddData(m_bottomStatus, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    return true;
}

void MainFrameWnd::PresenceWatch_Start()
{
    // Arrivals and removals reach the UI thread as the system's device broadcasts would; a post to a
    // window already gone is refused.
    const HWND window = GetHWND();
    uint32_t error = 0;
    const bool started = m_presenceWatch->Start(
        [window](CyPresenceWatch::EChange change) {
            const WPARAM event = change == CyPresenceWatch::EChange::Arrival ? DBT_DEVICEARRIVAL : DBT_DEVICEREMOVECOMPLETE;
            PostMessageW(window, WM_DEVICECHANGE, event, reinterpret_cast<LPARAM>(&MainFrameWnd_DeviceInterface));
        },
        error);
    if (!started)
        std::printf("RegisterDeviceNotification failed: %lx.\n", static_cast<unsigned long>(error));
}

// Turns a device message into a USB arrival or removal on the bus. Messages for another device
// type or interface class drop out, as does everything while the watch is not running. The
// messages posted by PresenceWatch_Start carry the matching record and so pass the same tests.
void MainFrameWnd::DeviceChange(WPARAM wParam, LPARAM lParam)
{
    if (!m_presenceWatch->Running() || lParam == 0)
        return;
    const auto* header = reinterpret_cast<const DEV_BROADCAST_HDR*>(lParam);
    // The short common header is tested before the cast to the longer record, because other device
    // types continue with a different layout.
    if (header->dbch_devicetype != DBT_DEVTYP_DEVICEINTERFACE)
        return;
    const auto* record = reinterpret_cast<const DEV_BROADCAST_DEVICEINTERFACE_W*>(lParam);
    if (!(record->dbcc_classguid == MainFrameWnd_DeviceInterface.dbcc_classguid))
        return;
    // Widened to 64 bits so that the payload has the 8 bytes given as its length even where WPARAM
    // has 4.
    const uint64_t event = wParam;
    if (wParam == DBT_DEVICEARRIVAL)
        CM_Helper::post_message(EBrannochId::UsbDevice_Arrival, &event, 8);
    else if (wParam == DBT_DEVICEREMOVECOMPLETE)
        CM_Helper::post_message(EBrannochId::UsbDevice_Removal, &event, 8);
}

void MainFrameWnd::InitWindow()
{
    KLOG_SCOPE();
    PresenceWatch_Start();
    DUI_Helper::update_resource_font(&m_pm);
    m_pm.AddDefaultAttributeList(L"VScrollBar", MainFrameWnd_VScrollBar);
    m_pm.AddDefaultAttributeList(L"HScrollBar", MainFrameWnd_HScrollBar);
    SetIcon(135);
    DuiLib::CControlUI* root = m_pm.GetRoot();
    if (!root)
    {
        KLOG(Error) << "failure: the skin has no root; the window stays empty";
        return;
    }
    Initialize();
    m_initialized = true;
    if (auto* container = dynamic_cast<DuiLib::CContainerUI*>(root))
    {
        container->Add(m_rootGrid);
        // Overlays after the root grid, so that they cover it.
        container->Add(m_writeWaveViewUI);
        if (m_doubleYStartPosCfgUI)
            container->Add(m_doubleYStartPosCfgUI);
    }
    // A USB machine behaves at start as if its board had just been plugged in.
    if (Fendrake::CommonBasic().CommonData().CommunicationType != ECommunicationType::NetWork)
        CM_Helper::post_message(EBrannochId::UsbDevice_Arrival, nullptr, 0);
}

void MainFrameWnd::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType != DUI_MSGTYPE_WINDOWINIT)
        return;
    // The flag limits the hook to the first window-init notice, while the language check below
    // runs on every one.
    if (!m_firstLayoutDone)
    {
        m_firstLayoutDone = true;
        KLOG_SCOPE();
        KLOG(Info) << "MainFrameWnd: first layout done";
        if (m_firstLayoutHook)
            m_firstLayoutHook(*this);
    }
    Check_LanguageCount();
}

// Closes without asking: OnClose sees the flag, cancels a running print and goes on. The flag must
// be set before Close, since OnClose reads it.
void MainFrameWnd::Close_Confirmed()
{
    m_closeConfirmed = true;
    Close(1);
}

bool MainFrameWnd::Check_LanguageCount()
{
    if (CC_LocalString().StringResource_list().size() == static_cast<size_t>(MainFrameWnd_LanguageCount))
        return true;
    // The box brings its own texts in two languages instead of taking them from the table, which
    // has just been found to have the wrong size.
    MessageBoxUI::SParam param;
    param.title = L"Tips(提示)";
    param.text = L"Language count mismatch!\n语言资源数量不匹配！";
    param.okText = L"OK(确定)";
    param.showCancel = false;
    return MessageBoxUI::Show(GetHWND(), param);
}

LRESULT MainFrameWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = WindowImplBase::HandleMessage(uMsg, wParam, lParam);
    if (uMsg == WM_KEYUP)
    {
        BOOL handled = FALSE;
        OnKeyUp(uMsg, wParam, lParam, handled);
    }
    else if (uMsg == WM_DEVICECHANGE)
        DeviceChange(wParam, lParam);
    else if (uMsg == WM_USER_BRANNOCH)
        On_UserMessage(static_cast<uint64_t>(wParam), static_cast<int64_t>(lParam));
    return result;
}

LRESULT MainFrameWnd::MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled)
{
    const LRESULT result = WindowImplBase::MessageHandler(uMsg, wParam, lParam, bHandled);
    if (uMsg == WM_USER_BRANNOCH)
    {
        On_UserMessage(static_cast<uint64_t>(wParam), static_cast<int64_t>(lParam));
        bHandled = true;
    }
    return result;
}

LRESULT MainFrameWnd::OnSize(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled)
{
    // A size message can arrive while the window is still being built, so the caption bar and the
    // grid may both be null here.
    if (m_captionBar)
        m_captionBar->update_button_zoomed(IsZoomed());
    if (m_rootGrid)
    {
        const RECT client = GetClientRect();
        // Set before the base class handles the message, so that its layout pass already meets the
        // new size.
        DUI_Helper::set_fixed_size(m_rootGrid, SIZE{client.right - client.left, client.bottom - client.top});
    }
    return WindowImplBase_Custom::OnSize(uMsg, wParam, lParam, bHandled);
}

LRESULT MainFrameWnd::OnSysCommand(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled)
{
    return WindowImplBase_Custom::OnSysCommand(uMsg, wParam, lParam, bHandled);
}

// Decides in one of three ways. A confirmed close cancels a running print and goes on whatever the
// cancel reports; during a print the operator is asked, and OK cancels it; otherwise the operator
// is asked with a text that depends on the clean state. A refusal sets bHandled and returns 0
// without calling the base class, and the window stays.
LRESULT MainFrameWnd::OnClose(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled)
{
    CBLogFuncStartEnd trace("MainFrameWnd::ExitApp_Confirm");
    const CSerialize_LocalString& texts = CC_LocalString();
    bool close = false;
    if (m_closeConfirmed)
    {
        if (PS_Helper::Fallowmere_IsPrinting())
            Exe_Cancel_Print();
        close = true;
    }
    else if (PS_Helper::Fallowmere_IsPrinting())
    {
        const int answer = MessageBoxUI::MsgBox_Confirm(GetHWND(), texts.StringConnect({texts.StringResource(52), texts.StringResource(339), L"?"}), L"Tips");
        if (!GetHWND())
        {
            // A close inside the question's loop took the window; nothing of it is left to touch.
            bHandled = TRUE;
            return 0;
        }
        if (answer == MessageBoxUI::Result_Ok)
        {
            Exe_Cancel_Print();
            close = true;
        }
    }
    else
    {
        const std::wstring question = PS_Helper::Fallowmere_Get() == EFallowmere::Clean
                                          ? texts.StringConnect({texts.StringResource(52), texts.StringResource(60), L"?"})
                                          : texts.StringConnect({texts.StringResource(149), texts.StringResource(19), L"?"});
        const int answer = MessageBoxUI::MsgBox_Confirm(GetHWND(), question, L"Tips");
        if (!GetHWND())
        {
            bHandled = TRUE;
            return 0;
        }
        close = answer == MessageBoxUI::Result_Ok;
    }
    if (!close)
    {
        // A close the caption bar asked for gives the heartbeat back.
        if (m_captionBar)
            m_captionBar->Close_Kept();
        bHandled = TRUE;
        return 0;
    }
    return WindowImplBase_Custom::OnClose(uMsg, wParam, lParam, bHandled);
}

bool MainFrameWnd::BottomStatus_Control_RunAction(int action, BottomStatus_Control*, void*)
{
    // Action 1: the print-job history, modal over this window.
    if (action == BottomStatus_Control::Action_History)
        PrintJobHistory_Wnd::Show_Modal(GetHWND());
    return true;
}

// Stops a print in a fixed order: cancel the jobs, set the queue's complete flag, wait for the
// print to end, then for the queue thread. The caller's thread is blocked meanwhile, for about 30
// s at the longest: ten sleeps of one second, then up to 20 s for the thread. A step that fails
// ends the function and skips the rest.
bool MainFrameWnd::Exe_Cancel_Print()
{
    KLOG_SCOPE();
    PrintQueueManager_Base& queue = Osmiral::PrintQueueManager_get();
    if (!queue.CancelAllJob())
    {
        KLOG(Error) << "failure: the jobs could not be cancelled";
        return false;
    }
    queue.complete_flag_set();
    bool ended = Mirrowen::Print_WaitExit(0);
    for (int sleep = 0; !ended && sleep < 10; ++sleep)
    {
        CTiberonClock::Sleep_ms(1000);
        ended = Mirrowen::Print_WaitExit(0);
    }
    if (!ended)
    {
        KLOG(Error) << "failure: the print did not end within 10 s";
        return false;
    }
    if (!queue.Wait_Exit(20000))
    {
        KLOG(Error) << "failure: the print queue thread did not end within 20 s";
        return false;
    }
    return true;
}

// ---- bus messages to the UI thread -----------------------------------------------------------------

uint64_t MainFrameWnd::WParam_Buffered(EBrannochId id, uint32_t sequence)
{
    // Layout of the 64 bits: kind in bits 0 to 7, id in 8 to 39, sequence from bit 40. Id 5 with
    // sequence 3 gives (3 << 40) | (5 << 8) | Kind_Buffered. The id passes through uint32_t first,
    // as a negative one would otherwise spread its sign bits over the sequence.
    return static_cast<uint64_t>(Kind_Buffered) | (static_cast<uint64_t>(static_cast<uint32_t>(id)) << 8) |
           (static_cast<uint64_t>(sequence & MainFrameWnd_BusQueue::SequenceMask) << 40);
}

bool MainFrameWnd::BrannochProc(void* context, EBrannochId id, const unsigned char* data, unsigned int length)
{
    if (!context)
        return true;
    return static_cast<MainFrameWnd*>(context)->BrannochProc_Internal(id, data, length);
}

// Chooses how a message travels. One of the send kind takes the buffered way however short it is;
// any other must fit the 8 bytes of an lParam and is refused with a log entry when longer.
bool MainFrameWnd::BrannochProc_Internal(EBrannochId id, const unsigned char* data, unsigned int length)
{
    KLOG_SCOPE();
    if (CM_Helper::is_message_send(id))
    {
        if (!Process_Brannoch_post_2(id, data, length))
        {
            KLOG(Error) << "failure: bus message " << static_cast<int32_t>(id) << " not queued";
            return false;
        }
        return true;
    }
    if (length <= 8)
    {
        if (!Process_Brannoch_post_1(id, data, length))
        {
            KLOG(Error) << "failure: bus message " << static_cast<int32_t>(id) << " not posted";
            return false;
        }
        return true;
    }
    KLOG(Error) << "failure: bus message " << static_cast<int32_t>(id) << " carries " << length << " bytes, more than 8, and is not of the send kind";
    return false;
}

bool MainFrameWnd::Post_2028(uint64_t wParam, int64_t lParam)
{
    return PostMessage(WM_USER_BRANNOCH, static_cast<WPARAM>(wParam), static_cast<LPARAM>(lParam));
}

// Carries the payload inside the message itself, so no buffer has to be allocated, queued or
// freed.
bool MainFrameWnd::Process_Brannoch_post_1(EBrannochId id, const unsigned char* data, unsigned int length)
{
    KLOG_SCOPE();
    if (length > 8)
    {
        KLOG(Error) << "failure: " << length << " bytes do not fit inline";
        return false;
    }
    // Same layout as the buffered form, but with the length in bits 40 to 55 instead of a
    // sequence. The receiver needs it, since zero bytes at the end of a payload look the same as
    // absent ones.
    const uint64_t wParam = static_cast<uint64_t>(Kind_Inline) | (static_cast<uint64_t>(static_cast<uint32_t>(id)) << 8) |
                            (static_cast<uint64_t>(length & 0xFFFFu) << 40);
    uint64_t packed = 0;
    // Byte i lands at bit 8 * i: the bytes 02 01 pack to 0x0102. A null payload packs to 0, with
    // its length still sent.
    for (unsigned int i = 0; data && i < length; ++i)
        packed |= static_cast<uint64_t>(data[i]) << (8 * i);
    Post_2028(wParam, static_cast<int64_t>(packed));
    return true;
}

// Copies the payload to the heap, gives it to the queue and posts a message naming the buffer and
// its sequence. A queued buffer belongs to the queue until Take hands it out; one that could not
// be queued is deleted here. The entry goes in before the post, because the UI thread could
// otherwise handle the message and find no buffer.
bool MainFrameWnd::Process_Brannoch_post_2(EBrannochId id, const unsigned char* data, unsigned int length)
{
    KLOG_SCOPE();
    auto* buffer = new ExpandBuffer();
    if (!buffer->buffer(length > 0 ? data : nullptr, static_cast<int>(length)))
    {
        KLOG(Error) << "failure: the payload of " << length << " bytes could not be copied";
        delete buffer;
        return false;
    }
    // The sequence travels with the address because the heap can reuse an address: a late message
    // for a dropped buffer must not match a newer one at the same place.
    const uint32_t sequence = m_busQueue->Sequence_Next();
    const SBusQueueEntry entry{.buffer = buffer, .sequence = sequence, .id = static_cast<int32_t>(id)};
    const auto post = [&] {
        Post_2028(WParam_Buffered(id, sequence), static_cast<int64_t>(reinterpret_cast<intptr_t>(buffer)));
    };
    // Only the latest step text is of use: one still waiting gives its place to this one, so a burst
    // of step texts does not fill the queue and clear what else waits.
    if (id == EBrannochId::Step_Info && m_busQueue->StepText_Replace(entry))
    {
        post();
        return true;
    }
    // Two rounds: wait for room and push, then clear the queue and try once more. Both calls have
    // to succeed, as another posting thread could take the free place between the wait and the
    // push.
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        if (m_busQueue->room_event_wait(QueueWait_ms) && m_busQueue->push(entry))
        {
            post();
            return true;
        }
        if (attempt == 0)
        {
            // The UI thread is not keeping up: the waiting payloads go, their messages are refused
            // quietly, told here once.
            const SBusQueueCleared cleared = m_busQueue->Overflow_Clear();
            std::ostringstream ids;
            // tellp is 0 until something has been written, so commas come between entries and not
            // before the first: "12 x3, 40 x1".
            for (const auto& [dropped, count] : cleared.ids)
                ids << (ids.tellp() > 0 ? ", " : "") << dropped << " x" << count;
            KLOG(Error) << "failure: the bus queue stayed full for " << QueueWait_ms << " ms; it is cleared, "
                        << cleared.count << " messages dropped (ids " << ids.str() << ")";
        }
    }
    KLOG(Error) << "failure: the bus queue is still full after the clear";
    delete buffer;
    return false;
}

// Reads the form of transport from the low byte. An inline message passes through up to three
// receivers in turn, while a buffered one has a single handler, after which its buffer is gone.
// Other kinds count as handled.
bool MainFrameWnd::On_UserMessage(uint64_t wParam, int64_t lParam)
{
    KLOG_SCOPE();
    switch (static_cast<uint8_t>(wParam & 0xFF))
    {
    case Kind_Inline:
        if (!On_Brannoch_post_1(wParam, lParam))
        {
            KLOG(Error) << "failure: inline bus message " << static_cast<int32_t>(wParam >> 8);
            return false;
        }
        // Then the toolbar, then the hot-parameter bar; the first refusal ends the chain.
        if (m_toolbar && !m_toolbar->On_Brannoch_post(wParam, lParam))
        {
            KLOG(Error) << "failure: the toolbar refused inline bus message " << static_cast<int32_t>(wParam >> 8);
            return false;
        }
        if (!HotParamBar_Brannoch_post(wParam, lParam))
        {
            KLOG(Error) << "failure: the hot-parameter bar refused inline bus message " << static_cast<int32_t>(wParam >> 8);
            return false;
        }
        return true;
    case Kind_Buffered:
        if (!On_Brannoch_post_2(wParam, lParam))
        {
            KLOG(Error) << "failure: buffered bus message " << static_cast<int32_t>(wParam >> 8);
            return false;
        }
        return true;
    default: return true;
    }
}

bool MainFrameWnd::On_Brannoch_post_1(uint64_t wParam, int64_t lParam)
{
    KLOG_SCOPE();
    // The shift drops the kind and the narrowing to 32 bits drops the length above the id. A
    // negative id comes back as it was sent.
    const auto id = static_cast<EBrannochId>(static_cast<int32_t>(static_cast<uint32_t>(wParam >> 8)));
    const unsigned int length = static_cast<unsigned int>((wParam >> 40) & 0xFFFFu);
    // Starts as zeros and is filled in the order of packing. The loop's second limit keeps a
    // length field above 8 from writing past the array.
    unsigned char payload[8] = {};
    const uint64_t packed = static_cast<uint64_t>(lParam);
    for (unsigned int i = 0; i < length && i < 8; ++i)
        payload[i] = static_cast<unsigned char>(packed >> (8 * i));
    m_handledIds.push_back(static_cast<int32_t>(id));
    // The result decides whether the toolbar and the hot-parameter bar see the message too, as
    // On_UserMessage stops at false. Cases that log a failure and still return true let it travel
    // on.
    switch (id)
    {
    case EBrannochId::Fallowmere_Changed:
        if (!On_Fallowmere(length > 0 ? payload : nullptr, length))
        {
            KLOG(Error) << "failure: printer status message";
            return false;
        }
        return true;
    case EBrannochId::Print_Cancel: On_Print_Cancel(); return true;
    case EBrannochId::InvalidValue_Origin_JobWidth: On_InvalidValue_Origin_JobWidth(); return true;
    case EBrannochId::ConfigChanged_Tip: On_ConfigChanged_Tip(); return true;
    case EBrannochId::Please_Restart_Printer: On_Please_Restart_Printer(); return true;
    case EBrannochId::Media_Exist_Signal:
        if (!On_MediaExistSignal(length > 0 ? payload : nullptr, length))
            KLOG(Error) << "failure: medium message";
        return true;
    case EBrannochId::Emergency_Stop: return On_EmergencyStop();
    case EBrannochId::RipFile_Generating:
        if (!On_RipFile_Generating(length > 0 ? payload : nullptr, length))
        {
            KLOG(Error) << "failure: RIP progress message";
            return false;
        }
        return true;
    case EBrannochId::LcdKey_Notify:
        if (!On_LcdKeyNotify(length > 0 ? payload : nullptr, length))
        {
            KLOG(Error) << "failure: operator panel key message";
            return false;
        }
        return true;
    case EBrannochId::PrintOrigin_Z_Question: On_PrintOrigin_Z_Question(); return true;
    case EBrannochId::MainWindow_Close: Close(1); return true;
    case EBrannochId::Waveform_Write_Start:
        // The percentage goes back to 0 before the overlay appears, so it does not open with the
        // value of an earlier write.
        if (!m_writeWaveViewUI->SetPersentValue(0) || !m_writeWaveViewUI->Show_FullWorkArea())
            KLOG(Error) << "failure: the waveform-write overlay was not shown";
        return true;
    case EBrannochId::Waveform_Write_Progress:
        if (length < 4 || !m_writeWaveViewUI->SetPersentValue(static_cast<int32_t>(mainFrame_word(payload))))
            KLOG(Error) << "failure: waveform-write progress of " << length << " bytes";
        return true;
    case EBrannochId::DoubleY_StartPos_Show:
        if (m_doubleYStartPosCfgUI && !m_doubleYStartPosCfgUI->Show_FullWorkArea())
            KLOG(Error) << "failure: the double-Y start positions were not shown";
        return true;
    case EBrannochId::HotFolderFile_Search:
        if (!On_HotFolderFile_Search())
            KLOG(Error) << "failure: hot-folder search";
        return true;
    case EBrannochId::Usb_Interface_Kind:
        if (m_bottomStatus && length >= 1)
            m_bottomStatus->m_usbGeneration = payload[0];
        return true;
    default: return true;
    }
}

// Takes the payload of a buffered message out of the queue, runs one handler on it and deletes it.
// The address in lParam is not read through here; it serves as a key, and the buffer used is the
// one Take returns for that address and sequence. The payload is valid until the handler returns,
// so a handler that needs it longer must copy it.
bool MainFrameWnd::On_Brannoch_post_2(uint64_t wParam, int64_t lParam)
{
    KLOG_SCOPE();
    const auto id = static_cast<EBrannochId>(static_cast<int32_t>(static_cast<uint32_t>(wParam >> 8)));
    const auto sequence = static_cast<uint32_t>((wParam >> 40) & MainFrameWnd_BusQueue::SequenceMask);
    const auto* named = reinterpret_cast<const ExpandBuffer*>(static_cast<intptr_t>(lParam));
    const ExpandBuffer* buffer = m_busQueue->Take(named, sequence);
    if (!buffer)
    {
        // A missing buffer has one of three causes: replaced by a newer step text, dropped by the
        // overflow clear, or neither. The first is left out of m_bufferedRefused, and the last
        // alone is logged here.
        const EBusQueueDropped dropped = m_busQueue->Dropped_Take(sequence);
        // A newer step text took its place and is on its way.
        if (dropped == EBusQueueDropped::Replaced)
            return true;
        ++m_bufferedRefused;
        // The overflow clear told of it.
        if (dropped == EBusQueueDropped::Cleared)
            return true;
        KLOG(Error) << "failure: the buffer of bus message " << static_cast<int32_t>(id) << " is no longer queued";
        return false;
    }
    ++m_bufferedHandled;
    m_handledIds.push_back(static_cast<int32_t>(id));
    // An empty buffer is passed on as a null payload, which the handlers with a length check turn
    // away and Payload_Text reads as an empty text.
    const unsigned char* payload = buffer->m_validLen > 0 ? buffer->m_buffer : nullptr;
    const auto length = static_cast<unsigned int>(buffer->m_validLen);
    bool handled = true;
    switch (id)
    {
    case EBrannochId::Text_Message: handled = On_Message(payload, length); break;
    case EBrannochId::Print_Start_Request: Print_Current_Job(); break;
    case EBrannochId::Clean_Request: handled = On_Clean(payload, length); break;
    case EBrannochId::RipPreview_Completed: handled = On_GenerateRipPreviewCompleted(payload, length); break;
    case EBrannochId::HotFolderFile_Received: handled = On_HotFolderFile_Received(payload, length); break;
    case EBrannochId::RipFile_Add_2_TaskList: handled = On_RipFile_Add_2_TaskList(payload, length); break;
    case EBrannochId::RipFile_Delete_from_Disk: handled = On_RipFile_Delete_from_Disk(payload, length); break;
    case EBrannochId::Origin_Display: handled = On_Origin_Display(payload, length); break;
    case EBrannochId::Spit_Question: handled = On_Spit_Question(); break;
    case EBrannochId::Z_Homing_Question: handled = On_Z_Homing_Question(); break;
    default: break;
    }
    // Deleted before the result is judged, so success and failure both free it. While a handler
    // has a modal box open, the buffer stays alive.
    delete buffer;
    if (!handled)
    {
        KLOG(Error) << "failure: the handler of bus message " << static_cast<int32_t>(id);
        return false;
    }
    return true;
}

bool MainFrameWnd::On_Origin_Display(const unsigned char* payload, unsigned int length)
{
    KLOG_SCOPE();
    if (!payload || length < 4)
    {
        KLOG(Error) << "failure: an origin display of " << length << " bytes";
        return false;
    }
    // 0 is X and 1 is Y. The message names just the axis; the position shown is read from the
    // settings at this moment.
    const uint32_t axis = mainFrame_word(payload);
    if (axis > 1)
    {
        KLOG(Error) << "failure: no origin box for axis " << axis;
        return false;
    }
    if (!m_hotParamBar)
        return true;
    const CSerialize_AxisParam& axes = GC_Helper::AxisParam();
    if (axis == 0)
        m_hotParamBar->Origin_x_Positive_Show(axes.AxisCommon_x().Origin_mm);
    else
        m_hotParamBar->Origin_y_Positive_Show(axes.AxisCommon_y().Origin_mm);
    return true;
}

// The payload must have 4 bytes, but its value is not used: the caption bar and the status bar are
// told to update without it. A failed title is logged and no more; the result is the status bar's.
bool MainFrameWnd::On_Fallowmere(const unsigned char* payload, unsigned int length)
{
    KLOG_SCOPE();
    if (!payload || length != 4)
    {
        KLOG(Error) << "failure: a printer status of " << length << " bytes";
        return false;
    }
    if (m_captionBar && !m_captionBar->UpdateTitle())
        KLOG(Error) << "failure: the caption bar's title";
    if (!m_bottomStatus)
    {
        KLOG(Error) << "failure: no status bar";
        return false;
    }
    return m_bottomStatus->Update_Printer_Status();
}

bool MainFrameWnd::On_Message(const unsigned char* payload, unsigned int length)
{
    KLOG_SCOPE();
    if (!MsgBox_Modeless(Payload_Text(payload, length)))
    {
        KLOG(Error) << "failure: the text could not be shown";
        return false;
    }
    return true;
}

// Opens a text box and returns while it is still showing, so the UI thread goes on with other
// messages. The box is deleted here if its window could not be created; after a successful
// creation this code no longer holds it.
bool MainFrameWnd::MsgBox_Modeless(const std::wstring& text)
{
    KLOG_SCOPE();
    MessageBoxUI::SParam param;
    param.showCancel = false;
    param.text = text;
    auto* box = new MessageBoxUI(param, true);
    if (!MessageBoxUI::Create_Box(box, GetHWND()))
    {
        delete box;
        KLOG(Error) << "failure: the text box could not be created";
        return false;
    }
    return true;
}

bool MainFrameWnd::On_Print_Cancel()
{
    KLOG_SCOPE();
    // A print that must stop takes the jobs waiting behind it along: they would meet the same fault.
    if (!Osmiral::cancel())
    {
        KLOG(Error) << "failure: the cancel";
        return false;
    }
    return true;
}

bool MainFrameWnd::On_InvalidValue_Origin_JobWidth()
{
    KLOG_SCOPE();
    // Cancelled before the text is put together, so the stop does not wait for the operator. The
    // text goes over the bus instead of into a box here, and the handler returns at once.
    Osmiral::cancel();
    const CSerialize_LocalString& texts = CC_LocalString();
    const std::wstring text = texts.StringConnect({227, 485}) + L" : " + texts.StringResource(302) + L", " + texts.StringConnect({229, 499}) +
                              L"\n(" + texts.StringConnect({L"X", texts.StringResource(146), texts.StringResource(257), texts.StringResource(328)}) +
                              L")";
    if (!CM_Helper::post_message_Text(text))
    {
        KLOG(Error) << "failure: the text was not posted";
        return false;
    }
    return true;
}

bool MainFrameWnd::On_ConfigChanged_Tip()
{
    KLOG_SCOPE();
    if (!MsgBox_Modeless(CC_LocalString().StringConnect({325, 373, 19})))
    {
        KLOG(Error) << "failure: the tip could not be shown";
        return false;
    }
    return true;
}

bool MainFrameWnd::On_Please_Restart_Printer()
{
    KLOG_SCOPE();
    if (!CM_Helper::post_message_Text(CC_LocalString().StringConnect({325, 373, 19})))
    {
        KLOG(Error) << "failure: the text was not posted; the window stays";
        return false;
    }
    // The close request goes behind the text, so the operator sees the text box first.
    Close(1);
    return true;
}

bool MainFrameWnd::On_MediaExistSignal(const unsigned char* payload, unsigned int length)
{
    KLOG_SCOPE();
    if (!payload || length != 1)
    {
        KLOG(Error) << "failure: a medium flag of " << length << " bytes";
        return false;
    }
    // Any value but 0 means that the medium is there and takes the prompt away; 0 shows it.
    if (payload[0] != 0)
        return Prompt_Hide(Prompt_Media);
    return Prompt_Show(Prompt_Media, CC_LocalString().StringResource(492) + L"...");
}

bool MainFrameWnd::On_RipFile_Generating(const unsigned char* payload, unsigned int length)
{
    KLOG_SCOPE();
    if (!payload || length != 4)
    {
        KLOG(Error) << "failure: a RIP progress of " << length << " bytes";
        return false;
    }
    float value = 0.0f;
    const uint32_t word = mainFrame_word(payload);
    // The four bytes are the bits of a float. They are copied because reading the integer through
    // a float pointer would break the aliasing rules. The bytes 00 00 48 42 make the word
    // 0x42480000, which is 50.0, and the prompt is shown; from 100 on it is hidden.
    std::memcpy(&value, &word, sizeof(value));
    if (value < 100.0f)
        return Prompt_Show(Prompt_Rip, L"Rip... " + CConfigContentConvert::Double_2_WString(value, 2, 1));
    return Prompt_Hide(Prompt_Rip);
}

bool MainFrameWnd::On_Clean(const unsigned char* payload, unsigned int length)
{
    KLOG_SCOPE();
    if (!payload || length != 12)
    {
        KLOG(Error) << "failure: a clean request of " << length << " bytes";
        return false;
    }
    SCleanItemParam request;
    // The 12 bytes are three words, lowest byte first: clean type at offset 0, index at 4, run
    // status at 8.
    request.cleanType = static_cast<EPwcCleanType>(static_cast<int32_t>(mainFrame_word(payload)));
    request.index = static_cast<int32_t>(mainFrame_word(payload + 4));
    request.runStatus = static_cast<EFallowmere>(static_cast<int32_t>(mainFrame_word(payload + 8)));
    if (!PWC_Helper::MultipleOperation(true, request, true))
    {
        KLOG(Error) << "failure: the clean list did not start";
        return false;
    }
    return true;
}

// Asks the operator about an emergency stop and acts on the answer and the printer's state. OK
// during a print posts Emergency_Continue and leaves the clearing to the waiting sender. In all
// other cases the trigger is cleared and the status bar's flag set here; without OK, a running
// print is then cancelled, or, if none runs, the X axis is sent to its origin. A box that could
// not be created counts as an answer other than OK.
bool MainFrameWnd::On_EmergencyStop()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    MessageBoxUI::SParam param;
    param.text = texts.StringConnect({61, 133}) + L"?";
    param.title = L"Tip";
    auto* box = new MessageBoxUI_Emergency(param);
    int result = MessageBoxUI::Result_None;
    if (MessageBoxUI::Create_Box(box, GetHWND()))
    {
        box->ShowModal();
        result = box->Result_Get();
    }
    else
        KLOG(Error) << "failure: the emergency box could not be shown";
    delete box;
    if (!GetHWND())
    {
        KLOG(Info) << "the window went while the emergency box was open";
        return true;
    }
    // Read after the box has closed, because the print may have ended while the question was open.
    const bool printing = PS_Helper::Fallowmere_Get() == EFallowmere::Printing;
    if (result == MessageBoxUI::Result_Ok && printing)
    {
        // The waiting sender clears the emergency itself and goes on.
        CM_Helper::post_message(EBrannochId::Emergency_Continue, nullptr, 0);
    }
    else
    {
        DLM_Helper::Triggered_Emergency_clear();
        if (m_bottomStatus)
            m_bottomStatus->m_emergencyArmed = true;
        if (result != MessageBoxUI::Result_Ok)
        {
            if (printing)
                Osmiral::cancel();
            else
                Osmiral::GotoOrigin_X();
        }
    }
    // For other printer styles the test stops at the first half and the output is not touched. For
    // this one a failed switch-off makes the whole handler fail.
    if (GC_Helper::DPConfig().CommonData().PrinterStyle == MainFrameWnd_Style_Lo03 &&
        !DCC_Helper::DriveOutput_closeCertain({GC_Helper::DeviceDrive().DD_CommonData().ImpactAlarm_OutputName}))
    {
        KLOG(Error) << "failure: the impact-alarm output was not switched off";
        return false;
    }
    return true;
}

bool MainFrameWnd::On_PrintOrigin_Z_Question()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    std::wostringstream origin;
    origin << GC_Helper::AxisParam().AxisCommon_z().printOrigin_mm;
    const std::wstring text = texts.StringConnect({L"Z", texts.StringResource(189)}) + origin.str() + L"mm," +
                              texts.StringConnect({325, 75, 74, 297, 79, 339}) + L"?";
    const int result = MessageBoxUI::MsgBox_Confirm(GetHWND(), text, L"Tip");
    // Answered also when the window went meanwhile: the queue thread waits for it.
    const int32_t answer = GetHWND() && result == MessageBoxUI::Result_Ok ? 10 : 0;
    // Sent as 4 bytes: 10 for OK, and 0 for a refusal, a box closed without an answer or a window
    // that has gone.
    if (!CM_Helper::post_message(EBrannochId::PrintOrigin_Z_Answer, &answer, sizeof(answer)))
    {
        KLOG(Error) << "failure: the answer was not posted";
        return false;
    }
    return true;
}

bool MainFrameWnd::On_Spit_Question()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    CSerialize_BasicConfig& basic = GC_Helper::BasicConfig();
    // Read once, before the box opens: the question is worded for this state and OK stores its
    // opposite, so the operator gets the change that was asked about.
    const bool spitting = basic.enable_spit();
    const std::wstring text =
        texts.StringConnect({texts.StringResource(147), texts.StringResource(spitting ? 66 : 300), texts.StringResource(413), L"?"});
    const int result = MessageBoxUI::MsgBox_Confirm(GetHWND(), text, L"Tips");
    if (!GetHWND() || result != MessageBoxUI::Result_Ok)
        return true;
    if (!basic.enable_spit(!spitting, true))
    {
        KLOG(Error) << "failure: the spit setting was not saved";
        return false;
    }
    return true;
}

bool MainFrameWnd::On_Z_Homing_Question()
{
    KLOG_SCOPE();
    const std::wstring text = CC_LocalString().StringConnect({325, 75, 54, 302, 328}) + L"?";
    const int result = MessageBoxUI::MsgBox_Confirm(GetHWND(), text, L"Tips");
    // No answer is sent on from here, so a refusal and a window that has gone both end as success.
    if (!GetHWND() || result != MessageBoxUI::Result_Ok)
        return true;
    if (!TarnovelHelper::Motor2Origin_Z(true, true))
    {
        KLOG(Error) << "failure: Z homing did not start";
        return false;
    }
    return true;
}

// ---- the prompt window -----------------------------------------------------------------------------

bool MainFrameWnd::Prompt_Show(int kind, const std::wstring& text)
{
    KLOG_SCOPE();
    // One prompt window serves all kinds. A kind has its own item in it, so the medium prompt and
    // the RIP progress can be shown together. The window is made for the first item and reused
    // until the last one is removed.
    if (!m_prompt)
    {
        auto* prompt = new Prompt_Control();
        const std::shared_ptr<MainFrameWnd*> self = m_self;
        // The slot holds the shared cell instead of this, because the prompt's last message may
        // come after the main window was destroyed. With null in the cell it does nothing and
        // reports success.
        prompt->connect_RunAction([self](int action, WindowImplBase_Custom* sender, void* param) {
            return *self ? (*self)->On_Prompt_RunAction(action, sender, param) : true;
        });
        if (!prompt->Create(GetHWND(), L"Test_Control", WS_VISIBLE | WS_OVERLAPPEDWINDOW, 0))
        {
            delete prompt;
            KLOG(Error) << "failure: the prompt window could not be created";
            return false;
        }
        prompt->CenterWindow();
        prompt->ShowWindow(true, true);
        m_prompt = prompt;
    }
    m_prompt->Item_Set(kind, text);
    m_prompt->Update_Text();
    return true;
}

bool MainFrameWnd::Prompt_Hide(int kind)
{
    if (!m_prompt)
        return true;
    m_prompt->Item_Remove(kind);
    // While another kind still has an item the window stays, and just its text is brought up to
    // date.
    if (!m_prompt->Items_Get().empty())
    {
        m_prompt->Update_Text();
        return true;
    }
    // The window goes later (the close is queued); a prompt meanwhile opens a new one.
    m_prompt->Close(1);
    m_prompt = nullptr;
    return true;
}

bool MainFrameWnd::On_Prompt_RunAction(int action, WindowImplBase_Custom* sender, void*)
{
    // The sender is compared because an old prompt's last message can arrive after Prompt_Show has
    // opened a new one; clearing m_prompt then would lose the new window.
    if (action == WindowImplBase_Custom::Action_FinalMessage && sender == m_prompt)
        m_prompt = nullptr;
    return true;
}
