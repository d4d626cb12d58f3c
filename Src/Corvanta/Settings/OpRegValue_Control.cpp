/*
 * Dialog that reads or writes one board register, with address and value each shown in a decimal
 * and a hexadecimal edit. InitWindow builds the controls and then the nested grids, and everything
 * after that is driven by Notify. When an edit loses the focus, its number is copied to its
 * partner; the decimal edits are the ones Operation_Make takes the numbers from, while two flags
 * remember a hexadecimal text that could not be parsed. Register_Read and Register_Write build
 * their parameters through Operation_Make, access the register and report the outcome through the
 * run-action signal.
 */
#include "OpRegValue_Control.h"

#include <boost/convert.hpp>
#include <boost/convert/strtol.hpp>
#include <boost/format.hpp>

#include "ButtonUI_Custom.h"
#include "CCustomBoostLog.h"
#include "DDL_Helper.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "Fendrake.h"
#include "GridLayoutUI.h"
#include "Info_OpRegValue.h"
#include "MessageBoxUI.h"
#include "OptionUI_Custom_fore.h"
#include "PageOptionGroups.h"
#include "StringUtils.h"

namespace
{
constexpr unsigned OpRegValue_ReadTimeout_ms = 2000;
constexpr int OpRegValue_EditWidth = 240;


// Pads to eight digits, so 255 becomes "0x000000FF". The result is ten characters long, the
// longest text hex_parse accepts, so each formatted value can be parsed again.
std::wstring opRegValue_hex(unsigned value)
{
    return StringUtils::string_2_wstring((boost::format("0x%08X") % value).str());
}
} // namespace

OpRegValue_Control::OpRegValue_Control() : WindowImplBase_Custom(false) {}

OpRegValue_Control::~OpRegValue_Control() = default;

void OpRegValue_Control::InitWindow()
{
    KLOG_SCOPE();
    DuiLib::CControlUI* root = m_pm.GetRoot();
    if (!root)
        return;
    if (!Initialize())
        KLOG(Error) << "failure: the register value dialog";
    m_pm.SetRoundCorner(m_cornerSize.cx, m_cornerSize.cy);
    RECT noSizeBox{0, 0, 0, 0};
    m_pm.SetSizeBox(noSizeBox);
    // Has to follow Initialize, because the window is fitted to the main grid, which
    // Initialize_Layout creates and sizes.
    MessageBoxUI::Window_FitToGrid(*this, m_pm, m_mainGrid);
}

bool OpRegValue_Control::Initialize()
{
    KLOG_SCOPE();
    m_cornerSize = SIZE{10, 10};
    // The control pointers are cleared before anything is created, so after a failure part way
    // through, the ones not reached are null.
    m_titleLabel = nullptr;
    m_closeButton = nullptr;
    m_separator = nullptr;
    m_label_address = m_label_value = nullptr;
    m_option_address_dec = m_option_address_hex = m_option_value_dec = m_option_value_hex = nullptr;
    m_edit_address_dec = m_edit_address_hex = m_edit_value_dec = m_edit_value_hex = nullptr;
    m_button_Read = m_button_Write = nullptr;
    m_mainGrid = m_titleGrid = m_addressGrid = m_valueGrid = m_buttonGrid = nullptr;
    m_RunAction = std::make_unique<RunAction_t>();
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure: the dialog's controls";
        return false;
    }
    if (!Initialize_Layout())
    {
        KLOG(Error) << "failure: the dialog's layout";
        return false;
    }
    return true;
}

