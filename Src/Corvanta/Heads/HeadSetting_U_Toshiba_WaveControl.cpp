#include "HeadSetting_U_Toshiba_WaveControl.h"

#include <algorithm>
#include <string>

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CInkCfgMagr.h"
#include "CM_Helper.h"
#include "CSerialize_HeadSetting_Toshiba.h"
#include "CheckBoxUI_Custom.h"
#include "ComboUI_Custom.h"
#include "DLM_Helper.h"
#include "DUI_Helper.h"
#include "EFallowmere.h"
#include "EditUI_Custom.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "GroupBoxUI_Custom.h"
#include "HeadSetting_U_Toshiba_InkCurveFormula.h"
#include "McuInfoPage_Kit.h"
#include "McuInfo_Decode.h"
#include "PS_Helper.h"
#include "StringUtils.h"
#include "UIControls.h"
#include "UiThread.h"

namespace
{
constexpr int ToshibaWave_BlockWidth = 8;

// Every use of the ink table opens it alike: the current head board's folder, then "DataCfg.ini".
bool ToshibaWave_InkTable_Open(CInkCfgMagr& table)
{
    KLOG_SCOPE();
    const std::string name = StringUtils::wstring_2_string(Fendrake::HeadBoardName().HBName_Current(), CCharSetName::GB2312);
    if (!table.SetHeadBoardName(name) || !table.ReadCfg())
    {
        KLOG(Error) << "failure: the ink table of head board \"" << name << "\"";
        return false;
    }
    return true;
}

// The stored ink row (all zeros when the table or the row is missing).
_InkCfg_ ToshibaWave_InkRow_Get()
{
    CInkCfgMagr table;
    ToshibaWave_InkTable_Open(table);
    return table.GetInkInfo(GC_Helper::HeadSetting_Toshiba().InkVoltageCueve_Get());
}

DuiLib::CLabelUI* ToshibaWave_Blank(DuiLib::CPaintManagerUI* pm)
{
    DuiLib::CLabelUI* blank = DUI_Helper::label_create(pm, L"   ", false);
    if (blank)
        DUI_Helper::Update_FixedSize_by_Text(pm, blank);
    return blank;
}

GridLayoutUI* ToshibaWave_Grid(int columns)
{
    auto* grid = new GridLayoutUI(columns);
    grid->Spacing(1, 1);
    grid->Margins(4, 4, 1, 1);
    return grid;
}
} // namespace

HeadSetting_U_Toshiba_WaveControl::HeadSetting_U_Toshiba_WaveControl(DuiLib::CPaintManagerUI* pm, int channels)
    : ICustomNotifier(pm), m_pm(pm), m_channels(std::max(0, channels)), m_heads(std::max(0, channels) / 2)
{
    KLOG_SCOPE();
    if (!Initialize_Control() || !Initialize_Layout())
    {
        KLOG(Error) << "failure: the page of " << m_channels << " channels";
        return;
    }
    // Before the registration: showing the ink row here stores nothing.
    InkInfo_Reload();
    Notifier_Add();
    if (!CM_Helper::Callback_Add(this, &HeadSetting_U_Toshiba_WaveControl::CommonMsg_Callback))
        KLOG(Error) << "failure: bus callback";
}

HeadSetting_U_Toshiba_WaveControl::~HeadSetting_U_Toshiba_WaveControl()
{
    Notifier_Remove();
    // Waits for a callback running on another thread; a post it made finds the page gone.
    CM_Helper::Callback_Remove(this, &HeadSetting_U_Toshiba_WaveControl::CommonMsg_Callback);
}

