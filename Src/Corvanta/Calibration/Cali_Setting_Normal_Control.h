#pragma once
// The choices the calibration patterns share, each a drop-down stored the moment an entry is picked:
// the used-nozzle fraction (only where the data-processing options list fractions), the dot size,
// the step pattern's colour, the horizontal patterns' colour and head, and the bidirectional
// pattern's colour. No buttons, nothing printed.
#include <string>
#include <utility>
#include <vector>

#include "CFraction.h"
#include "ICustomNotifier.h"
#include "Info_Cali_Setting_Normal.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class ComboUI_Custom;
class GridLayoutUI;

class Cali_Setting_Normal_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // Builds the whole page and registers it; a page whose set-up failed shows what it made.
    explicit Cali_Setting_Normal_Control(DuiLib::CPaintManagerUI* pm);
    ~Cali_Setting_Normal_Control() override;

    void Notify(DuiLib::TNotifyUI& msg) override;

    // Selects the fraction's position; an empty fraction list does nothing. False ("failure") for a
    // fraction the list does not hold.
    bool usedNozzleCount_Fraction_set(const CFraction& fraction);
    // The fraction at the selected position; false ("failure") when nothing valid is selected.
    bool usedNozzleCount_Fraction_get(CFraction& fraction);
    // The fraction row shown exactly when the pattern layout's colour group enables fractions; the
    // page then fits its grid again. False ("failure") without that colour group.
    bool updateUI_usedNozzle_fractionIndex();
    // The heads of the colour the horizontal drop-down shows, the stored head selected. False
    // ("failure", the list as it was) when a head cannot be read or named.
    bool reload_horizon_headIndex();
    // The step, dot-size and horizontal choices into the store; a row without a drop-down passes its
    // stored value.
    bool Update_UI_2_ConfigFile();

    // Colours the step pattern may print with: not discarded, every unit placed in the data map.
    static bool Init_StepColor(std::vector<std::pair<int, std::wstring>>& list);
    // Colours the bidirectional pattern may print with: not discarded, at least one unit placed.
    static bool Init_BidirColor(std::vector<std::pair<int, std::wstring>>& list);

    DuiLib::CLabelUI* titleLabel() const { return m_title; }
    DuiLib::CLabelUI* usedNozzleLabel() const { return m_usedNozzle_Label; }
    ComboUI_Custom* usedNozzleCombo() const { return m_usedNozzle_Control; }
    ComboUI_Custom* dotSizeCombo() const { return m_dotSize_Control; }
    ComboUI_Custom* stepColorCombo() const { return m_stepColor_Control; }
    ComboUI_Custom* horizonColorCombo() const { return m_horizonColor_Control; }
    ComboUI_Custom* horizonHeadCombo() const { return m_horizonHead_Control; }
    ComboUI_Custom* bidirColorCombo() const { return m_bidirColor_Control; }
    GridLayoutUI* grid() const { return m_grid; }

private:
    bool Initialize_Control();
    bool Initialize_Control_usedNozzle();
    bool Initialize_Control_stepColor();
    bool Initialize_Control_bidirColor();
    bool Initialize_Layout();
    bool m_usedNozzle_fractionIndex_Control_valueChanged();
    bool m_bidirColor_Control_ItemSelect();

    DuiLib::CPaintManagerUI* m_pm;
    DuiLib::CLabelUI* m_title = nullptr;
    std::vector<CFraction> m_fractions;
    std::vector<std::pair<int, std::wstring>> m_fractionEntries;
    DuiLib::CLabelUI* m_usedNozzle_Label = nullptr;
    ComboUI_Custom* m_usedNozzle_Control = nullptr;
    DuiLib::CLabelUI* m_dotSize_Label = nullptr;
    ComboUI_Custom* m_dotSize_Control = nullptr;
    DuiLib::CLabelUI* m_stepColor_Label = nullptr;
    ComboUI_Custom* m_stepColor_Control = nullptr;
    DuiLib::CLabelUI* m_horizonColor_Label = nullptr;
    ComboUI_Custom* m_horizonColor_Control = nullptr;
    DuiLib::CLabelUI* m_horizonHead_Label = nullptr;
    ComboUI_Custom* m_horizonHead_Control = nullptr;
    DuiLib::CLabelUI* m_bidirColor_Label = nullptr;
    ComboUI_Custom* m_bidirColor_Control = nullptr;
    GridLayoutUI* m_grid = nullptr;
    Info_Cali_Setting_Normal::SDisplayData m_display;
};