bool OpRegValue_Control::Initialize_Control()
{
    KLOG_SCOPE();
    DuiLib::CPaintManagerUI* pm = &m_pm;
    Info_OpRegValue::SDisplayData texts;
    if (!Info_OpRegValue::DisplayData_get(texts))
    {
        KLOG(Error) << "failure: texts";
        return false;
    }
    if (!MessageBoxUI::Initialize_Control_title(pm, texts.title, m_titleLabel, m_closeButton, m_separator))
    {
        KLOG(Error) << "failure: the title";
        return false;
    }
    m_titleLabel->SetTextColor(Fendrake::UIConfig().SUIData_get().common.color_text);
    m_separator->SetBkColor(0xFF000000);
    m_closeButton->SetName(L"OpRegValue_Close");
    m_label_address = DUI_Helper::label_create(pm, texts.labelText1, false);
    m_label_value = DUI_Helper::label_create(pm, texts.labelText2, false);
    if (!Initialize_Control_address() || !Initialize_Control_value())
    {
        KLOG(Error) << "failure: the edit pairs";
        return false;
    }
    m_button_Read = ButtonUI_Custom::create_instance(pm, texts.buttonText1);
    m_button_Write = ButtonUI_Custom::create_instance(pm, texts.buttonText2);
    return true;
}

// The radio buttons of the address use a group of their own, apart from the value's group, so
// switching one pair between decimal and hexadecimal leaves the other pair as it is.
bool OpRegValue_Control::Initialize_Control_address()
{
    DuiLib::CPaintManagerUI* pm = &m_pm;
    m_option_address_dec = OptionUI_Custom_fore::Radio_create(pm, L"Dec", PageOptionGroups::Address);
    m_option_address_dec->Selected(true, false);
    m_edit_address_dec = EditUI_Custom::create_instance(pm);
    m_option_address_hex = OptionUI_Custom_fore::Radio_create(pm, L"Hex", PageOptionGroups::Address);
    m_edit_address_hex = EditUI_Custom::create_instance(pm);
    // Matches the initial decimal selection by hand, because Pair_Enable runs only when a
    // selection change is notified.
    m_edit_address_hex->SetEnabled(false);
    return true;
}

bool OpRegValue_Control::Initialize_Control_value()
{
    DuiLib::CPaintManagerUI* pm = &m_pm;
    m_option_value_dec = OptionUI_Custom_fore::Radio_create(pm, L"Dec", PageOptionGroups::Value);
    m_option_value_dec->Selected(true, false);
    m_edit_value_dec = EditUI_Custom::create_instance(pm);
    m_option_value_hex = OptionUI_Custom_fore::Radio_create(pm, L"Hex", PageOptionGroups::Value);
    m_edit_value_hex = EditUI_Custom::create_instance(pm);
    m_edit_value_hex->SetEnabled(false);
    return true;
}

