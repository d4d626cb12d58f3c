#pragma once
// The horizontal calibration page: the settings bar, the sub-type chooser and one sub-page at a time
// (unit, head, bidirectional or verify), created anew on every sub-type change and wired to the bar.
// The chosen sub-type is stored, so that it always names the page shown.
#include <vector>

#include "ICustomNotifier.h"
#include "Info_Cali_Horizon.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class CaliSettingBarLink;
class Cali_Horizon_Setting_Control;
class Cali_Horizon_Unidir_Control;
class ComboUI_Custom;
class GridLayoutUI;

class Cali_Horizon_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // A null list offers 3 and 4 (with two or more heads), then 1, 2 and 6; a given list is copied.
    Cali_Horizon_Control(DuiLib::CPaintManagerUI* pm, const std::vector<int>* subTypes);
    ~Cali_Horizon_Control() override;

    // "itemselect" of the sub-type combo stores the sub-type and shows its page; the rest is ignored.
    void Notify(DuiLib::TNotifyUI& msg) override;
    // Action 1 of a unit page: the host takes over the page's new size; always true.
    bool Cali_Horizon_Unidir_Control_RunAction(int action, Cali_Horizon_Unidir_Control* sender);

    // The sub-type of the page shown: the only listed one, else the combo's, 0 without a selection.
    int SubType_Current() const;
    const std::vector<int>& subTypes() const { return m_subTypes; }
    Cali_Horizon_Setting_Control* settingBar() const { return m_settingBar; }
    ComboUI_Custom* subTypeCombo() const { return m_combo_subType; }
    DuiLib::CControlUI* subControl() const { return m_subControl; }
    DuiLib::CContainerUI* subControlHost() const { return m_subControlHost; }
    GridLayoutUI* rootGrid() const { return m_grid_root; }

    bool Initialize_Control();
    bool Initialize_Layout();
    bool Update_UI_2_ConfigFile();
    bool On_UIData_Changed();
    bool SubControl_Reload();
    bool SubControl_Layout_Clear();
    bool SubControl_Create();
    bool SubControl_Layout_Update();

private:
    void SubControl_Resize();
    // Connects the bar's signal to the new sub-page's reload; the sub-page keeps the connection.
    template <class TPage> void SettingBar_Connect(TPage* page);

    DuiLib::CPaintManagerUI* m_pm;
    std::vector<int> m_subTypes;
    Cali_Horizon_Setting_Control* m_settingBar = nullptr;
    DuiLib::CLabelUI* m_label_subType = nullptr;
    ComboUI_Custom* m_combo_subType = nullptr;
    GridLayoutUI* m_grid_chooser = nullptr;
    DuiLib::CControlUI* m_separator = nullptr;
    DuiLib::CControlUI* m_subControl = nullptr;
    CaliSettingBarLink* m_subControl_link = nullptr;
    DuiLib::CContainerUI* m_subControlHost = nullptr;
    GridLayoutUI* m_grid_root = nullptr;
    Info_Cali_Horizon::SDisplayData m_displayData;
};
