#include "AutoClean_Spit_Control.h"

#include "CCustomBoostLog.h"
#include "DUI_Helper.h"
#include "GridLayoutUI.h"
#include "PWCParam_Spit_Control.h"

AutoClean_Spit_Control::AutoClean_Spit_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize();
}

AutoClean_Spit_Control::~AutoClean_Spit_Control()
{
    Notifier_Remove();
}

bool AutoClean_Spit_Control::Initialize()
{
    KLOG_SCOPE();
    // The editor registers itself with the paint manager as it is built.
    m_editor = new PWCParam_Spit_Control(m_pm);
    m_editor->connect_RunAction([this](EActionType action) { return Editor_RunAction(action); });
    auto* grid = new GridLayoutUI(1);
    grid->SetChildPadding(4);
    grid->AddData(m_editor, GridLayoutHAlignment_Left, GridLayoutVAlignment_Top, true, false);
    DUI_Helper::set_fixed_size(this, grid->PreferredContainerSize());
    Add(grid);
    if (!Notifier_Add())
    {
        KLOG(Error) << "failure: the spit frame's registration";
        return false;
    }
    return true;
}

void AutoClean_Spit_Control::Notify(DuiLib::TNotifyUI&) {}

bool AutoClean_Spit_Control::Notifier_Control_list(std::vector<ICustomNotifier*>& list)
{
    list.clear();
    if (m_editor)
        list.push_back(m_editor);
    return true;
}

bool AutoClean_Spit_Control::Editor_RunAction(EActionType action)
{
    if (action == EActionType_DataChanged)
        invoke_RunAction(EActionType_DataChanged);
    return true;
}
