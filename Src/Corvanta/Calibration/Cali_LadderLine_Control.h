#pragma once
// The ladder line pattern: print direction, nozzle line width and base colour, each stored as it
// changes; Print queues pattern 26 with what is stored. A double click on the base-colour label sets
// the pattern's switch in memory.
#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "UIContainer.h"

namespace DuiLib
{
class CEditUI;
class CLabelUI;
} // namespace DuiLib
class ButtonUI_Custom;
class ComboUI_Custom;
class EditUI_Custom;
class GridLayoutUI;

class Cali_LadderLine_Control : public DuiLib::CHorizontalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit Cali_LadderLine_Control(DuiLib::CPaintManagerUI* pm);
    ~Cali_LadderLine_Control() override;

    void Notify(DuiLib::TNotifyUI& msg) override;
    // Only a double click on the base-colour label; no event is passed on.
    void DoEvent(DuiLib::TEventUI& event) override;

    bool m_printDir_Control_currentTextChanged();
    bool m_nozzleLineWidth_Control_valueChanged();
    bool m_baseColorIndex_Control_currentTextChanged();

    ComboUI_Custom* printDirCombo() const { return m_printDir_Control; }
    EditUI_Custom* widthEdit() const { return m_nozzleLineWidth_Control; }
    DuiLib::CLabelUI* widthLabel() const { return m_nozzleLineWidth_Label; }
    DuiLib::CLabelUI* baseColorLabel() const { return m_baseColorIndex_Label; }
    ComboUI_Custom* baseColorCombo() const { return m_baseColorIndex_Control; }
    ButtonUI_Custom* printButton() const { return m_button_Print; }

private:
    bool Initialize_Control();
    bool Initialize_Control_BaseColorIndex();
    bool Initialize_Layout();

    DuiLib::CPaintManagerUI* m_pm;
    DuiLib::CLabelUI* m_printDir_Label = nullptr;
    ComboUI_Custom* m_printDir_Control = nullptr;
    DuiLib::CLabelUI* m_nozzleLineWidth_Label = nullptr;
    EditUI_Custom* m_nozzleLineWidth_Control = nullptr;
    DuiLib::CLabelUI* m_baseColorIndex_Label = nullptr;
    ComboUI_Custom* m_baseColorIndex_Control = nullptr;
    // The job-width read-out has no text and no rule: left out, the grid skips the empty cells.
    DuiLib::CLabelUI* m_jobWidth_Label = nullptr;
    DuiLib::CEditUI* m_jobWidth_Control = nullptr;
    ButtonUI_Custom* m_button_Print = nullptr;
    GridLayoutUI* m_layout = nullptr;
    // The stored width as the page showed it: left unchanged it stores nothing.
    EditShownValue m_shown_width;
};