bool HeadSetting_U_Toshiba_WaveControl::Initialize_Control()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    for (int c = 1; c <= m_channels; ++c)
    {
        SChannelRow row;
        wchar_t caption[16];
        swprintf(caption, 16, L" CH%d ", c);
        row.label = DUI_Helper::label_create(m_pm, caption, false);
        row.white = CheckBoxUI_Custom::create_instance(m_pm, texts.StringResource(496));
        row.wave = EditShownValue(DUI_Helper::editBox_create(m_pm, true), EditShownValue::Form_Plain(0));
        if (!row.label || !row.white || !row.wave.edit())
        {
            KLOG(Error) << "failure: the row of channel " << c;
            return false;
        }
        row.label->SetAttribute(L"align", L"center");
        DUI_Helper::Update_FixedSize_by_Text(m_pm, row.label);
        m_channelRows.push_back(row);
    }
    m_write = ButtonUI_Custom::create_instance(m_pm, texts.StringResource(395));
    m_5v_label = DUI_Helper::label_create(m_pm, L"5V" + texts.StringConnect({33, 490}) + L":", false);
    m_5v = EditShownValue(DUI_Helper::editBox_create(m_pm, true), EditShownValue::Form_Plain(2));
    m_5v_send = ButtonUI_Custom::create_instance(m_pm, texts.StringConnect({51, 490}));
    m_dryRun = CheckBoxUI_Custom::create_instance(m_pm, texts.StringConnect({442, 339}));
    if (!m_write || !m_5v_label || !m_5v.edit() || !m_5v_send || !m_dryRun)
    {
        KLOG(Error) << "failure: the buttons and the 5 V row";
        return false;
    }
    DUI_Helper::Update_FixedSize_by_Text(m_pm, m_5v_label);
    return Initialize_Control_channels() && Initialize_Control_ink() && Initialize_Control_heads();
}

bool HeadSetting_U_Toshiba_WaveControl::Initialize_Control_channels()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    m_channel_grid = ToshibaWave_Grid(ToshibaWave_BlockWidth);
    // Blocks of eight channels; the last block holds the rest, its rows closed by blanks.
    for (const auto& [first, end] : McuInfo_Decode::Blocks_Get(m_channels, ToshibaWave_BlockWidth))
    {
        for (int part = 0; part < 3; ++part)
        {
            for (int c = first; c < end; ++c)
            {
                const SChannelRow& row = m_channelRows[static_cast<size_t>(c)];
                DuiLib::CControlUI* cell = part == 0 ? static_cast<DuiLib::CControlUI*>(row.label)
                                         : part == 1 ? static_cast<DuiLib::CControlUI*>(row.white)
                                                     : static_cast<DuiLib::CControlUI*>(row.wave.edit());
                m_channel_grid->AddData(cell, GridLayoutHAlignment_Fill);
            }
            for (int c = end - first; c < ToshibaWave_BlockWidth; ++c)
                m_channel_grid->AddData(ToshibaWave_Blank(m_pm), GridLayoutHAlignment_Fill);
        }
    }
    m_channel_group = McuInfoPage_Kit::Group_create(m_pm, texts.StringConnect({495, 74}), m_channel_grid);
    if (!m_channel_group)
    {
        m_channel_grid = nullptr;
        KLOG(Error) << "failure: the channel group";
        return false;
    }
    return true;
}

