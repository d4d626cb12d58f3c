#include "FactoryInfo_Content_Control.h"

#include "CCustomBoostLog.h"
#include "CSerialize_CommonBasic.h"
#include "Serialize_InkChannel.h"
#include "DUI_Helper.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "InkChannelConfig_Custom_Control.h"
#include "NetworkConfig_Control.h"
#include "PrintWayListConfig_Control.h"
#include "PrinterConfig_Control.h"
#include "SettingsHost_Kit.h"

FactoryInfo_Content_Control::FactoryInfo_Content_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize();
}

FactoryInfo_Content_Control::~FactoryInfo_Content_Control()
{
    Notifier_Remove();
}

bool FactoryInfo_Content_Control::Initialize()
{
    KLOG_SCOPE();
    m_printer = nullptr;
    m_inkChannel = nullptr;
    m_printWay = nullptr;
    m_network = nullptr;
    if (Fendrake::CommonBasic().CommonData().CommunicationType == ECommunicationType::NetWork)
    {
        m_network = new NetworkConfig_Control(m_pm);
        if (!m_network->Initialize())
            SettingsHost_Kit::page_setupFailed("NetworkConfig_Control");
    }
    m_printer = new PrinterConfig_Control(m_pm);
    if (!m_printer->Initialize())
        SettingsHost_Kit::page_setupFailed("PrinterConfig_Control");
    m_inkChannel = GC_Helper::InkChannel().Custom_InkChannelConfig_list().empty() ? new InkChannelConfig_Control(m_pm)
                                                                                   : new InkChannelConfig_Custom_Control(m_pm);
    if (!m_inkChannel->Initialize())
        SettingsHost_Kit::page_setupFailed("InkChannelConfig_Control");
    m_printWay = new PrintWayListConfig_Control(m_pm);
    if (!m_printWay->Initialize())
        SettingsHost_Kit::page_setupFailed("PrintWayListConfig_Control");

    m_grid = new GridLayoutUI(2);
    m_grid->Spacing(8, 8);
    m_grid->Margins(0, 0, 0, 0);
    DUI_Helper::ScrollBar_Enable_Vertical(m_grid, 16);
    DUI_Helper::ScrollBar_Enable_Horizontal(m_grid, 16);
    m_grid->AddData(m_printer, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    m_grid->AddData(m_printWay, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    m_grid->AddData(GridData(m_inkChannel, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false, 2, 1));
    if (m_network)
        m_grid->AddData(m_network, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    // The grid fills the page and scrolls (see Setting_General_Control).
    Add(m_grid);
    Notifier_Add();
    return true;
}

void FactoryInfo_Content_Control::Notify(DuiLib::TNotifyUI&) {}
