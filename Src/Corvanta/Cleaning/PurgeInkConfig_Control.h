#pragma once
// The purge configuration section: one label and one drive-output selector per purge unit, the units
// in stored order, side by side in pairs. Picking a drive stores the whole purge list at once (the
// units shown, in page order) and shows the stored drives again; a refused store is logged and the
// selectors keep the operator's choice.
#include <string>
#include <vector>

#include "ICustomNotifier.h"
#include "Info_PurgeInkConfig.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class ComboUI_Custom;
class GridLayoutUI;
class GroupBoxUI_Custom;

class PurgeInkConfig_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // How the host shows the section; the defaults are those of the general output page.
    struct SInParam
    {
        // (label, selector) pairs side by side; below 2 counts as 1.
        int pairsPerRow = 2;
        // A title line above the pairs.
        bool titleShown = false;
        // The pairs framed in a group box carrying the title.
        bool groupBoxShown = true;
    };
    // One purge unit: its name as shown, its label and its drive selector (each item's user data is
    // its drive name).
    struct SPurgeItem
    {
        std::wstring name;
        DuiLib::CLabelUI* label = nullptr;
        ComboUI_Custom* driveCombo = nullptr;
    };

    PurgeInkConfig_Control(DuiLib::CPaintManagerUI* pm, const SInParam& inParam);
    ~PurgeInkConfig_Control() override;

    // An "itemselect" goes to On_UIData_Changed; everything else is ignored.
    void Notify(DuiLib::TNotifyUI& msg) override;

    // A unit's selector changed: stores, then shows the stored drives; a refused store is logged.
    // True; another sender changes nothing.
    bool On_UIData_Changed(DuiLib::CControlUI* sender);
    // Stores (unit name, selected drive) of every unit in page order; false ("failure") when refused.
    bool Update_UI_2_ConfigFile();
    // Selects in each unit's selector the drive of the first stored pair of its name; a unit without
    // a pair, or whose drive is not offered, keeps its selection.
    bool Update_ConfigFile_2_UI();

    const SInParam& InParam_Get() const { return m_inParam; }
    const std::vector<SPurgeItem>& Items_Get() const { return m_items; }
    DuiLib::CLabelUI* Title_Get() const { return m_title; }
    GroupBoxUI_Custom* GroupBox_Get() const { return m_groupBox; }
    GridLayoutUI* PairGrid_Get() const { return m_pairGrid; }

private:
    bool Initialize();

    DuiLib::CPaintManagerUI* m_pm;
    SInParam m_inParam;
    Info_PurgeInkConfig::SDisplayData m_displayData;
    DuiLib::CLabelUI* m_title = nullptr;
    GroupBoxUI_Custom* m_groupBox = nullptr;
    GridLayoutUI* m_outerGrid = nullptr;
    GridLayoutUI* m_pairGrid = nullptr;
    std::vector<SPurgeItem> m_items;
};
