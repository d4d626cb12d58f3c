// The pop-up menu: items with enabled and tick flags, a sub-menu, the choice answered by the menu
// that holds the item, and the menu freeing itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuWnd_Custom.h"
#include "UiTestKit.h"

namespace
{
struct SMenuTest_Log
{
    std::vector<std::wstring> responded; // "<menu>:<id>"
    int destroyed = 0;
};

class MenuTest_Channels : public MenuWnd_Custom
{
public:
    MenuTest_Channels(SMenuInternalParam* internal, SMenuTest_Log& log) : MenuWnd_Custom(false, internal), m_log(log) {}
    ~MenuTest_Channels() override { ++m_log.destroyed; }
    bool MenuItemParam_prepare() override
    {
        for (int channel = 0; channel < 3; ++channel)
        {
            MenuItem_Custom::SInParam param = MenuItem_Custom::inParam_create();
            param.id = channel;
            param.text = L"Channel " + std::to_wstring(channel);
            param.enabled = channel != 2;
            if (!menuItemParam_add(param))
                return false;
        }
        return true;
    }
    bool MenuItem_Custom_RunAction_Respond(const MenuItem_Custom& item) override
    {
        if (!MenuWnd_Custom::MenuItem_Custom_RunAction_Respond(item))
            return false;
        m_log.responded.push_back(L"channels:" + std::to_wstring(item.inParam().id));
        return true;
    }

private:
    SMenuTest_Log& m_log;
};

class MenuTest_Heads : public MenuWnd_Custom
{
public:
    explicit MenuTest_Heads(SMenuTest_Log& log) : MenuWnd_Custom(true), m_log(log) {}
    ~MenuTest_Heads() override { ++m_log.destroyed; }
    bool MenuItemParam_prepare() override
    {
        const struct
        {
            int id;
            const wchar_t* text;
            bool enabled;
            bool ticked;
        } items[] = {{1, L"Print", true, false}, {2, L"Delete", false, false}, {3, L"Show corrections", true, true}, {4, L"Copy to", true, false}};
        for (const auto& item : items)
        {
            MenuItem_Custom::SInParam param = MenuItem_Custom::inParam_create();
            param.id = item.id;
            param.text = item.text;
            param.enabled = item.enabled;
            param.ticked = item.ticked;
            if (!menuItemParam_add(param))
                return false;
        }
        return true;
    }
    bool MenuItem_Custom_RunAction_Respond(const MenuItem_Custom& item) override
    {
        if (!MenuWnd_Custom::MenuItem_Custom_RunAction_Respond(item))
            return false;
        m_log.responded.push_back(L"heads:" + std::to_wstring(item.inParam().id));
        invoke_RunAction(item.inParam().id + 5, this, nullptr);
        return true;
    }
    MenuWnd_Custom* subMenu_apply(const MenuItem_Custom::SInParam& param) override
    {
        return param.id == 4 ? new MenuTest_Channels(menuInternalParam(), m_log) : nullptr;
    }

private:
    SMenuTest_Log& m_log;
};

// Opens the heads menu over the host and records the actions it raises.
MenuTest_Heads* menuTest_open(UiTestKit::HostWindow& host, SMenuTest_Log& log, std::vector<int>& actions)
{
    auto* menu = new MenuTest_Heads(log);
    menu->connect_RunAction([&actions](int action, WindowImplBase_Custom*, void*) {
        actions.push_back(action);
        return true;
    });
    EXPECT_TRUE(menu->CreateMenu(host.hwnd(), POINT{20, 30}));
    return menu;
}
} // namespace

TEST(QuillmoorMenu, ItemsCarryTheirFlagsAndTheirSubMenu)
{
    UiTestKit::HostWindow host;
    host.show();
    SMenuTest_Log log;
    std::vector<int> actions;
    MenuTest_Heads* menu = menuTest_open(host, log, actions);
    const std::vector<DuiLib::SPopupMenuItem>& shown = menu->popupItems_get();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].text, L"Print");
    EXPECT_TRUE(shown[0].enabled);
    EXPECT_FALSE(shown[0].checked);
    EXPECT_FALSE(shown[1].enabled);
    EXPECT_TRUE(shown[2].checkable);
    EXPECT_TRUE(shown[2].checked);
    ASSERT_EQ(shown[3].children.size(), 3u);
    EXPECT_EQ(shown[3].children[1].text, L"Channel 1");
    EXPECT_FALSE(shown[3].children[2].enabled);
    EXPECT_TRUE(shown[0].children.empty());

    // The operator tries the disabled item (nothing happens), then a channel of the sub-menu.
    std::vector<bool> chosen;
    UiTestKit::expectModal(UiTestKit::EModalKind::Menu, [&](UiTestKit::ModalContext& modal) {
        EXPECT_EQ(modal.record().items, (std::vector<std::wstring>{L"Print", L"Delete", L"Show corrections", L"Copy to"}));
        chosen.push_back(modal.chooseMenuItem(L"Delete"));
        chosen.push_back(modal.chooseMenuItem(L"Channel 1"));
    });
    menu->ShowWindow(true, true);
    // No item can be added to an open menu.
    EXPECT_FALSE(menu->menuItemParam_add(MenuItem_Custom::inParam_create()));
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return log.destroyed == 2; }));
    EXPECT_EQ(chosen, (std::vector<bool>{false, true}));
    // The channel is answered by the sub-menu that holds it; the heads menu only closes (action 1).
    EXPECT_EQ(log.responded, std::vector<std::wstring>{L"channels:1"});
    EXPECT_EQ(actions, std::vector<int>{1});
}

