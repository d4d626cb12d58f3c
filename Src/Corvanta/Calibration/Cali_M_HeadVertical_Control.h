#pragma once
// The mechanical head verticality page (pattern 7): the scan direction, overlap percent, line width
// and loop count, stored as they change; the job width the store computes, shown again only after
// Print. Lives in Cali_M_HeadVertical_Container beside its description.
#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "Info_Cali_M_HeadVertical.h"
#include "UIContainer.h"

namespace DuiLib
{
class CEditUI;
class CLabelUI;
} // namespace DuiLib
class ButtonUI_Custom;
class ComboUI_Custom;
class GridLayoutUI;

class Cali_M_HeadVertical_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // Builds the whole page; one whose texts could not be read shows what exists.
    explicit Cali_M_HeadVertical_Control(DuiLib::CPaintManagerUI* pm);
    ~Cali_M_HeadVertical_Control() override;

    void Notify(DuiLib::TNotifyUI& msg) override;
    // The scan direction and the three value edits (never the job width edit) to the store.
    bool Update_UI_2_ConfigFile();
    bool Update_ConfigFile_2_UI();
    // Stores only: the job width shown stays until the next Apply.
    bool On_UIData_Changed();
    bool Apply();
    // Apply, then pattern 7; the queue's answer is not the page's (true also when it refuses).
    bool m_button_Print_clicked();

    ComboUI_Custom* scanDirCombo() const { return m_scanDir_Control; }
    DuiLib::CEditUI* overlapPercentEdit() const { return m_overlapPercent_Control; }
    DuiLib::CEditUI* lineWidthEdit() const { return m_lineWidth_Control; }
    DuiLib::CEditUI* loopCountEdit() const { return m_loopCount_Control; }
    DuiLib::CEditUI* jobWidthEdit() const { return m_jobWidth_Control; }
    ButtonUI_Custom* printButton() const { return m_button_Print; }
    GridLayoutUI* grid() const { return m_grid; }

private:
    bool Initialize_Control();
    bool Initialize_Layout();
    bool Notify_KillFocus(DuiLib::CControlUI* sender);
    // The line width as the page passes it (operator's unit) and its exact stored form.
    std::optional<float> LineWidth_get() const;
    bool LineWidth_KeepExact();

    DuiLib::CLabelUI* m_scanDir_Label = nullptr;
    ComboUI_Custom* m_scanDir_Control = nullptr;
    DuiLib::CLabelUI* m_overlapPercent_Label = nullptr;
    DuiLib::CEditUI* m_overlapPercent_Control = nullptr;
    DuiLib::CLabelUI* m_lineWidth_Label = nullptr;
    DuiLib::CEditUI* m_lineWidth_Control = nullptr;
    DuiLib::CLabelUI* m_loopCount_Label = nullptr;
    DuiLib::CEditUI* m_loopCount_Control = nullptr;
    DuiLib::CLabelUI* m_jobWidth_Label = nullptr;
    DuiLib::CEditUI* m_jobWidth_Control = nullptr;
    ButtonUI_Custom* m_button_Print = nullptr;
    GridLayoutUI* m_grid = nullptr;
    Info_Cali_M_HeadVertical::SDisplayData m_displayData;
    // The stored edits as shown: one left unchanged stores nothing, and a store made for another
    // control writes its exact value (the line width in millimetres, as stored).
    EditShownValue m_shown_overlapPercent;
    EditShownValue m_shown_lineWidth;
    EditShownValue m_shown_loopCount;
};
