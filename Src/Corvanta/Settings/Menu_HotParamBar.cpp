/*
 * Builds the one-item tick menu and passes the choice of that item on through the run-action
 * signal. MenuItemParam_prepare takes the tick from the basic configuration, and
 * MenuItem_Custom_RunAction_Respond raises the action with a null parameter, so a listener has to
 * work out the new state itself.
 */
#include "Menu_HotParamBar.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_BasicConfig.h"
#include "GC_Helper.h"

Menu_HotParamBar::Menu_HotParamBar() : MenuWnd_Custom(true)
{
}

Menu_HotParamBar::~Menu_HotParamBar() = default;

bool Menu_HotParamBar::MenuItemParam_prepare()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    MenuItem_Custom::SInParam param = MenuItem_Custom::inParam_create();
    param.id = Item_Corrections;
    param.text = texts.StringConnect({12, 51, 206}) + L"(" + texts.StringResource(350) + L")";
    param.enabled = true;
    // The state at the moment the menu is built.
    param.ticked = GC_Helper::BasicConfig().BasicCommonParam().CorrectionControls_Show;
    if (!menuItemParam_add(param))
    {
        KLOG(Error) << "failure: the menu refuses its item";
        return false;
    }
    return true;
}

bool Menu_HotParamBar::MenuItem_Custom_RunAction_Respond(const MenuItem_Custom& item)
{
    KLOG_SCOPE();
    // The base class handles the item first; when it refuses, the action is not raised.
    if (!MenuWnd_Custom::MenuItem_Custom_RunAction_Respond(item))
    {
        KLOG(Error) << "failure: the menu base refuses item " << item.inParam().id;
        return false;
    }
    if (item.inParam().id == Item_Corrections)
        invoke_RunAction(Action_Corrections, this, nullptr);
    return true;
}