TEST(QuillmoorMenu, AChosenItemIsAnsweredOnceAndADismissedMenuAnswersNothing)
{
    UiTestKit::HostWindow host;
    host.show();
    SMenuTest_Log log;
    std::vector<int> actions;
    MenuTest_Heads* menu = menuTest_open(host, log, actions);
    UiTestKit::expectModal(UiTestKit::EModalKind::Menu, [](UiTestKit::ModalContext& modal) { EXPECT_TRUE(modal.chooseMenuItem(L"Show corrections")); });
    menu->ShowWindow(true, true);
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return log.destroyed == 2; }));
    EXPECT_EQ(log.responded, std::vector<std::wstring>{L"heads:3"});
    EXPECT_EQ(actions, (std::vector<int>{8, 1}));

    log = SMenuTest_Log{};
    actions.clear();
    menu = menuTest_open(host, log, actions);
    UiTestKit::expectModal(UiTestKit::EModalKind::Menu, UiTestKit::closeWith(0));
    menu->ShowWindow(true, true);
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return log.destroyed == 2; }));
    EXPECT_TRUE(log.responded.empty());
    EXPECT_EQ(actions, std::vector<int>{1});
}

// The window closes while its menu is open: the menu and its sub-menu are freed once, answering
// nothing (the sanitizer build reports a menu that is never freed).
TEST(QuillmoorMenu, AMenuOpenWhenItsWindowClosesIsFreedOnce)
{
    UiTestKit::HostWindow host;
    host.show();
    SMenuTest_Log log;
    std::vector<int> actions;
    MenuTest_Heads* menu = menuTest_open(host, log, actions);
    // The operator leaves the menu open.
    UiTestKit::expectModal(UiTestKit::EModalKind::Menu, [](UiTestKit::ModalContext&) {});
    menu->ShowWindow(true, true);
    ASSERT_TRUE(UiTestKit::waitUntil([] { return UiTestKit::modalsPending() == 0; }));
    EXPECT_EQ(log.destroyed, 0);
    host.close();
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return log.destroyed == 2; }));
    UiTestKit::advance(100);
    EXPECT_EQ(log.destroyed, 2);
    EXPECT_TRUE(log.responded.empty());
    EXPECT_EQ(actions, std::vector<int>{1});
}

// A menu without items opens no popup, which would take the next click unseen: it ends as a
// dismissed menu does, once the call that showed it has returned.
TEST(QuillmoorMenu, AMenuWithoutItemsOpensNoPopupAndEndsAsDismissed)
{
    UiTestKit::HostWindow host;
    host.show();
    bool freed = false;
    struct SEmpty : MenuWnd_Custom
    {
        explicit SEmpty(bool& freed) : MenuWnd_Custom(true), m_freed(freed) {}
        ~SEmpty() override { m_freed = true; }
        bool& m_freed;
    };
    auto* menu = new SEmpty(freed);
    std::vector<int> actions;
    menu->connect_RunAction([&actions](int action, WindowImplBase_Custom*, void*) {
        actions.push_back(action);
        return true;
    });
    ASSERT_TRUE(menu->CreateMenu(host.hwnd(), POINT{20, 30}));
    EXPECT_TRUE(menu->popupItems_get().empty());
    const size_t seen = UiTestKit::modalsSeen().size();
    menu->ShowWindow(true, true);
    EXPECT_FALSE(freed);
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return freed; }));
    EXPECT_EQ(actions, std::vector<int>{1});
    // The kit would have met a popup while it waited.
    EXPECT_EQ(UiTestKit::modalsSeen().size(), seen);
}

TEST(QuillmoorMenu, TheBaseRefusesADisabledItemAndAMenuWithoutWindow)
{
    SMenuTest_Log log;
    {
        MenuTest_Channels menu(nullptr, log);
        MenuItem_Custom::SInParam param = MenuItem_Custom::inParam_create();
        EXPECT_EQ(param.id, 0);
        EXPECT_TRUE(param.enabled);
        EXPECT_FALSE(param.ticked);
        EXPECT_TRUE(menu.MenuWnd_Custom::MenuItem_Custom_RunAction_Respond(MenuItem_Custom(param)));
        param.enabled = false;
        EXPECT_FALSE(menu.MenuWnd_Custom::MenuItem_Custom_RunAction_Respond(MenuItem_Custom(param)));
        EXPECT_FALSE(menu.CreateMenu(nullptr, POINT{0, 0}));
        EXPECT_TRUE(menu.popupItems_get().empty());
    }
    EXPECT_EQ(log.destroyed, 1);
}
