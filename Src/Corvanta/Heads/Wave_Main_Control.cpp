#include "Wave_Main_Control.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "FileHelper.h"
#include "GridLayoutUI.h"
#include "UIManager.h"
#include "Wave_Curve_Control.h"
#include "Wave_Data_Container_Control.h"
#include "Wave_Ricoh_Menu_Head_Control.h"
#include "WavePage_Kit.h"

namespace
{
using WaveMain_Items = std::vector<std::pair<int, std::wstring>>;

template <class TList>
WaveMain_Items waveMain_Items(const TList& list)
{
    WaveMain_Items items;
    for (size_t i = 0; i < list.size(); ++i)
        items.emplace_back(static_cast<int>(i), list[i].name);
    return items;
}

// A combo's value as an index of a list of size entries; false when it names none.
bool waveMain_Index(ComboUI_Custom* combo, size_t size, size_t& index)
{
    const int value = DUI_Helper::comboBox_2_int32(combo, -1);
    if (value < 0 || static_cast<size_t>(value) >= size)
        return false;
    index = static_cast<size_t>(value);
    return true;
}
} // namespace

bool WaveEditor_Available()
{
    const Serialize_Waveform_Ricoh waveform;
    std::error_code error;
    return std::filesystem::is_regular_file(FileHelper::fs_path(waveform.XmlFilePath_Get()), error);
}

Wave_Main_Control::Wave_Main_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

Wave_Main_Control::~Wave_Main_Control()
{
    Notifier_Remove();
}

Wave_Curve_Control* Wave_Main_Control::curve_create(DuiLib::CPaintManagerUI* pm)
{
    return new Wave_Curve_Control(pm);
}

bool Wave_Main_Control::Initialize()
{
    KLOG_SCOPE();
    m_curve_Control = nullptr;
    m_data_Control = nullptr;
    m_waveform_index_Control = m_head_index_Control = m_channel_index_Control = nullptr;
    m_standardVoltage_Control = nullptr;
    m_copy_Control = nullptr;
    m_grid = nullptr;
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure: the waveform editor";
        // What was made stays out of any tree: free it with the page's knowledge of it.
        for (DuiLib::CControlUI* control :
             std::initializer_list<DuiLib::CControlUI*>{m_curve_Control, m_data_Control, m_waveform_index_Label,
                                                        m_waveform_index_Control, m_head_index_Label, m_head_index_Control,
                                                        m_channel_index_Label, m_channel_index_Control,
                                                        m_standardVoltage_Label, m_standardVoltage_Control, m_copy_Control})
            delete control;
        m_curve_Control = nullptr;
        m_data_Control = nullptr;
        m_waveform_index_Control = m_head_index_Control = m_channel_index_Control = nullptr;
        m_standardVoltage_Control = nullptr;
        m_copy_Control = nullptr;
        return false;
    }
    DUI_Helper::SetBkImage_Common_Setting_Control(this);
    Initialize_Layout();
    DUI_Helper::set_fixed_size(this, m_grid->PreferredContainerSize());
    Add(m_grid);
    Notifier_Add();
    return true;
}

bool Wave_Main_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!m_serialize_waveform.Deserialize())
    {
        KLOG(Error) << "failure: the waveform settings file was not read";
        return false;
    }
    m_curve_Control = curve_create(m_pm);
    m_curve_Control->m_waveform = &m_serialize_waveform;
    m_curve_Control->UpdateParam_All();
    m_curve_Control->connect_RunAction(
        [this](int action, Wave_Curve_Control* curve, void* data) { return curve_Control_RunAction(action, curve, data); });
    m_data_Control = new Wave_Data_Container_Control(m_pm, &m_serialize_waveform);
    m_data_Control->connect_RunAction([this](int action, Wave_Data_Container_Control* container, void* data) {
        return data_Control_RunAction(action, container, data);
    });
    Initialize_Control_waveform_index();
    const CSerialize_LocalString& texts = CC_LocalString();
    m_head_index_Label = wavePage::label_fitted(m_pm, texts.StringResource(186));
    m_head_index_Control = ComboUI_Custom::create_instance(m_pm);
    head_index_reload();
    m_channel_index_Label = wavePage::label_fitted(m_pm, texts.StringResource(56));
    m_channel_index_Control = ComboUI_Custom::create_instance(m_pm);
    channel_index_reload();
    if (!Initialize_Control_standardVoltage() || !Initialize_Control_copy())
    {
        KLOG(Error) << "failure: the voltage edit or the copy button";
        return false;
    }
    return true;
}

