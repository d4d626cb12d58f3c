/*
 * Shows one board's registers in a table and reads or edits them through the buttons handled in
 * Notify. The page's own copy of the board, m_regParam_Board, is the meeting point: the polling
 * thread's slot, the value dialog's slot and ReadRow write into it under m_mutex, and
 * Update_RegParam_2_UI draws the table from a copy of it. Both slots pass the row on through
 * Row_Post, and MessageHandler redraws when that message arrives; ReadRow redraws directly.
 * Initialize must come first, as it stores the board and builds the thread object, the table and
 * the button row in that order.
 */
#include "RegisterMonitor_Board_Control.h"

#include <boost/format.hpp>

#include <algorithm>
#include <string>

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CTiberonClock.h"
#include "DDL_Helper.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "MessageBoxUI.h"
#include "StringUtils.h"

namespace
{
constexpr unsigned RegisterBoard_ReadTimeout_ms = 2000;
constexpr int RegisterBoard_ScrollBar = 16;
// Ties the header texts to the cell indexes 0 to 4 written in Update_RegParam_2_UI; a new column
// needs both.
constexpr int RegisterBoard_Columns = 5;
// The value columns read "Value(Dec)" and "Value(Hex)", as the Qt tool's; 485 is the offset of a
// calibration.
constexpr int RegisterBoard_ValueText = 56;

// form must take exactly one value, since boost::format throws when the number of arguments does
// not fit. For example 255 gives 0x00FF with 0x%04X and 0x000000FF with 0x%08X.
std::wstring registerBoard_format(const char* form, uint32_t value)
{
    return StringUtils::string_2_wstring((boost::format(form) % value).str());
}
} // namespace

RegisterMonitor_Board_Control::RegisterMonitor_Board_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

RegisterMonitor_Board_Control::~RegisterMonitor_Board_Control()
{
    KLOG_SCOPE();
    // Comes first, so that no further click can start a pass while the thread is being joined.
    Notifier_Remove();
    if (m_thread)
    {
        // The slot reads this page and the thread's record: the thread is joined before any member
        // goes. A read in flight ends by its own time-out, so the wait on is bounded.
        if (!m_thread->StopAndWaitExit(Destroy_Wait_ms))
        {
            KLOG(Error) << "failure: the polling thread did not end within " << Destroy_Wait_ms << " ms; waiting on";
            m_thread->StopAndWaitExit(CTiberonClock::Infinite);
        }
        m_thread.reset();
    }
}

bool RegisterMonitor_Board_Control::Initialize(const SRegParam_Board& board)
{
    KLOG_SCOPE();
    {
        // Stored before the controls are built, because Initialize_Control_list fills the table
        // from this copy.
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_regParam_Board = board;
    }
    m_thread.reset();
    // Cleared up front, so that after a failure halfway the controls not yet made are null and can
    // be told from finished ones.
    m_list = nullptr;
    m_button_Edit = m_button_ReadRow = m_button_ReadAll = m_button_Stop = m_button_Test = nullptr;
    m_buttonGrid = m_grid = nullptr;
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure: the board page's controls";
        return false;
    }
    m_grid = new GridLayoutUI(1);
    m_grid->SetChildPadding(8);
    m_grid->SetInset(RECT{8, 8, 8, 8});
    m_grid->AddData(m_list, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    m_grid->AddData(m_buttonGrid, GridLayoutHAlignment_Right, GridLayoutVAlignment_Fill, true, false);
    Add(m_grid);
    // The grid follows the page's size, so that the table takes all the room above the buttons.
    OnSize += DuiLib::CDelegate(
        [this](void*) {
            // Set only when it differs, so a size event that changes nothing does not ask for
            // another layout.
            if (m_grid->GetFixedWidth() != GetWidth())
                m_grid->SetFixedWidth(GetWidth());
            if (m_grid->GetFixedHeight() != GetHeight())
                m_grid->SetFixedHeight(GetHeight());
            return true;
        },
        this, 0);
    if (!Notifier_Add())
    {
        KLOG(Error) << "failure: notifier";
        return false;
    }
    return true;
}

