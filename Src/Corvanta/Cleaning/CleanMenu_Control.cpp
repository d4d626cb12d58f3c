#include "CleanMenu_Control.h"

#include <string>

#include "CCustomBoostLog.h"
#include "CSerialize_PWCConfigTool.h"
#include "GC_Helper.h"
#include "Info_Toolbar.h"

namespace
{
// Type 2 when it holds a list, otherwise type 1.
EPwcCleanType CleanMenu_ActiveType()
{
    return GC_Helper::PWCConfigTool().CleanParam_Count(EPwcCleanType::Operator_2) >= 1 ? EPwcCleanType::Operator_2
                                                                                       : EPwcCleanType::Operator_1;
}
} // namespace

CleanMenu_Control::CleanMenu_Control(bool selfDelete, SMenuInternalParam* menuInternalParam)
    : MenuWnd_Custom(selfDelete, menuInternalParam), m_cleanType(EPwcCleanType::Operator_1)
{
}

CleanMenu_Control::~CleanMenu_Control() = default;

int CleanMenu_Control::ActiveList_Count()
{
    return GC_Helper::PWCConfigTool().CleanParam_Count(CleanMenu_ActiveType());
}

bool CleanMenu_Control::MenuItemParam_prepare()
{
    KLOG_SCOPE();
    m_cleanType = CleanMenu_ActiveType();
    const CSerialize_PWCConfigTool& tool = GC_Helper::PWCConfigTool();
    const int count = tool.CleanParam_Count(m_cleanType);
    for (int i = 0; i < count; ++i)
    {
        std::wstring name;
        if (!tool.NameKey_Get(m_cleanType, i, name))
            name.clear();
        MenuItem_Custom::SInParam param = MenuItem_Custom::inParam_create();
        param.id = i;
        param.text = name;
        if (!menuItemParam_add(param))
        {
            KLOG(Error) << "failure: cleaning list item " << i;
            return false;
        }
    }
    return true;
}

bool CleanMenu_Control::MenuItem_Custom_RunAction_Respond(const MenuItem_Custom& item)
{
    KLOG_SCOPE();
    if (!MenuWnd_Custom::MenuItem_Custom_RunAction_Respond(item))
    {
        KLOG(Error) << "failure: the cleaning item was refused";
        return false;
    }
    const int index = item.inParam().id;
    // The item names list `index` of the type shown; when that list is gone (the lists changed while
    // the menu was open), the same index of another type would be another procedure.
    if (index < 0 || index >= GC_Helper::PWCConfigTool().CleanParam_Count(m_cleanType))
    {
        KLOG(Error) << "failure: cleaning list " << index << " of type " << static_cast<int>(m_cleanType) << " no longer exists";
        return false;
    }
    if (!Info_Toolbar::Clean_Exec(m_cleanType, index))
    {
        KLOG(Error) << "failure: cleaning list " << index << " of type " << static_cast<int>(m_cleanType) << " not started";
        return false;
    }
    return true;
}
