#pragma once
// The head voltage offsets of the USB generation: one offset per head (volts) beside the base-voltage
// limit, a head's base voltage and offset kept within it. Apply saves the head settings and either
// writes the offsets straight into the head board's registers (the only-modify-register option) or,
// in Ready, asks for the whole waveform write (bus message 53). The limit is locked; an engineer
// (access function 19) unlocks it by a double click on its label until the edit loses the focus.
#include <vector>

#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class ButtonUI_Custom;
class CheckBoxUI_Custom;
class EditUI_Custom;
class GridLayoutUI;

class HeadSetting_U_Item : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // A head's row: its label and its offset edit, which stands for the stored offset while the
    // operator leaves its text as shown.
    struct SHeadRow
    {
        DuiLib::CLabelUI* label = nullptr;
        EditUI_Custom* edit = nullptr;
        EditShownValue shown;
    };

    HeadSetting_U_Item(DuiLib::CPaintManagerUI* pm, int headCount);
    ~HeadSetting_U_Item() override;

    // "killfocus" of an edit, "click" of Apply, "selectchanged" of the register option.
    void Notify(DuiLib::TNotifyUI& msg) override;
    // A double click on the base-voltage label enables its edit for an engineer; nothing else.
    void DoEvent(DuiLib::TEventUI& event) override;
    // Takes the value of the edit that lost the focus: the limit (stored and saved, the edit locked
    // again) or a head's offset (into the head settings in memory, cut to the limit with a warning).
    bool Edit_KillFocus(DuiLib::CControlUI* sender);
    // Saves the head settings, then writes the offsets to the registers or asks for the write.
    bool m_button_Apply_clicked();
    // Every head's offset into the head board's offset registers, in head order; false at the first
    // refused write ("failure"), the later heads not written.
    bool PrintHeadVoltage_DevSet();

    int HeadCount_Get() const { return m_headCount; }
    const std::vector<SHeadRow>& Rows_Get() const { return m_rows; }
    DuiLib::CLabelUI* BaseVoltageLabel_Get() const { return m_label_baseVoltage; }
    EditUI_Custom* BaseVoltageEdit_Get() const { return m_edit_baseVoltage; }
    CheckBoxUI_Custom* OnlyRegister_Get() const { return m_check_onlyRegister; }
    ButtonUI_Custom* Apply_Get() const { return m_button_Apply; }
    GridLayoutUI* Grid_Get() const { return m_grid; }

private:
    bool Initialize_Control();
    bool Initialize_Layout();
    bool Offset_Left(size_t head);
    bool BaseVoltage_Left();

    DuiLib::CPaintManagerUI* m_pm;
    int m_headCount;
    DuiLib::CLabelUI* m_label_title = nullptr;
    std::vector<SHeadRow> m_rows;
    DuiLib::CLabelUI* m_label_baseVoltage = nullptr;
    EditUI_Custom* m_edit_baseVoltage = nullptr;
    EditShownValue m_baseVoltage_shown;
    CheckBoxUI_Custom* m_check_onlyRegister = nullptr;
    ButtonUI_Custom* m_button_Apply = nullptr;
    GridLayoutUI* m_grid = nullptr;
};