bool RegisterMonitor_Board_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_RegisterMonitor_Board::DisplayData_get(m_display))
    {
        KLOG(Error) << "failure: texts";
        return false;
    }
    if (!Initialize_Control_thread())
    {
        KLOG(Error) << "failure: the polling thread";
        return false;
    }
    if (!Initialize_Control_list())
    {
        KLOG(Error) << "failure: the table";
        return false;
    }
    m_button_Edit = ButtonUI_Custom::create_instance(m_pm, m_display.buttonText1);
    m_button_ReadRow = ButtonUI_Custom::create_instance(m_pm, m_display.buttonText2);
    m_button_ReadAll = ButtonUI_Custom::create_instance(m_pm, m_display.buttonText3);
    m_button_Stop = ButtonUI_Custom::create_instance(m_pm, m_display.buttonText4);
    // Outside debug emulation the pointer stays null, and the button row and Notify allow for
    // that.
    if (GC_Helper::Is_Emulate_Debug())
        m_button_Test = ButtonUI_Custom::create_instance(m_pm, L"Test");
    if (!Initialize_Layout_button())
    {
        KLOG(Error) << "failure: the button row";
        return false;
    }
    return true;
}

bool RegisterMonitor_Board_Control::Initialize_Control_thread()
{
    // Only the object is made here; a pass starts with Create in ReadAll_Start. The slot is
    // connected now, so that the first register read is already reported.
    m_thread = std::make_unique<ReadRegister_Thread>();
    m_thread->connect_RunAction([this](ReadRegister_Thread::EActionType action, int index) {
        return On_ReadRegister_RunAction(action, index);
    });
    return true;
}

bool RegisterMonitor_Board_Control::Initialize_Control_list()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    const SUIData& look = Fendrake::UIConfig().SUIData_get();
    m_list = DUI_Helper::ListUI_Create();
    DUI_Helper::ScrollBar_Enable_Vertical(m_list, RegisterBoard_ScrollBar);
    DUI_Helper::ScrollBar_Enable_Horizontal(m_list, RegisterBoard_ScrollBar);
    m_list->SetAlternateBk(true);
    m_list->SetItemBkColor(look.common_List.color_bk_item);
    m_list->SetItemTextColor(look.common.color_text);
    auto* header = new DuiLib::CListHeaderUI();
    // The header on the rows' ground in the rows' text colour: left without, it showed whatever the
    // page lies on, on a dark host a grey nobody reads.
    header->SetBkColor(look.common_List.color_bk_item);
    // DuiLib's list takes a CListHeaderUI as its header and not as an item, so GetCount later
    // counts register rows alone.
    m_list->Add(header);
    const std::wstring columns[RegisterBoard_Columns] = {texts.StringResource(285), texts.StringResource(11),
                                                         texts.StringResource(RegisterBoard_ValueText) + L"(Dec)",
                                                         texts.StringResource(RegisterBoard_ValueText) + L"(Hex)", texts.StringResource(424)};
    for (const std::wstring& column : columns)
    {
        DuiLib::CListHeaderItemUI* item = DUI_Helper::ListHeaderItemUI_Create(column);
        item->SetTextColor(look.common.color_text);
        header->Add(item);
    }
    return Update_RegParam_2_UI(0);
}

bool RegisterMonitor_Board_Control::Initialize_Layout_button()
{
    m_buttonGrid = new GridLayoutUI(1);
    m_buttonGrid->SetChildPadding(8);
    for (ButtonUI_Custom* button : {m_button_Edit, m_button_ReadRow, m_button_ReadAll, m_button_Stop, m_button_Test})
    {
        if (button)
            m_buttonGrid->AddData(button, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill);
    }
    // The grid was made with one column; now that the buttons are in, it gets as many columns as
    // buttons, so four, or five with Test, stand in one row. The size is measured after this, as
    // it depends on the columns.
    m_buttonGrid->ColumnCount(m_buttonGrid->DataCount());
    DUI_Helper::set_fixed_size(m_buttonGrid, m_buttonGrid->PreferredContainerSize());
    return true;
}

SRegParam_Board RegisterMonitor_Board_Control::RegParam_get() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_regParam_Board;
}

