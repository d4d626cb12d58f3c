#pragma once
// The nozzle-check pattern's parameters: four lengths (shown in the operator's length unit with two
// decimals, stored in millimetres), a count, the font size (a whole number) and, when two page modes
// are offered, the mode. Each value box is stored when it loses the focus with a changed text, the
// mode when it is picked; Print stores them all and queues pattern 4. The value rows are shown only
// where access function 22 is open. A double click on the mode label or the labels of rows 5 and 6
// sets the pattern's double-click flag in memory.
#include <array>

#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "ISignal_RunAction_T.h"
#include "Info_Cali_CheckNozzle_Print.h"
#include "UIContainer.h"

namespace DuiLib
{
class CEditUI;
class CLabelUI;
} // namespace DuiLib
class ButtonUI_Custom;
class ComboUI_Custom;
class GridLayoutUI;

class Cali_CheckNozzle_Print_Control : public DuiLib::CContainerUI,
                                       public DuiLib::INotifyUI,
                                       public ICustomNotifier,
                                       public ISignal_RunAction_T<int, Cali_CheckNozzle_Print_Control*, void*>
{
public:
    // The six value rows in display order.
    enum ERow : int
    {
        Row_LengthA = 0,
        Row_CountA,
        Row_LengthB,
        Row_FontSize,
        Row_LengthC,
        Row_LengthD,
        Row_Count,
    };

    // Builds the whole page and registers it; a failed step is logged and the page keeps what was built.
    explicit Cali_CheckNozzle_Print_Control(DuiLib::CPaintManagerUI* pm);
    ~Cali_CheckNozzle_Print_Control() override;

    void Notify(DuiLib::TNotifyUI& msg) override;
    // Only the double click (event 16) on the mode label or the row-5 or row-6 label; no event is
    // passed on.
    void DoEvent(DuiLib::TEventUI& event) override;

    // Always true.
    bool Update_ConfigFile_2_UI();
    // A box left with the text the page showed stands for its exact stored value.
    bool Update_UI_2_ConfigFile();
    bool On_UIData_Changed();
    bool Apply();
    bool m_button_Print_clicked();

    DuiLib::CLabelUI* label(int row) const;
    DuiLib::CEditUI* edit(int row) const;
    DuiLib::CLabelUI* modeLabel() const { return m_label_mode; }
    ComboUI_Custom* modeCombo() const { return m_combo_mode; }
    GridLayoutUI* fieldGrid() const { return m_grid_field; }
    ButtonUI_Custom* printButton() const { return m_button_Print; }

private:
    struct SRow
    {
        DuiLib::CLabelUI* label = nullptr;
        EditShownValue value;
    };

    bool Initialize();
    bool Initialize_Control();
    bool Initialize_Control_mode();
    bool Initialize_Layout_field();
    bool Notify_KillFocus(DuiLib::CControlUI* sender);
    bool Notify_ItemSelect(DuiLib::CControlUI* sender);

    DuiLib::CPaintManagerUI* m_pm;
    Info_Cali_CheckNozzle_Print::SDisplayData m_displayData;
    std::array<SRow, Row_Count> m_rows;
    // The stored font size the box shows truncated: an unchanged box stores it back as it was.
    float m_fontSize_shown = 0.0f;
    DuiLib::CLabelUI* m_label_mode = nullptr;
    ComboUI_Custom* m_combo_mode = nullptr;
    GridLayoutUI* m_grid_field = nullptr;
    ButtonUI_Custom* m_button_Print = nullptr;
    GridLayoutUI* m_grid_inner = nullptr;
    GridLayoutUI* m_grid_main = nullptr;
};
