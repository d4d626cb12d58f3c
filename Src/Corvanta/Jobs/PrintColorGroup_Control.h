#pragma once
// One colour group of the settings: its X and Y mirrors and, per colour, whether it prints and how
// many nozzles of its heads stay unused at the back and at the front. A used-nozzle fraction fills the
// unused-nozzle boxes of every colour by the colour's abandon placement; Apply checks the boxes first
// and only then writes the mirrors and the rows (colour-group and vertical-calibration settings).
// With the emulated certain PC a button reverses the group's Y print direction.
#include <memory>
#include <vector>

#include "ICustomNotifier.h"
#include "UIContainer.h"

namespace DuiLib
{
class CEditUI;
class CLabelUI;
} // namespace DuiLib
class ButtonUI_Custom;
class CheckBoxUI_Custom;
class ComboUI_Custom;
class GridLayoutUI;
class RowLayoutUI;

class PrintColorGroup_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // One colour of the group: its index, enable box, back and front labels and unused-nozzle boxes.
    struct SColorRow
    {
        int colorIndex = 0;
        CheckBoxUI_Custom* enable = nullptr;
        DuiLib::CLabelUI* backLabel = nullptr;
        DuiLib::CEditUI* back = nullptr;
        DuiLib::CLabelUI* frontLabel = nullptr;
        DuiLib::CEditUI* front = nullptr;
    };

    explicit PrintColorGroup_Control(DuiLib::CPaintManagerUI* pm);
    ~PrintColorGroup_Control() override;

    bool Initialize();
    void Notify(DuiLib::TNotifyUI& msg) override;

    bool Initialize_Control();
    bool Initialize_Layout();
    // The current group into the mirrors and the colour rows, unapplied edits dropped.
    bool SubControl_Reload();
    bool SubControl_Create();
    // Fills the back and front boxes from the chosen fraction; nothing is stored.
    bool m_usedNozzle_fractionIndex_Control_currentTextChanged();
    // Apply: every row checked before anything is written; then the mirrors, the rows and both files.
    bool Update_UI_2_ConfigFile();
    bool m_button_yPrintDir_Reverse_Click();

    ComboUI_Custom* ColorGroupCombo_Get() const { return m_colorGroup_Control; }
    ComboUI_Custom* FractionCombo_Get() const { return m_usedNozzle_fractionIndex_Control; }
    DuiLib::CLabelUI* FractionLabel_Get() const { return m_usedNozzle_fractionIndex_Label; }
    CheckBoxUI_Custom* XMirror_Get() const { return m_xMirror_CheckBox; }
    CheckBoxUI_Custom* YMirror_Get() const { return m_yMirror_CheckBox; }
    ButtonUI_Custom* ApplyButton_Get() const { return m_button_Apply; }
    // Null without the emulated certain PC.
    ButtonUI_Custom* ReverseButton_Get() const { return m_button_yPrintDir_Reverse; }
    const std::vector<SColorRow>& Rows_Get() const { return m_rows; }
    GridLayoutUI* RowGrid_Get() const { return m_rowGrid; }

private:
    // The page's texts (a record of the page library).
    struct SDisplay;
    // Forgets the rows, deleting their controls when no grid holds them.
    void Rows_Free();

    DuiLib::CPaintManagerUI* m_pm;
    DuiLib::CLabelUI* m_title = nullptr;
    DuiLib::CLabelUI* m_colorGroup_Label = nullptr;
    ComboUI_Custom* m_colorGroup_Control = nullptr;
    DuiLib::CLabelUI* m_usedNozzle_fractionIndex_Label = nullptr;
    ComboUI_Custom* m_usedNozzle_fractionIndex_Control = nullptr;
    RowLayoutUI* m_firstRow = nullptr;
    CheckBoxUI_Custom* m_xMirror_CheckBox = nullptr;
    CheckBoxUI_Custom* m_yMirror_CheckBox = nullptr;
    RowLayoutUI* m_secondRow = nullptr;
    ButtonUI_Custom* m_button_Apply = nullptr;
    ButtonUI_Custom* m_button_yPrintDir_Reverse = nullptr;
    GridLayoutUI* m_rowGrid = nullptr;
    std::vector<SColorRow> m_rows;
    GridLayoutUI* m_mainGrid = nullptr;
    std::unique_ptr<SDisplay> m_display;
};