bool HeadSetting_U_Toshiba_WaveControl::Initialize_Control_ink()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    const CSerialize_HeadSetting_Toshiba& settings = GC_Helper::HeadSetting_Toshiba();
    const std::vector<std::wstring> dotTypes{texts.StringResource(290), texts.StringResource(266), texts.StringConnect({290, 30}),
                                             texts.StringConnect({266, 30}), texts.StringConnect({30, 30})};
    for (int i = 0; i < m_heads; ++i)
    {
        ComboUI_Custom* combo = ComboUI_Custom::create_instance(m_pm, dotTypes);
        if (!combo)
        {
            KLOG(Error) << "failure: the dot type of head " << i;
            return false;
        }
        // As wide as its longest dot type: at 50 px "Small" was cut.
        combo->SelectItem(settings.InkPointIndex_Get(i), false, false);
        m_dotType_combos.push_back(combo);
    }
    CInkCfgMagr table;
    ToshibaWave_InkTable_Open(table);
    std::vector<std::wstring> inks;
    for (int r = 0; r < table.GetInkTypeCount(); ++r)
        inks.push_back(StringUtils::string_2_wstring(table.GetInkInfo(r).strFileName, CCharSetName::GB2312));
    m_ink_combo = ComboUI_Custom::create_instance(m_pm, inks);
    m_ink_label = DUI_Helper::label_create(m_pm, texts.StringConnect({208, 89}) + L" : ", false);
    if (!m_ink_combo || !m_ink_label)
    {
        KLOG(Error) << "failure: the ink type";
        return false;
    }
    DUI_Helper::Update_FixedSize_by_Text(m_pm, m_ink_label);
    const int inkType = settings.InkVoltageCueve_Get();
    if (inkType >= 0 && inkType < m_ink_combo->GetCount())
        m_ink_combo->SelectItem(inkType, false, false);
    const _InkCfg_ row = table.GetInkInfo(inkType);
    m_curve_colour = new HeadSetting_U_Toshiba_InkCurveFormula(
        m_pm,
        {static_cast<float>(row.nBaseTemp), static_cast<float>(row.dbXConstant), static_cast<float>(row.dbXOffsetConstant),
         static_cast<float>(row.dbVTCompant)},
        HeadSetting_U_Toshiba_InkCurveFormula::Kind_Colour);
    m_curve_white = new HeadSetting_U_Toshiba_InkCurveFormula(
        m_pm,
        {static_cast<float>(row.nBaseTempW), static_cast<float>(row.dbXConstantW), static_cast<float>(row.dbXOffsetConstantW),
         static_cast<float>(row.dbVTCompantW)},
        HeadSetting_U_Toshiba_InkCurveFormula::Kind_White);
    // The dot types follow the ink combo in rows of a channel block's heads, so that a row of many
    // heads, each combo as wide as its words, stays inside the window; rows after the first start
    // under the ink label and combo.
    const int perRow = std::min(m_heads, ToshibaWave_BlockWidth / 2);
    GridLayoutUI* grid = ToshibaWave_Grid(m_heads > perRow ? perRow + 2 : m_heads + 4);
    grid->AddData(m_ink_label, GridLayoutHAlignment_Fill);
    grid->AddData(m_ink_combo, GridLayoutHAlignment_Fill);
    for (size_t i = 0; i < m_dotType_combos.size(); ++i)
    {
        if (i > 0 && i % static_cast<size_t>(perRow) == 0)
        {
            grid->AddData(ToshibaWave_Blank(m_pm), GridLayoutHAlignment_Fill);
            grid->AddData(ToshibaWave_Blank(m_pm), GridLayoutHAlignment_Fill);
        }
        grid->AddData(m_dotType_combos[i], GridLayoutHAlignment_Fill);
    }
    m_ink_group = McuInfoPage_Kit::Group_create(m_pm, texts.StringConnect({208, 89}), grid);
    if (!m_ink_group)
    {
        KLOG(Error) << "failure: the ink group";
        return false;
    }
    return true;
}

bool HeadSetting_U_Toshiba_WaveControl::Initialize_Control_heads()
{
    KLOG_SCOPE();
    const CSerialize_HeadSetting_Toshiba& settings = GC_Helper::HeadSetting_Toshiba();
    GridLayoutUI* grid = ToshibaWave_Grid(std::max(1, m_heads));
    for (int i = 0; i < m_heads; ++i)
    {
        CheckBoxUI_Custom* check = CheckBoxUI_Custom::create_instance(m_pm, std::to_wstring(i + 1));
        if (!check)
        {
            delete grid;
            KLOG(Error) << "failure: the selection of head " << i;
            return false;
        }
        check->SetCheck(settings.headselected_get(i), false);
        m_head_checks.push_back(check);
        grid->AddData(check, GridLayoutHAlignment_Fill);
    }
    m_head_group = McuInfoPage_Kit::Group_create(m_pm, CC_LocalString().StringConnect({186, 391}), grid);
    if (!m_head_group)
    {
        KLOG(Error) << "failure: the head group";
        return false;
    }
    return true;
}