bool Wave_Main_Control::Initialize_Control_waveform_index()
{
    KLOG_SCOPE();
    m_waveform_index_Label = wavePage::label_fitted(m_pm, CC_LocalString().StringResource(495));
    m_waveform_index_Control = ComboUI_Custom::create_instance_int(m_pm, waveMain_Items(m_serialize_waveform.wave_list()));
    DUI_Helper::int32_2_comboBox(m_serialize_waveform.commonData().waveform_index, m_waveform_index_Control);
    return true;
}

bool Wave_Main_Control::Initialize_Control_standardVoltage()
{
    KLOG_SCOPE();
    m_standardVoltage_Label = wavePage::label_fitted(m_pm, CC_LocalString().StringConnect({420, 490}) + L"(V)");
    m_standardVoltage_Control = EditUI_Custom::create_instance(m_pm);
    if (!m_standardVoltage_Label || !m_standardVoltage_Control)
        return false;
    m_standardVoltageValue = EditShownValue(m_standardVoltage_Control, EditShownValue::Form_Plain(2));
    return standardVoltage_reload();
}

bool Wave_Main_Control::Initialize_Control_copy()
{
    KLOG_SCOPE();
    m_copy_Control = ButtonUI_Custom::create_instance(m_pm, CC_LocalString().StringResource(83));
    return m_copy_Control != nullptr;
}

