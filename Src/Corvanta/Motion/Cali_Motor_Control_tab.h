#pragma once
// The calibration page's motor item: a bar with one option per fitted motor (X and Y always; Y2, Z,
// tray and wiper when fitted) above the container of the chosen motor. Every switch destroys the
// container shown and builds the new one, so its pages show the settings as they are then; the tab
// always opens on X.
#include <utility>
#include <vector>

#include "ICustomNotifier.h"
#include "UIContainer.h"

namespace DuiLib
{
class COptionUI;
} // namespace DuiLib
class GridLayoutUI;

class Cali_Motor_Control_tab : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    enum EItemType : int
    {
        Item_None = 0,
        Item_X = 1,
        Item_Y = 2,
        Item_Y2 = 3,
        Item_Z = 4,
        Item_Tray = 5,
        Item_Wiper = 6,
    };

    // The owner calls Initialize next.
    explicit Cali_Motor_Control_tab(DuiLib::CPaintManagerUI* pm);
    ~Cali_Motor_Control_tab() override;

    // The bar, X shown, the layout, the notifier; false ("failure", no notifier) when a step fails.
    bool Initialize();
    // Selects the item's option with "selectchanged"; false ("failure") for an item not in the bar.
    bool Select_Item(EItemType item);
    // Shows the item of the sender's option; a sender that is none of them is ignored (true). False
    // ("failure") when the switch fails.
    bool Notify_SelectChanged(DuiLib::CControlUI* sender);
    // "selectchanged" -> Notify_SelectChanged; "windowinit" -> X.
    void Notify(DuiLib::TNotifyUI& msg) override;
    // The tab's grid over the whole tab: a vertical layout gives a grid only its preferred size, and
    // the content area is to take what the bar leaves.
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;

    EItemType currentItem() const { return static_cast<EItemType>(m_curItem); }
    const std::vector<std::pair<int, DuiLib::COptionUI*>>& items() const { return m_items; }
    DuiLib::CContainerUI* contentArea() const { return m_content; }
    // The container shown (null before the first one).
    DuiLib::CContainerUI* container() const { return m_containers.empty() ? nullptr : m_containers.front(); }

private:
    bool Initialize_Control();
    bool Initialize_Layout();
    bool Initialize_Layout_top();
    bool Item_Show(int item);
    // The item's container, set up; null for an item without one.
    DuiLib::CContainerUI* Container_create(int item);

    DuiLib::CPaintManagerUI* m_pm;
    int m_curItem = Item_None;
    std::vector<std::pair<int, DuiLib::COptionUI*>> m_items;
    GridLayoutUI* m_bar = nullptr;
    DuiLib::CContainerUI* m_content = nullptr;
    GridLayoutUI* m_grid = nullptr;
    std::vector<DuiLib::CContainerUI*> m_containers;
};
