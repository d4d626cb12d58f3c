#include "HeadSetting_U_WaveControl.h"

#include <algorithm>

#include "ButtonUI_Custom.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CSerialize_PrinterProperty.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "HeadSetting_U_PageKit.h"
#include "McuInfo_Decode.h"
#include "UIControls.h"

HeadSetting_U_WaveControl::HeadSetting_U_WaveControl(DuiLib::CPaintManagerUI* pm, int rows)
    : ICustomNotifier(pm), m_pm(pm), m_rowCount(std::max(0, rows))
{
    KLOG_SCOPE();
    if (!Initialize_Control() || !Initialize_Layout())
    {
        KLOG(Error) << "failure: the page of " << m_rowCount << " rows";
        return;
    }
    Notifier_Add();
    if (!CM_Helper::Callback_Add(this, &HeadSetting_U_WaveControl::CommonMsg_Callback))
        KLOG(Error) << "failure: bus callback";
}

HeadSetting_U_WaveControl::~HeadSetting_U_WaveControl()
{
    Notifier_Remove();
    // Waits for a callback running on another thread.
    CM_Helper::Callback_Remove(this, &HeadSetting_U_WaveControl::CommonMsg_Callback);
}

std::vector<int> HeadSetting_U_WaveControl::Waveform_Numbers()
{
    const int board = static_cast<int>(GC_Helper::PrinterProperty().EHeadBoardType_Get());
    if (board == 144 || board == 145)
        return {1, 2, 3, 4};
    return {1, 2, 3, 4, 5, 6, 7, 8};
}

bool HeadSetting_U_WaveControl::Initialize_Control()
{
    // One row serves every head: no head label; it is captioned in the row itself.
    return m_rows.Create(m_pm, m_rowCount, Waveform_Numbers(), m_rowCount != 1, m_rowCount == 1);
}

bool HeadSetting_U_WaveControl::Initialize_Layout()
{
    KLOG_SCOPE();
    const std::vector<std::pair<int, int>> blocks = McuInfo_Decode::Blocks_Get(m_rowCount);
    if (m_rowCount == 1)
    {
        const HeadSetting_U_WaveRows::SRow& row = m_rows.Rows_Get().front();
        m_grid = new GridLayoutUI(2);
        m_grid->Spacing(4, 4);
        m_grid->gridLayout_get().IsSameSize_RowHeight(true);
        m_grid->AddData(HeadSetting_U_WaveRows::Caption_Waveform_create(m_pm), GridLayoutHAlignment_Left, GridLayoutVAlignment_Center, false,
                        false);
        m_grid->AddData(row.combo, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);
        m_grid->AddData(row.baseLabel, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center, false, false);
        m_grid->AddData(row.baseEdit, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);
    }
    else
    {
        const int width = blocks.empty() ? 0 : blocks.front().second - blocks.front().first;
        m_grid = new GridLayoutUI(width + 1);
        m_grid->Spacing(1, 2);
        for (const auto& [first, end] : blocks)
            m_rows.Block_Add(m_grid, first, end, width, HeadSetting_U_WaveRows::Caption_Waveform_create(m_pm),
                             HeadSetting_U_WaveRows::Caption_BaseVoltage_create(m_pm));
    }
    m_grid->Margins(8, 8, 8, 8);
    DUI_Helper::SetBkImage_Common_Setting_Control(m_grid);
    m_grid->AddData(m_rows.Write_Get(), GridLayoutHAlignment_Right, GridLayoutVAlignment_Center, true, false, m_grid->ColumnCount());
    DUI_Helper::set_fixed_size(this, m_grid->PreferredContainerSize());
    Add(m_grid);
    return true;
}

void HeadSetting_U_WaveControl::Notify(DuiLib::TNotifyUI& msg)
{
    KLOG_SCOPE(); // the page's handlers report in this scope
    m_rows.Notify(msg);
}

bool HeadSetting_U_WaveControl::CommonMsg_Callback(void* page, EBrannochId id, const unsigned char* data, unsigned int length)
{
    auto* self = static_cast<HeadSetting_U_WaveControl*>(page);
    return HeadSetting_U_WaveRows::CommonMsg_Handle(self, self ? &self->m_rows : nullptr, id, data, length);
}
