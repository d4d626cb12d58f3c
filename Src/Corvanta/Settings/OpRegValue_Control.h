#pragma once
// The modal dialog that reads or writes one 32-bit register of one board of the packet link. Address
// and value each have a decimal and a hexadecimal edit; leaving one writes the other form into its
// twin. Read and Write take the decimal edits and report every operation, done or failed, through
// the run-action signal (action 1). The opener creates the window, connects its slot, hands over the
// operation record and the edits' values, centres and runs it, and deletes it after.
#include <boost/signals2/signal.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "WindowImplBase_Custom.h"

namespace DuiLib
{
class CButtonUI;
class CEditUI;
class CLabelUI;
} // namespace DuiLib
class ButtonUI_Custom;
class EditUI_Custom;
class GridLayoutUI;
class OptionUI_Custom_fore;

#pragma pack(push, 1)
// One register operation, as the board page hands it over and the signal reports it.
struct SOpRegParam
{
    int32_t deviceIndex = 0;
    uint8_t boardType = 0; // EBoardType
    uint8_t boardIndex = 0;
    uint8_t reserved[2] = {0, 0};
    uint32_t address = 0;
    uint32_t value = 0;
    bool result = false;
};
#pragma pack(pop)
static_assert(sizeof(SOpRegParam) == 17);
static_assert(offsetof(SOpRegParam, deviceIndex) == 0 && offsetof(SOpRegParam, boardType) == 4 &&
              offsetof(SOpRegParam, boardIndex) == 5 && offsetof(SOpRegParam, reserved) == 6 &&
              offsetof(SOpRegParam, address) == 8 && offsetof(SOpRegParam, value) == 12 &&
              offsetof(SOpRegParam, result) == 16);

class OpRegValue_Control : public WindowImplBase_Custom
{
public:
    enum class EActionType : int32_t
    {
        None = 0,
        Register_Done = 1, // a read or write ran; the record carries its address, value and result
    };
    using RunAction_t =
        boost::signals2::signal<bool(EActionType, const SOpRegParam&), boost::signals2::optional_last_value<bool>>;

    OpRegValue_Control();
    ~OpRegValue_Control() override;

    void InitWindow() override;
    bool Initialize();
    // "killfocus" of the four edits, "selectchanged" of the four options, "click" of Read, Write and
    // the close button; nothing else is acted on.
    void Notify(DuiLib::TNotifyUI& msg) override;

    boost::signals2::connection connect_RunAction(const RunAction_t::slot_type& slot);
    bool invoke_RunAction(EActionType action, const SOpRegParam& param);

    // The record every read or write starts from; set after the window is created.
    void opRegParam_set(const SOpRegParam& param) { m_opRegParam = param; }
    const SOpRegParam& opRegParam_get() const { return m_opRegParam; }

    // The hexadecimal edits: "0x%08X" in, the parsed text out (0xFFFFFFFF for a text that is none).
    unsigned address_hex_get();
    unsigned value_hex_get();
    void address_hex_set(unsigned value);
    void value_hex_set(unsigned value);
    // The hexadecimal parse on its own: 3 to 10 characters starting "0x" in either case, the whole
    // text a 32-bit unsigned number in base 16. False gives 0xFFFFFFFF; a conversion that fails after
    // the prefix check logs "failure".
    static bool hex_parse(const std::wstring& text, unsigned& value);

    // Read and Write; each false when refused or when the device call failed.
    bool Register_Read();
    bool Register_Write();

    EditUI_Custom* AddressDec_Get() const { return m_edit_address_dec; }
    EditUI_Custom* AddressHex_Get() const { return m_edit_address_hex; }
    EditUI_Custom* ValueDec_Get() const { return m_edit_value_dec; }
    EditUI_Custom* ValueHex_Get() const { return m_edit_value_hex; }
    OptionUI_Custom_fore* AddressDecOption_Get() const { return m_option_address_dec; }
    OptionUI_Custom_fore* AddressHexOption_Get() const { return m_option_address_hex; }
    OptionUI_Custom_fore* ValueDecOption_Get() const { return m_option_value_dec; }
    OptionUI_Custom_fore* ValueHexOption_Get() const { return m_option_value_hex; }
    ButtonUI_Custom* ReadButton_Get() const { return m_button_Read; }
    ButtonUI_Custom* WriteButton_Get() const { return m_button_Write; }
    DuiLib::CButtonUI* CloseButton_Get() const { return m_closeButton; }

private:
    bool Initialize_Control();
    bool Initialize_Control_address();
    bool Initialize_Control_value();
    bool Initialize_Layout();
    bool Initialize_Layout_title();
    GridLayoutUI* Initialize_Layout_pair(DuiLib::CLabelUI* label, OptionUI_Custom_fore* decOption, EditUI_Custom* decEdit,
                                         OptionUI_Custom_fore* hexOption, EditUI_Custom* hexEdit, int editWidth);
    // The record of a read or write from the decimal edits; false ("failure") while a field holds a
    // text that gives no register number (a hexadecimal text that failed its parse at its last leave,
    // or a decimal text that is no 32-bit number).
    bool Operation_Make(SOpRegParam& param);
    void Pair_Enable(OptionUI_Custom_fore* decOption, EditUI_Custom* decEdit, EditUI_Custom* hexEdit);

    SIZE m_cornerSize{10, 10};
    SOpRegParam m_opRegParam;
    std::unique_ptr<RunAction_t> m_RunAction;
    // The field's hexadecimal text failed its parse when it was last left, and its decimal edit has
    // not been left since.
    bool m_addressHexInvalid = false;
    bool m_valueHexInvalid = false;

    DuiLib::CLabelUI* m_titleLabel = nullptr;
    DuiLib::CButtonUI* m_closeButton = nullptr;
    DuiLib::CLabelUI* m_separator = nullptr;
    DuiLib::CLabelUI* m_label_address = nullptr;
    OptionUI_Custom_fore* m_option_address_dec = nullptr;
    OptionUI_Custom_fore* m_option_address_hex = nullptr;
    EditUI_Custom* m_edit_address_dec = nullptr;
    EditUI_Custom* m_edit_address_hex = nullptr;
    DuiLib::CLabelUI* m_label_value = nullptr;
    OptionUI_Custom_fore* m_option_value_dec = nullptr;
    OptionUI_Custom_fore* m_option_value_hex = nullptr;
    EditUI_Custom* m_edit_value_dec = nullptr;
    EditUI_Custom* m_edit_value_hex = nullptr;
    ButtonUI_Custom* m_button_Read = nullptr;
    ButtonUI_Custom* m_button_Write = nullptr;
    GridLayoutUI* m_mainGrid = nullptr;
    GridLayoutUI* m_titleGrid = nullptr;
    GridLayoutUI* m_addressGrid = nullptr;
    GridLayoutUI* m_valueGrid = nullptr;
    GridLayoutUI* m_buttonGrid = nullptr;
};
