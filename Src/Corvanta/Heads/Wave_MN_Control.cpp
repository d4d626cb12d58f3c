/*
 * Shows the current channel's M/N flags as a grid of check boxes, a row for each MN number and a
 * column for each offered segment. SubControl_Reload rebuilds the grid from the settings. A toggle
 * arrives through Notify, is traced back to its row and cell, and is written to the segment's
 * flag, saved and announced with Action_Changed.
 */
#include "Wave_MN_Control.h"

#include "CheckBoxUI_Custom.h"
#include "DUI_Helper.h"
#include "GridLayoutUI.h"
#include "Serialize_Waveform_Ricoh.h"
#include "WavePage_Kit.h"

namespace
{
// The first two segments and the last one are never offered.
constexpr int WaveMN_FirstSegment = 2;
} // namespace

Wave_MN_Control::Wave_MN_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    m_grid = wavePage::grid_attach(this);
    Notifier_Add();
}

Wave_MN_Control::~Wave_MN_Control()
{
    Notifier_Remove();
}

bool Wave_MN_Control::inParam(const SInParam& param)
{
    KLOG_SCOPE();
    m_waveform = param.waveform;
    if (!SubControl_Reload())
    {
        KLOG(Error) << "failure: the M/N rows";
        return false;
    }
    return true;
}

// Returns true even if the rebuild failed; only the log tells.
bool Wave_MN_Control::wave_changed()
{
    KLOG_SCOPE();
    if (!SubControl_Reload())
        KLOG(Error) << "failure: the M/N rows";
    return true;
}

bool Wave_MN_Control::SubControl_Reload()
{
    KLOG_SCOPE();
    // The cells hold bare pointers to the check boxes, so the row list is emptied along with the
    // grid.
    m_grid->ClearData(true);
    m_rows.clear();
    const bool created = SubControl_Create();
    if (created && !m_rows.empty())
    {
        // All rows are built from the same column list, so the first one gives the width; the
        // extra column is for the MN label.
        m_grid->ColumnCount(static_cast<int>(m_rows.front().cells.size()) + 1);
        m_grid->Spacing(8, 4);
        for (const SRow& row : m_rows)
        {
            m_grid->AddData(row.label, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center);
            for (const SCell& cell : row.cells)
                m_grid->AddData(cell.checkBox, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center);
        }
    }
    // The page is as large as its rows, empty or not.
    DUI_Helper::set_fixed_size(this, m_grid->PreferredContainerSize());
    NeedParentUpdate();
    if (!created)
    {
        KLOG(Error) << "failure: build the rows";
        return false;
    }
    return true;
}

bool Wave_MN_Control::SubControl_Create()
{
    KLOG_SCOPE();
    if (m_waveform == nullptr)
        return true;
    const Serialize_Waveform_Ricoh::SParam_Channel* channel = nullptr;
    if (!m_waveform->cur_channel_get(channel))
    {
        KLOG(Error) << "failure: no current channel";
        return false;
    }
    std::vector<std::pair<int, std::wstring>> columns;
    const int count = static_cast<int>(channel->segment_list.size());
    // The label is one less than the index: eight segments offer indices 2 to 6 as S_1 to S_5.
    // With fewer than four segments there are no columns and the rows carry only their labels. The
    // count is a signed int, so count - 2 may go below zero without wrapping.
    for (int k = WaveMN_FirstSegment; k <= count - 2; ++k)
        columns.emplace_back(k, L"S_" + std::to_wstring(k - 1));
    for (int mn = 0; mn < MN_Count; ++mn)
    {
        SRow row;
        row.mn = mn;
        row.label = wavePage::label_fitted(m_pm, L"MN" + std::to_wstring(mn));
        for (const auto& [segment, text] : columns)
        {
            SCell cell;
            cell.segment_index = segment;
            cell.checkBox = CheckBoxUI_Custom::create_instance(m_pm, text);
            // Showing the stored state is no toggle.
            cell.checkBox->SetCheck(channel->segment_list[static_cast<size_t>(segment)].mn_get(mn), false);
            row.cells.push_back(cell);
        }
        m_rows.push_back(std::move(row));
    }
    return true;
}

void Wave_MN_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType == DUI_MSGTYPE_SELECTCHANGED)
        Notify_SelectChanged(msg.pSender);
}

// Selection changes from controls other than these check boxes are ignored with true.
bool Wave_MN_Control::Notify_SelectChanged(DuiLib::CControlUI* sender)
{
    KLOG_SCOPE();
    const SRow* found = nullptr;
    const SCell* foundCell = nullptr;
    for (const SRow& row : m_rows)
    {
        for (const SCell& cell : row.cells)
        {
            if (sender != nullptr && cell.checkBox == sender)
            {
                found = &row;
                foundCell = &cell;
            }
        }
    }
    if (found == nullptr)
        return true;
    if (found->mn < 0 || foundCell->segment_index < 0)
        return true;
    Serialize_Waveform_Ricoh::SParam_Channel* channel = nullptr;
    if (m_waveform == nullptr || !m_waveform->cur_channel_get(channel))
    {
        KLOG(Error) << "failure: no current channel";
        return false;
    }
    // The index was taken when the rows were built; if the channel now has fewer segments, the
    // toggle is dropped without a log entry.
    if (static_cast<size_t>(foundCell->segment_index) >= channel->segment_list.size())
        return true;
    // The flag is copied from the box's present state, not inverted, so handling the same message
    // twice leaves the same result.
    channel->segment_list[static_cast<size_t>(foundCell->segment_index)].mn_set(found->mn, foundCell->checkBox->GetCheck());
    // The flag stays set in memory and the curve is told even when the file is not written.
    if (!m_waveform->Serialize())
        KLOG(Error) << "failure: save the waveform file";
    invoke_RunAction(Action_Changed, this, nullptr);
    return true;
}
