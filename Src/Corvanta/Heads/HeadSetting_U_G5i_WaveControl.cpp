#include "HeadSetting_U_G5i_WaveControl.h"

#include <algorithm>

#include "ButtonUI_Custom.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "GridLayoutUI.h"
#include "UIControls.h"

HeadSetting_U_G5i_WaveControl::HeadSetting_U_G5i_WaveControl(DuiLib::CPaintManagerUI* pm, int rows)
    : ICustomNotifier(pm), m_pm(pm), m_rowCount(std::max(0, rows))
{
    KLOG_SCOPE();
    if (!Initialize_Control() || !Initialize_Layout())
    {
        KLOG(Error) << "failure: the page of " << m_rowCount << " rows";
        return;
    }
    Notifier_Add();
    if (!CM_Helper::Callback_Add(this, &HeadSetting_U_G5i_WaveControl::CommonMsg_Callback))
        KLOG(Error) << "failure: bus callback";
}

HeadSetting_U_G5i_WaveControl::~HeadSetting_U_G5i_WaveControl()
{
    Notifier_Remove();
    // Waits for a callback running on another thread.
    CM_Helper::Callback_Remove(this, &HeadSetting_U_G5i_WaveControl::CommonMsg_Callback);
}

bool HeadSetting_U_G5i_WaveControl::Initialize_Control()
{
    m_label_waveCaption = HeadSetting_U_WaveRows::Caption_Waveform_create(m_pm);
    m_label_baseCaption = HeadSetting_U_WaveRows::Caption_BaseVoltage_create(m_pm);
    // One row serves every head: no head label.
    return m_rows.Create(m_pm, m_rowCount, {1, 2, 3, 4, 5, 6, 7, 8}, m_rowCount != 1, false);
}

bool HeadSetting_U_G5i_WaveControl::Initialize_Layout()
{
    KLOG_SCOPE();
    m_grid = new GridLayoutUI(m_rowCount + 1);
    m_grid->Spacing(1, 4);
    m_grid->Margins(8, 8, 8, 8);
    DUI_Helper::SetBkImage_Common_Setting_Control(m_grid);
    m_rows.Block_Add(m_grid, 0, m_rowCount, m_rowCount, m_label_waveCaption, m_label_baseCaption);
    m_grid->AddData(m_rows.Write_Get(), GridLayoutHAlignment_Right, GridLayoutVAlignment_Center, true, false, m_rowCount + 1);
    DUI_Helper::set_fixed_size(this, m_grid->PreferredContainerSize());
    Add(m_grid);
    return true;
}

void HeadSetting_U_G5i_WaveControl::Notify(DuiLib::TNotifyUI& msg)
{
    KLOG_SCOPE(); // the page's handlers report in this scope
    m_rows.Notify(msg);
}

bool HeadSetting_U_G5i_WaveControl::CommonMsg_Callback(void* page, EBrannochId id, const unsigned char* data, unsigned int length)
{
    auto* self = static_cast<HeadSetting_U_G5i_WaveControl*>(page);
    return HeadSetting_U_WaveRows::CommonMsg_Handle(self, self ? &self->m_rows : nullptr, id, data, length);
}
