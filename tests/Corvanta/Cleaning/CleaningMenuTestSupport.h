#pragma once
// What the cleaning menu tests share: the cleaning lists (type 2: "A" with one 500 ms wait and a
// list without a name that switches output "M1_C" on; type 1: "X" with one wait), the menu opened as
// the toolbar opens it below its clean button, and a menu that counts its end and the ids chosen.
#include <gtest/gtest.h>

#include <vector>

#include "ButtonUI_Custom.h"
#include "CSerialize_PWCConfigTool.h"
#include "CleanMenu_Control.h"
#include "GC_Helper.h"
#include "PWCParam_Steps.h"
#include "UiTestKit.h"

namespace CleaningMenuTest
{
inline CPWCConfigCleanData lists_Of(EPwcCleanType type, std::vector<CPWCConfigCleanData_Sub> programmes)
{
    CPWCConfigCleanData data;
    data.m_cleanType = type;
    data.m_programmes = std::move(programmes);
    return data;
}

inline CPWCConfigCleanData_Sub programme_Of(const wchar_t* name, const PWCParam_Base& step)
{
    CPWCConfigCleanData_Sub sub;
    sub.NameKey_Set(name);
    sub.Step_Add(step);
    return sub;
}

inline CPWCConfigCleanData typeTwo_Lists()
{
    CPWCParam_Wait wait;
    wait.duration_ms(500);
    PWCParam_DeviceDrive_Open open;
    open.m_displayNames = {"M1_C"};
    return lists_Of(EPwcCleanType::Operator_2, {programme_Of(L"A", wait), programme_Of(L"", open)});
}

inline CPWCConfigCleanData typeOne_Lists()
{
    return lists_Of(EPwcCleanType::Operator_1, {programme_Of(L"X", CPWCParam_Wait())});
}

inline void lists_Store(const std::vector<CPWCConfigCleanData>& lists)
{
    ASSERT_TRUE(GC_Helper::PWCConfigTool().CleanData_list_Set(lists, true));
}

// The menu with a count of its ends and of the items answered.
class CountedMenu : public CleanMenu_Control
{
public:
    CountedMenu(int& ended, std::vector<int>& chosen) : CleanMenu_Control(true), m_ended(ended), m_chosen(chosen) {}
    ~CountedMenu() override { ++m_ended; }
    bool MenuItem_Custom_RunAction_Respond(const MenuItem_Custom& item) override
    {
        m_chosen.push_back(item.inParam().id);
        return CleanMenu_Control::MenuItem_Custom_RunAction_Respond(item);
    }

private:
    int& m_ended;
    std::vector<int>& m_chosen;
};

// A host with a clean button; the menu created at the button's (left, bottom), as the toolbar does,
// not yet shown.
class ToolbarHost
{
public:
    ToolbarHost() : m_host(800, 400)
    {
        m_button = ButtonUI_Custom::create_instance(m_host.pmp(), L"Clean");
        m_host.add(m_button);
        m_host.show();
    }
    CountedMenu* menu_Create()
    {
        auto* menu = new CountedMenu(m_ended, m_chosen);
        const RECT position = m_button->GetPos();
        EXPECT_TRUE(menu->CreateMenu(m_host.hwnd(), POINT{position.left, position.bottom}));
        return menu;
    }
    // Shows the menu with the answer scripted (none: no popup is expected) and waits for its end.
    bool menu_Run(CountedMenu* menu, UiTestKit::ModalAnswer answer)
    {
        const int ended = m_ended;
        if (answer)
            UiTestKit::expectModal(UiTestKit::EModalKind::Menu, std::move(answer));
        menu->ShowWindow(true, true);
        return UiTestKit::waitUntil([&] { return m_ended == ended + 1; }, 60000);
    }
    int ended() const { return m_ended; }
    const std::vector<int>& chosen() const { return m_chosen; }
    UiTestKit::HostWindow& host() { return m_host; }

private:
    UiTestKit::HostWindow m_host;
    ButtonUI_Custom* m_button = nullptr;
    int m_ended = 0;
    std::vector<int> m_chosen;
};
} // namespace CleaningMenuTest
