#include "InkChannelConfig_Control.h"

#include "ButtonUI_Custom.h"
#include "CCustomBoostLog.h"
#include "CSerialize_CartUnit.h"
#include "DUI_Helper.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "Info_InkChannelConfig.h"
#include "InkChannelConfig.h"
#include "InkChannelConfig_Line_Control.h"
#include "PageOutcome.h"
#include "Serialize_InkChannel.h"

InkChannelConfig_Control::InkChannelConfig_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

InkChannelConfig_Control::~InkChannelConfig_Control()
{
    Notifier_Remove();
}

bool InkChannelConfig_Control::Initialize()
{
    KLOG_SCOPE();
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure: the ink channel page's controls";
        return false;
    }
    DUI_Helper::SetBkImage_Common_Setting_Control(this);
    auto* grid = new GridLayoutUI(1);
    grid->SetChildPadding(8);
    grid->SetInset(RECT{8, 8, 8, 8});
    grid->AddData(m_title, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);
    for (DuiLib::CControlUI* line : m_lines)
        grid->AddData(line, GridLayoutHAlignment_Left, GridLayoutVAlignment_Top, false, false);
    grid->AddData(m_button_Set, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center, false, false);
    Add(grid);
    DUI_Helper::set_fixed_size(this, grid->PreferredContainerSize());
    if (!Notifier_Add())
    {
        KLOG(Error) << "failure: notifier";
        return false;
    }
    return true;
}

bool InkChannelConfig_Control::Initialize_Control()
{
    KLOG_SCOPE();
    Info_InkChannelConfig::SDisplayData texts;
    if (!Info_InkChannelConfig::DisplayData_get(texts))
    {
        KLOG(Error) << "failure: texts";
        return false;
    }
    DUI_Helper::ScrollBar_Enable_Vertical(this, 16);
    m_title = DUI_Helper::configTitle_create(m_pm, texts.title);
    if (!Initialize_Control_InkChannelConfig_Line())
    {
        KLOG(Error) << "failure: lines";
        return false;
    }
    m_button_Set = ButtonUI_Custom::create_instance(m_pm, texts.buttonText);
    return true;
}

bool InkChannelConfig_Control::Initialize_Control_InkChannelConfig_Line()
{
    KLOG_SCOPE();
    if (!Lines_Create<InkChannelConfig_Line_Control>(GC_Helper::InkChannel().InkChannelConfig_list().size()))
    {
        KLOG(Error) << "failure: a line";
        return false;
    }
    return true;
}

void InkChannelConfig_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType == DUI_MSGTYPE_CLICK && msg.pSender != nullptr && msg.pSender == m_button_Set)
        m_button_Set_clicked();
}

bool InkChannelConfig_Control::InkChannelMapInfo_Generate(InkChannelMap& map)
{
    KLOG_SCOPE();
    if (!Lines_Map<InkChannelConfig_Line_Control>(map))
    {
        KLOG(Error) << "failure: a line's map";
        return false;
    }
    return true;
}

bool InkChannelConfig_Control::Update_InkChannelMapInfo_2_ConfigFile()
{
    KLOG_SCOPE();
    InkChannelMap map;
    if (!InkChannelMapInfo_Generate(map))
    {
        KLOG(Error) << "failure: the map";
        return false;
    }
    if (!InkChannelConfig::InkChannelKey_update(map))
    {
        KLOG(Error) << "failure: the keys were not stored";
        return false;
    }
    return true;
}

bool InkChannelConfig_Control::m_button_Set_clicked()
{
    KLOG_SCOPE();
    return PageOutcome_Post(Update_InkChannelMapInfo_2_ConfigFile());
}
