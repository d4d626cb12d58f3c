#pragma once
// A pop-up menu: the page's subclass adds its items in MenuItemParam_prepare and answers a chosen one
// in MenuItem_Custom_RunAction_Respond; an item may open a sub-menu (subMenu_apply). The menu frees
// itself once it closed, chosen or dismissed, after firing action 1 (WindowImplBase_Custom); its
// sub-menus go with it.
#include <memory>
#include <vector>

#include "MenuItem_Custom.h"
#include "UIServices.h"
#include "WindowImplBase_Custom.h"

class MenuWnd_Custom : public WindowImplBase_Custom
{
public:
    // The state a menu shares with its sub-menus.
    struct SMenuInternalParam;

    // selfDelete true for a menu a page opens (it frees itself); false with the parent's
    // menuInternalParam() for a sub-menu (its parent menu owns it).
    explicit MenuWnd_Custom(bool selfDelete, SMenuInternalParam* menuInternalParam = nullptr);
    ~MenuWnd_Custom() override;

    LPCTSTR GetWindowClassName() const override;

    // Builds the items (MenuItemParam_prepare, sub-menus through subMenu_apply) for a menu at point, in
    // the client coordinates of window; ShowWindow then opens it. False (logged) without a window.
    bool CreateMenu(HWND window, POINT point);
    // Opens the menu (show true) or dismisses it (false); returns at once. A menu without items opens
    // no popup and ends as a dismissed one, once the call has returned.
    void ShowWindow(bool bShow = true, bool bTakeFocus = true);

    // Adds an item while the menu is being built; false (logged) once it has been opened.
    bool menuItemParam_add(const MenuItem_Custom::SInParam& param);

    // Adds this menu's items; the base adds none.
    virtual bool MenuItemParam_prepare();
    // An item was chosen: the base accepts an enabled item of this menu (true) and refuses a
    // disabled one (false). Subclasses call it first.
    virtual bool MenuItem_Custom_RunAction_Respond(const MenuItem_Custom& item);
    // The sub-menu an item opens, or null (the base: none). The menu owns what it returns.
    virtual MenuWnd_Custom* subMenu_apply(const MenuItem_Custom::SInParam& param);

    // What the menu shows once created (for the tests): its items with their sub-menus.
    const std::vector<DuiLib::SPopupMenuItem>& popupItems_get() const { return m_popupItems; }

protected:
    SMenuInternalParam* menuInternalParam() const { return m_internal; }

private:
    bool menuWnd_build(int depth);
    bool menuWnd_chosen(int token);
    void menuWnd_finish();

    SMenuInternalParam* m_internal;
    std::unique_ptr<SMenuInternalParam> m_ownInternal;
    std::vector<MenuItem_Custom::SInParam> m_items;
    std::vector<std::unique_ptr<MenuWnd_Custom>> m_subMenus;
    std::vector<MenuWnd_Custom*> m_subMenuOfItem;
    std::vector<DuiLib::SPopupMenuItem> m_popupItems;
    HWND m_window = nullptr;
    POINT m_point{};
    bool m_built = false;
    bool m_shown = false;
};