bool RegisterMonitor_Board_Control::Update_RegParam_2_UI(int row)
{
    if (!m_list)
        return false;
    // One copy serves the whole redraw: the rows come from the same state even if the polling
    // thread replaces the board meanwhile.
    const SRegParam_Board board = RegParam_get();
    const int count = static_cast<int>(board.regParam_list.size());
    if (m_list->GetCount() != count)
    {
        m_list->RemoveAll();
        for (int i = 0; i < count; ++i)
            m_list->Add(new DuiLib::CListTextElementUI());
    }
    const CSerialize_LocalString& texts = CC_LocalString();
    const std::wstring done = texts.StringResource(432);
    const std::wstring failed = texts.StringResource(155);
    for (int i = 0; i < count; ++i)
    {
        auto* element = dynamic_cast<DuiLib::CListTextElementUI*>(m_list->GetItemAt(i));
        if (!element)
            continue;
        const SRegParam& reg = board.regParam_list[static_cast<size_t>(i)];
        element->SetText(0, StringUtils::string_2_wstring(reg.name, CCharSetName::GBK).c_str());
        element->SetText(1, registerBoard_format("0x%04X", reg.address).c_str());
        element->SetText(2, std::to_wstring(reg.value).c_str());
        element->SetText(3, registerBoard_format("0x%08X", reg.value).c_str());
        element->SetText(4, (reg.readOk ? done : failed).c_str());
    }
    // The test guards the clamp as well: with no rows the upper bound would be -1, below the lower
    // one, which std::clamp does not allow. With 6 rows, row 10 becomes 5.
    if (m_list->GetCount() > 0)
        m_list->SelectItem(std::clamp(row, 0, m_list->GetCount() - 1), false, false);
    return true;
}

// Called from the polling thread's slot and from the dialog's slot. It takes m_mutex itself, so a
// caller must have released it: std::mutex cannot be locked twice by one thread.
void RegisterMonitor_Board_Control::Row_Post(int row)
{
    HWND window = nullptr;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        window = m_postWindow;
    }
    // Posting does not wait for the UI thread. The page's address goes along because the board
    // pages share one paint window and each must know its own rows.
    if (!::PostMessage(window, WM_RegisterMonitor_Board, reinterpret_cast<WPARAM>(this), static_cast<LPARAM>(row)))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: row " << row << " was not posted";
    }
}

bool RegisterMonitor_Board_Control::On_ReadRegister_RunAction(ReadRegister_Thread::EActionType action, int index)
{
    if (action != ReadRegister_Thread::EActionType::Register_Read)
        return true;
    {
        // The thread writes its record only between two of its own signals: this copy is whole.
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_regParam_Board = m_thread->regParam_Board();
    }
    Row_Post(index);
    return true;
}

bool RegisterMonitor_Board_Control::On_OpRegValue_RunAction(OpRegValue_Control::EActionType action, SOpRegParam param)
{
    if (action != OpRegValue_Control::EActionType::Register_Done)
        return true;
    int row = -1;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<SRegParam>& regs = m_regParam_Board.regParam_list;
        // The row is found by the address the dialog reports, not by the table's selection. The
        // first match counts: a match in the third entry gives row 2. An address that is not in
        // the table leaves row at -1, and nothing is redrawn.
        const auto found = std::find_if(regs.begin(), regs.end(), [&](const SRegParam& reg) { return reg.address == param.address; });
        if (found != regs.end())
        {
            found->value = param.value;
            found->readOk = param.result;
            row = static_cast<int>(found - regs.begin());
        }
    }
    if (row >= 0)
        Row_Post(row);
    return true;
}

LRESULT RegisterMonitor_Board_Control::MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled)
{
    // A message meant for another board's page is left unhandled, so that page can still take it.
    if (uMsg != WM_RegisterMonitor_Board || wParam != reinterpret_cast<WPARAM>(this))
        return 0;
    if (!Update_RegParam_2_UI(static_cast<int>(lParam)))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: row " << lParam << " was not shown";
        return 0;
    }
    bHandled = true;
    return 0;
}

bool RegisterMonitor_Board_Control::ReadAll_Start()
{
    KLOG_SCOPE();
    SRegParam_Board board;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        // Noted before Create, because the new thread's first report may post to this window at
        // once.
        m_postWindow = m_pm->GetPaintWindow();
        board = m_regParam_Board;
    }
    if (!m_thread || !m_thread->Create(board))
    {
        KLOG(Error) << "failure: no pass started";
        MessageBoxUI::MsgBox_Failure(m_pm->GetPaintWindow());
        return false;
    }
    return true;
}