bool Wave_Main_Control::Initialize_Layout()
{
    KLOG_SCOPE();
    const std::pair<DuiLib::CControlUI*, DuiLib::CControlUI*> pairs[] = {
        {m_waveform_index_Label, m_waveform_index_Control},
        {m_head_index_Label, m_head_index_Control},
        {m_channel_index_Label, m_channel_index_Control},
        {m_standardVoltage_Label, m_standardVoltage_Control},
    };
    auto* row = new GridLayoutUI(static_cast<int>(std::size(pairs)) * 2 + 1);
    row->Spacing(4, 4);
    row->Margins(0, 0, 0, 0);
    for (const auto& [label, control] : pairs)
    {
        row->AddData(label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center);
        row->AddData(control, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center);
    }
    row->AddData(m_copy_Control, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center);
    DUI_Helper::set_fixed_size(row, row->PreferredContainerSize());

    m_grid = new GridLayoutUI(1);
    m_grid->Spacing(4, 4);
    m_grid->Margins(8, 8, 8, 8);
    m_grid->AddData(row, GridLayoutHAlignment_Left, GridLayoutVAlignment_Fill);
    m_curve_Control->SetFixedHeight(Curve_Height);
    m_grid->AddData(m_curve_Control, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    // The container keeps its own height: its content area alone is 200 high, under its tab bar.
    m_grid->AddData(m_data_Control, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    return true;
}

bool Wave_Main_Control::head_index_reload()
{
    KLOG_SCOPE();
    size_t wave = 0;
    if (!waveMain_Index(m_waveform_index_Control, m_serialize_waveform.wave_list().size(), wave))
        return true;
    ComboUI_Custom::reload_int(m_head_index_Control, waveMain_Items(m_serialize_waveform.wave_list()[wave].head_list));
    DUI_Helper::int32_2_comboBox(m_serialize_waveform.commonData().head_index, m_head_index_Control);
    return true;
}

bool Wave_Main_Control::channel_index_reload()
{
    KLOG_SCOPE();
    size_t wave = 0;
    size_t head = 0;
    if (!waveMain_Index(m_waveform_index_Control, m_serialize_waveform.wave_list().size(), wave))
        return true;
    const auto& heads = m_serialize_waveform.wave_list()[wave].head_list;
    if (!waveMain_Index(m_head_index_Control, heads.size(), head))
        return true;
    ComboUI_Custom::reload_int(m_channel_index_Control, waveMain_Items(heads[head].channel_list));
    DUI_Helper::int32_2_comboBox(m_serialize_waveform.commonData().channel_index, m_channel_index_Control);
    return true;
}

bool Wave_Main_Control::standardVoltage_reload()
{
    const Serialize_Waveform_Ricoh::SParam_Channel* channel = nullptr;
    if (static_cast<const Serialize_Waveform_Ricoh&>(m_serialize_waveform).cur_channel_get(channel))
        m_standardVoltageValue.show_float(channel->standardVoltage);
    return true;
}

bool Wave_Main_Control::save_channel_index()
{
    KLOG_SCOPE();
    Serialize_Waveform_Ricoh::SCommonData& common = m_serialize_waveform.commonData();
    common.waveform_index = DUI_Helper::comboBox_2_int32(m_waveform_index_Control, 0);
    common.head_index = DUI_Helper::comboBox_2_int32(m_head_index_Control, 0);
    common.channel_index = DUI_Helper::comboBox_2_int32(m_channel_index_Control, 0);
    if (!m_serialize_waveform.Serialize())
    {
        KLOG(Error) << "failure: save the waveform file";
        return false;
    }
    return true;
}

bool Wave_Main_Control::current_channel_changed()
{
    standardVoltage_reload();
    m_curve_Control->NeedUpdate();
    m_data_Control->wave_changed();
    return true;
}

bool Wave_Main_Control::m_waveform_index_Control_itemSelect()
{
    KLOG_SCOPE();
    Serialize_Waveform_Ricoh::SCommonData& common = m_serialize_waveform.commonData();
    common.waveform_index = DUI_Helper::comboBox_2_int32(m_waveform_index_Control, 0);
    common.head_index = 0;
    common.channel_index = 0;
    const bool saved = m_serialize_waveform.Serialize();
    if (!saved)
        KLOG(Error) << "failure: save the waveform file";
    head_index_reload();
    channel_index_reload();
    const bool savedAgain = save_channel_index();
    current_channel_changed();
    return saved && savedAgain;
}

bool Wave_Main_Control::m_head_index_Control_itemSelect()
{
    KLOG_SCOPE();
    Serialize_Waveform_Ricoh::SCommonData& common = m_serialize_waveform.commonData();
    common.waveform_index = DUI_Helper::comboBox_2_int32(m_waveform_index_Control, 0);
    common.head_index = DUI_Helper::comboBox_2_int32(m_head_index_Control, 0);
    common.channel_index = 0;
    const bool saved = m_serialize_waveform.Serialize();
    if (!saved)
        KLOG(Error) << "failure: save the waveform file";
    channel_index_reload();
    const bool savedAgain = save_channel_index();
    current_channel_changed();
    return saved && savedAgain;
}

bool Wave_Main_Control::m_channel_index_Control_itemSelect()
{
    const bool saved = save_channel_index();
    current_channel_changed();
    return saved;
}

bool Wave_Main_Control::m_standardVoltage_Control_KillFocus()
{
    KLOG_SCOPE();
    Serialize_Waveform_Ricoh::SParam_Channel* channel = nullptr;
    if (!m_serialize_waveform.cur_channel_get(channel))
        return false;
    // An edit left as it was shown stands for the stored voltage.
    if (!m_standardVoltageValue.changed())
        return true;
    channel->standardVoltage = m_standardVoltageValue.float_get(0.0f);
    if (!m_serialize_waveform.Serialize())
    {
        KLOG(Error) << "failure: save the waveform file";
        return false;
    }
    m_standardVoltageValue.accept_float(channel->standardVoltage);
    return true;
}

bool Wave_Main_Control::curve_Control_RunAction(int action, Wave_Curve_Control*, void*)
{
    if (action == Wave_Curve_Control::Action_SegmentSelected)
        m_data_Control->wave_changed();
    return true;
}

bool Wave_Main_Control::data_Control_RunAction(int action, Wave_Data_Container_Control*, void*)
{
    if (action == Wave_Data_Container_Control::Action_Changed)
        m_curve_Control->NeedUpdate();
    return true;
}

void Wave_Main_Control::copyMenu_open()
{
    KLOG_SCOPE();
    auto* menu = new Wave_Ricoh_Menu_Head_Control();
    menu->m_waveform = &m_serialize_waveform;
    const RECT pos = m_copy_Control->GetPos();
    if (!menu->CreateMenu(m_pm->GetPaintWindow(), POINT{pos.left, pos.bottom}))
    {
        KLOG(Error) << "failure: the copy menu";
        delete menu;
        return;
    }
    menu->ShowWindow(true);
}

void Wave_Main_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (!msg.pSender || !m_grid)
        return;
    if (msg.sType == DUI_MSGTYPE_KILLFOCUS && msg.pSender == m_standardVoltage_Control)
        m_standardVoltage_Control_KillFocus();
    else if (msg.sType == DUI_MSGTYPE_ITEMSELECT && msg.pSender == m_waveform_index_Control)
        m_waveform_index_Control_itemSelect();
    else if (msg.sType == DUI_MSGTYPE_ITEMSELECT && msg.pSender == m_head_index_Control)
        m_head_index_Control_itemSelect();
    else if (msg.sType == DUI_MSGTYPE_ITEMSELECT && msg.pSender == m_channel_index_Control)
        m_channel_index_Control_itemSelect();
    else if (msg.sType == DUI_MSGTYPE_CLICK && msg.pSender == m_copy_Control)
        copyMenu_open();
}
