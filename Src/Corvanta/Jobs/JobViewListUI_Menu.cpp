/*
 * Builds the seven entries of the file list's context menu and turns a chosen entry into an action
 * number. Preparation numbers the entries by their place in a text array, and the response adds a
 * fixed offset, so the array order, the type range and the action constants must stay in step.
 */
#include "JobViewListUI_Menu.h"

#include <sstream>
#include <string>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"

namespace
{
// The item types, in menu order; a chosen type t raises action t + 5.
constexpr int JobViewListMenu_TypeFirst = 1;
// Has to match the number of texts prepared below; a choice above it would raise nothing.
constexpr int JobViewListMenu_TypeLast = 7;
// For example, the fourth entry has type 4 and raises 4 + 5 = 9, which is Action_Delete.
constexpr int JobViewListMenu_ActionOffset = 5;

// "<365 337>(<id>)": regenerate the preview of all (16) or of the selected file (88).
std::wstring JobViewListMenu_RegenerateText(int which)
{
    const CSerialize_LocalString& texts = CC_LocalString();
    std::wostringstream text;
    text << texts.StringConnect({365, 337}) << L"(" << texts.StringResource(which) << L")";
    return text.str();
}
} // namespace

JobViewListUI_Menu::JobViewListUI_Menu() : MenuWnd_Custom(true) {}

JobViewListUI_Menu::~JobViewListUI_Menu() = default;

bool JobViewListUI_Menu::MenuItemParam_prepare()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    const std::wstring items[] = {
        texts.StringConnect({365, 160}),      JobViewListMenu_RegenerateText(16), JobViewListMenu_RegenerateText(88),
        texts.StringConnect({104, 88, 160}), texts.StringConnect({339}),         texts.StringConnect({9}),
        texts.StringConnect({300, 113}),
    };
    // A text inserted in the middle would shift every later entry to another action.
    int type = JobViewListMenu_TypeFirst;
    for (const std::wstring& text : items)
    {
        MenuItem_Custom::SInParam param = MenuItem_Custom::inParam_create();
        param.id = type;
        param.text = text;
        if (!menuItemParam_add(param))
        {
            KLOG(Error) << "failure: the menu refuses item " << type;
            return false;
        }
        ++type;
    }
    return true;
}

bool JobViewListUI_Menu::MenuItem_Custom_RunAction_Respond(const MenuItem_Custom& item)
{
    KLOG_SCOPE();
    // The base answers first; when it refuses, no action is raised.
    if (!MenuWnd_Custom::MenuItem_Custom_RunAction_Respond(item))
    {
        KLOG(Error) << "failure: the menu base refuses item " << item.inParam().id;
        return false;
    }
    const int type = item.inParam().id;
    if (type >= JobViewListMenu_TypeFirst && type <= JobViewListMenu_TypeLast)
        invoke_RunAction(type + JobViewListMenu_ActionOffset, this, nullptr);
    return true;
}
