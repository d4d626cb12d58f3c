#include "Rip_zolv_Driver_Control.h"

#include "CCustomBoostLog.h"
#include "DUI_Helper.h"
#include "GridLayoutUI.h"
#include "Rip_zolv_Driver_Delete_Control.h"
#include "Rip_zolv_Driver_Install_Control.h"

Rip_zolv_Driver_Control::Rip_zolv_Driver_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm)
{
    Initialize();
}

Rip_zolv_Driver_Control::~Rip_zolv_Driver_Control()
{
    Notifier_Remove();
}

bool Rip_zolv_Driver_Control::Initialize()
{
    KLOG_SCOPE();
    DuiLib::CPaintManagerUI* pm = paintManager_get();
    m_install = new Rip_zolv_Driver_Install_Control(pm);
    m_delete = new Rip_zolv_Driver_Delete_Control(pm);
    DUI_Helper::SetBkImage_Common_Setting_Control(this);
    m_grid = new GridLayoutUI(1);
    m_grid->Spacing(4, 4);
    m_grid->Margins(8, 8, 8, 8);
    for (DuiLib::CControlUI* control : {static_cast<DuiLib::CControlUI*>(m_title), static_cast<DuiLib::CControlUI*>(m_install),
                                        static_cast<DuiLib::CControlUI*>(m_delete), m_other})
        m_grid->AddData(control, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Top);
    DUI_Helper::set_fixed_size(this, m_grid->PreferredContainerSize());
    Add(m_grid);
    Notifier_Add();
    return true;
}

void Rip_zolv_Driver_Control::Notify(DuiLib::TNotifyUI&)
{
}
