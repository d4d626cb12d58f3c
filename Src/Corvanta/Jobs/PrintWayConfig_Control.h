#pragma once
// The print-way tab of the job property dialog: for one job its print way and, per colour group of
// that print way, the used-nozzle fraction, the X and Y mirrors and the nozzle-efficiency flag, each
// written into the job record and the job list saved at once; one button per custom colour of the
// group opens the custom-colour dialog. After a print-way or colour-group change the page raises
// RunAction 1 so that its dialog lays itself out again.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CFraction.h"
#include "ICustomNotifier.h"
#include "ISignal_RunAction_T.h"
#include "UIContainer.h"

namespace DuiLib
{
class CButtonUI;
class CLabelUI;
} // namespace DuiLib
class CheckBoxUI_Custom;
class ComboUI_Custom;
class GridLayoutUI;
class GroupBoxUI_Custom;
class PrintElement_Base;
class PrintElement_Job;

class PrintWayConfig_Control : public DuiLib::CVerticalLayoutUI,
                               public DuiLib::INotifyUI,
                               public ICustomNotifier,
                               public ISignal_RunAction_T<int, PrintWayConfig_Control*, void*>
{
public:
    // RunAction: the page changed its content and size (parameter null).
    static constexpr int Action_Relayout = 1;

    explicit PrintWayConfig_Control(DuiLib::CPaintManagerUI* pm);
    ~PrintWayConfig_Control() override;

    // Builds the page for the element; the print-way, colour-group, mirror and efficiency controls
    // and the colour buttons are enabled only for an idle job.
    bool Initialize(const std::shared_ptr<PrintElement_Base>& element);
    // Stores the element and reloads every control; false for a null element.
    bool PrintElement_set(const std::shared_ptr<PrintElement_Base>& element);
    void Notify(DuiLib::TNotifyUI& msg) override;

    bool Initialize_Control();
    bool Initialize_Layout();
    // The fraction list (1/1 first, then the settings' fractions) with its label and combo; neither
    // control without settings fractions.
    bool usedNozzle_fractionIndex_Control_Create();

    bool Reload_PrintWay();
    // Fails before the combo is reloaded when a key is unknown to the colour-group settings.
    bool Reload_ColorGroup_by_PrintWay();
    // The per-group reloads, the layout, then RunAction 1.
    bool Reload_By_ColorGroup();
    bool update_usedNozzle_fractionIndex_By_ColorGroup();
    bool Update_Mirror_By_ColorGroup();
    bool Update_nozzle_Efficiency_By_ColorGroup();
    bool SubControl_Reload();
    bool SubControl_Create();
    // Shown when a colour of the nozzle-efficiency list is among the group's colours.
    bool cal_ui_show_nozzle_Efficiency(bool& show);
    bool usedNozzleCount_Fraction_get(CFraction& fraction);
    bool usedNozzleCount_Fraction_set(const CFraction& fraction);

    bool m_printWay_Control_currentTextChanged();
    bool m_usedNozzle_fractionIndex_Control_currentTextChanged();
    bool m_xMirror_CheckBox_stateChanged();
    bool m_yMirror_CheckBox_stateChanged();
    bool m_nozzle_Efficiency_CheckBox_stateChanged();
    // The element as a job; false for no element or one that is not a job.
    bool JobElement_get(PrintElement_Job*& job);

    // The group the per-group operations use: the only one of the list, else the combo's selection.
    std::wstring ColorGroupKey_Current() const;

    ComboUI_Custom* PrintWayCombo_Get() const { return m_printWay_Control; }
    DuiLib::CLabelUI* ColorGroupLabel_Get() const { return m_colorGroup_Label; }
    ComboUI_Custom* ColorGroupCombo_Get() const { return m_colorGroup_Control; }
    DuiLib::CLabelUI* FractionLabel_Get() const { return m_usedNozzle_fractionIndex_Label; }
    ComboUI_Custom* FractionCombo_Get() const { return m_usedNozzle_fractionIndex_Control; }
    CheckBoxUI_Custom* XMirror_Get() const { return m_xMirror_CheckBox; }
    CheckBoxUI_Custom* YMirror_Get() const { return m_yMirror_CheckBox; }
    CheckBoxUI_Custom* NozzleEfficiency_Get() const { return m_nozzle_Efficiency_CheckBox; }
    GroupBoxUI_Custom* CustomColorBox_Get() const { return m_customColor_GroupBox; }
    const std::vector<DuiLib::CButtonUI*>& ColorButtons_Get() const { return m_colorButtons; }
    const std::vector<CFraction>& Fractions_Get() const { return m_fractions; }

private:
    // The job list written after a change of the job record.
    static bool JobList_Save();
    // The colour button's dialog, modal over the page's window.
    bool CustomColor_Open(DuiLib::CControlUI* button);
    void Controls_Forget();

    DuiLib::CPaintManagerUI* m_pm;
    std::shared_ptr<PrintElement_Base> m_element;
    DuiLib::CLabelUI* m_printWay_Label = nullptr;
    ComboUI_Custom* m_printWay_Control = nullptr;
    DuiLib::CLabelUI* m_colorGroup_Label = nullptr;
    ComboUI_Custom* m_colorGroup_Control = nullptr;
    // (key, display name) in the print way's order.
    std::vector<std::pair<std::wstring, std::wstring>> m_colorGroups;
    std::vector<CFraction> m_fractions;
    std::vector<std::pair<int, std::wstring>> m_fractionItems;
    DuiLib::CLabelUI* m_usedNozzle_fractionIndex_Label = nullptr;
    ComboUI_Custom* m_usedNozzle_fractionIndex_Control = nullptr;
    CheckBoxUI_Custom* m_xMirror_CheckBox = nullptr;
    CheckBoxUI_Custom* m_yMirror_CheckBox = nullptr;
    CheckBoxUI_Custom* m_nozzle_Efficiency_CheckBox = nullptr;
    GroupBoxUI_Custom* m_customColor_GroupBox = nullptr;
    GridLayoutUI* m_customColor_Grid = nullptr;
    std::vector<DuiLib::CButtonUI*> m_colorButtons;
    GridLayoutUI* m_mainGrid = nullptr;
    // Enabled only for an idle job, in the order made.
    std::vector<DuiLib::CControlUI*> m_statusControls;
};