// Lays out one label above two rows of option and edit. An editWidth of 0 leaves the width of the
// edits alone: the address pair passes 240, while the value pair passes 0 and relies on the
// filling alignment of its column.
GridLayoutUI* OpRegValue_Control::Initialize_Layout_pair(DuiLib::CLabelUI* label, OptionUI_Custom_fore* decOption,
                                                         EditUI_Custom* decEdit, OptionUI_Custom_fore* hexOption,
                                                         EditUI_Custom* hexEdit, int editWidth)
{
    auto* grid = new GridLayoutUI(2);
    grid->Spacing(8, 8);
    grid->Margins(0, 0, 0, 0);
    DUI_Helper::Update_FixedSize_by_Text(&m_pm, label);
    grid->AddData(label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false, 2, 1);
    const std::pair<OptionUI_Custom_fore*, EditUI_Custom*> rows[] = {{decOption, decEdit}, {hexOption, hexEdit}};
    for (const auto& [option, edit] : rows)
    {
        grid->AddData(option, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, false, false);
        if (editWidth > 0)
            edit->SetFixedWidth(editWidth);
        grid->AddData(edit, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    }
    // The inner grid gets its fixed size here, before the main grid that holds it is measured.
    DUI_Helper::set_fixed_size(grid, grid->PreferredContainerSize());
    return grid;
}

bool OpRegValue_Control::Initialize_Layout_title()
{
    // A missing label or close button counts as success and leaves m_titleGrid null;
    // Initialize_Layout then builds the dialog without a title row.
    if (!m_titleLabel || !m_closeButton)
        return true;
    m_titleGrid = MessageBoxUI::Initialize_Layout_title(m_titleLabel, m_closeButton, m_separator);
    return m_titleGrid != nullptr;
}

bool OpRegValue_Control::Initialize_Layout()
{
    KLOG_SCOPE();
    const SUIData& look = Fendrake::UIConfig().SUIData_get();
    m_mainGrid = new GridLayoutUI(1);
    m_mainGrid->Spacing(8, 8);
    m_mainGrid->SetInset(RECT{10, 10, 10, 10});
    m_mainGrid->SetBorderSize(2);
    m_mainGrid->SetBorderRound(m_cornerSize);
    m_mainGrid->SetBorderColor(look.common_Dlg.color_border);
    DUI_Helper::SetBkImage(m_mainGrid, L"Common/PopDlg/bk.png", false, false);
    if (!Initialize_Layout_title())
    {
        KLOG(Error) << "failure: the title row";
        return false;
    }
    m_addressGrid = Initialize_Layout_pair(m_label_address, m_option_address_dec, m_edit_address_dec, m_option_address_hex,
                                           m_edit_address_hex, OpRegValue_EditWidth);
    m_valueGrid =
        Initialize_Layout_pair(m_label_value, m_option_value_dec, m_edit_value_dec, m_option_value_hex, m_edit_value_hex, 0);
    m_buttonGrid = new GridLayoutUI(2);
    m_buttonGrid->SetChildPadding(8);
    m_buttonGrid->SetInset(RECT{0, 0, 0, 0});
    m_buttonGrid->AddData(m_button_Read);
    m_buttonGrid->AddData(m_button_Write);
    DUI_Helper::set_fixed_size(m_buttonGrid, m_buttonGrid->PreferredContainerSize());

    if (m_titleGrid)
        m_mainGrid->AddData(m_titleGrid, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    m_mainGrid->AddData(m_addressGrid, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    m_mainGrid->AddData(m_valueGrid, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    m_mainGrid->AddData(m_buttonGrid, GridLayoutHAlignment_Right, GridLayoutVAlignment_Fill, true, false);
    // Measured only after the rows have been added, since the preferred size is worked out from
    // them; InitWindow later fits the window to this grid.
    DUI_Helper::set_fixed_size(m_mainGrid, m_mainGrid->PreferredContainerSize());
    return true;
}

boost::signals2::connection OpRegValue_Control::connect_RunAction(const RunAction_t::slot_type& slot)
{
    if (!m_RunAction)
        m_RunAction = std::make_unique<RunAction_t>();
    return m_RunAction->connect(slot);
}

// Calls the connected slots directly, on the caller's thread, before it returns. The result is
// true even when there is no signal object, so it does not tell whether anyone was listening.
bool OpRegValue_Control::invoke_RunAction(EActionType action, const SOpRegParam& param)
{
    if (m_RunAction)
        (*m_RunAction)(action, param);
    return true;
}

// Accepts "0x" or "0X" followed by one to eight characters that must form a number: "0x1F" gives
// 31, while "1F" and "0x" are refused. On failure the value is 0xFFFFFFFF, which the decimal edit
// shows as -1, so callers must go by the return value and not by the number.
bool OpRegValue_Control::hex_parse(const std::wstring& text, unsigned& value)
{
    value = 0xFFFFFFFFu;
    // The length limits are the two prefix characters plus one to eight digits. A text such as
    // "0x100000000" has eleven characters and is turned away here, before any conversion.
    if (text.size() < 3 || text.size() > 10 || text[0] != L'0' || (text[1] != L'x' && text[1] != L'X'))
        return false;
    KLOG_SCOPE();
    // The converter classifies characters with the C library's byte classes: only ASCII reaches it.
    std::string narrow;
    for (const wchar_t c : text)
    {
        if (c <= 0 || c > 0x7F)
        {
            KLOG(Error) << "failure: the text is no hexadecimal number";
            return false;
        }
        narrow.push_back(static_cast<char>(c));
    }
// g++ 12 at -O3 takes the optional's storage for uninitialised on the path where it is empty.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
    const boost::optional<unsigned> parsed =
        boost::convert<unsigned>(narrow, boost::cnv::strtol()(boost::cnv::parameter::base = boost::cnv::base::hex));
    if (!parsed)
    {
        KLOG(Error) << "failure: \"" << narrow << "\" is no 32-bit hexadecimal number";
        return false;
    }
    value = *parsed;
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
    return true;
}

// Gives 0xFFFFFFFF for a text that hex_parse refuses, the same number as for a typed "0xFFFFFFFF";
// the result alone cannot tell the two apart.
unsigned OpRegValue_Control::address_hex_get()
{
    unsigned value = 0;
    hex_parse(EditUI_Custom::EditUI_2_str(m_edit_address_hex), value);
    return value;
}

unsigned OpRegValue_Control::value_hex_get()
{
    unsigned value = 0;
    hex_parse(EditUI_Custom::EditUI_2_str(m_edit_value_hex), value);
    return value;
}

void OpRegValue_Control::address_hex_set(unsigned value)
{
    EditUI_Custom::str_2_EditUI(opRegValue_hex(value), m_edit_address_hex);
}

void OpRegValue_Control::value_hex_set(unsigned value)
{
    EditUI_Custom::str_2_EditUI(opRegValue_hex(value), m_edit_value_hex);
}

// Looks at the decimal option only. The two options share a group, so the hexadecimal edit simply
// gets the opposite state and exactly one edit of the pair is enabled.
void OpRegValue_Control::Pair_Enable(OptionUI_Custom_fore* decOption, EditUI_Custom* decEdit, EditUI_Custom* hexEdit)
{
    const bool dec = decOption->IsSelected();
    decEdit->SetEnabled(dec);
    hexEdit->SetEnabled(!dec);
}

// Fills param from the decimal edits and from m_opRegParam, which supplies the device and the
// board. On failure param is left untouched and the caller must not access the register.
bool OpRegValue_Control::Operation_Make(SOpRegParam& param)
{
    KLOG_SCOPE();
    // Checked before the decimal texts: a refused hexadecimal text leaves -1 in the decimal edit,
    // which would parse without complaint and address register 0xFFFFFFFF.
    if (m_addressHexInvalid || m_valueHexInvalid)
    {
        KLOG(Error) << "failure: the " << (m_addressHexInvalid ? "address" : "value")
                    << " holds a hexadecimal text that is no number; nothing is sent";
        return false;
    }
    int address = 0;
    int value = 0;
    if (!EditUI_Custom::text_2_int32(EditUI_Custom::EditUI_2_str(m_edit_address_dec), address) ||
        !EditUI_Custom::text_2_int32(EditUI_Custom::EditUI_2_str(m_edit_value_dec), value))
    {
        KLOG(Error) << "failure: the address or the value is no 32-bit decimal number; nothing is sent";
        return false;
    }
    param = m_opRegParam;
    // The edits hold signed numbers and the register access takes unsigned ones. The cast keeps
    // the bits, so a shown -1 becomes 0xFFFFFFFF and a shown -2 becomes 0xFFFFFFFE.
    param.address = static_cast<uint32_t>(address);
    param.value = static_cast<uint32_t>(value);
    return true;
}

// Both fields must hold valid numbers for a read too, because Operation_Make checks them together.
// If it fails, no signal is raised; once the register has been accessed, Register_Done follows on
// success and failure alike, so listeners have to look at param.result.
bool OpRegValue_Control::Register_Read()
{
    KLOG_SCOPE();
    SOpRegParam param;
    if (!Operation_Make(param))
    {
        MessageBoxUI::MsgBox_Failure(GetHWND());
        return false;
    }
    // Starts from the number in the edit, and param.value takes over the register's content only
    // after a successful read. After a failed one, listeners still receive the entered value.
    unsigned value = param.value;
    param.result = DDL_Helper::Reg_Read(param.deviceIndex, static_cast<EBoardType>(param.boardType), param.boardIndex,
                                        param.address, value, OpRegValue_ReadTimeout_ms);
    if (param.result)
    {
        // Both edits are set here, because the copying between partners in Notify happens only
        // when an edit loses the focus.
        param.value = value;
        EditUI_Custom::int32_2_EditUI(static_cast<int>(value), m_edit_value_dec);
        value_hex_set(value);
        m_valueHexInvalid = false;
    }
    else
    {
        KLOG(Error) << "failure: read of register " << param.address;
        MessageBoxUI::MsgBox_Failure(GetHWND());
    }
    invoke_RunAction(EActionType::Register_Done, param);
    return param.result;
}

// Follows the same pattern as Register_Read: no signal when the input is refused, otherwise
// Register_Done with the outcome in param.result. The edits are not changed, and the register is
// not read back afterwards.
bool OpRegValue_Control::Register_Write()
{
    KLOG_SCOPE();
    SOpRegParam param;
    if (!Operation_Make(param))
    {
        MessageBoxUI::MsgBox_Failure(GetHWND());
        return false;
    }
    param.result = DDL_Helper::Reg_Write(param.deviceIndex, static_cast<EBoardType>(param.boardType), param.boardIndex,
                                         param.address, param.value);
    if (!param.result)
    {
        KLOG(Error) << "failure: write of register " << param.address;
        MessageBoxUI::MsgBox_Failure(GetHWND());
    }
    invoke_RunAction(EActionType::Register_Done, param);
    return param.result;
}

void OpRegValue_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (!msg.pSender)
        return;
    // The edit that loses the focus is the source and its partner is overwritten. Read and Write
    // take their numbers from the decimal edits, so a hexadecimal entry counts only after it has
    // passed through here.
    if (msg.sType == DUI_MSGTYPE_KILLFOCUS)
    {
        if (msg.pSender == m_edit_address_dec)
        {
            address_hex_set(static_cast<unsigned>(EditUI_Custom::EditUI_2_int32(m_edit_address_dec)));
            // The hexadecimal text has just been rewritten from a number, so an earlier unreadable
            // entry no longer blocks the operation.
            m_addressHexInvalid = false;
        }
        else if (msg.pSender == m_edit_address_hex)
        {
            unsigned value = 0;
            // A refused text stays in its edit as typed. The flag makes Operation_Make reject the
            // operation until the text is corrected or the decimal edit loses the focus.
            m_addressHexInvalid = !hex_parse(EditUI_Custom::EditUI_2_str(m_edit_address_hex), value);
            EditUI_Custom::int32_2_EditUI(static_cast<int>(value), m_edit_address_dec);
        }
        else if (msg.pSender == m_edit_value_dec)
        {
            value_hex_set(static_cast<unsigned>(EditUI_Custom::EditUI_2_int32(m_edit_value_dec)));
            m_valueHexInvalid = false;
        }
        else if (msg.pSender == m_edit_value_hex)
        {
            unsigned value = 0;
            m_valueHexInvalid = !hex_parse(EditUI_Custom::EditUI_2_str(m_edit_value_hex), value);
            // Shown as a signed number: "0x0000001F" appears as 31 and "0xFFFFFFFE" as -2.
            EditUI_Custom::int32_2_EditUI(static_cast<int>(value), m_edit_value_dec);
        }
    }
    else if (msg.sType == DUI_MSGTYPE_SELECTCHANGED)
    {
        // Either option of a pair may be the sender; the outcome is the same, because Pair_Enable
        // reads the state of the decimal option and not the sender.
        if (msg.pSender == m_option_address_dec || msg.pSender == m_option_address_hex)
            Pair_Enable(m_option_address_dec, m_edit_address_dec, m_edit_address_hex);
        else if (msg.pSender == m_option_value_dec || msg.pSender == m_option_value_hex)
            Pair_Enable(m_option_value_dec, m_edit_value_dec, m_edit_value_hex);
    }
    else if (msg.sType == DUI_MSGTYPE_CLICK)
    {
        if (msg.pSender == m_button_Read)
            Register_Read();
        else if (msg.pSender == m_button_Write)
            Register_Write();
        else if (msg.pSender == m_closeButton)
            Close(1);
    }
}