bool HeadSetting_U_Toshiba_WaveControl::Initialize_Layout()
{
    KLOG_SCOPE();
    m_grid = new GridLayoutUI(2);
    m_grid->SetChildPadding(4);
    m_grid->Margins(4, 2, 4, 8);
    DUI_Helper::SetBkImage_Common_Setting_Control(m_grid);
    m_grid->AddData(m_ink_group, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill);
    m_grid->AddData(m_head_group, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill);
    m_grid->AddData(m_channel_group, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false, 2, 2);
    m_grid->AddData(m_curve_colour, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill);
    m_grid->AddData(m_curve_white, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill);
    auto* voltBar = new GridLayoutUI(9);
    voltBar->SetChildPadding(4);
    voltBar->Margins(5, 5, 5, 5);
    voltBar->AddData(m_5v_label, GridLayoutHAlignment_Fill);
    voltBar->AddData(m_5v.edit(), GridLayoutHAlignment_Fill);
    voltBar->AddData(m_5v_send, GridLayoutHAlignment_Fill);
    for (int k = 0; k < 5; ++k)
        voltBar->AddData(ToshibaWave_Blank(m_pm), GridLayoutHAlignment_Fill);
    // The bars take the page's width, their last control at the right edge.
    voltBar->AddData(m_dryRun, GridLayoutHAlignment_Right, GridLayoutVAlignment_Center, true);
    DUI_Helper::set_fixed_size(voltBar, SIZE{0, voltBar->PreferredContainerHeight()});
    auto* writeBar = new GridLayoutUI(6);
    writeBar->SetChildPadding(4);
    writeBar->Margins(5, 5, 5, 5);
    for (int k = 0; k < 5; ++k)
        writeBar->AddData(ToshibaWave_Blank(m_pm), GridLayoutHAlignment_Fill);
    writeBar->AddData(m_write, GridLayoutHAlignment_Right, GridLayoutVAlignment_Center, true);
    DUI_Helper::set_fixed_size(writeBar, SIZE{0, writeBar->PreferredContainerHeight()});
    m_grid->AddData(voltBar, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, false, false, 2);
    m_grid->AddData(writeBar, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, false, false, 2);
    DUI_Helper::set_fixed_size(this, m_grid->PreferredContainerSize());
    Add(m_grid);
    return true;
}

bool HeadSetting_U_Toshiba_WaveControl::InkInfo_Reload()
{
    KLOG_SCOPE();
    if (!m_grid)
        return false;
    const _InkCfg_ row = ToshibaWave_InkRow_Get();
    m_curve_colour->InkCurve_Set({static_cast<float>(row.nBaseTemp), static_cast<float>(row.dbXConstant),
                                  static_cast<float>(row.dbXOffsetConstant), static_cast<float>(row.dbVTCompant)});
    m_curve_white->InkCurve_Set({static_cast<float>(row.nBaseTempW), static_cast<float>(row.dbXConstantW),
                                 static_cast<float>(row.dbXOffsetConstantW), static_cast<float>(row.dbVTCompantW)});
    const size_t rowChannels = std::size(row.bWhite);
    for (size_t c = 0; c < m_channelRows.size(); ++c)
    {
        SChannelRow& channel = m_channelRows[c];
        // With the notification: once the page is registered a flag that changes here is stored.
        channel.white->SetCheck(c < rowChannels && row.bWhite[c], true);
        channel.wave.show_int32(c < rowChannels ? row.WaveSel[c] : 0);
    }
    const CSerialize_HeadSetting_Toshiba& settings = GC_Helper::HeadSetting_Toshiba();
    m_5v.show_float(settings.ToshibaBaseVoltfor5v_Get());
    m_dryRun->SetCheck(settings.ToshibaDryRun_Get(), true);
    return true;
}

void HeadSetting_U_Toshiba_WaveControl::Settings_Save()
{
    if (!GC_Helper::HeadSetting_Toshiba().Serialize())
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: the Toshiba head settings were not saved";
    }
}

