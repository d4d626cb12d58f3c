#include "HeadSetting_U_WaveRows.h"

#include <cstring>
#include <utility>

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CSerialize_HeadSetting.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EFallowmere.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "HeadSetting_U_PageKit.h"
#include "Info_HeadSetting_Waveform.h"
#include "PS_Helper.h"
#include "StringUtils.h"
#include "UIControls.h"
#include "UiThread.h"

namespace
{
// The value of a write's end from which the base voltages are read again: its success (100) stored
// them as well as its failure (220).
constexpr int WaveRows_WriteEnded = 100;

DuiLib::CLabelUI* waveRows_caption(DuiLib::CPaintManagerUI* pm, std::initializer_list<EStringResourceId> ids)
{
    DuiLib::CLabelUI* label = DUI_Helper::label_create(pm, CC_LocalString().StringConnect(ids), false);
    DUI_Helper::Update_FixedSize_by_Text(pm, label);
    return label;
}
} // namespace

bool HeadSetting_U_WaveRows::Create(DuiLib::CPaintManagerUI* pm, int rows, const std::vector<int>& numbers, bool headLabels,
                                    bool baseLabels)
{
    KLOG_SCOPE();
    m_pm = pm;
    const HeadSetting_Waveform& waveform = GC_Helper::HeadSetting().Waveform();
    std::vector<std::pair<int, std::wstring>> items;
    for (const int number : numbers)
        items.emplace_back(number, waveform.WaveformExtNameUsb_Get(number - 1));
    for (int index = 0; index < rows; ++index)
    {
        SRow row;
        if (headLabels)
            row.head = HeadSetting_U_PageKit::HeadLabel_create(pm, index + 1);
        row.combo = ComboUI_Custom::create_instance_int(pm, items);
        // A stored waveform that is not offered leaves the combo without a selection.
        DUI_Helper::int32_2_comboBox(waveform.WaveformUsb_Get(index), row.combo);
        if (baseLabels)
            row.baseLabel = Caption_BaseVoltage_create(pm);
        row.baseEdit = DUI_Helper::editBox_create(pm, true);
        row.baseEdit->SetEnabled(false);
        m_rows.push_back(row);
    }
    BaseVoltages_Show();
    m_button_Write = ButtonUI_Custom::create_instance(pm, CC_LocalString().StringResource(370));
    return m_button_Write != nullptr;
}

DuiLib::CLabelUI* HeadSetting_U_WaveRows::Caption_Waveform_create(DuiLib::CPaintManagerUI* pm)
{
    return waveRows_caption(pm, {495, 391});
}

DuiLib::CLabelUI* HeadSetting_U_WaveRows::Caption_BaseVoltage_create(DuiLib::CPaintManagerUI* pm)
{
    return waveRows_caption(pm, {33, 490});
}

void HeadSetting_U_WaveRows::Block_Add(GridLayoutUI* grid, int first, int end, int width, DuiLib::CLabelUI* waveCaption,
                                       DuiLib::CLabelUI* baseCaption)
{
    const auto pad = [&] {
        for (int blank = end - first; blank < width; ++blank)
            grid->AddData(HeadSetting_U_PageKit::Blank_create(), GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    };
    grid->AddData(HeadSetting_U_PageKit::Blank_create(), GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    for (int row = first; row < end; ++row)
    {
        DuiLib::CLabelUI* head = m_rows[static_cast<size_t>(row)].head;
        if (head)
            grid->AddData(head, GridLayoutHAlignment_Center, GridLayoutVAlignment_Center, true, false);
        else
            grid->AddData(HeadSetting_U_PageKit::Blank_create(), GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    }
    pad();
    grid->AddData(waveCaption, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center, false, false);
    for (int row = first; row < end; ++row)
        grid->AddData(m_rows[static_cast<size_t>(row)].combo, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);
    pad();
    grid->AddData(baseCaption, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center, false, false);
    for (int row = first; row < end; ++row)
        grid->AddData(m_rows[static_cast<size_t>(row)].baseEdit, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);
    pad();
}

bool HeadSetting_U_WaveRows::Notify(DuiLib::TNotifyUI& msg)
{
    if (!msg.pSender)
        return false;
    if (msg.sType == DUI_MSGTYPE_ITEMSELECT)
    {
        for (size_t row = 0; row < m_rows.size(); ++row)
        {
            if (msg.pSender == m_rows[row].combo)
            {
                Waveform_Store(row);
                return true;
            }
        }
    }
    else if (msg.sType == DUI_MSGTYPE_CLICK && msg.pSender == m_button_Write)
    {
        m_button_Write_clicked();
        return true;
    }
    return false;
}

bool HeadSetting_U_WaveRows::Waveform_Store(size_t row)
{
    KLOG_SCOPE();
    const int waveform = DUI_Helper::comboBox_2_int32(m_rows[row].combo, 1);
    if (!GC_Helper::HeadSetting().Waveform().WaveformUsb_Set(static_cast<int>(row), waveform))
    {
        KLOG(Error) << "failure: waveform " << waveform << " of row " << row + 1 << " was not taken";
        return false;
    }
    std::wstring error;
    if (!Info_HeadSetting_Waveform::USerialize(error))
        KLOG(Error) << "failure: " << StringUtils::wstring_2_string(error, CCharSetName::UTF_8);
    return true;
}

bool HeadSetting_U_WaveRows::m_button_Write_clicked()
{
    KLOG_SCOPE();
    if (PS_Helper::Fallowmere_Get() != EFallowmere::Ready)
        return false;
    if (!CM_Helper::post_message(EBrannochId::Waveform_Write_Start, nullptr, 0))
    {
        KLOG(Error) << "failure: the waveform write was not requested";
        return false;
    }
    return true;
}

void HeadSetting_U_WaveRows::BaseVoltages_Show()
{
    for (size_t row = 0; row < m_rows.size(); ++row)
        HeadSetting_U_PageKit::Volts_Show(HeadSetting_U_PageKit::BaseVoltage_Get(static_cast<int>(row)), m_rows[row].baseEdit);
}

void HeadSetting_U_WaveRows::Status_Apply(bool ready)
{
    if (m_button_Write)
        m_button_Write->SetEnabled(ready);
}

bool HeadSetting_U_WaveRows::CommonMsg_Handle(ICustomNotifier* page, HeadSetting_U_WaveRows* rows, EBrannochId id,
                                              const unsigned char* data, unsigned int length)
{
    if (!page || !rows)
        return true;
    // The page removes its callback in its destructor, which waits for a running one: the page lives
    // while the post reads it, and a post that runs after the page is gone is dropped.
    if (id == EBrannochId::Fallowmere_Changed)
    {
        const bool ready = PS_Helper::Fallowmere_Get() == EFallowmere::Ready;
        UiThread::post(page, [rows, ready] { rows->Status_Apply(ready); });
    }
    else if (id == EBrannochId::Waveform_Write_Progress && data && length == sizeof(int32_t))
    {
        int32_t value = 0;
        std::memcpy(&value, data, sizeof(value));
        if (value >= WaveRows_WriteEnded)
            UiThread::post(page, [rows] { rows->BaseVoltages_Show(); });
    }
    return true;
}
