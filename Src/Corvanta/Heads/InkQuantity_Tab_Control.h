#pragma once
// The tabs of the ink estimate dialog: the estimate page, and the dot-size settings page for users
// whose access level opens function 41. Each choice of a tab builds its page anew (the other one is
// destroyed), so a settings change reaches the next estimate page; a run of the estimator goes on
// when its page goes.
#include <string>
#include <utility>
#include <vector>

#include "ICustomNotifier.h"
#include "UIContainer.h"

namespace DuiLib
{
class COptionUI;
} // namespace DuiLib
class GridLayoutUI;

class InkQuantity_Tab_Control : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    enum EItemType : int
    {
        Item_Calculate = 1,
        Item_Config = 2,
    };

    explicit InkQuantity_Tab_Control(DuiLib::CPaintManagerUI* pm);
    ~InkQuantity_Tab_Control() override;

    // Set by the owner before Initialize; handed on to the estimate page.
    void InParam_Set(const std::wstring& ripFilePath, int copies);

    // Tabs, the estimate page shown, layout, notifier; false ("failure") when a step fails.
    bool Initialize();
    bool Initialize_Control();
    bool Initialize_Layout_top();
    bool Initialize_Layout();
    // Selects the tab of the kind with notification; false ("failure") when there is none.
    bool Select_Item(EItemType kind);
    // A tab's selection shows its page; other senders are ignored.
    bool Notify_SelectChanged(DuiLib::CControlUI* sender);
    // "selectchanged" -> Notify_SelectChanged, "windowinit" -> the estimate tab.
    void Notify(DuiLib::TNotifyUI& msg) override;

    const std::vector<std::pair<int, DuiLib::COptionUI*>>& Items_Get() const { return m_items; }
    int CurItem_Get() const { return m_curItem; }
    // The page shown now (null before the first one).
    DuiLib::CContainerUI* Page_Get() const { return m_pages.empty() ? nullptr : m_pages.front(); }
    DuiLib::CContainerUI* Content_Get() const { return m_content; }

private:
    bool Item_Show(int kind);
    DuiLib::CContainerUI* Page_create(int kind);

    DuiLib::CPaintManagerUI* m_pm;
    std::wstring m_ripFilePath;
    int m_copies = 1;
    int m_curItem = 0;
    std::vector<std::pair<int, DuiLib::COptionUI*>> m_items;
    GridLayoutUI* m_bar = nullptr;
    DuiLib::CContainerUI* m_content = nullptr;
    GridLayoutUI* m_grid = nullptr;
    std::vector<DuiLib::CContainerUI*> m_pages;
};