bool HeadSetting_U_Toshiba_WaveControl::Notify_SelectChanged(DuiLib::CControlUI* sender)
{
    KLOG_SCOPE();
    CSerialize_HeadSetting_Toshiba& settings = GC_Helper::HeadSetting_Toshiba();
    if (sender == m_dryRun)
    {
        settings.ToshibaDryRun_Set(m_dryRun->GetCheck());
        Settings_Save();
        return true;
    }
    if (sender == m_ink_combo)
    {
        settings.InkVoltageCueve_Set(m_ink_combo->GetCurSel());
        Settings_Save();
        return InkInfo_Reload();
    }
    for (size_t c = 0; c < m_channelRows.size(); ++c)
    {
        if (sender != m_channelRows[c].white)
            continue;
        // Only the flag: the wave value and the worker's readings of the record stay as stored.
        if (!settings.WaveVolTemp_Single_Field_Set(static_cast<int>(c), SWaveVolTemp_Single::Field_White,
                                                   m_channelRows[c].white->GetCheck() ? 1.0f : 0.0f))
            return false;
        Settings_Save();
        return true;
    }
    for (size_t i = 0; i < m_head_checks.size(); ++i)
    {
        if (sender != m_head_checks[i])
            continue;
        if (!settings.headselected_set(static_cast<int>(i), m_head_checks[i]->GetCheck()))
            return false;
        Settings_Save();
        return true;
    }
    for (size_t i = 0; i < m_dotType_combos.size(); ++i)
    {
        if (sender != m_dotType_combos[i])
            continue;
        if (!settings.InkPointIndex_Set(static_cast<int>(i), m_dotType_combos[i]->GetCurSel()))
            return false;
        Settings_Save();
        return true;
    }
    return true;
}

bool HeadSetting_U_Toshiba_WaveControl::Notify_KillFocus(DuiLib::CControlUI* sender)
{
    KLOG_SCOPE();
    CSerialize_HeadSetting_Toshiba& settings = GC_Helper::HeadSetting_Toshiba();
    if (sender == m_5v.edit())
    {
        // An edit left as shown stands for the stored value: nothing to store.
        if (!m_5v.changed())
            return true;
        const float volts = m_5v.float_get(0.0f);
        // Refused (outside 0-12.75 V): the edit keeps the operator's text.
        if (!settings.ToshibaBaseVoltfor5v_Set(volts, true))
        {
            KLOG(Error) << "failure: the base voltage for 5 V " << volts << " was not stored";
            return false;
        }
        m_5v.accept_float(volts);
        return true;
    }
    for (size_t c = 0; c < m_channelRows.size(); ++c)
    {
        EditShownValue& wave = m_channelRows[c].wave;
        if (sender != wave.edit())
            continue;
        if (!wave.changed())
            return true;
        // A 32-bit value; a refused text (logged by the reader) stores nothing.
        const std::optional<int32_t> value = wave.float_truncated_int32_read(0.0f);
        if (!value)
            return false;
        if (!settings.WaveVolTemp_Single_Field_Set(static_cast<int>(c), SWaveVolTemp_Single::Field_WaveValue, static_cast<float>(*value)))
            return false;
        wave.accept_int32(*value);
        Settings_Save();
        return true;
    }
    return true;
}