// Runs on the calling thread, which for the button is the UI thread: the click does not return
// until the read has ended.
bool RegisterMonitor_Board_Control::ReadRow()
{
    KLOG_SCOPE();
    const int row = m_list ? m_list->GetCurSel() : -1;
    SRegParam_Board board = RegParam_get();
    if (row < 0 || row >= static_cast<int>(board.regParam_list.size()))
    {
        KLOG(Error) << "failure: no register row selected";
        MessageBoxUI::MsgBox_Failure(m_pm->GetPaintWindow());
        return false;
    }
    const SRegParam& reg = board.regParam_list[static_cast<size_t>(row)];
    // Starts from the value already stored, so the table keeps that number if a failed read leaves
    // the variable alone.
    unsigned value = reg.value;
    // Read without the lock: the polling thread's slot must not wait on a board read.
    const bool ok = DDL_Helper::Reg_Read(board.deviceIndex, static_cast<EBoardType>(board.boardType), board.boardIndex,
                                         reg.address, value, RegisterBoard_ReadTimeout_ms);
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<SRegParam>& regs = m_regParam_Board.regParam_list;
        // Checked again because the lock was released during the read and the polling thread may
        // have replaced the board in between.
        if (row < static_cast<int>(regs.size()))
        {
            regs[static_cast<size_t>(row)].value = value;
            regs[static_cast<size_t>(row)].readOk = ok;
        }
    }
    // Already on the UI thread, so the table is redrawn at once. A failed read appears in the
    // outcome column and in the result, without a failure box.
    Update_RegParam_2_UI(row);
    return ok;
}

bool RegisterMonitor_Board_Control::Stop()
{
    KLOG_SCOPE();
    // Blocks the caller for up to Stop_Wait_ms. The UI thread can wait here since the slot posts
    // its rows; one that sent them would wait for this very thread. A missing thread object counts
    // as a failure.
    if (!m_thread || !m_thread->StopAndWaitExit(Stop_Wait_ms))
    {
        KLOG(Error) << "failure: the pass did not end within " << Stop_Wait_ms << " ms";
        MessageBoxUI::MsgBox_Failure(m_pm->GetPaintWindow());
        return false;
    }
    return true;
}

bool RegisterMonitor_Board_Control::OpRegValue_Show()
{
    KLOG_SCOPE();
    const SRegParam_Board board = RegParam_get();
    SOpRegParam param;
    param.deviceIndex = board.deviceIndex;
    param.boardType = static_cast<uint8_t>(board.boardType);
    param.boardIndex = static_cast<uint8_t>(board.boardIndex);
    param.result = false;
    const int row = m_list ? m_list->GetCurSel() : -1;
    // Without a valid selection the dialog still opens for the same board, with address and value
    // left as SOpRegParam sets them up.
    if (row >= 0 && row < static_cast<int>(board.regParam_list.size()))
    {
        param.address = board.regParam_list[static_cast<size_t>(row)].address;
        param.value = board.regParam_list[static_cast<size_t>(row)].value;
    }
    auto dialog = std::make_unique<OpRegValue_Control>();
    if (!dialog->Create(m_pm->GetPaintWindow(), L"OpRegValue_Control", 0x10CF0000, 0))
    {
        KLOG(Error) << "failure: the register value dialog's window";
        return false;
    }
    {
        // Posting needs the window also when no pass ran before.
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_postWindow = m_pm->GetPaintWindow();
    }
    // Declared after dialog, so it is destroyed first and the slot is cut off before the dialog
    // goes. It has to live through ShowModal, during which the dialog reports its accesses.
    const boost::signals2::scoped_connection connection = dialog->connect_RunAction(
        [this](OpRegValue_Control::EActionType action, const SOpRegParam& done) { return On_OpRegValue_RunAction(action, done); });
    // Filled in after Create, since DuiLib builds a window's controls while the window is being
    // created. Address and value are each given twice, for the decimal and the hexadecimal field.
    dialog->opRegParam_set(param);
    EditUI_Custom::int32_2_EditUI(static_cast<int>(param.address), dialog->AddressDec_Get());
    EditUI_Custom::int32_2_EditUI(static_cast<int>(param.value), dialog->ValueDec_Get());
    dialog->address_hex_set(param.address);
    dialog->value_hex_set(param.value);
    dialog->CenterWindow();
    dialog->ShowModal();
    return true;
}

bool RegisterMonitor_Board_Control::Test()
{
    return Update_RegParam_2_UI(Test_Row);
}

void RegisterMonitor_Board_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType != DUI_MSGTYPE_CLICK || !msg.pSender)
        return;
    if (msg.pSender == m_button_Edit)
        OpRegValue_Show();
    else if (msg.pSender == m_button_ReadRow)
        ReadRow();
    else if (msg.pSender == m_button_ReadAll)
        ReadAll_Start();
    else if (msg.pSender == m_button_Stop)
        Stop();
    else if (m_button_Test && msg.pSender == m_button_Test)
        Test();
}
