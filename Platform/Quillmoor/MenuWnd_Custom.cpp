#include "MenuWnd_Custom.h"

#include <exception>
#include <functional>
#include <utility>

#include "CCustomBoostLog.h"
#include "UIServices.h"

namespace
{
// Sub-menus deeper than this are not built (a subMenu_apply that always answers would never end).
constexpr int MenuWnd_Custom_DepthMax = 8;
} // namespace

struct MenuWnd_Custom::SMenuInternalParam
{
    // Every item of the menu and its sub-menus, by the id the pop-up reports.
    std::vector<std::pair<MenuWnd_Custom*, size_t>> items;
    // Lives as long as the top menu: a choice reported after it was freed is dropped.
    std::shared_ptr<const int> alive = std::make_shared<const int>(0);
};

MenuWnd_Custom::MenuWnd_Custom(bool selfDelete, SMenuInternalParam* menuInternalParam)
    : WindowImplBase_Custom(selfDelete), m_internal(menuInternalParam)
{
    if (!m_internal)
    {
        m_ownInternal = std::make_unique<SMenuInternalParam>();
        m_internal = m_ownInternal.get();
    }
}

MenuWnd_Custom::~MenuWnd_Custom() = default;

LPCTSTR MenuWnd_Custom::GetWindowClassName() const
{
    return L"MenuWnd_Custom";
}

bool MenuWnd_Custom::menuItemParam_add(const MenuItem_Custom::SInParam& param)
{
    if (m_shown)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: the menu is open already; no item can be added";
        return false;
    }
    m_items.push_back(param);
    return true;
}

bool MenuWnd_Custom::MenuItemParam_prepare()
{
    return true;
}

bool MenuWnd_Custom::MenuItem_Custom_RunAction_Respond(const MenuItem_Custom& item)
{
    if (!item.inParam().enabled)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: the item " << item.inParam().id << " is disabled";
        return false;
    }
    return true;
}

MenuWnd_Custom* MenuWnd_Custom::subMenu_apply(const MenuItem_Custom::SInParam&)
{
    return nullptr;
}

bool MenuWnd_Custom::menuWnd_build(int depth)
{
    KLOG_SCOPE();
    m_items.clear();
    m_subMenus.clear();
    m_subMenuOfItem.clear();
    bool result = MenuItemParam_prepare();
    if (!result)
        KLOG(Error) << "failure: prepare the items; the menu shows those added";
    for (const MenuItem_Custom::SInParam& param : m_items)
    {
        MenuWnd_Custom* subMenu = depth < MenuWnd_Custom_DepthMax ? subMenu_apply(param) : nullptr;
        if (subMenu)
        {
            m_subMenus.emplace_back(subMenu);
            if (!subMenu->menuWnd_build(depth + 1))
                result = false;
        }
        m_subMenuOfItem.push_back(subMenu);
    }
    m_built = true;
    return result;
}

namespace
{
std::vector<DuiLib::SPopupMenuItem> menuWnd_Custom_popupItems(const std::vector<MenuItem_Custom::SInParam>& items,
                                                             const std::vector<MenuWnd_Custom*>& subMenus,
                                                             std::vector<std::pair<MenuWnd_Custom*, size_t>>& ids, MenuWnd_Custom* owner,
                                                             const auto& childrenOf)
{
    std::vector<DuiLib::SPopupMenuItem> out;
    for (size_t index = 0; index < items.size(); ++index)
    {
        DuiLib::SPopupMenuItem item;
        item.id = static_cast<int>(ids.size());
        ids.emplace_back(owner, index);
        item.text = items[index].text;
        item.enabled = items[index].enabled;
        item.checkable = items[index].ticked;
        item.checked = items[index].ticked;
        if (subMenus[index])
            item.children = childrenOf(subMenus[index]);
        out.push_back(std::move(item));
    }
    return out;
}
} // namespace

bool MenuWnd_Custom::CreateMenu(HWND window, POINT point)
{
    KLOG_SCOPE();
    if (!window)
    {
        KLOG(Error) << "failure: no window to open the menu over";
        return false;
    }
    if (m_shown)
    {
        KLOG(Error) << "failure: the menu is open already";
        return false;
    }
    m_window = window;
    m_point = point;
    menuWnd_build(0);
    m_internal->items.clear();
    std::function<std::vector<DuiLib::SPopupMenuItem>(MenuWnd_Custom*)> childrenOf = [&](MenuWnd_Custom* menu) {
        return menuWnd_Custom_popupItems(menu->m_items, menu->m_subMenuOfItem, m_internal->items, menu, childrenOf);
    };
    m_popupItems = childrenOf(this);
    return true;
}

void MenuWnd_Custom::ShowWindow(bool bShow, bool)
{
    KLOG_SCOPE();
    if (!bShow || m_shown)
        return;
    if (!m_built)
    {
        KLOG(Error) << "failure: the menu was not created (CreateMenu)";
        return;
    }
    m_shown = true;
    std::function<void(MenuWnd_Custom*)> markShown = [&](MenuWnd_Custom* menu) {
        menu->m_shown = true;
        for (const auto& subMenu : menu->m_subMenus)
            markShown(subMenu.get());
    };
    markShown(this);
    const std::weak_ptr<const int> alive = m_internal->alive;
    if (m_popupItems.empty())
    {
        // Nothing to choose: no popup, which would take the next click unseen; the menu ends as a
        // dismissed one does, after the caller's call has returned.
        KLOG(Info) << "a menu without items is not opened";
        if (!DuiLib::UiThread_Post([this, alive] {
                if (alive.lock())
                    menuWnd_finish();
            }))
            menuWnd_finish();
        return;
    }
    const bool shown = DuiLib::PopupMenu_Show(m_window, m_point, m_popupItems, [this, alive](int chosenId) {
        if (!alive.lock())
            return;
        menuWnd_chosen(chosenId);
        menuWnd_finish();
    });
    if (!shown)
    {
        KLOG(Error) << "failure: the menu cannot open over its window";
        menuWnd_finish();
    }
}

bool MenuWnd_Custom::menuWnd_chosen(int token)
{
    if (token < 0 || static_cast<size_t>(token) >= m_internal->items.size())
        return false;
    const auto [menu, index] = m_internal->items[static_cast<size_t>(token)];
    const MenuItem_Custom item(menu->m_items[index]);
    KLOG_SCOPE();
    try
    {
        if (!menu->MenuItem_Custom_RunAction_Respond(item))
        {
            KLOG(Error) << "failure: the menu refused the item " << item.inParam().id;
            return false;
        }
    }
    catch (const std::exception& error)
    {
        KLOG(Error) << "failure: answering the item " << item.inParam().id << " threw: " << error.what();
        return false;
    }
    return true;
}

void MenuWnd_Custom::menuWnd_finish()
{
    invoke_RunAction(Action_FinalMessage, this, nullptr);
    if (m_selfDelete)
        delete this;
}