void HeadSetting_U_Toshiba_WaveControl::Write_Run()
{
    KLOG_SCOPE();
    const CSerialize_HeadSetting_Toshiba& settings = GC_Helper::HeadSetting_Toshiba();
    CInkCfgMagr table;
    if (ToshibaWave_InkTable_Open(table))
    {
        const int r = settings.InkVoltageCueve_Get();
        _InkCfg_ row = table.GetInkInfo(r);
        // The stored channel values, not the edits' texts.
        for (int c = 0; c < InkRowChannels; ++c)
        {
            const SWaveVolTemp_Single entry = settings.WaveVolTemp_Single_value(c);
            row.bWhite[c] = entry.White_Get();
            row.WaveSel[c] = static_cast<uint8_t>(entry.WaveValue_Get() & 0xFF);
        }
        table.SetAt(r, row);
        if (!table.SaveCfg())
            KLOG(Error) << "failure: the ink table was not saved";
    }
    // The board's block takes the dot types of eight heads; more would not fit it.
    if (m_heads > DotTypeHeads_Max)
    {
        KLOG(Error) << "failure: the dot types of " << m_heads << " heads do not fit the block of " << DotTypeHeads_Max
                    << "; not sent";
    }
    else
    {
        unsigned char dotTypes[DotTypeHeads_Max] = {};
        for (int i = 0; i < m_heads; ++i)
            dotTypes[i] = static_cast<unsigned char>(settings.InkPointIndex_Get(i));
        if (!DLM_Helper::ToshiBaWhitePointType_set(dotTypes, m_heads))
            KLOG(Error) << "failure: the dot types were not sent";
    }
    if (PS_Helper::Fallowmere_Get() == EFallowmere::Ready &&
        !CM_Helper::post_message(EBrannochId::Waveform_Write_Start, nullptr, 0))
        KLOG(Error) << "failure: the waveform write was not asked for";
}

void HeadSetting_U_Toshiba_WaveControl::BaseVolt5v_Send()
{
    KLOG_SCOPE();
    unsigned char block[8] = {};
    block[0] = static_cast<unsigned char>(GC_Helper::HeadSetting_Toshiba().ToshibaBaseVoltfor5v_Get() * 20.0f);
    for (unsigned char head = 1; head <= 4; ++head)
    {
        if (!DLM_Helper::ToshibaHeadInfo_Set(head, BaseVolt5v_Kind, block))
            KLOG(Error) << "failure: the base voltage for 5 V of head " << int(head);
    }
}

void HeadSetting_U_Toshiba_WaveControl::WaveValues_Show()
{
    const CSerialize_HeadSetting_Toshiba& settings = GC_Helper::HeadSetting_Toshiba();
    for (size_t c = 0; c < m_channelRows.size(); ++c)
        m_channelRows[c].wave.show_int32(settings.WaveVolTemp_Single_value(static_cast<int>(c)).WaveValue_Get());
}

bool HeadSetting_U_Toshiba_WaveControl::CommonMsg_Callback(void* context, EBrannochId id, const unsigned char* data, unsigned int length)
{
    if (!context)
        return true;
    auto* page = static_cast<HeadSetting_U_Toshiba_WaveControl*>(context);
    if (id == EBrannochId::Fallowmere_Changed)
    {
        const bool ready = PS_Helper::Fallowmere_Get() == EFallowmere::Ready;
        // Dropped once the page is gone (its destructor waits for a running callback).
        UiThread::post(page, [page, ready] {
            if (page->m_write)
                page->m_write->SetEnabled(ready);
        });
    }
    else if (id == EBrannochId::Waveform_Write_Progress && data && length >= sizeof(int32_t))
    {
        int32_t progress = 0;
        std::copy(data, data + sizeof progress, reinterpret_cast<unsigned char*>(&progress));
        if (progress > 100)
            UiThread::post(page, [page] { page->WaveValues_Show(); });
    }
    return true;
}

void HeadSetting_U_Toshiba_WaveControl::Notify(DuiLib::TNotifyUI& msg)
{
    KLOG_SCOPE();
    if (msg.sType == DUI_MSGTYPE_KILLFOCUS)
        Notify_KillFocus(msg.pSender);
    else if (msg.sType == DUI_MSGTYPE_ITEMSELECT || msg.sType == DUI_MSGTYPE_SELECTCHANGED)
        Notify_SelectChanged(msg.pSender);
    else if (msg.sType == DUI_MSGTYPE_CLICK)
    {
        if (msg.pSender == m_write)
            Write_Run();
        else if (msg.pSender == m_5v_send)
            BaseVolt5v_Send();
    }
}
